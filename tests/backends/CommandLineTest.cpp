/*
 * Feeds argument lists to parseCommandLine and checks what comes back: the options it filled in,
 * or the exact error text when the arguments are refused. An empty error means the arguments were
 * accepted, so the longer tests assert that before they look at the options. The list starts after
 * the program name, since a bare word in first place is already refused as an unexpected argument.
 * Some rules concern a flag by itself, such as its range or form, and others concern flags
 * together, such as --frames needing --screenshot.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/CommandLine.h"

namespace wm {
namespace {

// The views point at string literals, so they stay valid after the temporary vector is gone.
ParsedCommandLine parse(std::vector<std::string_view> args) { return parseCommandLine(args); }

TEST(CommandLine, DefaultsStartTheLaunchSceneWithDemoAds) {
    auto p = parse({});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.ads, AdsMode::Demo);
    EXPECT_EQ(p.options.windowWidth, 1280);
    EXPECT_EQ(p.options.windowHeight, 720);
    EXPECT_FALSE(p.options.scene);
    EXPECT_FALSE(p.options.startsInGameplay());
    EXPECT_FALSE(p.options.screenshot);
    EXPECT_EQ(p.options.benchmarkFrames, 0);
}

TEST(CommandLine, ReadsEveryFlagInBothForms) {
    // The list mixes `--flag value` with `--flag=value`. --frames and --tap are accepted here
    // because --screenshot is given too. The seed is 2^64 - 1, the largest unsigned 64-bit value,
    // so reading it through a signed type would fail the test.
    auto p = parse({"--data", "/tmp/d", "--ads=none", "--scene", "Horse Scene", "--level", "7", "--window=800x600",
                    "--fullscreen", "--screenshot", "shot.png", "--frames=90", "--seed", "18446744073709551615",
                    "--quality", "3", "--tap", "30:640,523", "--tap=45:/Canvas/Ok"});
    // Stops the test on an error, because the optionals below are dereferenced and must hold a
    // value.
    ASSERT_EQ(p.error, "");
    const auto& o = p.options;
    EXPECT_EQ(o.dataDir->string(), "/tmp/d");
    EXPECT_EQ(o.ads, AdsMode::None);
    EXPECT_EQ(*o.scene, "Horse Scene");
    EXPECT_EQ(*o.level, 7);
    EXPECT_FALSE(o.startsInGameplay()); // --scene wins
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.screenshot->string(), "shot.png");
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
    EXPECT_EQ(*o.quality, 3);
    // Both entries are indexed below, so a wrong count has to end the test here. The part before
    // the colon is the frame: "30:640,523" becomes frame 30 at x 640, y 523, while a target
    // starting with "/" is kept as an object path.
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_EQ(o.taps[0].frame, 30);
    EXPECT_FLOAT_EQ(o.taps[0].x, 640);
    EXPECT_FLOAT_EQ(o.taps[0].y, 523);
    EXPECT_EQ(o.taps[1].path, "/Canvas/Ok");
}

TEST(CommandLine, LevelAloneTriesThatLevelInTheGameplayScene) {
    auto p = parse({"--level", "15"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.startsInGameplay());
}

TEST(CommandLine, ScreenshotFramesDefaultAndBenchmark) {
    // With no --frames given, a screenshot run gets 60.
    EXPECT_EQ(parse({"--screenshot", "a.png"}).options.frames, 60);
    auto b = parse({"--benchmark", "600"});
    ASSERT_EQ(b.error, "");
    EXPECT_EQ(b.options.benchmarkFrames, 600);
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_TRUE(parse({"-h"}).options.help);
}

TEST(CommandLine, BadFlagsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    // The whole message is compared, so a change of wording must be made here too. Form is judged
    // before range: "-5x720" reads as two numbers and fails the size limits, while "axb" holds no
    // numbers and gets the message about the form. "5:12" has neither a comma nor a leading slash
    // after its colon, so it is no tap target.
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--ads", "some"}, "--ads takes none or demo, not 'some'"},
        {{"--ads"}, "--ads needs a value"},
        {{"--level", "0"}, "--level takes a whole number from 1 to 15, not '0'"},
        {{"--level", "16"}, "--level takes a whole number from 1 to 15, not '16'"},
        {{"--level", "3x"}, "--level takes a whole number from 1 to 15, not '3x'"},
        {{"--window", "1280"}, "--window takes WIDTHxHEIGHT, for example 1280x720, not '1280'"},
        {{"--window", "10x10"}, "--window sizes must lie between 160 and 16384"},
        {{"--window", "-5x720"}, "--window sizes must lie between 160 and 16384"},
        {{"--window", "axb"}, "--window takes WIDTHxHEIGHT, for example 1280x720, not 'axb'"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 up, not '-1'"},
        {{"--benchmark", "0"}, "--benchmark takes a whole number from 1 to 1000000, not '0'"},
        {{"--quality", "4"}, "--quality takes a whole number from 1 to 3, not '4'"},
        {{"--frames", "10"}, "--frames needs --screenshot"},
        {{"--screenshot", "a.png", "--benchmark", "5"}, "--screenshot and --benchmark cannot be combined"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--scene", ""}, "--scene needs a scene name"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--tap", "5:1,2"}, "--tap needs --screenshot or --benchmark"},
        {{"--screenshot", "a.png", "--tap", "x:1,2"}, "--tap takes FRAME:X,Y or FRAME:/Path/To/Object, not 'x:1,2'"},
        {{"--screenshot", "a.png", "--tap", "5:12"}, "--tap takes FRAME:X,Y or FRAME:/Path/To/Object, not '5:12'"},
    };
    // The first argument labels a failure, so a case must hold at least one argument.
    for (const auto& c : cases) EXPECT_EQ(parse(c.args).error, c.error) << c.args.front();
}

TEST(CommandLine, UsageListsEveryFlag) {
    std::string usage = usageText();
    // A flag passes if its name occurs anywhere in the text. A new flag has to be added to this
    // list by hand to be covered.
    for (const char* flag : {"--data", "--ads", "--scene", "--level", "--window", "--fullscreen", "--screenshot",
                             "--frames", "--seed", "--benchmark", "--help", "--quality", "--tap", "--assets"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

} // namespace
} // namespace wm
