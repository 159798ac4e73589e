/*
 * Counts an ad as shown only while its ready flag is set.
 */
#include "platform/scripted/ScriptedAds.h"

namespace wm {

void ScriptedAds::showInterstitial() {
    if (interstitialIsReady) ++interstitialsShown;
}

void ScriptedAds::showAppOpen() {
    if (appOpenIsReady) ++appOpensShown;
}

void ScriptedAds::showRewarded(std::function<void(bool)> onFinished) {
    // The callback is dropped without being called.
    if (!rewardedIsReady) return;
    ++rewardedShown;
    pendingReward_ = std::move(onFinished);
}

bool ScriptedAds::finishRewarded(bool watched) {
    if (!pendingReward_) return false;
    auto callback = std::move(pendingReward_);
    // Emptied before the call, so a callback that shows another rewarded video keeps the new one
    // pending.
    pendingReward_ = nullptr;
    callback(watched);
    return true;
}

} // namespace wm
