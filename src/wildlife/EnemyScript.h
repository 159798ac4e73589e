#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"

namespace wm {

template <class C> class Reflect;

class Animator;
class BoxCollider;
class Mission;
class Image;
class NavAgent;

// A wild animal of a mission level. While the player is near it wanders between its
// waypoints (a bear chases instead), most kinds turn and fight when the player comes very
// close, and each time the horse runs into it the animal takes a hit. When its health is
// gone it dies: it pays the player health, stamina, experience and cash, counts the kill,
// asks the daily quests to count again, and its object is put away 2 s later.
//
// Scene layout it relies on: on its object a NavAgent, an Animator with the parameters
// "Moving", "Fighting", "Dead" and "Attack", and a trigger BoxCollider; its health bar
// image at child 3 (child 1 for an ibex), first child, first child; its parent's child 1
// holds the waypoints, one child each, with a marker mesh hidden at activation.
class EnemyScript : public Component {
public:
    WM_COMPONENT(EnemyScript);

    enum class AnimalType { Rabbit, Fox, Deer, Ibex, Sheep, Bear, Moose, Pig };

    // --- Scene fields, in declaration order ----------------------------------------------
    AnimalType AnimalTyp = AnimalType::Rabbit;
    Mission* Handler = nullptr;
    GameObject* Player = nullptr;
    Image* HealthBar = nullptr;
    float health = 100;
    float Defense = 0; // health that one hit takes off
    float AttackPower = 5;
    bool islook = false; // every movement step ends facing the player
    bool issound = false;
    int currentLevel = 0;
    int currentMode = 0;
    GameObject* PointsObject = nullptr;
    std::vector<GameObject*> Points;
    int currentPoint = 0;
    float DisPoint = 0; // last distance to the goal: the waypoint, or the player a bear chases

    // Finds its agent, animator and collider.
    void awake() override;
    // Sets the animal up afresh, at full health.
    void onEnable() override;
    // One movement and fight step.
    void update() override;
    // A skill kills the animal, the player hits it.
    void onTriggerEnter(Collider& other) override;

    void HidePoints();
    void UpdateMovement();
    void damagecall();
    // One strike of the animal at the player; its attack clip calls it at the strike.
    void Damage();
    void EnemyFalse();

    static void reflect(Reflect<EnemyScript>& r);

private:
    [[nodiscard]] bool missionRuns() const;
    [[nodiscard]] bool alive() const { return health > 0; }
    [[nodiscard]] Vec3 playerPosition() const;
    [[nodiscard]] Vec3 waypointPosition() const;
    [[nodiscard]] int randomWaypoint() const;
    void applyKind();
    void rest();
    void wander(float toPlayer);
    void closeRange(float toPlayer);
    void headFor(Vec3 destination);
    void face(Vec3 target);
    void setParameter(const char* parameter, bool value);
    void die();
    void payRewards();
    void countKill();
    void refreshDailyQuests();

    NavAgent* agent_ = nullptr;
    Animator* animator_ = nullptr;
    BoxCollider* collider_ = nullptr;
};

template <> struct EnumNames<EnemyScript::AnimalType> {
    static constexpr std::string_view name = "AnimalType";
    static constexpr std::array values{"Rabbit", "Fox", "Deer", "Ibex", "Sheep", "Bear", "Moose", "Pig"};
};

} // namespace wm
