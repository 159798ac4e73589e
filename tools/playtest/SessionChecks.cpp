/*
 * Checks what a script expects against the loaded scene, the saved values and what the session's
 * services have recorded. expect() looks up its first word in the checks() table and runs that
 * entry on the words after it; a word that looks like a reference goes to the field check instead,
 * with all of its words. A check reads its arguments, resolves its references, compares, and
 * returns silently when the expectation holds. A mismatch goes through expected(), which throws a
 * PlaytestFailure holding both the wanted and the found state.
 */
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "Comparison.h"
#include "PlaytestSession.h"
#include "platform/Format.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scenefile/ClosestName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/InputAxes.h"
#include "platform/world/MeshRenderer.h"

namespace wm {

namespace {
// It never returns, and callers rely on that: code after a guard such as the one for an empty
// event list uses the last element without an else branch.
[[noreturn]] void expected(const std::string& what, const std::string& found) {
    throw PlaytestFailure("expected " + what + ", found " + found);
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }
// Narrows to float before formatting, so doubles that differ only beyond float precision read the
// same in a message.
std::string number(double value) { return formatGeneral(static_cast<float>(value)); }
std::string point(Vec2 p) { return "(" + formatGeneral(p.x) + ", " + formatGeneral(p.y) + ")"; }

// The reference as written, with the object's path when that says more.
std::string named(const Token& reference, const GameObject& object) {
    // `Player` standing for /World/Player is written "Player (/World/Player)", while a reference
    // that is already the full path is written once.
    return reference.text == object.path() ? object.path() : reference.text + " (" + object.path() + ")";
}

std::string shownState(const GameObject& object) {
    // Asked first, since a destroyed object should be reported as such whatever its active flags
    // say.
    if (object.destroyed()) return "destroyed";
    if (object.activeInHierarchy()) return "shown";
    if (!object.activeSelf()) return "hidden (inactive itself)";
    // Here the object itself is active, so some parent must be hiding it. The walk stops at the
    // nearest inactive one: if only /A is inactive, /A/B/C is reported as "hidden (/A is
    // inactive)".
    const GameObject* parent = object.parent();
    while (parent && parent->activeSelf()) parent = parent->parent();
    return "hidden (" + (parent ? parent->path() : std::string("a parent")) + " is inactive)";
}

std::string describeStored(const StoredValue& value) {
    // The kind is part of the text, so a message can tell int 3 from float 3 when a value was
    // saved under the wrong kind.
    if (auto* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return "float " + formatGeneral(*f);
    return "text " + inQuotes(std::get<std::string>(value));
}

// A field value as the script writes it: enums by their value names.
std::string describeField(const Value& value, const FieldType& type) {
    // Enum values are held as ints. With the value names Easy and Hard, 1 is written as Hard; a
    // number outside the list, such as 7 or -1, falls through to the plain description.
    const int* i = value.get<int>();
    if (i && type.enumInfo && *i >= 0 && static_cast<std::size_t>(*i) < type.enumInfo->values.size())
        return type.enumInfo->values[static_cast<std::size_t>(*i)];
    return value.describe();
}

constexpr float kVectorWithin = 0.01f; // positions and vectors, in world units
constexpr float kRectWithin = 0.5f;    // rectangles, in canvas units

// Equality of the kinds that compare only as equal or not.
bool sameValue(const Value& a, const Value& b) {
    // After this both values hold the same kind, so the pointers read from them below can be
    // followed without further tests.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case ValueKind::Bool: return *a.get<bool>() == *b.get<bool>();
    case ValueKind::Text: return *a.get<std::string>() == *b.get<std::string>();
    // Objects and components are compared by identity: two objects with equal contents differ, and
    // two null pointers are equal.
    case ValueKind::Object: return *a.get<GameObject*>() == *b.get<GameObject*>();
    case ValueKind::Component: return *a.get<Component*>() == *b.get<Component*>();
    // The limit applies to the straight distance, not to each axis. The extra 1e-6 keeps a
    // difference of 0.01 from failing through float rounding.
    case ValueKind::Vector: return distance(*a.get<Vec3>(), *b.get<Vec3>()) <= kVectorWithin + 1e-6f;
    case ValueKind::Color: {
        const Color &ca = *a.get<Color>(), &cb = *b.get<Color>();
        // All four channels have to agree, alpha included.
        return numbersEqual(ca.r, cb.r) && numbersEqual(ca.g, cb.g) && numbersEqual(ca.b, cb.b) &&
               numbersEqual(ca.a, cb.a);
    }
    // Int and Float end here too, because expectField compares them with their own functions, and
    // it refuses List and None before calling this.
    default: return false;
    }
}

CompareOp readOp(ScriptArgs& args) {
    const Token& word = args.word("a comparison (==, !=, <, <=, >, >=)");
    // A quoted operator is refused, as it is a text and not a comparison.
    if (auto op = parseCompareOp(word.text); op && !word.quoted) return *op;
    throw PlaytestFailure("'" + args.command() + "' expects a comparison (==, !=, <, <=, >, >=), found '" + word.text +
                          "'");
}

// An optional comparison before the value: `KEY N` or `KEY OP N`.
CompareOp optionalOp(ScriptArgs& args) { return args.left() >= 2 ? readOp(args) : CompareOp::Equal; }

// Check names are lower-case words; anything else is taken for a reference.
bool looksLikeReference(std::string_view text) {
    // `Player.health`, `/A/B` and `$volume` pass by their first character, and `door.open` by its
    // dot. A plain lower-case word such as `colour` does not, so it is reported as an unknown
    // check. The cast is needed because islower is undefined for negative char values.
    return !text.empty() && (!std::islower(static_cast<unsigned char>(text.front())) ||
                             text.find_first_of("./@#[") != std::string_view::npos);
}
} // namespace

// Each row holds the word to match, its form, its meaning and a lambda that calls the member doing
// the check. Opposites such as shown and hidden share one member and differ only in the flag they
// pass. The words must be unique, as expect() runs the first match.
std::span<const PlaytestSession::NamedCommand> PlaytestSession::checks() {
    using S = PlaytestSession;
    using A = ScriptArgs;
    // Static, so the returned span still points at live rows after the function ends.
    static constexpr NamedCommand kChecks[] = {
        {"shown", "expect shown REF", "the object is shown (it and all its parents active)",
         [](S& s, A& a) { s.expectShownState(a, true); }},
        {"hidden", "expect hidden REF", "the object is not shown", [](S& s, A& a) { s.expectShownState(a, false); }},
        {"text", "expect text REF \"T\"", "the label on that object (or that label field) shows exactly T",
         [](S& s, A& a) { s.expectText(a); }},
        {"fill", "expect fill REF X", "the image on that object (or that image field) has fill amount X",
         [](S& s, A& a) { s.expectFill(a); }},
        {"usable", "expect usable REF", "the button on that object can be pressed",
         [](S& s, A& a) { s.expectUsableState(a, true); }},
        {"unusable", "expect unusable REF", "the button on that object cannot be pressed",
         [](S& s, A& a) { s.expectUsableState(a, false); }},
        {"store", "expect store int|float KEY [OP] N | expect store text KEY \"T\" | expect store missing KEY",
         "the saved value of that kind is (or compares so with) that value, or nothing is saved",
         [](S& s, A& a) { s.expectStore(a); }},
        {"position", "expect position REF X Y Z", "the object's world position is within 0.01 of (X, Y, Z)",
         [](S& s, A& a) { s.expectPosition(a); }},
        {"distance", "expect distance REF OTHER OP X", "the distance between the two objects compares so with X",
         [](S& s, A& a) { s.expectDistance(a); }},
        {"playing", "expect playing REF", "the audio source on that object (or that sound field) is playing",
         [](S& s, A& a) { s.expectPlayingState(a, true); }},
        {"stopped", "expect stopped REF", "the audio source on that object (or that sound field) is not playing",
         [](S& s, A& a) { s.expectPlayingState(a, false); }},
        {"param", "expect param REF NAME true|false", "the animator on that object has that boolean parameter so",
         [](S& s, A& a) { s.expectParam(a); }},
        {"state", "expect state REF \"NAME\"", "the animator on that object is in (or was last told to play) NAME",
         [](S& s, A& a) { s.expectState(a); }},
        {"tag", "expect tag REF \"T\"", "the object's tag is T", [](S& s, A& a) { s.expectTag(a); }},
        {"facing", "expect facing REF OTHER [DEG]",
         "REF's forward, on the ground plane, points at OTHER within DEG degrees (default 10)",
         [](S& s, A& a) { s.expectFacing(a); }},
        {"gone", "expect gone REF", "the component or object was destroyed", [](S& s, A& a) { s.expectGone(a); }},
        {"offset", "expect offset REF X Y", "the main texture offset of the renderer on that object is (X, Y)",
         [](S& s, A& a) { s.expectOffset(a); }},
        {"material", "expect material REF \"NAME\"", "the renderer on that object wears the material NAME",
         [](S& s, A& a) { s.expectMaterial(a); }},
        {"rect", "expect rect REF X Y", "the centre of that widget's rectangle is at canvas (X, Y), within 0.5",
         [](S& s, A& a) { s.expectRect(a); }},
        {"copies", "expect copies REF OP N", "the number of live copies of the template REF compares so with N",
         [](S& s, A& a) { s.expectCopies(a); }},
        {"quality", "expect quality N", "the graphics quality level the game last set",
         [](S& s, A& a) { s.expectQuality(a); }},
        {"scene", "expect scene NAME", "that scene (by name or build index) is loaded",
         [](S& s, A& a) { s.expectScene(a); }},
        {"timescale", "expect timescale X", "the time scale", [](S& s, A& a) { s.expectTimeScale(a); }},
        {"axis", "expect axis NAME X", "what a reader of the input axis NAME gets",
         [](S& s, A& a) { s.expectAxis(a); }},
        {"event", "expect event start|fail|complete \"T\"", "the latest analytics progression event",
         [](S& s, A& a) { s.expectEvent(a); }},
        {"events", "expect events N", "N analytics events were sent since the file began",
         [](S& s, A& a) { s.expectEvents(a); }},
        {"banner", "expect banner none | expect banner top|bottom standard|adaptive", "the banner now shown",
         [](S& s, A& a) { s.expectBanner(a); }},
        {"mrec", "expect mrec shown|hidden", "the medium rectangle", [](S& s, A& a) { s.expectMrec(a); }},
        {"shown-ads", "expect shown-ads interstitial|appopen|rewarded N",
         "how many of that kind were shown since the file began", [](S& s, A& a) { s.expectShownAds(a); }},
        {"link", "expect link store|publisher|privacy", "the latest outside link opened",
         [](S& s, A& a) { s.expectLink(a); }},
        {"log", "expect log \"T\"", "a diagnostic log line equal to T was written since the file began",
         [](S& s, A& a) { s.expectLog(a); }},
        {"quit", "expect quit", "the game asked to quit", [](S& s, A& a) { s.expectQuit(a); }},
        {"focused", "expect focused REF | expect focused none",
         "the keyboard's focus is on that object (the button Enter presses, or the text field typed into)",
         [](S& s, A& a) { s.expectFocused(a); }},
    };
    return kChecks;
}

// Kept out of the table because its name is a form for the reader and not a word to match.
// expect() picks it by the look of the first word.
const PlaytestSession::NamedCommand& PlaytestSession::fieldCheck() {
    static constexpr NamedCommand kFieldCheck{
        "REF.Field", "expect REF.Field OP VALUE",
        "OP is ==, !=, <, <=, >, >=; objects and components compare with a path or none, vectors within 0.01",
        [](PlaytestSession& s, ScriptArgs& a) { s.expectField(a); }};
    return kFieldCheck;
}

void PlaytestSession::expect(ScriptArgs& args) {
    // Taken before the first word is read, so it still includes that word. The field check needs
    // it, since there the first word is the reference itself.
    std::span<const Token> words = args.rest();
    const Token& first = args.word("what to check");
    // The table is searched before the word is tried as a reference, so a check name always wins.
    for (const auto& check : checks()) {
        if (check.name != first.text) continue;
        // Named after the whole check, so messages that quote the command say `expect store` and
        // not just `expect`.
        ScriptArgs rest("expect " + first.text, args.rest());
        return check.run(*this, rest);
    }
    // Anything else is `expect REF.Field OP VALUE`.
    if (looksLikeReference(first.text)) {
        ScriptArgs rest("expect REF.Field", words);
        return fieldCheck().run(*this, rest);
    }
    std::vector<std::string> names;
    for (const auto& check : checks()) names.emplace_back(check.name);
    throw PlaytestFailure("unknown check 'expect " + first.text + "'" + didYouMean(first.text, names));
}

void PlaytestSession::expectShownState(ScriptArgs& args, bool shown) {
    const Token& target = args.word("an object");
    args.finish();
    GameObject& object = objectAt(target);
    // One comparison serves both directions: `expect hidden` fails on a shown object just as
    // `expect shown` fails on a hidden one.
    if (isShown(&object) != shown)
        expected(named(target, object) + (shown ? " shown" : " hidden"), "it " + shownState(object));
}

void PlaytestSession::expectText(ScriptArgs& args) {
    const Token& target = args.word("an object with a label, or a label field");
    const std::string& text = args.word("the text").text;
    args.finish();
    Label& label = partAt<Label>(target, "a label");
    // The texts must match exactly, including case and blanks.
    if (label.text != text)
        expected("the label " + named(target, label.gameObject()) + " to show " + inQuotes(text), inQuotes(label.text));
}

void PlaytestSession::expectFill(ScriptArgs& args) {
    const Token& target = args.word("an object with an image, or an image field");
    double fill = args.number("the fill amount");
    args.finish();
    Image& image = partAt<Image>(target, "an image");
    // Compared through numbersEqual rather than ==, because the script's number is a double and
    // need not equal the stored amount bit for bit.
    if (!numbersEqual(image.fillAmount(), fill))
        expected("the fill of " + named(target, image.gameObject()) + " to be " + number(fill),
                 number(image.fillAmount()));
}

void PlaytestSession::expectUsableState(ScriptArgs& args, bool usable) {
    const Token& target = args.word("an object with a button");
    args.finish();
    Button& button = partAt<Button>(target, "a button");
    // A button is usable only if it is active and enabled and also interactable, so losing either
    // one is enough for `unusable`.
    bool now = button.isActiveAndEnabled() && button.interactable;
    if (now == usable) return;
    // Gives the first reason that applies, from the outside in: a button that is both hidden and
    // disabled is reported as hidden. The text is used only when the button turned out unusable.
    std::string why = !isShown(&button.gameObject()) ? ": " + shownState(button.gameObject())
                      : !button.enabled()            ? ": the button is disabled"
                      : !button.interactable         ? ": not interactable"
                                                     : "";
    expected("the button " + named(target, button.gameObject()) + (usable ? " usable" : " unusable"),
             now ? std::string("it usable") : "it unusable" + why);
}

void PlaytestSession::expectStore(ScriptArgs& args) {
    std::string kind = args.keyword("a kind of saved value", {"int", "float", "text", "missing"});
    std::string key = args.word("a key").text;
    const Store& store = *services_.store;
    // Looked up once, whatever its kind, so that each branch can show what is really saved when
    // the kind is wrong.
    std::optional<StoredValue> saved = store.find(key);
    std::string found = saved ? describeStored(*saved) : "nothing saved";
    if (kind == "missing") {
        args.finish();
        // A value of any kind under the key fails this, as the script names no kind here.
        if (saved) expected("nothing saved under " + key, found);
    } else if (kind == "int") {
        CompareOp op = optionalOp(args);
        long long want = args.wholeNumber("a whole number");
        args.finish();
        // Null both when nothing is saved and when the value has another kind, and null fails
        // whatever the operator. `expect store int coins != 5` therefore fails if coins was never
        // saved.
        const int* value = saved ? std::get_if<int>(&*saved) : nullptr;
        if (!value || !compareWholeNumbers(*value, op, want))
            expected("store int " + key + " " + std::string(compareOpText(op)) + " " + std::to_string(want), found);
    } else if (kind == "float") {
        CompareOp op = optionalOp(args);
        double want = args.number("a number");
        args.finish();
        // Kinds are not converted: a saved int 3 does not satisfy `expect store float KEY 3`.
        const float* value = saved ? std::get_if<float>(&*saved) : nullptr;
        if (!value || !compareNumbers(*value, op, want))
            expected("store float " + key + " " + std::string(compareOpText(op)) + " " + number(want), found);
    } else {
        // Texts take no operator and are compared for exact equality.
        std::string want = args.word("a text").text;
        args.finish();
        const std::string* value = saved ? std::get_if<std::string>(&*saved) : nullptr;
        if (!value || *value != want) expected("store text " + key + " " + inQuotes(want), found);
    }
}

void PlaytestSession::expectPosition(ScriptArgs& args) {
    const Token& target = args.word("an object");
    Vec3 want = args.threeNumbers("the world");
    args.finish();
    GameObject& object = objectAt(target);
    Vec3 at = object.position();
    // Measures the straight distance: being off by 0.008 on both x and y is about 0.0113 away and
    // fails, although each axis alone is within 0.01.
    if (distance(at, want) > kVectorWithin + 1e-6f)
        expected(named(target, object) + " at " + Value(want).describe() + " within 0.01", Value(at).describe());
}

void PlaytestSession::expectDistance(ScriptArgs& args) {
    const Token& from = args.word("an object");
    const Token& to = args.word("another object");
    // The operator is required here, unlike in `expect store`.
    CompareOp op = readOp(args);
    double want = args.number("a distance");
    args.finish();
    GameObject& a = objectAt(from);
    GameObject& b = objectAt(to);
    // Measured between the two objects' positions, not between their colliders or visible edges.
    double d = distance(a.position(), b.position());
    if (!compareNumbers(d, op, want))
        expected("the distance from " + named(from, a) + " to " + named(to, b) + " " + std::string(compareOpText(op)) +
                     " " + number(want),
                 number(d));
}

void PlaytestSession::expectPlayingState(ScriptArgs& args, bool playing) {
    const Token& target = args.word("an object with an audio source, or a sound field");
    args.finish();
    AudioSource& sound = partAt<AudioSource>(target, "an audio source");
    // `stopped` is simply the opposite of isPlaying(), so a source that has not been started also
    // counts as stopped.
    if (sound.isPlaying() != playing)
        expected("the sound " + named(target, sound.gameObject()) + (playing ? " playing" : " stopped"),
                 sound.isPlaying() ? "it playing" : "it stopped");
}

void PlaytestSession::expectParam(ScriptArgs& args) {
    const Token& target = args.word("an object with an animator");
    std::string name = args.word("a parameter name").text;
    bool want = args.keyword("true or false", {"true", "false"}) == "true";
    args.finish();
    // The animator is looked up with the parameter name, the same way the `param` command does it,
    // so a script reads back what it set.
    Animator& animator = animatorWith(target, name);
    if (animator.getBool(name) != want)
        expected("the animator parameter " + name + " of " + animator.gameObject().path() + " " +
                     (want ? "true" : "false"),
                 animator.getBool(name) ? "true" : "false");
}

void PlaytestSession::expectState(ScriptArgs& args) {
    const Token& target = args.word("an object with an animator");
    std::string name = args.word("a state name").text;
    args.finish();
    Animator& animator = partAt<Animator>(target, "an animator");
    // State names have to match exactly, and the message shows the current one for comparison.
    if (animator.currentState() != name)
        expected("the animator on " + animator.gameObject().path() + " in state " + inQuotes(name),
                 inQuotes(animator.currentState()));
}

void PlaytestSession::expectTag(ScriptArgs& args) {
    const Token& target = args.word("an object");
    const std::string& tag = args.word("the tag").text;
    args.finish();
    GameObject& object = objectAt(target);
    // Tags are compared as whole texts, with case counting.
    if (object.tag != tag) expected(named(target, object) + " tagged " + inQuotes(tag), inQuotes(object.tag));
}

// Both directions are taken on the ground plane (x and z), so height does not count.
void PlaytestSession::expectFacing(ScriptArgs& args) {
    constexpr double kDefaultDegrees = 10;
    // Below this length on the ground plane a direction has no usable heading, and the angle would
    // be noise.
    constexpr double kFlat = 1e-6;
    const Token& from = args.word("an object");
    const Token& to = args.word("the object it should face");
    double within = args.more() ? args.number("the largest angle in degrees") : kDefaultDegrees;
    args.finish();
    // The measured angle lies between 0 and 180 degrees, so a limit above 180 could not fail and a
    // negative one could not hold.
    if (within < 0 || within > 180) expected("an angle from 0 to 180 degrees", number(within));
    GameObject& a = objectAt(from);
    GameObject& b = objectAt(to);
    Vec3 forward = a.forward();
    Vec3 toward = b.position() - a.position();
    double forwardLength = std::hypot(forward.x, forward.z);
    double towardLength = std::hypot(toward.x, toward.z);
    // An object looking straight up or down has no heading, so this fails with its own message
    // instead of an arbitrary angle.
    if (forwardLength < kFlat)
        expected(named(from, a) + " facing along the ground", "its forward axis straight up or down");
    // The same for a target directly above or below, or at the same place.
    if (towardLength < kFlat)
        expected(named(to, b) + " somewhere on the ground around " + named(from, a), "it straight above or below");
    // atan2 stays exact for small angles, where acos of the cosine would not.
    double cross = forward.x * toward.z - forward.z * toward.x;
    // The vectors need no normalising, because cross and dot both scale with the two lengths and
    // atan2 depends only on their ratio and signs.
    double dot = forward.x * toward.x + forward.z * toward.z;
    // The sign tells left from right and is dropped. With forward (0, 0, 1) and the target toward
    // (1, 0, 1), cross is -1 and dot is 1, which gives -45 and so 45 degrees off.
    double degrees = std::fabs(std::atan2(cross, dot)) * 180 / std::numbers::pi;
    if (degrees > within + 1e-4)
        expected(named(from, a) + " facing " + named(to, b) + " within " + number(within) + " degrees",
                 number(std::round(degrees * 100) / 100) + " degrees off"); // float turns are good to a hundredth
}

// Destroyed objects have left the tree; the reference may still name them by the path
// they had.
void PlaytestSession::expectGone(ScriptArgs& args) {
    const Token& target = args.word("a component or an object");
    args.finish();
    // Uses a wider reach than the other checks, because under the default one a destroyed object
    // would fail to resolve before it could be reported as gone.
    Referent r = resolver(Scene::Reach::AlsoDestroyed).resolve(parseReference(target.text));
    if (r.component) {
        // A component is gone when it was destroyed itself or when its object was. Being disabled
        // is not enough, and the message then says so.
        if (r.component->destroyed() || r.component->gameObject().destroyed()) return;
        expected(target.text + " destroyed", "it still on " + r.component->gameObject().path() +
                                                 (r.component->enabled() ? ", enabled" : ", disabled"));
    }
    GameObject& object = ReferenceResolver::objectOf(r);
    // Reached when the reference names an object and no component. A hidden object still exists,
    // so it fails and its state is given.
    if (!object.destroyed()) expected(named(target, object) + " destroyed", "it " + shownState(object));
}

void PlaytestSession::expectOffset(ScriptArgs& args) {
    const Token& target = args.word("an object with a renderer");
    Vec2 want;
    // Narrowed to float, as the renderer's offset is a Vec2 and both sides should have the same
    // precision.
    want.x = static_cast<float>(args.number("the offset x"));
    want.y = static_cast<float>(args.number("the offset y"));
    args.finish();
    MeshRenderer& renderer = partAt<MeshRenderer>(target, "a renderer");
    Vec2 at = renderer.mainTextureOffset;
    // Each axis is compared on its own, so one wrong axis is enough to fail.
    if (!numbersEqual(at.x, want.x) || !numbersEqual(at.y, want.y))
        expected("the texture offset of " + named(target, renderer.gameObject()) + " to be " + point(want), point(at));
}

void PlaytestSession::expectMaterial(ScriptArgs& args) {
    const Token& target = args.word("an object with a renderer");
    const std::string& material = args.word("the material name").text;
    args.finish();
    MeshRenderer& renderer = partAt<MeshRenderer>(target, "a renderer");
    // Names are compared exactly. An empty name is reported as "none named", so the message
    // doesn't show a bare pair of quotes.
    if (renderer.material != material)
        expected("the material of " + named(target, renderer.gameObject()) + " to be " + inQuotes(material),
                 renderer.material.empty() ? std::string("none named") : inQuotes(renderer.material));
}

void PlaytestSession::expectRect(ScriptArgs& args) {
    const Token& target = args.word("a widget");
    Vec2 want;
    want.x = static_cast<float>(args.number("the canvas x"));
    want.y = static_cast<float>(args.number("the canvas y"));
    args.finish();
    UiRect& rect = partAt<UiRect>(target, "a UI rectangle");
    Vec2 centre = rect.canvasBox().center();
    // A circle of 0.5 around the point, not a square: 0.4 off on both x and y is about 0.57 away
    // and fails.
    if ((centre - want).length() > kRectWithin + 1e-4f)
        expected("the centre of " + named(target, rect.gameObject()) + " at " + point(want) + " within 0.5",
                 point(centre));
}

void PlaytestSession::expectCopies(ScriptArgs& args) {
    const Token& target = args.word("a template object");
    CompareOp op = readOp(args);
    long long want = args.wholeNumber("a number of copies");
    args.finish();
    GameObject& original = objectAt(target);
    // The scene counts the copies, so the reference has to name the template itself and not one of
    // the copies.
    int copies = scene().liveCopies(original);
    if (!compareWholeNumbers(copies, op, want))
        expected("live copies of " + named(target, original) + " " + std::string(compareOpText(op)) + " " +
                     std::to_string(want),
                 std::to_string(copies));
}

void PlaytestSession::expectQuality(ScriptArgs& args) {
    long long want = args.wholeNumber("a quality level");
    args.finish();
    int level = services_.app.quality();
    // The level is widened for the comparison instead of narrowing the script's number, so a
    // number too large for int can't match by wrapping round.
    if (level != want) expected("quality level " + std::to_string(want), std::to_string(level));
}

void PlaytestSession::expectScene(ScriptArgs& args) {
    const Token& word = args.word("a scene name or build index");
    args.finish();
    // Taken as a pointer so that having no scene loaded is reported as a failed expectation.
    // Everything after the guard relies on it being set.
    Scene* current = engine_.scene();
    if (!current) expected("scene '" + word.text + "' loaded", "no scene loaded");
    // Indexes are compared as text, so 3 matches build index 3 but 03 does not. A word that is not
    // an index has to equal the scene's name exactly.
    bool same = isIndexWord(word) ? std::to_string(current->buildIndex()) == word.text : current->name() == word.text;
    if (!same)
        expected("scene '" + word.text + "' loaded",
                 "'" + current->name() + "' (build index " + std::to_string(current->buildIndex()) + ")");
}

void PlaytestSession::expectTimeScale(ScriptArgs& args) {
    double want = args.number("a time scale");
    args.finish();
    float scale = engine_.clock().timeScale();
    // Uses numbersEqual because the clock holds a float: a script's 0.1 as a double is not exactly
    // the same number.
    if (!numbersEqual(scale, want)) expected("time scale " + number(want), number(scale));
}

void PlaytestSession::expectAxis(ScriptArgs& args) {
    std::string axis = axisName(args);
    double want = args.number("the axis value");
    args.finish();
    // Reads through the same axes object that the `key` command writes to, but without limiting
    // the name to the engine's own axes.
    float value = engine_.axes().read(axis);
    if (!numbersEqual(value, want)) expected("axis " + inQuotes(axis) + " to read " + number(want), number(value));
}

void PlaytestSession::expectEvent(ScriptArgs& args) {
    std::string status = args.keyword("an event status", {"start", "fail", "complete"});
    std::string text = args.word("the event text").text;
    args.finish();
    const auto& events = services_.analytics.events;
    std::string want = "the latest analytics event " + status + " " + inQuotes(text);
    // Has to come before back() below, which needs a non-empty list.
    if (events.empty()) expected(want, "no events");
    const auto& latest = events.back();
    // Only the newest event is looked at, and both its status and its text must match. An earlier
    // event that fits does not count.
    if (progressionStatusName(latest.status) != status || latest.text != text)
        expected(want, std::string(progressionStatusName(latest.status)) + " " + inQuotes(latest.text));
}

void PlaytestSession::expectEvents(ScriptArgs& args) {
    long long want = args.wholeNumber("a number of events");
    args.finish();
    // The number of events must match exactly; there is no operator. The size is made signed, so a
    // negative number in the script compares as such and fails.
    auto count = static_cast<long long>(services_.analytics.events.size());
    if (count != want) expected(std::to_string(want) + " analytics events", std::to_string(count));
}

void PlaytestSession::expectBanner(ScriptArgs& args) {
    std::string position = args.keyword("where the banner is", {"none", "top", "bottom"});
    // A type is read only when a banner is expected, so finish() rejects `expect banner none
    // standard`.
    std::string type = position == "none" ? "" : args.keyword("the banner type", {"standard", "adaptive"});
    args.finish();
    const auto& banner = services_.ads.banner;
    // Built in the words of the script, such as "top adaptive", so one text comparison covers
    // presence, position and type, and the same text serves in the message.
    std::string found = !banner ? "none"
                                : std::string(banner->position == BannerPosition::Top ? "top" : "bottom") + " " +
                                      (banner->type == BannerType::Standard ? "standard" : "adaptive");
    std::string want = position == "none" ? "none" : position + " " + type;
    if (found != want) expected("banner " + want, "banner " + found);
}

void PlaytestSession::expectMrec(ScriptArgs& args) {
    bool shown = args.keyword("shown or hidden", {"shown", "hidden"}) == "shown";
    args.finish();
    bool now = services_.ads.mediumRectangleShown;
    // The state has to agree in both directions, so `hidden` fails while the rectangle is shown.
    if (now != shown)
        expected(std::string("the medium rectangle ") + (shown ? "shown" : "hidden"), now ? "it shown" : "it hidden");
}

void PlaytestSession::expectShownAds(ScriptArgs& args) {
    std::string kind = args.keyword("an ad kind", {"interstitial", "appopen", "rewarded"});
    long long want = args.wholeNumber("a number of ads");
    args.finish();
    const ScriptedAds& ads = services_.ads;
    // keyword() allows three kinds only, so the last branch can be nothing but rewarded.
    int shown = kind == "interstitial" ? ads.interstitialsShown
                : kind == "appopen"    ? ads.appOpensShown
                                       : ads.rewardedShown;
    if (shown != want) expected(std::to_string(want) + " " + kind + " ads shown", std::to_string(shown));
}

void PlaytestSession::expectLink(ScriptArgs& args) {
    std::string link = args.keyword("a link", {"store", "publisher", "privacy"});
    args.finish();
    const auto& opened = services_.links.opened;
    // An empty list is reported on its own, and back() below depends on the list having an entry.
    if (opened.empty()) expected("the " + link + " link opened last", "no link opened");
    if (linkName(opened.back()) != link)
        expected("the " + link + " link opened last", "the " + std::string(linkName(opened.back())) + " link");
}

void PlaytestSession::expectLog(ScriptArgs& args) {
    std::string line = args.word("the log line").text;
    args.finish();
    const MemoryLog& log = services_.log;
    if (log.contains(line)) return;
    // Logs can be long, so the message gives the number of lines and the last one instead of
    // listing them all.
    expected("a log line " + inQuotes(line),
             log.lines.empty()
                 ? std::string("no log lines")
                 : std::to_string(log.lines.size()) + " other lines, the last " + inQuotes(log.lines.back()));
}

void PlaytestSession::expectQuit(ScriptArgs& args) {
    args.finish();
    // There is no opposite form: a script can check that the game asked to quit, not that it
    // didn't.
    if (!services_.app.quitRequested) expected("the game to ask to quit", "it did not");
}

void PlaytestSession::expectFocused(ScriptArgs& args) {
    const Token& target = args.word("an object, or none");
    args.finish();
    const KeyboardNavigator& keyboard = engine_.keyboard();
    const GameObject* focused = nullptr;
    // A focused text input is looked for first, among the active ones, and the first one found is
    // kept. The navigator's own focus counts only when there is none.
    for (TextInput* field : scene().active<TextInput>())
        if (!focused && field->focused()) focused = &field->gameObject();
    if (!focused && keyboard.focused()) focused = &keyboard.focused()->gameObject();
    // A bare `none` wants no focus at all, which is a null pointer here. In quotes the word is
    // resolved as a reference like any other.
    const GameObject* wanted = target.text == "none" && !target.quoted ? nullptr : &objectAt(target);
    // Compares identities, and two null pointers mean that no focus was wanted and none was found.
    if (focused == wanted) return;
    expected(wanted ? "the keyboard's focus on " + named(target, *wanted) : std::string("no keyboard focus"),
             focused ? "it on " + focused->path() : std::string("none"));
}

// `expect REF.Field OP VALUE`: numbers with the tolerance, whole numbers exactly; bools,
// texts, colours and references only with == and !=.
void PlaytestSession::expectField(ScriptArgs& args) {
    const Token& reference = args.word("REF.Field");
    CompareOp op = readOp(args);
    const Token& word = args.word("a value");
    args.finish();
    Referent field = resolve(reference);
    // A reference without a field, such as `Player == none`, resolves to an object or component
    // and has no value to compare.
    if (!field.isField)
        expected("a field at '" + reference.text + "' (REF.Field)",
                 std::string(field.component ? "a component" : "an object") + " there");
    ValueKind kind = field.type.kind;
    bool ordered = kind == ValueKind::Int || kind == ValueKind::Float;
    // Refused before the value is read, since sameValue has no answer for these kinds and would
    // call them unequal.
    if (kind == ValueKind::List || kind == ValueKind::None)
        expected("a field of a kind a script can compare", "a " + field.type.describe() + " at '" + field.text + "'");
    // An order such as < has no meaning for a colour, a text or a reference, so it fails here
    // instead of being treated as a mismatch.
    if (!ordered && !isEqualityOp(op))
        expected("== or != for a " + field.type.describe() + " field", std::string(compareOpText(op)));
    // The script's word is read as the type of the field, so both sides have the same kind. The
    // object holding the field is passed along when there is an owner.
    Value want = valueFor(field.type, word, field.owner ? &field.owner->gameObject() : nullptr, field.text);
    // The kind picks the comparison. For the last group sameValue decides equality first and
    // compareEquality then applies the operator, so two colours that agree satisfy == and fail !=.
    bool holds = kind == ValueKind::Int     ? compareWholeNumbers(*field.value.get<int>(), op, *want.get<int>())
                 : kind == ValueKind::Float ? compareNumbers(field.value.number(), op, want.number())
                                            : compareEquality(sameValue(field.value, want), op);
    if (!holds)
        expected(field.text + " " + std::string(compareOpText(op)) + " " + describeField(want, field.type),
                 describeField(field.value, field.type));
}

} // namespace wm
