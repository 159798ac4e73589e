/*
 * Looks up a link's build-time address and has the platform open it; a failure is only logged, as
 * open returns nothing.
 */
#include "backends/sdl/SdlLinks.h"

#include "backends/sdl/Platform.h"

namespace wm {

std::string SdlLinks::address(Link link) {
    switch (link) {
    case Link::Store: return WM_LINK_STORE;
    case Link::Publisher: return WM_LINK_PUBLISHER;
    case Link::Privacy: return WM_LINK_PRIVACY;
    }
    // Reached only by a value without a case above.
    return {};
}

void SdlLinks::open(Link link) {
    std::string url = address(link);
    std::string error;
    if (!platform::openLink(url, error))
        log_.write("the " + std::string(linkName(link)) + " link " + url + " cannot be opened: " + error);
}

} // namespace wm
