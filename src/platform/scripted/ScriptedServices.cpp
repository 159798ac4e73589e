#include "platform/scripted/ScriptedServices.h"

#include <algorithm>
#include <iostream>

namespace wm {

void ScriptedAds::showInterstitial() {
    if (interstitialIsReady) ++interstitialsShown;
}

void ScriptedAds::showAppOpen() {
    if (appOpenIsReady) ++appOpensShown;
}

void ScriptedAds::showRewarded(std::function<void(bool)> onFinished) {
    if (!rewardedIsReady) return;
    ++rewardedShown;
    pendingReward_ = std::move(onFinished);
}

bool ScriptedAds::finishRewarded(bool watched) {
    if (!pendingReward_) return false;
    auto callback = std::move(pendingReward_);
    pendingReward_ = nullptr;
    callback(watched);
    return true;
}

void MemoryLog::write(std::string_view line) {
    lines.emplace_back(line);
    if (echo) std::cerr << "log: " << line << '\n';
}

bool MemoryLog::contains(std::string_view line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

ScriptedServices::ScriptedServices(std::unique_ptr<Store> s, std::uint64_t clockTicks, std::uint64_t seed)
    : store(std::move(s)), clock(clockTicks), random(seed) {}

Services ScriptedServices::services() {
    return {store.get(), &clock, &random, &ads, &analytics, &links, &log, &app};
}

} // namespace wm
