// The quick reader of the scene files against the YAML library's parser: wherever the
// quick reader takes a text, it must build the very tree the library builds (kinds, texts,
// positions), and it must take every file of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "platform/scenefile/YamlNode.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

const char* kindOf(const YamlNode& node) {
    if (node.isScalar()) return "text";
    if (node.isSequence()) return "list";
    return node.isMap() ? "map" : "null";
}

// A tree written out one node a line: position, kind and text, nested by indent.
void describe(const YamlNode& node, int depth, std::string& out) {
    const YAML::Mark& at = node.mark();
    out += std::string(2 * depth, ' ') + std::to_string(at.line) + ":" + std::to_string(at.column) + "@" +
           std::to_string(at.pos) + " " + kindOf(node);
    if (node.isScalar()) out += " '" + node.scalar() + "'";
    out += "\n";
    for (const auto& element : node.elements()) describe(element, depth + 1, out);
    for (std::size_t i = 0; i < node.entryCount(); ++i) {
        describe(node.key(i), depth + 1, out);
        describe(node.value(i), depth + 2, out);
    }
}

std::string describe(const YamlNode& node) {
    std::string out;
    describe(node, 0, out);
    return out;
}

// The library's tree of a text of one document; nothing when it refuses the text or
// finds no document or a second one.
std::optional<std::string> libraryTree(const std::string& text) {
    try {
        std::istringstream in(text);
        YAML::Parser parser(in);
        YamlNode document, second;
        YAML::Mark start;
        if (!readNextDocument(parser, document, start)) return std::nullopt;
        if (readNextDocument(parser, second, start)) return std::nullopt;
        return describe(document);
    } catch (const YAML::Exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> quickTree(const std::string& text) {
    YamlNode document;
    if (!readQuickDocument(text, document)) return std::nullopt;
    return describe(document);
}

// The first line where two trees differ, with the lines before it.
std::string firstDifference(const std::string& quick, const std::string& library) {
    std::istringstream a(quick), b(library);
    std::string lineA, lineB, before;
    while (true) {
        bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "the same";
        if (!moreA || !moreB || lineA != lineB)
            return "after\n" + before + "the quick reader has\n  " + (moreA ? lineA : "nothing") + "\nthe library\n  " +
                   (moreB ? lineB : "nothing");
        before += lineA + "\n";
        if (std::count(before.begin(), before.end(), '\n') > 4) before.erase(0, before.find('\n') + 1);
    }
}

// True when the quick reader takes the text; then the library must take it too, with
// the same tree.
bool readAsTheLibraryReads(const std::string& text, const std::string& what) {
    auto quick = quickTree(text);
    if (!quick) return false;
    auto library = libraryTree(text);
    if (!library) {
        ADD_FAILURE() << what << ": the quick reader takes a text the library refuses:\n" << text;
        return true;
    }
    if (*quick != *library)
        ADD_FAILURE() << what << ": " << firstDifference(*quick, *library) << "\n" << (text.size() < 400 ? text : "");
    return true;
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> filesUnder(const fs::path& folder, bool yamlOnly) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (!yamlOnly || entry.path().extension() == ".yaml"))
            files.push_back(entry.path());
    return files;
}

TEST(QuickYaml, EveryFileOfTheGameIsReadQuicklyIntoTheLibrarysTree) {
    std::vector<fs::path> files = filesUnder(fs::path(WM_SOURCE_DIR) / "assets/scenes", true);
    ASSERT_GT(files.size(), 50u);
    for (const auto& file : files)
        EXPECT_TRUE(readAsTheLibraryReads(contentOf(file), file.string())) << "declined: " << file;
}

// The fuzzers' findings are full of what the game's files never hold.
TEST(QuickYaml, TheFuzzersFindingsAreReadIntoTheLibrarysTreeOrLeftToIt) {
    std::size_t read = 0, total = 0;
    for (const char* target : {"scene-file", "level-file", "prefab-file"})
        for (const char* kind : {"corpus", "crashes"}) {
            fs::path folder = fs::path(WM_SOURCE_DIR) / "fuzz" / kind / target;
            if (!fs::exists(folder)) continue;
            for (const auto& file : filesUnder(folder, false)) {
                ++total;
                read += readAsTheLibraryReads(contentOf(file), file.string());
            }
        }
    EXPECT_GT(total, 0u);
    EXPECT_GT(read, 0u);
}

struct Case {
    const char* name;
    const char* text;
    bool quick; // whether the quick reader takes it (else the library reads it)
};

class QuickYamlCases : public ::testing::TestWithParam<Case> {};

TEST_P(QuickYamlCases, AreReadIntoTheLibrarysTreeOrLeftToIt) {
    const Case& c = GetParam();
    EXPECT_EQ(readAsTheLibraryReads(c.text, c.name), c.quick);
}

const Case kCases[] = {
    // What the game's files are written in.
    {"nested maps and lists", "format: 1\nobjects:\n  - name: A\n    children:\n      - name: B\n", true},
    {"a list at its key's indent", "a:\n- 1\n- 2\nb: 3\n", true},
    {"keys without values", "a:\nb:\n  c:\nd:\n", true},
    {"list entries without values", "- \n-\n- x\n", true},
    {"flow maps and lists", "a: {b: [1, 2, {c: d}], e: []}\nf: {}\n", true},
    {"a flow list over lines, less indented", "a:\n    b: [\n  1, 2,\n  3, 4]\n", true},
    {"a flow list with a comment", "a: [1, # one\n  2]\n", true},
    {"plain texts with blanks, commas and brackets", "a: Hello, world [x] {y}\nb: a:b c#d\n", true},
    {"comments everywhere", "# top\na: 1 # one\n  # deeper\n# shallower\nb: 2\n\n", true},
    {"a deeper comment under a list entry", "- a\n    # note\n- b\n", true},
    {"quoted texts", "a: \"x: y # z\"\nb: 'it''s'\nc: \"tab\\tline\\n\\\"q\\\" \\\\ \\/\"\nd: \"\"\n", true},
    {"texts beyond ASCII", "a: \"SKIP \xC2\xBB\"\nb: caf\xC3\xA9 ok\nc: 1\n", true},
    {"nothing-texts", "a: ~\nb: null\nc: Null\nd: NULL\ne: 'null'\nf: nul\n~: 1\n", true},
    {"anchors and aliases", "a:\n  - &one\n    x: 1\n  - &two [1]\n  - *one\n  - *two\nb: &s text\nc: *s\n", true},
    {"an anchor on nothing", "a: &n\nb: *n\n", true},
    {"the same anchor twice", "a: &x 1\nb: &x 2\nc: *x\n", true},
    {"a document in brackets", "{format: 1, objects: []}\n", true},
    {"a document indented", "  a: 1\n  b: 2\n", true},
    {"no line end at the end", "a:\n  b: 1", true},
    {"a text alone", "just text\n", true},
    {"dashes and numbers", "a: -5\nb: [-1.5, 2e3, .5]\nc: --x\n", true},
    {"keys with dots and slashes", "overrides:\n  Text/Label.text: \"A\"\n  Body.mass: 2\n", true},
    {"a compact map indented further", "-   a: 1\n    b: 2\n- c: 3\n", true},
    {"a key given twice (the loader's fault to find)", "a: 1\na: 2\n", true},

    // Left to the library: faults, so that its message and position stand.
    {"an unclosed list", "objects:\n  - name: [A\n", false},
    {"a second document", "objects: []\n---\nobjects: []\n", false},
    {"a document end", "a: 1\n...\n", false},
    {"a lone comma", ",\n", false},
    {"a comma after a flow map", "{format: 1, objects: []} ,\n", false},
    {"a list that ends at a line that is no entry", "- name: A\nformat: 1\n", false},
    {"an alias to no anchor", "format: 1\nobjects: *none\n", false},
    {"an alias to the node that holds it", "a: &x\n  b: *x\n", false},
    {"a key after a key", "a: b: c\n", false},
    {"a deeper line after a value", "a: 1\n  b: 2\n", false},
    {"a flow key without a value", "a: {b}\n", false},
    {"a trailing comma", "a: [1, 2,]\n", false},
    {"an empty file", "", false},
    {"only comments", "# nothing\n", false},
    {"a key without a value on an unended last line", "a:\n  b:", false},
    // Left to the library: what the game's files do not use.
    {"a text over lines", "a: one\n  two\n", false},
    {"a quoted text over lines", "a: \"one\n  two\"\n", false},
    {"a plain text over lines in brackets", "a: [one\n  two]\n", false},
    {"a block text", "a: |\n  text\n", false},
    {"a folded text", "a: >\n  text\n", false},
    {"a tag", "a: !!str 1\n", false},
    {"a directive", "%YAML 1.2\n---\na: 1\n", false},
    {"a quoted key", "\"a\": 1\n", false},
    {"a key before its colon's blank", "a : 1\n", false},
    {"an explicit key", "? a\n: 1\n", false},
    {"tabs", "a:\t1\n", false},
    {"carriage returns", "a: 1\r\nb: 2\r\n", false},
    {"a byte order mark",
     "\xEF\xBB\xBF"
     "a: 1\n",
     false},
    {"a list in a list on one line", "- - 1\n", false},
    {"an anchor on a compact map", "- &a b: 1\n", false},
    {"an unknown escape", "a: \"\\x41\"\n", false},
    {"a pair in a flow list", "a: [b: 1]\n", false},
    {"a colon inside a flow text", "a: [b:c]\n", false},
};

INSTANTIATE_TEST_SUITE_P(QuickYaml, QuickYamlCases, ::testing::ValuesIn(kCases), [](const auto& testInfo) {
    std::string name;
    for (const char* c = testInfo.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// Every text one slip of the keyboard away from a file the game could hold: each
// character taken out, and each character YAML gives a meaning put in before it.
TEST(QuickYaml, EveryOneCharacterSlipIsReadIntoTheLibrarysTreeOrLeftToIt) {
    const std::string file =
        "format: 1 # the version\n"
        "objects:\n"
        "  - name: A\n"
        "    position: [1, -2.5, 3]\n"
        "    components:\n"
        "    - type: Label\n"
        "      text: \"Hi: \\\"you\\\"\" # said\n"
        "      list: &l [a, 'b', {c: d}]\n"
        "  - name: B\n"
        "    copy: *l\n"
        "    empty:\n"
        "    heights: [\n"
        "  0, 1,\n"
        "  2]\n";
    const std::string inserted = " \n:-#,[]{}\"'&*?|>!~%";
    ASSERT_TRUE(readAsTheLibraryReads(file, "the file"));
    for (std::size_t at = 0; at <= file.size(); ++at) {
        if (at < file.size()) readAsTheLibraryReads(std::string(file).erase(at, 1), "without " + std::to_string(at));
        for (char c : inserted)
            readAsTheLibraryReads(std::string(file).insert(at, 1, c), std::string(1, c) + " at " + std::to_string(at));
    }
}

} // namespace
} // namespace wm::test
