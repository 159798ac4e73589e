#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

class Scene;
class SceneHost;

// Where scenes come from: the scene file loader in the game, hand-built scenes in tests.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // Builds the scene called `name`, not yet begun; nullptr with `error` set when it can't.
    [[nodiscard]] virtual std::unique_ptr<Scene> load(std::string_view name, SceneHost& host, std::string& error) = 0;
    // The scene name at a build index, or nothing.
    [[nodiscard]] virtual std::optional<std::string> nameOf(int buildIndex) const = 0;
    // The build index of a scene name, or -1.
    [[nodiscard]] virtual int indexOf(std::string_view name) const = 0;
};

} // namespace wm
