#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class AudioSource;
class Label;
class Store;
enum class Upgrade;

// The controller of the main menu scene: it applies the stored settings, shows the
// player's coins, name and flag, runs the daily gift chest and its countdown, sells the
// three attribute upgrades, reports gender and age, and opens the outside links.
class MainMenuScript : public Component {
public:
    WM_COMPONENT(MainMenuScript);

    // --- Scene fields, in declaration order ------------------------------------------------
    GameObject* SoundOn = nullptr;
    GameObject* SoundOff = nullptr;
    GameObject* LowQ = nullptr;
    GameObject* MedQ = nullptr;
    GameObject* HighQ = nullptr;
    AudioSource* MainenuSound = nullptr; // the menu music
    Label* CashText = nullptr;           // coins on the main panel
    Label* CashTextShop = nullptr;       // coins on the horse shop panel
    // Child 2: the view before opening; child 3: the reward view, whose child 0 shows the amount.
    GameObject* GiftDialog = nullptr;
    // Carries a button; child 0 is shown while the chest is ready, child 1 carries a second button.
    GameObject* GifBtn = nullptr;
    Label* chestTimer = nullptr;
    float TimeInMintues = 1440;      // the chest period
    std::uint64_t lastChestOpen = 0; // ticks of the last opening (not a scene field)
    Label* NameText = nullptr;
    int flagno = 0;
    int age = 0; // 0 under 10, 1 from 11 to 17, 2 is 18 or older
    int gen = 0; // 0 female, 1 male
    std::vector<GameObject*> Flag;
    GameObject* Loading = nullptr;
    GameObject* GenderDialog = nullptr;
    bool isgenclick = false;
    bool isageclick = false;
    Label* DiamondText = nullptr; // the player's diamonds

    // Applies the stored settings and shows the player's coins, name, flag and the banner.
    void start() override;
    // The chest's state and countdown.
    void update() override;

    // --- Settings ----------------------------------------------------------------------------
    void SelectQuality(int level);
    void SelectSound(int value);
    void HideFlags();

    // --- Gift chest ----------------------------------------------------------------------------
    bool isChestReady();
    void GiftBtnClicked();

    // --- Upgrades and money --------------------------------------------------------------------
    void HealthAttributeBtnClicked();
    void DefenceAttributeBtnClicked();
    void AttackAttributeBtnClicked();
    void AddCash(int amount);
    void AddDiamond(int amount);

    // --- Gender and age ------------------------------------------------------------------------
    void GenderClick(int value);
    void AgeClick(int bracket);
    void SetGenderAndAge();

    // --- Ads, links, leaving -------------------------------------------------------------------
    void AdCall();
    void showAdaptiveBanner();
    void showSimpleBanner();
    void MoreAppsBtn();
    void RateUsBtn();
    void PrivacyBtn();
    void Exit();
    void PlayBtnCliciked();

    // The stored rider's name as the menu shows it: cut to the longest a typed name can be
    // (a save may hold any text, and drawing a very long one would hold the menu up).
    [[nodiscard]] static std::string shownName(const Store& store);

    static void reflect(Reflect<MainMenuScript>& r);

private:
    [[nodiscard]] Store& store() const;
    void showCoins(int coins);
    void showStoredFlag();
    void showChestReady(bool ready);
    void buyUpgrade(Upgrade upgrade);
};

} // namespace wm
