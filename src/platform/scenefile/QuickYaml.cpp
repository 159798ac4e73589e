#include "platform/scenefile/QuickYaml.h"

#include <cstddef>
#include <map>
#include <string>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>

namespace wm {

namespace {

// Thrown where the text leaves what the reader knows; the library reads it instead.
struct Declined {};

// The plain texts the library reads as nothing.
bool isNullText(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

bool isBlankOrEnd(std::string_view text, std::size_t at) {
    return at >= text.size() || text[at] == ' ' || text[at] == '\n';
}

bool isAnchorNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Keys longer than this are left to the library, which limits them.
constexpr std::size_t kLongestKey = 1000;

// One pass over the text, from its first token to its end. Positions are counted the
// way the library counts them: a byte offset, a line and a column from zero (a text
// without tabs or carriage returns: the reader declines those).
class QuickReader {
public:
    QuickReader(std::string_view text, YAML::EventHandler& handler) : text_(text), handler_(handler) {}

    void readDocument() {
        if (text_.find_first_of(std::string_view("\t\r\0", 3)) != std::string_view::npos) throw Declined{};
        if (text_.starts_with("\xEF\xBB\xBF")) throw Declined{};
        skipToToken();
        if (atEnd()) throw Declined{};
        handler_.OnDocumentStart(mark());
        blockNode(column(), mark(), YAML::NullAnchor);
        skipToToken();
        if (!atEnd()) throw Declined{};
        handler_.OnDocumentEnd();
    }

private:
    struct Plain {
        std::string_view text;
        bool isKey = false; // ended by a ':' that makes it a map's key
    };

    // --- where the reader stands

    [[nodiscard]] bool atEnd() const { return at_ >= text_.size(); }
    [[nodiscard]] char peek() const { return atEnd() ? '\0' : text_[at_]; }
    [[nodiscard]] int column() const { return static_cast<int>(at_ - lineStart_); }
    [[nodiscard]] YAML::Mark mark() const {
        YAML::Mark here;
        here.pos = static_cast<int>(at_);
        here.line = line_;
        here.column = column();
        return here;
    }
    [[nodiscard]] bool atDashEntry() const { return peek() == '-' && isBlankOrEnd(text_, at_ + 1); }

    void skipSpaces() {
        while (peek() == ' ') ++at_;
    }
    // A comment runs from a '#' after a blank to the end of its line.
    void skipComment() {
        if (at_ > 0 && text_[at_ - 1] != ' ' && text_[at_ - 1] != '\n') throw Declined{};
        while (!atEnd() && text_[at_] != '\n') ++at_;
    }
    // Over blanks, line ends and comments to the next token (or the end).
    void skipToToken() {
        while (!atEnd()) {
            char c = text_[at_];
            if (c == ' ') {
                ++at_;
            } else if (c == '\n') {
                ++at_;
                ++line_;
                lineStart_ = at_;
            } else if (c == '#') {
                skipComment();
            } else {
                break;
            }
        }
        // A document's start or end marker, or a directive.
        if (column() == 0 && !atEnd() &&
            (peek() == '%' ||
             ((text_.substr(at_, 3) == "---" || text_.substr(at_, 3) == "...") && isBlankOrEnd(text_, at_ + 3))))
            throw Declined{};
    }
    // True when nothing but blanks and a comment is left on the line.
    [[nodiscard]] bool lineEndsHere() {
        skipSpaces();
        if (peek() == '#') skipComment();
        return atEnd() || peek() == '\n';
    }
    void expectLineEnd() {
        if (!lineEndsHere()) throw Declined{};
    }

    // --- block structure

    // The node that starts at this token, at `indent`, with the position and anchor the
    // library gives it (an anchor's node is placed where the anchor stands).
    void blockNode(int indent, const YAML::Mark& at, YAML::anchor_t anchor) {
        if (atDashEntry()) return blockSequence(indent, at, anchor);
        if (startsInlineNode()) {
            inlineNode(at, anchor);
            return expectLineEnd();
        }
        YAML::Mark keyAt = mark();
        Plain plain = blockPlain();
        if (plain.isKey) return blockMap(indent, at, anchor, plain.text, keyAt);
        emitPlain(at, plain.text, anchor);
        expectLineEnd();
    }

    // The entries of a map whose first key has been read.
    void blockMap(int indent, const YAML::Mark& at, YAML::anchor_t anchor, std::string_view key, YAML::Mark keyAt) {
        handler_.OnMapStart(at, "?", anchor, YAML::EmitterStyle::Block);
        for (;;) {
            emitPlain(keyAt, key, YAML::NullAnchor);
            blockValue(indent, true);
            skipToToken();
            if (atEnd() || column() < indent) break;
            if (column() > indent) throw Declined{};
            keyAt = mark();
            Plain next = blockPlain();
            if (!next.isKey) throw Declined{};
            key = next.text;
        }
        handler_.OnMapEnd();
    }

    // The entries of a list; the reader stands on the first dash.
    void blockSequence(int indent, const YAML::Mark& at, YAML::anchor_t anchor) {
        handler_.OnSequenceStart(at, "?", anchor, YAML::EmitterStyle::Block);
        for (;;) {
            ++at_; // the dash
            blockValue(indent, false);
            skipToToken();
            if (atEnd() || column() < indent) break;
            if (column() > indent) throw Declined{};
            // A list at the indent of the map that holds it ends at the map's next key.
            if (!atDashEntry()) break;
        }
        handler_.OnSequenceEnd();
    }

    // The value after a key's ':' or a list's dash at `indent`: on the same line, or
    // below, indented further (a list below a key may stand at the key's own indent).
    // Nothing there is a null placed at the next token.
    void blockValue(int indent, bool ofKey) {
        skipSpaces();
        YAML::Mark at = mark();
        YAML::anchor_t anchor = YAML::NullAnchor;
        if (peek() == '&') {
            anchor = readAnchor();
            if (!isBlankOrEnd(text_, at_)) throw Declined{};
            skipSpaces();
        }
        if (lineEndsHere()) {
            skipToToken();
            bool below = !atEnd() && (column() > indent || (ofKey && column() == indent && atDashEntry()));
            YAML::Mark nodeAt = anchor == YAML::NullAnchor ? mark() : at;
            if (below) return blockNode(column(), nodeAt, anchor);
            // At the end of a text whose last line does not end, the library places the
            // null by the blocks still open there.
            if (atEnd() && column() > 0) throw Declined{};
            handler_.OnNull(nodeAt, anchor);
            return;
        }
        if (atDashEntry() || peek() == '&') throw Declined{};
        if (startsInlineNode()) {
            inlineNode(at, anchor);
            return expectLineEnd();
        }
        int keyIndent = column();
        YAML::Mark keyAt = mark();
        Plain plain = blockPlain();
        if (!plain.isKey) {
            emitPlain(at, plain.text, anchor);
            return expectLineEnd();
        }
        // `- key: value` opens a map in the list's entry; a key after a key is a fault.
        if (ofKey || anchor != YAML::NullAnchor) throw Declined{};
        blockMap(keyIndent, keyAt, YAML::NullAnchor, plain.text, keyAt);
    }

    // A plain text in a block, up to the line's end, a comment or a key's ':'.
    [[nodiscard]] Plain blockPlain() {
        rejectIndicatorStart();
        std::size_t start = at_;
        Plain plain;
        while (!atEnd()) {
            char c = text_[at_];
            if (c == '\n') break;
            if (c == ':' && isBlankOrEnd(text_, at_ + 1)) {
                plain.isKey = true;
                break;
            }
            if (c == '#' && text_[at_ - 1] == ' ') break;
            ++at_;
        }
        std::size_t end = at_;
        while (end > start && text_[end - 1] == ' ') --end;
        plain.text = text_.substr(start, end - start);
        if (plain.isKey) {
            if (end != at_ || plain.text.size() > kLongestKey) throw Declined{};
            ++at_; // the ':'
        }
        return plain;
    }

    // --- nodes written on one line (or in brackets over several)

    [[nodiscard]] bool startsInlineNode() const {
        char c = peek();
        return c == '[' || c == '{' || c == '"' || c == '\'' || c == '*';
    }

    void inlineNode(const YAML::Mark& at, YAML::anchor_t anchor) {
        switch (peek()) {
        case '[': return flowSequence(at, anchor);
        case '{': return flowMap(at, anchor);
        case '"': return handler_.OnScalar(at, "!", anchor, doubleQuoted());
        case '\'': return handler_.OnScalar(at, "!", anchor, singleQuoted());
        case '*':
            if (anchor != YAML::NullAnchor) throw Declined{};
            return handler_.OnAlias(at, readAlias());
        default: throw Declined{};
        }
    }

    void flowSequence(const YAML::Mark& at, YAML::anchor_t anchor) {
        handler_.OnSequenceStart(at, "?", anchor, YAML::EmitterStyle::Flow);
        ++at_;
        skipToToken();
        if (peek() != ']') {
            for (;;) {
                flowNode();
                skipToToken();
                if (peek() == ']') break;
                if (peek() != ',') throw Declined{};
                ++at_;
                skipToToken();
            }
        }
        ++at_;
        handler_.OnSequenceEnd();
    }

    void flowMap(const YAML::Mark& at, YAML::anchor_t anchor) {
        handler_.OnMapStart(at, "?", anchor, YAML::EmitterStyle::Flow);
        ++at_;
        skipToToken();
        if (peek() != '}') {
            for (;;) {
                YAML::Mark keyAt = mark();
                Plain key = flowPlain();
                if (!key.isKey) throw Declined{};
                emitPlain(keyAt, key.text, YAML::NullAnchor);
                skipToToken();
                if (peek() == ',' || peek() == '}') throw Declined{}; // a key without its value
                flowNode();
                skipToToken();
                if (peek() == '}') break;
                if (peek() != ',') throw Declined{};
                ++at_;
                skipToToken();
            }
        }
        ++at_;
        handler_.OnMapEnd();
    }

    // An element of a flow list or the value of a flow map's key.
    void flowNode() {
        YAML::Mark at = mark();
        if (startsInlineNode()) return inlineNode(at, YAML::NullAnchor);
        Plain plain = flowPlain();
        if (plain.isKey) throw Declined{};
        emitPlain(at, plain.text, YAML::NullAnchor);
    }

    // A plain text in brackets, up to a ',' or a bracket, or a key's ':'; on one line.
    [[nodiscard]] Plain flowPlain() {
        rejectIndicatorStart();
        std::size_t start = at_;
        Plain plain;
        while (!atEnd()) {
            char c = text_[at_];
            if (c == ',' || c == '[' || c == ']' || c == '{' || c == '}') break;
            if (c == '\n' || c == '?') throw Declined{};
            if (c == '#' && text_[at_ - 1] == ' ') throw Declined{};
            if (c == ':') {
                if (!isBlankOrEnd(text_, at_ + 1)) throw Declined{};
                plain.isKey = true;
                break;
            }
            ++at_;
        }
        if (atEnd()) throw Declined{};
        std::size_t end = at_;
        while (end > start && text_[end - 1] == ' ') --end;
        plain.text = text_.substr(start, end - start);
        if (plain.isKey) {
            if (end != at_) throw Declined{};
            ++at_;
        }
        return plain;
    }

    // A plain text cannot start with an indicator, nor with '-', '?' or ':' and a blank.
    void rejectIndicatorStart() const {
        char c = peek();
        if (atEnd() || c == ' ' || c == '\n' || std::string_view(",[]{}#&*!|>'\"%@`").find(c) != std::string_view::npos)
            throw Declined{};
        if ((c == '-' || c == '?' || c == ':') && isBlankOrEnd(text_, at_ + 1)) throw Declined{};
    }

    void emitPlain(const YAML::Mark& at, std::string_view text, YAML::anchor_t anchor) {
        if (isNullText(text)) return handler_.OnNull(at, anchor);
        handler_.OnScalar(at, "?", anchor, std::string(text));
    }

    // "..." on one line, with the escapes \" \\ \/ \n and \t.
    [[nodiscard]] std::string doubleQuoted() {
        std::string value;
        for (++at_;; ++at_) {
            if (atEnd() || text_[at_] == '\n') throw Declined{};
            char c = text_[at_];
            if (c == '"') break;
            if (c == '\\') {
                ++at_;
                char escaped = peek();
                if (escaped == 'n') value += '\n';
                else if (escaped == 't') value += '\t';
                else if (escaped == '"' || escaped == '\\' || escaped == '/') value += escaped;
                else throw Declined{};
                continue;
            }
            value += c;
        }
        ++at_;
        return value;
    }

    // '...' on one line, '' for a quote.
    [[nodiscard]] std::string singleQuoted() {
        std::string value;
        for (++at_;; ++at_) {
            if (atEnd() || text_[at_] == '\n') throw Declined{};
            char c = text_[at_];
            if (c == '\'') {
                if (peekAfter() != '\'') break;
                ++at_;
            }
            value += c;
        }
        ++at_;
        return value;
    }
    [[nodiscard]] char peekAfter() const { return at_ + 1 < text_.size() ? text_[at_ + 1] : '\0'; }

    // --- anchors, numbered in the order they are given, as the library numbers them

    [[nodiscard]] std::string_view readName() {
        std::size_t start = ++at_;
        while (!atEnd() && isAnchorNameChar(text_[at_])) ++at_;
        if (at_ == start) throw Declined{};
        return text_.substr(start, at_ - start);
    }
    [[nodiscard]] YAML::anchor_t readAnchor() {
        YAML::Mark at = mark();
        std::string_view name = readName();
        YAML::anchor_t anchor = ++lastAnchor_;
        anchors_[std::string(name)] = anchor;
        handler_.OnAnchor(at, std::string(name));
        return anchor;
    }
    [[nodiscard]] YAML::anchor_t readAlias() {
        auto named = anchors_.find(readName());
        if (named == anchors_.end()) throw Declined{};
        return named->second;
    }

    std::string_view text_;
    YAML::EventHandler& handler_;
    std::size_t at_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 0;
    std::map<std::string, YAML::anchor_t, std::less<>> anchors_;
    YAML::anchor_t lastAnchor_ = YAML::NullAnchor;
};

} // namespace

bool readQuickYaml(std::string_view text, YAML::EventHandler& handler) {
    try {
        QuickReader(text, handler).readDocument();
        return true;
    } catch (const Declined&) {
        return false;
    } catch (const YAML::Exception&) {
        return false; // a fault the handler found, such as an alias to the node that holds it
    }
}

} // namespace wm
