#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ArrowKeys.h"
#include "GameAssets.h"
#include "gameplay/CourseGuide.h"
#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/LevelRules.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "progress/Keys.h"
#include "story/HorseBathing.h"
#include "story/HorseCuddling.h"
#include "story/PlayerScript.h"

namespace wm {
namespace {

using test::GameAssets;

constexpr float kFrame = 1.0f / 60;
constexpr float kShortest = 45;  // seconds: a level over sooner is over before it starts
constexpr float kLongest = 300;  // seconds: five minutes even for a player who knows the way
constexpr int kTouchFinger = 1;  // the finger that holds the horse in the care views
constexpr int kButtonFinger = 2; // the finger that taps the buttons

// What the buttons a player taps on the way through a level do: the tutorial's steps,
// the whistle, the story's drop and trick buttons, the pick button, the care levels' OK,
// the horse-naming dialog's OK and a race's GO. RUN is tapped while the horse trots.
// The objective's OK comes first.
const std::set<std::string> kOperationsOnTheWay{"GameplayHandlerScript.ObjectiveOkBtnClicked",
                                                "TutorialLevelScript.ShowNextStep",
                                                "PlayerScript.whistlebtnclicked",
                                                "CharacterScript.DropBtnClicked",
                                                "CharacterScript.JumpBtnClicked",
                                                "CharacterScript.ShakeHeadBtnClicked",
                                                "CharacterScript.bowBtnClicked",
                                                "CharacterScript.CircleBtnClicked",
                                                "PlayerHandlerScript.PickBtnClicked",
                                                "PlayerScript.okbtnclicked",
                                                "HorseName.OkBtnClicked",
                                                "CountdownScript.CountDownfunc"};
const std::set<std::string> kRun{"GameplayHandlerScript.Run"};

// True when one of the button's bindings calls one of `operations` ("Class.Operation").
bool calls(const Button& button, const std::set<std::string>& operations) {
    for (const Binding& binding : button.onClick)
        if (binding.target && binding.operation &&
            operations.contains(binding.target->type().name() + "." + binding.operation->name))
            return true;
    return false;
}

// How a ride along the guide went.
struct Ride {
    bool completed = false;
    bool failed = false;
    float seconds = 0;   // from the objective's OK to the end (complete or fail dialog), or to giving up
    std::string detours; // where the player was stopped by something in the way and steered round it
    std::string stuck;   // where the player was and what the guide pointed at, when it never ended
};

// A player who knows the way: skips the cut scene, confirms the objective, then follows
// the HUD's guide at full speed on the arrows (RUN on whenever riding), taps each button
// of the level as it comes, names the horse, and holds a finger on the horse of a care
// view once its hand shows where.
class GuideRider {
public:
    explicit GuideRider(int level) {
        game_.services.store->setInt(keys::CurrentLevel, level);
        game_.services.store->setInt(keys::TotalLevels, level);
        loaded_ = game_.engine.loadSceneNow("Gameplay", &error_);
        if (!loaded_) return;
        Scene& scene = *game_.engine.scene();
        handler_ = scene.findOne<GameplayHandlerScript>();
        guide_ = scene.findOne<CourseGuide>();
        buttons_ = scene.findAll<Button>();
        fields_ = scene.findAll<TextInput>();
        listeners_ = scene.findAll<InputListener>();
        for (HorseBathing* care : scene.findAll<HorseBathing>()) careViews_.push_back({care, care->Handler2, true});
        for (HorseCuddling* care : scene.findAll<HorseCuddling>()) careViews_.push_back({care, care->Handler2, false});
    }

    [[nodiscard]] const std::string& loadError() const { return error_; }
    [[nodiscard]] bool ready() const { return loaded_ && handler_ && guide_; }

    Ride ride() {
        Scene& scene = *game_.engine.scene();
        // The cut scene, skipped as soon as its button shows, then the objective's OK.
        for (float t = 0; t < 5 && !isShown(handler_->ObjectiveDialog); t += kFrame) {
            tapWhenShown(scene.find("/CutSceneCamera/CutScenes/SkipBtn"));
            game_.engine.step(kFrame);
        }
        Ride ride;
        for (; ride.seconds < kLongest && !ended(); ride.seconds += kFrame) {
            tapTheButtonsOnTheWay();
            holdTheCareHorse(scene);
            steer(scene);
            game_.engine.step(kFrame);
        }
        ride.completed = isShown(handler_->CompleteDialog);
        ride.failed = isShown(handler_->FailDialog);
        if (!ride.completed && !ride.failed) ride.stuck = whereStuck();
        for (Vec3 at : driver_.detours()) ride.detours += " " + placeText(at);
        return ride;
    }

private:
    struct CareView {
        Component* care;
        PlayerScript* hints;
        bool bathing;
    };

    [[nodiscard]] bool ended() const { return isShown(handler_->CompleteDialog) || isShown(handler_->FailDialog); }

    // A tap on the middle of a shown button, as a finger gives it: it reaches the button
    // only when nothing covers it there.
    void tapWhenShown(GameObject* object) {
        if (!isShown(object) || !object->getComponent<UiRect>()) return;
        Vec2 at = object->getComponent<UiRect>()->canvasBox().center();
        game_.engine.pointer().press(at, kButtonFinger);
        game_.engine.pointer().release(at, kButtonFinger);
    }

    void tapTheButtonsOnTheWay() {
        for (TextInput* field : fields_)
            if (isShown(&field->gameObject()) && field->text.empty()) field->setText("Star");
        bool trotting = handler_->RunBtnVal == 0;
        for (Button* button : buttons_) {
            if (!isShown(&button->gameObject()) || !button->interactable) continue;
            if (calls(*button, kOperationsOnTheWay) || (trotting && calls(*button, kRun)))
                tapWhenShown(&button->gameObject());
        }
    }

    // Once the hint's hand shows on the horse of a care view, a finger goes down on the
    // horse and stays there.
    void holdTheCareHorse(Scene& scene) {
        if (game_.engine.pointer().isPressed(kTouchFinger)) return;
        for (const CareView& view : careViews_) {
            GameObject* hand = !view.hints ? nullptr : view.bathing ? view.hints->HandIMG2 : view.hints->HandIMG;
            if (!view.care->isActiveAndEnabled() || !isShown(hand)) continue;
            Camera* camera = Camera::active(scene);
            Vec2 at;
            if (camera &&
                camera->worldToCanvasPoint(aimPointOf(view.care->gameObject()), game_.engine.canvasSize(), at))
                game_.engine.pointer().press(at, kTouchFinger);
        }
    }

    // The character the arrows move now: the one whose listener passes them on (the
    // horse, once the rider sits on it).
    [[nodiscard]] GameObject* character() const {
        for (const InputListener* listener : listeners_)
            if (listener->listening() && listener->controller) return &listener->controller->gameObject();
        return nullptr;
    }

    void steer(Scene& scene) {
        GameObject* moving = character();
        if (!moving) return;
        const GameObject* target = handler_->isGameStart ? guide_->target : nullptr;
        driver_.steer(scene, *moving, moving->getComponent<Collider>(), target, kFrame);
    }

    [[nodiscard]] static std::string placeText(Vec3 at) {
        return "(" + std::to_string(std::lround(at.x)) + ", " + std::to_string(std::lround(at.z)) + ")";
    }

    [[nodiscard]] std::string whereStuck() const {
        const GameObject* moving = character();
        std::string at = moving ? "at " + placeText(moving->position()) : "with nothing to steer";
        return at + ", the guide pointing at " + (guide_->target ? guide_->target->path() : std::string("nothing"));
    }

    GameAssets game_;
    bool loaded_ = false;
    std::string error_;
    GameplayHandlerScript* handler_ = nullptr;
    CourseGuide* guide_ = nullptr;
    std::vector<Button*> buttons_;
    std::vector<TextInput*> fields_;
    std::vector<InputListener*> listeners_;
    std::vector<CareView> careViews_;
    test::ArrowsDriver driver_;
};

// docs/level-times.md: a table with one row a level, "| N | what it is | T s |".
std::map<int, int> writtenDownTimes() {
    std::ifstream table(std::filesystem::path(WM_SOURCE_DIR) / "docs" / "level-times.md");
    static const std::regex row(R"(^\|\s*(\d+)\s*\|.*\|\s*(\d+) s\s*\|\s*$)");
    std::map<int, int> times;
    std::smatch match;
    for (std::string line; std::getline(table, line);)
        if (std::regex_match(line, match, row)) times[std::stoi(match[1])] = std::stoi(match[2]);
    return times;
}

class LevelTimes : public testing::TestWithParam<int> {};

// Each level ridden (or walked) along its guide at full speed, as a player who knows the
// way: it ends completed, within five minutes, and after no less than 45 s; its time is
// printed and is the one docs/level-times.md gives.
TEST_P(LevelTimes, RiddenAlongTheGuideAtFullSpeed) {
    int level = GetParam();
    GuideRider player(level);
    ASSERT_TRUE(player.ready()) << player.loadError();
    Ride ride = player.ride();
    long seconds = std::lround(ride.seconds);
    std::cout << "level " << level << ": " << seconds << " s"
              << (ride.detours.empty() ? "" : ", steered round something in the way at" + ride.detours) << std::endl;
    RecordProperty("seconds", static_cast<int>(seconds));

    EXPECT_FALSE(ride.failed) << "the level was lost after " << seconds << " s";
    ASSERT_TRUE(ride.completed || ride.failed) << "not finished in " << kLongest << " s, " << ride.stuck;
    EXPECT_GE(ride.seconds, kShortest) << "over before it starts";
    std::map<int, int> written = writtenDownTimes();
    ASSERT_TRUE(written.contains(level)) << "docs/level-times.md has no row for level " << level;
    // Within a tenth (or 3 s): a small change of the steering moves it a little.
    EXPECT_NEAR(written[level], seconds, std::max(3.0, 0.1 * seconds))
        << "docs/level-times.md gives " << written[level] << " s for level " << level << ", the ride took " << seconds
        << " s";
}

INSTANTIATE_TEST_SUITE_P(EachLevel, LevelTimes, testing::Range(1, kLevelCount + 1),
                         [](const testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param);
                         });

} // namespace
} // namespace wm
