#pragma once

#include "platform/core/Services.h"

namespace wm {

// The diagnostic log of the desktop game: one line per entry on standard error, with the
// control characters of the entry escaped (escapeControls).
class StderrLog final : public DiagnosticLog {
public:
    void write(std::string_view line) override;
};

} // namespace wm
