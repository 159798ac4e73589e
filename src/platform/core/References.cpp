/*
 * Turns a written path into a typed object or component value by letting the scene find the object
 * and the field type pick the component on it.
 */
#include "platform/core/References.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace wm {

bool resolveReference(const Scene& scene, const FieldType& type, std::string_view path, const GameObject* base,
                      Value& out, std::string& error) {
    bool isComponent = type.kind == ValueKind::Component;
    if (path == "none") {
        // The null pointer is typed, so an empty reference still carries the kind its field
        // expects.
        out = isComponent ? Value(static_cast<Component*>(nullptr)) : Value(static_cast<GameObject*>(nullptr));
        return true;
    }
    GameObject* object = scene.find(path, &error, base);
    if (!object) return false;
    if (!isComponent) {
        out = Value(object);
        return true;
    }
    Component* c = type.findOn ? type.findOn(*object) : nullptr;
    if (!c) {
        error = object->path() + " has no " + type.componentName;
        return false;
    }
    out = Value(c);
    return true;
}

} // namespace wm
