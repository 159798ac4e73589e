/*
 * Moves a target through timed keys for as long as an animator's boolean parameter is set. Each
 * update compares the parameter with the state kept from the frame before: when it turns on, the
 * target's local pose is saved and the clock restarts; while it stays on, the target is posed from
 * the time elapsed; when it turns off, the saved pose is put back.
 */
#include "story/TrickMotion.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/world/Animator.h"

namespace wm {

void TrickMotion::awake() {
    if (!animator) animator = gameObject().getComponent<Animator>();
}

void TrickMotion::update() {
    bool set = animator && target && animator->getBool(parameter);
    // Saved before pose() first writes to the target: taken any later, rest() would bring back a
    // keyed pose instead of the original one.
    if (set && !playing_) {
        restPosition_ = target->transform().localPosition;
        restRotation_ = target->transform().localRotation;
        elapsed_ = 0;
    }
    if (!set && playing_) rest();
    playing_ = set;
    if (!playing_) return;
    elapsed_ += clock().deltaTime();
    pose(elapsed_);
}

// Between the two keys around `seconds`, in a straight step; before the first and after
// the last, at that key.
Vec3 TrickMotion::keyAt(const std::vector<Vec3>& keys, float seconds) const {
    // Only keys that have both a value and a time count, so lists of different lengths are cut to
    // the shorter.
    std::size_t count = std::min(keys.size(), times.size());
    if (count == 0) return {};
    if (seconds <= times.front()) return keys.front();
    for (std::size_t i = 1; i < count; ++i) {
        if (seconds > times[i]) continue;
        float span = times[i] - times[i - 1];
        // With times 0, 1 and 3, second 2 stops at i = 2: span is 2 and t is 0.5, halfway from key
        // 1 to key 2.
        float t = span > 0 ? (seconds - times[i - 1]) / span : 1.0f;
        return keys[i - 1] + (keys[i] - keys[i - 1]) * t;
    }
    return keys[count - 1];
}

void TrickMotion::pose(float seconds) {
    Transform& t = target->transform();
    // A track without keys leaves its part of the transform untouched, so a trick may only move or
    // only turn.
    if (!positions.empty()) t.localPosition = keyAt(positions, seconds);
    if (!rotations.empty()) t.localRotation = Quat::fromEuler(keyAt(rotations, seconds));
}

void TrickMotion::rest() {
    target->transform().localPosition = restPosition_;
    target->transform().localRotation = restRotation_;
}

void TrickMotion::reflect(Reflect<TrickMotion>& r) {
    WM_FIELD(r, animator);
    WM_FIELD(r, parameter);
    WM_FIELD(r, target);
    WM_FIELD(r, times);
    WM_FIELD(r, positions);
    WM_FIELD(r, rotations);
}

} // namespace wm
