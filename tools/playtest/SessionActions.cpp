/*
 * Carries out the script commands that act on the running game: loading scenes, running frames,
 * calling operations, input, contacts and moving objects. A command reads its words from
 * ScriptArgs, calls finish() so that leftover words fail before the game is touched, then resolves
 * its references and acts. Two differ: call() counts its own arguments, and keyboard() calls
 * finish() just before it dispatches. Pointer, keyboard and contact effects are delivered within
 * the command, while changes that need game time wait for stepFrame, which load, frame and
 * runSeconds call. The pointer's position is kept in the session between commands.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "PlaytestSession.h"
#include "platform/Format.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/InputAxes.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {
constexpr std::array<std::string_view, 4> kEngineAxes{"Horizontal", "Vertical", "Mouse X", "Mouse Y"};

// The collider an object touches with: the first enabled one, a trigger when asked for one.
Collider& colliderOf(GameObject& object, bool preferTrigger) {
    // A hidden object is refused before its colliders are looked at, so the message gives the real
    // reason instead of a missing collider.
    if (!isShown(&object))
        throw PlaytestFailure("expected " + object.path() + " shown to touch anything, found it hidden");
    Collider* chosen = nullptr;
    for (auto& c : object.components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (!collider || !collider->enabled()) continue;
        // The first enabled collider is kept, and only a trigger may replace a solid one, once.
        // For a solid one followed by triggers A and B the result is A with preferTrigger and the
        // solid one without it. If there is no trigger, the solid one still serves.
        if (!chosen || (preferTrigger && collider->isTrigger && !chosen->isTrigger)) chosen = collider;
    }
    if (!chosen) throw PlaytestFailure("expected an enabled collider on " + object.path() + ", found none");
    return *chosen;
}
} // namespace

// `load NAME` or `load INDEX`: the scene replaces the current one at once, then one frame runs.
void PlaytestSession::load(ScriptArgs& args) {
    const Token& word = args.word("a scene name or build index");
    args.finish();
    std::string name = word.text;
    // Only a bare word of digits is an index. Any other word goes to the loader as a scene name.
    if (isIndexWord(word)) {
        auto byIndex = loader_.nameOf(std::stoi(word.text));
        if (!byIndex)
            throw PlaytestFailure("expected a scene at build index " + word.text + ", found none (the build list has " +
                                  std::to_string(loader_.buildList().size()) + ")");
        name = *byIndex;
    }
    std::string error;
    if (!engine_.loadSceneNow(name, &error))
        throw PlaytestFailure("expected scene '" + name + "' to load, found: " + error);
    stepFrame();
}

void PlaytestSession::frame(ScriptArgs& args) {
    // Without an argument one frame runs; 0 is allowed and runs none.
    long long frames = args.more() ? args.wholeNumber("a number of frames") : 1;
    args.finish();
    if (frames < 0) throw PlaytestFailure("expected a number of frames of 0 or more, found " + std::to_string(frames));
    for (long long i = 0; i < frames; ++i) stepFrame();
}

// Frames until at least the seconds of real time have passed (a hair of rounding spared).
void PlaytestSession::runSeconds(ScriptArgs& args) {
    double seconds = args.number("a number of seconds");
    args.finish();
    if (seconds < 0)
        throw PlaytestFailure("expected a number of seconds of 0 or more, found " +
                              formatGeneral(static_cast<float>(seconds)));
    // Adding up frame lengths can end just below the target: eight times 0.1 in double gives
    // 0.7999999999999999, and without this slack 0.8 seconds would take a ninth frame. A part of a
    // frame still costs a whole one, so 0.25 seconds at 0.1 a frame runs three.
    constexpr double kRounding = 1e-6;
    for (double passed = 0; passed + kRounding < seconds; passed += frameLength_) stepFrame();
}

// `call REF.Operation [ARG]`: the overload taking as many arguments as are given.
void PlaytestSession::call(ScriptArgs& args) {
    const Token& target = args.word("REF.Operation");
    // The remaining words are copied without being taken from args, so the size check below does
    // the work of finish().
    std::vector<Token> given(args.rest().begin(), args.rest().end());
    if (given.size() > 1)
        throw PlaytestFailure("expected at most one argument for an operation, found " + std::to_string(given.size()));
    Reference ref = parseReference(target.text);
    // The last step has to be a name, because it is split off as the operation. What is left names
    // the component, or an object on which one component has that operation.
    if (ref.steps.empty() || ref.steps.back().kind != ReferenceStep::Kind::Field)
        throw PlaytestFailure("'call' expects REF.Operation, found '" + target.text + "'");
    const std::string& name = ref.steps.back().name;
    Component& owner = ReferenceResolver::componentWithOperation(resolver().resolve(ref.withoutLastStep()), name);
    // Overloads are told apart by the number of arguments alone, not by their types.
    const OperationInfo* operation = owner.type().operation(name, given.size());
    // The component has an operation of this name, or the lookup above would have thrown, so there
    // is a first overload to describe in the message.
    if (!operation) {
        const auto& other = owner.type().operations(name).front()->arguments;
        throw PlaytestFailure("expected " + owner.type().name() + "." + name +
                              (given.empty() ? " with no argument" : " with one argument") + ", found it takes " +
                              (other.empty() ? "none" : "one (" + other.front().describe() + ")"));
    }
    std::vector<Value> values;
    // The argument is read as the type the chosen overload declares, so the overload has to be
    // known first. The owner's object is passed along for reading it.
    if (!given.empty())
        values.push_back(
            valueFor(operation->arguments.front(), given.front(), &owner.gameObject(), "argument of " + target.text));
    operation->call(owner, values);
}

// The result of the click is dropped, so the command passes whether or not the button reacted. A
// script that depends on the press should check `expect usable` first.
void PlaytestSession::press(ScriptArgs& args) {
    const Token& target = args.word("an object with a button");
    args.finish();
    // Like a player's click: a hidden or unusable button does nothing.
    (void)partAt<Button>(target, "a button").click();
}

// Hands the whole text to the input component in one call, without going through the keyboard
// navigator as `keyboard type` does.
void PlaytestSession::type(ScriptArgs& args) {
    const Token& target = args.word("an object with a text input");
    const Token& text = args.word("the text to type");
    args.finish();
    partAt<TextInput>(target, "a text input").setText(text.text);
}

// Pointer events are delivered at once, so the next command sees what they did.
void PlaytestSession::pointer(ScriptArgs& args) {
    // `down` sets pointerAt_ to a canvas point, `move` adds to it and `up` releases where it was
    // left. After `down 100 200` and `move 30 -50` the release happens at (130, 150).
    std::string what = args.keyword("what the pointer does", {"down", "move", "up"});
    PointerRouter& router = engine_.pointer();
    Scene& current = scene();
    bool pressed = router.isPressed();
    if (what == "down") {
        Vec2 at;
        // Exactly two words are read as coordinates. Otherwise one word is taken as an object, and
        // finish() rejects any after it.
        if (args.left() == 2) {
            at.x = static_cast<float>(args.number("the canvas x"));
            at.y = static_cast<float>(args.number("the canvas y"));
        } else {
            at = canvasPointOf(args.word("an object or a canvas point X Y"));
        }
        args.finish();
        // Checked before pointerAt_ is written, so a refused second press leaves the position of
        // the current one alone.
        if (pressed) throw PlaytestFailure("expected the pointer up before 'pointer down', found it pressed");
        pointerAt_ = at;
        router.press(at);
    } else if (what == "move") {
        Vec2 by;
        by.x = static_cast<float>(args.number("the move DX in canvas units"));
        by.y = static_cast<float>(args.number("the move DY in canvas units"));
        args.finish();
        if (!pressed) throw PlaytestFailure("expected a pressed pointer to move, found none (pointer down first)");
        pointerAt_ += by;
        router.move(pointerAt_);
    } else {
        args.finish();
        if (!pressed) throw PlaytestFailure("expected a pressed pointer to release, found none (pointer down first)");
        router.release(pointerAt_);
    }
    // The branches above only hand the router an event; this call delivers it to the scene.
    router.dispatch(current);
}

// A player aims at what they see: the middle of the object's collider (a solid one, as
// presses pass through trigger volumes), and has to find it on the screen.
Vec2 PlaytestSession::canvasPointOf(const Token& reference) {
    GameObject& object = objectAt(reference);
    // A widget already lies on the canvas, so its own box gives the point and no camera is needed.
    if (auto* rect = object.getComponent<UiRect>()) return rect->canvasBox().center();
    Camera* camera = Camera::active(scene());
    if (!camera) throw PlaytestFailure("expected an active camera to see " + object.path() + ", found none");
    Vec3 target = aimPointOf(object);
    Vec2 point;
    Vec2 canvas = engine_.canvasSize();
    if (!camera->worldToCanvasPoint(target, canvas, point))
        throw PlaytestFailure("expected " + object.path() + " in front of the active camera, found it behind");
    // The edges count as inside: on an 800 x 600 canvas (800, 600) is accepted and (800.5, 600) is
    // not.
    if (point.x < 0 || point.y < 0 || point.x > canvas.x || point.y > canvas.y)
        throw PlaytestFailure("expected " + object.path() + " in the view of the active camera, found it at canvas (" +
                              formatGeneral(point.x) + ", " + formatGeneral(point.y) + "), off the " +
                              formatGeneral(canvas.x) + " x " + formatGeneral(canvas.y) + " canvas");
    return point;
}

// `contact REF OTHER` or `contact REF tag "TAG"`. Scripted contacts count as overlaps, so
// the physics step does not deliver them a second time.
void PlaytestSession::contact(ScriptArgs& args) {
    const Token& mover = args.word("the object that moves");
    // The tag form needs exactly two words here. With `tag` as the last word, it is read below as
    // a reference to the other object.
    if (args.peek() == "tag" && args.left() == 2) {
        (void)args.word("tag");
        const Token& tag = args.word("the tag of the volume");
        args.finish();
        GameObject& object = objectAt(mover);
        // Found before the volume is made, so a hidden mover or one without an enabled collider
        // fails without leaving a new volume behind.
        Collider& moving = colliderOf(object, false);
        Collider& volume = *makeVolume(object, tag.text).getComponent<Collider>();
        PhysicsWorld::of(scene()).enterContact(moving, volume);
        // Made for this one contact: it touches nothing else afterwards.
        volume.setEnabled(false);
        return;
    }
    const Token& other = args.word("the object with the trigger volume, or tag \"TAG\"");
    args.finish();
    Collider& moving = colliderOf(objectAt(mover), false);
    // The other side prefers a trigger but falls back to its first enabled solid collider.
    Collider& volume = colliderOf(objectAt(other), true);
    PhysicsWorld::of(scene()).enterContact(moving, volume);
}

// Sets only the object's own active flag. Under an inactive parent the object stays hidden even
// after it is shown here.
void PlaytestSession::showOrHide(ScriptArgs& args, bool shown) {
    const Token& target = args.word("an object");
    args.finish();
    objectAt(target).setActive(shown);
}

// `place REF X Y Z` or `place REF OTHER [DX DY DZ]`.
void PlaytestSession::place(ScriptArgs& args) {
    const Token& target = args.word("an object");
    // The kind of the second word decides the form: a number starts a world position, anything
    // else names another object.
    if (args.nextIsNumber()) {
        Vec3 at = args.threeNumbers("the world");
        args.finish();
        objectAt(target).setPosition(at);
        return;
    }
    const Token& other = args.word("a world position X Y Z, or another object");
    Vec3 offset = args.more() ? args.threeNumbers("the offset") : Vec3{};
    args.finish();
    // The position is read before anything moves, so `place A A 0 1 0` raises A by 1. The offset
    // is added along the world axes and is not turned with the other object.
    Vec3 at = objectAt(other).position() + offset;
    objectAt(target).setPosition(at);
}

void PlaytestSession::rotate(ScriptArgs& args) {
    const Token& target = args.word("an object");
    Vec3 degrees;
    degrees.x = static_cast<float>(args.number("the angle about x in degrees"));
    degrees.y = static_cast<float>(args.number("the heading in degrees"));
    degrees.z = static_cast<float>(args.number("the angle about z in degrees"));
    args.finish();
    // The angles replace the current rotation; they are not added to it.
    objectAt(target).setRotation(Quat::fromEuler(degrees));
}

void PlaytestSession::param(ScriptArgs& args) {
    const Token& target = args.word("an object with an animator");
    std::string name = args.word("a parameter name").text;
    // keyword() lets through only the two words, so anything other than "true" here is "false".
    bool value = args.keyword("true or false", {"true", "false"}) == "true";
    args.finish();
    animatorWith(target, name).setBool(name, value);
}

void PlaytestSession::key(ScriptArgs& args) {
    std::string axis = axisName(args);
    double value = args.number("the axis value");
    args.finish();
    // Only the axes in kEngineAxes can be set by a script. Other axis names can be read with
    // `expect axis` but are refused here.
    if (std::find(kEngineAxes.begin(), kEngineAxes.end(), axis) == kEngineAxes.end())
        throw PlaytestFailure("expected an engine axis (Horizontal, Vertical, \"Mouse X\", \"Mouse Y\"), found '" +
                              axis + "'");
    engine_.axes().setEngineAxis(axis, static_cast<float>(value));
}

// `keyboard KEY` or `keyboard type "T"`: like the pointer, handled at once, so the next
// command sees what the key did.
void PlaytestSession::keyboard(ScriptArgs& args) {
    // These names must match the list given to keyword() below, apart from "type". A name missing
    // here would be accepted as a word and then press nothing.
    static constexpr std::array<std::pair<std::string_view, UiKey>, 6> kKeys{{{"Tab", UiKey::Tab},
                                                                              {"ShiftTab", UiKey::ShiftTab},
                                                                              {"Enter", UiKey::Enter},
                                                                              {"Space", UiKey::Space},
                                                                              {"Escape", UiKey::Escape},
                                                                              {"Backspace", UiKey::Backspace}}};
    KeyboardNavigator& keyboard = engine_.keyboard();
    std::string what =
        args.keyword("a key or 'type'", {"Tab", "ShiftTab", "Enter", "Space", "Escape", "Backspace", "type"});
    if (what == "type") {
        keyboard.type(args.word("the text to type").text);
    } else {
        for (const auto& [name, key] : kKeys)
            if (name == what) keyboard.press(key);
    }
    args.finish();
    keyboard.dispatch(scene());
}

} // namespace wm
