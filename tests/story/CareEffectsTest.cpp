#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../GameHarness.h"
#include "gameplay/GameplayHandlerScript.h"
#include "platform/core/Store.h"
#include "platform/ui/Image.h"
#include "progress/Keys.h"
#include "story/HeartParticlesScript.h"
#include "story/HorseBathing.h"
#include "story/HorseCuddling.h"

namespace wm::test {
namespace {

// Where each care effect may rise, as an offset from the object it rises from: every
// copy stands inside the box, and over many frames the copies reach near each face.
struct Box {
    Vec3 low, high;
};

struct EffectCase {
    const char* name;
    int level;
    Box box;
};

enum class Spawner { Bathing, Cuddling, Fountain };

// A horse at (10, 0, -5) with one care component (or the fountain), its bar and the
// effect's template, and the gameplay controller.
class CareEffectsTest : public ::testing::Test {
protected:
    void load(Spawner spawner, int level) {
        h.services.store->setInt(keys::CurrentLevel, level);
        std::string name = "Care" + std::to_string(++loads);
        h.scenes.add(name, [this, spawner](Scene& s) {
            auto& controller = s.createObject("GameController").addComponent<GameplayHandlerScript>();
            effect = &s.createObject("Effect");
            effect->setActive(false);
            auto& bar = s.createObject("Bar").addComponent<Image>();
            bar.setFillAmount(0);
            horse = &s.createObject("Horse");
            horse->setPosition({10, 0, -5});
            switch (spawner) {
            case Spawner::Bathing: {
                auto& bathing = horse->addComponent<HorseBathing>();
                bathing.Handler = &controller;
                bathing.StaminaImage = &bar;
                bathing.Bubbles = effect;
                bathing.x = -1.1f;
                bathing.y = 1.0f;
                care = &bathing;
                break;
            }
            case Spawner::Cuddling: {
                auto& cuddling = horse->addComponent<HorseCuddling>();
                cuddling.Handler = &controller;
                cuddling.StaminaImage = &bar;
                cuddling.heart = effect;
                care = &cuddling;
                break;
            }
            case Spawner::Fountain: horse->addComponent<HeartParticlesScript>().Hearts = effect; break;
            }
        });
        ASSERT_TRUE(h.engine.loadSceneNow(name));
    }

    // The offsets of the copies made over `frames` frames, the finger held on the horse
    // for a care component (its bar emptied now and then, so it never completes).
    std::vector<Vec3> offsetsOver(int frames) {
        std::vector<Vec3> offsets;
        for (int i = 0; i < frames; ++i) {
            h.frames(1);
            if (auto* bar = h.scene().findOne<Image>(); bar && i % 120 == 0) bar->setFillAmount(0);
            if (care) care->onPointerHold({});
            for (GameObject* object : h.scene().roots())
                if (object->name() == "Effect(Clone)" && !object->destroyed()) {
                    offsets.push_back(object->position() - horse->position());
                    h.scene().destroy(*object);
                }
        }
        return offsets;
    }

    GameHarness h;
    GameObject* effect = nullptr;
    GameObject* horse = nullptr;
    Component* care = nullptr;
    int loads = 0;
};

void expectSpread(const std::vector<Vec3>& offsets, const Box& box, const std::string& name) {
    ASSERT_FALSE(offsets.empty()) << name;
    constexpr float kNear = 0.1f; // of the box's side: how close the copies come to each face
    auto axis = [&](float Vec3::*along, float low, float high, const char* label) {
        auto [least, most] =
            std::minmax_element(offsets.begin(), offsets.end(), [&](Vec3 a, Vec3 b) { return a.*along < b.*along; });
        EXPECT_GE((*least).*along, low - 1e-4f) << name << " " << label;
        EXPECT_LE((*most).*along, high + 1e-4f) << name << " " << label;
        EXPECT_LE((*least).*along, low + (high - low) * kNear + 1e-4f) << name << " " << label;
        EXPECT_GE((*most).*along, high - (high - low) * kNear - 1e-4f) << name << " " << label;
    };
    axis(&Vec3::x, box.low.x, box.high.x, "x");
    axis(&Vec3::y, box.low.y, box.high.y, "y");
    axis(&Vec3::z, box.low.z, box.high.z, "z");
}

TEST_F(CareEffectsTest, BubblesRiseWhereTheLevelSaysAndLevelFourTakesTheirDepthFromXToY) {
    const EffectCase cases[] = {
        {"level 4 bathing", 4, {{-0.5f, 1.8f, -1.1f}, {-0.5f, 2.0f, 1.0f}}},
        {"level 9 bathing", 9, {{-0.5f, 1.2f, -0.4f}, {-0.5f, 1.5f, 0.3f}}},
    };
    for (const EffectCase& c : cases) {
        load(Spawner::Bathing, c.level);
        expectSpread(offsetsOver(400), c.box, c.name);
    }
}

TEST_F(CareEffectsTest, HeartsOfTheCuddlingAndOfTheFountainRiseAroundTheHorse) {
    load(Spawner::Cuddling, 3);
    expectSpread(offsetsOver(400), {{-1.1f, 1.8f, -0.3f}, {1.2f, 2.25f, 1.0f}}, "cuddling");
    care = nullptr;
    load(Spawner::Fountain, 9);
    expectSpread(offsetsOver(400), {{-1.1f, 1.8f, -1.0f}, {1.2f, 2.25f, 1.0f}}, "fountain");
}

} // namespace
} // namespace wm::test
