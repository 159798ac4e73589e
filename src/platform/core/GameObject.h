#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

class Scene;

// Position, rotation and scale of an object relative to its parent.
struct Transform {
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::one();
};

// A node of the scene tree. It is shown when it and all its parents are active.
// Objects are owned by their scene; a destroyed object stays allocated (inert, hidden)
// until the scene ends, so references to it never dangle.
class GameObject {
public:
    // Made by the scene's ObjectTree, which hands out the ids.
    GameObject(Scene& scene, std::string name, std::uint64_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] std::uint64_t id() const { return id_; }
    [[nodiscard]] Scene& scene() const { return *scene_; }

    std::string tag;
    int layer = 0;

    [[nodiscard]] bool activeSelf() const { return active_; }
    // Shows or hides the object; components of every object whose shown state changes
    // get awake/onEnable or onDisable at once.
    void setActive(bool active);
    // Shown: this object and all its parents are active, and it is not destroyed.
    [[nodiscard]] bool activeInHierarchy() const;
    [[nodiscard]] bool destroyed() const { return destroyed_; }

    // Tree.
    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] GameObject& root();
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    // Child by position; nullptr when there is none.
    [[nodiscard]] GameObject* child(std::size_t index) const;
    [[nodiscard]] GameObject* findChild(std::string_view name) const;
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    // Moves this object under `parent` (nullptr: the scene root), at the end of its children.
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    // Path from the scene root, "/A/B/C".
    [[nodiscard]] std::string path() const;

    // Transform. The world position, rotation and scale are each kept from one read to
    // the next and worked out again only after something they depend on changed: this
    // object's or a parent's transform (a move of a parent leaves rotations as they are).
    [[nodiscard]] const Transform& transform() const { return transform_; }
    void setLocalPosition(Vec3 local);
    void setLocalRotation(Quat local);
    void setLocalScale(Vec3 local);
    [[nodiscard]] Vec3 position() const {
        if (stale_ & kPosition) updatePosition();
        return worldPosition_;
    }
    void setPosition(Vec3 world);
    [[nodiscard]] Quat rotation() const {
        if (stale_ & kRotation) updateRotation();
        return worldRotation_;
    }
    void setRotation(Quat world);
    [[nodiscard]] Vec3 lossyScale() const {
        if (stale_ & kScale) updateScale();
        return worldScale_;
    }
    [[nodiscard]] Vec3 forward() const { return rotation().forward(); }
    [[nodiscard]] Vec3 right() const { return rotation().right(); }
    [[nodiscard]] Vec3 transformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 inverseTransformPoint(Vec3 world) const;
    // Turns the object so that its forward axis points at `target`, keeping it upright.
    void lookAt(Vec3 target);

    // Components. The list still holds destroyed ones (Component::destroyed), which are
    // also disabled; getComponent and getComponentInChildren skip them.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T> [[nodiscard]] T* getComponent() const {
        for (auto& c : components_) {
            // A class without subclasses is told by its type alone, which costs less.
            if constexpr (std::is_final_v<T>) {
                const Component& component = *c;
                if (typeid(component) == typeid(T) && !c->destroyed()) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> [[nodiscard]] T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    // Adds a component made elsewhere (by the registry); it wakes when the object is shown.
    Component& addComponent(std::unique_ptr<Component> component, const ComponentType& type);
    // Adds a component of a class registered with the engine's registry; a class that
    // is not registered is a programming error (std::logic_error).
    template <class T> T& addComponent() { return static_cast<T&>(addRegisteredComponent(typeid(T))); }

    // A watched object whose move was reported and not yet taken (Scene::watchMoves).
    [[nodiscard]] bool moveReported() const { return moveReported_; }

    // The template this object was copied from, when it is a copy.
    [[nodiscard]] GameObject* copiedFrom() const { return copiedFrom_; }

private:
    friend class Scene;
    friend class ObjectTree;
    friend class ObjectCopier;

    // The parts of the world transform, as bits of stale_.
    static constexpr std::uint8_t kPosition = 1, kRotation = 2, kScale = 4, kWholeTransform = 7;

    Component& addRegisteredComponent(const std::type_info& cls);
    // Tells the scene when the object was shown before a change and is not now, or the other way round.
    void shownChanged(bool wasShown);
    // Work out one part of the world transform, from the parent's part brought up to
    // date first (so a part that is up to date has its parents' up to date).
    void updatePosition() const;
    void updateRotation() const;
    void updateScale() const;
    // Brings every part up to date.
    void updateWorld() const;
    // These parts of this object's world transform and of everything under it are out of
    // date. A part out of date here is out of date in every descendant too, so the walk
    // stops where they all already are. A watched object reports the change.
    void partsChanged(std::uint8_t parts);
    // A local rotation or scale changed: that part here, that part and the position below.
    void ownPartChanged(std::uint8_t part);
    // The whole world transform changed (the object moved to another parent).
    void worldChanged() { partsChanged(kWholeTransform); }
    void reportMove();

    Scene* scene_;
    std::string name_;
    std::uint64_t id_;
    bool active_ = true;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    GameObject* copiedFrom_ = nullptr;
    std::vector<GameObject*> children_;
    std::size_t siblingIndex_ = 0; // position among the parent's children (or the roots)
    Transform transform_;
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_ = Vec3::one();
    mutable std::uint8_t stale_ = kWholeTransform; // parts of the world transform out of date
    int moveWatchers_ = 0;                         // see Scene::watchMoves
    bool moveReported_ = false;                    // a change was reported and not yet taken
    std::vector<std::unique_ptr<Component>> components_;
};

// Null-safe helpers for scene references that may be missing.
inline void setShown(GameObject* object, bool shown) {
    if (object && !object->destroyed()) object->setActive(shown);
}
inline void show(GameObject* object) { setShown(object, true); }
inline void hide(GameObject* object) { setShown(object, false); }
[[nodiscard]] inline bool isShown(const GameObject* object) { return object && object->activeInHierarchy(); }
// Calls `hook(Component&)` on each shown and enabled component of `object` (none when it
// is null), checked again before every call: a hook may hide the object, disable or add
// components.
template <class Hook> void forEachActiveComponent(GameObject* object, Hook hook) {
    if (!object) return;
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        Component& c = *object->components()[i];
        if (c.isActiveAndEnabled()) hook(c);
    }
}
[[nodiscard]] inline GameObject* childOf(const GameObject* object, std::size_t index) {
    return object ? object->child(index) : nullptr;
}
// The object a component is on, or nullptr.
[[nodiscard]] inline GameObject* objectOf(const Component* c) { return c ? &c->gameObject() : nullptr; }

} // namespace wm
