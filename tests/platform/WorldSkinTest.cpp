/*
 * Checks how a skin passes the colours of a named material on to the mesh parts below it. The
 * fixture builds a table of materials and a model with parts inside and outside the skin, and the
 * tests compare each part's material name and colour after loading or after a change of material.
 * The skin and part pointers are null until build() has run, so each test calls it first.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/SkinnedMeshRenderer.h"

namespace wm::test {
namespace {

// The parts start in a colour that no material uses, so a part that was left alone can be told
// from one that was dressed.
constexpr Color kOwn{0.1f, 0.2f, 0.3f, 1};
constexpr Color kCoat{0.8f, 0.6f, 0.4f, 1};
constexpr Color kMane{0.2f, 0.1f, 0.1f, 1};

// A horse model of four parts: body (slot 0) and mane (slot 2) in the skin, an eye out of
// it, and a foal below that wears a skin of its own; a table with the material "Chestnut"
// (two colours) and the material "Plain" (none).
class WorldSkinTest : public WorldTest {
protected:
    void build(std::string material) {
        load([&](Scene& s) {
            GameObject& table = s.createObject("Materials");
            s.createObject("Chestnut", &table).addComponent<Material>().colors = {kCoat, kMane};
            s.createObject("Plain", &table).addComponent<Material>();
            GameObject& model = s.createObject("Model");
            skin = &model.addComponent<SkinnedMeshRenderer>();
            // The material is named before any part exists, so the colours seen after loading
            // cannot come from this call alone.
            skin->setMaterial(material);
            body = &part(s, "Body", model, 0);
            mane = &part(s, "Mane", model, 2);
            // The eye hangs below a part that is in the skin, so only its slot of -1 keeps it out.
            eye = &part(s, "Eye", body->gameObject(), -1);
            GameObject& foal = s.createObject("Foal", &model);
            foal.addComponent<SkinnedMeshRenderer>();
            // This slot is the same as the body's; what separates the two is the nearer skin on
            // the foal.
            foalBody = &part(s, "FoalBody", foal, 0);
        });
    }
    static MeshRenderer& part(Scene& s, std::string name, GameObject& parent, int slot) {
        auto& r = s.createObject(std::move(name), &parent).addComponent<MeshRenderer>();
        r.color = kOwn;
        r.skinSlot = slot;
        return r;
    }

    SkinnedMeshRenderer* skin = nullptr;
    MeshRenderer *body = nullptr, *mane = nullptr, *eye = nullptr, *foalBody = nullptr;
};

TEST_F(WorldSkinTest, FromItsWakeTheSkinsPartsWearTheMaterialsColourOfTheirSlot) {
    build("Chestnut");
    EXPECT_EQ(body->material, "Chestnut");
    EXPECT_EQ(body->color, kCoat);
    EXPECT_EQ(mane->material, "Chestnut");
    // Slot 2 is past the end of a list of two colours, so index 1 is used.
    EXPECT_EQ(mane->color, kMane) << "a slot beyond the material's colours takes its last";
    EXPECT_EQ(eye->material, "") << "a part outside the skin keeps its own look";
    EXPECT_EQ(eye->color, kOwn);
    EXPECT_EQ(foalBody->material, "") << "a model below with a skin of its own is left alone";
    EXPECT_EQ(foalBody->color, kOwn);
}

TEST_F(WorldSkinTest, AnotherMaterialDressesTheSkinAtOnce) {
    build("");
    EXPECT_EQ(body->color, kOwn) << "no material: the parts keep their colours";

    skin->setMaterial("Chestnut");
    EXPECT_EQ(body->color, kCoat);
    skin->setMaterial("Plain");
    EXPECT_EQ(body->material, "Plain");
    // With an empty list there is no last colour to fall back on, hence a fixed one.
    EXPECT_EQ(body->color, (Color{1, 1, 1, 1})) << "a material without colours is plain white";
}

TEST_F(WorldSkinTest, AnUnknownMaterialIsReportedAndChangesNothing) {
    build("Chestnut");
    skin->setMaterial("Piebald");
    EXPECT_TRUE(logged("SkinnedMeshRenderer on /Model: no material is named 'Piebald'"));
    // The skin keeps the name it was given even though the parts still wear the previous material,
    // so the two can differ after a failed lookup.
    EXPECT_EQ(skin->material(), "Piebald");
    EXPECT_EQ(body->material, "Chestnut");
    EXPECT_EQ(body->color, kCoat);
}

} // namespace
} // namespace wm::test
