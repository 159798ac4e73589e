/*
 * Opens the main menu scene over a prepared store and checks which panel is visible after calls to
 * the menu script or after a load. The stored values are set before the load, because the opening
 * panel can depend on them.
 */
#include <gtest/gtest.h>

#include "../menus/MenuScenes.h"
#include "freeride/MenuScript.h"
#include "progress/Keys.h"

namespace wm {
namespace {

using test::MenuScenes;

// Play and level selection's back lead to the horse selection from the third level on.
TEST(MenuScript, PlayAndBackByTheHighestUnlockedLevel) {
    // Levels 2 and 3 sit on both sides of the switch; 1 and 15 stand for the far ends.
    const struct {
        int totalLevels;
        const char* afterPlay;
        const char* afterBack;
    } cases[]{{1, "/Canvas/LevelSelection", "/Canvas/MainPanel"},
              {2, "/Canvas/LevelSelection", "/Canvas/MainPanel"},
              {3, "/Canvas/HorseSelection", "/Canvas/HorseSelection"},
              {15, "/Canvas/HorseSelection", "/Canvas/HorseSelection"}};
    for (const auto& c : cases) {
        MenuScenes m;
        m.store().setInt(keys::Tutorial, 1);
        m.store().setInt(keys::TotalLevels, c.totalLevels);
        m.load("MainMenu");
        auto& menu = m.one<MenuScript>();
        menu.play();
        EXPECT_TRUE(m.shown(c.afterPlay)) << c.totalLevels;
        EXPECT_FALSE(m.shown("/Canvas/MainPanel")) << c.totalLevels;
        // From level 3 on, play ends on the horse selection, so the panels are switched by hand to
        // let back start from level selection in all four cases.
        hide(menu.HorseSelection);
        show(menu.levelSelection);
        menu.back();
        EXPECT_TRUE(m.shown(c.afterBack)) << c.totalLevels;
        EXPECT_FALSE(m.shown("/Canvas/LevelSelection")) << c.totalLevels;
    }
}

TEST(MenuScript, OnlyTheFirstMenuAfterAFreeRideOpensOnTheHorses) {
    MenuScenes m;
    m.store().setInt(keys::Tutorial, 1);
    m.store().setInt(keys::FreeModeBackup, 1);
    m.load("MainMenu");
    EXPECT_TRUE(m.shown("/Canvas/HorseSelection"));
    EXPECT_FALSE(m.shown("/Canvas/MainPanel"));
    // Loading uses the flag up by writing 0, so the second load over the same store opens on the
    // main panel.
    EXPECT_EQ(m.store().getInt(keys::FreeModeBackup), 0);
    m.load("MainMenu");
    EXPECT_TRUE(m.shown("/Canvas/MainPanel"));
    EXPECT_FALSE(m.shown("/Canvas/HorseSelection"));
}

} // namespace
} // namespace wm
