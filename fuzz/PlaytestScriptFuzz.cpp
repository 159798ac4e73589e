// Fuzzes the reading of playtest scripts: every line of the input is split into words,
// and every word is read as each thing a command may take there (a reference, a number,
// a vector, a comparison, a build index). Each reader must either read it or say what
// is wrong, never crash or throw anything else.
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Comparison.h"
#include "PlaytestFailure.h"
#include "Reference.h"
#include "ScriptArgs.h"
#include "ScriptLine.h"

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line);) {
        std::vector<wm::Token> words;
        try {
            words = wm::splitScriptLine(line);
        } catch (const wm::PlaytestFailure&) {
            continue;
        }
        for (const auto& word : words) readWord(word);
        readArguments(words);
    }
    return 0;
}
