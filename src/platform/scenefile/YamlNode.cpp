#include "platform/scenefile/YamlNode.h"

#include <map>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace wm {

// Builds one document's tree from the parser's events. The nodes still open (the lists
// and maps whose end has not come) are the path from the root to where the next value
// goes; each is the last child of the one before, so adding to the innermost moves none
// of them.
class YamlTreeBuilder final : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark& mark) override { start = mark; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        add(YamlNode(YamlNode::Kind::Null, mark), anchor);
    }
    // An alias stands for a copy of the node its anchor names, which must be complete.
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        auto named = anchors_.find(anchor);
        if (named == anchors_.end()) throw YAML::ParserException(mark, "an alias to the node that holds it");
        place(YamlNode(named->second));
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        add(YamlNode(YamlNode::Kind::Scalar, mark, value), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open(YamlNode(YamlNode::Kind::Sequence, mark), anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open(YamlNode(YamlNode::Kind::Map, mark), anchor);
    }
    void OnMapEnd() override { close(); }

    YamlNode root;
    YAML::Mark start = YAML::Mark::null_mark();

private:
    struct Open {
        YamlNode* node;
        YAML::anchor_t anchor;
    };

    YamlNode& place(YamlNode node) {
        if (open_.empty()) return root = std::move(node);
        return open_.back().node->children_.emplace_back(std::move(node));
    }
    void add(YamlNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        place(std::move(node));
    }
    void open(YamlNode node, YAML::anchor_t anchor) { open_.push_back({&place(std::move(node)), anchor}); }
    void close() {
        if (open_.back().anchor != YAML::NullAnchor) anchors_[open_.back().anchor] = *open_.back().node;
        open_.pop_back();
    }

    std::vector<Open> open_;
    std::map<YAML::anchor_t, YamlNode> anchors_;
};

const std::vector<YamlNode>& YamlNode::elements() const {
    static const std::vector<YamlNode> none;
    return isSequence() ? children_ : none;
}

YamlNode YamlNode::replaced(std::string_view from, std::string_view to) const {
    YamlNode copy(kind_, mark_, text_);
    if (!from.empty())
        for (std::size_t at = copy.text_.find(from); at != std::string::npos;
             at = copy.text_.find(from, at + to.size()))
            copy.text_.replace(at, from.size(), to);
    copy.children_.reserve(children_.size());
    for (const auto& child : children_) copy.children_.push_back(child.replaced(from, to));
    return copy;
}

bool readNextDocument(YAML::Parser& parser, YamlNode& document, YAML::Mark& documentStart) {
    YamlTreeBuilder builder;
    if (!parser.HandleNextDocument(builder)) return false;
    document = std::move(builder.root);
    documentStart = builder.start;
    return true;
}

} // namespace wm
