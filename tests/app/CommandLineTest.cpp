/*
 * Checks how command line arguments become launch options, and which message comes back when they
 * are refused. Each test hands a list of arguments to parse() and reads the returned value: an
 * empty error means the line was accepted, and only then are the options looked at. The tests
 * share no state, so they can run in any order. Level limits come from kLevelCount rather than a
 * written number, so the tests follow the game when levels are added. The last test reads the
 * usage text instead of parsing.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "gameplay/LevelRules.h"

namespace wm {
namespace {

// The views do not own their text, so a caller's strings must live until this call returns.
ParsedCommandLine parse(std::vector<std::string_view> args) { return parseCommandLine(args); }

TEST(CommandLine, DefaultsStartTheLaunchSceneWithDemoAds) {
    auto p = parse({});
    // ASSERT rather than EXPECT: after a refused line the options mean nothing, so the test stops
    // here.
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.launch.ads, AdsMode::Demo);
    EXPECT_EQ(p.options.launch.windowWidth, 1280);
    EXPECT_EQ(p.options.launch.windowHeight, 720);
    EXPECT_FALSE(p.options.scene);
    EXPECT_FALSE(p.options.startsInGameplay());
    EXPECT_FALSE(p.options.launch.screenshot);
    // 0 stands for no benchmark. It cannot be confused with a request, because "--benchmark 0" is
    // refused as outside 1 to 1000000.
    EXPECT_EQ(p.options.launch.benchmarkFrames, 0);
}

TEST(CommandLine, ReadsEveryFlagInBothForms) {
    // Values come both as the next argument ("--data", "/tmp/d") and joined by an equals sign
    // ("--ads=none"). --tap and --key are given twice, once in each form, to show that repeats add
    // up instead of replacing one another.
    auto p = parse({"--data",
                    "/tmp/d",
                    "--ads=none",
                    "--scene",
                    "Horse Scene",
                    "--level",
                    "7",
                    "--window=800x600",
                    "--fullscreen",
                    "--screenshot",
                    "shot.png",
                    "--frames=90",
                    "--every",
                    "6",
                    "--from=30",
                    "--seed",
                    "18446744073709551615",
                    "--quality",
                    "3",
                    "--tap",
                    "30:640,523",
                    "--tap=45:/Canvas/Ok",
                    "--hold",
                    "50:/Horse",
                    "--key",
                    "60:Up:300",
                    "--key=70:Left:12",
                    "--call",
                    "80:/Game Controller:GameplayHandlerScript.GameFail"});
    ASSERT_EQ(p.error, "");
    const auto& o = p.options.launch;
    EXPECT_EQ(o.dataDir->string(), "/tmp/d");
    EXPECT_EQ(o.ads, AdsMode::None);
    EXPECT_EQ(*p.options.scene, "Horse Scene");
    EXPECT_EQ(*p.options.level, 7);
    // The level is still stored as 7 above; naming a scene only stops it from choosing the
    // gameplay scene.
    EXPECT_FALSE(p.options.startsInGameplay()); // --scene wins
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.screenshot->string(), "shot.png");
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.every, 6);
    EXPECT_EQ(o.everyFrom, 30);
    // The largest unsigned 64-bit value, 2^64 - 1: reading the seed through a signed or narrower
    // type would lose it.
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
    EXPECT_EQ(*p.options.quality, 3);
    // The size is asserted before indexing, since a missing tap would make the reads below run
    // past the end. Taps keep the order of the command line: the first is a screen point, the
    // second an object path.
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_EQ(o.taps[0].frame, 30);
    EXPECT_FLOAT_EQ(o.taps[0].x, 640);
    EXPECT_FLOAT_EQ(o.taps[0].y, 523);
    EXPECT_EQ(o.taps[1].path, "/Canvas/Ok");
    ASSERT_TRUE(o.hold);
    EXPECT_EQ(o.hold->frame, 50);
    EXPECT_EQ(o.hold->path, "/Horse");
    ASSERT_EQ(o.keys.size(), 2u);
    EXPECT_EQ(o.keys[0].frame, 60);
    EXPECT_EQ(o.keys[0].key, "Up");
    EXPECT_EQ(o.keys[0].frames, 300);
    EXPECT_EQ(o.keys[1].key, "Left");
    ASSERT_EQ(o.calls.size(), 1u);
    // The call's text splits into frame 80, the path "/Game Controller" with its space kept, and
    // the component and operation on either side of the dot.
    EXPECT_EQ(o.calls[0].frame, 80);
    EXPECT_EQ(o.calls[0].path, "/Game Controller");
    EXPECT_EQ(o.calls[0].component, "GameplayHandlerScript");
    EXPECT_EQ(o.calls[0].operation, "GameFail");
}

TEST(CommandLine, LevelAloneTriesThatLevelInTheGameplayScene) {
    // The highest level is still accepted, as the range includes its end. The temporary string
    // lives until the whole statement ends, so its view is valid during the parse.
    auto p = parse({"--level", std::to_string(kLevelCount)});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.startsInGameplay());
}

TEST(CommandLine, ScreenshotFramesDefaultAndBenchmark) {
    // No --frames is given, so 60 is the default; the test above shows --frames=90 replacing it.
    EXPECT_EQ(parse({"--screenshot", "a.png"}).options.launch.frames, 60);
    auto b = parse({"--benchmark", "600"});
    ASSERT_EQ(b.error, "");
    EXPECT_EQ(b.options.launch.benchmarkFrames, 600);
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_TRUE(parse({"-h"}).options.help);
}

TEST(CommandLine, BadFlagsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    // Named strings, because the cases keep only a view of beyondLast, which must stay alive until
    // the loop at the end has parsed it.
    const std::string last = std::to_string(kLevelCount), beyondLast = std::to_string(kLevelCount + 1);
    // Messages are compared whole, so any rewording must be repeated here. Rows with a malformed
    // tap, hold or key also pass --screenshot or --benchmark, which leaves the value's form as the
    // only thing wrong. For --window, "-5x720" reads as two numbers and fails on size, while "axb"
    // fails on form.
    const std::vector<Case> cases{
        {{"--bogus"}, "The following argument was not expected: --bogus"},
        {{"stray"}, "The following argument was not expected: stray"},
        {{"--ads", "some"}, "--ads: some not in {none,demo}"},
        {{"--ads"}, "--ads: 1 required none|demo:{none,demo} missing"},
        {{"--level", "0"}, "--level: Value 0 not in range 1 to " + last},
        {{"--level", beyondLast}, "--level: Value " + beyondLast + " not in range 1 to " + last},
        {{"--level", "3x"}, "--level: Value 3x not in range 1 to " + last},
        {{"--window", "1280"}, "--window: takes WIDTHxHEIGHT, for example 1280x720, not '1280'"},
        {{"--window", "10x10"}, "--window: sizes must lie between 160 and 16384"},
        {{"--window", "-5x720"}, "--window: sizes must lie between 160 and 16384"},
        {{"--window", "axb"}, "--window: takes WIDTHxHEIGHT, for example 1280x720, not 'axb'"},
        {{"--seed", "-1"}, "--seed: takes a whole number from 0 up, not '-1'"},
        {{"--benchmark", "0"}, "--benchmark: Value 0 not in range 1 to 1000000"},
        {{"--quality", "4"}, "--quality: Value 4 not in range 1 to 3"},
        {{"--every", "0"}, "--every: Value 0 not in range 1 to 1000000"},
        {{"--from", "5"}, "--from requires --every"},
        {{"--frames", "10"}, "--frames requires --screenshot"},
        {{"--screenshot", "a.png", "--benchmark", "5"}, "--screenshot excludes --benchmark"},
        {{"--screenshot="}, "--screenshot: 1 required FILE missing"},
        {{"--scene", ""}, "--scene: needs a value"},
        {{"--fullscreen=yes"}, "fullscreen was given a disallowed flag override"},
        {{"--tap", "5:1,2"}, "--tap needs --screenshot or --benchmark"},
        {{"--screenshot", "a.png", "--tap", "x:1,2"}, "--tap: takes FRAME:X,Y or FRAME:/Path/To/Object, not 'x:1,2'"},
        {{"--screenshot", "a.png", "--tap", "5:12"}, "--tap: takes FRAME:X,Y or FRAME:/Path/To/Object, not '5:12'"},
        {{"--hold", "5:1,2"}, "--hold needs --screenshot or --benchmark"},
        {{"--benchmark", "5", "--hold", "5"}, "--hold: takes FRAME:X,Y or FRAME:/Path/To/Object, not '5'"},
        {{"--key", "5:Up:10"}, "--key needs --screenshot or --benchmark"},
        {{"--benchmark", "5", "--key", "5:Up"}, "--key: takes FRAME:KEY:FRAMES, for example 100:Up:600, not '5:Up'"},
        {{"--benchmark", "5", "--key", "5:Up:0"},
         "--key: takes FRAME:KEY:FRAMES, for example 100:Up:600, not '5:Up:0'"},
        {{"--benchmark", "5", "--key", "5::10"}, "--key: takes FRAME:KEY:FRAMES, for example 100:Up:600, not '5::10'"},
        {{"--call", "5:/A:B.C"}, "--call needs --screenshot or --benchmark"},
    };
    // A call names a frame, an object's path and a class's operation.
    for (const char* call : {"5:/A", "5:A:B.C", "x:/A:B.C", "5:/A:BC", "5:/A:.C", "5:/A:B.", "5:/:B.C"})
        EXPECT_EQ(parse({"--benchmark", "5", "--call", call}).error,
                  std::string("--call: takes FRAME:/PATH:Component.Operation, for example "
                              "200:/GameController:GameplayHandlerScript.GameFail, not '") +
                      call + "'");
    // EXPECT lets the remaining rows run after a failure. The first argument labels the failing
    // row, so every row needs at least one.
    for (const auto& c : cases) EXPECT_EQ(parse(c.args).error, c.error) << c.args.front();
}

// Looks for each flag's name in the help text, so a new flag has to be added to this list by hand
// to be covered.
TEST(CommandLine, UsageListsEveryFlag) {
    std::string usage = usageText();
    for (const char* flag :
         {"--data", "--ads", "--scene", "--level", "--window", "--fullscreen", "--screenshot", "--frames", "--every",
          "--from", "--seed", "--benchmark", "--help", "--quality", "--tap", "--hold", "--key", "--call", "--assets"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    // The level range is the game's own.
    EXPECT_NE(usage.find("store N (1-" + std::to_string(kLevelCount) + ")"), std::string::npos) << usage;
}

} // namespace
} // namespace wm
