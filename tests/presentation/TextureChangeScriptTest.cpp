#include <gtest/gtest.h>

#include <climits>

#include "../GameHarness.h"
#include "platform/core/Store.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "presentation/TextureChangeScript.h"
#include "progress/Keys.h"

namespace wm {
namespace {

// A horse model with a coat part and hidden wings and horn, dressed from a list of three
// skins: the last of the list, not horse 6, is the winged one.
class TextureChangeScriptTest : public ::testing::Test {
protected:
    void load() {
        h.scenes.add("Stable", [&](Scene& s) {
            GameObject& table = s.createObject("Coats");
            std::vector<Material*> skins;
            for (const char* name : {"Bay", "Grey", "Pearl"})
                skins.push_back(&s.createObject(name, &table).addComponent<Material>());
            horse = &s.createObject("Horse");
            // Hidden before the script is added, so nothing is put on until a test shows the
            // horse, by when the references and the skin list are filled in.
            horse->setActive(false);
            horse->addComponent<SkinnedMeshRenderer>();
            coat = &s.createObject("Coat", horse).addComponent<MeshRenderer>();
            coat->skinSlot = 0;
            wings = &s.createObject("Wings", horse);
            cone = &s.createObject("Cone", horse);
            wings->setActive(false);
            cone->setActive(false);
            auto& script = horse->addComponent<TextureChangeScript>();
            script.Wings = wings;
            script.Cone = cone;
            script.mat = skins;
        });
        ASSERT_TRUE(h.engine.loadSceneNow("Stable"));
    }
    // Shows the horse (again) with `bus` stored as the horse in use.
    void showWith(int bus) {
        // Hiding first makes the next line a real change from hidden to shown even if the horse
        // was already visible; the number is stored in between.
        horse->setActive(false);
        h.services.store->setInt(keys::SelectedBus, bus);
        horse->setActive(true);
    }

    test::GameHarness h;
    GameObject* horse = nullptr;
    GameObject* wings = nullptr;
    GameObject* cone = nullptr;
    MeshRenderer* coat = nullptr;
};

TEST_F(TextureChangeScriptTest, EveryShowingPutsOnTheSelectedHorsesSkinAndTheLastOneShowsWingsAndHorn) {
    load();
    horse->setActive(true);
    EXPECT_EQ(coat->material, "Bay") << "nothing stored is horse 1: the first skin";
    EXPECT_FALSE(wings->activeSelf());
    EXPECT_FALSE(cone->activeSelf());

    struct Step {
        int bus;
        const char* material;
        bool winged;
    };
    // The order matters, as each step starts from what the last one left. Horse 3 is index 2, the
    // end of the list, and brings the wings; going back to horse 1 changes the coat but leaves
    // them showing.
    const Step steps[] = {
        {1, "Bay", false},
        {2, "Grey", false},
        {3, "Pearl", true},
        {1, "Bay", true}, // never hidden again here: the scene starts them hidden
    };
    for (const Step& step : steps) {
        showWith(step.bus);
        EXPECT_EQ(coat->material, step.material) << "horse " << step.bus;
        EXPECT_EQ(wings->activeSelf(), step.winged) << "horse " << step.bus;
        EXPECT_EQ(cone->activeSelf(), step.winged) << "horse " << step.bus;
    }
}

// A stored number outside 1-6 (an older or damaged save) is horse 1, as in the menus; a
// horse of 1-6 that the list has no skin for leaves the coat as it is and says why.
TEST_F(TextureChangeScriptTest, ANumberOutsideTheHorsesIsHorseOneAndAHorseWithoutASkinKeepsTheCoat) {
    load();
    for (int bus : {0, -1, 9, INT_MIN}) {
        showWith(2);
        showWith(bus);
        EXPECT_EQ(coat->material, "Bay") << bus;
    }
    showWith(2);
    showWith(4);
    EXPECT_EQ(coat->material, "Grey");
    EXPECT_TRUE(h.services.log.contains("TextureChangeScript on /Horse: no skin for horse 4"));
    EXPECT_FALSE(wings->activeSelf());
}

} // namespace
} // namespace wm
