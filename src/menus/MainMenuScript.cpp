/*
 * Drives the main menu from the store: start applies the saved settings and fills the labels, and
 * the money handlers read a balance, change it, write it back and refresh the text. The labels are
 * only copies; the store holds the real amounts. Every frame update works out the chest's state
 * from the clock and lastChestOpen, so opening the chest only has to move that time stamp for the
 * countdown to begin again. Gender and age answers wait in fields until SetGenderAndAge reports
 * them.
 */
#include "menus/MainMenuScript.h"

#include <string>

#include "menus/MenuLayout.h"
#include "menus/Upgrades.h"
#include "platform/Format.h"
#include "platform/SceneRefs.h"
#include "platform/Utf8.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/ui/Button.h"
#include "progress/Keys.h"
#include "progress/StoredInt.h"
#include "progress/TimeStamp.h"

namespace wm {

namespace {

constexpr int kSmallestGift = 80;
constexpr int kGiftsAbove = 100; // the gift is below this
constexpr float kMillisecondsPerMinute = 60000;

// An object that is null or carries no button is passed over, so callers can hand in the result of
// childAt untested.
void setUsable(GameObject* object, bool usable) {
    if (auto* button = object ? object->getComponent<Button>() : nullptr) button->interactable = usable;
}

} // namespace

Store& MainMenuScript::store() const { return *services().store; }

// --- Start-up ----------------------------------------------------------------------------------

void MainMenuScript::start() {
    // Both calls also write the setting back, so a stored sound value such as 5 is turned into 1
    // at start-up.
    SelectQuality(store().getInt(keys::Quality, keys::kDefaultQuality));
    SelectSound(store().getInt(keys::Sound, keys::kDefaultSound));
    showText(CashText, std::to_string(store().getInt(keys::Cash, keys::kDefaultCash)));
    showText(CashTextShop, std::to_string(store().getInt(keys::Cash, keys::kDefaultCash)));
    showText(DiamondText, std::to_string(store().getInt(keys::Diamond, keys::kDefaultDiamond)));
    // isChestReady measures from this field, not from the store; left at its initial 0, it would
    // ignore the saved opening.
    lastChestOpen = timestamp::read(store(), keys::LastChestOpen1);
    showStoredFlag();
    showText(NameText, shownName(store()));
    services().ads->showBanner(BannerPosition::Top, BannerType::Standard);
    // Cleared so that values set in the scene do not count as answers given by the player.
    isgenclick = false;
    isageclick = false;
    services().analytics->initialize();
    services().analytics->progression(ProgressionStatus::Start, " Screen 1 Main Menu Start ");
}

std::string MainMenuScript::shownName(const Store& store) {
    return std::string(utf8Prefix(store.getText(keys::Name, keys::kDefaultName), keys::kLongestName));
}

// A stored flag that is not the position of one of the flags (saved by something else)
// shows the first flag; the store keeps what it holds.
void MainMenuScript::showStoredFlag() {
    flagno = store().getInt(keys::Flag, keys::kDefaultFlag);
    if (!entryAt(Flag, flagno)) flagno = 0;
    // The scene may have any of the flags showing, so all are hidden before the one is shown.
    HideFlags();
    show(entryAt(Flag, flagno));
}

// Called for what it does to the chest's buttons and timer; the result is not needed here.
void MainMenuScript::update() { isChestReady(); }

// --- Settings ------------------------------------------------------------------------------------

// Levels other than 1 to 3 keep the indicators as they are; the renderer draws them as
// the nearest level it has.
void MainMenuScript::SelectQuality(int level) {
    if (level >= 1 && level <= 3) {
        setShown(LowQ, level == 1);
        setShown(MedQ, level == 2);
        setShown(HighQ, level == 3);
    }
    services().app->setQuality(level);
    store().setInt(keys::Quality, level);
}

// Any value but 0 switches every sound of the game off.
void MainMenuScript::SelectSound(int value) {
    bool on = value == 0;
    setShown(SoundOn, on);
    setShown(SoundOff, !on);
    store().setInt(keys::Sound, on ? 0 : 1);
    services().app->setMuted(!on);
    // The music is started only when it is not playing, so switching sound on twice does not
    // restart it.
    if (!on) stopSound(MainenuSound);
    else if (MainenuSound && !MainenuSound->isPlaying()) MainenuSound->play();
}

void MainMenuScript::HideFlags() { setAllShown(Flag, false); }

// --- Gift chest ------------------------------------------------------------------------------------

bool MainMenuScript::isChestReady() {
    std::uint64_t elapsed = timestamp::elapsedMilliseconds(services().clock->nowTicks(), lastChestOpen);
    // With the default 1440 minutes the period is 86,400,000 ms; an hour after opening, 82,800,000
    // ms remain, which is 82,800 s or 23 hours. A float steps by 8 ms at that size, too little to
    // matter to a countdown in seconds.
    float remaining = (TimeInMintues * kMillisecondsPerMinute - static_cast<float>(elapsed)) / 1000.0f;
    // At exactly zero the chest still counts as closed; it turns ready once the period has been
    // passed.
    if (remaining < 0) {
        showChestReady(true);
        showText(chestTimer, "Ready");
        return true;
    }
    showChestReady(false);
    showText(chestTimer, formatCountdown(remaining));
    return false;
}

// The chest's button, its mark and the open button switch together, so neither button takes a
// click during the countdown.
void MainMenuScript::showChestReady(bool ready) {
    setUsable(GifBtn, ready);
    setShown(childAt(GifBtn, layout::GiftReadyMark), ready);
    setUsable(childAt(GifBtn, layout::GiftOpenButton), ready);
}

void MainMenuScript::GiftBtnClicked() {
    hide(childAt(GiftDialog, layout::GiftClosedView));
    GameObject* rewardView = childAt(GiftDialog, layout::GiftRewardView);
    show(rewardView);
    // The upper bound is left out, so a gift is 80 to 99 coins.
    int reward = services().random->range(kSmallestGift, kGiftsAbove);
    // Saturating keeps a huge balance from wrapping to a negative one: 2147483600 plus 90 stops at
    // 2147483647.
    int coins = saturatingAdd(reward, store().getInt(keys::Cash, keys::kDefaultCash));
    if (GameObject* amount = childAt(rewardView, layout::GiftRewardAmount))
        showText(amount->getComponent<Label>(), "+" + std::to_string(reward));
    showCoins(coins);
    store().setInt(keys::Cash, coins);
    // The stamp goes to the store and to the field at once, so the next frame's check already sees
    // the new period.
    lastChestOpen = timestamp::writeNow(store(), keys::LastChestOpen1, *services().clock);
    // Coins and opening time are both set by now, so one flush covers the payment together with
    // the new wait.
    store().flush();
}

void MainMenuScript::showCoins(int coins) {
    showText(CashText, std::to_string(coins));
    showText(CashTextShop, std::to_string(coins));
}

// --- Upgrades and money ---------------------------------------------------------------------------------

void MainMenuScript::HealthAttributeBtnClicked() { buyUpgrade(Upgrade::Health); }
void MainMenuScript::DefenceAttributeBtnClicked() { buyUpgrade(Upgrade::Defence); }
void MainMenuScript::AttackAttributeBtnClicked() { buyUpgrade(Upgrade::Attack); }

// The state is read once, so the price charged and the level advanced belong together. Too few
// coins leave the store and the labels untouched, while a balance equal to the price buys and
// leaves 0.
void MainMenuScript::buyUpgrade(Upgrade upgrade) {
    UpgradeState now = readUpgrade(store(), upgrade);
    int coins = store().getInt(keys::Cash, keys::kDefaultCash);
    if (coins < now.price) {
        log("Not Enough Cash");
        return;
    }
    coins -= now.price;
    showText(CashText, std::to_string(coins));
    store().setInt(keys::Cash, coins);
    storeNextUpgradeLevel(store(), upgrade, now);
    store().flush();
}

// The labels show the total that addToInt returns, not the amount added.
void MainMenuScript::AddCash(int amount) { showCoins(addToInt(store(), keys::Cash, keys::kDefaultCash, amount)); }

void MainMenuScript::AddDiamond(int amount) {
    showText(DiamondText, std::to_string(addToInt(store(), keys::Diamond, keys::kDefaultDiamond, amount)));
}

// --- Gender and age ---------------------------------------------------------------------------------------

void MainMenuScript::GenderClick(int value) {
    // Any value but 0 is taken as 1, so gen holds only the two values that the report tells apart.
    gen = value == 0 ? 0 : 1;
    isgenclick = true;
}

void MainMenuScript::AgeClick(int bracket) {
    age = bracket;
    isageclick = true;
}

// gen and age start at 0, which is also a real answer, so the two click flags decide what is
// reported. Each answer counts by itself: an age alone is sent without a gender. An age outside 0
// to 2 sends nothing.
void MainMenuScript::SetGenderAndAge() {
    AnalyticsService& analytics = *services().analytics;
    if (isgenclick) analytics.progression(ProgressionStatus::Start, gen == 0 ? " Gender Female " : " Gender Male ");
    if (!isageclick) return;
    if (age == 0) analytics.progression(ProgressionStatus::Start, " Age Under 10 ");
    else if (age == 1) analytics.progression(ProgressionStatus::Start, " Age Between 11 - 17 ");
    else if (age == 2) analytics.progression(ProgressionStatus::Start, " Age 18+ ");
}

// --- Ads, links, leaving ----------------------------------------------------------------------------------------

void MainMenuScript::AdCall() { showInterstitialIfReady(*services().ads); }

void MainMenuScript::showAdaptiveBanner() {
    replaceBanner(*services().ads, BannerPosition::Bottom, BannerType::Adaptive);
}

void MainMenuScript::showSimpleBanner() { replaceBanner(*services().ads, BannerPosition::Top, BannerType::Standard); }

void MainMenuScript::MoreAppsBtn() { services().links->open(Link::Publisher); }
void MainMenuScript::RateUsBtn() { services().links->open(Link::Store); }
void MainMenuScript::PrivacyBtn() { services().links->open(Link::Privacy); }

void MainMenuScript::Exit() { services().app->quit(); }

// Only reports the step; no panel is switched and no scene is loaded here.
void MainMenuScript::PlayBtnCliciked() {
    services().analytics->progression(ProgressionStatus::Start, " Screen 2 Horse Selection Start ");
}

// --- Registry --------------------------------------------------------------------------------------------------

void MainMenuScript::reflect(Reflect<MainMenuScript>& r) {
    // Fields stand in the header's order. lastChestOpen is left out because start reads it from
    // the store.
    WM_FIELD(r, SoundOn);
    WM_FIELD(r, SoundOff);
    WM_FIELD(r, LowQ);
    WM_FIELD(r, MedQ);
    WM_FIELD(r, HighQ);
    WM_FIELD(r, MainenuSound);
    WM_FIELD(r, CashText);
    WM_FIELD(r, CashTextShop);
    WM_FIELD(r, GiftDialog);
    WM_FIELD(r, GifBtn);
    WM_FIELD(r, chestTimer);
    WM_FIELD(r, TimeInMintues);
    WM_FIELD(r, NameText);
    WM_FIELD(r, flagno);
    WM_FIELD(r, age);
    WM_FIELD(r, gen);
    WM_FIELD(r, Flag);
    WM_FIELD(r, Loading);
    WM_FIELD(r, GenderDialog);
    WM_FIELD(r, isgenclick);
    WM_FIELD(r, isageclick);
    WM_FIELD(r, DiamondText);
    WM_OPERATION(r, SelectQuality);
    WM_OPERATION(r, SelectSound);
    WM_OPERATION(r, HideFlags);
    WM_OPERATION(r, isChestReady);
    WM_OPERATION(r, GiftBtnClicked);
    WM_OPERATION(r, HealthAttributeBtnClicked);
    WM_OPERATION(r, DefenceAttributeBtnClicked);
    WM_OPERATION(r, AttackAttributeBtnClicked);
    WM_OPERATION(r, AddCash);
    WM_OPERATION(r, AddDiamond);
    WM_OPERATION(r, GenderClick);
    WM_OPERATION(r, AgeClick);
    WM_OPERATION(r, SetGenderAndAge);
    WM_OPERATION(r, AdCall);
    WM_OPERATION(r, showAdaptiveBanner);
    WM_OPERATION(r, showSimpleBanner);
    WM_OPERATION(r, MoreAppsBtn);
    WM_OPERATION(r, RateUsBtn);
    WM_OPERATION(r, PrivacyBtn);
    WM_OPERATION(r, Exit);
    WM_OPERATION(r, PlayBtnCliciked);
}

} // namespace wm
