/*
 * Feeds the scene loader one broken scene after another and checks that each load stops with an
 * error giving the right file, line, column and reason. The scenes are rows of a table, most of
 * them built from a shared opening text plus the few characters that hold the fault, so an
 * expected position depends on both parts. For each row the setup first writes a set of prefab
 * files, then the row's text becomes Main.yaml, is loaded, and the start of the message and a
 * phrase in it are compared. A separate test at the end compares one whole message, for a fault
 * two prefabs deep.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneLoaderFixture.h"

namespace wm::test {
namespace {

// A broken scene/main file, where its fault is reported and a phrase of the message.
struct Broken {
    // Shown in failure output as it stands, and used for the test's name with every character but
    // letters and digits turned into '_'. Two labels that become equal by that change would stop
    // the run, because GoogleTest wants the names of a suite to be unique.
    const char* label;
    // Becomes Main.yaml in every case, also where the fault lies in a prefab that it places.
    std::string text;
    // Both count from 1, as the message prints them. They point into `file`, not always into
    // `text`: a fault inside a prefab has the position within that prefab's own file.
    int line, column;
    // May stand anywhere in the message, so the wording around it can change without touching the
    // row.
    const char* phrase;
    // Relative to the scenes folder. It comes last so that rows whose fault is in the scene itself
    // can leave it out; the rows that name a prefab file here expect the error to begin with that
    // file's path.
    const char* file = "Main.yaml";
};

// GoogleTest prints a parameter through this operator when it finds one in the parameter's
// namespace; without it a failing case would show the bytes of the struct instead of its label.
std::ostream& operator<<(std::ostream& out, const Broken& b) { return out << b.label; }

// Object A with a Probe; a field written on line 6 starts at column 9.
const std::string kProbe = "format: 1\nobjects:\n  - name: A\n    components:\n      - type: Probe\n        ";
// Object B, then A with a Probe and a Button whose one binding targets /A from line 9:
// target's value at 9:21, call's value at 10:19, a third key at 11:13.
const std::string kBinding =
    "format: 1\nobjects:\n  - name: B\n  - name: A\n    components:\n      - type: Probe\n"
    "      - type: Button\n        onClick:\n          - target: ";
// Object A with one component of the type and the fields that follow on line 5.
const std::string kFile = "format: 1\nobjects:\n  - name: A\n    components:\n      - {type: ";
// Object B, then object A with a Probe and its sets, a key on line 7 at column 7.
const std::string kSets =
    "format: 1\nobjects:\n  - {name: B}\n  - name: A\n    components: [{type: Probe}]\n    sets:\n      ";
// The placing object starts at 3:5 and the prefab's value at 3:13. A fault in the path itself is
// expected at 3:13, while a fault inside the prefab names 3:5 as the place of the placement.
const std::string kPrefab = "format: 1\nobjects:\n  - prefab: ";
// An override's key starts at 5:7. For "Target.hp: x" the key and its colon take columns 7 to 16
// and a blank column 17, so the bad value is expected at 5:18.
const std::string kPost = "format: 1\nobjects:\n  - prefab: prefabs/Post.yaml\n    overrides:\n      ";

// Positions are counted by hand from the opening text: after kProbe, "tint: [1, 0, 2]" starts at
// column 9, the bracket is at 15 and the faulty 2 at 22. A wrong key, or a key whose value is
// missing, is expected at the key; a wrong value at the value, or at the entry inside it. Changing
// an opening text moves every row built on it. Those strings must also stay above the table, since
// they are constructed in the order they are written here and the rows copy them.
const Broken kCases[] = {
    // The file itself.
    {"not YAML", "objects:\n  - name: [A\n", 3, 1, "not valid YAML"},
    {"empty file", "", 1, 1, "the file is empty"},
    {"two documents", "objects: []\n---\nobjects: []\n", 3, 1, "second YAML document"},
    // A token that cannot start a document, where the library's own reader of every
    // document would go round for ever.
    {"a lone comma", ",\n", 1, 1, "not valid YAML: ',' cannot start a value"},
    {"a comma after the document", "format: 1\nobjects: []\n...\n,\n", 4, 1, "second YAML document"},
    {"a comma after a flow map", "{format: 1, objects: []} ,\n", 1, 26, "second YAML document"},
    {"a comma after a tag", "!!map ,\n", 1, 7, "second YAML document"},
    {"a directive ends the document", "format: 1\nobjects: []\n%TAG ! tag:x\nobjects: [{name: A}]\n", 4, 1,
     "second YAML document"},
    {"a list ends at a line that is no entry", "- name: A\nformat: 1\n", 2, 1, "second YAML document"},
    {"an alias to the node that holds it", "format: 1\nobjects: &all\n  - name: A\n    children: *all\n", 4, 15,
     "not valid YAML: an alias to the node that holds it"},
    {"an alias to no anchor", "format: 1\nobjects: *none\n", 2, 10, "not valid YAML"},
    {"not a map", "- name: A\n", 1, 1, "expected a scene (a map of keys), got a list"},
    {"unknown top key", "format: 1\nobjcts: []\n", 2, 1, "unknown key 'objcts' (did you mean 'objects'?)"},
    {"no objects", "format: 1\n", 1, 1, "needs 'objects'"},
    {"duplicate key", "format: 1\nobjects:\n  - name: A\n    name: B\n", 4, 5, "key 'name' is given twice"},
    {"no format", "objects: []\n", 1, 1, "needs 'format: 1'"},
    {"another format", "format: 2\nobjects: []\n", 1, 9, "format '2' is not one this game reads"},
    // Objects.
    {"unknown object key", "format: 1\nobjects:\n  - name: A\n    positon: [0, 0, 0]\n", 4, 5,
     "did you mean 'position'?"},
    {"unknown key far from any", "format: 1\nobjects:\n  - name: A\n    zzzzzzzz: 1\n", 4, 5,
     "expected one of: name tag"},
    {"missing name", "format: 1\nobjects:\n  - tag: T\n", 3, 5, "an object needs a name"},
    {"name with slash", "format: 1\nobjects:\n  - name: a/b\n", 3, 11, "without '/'"},
    {"tag not declared", "format: 1\nobjects:\n  - name: A\n    tag: Playr\n", 4, 10,
     "unknown tag 'Playr' (did you mean 'Player'?)"},
    {"tag of another case", "format: 1\nobjects:\n  - name: A\n    tag: finish\n", 4, 10,
     "unknown tag 'finish' (did you mean 'Finish'?)"},
    {"count not declared", "format: 1\nobjects:\n  - {name: A, count: stall}\n", 3, 22,
     "unknown count 'stall' (did you mean 'stalls'?)"},
    {"count on a prefab file's object", kPrefab + "prefabs/Counted.yaml\n", 3, 1, "'count' places an object",
     "prefabs/Counted.yaml"},
    {"layer too high", "format: 1\nobjects:\n  - name: A\n    layer: 32\n", 4, 12, "layer 32 is outside 0..31"},
    {"layer negative", "format: 1\nobjects:\n  - name: A\n    layer: -1\n", 4, 12, "layer -1 is outside 0..31"},
    {"layer not whole", "format: 1\nobjects:\n  - name: A\n    layer: 2.5\n", 4, 12, "layer: expected a whole number"},
    {"active not bool", "format: 1\nobjects:\n  - name: A\n    active: maybe\n", 4, 13, "expected true or false"},
    {"position of two", "format: 1\nobjects:\n  - name: A\n    position: [1, 2]\n", 4, 15,
     "expected [x, y, z], got 2 entries"},
    {"scale text", "format: 1\nobjects:\n  - name: A\n    scale: big\n", 4, 12, "scale: expected a number"},
    {"children not a list", "format: 1\nobjects:\n  - name: A\n    children: 3\n", 4, 15, "expects a list of objects"},
    {"components a map", "format: 1\nobjects:\n  - name: A\n    components: {type: Probe}\n", 4, 17,
     "a list of components"},
    // What an object sets elsewhere.
    {"set of a relative path", kSets + "A/Probe.count: 1\n", 7, 7,
     "should be /path/Component.field or Component.field"},
    {"set without a field", kSets + "/A/Probe: 1\n", 7, 7, "should be /path/Component.field or Component.field"},
    {"set of an unknown field", kSets + "Probe.cont: 1\n", 7, 7,
     "unknown field 'cont' of Probe (did you mean 'count'?)"},
    {"set on an object without it", kSets + "/B/Probe.count: 1\n", 7, 7, "/B has no Probe"},
    {"set of a class the scene lacks", kSets + "Target.hp: 1\n", 7, 7, "the scene has no Target"},
    {"entry of a list of numbers", kSets + "/A/Probe.numbers[0]: 1\n", 7, 7, "only an entry of a list of references"},
    {"entry without its number", kSets + "/A/Probe.markers[]: /B\n", 7, 7, "written field[0], field[1]"},
    {"set twice", kSets + "/A/Probe.count: 1\n      Probe.count: 2\n", 8, 7, "/A's Probe.count is set twice: also at"},
    {"set of a wrong kind", kSets + "/A/Probe.count: many\n", 7, 23, "Probe.count: expected a whole number"},
    // Patterns in lists of references.
    {"pattern matching no component", kProbe + "partners: [/A*]\n", 6, 20, "'/A*' matches /A, which has no Target"},
    {"pattern under nothing", kProbe + "markers: [/Nowhere/*]\n", 6, 19, "'/Nowhere/*'"},
    // Components and fields.
    {"unknown component", "format: 1\nobjects:\n  - name: A\n    components:\n      - type: Prob\n", 5, 15,
     "unknown component type 'Prob' (did you mean 'Probe'?)"},
    {"component without type", "format: 1\nobjects:\n  - name: A\n    components:\n      - count: 3\n", 5, 9,
     "a component needs a type"},
    {"component not a map", "format: 1\nobjects:\n  - name: A\n    components:\n      - Probe\n", 5, 9,
     "expected a component (a map of keys), got 'Probe'"},
    {"unknown field", kProbe + "cont: 3\n", 6, 9, "unknown field 'cont' of Probe (did you mean 'count'?)"},
    {"int given a fraction", kProbe + "count: 2.5\n", 6, 16, "Probe.count: expected a whole number, got '2.5'"},
    {"int out of range", kProbe + "count: 99999999999\n", 6, 16, "out of the range of a whole number"},
    {"int given a map", kProbe + "count: {a: 1}\n", 6, 16, "expected an int, got a map"},
    {"value missing", kProbe + "count:\n", 6, 9, "no value given"},
    {"bool given yes", kProbe + "flag: yes\n", 6, 15, "expected true or false, got 'yes'"},
    {"float given text", kProbe + "speed: fast\n", 6, 16, "expected a number, got 'fast'"},
    {"vector of four", kProbe + "offset: [1, 2, 3, 4]\n", 6, 17, "2 or 3 numbers"},
    {"vector with text", kProbe + "offset: [1, x, 3]\n", 6, 21, "expected a number, got 'x'"},
    {"vector as one number", kProbe + "offset: 3\n", 6, 17, "expected a vector"},
    {"colour channel above 1", kProbe + "tint: [1, 0, 2]\n", 6, 22, "from 0 to 1"},
    {"colour of five digits", kProbe + "tint: \"#12345\"\n", 6, 15, "expected a colour"},
    {"colour not hex", kProbe + "tint: \"#12345g\"\n", 6, 15, "not a hex digit"},
    {"list as scalar", kProbe + "numbers: 3\n", 6, 18, "expected a list"},
    {"list entry a map", kProbe + "numbers: [1, {a: 1}]\n", 6, 22, "got a map"},
    {"unknown enum value", kProbe + "mood: Angry\n", 6, 15, "unknown Mood value 'Angry' (valid: Calm, Wild, Sleepy)"},
    // References.
    {"unresolved reference", kProbe + "target: /Nowhere\n", 6, 17,
     "Probe.target: no object 'Nowhere' under the scene root"},
    {"unresolved relative", kProbe + "target: Child\n", 6, 17, "no object 'Child' under /A"},
    {"component missing on target", kProbe + "partner: /A\n", 6, 18, "/A has no Target"},
    {"reference given a list", kProbe + "partner: [/A]\n", 6, 18, "expected a Target reference, got a list"},
    {"bad entry of a list", kProbe + "markers: [/A, /B]\n", 6, 23, "no object 'B'"},
    {"child number too large", kProbe + "target: /A/99999999999999999999999\n", 6, 17,
     "no child 99999999999999999999999 under /A (it has 0)"},
    {"ambiguous path",
     "format: 1\nobjects:\n  - name: Twin\n  - name: Twin\n  - name: A\n    components:\n      - type: Probe\n"
     "        target: /Twin\n",
     8, 17, "ambiguous"},
    // Button bindings.
    {"bindings not a list",
     "format: 1\nobjects:\n  - name: A\n    components:\n      - type: Button\n        onClick: x\n", 6, 18,
     "expects a list of bindings"},
    {"binding without call", kBinding + "/A\n", 9, 13, "a binding needs a target and a call"},
    {"binding unknown key", kBinding + "/A\n            call: Probe.Poke\n            args: 1\n", 11, 13,
     "unknown key 'args' (did you mean 'arg'?)"},
    {"binding target missing", kBinding + "/Nowhere\n            call: Probe.Poke\n", 9, 21, "no object 'Nowhere'"},
    {"binding target lacks component", kBinding + "/B\n            call: Probe.Poke\n", 9, 21, "/B has no Probe"},
    {"call without dot", kBinding + "/A\n            call: Poke\n", 10, 19, "should be Component.operation"},
    {"call of unknown type", kBinding + "/A\n            call: Prob.Poke\n", 10, 19, "unknown component type 'Prob'"},
    {"unknown operation", kBinding + "/A\n            call: Probe.Pok\n", 10, 19,
     "Probe has no operation 'Pok' (did you mean 'Poke'?)"},
    {"argument to none", kBinding + "/A\n            call: Probe.Nudge\n            arg: 1\n", 11, 13,
     "Probe.Nudge takes no argument"},
    {"argument missing", kBinding + "/A\n            call: Probe.Follow\n", 10, 19, "needs an argument (object)"},
    {"argument of wrong kind", kBinding + "/A\n            call: Probe.Poke\n            arg: abc\n", 11, 18,
     "argument of Probe.Poke: expected a whole number"},
    {"argument unresolved", kBinding + "/A\n            call: Probe.Follow\n            arg: /Nowhere\n", 11, 18,
     "no object 'Nowhere'"},
    // Names of files: they stay inside the assets folder.
    {"texture absolute", kFile + "MeshRenderer, texture: /etc/hostname}\n", 5, 39,
     "MeshRenderer.texture: '/etc/hostname' must be a path inside the assets folder"},
    {"texture climbs out", kFile + "Image, texture: bark/../../../secret.png}\n", 5, 32,
     "Image.texture: 'bark/../../../secret.png' must be a path inside the assets folder"},
    {"texture with backslash", kFile + "MeshRenderer, texture: 'a\\b'}\n", 5, 39, "must be a path inside"},
    {"clip in a folder", kFile + "AudioSource, clip: music/theme}\n", 5, 35,
     "AudioSource.clip: 'music/theme' must be a plain file name"},
    {"clip climbs out", kFile + "AudioSource, clip: ..}\n", 5, 35, "must be a plain file name"},
    // Prefabs.
    {"missing prefab", kPrefab + "prefabs/Nope.yaml\n", 3, 13, "no prefab file 'prefabs/Nope.yaml'"},
    {"prefab climbs out", kPrefab + "../Main.yaml\n", 3, 13, "must stay inside the scenes folder"},
    {"prefab absolute", kPrefab + "/etc/hostname\n", 3, 13, "must stay inside the scenes folder"},
    {"prefab not text", kPrefab + "[a]\n", 3, 13, "'prefab' expects a text"},
    {"unknown key beside prefab", kPrefab + "prefabs/Post.yaml\n    overides: {}\n", 4, 5, "did you mean 'overrides'?"},
    {"prefab cycle", kPrefab + "prefabs/A.yaml\n", 4, 13,
     "prefab cycle: prefabs/A.yaml -> prefabs/B.yaml -> prefabs/A.yaml", "prefabs/B.yaml"},
    {"fault inside prefab", kPrefab + "prefabs/Bad.yaml\n", 5, 12, "Main.yaml:3:5)", "prefabs/Bad.yaml"},
    {"reference inside prefab", kPrefab + "prefabs/BadRef.yaml\n", 5, 13, "no object 'Nowhere' under /R",
     "prefabs/BadRef.yaml"},
    {"prefab not YAML", kPrefab + "prefabs/Broken.yaml\n", 3, 1, "placed at", "prefabs/Broken.yaml"},
    {"prefab without format", kPrefab + "prefabs/Old.yaml\n", 1, 1, "needs 'format: 1'", "prefabs/Old.yaml"},
    {"override without field", kPost + "hp: 3\n", 5, 7, "should be [path/]Component.field or path/active"},
    {"override of an active flag not a bool", kPost + "./active: maybe\n", 5, 17, "./active: expected true or false"},
    {"override of unknown object", kPost + "Top/Target.hp: 3\n", 5, 7, "no object 'Top' under /Post"},
    {"override of unknown field", kPost + "Target.hpp: 3\n", 5, 7, "unknown field 'hpp' of Target"},
    {"override of missing component", kPost + "Probe.count: 1\n", 5, 7, "/Post has no Probe"},
    {"override of wrong kind", kPost + "Target.hp: x\n", 5, 18, "Target.hp: expected a whole number"},
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SceneLoaderErrorsTest : public SceneLoaderFixture, public ::testing::WithParamInterface<Broken> {
protected:
    // Runs after the fixture's constructor, so the folder and the loader exist. Every case gets
    // all of these files, the faulty ones too, and a row meets one of them only by placing it: the
    // other rows still expect their error in Main.yaml.
    void SetUp() override {
        // The root has a Target and nothing else, which the override rows rely on: Target.hp
        // exists, while Probe.count must fail with "/Post has no Probe".
        write("prefabs/Post.yaml", "format: 1\nname: Post\ncomponents:\n  - type: Target\n");
        // This file and the next place each other. Starting from A, the loader reaches B and finds
        // A named again there, so the cycle is expected at B's 4:13 and not in the scene that
        // began it.
        write("prefabs/A.yaml", "format: 1\nname: A\nchildren:\n  - prefab: prefabs/B.yaml\n");
        write("prefabs/B.yaml", "format: 1\nname: B\nchildren:\n  - prefab: prefabs/A.yaml\n");
        // The value x stands at 5:12, where a whole number is needed.
        write("prefabs/Bad.yaml", "format: 1\nname: Bad\ncomponents:\n  - type: Probe\n    count: x\n");
        // The object is called R, unlike the file, so the expected "under /R" shows that a
        // relative path is looked up from the object holding the component.
        write("prefabs/BadRef.yaml", "format: 1\nname: R\ncomponents:\n  - type: Probe\n    target: Nowhere\n");
        write("prefabs/Old.yaml", "name: Old\n");
        // The fixture declares a count called stalls, so the name is valid and the only fault left
        // is that a prefab file's own object has a count at all.
        write("prefabs/Counted.yaml", "format: 1\nname: Counted\ncount: stalls\n");
        write("prefabs/Broken.yaml", "format: 1\nname: [Broken\n");
    }
};

// The position and the phrase are checked separately, so a failure tells whether the loader
// stopped at the wrong place or gave the wrong reason.
TEST_P(SceneLoaderErrorsTest, StopsWithTheFaultsPositionAndReason) {
    const Broken& c = GetParam();
    // loadError itself expects that no scene comes back, so a text that loads after all fails the
    // case here already.
    std::string error = loadError(c.text);
    // The closing ": " ends the column number, so an expected column 1 does not pass for a
    // reported 12.
    std::string prefix = shown(c.file) + ":" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
    // With 0 as its start, rfind can match only at the very beginning. A plain find would not do,
    // because a fault inside a prefab also carries the scene's path and position later in the
    // message.
    EXPECT_EQ(error.rfind(prefix, 0), 0u) << "expected prefix " << prefix << "\n got " << error;
    EXPECT_NE(error.find(c.phrase), std::string::npos) << "expected '" << c.phrase << "' in\n " << error;
}

// Makes one test of each row, so a failing row does not keep the others from running and can be
// picked by its name.
INSTANTIATE_TEST_SUITE_P(Cases, SceneLoaderErrorsTest, ::testing::ValuesIn(kCases), [](const auto& testInfo) {
    std::string name = testInfo.param.label;
    // GoogleTest accepts only letters, digits and underscores here: "int given a fraction" becomes
    // "int_given_a_fraction". The cast is needed because std::isalnum is undefined for a negative
    // char.
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

using SceneLoaderPrefabErrorTest = SceneLoaderFixture;

// This suite uses the plain fixture, without the prefab files of the table's cases, so it writes
// the two it needs.
TEST_F(SceneLoaderPrefabErrorTest, AFaultInsideNestedPrefabsNamesEveryPlacement) {
    write("prefabs/Bad.yaml", "format: 1\nname: Bad\ncomponents:\n  - type: Probe\n    count: x\n");
    write("prefabs/Holder.yaml", "format: 1\nname: Holder\nchildren:\n  - prefab: prefabs/Bad.yaml\n");
    std::string error = loadError("format: 1\nobjects:\n  - name: A\n  - prefab: prefabs/Holder.yaml\n");
    // The whole text is compared, so the order counts: first the fault in Bad.yaml, then the
    // placements from the innermost outwards, in one pair of brackets. Both placements read 4:5,
    // the start of the placing object and not the path after "prefab:", and only the file names
    // tell them apart.
    EXPECT_EQ(error, shown("prefabs/Bad.yaml") + ":5:12: Probe.count: expected a whole number, got 'x'" +
                         " (in the prefab placed at " + shown("prefabs/Holder.yaml") + ":4:5," +
                         " in the prefab placed at " + shown("Main.yaml") + ":4:5)");
}

} // namespace
} // namespace wm::test
