/*
 * Turns the words of one script command into typed values, moving a cursor over the token span as
 * words are taken. The typed readers take their token through word(), which throws when none is
 * left, then parse it and throw PlaytestFailure with the command, the expectation and the token
 * found. A reader that throws has already moved the cursor, so a caller that must choose between
 * two forms looks ahead first with peek(), nextIsNumber() or left(). finish() closes the sequence
 * by refusing leftover words. The free functions report bad text by returning false, which lets
 * them serve for probing too.
 */
#include "ScriptArgs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "PlaytestFailure.h"

namespace wm {

namespace {
std::string shown(const Token& token) { return token.quoted ? "\"" + token.text + "\"" : "'" + token.text + "'"; }

// std::from_chars skips no blanks and takes no leading '+', and the stop test refuses trailing
// text, so "12x" fails. A value too large for T comes back as an error in ec, and a minus sign
// fails when T is unsigned.
template <class T> bool readWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && stop == end && !text.empty();
}
} // namespace

bool readScriptNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    // The fixed format leaves an exponent unread, so "1e3" stops at the 'e' and fails the
    // whole-text test. "inf" and "nan" do parse, which is why isfinite is needed.
    auto [stop, ec] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
    return ec == std::errc() && stop == end && !text.empty() && std::isfinite(out);
}

bool readScriptVector(std::string_view text, Vec3& out) {
    auto trimmed = [](std::string_view t) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
        return t;
    };
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') return false;
    text = text.substr(1, text.size() - 2);
    Vec3 read;
    float* coordinates[] = {&read.x, &read.y, &read.z};
    std::size_t count = 0;
    for (bool more = true; more; ++count) {
        std::size_t comma = text.find(',');
        double value = 0;
        // The count is tested before the write below, so the fourth number of "(1,2,3,4)" is
        // refused instead of indexing past the three coordinates. "(1,,2)" fails because an empty
        // piece is no number.
        if (count == 3 || !readScriptNumber(trimmed(text.substr(0, comma)), value)) return false;
        *coordinates[count] = static_cast<float>(value);
        more = comma != std::string_view::npos;
        if (more) text.remove_prefix(comma + 1);
    }
    if (count < 2) return false;
    out = read;
    return true;
}

bool isIndexWord(const Token& word) {
    // At most eight digits, so the largest index word is 99999999 and std::stoi cannot overflow on
    // it.
    return !word.quoted && !word.text.empty() && word.text.size() < 9 &&
           std::all_of(word.text.begin(), word.text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string_view ScriptArgs::peek() const {
    return more() ? std::string_view(tokens_[next_].text) : std::string_view();
}

const Token& ScriptArgs::word(std::string_view what) {
    if (!more()) throw PlaytestFailure("missing argument: '" + command_ + "' expects " + std::string(what));
    return tokens_[next_++];
}

std::string ScriptArgs::keyword(std::string_view what, std::initializer_list<std::string_view> choices) {
    const Token& token = word(what);
    std::string list;
    for (auto choice : choices) {
        if (token.text == choice) return token.text;
        list += (list.empty() ? "" : ", ") + std::string(choice);
    }
    throw PlaytestFailure("'" + command_ + "' expects " + std::string(what) + " (" + list + "), found " + shown(token));
}

double ScriptArgs::number(std::string_view what) {
    const Token& token = word(what);
    double value = 0;
    if (!token.quoted && readScriptNumber(token.text, value)) return value;
    throw PlaytestFailure("'" + command_ + "' expects " + std::string(what) + " (a decimal number), found " +
                          shown(token));
}

Vec3 ScriptArgs::threeNumbers(std::string_view what) {
    std::string name(what);
    Vec3 out;
    // Separate statements fix the order x, y, z; as arguments of a single call the reads could run
    // in any order.
    out.x = static_cast<float>(number(name + " x"));
    out.y = static_cast<float>(number(name + " y"));
    out.z = static_cast<float>(number(name + " z"));
    return out;
}

bool ScriptArgs::nextIsNumber() const {
    double ignored = 0;
    return more() && !tokens_[next_].quoted && readScriptNumber(tokens_[next_].text, ignored);
}

long long ScriptArgs::wholeNumber(std::string_view what) {
    const Token& token = word(what);
    long long value = 0;
    if (!token.quoted && readWhole(token.text, value)) return value;
    throw PlaytestFailure("'" + command_ + "' expects " + std::string(what) + " (a whole number), found " +
                          shown(token));
}

std::uint64_t ScriptArgs::unsignedNumber(std::string_view what) {
    const Token& token = word(what);
    std::uint64_t value = 0;
    if (!token.quoted && readWhole(token.text, value)) return value;
    throw PlaytestFailure("'" + command_ + "' expects " + std::string(what) +
                          " (a whole number from 0 to 18446744073709551615), found " + shown(token));
}

const std::string& ScriptArgs::quotedText(std::string_view what) {
    const Token& token = word(what);
    if (token.quoted) return token.text;
    throw PlaytestFailure("'" + command_ + "' expects " + std::string(what) + " in double quotes, found " +
                          shown(token));
}

void ScriptArgs::finish() const {
    if (more()) throw PlaytestFailure("'" + command_ + "' takes no more arguments, found " + shown(tokens_[next_]));
}

} // namespace wm
