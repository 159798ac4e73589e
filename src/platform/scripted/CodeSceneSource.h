/*
 * Keeps named builder functions in a vector, where the position of an entry is its build index.
 * load looks the name up through indexOf, constructs a Scene with that index, lets the builder
 * fill it and hands ownership to the caller. nameOf goes the other way, from index to name, and
 * gives no value outside the range.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneSource.h"

namespace wm {

// Scenes built by C++ functions, for tests of the engine itself. Build indices follow
// the order in which scenes are added.
class CodeSceneSource final : public SceneSource {
public:
    using Builder = std::function<void(Scene&)>;

    void add(std::string name, Builder build) { scenes_.push_back({std::move(name), std::move(build)}); }

    [[nodiscard]] std::unique_ptr<Scene> load(std::string_view name, SceneHost& host, std::string& error) override {
        int index = indexOf(name);
        if (index < 0) {
            error = "no scene named '" + std::string(name) + "'";
            return nullptr;
        }
        auto scene = std::make_unique<Scene>(std::string(name), index, host);
        scenes_[static_cast<std::size_t>(index)].build(*scene);
        return scene;
    }
    [[nodiscard]] std::optional<std::string> nameOf(int buildIndex) const override {
        if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) return std::nullopt;
        return scenes_[static_cast<std::size_t>(buildIndex)].name;
    }
    [[nodiscard]] int indexOf(std::string_view name) const override {
        // The first match wins, so a scene added later under a name already in use cannot be
        // loaded by that name.
        for (std::size_t i = 0; i < scenes_.size(); ++i)
            if (scenes_[i].name == name) return static_cast<int>(i);
        return -1;
    }

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    std::vector<Entry> scenes_;
};

} // namespace wm
