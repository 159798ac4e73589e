// Fuzzes playtest scripts: every line of the input is split into words, every word is read
// as each thing a command may take there (a reference, a number, a vector, a comparison, a
// build index), and then the lines run as a playtest file runs, on the game's real scenes.
// A reader must read a word or say what is wrong; a command must do what it says or fail
// with a message, never crash, throw anything else or hang. The run is bounded: the
// first kMostLines lines, a few seconds of play in all and a few scene loads.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Comparison.h"
#include "GameComponents.h"
#include "PlaytestFailure.h"
#include "PlaytestSession.h"
#include "Reference.h"
#include "ScriptArgs.h"
#include "ScriptLine.h"
#include "platform/scenefile/SceneLoader.h"

namespace {

constexpr int kMostLines = 40;
constexpr int kMostLoads = 2;
constexpr double kMostFrames = 120;    // of play in all, however they are asked for
constexpr double kLongestFrame = 0.25; // `dt`

void readWord(const wm::Token& word) {
    double number = 0;
    wm::Vec3 vector;
    (void)wm::readScriptNumber(word.text, number);
    (void)wm::readScriptVector(word.text, vector);
    (void)wm::parseCompareOp(word.text);
    (void)wm::isIndexWord(word);
    try {
        (void)wm::parseReference(word.text);
    } catch (const wm::PlaytestFailure&) {}
}

// The words after the command's name as its arguments, read by each kind of reader.
void readArguments(const std::vector<wm::Token>& words) {
    if (words.empty()) return;
    auto arguments = std::span<const wm::Token>(words).subspan(1);
    using Reader = void (*)(wm::ScriptArgs&);
    const Reader readers[] = {
        [](wm::ScriptArgs& args) { (void)args.threeNumbers("a point"); },
        [](wm::ScriptArgs& args) { (void)args.wholeNumber("a number"); },
        [](wm::ScriptArgs& args) { (void)args.unsignedNumber("a number"); },
        [](wm::ScriptArgs& args) { (void)args.quotedText("a text"); },
        [](wm::ScriptArgs& args) {
            (void)args.keyword("a word", {"yes", "no"});
        },
    };
    for (Reader read : readers) {
        wm::ScriptArgs args(words.front().text, arguments);
        try {
            read(args);
            args.finish();
        } catch (const wm::PlaytestFailure&) {}
    }
}

// The play an input may ask for: a few scene loads and kMostFrames frames, counted as the
// commands ask for them (`frame N`, `run SECONDS` at the frame length `dt` set).
class Budget {
public:
    // Whether the command stays within what is left, which it then uses up.
    bool allows(const std::vector<wm::Token>& words) {
        const std::string& name = words.front().text;
        double value = 0;
        const bool number = words.size() > 1 && wm::readScriptNumber(words[1].text, value);
        if (name == "load") return loads_++ < kMostLoads && take(1);
        if (name == "frame") return words.size() == 1 ? take(1) : number && value >= 0 && take(value);
        if (name == "run") return number && value >= 0 && take(value / frameLength_);
        if (name == "dt") {
            if (!number || !(value > 0 && value <= kLongestFrame)) return false;
            frameLength_ = value;
        }
        return true;
    }

private:
    bool take(double frames) {
        if (!(frames <= kMostFrames - frames_)) return false;
        frames_ += frames + 1;
        return true;
    }

    int loads_ = 0;
    double frames_ = 0;
    double frameLength_ = 1.0 / 60;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::vector<wm::Token>> lines;
    for (std::string line; std::getline(in, line);) {
        try {
            lines.push_back(wm::splitScriptLine(line));
        } catch (const wm::PlaytestFailure&) {
            continue;
        }
        for (const auto& word : lines.back()) readWord(word);
        readArguments(lines.back());
    }

    // One loader for all inputs: the real files are parsed once, the scenes built anew.
    static wm::SceneLoader scenes(WM_SOURCE_DIR "/assets");
    wm::PlaytestSession session(scenes, wm::registerGameComponents, false);
    Budget budget;
    int ran = 0;
    for (const auto& words : lines) {
        if (words.empty() || !budget.allows(words)) continue;
        if (++ran > kMostLines) break;
        try {
            session.run(words);
        } catch (const wm::PlaytestFailure&) {
            // A failed check or a command refused: the file would stop here; the fuzzer goes on.
        }
    }
    return 0;
}
