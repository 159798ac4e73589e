/*
 * Gives a component its way to the scene, services and clock through the object it is on, and
 * hands delayed calls and sequences to the scene. A shared alive flag lets callbacks outlive the
 * component.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace wm {

Component::~Component() { *alive_ = false; }

Scene& Component::scene() const { return object_->scene(); }
Services& Component::services() const { return scene().services(); }
const GameClock& Component::clock() const { return scene().clock(); }
std::string_view Component::typeName() const { return type_ ? std::string_view(type_->name()) : "Component"; }

void Component::setEnabled(bool enabled) {
    // An unchanged state, or a component already marked destroyed, must not reach the scene as a
    // change.
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    scene().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && isShown(object_); }

bool Component::invoke(std::string_view method, float seconds) { return invoke(this, method, seconds); }

bool Component::invoke(Component* target, std::string_view method, float seconds) {
    if (!target) return false;
    // The name is looked up now, so an unknown one is logged at the call and not after the delay.
    const OperationInfo* op = target->type().operation(method, 0);
    if (!op) {
        target->log("Invoke: " + std::string(target->typeName()) + " has no operation '" + std::string(method) +
                    "' without arguments; nothing scheduled");
        return false;
    }
    target->scene().schedule(*target, *op, seconds);
    return true;
}

void Component::startSequence(Sequence sequence) { scene().startSequence(*this, std::move(sequence)); }

std::function<void(bool)> Component::guarded(std::function<void(bool)> callback) const {
    // Held weakly, so a stored callback does not keep the flag alive.
    std::weak_ptr<bool> alive = alive_;
    return [alive, callback = std::move(callback)](bool value) {
        auto flag = alive.lock();
        // The lock fails once the flag is freed; its value covers a flag still held after the
        // destructor has cleared it.
        if (flag && *flag) callback(value);
    };
}

void Component::log(std::string_view line) const { scene().log(line); }

} // namespace wm
