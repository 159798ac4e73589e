/*
 * Tests the playtest runner from the outside: scripts are written to a temporary folder, the lab
 * runner is started on them through a shell, and its exit code and printed text are compared with
 * what a script author should see. The fixture's script() writes a file, play() runs files against
 * the test assets, and expectFailures() does both for a table of broken scripts. The codes checked
 * are 0 when all files pass, 1 when a file fails and 2 for bad usage. Expected messages quote
 * names and positions from the lab scenes, so changing those scenes can break these tests.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "../progress/TempFolder.h"

namespace wm {
namespace {

// An exit code of -1 means that the runner could not be started or did not end by a normal exit,
// so it matches none of the codes the tests expect.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the lab runner on the engine test scenes with `arguments`; `output` is stdout,
// with stderr too when asked for.
RunResult runLab(const std::string& arguments, bool withStderr = false) {
    // The arguments reach the shell as written, so callers put their own single quotes around
    // paths. Without stderr the output holds stdout alone, which lets tests compare it as a whole.
    std::string command =
        std::string("'") + WM_PLAYTEST_LAB_BIN + "' " + arguments + (withStderr ? " 2>&1" : " 2>/dev/null");
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    // Chunks are appended by the count that fread returns, because the buffer has no terminating
    // zero and the last chunk is usually a partial one.
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    // pclose waits for the command to end and returns a wait status, not the exit code itself. The
    // code has to be taken out of it, and a run ended by a signal stays at -1.
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Ends with a space so that callers can append file names or further options directly.
std::string assetsOption() { return std::string("--assets '") + WM_TEST_ASSETS + "' "; }

// One broken script, the line it must fail at, counted from 1, and a part of the message it must
// print.
struct FailureCase {
    const char* script;
    int line;
    const char* message;
};

class PlaytestRunnerTest : public ::testing::Test {
protected:
    // Writes the text under the given name, replacing an earlier file of that name, and returns
    // its path. The stream is a temporary that closes at the end of its statement, so the text is
    // on disk before the runner opens it.
    std::string script(const std::string& name, const std::string& text) {
        std::filesystem::path path = folder_.path() / name;
        std::ofstream(path) << text;
        return path.string();
    }
    // Plays the files in the given order within one process, so state left behind by one file
    // could reach the next. stderr is dropped.
    RunResult play(const std::vector<std::string>& files) {
        std::string arguments = assetsOption();
        for (const auto& f : files) arguments += "'" + f + "' ";
        return runLab(arguments);
    }
    // Each script fails at its line with a message holding `message`.
    void expectFailures(std::span<const FailureCase> cases) {
        for (const auto& c : cases) {
            // Every case reuses the same file name and has a run of its own, so no case depends on
            // the one before.
            std::string file = script("error.play", c.script);
            RunResult r = play({file});
            std::string prefix = "FAIL " + file + ":" + std::to_string(c.line) + ": ";
            EXPECT_EQ(r.exitCode, 1) << c.script;
            // rfind with position 0 matches only at the very start, so the failure must be the
            // first thing printed. The message itself may stand anywhere in the output.
            EXPECT_EQ(r.output.rfind(prefix, 0), 0u) << c.script << "\n" << r.output;
            EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << "\n" << r.output;
            EXPECT_NE(r.output.find("0 passed, 1 failed\n"), std::string::npos) << r.output;
        }
    }

    test::TempFolder folder_;
};

TEST_F(PlaytestRunnerTest, AFailedCheckStopsTheFileAndNamesItsLine) {
    std::string file = script("walk.play",
                              "# counts one bump\n"
                              "load Lab\n"
                              "call LabController.Bump\n"
                              "\n"
                              "expect LabController.count == 2\n"
                              "jump over the fence\n");
    RunResult r = play({file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "FAIL " + file + ":5: expected LabController.count == 2, found 1\n0 passed, 1 failed\n");
}

// Each script fails at its line with a message that says what was expected and found.
TEST_F(PlaytestRunnerTest, ScriptErrorsFailTheFileWithAClearMessage) {
    // Positions in messages count from 1: in 'HookJournal#x.updates' the class name takes 11
    // characters and '#' is the 12th, so 'x' is found at 13. Messages ending in "found: " are cut
    // there because the loader's own text follows. The oversized numbers check that digits too
    // long for an integer are reported as they were written.
    const FailureCase cases[] = {
        {"load Lab\ngallop 3\n", 2, "unknown command 'gallop'"},
        {"load Lab\nexpect shown /Lab/Stable\n", 2,
         "reference '/Lab/Stable' resolves to nothing: no object 'Stable' under /Lab"},
        {"load Lab\nexpect LabController.count == 0\nexpect HookJournal#x.updates == 1\n", 3,
         "bad reference 'HookJournal#x.updates': expected a number after '#', found 'x' at character 13"},
        {"load Lab\nexpect shown HookJournal#99999999999999999999\n", 2,
         "bad reference 'HookJournal#99999999999999999999': expected a number after '#' up to 1000000000, found "
         "99999999999999999999"},
        {"load Lab\nexpect LabControler.count == 0\n", 2,
         "unknown component class 'LabControler' (did you mean 'LabController'?)"},
        {"load Lab\ncall LabController.BumpLater soon\n", 2,
         "expected a value for 'argument of LabController.BumpLater' (number), found 'soon'"},
        {"load Lab\nset LabController.display /Lab\n", 2, "/Lab has no Label"},
        {"load Lab\nframe many\n", 2, "'frame' expects a number of frames (a whole number), found 'many'"},
        {"store text Name \"Stormy\n", 1, "unterminated text"},
        {"load Lab\ncontact /Lab\n", 2, "missing argument: 'contact' expects the object with the trigger volume"},
        {"expect shown /Lab\n", 1, "expected a loaded scene, found none"},
        {"load Stable\n", 1, "expected scene 'Stable' to load, found: "},
        {"load Lab\nads video watched\n", 2, "expected a rewarded video showing, found none"},
        {"load Lab\ncall LabController.LeaveFor \"Stable\"\nframe\n", 3,
         "expected the scene the game asked for to load, found: "},
        {"load Field\ncontact /Horse tag \"Apple\"\nexpect shown $volume\nload Field\nexpect shown $volume\n", 5,
         "reference '$volume' resolves to nothing: no trigger volume in this scene"},
        {"load Lab\nexpect usable /Canvas/HiddenButton\n", 2,
         "expected the button /Canvas/HiddenButton usable, found it unusable: hidden (inactive itself)"},
        {"load Lab\nexpect TextInput.text < \"a\"\n", 2, "expected == or != for a text field, found <"},
        {"load Lab\nexpect LabController.count == {stals}\n", 2,
         "unknown number 'stals' in '{stals}': the game declares stalls"},
    };
    expectFailures(cases);
}

// The words for the world, widgets and references say what they expected and found.
TEST_F(PlaytestRunnerTest, WorldAndWidgetChecksSayWhatTheyFound) {
    // Several rows need their setup lines to give a fixed result. Painter is disabled before the
    // texture offset is set, since its update would scroll the offset away from (1, 2). The
    // rectangle row is off by 1 against a tolerance of 0.5. Rows cut off at "(it has " or "at
    // canvas (" leave out values that depend on the scene's layout.
    const FailureCase cases[] = {
        {"load Lab\nexpect shown /Canvas/99999999999999999999999\n", 2,
         "reference '/Canvas/99999999999999999999999' resolves to nothing: no child 99999999999999999999999 under "
         "/Canvas (it has "},
        {"load Lab\nexpect shown /Lab/..\n", 2,
         "reference '/Lab/..' resolves to nothing: /Lab is at the scene root, so it has no parent"},
        {"load Lab\nexpect shown /..\n", 2, "bad reference '/..': expected an object name, found '.' at character 2"},
        {"load Field\ncontact /Horse tag \"Apple\"\nexpect tag $volume2 \"Apple\"\n", 3,
         "reference '$volume2' resolves to nothing: this file has made 1 trigger volume so far"},
        {"load Field\ncontact /Horse tag \"Apple\"\nload Field\nexpect shown $volume1\n", 4,
         "reference '$volume1' resolves to nothing: its scene is no longer loaded"},
        {"load Lab\nexpect shown $volume0\n", 2, "expected a volume number from 1 after '$volume', found '0'"},
        {"load Field\nexpect tag /Horse \"Finish\"\n", 2, "expected /Horse tagged \"Finish\", found \"Player\""},
        {"load Field\nrotate /Horse 0 90 0\nexpect facing /Horse /Gate\n", 3,
         "expected /Horse facing /Gate within 10 degrees, found 90 degrees off"},
        {"load Field\nplace /Ball 0 5 0\nexpect facing /Horse /Ball 30\n", 3,
         "expected /Ball somewhere on the ground around /Horse, found it straight above or below"},
        {"load Lab\nexpect gone /Spawner\n", 2, "expected /Spawner destroyed, found it shown"},
        {"load Lab\nexpect gone EventTrigger@/Canvas/Stick\n", 2,
         "expected EventTrigger@/Canvas/Stick destroyed, found it still on /Canvas/Stick, enabled"},
        {"load Lab\nexpect gone /Sparks/Spark\n", 2,
         "reference '/Sparks/Spark' resolves to nothing: no object 'Spark' under /Sparks"},
        {"load Field\nset Painter.enabled false\nset MeshRenderer@/Banner.mainTextureOffset (1,2)\n"
         "expect offset /Banner 1 0\n",
         4, "expected the texture offset of /Banner to be (1, 0), found (1, 2)"},
        {"load Field\nexpect material /Banner \"Gold\"\n", 2,
         "expected the material of /Banner to be \"Gold\", found \"Plain\""},
        {"load Field\nexpect material /Horse \"Plain\"\n", 2, "expected a renderer on /Horse, found none"},
        {"load Lab\nexpect rect /Canvas/Display 640 61\n", 2,
         "expected the centre of /Canvas/Display at (640, 61) within 0.5, found (640, 60)"},
        {"load Lab\nset UiRect@/Canvas/Display.position (1,2,3,4)\n", 2,
         "expected a value for 'UiRect@/Canvas/Display.position' (vector), found '(1,2,3,4)': expected (X,Y,Z)"},
        {"load Lab\nexpect UiRect@/Canvas/Display.position == (0,60.5,0)\n", 2,
         "expected UiRect@/Canvas/Display.position == (0, 60.5, 0), found (0, 60, 0)"},
        {"load Lab\nexpect UiRect@/Canvas/Display.position < (1,2)\n", 2, "expected == or != for a vector field"},
        {"load Field\nparam /Horse Sad true\n", 2,
         "expected the animator on /Horse to have a parameter 'Sad', found only Moving, Walk, Trot, Happy"},
        {"load Field\nplace /Horse /Gate 1 2\n", 2, "missing argument: 'place' expects the offset z"},
        {"load Field\nplace /Ball -100 1 6\npointer down /Ball\n", 3,
         "expected /Ball in the view of the active camera, found it at canvas ("},
    };
    expectFailures(cases);
}

TEST_F(PlaytestRunnerTest, NumbersCompareWithinTheTolerance) {
    std::string file = script("tolerance.play",
                              "store float Near 0.25005\n"
                              "expect store float Near 0.25\n"
                              "expect store float Near <= 0.25\n"
                              "store float Big 10000.5\n"
                              "expect store float Big 10000\n"
                              "store int Coins 10001\n"
                              "expect store int Coins > 10000\n"
                              "store float Far 0.2502\n"
                              "expect store float Far 0.25\n");
    RunResult r = play({file});
    EXPECT_EQ(r.output,
              "FAIL " + file + ":9: expected store float Far == 0.25, found float 0.2502\n0 passed, 1 failed\n");
}

// Every engine playtest passes in one run, and a file run after all of them still starts
// from the fresh state (fresh.play checks it).
TEST_F(PlaytestRunnerTest, TheEnginePlaytestsPassOneAfterAnother) {
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(WM_SOURCE_DIR) + "/tests/playtests/engine"))
        if (entry.path().extension() == ".play") files.push_back(entry.path().string());
    // A directory is listed in no fixed order; sorting makes the run the same on every machine.
    std::sort(files.begin(), files.end());
    // Without this an empty folder would go unnoticed, as fresh.play is added by hand below.
    ASSERT_FALSE(files.empty());
    // The folder listing already holds this file, so it plays twice: at its sorted place and again
    // at the end. The total below counts both, and it is the total that shows the second run
    // passed, since the search for its PASS line would be satisfied by the first.
    files.push_back(std::string(WM_SOURCE_DIR) + "/tests/playtests/engine/fresh.play");
    RunResult r = play(files);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const auto& f : files) EXPECT_NE(r.output.find("PASS " + f + "\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(std::to_string(files.size()) + " passed, 0 failed\n"), std::string::npos) << r.output;
}

// The failing file comes before the missing one, so the exact output shows that the run goes on
// after a failure and still reports the rest. An unreadable file counts as failed, and its message
// has no line number.
TEST_F(PlaytestRunnerTest, OneFailedFileFailsTheRun) {
    std::string good = script("good.play", "load Lab\nexpect scene Lab\n");
    std::string bad = script("bad.play", "load Lab\nexpect scene Other\n");
    RunResult r = play({good, bad, folder_.path().string() + "/missing.play"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "PASS " + good + "\nFAIL " + bad +
                            ":2: expected scene 'Other' loaded, found 'Lab' (build index 0)\n"
                            "FAIL " +
                            folder_.path().string() + "/missing.play: cannot read the file\n1 passed, 2 failed\n");
}

// A number the game declares stands for itself in words and texts, with an offset.
TEST_F(PlaytestRunnerTest, DeclaredNumbersStandInWordsAndTexts) {
    // The lab declares stalls as 3, so {stalls-1} is 2, {stalls+1} is 4 and {stalls-3} is 0, which
    // gives "Stall 0 of 3". The last two lines use braces that do not form a name with an offset;
    // a text holding them must be accepted, not rejected as an unknown number.
    std::string file = script("stalls.play",
                              "load Lab\n"
                              "set LabController.count {stalls}\n"
                              "expect LabController.count == 3\n"
                              "expect LabController.count > {stalls-1}\n"
                              "expect LabController.count < {stalls+1}\n"
                              "store text Name \"Stall {stalls-3} of {stalls}\"\n"
                              "expect store text Name \"Stall 0 of 3\"\n"
                              "store text Name \"{stalls {x y} {} {+1}\"\n"
                              "expect store text Name \"{stalls {x y} {} {+1}\"\n");
    // The exit code is enough here, because a failed check inside the script would make it 1.
    RunResult r = play({file});
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(PlaytestCommandLine, BadUsageExitsWithTwoAndAUsageLine) {
    // The three cases are no arguments at all, an option without its value and an unknown option.
    // stderr is merged in, so the usage line is found on either stream.
    for (const char* arguments : {"", "--assets", "--fast walk.play"}) {
        RunResult r = runLab(arguments, true);
        EXPECT_EQ(r.exitCode, 2) << arguments;
        EXPECT_NE(r.output.find("usage: wildmane-playtest [--assets DIR] [--verbose] FILE.play..."), std::string::npos)
            << arguments;
    }
}

TEST(PlaytestCommandLine, HelpListsTheCommandsAndChecksWithTheirMeaning) {
    // Read without stderr, so help that was asked for must go to stdout, with the usage line
    // first.
    RunResult r = runLab("--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output.rfind("usage: wildmane-playtest [--assets DIR] [--verbose] FILE.play...\n", 0), 0u) << r.output;
    // The spacing is part of the match, so realigning the help text means changing these strings
    // too.
    for (const char* line : {"  place REF X Y Z | place REF OTHER [DX DY DZ]\n",
                             "  expect gone REF                             the component or object was destroyed\n",
                             "  expect REF.Field OP VALUE ", "$volumeN"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

TEST_F(PlaytestRunnerTest, VerboseEchoesCommandsAndTheLog) {
    std::string file = script("loud.play", "load Lab\ncall LabController.Bump\n");
    // With stderr merged in, the echo and the log are found whichever stream they use. Other lines
    // may surround them, so the test searches instead of comparing the whole output.
    RunResult r = runLab(assetsOption() + "--verbose '" + file + "'", true);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find(file + ":2: call LabController.Bump"), std::string::npos) << r.output;
    // The count of 1 also shows that the run began without a saved counter, as LabController would
    // otherwise continue from it.
    EXPECT_NE(r.output.find("LabController: count 1"), std::string::npos) << r.output;
}

} // namespace
} // namespace wm
