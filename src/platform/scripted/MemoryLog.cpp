/*
 * Appends lines unaltered, even when echo prints an escaped copy, so contains finds a line only by
 * its exact full text.
 */
#include "platform/scripted/MemoryLog.h"

#include <algorithm>
#include <iostream>

#include "platform/Format.h"

namespace wm {

void MemoryLog::write(std::string_view line) {
    lines.emplace_back(line);
    if (echo) std::cerr << "log: " << escapeControls(line) << '\n';
}

bool MemoryLog::contains(std::string_view line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace wm
