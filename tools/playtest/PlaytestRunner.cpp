/*
 * Runs playtest scripts from the command line and reports on them. playtestMain reads the
 * arguments and hands the files to runPlaytests, which plays them one after another and counts the
 * results. Each file gets its own PlaytestSession, which receives the script's lines in order as
 * split and expanded words. The first exception from a line ends that file and becomes its result,
 * and the next file still runs.
 */
#include "PlaytestRunner.h"

#include <fstream>
#include <iostream>
#include <span>

#include "PlaytestFailure.h"
#include "PlaytestSession.h"
#include "ScriptLine.h"

namespace wm {

namespace {
constexpr const char* kUsage = "usage: wildmane-playtest [--assets DIR] [--verbose] FILE.play...";

// One row per command: its forms, then its meaning in a column (on a line of its own
// after forms too long for the column).
void listCommands(std::ostream& out, std::span<const PlaytestSession::NamedCommand> commands) {
    constexpr std::size_t kColumn = 44;
    for (const auto& command : commands) {
        out << "  " << command.forms;
        // Meanings start at column 46, counting the indent of 2. "seed N" has 6 characters, so 38
        // blanks follow it; forms of 42 characters or more push the meaning to the next line, at
        // the same column.
        if (command.forms.size() + 2 < kColumn) out << std::string(kColumn - command.forms.size(), ' ');
        else out << '\n' << std::string(kColumn + 2, ' ');
        out << command.meaning << '\n';
    }
}

std::string withoutLineEnd(std::string line) {
    // The file is opened in binary, so a line ending in CR LF still carries its CR after getline.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
} // namespace

void printPlaytestHelp(std::ostream& out) {
    out << kUsage << "\n\n"
        << "Plays each file from a fresh state and prints PASS FILE or FAIL FILE:LINE: what was expected, what was\n"
        << "found; then N passed, M failed. One command a line; # starts a comment; \"texts\" may hold blanks.\n\n"
        << "Commands:\n";
    listCommands(out, PlaytestSession::commands());
    out << "\nChecks:\n";
    listCommands(out, PlaytestSession::checks());
    listCommands(out, {&PlaytestSession::fieldCheck(), 1});
    out << "\nReferences: " << kReferenceForms << '\n';
    out << "\nNumbers the game declares (the counts of numbered placements), in any word or text:\n";
    // This row exists only to be printed in the same layout as the commands. Its run pointer is
    // null, so it must stay out of the tables that are searched for something to run.
    static constexpr PlaytestSession::NamedCommand kCounts{
        "", "{NAME}, {NAME+K}, {NAME-K}", "the number, plus or minus K: {levels} is the last level", nullptr};
    listCommands(out, {&kCounts, 1});
}

std::optional<PlaytestOptions> parsePlaytestArguments(const std::vector<std::string>& arguments, std::string& error) {
    PlaytestOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--verbose") {
            options.verbose = true;
        } else if (a == "--assets") {
            if (i + 1 == arguments.size()) {
                error = "--assets needs a folder";
                return std::nullopt;
            }
            // Stepping i here consumes the folder, so the loop does not take it for a playtest
            // file.
            options.assets = arguments[++i];
        } else if (a.starts_with("--assets=")) {
            options.assets = a.substr(9);
        } else if (a.starts_with("-") && a != "-") {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        } else {
            options.files.push_back(a);
        }
    }
    if (options.files.empty()) {
        error = "no playtest files given";
        return std::nullopt;
    }
    return options;
}

PlaytestResult runPlaytestFile(const std::string& file, const PlaytestOptions& options,
                               const ComponentSet& components) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {false, 0, "cannot read the file"};
    // The session lives until this function returns, on success or failure, and its destructor
    // then puts the game-wide fields back before the next file starts.
    PlaytestSession session(options.assets, components, options.verbose);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = withoutLineEnd(std::move(line));
        // Only the first line can carry a UTF-8 byte order mark; left in place, it would become
        // part of the first word.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        try {
            std::vector<Token> words = splitScriptLine(line);
            if (words.empty()) continue;
            // Counts are expanded after splitting, so a replacement cannot change where words
            // begin or end, and before run, so commands see plain numbers.
            expandCounts(words, session.engine().registry());
            if (options.verbose) std::cerr << file << ":" << number << ": " << line << '\n';
            session.run(words);
        } catch (const PlaytestFailure& failure) {
            return {false, number, failure.what()};
        } catch (const std::exception& e) {
            return {false, number, std::string("the game threw an exception: ") + e.what()};
        }
    }
    return {};
}

int runPlaytests(const PlaytestOptions& options, const ComponentSet& components, std::ostream& out) {
    int passed = 0, failed = 0;
    for (const auto& file : options.files) {
        PlaytestResult result = runPlaytestFile(file, options, components);
        if (result.passed) {
            ++passed;
            out << "PASS " << file << '\n';
        } else {
            ++failed;
            out << "FAIL " << file << (result.line > 0 ? ":" + std::to_string(result.line) : std::string()) << ": "
                << result.message << '\n';
        }
        // Flushing after each file keeps the finished results visible if a later file hangs or
        // crashes.
        out.flush();
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

int playtestMain(int argc, char** argv, const ComponentSet& components) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is recognised only as the sole argument. Beside other arguments, --help reaches the
    // parser, which rejects it as an unknown option, and the program exits with 2.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        printPlaytestHelp(std::cout);
        return 0;
    }
    std::string error;
    auto options = parsePlaytestArguments(arguments, error);
    if (!options) {
        std::cerr << "wildmane-playtest: " << error << '\n' << kUsage << '\n';
        return 2;
    }
    return runPlaytests(*options, components, std::cout);
}

} // namespace wm
