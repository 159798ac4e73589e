/*
 * Compares the animal's health with the value kept from the last update and answers a fall with
 * sound and dust, so several hits between two updates play as one.
 */
#include "wildlife/EnemyHitEffects.h"

#include "gameplay/Mission.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"
#include "wildlife/EnemyScript.h"

namespace wm {

void EnemyHitEffects::onEnable() {
    lastHealth_ = Animal ? Animal->health : 0;
    hide(Dust);
}

void EnemyHitEffects::update() {
    if (!Animal) return;
    float health = Animal->health;
    // A fall from 100 to 50 is a hit, from 50 to 0 a kill; a rise plays nothing and only moves the
    // value compared next.
    if (health < lastHealth_) hit(health <= 0);
    lastHealth_ = health;
}

void EnemyHitEffects::hit(bool fatal) {
    playSound(fatal ? KillSound : HitSound);
    show(Dust);
    invoke("HideDust", dustSeconds);
}

void EnemyHitEffects::HideDust() { hide(Dust); }

void EnemyHitEffects::Strike() {
    if (Animal && Animal->Handler && Animal->Handler->playing()) playSound(StrikeSound);
}

void EnemyHitEffects::reflect(Reflect<EnemyHitEffects>& r) {
    WM_FIELD(r, Animal);
    WM_FIELD(r, HitSound);
    WM_FIELD(r, KillSound);
    WM_FIELD(r, StrikeSound);
    WM_FIELD(r, Dust);
    WM_FIELD(r, dustSeconds);
    WM_OPERATION(r, Strike);
    WM_OPERATION(r, HideDust);
}

} // namespace wm
