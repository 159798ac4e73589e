#include "platform/scenefile/YamlFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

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
        // Only the first value event counts: for a list or a map that is its opening, and the
        // events nested in it leave the mark alone.
        if (valueAt.is_null()) valueAt = mark;
    }
};

// The library's reader of every document goes round for ever on a token that cannot
// start a document (a ',' at the top level): each round makes an empty document and
// reads nothing. So the parser is asked for the file's document and for at most one
// more, to see whether more follow; for a file that is one map this reads nothing more.
// A second document that starts where the first did means nothing could be read there.
void rejectSecondDocument(YAML::Parser& parser, const YAML::Mark& firstStart, const std::string& text,
                          const std::string& shownName) {
    DocumentStart second;
    // False is the normal case: the text ended with the first document.
    if (!parser.HandleNextDocument(second)) return;
    // For the text ", a" both documents start at position 0, so the stray character reported is
    // the one at 0, the comma.
    if (second.at.pos == firstStart.pos) {
        // A null mark has position -1, which would become a huge index once unsigned; it is raised
        // to 0. A position past the end gives an empty stray text.
        std::size_t pos = static_cast<std::size_t>(std::max(second.at.pos, 0));
        std::string stray = pos < text.size() ? text.substr(pos, 1) : std::string();
        throw SceneFileError(shownName, second.at, "not valid YAML: '" + stray + "' cannot start a value");
    }
    // Points at the value of the second document when there is one, since its start may be just
    // the '---' line.
    throw SceneFileError(shownName, second.valueAt.is_null() ? second.at : second.valueAt,
                         "a second YAML document: the file must hold one");
}

// The document of the text; a null node when the text holds none. The game's own files
// are read by the quick reader; whatever it declines, faults included, by the library.
YamlNode parseDocument(const std::string& text, const std::string& shownName) {
    if (YamlNode quick; readQuickDocument(text, quick)) return quick;
    try {
        std::istringstream in(text);
        YAML::Parser parser(in);
        YamlNode document;
        YAML::Mark start = YAML::Mark::null_mark();
        if (readNextDocument(parser, document, start)) rejectSecondDocument(parser, start, text, shownName);
        return document;
    } catch (const YAML::Exception& e) {
        throw SceneFileError(shownName, e.mark, "not valid YAML: " + e.msg);
    }
}
} // namespace

YamlDocument readYamlFile(const std::filesystem::path& path, const std::string& shownName) {
    std::error_code ec;
    std::ifstream in;
    // The regular-file test keeps out directories, which some platforms let a stream open. With
    // `ec` a failed lookup gives false instead of throwing, so it ends in the same fault as a
    // failed open.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) throw SceneFileError(shownName, YAML::Mark::null_mark(), "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    YamlNode document = parseDocument(text.str(), shownName);
    // A file holding only comments, or a lone `~`, is null too and ends here. The mark is the
    // start of the file, unlike the null mark above, which stands for no position at all.
    if (document.isNull()) throw SceneFileError(shownName, YAML::Mark(), "the file is empty");
    return std::make_shared<const YamlNode>(std::move(document));
}

std::string describeNode(const YamlNode& node) {
    if (node.isMap()) return "a map";
    if (node.isSequence()) return "a list";
    if (node.isScalar()) return "'" + node.scalar() + "'";
    return "nothing";
}

YAML::Mark MapEntry::valueMark() const { return value.isNull() ? keyMark : value.mark(); }

// Each entry copies its key but only refers to its value, so `node` must stay alive and unmoved
// while the entries are used. The reference member also makes entries unassignable, so the vector
// cannot be sorted or erased from.
std::vector<MapEntry> readMap(const YamlNode& node, const std::string& file, std::string_view what) {
    if (!node.isMap())
        throw SceneFileError(file, node.mark(),
                             "expected " + std::string(what) + " (a map of keys), got " + describeNode(node));
    std::vector<MapEntry> entries;
    entries.reserve(node.entryCount());
    for (std::size_t i = 0; i < node.entryCount(); ++i) {
        const YamlNode& key = node.key(i);
        if (!key.isScalar()) throw SceneFileError(file, key.mark(), "a key must be a name, got " + describeNode(key));
        MapEntry entry{key.scalar(), key.mark(), node.value(i)};
        // Looks only at the entries before this one, so with the keys a, b, a the fault is placed
        // at the third. The scan is linear for each key, which suits maps with few keys.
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
        // Without a close name the hint lists what is allowed: for `name` and `size` it reads "
        // (expected one of: name size)".
        if (hint.empty()) {
            hint = " (expected one of:";
            for (auto& n : names) hint += " " + n;
            hint += ")";
        }
        throw SceneFileError(file, entry.keyMark, "unknown key '" + entry.key + "'" + hint);
    }
}

// The pointer goes into `entries`, so it is good only until that vector changes or is destroyed.
const MapEntry* findEntry(const std::vector<MapEntry>& entries, std::string_view key) {
    for (const auto& entry : entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

void checkFormat(const std::vector<MapEntry>& entries, const YamlNode& root, const std::string& file) {
    const std::string wanted = std::to_string(kSceneFileFormat);
    const MapEntry* format = findEntry(entries, kFormatKey);
    if (!format)
        throw SceneFileError(file, root.mark(), "the file needs 'format: " + wanted + "', the version of its format");
    // Compares text, not numbers: `1` and a quoted "1" pass, while `01` and `1.0` are refused. A
    // bare `format:` has a null value, so valueMark places the fault at the key.
    if (!format->value.isScalar() || format->value.scalar() != wanted)
        throw SceneFileError(file, format->valueMark(),
                             "format " + describeNode(format->value) + " is not one this game reads (it reads format " +
                                 wanted + ")");
}

// A quoted empty string is still a scalar, so it passes and gives an empty text; only a key with
// nothing after it counts as missing.
std::string readText(const MapEntry& entry, const std::string& file) {
    if (!entry.value.isScalar())
        throw SceneFileError(file, entry.valueMark(),
                             "'" + entry.key + "' expects a text, got " + describeNode(entry.value));
    return entry.value.scalar();
}

} // namespace wm
