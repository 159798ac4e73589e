#include <cctype>
#include <vector>

#include "Comparison.h"
#include "PlaytestSession.h"
#include "platform/Format.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scenefile/ClosestName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/InputAxes.h"

namespace wm {

namespace {
[[noreturn]] void expected(const std::string& what, const std::string& found) {
    throw PlaytestFailure("expected " + what + ", found " + found);
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string number(double value) { return formatGeneral(static_cast<float>(value)); }

// The reference as written, with the object's path when that says more.
std::string named(const Token& reference, const GameObject& object) {
    return reference.text == object.path() ? object.path() : reference.text + " (" + object.path() + ")";
}

std::string shownState(const GameObject& object) {
    if (object.destroyed()) return "destroyed";
    if (object.activeInHierarchy()) return "shown";
    if (!object.activeSelf()) return "hidden (inactive itself)";
    const GameObject* parent = object.parent();
    while (parent && parent->activeSelf()) parent = parent->parent();
    return "hidden (" + (parent ? parent->path() : std::string("a parent")) + " is inactive)";
}

std::string describeStored(const StoredValue& value) {
    if (auto* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return "float " + formatGeneral(*f);
    return "text " + inQuotes(std::get<std::string>(value));
}

// A field value as the script writes it: enums by their value names.
std::string describeField(const Value& value, const FieldType& type) {
    const int* i = value.get<int>();
    if (i && type.enumInfo && *i >= 0 && static_cast<std::size_t>(*i) < type.enumInfo->values.size())
        return type.enumInfo->values[static_cast<std::size_t>(*i)];
    return value.describe();
}

// Equality of the kinds that compare only as equal or not.
bool sameValue(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case ValueKind::Bool: return *a.get<bool>() == *b.get<bool>();
    case ValueKind::Text: return *a.get<std::string>() == *b.get<std::string>();
    case ValueKind::Object: return *a.get<GameObject*>() == *b.get<GameObject*>();
    case ValueKind::Component: return *a.get<Component*>() == *b.get<Component*>();
    case ValueKind::Color: {
        const Color &ca = *a.get<Color>(), &cb = *b.get<Color>();
        return numbersEqual(ca.r, cb.r) && numbersEqual(ca.g, cb.g) && numbersEqual(ca.b, cb.b) &&
               numbersEqual(ca.a, cb.a);
    }
    default: return false;
    }
}

CompareOp readOp(ScriptArgs& args) {
    const Token& word = args.word("a comparison (==, !=, <, <=, >, >=)");
    if (auto op = parseCompareOp(word.text); op && !word.quoted) return *op;
    throw PlaytestFailure("'" + args.command() + "' expects a comparison (==, !=, <, <=, >, >=), found '" + word.text +
                          "'");
}

// An optional comparison before the value: `KEY N` or `KEY OP N`.
CompareOp optionalOp(ScriptArgs& args) { return args.left() >= 2 ? readOp(args) : CompareOp::Equal; }

// Check names are lower-case words; anything else is taken for a reference.
bool looksLikeReference(std::string_view text) {
    return !text.empty() && (!std::islower(static_cast<unsigned char>(text.front())) ||
                             text.find_first_of("./@#[") != std::string_view::npos);
}
} // namespace

void PlaytestSession::expect(ScriptArgs& args) {
    static constexpr NamedCommand kChecks[] = {
        {"shown", [](PlaytestSession& s, ScriptArgs& a) { s.expectShownState(a, true); }},
        {"hidden", [](PlaytestSession& s, ScriptArgs& a) { s.expectShownState(a, false); }},
        {"text", [](PlaytestSession& s, ScriptArgs& a) { s.expectText(a); }},
        {"fill", [](PlaytestSession& s, ScriptArgs& a) { s.expectFill(a); }},
        {"usable", [](PlaytestSession& s, ScriptArgs& a) { s.expectUsableState(a, true); }},
        {"unusable", [](PlaytestSession& s, ScriptArgs& a) { s.expectUsableState(a, false); }},
        {"store", [](PlaytestSession& s, ScriptArgs& a) { s.expectStore(a); }},
        {"position", [](PlaytestSession& s, ScriptArgs& a) { s.expectPosition(a); }},
        {"distance", [](PlaytestSession& s, ScriptArgs& a) { s.expectDistance(a); }},
        {"playing", [](PlaytestSession& s, ScriptArgs& a) { s.expectPlayingState(a, true); }},
        {"stopped", [](PlaytestSession& s, ScriptArgs& a) { s.expectPlayingState(a, false); }},
        {"param", [](PlaytestSession& s, ScriptArgs& a) { s.expectParam(a); }},
        {"state", [](PlaytestSession& s, ScriptArgs& a) { s.expectState(a); }},
        {"copies", [](PlaytestSession& s, ScriptArgs& a) { s.expectCopies(a); }},
        {"quality", [](PlaytestSession& s, ScriptArgs& a) { s.expectQuality(a); }},
        {"scene", [](PlaytestSession& s, ScriptArgs& a) { s.expectScene(a); }},
        {"timescale", [](PlaytestSession& s, ScriptArgs& a) { s.expectTimeScale(a); }},
        {"axis", [](PlaytestSession& s, ScriptArgs& a) { s.expectAxis(a); }},
        {"event", [](PlaytestSession& s, ScriptArgs& a) { s.expectEvent(a); }},
        {"events", [](PlaytestSession& s, ScriptArgs& a) { s.expectEvents(a); }},
        {"banner", [](PlaytestSession& s, ScriptArgs& a) { s.expectBanner(a); }},
        {"mrec", [](PlaytestSession& s, ScriptArgs& a) { s.expectMrec(a); }},
        {"shown-ads", [](PlaytestSession& s, ScriptArgs& a) { s.expectShownAds(a); }},
        {"link", [](PlaytestSession& s, ScriptArgs& a) { s.expectLink(a); }},
        {"log", [](PlaytestSession& s, ScriptArgs& a) { s.expectLog(a); }},
        {"quit", [](PlaytestSession& s, ScriptArgs& a) { s.expectQuit(a); }},
    };
    const Token& first = args.word("what to check");
    for (const auto& check : kChecks) {
        if (check.name != first.text) continue;
        ScriptArgs rest("expect " + first.text, args.rest());
        return check.run(*this, rest);
    }
    // Anything else is `expect REF.Field OP VALUE`.
    if (looksLikeReference(first.text)) {
        ScriptArgs rest("expect REF.Field", args.rest());
        return expectField(first, rest);
    }
    std::vector<std::string> names;
    for (const auto& check : kChecks) names.emplace_back(check.name);
    throw PlaytestFailure("unknown check 'expect " + first.text + "'" + didYouMean(first.text, names));
}

void PlaytestSession::expectShownState(ScriptArgs& args, bool shown) {
    const Token& target = args.word("an object");
    args.finish();
    GameObject& object = objectAt(target);
    if (isShown(&object) != shown)
        expected(named(target, object) + (shown ? " shown" : " hidden"), "it " + shownState(object));
}

void PlaytestSession::expectText(ScriptArgs& args) {
    const Token& target = args.word("an object with a label, or a label field");
    const std::string& text = args.word("the text").text;
    args.finish();
    Label& label = partAt<Label>(target, "a label");
    if (label.text != text)
        expected("the label " + named(target, label.gameObject()) + " to show " + inQuotes(text), inQuotes(label.text));
}

void PlaytestSession::expectFill(ScriptArgs& args) {
    const Token& target = args.word("an object with an image, or an image field");
    double fill = args.number("the fill amount");
    args.finish();
    Image& image = partAt<Image>(target, "an image");
    if (!numbersEqual(image.fillAmount(), fill))
        expected("the fill of " + named(target, image.gameObject()) + " to be " + number(fill),
                 number(image.fillAmount()));
}

void PlaytestSession::expectUsableState(ScriptArgs& args, bool usable) {
    const Token& target = args.word("an object with a button");
    args.finish();
    Button& button = partAt<Button>(target, "a button");
    bool now = button.isActiveAndEnabled() && button.interactable;
    if (now == usable) return;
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
    std::optional<StoredValue> saved = store.find(key);
    std::string found = saved ? describeStored(*saved) : "nothing saved";
    if (kind == "missing") {
        args.finish();
        if (saved) expected("nothing saved under " + key, found);
    } else if (kind == "int") {
        CompareOp op = optionalOp(args);
        long long want = args.wholeNumber("a whole number");
        args.finish();
        const int* value = saved ? std::get_if<int>(&*saved) : nullptr;
        if (!value || !compareWholeNumbers(*value, op, want))
            expected("store int " + key + " " + std::string(compareOpText(op)) + " " + std::to_string(want), found);
    } else if (kind == "float") {
        CompareOp op = optionalOp(args);
        double want = args.number("a number");
        args.finish();
        const float* value = saved ? std::get_if<float>(&*saved) : nullptr;
        if (!value || !compareNumbers(*value, op, want))
            expected("store float " + key + " " + std::string(compareOpText(op)) + " " + number(want), found);
    } else {
        std::string want = args.word("a text").text;
        args.finish();
        const std::string* value = saved ? std::get_if<std::string>(&*saved) : nullptr;
        if (!value || *value != want) expected("store text " + key + " " + inQuotes(want), found);
    }
}

void PlaytestSession::expectPosition(ScriptArgs& args) {
    constexpr float kWithin = 0.01f;
    const Token& target = args.word("an object");
    Vec3 want;
    want.x = static_cast<float>(args.number("the world x"));
    want.y = static_cast<float>(args.number("the world y"));
    want.z = static_cast<float>(args.number("the world z"));
    args.finish();
    GameObject& object = objectAt(target);
    Vec3 at = object.position();
    if (distance(at, want) > kWithin + 1e-6f)
        expected(named(target, object) + " at " + Value(want).describe() + " within 0.01", Value(at).describe());
}

void PlaytestSession::expectDistance(ScriptArgs& args) {
    const Token& from = args.word("an object");
    const Token& to = args.word("another object");
    CompareOp op = readOp(args);
    double want = args.number("a distance");
    args.finish();
    GameObject& a = objectAt(from);
    GameObject& b = objectAt(to);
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
    if (sound.isPlaying() != playing)
        expected("the sound " + named(target, sound.gameObject()) + (playing ? " playing" : " stopped"),
                 sound.isPlaying() ? "it playing" : "it stopped");
}

void PlaytestSession::expectParam(ScriptArgs& args) {
    const Token& target = args.word("an object with an animator");
    std::string name = args.word("a parameter name").text;
    bool want = args.keyword("true or false", {"true", "false"}) == "true";
    args.finish();
    Animator& animator = partAt<Animator>(target, "an animator");
    if (!animator.hasParameter(name)) {
        std::string names;
        for (const auto& p : animator.parameters) names += (names.empty() ? "" : ", ") + p;
        expected("the animator on " + animator.gameObject().path() + " to have a parameter '" + name + "'",
                 names.empty() ? std::string("it has none") : "only " + names);
    }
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
    if (animator.currentState() != name)
        expected("the animator on " + animator.gameObject().path() + " in state " + inQuotes(name),
                 inQuotes(animator.currentState()));
}

void PlaytestSession::expectCopies(ScriptArgs& args) {
    const Token& target = args.word("a template object");
    CompareOp op = readOp(args);
    long long want = args.wholeNumber("a number of copies");
    args.finish();
    GameObject& original = objectAt(target);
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
    if (level != want) expected("quality level " + std::to_string(want), std::to_string(level));
}

void PlaytestSession::expectScene(ScriptArgs& args) {
    const Token& word = args.word("a scene name or build index");
    args.finish();
    Scene* current = engine_.scene();
    if (!current) expected("scene '" + word.text + "' loaded", "no scene loaded");
    bool same = isIndexWord(word) ? std::to_string(current->buildIndex()) == word.text : current->name() == word.text;
    if (!same)
        expected("scene '" + word.text + "' loaded",
                 "'" + current->name() + "' (build index " + std::to_string(current->buildIndex()) + ")");
}

void PlaytestSession::expectTimeScale(ScriptArgs& args) {
    double want = args.number("a time scale");
    args.finish();
    float scale = engine_.clock().timeScale();
    if (!numbersEqual(scale, want)) expected("time scale " + number(want), number(scale));
}

void PlaytestSession::expectAxis(ScriptArgs& args) {
    std::string axis = axisName(args);
    double want = args.number("the axis value");
    args.finish();
    float value = engine_.axes().read(axis);
    if (!numbersEqual(value, want)) expected("axis " + inQuotes(axis) + " to read " + number(want), number(value));
}

void PlaytestSession::expectEvent(ScriptArgs& args) {
    std::string status = args.keyword("an event status", {"start", "fail", "complete"});
    std::string text = args.word("the event text").text;
    args.finish();
    const auto& events = services_.analytics.events;
    std::string want = "the latest analytics event " + status + " " + inQuotes(text);
    if (events.empty()) expected(want, "no events");
    const auto& latest = events.back();
    if (progressionStatusName(latest.status) != status || latest.text != text)
        expected(want, std::string(progressionStatusName(latest.status)) + " " + inQuotes(latest.text));
}

void PlaytestSession::expectEvents(ScriptArgs& args) {
    long long want = args.wholeNumber("a number of events");
    args.finish();
    auto count = static_cast<long long>(services_.analytics.events.size());
    if (count != want) expected(std::to_string(want) + " analytics events", std::to_string(count));
}

void PlaytestSession::expectBanner(ScriptArgs& args) {
    std::string position = args.keyword("where the banner is", {"none", "top", "bottom"});
    std::string type = position == "none" ? "" : args.keyword("the banner type", {"standard", "adaptive"});
    args.finish();
    const auto& banner = services_.ads.banner;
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
    if (now != shown)
        expected(std::string("the medium rectangle ") + (shown ? "shown" : "hidden"), now ? "it shown" : "it hidden");
}

void PlaytestSession::expectShownAds(ScriptArgs& args) {
    std::string kind = args.keyword("an ad kind", {"interstitial", "appopen", "rewarded"});
    long long want = args.wholeNumber("a number of ads");
    args.finish();
    const ScriptedAds& ads = services_.ads;
    int shown = kind == "interstitial" ? ads.interstitialsShown
                : kind == "appopen"    ? ads.appOpensShown
                                       : ads.rewardedShown;
    if (shown != want) expected(std::to_string(want) + " " + kind + " ads shown", std::to_string(shown));
}

void PlaytestSession::expectLink(ScriptArgs& args) {
    std::string link = args.keyword("a link", {"store", "publisher", "privacy"});
    args.finish();
    const auto& opened = services_.links.opened;
    if (opened.empty()) expected("the " + link + " link opened last", "no link opened");
    if (linkName(opened.back()) != link)
        expected("the " + link + " link opened last", "the " + std::string(linkName(opened.back())) + " link");
}

void PlaytestSession::expectLog(ScriptArgs& args) {
    std::string line = args.word("the log line").text;
    args.finish();
    const MemoryLog& log = services_.log;
    if (log.contains(line)) return;
    expected("a log line " + inQuotes(line),
             log.lines.empty()
                 ? std::string("no log lines")
                 : std::to_string(log.lines.size()) + " other lines, the last " + inQuotes(log.lines.back()));
}

void PlaytestSession::expectQuit(ScriptArgs& args) {
    args.finish();
    if (!services_.app.quitRequested) expected("the game to ask to quit", "it did not");
}

// `expect REF.Field OP VALUE`: numbers with the tolerance, whole numbers exactly; bools,
// texts, colours and references only with == and !=.
void PlaytestSession::expectField(const Token& reference, ScriptArgs& args) {
    CompareOp op = readOp(args);
    const Token& word = args.word("a value");
    args.finish();
    Referent field = resolve(reference);
    if (!field.isField)
        expected("a field at '" + reference.text + "' (REF.Field)",
                 std::string(field.component ? "a component" : "an object") + " there");
    ValueKind kind = field.type.kind;
    bool ordered = kind == ValueKind::Int || kind == ValueKind::Float;
    if (kind == ValueKind::Vector || kind == ValueKind::List || kind == ValueKind::None)
        expected("a field of a kind a script can compare", "a " + field.type.describe() + " at '" + field.text + "'");
    if (!ordered && !isEqualityOp(op))
        expected("== or != for a " + field.type.describe() + " field", std::string(compareOpText(op)));
    Value want = valueFor(field.type, word, field.owner ? &field.owner->gameObject() : nullptr, field.text);
    bool holds = kind == ValueKind::Int     ? compareWholeNumbers(*field.value.get<int>(), op, *want.get<int>())
                 : kind == ValueKind::Float ? compareNumbers(field.value.number(), op, want.number())
                                            : compareEquality(sameValue(field.value, want), op);
    if (!holds)
        expected(field.text + " " + std::string(compareOpText(op)) + " " + describeField(want, field.type),
                 describeField(field.value, field.type));
}

} // namespace wm
