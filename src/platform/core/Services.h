#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wm {

class Store;

// The local date and time as ticks of 100 ns since 1 January of year 1.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    [[nodiscard]] virtual std::uint64_t nowTicks() const = 0;
};

// Uniform random numbers from one seeded source.
class Random {
public:
    virtual ~Random() = default;
    // A whole number from `minInclusive` up to, not including, `maxExclusive`
    // (`minInclusive` when the range is empty).
    [[nodiscard]] virtual int range(int minInclusive, int maxExclusive) = 0;
    // A number from `min` to `max`, both included.
    [[nodiscard]] virtual float range(float min, float max) = 0;
    virtual void seed(std::uint64_t seed) = 0;
};

enum class BannerPosition { Top, Bottom };
enum class BannerType { Standard, Adaptive };

// The ads service: banners, medium rectangles, interstitials, app-open ads and
// rewarded videos. Showing something that is not ready does nothing.
class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void initialize() = 0;
    virtual void showBanner(BannerPosition position, BannerType type) = 0;
    virtual void hideBanner() = 0;
    virtual void showMediumRectangle(BannerPosition position) = 0;
    virtual void hideMediumRectangle() = 0;
    [[nodiscard]] virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    [[nodiscard]] virtual bool appOpenReady() const = 0;
    virtual void showAppOpen() = 0;
    [[nodiscard]] virtual bool rewardedReady() const = 0;
    // `onFinished(true)` when the video was watched to the end, `false` when closed early.
    // The callback arrives later, on the main thread, between frames.
    virtual void showRewarded(std::function<void(bool watched)> onFinished) = 0;
};

// Shows an interstitial when the ads service has one ready; otherwise nothing.
void showInterstitialIfReady(AdsService& ads);
// Hides the banner now shown, then shows one at `position` of `type`.
void replaceBanner(AdsService& ads, BannerPosition position, BannerType type);

enum class ProgressionStatus { Start, Fail, Complete };
[[nodiscard]] std::string_view progressionStatusName(ProgressionStatus status);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void initialize() = 0;
    virtual void progression(ProgressionStatus status, std::string_view text) = 0;
};

// The three outside links, addresses are build settings of the backend.
enum class Link { Store, Publisher, Privacy };
[[nodiscard]] std::string_view linkName(Link link);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(Link link) = 0;
};

// The engine's debug log. Lines carry no behaviour.
class DiagnosticLog {
public:
    virtual ~DiagnosticLog() = default;
    virtual void write(std::string_view line) = 0;
};

// What the game asks of the application around it.
class AppControl {
public:
    virtual ~AppControl() = default;
    // Graphics quality level (the game uses 1 low, 2 medium, 3 high).
    virtual void setQuality(int level) = 0;
    [[nodiscard]] virtual int quality() const = 0;
    // Silences every sound of the game (it stays so across scenes until changed).
    virtual void setMuted(bool muted) = 0;
    [[nodiscard]] virtual bool muted() const = 0;
    virtual void quit() = 0;
    // Saves the picture of this frame, once it is drawn, as an image in the data folder (a
    // photo mode's shot).
    virtual void takeScreenshot() = 0;
};

// Everything a scene is handed from outside. All pointers are set.
struct Services {
    Store* store = nullptr;
    LocalClock* clock = nullptr;
    Random* random = nullptr;
    AdsService* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    LinkOpener* links = nullptr;
    DiagnosticLog* log = nullptr;
    AppControl* app = nullptr;
};

} // namespace wm
