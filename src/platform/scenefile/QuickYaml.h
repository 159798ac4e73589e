#pragma once

#include <string_view>

namespace YAML {
class EventHandler;
}

namespace wm {

// A reader of the plain YAML the game's scene files are written in, many times faster
// than the library's general parser: block maps and lists, flow maps and lists (over
// several lines too), plain, single- and double-quoted texts on one line, comments,
// anchors and aliases. It feeds `handler` the very events, positions included, that the
// library's parser would for the same text.
//
// Anything else (block texts, tags, directives, several documents, tabs, a text over
// several lines, a key in quotes, and every fault) it declines, returning false with
// `handler` fed part of the text: the caller then reads the text with the library, which
// reports the fault with its own message and position. It never accepts a text the
// library refuses.
[[nodiscard]] bool readQuickYaml(std::string_view text, YAML::EventHandler& handler);

} // namespace wm
