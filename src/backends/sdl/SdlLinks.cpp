/*
 * Looks up the build-time address of a link and hands it to SDL; a refusal ends as a log line, and
 * the caller is not told.
 */
#include "backends/sdl/SdlLinks.h"

#include <SDL.h>

namespace wm {

std::string SdlLinks::address(Link link) {
    switch (link) {
    case Link::Store: return WM_LINK_STORE;
    case Link::Publisher: return WM_LINK_PUBLISHER;
    case Link::Privacy: return WM_LINK_PRIVACY;
    }
    return {};
}

void SdlLinks::open(Link link) {
    std::string url = address(link);
    if (SDL_OpenURL(url.c_str()) != 0)
        log_.write("the " + std::string(linkName(link)) + " link " + url + " cannot be opened: " + SDL_GetError());
}

} // namespace wm
