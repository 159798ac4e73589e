/*
 * Sorts dynamically typed values into kinds and turns them into numbers and readable text. The
 * position of the held alternative in the variant decides the kind, and the text conversion
 * switches on that kind before it reads the alternative, so the two must agree. Lists and bindings
 * are described by recursion into their entries and argument.
 */
#include "platform/core/Value.h"

#include <iterator>
#include <sstream>

#include "platform/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

std::string_view kindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::None: return "nothing";
    case ValueKind::Bool: return "bool";
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "number";
    case ValueKind::Text: return "text";
    case ValueKind::Vector: return "vector";
    case ValueKind::Color: return "colour";
    case ValueKind::Object: return "object";
    case ValueKind::Component: return "component";
    case ValueKind::Binding: return "binding";
    case ValueKind::List: return "list";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "?";
}

// Maps the index of the alternative held in `data` to its kind, so the table must keep the
// variant's order: index 3 is float and gives ValueKind::Float. The assertion compares only the
// counts; two swapped entries would still compile, and `describe` would then dereference a null
// pointer.
ValueKind Value::kind() const {
    static constexpr ValueKind kinds[] = {ValueKind::None,      ValueKind::Bool,    ValueKind::Int,   ValueKind::Float,
                                          ValueKind::Text,      ValueKind::Vector,  ValueKind::Color, ValueKind::Object,
                                          ValueKind::Component, ValueKind::Binding, ValueKind::List};
    static_assert(std::size(kinds) == std::variant_size_v<decltype(data)>);
    return kinds[data.index()];
}

// A bool counts as 1 or 0, and the remaining kinds, text included, as 0. Large ints can round:
// 16777217 becomes 16777216.
float Value::number() const {
    if (auto* i = get<int>()) return static_cast<float>(*i);
    if (auto* f = get<float>()) return *f;
    if (auto* b = get<bool>()) return *b ? 1.0f : 0.0f;
    return 0.0f;
}

std::string Value::describe() const {
    std::ostringstream out;
    switch (kind()) {
    case ValueKind::None: return "none";
    case ValueKind::Bool: return *get<bool>() ? "true" : "false";
    case ValueKind::Int: return std::to_string(*get<int>());
    case ValueKind::Float: return formatGeneral(*get<float>());
    case ValueKind::Text: return "\"" + *get<std::string>() + "\"";
    case ValueKind::Vector: {
        auto v = *get<Vec3>();
        return "(" + formatGeneral(v.x) + ", " + formatGeneral(v.y) + ", " + formatGeneral(v.z) + ")";
    }
    case ValueKind::Color: {
        auto c = *get<Color>();
        return "rgba(" + formatGeneral(c.r) + ", " + formatGeneral(c.g) + ", " + formatGeneral(c.b) + ", " +
               formatGeneral(c.a) + ")";
    }
    case ValueKind::Object: {
        auto* o = *get<GameObject*>();
        return o ? o->path() : "none";
    }
    case ValueKind::Component: {
        auto* c = *get<Component*>();
        return c ? std::string(c->typeName()) + "@" + c->gameObject().path() : "none";
    }
    case ValueKind::Binding: {
        // Like the component reference it calls, with the call: Probe.Poke(7)@/Controller.
        const auto& b = *get<Binding>();
        // A half-filled binding reads as none, in step with `call`, which does nothing with it.
        if (!b.target || !b.operation) return "none";
        std::string argument = b.arguments.empty() ? "" : b.arguments.front().describe();
        return std::string(b.target->typeName()) + "." + b.operation->name + "(" + argument + ")@" +
               b.target->gameObject().path();
    }
    case ValueKind::List: {
        // Entries go through this same method, so lists may nest: the int 1 and the text a give
        // [1, "a"], and an empty list gives [].
        out << "[";
        bool first = true;
        for (auto& e : *get<List>()) {
            out << (first ? "" : ", ") << e.describe();
            first = false;
        }
        out << "]";
        return out.str();
    }
    }
    return "?";
}

void Binding::call() const {
    if (target && operation) operation->call(*target, arguments);
}

// Matches exactly, case included, and the first match wins; the index is the int that stands for
// the enum value.
int EnumInfo::find(std::string_view valueName) const {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == valueName) return static_cast<int>(i);
    return -1;
}

// An enum shows its own name instead of int, and a list adds its element type by recursion, as in
// "list of colour".
std::string FieldType::describe() const {
    switch (kind) {
    case ValueKind::Component: return componentName + " reference";
    case ValueKind::Int: return enumInfo ? enumInfo->name : "int";
    case ValueKind::List: return "list of " + (element ? element->describe() : std::string("?"));
    default: return std::string(kindName(kind));
    }
}

} // namespace wm
