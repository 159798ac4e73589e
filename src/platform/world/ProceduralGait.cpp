#include "platform/world/ProceduralGait.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"

namespace wm {

namespace {

constexpr float kTeleportSpeed = 40.0f; // faster than this between frames is a placement, not a step
constexpr float kSmoothing = 10.0f;     // per second, for the measured speed

// Where each leg is in the step cycle, as a fraction of it: front-left, front-right,
// hind-left, hind-right.
constexpr float kWalkOffsets[4] = {0.25f, 0.75f, 0.0f, 0.5f};
constexpr float kTrotOffsets[4] = {0.0f, 0.5f, 0.5f, 0.0f};
constexpr float kGallopOffsets[4] = {0.5f, 0.6f, 0.0f, 0.1f};
constexpr float kBipedOffsets[2] = {0.0f, 0.5f};
constexpr float kHopOffsets[4] = {0.5f, 0.5f, 0.0f, 0.0f};
constexpr float kFallSeconds = 0.5f;     // from standing to lying on its side
constexpr float kHoldingDegrees = 60.0f; // arms forward from hanging, under a load held at chest height

// Steps per second at each gait's own pace, and the speed that pace belongs to.
struct Pace {
    float cadence;
    float speed;
    float swing;
};
constexpr Pace kPaces[4] = {{0, 0, 0}, {0.9f, 1.5f, 1.0f}, {1.5f, 4.5f, 1.1f}, {2.1f, 10.0f, 1.55f}};

float wave(float cycles) { return std::sin(2 * kPi * cycles); }

// Eases from 0 to 1 as `t` goes from 0 to 1.
float easeInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Quat::fromEuler(degrees), without the sums of the axes it does not turn about (most
// parts swing about one): turning by 0 is the identity, so leaving it out changes nothing.
Quat turnOf(Vec3 degrees) {
    Quat q = Quat::identity();
    bool any = false;
    auto then = [&](Vec3 axis, float angle) {
        if (angle == 0) return;
        q = any ? q * Quat::axisAngle(axis, angle) : Quat::axisAngle(axis, angle);
        any = true;
    };
    then(Vec3::up(), degrees.y);
    then(Vec3::right(), degrees.x);
    then(Vec3::forward(), degrees.z);
    return q;
}

} // namespace

void ProceduralGait::awake() {
    if (!animator) animator = gameObject().getComponent<Animator>();
    rest_.clear();
    auto remember = [this](GameObject* o) {
        if (o) rest_.push_back({o, o->transform().localPosition, o->transform().localRotation});
        else rest_.push_back({nullptr, {}, {}});
    };
    for (auto* leg : legs) remember(leg);
    for (auto* arm : arms) remember(arm);
    remember(body);
    remember(neck);
    remember(mane);
    remember(tail);
    for (auto* object : onBody) remember(object);
    measured_ = false;
}

void ProceduralGait::update() {
    float dt = clock().deltaTime();
    if (dt <= 0) return; // paused: hold the pose
    measureSpeed(dt);
    clock_ += dt;
    Flags flags = readFlags();
    fallen_ = flags.dead ? fallen_ + dt : 0.0f;
    bool limbs = posesLimbs();
    if (seated || carried() || flags.mounted) {
        gait_ = Gait::Stand;
        poseSeated(limbs);
    } else {
        gait_ = chooseGait(flags);
        const Pace& pace = kPaces[static_cast<int>(gait_)];
        float pacing = speed_ > 0.1f ? std::clamp(speed_ / pace.speed, 0.6f, 1.6f) : 1.0f;
        float strideScale = 1.5f / std::max(0.2f, strideLength);
        phase_ = std::fmod(phase_ + dt * pace.cadence * pacing * strideScale, 1.0f);
        pose(flags, limbs);
    }
    carryOnBody();
}

bool ProceduralGait::posesLimbs() {
    const Camera* camera = Camera::active(scene());
    if (!camera) return true;
    const GameObject& o = gameObject();
    float away = distance(o.position(), camera->gameObject().position());
    if (away <= kNearDistance) return true;
    // Drawn no further than the furthest-drawn layer of its parts.
    float reach = camera->cullDistance(o.layer);
    for (const Rest& r : rest_)
        if (r.object) reach = std::max(reach, camera->cullDistance(r.object->layer));
    constexpr float kCharacterRadius = 3.0f;
    if (!camera->mayShow(o.position(), kCharacterRadius, reach, scene().host().canvasSize())) {
        limbsHeld_ = true;
        return false;
    }
    // Coming into view, it is posed at once; then at its frames, spread by the object's id
    // so that the far ones are not posed together.
    long every = away > kFarDistance ? 4 : 2;
    bool comesIntoView = std::exchange(limbsHeld_, false);
    return comesIntoView || (clock().frameCount() + static_cast<long>(o.id() % 4)) % every == 0;
}

void ProceduralGait::onDisable() { restore(); }

void ProceduralGait::measureSpeed(float dt) {
    Vec3 now = gameObject().position();
    if (!measured_) {
        lastPosition_ = now;
        measured_ = true;
    }
    Vec3 step = now - lastPosition_;
    step.y = 0;
    lastPosition_ = now;
    float instant = step.length() / dt;
    if (instant > kTeleportSpeed) instant = speed_;
    speed_ += (instant - speed_) * std::min(1.0f, dt * kSmoothing);
}

void ProceduralGait::Flags::note(std::string_view name) {
    const std::pair<std::string_view, bool Flags::*> names[] = {
        {"Moving", &Flags::moving}, {"Walk", &Flags::walk},           {"Trot", &Flags::trot},
        {"Canter", &Flags::fast},   {"Gallop", &Flags::fast},         {"Sprint", &Flags::fast},
        {"Dead", &Flags::dead},     {"Mounted", &Flags::mounted},     {"Fighting", &Flags::fighting},
        {"Bow", &Flags::bow},       {"Jump", &Flags::jump},           {"Eat", &Flags::eat},
        {"Idle 02", &Flags::eat},   {"ShakeHead", &Flags::shakeHead},
    };
    for (auto [flagName, flag] : names)
        if (name == flagName) this->*flag = true;
}

ProceduralGait::Flags ProceduralGait::readFlags() const {
    Flags f;
    if (!animator) return f;
    f.hasMoving = animator->hasParameter("Moving");
    f.note(animator->currentState());
    animator->forEachSet([&f](std::string_view name) { f.note(name); });
    f.fighting = f.fighting && !f.dead;
    return f;
}

ProceduralGait::Gait ProceduralGait::chooseGait(const Flags& flags) const {
    if (flags.hasMoving) {
        if (!flags.moving) return speed_ > 0.4f ? Gait::Walk : Gait::Stand;
        if (flags.fast) return quadruped ? Gait::Gallop : Gait::Trot;
        if (flags.trot) return Gait::Trot;
        if (flags.walk) return Gait::Walk;
        return speed_ > 7.0f ? Gait::Gallop : speed_ > 3.0f ? Gait::Trot : Gait::Walk;
    }
    if (speed_ < 0.25f) return Gait::Stand;
    if (speed_ < 3.0f) return Gait::Walk;
    if (speed_ < 7.0f || !quadruped) return Gait::Trot;
    return Gait::Gallop;
}

bool ProceduralGait::carried() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* g = p->getComponent<ProceduralGait>(); g && g->isActiveAndEnabled()) return true;
    return false;
}

void ProceduralGait::turn(std::size_t i, Vec3 degrees, Vec3 offset) {
    if (i >= rest_.size() || !rest_[i].object) return;
    GameObject& part = *rest_[i].object;
    part.setLocalRotation(rest_[i].rotation * turnOf(degrees));
    // Most parts only turn: a place that stays is not set again (which would tell
    // everything under it that it moved).
    if (Vec3 at = rest_[i].position + offset; part.transform().localPosition != at) part.setLocalPosition(at);
}

void ProceduralGait::pose(const Flags& flags, bool limbs) {
    float fall = flags.dead ? easeInOut(fallen_ / kFallSeconds) : 0.0f;
    if (limbs) poseLegsAndArms(flags, fall);
    poseBody(flags, fall);
    if (!limbs) return;
    poseNeck(flags);
    if (!flags.dead) poseHair();
}

void ProceduralGait::poseLegsAndArms(const Flags& flags, float fall) {
    float swing = swingDegrees * kPaces[static_cast<int>(gait_)].swing;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        float offset = !quadruped              ? kBipedOffsets[i % 2]
                       : hops                  ? kHopOffsets[i % 4]
                       : gait_ == Gait::Gallop ? kGallopOffsets[i % 4]
                       : gait_ == Gait::Trot   ? kTrotOffsets[i % 4]
                                               : kWalkOffsets[i % 4];
        float angle = gait_ == Gait::Stand ? 0.0f : swing * wave(phase_ + offset);
        if (flags.dead) angle += ((i % 2 ? 20.0f : -20.0f) - angle) * fall;
        if (flags.bow && quadruped && i < 2) angle = -35.0f;
        turn(i, {angle, 0, 0});
    }
    bool holding = isShown(load);
    for (std::size_t i = 0; i < arms.size(); ++i) {
        float angle =
            gait_ == Gait::Stand ? 2.0f * wave(clock_ * 0.3f) : -swing * 0.8f * wave(phase_ + kBipedOffsets[i % 2]);
        if (holding) angle = -kHoldingDegrees;
        if (flags.fighting) angle = -70.0f + 25.0f * wave(clock_ * 2.0f + 0.5f * static_cast<float>(i));
        turn(legs.size() + i, {angle, 0, 0});
    }
}

// Two bobs per cycle at walk and trot, one long rock at a gallop.
void ProceduralGait::poseBody(const Flags& flags, float fall) {
    float bob = 0, pitch = 0, roll = 0, lift = 0;
    switch (gait_) {
    case Gait::Stand: bob = bobHeight * 0.2f * wave(clock_ * 0.25f); break;
    case Gait::Walk:
    case Gait::Trot: bob = bobHeight * std::abs(wave(phase_)); break;
    case Gait::Gallop:
        bob = bobHeight * 2.5f * wave(phase_);
        pitch = 6.0f * wave(phase_ + 0.25f);
        break;
    }
    if (hops && gait_ != Gait::Stand) {
        lift = 4 * bobHeight * std::max(0.0f, wave(phase_));
        pitch = 10.0f * wave(phase_ + 0.25f);
    }
    if (flags.fighting && quadruped) {
        pitch = -22.0f - 8.0f * wave(clock_ * 1.2f);
        lift = 0.25f;
    }
    if (flags.jump) {
        pitch = -12.0f;
        lift = 0.6f * std::abs(wave(clock_ * 0.8f));
    }
    if (flags.bow) pitch = 12.0f;
    if (flags.dead) {
        pitch *= 1 - fall;
        roll = 80.0f * fall;
        lift += (-lieDrop - lift) * fall;
        bob *= 1 - fall;
    }
    turn(legs.size() + arms.size(), {pitch, 0, roll}, {0, bob + lift, 0});
}

// Nods with the steps, stretches at a gallop, lowers to eat.
void ProceduralGait::poseNeck(const Flags& flags) {
    float nod = gait_ == Gait::Stand ? 2.0f * wave(clock_ * 0.2f) : 5.0f * wave(phase_ * 2 + 0.1f);
    float yaw = 0;
    if (gait_ == Gait::Gallop) nod = 18.0f + 8.0f * wave(phase_ + 0.4f);
    if (flags.eat) nod = 50.0f;
    if (flags.shakeHead) yaw = 25.0f * wave(clock_ * 2.5f);
    turn(legs.size() + arms.size() + 1, {nod, yaw, 0});
}

// Standing, the tail swishes at a fly every few seconds and the mane stirs; moving, both
// swing with the steps, further the faster the gait, and at a gallop the tail lifts and
// the mane streams back in the wind.
void ProceduralGait::poseHair() {
    std::size_t maneIndex = legs.size() + arms.size() + 2;
    float step = phase_ * 2;
    float ripple = 0, stream = 0, swish = 0, lift = 0;
    switch (gait_) {
    case Gait::Stand:
        ripple = 3.0f * wave(clock_ * 0.4f);
        swish = 14.0f * std::pow(std::max(0.0f, wave(clock_ * 0.23f)), 6.0f) * wave(clock_ * 1.7f);
        break;
    case Gait::Walk:
        ripple = 6.0f * wave(step + 0.2f);
        swish = 7.0f * wave(phase_ + 0.3f);
        lift = 4.0f;
        break;
    case Gait::Trot:
        ripple = 10.0f * wave(step + 0.2f);
        swish = 9.0f * wave(phase_ + 0.3f);
        lift = 10.0f + 4.0f * wave(step);
        break;
    case Gait::Gallop:
        ripple = 12.0f * wave(step + 0.3f);
        stream = 6.0f + 3.0f * wave(phase_ + 0.5f);
        swish = 6.0f * wave(phase_ + 0.3f);
        lift = 38.0f + 8.0f * wave(phase_ + 0.6f);
        break;
    }
    turn(maneIndex, {-stream, ripple, 0});
    swing(maneIndex + 1, {lift, 0, swish}, {0, 0.5f, 0});
}

void ProceduralGait::poseSeated(bool limbs) {
    // Astride: the legs spread down both flanks of the horse, a little forward, the arms
    // forward on the reins; the body sits down into the saddle and sways with the carrier.
    if (limbs) {
        for (std::size_t i = 0; i < legs.size(); ++i) turn(i, {-16.0f, 0, i % 2 ? -34.0f : 34.0f});
        for (std::size_t i = 0; i < arms.size(); ++i) turn(legs.size() + i, {-42.0f, 0, i % 2 ? 10.0f : -10.0f});
    }
    std::size_t bodyIndex = legs.size() + arms.size();
    turn(bodyIndex, {4.0f + 3.0f * wave(clock_ * 1.1f), 0, 0}, {0, -seatDrop, 0});
}

void ProceduralGait::carryOnBody() {
    std::size_t bodyIndex = legs.size() + arms.size();
    std::size_t first = bodyIndex + 4; // after the body, neck, mane and tail
    if (first >= rest_.size() || !rest_[bodyIndex].object) return;
    const Rest& resting = rest_[bodyIndex];
    const Transform& now = resting.object->transform();
    // The body's move from its rest pose, about its own origin, in its parent's space.
    Quat turn = now.localRotation * resting.rotation.inverse();
    for (std::size_t i = first; i < rest_.size(); ++i) {
        const Rest& r = rest_[i];
        if (!r.object) continue;
        r.object->setLocalRotation(turn * r.rotation);
        r.object->setLocalPosition(now.localPosition + turn.rotate(r.position - resting.position));
    }
}

void ProceduralGait::swing(std::size_t i, Vec3 degrees, Vec3 pivot) {
    if (i >= rest_.size() || !rest_[i].object) return;
    GameObject& part = *rest_[i].object;
    // The pivot where the rest pose has it, and where the turn alone would carry it.
    Vec3 scaled = pivot.scaled(part.transform().localScale);
    Quat turned = turnOf(degrees);
    Vec3 drift = rest_[i].rotation.rotate(scaled - turned.rotate(scaled));
    part.setLocalRotation(rest_[i].rotation * turned);
    part.setLocalPosition(rest_[i].position + drift);
}

void ProceduralGait::restore() {
    for (auto& r : rest_)
        if (r.object && !r.object->destroyed()) {
            r.object->setLocalPosition(r.position);
            r.object->setLocalRotation(r.rotation);
        }
}

void ProceduralGait::reflect(Reflect<ProceduralGait>& r) {
    WM_FIELD(r, legs);
    WM_FIELD(r, arms);
    WM_FIELD(r, body);
    WM_FIELD(r, neck);
    WM_FIELD(r, animator);
    WM_FIELD(r, mane);
    WM_FIELD(r, tail);
    WM_FIELD(r, onBody);
    WM_FIELD(r, load);
    WM_FIELD(r, quadruped);
    WM_FIELD(r, seated);
    WM_FIELD(r, swingDegrees);
    WM_FIELD(r, bobHeight);
    WM_FIELD(r, strideLength);
    WM_FIELD(r, seatDrop);
    WM_FIELD(r, hops);
    WM_FIELD(r, lieDrop);
}

} // namespace wm
