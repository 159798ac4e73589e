/*
 * Feeds YAML scenes, prefabs and build lists to the scene loader and checks the object tree,
 * component fields and error text that come back. Tests of scene content usually pass a string to
 * loadMain, stop if it gives null, then look objects up by absolute path; prefab files are written
 * first because the load reads them. Tests of the load itself call loader->load with an error
 * string. Tests of a faulty or missing build list change build.yaml and only then construct a
 * SceneLoader of their own over the same folder.
 */
#include <gtest/gtest.h>

#include "SceneLoaderFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/world/AudioSource.h"
#include "platform/world/MeshRenderer.h"

namespace wm::test {
namespace {

using SceneLoaderTest = SceneLoaderFixture;

// Shared by two tests. Order and state matter here: Later stands after Rider, so Rider's target
// names an object further down the file, and Saddle is inactive with a disabled Target, so partner
// shows that such a component can still be referenced.
constexpr const char* kEveryKind = R"(
format: 1
objects:
  - name: Rider
    tag: Player
    layer: 5
    position: [1, 2, 3]
    rotation: [0, 90, 0]
    scale: 2
    components:
      - type: Probe
        flag: true
        count: -3
        speed: 4            # a whole number is a fine float
        label: "Ride: to the lake"
        offset: [1.5, 2, -3]
        size: [640, 360]    # two numbers for a 2D value
        tint: "#ff000080"
        mood: Wild
        target: /Later      # forward reference
        partner: Saddle     # relative: the child of this object
        words: [meadow, "a # b"]
        numbers: [1, 2, 3]
        markers: [/Markers/1, ../Markers/First, .]
        partners: [Saddle, none]
    children:
      - name: Saddle
        active: false
        components:
          - type: Target
            enabled: false
            hp: 7
  - name: Markers
    scale: [1, 2, 3]
    children:
      - name: First
      - name: Second
  - name: Later
    components:
      - type: MeshRenderer
        mesh: Sphere
        color: [0, 0.5, 1]
)";

TEST_F(SceneLoaderTest, EveryFieldKindAndObjectKeyArrivesOnTheObjects) {
    Scene* scene = loadMain(kEveryKind);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Main");
    // Main is the second entry of the build list, and indices count from 0.
    EXPECT_EQ(scene->buildIndex(), 1);

    GameObject& rider = *scene->find("/Rider");
    EXPECT_EQ(rider.tag, "Player");
    EXPECT_EQ(rider.layer, 5);
    EXPECT_EQ(rider.transform().localPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(rider.transform().localRotation, Quat::fromEuler({0, 90, 0}));
    // A single number for scale fills all three axes, so 2 becomes (2, 2, 2); the Markers object
    // below gives one number per axis instead.
    EXPECT_EQ(rider.transform().localScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(scene->find("/Markers")->transform().localScale, (Vec3{1, 2, 3}));
    // Markers has no tag key, so this is the default a new object carries.
    EXPECT_EQ(scene->find("/Markers")->tag, "Untagged");
    EXPECT_TRUE(rider.activeSelf());

    GameObject& saddle = *scene->find("/Rider/Saddle");
    EXPECT_FALSE(saddle.activeSelf());
    auto* target = saddle.getComponent<Target>();
    // The object's active flag and the component's enabled flag are separate keys; Saddle sets
    // both to false, and each has to arrive in its own place.
    EXPECT_FALSE(target->enabled());
    EXPECT_EQ(target->hp, 7);

    auto& p = *rider.getComponent<Probe>();
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.count, -3);
    EXPECT_FLOAT_EQ(p.speed, 4);
    EXPECT_EQ(p.label, "Ride: to the lake");
    EXPECT_EQ(p.offset, (Vec3{1.5f, 2, -3}));
    EXPECT_EQ(p.size, (Vec2{640, 360}));
    // The hex digits are read in pairs as red, green, blue and alpha: ff gives 1, 00 gives 0, and
    // 80 is 128 of 255, about 0.502.
    EXPECT_EQ(p.tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(p.mood, Mood::Wild);
    EXPECT_EQ(p.target, scene->find("/Later"));
    // The path names an object, but the field holds a Target, so the reference ends at the
    // component of that type on Saddle.
    EXPECT_EQ(p.partner, target);
    // The quotes keep "# b" as part of the word; unquoted, YAML would take a # after a space as
    // the start of a comment.
    EXPECT_EQ(p.words, (std::vector<std::string>{"meadow", "a # b"}));
    EXPECT_EQ(p.numbers, (std::vector<int>{1, 2, 3}));
    // A number in a path picks a child by index from 0, so /Markers/1 is Second.
    // "../Markers/First" climbs from Rider to the top level and down again, and "." is Rider
    // itself.
    EXPECT_EQ(p.markers,
              (std::vector<GameObject*>{scene->find("/Markers/Second"), scene->find("/Markers/First"), &rider}));
    // The word none gives a null entry that keeps its place in the list, so the size stays two.
    EXPECT_EQ(p.partners, (std::vector<Target*>{target, nullptr}));

    auto* mesh = componentAt<MeshRenderer>(*scene, "/Later");
    EXPECT_EQ(mesh->mesh, MeshShape::Sphere);
    // With only three numbers for a colour, alpha becomes 1.
    EXPECT_EQ(mesh->color, (Color{0, 0.5f, 1, 1}));
}

// An alias stands for the node its anchor names: a value, a list or a whole object.
TEST_F(SceneLoaderTest, AnAliasGivesACopyOfTheAnchoredNode) {
    // The anchor &spot lies inside &post, so one scene covers both uses: Gate takes the bare
    // position, and also takes the whole Post object, its child Cap included, as its own child.
    Scene* scene = loadMain(R"(
format: 1
objects:
  - &post
    name: Post
    position: &spot [1, 2, 3]
    children: [{name: Cap}]
  - name: Gate
    position: *spot
    children: [*post]
)");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->find("/Gate")->transform().localPosition, (Vec3{1, 2, 3}));
    GameObject* copy = scene->find("/Gate/Post");
    ASSERT_NE(copy, nullptr);
    // The alias must yield a second object. If both paths led to the same one, moving or
    // destroying it in one place would show in the other.
    EXPECT_NE(copy, scene->find("/Post"));
    EXPECT_EQ(copy->transform().localPosition, (Vec3{1, 2, 3}));
    EXPECT_NE(scene->find("/Gate/Post/Cap"), nullptr);
}

TEST_F(SceneLoaderTest, TheSceneIsHandedOverNotYetBegun) {
    write("Main.yaml", kEveryKind);
    std::string error;
    auto scene = loader->load("Main", *engine, error);
    ASSERT_NE(scene, nullptr) << error;
    // The scene is looked at straight from the loader: its objects are built, but it does not run
    // yet, so code that takes it over still has to begin it.
    EXPECT_FALSE(scene->running());
}

TEST_F(SceneLoaderTest, ButtonBindingsCallTheirOperationsWhenClicked) {
    // Two spellings of the same target are used: from /Canvas/Go, "../../Controller" goes up to
    // Canvas, then to the top level, then down to Controller.
    Scene* scene = loadMain(R"(
format: 1
objects:
  - name: Canvas
    children:
      - name: Go
        components:
          - type: Button
            interactable: true
            onClick:
              - target: /Controller
                call: Probe.Poke
              - target: ../../Controller
                call: Probe.Poke
                arg: 7
              - target: /Controller
                call: Probe.Follow
                arg: ..
  - name: Controller
    components:
      - type: Probe
)");
    ASSERT_NE(scene, nullptr);
    auto* button = componentAt<Button>(*scene, "/Canvas/Go");
    auto* probe = componentAt<Probe>(*scene, "/Controller");
    ASSERT_EQ(button->onClick.size(), 3u);
    EXPECT_TRUE(button->click());
    // Two bindings call Probe.Poke, yet pokes is 1: the call without an argument is counted there,
    // while the one with an argument shows in lastPoke.
    EXPECT_EQ(probe->pokes, 1);
    EXPECT_EQ(probe->lastPoke, 7);
    // An object argument is relative to the button's object, like every path it carries.
    EXPECT_EQ(probe->followed, scene->find("/Canvas"));
}

TEST_F(SceneLoaderTest, CopiesOfAButtonCallIntoTheCopyAndKeepOutsideTargets) {
    Scene* scene = loadMain(R"(
format: 1
objects:
  - name: Horse
    components:
      - type: Probe
    children:
      - name: Bell
        components:
          - type: Button
            onClick:
              - target: ..
                call: Probe.Poke
              - target: /Keeper
                call: Probe.Poke
                arg: 4
              - target: /Keeper
                call: Probe.Follow
                arg: ..
  - name: Keeper
    components:
      - type: Probe
)");
    ASSERT_NE(scene, nullptr);
    auto& original = *componentAt<Probe>(*scene, "/Horse");
    auto& keeper = *componentAt<Probe>(*scene, "/Keeper");
    // Copying has to tell two kinds of reference apart. Bell's ".." leads to Horse, which is
    // inside the copied tree, so it must move to the clone; /Keeper is outside, so the original
    // and the clone share it.
    GameObject& copy = scene->instantiate(*scene->find("/Horse"));
    auto& copied = *copy.getComponent<Probe>();
    auto& bell = *copy.child(0)->getComponent<Button>();
    ASSERT_EQ(bell.onClick.size(), 3u);
    // The description carries the target's path, which shows before any click that the binding
    // already points at the clone.
    EXPECT_EQ(Value(bell.onClick[0]).describe(), "Probe.Poke()@/Horse(Clone)");

    EXPECT_TRUE(bell.click());
    EXPECT_EQ(copied.pokes, 1);
    EXPECT_EQ(original.pokes, 0);
    EXPECT_EQ(keeper.lastPoke, 4);
    // An argument naming an object of the copied tree names its copy, like any reference.
    EXPECT_EQ(keeper.followed, &copy);

    // Clicking the original afterwards proves that copying left its bindings alone: its own pokes
    // goes from 0 to 1, and Keeper's followed changes from the clone to Horse.
    componentAt<Button>(*scene, "/Horse/Bell")->click();
    EXPECT_EQ(original.pokes, 1);
    EXPECT_EQ(keeper.followed, scene->find("/Horse"));
}

TEST_F(SceneLoaderTest, PrefabCopiesPointIntoThemselvesAndTakeOverrides) {
    // A prefab file describes one object with its keys at the top level, without an objects list.
    // Its references are relative, so each placement can resolve them within its own copy.
    write("prefabs/Horse.yaml", R"(
format: 1
name: Horse
components:
  - type: Probe
    count: 1
    target: Saddle
    partner: Saddle
children:
  - name: Saddle
    components:
      - type: Target
        hp: 10
  - name: Bell
    components:
      - type: Button
        onClick:
          - target: ..
            call: Probe.Poke
)");
    // An override key is a path from the prefab's root, then a component field after a dot or an
    // object key after a slash. "Probe.count" is on the root itself, "Saddle/Target.hp" on a
    // component of a child, and "Saddle/active" on the child object.
    Scene* scene = loadMain(R"(
format: 1
objects:
  - prefab: prefabs/Horse.yaml
    name: Horse1
    position: [1, 0, 0]
    overrides:
      Probe.count: 5
      Saddle/Target.hp: 20
      Saddle/active: false
  - prefab: prefabs/Horse.yaml
    name: Horse2
    layer: 3
    children:
      - name: Foal
    overrides:
      Probe.target: /Horse1
      Bell/Button.onClick:
        - target: ..
          call: Probe.Poke
          arg: 2
)");
    ASSERT_NE(scene, nullptr);
    auto& first = *componentAt<Probe>(*scene, "/Horse1");
    auto& second = *componentAt<Probe>(*scene, "/Horse2");
    EXPECT_EQ(scene->find("/Horse1")->transform().localPosition, (Vec3{1, 0, 0}));
    EXPECT_EQ(scene->find("/Horse2")->layer, 3);

    EXPECT_EQ(first.count, 5);
    // Horse2 keeps the prefab's 1, so the 5 given to Horse1 changed that copy and not the prefab
    // the two share.
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(componentAt<Target>(*scene, "/Horse1/Saddle")->hp, 20);
    EXPECT_EQ(componentAt<Target>(*scene, "/Horse2/Saddle")->hp, 10);
    EXPECT_FALSE(scene->find("/Horse1/Saddle")->activeSelf()) << "an object inside the copy put away";
    EXPECT_TRUE(scene->find("/Horse2/Saddle")->activeSelf());

    EXPECT_EQ(first.target, scene->find("/Horse1/Saddle"));
    EXPECT_EQ(first.partner, componentAt<Target>(*scene, "/Horse1/Saddle"));
    EXPECT_EQ(second.target, scene->find("/Horse1")); // replaced by the override
    EXPECT_EQ(second.partner, componentAt<Target>(*scene, "/Horse2/Saddle"));

    const auto& children = scene->find("/Horse2")->children();
    // Children listed at the placement come after those of the prefab: Saddle, Bell, then Foal at
    // index 2.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[2]->name(), "Foal");

    // Each bell rings its own horse; the override replaced the second one's bindings.
    componentAt<Button>(*scene, "/Horse1/Bell")->click();
    EXPECT_EQ(first.pokes, 1);
    EXPECT_EQ(second.pokes, 0);
    // Overriding a list puts the new one in place of the old, with no merging, so one binding is
    // left and not two. Its ".." still counts from the Bell inside Horse2.
    ASSERT_EQ(componentAt<Button>(*scene, "/Horse2/Bell")->onClick.size(), 1u);
    componentAt<Button>(*scene, "/Horse2/Bell")->click();
    EXPECT_EQ(second.lastPoke, 2);
    EXPECT_EQ(second.pokes, 0);
}

TEST_F(SceneLoaderTest, PrefabsNestAndAPrefabMayVaryAnother) {
    write("prefabs/Post.yaml", "format: 1\nname: Post\ncomponents:\n  - type: Target\n    hp: 1\n");
    // A prefab built on another one: it keeps Post's Target but raises hp from 1 to 3 and adds a
    // scale.
    write("prefabs/TallPost.yaml",
          "format: 1\nprefab: prefabs/Post.yaml\nscale: [1, 3, 1]\noverrides:\n  Target.hp: 3\n");
    write("prefabs/Fence.yaml", R"(
format: 1
name: Fence
children:
  - prefab: prefabs/Post.yaml
    name: Left
  - prefab: prefabs/TallPost.yaml
    name: Right
)");
    // The first placement gives no name and so takes the prefab's own, Fence; the second needs a
    // different one so that the paths below tell them apart.
    Scene* scene = loadMain(
        "format: 1\nobjects:\n  - prefab: prefabs/Fence.yaml\n  - prefab: prefabs/Fence.yaml\n    name: Fence2\n");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(componentAt<Target>(*scene, "/Fence/Left")->hp, 1);
    // This value passes through three files: Fence places TallPost as Right, TallPost builds on
    // Post, and its override of 3 wins over Post's 1.
    EXPECT_EQ(componentAt<Target>(*scene, "/Fence2/Right")->hp, 3);
    EXPECT_EQ(scene->find("/Fence2/Right")->transform().localScale, (Vec3{1, 3, 1}));
}

// A numbered placement: one copy per number of the count, in order, each with its number
// for {n}, in the prefab's name, its own keys and its overrides alike.
TEST_F(SceneLoaderTest, ANumberedPlacementPlacesOneCopyPerNumber) {
    // Each file gets a different hp (10, 20, 30), so the checks can tell which file a copy was
    // made from.
    for (int n = 1; n <= 3; ++n)
        write("stalls/Stall" + std::to_string(n) + ".yaml",
              "format: 1\nname: Stall\ncomponents: [{type: Target, hp: " + std::to_string(10 * n) + "}]\n");
    // The count is given as a word here: the checks below expect three copies for stalls and no
    // copies for none. "{n}" is quoted because a bare brace would open a YAML map, and the quoted
    // text must still become a number for position and count.
    Scene* scene = loadMain(R"(
format: 1
objects:
  - name: Stable
    children:
      - name: Door
      - prefab: "stalls/Stall{n}.yaml"
        count: stalls
        name: "Stall{n}"
        position: [0, 0, "{n}"]
        components: [{type: Probe, label: "stall {n}", count: "{n}", target: ../Door}]
      - name: Trough
  - name: Empty
    children:
      - {name: "Never{n}", count: none}
)");
    ASSERT_NE(scene, nullptr);
    const auto& stable = scene->find("/Stable")->children();
    // Door, three stalls and Trough make five.
    ASSERT_EQ(stable.size(), 5u);
    EXPECT_EQ(stable[0]->name(), "Door");
    EXPECT_EQ(stable[4]->name(), "Trough") << "the copies stand where the placement stands";
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // Door holds index 0, so stall n sits at index n.
        GameObject& stall = *stable[static_cast<std::size_t>(n)];
        EXPECT_EQ(stall.name(), "Stall" + std::to_string(n));
        EXPECT_EQ(stall.transform().localPosition, (Vec3{0, 0, static_cast<float>(n)}));
        EXPECT_EQ(stall.getComponent<Target>()->hp, 10 * n) << "each copy of its own file";
        auto* probe = stall.getComponent<Probe>();
        EXPECT_EQ(probe->label, "stall " + std::to_string(n));
        EXPECT_EQ(probe->count, n);
        EXPECT_EQ(probe->target, scene->find("/Stable/Door"));
    }
    EXPECT_TRUE(scene->find("/Empty")->children().empty()) << "a count of 0 places nothing";
}

// A `*` in a segment of a path in a list of references stands for every child whose
// name it matches, in child order; the rest of the path goes on from each of them.
TEST_F(SceneLoaderTest, APatternInAListOfReferencesNamesEveryObjectItMatches) {
    Scene* scene = loadMain(R"(
format: 1
objects:
  - name: Grid
    children:
      - {name: Cell1, children: [{name: Lock, components: [{type: Target}]}]}
      - {name: Gap}
      - {name: Cell2, children: [{name: Lock, components: [{type: Target}]}]}
  - name: Panel
    components:
      - type: Probe
        markers: [../Grid/Cell*, /Grid/Gap, /Grid/*]
        partners: [/Grid/Cell*/Lock]
)");
    ASSERT_NE(scene, nullptr);
    auto& probe = *componentAt<Probe>(*scene, "/Panel");
    auto at = [&](const char* path) { return scene->find(path); };
    EXPECT_EQ(probe.markers, (std::vector<GameObject*>{at("/Grid/Cell1"), at("/Grid/Cell2"), at("/Grid/Gap"),
                                                       at("/Grid/Cell1"), at("/Grid/Gap"), at("/Grid/Cell2")}));
    EXPECT_EQ(probe.partners, (std::vector<Target*>{componentAt<Target>(*scene, "/Grid/Cell1/Lock"),
                                                    componentAt<Target>(*scene, "/Grid/Cell2/Lock")}));
}

// An object's `sets` gives fields of components elsewhere their values, after theirs:
// one object's component by path, every component of a class, or one entry of a list of
// references; references are relative to the object that sets them.
TEST_F(SceneLoaderTest, AnObjectSetsFieldsOfComponentsElsewhere) {
    // Goal is written without a leading slash, so it is looked up from Level, the object that
    // holds the sets, and not from the Controller that receives the value.
    write("prefabs/Level.yaml", R"(
format: 1
name: Level
sets:
  /Controller/Probe.label: "from the level"
  /Controller/Probe.target: Goal
  /Controller/Probe.markers[2]: Goal
  Target.hp: 7
children:
  - name: Goal
)");
    // Level stands between Elsewhere and Later on purpose: its "Target.hp: 7" must reach a Target
    // that comes after it in the file, and must replace the 1 that Elsewhere gives itself.
    Scene* scene = loadMain(R"(
format: 1
objects:
  - name: Controller
    components: [{type: Probe, label: own, target: /Elsewhere, markers: [/Elsewhere]}]
  - name: Elsewhere
    components: [{type: Target, hp: 1}]
  - {name: Levels, children: [{prefab: prefabs/Level.yaml}]}
  - name: Later
    components: [{type: Target}]
)");
    ASSERT_NE(scene, nullptr);
    auto& probe = *componentAt<Probe>(*scene, "/Controller");
    EXPECT_EQ(probe.label, "from the level");
    EXPECT_EQ(probe.target, scene->find("/Levels/Level/Goal"));
    // Controller's list starts with one entry. Setting index 2 grows it to three, and index 1,
    // which nobody gave a value, is null.
    EXPECT_EQ(probe.markers,
              (std::vector<GameObject*>{scene->find("/Elsewhere"), nullptr, scene->find("/Levels/Level/Goal")}))
        << "the entry set, the list grown to hold it, its own entries kept";
    EXPECT_EQ(componentAt<Target>(*scene, "/Elsewhere")->hp, 7);
    EXPECT_EQ(componentAt<Target>(*scene, "/Later")->hp, 7) << "every Target, also further down";
}

TEST_F(SceneLoaderTest, BuildListGivesNamesAndIndices) {
    EXPECT_EQ(loader->buildListError(), "");
    EXPECT_EQ(loader->nameOf(0), "Loading");
    EXPECT_EQ(loader->nameOf(1), "Main");
    // The list has two names, so 2 is the first index past its end. Both this and -1 give nullopt;
    // -1 is also what indexOf returns for an unlisted name, so that result can be passed on to
    // nameOf.
    EXPECT_EQ(loader->nameOf(2), std::nullopt);
    EXPECT_EQ(loader->nameOf(-1), std::nullopt);
    EXPECT_EQ(loader->indexOf("Main"), 1);
    EXPECT_EQ(loader->indexOf("Elsewhere"), -1);
}

TEST_F(SceneLoaderTest, AFileOutsideTheBuildListLoadsWithoutIndex) {
    write("Extra.yaml", "format: 1\nobjects: [{name: A}]\n");
    std::string error;
    auto scene = loader->load("Extra", *engine, error);
    ASSERT_NE(scene, nullptr) << error;
    // The build list gives out indices but does not decide what can be loaded; a scene missing
    // from it gets the same -1 that indexOf returns.
    EXPECT_EQ(scene->buildIndex(), -1);
}

TEST_F(SceneLoaderTest, AListedSceneWithoutFileNamesTheFile) {
    std::string error;
    EXPECT_EQ(loader->load("Main", *engine, error), nullptr);
    // The file was never opened, so the message has the file name alone, without the line and
    // column that faults inside a file carry.
    EXPECT_EQ(error, shown("Main.yaml") + ": cannot open the file");
}

TEST_F(SceneLoaderTest, SceneNamesCannotLeaveTheScenesFolder) {
    // These files really exist, one above the scenes folder and one in a subfolder, so a null
    // result for "../Secret" or "prefabs/Inner" comes from refusing the name and not from a
    // missing file.
    write("../Secret.yaml", "format: 1\nobjects: []\n");
    write("prefabs/Inner.yaml", "format: 1\nobjects: []\n");
    for (const char* name : {"../Secret", "prefabs/Inner", "prefabs\\Inner", "..", "", "Nowhere"}) {
        std::string error;
        EXPECT_EQ(loader->load(name, *engine, error), nullptr) << name;
        EXPECT_NE(error, "") << name;
    }
}

TEST_F(SceneLoaderTest, FilesNamedInsideTheAssetsFolderLoad) {
    Scene* scene = loadMain(R"(
format: 1
objects:
  - name: A
    components:
      - {type: MeshRenderer, texture: bark/birch.png}
      - {type: Image, texture: ""}
      - {type: AudioSource, clip: neigh}
)");
    ASSERT_NE(scene, nullptr);
    // The fields keep the names as the scene writes them: no folder is put in front, and neigh
    // gains no extension.
    EXPECT_EQ(componentAt<MeshRenderer>(*scene, "/A")->texture, "bark/birch.png");
    EXPECT_EQ(componentAt<Image>(*scene, "/A")->texture, "");
    EXPECT_EQ(componentAt<AudioSource>(*scene, "/A")->clip, "neigh");
}

// One faulty build list and what its report must hold: the position of the fault, with line and
// column both counted from 1, and a piece of the message. Only a phrase is compared, so the rest
// of the wording can change without breaking the case.
struct BrokenBuildList {
    const char* text;
    int line, column;
    const char* phrase;
};

class SceneLoaderBuildListTest : public SceneLoaderFixture, public ::testing::WithParamInterface<BrokenBuildList> {};

TEST_P(SceneLoaderBuildListTest, AFaultyBuildListIsReportedByEveryLoad) {
    const auto& c = GetParam();
    write("build.yaml", c.text);
    // Built after the bad file is written, so that this loader meets it; the error can be read
    // before any scene is asked for.
    SceneLoader broken(folder.path());
    std::string prefix = shown("build.yaml") + ":" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
    // rfind with start position 0 can match only at the very beginning, which makes this a "starts
    // with" check on file, line and column.
    EXPECT_EQ(broken.buildListError().rfind(prefix, 0), 0u) << broken.buildListError();
    EXPECT_NE(broken.buildListError().find(c.phrase), std::string::npos) << broken.buildListError();
    // One bad entry discards the whole list: even where Loading itself is well formed, as in the
    // duplicate case, index 0 has no name.
    EXPECT_EQ(broken.nameOf(0), std::nullopt);
    std::string error;
    EXPECT_EQ(broken.load("Loading", *engine, error), nullptr);
    EXPECT_EQ(error, broken.buildListError());
}

// Columns point at the faulty entry. In "scenes: [Loading, Loading]" the bracket is column 9, the
// first name starts at 10 and the second at 19; the line is 2 because "format: 1" comes first. The
// unclosed bracket is reported at 3:1, the end of the text after its last line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderBuildListTest,
    ::testing::Values(BrokenBuildList{"format: 1\nscenes: [Loading, Loading]\n", 2, 19, "listed twice"},
                      BrokenBuildList{"format: 1\nscenes: [Loading, ../Up]\n", 2, 19, "without '/'"},
                      BrokenBuildList{"format: 1\nscenes: [Loading, [A]]\n", 2, 19, "got a list"},
                      BrokenBuildList{"format: 1\nscene: [Loading]\n", 2, 1, "did you mean 'scenes'"},
                      BrokenBuildList{"format: 1\nscenes: Loading\n", 2, 9, "a list of scene names"},
                      BrokenBuildList{"format: 1\nscenes: [Loading\n", 3, 1, "not valid YAML"},
                      BrokenBuildList{"scenes: [Loading]\n", 1, 1, "needs 'format: 1'"},
                      BrokenBuildList{"", 1, 1, "empty"}));

TEST_F(SceneLoaderTest, AMissingBuildListIsAnError) {
    // The fixture supplies a build list, so it has to be removed before the loader below is
    // constructed.
    std::filesystem::remove(scenesFolder() / "build.yaml");
    SceneLoader broken(folder.path());
    EXPECT_EQ(broken.buildListError(), shown("build.yaml") + ": cannot open the file");
}

} // namespace
} // namespace wm::test
