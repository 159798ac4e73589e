#pragma once

#include <vector>

#include "platform/core/Services.h"

namespace wm {

// Keeps every outside link opened, in order.
class RecordingLinks final : public LinkOpener {
public:
    void open(Link link) override { opened.push_back(link); }
    std::vector<Link> opened;
};

} // namespace wm
