#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "WorldFixture.h"
#include "platform/world/CapsuleCollider.h"
#include "platform/world/PhysicsWorld.h"

namespace wm::test {
namespace {

using Lines = std::vector<std::string>;

class WorldContactsTest : public WorldTest {
protected:
    // A horse with a solid sphere and a trigger volume 10 units ahead of it.
    void SetUp() override {
        Scene& s = load();
        horse = &make(s, "Horse");
        horseCollider = &sphere(*horse, 0.5f);
        recorder(*horse);
        volume = &make(s, "Volume", {0, 0, 10});
        volumeCollider = &box(*volume, {2, 2, 2}, true);
        recorder(*volume);
    }
    void walkTo(float z) {
        horse->setPosition({0, 0, z});
        frame();
    }

    GameObject* horse = nullptr;
    GameObject* volume = nullptr;
    Collider* horseCollider = nullptr;
    Collider* volumeCollider = nullptr;
};

TEST_F(WorldContactsTest, EnteringFiresOnceOnBothSidesAndAgainOnlyAfterLeaving) {
    walkTo(8.4f); // sphere edge 0.1 short of the volume
    EXPECT_TRUE(eventJournal.empty());

    walkTo(9.0f);
    EXPECT_EQ(eventJournal, (Lines{"Horse<-Volume", "Volume<-Horse"}));
    walkTo(10.0f);
    walkTo(11.4f);
    EXPECT_EQ(eventJournal.size(), 2u) << "staying inside fires nothing more";

    walkTo(11.6f); // out of the far side
    walkTo(10.5f);
    EXPECT_EQ(eventJournal, (Lines{"Horse<-Volume", "Volume<-Horse", "Horse<-Volume", "Volume<-Horse"}));
}

TEST_F(WorldContactsTest, HiddenObjectsAndDisabledCollidersTakePartInNothingAndEnterWhenBack) {
    struct Case {
        const char* what;
        std::function<void(bool)> setGone;
    };
    GameObject* holder = &make(h.scene(), "Holder");
    volume->setParent(holder);
    std::vector<Case> cases{
        {"hidden mover", [&](bool gone) { horse->setActive(!gone); }},
        {"hidden volume", [&](bool gone) { volume->setActive(!gone); }},
        {"hidden parent of the volume", [&](bool gone) { holder->setActive(!gone); }},
        {"disabled mover collider", [&](bool gone) { horseCollider->setEnabled(!gone); }},
        {"disabled volume collider", [&](bool gone) { volumeCollider->setEnabled(!gone); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        walkTo(0);
        eventJournal.clear();
        c.setGone(true);
        walkTo(10);
        frame();
        EXPECT_TRUE(eventJournal.empty());
        c.setGone(false);
        frame();
        EXPECT_EQ(eventJournal, (Lines{"Horse<-Volume", "Volume<-Horse"})) << "coming back counts as entering";
    }
}

TEST_F(WorldContactsTest, OnlyPairsWithATriggerOfTwoSeparateBodiesTouch) {
    Scene& s = h.scene();
    auto& fence = make(s, "Fence", {0, 0, -3});
    box(fence, {4, 2, 1});
    recorder(fence);
    auto& skill = make(s, "Skill", {0, 0, 0}, horse); // a trigger that is part of the horse
    sphere(skill, 1.0f, true);
    recorder(skill);
    auto& other = make(s, "OtherVolume", {0, 0, -10});
    sphere(other, 1.0f, true);
    recorder(other);

    walkTo(0);
    EXPECT_TRUE(eventJournal.empty()) << "a body never touches its own parts";
    walkTo(-2.6f); // the horse's solid sphere and its skill volume both reach the fence
    EXPECT_EQ(eventJournal, (Lines{"Fence<-Skill", "Skill<-Fence"})) << "solid with solid fires nothing";

    eventJournal.clear();
    walkTo(-9.0f); // the horse and its skill volume both enter the other volume
    EXPECT_EQ(eventJournal,
              (Lines{"Horse<-OtherVolume", "OtherVolume<-Horse", "Skill<-OtherVolume", "OtherVolume<-Skill"}));
}

TEST_F(WorldContactsTest, ContactsOfOneStepArriveInSceneOrderOfThePair) {
    Scene& s = h.scene();
    // Made in scene order A, B, C but lying in the opposite order along x.
    for (auto [name, x] : {std::pair{"A", 2.0f}, {"B", 0.0f}, {"C", -2.0f}}) {
        auto& v = make(s, name, {x, 0, 20});
        box(v, {1.5f, 1, 1}, true);
        recorder(v);
    }
    auto& wide = make(s, "Wide", {0, 0, 25});
    box(wide, {8, 1, 1});
    recorder(wide);
    wide.setPosition({0, 0, 20});
    frame();
    EXPECT_EQ(eventJournal, (Lines{"Wide<-A", "A<-Wide", "Wide<-B", "B<-Wide", "Wide<-C", "C<-Wide"}));
}

TEST_F(WorldContactsTest, AVolumeHiddenByAnEarlierContactOfTheStepEntersWhenShownAgain) {
    Scene& s = h.scene();
    auto& second = make(s, "Second", {0, 0, 12.2f}); // just beyond the first volume
    box(second, {2, 2, 2}, true);
    recorder(second);
    volume->getComponent<EventRecorder>()->hideOnContact = &second;

    walkTo(11); // the horse enters both in one step
    EXPECT_EQ(eventJournal, (Lines{"Horse<-Volume", "Volume<-Horse"}));
    second.setActive(true);
    frame();
    EXPECT_EQ(eventJournal, (Lines{"Horse<-Volume", "Volume<-Horse", "Horse<-Second", "Second<-Horse"}));
}

TEST_F(WorldContactsTest, AScriptedContactArrivesAtOnceAndIsNotRepeatedByThePhysicsStep) {
    horse->setPosition({0, 0, 10});
    PhysicsWorld& physics = PhysicsWorld::of(h.scene());
    physics.enterContact(*horseCollider, *volumeCollider);
    EXPECT_EQ(eventJournal, (Lines{"Horse<-Volume", "Volume<-Horse"}));
    frame();
    EXPECT_EQ(eventJournal.size(), 2u);
    EXPECT_TRUE(physics.inContact(horseCollider, volumeCollider));

    physics.forgetContact(volumeCollider, horseCollider);
    frame();
    EXPECT_EQ(eventJournal.size(), 4u) << "a forgotten pair that overlaps enters again";
}

TEST_F(WorldContactsTest, NothingMovesOrTouchesWhileTheGameIsPaused) {
    h.engine.clock().setTimeScale(0);
    walkTo(10);
    EXPECT_TRUE(eventJournal.empty());
    h.engine.clock().setTimeScale(1);
    frame();
    EXPECT_EQ(eventJournal.size(), 2u);
}

// What testing every pair of the shown, enabled colliders in scene order says a step
// delivers: the pairs with a trigger, of two bodies, whose shapes overlap and did not at
// the step before, in scene order of the pair, the solid side (or the first) moving in.
class BruteForceContacts {
public:
    Lines step(Scene& scene) {
        std::vector<Collider*> live;
        for (Collider* c : scene.findAll<Collider>())
            if (c->isActiveAndEnabled()) live.push_back(c);
        auto sameBody = [](const GameObject& a, const GameObject& b) {
            for (const GameObject* o = &a; o; o = o->parent())
                if (o == &b) return true;
            for (const GameObject* o = &b; o; o = o->parent())
                if (o == &a) return true;
            return false;
        };
        Lines out;
        std::set<std::pair<const Collider*, const Collider*>> now;
        for (std::size_t i = 0; i < live.size(); ++i)
            for (std::size_t j = i + 1; j < live.size(); ++j) {
                Collider& a = *live[i];
                Collider& b = *live[j];
                if (!a.isTrigger && !b.isTrigger) continue;
                if (sameBody(a.gameObject(), b.gameObject()) || !overlaps(a.worldShape(), b.worldShape())) continue;
                std::pair<const Collider*, const Collider*> pair{&a, &b};
                if (std::less<const Collider*>{}(&b, &a)) std::swap(pair.first, pair.second);
                now.insert(pair);
                if (before_.contains(pair)) continue;
                const Collider& mover = a.isTrigger && !b.isTrigger ? b : a;
                const Collider& into = &mover == &a ? b : a;
                out.push_back(mover.gameObject().name() + "<-" + into.gameObject().name());
                out.push_back(into.gameObject().name() + "<-" + mover.gameObject().name());
            }
        before_ = std::move(now);
        return out;
    }

private:
    std::set<std::pair<const Collider*, const Collider*>> before_;
};

// Colliders of three shapes and many sizes (one as wide as the field), solid and trigger,
// some carried by others, moving, turning, hiding and coming at random over many steps,
// asked for colliders near a point as they go: the contacts arrive exactly as testing
// every pair says, and the colliders near a box are those whose bounds overlap it, also
// between steps after things moved.
TEST_F(WorldContactsTest, RandomLayoutsTouchAsTestingEveryPairSays) {
    Scene& s = h.scene();
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0, 1);
    auto somewhere = [&] { return Vec3{unit(random) * 30 - 15, unit(random) * 4, unit(random) * 30 - 15}; };
    std::vector<GameObject*> objects{horse, volume};
    auto makeCollider = [&](GameObject* parent) {
        GameObject& o = make(s, "C" + std::to_string(objects.size()), somewhere(), parent);
        o.setLocalPosition(o.transform().localPosition + Vec3{0, 0, parent ? 1.5f : 0}); // off its parent's centre
        bool trigger = unit(random) < 0.5f;
        switch (objects.size() % 3) {
        case 0: box(o, Vec3{1, 1, 1} + Vec3{unit(random), unit(random), unit(random)} * 3, trigger); break;
        case 1: sphere(o, 0.3f + unit(random) * 2, trigger); break;
        default: {
            auto& capsule = add<CapsuleCollider>(o);
            capsule.isTrigger = trigger;
            capsule.radius = 0.3f + unit(random);
            break;
        }
        }
        // Off the middle of the object, so that turning the object moves the shape.
        o.getComponent<Collider>()->center = Vec3{unit(random), 0, unit(random)} * 2;
        o.setRotation(Quat::fromEuler({0, unit(random) * 360, 0}));
        recorder(o);
        objects.push_back(&o);
    };
    for (int i = 0; i < 60; ++i) makeCollider(i % 7 == 6 ? objects.back() : nullptr);
    box(*objects.back(), {60, 1, 60}, true); // a volume over the whole field

    BruteForceContacts expected;
    (void)expected.step(s);
    frame();
    auto pick = [&] { return objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(random)]; };
    for (int step = 0; step < 150; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        for (int m = 0; m < 12; ++m) {
            GameObject* o = pick();
            if (m == 0) o->setActive(!o->activeSelf());
            else if (m % 4 == 1) o->setRotation(Quat::fromEuler({0, unit(random) * 360, 0}));
            else o->setPosition(o->position() + Vec3{unit(random) - 0.5f, 0, unit(random) - 0.5f} * 3);
            if (m % 3 == 0) (void)PhysicsWorld::of(s).collidersNear(Aabb{o->position(), o->position()});
        }
        if (step % 10 == 0) makeCollider(nullptr);

        Vec3 centre = somewhere();
        Aabb near{centre - Vec3{3, 3, 3}, centre + Vec3{3, 3, 3}};
        std::vector<Collider*> overlapping;
        for (Collider* c : s.findAll<Collider>())
            if (c->isActiveAndEnabled() && near.overlaps(c->worldBounds())) overlapping.push_back(c);
        EXPECT_EQ(PhysicsWorld::of(s).collidersNear(near), overlapping);

        eventJournal.clear();
        Lines contacts = expected.step(s);
        frame();
        EXPECT_EQ(eventJournal, contacts);
    }
}

} // namespace
} // namespace wm::test
