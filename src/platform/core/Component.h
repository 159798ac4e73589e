#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

// Names a component class for scenes, first thing in its body: the name after `type:`
// is the class's own name, as the game's design spells it (`WM_COMPONENT(checkpointscript);`).
#define WM_COMPONENT(Class)                                                                                            \
    using ComponentClass = Class;                                                                                      \
    static constexpr const char* TypeName = #Class

namespace wm {

class GameObject;
class Scene;
class Collider;
class ComponentType;
struct Services;
class GameClock;

// A pointer (mouse or finger) event, in canvas units (1280 x 720, origin top-left).
struct PointerEvent {
    Vec2 position;
    Vec2 delta; // movement since the last event of this press
    Vec2 pressPosition;
    int pointerId = 0;
};

// Base of every behaviour attached to a game object. The scene calls the hooks below
// at fixed moments of the frame (see platform/engine/Frame.cpp for the order). Hooks are public so the
// scene can call them; game code never calls another component's hooks.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Called once, when the object is first shown. All components of the object exist and
    // every scene reference is resolved; other objects may not have woken yet.
    virtual void awake() {}
    // Called each time the component becomes shown and enabled, right after awake the first time.
    virtual void onEnable() {}
    // Called once, before the component's first update. Every shown object has woken.
    virtual void start() {}
    // Called at the physics step of every frame while shown and enabled, before trigger contacts.
    virtual void physicsUpdate(float /*dt*/) {}
    // Called every frame while shown and enabled, after the physics step.
    virtual void update() {}
    // Called every frame while shown and enabled, after delayed calls and sequences (cameras).
    virtual void lateUpdate() {}
    // Called when a collider of this object starts overlapping a trigger volume, or a collider
    // enters a trigger volume of this object; `other` is the collider on the other side.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    // Called each time the component stops being shown or enabled (also when the scene ends).
    virtual void onDisable() {}
    // Called when a pointer is pressed on this object (a UI element or a collider).
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    // Called for every movement of a pointer that was pressed on this object.
    virtual void onPointerDrag(const PointerEvent& /*event*/) {}
    // Called every frame, at the input step after the frame's pointer events, while a
    // pointer that was pressed on this object stays pressed, moving or not (from the
    // frame of the press until the frame of the release, which has none).
    virtual void onPointerHold(const PointerEvent& /*event*/) {}
    // Called when a pointer that was pressed on this object is released.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}

    [[nodiscard]] GameObject& gameObject() const { return *object_; }
    [[nodiscard]] Scene& scene() const;
    [[nodiscard]] Services& services() const;
    [[nodiscard]] const GameClock& clock() const;
    [[nodiscard]] const ComponentType& type() const { return *type_; }
    [[nodiscard]] std::string_view typeName() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    // Does nothing once the component is destroyed.
    void setEnabled(bool enabled);
    // Destroyed by Scene::destroy: disabled for good and skipped by every lookup and hook.
    [[nodiscard]] bool destroyed() const { return destroyed_; }
    // Shown (the object and all its parents active) and enabled.
    [[nodiscard]] bool isActiveAndEnabled() const;

    // Calls the public operation `method` of this component after `seconds` of game time.
    // The name is checked now: an unknown name writes a diagnostic line and schedules nothing.
    bool invoke(std::string_view method, float seconds);
    // Same, for an operation of another component (by name, as the scene binds it).
    static bool invoke(Component* target, std::string_view method, float seconds);
    // Starts a timed sequence owned by this component; it runs at once up to its first wait.
    void startSequence(Sequence sequence);

    // Wraps a callback that outside services call later (ads): it does nothing once this
    // component's scene has ended.
    [[nodiscard]] std::function<void(bool)> guarded(std::function<void(bool)> callback) const;

    // Called on a fresh copy made by Scene::instantiate, after its scene fields were copied:
    // copies state that is not a scene field. `remap` points references into the original
    // tree at their copies.
    virtual void copyUnlistedState(const Component& /*original*/,
                                   const std::function<Component*(Component*)>& /*remap*/) {}

    // Writes a line to the diagnostic log.
    void log(std::string_view line) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class ObjectCopier;
    friend class ComponentType;
    friend class ComponentLists;

    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace wm
