#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace wm {

class ComponentRegistry;
class GameClock;
class Scene;
struct Services;

// What runs the scenes (the Engine, in the layer above): what a scene and its
// components ask of it, without the core knowing the layers built on it.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    [[nodiscard]] virtual Services& services() = 0;
    [[nodiscard]] virtual GameClock& clock() = 0;
    // The component classes scenes may use.
    [[nodiscard]] virtual const ComponentRegistry& registry() const = 0;
    // Size of the UI canvas in canvas units (720 high, as wide as the window's aspect gives).
    [[nodiscard]] virtual Vec2 canvasSize() const = 0;
    // The scene that runs now, or nullptr.
    [[nodiscard]] virtual Scene* scene() const = 0;

    // Scene changes: they take effect at the end of the frame.
    virtual void loadScene(std::string_view name) = 0;
    virtual void loadScene(int buildIndex) = 0;
    virtual void reloadScene() = 0;

    // Gives a scene that is being made the systems that act on it (SceneSystem).
    virtual void addSystems(Scene& scene) = 0;
};

} // namespace wm
