/*
 * Drives the main menu's gift, upgrades, money and sound settings by calling the menu script
 * directly, then reads the results from the store, the labels and the services. Seeded random
 * numbers and a clock set by hand make rewards and countdowns repeatable. Amounts near INT_MAX
 * check that sums stop at the limit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "MenuScenes.h"
#include "menus/MainMenuScript.h"
#include "platform/ui/Button.h"
#include "platform/world/AudioSource.h"
#include "progress/Keys.h"
#include "progress/TimeStamp.h"

namespace wm {
namespace {

using test::MenuScenes;

constexpr std::uint64_t kSecond = timestamp::kTicksPerSecond;

// A returning player's main menu (the profile is done), loaded with `cash` coins.
struct MainMenu : MenuScenes {
    // The values go into the store before the load, so the menu starts up with them.
    explicit MainMenu(int cash = 0) {
        store().setInt(keys::Tutorial, 1);
        store().setInt(keys::Cash, cash);
        load("MainMenu");
    }
    // Looked up at each call, so it still finds the right script after a test loads the menu
    // again.
    MainMenuScript& menu() { return one<MainMenuScript>(); }
    const std::string& timer() { return menu().chestTimer->text; }
};

TEST(MainMenuGift, PaysEightyToNinetyNineCoinsWhateverTheSeed) {
    MainMenu m(1000);
    std::set<int> rewards;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        m.services.random.seed(seed);
        int before = m.store().getInt(keys::Cash);
        // Called directly, the method pays on every pass although the clock stands still; the wait
        // between gifts shows in the button's interactable state instead.
        m.menu().GiftBtnClicked();
        int reward = m.store().getInt(keys::Cash) - before;
        ASSERT_GE(reward, 80) << seed;
        ASSERT_LE(reward, 99) << seed;
        ASSERT_EQ(m.text("/Canvas/GiftDialog/Reward/Amount"), "+" + std::to_string(reward));
        rewards.insert(reward);
    }
    // Both ends count: 99 - 80 + 1 = 20 different amounts.
    EXPECT_EQ(rewards.size(), 20u) << "every amount from 80 to 99 comes up";
}

// The countdown shows hours, minutes and seconds; the seconds are cut, so ":60" never shows.
TEST(MainMenuGift, CountsDownInWholeSecondsWithTheHours) {
    // The label shows what is left of 86400 seconds. After 0.3 seconds 86399.7 remain, cut to
    // 86399, or 23:59:59. With 3725.5 left it shows 1:02:05, the hours without a leading zero. At
    // 0.4 left it reads 0:00:00 and the chest is still not ready.
    const struct {
        double secondsSinceOpening;
        const char* label;
    } cases[]{
        {0.3, "23:59:59"},           {1.0, "23:59:59"},       {3600.3, "22:59:59"},
        {86400 - 3725.5, "1:02:05"}, {86400 - 60, "0:01:00"}, {86400 - 59.5, "0:00:59"},
        {86400 - 0.4, "0:00:00"},    {86400.01, "Ready"},     {86400 * 9, "Ready"},
    };
    MainMenu m;
    for (const auto& c : cases) {
        m.menu().lastChestOpen = MenuScenes::kClockTicks;
        m.services.clock.set(MenuScenes::kClockTicks);
        m.services.clock.advanceSeconds(c.secondsSinceOpening);
        // This call has to come before the label is read: no frame runs in between, so it is what
        // brings the text up to date.
        EXPECT_EQ(m.menu().isChestReady(), std::string(c.label) == "Ready") << c.secondsSinceOpening;
        EXPECT_EQ(m.timer(), c.label) << c.secondsSinceOpening;
    }
    // A clock set back before the last opening: the difference wraps and the chest is ready.
    m.menu().lastChestOpen = MenuScenes::kClockTicks + 5 * kSecond;
    // The clock is now 5 seconds behind the opening. In unsigned ticks that difference becomes a
    // huge number, far more than a day.
    m.services.clock.set(MenuScenes::kClockTicks);
    EXPECT_TRUE(m.menu().isChestReady());
    EXPECT_EQ(m.timer(), "Ready");
}

TEST(MainMenuGift, OpeningStoresTheTimeAndTheCoinsDurably) {
    MainMenu m(10);
    m.menu().GiftBtnClicked();
    EXPECT_FALSE(m.store().hasUnsavedChanges());
    EXPECT_EQ(m.store().getText(keys::LastChestOpen1), timestamp::format(MenuScenes::kClockTicks));
    EXPECT_EQ(m.menu().lastChestOpen, MenuScenes::kClockTicks);
    // The button's state follows in the next frame, not in the click itself.
    m.frames(1);
    EXPECT_FALSE(m.menu().GifBtn->getComponent<Button>()->interactable);
}

TEST(MainMenuUpgrades, APurchaseIsDurableAndCountsNeverWrap) {
    MainMenu m(INT_MAX);
    m.store().setInt(keys::UpgradeAttackCash, INT_MAX - 10);
    m.store().setInt(keys::AttackAttribute, INT_MAX);
    m.store().setInt(keys::Attack, INT_MAX - 1);
    // The price is INT_MAX - 10, so 10 coins remain. The next price, the attribute count and the
    // attack value would all pass INT_MAX and are held there.
    m.menu().AttackAttributeBtnClicked();
    EXPECT_FALSE(m.store().hasUnsavedChanges());
    EXPECT_EQ(m.store().getInt(keys::Cash), 10);
    EXPECT_EQ(m.store().getInt(keys::UpgradeAttackCash), INT_MAX);
    EXPECT_EQ(m.store().getInt(keys::AttackAttribute), INT_MAX);
    EXPECT_EQ(m.store().getInt(keys::Attack), INT_MAX);
}

TEST(MainMenuMoney, AddedCoinsAndDiamondsStopAtTheLargestNumber) {
    MainMenu m(INT_MAX - 5);
    m.store().setInt(keys::Diamond, INT_MAX);
    // Only 5 coins fit below the limit, so the other 95 are dropped.
    m.menu().AddCash(100);
    m.menu().AddDiamond(1);
    EXPECT_EQ(m.store().getInt(keys::Cash), INT_MAX);
    EXPECT_EQ(m.store().getInt(keys::Diamond), INT_MAX);
    EXPECT_EQ(m.menu().CashText->text, std::to_string(INT_MAX));
    m.services.random.seed(1);
    // The gift adds its coins under the same limit, even when the balance is already full.
    m.menu().GiftBtnClicked();
    EXPECT_EQ(m.store().getInt(keys::Cash), INT_MAX);
}

// Sound off silences every sound of the game, not only the menu music; the setting is
// applied again at every start of the menu.
TEST(MainMenuSettings, SoundOffMutesTheWholeGame) {
    MainMenu m;
    EXPECT_FALSE(m.services.app.muted());
    // The argument is 1 for sound off and 0 for sound on.
    m.menu().SelectSound(1);
    EXPECT_TRUE(m.services.app.muted());
    EXPECT_FALSE(m.menu().MainenuSound->isPlaying());
    // Unmuting by hand first means that the mute seen after the reload can only come from the
    // saved setting.
    m.services.app.setMuted(false);
    m.load("MainMenu");
    EXPECT_TRUE(m.services.app.muted());
    m.menu().SelectSound(0);
    EXPECT_FALSE(m.services.app.muted());
    EXPECT_TRUE(m.menu().MainenuSound->isPlaying());
    int plays = m.menu().MainenuSound->playCount();
    m.menu().SelectSound(0);
    EXPECT_EQ(m.menu().MainenuSound->playCount(), plays) << "music already playing is not started over";
}

} // namespace
} // namespace wm
