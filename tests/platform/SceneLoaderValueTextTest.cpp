/*
 * Checks how one piece of text becomes a Value when the declared type of a field decides how it is
 * read. Each table row names a type, which typeNamed turns into the FieldType of a registered
 * Probe field; the text is then parsed with Horse as the object that relative paths start from. A
 * row expects either the description of the resulting value or a phrase of the error. The
 * constructor builds the small Horse and Saddle scene that the object and component rows refer to.
 */
#include <gtest/gtest.h>

#include "SceneLoaderFixture.h"
#include "platform/scenefile/ValueText.h"

namespace wm::test {
namespace {

// One token converted for a type: the value it gives (as Value::describe writes it),
// or a phrase of the error.
struct Token {
    // One of the names typeNamed knows, not a C++ type.
    const char* type;
    const char* text;
    const char* value; // nullptr: the conversion fails
    const char* phrase = "";
};

// The test library prints a parameter with this operator, so a failing row shows up as its type
// and text.
std::ostream& operator<<(std::ostream& out, const Token& t) { return out << t.type << " '" << t.text << "'"; }

class SceneLoaderValueTextTest : public SceneLoaderFixture, public ::testing::WithParamInterface<Token> {
protected:
    // Saddle carries a Target and Horse has none, so the component rows can cover both a match and
    // "/Horse has no Target".
    SceneLoaderValueTextTest() {
        GameObject& horse = scene.createObject("Horse");
        scene.createObject("Saddle", &horse)
            .addComponent(registry().find("Target")->create(), *registry().find("Target"));
    }

    // The declared types the table names, as the registry gives them.
    [[nodiscard]] FieldType typeNamed(std::string_view name) const {
        const ComponentType& probe = *registry().find("Probe");
        if (name == "bool") return probe.field("flag")->type;
        if (name == "int") return probe.field("count")->type;
        if (name == "float") return probe.field("speed")->type;
        if (name == "text") return probe.field("label")->type;
        if (name == "vector") return probe.field("offset")->type;
        if (name == "colour") return probe.field("tint")->type;
        if (name == "enum") return probe.field("mood")->type;
        if (name == "object") return probe.field("target")->type;
        if (name == "component") return probe.field("partner")->type;
        // Reached by the table's "list" rows, which get the type of a list of whole numbers.
        return probe.field("numbers")->type;
    }

    // Made directly from the engine, without any file. The fixture is constructed before this
    // member, so the engine already exists.
    Scene scene{"Values", -1, *engine};
};

TEST_P(SceneLoaderValueTextTest, ConvertsOneTokenByTheFieldsType) {
    const Token& t = GetParam();
    Value out;
    std::string error;
    bool ok = parseValueText(scene, typeNamed(t.type), t.text, scene.find("/Horse"), out, error);
    // A row with a value must convert and match it exactly; in a row without one, the error has
    // only to contain the phrase.
    if (t.value) {
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(out.describe(), t.value);
    } else {
        EXPECT_FALSE(ok) << out.describe();
        EXPECT_NE(error.find(t.phrase), std::string::npos) << error;
    }
}

// Enum values are described by number, so "Sleepy" gives 2. In "#ff8000" the 80 is 128, and
// 128/255 is 0.5019608. 3000000000 is a whole number but above 2147483647, the largest 32-bit int,
// so its error differs from that of "2.5"; 1e99 is too large for a float. "/Horse/0" reaches
// Saddle by child index.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderValueTextTest,
    ::testing::Values(
        Token{"bool", "true", "true"}, Token{"bool", "false", "false"},
        Token{"bool", "True", nullptr, "expected true or false"}, Token{"int", "42", "42"}, Token{"int", "-7", "-7"},
        Token{"int", "+3", "3"}, Token{"int", "2.5", nullptr, "expected a whole number"},
        Token{"int", "0x10", nullptr, "expected a whole number"}, Token{"int", "", nullptr, "expected a whole number"},
        Token{"int", "3000000000", nullptr, "out of the range"}, Token{"float", "2.5", "2.5"}, Token{"float", "3", "3"},
        Token{"float", "-1e2", "-100"}, Token{"float", "nan", nullptr, "expected a number"},
        Token{"float", "1e99", nullptr, "expected a number"}, Token{"float", "+-1", nullptr, "expected a number"},
        Token{"text", "any: thing", "\"any: thing\""}, Token{"text", "", "\"\""}, Token{"enum", "Sleepy", "2"},
        Token{"enum", "sleepy", nullptr, "valid: Calm, Wild, Sleepy"},
        Token{"enum", "1", nullptr, "unknown Mood value '1'"}, Token{"colour", "#ff8000", "rgba(1, 0.5019608, 0, 1)"},
        Token{"colour", "#00000000", "rgba(0, 0, 0, 0)"}, Token{"colour", "ff8000", nullptr, "expected a colour"},
        Token{"object", "/Horse/Saddle", "/Horse/Saddle"}, Token{"object", "Saddle", "/Horse/Saddle"},
        Token{"object", ".", "/Horse"}, Token{"object", "none", "none"}, Token{"object", "/Horse/0", "/Horse/Saddle"},
        Token{"object", "/Cart", nullptr, "no object 'Cart'"}, Token{"component", "Saddle", "Target@/Horse/Saddle"},
        Token{"component", "none", "none"}, Token{"component", "/Horse", nullptr, "/Horse has no Target"},
        Token{"vector", "1", nullptr, "expected a vector"}, Token{"list", "1", nullptr, "expected a list"}));

} // namespace
} // namespace wm::test
