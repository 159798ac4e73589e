#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SeededRandom.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"

namespace wm {

// Services that tests and the playtest runner control and inspect.

class ScriptedClock final : public LocalClock {
public:
    explicit ScriptedClock(std::uint64_t ticks = 0) : ticks_(ticks) {}
    [[nodiscard]] std::uint64_t nowTicks() const override { return ticks_; }
    void set(std::uint64_t ticks) { ticks_ = ticks; }
    void advanceSeconds(double seconds) { ticks_ += static_cast<std::uint64_t>(seconds * 1e7 + 0.5); }

private:
    std::uint64_t ticks_;
};

class ScriptedAds final : public AdsService {
public:
    struct Banner {
        BannerPosition position;
        BannerType type;
    };

    void initialize() override { ++initializeCount; }
    void showBanner(BannerPosition position, BannerType type) override { banner = Banner{position, type}; }
    void hideBanner() override { banner.reset(); }
    void showMediumRectangle(BannerPosition) override { mediumRectangleShown = true; }
    void hideMediumRectangle() override { mediumRectangleShown = false; }
    [[nodiscard]] bool interstitialReady() const override { return interstitialIsReady; }
    void showInterstitial() override;
    [[nodiscard]] bool appOpenReady() const override { return appOpenIsReady; }
    void showAppOpen() override;
    [[nodiscard]] bool rewardedReady() const override { return rewardedIsReady; }
    void showRewarded(std::function<void(bool)> onFinished) override;

    // Ends the rewarded video now showing; false when none is showing.
    bool finishRewarded(bool watched);
    [[nodiscard]] bool rewardedShowing() const { return static_cast<bool>(pendingReward_); }

    bool interstitialIsReady = false;
    bool appOpenIsReady = false;
    bool rewardedIsReady = false;
    std::optional<Banner> banner;
    bool mediumRectangleShown = false;
    int initializeCount = 0;
    int interstitialsShown = 0;
    int appOpensShown = 0;
    int rewardedShown = 0;

private:
    std::function<void(bool)> pendingReward_;
};

class RecordingAnalytics final : public AnalyticsService {
public:
    struct Event {
        ProgressionStatus status;
        std::string text;
    };
    void initialize() override { ++initializeCount; }
    void progression(ProgressionStatus status, std::string_view text) override {
        events.push_back({status, std::string(text)});
    }
    std::vector<Event> events;
    int initializeCount = 0;
};

class RecordingLinks final : public LinkOpener {
public:
    void open(Link link) override { opened.push_back(link); }
    std::vector<Link> opened;
};

class MemoryLog final : public DiagnosticLog {
public:
    void write(std::string_view line) override;
    [[nodiscard]] bool contains(std::string_view line) const;
    std::vector<std::string> lines;
    bool echo = false; // also print to stderr
};

class ScriptedApp final : public AppControl {
public:
    void setQuality(int level) override { quality_ = level; }
    [[nodiscard]] int quality() const override { return quality_; }
    void quit() override { quitRequested = true; }
    bool quitRequested = false;

private:
    int quality_ = 0;
};

// One of each, wired into a Services bundle. The store is handed in (in memory, usually).
class ScriptedServices {
public:
    explicit ScriptedServices(std::unique_ptr<Store> store, std::uint64_t clockTicks = 0, std::uint64_t seed = 1);

    [[nodiscard]] Services services();

    std::unique_ptr<Store> store;
    ScriptedClock clock;
    SeededRandom random;
    ScriptedAds ads;
    RecordingAnalytics analytics;
    RecordingLinks links;
    MemoryLog log;
    ScriptedApp app;
};

} // namespace wm
