#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "ScriptLine.h"
#include "platform/core/Math.h"

namespace wm {

// The arguments of one script command, read left to right. Every reader throws
// PlaytestFailure naming what was expected and what was found.
class ScriptArgs {
public:
    ScriptArgs(std::string command, std::span<const Token> tokens) : command_(std::move(command)), tokens_(tokens) {}

    [[nodiscard]] const std::string& command() const { return command_; }
    [[nodiscard]] std::size_t left() const { return tokens_.size() - next_; }
    [[nodiscard]] bool more() const { return left() > 0; }
    // The next word without taking it; empty at the end.
    [[nodiscard]] std::string_view peek() const;

    // The next word, bare or quoted; `what` names it for the message when it is missing.
    const Token& word(std::string_view what);
    // The next word, which must be one of `choices`.
    std::string keyword(std::string_view what, std::initializer_list<std::string_view> choices);
    [[nodiscard]] double number(std::string_view what);
    // Three numbers X Y Z; `what` names them for the messages ("the world" x, y, z).
    [[nodiscard]] Vec3 threeNumbers(std::string_view what);
    // Whether the next word is a number (and not a reference or a keyword).
    [[nodiscard]] bool nextIsNumber() const;
    [[nodiscard]] long long wholeNumber(std::string_view what);
    [[nodiscard]] std::uint64_t unsignedNumber(std::string_view what);
    // The next word, which must be in double quotes.
    const std::string& quotedText(std::string_view what);
    // The words not yet read.
    [[nodiscard]] std::span<const Token> rest() const { return tokens_.subspan(next_); }
    // Fails when words are left over.
    void finish() const;

private:
    std::string command_;
    std::span<const Token> tokens_;
    std::size_t next_ = 0;
};

// A decimal number written in a script; false when the text is not one.
[[nodiscard]] bool readScriptNumber(std::string_view text, double& out);
// A vector written (X,Y,Z), or (X,Y) with z 0, blanks allowed around the numbers; false
// when the text is not one.
[[nodiscard]] bool readScriptVector(std::string_view text, Vec3& out);
// A bare word of digits only, as a build index is written.
[[nodiscard]] bool isIndexWord(const Token& word);

} // namespace wm
