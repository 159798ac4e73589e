/*
 * Runs a shop where horses are browsed, bought and picked. Two values carry the state: currentBus
 * is the horse on view, and SelectedBus in the store is the horse in use. A browsing handler sets
 * currentBus first, then calls BusStatus, which reads the stored status and hands over to
 * showOwned or showForSale. The arrows set ismove and leave the camera to update, which moves it a
 * step a frame. A purchase goes from BuyButtonClicked through the dialog to
 * YesButtonClickedBuyDialog, where the price is taken.
 */
#include "menus/CarSelectionScript.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/SceneRefs.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"
#include "progress/StoredInt.h"

namespace wm {

namespace {

constexpr int kVideoReward = 500;
constexpr float kFlightSpeed = 2;         // share of the way covered per second of frame time
constexpr float kArrivedDistance = 0.01f; // a flight ends this close to its viewpoint

} // namespace

Store& CarSelectionScript::store() const { return *services().store; }

// A horse without a price in the scene cannot be afforded.
int CarSelectionScript::priceOf(int horse) const {
    // Horse n has its price at n - 1. With no entry the price becomes the largest int, so the buy
    // button's test turns away any balance below that.
    const int* price = valueAt(WolfPrices, horse - 1L);
    return price ? *price : std::numeric_limits<int>::max();
}

// --- Start-up and every frame ---------------------------------------------------------------

void CarSelectionScript::start() {
    // The write comes before the read two lines on, so the shop opens on horse 1 whatever was in
    // use before.
    store().setInt(keys::SelectedBus, 1);
    ismove = false;
    currentBus = store().getInt(keys::SelectedBus, keys::kDefaultSelectedBus);
    scene().host().clock().setTimeScale(1);
    BusStatus(currentBus);
    placeCameraAtOnce();
}

void CarSelectionScript::update() {
    if (ismove) flyCamera();
    setShown(VideoButton, services().ads->rewardedReady());
}

// A step of the flight to the shown horse's viewpoint, a share of the way that grows with
// the frame's length.
void CarSelectionScript::flyCamera() {
    const GameObject* target = entryAt(CamPoints, currentBus - 1L);
    if (!Cam || !target) return;
    // Each step covers a share of what is left, so the distance shrinks without reaching zero and
    // needs this cut-off. From 10 units away at 60 frames a second, a step covers 1/30 of the rest
    // and the flight ends after about 204 steps, or 3.4 s.
    if (distance(Cam->position(), target->position()) <= kArrivedDistance) {
        ismove = false;
        return;
    }
    // A frame longer than 0.5 s would carry the camera past its viewpoint: 0.6 s gives 1.2, held
    // to 1, which lands exactly on it.
    float t = std::clamp(kFlightSpeed * clock().deltaTime(), 0.0f, 1.0f);
    Cam->setPosition(Cam->position() + (target->position() - Cam->position()) * t);
    Cam->setRotation(nlerp(Cam->rotation(), target->rotation(), t));
}

// Showing a horse without a flight (a swatch, the back button) cuts to its viewpoint, so the
// horse in view is always the one the controls act on.
void CarSelectionScript::placeCameraAtOnce() {
    // A flight under way needs no cancelling here: the next flyCamera finds the distance at zero
    // and clears ismove.
    const GameObject* target = entryAt(CamPoints, currentBus - 1L);
    if (!Cam || !target) return;
    Cam->setPosition(target->position());
    Cam->setRotation(target->rotation());
}

// --- Showing a horse ------------------------------------------------------------------------------

void CarSelectionScript::BusStatus(int horse) {
    // Horse 1 counts as owned by its number, so it needs no stored status.
    if (horse == 1) {
        showOwned(1);
        return;
    }
    int status = store().getInt(keys::busStatusKey(horse), keys::kDefaultBusStatus);
    if (status == 1) showOwned(horse);
    else if (status == 0) showForSale(horse);
}

// An owned horse is the horse in use from the moment it is shown.
void CarSelectionScript::showOwned(int horse) {
    show(SelectBTN);
    hide(Locked);
    hide(BuyButton);
    hide(HorsePriceIMG);
    showText(VehiclePriceText, "");
    store().setInt(keys::SelectedBus, horse);
}

// SelectedBus is left alone, so looking at a horse for sale does not replace the horse in use.
void CarSelectionScript::showForSale(int horse) {
    hide(SelectBTN);
    show(Locked);
    show(BuyButton);
    show(HorsePriceIMG);
    const int* price = valueAt(WolfPrices, horse - 1L);
    showText(VehiclePriceText, price ? std::to_string(*price) : "");
}

// currentBus must be set first, because placeCameraAtOnce takes its viewpoint from it.
void CarSelectionScript::PlayerTextureBtnClicked(int horse) {
    currentBus = horse;
    BusStatus(currentBus);
    placeCameraAtOnce();
}

void CarSelectionScript::LeftButtonClicked() {
    ismove = true;
    // Going left from horse 1 wraps to horse 6.
    currentBus = currentBus == 1 ? kHorses : currentBus - 1;
    BusStatus(currentBus);
}

void CarSelectionScript::RightButtonClicked() {
    ismove = true;
    // From horse 6 the test is 7 >= 7 and wraps to 1; from horse 5 it is 6 >= 7, which fails, and
    // gives 6.
    currentBus = currentBus + 1 >= kHorses + 1 ? 1 : currentBus + 1;
    BusStatus(currentBus);
}

// --- Buying and selecting ---------------------------------------------------------------------------

// The horse becomes the horse in use as the purchase dialog opens, before it is confirmed.
void CarSelectionScript::BuyButtonClicked() {
    // A balance equal to the price is enough. Nothing is charged until the dialog is confirmed.
    if (store().getInt(keys::Cash, keys::kDefaultCash) < priceOf(currentBus)) {
        show(NotEnoughCashDialog);
        return;
    }
    show(BuyDialog);
    BusStatus(currentBus);
    store().setInt(keys::SelectedBus, currentBus);
}

void CarSelectionScript::OkButtonNotEnoughCash() { hide(NotEnoughCashDialog); }

void CarSelectionScript::NoButtonClickedBuyDialog() {
    hide(BuyDialog);
    BusStatus(currentBus);
}

// The buy button has tested the balance.
void CarSelectionScript::YesButtonClickedBuyDialog() {
    hide(BuyDialog);
    // The status is stored before BusStatus runs below, so that call takes the owned path and
    // swaps the buy controls for the select button.
    store().setInt(keys::busStatusKey(currentBus), 1);
    int coins = store().getInt(keys::Cash, keys::kDefaultCash) - priceOf(currentBus);
    store().setInt(keys::Cash, coins);
    showText(cashText, std::to_string(coins));
    BusStatus(currentBus);
    store().setInt(keys::SelectedBus, currentBus);
    // Flushed last, so that the new status, the reduced balance and the selection are all covered.
    store().flush();
}

void CarSelectionScript::SelectButtonClicked() {
    int status = store().getInt(keys::busStatusKey(currentBus), keys::kDefaultBusStatus);
    if (status == 1 || currentBus == 1) store().setInt(keys::SelectedBus, currentBus);
    else BuyButtonClicked();
    services().analytics->progression(ProgressionStatus::Start, " Screen 3 Level Selection Start ");
}

void CarSelectionScript::BackBtnClicked() {
    currentBus = keys::horseInUse(store().getInt(keys::SelectedBus, keys::kDefaultSelectedBus));
    BusStatus(currentBus);
    placeCameraAtOnce();
}

// --- Ads ----------------------------------------------------------------------------------------------

void CarSelectionScript::VideoButtonClicked() {
    // Asked again at the click, since the ad may have gone since update last showed the button.
    if (!services().ads->rewardedReady()) return;
    services().ads->showRewarded(guarded([this](bool finished) { CompleteMethod(finished); }));
}

void CarSelectionScript::CompleteMethod(bool finished) {
    // An ad broken off early pays nothing; a finished one turns 1200 coins into 1700.
    if (!finished) return;
    int coins = addToInt(store(), keys::Cash, keys::kDefaultCash, kVideoReward);
    showText(cashText, std::to_string(coins));
    showText(CashTextShop, std::to_string(coins));
    store().flush();
}

void CarSelectionScript::AdCall() { showInterstitialIfReady(*services().ads); }

// --- Registry -------------------------------------------------------------------------------------------

void CarSelectionScript::reflect(Reflect<CarSelectionScript>& r) {
    WM_FIELD(r, cashText);
    WM_FIELD(r, CashTextShop);
    WM_FIELD(r, BuyButton);
    WM_FIELD(r, Locked);
    WM_FIELD(r, VehiclePriceText);
    WM_FIELD(r, BuyDialog);
    WM_FIELD(r, NotEnoughCashDialog);
    WM_FIELD(r, VideoButton);
    WM_FIELD(r, WolfPrices);
    WM_FIELD(r, currentBus);
    WM_FIELD(r, NotEnoughText);
    WM_FIELD(r, Can);
    WM_FIELD(r, Loading);
    WM_FIELD(r, Cam);
    WM_FIELD(r, CamPoints);
    WM_FIELD(r, ismove);
    WM_FIELD(r, SelectBTN);
    WM_FIELD(r, HorsePriceIMG);
    WM_OPERATION(r, BusStatus);
    WM_OPERATION(r, PlayerTextureBtnClicked);
    WM_OPERATION(r, LeftButtonClicked);
    WM_OPERATION(r, RightButtonClicked);
    WM_OPERATION(r, BuyButtonClicked);
    WM_OPERATION(r, OkButtonNotEnoughCash);
    WM_OPERATION(r, NoButtonClickedBuyDialog);
    WM_OPERATION(r, YesButtonClickedBuyDialog);
    WM_OPERATION(r, SelectButtonClicked);
    WM_OPERATION(r, BackBtnClicked);
    WM_OPERATION(r, VideoButtonClicked);
    WM_OPERATION(r, CompleteMethod);
    WM_OPERATION(r, AdCall);
}

} // namespace wm
