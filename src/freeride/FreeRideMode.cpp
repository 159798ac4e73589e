#include "freeride/FreeRideMode.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "GameScenes.h"
#include "freeride/HorseSale.h"
#include "gameplay/SceneRefs.h"
#include "gameplay/SceneryLayers.h"
#include "platform/Format.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/Camera.h"
#include "platform/world/FreeLookCamera.h"
#include "progress/Keys.h"

namespace wm {

namespace {

constexpr int kWalkSpeed = 1;
constexpr int kRunSpeed = 4;

} // namespace

Store& FreeRideMode::store() const { return *services().store; }

void FreeRideMode::setTimeScale(float scale) { scene().host().clock().setTimeScale(scale); }

// --- Scene start ---------------------------------------------------------------------------

void FreeRideMode::start() {
    showText(cashText, std::to_string(store().getInt(keys::Cash, keys::kDefaultCash)));
    if (MainCamera) MainCamera->setLayerCullDistances(sceneryCullDistances());
    setTimeScale(1);
    isGameStart = false;
    show(ObjectiveDialog);
    hide(GameplayButtons);
    placeCharacters();
    currentBus = riddenBus_ = offeredBus_ =
        keys::horseInUse(store().getInt(keys::SelectedBus, keys::kDefaultSelectedBus));
    BusStatus(currentBus);
    log(std::to_string(currentBus));
    setSpeedIndex(Player, kWalkSpeed);
    setAllShown(HorseItems, true);
    Run();
    setComponentEnabled(listenerOf(Rider), true);
    turnCameraToRider();
}

// Horse and rider go to their start points; the rider's point is in the horse's saddle.
void FreeRideMode::placeCharacters() {
    if (Player && PlayerPos) Player->setPosition(PlayerPos->position());
    if (Rider && RiderPos) Rider->setPosition(RiderPos->position());
}

void FreeRideMode::turnCameraToRider() {
    if (auto* camera = scene().findOne<FreeLookCamera>()) camera->horizontalAngle = headingOf(Rider);
}

// --- The ride and its countdown ------------------------------------------------------------

void FreeRideMode::ObjectiveOkBtnClicked() {
    timerIsRunning = true;
    hide(ObjectiveDialog);
    show(GameplayButtons);
    isGameStart = true;
    show(cam);
}

void FreeRideMode::update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        timeRemaining -= clock().deltaTime();
        DisplayTime(timeRemaining);
    } else {
        endRide();
    }
}

// Minutes and seconds of the time left, rounded up: 29.5 s show 00:30. A step that takes
// the time below 0 shows 00:00, however long the frame was.
void FreeRideMode::DisplayTime(float timeToDisplay) {
    float shown = std::max(timeToDisplay + 1, 0.0f);
    auto minutes = static_cast<long>(std::floor(shown / 60));
    auto seconds = static_cast<long>(std::floor(std::fmod(shown, 60.0f)));
    showText(timeText, formatPadded(minutes, 2) + ":" + formatPadded(seconds, 2));
}

void FreeRideMode::endRide() {
    log("Time has run out!");
    timeRemaining = 0;
    timerIsRunning = false;
    show(EndDialog);
    showText(EndText, horseName(riddenBus_) + " Horse free ride completed.");
}

std::string FreeRideMode::horseName(int busNumber) const {
    const std::string* name = valueAt(HorseNames, busNumber - 1L);
    return name ? *name : std::string();
}

void FreeRideMode::Run() {
    if (RunBtnVal == 1) {
        setSpeedIndex(Player, kWalkSpeed);
        RunBtnVal = 0;
        hide(SpeedHighlight);
        log("pressedup");
    } else {
        setSpeedIndex(Player, kRunSpeed);
        RunBtnVal = 1;
        show(SpeedHighlight);
        log("pressed");
    }
}

// --- Pause and leaving ---------------------------------------------------------------------

void FreeRideMode::PauseBtnClicked() {
    setTimeScale(0);
    show(PauseDialog);
}

void FreeRideMode::ResumeBtnClicked() {
    setTimeScale(1);
    hide(PauseDialog);
}

void FreeRideMode::RestartBtnClicked() { scene().host().reloadScene(); }

void FreeRideMode::HomeBtnClicked() {
    setTimeScale(1);
    scene().host().loadScene(kMainMenuScene.name);
    leaveFreeRide();
}

// Leaves for where the free ride was opened from: the main menu, or a free ride again when
// a level opened it. When neither is saved, the main menu.
void FreeRideMode::LoadLevel() {
    leaveFreeRide();
    show(Loading);
    bool fromMainMenu = store().getInt(keys::FreeRideFromMainMenu, keys::kDefaultFreeRideFrom) == 1;
    bool fromGamePlay = store().getInt(keys::FreeRideFromGamePlay, keys::kDefaultFreeRideFrom) == 1;
    if (fromMainMenu) scene().host().loadScene(kMainMenuScene.name);
    if (fromGamePlay) scene().host().loadScene(kFreeRideScene.name);
    if (!fromMainMenu && !fromGamePlay) scene().host().loadScene(kMainMenuScene.name);
}

// Every way out rides horse 1 next, and the main menu opens on the horse selection.
void FreeRideMode::leaveFreeRide() {
    store().setInt(keys::SelectedBus, 1);
    store().setInt(keys::FreeModeBackup, 1);
}

void FreeRideMode::Adcall() {}

// --- The current horse: buying and selecting ------------------------------------------------

void FreeRideMode::HorsePicked(int busNumber) {
    currentBus = busNumber;
    nameHorseControls();
}

void FreeRideMode::PurchaseOffered(int busNumber) { currentBus = offeredBus_ = busNumber; }

const int* FreeRideMode::priceOf(int busNumber) const { return valueAt(WolfPrices, busNumber - 1L); }

// The controls of a horse by its saved flag; an owned horse becomes the one in use. A flag
// that is neither 0 nor 1 changes nothing.
void FreeRideMode::BusStatus(int busNumber) {
    int flag = ownershipFlag(store(), busNumber);
    if (flag != 0 && flag != 1) return;
    controls().show(flag == 1, priceOf(busNumber));
    if (flag == 1) store().setInt(keys::SelectedBus, busNumber);
    nameHorseControls();
}

// RIDE starts the ride over on the current horse, BUY buys it: both name it.
void FreeRideMode::nameHorseControls() {
    std::string name = horseName(currentBus);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    showText(SelectText, currentBus == riddenBus_ ? "RIDE AGAIN" : "RIDE " + name);
    showText(BuyText, "BUY " + name);
}

HorseControls FreeRideMode::controls() const { return {SelectBTN, BuyButton, HorsePriceIMG, VehiclePriceText}; }

// Opening the purchase dialog already makes the horse the one in use.
void FreeRideMode::BuyButtonClicked() {
    const int* price = priceOf(currentBus);
    if (!price) {
        log("FreeRideMode: horse " + std::to_string(currentBus) + " has no price");
        return;
    }
    if (!openPurchase(store(), *price, BuyDialog, NotEnoughCashDialog)) return;
    offeredBus_ = currentBus;
    BusStatus(currentBus);
    store().setInt(keys::SelectedBus, currentBus);
}

void FreeRideMode::YesButtonClickedBuyDialog() {
    hide(BuyDialog);
    currentBus = offeredBus_;
    if (!buyCurrentHorse()) return;
    BusStatus(currentBus);
    store().setInt(keys::SelectedBus, currentBus);
    store().flush();
}

// Pays for the current horse from the saved coins and saves it as owned; a horse already
// owned is not paid for again. False when the coins do not cover the price.
bool FreeRideMode::buyCurrentHorse() {
    if (ownershipFlag(store(), currentBus) == 1) return true;
    const int* price = priceOf(currentBus);
    int cash = store().getInt(keys::Cash, keys::kDefaultCash);
    if (!price || cash < *price) {
        show(NotEnoughCashDialog);
        return false;
    }
    saveOwned(store(), currentBus);
    cash -= *price;
    store().setInt(keys::Cash, cash);
    showText(cashText, std::to_string(cash));
    return true;
}

void FreeRideMode::SelectButtonClicked() {
    if (ownershipFlag(store(), currentBus) != 1) {
        BuyButtonClicked();
        return;
    }
    store().setInt(keys::SelectedBus, currentBus);
    log(std::to_string(currentBus));
    scene().host().loadScene(kFreeRideScene.name);
}

// --- Registry ----------------------------------------------------------------------------------

void FreeRideMode::reflect(Reflect<FreeRideMode>& r) {
    WM_FIELD(r, currentBus);
    WM_FIELD(r, isGameStart);
    WM_FIELD(r, btns);
    WM_FIELD(r, GameplayButtons);
    WM_FIELD(r, PauseDialog);
    WM_FIELD(r, ObjectiveDialog);
    WM_FIELD(r, cam);
    WM_FIELD(r, MainCamera);
    WM_FIELD(r, SpeedHighlight);
    WM_FIELD(r, HorseItems);
    WM_FIELD(r, Player);
    WM_FIELD(r, Rider);
    WM_FIELD(r, GPSound);
    WM_FIELD(r, EndDialog);
    WM_FIELD(r, timeRemaining);
    WM_FIELD(r, timerIsRunning);
    WM_FIELD(r, timeText);
    WM_FIELD(r, PlayerPos);
    WM_FIELD(r, RiderPos);
    WM_FIELD(r, EndText);
    WM_FIELD(r, HorseNames);
    WM_FIELD(r, cashText);
    WM_FIELD(r, BuyButton);
    WM_FIELD(r, VehiclePriceText);
    WM_FIELD(r, BuyDialog);
    WM_FIELD(r, NotEnoughCashDialog);
    WM_FIELD(r, WolfPrices);
    WM_FIELD(r, SelectBTN);
    WM_FIELD(r, HorsePriceIMG);
    WM_FIELD(r, Loading);
    WM_FIELD(r, RunBtnVal);
    WM_FIELD(r, SelectText);
    WM_FIELD(r, BuyText);
    WM_OPERATION(r, DisplayTime);
    WM_OPERATION(r, ObjectiveOkBtnClicked);
    WM_OPERATION(r, PauseBtnClicked);
    WM_OPERATION(r, ResumeBtnClicked);
    WM_OPERATION(r, RestartBtnClicked);
    WM_OPERATION(r, HomeBtnClicked);
    WM_OPERATION(r, Run);
    WM_OPERATION(r, BusStatus);
    WM_OPERATION(r, BuyButtonClicked);
    WM_OPERATION(r, YesButtonClickedBuyDialog);
    WM_OPERATION(r, SelectButtonClicked);
    WM_OPERATION(r, LoadLevel);
    WM_OPERATION(r, Adcall);
}

} // namespace wm
