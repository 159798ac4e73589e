#include <gtest/gtest.h>

#include "WorldFixture.h"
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
    PhysicsWorld& physics = h.scene().physics();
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

} // namespace
} // namespace wm::test
