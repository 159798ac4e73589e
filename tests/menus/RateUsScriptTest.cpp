/*
 * Clicks a star count on the rating panel of the real main menu and checks the panel, the lit
 * stars, the opened links and the thanks text together.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuScenes.h"
#include "menus/RateUsScript.h"
#include "progress/Keys.h"

namespace wm {
namespace {

using test::MenuScenes;

TEST(RateUs, StarsShownThanksOrStorePageByTheNumberOfStars) {
    // Counts outside 0 to 5 are clamped: -1 lights none and 99 lights five. The store page opens
    // from 4 stars up.
    const struct {
        int stars;
        int shown;
        bool store;
    } cases[]{{-1, 0, false}, {0, 0, false}, {1, 1, false}, {3, 3, false}, {4, 4, true}, {5, 5, true}, {99, 5, true}};
    for (const auto& c : cases) {
        MenuScenes m;
        m.store().setInt(keys::Tutorial, 1);
        m.load("MainMenu");
        auto& rate = m.one<RateUsScript>();
        show(&rate.gameObject());
        rate.StarsClick(c.stars);
        EXPECT_FALSE(isShown(&rate.gameObject())) << c.stars;
        int shown = 0;
        // The panel is hidden by now, so each star's own flag is counted, not its visibility.
        for (GameObject* star : rate.Stars) shown += star->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.stars;
        EXPECT_EQ(m.services.links.opened.size(), c.store ? 1u : 0u) << c.stars;
        EXPECT_EQ(m.text("/Canvas/MainPanel/Thanks"), c.store ? "" : "Thanks For Yor Rating!!!") << c.stars;
    }
}

} // namespace
} // namespace wm
