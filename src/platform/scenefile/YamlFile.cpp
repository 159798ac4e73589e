#include "platform/scenefile/YamlFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include <yaml-cpp/eventhandler.h>

#include "platform/scenefile/ClosestName.h"
#include "platform/scenefile/SceneFileError.h"

namespace wm {

namespace {
// Where a document of a text starts and where its value starts, by the library's event
// parser; the rest of the events are not needed.
class DocumentStart final : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark& mark) override { at = mark; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { value(mark); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { value(mark); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string&) override {
        value(mark);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        value(mark);
    }
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        value(mark);
    }
    void OnMapEnd() override {}

    YAML::Mark at = YAML::Mark::null_mark();
    YAML::Mark valueAt = YAML::Mark::null_mark();

private:
    void value(const YAML::Mark& mark) {
        if (valueAt.is_null()) valueAt = mark;
    }
};

// The library's reader of every document goes round for ever on a token that cannot
// start a document (a ',' at the top level): each round makes an empty document and
// reads nothing. So the file's one document comes from the single-document reader, and
// the parser is asked for at most two documents to see whether more follow. A second
// one that starts where the first did means nothing could be read there.
void rejectSecondDocument(const std::string& text, const std::string& shownName) {
    std::istringstream in(text);
    YAML::Parser parser(in);
    DocumentStart first, second;
    if (!parser.HandleNextDocument(first) || !parser.HandleNextDocument(second)) return;
    if (second.at.pos == first.at.pos) {
        std::size_t pos = static_cast<std::size_t>(std::max(second.at.pos, 0));
        std::string stray = pos < text.size() ? text.substr(pos, 1) : std::string();
        throw SceneFileError(shownName, second.at, "not valid YAML: '" + stray + "' cannot start a value");
    }
    throw SceneFileError(shownName, second.valueAt.is_null() ? second.at : second.valueAt,
                         "a second YAML document: the file must hold one");
}

// Whether the text may go on after the document the single-document reader read: a
// map whose keys start at the beginning of their lines ends only at the end of the text
// or at a line that starts with what ends a document ("---", "..." or a "%" directive);
// any other document may end early (a list at the start of a line ends at the first line
// that is not an entry). Every scene, prefab and build file is such a map, and is then
// read once only.
bool mayGoOn(const std::string& text, const YAML::Node& document) {
    const auto at = static_cast<std::size_t>(std::max(document.Mark().pos, 0));
    bool blockMapAtLineStart = document.IsMap() && document.Mark().column == 0 && at < text.size() && text[at] != '{';
    if (!blockMapAtLineStart) return true;
    for (std::size_t line = 0; line < text.size();) {
        std::string_view start = std::string_view(text).substr(line, 4);
        bool marker = start.starts_with("---") || start.starts_with("...");
        if (start.starts_with('%') ||
            (marker && (start.size() == 3 || std::string_view(" \t\r\n").find(start[3]) != std::string_view::npos)))
            return true;
        std::size_t end = text.find_first_of("\r\n", line);
        if (end == std::string::npos) break;
        line = end + 1;
    }
    return false;
}

YAML::Node parseDocument(const std::string& text, const std::string& shownName) {
    try {
        YAML::Node document = YAML::Load(text);
        if (mayGoOn(text, document)) rejectSecondDocument(text, shownName);
        return document;
    } catch (const YAML::Exception& e) {
        throw SceneFileError(shownName, e.mark, "not valid YAML: " + e.msg);
    }
}
} // namespace

YAML::Node readYamlFile(const std::filesystem::path& path, const std::string& shownName) {
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) throw SceneFileError(shownName, YAML::Mark::null_mark(), "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    YAML::Node document = parseDocument(text.str(), shownName);
    if (document.IsNull()) throw SceneFileError(shownName, YAML::Mark(), "the file is empty");
    return document;
}

std::string describeNode(const YAML::Node& node) {
    if (node.IsMap()) return "a map";
    if (node.IsSequence()) return "a list";
    if (node.IsScalar()) return "'" + node.Scalar() + "'";
    return "nothing";
}

YAML::Mark markOf(const YAML::Node& node) { return node.IsDefined() ? node.Mark() : YAML::Mark::null_mark(); }

YAML::Mark MapEntry::valueMark() const { return value.IsNull() ? keyMark : value.Mark(); }

std::vector<MapEntry> readMap(const YAML::Node& node, const std::string& file, std::string_view what) {
    if (!node.IsMap())
        throw SceneFileError(file, markOf(node),
                             "expected " + std::string(what) + " (a map of keys), got " + describeNode(node));
    std::vector<MapEntry> entries;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it->first.IsScalar())
            throw SceneFileError(file, it->first.Mark(), "a key must be a name, got " + describeNode(it->first));
        MapEntry entry{it->first.Scalar(), it->first.Mark(), it->second};
        if (findEntry(entries, entry.key))
            throw SceneFileError(file, entry.keyMark, "key '" + entry.key + "' is given twice");
        entries.push_back(std::move(entry));
    }
    return entries;
}

void rejectUnknownKeys(const std::vector<MapEntry>& entries, const std::string& file,
                       std::initializer_list<std::string_view> allowed) {
    for (const auto& entry : entries) {
        bool known = false;
        for (auto key : allowed) known = known || key == entry.key;
        if (known) continue;
        std::vector<std::string> names(allowed.begin(), allowed.end());
        std::string hint = didYouMean(entry.key, names);
        if (hint.empty()) {
            hint = " (expected one of:";
            for (auto& n : names) hint += " " + n;
            hint += ")";
        }
        throw SceneFileError(file, entry.keyMark, "unknown key '" + entry.key + "'" + hint);
    }
}

const MapEntry* findEntry(const std::vector<MapEntry>& entries, std::string_view key) {
    for (const auto& entry : entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

void checkFormat(const std::vector<MapEntry>& entries, const YAML::Node& root, const std::string& file) {
    const std::string wanted = std::to_string(kSceneFileFormat);
    const MapEntry* format = findEntry(entries, kFormatKey);
    if (!format)
        throw SceneFileError(file, markOf(root), "the file needs 'format: " + wanted + "', the version of its format");
    if (!format->value.IsScalar() || format->value.Scalar() != wanted)
        throw SceneFileError(file, format->valueMark(),
                             "format " + describeNode(format->value) + " is not one this game reads (it reads format " +
                                 wanted + ")");
}

std::string readText(const MapEntry& entry, const std::string& file) {
    if (!entry.value.IsScalar())
        throw SceneFileError(file, entry.valueMark(),
                             "'" + entry.key + "' expects a text, got " + describeNode(entry.value));
    return entry.value.Scalar();
}

} // namespace wm
