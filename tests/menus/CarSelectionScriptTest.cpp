#include <gtest/gtest.h>

#include "MenuScenes.h"
#include "menus/CarSelectionScript.h"
#include "platform/core/GameObject.h"
#include "progress/Keys.h"

namespace wm {
namespace {

using test::MenuScenes;

// The main menu with the horse shop open on horse 1.
struct Shop : MenuScenes {
    Shop() {
        store().setInt(keys::Tutorial, 1);
        load("MainMenu");
        show(&find("/Canvas/HorseSelection"));
        frames(1);
    }
    CarSelectionScript& shop() { return one<CarSelectionScript>(); }
    GameObject& camera() { return *shop().Cam; }
    GameObject& point(int horse) { return *shop().CamPoints[static_cast<std::size_t>(horse - 1)]; }
};

// Each frame covers 2 x the frame's length of the way left, position and rotation alike.
TEST(HorseShopCamera, FliesAShareOfTheWayEachFrameAndStopsCloseToTheViewpoint) {
    Shop s;
    Vec3 from = s.camera().position();
    Quat fromTurn = s.camera().rotation();
    s.shop().RightButtonClicked();
    s.frames(1, 0.1f); // a long frame: a fifth of the way
    Vec3 target = s.point(2).position();
    Vec3 expected = from + (target - from) * 0.2f;
    EXPECT_NEAR(distance(s.camera().position(), expected), 0, 1e-4f);
    // Within a tenth of a degree: single-precision rounding alone makes up to a few hundredths.
    EXPECT_NEAR(angleBetween(s.camera().rotation(), nlerp(fromTurn, s.point(2).rotation(), 0.2f)), 0, 0.1f);
    EXPECT_TRUE(s.shop().ismove);

    // A frame of half a second or more would overshoot: it lands on the viewpoint.
    s.frames(1, 0.75f);
    EXPECT_NEAR(distance(s.camera().position(), target), 0, 1e-4f);
    EXPECT_NEAR(angleBetween(s.camera().rotation(), s.point(2).rotation()), 0, 0.01f);
    s.frames(1);
    EXPECT_FALSE(s.shop().ismove);
}

TEST(HorseShopCamera, ChangingTheHorseDuringAFlightChangesItsTarget) {
    Shop s;
    s.shop().RightButtonClicked();
    s.frames(10);
    s.shop().RightButtonClicked();
    s.seconds(5);
    EXPECT_FALSE(s.shop().ismove);
    EXPECT_LE(distance(s.camera().position(), s.point(3).position()), 0.01f);
}

TEST(HorseShopCamera, AStoppedFrameMovesNothing) {
    Shop s;
    s.shop().LeftButtonClicked();
    Vec3 before = s.camera().position();
    s.frames(5, 0);
    EXPECT_EQ(s.camera().position(), before);
    EXPECT_TRUE(s.shop().ismove);
}

TEST(HorseShop, PurchasesAndVideoRewardsAreDurableAtOnce) {
    Shop s;
    s.store().setInt(keys::Cash, 1000);
    s.shop().RightButtonClicked();
    s.shop().BuyButtonClicked();
    s.shop().YesButtonClickedBuyDialog();
    EXPECT_EQ(s.store().getInt(keys::busStatusKey(2)), 1);
    EXPECT_FALSE(s.store().hasUnsavedChanges());
    s.shop().CompleteMethod(true);
    EXPECT_EQ(s.store().getInt(keys::Cash), 500);
    EXPECT_FALSE(s.store().hasUnsavedChanges());
}

// A horse number from outside 1 to 6 (a control set up wrongly) shows a lock without a price
// and cannot be bought; nothing reaches past the scene's lists.
TEST(HorseShop, AHorseNumberBeyondTheListsCannotBeBought) {
    Shop s;
    s.store().setInt(keys::Cash, 1000000);
    s.shop().PlayerTextureBtnClicked(9);
    EXPECT_EQ(s.shop().VehiclePriceText->text, "");
    s.shop().BuyButtonClicked();
    EXPECT_TRUE(isShown(s.shop().NotEnoughCashDialog));
    EXPECT_EQ(s.store().getInt(keys::SelectedBus), 1);
}

} // namespace
} // namespace wm
