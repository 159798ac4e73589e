// Every screen of the game, laid out at 4:3, 16:9 and 21:9 and drawn from 800 x 600 up to
// 2560 x 1440: each text inside its rectangle in whole words at half its size or more
// (measured with the game's own fonts) and on the panel, pill or button that holds it,
// nothing a player reads or presses under another widget or cut off by the screen's edge,
// and nothing of it under the banner or the medium rectangle that the screen shows.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "backends/sdl/DemoAds.h"
#include "backends/sdl/TextRenderer.h"
#include "freeride/FreeRideMode.h"
#include "freeride/RayCastScript.h"
#include "gameplay/CourseGuide.h"
#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/LevelRules.h"
#include "gameplay/Mission.h"
#include "menus/CarSelectionScript.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/MemoryLog.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/WorldCanvas.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"
#include "progress/Keys.h"
#include "wildlife/HuntScript.h"

namespace wm {
namespace {

struct Window {
    int width, height;
};
struct Aspect {
    const char* name;
    std::vector<Window> windows;
};
const Aspect kAspects[] = {
    {"4:3", {{800, 600}, {1024, 768}, {1920, 1440}}},
    {"16:9", {{1280, 720}, {1920, 1080}, {2560, 1440}}},
    {"21:9", {{1680, 720}, {2520, 1080}}},
};

// The longest a player makes what the screens show: a full name, a rich purse, upgraded
// health, the lifetime counters of a keen hunter.
void storeTheLongestValues(Store& store, const std::string& name) {
    store.setInt(keys::Tutorial, 1);
    store.setInt(keys::ProfileAsked, 1);
    store.setText(keys::Name, name);
    store.setInt(keys::Cash, 9999999);
    store.setInt(keys::Diamond, 99999);
    store.setFloat(keys::HealthGameplay, 9980.0f);
    store.setInt(keys::TotalLevels, kLevelCount);
    store.setInt(keys::RabbitsKilled, 999);
    store.setInt(keys::AnimalsKilled, 9999);
    store.setFloat(keys::Distance2, 99999.0f);
}

// One screen: a scene of the game on a canvas of the aspect's width, 720 high, with the
// demo ads (whose banner and box are where a phone's would be).
struct Screen {
    Screen(float canvasWidth, const std::string& name) {
        Services s = scripted.services();
        s.ads = &ads;
        engine = std::make_unique<Engine>(s, loader, registryOf(registerGameComponents));
        engine->setCanvasSize({canvasWidth, 720});
        storeTheLongestValues(*scripted.store, name);
    }
    bool load(const std::string& scene) {
        if (!engine->loadSceneNow(scene)) return false;
        frames(3);
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(1.0f / 60);
    }
    void seconds(float s) { frames(static_cast<int>(std::ceil(s * 60))); }
    [[nodiscard]] Scene& scene() { return *engine->scene(); }
    [[nodiscard]] GameObject& find(const std::string& path) {
        GameObject* o = scene().find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    void show(const std::string& path) { find(path).setActive(true); }
    void hide(const std::string& path) { find(path).setActive(false); }
    void press(const std::string& path) {
        auto* button = find(path).getComponent<Button>();
        if (!button || !button->click()) throw std::runtime_error("cannot press " + path);
        frames(2);
    }

    SceneLoader loader{std::filesystem::path(WM_SOURCE_DIR) / "assets"};
    ScriptedServices scripted{std::make_unique<MemoryStore>(), 639000000000000000ULL};
    DemoAds ads;
    std::unique_ptr<Engine> engine;
};

// A state of a screen a player sees, reached from the scene's first frames.
struct State {
    std::string name;
    std::string scene;
    std::function<void(Screen&)> reach;
    int level = 1;       // the level to play (stored before the scene loads)
    std::string shows{}; // what must be shown once the state is reached
};

std::vector<State> menuStates() {
    std::vector<State> states{{"main panel", "MainMenu", [](Screen&) {}}};
    for (const char* dialog : {"SettingsDialog", "GenderDialog", "UpgradesDialog", "GiftDialog", "ProfileDialog",
                               "RateDialog", "ExitDialog", "Loading"})
        states.push_back({dialog, "MainMenu", [dialog](Screen& s) {
                              s.show(std::string("/Canvas/") + dialog);
                              s.frames(2);
                          }});
    states.push_back({"about you, opened from the settings", "MainMenu", [](Screen& s) {
                          s.show("/Canvas/SettingsDialog");
                          s.show("/Canvas/GenderDialog");
                          s.frames(2);
                      }});
    states.push_back({"the gift opened", "MainMenu", [](Screen& s) {
                          s.show("/Canvas/GiftDialog");
                          s.frames(1);
                          s.press("/Canvas/GiftDialog/Closed/OpenBtn");
                      }});
    for (const char* panel : {"HorseSelection", "LevelSelection", "DailyQuests"})
        states.push_back({panel, "MainMenu", [panel](Screen& s) {
                              s.hide("/Canvas/MainPanel");
                              s.show(std::string("/Canvas/") + panel);
                              s.frames(2);
                          }});
    for (const char* dialog : {"BuyDialog", "NotEnoughCashDialog"})
        states.push_back({dialog, "MainMenu", [dialog](Screen& s) {
                              s.hide("/Canvas/MainPanel");
                              s.show("/Canvas/HorseSelection");
                              s.show(std::string("/Canvas/") + dialog);
                              s.frames(2);
                          }});
    states.push_back({"a level chosen", "MainMenu", [](Screen& s) {
                          s.hide("/Canvas/MainPanel");
                          s.show("/Canvas/LevelSelection");
                          s.frames(1);
                          s.press("/Canvas/LevelSelection/Levels/Level15/Button");
                      }});
    return states;
}

// A level's cut scene, objective and play.
std::vector<State> levelStates(int level) {
    std::string n = std::to_string(level);
    // The cut scene a second in, its first line of dialogue being typed.
    return {{"level " + n + " cut scene", "Gameplay", [](Screen& s) { s.seconds(1); }, level},
            {"level " + n + " objective", "Gameplay", [](Screen& s) { s.press("/CutSceneCamera/CutScenes/SkipBtn"); },
             level, "/Canvas/ObjectiveDialog"},
            {"level " + n + " playing", "Gameplay",
             [](Screen& s) {
                 s.press("/CutSceneCamera/CutScenes/SkipBtn");
                 s.press("/Canvas/ObjectiveDialog/Panel/OkBtn");
                 s.seconds(1.5f);
             },
             level}};
}

// The dialogs of a mission: pause, complete, fail, the horse's name.
std::vector<State> missionDialogStates() {
    std::vector<State> states;
    auto playing = [](Screen& s) {
        s.press("/CutSceneCamera/CutScenes/SkipBtn");
        s.press("/Canvas/ObjectiveDialog/Panel/OkBtn");
        s.frames(30);
    };
    states.push_back({"paused", "Gameplay",
                      [playing](Screen& s) {
                          playing(s);
                          s.press("/Canvas/GameplayButtons/PauseBtn");
                      },
                      5, "/Canvas/PauseDialog"});
    states.push_back({"level complete", "Gameplay",
                      [playing](Screen& s) {
                          playing(s);
                          s.scene().findOne<Mission>()->GameComplete();
                          s.frames(2);
                      },
                      5, "/Canvas/CompleteDialog"});
    states.push_back({"level failed", "Gameplay",
                      [playing](Screen& s) {
                          playing(s);
                          s.scene().findOne<Mission>()->GameFail();
                          s.frames(2);
                      },
                      5, "/Canvas/FailDialog"});
    states.push_back({"naming the horse", "Gameplay",
                      [playing](Screen& s) {
                          playing(s);
                          s.show("/Canvas/HorseNameDialog");
                          s.frames(2);
                      },
                      2});
    return states;
}

std::vector<State> otherStates() {
    const std::string ok = "/Canvas/ObjectiveDialog/Panel/OkBtn";
    std::vector<State> states{
        {"loading", "Loading", [](Screen&) {}},
        {"loading with its box ad", "Loading",
         [](Screen& s) {
             s.seconds(3);
             EXPECT_TRUE(s.ads.mediumRectangle().has_value()) << "the box ad shows";
         }},
        {"free ride briefing", "Horse Scene", [](Screen&) {}},
        {"free riding", "Horse Scene", [ok](Screen& s) { s.press(ok); }},
        {"free ride photo mode", "Horse Scene",
         [ok](Screen& s) {
             s.press(ok);
             s.press("/Canvas/GameplayButtons/PhotoBtn");
         },
         1, "/Canvas/PhotoControls"},
        {"free ride photo saved", "Horse Scene",
         [ok](Screen& s) {
             s.press(ok);
             s.press("/Canvas/GameplayButtons/PhotoBtn");
             s.press("/Canvas/PhotoControls/ShotBtn");
         },
         1, "/Canvas/PhotoSaved"},
        {"free ride paused", "Horse Scene",
         [ok](Screen& s) {
             s.press(ok);
             s.press("/Canvas/GameplayButtons/PauseBtn");
         }},
        {"free ride over", "Horse Scene",
         [ok](Screen& s) {
             s.press(ok);
             s.scene().findOne<FreeRideMode>()->timeRemaining = 0.1f;
             s.seconds(0.5f);
         },
         1, "/Canvas/EndDialog"},
    };
    for (std::size_t horse = 0; horse < 5; ++horse)
        states.push_back({"free ride horse card " + std::to_string(horse + 1), "Horse Scene", [ok, horse](Screen& s) {
                              s.press(ok);
                              s.scene().findOne<RayCastScript>()->Info.at(horse)->setActive(true);
                              s.frames(2);
                          }});
    for (const char* dialog : {"BuyDialog", "NotEnoughCashDialog", "Loading"})
        states.push_back({std::string("free ride ") + dialog, "Horse Scene", [ok, dialog](Screen& s) {
                              s.press(ok);
                              s.show(std::string("/Canvas/") + dialog);
                              s.frames(2);
                          }});
    return states;
}

class Fonts : public TextMeasure {
public:
    float lineWidth(std::string_view line, int size, bool bold) override { return text_.lineWidth(line, size, bold); }
    float lineHeight(int size, bool bold) override { return text_.lineHeight(size, bold); }
    [[nodiscard]] bool ready() const { return text_.ready(); }

private:
    MemoryLog log_;
    TextRenderer text_{WM_SOURCE_DIR "/assets/fonts", log_};
};

// What a widget shows, by kind.
struct Widget {
    const GameObject* object;
    UiRect::Box box;
    const Label* label;
    bool pressable; // a button or a text field
    bool backdrop;  // an image with nothing of its own on it
    bool ink;       // draws an image (a panel, a pill, a button's face)
};

bool underWorldCanvas(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->getComponent<WorldCanvas>()) return true;
    return false;
}

template <class T> const T* enabledOn(const GameObject& o) {
    const T* c = o.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// Where a label's text is drawn in its rectangle (on the canvas, as at 1280 x 720); the
// room of its lines above and below it that a fitting text may take beyond the
// rectangle (kLineRoomAllowed) is not counted.
UiRect::Box inkOf(const Label& label, const UiRect::Box& box, Fonts& fonts) {
    TextLines set =
        layOutText(label.text, box.width, box.height, static_cast<int>(std::lround(label.fontSize)), label.bold, fonts);
    float x = label.align == TextAlign::Left    ? box.x
              : label.align == TextAlign::Right ? box.x + box.width - set.width
                                                : box.x + (box.width - set.width) / 2;
    float height = std::min(set.height, box.height);
    return {x, box.y + (box.height - height) / 2, set.width, height};
}

// The widgets that draw something, shown now, in drawing order; a label by where its
// text is drawn.
void collect(const GameObject& o, Fonts& fonts, std::vector<Widget>& out) {
    if (!o.activeSelf() || o.destroyed() || groupAlphaOf(o) <= 0) return;
    if (o.getComponent<UiRect>() && !underWorldCanvas(o)) {
        const auto* label = enabledOn<Label>(o);
        const auto* image = enabledOn<Image>(o);
        bool pressable = enabledOn<Button>(o) || enabledOn<TextInput>(o);
        bool text = label && !label->text.empty() && label->color.a > 0;
        bool ink = image && (image->color.a > 0.02f || !image->texture.empty());
        UiRect::Box box = canvasBoxOf(o);
        if (text && !pressable && !ink) box = inkOf(*label, box, fonts);
        if (text || pressable || ink)
            out.push_back({&o, box, text ? label : nullptr, pressable, ink && !text && !pressable, ink});
    }
    for (const GameObject* child : o.children()) collect(*child, fonts, out);
}

bool contains(const UiRect::Box& outer, const UiRect::Box& inner) {
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
}
bool overlap(const UiRect::Box& a, const UiRect::Box& b) {
    constexpr float e = 1.0f; // touching edges are no overlap
    return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height && b.y + e < a.y + a.height;
}
bool isAncestor(const GameObject* a, const GameObject* b) {
    for (const GameObject* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

std::string describe(const UiRect::Box& b) {
    char text[80];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", b.x, b.y, b.width, b.height);
    return text;
}

// The faults found, each said once: where it shows (the states and windows or aspects)
// and, the first time it was found, the rectangles.
class Faults {
public:
    void add(const std::string& fault, const std::string& where, const std::string& detail = "") {
        auto& f = faults_[fault];
        f.where.insert(where);
        if (f.detail.empty()) f.detail = detail;
    }
    void report() const {
        for (const auto& [fault, f] : faults_) {
            std::string at;
            int n = 0;
            for (const auto& w : f.where)
                if (++n <= 6) at += (at.empty() ? "" : "; ") + w;
            if (n > 6) at += "; and " + std::to_string(n - 6) + " more";
            ADD_FAILURE() << fault << " " << f.detail << "\n    in " << at;
        }
    }

private:
    struct Fault {
        std::set<std::string> where;
        std::string detail;
    };
    std::map<std::string, Fault> faults_;
};

// What is shown now, above the last cover of the whole canvas (a dialog's dimming):
// what lies under such a cover is put away on purpose.
std::vector<Widget> onTop(Scene& scene, Vec2 canvas, Fonts& fonts) {
    std::vector<Widget> widgets;
    for (const GameObject* root : scene.roots()) collect(*root, fonts, widgets);
    std::size_t from = 0;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        if (widgets[i].backdrop && contains(widgets[i].box, {0, 0, canvas.x, canvas.y})) from = i;
    return {widgets.begin() + static_cast<std::ptrdiff_t>(from), widgets.end()};
}

// The widget holds a text or a control (a panel, not a picture).
bool holdsContent(const std::vector<Widget>& widgets, std::size_t holder) {
    for (std::size_t k = holder + 1; k < widgets.size(); ++k)
        if (!widgets[k].backdrop && isAncestor(widgets[holder].object, widgets[k].object)) return true;
    return false;
}

// A widget drawn under a later image that covers it whole (a toggle's lit look over the
// button) is put away on purpose: what that image holds may lie over it.
bool coveredFor(const std::vector<Widget>& widgets, std::size_t under, std::size_t over) {
    for (std::size_t k = under + 1; k <= over; ++k)
        if (widgets[k].backdrop && (k == over || isAncestor(widgets[k].object, widgets[over].object)) &&
            contains(widgets[k].box, widgets[under].box))
            return true;
    return false;
}

void checkOverlaps(const std::vector<Widget>& widgets, const std::string& state, Faults& faults,
                   const std::string& where) {
    for (std::size_t i = 0; i < widgets.size(); ++i)
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const Widget& a = widgets[i];
            const Widget& b = widgets[j];
            if (isAncestor(a.object, b.object) || isAncestor(b.object, a.object)) continue;
            // a, or what holds it, lies under a cover that holds b.
            bool covered = coveredFor(widgets, i, j);
            for (std::size_t u = 0; u < i && !covered; ++u)
                covered = isAncestor(widgets[u].object, a.object) && coveredFor(widgets, u, j);
            if (covered) continue;
            if (!overlap(a.box, b.box)) continue;
            if ((a.backdrop && contains(a.box, b.box)) || (b.backdrop && contains(b.box, a.box))) continue;
            // Pictures made of shapes; but two panels that each hold something to read or
            // press do not lie over each other.
            if (a.backdrop && b.backdrop && !(holdsContent(widgets, i) && holdsContent(widgets, j))) continue;
            faults.add(b.object->path() + " lies over " + a.object->path(), state + " at " + where,
                       describe(b.box) + " over " + describe(a.box));
        }
}

// Everything to read or press lies on the screen, none of it cut off by an edge.
void checkOnScreen(const std::vector<Widget>& widgets, Vec2 canvas, const std::string& state, Faults& faults,
                   const std::string& where) {
    for (const Widget& w : widgets)
        if (!w.backdrop && !contains({0, 0, canvas.x, canvas.y}, w.box))
            faults.add(w.object->path() + " runs off the screen", state + " at " + where,
                       describe(w.box) + " on " + describe({0, 0, canvas.x, canvas.y}));
}

// A text drawn on a panel, a pill or a button stays on it: the nearest drawn image that
// holds the label holds its text too.
void checkBoxes(const std::vector<Widget>& widgets, const std::string& state, Faults& faults,
                const std::string& where) {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const Widget& text = widgets[i];
        if (!text.label || text.ink) continue;
        for (std::size_t k = i; k-- > 0;) {
            const Widget& box = widgets[k];
            if (!box.ink || !isAncestor(box.object, text.object)) continue;
            if (!contains(box.box, text.box))
                faults.add("\"" + text.label->text + "\" (" + text.object->path() + ") spills out of " +
                               box.object->path(),
                           state + " at " + where, describe(text.box) + " out of " + describe(box.box));
            break;
        }
    }
}

// Nothing to read or press under the banner or the medium rectangle the screen shows.
void checkAds(const std::vector<Widget>& widgets, const DemoAds& ads, Vec2 canvas, const std::string& state,
              Faults& faults, const std::string& where) {
    std::vector<std::pair<const char*, UiRect::Box>> places;
    if (ads.banner()) places.emplace_back("the banner", ads.bannerBox(canvas));
    if (ads.mediumRectangle()) places.emplace_back("the medium rectangle", ads.mediumRectangleBox(canvas));
    for (const Widget& w : widgets) {
        if (w.backdrop) continue;
        for (const auto& [ad, box] : places)
            if (overlap(w.box, box))
                faults.add(w.object->path() + " is under " + ad, state + " at " + where,
                           describe(w.box) + " under " + describe(box));
    }
}

void checkText(const std::string& path, const std::string& text, const UiRect::Box& box, float fontSize, bool bold,
               const Window& window, Fonts& fonts, const std::string& state, Faults& faults) {
    float scale = static_cast<float>(window.height) / 720.0f;
    int size = static_cast<int>(std::lround(fontSize * scale));
    TextLines set = layOutText(text, box.width * scale, box.height * scale, size, bold, fonts);
    if (!set.fits)
        faults.add("\"" + text + "\" does not fit " + path,
                   state + " at " + std::to_string(window.width) + "x" + std::to_string(window.height),
                   describe(box) + " at size " + std::to_string(static_cast<int>(fontSize)));
}

// The longest of what the rules write into a label later on: the hunt's way to the
// finish, the free ride's end for each horse, a doubled reward, a video closed early, a
// far target of the guide.
std::vector<std::pair<const Label*, std::string>> textsToCome(Scene& scene) {
    std::vector<std::pair<const Label*, std::string>> texts;
    for (const HuntScript* hunt : scene.findAll<HuntScript>()) {
        texts.emplace_back(hunt->CountText, hunt->OpenText);
        texts.emplace_back(hunt->CountText, "Hunted 99 / 99");
    }
    for (const FreeRideMode* ride : scene.findAll<FreeRideMode>())
        for (const std::string& horse : ride->HorseNames)
            texts.emplace_back(ride->EndText, horse + " Horse free ride completed.");
    for (const GameplayHandlerScript* mission : scene.findAll<GameplayHandlerScript>()) {
        texts.emplace_back(mission->RewardText, "Reward: 2000 coins");
        texts.emplace_back(mission->DoubleRewardNote, "Watch to the end to earn the reward");
        texts.emplace_back(mission->VideoNote, "Watch to the end to earn the reward");
    }
    for (const CourseGuide* guide : scene.findAll<CourseGuide>()) texts.emplace_back(guide->Distance, "9999 m");
    return texts;
}

// Every label of the scene, shown or not (a dialog's texts while it is closed), with what
// the rules write into it later, and every text field with its hint and its longest text.
void checkTexts(Scene& scene, const Aspect& aspect, Fonts& fonts, const std::string& state, Faults& faults) {
    for (const auto& [label, text] : textsToCome(scene)) {
        if (!label) continue;
        const GameObject& o = label->gameObject();
        for (const Window& window : aspect.windows)
            checkText(o.path(), text, canvasBoxOf(o), label->fontSize, label->bold, window, fonts, state, faults);
    }
    std::vector<const GameObject*> open(scene.roots().begin(), scene.roots().end());
    while (!open.empty()) {
        const GameObject* o = open.back();
        open.pop_back();
        for (const GameObject* child : o->children()) open.push_back(child);
        if (!o->getComponent<UiRect>() || underWorldCanvas(*o)) continue;
        UiRect::Box box = canvasBoxOf(*o);
        for (const Window& window : aspect.windows) {
            if (const auto* label = o->getComponent<Label>())
                checkText(o->path(), label->text, box, label->fontSize, label->bold, window, fonts, state, faults);
            if (const auto* input = o->getComponent<TextInput>()) {
                UiRect::Box inner{box.x + 14, box.y, box.width - 28, box.height};
                std::string longest(static_cast<std::size_t>(input->maxLength), 'M');
                for (const std::string& text : {input->placeholder, longest})
                    checkText(o->path(), text, inner, input->fontSize, false, window, fonts, state, faults);
            }
        }
    }
}

// `names`: the rider names to try, for the screens that show the name.
void checkStates(const std::vector<State>& states, const std::vector<std::string>& names = {"Rider"}) {
    Fonts fonts;
    ASSERT_TRUE(fonts.ready());
    Faults faults;
    for (const Aspect& aspect : kAspects) {
        float canvasWidth = 720.0f * aspect.windows.front().width / aspect.windows.front().height;
        Vec2 canvas{canvasWidth, 720};
        for (const std::string& name : names)
            for (const State& state : states) {
                Screen screen(canvasWidth, name);
                screen.scripted.store->setInt(keys::CurrentLevel, state.level);
                // The banner the main menu showed stays over the scenes that follow it.
                screen.ads.showBanner(BannerPosition::Top, BannerType::Standard);
                ASSERT_TRUE(screen.load(state.scene)) << screen.engine->lastLoadError();
                state.reach(screen);
                if (!state.shows.empty()) {
                    ASSERT_TRUE(isShown(&screen.find(state.shows))) << state.name;
                }
                checkTexts(screen.scene(), aspect, fonts, state.name, faults);
                std::vector<Widget> widgets = onTop(screen.scene(), canvas, fonts);
                checkOverlaps(widgets, state.name, faults, aspect.name);
                checkBoxes(widgets, state.name, faults, aspect.name);
                checkOnScreen(widgets, canvas, state.name, faults, aspect.name);
                checkAds(widgets, screen.ads, canvas, state.name, faults, aspect.name);
            }
    }
    faults.report();
}

TEST(ScreenLayout, TheMainMenuItsPanelsAndDialogs) {
    checkStates(menuStates(), {"Reviewer Johanna", "Alexandrabellina"});
}
// One case a level, so that the levels are checked side by side.
class ScreenLayoutOfALevel : public testing::TestWithParam<int> {};
TEST_P(ScreenLayoutOfALevel, CutSceneObjectiveAndPlay) { checkStates(levelStates(GetParam())); }
INSTANTIATE_TEST_SUITE_P(EachLevel, ScreenLayoutOfALevel, testing::Range(1, kLevelCount + 1),
                         [](const testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param);
                         });

TEST(ScreenLayout, TheMissionsDialogs) { checkStates(missionDialogStates()); }
TEST(ScreenLayout, TheLoadingScreenAndTheFreeRide) { checkStates(otherStates()); }

// The shop's horse, seen from its viewpoint, stands below the banner from head to hoof
// (ears, horn and wings too) at every aspect: the banner never cuts off its head.
TEST(ScreenLayout, TheShopsHorsesStandBelowTheBanner) {
    for (const Aspect& aspect : kAspects) {
        float canvasWidth = 720.0f * aspect.windows.front().width / aspect.windows.front().height;
        Vec2 canvas{canvasWidth, 720};
        Screen screen(canvasWidth, "Rider");
        ASSERT_TRUE(screen.load("MainMenu"));
        screen.hide("/Canvas/MainPanel");
        screen.show("/Canvas/HorseSelection");
        screen.frames(2);
        auto& shop = *screen.scene().findOne<CarSelectionScript>();
        ASSERT_TRUE(screen.ads.banner().has_value());
        UiRect::Box banner = screen.ads.bannerBox(canvas);
        for (int horse = 1; horse <= 6; ++horse) {
            SCOPED_TRACE(std::string(aspect.name) + ", horse " + std::to_string(horse));
            const GameObject& point = *shop.CamPoints.at(static_cast<std::size_t>(horse - 1));
            shop.Cam->setPosition(point.position());
            shop.Cam->setRotation(point.rotation());
            const Camera* camera = shop.Cam->getComponentInChildren<Camera>();
            ASSERT_NE(camera, nullptr);
            float top = canvas.y;
            std::string highest;
            std::vector<const GameObject*> open{&screen.find("/Paddock/Horse" + std::to_string(horse))};
            while (!open.empty()) {
                const GameObject* o = open.back();
                open.pop_back();
                if (!o->activeSelf()) continue;
                for (const GameObject* child : o->children()) open.push_back(child);
                if (!o->getComponent<MeshRenderer>()) continue;
                // The ends of the shape along its own axes (a unit shape about its centre).
                for (Vec3 end : {Vec3{0.5f, 0, 0}, Vec3{-0.5f, 0, 0}, Vec3{0, 0.5f, 0}, Vec3{0, -0.5f, 0},
                                 Vec3{0, 0, 0.5f}, Vec3{0, 0, -0.5f}}) {
                    Vec2 at;
                    if (camera->worldToCanvasPoint(o->transformPoint(end), canvas, at) && at.y < top) {
                        top = at.y;
                        highest = o->path();
                    }
                }
            }
            EXPECT_GT(top, banner.y + banner.height + 4) << highest << " reaches up to " << top;
        }
    }
}

} // namespace
} // namespace wm
