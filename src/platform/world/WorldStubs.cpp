// Placeholder bodies so the engine links while the world layer is written.
#include "platform/core/Scene.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Ground.h"
#include "platform/world/InputAxes.h"
#include "platform/world/Locomotion.h"
#include "platform/world/NavAgent.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/RigidBody.h"

namespace wm {
Collider::Bounds BoxCollider::worldBounds() const { return {}; }
Collider::Bounds SphereCollider::worldBounds() const { return {}; }
Collider::Bounds CapsuleCollider::worldBounds() const { return {}; }
void RigidBody::addForce(Vec3, ForceMode) {}
void RigidBody::physicsUpdate(float) {}
void PhysicsWorld::detectContacts() {}
// Reports no hit whatever the ray, so callers take their miss path.
std::optional<RayHit> PhysicsWorld::raycast(Vec3, Vec3, float) const { return std::nullopt; }
// Flat ground at height 0, whatever position is asked for.
float PhysicsWorld::groundHeight(float, float, float) const { return 0; }
void PhysicsWorld::forgetContact(const Collider*, const Collider*) {}
// Returns false without writing the height, so the caller's variable keeps its earlier value.
bool Ground::heightAt(float, float, float&) const { return false; }
void NavAgent::setDestination(Vec3 d) { destination_ = d; }
void NavAgent::physicsUpdate(float) {}
void Animator::setBool(std::string_view, bool) {}
// Reads false even after setBool(true), which stores nothing.
bool Animator::getBool(std::string_view) const { return false; }
// Only the state's name is kept; stateTime() stays 0 however long the state has been current.
void Animator::play(std::string_view s) { current_ = std::string(s); }
float Animator::stateTime() const { return 0; }
void Animator::awake() {}
// Counts each call, even while already playing; the flag then holds until stop() or a disable
// clears it.
void AudioSource::play() { playing_ = true; ++playCount_; }
void AudioSource::stop() { playing_ = false; }
bool AudioSource::isPlaying() const { return playing_; }
void AudioSource::onEnable() {}
void AudioSource::onDisable() { playing_ = false; }
void Camera::setLayerCullDistances(std::vector<float> d) { layerCullDistances = std::move(d); }
// The same far clip distance for each layer; what setLayerCullDistances stores is not consulted
// here.
float Camera::cullDistance(int) const { return farClip; }
Camera::Ray Camera::canvasPointToRay(Vec2, Vec2) const { return {}; }
bool Camera::worldToCanvasPoint(Vec3, Vec2, Vec2&) const { return false; }
// Returns null for any scene, so callers must check before using the camera.
Camera* Camera::active(const Scene&) { return nullptr; }
void FreeLookCamera::lateUpdate() {}
// Stored by name, a later value replacing the earlier one; engineAxis() and read() return 0
// regardless.
void InputAxes::setEngineAxis(std::string_view n, float v) { engine_[std::string(n)] = v; }
float InputAxes::engineAxis(std::string_view) const { return 0; }
// Keeps the axis's address, not a copy, so later changes to the axis show through the list.
void InputAxes::registerAxis(VirtualAxis& a) { virtual_.push_back(&a); }
void InputAxes::unregisterAxis(VirtualAxis&) {}
bool InputAxes::isRegistered(const VirtualAxis&) const { return false; }
float InputAxes::read(std::string_view) const { return 0; }
float LocomotionController::currentSpeed() const { return 0; }
void LocomotionController::physicsUpdate(float) {}
void LocomotionController::onDisable() {}
void InputListener::awake() {}
void InputListener::physicsUpdate(float) {}
void InputListener::onDisable() {}
} // namespace wm
