/*
 * Turns the argument strings into a CommandLine in two passes. In the first, CLI11 collects raw
 * values into a Values struct, and validators try out the texts that have a format of their own.
 * In the second, combine parses those texts again with the same functions, applies the rules that
 * span several flags and fills the result. The small text parsers therefore serve twice: in the
 * first pass their empty result becomes an error message, and in the second it can no longer
 * occur, so it is dereferenced without a test. The usage text is built from the same declarations
 * as the parser.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <vector>

#include "gameplay/LevelRules.h"
#include "platform/NumberText.h"

namespace wm {

namespace {

// Both limits are inclusive and hold for width and height alike: 160x16384 passes, 159x720 does
// not.
constexpr int kMinWindow = 160;
constexpr int kMaxWindow = 16384;
// The shared upper limit of --frames, --every, --from and --benchmark.
constexpr int kMostFrames = 1'000'000;
constexpr int kDefaultScreenshotFrames = 60;

// Folds the success flag and the out parameter of readNumberText into one optional. The type
// argument picks what is read: int for frames and sizes, float for canvas points, std::uint64_t
// for the seed.
template <class T> std::optional<T> number(std::string_view text) {
    T value{};
    if (!readNumberText(text, value)) return std::nullopt;
    return value;
}

struct WindowSize {
    int width = 0, height = 0;
};

// Splits at the first 'x', so "1280x720" gives 1280 and 720. Only the form is judged here; the
// limits are tested by kWindow, so a caller that skips that validator can get any two ints.
std::optional<WindowSize> windowSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = number<int>(text.substr(0, x));
    auto h = number<int>(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

// Serves both --tap and --hold. "12:640,360" gives frame 12 and the point 640,360 with an empty
// path; "12:/Canvas/Play" gives frame 12, the point 0,0 and the path.
std::optional<Tap> tap(std::string_view text) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto frame = number<int>(text.substr(0, colon));
    std::string_view where = text.substr(colon + 1);
    if (!frame || *frame < 0) return std::nullopt;
    // Tested before the comma is looked for, so a path may itself contain commas, and further
    // colons too, as only the first one splits the text. A lone "/" names no object; it falls
    // through and fails for want of a comma.
    if (where.starts_with("/") && where.size() > 1) return Tap{*frame, 0, 0, std::string(where)};
    auto comma = where.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = number<float>(where.substr(0, comma));
    auto y = number<float>(where.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Tap{*frame, *x, *y, {}};
}

// FRAME:KEY:FRAMES, the key named as SDL names it.
std::optional<KeyHold> keyHold(std::string_view text) {
    // The outer two colons delimit the key, so a key that is itself a colon still works: in
    // "100:::5" they stand at 3 and 5, which leaves ":" between them. With a single colon both
    // searches find the same position, and the text is refused.
    auto first = text.find(':');
    auto last = text.rfind(':');
    if (first == std::string_view::npos || last == first) return std::nullopt;
    auto frame = number<int>(text.substr(0, first));
    auto frames = number<int>(text.substr(last + 1));
    std::string_view key = text.substr(first + 1, last - first - 1);
    // The start frame may be 0, but the hold must last at least one frame. Whether the key name
    // exists is not tested here.
    if (!frame || *frame < 0 || !frames || *frames < 1 || key.empty()) return std::nullopt;
    return KeyHold{*frame, std::string(key), *frames};
}

// FRAME:/PATH:Component.Operation
std::optional<ScriptedCall> scriptedCall(std::string_view text) {
    // "200:/GameController:GameplayHandlerScript.GameFail" splits at its outer colons into frame
    // 200, the path "/GameController" and the call. The call then splits at its first dot, so dots
    // in the path do no harm and later dots stay in the operation's name.
    auto first = text.find(':');
    auto last = text.rfind(':');
    if (first == std::string_view::npos || last == first) return std::nullopt;
    auto frame = number<int>(text.substr(0, first));
    std::string_view path = text.substr(first + 1, last - first - 1);
    std::string_view call = text.substr(last + 1);
    auto dot = call.find('.');
    // The frame is tested for presence before it is dereferenced, so the order of these conditions
    // matters. The two dot positions at the end refuse an empty component and an empty operation.
    if (!frame || *frame < 0 || !path.starts_with("/") || path.size() < 2 || dot == std::string_view::npos ||
        dot == 0 || dot + 1 == call.size())
        return std::nullopt;
    return ScriptedCall{*frame, std::string(path), std::string(call.substr(0, dot)), std::string(call.substr(dot + 1))};
}

// A validator from a check that returns what is wrong with a value, or "".
CLI::Validator checked(std::string description, std::function<std::string(const std::string&)> check) {
    // CLI11 hands a validator a string it may rewrite, and takes an empty return value as success.
    // Passing it on as const keeps the checks from changing what is stored, so combine parses the
    // very text that was checked here.
    return CLI::Validator([check](std::string& value) { return check(value); }, std::move(description));
}

const CLI::Validator kWindow = checked("", [](const std::string& value) -> std::string {
    auto size = windowSize(value);
    if (!size) return "takes WIDTHxHEIGHT, for example 1280x720, not '" + value + "'";
    if (size->width < kMinWindow || size->height < kMinWindow || size->width > kMaxWindow || size->height > kMaxWindow)
        return "sizes must lie between " + std::to_string(kMinWindow) + " and " + std::to_string(kMaxWindow);
    return {};
});

const CLI::Validator kTap = checked("", [](const std::string& value) -> std::string {
    return tap(value) ? "" : "takes FRAME:X,Y or FRAME:/Path/To/Object, not '" + value + "'";
});

const CLI::Validator kKey = checked("", [](const std::string& value) -> std::string {
    return keyHold(value) ? "" : "takes FRAME:KEY:FRAMES, for example 100:Up:600, not '" + value + "'";
});

const CLI::Validator kCall = checked("", [](const std::string& value) -> std::string {
    return scriptedCall(value) ? ""
                               : "takes FRAME:/PATH:Component.Operation, for example "
                                 "200:/GameController:GameplayHandlerScript.GameFail, not '" +
                                     value + "'";
});

const CLI::Validator kSeed = checked("", [](const std::string& value) -> std::string {
    return number<std::uint64_t>(value) ? "" : "takes a whole number from 0 up, not '" + value + "'";
});

// Needed because combine takes an empty string to mean that the flag was not given: an empty
// --scene value would otherwise be ignored without a word.
const CLI::Validator kNotEmpty =
    checked("", [](const std::string& value) -> std::string { return value.empty() ? "needs a value" : ""; });

// The raw values, turned into the command line once all are read.
struct Values {
    // The options write straight into these members, so the struct must stay in place for as long
    // as the app parses. An empty string or optional means that the flag was absent; ads starts
    // with its default instead.
    std::string data, assets, ads = "demo", scene, window, screenshot;
    std::optional<int> level, quality, frames, benchmark, every, from;
    std::string seed;
    std::vector<std::string> taps;
    std::string hold;
    std::vector<std::string> keys;
    std::vector<std::string> calls;
    bool fullscreen = false;
};

// The flags, their help texts and how they go together.
std::unique_ptr<CLI::App> declare(Values& v) {
    // CLI::App adds --help by itself; parsing that flag throws CallForHelp, which parseCommandLine
    // catches. The app owns its options, so the raw pointers kept below for needs and excludes
    // stay valid with it.
    auto app = std::make_unique<CLI::App>("Wildmane, a 3D horse game.", "wildmane");
    app->get_formatter()->column_width(26);
    app->add_option("--data", v.data,
                    "folder of the saved progress and analytics.jsonl\n"
                    "(default: the user's data folder, ~/.local/share/wildmane/)")
        ->type_name("DIR")
        ->check(kNotEmpty);
    app->add_option("--assets", v.assets, "folder of the scenes, fonts and sounds (default: the built-in one)")
        ->type_name("DIR")
        ->check(kNotEmpty);
    app->add_option("--ads", v.ads, "ads service: demo placeholders (default) or none")
        ->type_name("none|demo")
        ->check(CLI::IsMember({"none", "demo"}));
    app->add_option("--scene", v.scene, "start with this scene instead of the loading scene")
        ->type_name("NAME")
        ->check(kNotEmpty);
    app->add_option("--level", v.level,
                    "store N (1-" + std::to_string(kLevelCount) +
                        ") as the current level and unlock the levels up to it\n"
                        "(in the saved progress); without --scene this starts\n"
                        "that level in the gameplay scene")
        ->type_name("N")
        ->check(CLI::Range(1, kLevelCount));
    app->add_option("--window", v.window, "window size (default 1280x720)")->type_name("WxH")->check(kWindow);
    // Without the override, --fullscreen=false is an error and not a second way to switch the flag
    // off.
    app->add_flag("--fullscreen", v.fullscreen, "full screen at the desktop's resolution")->disable_flag_override();
    app->add_option("--quality", v.quality, "graphics quality (default: the saved setting)")
        ->type_name("1|2|3")
        ->check(CLI::Range(1, 3));
    auto* screenshot =
        app->add_option("--screenshot", v.screenshot, "run frames at 1/60 s, save the last one as a PNG, quit")
            ->type_name("FILE")
            ->check(kNotEmpty);
    app->add_option("--frames", v.frames,
                    "frames before the screenshot (default " + std::to_string(kDefaultScreenshotFrames) + ")")
        ->type_name("N")
        ->check(CLI::Range(1, kMostFrames))
        ->needs(screenshot);
    // Does not need --screenshot, unlike --frames, because the frames can go into the data folder.
    auto* every = app->add_option("--every", v.every,
                                  "also save every K-th frame as a PNG: beside the screenshot\n"
                                  "as FILE-NNNNNN.png, else into the data folder's frames/")
                      ->type_name("K")
                      ->check(CLI::Range(1, kMostFrames));
    app->add_option("--from", v.from, "with --every: the first frame saved (default 0)")
        ->type_name("N")
        ->check(CLI::Range(0, kMostFrames))
        ->needs(every);
    app->add_option("--seed", v.seed, "seed of the random numbers (default: from the clock)")
        ->type_name("N")
        ->check(kSeed);
    // A benchmark and a screenshot cannot be asked for together, so at most one of them is set
    // when combine runs.
    app->add_option("--benchmark", v.benchmark,
                    "run N frames, print frame-time percentiles, triangles,\nstart-up times and peak memory")
        ->type_name("N")
        ->check(CLI::Range(1, kMostFrames))
        ->excludes(screenshot);
    // A vector option would otherwise go on taking the arguments after its first value. With extra
    // arguments off, each --tap takes exactly one, and the flag is repeated for more; --key and
    // --call work the same way.
    app->add_option("--tap", v.taps,
                    "with --screenshot or --benchmark: click canvas point X,Y\n"
                    "(1280x720 units) or the object at a scene path in frame N;\n"
                    "may be given more than once")
        ->type_name("N:X,Y|N:/PATH")
        ->check(kTap)
        ->allow_extra_args(false);
    app->add_option("--hold", v.hold,
                    "with --screenshot or --benchmark: put a finger down on canvas\n"
                    "point X,Y or the object at a scene path in frame N and\n"
                    "keep it there to the end (a finger held on the horse)")
        ->type_name("N:X,Y|N:/PATH")
        ->check(kTap);
    app->add_option("--key", v.keys,
                    "with --screenshot or --benchmark: hold the key named KEY\n"
                    "(Up, Left, W, ...) from frame N for FRAMES frames;\n"
                    "may be given more than once")
        ->type_name("N:KEY:FRAMES")
        ->check(kKey)
        ->allow_extra_args(false);
    app->add_option("--call", v.calls,
                    "with --screenshot or --benchmark: call the operation of the\n"
                    "component on the object at a scene path in frame N, as a\n"
                    "control bound to it would (a level's end); may be given\n"
                    "more than once")
        ->type_name("N:/PATH:Class.Op")
        ->check(kCall)
        ->allow_extra_args(false);
    app->footer(
        "in the game: mouse, touch or keyboard (arrows/WASD move, Tab and Enter press buttons,\n"
        "Escape pauses or goes back, F12 saves a screenshot into the data folder)");
    return app;
}

// What the flags say together, once each is known to be good on its own.
std::string combine(const Values& v, CommandLine& out) {
    // Returns at the first broken rule, leaving out partly filled: scene, level and quality are
    // copied last and are then still unset.
    LaunchOptions& launch = out.launch;
    if (!v.data.empty()) launch.dataDir = std::filesystem::path(v.data);
    if (!v.assets.empty()) launch.assetsDir = std::filesystem::path(v.assets);
    launch.ads = v.ads == "none" ? AdsMode::None : AdsMode::Demo;
    if (!v.window.empty()) {
        // The dereference relies on kWindow having accepted this same text during parsing; the
        // taps, keys and calls below rely on their validators likewise.
        WindowSize size = *windowSize(v.window);
        launch.windowWidth = size.width;
        launch.windowHeight = size.height;
    }
    launch.fullscreen = v.fullscreen;
    if (!v.screenshot.empty()) {
        launch.screenshot = std::filesystem::path(v.screenshot);
        launch.frames = v.frames.value_or(kDefaultScreenshotFrames);
    }
    // 0 stands for "not given" here and for the benchmark, which is unambiguous because both
    // ranges start at 1.
    launch.every = v.every.value_or(0);
    launch.everyFrom = v.from.value_or(0);
    if (!v.seed.empty()) launch.seed = number<std::uint64_t>(v.seed);
    launch.benchmarkFrames = v.benchmark.value_or(0);
    for (const auto& text : v.taps) launch.taps.push_back(*tap(text));
    // Checked here because CLI11's needs would demand every option it lists, while either of these
    // two is enough. --hold, --key and --call follow the same rule.
    if (!launch.taps.empty() && !launch.screenshot && !launch.benchmarkFrames)
        return "--tap needs --screenshot or --benchmark";
    if (!v.hold.empty()) launch.hold = tap(v.hold);
    if (launch.hold && !launch.screenshot && !launch.benchmarkFrames) return "--hold needs --screenshot or --benchmark";
    for (const auto& text : v.keys) launch.keys.push_back(*keyHold(text));
    if (!launch.keys.empty() && !launch.screenshot && !launch.benchmarkFrames)
        return "--key needs --screenshot or --benchmark";
    for (const auto& text : v.calls) launch.calls.push_back(*scriptedCall(text));
    if (!launch.calls.empty() && !launch.screenshot && !launch.benchmarkFrames)
        return "--call needs --screenshot or --benchmark";
    if (!v.scene.empty()) out.scene = v.scene;
    out.level = v.level;
    out.quality = v.quality;
    return {};
}

} // namespace

ParsedCommandLine parseCommandLine(std::span<const std::string_view> args) {
    ParsedCommandLine result;
    // Declared before the app so that it is destroyed after it, as the app's options refer to its
    // members.
    Values values;
    auto app = declare(values);
    // CLI11 takes the arguments last to first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise asking for help
    // would be reported as an error. On both paths combine is skipped, and the launch options keep
    // their defaults.
    try {
        app->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.options.help = true;
        return result;
    } catch (const CLI::ParseError& e) {
        result.error = e.what();
        return result;
    }
    result.error = combine(values, result.options);
    return result;
}

std::string usageText() {
    // Serves only as something for the options to bind to; nothing is parsed, so the text does not
    // depend on the arguments given.
    Values values;
    return declare(values)->help();
}

} // namespace wm
