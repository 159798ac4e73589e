/*
 * Gives the mission tests a Gameplay scene whose objects are all known, so they can run the real
 * controller without the game's asset files. Constructing a Mission only registers scene builders
 * with the harness; loading Gameplay runs `build`, which creates the objects and wires them into
 * the controller's public fields. Store values therefore go in between construction and `load`,
 * and `g` stays null until then. Afterwards tests act through `g` and read results back by object
 * path or from the recorded analytics events.
 */
#pragma once

#include <string>

#include "../GameHarness.h"
#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/LevelRules.h"
#include "platform/core/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/Keys.h"

namespace wm::test {

// A small mission scene built in code: the controller with its HUD, dialogs and a level
// object for each level, plus an empty main menu to leave to. Store values go in before
// `load`.
struct Mission {
    Mission() {
        h.scenes.add("Loading", [](Scene& s) { s.createObject("Empty"); });
        h.scenes.add("MainMenu", [](Scene& s) { s.createObject("Empty"); });
        // The builder keeps `this`, so a Mission must stay where it was constructed for as long as
        // the harness may load Gameplay.
        h.scenes.add("Gameplay", [this](Scene& s) { build(s); });
    }

    // Loads the scene and runs its first frame, in which the controller sets the level up.
    void load() {
        // The throw ends the test with the loader's own message, before anything reads a `g` that
        // was never set.
        if (!h.engine.loadSceneNow("Gameplay")) throw std::runtime_error(h.engine.lastLoadError());
        h.frames(1);
    }

    [[nodiscard]] Store& store() { return *h.services.store; }
    [[nodiscard]] GameObject* find(const std::string& path) { return h.scene().find(path); }
    [[nodiscard]] bool shown(const std::string& path) { return isShown(find(path)); }
    // Here and in `fill`, the path must name an existing object carrying that component, since
    // neither lookup is checked.
    [[nodiscard]] const std::string& text(const std::string& path) { return find(path)->getComponent<Label>()->text; }
    [[nodiscard]] float fill(const std::string& path) { return find(path)->getComponent<Image>()->fillAmount(); }
    [[nodiscard]] std::size_t events() const { return h.services.analytics.events.size(); }
    // Needs at least one recorded event, so check `events()` first.
    [[nodiscard]] const std::string& lastEvent() const { return h.services.analytics.events.back().text; }

    GameHarness h;
    GameplayHandlerScript* g = nullptr;

private:
    static GameObject& hidden(Scene& s, const std::string& name, GameObject* parent = nullptr) {
        auto& o = s.createObject(name, parent);
        o.setActive(false);
        return o;
    }
    template <class T> static T& widget(Scene& s, const std::string& name, GameObject& parent) {
        return s.createObject(name, &parent).addComponent<T>();
    }

    void build(Scene& s) {
        g = &s.createObject("Controller").addComponent<GameplayHandlerScript>();
        auto& levels = s.createObject("Levels");
        auto& markers = s.createObject("Markers");
        // Level numbers start at 1 and the lists at 0: level 3 is child 2 of Levels, with
        // `Objectives[2]` and `RiderPos[2]`.
        for (int level = 1; level <= kLevelCount; ++level) {
            hidden(s, "Level" + std::to_string(level), &levels);
            g->Objectives.push_back("Objective " + std::to_string(level));
            g->RiderPos.push_back(&s.createObject("Rider" + std::to_string(level), &markers));
        }
        g->LevelsObject = &levels;
        g->Player = &s.createObject("Horse");
        g->Rider = &s.createObject("Rider");
        auto& hud = s.createObject("HUD");
        g->HealthText = &widget<Label>(s, "HealthText", hud);
        g->HealthBar = &widget<Image>(s, "HealthBar", hud);
        g->StaminaText = &widget<Label>(s, "StaminaText", hud);
        g->StaminaBar = &widget<Image>(s, "StaminaBar", hud);
        g->ExpereienceText = &widget<Label>(s, "ExperienceText", hud);
        g->ExpereinceBar = &widget<Image>(s, "ExperienceBar", hud);
        g->ObjectiveText = &widget<Label>(s, "ObjectiveText", hud);
        g->cashText = {&widget<Label>(s, "Cash", hud), &widget<Label>(s, "ShopCash", hud)};
        g->CompleteDialog = &hidden(s, "CompleteDialog");
        g->FailDialog = &hidden(s, "FailDialog");
        g->PauseDialog = &hidden(s, "PauseDialog");
        g->DamageEffect = &hidden(s, "DamageEffect");
        g->GameplayButtons = &s.createObject("GameplayButtons");
        // The dialog has to exist by now, because it is passed as the parent; a null parent would
        // put the button at the scene's root.
        g->DoubleRewardBtn = &s.createObject("DoubleRewardBtn", g->CompleteDialog);
    }
};

} // namespace wm::test
