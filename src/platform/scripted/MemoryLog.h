#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Services.h"

namespace wm {

// Keeps every diagnostic line written.
class MemoryLog final : public DiagnosticLog {
public:
    void write(std::string_view line) override;
    [[nodiscard]] bool contains(std::string_view line) const;
    std::vector<std::string> lines;
    bool echo = false; // also print to stderr, control characters escaped
};

} // namespace wm
