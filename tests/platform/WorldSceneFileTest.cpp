/*
 * Loads one scene written as text, with the world components declared in it, steps the engine for
 * two seconds and checks where each object ended up. The values read back come from the text or
 * from component defaults, so a field that is not read shows as a wrong position, state or speed.
 * The checks depend on one another through the sloping ground: the horse, the crate and the final
 * ray all rely on its height at their z.
 */
#include <gtest/gtest.h>

#include "SceneLoaderFixture.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/CapsuleCollider.h"
#include "platform/world/FreeLookCamera.h"
#include "platform/world/Ground.h"
#include "platform/world/InputAxes.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/NavAgent.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/RigidBody.h"
#include "platform/world/SphereCollider.h"

namespace wm::test {
namespace {

using WorldSceneFileTest = SceneLoaderFixture;

// The four heights span 40 by 40 units and rise from 0 at z -20 to 2 at z 20, so the ground at any
// z is 1 + 0.05 z. The input listener sits on a child and reaches the horse's controller by path,
// and speed index 2 picks 4 units a second.
constexpr const char* kMeadow = R"(
format: 1
objects:
  - name: Meadow
    components:
      - type: Ground
        size: [40, 0, 40]
        columns: 2
        rows: 2
        heights: [0, 0, 2, 2]
  - name: Horse
    tag: Player
    position: [0, 0, -10]
    components:
      - type: CapsuleCollider
        radius: 0.6
        height: 2
        center: [0, 1, 0]
      - type: RigidBody
        isKinematic: true
        mass: 500
      - type: LocomotionController
        speedIndex: 2
        speeds: [0, 2, 4, 6, 9, 12]
        turnSpeed: 180
      - type: Animator
        parameters: [Moving, Trot]
        states: [Idle, Eat]
        defaultState: Idle
    children:
      - name: Reins
        components:
          - type: InputListener
            controller: /Horse
  - name: Fox
    position: [5, 0, 0]
    components:
      - type: BoxCollider
        isTrigger: true
        size: [1, 1, 2]
      - type: NavAgent
        speed: 2
        angularSpeed: 120
        stoppingDistance: 0
        destination: [5, 0, 4]
  - name: Crate
    position: [-5, 3, 0]
    components:
      - type: SphereCollider
        radius: 0.5
        enabled: false
      - type: RigidBody
        isKinematic: false
  - name: Rig
    components:
      - type: Camera
        fieldOfView: 50
        depth: 2
        layerCullDistances: [0, 0, 0, 0, 0, 0, 50]
      - type: FreeLookCamera
        follow: /Horse
        lookAt: /Horse
        horizontalAngle: 0
        distance: 5
      - type: AudioSource
        clip: meadow.ogg
        loop: true
        playOnAwake: true
        volume: 0.5
)";

TEST_F(WorldSceneFileTest, EveryWorldPieceIsDeclaredInASceneFileAndRuns) {
    Scene* scene = loadMain(kMeadow);
    ASSERT_NE(scene, nullptr);
    auto* rig = componentAt<Camera>(*scene, "/Rig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(Camera::active(*scene), rig);
    // Layer 6 is the last of the seven entries in the list, and the only one that is not 0.
    EXPECT_EQ(rig->cullDistance(6), 50);
    EXPECT_EQ(rig->cullDistance(20), rig->farClip) << "a short list leaves the other layers at the far plane";
    EXPECT_TRUE(componentAt<AudioSource>(*scene, "/Rig")->isPlaying());
    EXPECT_EQ(componentAt<Animator>(*scene, "/Horse")->currentState(), "Idle");

    // Read by the listener on Reins, which passes it on to the horse's controller.
    engine->axes().setEngineAxis("Vertical", 1);
    for (int i = 0; i < 120; ++i) engine->step(1.0f / 60);
    GameObject* horse = scene->find("/Horse");
    // 8 units up the meadow's slope at speed index 2: from z -10 to -2, ground 1 - 0.1.
    EXPECT_NEAR(horse->position().z, -2, 1e-3f);
    EXPECT_NEAR(horse->position().y, 0.9f, 1e-3f);
    // The parameter that goes with speed index 2 must be on while the horse is moving.
    EXPECT_TRUE(componentAt<Animator>(*scene, "/Horse")->getBool("Trot"));
    // The scene gives no vertical angle, so the 15 degrees come from the camera's default. Five
    // units at that angle leave about 4.83 along the ground, which puts the camera near z -6.83.
    EXPECT_NEAR(scene->find("/Rig")->position().z, horse->position().z - 5 * std::cos(15 * kDegToRad), 1e-3f);

    // Four units at 2 a second take just the two seconds that were run. With a stopping distance
    // of 0 the fox goes all the way and then drops its path.
    EXPECT_NEAR(scene->find("/Fox")->position().z, 4, 1e-3f);
    EXPECT_FALSE(componentAt<NavAgent>(*scene, "/Fox")->hasPath());
    // At z 0 the ground is 1 high. If the disabled sphere of radius 0.5 still counted, the centre
    // would rest at 1.5.
    EXPECT_NEAR(scene->find("/Crate")->position().y, 1, 1e-3f) << "a body without an enabled collider rests as a point";

    // The ray runs level at 1.5, a height the slope reaches only at z 10, so the horse standing at
    // z -2 is met before the ground.
    auto hit = PhysicsWorld::of(*scene).raycast({0, 1.5f, -20}, Vec3::forward());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->tag, "Player");
}

} // namespace
} // namespace wm::test
