#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class AudioSource;
class EnemyScript;

// What the player sees and hears of a hunt: each hit an animal takes thuds and raises a
// puff of dust, the blow that kills it brings its death cry, and each strike it lands
// on the player is heard. It watches its animal's health (the hit itself is the
// animal's rule); the animal's attack clip calls Strike at the moment of the strike.
class EnemyHitEffects : public Component {
public:
    WM_COMPONENT(EnemyHitEffects);

    EnemyScript* Animal = nullptr;
    AudioSource* HitSound = nullptr;
    AudioSource* KillSound = nullptr;
    AudioSource* StrikeSound = nullptr;
    GameObject* Dust = nullptr; // shown for a moment at each hit
    float dustSeconds = 0.35f;

    // The animal's health now is where hits count from.
    void onEnable() override;
    // A fall of the animal's health since the last frame plays the hit (or the kill).
    void update() override;

    // A strike of the animal: heard while the level runs, when it deals its damage.
    void Strike();
    void HideDust();

    static void reflect(Reflect<EnemyHitEffects>& r);

private:
    void hit(bool fatal);

    float lastHealth_ = 0;
};

} // namespace wm
