#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <yaml-cpp/mark.h>

namespace YAML {
class Parser;
}

namespace wm {

// One value of a parsed YAML document: nothing, a text, a list or a map, with where it
// stands in its file. A plain tree of values, built once from the parser's events and then
// only read, so walking it costs no reference counting or allocation.
class YamlNode {
public:
    enum class Kind { Null, Scalar, Sequence, Map };

    YamlNode() = default;
    YamlNode(Kind kind, const YAML::Mark& mark, std::string text = {})
        : kind_(kind), mark_(mark), text_(std::move(text)) {}

    [[nodiscard]] bool isNull() const { return kind_ == Kind::Null; }
    [[nodiscard]] bool isScalar() const { return kind_ == Kind::Scalar; }
    [[nodiscard]] bool isSequence() const { return kind_ == Kind::Sequence; }
    [[nodiscard]] bool isMap() const { return kind_ == Kind::Map; }
    [[nodiscard]] const YAML::Mark& mark() const { return mark_; }
    // The text of a scalar; empty for any other node.
    [[nodiscard]] const std::string& scalar() const { return text_; }

    // A list's elements in file order (empty for any other node).
    [[nodiscard]] const std::vector<YamlNode>& elements() const;
    [[nodiscard]] std::size_t size() const { return elements().size(); }

    // A map's entries in file order, keys given twice included.
    [[nodiscard]] std::size_t entryCount() const { return isMap() ? children_.size() / 2 : 0; }
    [[nodiscard]] const YamlNode& key(std::size_t entry) const { return children_[2 * entry]; }
    [[nodiscard]] const YamlNode& value(std::size_t entry) const { return children_[2 * entry + 1]; }

    // A copy of this node and everything under it in which each scalar (keys too) has
    // every `from` replaced by `to`; positions stay those of the original.
    [[nodiscard]] YamlNode replaced(std::string_view from, std::string_view to) const;

private:
    friend class YamlTreeBuilder;

    Kind kind_ = Kind::Null;
    YAML::Mark mark_ = YAML::Mark::null_mark();
    std::string text_;
    // A list's elements, or a map's keys and values in turn.
    std::vector<YamlNode> children_;
};

// Reads the parser's next document into `document`. False when no document follows.
// Throws YAML::Exception for text that is not YAML, and for an alias to the node that
// holds it (a tree has no cycles).
[[nodiscard]] bool readNextDocument(YAML::Parser& parser, YamlNode& document, YAML::Mark& documentStart);

} // namespace wm
