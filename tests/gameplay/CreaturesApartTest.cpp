// No two horses or animals stand inside each other, in any scene or level: each one's
// footprint on the ground (the box of its shapes in its own frame) keeps clear of every
// other's, at the start, once the level has placed its horse and riders, and while its
// animals wander and its rivals ride for twenty seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../menus/MenuScenes.h"
#include "gameplay/LevelRules.h"
#include "platform/ui/Button.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/Mount.h"
#include "platform/world/ProceduralGait.h"
#include "progress/Keys.h"

namespace wm {
namespace {

// A creature's footprint: a rectangle on the ground about its centre, turned as it faces.
struct Footprint {
    const GameObject* object;
    std::string name;
    float cx = 0, cz = 0; // centre
    float ux = 1, uz = 0; // its own x axis on the ground
    float halfWidth = 0, halfLength = 0;
};

// Legs, tails and ears reach a little past the body: that much of two footprints may meet.
constexpr float kAllowedOverlap = 0.1f;

void addShapeEnds(const GameObject& o, const GameObject& creature, float& minX, float& maxX, float& minZ, float& maxZ) {
    if (!o.activeSelf()) return;
    if (o.getComponent<MeshRenderer>())
        for (Vec3 end : {Vec3{0.5f, 0, 0}, Vec3{-0.5f, 0, 0}, Vec3{0, 0, 0.5f}, Vec3{0, 0, -0.5f}}) {
            Vec3 local = creature.inverseTransformPoint(o.transformPoint(end));
            minX = std::min(minX, local.x);
            maxX = std::max(maxX, local.x);
            minZ = std::min(minZ, local.z);
            maxZ = std::max(maxZ, local.z);
        }
    for (const GameObject* child : o.children()) addShapeEnds(*child, creature, minX, maxX, minZ, maxZ);
}

std::vector<Footprint> footprints(Scene& scene) {
    std::vector<Footprint> found;
    for (ProceduralGait* gait : scene.findAll<ProceduralGait>()) {
        const GameObject& o = gait->gameObject();
        if (!isShown(&o) || o.getComponent<Mount>()) continue; // a rider, in the saddle or not
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        addShapeEnds(o, o, minX, maxX, minZ, maxZ);
        if (minX > maxX) continue;
        Vec3 centre = o.transformPoint({(minX + maxX) / 2, 0, (minZ + maxZ) / 2});
        Vec3 right = o.right();
        float across = std::hypot(right.x, right.z);
        if (across < 1e-4f) continue;
        Vec3 scale = o.lossyScale();
        found.push_back({&o, o.path(), centre.x, centre.z, right.x / across, right.z / across,
                         (maxX - minX) / 2 * std::abs(scale.x), (maxZ - minZ) / 2 * std::abs(scale.z)});
    }
    return found;
}

// Separating axes of two rectangles on the ground: apart when one of their four axes
// separates them by more than the overlap allowed.
bool apart(const Footprint& a, const Footprint& b) {
    auto extent = [](const Footprint& f, float ax, float az) {
        float alongX = std::abs(f.ux * ax + f.uz * az), alongZ = std::abs(-f.uz * ax + f.ux * az);
        return f.halfWidth * alongX + f.halfLength * alongZ;
    };
    for (const Footprint* f : {&a, &b})
        for (auto [ax, az] : {std::pair{f->ux, f->uz}, std::pair{-f->uz, f->ux}}) {
            float gap = std::abs((b.cx - a.cx) * ax + (b.cz - a.cz) * az);
            if (gap + kAllowedOverlap >= extent(a, ax, az) + extent(b, ax, az)) return true;
        }
    return false;
}

void expectApart(Scene& scene, const std::string& where) {
    std::vector<Footprint> all = footprints(scene);
    auto holds = [](const GameObject* a, const GameObject* b) {
        for (const GameObject* p = b->parent(); p; p = p->parent())
            if (p == a) return true;
        return false;
    };
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            // A rider's figure below a rival's horse is part of it.
            if (!holds(all[i].object, all[j].object) && !holds(all[j].object, all[i].object)) {
                EXPECT_TRUE(apart(all[i], all[j]))
                    << all[i].name << " and " << all[j].name << " stand inside each other in " << where;
            }
}

TEST(CreaturesApart, InTheMenusTheLoadingScreenAndTheFreeRide) {
    for (const char* name : {"Loading", "MainMenu", "Horse Scene"}) {
        test::MenuScenes s;
        s.store().setInt(keys::Tutorial, 1);
        s.load(name);
        s.frames(2);
        expectApart(s.scene(), name);
    }
}

TEST(CreaturesApart, InEveryLevel) {
    for (int level = 1; level <= kLevelCount; ++level) {
        std::string where = "level " + std::to_string(level);
        test::MenuScenes s;
        s.store().setInt(keys::CurrentLevel, level);
        s.load("Gameplay");
        s.frames(2);
        expectApart(s.scene(), where + " at its start");
        for (const char* button : {"/CutSceneCamera/CutScenes/SkipBtn", "/Canvas/ObjectiveDialog/Panel/OkBtn"}) {
            ASSERT_TRUE(s.find(button).getComponent<Button>()->click()) << button;
            s.frames(1);
        }
        s.seconds(0.5f);
        expectApart(s.scene(), where + " once played");
        for (int second = 1; second <= 20; ++second) {
            s.seconds(1);
            expectApart(s.scene(), where + " after " + std::to_string(second) + " s");
        }
    }
}

} // namespace
} // namespace wm
