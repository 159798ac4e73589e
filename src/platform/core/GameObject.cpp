/*
 * Runs a scene tree node: its shown state, place in the tree, cached world transform and
 * components. Local transform values are the source of truth; world setters convert into them
 * through the parent. A local change marks the dependent world parts stale down the tree, and the
 * next read rebuilds a part, parents first. Changes to activity or parent compare the shown state
 * before and after, and the scene hears only of a real difference.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace wm {

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(&scene), name_(std::move(name)), id_(id) {}

GameObject::~GameObject() = default;

// The shown state is read before `active_` changes. Under a hidden parent it is false both times,
// so the scene is told nothing.
void GameObject::setActive(bool active) {
    if (active_ == active || destroyed_) return;
    bool wasShown = activeInHierarchy();
    active_ = active;
    shownChanged(wasShown);
}

void GameObject::shownChanged(bool wasShown) {
    bool nowShown = activeInHierarchy();
    if (!wasShown && nowShown) scene_->objectShown(*this);
    if (wasShown && !nowShown) scene_->objectHidden(*this);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return !destroyed_;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

GameObject* GameObject::child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

// Looks at direct children only, hidden ones included; among equal names the first wins.
GameObject* GameObject::findChild(std::string_view name) const {
    for (auto* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// World position and rotation are read before the move, while the old parent still defines them.
// Scale is not restored, so the world scale may change under the new parent.
void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    bool wasShown = activeInHierarchy();
    scene_->tree_.attach(*this, parent);
    if (keepWorldPosition) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    shownChanged(wasShown);
}

std::string GameObject::path() const {
    std::string p = "/" + name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = "/" + o->name_ + p;
    return p;
}

void GameObject::setLocalPosition(Vec3 local) {
    transform_.localPosition = local;
    partsChanged(kPosition);
}

void GameObject::setLocalRotation(Quat local) {
    transform_.localRotation = local;
    ownPartChanged(kRotation);
}

void GameObject::setLocalScale(Vec3 local) {
    transform_.localScale = local;
    ownPartChanged(kScale);
}

// Only newly stale parts travel on: with parts 7 and `stale_` 1, `fresh` is 6, and the children
// get 6.
void GameObject::partsChanged(std::uint8_t parts) {
    auto fresh = static_cast<std::uint8_t>(parts & ~stale_);
    if (!fresh) return;
    stale_ |= fresh;
    reportMove();
    for (GameObject* child : children_) child->partsChanged(fresh);
}

void GameObject::ownPartChanged(std::uint8_t part) {
    if (!(stale_ & part)) {
        stale_ |= part;
        reportMove();
    }
    // Runs even when the part was already stale here. Reading a child's position uses this
    // object's local rotation and scale without refreshing its cached ones, so that position may
    // be fresh and now wrong. A rotation passes down 2 | 1 = 3, a scale 4 | 1 = 5.
    for (GameObject* child : children_) child->partsChanged(static_cast<std::uint8_t>(part | kPosition));
}

void GameObject::reportMove() {
    if (moveWatchers_ > 0 && !moveReported_) {
        moveReported_ = true;
        scene_->objectMoved(*this);
    }
}

// The same sums as walking up the parents at every read, so a kept value equals a fresh one.
void GameObject::updatePosition() const {
    // The parent's position is read only to clear its stale bit, since `transformPoint` works from
    // local values. A fresh child under a stale parent would miss the parent's next move, because
    // `partsChanged` stops at the parent.
    if (parent_) {
        (void)parent_->position();
        worldPosition_ = parent_->transformPoint(transform_.localPosition);
    } else {
        worldPosition_ = transform_.localPosition;
    }
    stale_ &= static_cast<std::uint8_t>(~kPosition);
}

void GameObject::updateRotation() const {
    worldRotation_ = parent_ ? (parent_->rotation() * transform_.localRotation).normalized() : transform_.localRotation;
    stale_ &= static_cast<std::uint8_t>(~kRotation);
}

void GameObject::updateScale() const {
    worldScale_ = parent_ ? parent_->lossyScale().scaled(transform_.localScale) : transform_.localScale;
    stale_ &= static_cast<std::uint8_t>(~kScale);
}

// Clears all three stale bits, so that the next change counts as new and reaches `reportMove`.
void GameObject::updateWorld() const {
    (void)position();
    (void)rotation();
    (void)lossyScale();
}

void GameObject::setPosition(Vec3 world) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world); }

void GameObject::setRotation(Quat world) {
    setLocalRotation(parent_ ? (parent_->rotation().inverse() * world).normalized() : world.normalized());
}

Vec3 GameObject::transformPoint(Vec3 local) const {
    Vec3 p = transform_.localPosition + transform_.localRotation.rotate(local.scaled(transform_.localScale));
    return parent_ ? parent_->transformPoint(p) : p;
}

// Undoes `transformPoint` in reverse order, outermost parent first. For an unrotated root at x =
// 10 with scale 2, world x = 14 gives (14 - 10) / 2 = 2. A scale axis near zero is divided by 1
// instead, avoiding a division by zero.
Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 r = transform_.localRotation.inverse().rotate(p - transform_.localPosition);
    auto safe = [](float v) { return std::abs(v) < 1e-9f ? 1.0f : v; };
    return {r.x / safe(transform_.localScale.x), r.y / safe(transform_.localScale.y),
            r.z / safe(transform_.localScale.z)};
}

void GameObject::lookAt(Vec3 target) {
    Vec3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (d.length() < 1e-6f) return;
    setRotation(Quat::lookRotation(d));
}

Component& GameObject::addComponent(std::unique_ptr<Component> component, const ComponentType& type) {
    // Both links are set before `objectShown`, since hooks may reach the object or type through
    // them. `type` is kept by address and must outlive the component.
    component->object_ = this;
    component->type_ = &type;
    auto& ref = *component;
    components_.push_back(std::move(component));
    if (scene_->running() && activeInHierarchy()) scene_->objectShown(*this);
    return ref;
}

Component& GameObject::addRegisteredComponent(const std::type_info& cls) {
    const ComponentType* type = scene_->host().registry().typeOf(cls);
    if (!type)
        throw std::logic_error(std::string("addComponent: ") + cls.name() + " is not a registered component class");
    return addComponent(type->create(), *type);
}

} // namespace wm
