// The main menu scene as a keyboard or a phone's back key uses it: Escape goes back one
// panel or closes the dialog on top, and buttons under a lock or a dialog are out of reach.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuScenes.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/TextInput.h"
#include "progress/Keys.h"

namespace wm {
namespace {

using test::MenuScenes;

struct Menu : MenuScenes {
    Menu() {
        store().setInt(keys::Tutorial, 1);
        store().setInt(keys::TotalLevels, 3);
        load("MainMenu");
    }
    void click(const std::string& path) {
        ASSERT_TRUE(find(path).getComponent<Button>()->click()) << path;
        frames(1);
    }
    void escape() {
        engine.keyboard().press(UiKey::Escape);
        frames(1);
    }
};

TEST(MainMenuScene, EscapeGoesBackOnePanelOrClosesTheDialogOnTop) {
    const struct {
        std::vector<std::string> clicks; // from the main panel
        std::string opened;
        std::string afterEscape;
    } cases[]{
        {{"/Canvas/MainPanel/HorsesBtn"}, "/Canvas/HorseSelection", "/Canvas/MainPanel"},
        {{"/Canvas/MainPanel/PlayBtn", "/Canvas/HorseSelection/SelectBtn"},
         "/Canvas/LevelSelection",
         "/Canvas/HorseSelection"},
        {{"/Canvas/MainPanel/QuestsBtn"}, "/Canvas/DailyQuests", "/Canvas/MainPanel"},
        {{"/Canvas/MainPanel/UpgradesBtn"}, "/Canvas/UpgradesDialog", "/Canvas/MainPanel"},
        {{"/Canvas/MainPanel/BottomBar/SettingsBtn"}, "/Canvas/SettingsDialog", "/Canvas/MainPanel"},
        {{"/Canvas/MainPanel/BottomBar/SettingsBtn", "/Canvas/SettingsDialog/Panel/AboutBtn"},
         "/Canvas/GenderDialog",
         "/Canvas/SettingsDialog"},
        {{"/Canvas/MainPanel/Profile"}, "/Canvas/ProfileDialog", "/Canvas/MainPanel"},
        {{"/Canvas/MainPanel/BottomBar/RateBtn"}, "/Canvas/RateDialog", "/Canvas/MainPanel"},
        {{"/Canvas/MainPanel/Gift/OpenBtn"}, "/Canvas/GiftDialog", "/Canvas/MainPanel"},
        {{"/Canvas/MainPanel/Gift/OpenBtn", "/Canvas/GiftDialog/Closed/OpenBtn"},
         "/Canvas/GiftDialog",
         "/Canvas/MainPanel"},
        {{"/Canvas/MainPanel/HorsesBtn", "/Canvas/HorseSelection/RightBtn", "/Canvas/HorseSelection/BuyBtn"},
         "/Canvas/NotEnoughCashDialog",
         "/Canvas/HorseSelection"},
        {{"/Canvas/MainPanel/BottomBar/ExitBtn"}, "/Canvas/ExitDialog", "/Canvas/MainPanel"},
    };
    for (const auto& c : cases) {
        Menu m;
        for (const auto& path : c.clicks) m.click(path);
        ASSERT_TRUE(m.shown(c.opened)) << c.opened;
        m.escape();
        EXPECT_FALSE(m.shown(c.opened)) << c.opened;
        EXPECT_TRUE(m.shown(c.afterEscape)) << c.opened;
        EXPECT_FALSE(m.services.app.quitRequested) << c.opened;
    }
}

TEST(MainMenuScene, EscapeOnTheMainPanelAsksBeforeLeaving) {
    Menu m;
    m.escape();
    EXPECT_TRUE(m.shown("/Canvas/ExitDialog"));
    EXPECT_FALSE(m.services.app.quitRequested);
    m.click("/Canvas/ExitDialog/Panel/YesBtn");
    EXPECT_TRUE(m.services.app.quitRequested);
}

// An upgrade the coins do not reach says so as the shop does, and buys nothing; one they
// reach (exactly) buys without a word.
TEST(MainMenuScene, AnUpgradeTheCoinsDoNotReachSaysNotEnoughCoins) {
    for (int coins : {99, 100}) {
        SCOPED_TRACE(std::to_string(coins) + " coins for the price of 100");
        Menu m;
        m.store().setInt(keys::Cash, coins);
        m.click("/Canvas/MainPanel/UpgradesBtn");
        m.click("/Canvas/UpgradesDialog/Panel/Defence/BuyBtn");
        bool tooFew = coins < 100;
        EXPECT_EQ(m.shown("/Canvas/NotEnoughCashDialog"), tooFew);
        EXPECT_EQ(m.store().getInt(keys::Cash), tooFew ? coins : 0);
        EXPECT_EQ(m.store().getInt(keys::DefenceAttribute, keys::kDefaultDefenceAttribute), tooFew ? 1 : 2);
        if (tooFew) {
            m.click("/Canvas/NotEnoughCashDialog/Panel/OkBtn");
            EXPECT_FALSE(m.shown("/Canvas/NotEnoughCashDialog"));
            EXPECT_TRUE(m.shown("/Canvas/UpgradesDialog")) << "back to the upgrades";
        }
    }
}

// Tab walks the buttons a click would reach: the unlocked levels and the back button, never
// a level under its lock.
TEST(MainMenuScene, TheKeyboardReachesNoLockedLevel) {
    Menu m;
    m.click("/Canvas/MainPanel/PlayBtn");
    m.click("/Canvas/HorseSelection/SelectBtn");
    std::set<std::string> reached;
    for (int i = 0; i < 40; ++i) {
        m.engine.keyboard().press(UiKey::Tab);
        m.frames(1);
        if (const Button* focused = m.engine.keyboard().focused()) reached.insert(focused->gameObject().path());
    }
    EXPECT_EQ(reached,
              (std::set<std::string>{"/Canvas/LevelSelection/BackBtn", "/Canvas/LevelSelection/Levels/Level1/Button",
                                     "/Canvas/LevelSelection/Levels/Level2/Button",
                                     "/Canvas/LevelSelection/Levels/Level3/Button"}));
}

// The rider's name from the keyboard: with a flag picked and the name typed, Enter leaves
// the field for OK and Enter again confirms it.
TEST(MainMenuScene, ANameTypedIsConfirmedByEnterTwice) {
    Menu menu;
    menu.click("/Canvas/MainPanel/Profile");
    menu.click("/Canvas/ProfileDialog/Panel/Flags/Pick0");
    auto* field = menu.find("/Canvas/ProfileDialog/Panel/NameInput").getComponent<TextInput>();
    field->setFocused(true);
    menu.engine.keyboard().type("Mika");
    menu.frames(1);
    menu.engine.keyboard().press(UiKey::Enter);
    menu.frames(1);
    const Button* focused = menu.engine.keyboard().focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->gameObject().path(), "/Canvas/ProfileDialog/Panel/OkBtn");
    menu.engine.keyboard().press(UiKey::Enter);
    menu.frames(1);
    EXPECT_FALSE(menu.find("/Canvas/ProfileDialog").activeInHierarchy());
    EXPECT_EQ(menu.store().getText(keys::Name, ""), "Mika");
}

// The gift's children that the main menu's controller reaches by position (MenuLayout.h)
// stand where it reaches them.
TEST(MainMenuScene, TheGiftsChildrenStandWhereTheControllerReachesThem) {
    Menu menu;
    const auto* controller = menu.find("/Controller").getComponent<MainMenuScript>();
    ASSERT_TRUE(controller && controller->GifBtn && controller->GiftDialog);
    auto nameAt = [](const GameObject* object, ChildSlot slot) {
        const GameObject* child = childAt(object, slot);
        return child ? child->name() : std::string("(none)");
    };
    EXPECT_EQ(nameAt(controller->GifBtn, layout::GiftReadyMark), layout::GiftReadyMark.name);
    EXPECT_EQ(nameAt(controller->GifBtn, layout::GiftOpenButton), layout::GiftOpenButton.name);
    EXPECT_EQ(nameAt(controller->GiftDialog, layout::GiftClosedView), layout::GiftClosedView.name);
    EXPECT_EQ(nameAt(controller->GiftDialog, layout::GiftRewardView), layout::GiftRewardView.name);
    EXPECT_EQ(nameAt(childAt(controller->GiftDialog, layout::GiftRewardView), layout::GiftRewardAmount),
              layout::GiftRewardAmount.name);
}

// The menu shows a stored name cut to as many characters as the name field takes.
TEST(MainMenuScene, TheNameFieldTakesTheLongestNameTheMenuShows) {
    Menu menu;
    EXPECT_EQ(menu.find("/Canvas/ProfileDialog/Panel/NameInput").getComponent<TextInput>()->maxLength,
              keys::kLongestName);
}

} // namespace
} // namespace wm
