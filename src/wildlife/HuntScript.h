#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class AudioSource;
class EnemyScript;
class Label;

// The goal of a hunting level: its finish stays closed until every animal it names is
// down, and the HUD counts the animals hunted. It sits on the level's course, so it
// runs from the moment the objective is confirmed.
class HuntScript : public Component {
public:
    WM_COMPONENT(HuntScript);

    std::vector<EnemyScript*> Animals; // the animals to hunt
    GameObject* Finish = nullptr;      // the level's end volume, shown once they are all down
    Label* CountText = nullptr;        // "Hunted 3 / 10", then the way to the finish
    AudioSource* OpenSound = nullptr;  // the finish opens
    std::string OpenText = "All hunted! Ride to the flag";

    // The finish is closed and the count starts.
    void onEnable() override;
    // Shows the count and opens the finish once every animal is down.
    void update() override;
    // The count leaves the HUD.
    void onDisable() override;

    static void reflect(Reflect<HuntScript>& r);

private:
    [[nodiscard]] int hunted() const;
    void showCount();
    void openFinish();

    bool open_ = false;
};

} // namespace wm
