#include "wildlife/EnemyScript.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "gameplay/Mission.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/ui/Image.h"
#include "platform/world/Animator.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/NavAgent.h"
#include "progress/Keys.h"
#include "progress/StoredInt.h"
#include "wildlife/AnimalLayout.h"
#include "wildlife/WildlifeTags.h"

namespace wm {

namespace {

constexpr float kFullHealth = 100;
constexpr float kAttackPower = 5;
constexpr float kRestDistance = 15;   // the player at this distance or more: the animal rests
constexpr float kChaseDistance = 6;   // a bear chases a player closer than this
constexpr float kFightDistance = 2;   // closer than this, every kind but the rabbit fights
constexpr float kWaypointReached = 3; // closer than this to its waypoint, it picks another
constexpr float kRemoveAfterKill = 2; // seconds from the kill until the object is put away
constexpr float kKillHealth = 20;
constexpr float kKillStamina = 5;
constexpr float kKillExperience = 50;
constexpr int kKillCash = 50;

// What differs by kind of animal.
struct Kind {
    const TagInfo& tag;           // given to the animal's object
    float defense;                // health one hit takes off: 100 / hits to kill
    bool fights;                  // turns and fights a player closer than 2 units
    bool chases;                  // chases a player closer than 6 units instead of wandering
    const char* attackerName;     // what the controller is told attacks it; nullptr: nothing
    std::string_view killCounter; // the saved count of this kind's kills; empty: none
    bool refreshesQuests;         // the daily quests count this kind's kills
    ChildSlot healthBar;          // the child the health bar hangs from
};

// In AnimalType order.
constexpr std::array<Kind, 8> kKinds{{
    {tags::Rabbits, 100, false, false, nullptr, keys::RabbitsKilled, true, layout::HealthBar}, // Rabbit, 1 hit
    {tags::Fox, 50, true, false, nullptr, keys::FoxKilled, true, layout::HealthBar},           // Fox, 2 hits
    {tags::Deer, 50, true, false, "Deer", keys::DeerKilled, true, layout::HealthBar},          // Deer, 2 hits
    {tags::Ibex, 50, true, false, nullptr, keys::IbexKilled, true, layout::IbexHealthBar},     // Ibex, 2 hits
    {tags::Sheep, 50, true, false, nullptr, {}, false, layout::HealthBar},                     // Sheep, 2 hits
    {tags::Bear, 20, true, true, "Bear", keys::BearKilled, false, layout::HealthBar},          // Bear, 5 hits
    {tags::Moose, 50, true, false, nullptr, {}, false, layout::HealthBar},                     // Moose, 2 hits
    {tags::Pig, 50, true, false, nullptr, keys::PigsKilled, true, layout::HealthBar},          // Pig, 2 hits
}};

const Kind& kindOf(EnemyScript::AnimalType type) { return kKinds[static_cast<std::size_t>(type)]; }

// The daily quests are a component of their own subsystem, reached by its registered name.
constexpr std::string_view kDailyQuests = "DailyQuestScript";
constexpr std::string_view kRecountKills = "UpdateTaskWithKills";

} // namespace

// --- Activation -------------------------------------------------------------------------------

void EnemyScript::awake() {
    agent_ = gameObject().getComponent<NavAgent>();
    animator_ = gameObject().getComponent<Animator>();
    collider_ = gameObject().getComponent<BoxCollider>();
}

void EnemyScript::onEnable() {
    Store& store = *services().store;
    currentMode = store.getInt(keys::SelectedMode, keys::kDefaultSelectedMode);
    currentLevel = store.getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    islook = false;
    issound = false;
    Handler = scene().findOne<Mission>();
    Player = Handler ? Handler->horse() : nullptr;
    GameObject* bar = childAt(childAt(childAt(&gameObject(), kindOf(AnimalTyp).healthBar), layout::HealthBarBack),
                              layout::HealthBarFill);
    HealthBar = bar ? bar->getComponent<Image>() : nullptr;
    PointsObject = childAt(gameObject().parent(), layout::HerdWaypoints);
    Points = PointsObject ? PointsObject->children() : std::vector<GameObject*>{};
    currentPoint = randomWaypoint();
    applyKind();
    setParameter("Moving", false);
    setParameter("Dead", false);
    setParameter("Fighting", false);
    setFill(HealthBar, 1);
    setComponentEnabled(collider_, true);
    HidePoints();
}

void EnemyScript::applyKind() {
    gameObject().tag = kindOf(AnimalTyp).tag.name;
    health = kFullHealth;
    Defense = kindOf(AnimalTyp).defense;
    AttackPower = kAttackPower;
}

// The waypoints' marker meshes are for placing them in the level; the player never sees them.
void EnemyScript::HidePoints() {
    for (GameObject* point : Points)
        if (point) setComponentEnabled(point->getComponent<MeshRenderer>(), false);
}

// --- Movement ---------------------------------------------------------------------------------

void EnemyScript::update() { UpdateMovement(); }

void EnemyScript::UpdateMovement() {
    if (!missionRuns()) return;
    float toPlayer = distance(gameObject().position(), playerPosition());
    if (toPlayer >= kRestDistance) {
        rest();
    } else {
        if (alive()) wander(toPlayer);
        closeRange(toPlayer);
    }
    if (islook) face(playerPosition());
}

// The player is far away: the animal stands where it is.
void EnemyScript::rest() {
    setParameter("Moving", false);
    setParameter("Fighting", false);
    headFor(gameObject().position());
    islook = false;
}

// The bear chases a player who comes closer than 6 units and otherwise stays; every other
// kind heads for its waypoint, and picks another one once it is near.
void EnemyScript::wander(float toPlayer) {
    if (kindOf(AnimalTyp).chases) {
        if (toPlayer < kChaseDistance) {
            headFor(playerPosition());
            setParameter("Moving", true);
            setParameter("Fighting", false);
            DisPoint = toPlayer;
            face(playerPosition());
        } else {
            headFor(gameObject().position() + Vec3{0, 1, 0});
            setParameter("Moving", false);
        }
    } else {
        headFor(waypointPosition());
        setParameter("Moving", true);
        DisPoint = distance(gameObject().position(), waypointPosition());
        face(waypointPosition());
    }
    if (DisPoint < kWaypointReached) currentPoint = randomWaypoint();
}

// Closer than 2 units every kind that fights stands and fights; from 2 units on, every
// kind but the one that chases goes back to its waypoint.
void EnemyScript::closeRange(float toPlayer) {
    const Kind& kind = kindOf(AnimalTyp);
    if (toPlayer < kFightDistance && kind.fights) {
        setParameter("Moving", false);
        setParameter("Fighting", true);
        islook = true;
        headFor(gameObject().position());
        if (kind.attackerName && Handler) Handler->noteAttacker(kind.attackerName);
    } else if (toPlayer >= kFightDistance && !kind.chases) {
        setParameter("Fighting", false);
        setParameter("Moving", true);
        islook = false;
        headFor(waypointPosition());
        face(waypointPosition());
    }
}

// A dead animal lies where it fell: it neither walks nor turns until it is activated again.
void EnemyScript::headFor(Vec3 destination) {
    if (agent_ && alive()) agent_->setDestination(destination);
}

// Turns about the vertical only, so the animal stays on its feet.
void EnemyScript::face(Vec3 target) {
    if (!alive()) return;
    target.y = gameObject().position().y;
    gameObject().lookAt(target);
}

// --- Hits and the kill -------------------------------------------------------------------------

void EnemyScript::onTriggerEnter(Collider& other) {
    const std::string& tag = other.gameObject().tag;
    if (tagged(tag, tags::Skill)) {
        health = 0;
        setFill(HealthBar, 0);
        damagecall();
    } else if (tagged(tag, tags::Player)) {
        damagecall();
    }
}

void EnemyScript::damagecall() {
    health -= Defense;
    setFill(HealthBar, health / kFullHealth);
    if (alive()) return;
    die();
    payRewards();
    countKill();
    invoke("EnemyFalse", kRemoveAfterKill);
}

// It stops and falls; no further contact reaches it.
void EnemyScript::die() {
    setParameter("Fighting", false);
    setParameter("Dead", true);
    if (agent_) agent_->setDestination(gameObject().position());
    setComponentEnabled(collider_, false);
}

void EnemyScript::payRewards() {
    if (!Handler) return;
    Handler->AddHealth(kKillHealth);
    Handler->AddStamina(kKillStamina);
    Handler->AddExperience(kKillExperience);
    Handler->AddCash(kKillCash);
}

// "AnimalsKilled" always follows "HuntedAnimals", whatever it held before.
void EnemyScript::countKill() {
    Store& store = *services().store;
    int hunted = addToInt(store, keys::HuntedAnimals, keys::kDefaultKillCounter, 1);
    store.setInt(keys::AnimalsKilled, hunted);
    const Kind& kind = kindOf(AnimalTyp);
    if (!kind.killCounter.empty()) addToInt(store, kind.killCounter, keys::kDefaultKillCounter, 1);
    if (kind.refreshesQuests) refreshDailyQuests();
}

// A scene without daily quests skips the refresh.
void EnemyScript::refreshDailyQuests() {
    const ComponentType* quests = scene().host().registry().find(kDailyQuests);
    if (!quests) return;
    for (GameObject* object : scene().objects())
        for (const auto& c : object->components()) {
            if (&c->type() != quests || c->destroyed()) continue;
            if (const OperationInfo* recount = quests->operation(kRecountKills, 0)) recount->call(*c, {});
            else log(std::string(kDailyQuests) + " has no operation '" + std::string(kRecountKills) + "'");
            return;
        }
}

void EnemyScript::EnemyFalse() { hide(&gameObject()); }

// --- Its strike ----------------------------------------------------------------------------------

// Before the objective is confirmed and after the level ended, a strike deals nothing.
void EnemyScript::Damage() {
    if (missionRuns()) Handler->DamageCall(AttackPower);
    else setParameter("Attack", false);
}

// --- Helpers -------------------------------------------------------------------------------------

bool EnemyScript::missionRuns() const { return Handler && Handler->playing(); }

Vec3 EnemyScript::playerPosition() const { return Player ? Player->position() : gameObject().position(); }

Vec3 EnemyScript::waypointPosition() const {
    GameObject* point = entryAt(Points, currentPoint);
    return point ? point->position() : gameObject().position();
}

int EnemyScript::randomWaypoint() const { return services().random->range(0, static_cast<int>(Points.size())); }

void EnemyScript::setParameter(const char* parameter, bool value) {
    if (animator_) animator_->setBool(parameter, value);
}

void EnemyScript::reflect(Reflect<EnemyScript>& r) {
    WM_FIELD(r, AnimalTyp);
    WM_FIELD(r, Handler);
    WM_FIELD(r, Player);
    WM_FIELD(r, HealthBar);
    WM_FIELD(r, health);
    WM_FIELD(r, Defense);
    WM_FIELD(r, AttackPower);
    WM_FIELD(r, islook);
    WM_FIELD(r, issound);
    WM_FIELD(r, currentLevel);
    WM_FIELD(r, currentMode);
    WM_FIELD(r, PointsObject);
    WM_FIELD(r, Points);
    WM_FIELD(r, currentPoint);
    WM_FIELD(r, DisPoint);
    WM_OPERATION(r, HidePoints);
    WM_OPERATION(r, UpdateMovement);
    WM_OPERATION(r, damagecall);
    WM_OPERATION(r, Damage);
    WM_OPERATION(r, EnemyFalse);
}

} // namespace wm
