#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace wm {

class GameObject;
class Component;
struct OperationInfo;
struct Value;

// What kind of value a scene field, an operation argument or a script value holds.
enum class ValueKind { None, Bool, Int, Float, Text, Vector, Color, Object, Component, Binding, List };

[[nodiscard]] std::string_view kindName(ValueKind kind);

// A call of a public operation of a component, with its argument when it takes one: what
// a button calls when clicked. Scenes write it as {target, call, arg}.
struct Binding {
    Component* target = nullptr;
    const OperationInfo* operation = nullptr;
    std::vector<Value> arguments; // none or one, as the operation takes

    // Calls the operation; does nothing when the binding is empty.
    void call() const;
};

// A dynamically typed value, as scene files, button bindings, delayed calls and the
// playtest runner pass them. Enums travel as Int. References are plain pointers: objects
// live until their scene ends (destroyed ones stay allocated, flagged as destroyed).
struct Value {
    using List = std::vector<Value>;
    std::variant<std::monostate, bool, int, float, std::string, Vec3, Color, GameObject*, Component*, Binding, List>
        data;

    Value() = default;
    Value(bool b) : data(b) {}
    Value(int i) : data(i) {}
    Value(float f) : data(f) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(Vec3 v) : data(v) {}
    Value(Color c) : data(c) {}
    Value(GameObject* o) : data(o) {}
    Value(Component* c) : data(c) {}
    Value(Binding b) : data(std::move(b)) {}
    Value(List l) : data(std::move(l)) {}

    [[nodiscard]] ValueKind kind() const;
    [[nodiscard]] bool isNone() const { return data.index() == 0; }
    template <class T> [[nodiscard]] const T* get() const { return std::get_if<T>(&data); }
    template <class T> [[nodiscard]] T* get() { return std::get_if<T>(&data); }
    // A number as float, whether it is held as Int or Float.
    [[nodiscard]] float number() const;
    [[nodiscard]] std::string describe() const;
};

class ComponentType;

// Names of an enum's values, in declaration order (value i has name i).
struct EnumInfo {
    std::string name;
    std::vector<std::string> values;
    [[nodiscard]] int find(std::string_view valueName) const; // -1 when unknown
};

// Text fields that name a file of the assets (a texture, a recording): which names they
// may hold, so that scene data picks no file outside the assets folder.
enum class FileNameRule {
    None,      // any text
    PlainName, // a file right inside one folder (isPlainFileName)
    AssetPath, // a file under a folder, subfolders allowed (isAssetPath)
};

// The declared type of a field or argument: kind plus what refines it.
struct FieldType {
    FieldType() = default;
    FieldType(ValueKind k) : kind(k) {}

    ValueKind kind = ValueKind::None;
    // Component references: the required class (finds the component on an object).
    std::string componentName;
    Component* (*findOn)(GameObject&) = nullptr;
    // Int fields that are enums.
    std::shared_ptr<const EnumInfo> enumInfo;
    // Lists: the type of every entry.
    std::shared_ptr<const FieldType> element;
    // Text fields that name a file: the names they may hold (an empty text always).
    FileNameRule fileName = FileNameRule::None;

    [[nodiscard]] std::string describe() const;
};

} // namespace wm
