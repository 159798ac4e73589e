/*
 * Splits a script line into words and replaces the {NAME} forms in them with numbers from the
 * component registry. One position walks through the line: readQuoted and readBare each start on a
 * word and leave it just after that word. Expansion is a separate pass over finished words, so an
 * inserted number can't change where words begin or end.
 */
#include "ScriptLine.h"

#include <optional>
#include <regex>
#include <string>

#include "PlaytestFailure.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads the quoted text that starts at `pos` (on the opening quote); `pos` ends after it.
Token readQuoted(std::string_view line, std::size_t& pos) {
    Token token{{}, true};
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            // A text must be followed by a blank or the end of the line, so "a"b fails instead of
            // becoming two words.
            if (pos < line.size() && !isBlank(line[pos]))
                throw PlaytestFailure("expected a blank after the closing quote, found '" + std::string(1, line[pos]) +
                                      "'");
            return token;
        }
        // The backslash is dropped and the character after it is kept as it is, so \" does not end
        // the text. The extra step here and the loop's own step together pass both characters.
        if (c == '\\') {
            char next = pos + 1 < line.size() ? line[pos + 1] : '\0';
            if (next != '"' && next != '\\')
                throw PlaytestFailure(std::string("expected \\\" or \\\\ in a quoted text, found \\") +
                                      (next ? std::string(1, next) : std::string("at the end of the line")));
            c = next;
            ++pos;
        }
        token.text += c;
    }
    throw PlaytestFailure("unterminated text: expected a closing '\"' before the end of the line");
}

Token readBare(std::string_view line, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < line.size() && !isBlank(line[pos])) {
        if (line[pos] == '"')
            throw PlaytestFailure("expected a quote only at the start of a word, found one inside '" +
                                  std::string(line.substr(start, pos - start + 1)) + "'");
        ++pos;
    }
    return {std::string(line.substr(start, pos - start)), false};
}

// The declared names, for the message that names an unknown one.
std::string declaredCounts(const ComponentRegistry& registry) {
    std::string names;
    for (const std::string& name : registry.countNames()) names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "none" : names;
}

std::string expandCounts(const std::string& text, const ComponentRegistry& registry) {
    // The sign belongs to the second group, so stoll reads "-1" directly. Nine digits at most keep
    // the sum well inside long long. With `levels` at 12, "L{levels-1}" becomes "L11".
    static const std::regex kCount(R"(\{([A-Za-z_][A-Za-z0-9_]*)([+-][0-9]{1,9})?\})");
    std::string expanded;
    auto rest = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), kCount), end; it != end; ++it) {
        const std::smatch& form = *it;
        std::optional<int> count = registry.count(form[1].str());
        if (!count)
            throw PlaytestFailure("unknown number '" + form[1].str() + "' in '" + form.str() + "': the game declares " +
                                  declaredCounts(registry));
        long long value = *count + (form[2].matched ? std::stoll(form[2].str()) : 0);
        expanded.append(rest, form[0].first).append(std::to_string(value));
        rest = form[0].second;
    }
    return expanded.append(rest, text.cend());
}
} // namespace

std::vector<Token> splitScriptLine(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        // '#' counts only where a word starts, so Type#2 stays one word.
        if (pos >= line.size() || line[pos] == '#') break;
        tokens.push_back(line[pos] == '"' ? readQuoted(line, pos) : readBare(line, pos));
    }
    return tokens;
}

void expandCounts(std::vector<Token>& words, const ComponentRegistry& registry) {
    // Words without a brace skip the regular expression.
    for (Token& word : words)
        if (word.text.find('{') != std::string::npos) word.text = expandCounts(word.text, registry);
}

} // namespace wm
