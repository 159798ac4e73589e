#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "backends/sdl/DemoAds.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace wm {
namespace {

// The real gameplay scene on a canvas of the window's aspect (720 high).
struct GameplayScreen {
    explicit GameplayScreen(float canvasWidth) {
        engine.setCanvasSize({canvasWidth, 720});
        scene = loader.load("Gameplay", engine, error);
    }
    [[nodiscard]] UiRect::Box box(const std::string& path) const {
        GameObject* object = scene->find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? canvasBoxOf(*object) : UiRect::Box{};
    }

    SceneLoader loader{std::filesystem::path(WM_SOURCE_DIR) / "assets"};
    ScriptedServices services{std::make_unique<MemoryStore>()};
    Engine engine{services.services(), loader, registryOf(registerGameComponents)};
    std::string error;
    std::unique_ptr<Scene> scene;
};

bool overlap(const UiRect::Box& a, const UiRect::Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const UiRect::Box& b) {
    return "(" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.width) + " x " +
           std::to_string(b.height) + ")";
}

// The banners of the demo ads at the top: standard while playing, adaptive behind the
// pause, complete and fail dialogs.
std::vector<UiRect::Box> topBanners(Vec2 canvas) {
    std::vector<UiRect::Box> boxes;
    for (BannerType type : {BannerType::Standard, BannerType::Adaptive}) {
        DemoAds ads;
        ads.showBanner(BannerPosition::Top, type);
        boxes.push_back(ads.bannerBox(canvas));
    }
    return boxes;
}

// What the HUD shows while a level is played: the bars, the coin counter, the guide and a
// race's standing.
const std::vector<std::string> kHud{
    "/Canvas/HUD/HealthIcon", "/Canvas/HUD/Health",         "/Canvas/HUD/StaminaIcon",
    "/Canvas/HUD/Stamina",    "/Canvas/HUD/ExperienceIcon", "/Canvas/HUD/Experience",
    "/Canvas/HUD/Cash",       "/Canvas/HUD/Guide/Way",      "/Canvas/HUD/Guide/Counter",
    "/Canvas/HUD/Race",
};
// What else may stand on the screen while playing: controls, hints, the tutorial panel,
// the countdown, the story's bars, captions and buttons; and before play, a line of the
// cut scene's dialogue and its Skip.
const std::vector<std::string> kBesideTheHud{
    "/CutSceneCamera/CutScenes/CutScene1/Line1",
    "/CutSceneCamera/CutScenes/SkipBtn",
    "/Canvas/GameplayButtons/PauseBtn",
    "/Canvas/GameplayButtons/GirlBtns/Stick",
    "/Canvas/GameplayButtons/GirlBtns/ResetBtn",
    "/Canvas/GameplayButtons/HorseBtns/Stick",
    "/Canvas/GameplayButtons/HorseBtns/btns/SpeedHighlight",
    "/Canvas/GameplayButtons/HorseBtns/btns/RunBtn",
    "/Levels/Level3/Continue/WhistleBtn",
    "/Canvas/TrainingControls/Stick",
    "/Canvas/TrainingControls/SpeedHighlight2",
    "/Canvas/TrainingControls/RunBtn",
    "/Canvas/TrainingControls/PauseBtn",
    "/Canvas/TutorialPanel",
    "/Canvas/RideHint",
    "/Canvas/CountDown",
    "/Canvas/TrainingControls/MoveText",
    "/Canvas/TrainingControls/RunText",
    "/Canvas/TrainingControls/CameraText",
    "/Canvas/NamedCaption",
    "/Levels/Level1/Continue/Cheer",
    "/Levels/Level3/Course/CallHorse/CuddleView/Bar",
    "/Levels/Level3/Course/CallHorse/CuddleView/Hint",
    "/Levels/Level4/Course/BathingView/Bar",
    "/Levels/Level4/Course/BathingView/Hint",
    "/Levels/Level4/Map/Treat/Caption",
    "/Levels/Level6/Course/GoPanel",
    "/Levels/Level6/Course/RaceCount/Number",
    "/Levels/Level6/Course/RaceStart/Go",
    "/Levels/Level7/Map/DropBtn",
    "/Levels/Level9/TrickRing/Title",
    "/Levels/Level9/TrickRing/JumpBtn",
};

// From 4:3 to 21:9 the banner never covers the HUD or a control, and nothing of play
// covers the HUD.
TEST(GameplayScreen, TheHudAndTheControlsKeepClearOfTheTopBannerAtEveryAspect) {
    for (float width : {960.0f, 1280.0f, 1680.0f}) {
        SCOPED_TRACE("canvas " + std::to_string(static_cast<int>(width)) + " x 720");
        GameplayScreen screen(width);
        ASSERT_NE(screen.scene, nullptr) << screen.error;
        std::vector<UiRect::Box> banners = topBanners({width, 720});
        for (std::size_t i = 0; i < kHud.size(); ++i) {
            UiRect::Box hud = screen.box(kHud[i]);
            EXPECT_GT(hud.width, 0) << kHud[i];
            EXPECT_GE(hud.x, 0) << kHud[i] << " stays on the screen";
            EXPECT_LE(hud.x + hud.width, width) << kHud[i] << " stays on the screen";
            for (const UiRect::Box& banner : banners)
                EXPECT_FALSE(overlap(hud, banner)) << kHud[i] << " " << describe(hud) << " under the banner";
            for (std::size_t j = i + 1; j < kHud.size(); ++j)
                EXPECT_FALSE(overlap(hud, screen.box(kHud[j]))) << kHud[i] << " and " << kHud[j];
            for (const std::string& other : kBesideTheHud)
                EXPECT_FALSE(overlap(hud, screen.box(other))) << other << " covers " << kHud[i];
        }
        for (const std::string& other : kBesideTheHud)
            for (const UiRect::Box& banner : banners)
                EXPECT_FALSE(overlap(screen.box(other), banner)) << other << " under the banner";
    }
}

std::vector<std::string> operationsOfButtonsIn(GameObject& dialog) {
    std::vector<std::string> found;
    std::vector<GameObject*> open{&dialog};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        if (const auto* button = o->getComponent<Button>())
            for (const auto& binding : button->onClick) found.push_back(binding.operation->name);
        for (GameObject* child : o->children()) open.push_back(child);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A reload after completing the newest level would play the next one, so the complete
// dialog offers no retry; the pause and fail dialogs replay the level.
TEST(GameplayScreen, OnlyThePauseAndFailDialogsOfferARetry) {
    GameplayScreen screen(1280);
    ASSERT_NE(screen.scene, nullptr) << screen.error;
    using Ops = std::vector<std::string>;
    EXPECT_EQ(operationsOfButtonsIn(*screen.scene->find("/Canvas/CompleteDialog")),
              (Ops{"HomeBtnClicked", "NextBtnClicked", "doublereward"}));
    EXPECT_EQ(operationsOfButtonsIn(*screen.scene->find("/Canvas/PauseDialog")),
              (Ops{"HomeBtnClicked", "RestartBtnClicked", "ResumeBtnClicked"}));
    EXPECT_EQ(operationsOfButtonsIn(*screen.scene->find("/Canvas/FailDialog")),
              (Ops{"HomeBtnClicked", "RestartBtnClicked", "VideoButtonClicked"}));
}

} // namespace
} // namespace wm
