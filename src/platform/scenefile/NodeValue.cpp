/*
 * Converts parsed YAML nodes to typed values, looking at the shape of the node first and at the
 * wanted type second. A scalar goes to the text conversion whatever the type; a sequence goes to
 * the vector, colour or list reader, and the list reader calls back into the entry point for its
 * elements. The sequence readers stop at the first problem and write `out` only once all their
 * elements have been read.
 */
#include "platform/scenefile/NodeValue.h"

#include "platform/scenefile/ValueText.h"
#include "platform/scenefile/YamlFile.h"

namespace wm {

namespace {
// Returns false so that a reader can set the reason and give up in one statement.
bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Goes by the first letter alone: "an int", "a colour".
std::string withArticle(const std::string& noun) {
    bool vowel = !noun.empty() && std::string_view("aeiouAEIOU").find(noun.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + noun;
}

// The numbers of a sequence, each through the one conversion of scalars.
bool readNumbers(const Scene& scene, const YamlNode& node, std::vector<float>& numbers, std::string& error,
                 YAML::Mark& where) {
    // `where` moves to the element before it is checked, so a failure already points at it.
    for (const auto& element : node.elements()) {
        where = element.mark();
        Value number;
        if (!element.isScalar()) return fail(error, "expected a number, got " + describeNode(element));
        if (!parseValueText(scene, FieldType(ValueKind::Float), element.scalar(), nullptr, number, error)) return false;
        numbers.push_back(number.number());
    }
    return true;
}

bool parseVector(const Scene& scene, const YamlNode& node, Value& out, std::string& error, YAML::Mark& where) {
    // The count is checked first because n[0] and n[1] are read below without a further test.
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
    // Alpha is checked like the other channels when it is written. The test asks for what is
    // allowed, so a NaN, which fails both comparisons, would be refused too.
    for (std::size_t i = 0; i < n.size(); ++i) {
        if (n[i] >= 0 && n[i] <= 1) continue;
        where = node.elements()[i].mark();
        return fail(error, "colour channels go from 0 to 1, got " + node.elements()[i].scalar());
    }
    out = Value(Color{n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f});
    return true;
}

bool parseList(const Scene& scene, const FieldType& type, const YamlNode& node, const GameObject* base, Value& out,
               std::string& error, YAML::Mark& where) {
    Value::List list;
    // Kept aside because `where` moves with the entries: an empty entry is reported at the
    // position of the list instead of its own.
    YAML::Mark listMark = where;
    for (const auto& element : node.elements()) {
        where = element.isNull() ? listMark : element.mark();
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
    // Scalars leave here even for vector, colour and list types, so whether such a text is
    // acceptable is up to parseValueText.
    if (node.isScalar()) return parseValueText(scene, type, node.scalar(), base, out, error);
    if (node.isSequence()) {
        if (type.kind == ValueKind::Vector) return parseVector(scene, node, out, error, where);
        if (type.kind == ValueKind::Color) return parseColorList(scene, node, out, error, where);
        if (type.kind == ValueKind::List && type.element) return parseList(scene, type, node, base, out, error, where);
    }
    // Reached by an empty value of whatever type, which is an error and not a default.
    if (node.isNull()) return fail(error, "no value given (write \"\" for an empty text, none for an empty reference)");
    return fail(error, "expected " + withArticle(type.describe()) + ", got " + describeNode(node));
}

// Looks through nested lists, so a list of lists of component references counts as well.
bool refersToObjects(const FieldType& type) {
    if (type.kind == ValueKind::Object || type.kind == ValueKind::Component || type.kind == ValueKind::Binding)
        return true;
    return type.kind == ValueKind::List && type.element && refersToObjects(*type.element);
}

} // namespace wm
