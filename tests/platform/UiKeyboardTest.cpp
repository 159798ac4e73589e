// Keyboard use of the UI: the focus highlight, pressing, the back action and text fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneLoaderFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiGroup.h"

namespace wm::test {
namespace {

// Buttons in a row, each poking the controller with its own number; a hidden and an
// unusable one among them; a dialog that covers them all when shown, whose main button is
// Ok; a name field that Enter leaves for B. A, the hidden one and the dialog's OK answer to the key P.
const char* kMenu = R"(
format: 1
objects:
  - name: Controller
    components: [{type: Probe}]
  - name: Canvas
    children:
      - name: A
        components:
          - {type: UiRect, anchor: TopLeft, position: [100, 100], size: [100, 50]}
          - {type: Button, shortcut: P, onClick: [{target: /Controller, call: Probe.Poke, arg: 1}]}
      - name: Hidden
        active: false
        components:
          - {type: UiRect, anchor: TopLeft, position: [250, 100], size: [100, 50]}
          - {type: Button, back: true, shortcut: P, onClick: [{target: /Controller, call: Probe.Poke, arg: 9}]}
      - name: B
        components:
          - {type: UiRect, anchor: TopLeft, position: [400, 100], size: [100, 50]}
          - {type: Button, onClick: [{target: /Controller, call: Probe.Poke, arg: 2}]}
      - name: Unusable
        components:
          - {type: UiRect, anchor: TopLeft, position: [550, 100], size: [100, 50]}
          - {type: Button, interactable: false, back: true, onClick: [{target: /Controller, call: Probe.Poke, arg: 8}]}
      - name: Pause
        components:
          - {type: UiRect, anchor: TopLeft, position: [700, 100], size: [100, 50]}
          - {type: Button, back: true, onClick: [{target: /Controller, call: Probe.Poke, arg: 3}]}
      - name: Name
        components:
          - {type: UiRect, anchor: TopLeft, position: [100, 300], size: [300, 50]}
          - {type: TextInput, maxLength: 5, submit: ../B}
      - name: Dialog
        active: false
        components:
          - {type: UiRect, anchor: Stretch, size: [0, 0]}
          - {type: Image, color: "#00000080"}
        children:
          - name: Ok
            components:
              - {type: UiRect, anchor: Center, position: [-100, 0], size: [100, 50]}
              - {type: Button, main: true, shortcut: p, onClick: [{target: /Controller, call: Probe.Poke, arg: 4}]}
          - name: Close
            components:
              - {type: UiRect, anchor: Center, position: [100, 0], size: [100, 50]}
              - {type: Button, back: true, onClick: [{target: /Controller, call: Probe.Poke, arg: 5}]}
)";

// Loads the menu afresh for each test and drives it through the engine's keyboard, one simulated
// frame at a time. A test acts with keys(), then reads the outcome from focused() for the
// highlight and poked() for the button that ran. Siblings later in the scene text count as nearer
// the top, so the reachable buttons run Pause, B, A from the top down.
class UiKeyboardTest : public SceneLoaderFixture {
protected:
    void SetUp() override { ASSERT_NE(scene = loadMain(kMenu), nullptr); }

    // Presses the keys in one frame.
    void keys(std::vector<UiKey> pressed) {
        // press() only queues: the keys take effect in the step below, in the order given. An
        // empty list therefore just lets one frame pass.
        for (UiKey key : pressed) engine->keyboard().press(key);
        engine->step(1.0f / 60);
    }
    [[nodiscard]] std::string focused() const {
        const Button* button = engine->keyboard().focused();
        return button ? button->gameObject().name() : "none";
    }
    // The argument of the latest poke, -1 before the first. It cannot tell a repeated press from
    // none, so a test that expects a press needs a button whose number differs from the last one.
    [[nodiscard]] int poked() const { return componentAt<Probe>(*scene, "/Controller")->lastPoke; }
    [[nodiscard]] TextInput& field() const { return *componentAt<TextInput>(*scene, "/Canvas/Name"); }

    // Set to the scene that SetUp loaded. After a test loads another, look things up through
    // engine->scene() instead, as poked() and field() still go through this pointer.
    Scene* scene = nullptr;
};

// Hidden is inactive and Unusable not interactable, so the ring holds three buttons and the fourth
// Tab is back at Pause. The Shift-Tabs go on from there: past the top to A, then B, then Pause.
TEST_F(UiKeyboardTest, TabVisitsTheUsableShownButtonsTopmostFirstAndWrapsRoundBothWays) {
    EXPECT_EQ(focused(), "none");
    std::vector<std::string> forward, backward;
    for (int i = 0; i < 4; ++i) {
        keys({UiKey::Tab});
        forward.push_back(focused());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"Pause", "B", "A", "Pause"}));
    for (int i = 0; i < 3; ++i) {
        keys({UiKey::ShiftTab});
        backward.push_back(focused());
    }
    EXPECT_EQ(backward, (std::vector<std::string>{"A", "B", "Pause"}));
    engine->keyboard().reset();
    keys({UiKey::ShiftTab});
    EXPECT_EQ(focused(), "A") << "Shift-Tab from nothing starts at the bottom";
}

TEST_F(UiKeyboardTest, EnterAndSpacePressTheFocusedButtonAndTheFirstOneOnlyFocuses) {
    keys({UiKey::Enter});
    EXPECT_EQ(focused(), "Pause");
    EXPECT_EQ(poked(), -1);
    // Both keys fall in one frame, and Enter acts on the focus that Tab has just moved from Pause
    // to B, hence 2 and not 3.
    keys({UiKey::Tab, UiKey::Enter});
    EXPECT_EQ(poked(), 2);
    keys({UiKey::Tab, UiKey::Space});
    EXPECT_EQ(poked(), 1);
}

TEST_F(UiKeyboardTest, ADialogOverTheButtonsTakesTheFocusAndTheBackAction) {
    keys({UiKey::Escape});
    EXPECT_EQ(poked(), 3) << "the topmost usable shown back button, not the hidden or unusable ones";
    scene->find("/Canvas/Dialog")->setActive(true);
    keys({UiKey::Tab});
    EXPECT_EQ(focused(), "Close");
    keys({UiKey::Tab});
    EXPECT_EQ(focused(), "Ok") << "the covered buttons cannot be reached";
    keys({UiKey::Escape});
    EXPECT_EQ(poked(), 5);
}

// The player's own focus stays where it was moved; a main button covered or hidden is not
// focused, and one that comes back into reach is.
TEST_F(UiKeyboardTest, ADialogOpensWithItsMainButtonFocusedSoTheFirstEnterPressesIt) {
    keys({UiKey::Tab});
    ASSERT_EQ(focused(), "Pause");
    scene->find("/Canvas/Dialog")->setActive(true);
    keys({});
    EXPECT_EQ(focused(), "Ok") << "the focus behind the dialog is lost, and the main button takes it";
    keys({UiKey::Enter});
    EXPECT_EQ(poked(), 4);

    // From Ok, the lower of the dialog's two buttons, Tab wraps round to Close. The empty frame
    // after it gives the main button a chance to take the focus back, which it must not.
    keys({UiKey::Tab});
    ASSERT_EQ(focused(), "Close");
    keys({});
    EXPECT_EQ(focused(), "Close") << "a focus the player moved stays";
    scene->find("/Canvas/Dialog")->setActive(false);
    keys({UiKey::Enter});
    EXPECT_EQ(focused(), "Pause") << "with the dialog gone nothing is main: Enter only focuses";
    EXPECT_EQ(poked(), 4);

    engine->keyboard().reset();
    field().setFocused(true);
    scene->find("/Canvas/Dialog")->setActive(true);
    keys({});
    EXPECT_EQ(focused(), "none") << "not while a field takes the keys";
}

TEST_F(UiKeyboardTest, EscapeWithoutABackButtonDoesNothing) {
    // No back button is left in reach: Hidden is inactive, Unusable is not interactable and Close
    // sits in the dialog, which is not shown.
    scene->find("/Canvas/Pause")->setActive(false);
    keys({UiKey::Escape});
    EXPECT_EQ(poked(), -1);
}

TEST_F(UiKeyboardTest, TheFocusIsForgottenWhenItsButtonIsHiddenUnusableOrDestroyedOrTheSceneEnds) {
    // Starts from no focus, so that two Tabs go to Pause and then B whatever came before. B has to
    // be shown and interactable. A failed ASSERT in here leaves only the lambda; the test goes on.
    auto focusB = [&] {
        engine->keyboard().reset();
        keys({UiKey::Tab, UiKey::Tab});
        ASSERT_EQ(focused(), "B");
    };
    focusB();
    scene->find("/Canvas/B")->setActive(false);
    EXPECT_EQ(focused(), "none") << "at once, for the highlight";
    // One frame runs with B hidden before it is shown again. The Enter after that finds nothing
    // focused and so picks Pause; had the focus come back with B, it would have poked 2.
    engine->step(1.0f / 60);
    scene->find("/Canvas/B")->setActive(true);
    keys({UiKey::Enter});
    EXPECT_EQ(focused(), "Pause") << "a hidden button stays forgotten";
    EXPECT_EQ(poked(), -1);

    focusB();
    componentAt<Button>(*scene, "/Canvas/B")->interactable = false;
    EXPECT_EQ(focused(), "none");

    componentAt<Button>(*scene, "/Canvas/B")->interactable = true;
    focusB();
    scene->destroy(*scene->find("/Canvas/B"));
    engine->step(1.0f / 60);
    EXPECT_EQ(focused(), "none");

    keys({UiKey::Tab});
    ASSERT_EQ(focused(), "Pause");
    // Queued with press() and not keys(), whose step would spend the Enter before the load.
    // Carried over together with the focus on Pause, it would poke 3 in the new scene.
    engine->keyboard().press(UiKey::Enter);
    ASSERT_TRUE(engine->loadSceneNow("Main"));
    engine->step(1.0f / 60);
    EXPECT_EQ(focused(), "none") << "neither the focus nor queued keys outlive the scene";
    EXPECT_EQ(componentAt<Probe>(*engine->scene(), "/Controller")->lastPoke, -1);
}

TEST_F(UiKeyboardTest, ATextFieldWithTheFocusTakesTextBackspaceEnterAndEscape) {
    engine->keyboard().type("ignored");
    keys({});
    EXPECT_EQ(field().text, "") << "no field has the focus";
    field().setFocused(true);
    EXPECT_TRUE(engine->keyboard().typing());
    // The text goes in ahead of the Backspace sent in the same frame, which takes the trailing
    // blank off again. Had Space added a blank of its own, "Ana " would be left. The text typed
    // earlier with no field focused is dropped, not kept for this one.
    engine->keyboard().type("Ana ");
    keys({UiKey::Space, UiKey::Backspace});
    EXPECT_EQ(field().text, "Ana") << "Space is only text while typing";
    EXPECT_EQ(focused(), "none");
    engine->keyboard().type("belle");
    keys({});
    EXPECT_EQ(field().text, "Anabe") << "cut to maxLength characters";
    keys({UiKey::Escape});
    EXPECT_FALSE(engine->keyboard().typing()) << "Escape leaves the field";
    EXPECT_EQ(poked(), -1) << "and presses no back button";
    field().setFocused(true);
    keys({UiKey::Enter});
    EXPECT_FALSE(engine->keyboard().typing());
    EXPECT_EQ(poked(), -1);
}

TEST_F(UiKeyboardTest, EnterLeavesANameFieldForItsSubmitButtonSoASecondEnterConfirms) {
    field().setFocused(true);
    engine->keyboard().type("Mika");
    // The path ../B is taken from the Name object, so it leads to /Canvas/B. This Enter is used up
    // by leaving the field, which is why pressing B takes another one.
    keys({UiKey::Enter});
    EXPECT_FALSE(engine->keyboard().typing());
    EXPECT_EQ(focused(), "B") << "not the topmost button, Pause";
    EXPECT_EQ(poked(), -1) << "leaving the field presses nothing";
    keys({UiKey::Enter});
    EXPECT_EQ(poked(), 2);
    EXPECT_EQ(field().text, "Mika");
}

TEST(TextInputErase, BackspaceRemovesOneWholeCharacter) {
    struct Case {
        std::string before, after;
    };
    // The last character goes whole only when its lead byte asks for exactly the continuation
    // bytes that follow it. C3 asks for one, so the 80 after C3 AB is one too many and goes alone;
    // E2 asks for two, so E2 82 is cut short and loses just the 82.
    const std::vector<Case> cases{
        {"", ""},
        {"ab", "a"},
        {"Zo\xC3\xAB", "Zo"},         // ë, two bytes
        {"a\xE2\x82\xAC", "a"},       // €, three bytes
        {"a\xF0\x9F\x90\xB4", "a"},   // a horse face, four bytes
        {"\xC3\xAB\x80", "\xC3\xAB"}, // a stray continuation byte goes alone
        {"a\xE2\x82", "a\xE2"},       // a cut sequence goes byte by byte
        {"\x80\x80\x80\x80\x80", "\x80\x80\x80\x80"},
    };
    for (const auto& c : cases) {
        TextInput field;
        field.text = c.before;
        field.erase();
        EXPECT_EQ(field.text, c.after) << c.before;
    }
}

// A letter presses the topmost reachable button it is the shortcut of, in any case, and
// nothing while a text field takes the keys.
TEST_F(UiKeyboardTest, AShortcutKeyPressesTheTopmostReachableButtonNamingIt) {
    auto press = [&](const char* key) {
        engine->keyboard().pressShortcut(key);
        engine->step(1.0f / 60);
    };
    press("p");
    EXPECT_EQ(poked(), 1) << "A, not the hidden one";
    press("Q");
    EXPECT_EQ(poked(), 1) << "a key no button names";
    press("");
    EXPECT_EQ(poked(), 1);
    scene->find("/Canvas/Dialog")->setActive(true);
    press("P");
    EXPECT_EQ(poked(), 4) << "the dialog's OK covers A";
    scene->find("/Canvas/Dialog")->setActive(false);
    field().setFocused(true);
    // A is in reach again here and would poke 1; the number staying at 4 shows that no button took
    // the key.
    press("P");
    EXPECT_EQ(poked(), 4) << "typing, the key is a letter";
}

// A group out of sight (a HUD behind a cut scene) takes its buttons out of reach: no Tab,
// no back key, no shortcut, no click and no touch; in sight again, they are back.
using UiGroupTest = SceneLoaderFixture;

TEST_F(UiGroupTest, AGroupOutOfSightTakesItsButtonsOutOfReach) {
    Scene* scene = loadMain(R"(
format: 1
objects:
  - name: Controller
    components: [{type: Probe}]
  - name: Hud
    components:
      - {type: UiRect, anchor: Stretch, size: [0, 0]}
      - {type: UiGroup, alpha: 0}
    children:
      - name: Pause
        components:
          - {type: UiRect, anchor: TopLeft, position: [100, 100], size: [100, 50]}
          - {type: Button, back: true, shortcut: P, onClick: [{target: /Controller, call: Probe.Poke}]}
)");
    ASSERT_NE(scene, nullptr);
    auto* probe = componentAt<Probe>(*scene, "/Controller");
    auto* group = componentAt<UiGroup>(*scene, "/Hud");
    auto* pause = componentAt<Button>(*scene, "/Hud/Pause");
    // Each of the five ways pokes once when Pause is in reach. The test counts pokes, since they
    // all run the same call and lastPoke could not tell one from five.
    auto everyWay = [&] {
        engine->keyboard().reset();
        engine->keyboard().press(UiKey::Tab);
        engine->keyboard().press(UiKey::Enter);
        engine->step(1.0f / 60);
        engine->keyboard().press(UiKey::Escape);
        engine->keyboard().pressShortcut("P");
        engine->pointer().press({100, 100});
        engine->step(1.0f / 60);
        engine->pointer().release({100, 100});
        engine->step(1.0f / 60);
        // Called straight on the button, past the keyboard and the pointer router, so the group
        // has to be heeded on this path as well.
        pause->click();
        engine->step(1.0f / 60);
    };
    everyWay();
    EXPECT_EQ(probe->pokes, 0) << "out of reach every way";
    EXPECT_EQ(groupAlphaOf(pause->gameObject()), 0);
    group->alpha = 1;
    everyWay();
    EXPECT_EQ(probe->pokes, 5) << "Enter, Escape, P, the touch and the click";
}

} // namespace
} // namespace wm::test
