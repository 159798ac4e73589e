/*
 * Small helpers over the service interfaces: two combine ads calls, two turn enum values into
 * fixed text.
 */
#include "platform/core/Services.h"

namespace wm {

void showInterstitialIfReady(AdsService& ads) {
    if (ads.interstitialReady()) ads.showInterstitial();
}

void replaceBanner(AdsService& ads, BannerPosition position, BannerType type) {
    ads.hideBanner();
    ads.showBanner(position, type);
}

std::string_view progressionStatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Fail: return "fail";
    case ProgressionStatus::Complete: return "complete";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new one lacks a name.
    return "?";
}

std::string_view linkName(Link link) {
    switch (link) {
    case Link::Store: return "store";
    case Link::Publisher: return "publisher";
    case Link::Privacy: return "privacy";
    }
    return "?";
}

} // namespace wm
