/*
 * Turns the text of one reference into a Reference, checking only its form; no scene is looked at
 * here. A single cursor moves left to right: first the start (a path, a volume or a component
 * class), then the steps until the end or a ')'. A reference in parentheses after '@' is read by
 * the same code on the same text, so the parser calls itself and goes on from where the inner one
 * stopped. Bad text throws PlaytestFailure quoting the whole reference.
 */
#include "Reference.h"

#include <cctype>

#include "PlaytestFailure.h"

namespace wm {

namespace {
// The cast matters: the character functions of the C library are undefined for negative values,
// which a plain char can hold for non-ASCII text.
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Recursive descent over the text of one reference.
class ReferenceParser {
public:
    explicit ReferenceParser(std::string_view text) : text_(text) {}

    // The inner reading stops at a ')' without judging it. At the outermost level nothing was
    // opened, so "/A)" ends up here and is refused.
    Reference whole() {
        Reference r = reference();
        if (!atEnd()) fail("the end of the reference");
        return r;
    }

private:
    // For a reference in parentheses, begin is not 0: in "Button@(/A/B).x" the inner one begins at
    // 8 and its text is "/A/B". Step positions count from begin, so they fit that shorter text.
    Reference reference() {
        std::size_t begin = pos_;
        Reference r;
        startOf(r);
        steps(r, begin);
        r.text = std::string(text_.substr(begin, pos_ - begin));
        return r;
    }

    void startOf(Reference& r) {
        if (peek() == '/') {
            r.start = Reference::Start::Path;
            // A '..' ends the path: it is a step to the parent of what the path names.
            r.path = path(Parents::End);
        } else if (take('$')) {
            r.start = Reference::Start::Volume;
            volumeOf(r);
        } else if (isNameStart(peek())) {
            r.start = Reference::Start::Component;
            r.typeName = name();
            pickOf(r);
        } else {
            fail("'/', '$volume' or a component class name");
        }
    }

    // `$volume` or `$volumeN`.
    void volumeOf(Reference& r) {
        constexpr std::string_view kVolume = "volume";
        std::size_t begin = pos_;
        while (!atEnd() && isNameChar(peek())) ++pos_;
        // The whole word is read before it is judged, so that an error can quote all of it. The
        // cursor then goes back to just after "volume" to read the digits: "$volume12" gives 12.
        std::string_view variable = text_.substr(begin, pos_ - begin);
        if (!variable.starts_with(kVolume))
            throw PlaytestFailure("bad reference '" + std::string(text_) + "': unknown variable '$" +
                                  std::string(variable) + "' (there are $volume and $volumeN)");
        if (variable.size() == kVolume.size()) return;
        pos_ = begin + kVolume.size();
        r.volume = number("a volume number after '$volume'");
        // Zero already means the last volume made, so "$volume0" must be refused rather than taken
        // for "$volume". Letters after the digits, as in "$volume2x", are refused too.
        if (r.volume == 0 || (!atEnd() && isNameChar(peek())))
            throw PlaytestFailure("bad reference '" + std::string(text_) +
                                  "': expected a volume number from 1 after "
                                  "'$volume', found '" +
                                  std::string(variable.substr(kVolume.size())) + "'");
    }

    // With neither '#' nor '@' the pick stays Only, which demands exactly one such component in
    // the scene.
    void pickOf(Reference& r) {
        if (take('#')) {
            r.pick = Reference::Pick::Nth;
            r.nth = number("a number after '#'");
        } else if (take('@')) {
            if (peek() == '/') {
                r.pick = Reference::Pick::OnPath;
                // Here '..' stays in the path: "Door@/A/.." means the Door on the parent of A. The
                // path also takes every further name, so a child of the component's object needs
                // the other form, "Door@(/A)/B".
                r.path = path(Parents::Within);
            } else if (take('(')) {
                r.pick = Reference::Pick::OnReference;
                r.on = std::make_shared<Reference>(reference());
                if (!take(')')) fail("')' closing the reference after '@('");
            } else {
                fail("a path '/A/B' or '(REF)' after '@'");
            }
        }
    }

    void steps(Reference& r, std::size_t begin) {
        while (!atEnd() && peek() != ')') {
            ReferenceStep s;
            // Taken before the separator is consumed, so the text before this position is the
            // reference without this step: in "/A.pos[1]" the entry step is at 6, after "/A.pos".
            s.at = pos_ - begin;
            if (take('.')) {
                s.kind = ReferenceStep::Kind::Field;
                s.name = name();
            } else if (take('[')) {
                s.kind = ReferenceStep::Kind::Entry;
                s.entry = number("an entry number after '['");
                if (!take(']')) fail("']' after the entry number");
            } else if (take('/')) {
                if (atParent()) {
                    s.kind = ReferenceStep::Kind::Parent;
                    pos_ += 2;
                } else {
                    s.kind = ReferenceStep::Kind::Child;
                    s.name = segment();
                }
            } else {
                fail("'.Field', '[N]', '/Child' or '/..'");
            }
            r.steps.push_back(std::move(s));
        }
    }

    // Whether a '..' segment belongs to the path or ends it.
    enum class Parents { Within, End };

    // "/A/B/C": every segment up to a '.', '[', ']' or a ')' that closes nothing.
    std::string path(Parents parents) {
        std::string out;
        while (take('/')) {
            if (!atParent()) {
                out += "/" + segment();
            } else if (parents == Parents::Within) {
                out += "/..";
                pos_ += 2;
            } else {
                if (out.empty()) fail("an object name");
                // For "/A/B/.." the path is "/A/B" and the cursor returns to the slash at 4, where
                // steps() reads the parent step.
                --pos_; // the '/' starts the parent step
                break;
            }
        }
        return out;
    }

    // At a ".." segment: two dots, then the end of the segment.
    [[nodiscard]] bool atParent() const {
        // The cursor never passes the end, so substr cannot throw, and the size test comes first
        // to keep the index in range.
        return text_.substr(pos_, 2) == ".." &&
               (pos_ + 2 == text_.size() || std::string_view("/.[)").find(text_[pos_ + 2]) != std::string_view::npos);
    }

    std::string segment() {
        std::size_t begin = pos_;
        int depth = 0; // parentheses opened in the name itself, as in "Spark(Clone)"
        for (; !atEnd(); ++pos_) {
            char c = peek();
            if (c == '/' || c == '.' || c == '[' || c == ']') break;
            if (c == '(') ++depth;
            // A ')' that matches a '(' in the name is part of it; one with none open ends the
            // segment. In "@(/Spark(Clone))" the first ')' belongs to the name and the second
            // closes the '@('.
            if (c == ')' && depth-- == 0) break;
        }
        if (pos_ == begin) fail("an object name or a child number");
        return std::string(text_.substr(begin, pos_ - begin));
    }

    std::string name() {
        std::size_t begin = pos_;
        if (!isNameStart(peek())) fail("a name");
        while (!atEnd() && isNameChar(peek())) ++pos_;
        return std::string(text_.substr(begin, pos_ - begin));
    }

    std::size_t number(std::string_view what) {
        constexpr std::size_t kLargest = 1'000'000'000;
        std::size_t begin = pos_;
        std::size_t value = 0;
        bool tooLarge = false;
        for (; !atEnd() && std::isdigit(static_cast<unsigned char>(peek())); ++pos_) {
            // Once the value is too large it stops growing, so it cannot overflow a 64-bit size_t,
            // but the digits are still consumed so that the error quotes them all. The test after
            // the loop catches a last digit that went over, as in 1000000001.
            tooLarge = tooLarge || value > kLargest;
            if (!tooLarge) value = value * 10 + static_cast<std::size_t>(peek() - '0');
        }
        if (pos_ == begin) fail(what);
        if (tooLarge || value > kLargest)
            throw PlaytestFailure("bad reference '" + std::string(text_) + "': expected " + std::string(what) +
                                  " up to " + std::to_string(kLargest) + ", found " +
                                  std::string(text_.substr(begin, pos_ - begin)));
        return value;
    }

    [[noreturn]] void fail(std::string_view expected) const {
        std::string found =
            atEnd() ? "the end" : "'" + std::string(1, peek()) + "' at character " + std::to_string(pos_ + 1);
        throw PlaytestFailure("bad reference '" + std::string(text_) + "': expected " + std::string(expected) +
                              ", found " + found);
    }

    [[nodiscard]] bool atEnd() const { return pos_ >= text_.size(); }
    // Giving '\0' at the end lets callers compare or classify the next character without testing
    // for the end first.
    [[nodiscard]] char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    bool take(char c) {
        if (peek() != c || atEnd()) return false;
        ++pos_;
        return true;
    }

    // Only a view: the text must outlive the parser. The Reference it returns holds its own
    // copies.
    std::string_view text_;
    std::size_t pos_ = 0;
};
} // namespace

Reference Reference::withoutLastStep() const {
    // The positions of the remaining steps stay right because only the tail is cut: "/A/B.hp[2]"
    // becomes "/A/B.hp".
    Reference r = *this;
    r.text = text.substr(0, steps.back().at);
    r.steps.pop_back();
    return r;
}

Reference parseReference(std::string_view text) { return ReferenceParser(text).whole(); }

} // namespace wm
