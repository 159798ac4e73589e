/*
 * Polls instead of waiting for events: the physics step and the frame update both first decide
 * whether the rider gets down or sits down, and the frame update then moves her to the seat.
 * Sitting down lends her listener to the horse's controller and switches her colliders off;
 * getting down undoes both from what was remembered then. The spot she was last carried to shows
 * whether something else has moved her since.
 */
#include "platform/world/Mount.h"

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/Animator.h"
#include "platform/world/Collider.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {
// The enabled colliders of an object and of everything below it.
void collectEnabledColliders(const GameObject& object, std::vector<Collider*>& out) {
    // Colliders that are already off are left out, so getting down does not switch them on.
    for (auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->enabled()) out.push_back(collider);
    for (const GameObject* child : object.children()) collectEnabledColliders(*child, out);
}
} // namespace

void Mount::awake() {
    for (const auto& c : gameObject().components()) {
        if (c.get() == this) return;
        if (dynamic_cast<const LocomotionController*>(c.get())) {
            log("Mount on " + gameObject().path() +
                ": put it before the LocomotionController, or she walks a step before she sits down");
            return;
        }
    }
}

void Mount::physicsUpdate(float /*dt*/) { settle(); }

void Mount::update() {
    settle();
    if (mounted_) carry();
}

void Mount::onDisable() {
    if (mounted_) getDown();
}

void Mount::settle() {
    if (mounted_ && !horseShown()) {
        getDown();
        landOnTheGround();
    } else if (mounted_ && placedAway()) {
        getDown();
    }
    // Comes after getting down, so a rider placed far from her last spot but near the seat sits
    // down again in the same call.
    if (!mounted_ && withinReach()) sitDown();
}

GameObject* Mount::seatObject() const { return seat ? seat : &horse->gameObject(); }

bool Mount::horseShown() const { return horse && isShown(&horse->gameObject()); }

// With a reach of 0.5, a rider found 0.6 from that spot gets down; one moved by 0.4 stays and is
// put back on the seat at the next update.
bool Mount::placedAway() const { return distance(gameObject().position(), carriedTo_) > reach; }

bool Mount::withinReach() const {
    return horseShown() && distance(gameObject().position(), seatObject()->position()) <= reach;
}

void Mount::sitDown() {
    // Kept apart from horse, so getDown takes the listener from the controller that received it
    // even if horse is set anew meanwhile.
    ridden_ = horse;
    listener_ = gameObject().getComponent<InputListener>();
    if (listener_) {
        if (listener_->controller) listener_->controller->removeListener(*listener_);
        ridden_->addListener(*listener_);
    }
    collectEnabledColliders(gameObject(), suspended_);
    for (Collider* c : suspended_) c->setEnabled(false);
    showMounted(true);
    mounted_ = true;
    // Sets carriedTo_ at once; an old value could make the next settle think she was placed away.
    carry();
}

void Mount::getDown() {
    if (listener_) {
        ridden_->removeListener(*listener_);
        if (listener_->controller) listener_->controller->addListener(*listener_);
        listener_ = nullptr;
    }
    for (Collider* c : suspended_) c->setEnabled(true);
    suspended_.clear();
    showMounted(false);
    ridden_ = nullptr;
    mounted_ = false;
}

void Mount::landOnTheGround() {
    Vec3 at = gameObject().position();
    at.y = PhysicsWorld::of(scene()).groundHeight(at.x, at.z, at.y);
    gameObject().setPosition(at);
}

void Mount::carry() {
    const GameObject& on = *seatObject();
    carriedTo_ = on.position();
    gameObject().setPosition(carriedTo_);
    gameObject().setRotation(on.rotation());
}

void Mount::showMounted(bool mounted) {
    Animator* animator = gameObject().getComponentInChildren<Animator>();
    if (animator && animator->hasParameter("Mounted")) animator->setBool("Mounted", mounted);
}

void Mount::reflect(Reflect<Mount>& r) {
    WM_FIELD(r, horse);
    WM_FIELD(r, seat);
    WM_FIELD(r, reach);
}

} // namespace wm
