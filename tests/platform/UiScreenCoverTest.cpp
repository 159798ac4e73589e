/*
 * Checks when the images over the world leave a frame that is practically one colour. Each case
 * lists overlays from the bottom up; coverOf() builds them into a scene of its own, loads it and
 * measures the cover against the canvas size. The test then compares the verdict and, where it is
 * one colour, the name of the densest cover.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/UiRect.h"

namespace wm {
namespace {

// One full-screen image (or not full-screen), with what each case gives it.
struct Overlay {
    float alpha = 1;
    bool stretched = true; // fills the canvas, else a 600 x 400 panel
    bool textured = false;
    bool barHalfFilled = false;
    bool withPanel = false; // something drawn on it: a dialog's dimmed screen
    bool shown = true;
};

struct Case {
    const char* what;
    std::vector<Overlay> overlays;
    bool oneColour;
};

// What the cover of a screen of these overlays is, taken while its scene stands.
struct Seen {
    // The scene ends with the harness inside coverOf(), so the object that cover.densest points to
    // does not outlive that call. Read the name from the string below, which is copied while the
    // object still stands.
    ScreenCover cover;
    std::string densest; // the name of the cover that hides the most, if any
};

Seen coverOf(const std::vector<Overlay>& overlays) {
    test::EngineHarness h;
    h.scenes.add("Screen", [&](Scene& s) {
        int n = 0;
        for (const Overlay& o : overlays) {
            GameObject& object = s.createObject("Overlay" + std::to_string(++n));
            auto& rect = object.addComponent<UiRect>();
            if (o.stretched) {
                rect.anchor = Anchor::Stretch;
                rect.size = {0, 0};
            } else {
                rect.size = {600, 400};
            }
            auto& image = object.addComponent<Image>();
            image.color = {0, 0, 0, o.alpha};
            if (o.textured) image.texture = "water";
            if (o.barHalfFilled) {
                image.fillMethod = FillMethod::Horizontal;
                image.setFillAmount(0.5f);
            }
            if (o.withPanel) {
                GameObject& panel = s.createObject("Panel", &object);
                panel.addComponent<UiRect>();
                panel.addComponent<Label>().text = "LEVEL COMPLETE!";
            }
            object.setActive(o.shown);
        }
    });
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_TRUE(h.engine.loadSceneNow("Screen"));
    ScreenCover cover = ScreenCover::of(h.scene(), h.engine.canvasSize());
    return {cover, cover.densest ? cover.densest->name() : ""};
}

TEST(UiScreenCover, AFrameIsOneColourWhenItsBareCoversHideNineTenthsOfTheWorld) {
    // What shows through multiplies: two dims of 0.7 let 0.3 * 0.3 = 0.09 of the world through,
    // under the tenth allowed, while 0.7 and 0.4 let through 0.3 * 0.6 = 0.18. An overlay that is
    // a panel, textured, half filled or has something drawn on it does not count as a bare cover.
    const std::vector<Case> cases{
        {"nothing over the world", {}, false},
        {"a black fade at its darkest", {{.alpha = 1}}, true},
        {"a black fade nearly there", {{.alpha = 0.95f}}, true},
        {"a dim that the level shows through", {{.alpha = 0.7f}}, false},
        {"two dims together", {{.alpha = 0.7f}, {.alpha = 0.7f}}, true},
        {"a dim and a lighter one", {{.alpha = 0.7f}, {.alpha = 0.4f}}, false},
        {"a hidden black screen", {{.alpha = 1, .shown = false}}, false},
        {"a black panel, not the whole screen", {{.alpha = 1, .stretched = false}}, false},
        {"a picture over the whole screen", {{.alpha = 1, .textured = true}}, false},
        {"a bar half filled", {{.alpha = 1, .barHalfFilled = true}}, false},
        {"a dialog's dimmed screen with its panel", {{.alpha = 1, .withPanel = true}}, false},
        {"a dialog over a black fade", {{.alpha = 1}, {.alpha = 0.4f, .withPanel = true}}, true},
    };
    for (const Case& c : cases) {
        Seen seen = coverOf(c.overlays);
        EXPECT_EQ(seen.cover.oneColour(), c.oneColour)
            << c.what << ": " << seen.cover.worldSeen << " of the world seen";
        // Other cases may have no cover at all, so a name is expected only here. For the two equal
        // dims it is the first that counts as densest.
        if (seen.cover.oneColour()) {
            EXPECT_EQ(seen.densest, "Overlay1") << c.what;
        }
    }
}

} // namespace
} // namespace wm
