#pragma once

namespace wm {

class DemoAds;
class UiPainter;

// Draws the demo ads over everything else: banner strip, medium rectangle, and the
// full-screen interstitial, app-open ad and rewarded video with their close button.
class DemoAdsView {
public:
    explicit DemoAdsView(UiPainter& painter) : painter_(painter) {}
    void draw(const DemoAds& ads, double seconds);

private:
    void fullScreen(const DemoAds& ads, double seconds);
    UiPainter& painter_;
};

} // namespace wm
