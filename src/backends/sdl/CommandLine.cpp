/*
 * Turns the words of a command line into launch options, or into the message for the first error
 * found. The main loop splits each word into flag and value and looks the flag up in a table that
 * says whether it takes one. Switches are set on the spot; flags with values go to the parser,
 * which converts, checks and stores them. Rules that involve several flags wait until all words
 * are read, so flags may come in any order. An error may leave the options partly filled, so the
 * error must be looked at before they are used.
 */
#include "backends/sdl/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace wm {

namespace {

// Both limits are allowed themselves: a side of 160 or 16384 passes, 159 or 16385 does not.
constexpr int kMinWindow = 160;
constexpr int kMaxWindow = 16384;
constexpr int kDefaultScreenshotFrames = 60;
// The usage text spells out this limit and the default frame count as plain text, so a change here
// needs one there too.
constexpr int kLastLevel = 15;

template <class T> std::optional<T> number(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12" is read, while "12x", " 12", "+12", an empty text
    // and a value too large for T all give nullopt.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Writes straight into the options it was given, which must outlive it. A repeated flag replaces
// its earlier value, except that taps add up.
class Parser {
public:
    explicit Parser(LaunchOptions& options) : o_(options) {}

    // Applies one flag with its value (empty for switches); an error message or "".
    [[nodiscard]] std::string apply(std::string_view flag, std::string_view value) {
        // Paths are stored unchecked here, even an empty one as from "--data=", and finish()
        // refuses the empty ones.
        if (flag == "--data") o_.dataDir = std::filesystem::path(value);
        else if (flag == "--assets") o_.assetsDir = std::filesystem::path(value);
        else if (flag == "--ads") return ads(value);
        else if (flag == "--scene") return scene(value);
        else if (flag == "--level") return ranged(flag, value, 1, kLastLevel, o_.level);
        else if (flag == "--window") return window(value);
        else if (flag == "--screenshot") o_.screenshot = std::filesystem::path(value);
        else if (flag == "--frames") return ranged(flag, value, 1, 1'000'000, frames_);
        else if (flag == "--seed") return seed(value);
        else if (flag == "--benchmark") return benchmark(value);
        else if (flag == "--quality") return ranged(flag, value, 1, 3, o_.quality);
        else if (flag == "--tap") return tap(value);
        // A flag without a branch above ends here as a success, so one added to knownFlags() but
        // not to this chain would be accepted and ignored.
        return {};
    }

    // Checks the flags against each other once all are read.
    [[nodiscard]] std::string finish() {
        // The checks stop at the first failure, so their order decides which message is shown when
        // several rules are broken.
        if (frames_ && !o_.screenshot) return "--frames needs --screenshot";
        if (o_.screenshot && o_.benchmarkFrames) return "--screenshot and --benchmark cannot be combined";
        if (o_.screenshot && o_.screenshot->empty()) return "--screenshot needs a file name";
        if (o_.dataDir && o_.dataDir->empty()) return "--data needs a folder";
        if (o_.assetsDir && o_.assetsDir->empty()) return "--assets needs a folder";
        // The frame count is held apart until now so that a given one can be told from none:
        // --screenshot alone runs 60 frames, with --frames 5 it runs 5.
        if (o_.screenshot) o_.frames = frames_.value_or(kDefaultScreenshotFrames);
        if (!o_.taps.empty() && !o_.screenshot && !o_.benchmarkFrames) return "--tap needs --screenshot or --benchmark";
        return {};
    }

private:
    std::string ads(std::string_view value) {
        if (value == "none") o_.ads = AdsMode::None;
        else if (value == "demo") o_.ads = AdsMode::Demo;
        else return "--ads takes none or demo, not '" + std::string(value) + "'";
        return {};
    }
    std::string scene(std::string_view value) {
        if (value.empty()) return "--scene needs a scene name";
        o_.scene = std::string(value);
        return {};
    }
    std::string window(std::string_view value) {
        // Split at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2"
        // as the height, which is no number. Without an 'x' both stay empty and share the same
        // message.
        auto x = value.find('x');
        auto w = x == std::string_view::npos ? std::nullopt : number<int>(value.substr(0, x));
        auto h = x == std::string_view::npos ? std::nullopt : number<int>(value.substr(x + 1));
        if (!w || !h) return "--window takes WIDTHxHEIGHT, for example 1280x720, not '" + std::string(value) + "'";
        if (*w < kMinWindow || *h < kMinWindow || *w > kMaxWindow || *h > kMaxWindow)
            return "--window sizes must lie between " + std::to_string(kMinWindow) + " and " +
                   std::to_string(kMaxWindow);
        // Stored once both sides have passed, so a bad height never leaves a new width behind.
        o_.windowWidth = *w;
        o_.windowHeight = *h;
        return {};
    }
    std::string tap(std::string_view value) {
        // The first colon ends the frame number, so an object's path may hold more colons.
        // "30:640,360" gives frame 30 and the point 640, 360.
        auto colon = value.find(':');
        auto bad = "--tap takes FRAME:X,Y or FRAME:/Path/To/Object, not '" + std::string(value) + "'";
        if (colon == std::string_view::npos) return bad;
        auto frame = number<int>(value.substr(0, colon));
        std::string_view where = value.substr(colon + 1);
        if (!frame || *frame < 0) return bad;
        // A leading slash marks a path, whose tap carries 0, 0 as its point; a tap by point
        // carries an empty path instead. A lone "/" falls through to the point form and is refused
        // for want of a comma.
        if (where.starts_with("/") && where.size() > 1) {
            o_.taps.push_back({*frame, 0, 0, std::string(where)});
            return {};
        }
        auto comma = where.find(',');
        auto x = comma == std::string_view::npos ? std::nullopt : number<float>(where.substr(0, comma));
        auto y = comma == std::string_view::npos ? std::nullopt : number<float>(where.substr(comma + 1));
        if (!x || !y) return bad;
        // Taps are kept in the order given, not sorted by frame.
        o_.taps.push_back({*frame, *x, *y, {}});
        return {};
    }
    std::string seed(std::string_view value) {
        // Read as unsigned, so "-1" is refused instead of wrapping round to a huge seed.
        auto s = number<std::uint64_t>(value);
        if (!s) return "--seed takes a whole number from 0 up, not '" + std::string(value) + "'";
        o_.seed = *s;
        return {};
    }
    std::string benchmark(std::string_view value) {
        std::optional<int> n;
        // An empty error means that n was set, which makes reading it below valid.
        if (auto error = ranged("--benchmark", value, 1, 1'000'000, n); !error.empty()) return error;
        o_.benchmarkFrames = *n;
        return {};
    }
    // Both ends count as inside: for --level, 1 and 15 pass and 16 is refused. On an error, out
    // keeps what it held.
    static std::string ranged(std::string_view flag, std::string_view value, int low, int high,
                              std::optional<int>& out) {
        auto n = number<int>(value);
        if (!n || *n < low || *n > high)
            return std::string(flag) + " takes a whole number from " + std::to_string(low) + " to " +
                   std::to_string(high) + ", not '" + std::string(value) + "'";
        out = *n;
        return {};
    }

    LaunchOptions& o_;
    std::optional<int> frames_;
};

// Flags that take a value, and switches.
const std::map<std::string_view, bool, std::less<>>& knownFlags() {
    static const std::map<std::string_view, bool, std::less<>> flags{
        {"--data", true},    {"--assets", true},     {"--ads", true},         {"--scene", true}, {"--level", true},
        {"--window", true},  {"--screenshot", true}, {"--frames", true},      {"--seed", true},  {"--benchmark", true},
        {"--quality", true}, {"--tap", true},        {"--fullscreen", false}, {"--help", false}, {"-h", false}};
    return flags;
}

} // namespace

// Expects the arguments without the program's name, which would be reported as an unexpected
// argument.
ParsedCommandLine parseCommandLine(std::span<const std::string_view> args) {
    ParsedCommandLine result;
    Parser parser(result.options);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view flag = arg;
        std::optional<std::string_view> value;
        // Only the first '=' splits, so "--data=a=b" has the value "a=b". A single-dash word is
        // not split, which makes "-h=1" an unknown option.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            flag = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        auto known = knownFlags().find(flag);
        if (known == knownFlags().end()) {
            result.error = arg.starts_with("-") ? "unknown option '" + std::string(arg) + "'"
                                                : "unexpected argument '" + std::string(arg) + "'";
            return result;
        }
        bool takesValue = known->second;
        if (!takesValue) {
            // Tests whether a value was given, not whether it holds text: "--help=" is refused
            // too.
            if (value) {
                result.error = std::string(flag) + " takes no value";
                return result;
            }
            if (flag == "--fullscreen") result.options.fullscreen = true;
            else result.options.help = true;
            // Help does not end the reading, so a mistake in a later word is still reported.
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                result.error = std::string(flag) + " needs a value";
                return result;
            }
            // The next word is taken whatever it looks like, and the loop then skips it: in
            // "--level --seed" the level gets "--seed" and fails as no number.
            value = args[++i];
        }
        if (result.error = parser.apply(flag, *value); !result.error.empty()) return result;
    }
    result.error = parser.finish();
    return result;
}

std::string usageText() {
    return "usage: wildmane [options]\n"
           "  --data DIR           folder of the saved progress and analytics.jsonl\n"
           "                       (default: the user's data folder, ~/.local/share/wildmane/)\n"
           "  --assets DIR         folder of the scenes, fonts and sounds (default: the built-in one)\n"
           "  --ads none|demo      ads service: demo placeholders (default) or none\n"
           "  --scene NAME         start with this scene instead of the loading scene\n"
           "  --level N            store N (1-15) as the current level first; without --scene\n"
           "                       this starts that level in the gameplay scene\n"
           "  --window WxH         window size (default 1280x720)\n"
           "  --fullscreen         full screen at the desktop's resolution\n"
           "  --quality 1|2|3      graphics quality (default: the saved setting)\n"
           "  --screenshot FILE    run frames at 1/60 s, save the last one as a PNG, quit\n"
           "  --frames N           frames before the screenshot (default 60)\n"
           "  --seed N             seed of the random numbers (default: from the clock)\n"
           "  --benchmark N        run N frames, print frame-time percentiles and peak memory\n"
           "  --tap N:X,Y          with --screenshot or --benchmark: click canvas point X,Y\n"
           "  --tap N:/PATH        (1280x720 units) or the object at a scene path in frame N;\n"
           "                       may be given more than once\n"
           "  --help               this text\n"
           "in the game: mouse, touch or keyboard (arrows/WASD move, Escape pauses or goes back,\n"
           "F12 saves a screenshot into the data folder)\n";
}

} // namespace wm
