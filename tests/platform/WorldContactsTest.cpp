#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

// A scene that has just begun, its colliders placed by no step yet (too many to look at one
// by one): the colliders near a box are found, and rays meet them.
TEST_F(WorldContactsTest, CollidersAreFoundBeforeTheFirstStep) {
    Scene& s = load([](Scene& scene) {
        for (int i = 0; i < 100; ++i) {
            auto& o = scene.createObject("Post" + std::to_string(i));
            o.setPosition({(i % 10) * 3.0f, 0, (i / 10) * 3.0f});
            o.addComponent<BoxCollider>();
        }
    });
    EXPECT_EQ(PhysicsWorld::of(s).collidersNear(Aabb{{5.5f, -1, 5.5f}, {6.5f, 1, 6.5f}}),
              std::vector<Collider*>{s.find("/Post22")->getComponent<Collider>()});
    auto hit = PhysicsWorld::of(s).raycast({-5, 0, 9}, Vec3::right());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Post30");
}

// The nearest collider the ray meets, testing every shown, enabled one in scene order.
std::optional<RayHit> bruteForceRay(Scene& s, Vec3 origin, Vec3 direction, float maxDistance, RayTriggers triggers) {
    std::optional<RayHit> best;
    for (Collider* c : s.findAll<Collider>()) {
        if (!c->isActiveAndEnabled() || (triggers == RayTriggers::Ignore && c->isTrigger)) continue;
        auto t = rayEntry(c->worldShape(), origin, direction.normalized());
        if (!t || (maxDistance > 0 && *t > maxDistance) || (best && *t >= best->distance)) continue;
        best = RayHit{c, &c->gameObject(), *t, {}};
    }
    return best;
}

// Colliders of three shapes and many sizes (one as wide as the field), solid and trigger,
// some carried by others, over many steps: moving, turning, hiding and coming, hidden and
// shown again at once, switched off and on, resized, made triggers or solids, moved to
// other parents, and now and then all of them moving at once; asked for colliders near a
// point and cast rays at as they go. The contacts arrive exactly as testing every pair
// says, the colliders near a box are those whose bounds overlap it, and a ray meets what
// testing every collider says, also between steps after things moved.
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

    auto pick = [&] { return objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(random)]; };
    auto moveAlong = [&](GameObject* o) {
        o->setPosition(o->position() + Vec3{unit(random) - 0.5f, 0, unit(random) - 0.5f} * 3);
    };
    auto under = [](const GameObject* o, const GameObject* ancestor) {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    };
    auto nearAsTestingEverySays = [&](Vec3 centre) {
        Aabb near{centre - Vec3{3, 3, 3}, centre + Vec3{3, 3, 3}};
        std::vector<Collider*> overlapping;
        for (Collider* c : s.findAll<Collider>())
            if (c->isActiveAndEnabled() && near.overlaps(c->worldBounds())) overlapping.push_back(c);
        EXPECT_EQ(PhysicsWorld::of(s).collidersNear(near), overlapping);
    };
    BruteForceContacts expected;
    (void)expected.step(s);
    frame();
    for (int step = 0; step < 200; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step % 30 == 29) {
            for (GameObject* o : objects) moveAlong(o); // too many for pairing only what moved
        }
        for (int m = 0; m < 12; ++m) {
            GameObject* o = pick();
            auto* collider = o->getComponent<Collider>();
            switch (m % 6) {
            case 0: o->setActive(!o->activeSelf()); break;
            case 1: o->setRotation(Quat::fromEuler({0, unit(random) * 360, 0})); break;
            case 2:
                o->setActive(!o->activeSelf()); // and back before the step
                o->setActive(!o->activeSelf());
                break;
            case 3: collider->setEnabled(!collider->enabled()); break;
            default: moveAlong(o); break;
            }
            if (m % 3 == 0) (void)PhysicsWorld::of(s).collidersNear(Aabb{o->position(), o->position()});
        }
        if (step % 10 == 0) {
            // Another parent, then a new collider: scene order is that of the last one that came.
            GameObject* o = pick();
            GameObject* parent = step % 20 == 0 ? nullptr : pick();
            if (!under(parent, o)) o->setParent(parent);
            makeCollider(nullptr);
        }

        nearAsTestingEverySays(somewhere());

        for (int r = 0; r < 4; ++r) {
            // From inside the field or from far outside it, up or down a little, of a
            // limited length or not, meeting trigger volumes or not.
            Vec3 from = r == 0 ? Vec3{-80, 1, unit(random) * 30 - 15} : somewhere();
            float heading = unit(random) * 360;
            Vec3 along = Quat::fromEuler({(unit(random) - 0.5f) * 20, heading, 0}).rotate(Vec3::forward());
            float length = r % 2 ? 0.0f : 1 + unit(random) * 20;
            RayTriggers triggers = r == 3 ? RayTriggers::Ignore : RayTriggers::Hit;
            auto hit = PhysicsWorld::of(s).raycast(from, along, length, triggers);
            auto wanted = bruteForceRay(s, from, along, length, triggers);
            ASSERT_EQ(hit.has_value(), wanted.has_value())
                << "ray " << r << " met " << (hit ? hit->object->path() : "nothing");
            if (!hit) continue;
            EXPECT_EQ(hit->collider, wanted->collider) << "ray " << r;
            EXPECT_EQ(hit->distance, wanted->distance) << "ray " << r;
        }

        // Changes of a collider's own fields count from the step.
        Collider* reshaped = pick()->getComponent<Collider>();
        reshaped->center = reshaped->center + Vec3{unit(random) - 0.5f, 0, 0};
        if (auto* b = dynamic_cast<BoxCollider*>(reshaped)) b->size = b->size * (0.7f + unit(random) * 0.6f);
        if (auto* c = dynamic_cast<SphereCollider*>(reshaped)) c->radius *= 0.7f + unit(random) * 0.6f;
        if (step % 7 == 0) pick()->getComponent<Collider>()->isTrigger ^= true;

        eventJournal.clear();
        Lines contacts = expected.step(s);
        frame();
        EXPECT_EQ(eventJournal, contacts);
    }
}

} // namespace
} // namespace wm::test
