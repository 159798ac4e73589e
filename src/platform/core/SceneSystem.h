#pragma once

namespace wm {

class GameObject;

// A part of the engine that acts on a scene beside its components, as the physics world
// finds contacts. The scene holds its systems through this interface and tells them of
// the moments that concern them; what each one is, the core does not know. A component
// reaches a system by its class (Scene::system<S>()).
class SceneSystem {
public:
    SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;
    virtual ~SceneSystem() = default;

    // The physics hooks of the frame have run: bodies, agents and controllers have moved.
    virtual void afterPhysicsUpdates() {}
    // An object watched through Scene::watchMoves has moved.
    virtual void objectMoved(GameObject& /*object*/) {}
};

} // namespace wm
