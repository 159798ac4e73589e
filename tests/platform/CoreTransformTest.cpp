/*
 * Checks that the world position, rotation and scale an object keeps equal those worked out afresh
 * from local values up the parent chain. One test runs a fixed series of changes on a three-level
 * chain, reading the child before each change so that an out-of-date value would show. The other
 * mixes random changes and reads on a tree of ten objects. Both build their scene through the
 * fixture and hold plain pointers into it.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "EngineHarness.h"

namespace wm {
namespace {

// The world transform worked out from the local ones at every read, as a kept one must equal.
Vec3 freshPoint(const GameObject& o, Vec3 local) {
    const Transform& t = o.transform();
    // The order is scale, then turn, then move. The result is a point in the parent's space, which
    // the recursion takes as the local point one level up.
    Vec3 p = t.localPosition + t.localRotation.rotate(local.scaled(t.localScale));
    return o.parent() ? freshPoint(*o.parent(), p) : p;
}
// Starts at the parent, because an object's own rotation and scale do not move its origin.
Vec3 freshPosition(const GameObject& o) {
    return o.parent() ? freshPoint(*o.parent(), o.transform().localPosition) : o.transform().localPosition;
}
Quat freshRotation(const GameObject& o) {
    return o.parent() ? (freshRotation(*o.parent()) * o.transform().localRotation).normalized()
                      : o.transform().localRotation;
}
// Multiplies axis by axis and leaves rotations out, so it is not the full shape under a turned,
// unevenly scaled parent.
Vec3 freshScale(const GameObject& o) {
    return o.parent() ? freshScale(*o.parent()).scaled(o.transform().localScale) : o.transform().localScale;
}

class CoreTransformTest : public ::testing::Test {
protected:
    Scene& load(CodeSceneSource::Builder build) {
        h.scenes.add("Main", std::move(build));
        EXPECT_TRUE(h.engine.loadSceneNow("Main"));
        return h.scene();
    }
    test::EngineHarness h;
};

TEST_F(CoreTransformTest, AChildFollowsEveryChangeOfItsParentsAfterItWasRead) {
    GameObject *root = nullptr, *parent = nullptr, *child = nullptr;
    Scene& s = load([&](Scene& scene) {
        root = &scene.createObject("Root");
        parent = &scene.createObject("Parent", root);
        child = &scene.createObject("Child", parent);
        child->setLocalPosition({0, 0, 2});
    });
    struct Change {
        const char* name;
        void (*apply)(GameObject& root, GameObject& parent, GameObject& child);
    };
    // The order matters, as each change acts on what the earlier ones left: the child can only
    // come back after it went to the root.
    const Change changes[] = {
        {"parent moves",
         [](GameObject&, GameObject& p, GameObject&) {
             p.setPosition({3, 0, 1});
         }},
        {"parent turns",
         [](GameObject&, GameObject& p, GameObject&) {
             p.setLocalRotation(Quat::fromEuler({0, 90, 0}));
         }},
        {"parent grows",
         [](GameObject&, GameObject& p, GameObject&) {
             // The child's local {0, 0, 2} is scaled to {0, 0, 6} before the parent's turn is
             // applied.
             p.setLocalScale({2, 1, 3});
         }},
        {"root turns",
         [](GameObject& r, GameObject&, GameObject&) {
             r.setRotation(Quat::fromEuler({10, 30, 0}));
         }},
        {"root moves",
         [](GameObject& r, GameObject&, GameObject&) {
             r.setLocalPosition({-5, 2, 0});
         }},
        {"child moves on its own",
         [](GameObject&, GameObject&, GameObject& c) {
             c.setPosition({1, 1, 1});
         }},
        {"child goes to the root", [](GameObject&, GameObject&, GameObject& c) { c.setParent(nullptr); }},
        {"child comes back without keeping its place",
         [](GameObject&, GameObject& p, GameObject& c) { c.setParent(&p, false); }},
        {"parent moves again",
         [](GameObject&, GameObject& p, GameObject&) {
             p.setLocalPosition({0, 4, 0});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Read first, so that what is kept is what must change.
        (void)child->position();
        (void)child->rotation();
        (void)child->lossyScale();
        change.apply(*root, *parent, *child);
        EXPECT_EQ(child->position(), freshPosition(*child));
        EXPECT_EQ(child->rotation(), freshRotation(*child));
        EXPECT_EQ(child->lossyScale(), freshScale(*child));
    }
    // A copy stands where its original stands, under whatever parent it is given.
    GameObject& copy = s.instantiate(*child, root);
    EXPECT_EQ(copy.position(), freshPosition(copy));
    // A tolerance is needed here: the copy hangs under the root and the child under the parent, so
    // the two positions are computed through different chains and may round differently.
    EXPECT_LT(distance(copy.position(), child->position()), 1e-4f);
}

// Random changes of local and world transforms and of parents, with random reads of
// random parts between them (so that some parts are kept and others are out of date
// when the next change comes): every read equals the transform worked out afresh.
TEST_F(CoreTransformTest, KeptWorldTransformsEqualFreshOnesThroughRandomChangesAndReads) {
    std::vector<GameObject*> objects;
    load([&](Scene& scene) {
        // Builds a binary tree: objects 1 and 2 hang under 0, 3 and 4 under 1, and the deepest
        // chain is 9, 4, 1, 0.
        for (int i = 0; i < 10; ++i)
            objects.push_back(&scene.createObject("O" + std::to_string(i), i == 0 ? nullptr : objects[(i - 1) / 2]));
    });
    std::mt19937 random(11);
    std::uniform_real_distribution<float> number(-3, 3);
    auto pick = [&] { return objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(random)]; };
    auto vec = [&] { return Vec3{number(random), number(random), number(random)}; };
    // The walk begins at the object itself, so an object counts as being under itself.
    auto isUnder = [](const GameObject* o, const GameObject* ancestor) {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    };
    for (int step = 0; step < 3000; ++step) {
        GameObject& o = *pick();
        switch (std::uniform_int_distribution<int>(0, 8)(random)) {
        case 0: o.setLocalPosition(vec()); break;
        case 1: o.setLocalRotation(Quat::fromEuler(vec() * 60)); break;
        // Each factor lies between 0.4 and 1.6, so no scale becomes zero or negative.
        case 2: o.setLocalScale(Vec3{1, 1, 1} + vec() * 0.2f); break;
        case 3: o.setPosition(vec()); break;
        case 4: o.setRotation(Quat::fromEuler(vec() * 60)); break;
        case 5: {
            GameObject* parent = pick();
            // A parent taken from the object's own subtree would close a loop, so the object goes
            // to the root instead. Even steps keep its place in the world, odd ones do not.
            o.setParent(isUnder(parent, &o) ? nullptr : parent, step % 2 == 0);
            break;
        }
        default: {
            GameObject& read = *pick();
            SCOPED_TRACE("step " + std::to_string(step) + ", " + read.path());
            // Only one of the three parts is read, for example the rotation at step 7, so the
            // others can stay out of date until a later step.
            switch (step % 3) {
            case 0: EXPECT_EQ(read.position(), freshPosition(read)); break;
            case 1: EXPECT_EQ(read.rotation(), freshRotation(read)); break;
            default: EXPECT_EQ(read.lossyScale(), freshScale(read)); break;
            }
        }
        }
    }
    for (GameObject* o : objects) {
        EXPECT_EQ(o->position(), freshPosition(*o));
        EXPECT_EQ(o->rotation(), freshRotation(*o));
        EXPECT_EQ(o->lossyScale(), freshScale(*o));
    }
}

} // namespace
} // namespace wm
