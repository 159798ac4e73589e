#pragma once

#include <stdexcept>
#include <string>

#include <yaml-cpp/mark.h>

namespace wm {

// "FILE:LINE:COLUMN" (1-based) of a position in a YAML file, or "FILE" when the
// position is unknown.
[[nodiscard]] inline std::string location(const std::string& file, const YAML::Mark& mark) {
    if (mark.is_null()) return file;
    return file + ":" + std::to_string(mark.line + 1) + ":" + std::to_string(mark.column + 1);
}

// The first fault of a scene, prefab or build file. The message starts with the
// location of the fault: "FILE:LINE:COLUMN: what is wrong".
class SceneFileError : public std::runtime_error {
public:
    SceneFileError(const std::string& file, const YAML::Mark& mark, const std::string& message)
        : std::runtime_error(location(file, mark) + ": " + message) {}
    // A message that already starts with its location.
    explicit SceneFileError(const std::string& located) : std::runtime_error(located) {}
};

} // namespace wm
