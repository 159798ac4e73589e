/*
 * Turns a YAML node into a typed Value, choosing the conversion by the node's shape first and by
 * the field's type second. parseValueNode is the way in: scalars go to parseValueText, sequences
 * to the vector, colour or list reader, and parseList calls parseValueNode again for its entries,
 * so lists can nest. In a list of references, a path with `*` is expanded by walking the scene
 * tree and may give several entries. A failure travels up as false, with `error` and `where`
 * shared by the whole chain of calls.
 */
#include "platform/scenefile/NodeValue.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scenefile/ValueText.h"
#include "platform/scenefile/YamlFile.h"

namespace wm {

namespace {
// `message` is taken by value, so a caller can build it from the current `error`, as expandPattern
// does, before it is overwritten here.
bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

std::string withArticle(const std::string& noun) {
    // The empty test must come first, since front() of an empty string is undefined. The first
    // letter decides: "integer" gives "an integer", "list" gives "a list".
    bool vowel = !noun.empty() && std::string_view("aeiouAEIOU").find(noun.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + noun;
}

// The numbers of a sequence, each through the one conversion of scalars.
bool readNumbers(const Scene& scene, const YamlNode& node, std::vector<float>& numbers, std::string& error,
                 YAML::Mark& where) {
    for (const auto& element : node.elements()) {
        where = element.mark();
        // `where` has already moved to this element, so either failure below points at the bad
        // number and not at the whole sequence.
        Value number;
        if (!element.isScalar()) return fail(error, "expected a number, got " + describeNode(element));
        if (!parseValueText(scene, FieldType(ValueKind::Float), element.scalar(), nullptr, number, error)) return false;
        numbers.push_back(number.number());
    }
    return true;
}

bool parseVector(const Scene& scene, const YamlNode& node, Value& out, std::string& error, YAML::Mark& where) {
    // The size is checked before reading, so n[0] and n[1] exist below; [4, 5] becomes (4, 5, 0).
    if (node.size() != 2 && node.size() != 3)
        return fail(error, "expected a vector [x, y, z] of 2 or 3 numbers, got " + std::to_string(node.size()));
    std::vector<float> n;
    if (!readNumbers(scene, node, n, error, where)) return false;
    out = Value(Vec3{n[0], n[1], n.size() == 3 ? n[2] : 0.0f});
    return true;
}

bool parseColorList(const Scene& scene, const YamlNode& node, Value& out, std::string& error, YAML::Mark& where) {
    if (node.size() != 3 && node.size() != 4)
        return fail(error,
                    "expected a colour [r, g, b] or [r, g, b, a], got " + std::to_string(node.size()) + " numbers");
    std::vector<float> n;
    if (!readNumbers(scene, node, n, error, where)) return false;
    for (std::size_t i = 0; i < n.size(); ++i) {
        // Written as the accepted range, ends included, so that a NaN, which fails both
        // comparisons, is refused as well.
        if (n[i] >= 0 && n[i] <= 1) continue;
        where = node.elements()[i].mark();
        return fail(error, "colour channels go from 0 to 1, got " + node.elements()[i].scalar());
    }
    // Without a fourth number the alpha is 1: [1, 0, 0] becomes (1, 0, 0, 1).
    out = Value(Color{n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f});
    return true;
}

// Whether `name` matches `pattern`, in which each `*` stands for any run of characters.
bool matches(std::string_view pattern, std::string_view name) {
    std::size_t star = pattern.find('*');
    // A pattern without a star must equal the whole name, case included; this also ends the
    // recursion.
    if (star == std::string_view::npos) return pattern == name;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    std::string_view rest = pattern.substr(star + 1);
    // For "a*b" and "axb" the rest "b" is tried against "xb", then against "b", which matches.
    // `from` goes up to name.size() so that a star can stand for nothing: "a*" matches "a".
    for (std::size_t from = star; from <= name.size(); ++from)
        if (matches(rest, name.substr(from))) return true;
    return false;
}

// The objects a path with `*` in its segments stands for, in child order: the segments
// before the first such one lead to an object as any path does, that segment matches its
// children by name, and the rest goes on from each of them.
bool expandPattern(const Scene& scene, std::string_view path, const GameObject* base, std::vector<GameObject*>& found,
                   std::string& error) {
    std::size_t star = path.find('*');
    std::size_t segmentStart = path.rfind('/', star);
    segmentStart = segmentStart == std::string_view::npos ? 0 : segmentStart + 1;
    std::size_t segmentEnd = std::min(path.find('/', star), path.size());
    std::string_view pattern = path.substr(segmentStart, segmentEnd - segmentStart);
    std::string_view rest = segmentEnd < path.size() ? path.substr(segmentEnd + 1) : std::string_view{};

    std::vector<GameObject*> candidates;
    std::string prefix(path.substr(0, segmentStart));
    // "/B*" leaves the prefix "/", whose children are the scene's roots. "B*" leaves none and
    // starts at `base` through ".", and "A/B*" looks up "A".
    if (prefix == "/") {
        candidates = scene.roots();
    } else {
        if (prefix.empty()) prefix = ".";
        else if (prefix.size() > 1) prefix.pop_back(); // the '/' before the pattern
        GameObject* parent = scene.find(prefix, &error, base);
        if (!parent) return fail(error, "'" + std::string(path) + "': " + error);
        candidates = parent->children();
    }
    for (GameObject* child : candidates) {
        // A pattern that no child matches is not a fault: it adds nothing and the result is still
        // true.
        if (!matches(pattern, child->name())) continue;
        if (rest.empty()) {
            found.push_back(child);
        } else if (rest.find('*') != std::string_view::npos) {
            if (!expandPattern(scene, rest, child, found, error)) return false;
        } else {
            // Without a further star the rest must exist below each matching child; one child that
            // lacks it fails the whole path.
            GameObject* next = scene.find(rest, &error, child);
            if (!next) return fail(error, "'" + std::string(path) + "' at " + child->path() + ": " + error);
            found.push_back(next);
        }
    }
    return true;
}

// A list entry that names objects by a pattern: each object it stands for, or the
// component of the list's class on it.
bool expandReferences(const Scene& scene, const FieldType& element, const std::string& path, const GameObject* base,
                      Value::List& list, std::string& error) {
    std::vector<GameObject*> objects;
    if (!expandPattern(scene, path, base, objects, error)) return false;
    for (GameObject* object : objects) {
        if (element.kind == ValueKind::Object) {
            list.emplace_back(object);
            continue;
        }
        // Each matched object must have the component. One without it is a fault, not an object to
        // skip, so a pattern has to be narrow enough.
        Component* component = element.findOn ? element.findOn(*object) : nullptr;
        if (!component)
            return fail(error, "'" + path + "' matches " + object->path() + ", which has no " + element.componentName);
        list.emplace_back(component);
    }
    return true;
}

bool parseList(const Scene& scene, const FieldType& type, const YamlNode& node, const GameObject* base, Value& out,
               std::string& error, YAML::Mark& where) {
    // Entries gather in a local list, so `out` is replaced only once all of them have been
    // converted.
    Value::List list;
    // Kept because `where` moves with each entry; a fault in a null entry is reported at the
    // list's own position.
    YAML::Mark listMark = where;
    for (const auto& element : node.elements()) {
        where = element.isNull() ? listMark : element.mark();
        bool references = type.element->kind == ValueKind::Object || type.element->kind == ValueKind::Component;
        // Only references expand here; in a list of texts a `*` goes on to parseValueNode like
        // other characters.
        if (references && element.isScalar() && element.scalar().find('*') != std::string::npos) {
            if (!expandReferences(scene, *type.element, element.scalar(), base, list, error)) return false;
            continue;
        }
        Value value;
        if (!parseValueNode(scene, *type.element, element, base, value, error, where)) return false;
        list.push_back(std::move(value));
    }
    out = Value(std::move(list));
    return true;
}
} // namespace

bool parseValueNode(const Scene& scene, const FieldType& type, const YamlNode& node, const GameObject* base, Value& out,
                    std::string& error, YAML::Mark& where) {
    // Scalars are handled before the type is looked at, so a vector or colour written as one text
    // also goes to parseValueText.
    if (node.isScalar()) return parseValueText(scene, type, node.scalar(), base, out, error);
    if (node.isSequence()) {
        if (type.kind == ValueKind::Vector) return parseVector(scene, node, out, error, where);
        if (type.kind == ValueKind::Color) return parseColorList(scene, node, out, error, where);
        if (type.kind == ValueKind::List && type.element) return parseList(scene, type, node, base, out, error, where);
    }
    // A sequence given to a type that takes none drops through to the last message, as a map does;
    // a null gets its own hint.
    if (node.isNull()) return fail(error, "no value given (write \"\" for an empty text, none for an empty reference)");
    return fail(error, "expected " + withArticle(type.describe()) + ", got " + describeNode(node));
}

// A list counts when its elements do, at any depth of nesting; a list type without an element type
// does not.
bool refersToObjects(const FieldType& type) {
    if (type.kind == ValueKind::Object || type.kind == ValueKind::Component || type.kind == ValueKind::Binding)
        return true;
    return type.kind == ValueKind::List && type.element && refersToObjects(*type.element);
}

} // namespace wm
