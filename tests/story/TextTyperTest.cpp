/*
 * Tests the typing of a dialogue line frame by frame. Each test builds a small scene with load,
 * advances it through the harness and reads what the label shows, since the typer writes its
 * progress into the label's own text. That text is thus both input and output: it holds the whole
 * line before typing, and a growing part of it while typing runs. Frame counts matter, as the
 * first frame after loading types nothing yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameHarness.h"
#include "platform/core/Registry.h"
#include "platform/ui/Label.h"
#include "platform/world/AudioSource.h"
#include "story/TextTyper.h"

namespace wm::test {
namespace {

// A dialogue line: a label with its typer, the dialogue's OK button and its music.
class TextTyperTest : public ::testing::Test {
protected:
    void load(std::string text, float letterPause) {
        // The builder copies text and letterPause, so it doesn't rely on load's parameters staying
        // alive. It runs during loadSceneNow, and label and typer are null until then.
        h.scenes.add("Dialogue", [=, this](Scene& s) {
            GameObject& line = s.createObject("Line");
            label = &line.addComponent<Label>();
            label->text = text;
            typer = &line.addComponent<TextTyper>();
            typer->letterPause = letterPause;
            typer->okbutton = &s.createObject("OkBtn");
            typer->okbutton->setActive(false);
            typer->MusicBg = &s.createObject("Music").addComponent<AudioSource>();
        });
        ASSERT_TRUE(h.engine.loadSceneNow("Dialogue"));
    }

    // The label's text after each of the next `count` frames.
    std::vector<std::string> framesOfText(int count) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) {
            h.frames(1);
            texts.push_back(label->text);
        }
        return texts;
    }

    [[nodiscard]] bool okShown() const { return isShown(typer->okbutton); }
    // Calls the operation by its registered name, so the test also fails if the name is no longer
    // registered.
    void call(const char* operation) {
        h.engine.registry().typeOf<TextTyper>().operation(operation, 0)->call(*typer, {});
    }

    GameHarness h;
    Label* label = nullptr;
    TextTyper* typer = nullptr;
};

TEST_F(TextTyperTest, AtNoPauseOneUnitComesEachFrameAndTheOkButtonTheFrameAfterTypingStarts) {
    load("Go!", 0);
    EXPECT_FALSE(label->enabled()) << "the label draws nothing before typing starts";
    EXPECT_EQ(label->text, "Go!") << "and keeps its text for the typing";
    h.frames(1); // the first frame: typing starts 0.01 s later
    EXPECT_EQ(label->text, "Go!");
    h.frames(1);
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->text, "G") << "typing starts with the first unit";
    EXPECT_FALSE(okShown());
    h.frames(1);
    EXPECT_EQ(label->text, "Go");
    EXPECT_TRUE(okShown()) << "the OK button comes the frame after typing starts, not at its end";
    // Typing went on after the OK button came up, and once the line is whole further frames leave
    // it alone.
    EXPECT_EQ(framesOfText(3), (std::vector<std::string>{"Go!", "Go!", "Go!"}));
}

TEST_F(TextTyperTest, CharactersAreTypedAsSixteenBitUnitsAndNothingHalfIsShown) {
    // n and é are one unit each, the horse beyond the basic plane two, the lone byte
    // 0xff (not UTF-8) one, kept as it is.
    load("n\xc3\xa9\xf0\x9f\x90\x8e\xff!", 0);
    h.frames(1);
    // The third frame repeats the second: only the first half of the horse's pair has come, so it
    // is held back until the fourth frame completes it.
    EXPECT_EQ(framesOfText(6),
              (std::vector<std::string>{"n", "n\xc3\xa9", "n\xc3\xa9", "n\xc3\xa9\xf0\x9f\x90\x8e",
                                        "n\xc3\xa9\xf0\x9f\x90\x8e\xff", "n\xc3\xa9\xf0\x9f\x90\x8e\xff!"}));
}

TEST_F(TextTyperTest, APauseSpacesTheUnitsInGameTime) {
    load("abc", 0.25f);
    h.frames(2); // typing starts in the second frame with "a"
    EXPECT_EQ(label->text, "a");
    h.seconds(0.2f);
    EXPECT_EQ(label->text, "a");
    // 0.2 s was short of the 0.25 s pause; 0.1 s more makes 0.3 s, enough for one more unit but
    // not for two.
    h.seconds(0.1f);
    EXPECT_EQ(label->text, "ab");
    h.engine.clock().setTimeScale(0);
    h.seconds(2);
    EXPECT_EQ(label->text, "ab") << "a stopped clock holds the typing";
    EXPECT_TRUE(okShown()) << "while the OK button is up";
    h.engine.clock().setTimeScale(1);
    h.seconds(0.25f);
    EXPECT_EQ(label->text, "abc");
}

TEST_F(TextTyperTest, AnEmptyTextEndsAtOnceAndStillBringsTheOkButton) {
    load("", 0);
    h.frames(3);
    EXPECT_EQ(label->text, "");
    EXPECT_TRUE(okShown());
    // No typing may be left running in the scene after its text has ended.
    EXPECT_EQ(h.scene().runningSequences(), 0u);
}

TEST_F(TextTyperTest, TypingAgainBeforeTheEndTypesTheWholeTextOverAndANewTextAfterIt) {
    load("Hello", 0);
    h.frames(4);
    // One frame passes before typing starts, so four frames show three letters.
    ASSERT_EQ(label->text, "Hel");
    // The label holds only "Hel" now, so the typer can't take the line from it again; it has to
    // retype the whole text it started with. A first typing still running would add letters of its
    // own to the frames below.
    call("StartTyping");
    EXPECT_EQ(label->text, "H") << "the first character at once";
    EXPECT_EQ(framesOfText(5), (std::vector<std::string>{"He", "Hel", "Hell", "Hello", "Hello"}))
        << "one typing at a time, of the whole text";

    label->text = "Bye";
    call("StartTyping");
    EXPECT_EQ(label->text, "B");
    EXPECT_EQ(framesOfText(2), (std::vector<std::string>{"By", "Bye"})) << "after its end, the label's new text";
}

TEST_F(TextTyperTest, MusicPlayStartsTheDialoguesMusic) {
    load("Hi", 0);
    EXPECT_FALSE(typer->MusicBg->isPlaying());
    call("MusicPlay");
    EXPECT_TRUE(typer->MusicBg->isPlaying());
}

} // namespace
} // namespace wm::test
