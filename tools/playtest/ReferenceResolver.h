#pragma once

#include <span>
#include <string>

#include "Reference.h"
#include "platform/core/Scene.h"
#include "platform/core/Value.h"

namespace wm {

class Component;
class ComponentRegistry;
class GameObject;
struct FieldInfo;

// What a reference names in the scene now. A component stands for the object it is on;
// a field that holds an object or a component stands for that object or component.
struct Referent {
    std::string text;             // the reference as written, for messages
    GameObject* object = nullptr; // the object named, or the object a component is on
    Component* component = nullptr;

    // Set when the last step read a field (or a list entry of one).
    bool isField = false;
    Value value;
    FieldType type;
    Component* owner = nullptr; // the component whose field it is
};

// Resolves references against the scene that is loaded now. `volumes` are the trigger
// volumes made so far by the file, in order, with nullptr for those whose scene is gone.
// Paths pass through the objects `reach` allows. Every failure throws PlaytestFailure
// saying which part resolved to nothing and why.
class ReferenceResolver {
public:
    ReferenceResolver(const Scene& scene, const ComponentRegistry& registry, std::span<GameObject* const> volumes,
                      Scene::Reach reach = Scene::Reach::Live)
        : scene_(scene), registry_(registry), volumes_(volumes), reach_(reach) {}

    [[nodiscard]] Referent resolve(const Reference& reference) const;

    // The object a referent names or stands for; fails for `none` and for plain values.
    [[nodiscard]] static GameObject& objectOf(const Referent& referent);
    // The component a referent names, or the one component of the object that has `field`.
    [[nodiscard]] static Component& componentWithField(const Referent& referent, std::string_view field);
    // The component a referent names, or the one component of the object with the operation.
    [[nodiscard]] static Component& componentWithOperation(const Referent& referent, std::string_view operation);
    // The declared field of a component; fails with the names it does have.
    [[nodiscard]] static const FieldInfo& fieldOf(const Component& component, std::string_view field,
                                                  const std::string& where);

private:
    [[nodiscard]] Referent startOf(const Reference& reference) const;
    [[nodiscard]] GameObject& volumeOf(const Reference& reference) const;
    [[nodiscard]] Component& componentOfType(const Reference& reference) const;
    [[nodiscard]] Component& componentOn(GameObject& object, const Reference& reference) const;
    [[nodiscard]] Referent step(const Referent& from, const ReferenceStep& step, const std::string& text) const;
    [[nodiscard]] GameObject& findObject(std::string_view path, const GameObject* base, const std::string& text) const;

    const Scene& scene_;
    const ComponentRegistry& registry_;
    std::span<GameObject* const> volumes_;
    Scene::Reach reach_;
};

} // namespace wm
