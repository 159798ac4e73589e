#pragma once

#include <string>

#include "platform/core/Services.h"

namespace wm {

// Opens the game's three outside links in the system's browser or store app through
// SDL_OpenURL (never a shell), or in a new tab of the browser the game runs in. The
// addresses are build settings (WM_LINK_* in CMake).
class SdlLinks final : public LinkOpener {
public:
    explicit SdlLinks(DiagnosticLog& log) : log_(log) {}
    void open(Link link) override;

    // The configured address of a link.
    [[nodiscard]] static std::string address(Link link);

private:
    DiagnosticLog& log_;
};

} // namespace wm
