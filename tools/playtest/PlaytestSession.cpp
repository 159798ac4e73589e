/*
 * Turns the words of one script line into an action on a private game world: an engine wired to an
 * in-memory store, a settable clock, a seeded random source and scripted ads. run finds the first
 * word in the command table and passes the rest to a method, which reads its arguments and then
 * changes a service, a field or the engine. References are resolved against the current scene, so
 * commands that name objects need a loaded one. stepFrame ties time together: it moves the local
 * clock, steps the engine and then checks the screen if it is being watched.
 */
#include "PlaytestSession.h"

#include <climits>
#include <cmath>
#include <vector>

#include "platform/Format.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scenefile/ClosestName.h"
#include "platform/scenefile/ValueText.h"
#include "platform/ui/ScreenCover.h"
#include "platform/world/Animator.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/InputAxes.h"

namespace wm {

PlaytestSession::PlaytestSession(const std::filesystem::path& assets, const ComponentSet& components, bool echoLog)
    : PlaytestSession(std::make_unique<SceneLoader>(assets), nullptr, components, echoLog) {}

PlaytestSession::PlaytestSession(SceneLoader& scenes, const ComponentSet& components, bool echoLog)
    : PlaytestSession(nullptr, &scenes, components, echoLog) {}

// Both public constructors end here, with either an owned loader or a shared one. The member order
// matters: ownLoader_ has to be filled before loader_ is bound, because own is already empty by
// then, and the engine takes loader_ after both.
PlaytestSession::PlaytestSession(std::unique_ptr<SceneLoader> own, SceneLoader* shared, const ComponentSet& components,
                                 bool echoLog)
    : services_(std::make_unique<MemoryStore>(), kStartTicks, kStartSeed), ownLoader_(std::move(own)),
      loader_(shared ? *shared : *ownLoader_), engine_(services_.services(), loader_, registryOf(components)) {
    services_.log.echo = echoLog;
    // The values are noted before any scene is loaded in this session, so what its scenes and
    // commands change later is undone at the end.
    gameWide_.note(engine_.registry());
}

std::span<const PlaytestSession::NamedCommand> PlaytestSession::commands() {
    using S = PlaytestSession;
    using A = ScriptArgs;
    // Each row couples the word that run looks up with its help text and a lambda without
    // captures, which converts to the plain function pointer Command. Adding a command means
    // adding a row here; the help lists rows in this order.
    static constexpr NamedCommand kCommands[] = {
        {"seed", "seed N", "reseed the random source", [](S& s, A& a) { s.seed(a); }},
        {"store", "store clear | store int KEY N | store float KEY X | store text KEY \"T\"",
         "empty the store, or write a saved value", [](S& s, A& a) { s.store(a); }},
        {"clock", "clock TICKS | clock +SECONDS",
         "set the local clock (ticks of 100 ns since year 1), or move it on; game time stays",
         [](S& s, A& a) { s.clock(a); }},
        {"dt", "dt SECONDS", "the frame length of the following frames, in real seconds",
         [](S& s, A& a) { s.frameLength(a); }},
        {"ads", "ads ready interstitial|rewarded|appopen yes|no | ads video watched|closed",
         "make an ad kind ready or not, or end the rewarded video now showing", [](S& s, A& a) { s.ads(a); }},
        {"set", "set REF.Field VALUE", "set a field as the scene would (also REF.Field[N]; vectors as (X,Y,Z))",
         [](S& s, A& a) { s.set(a); }},
        {"load", "load SCENE", "load a scene by name or build index, then run one frame",
         [](S& s, A& a) { s.load(a); }},
        {"frame", "frame [N]", "run N frames (default 1)", [](S& s, A& a) { s.frame(a); }},
        {"run", "run SECONDS", "run frames until at least SECONDS of real time have passed",
         [](S& s, A& a) { s.runSeconds(a); }},
        {"call", "call REF.Operation [ARG]", "call a public operation by name, as a control bound to it would",
         [](S& s, A& a) { s.call(a); }},
        {"press", "press REF", "click the button on that object as a player would", [](S& s, A& a) { s.press(a); }},
        {"type", "type REF \"T\"", "set the text of the text input on that object", [](S& s, A& a) { s.type(a); }},
        {"pointer", "pointer down REF | pointer down X Y | pointer move DX DY | pointer up",
         "press a pointer on an object or a canvas point, drag it, release it", [](S& s, A& a) { s.pointer(a); }},
        {"contact", "contact REF OTHER | contact REF tag \"TAG\"",
         "REF's collider enters OTHER's trigger volume, or a new volume tagged TAG ($volume)",
         [](S& s, A& a) { s.contact(a); }},
        {"show", "show REF", "activate an object", [](S& s, A& a) { s.showOrHide(a, true); }},
        {"hide", "hide REF", "deactivate an object", [](S& s, A& a) { s.showOrHide(a, false); }},
        {"place", "place REF X Y Z | place REF OTHER [DX DY DZ]",
         "put an object at a world position, or at another object's plus an offset", [](S& s, A& a) { s.place(a); }},
        {"rotate", "rotate REF X Y Z", "set an object's world rotation from Euler angles in degrees (Y: heading)",
         [](S& s, A& a) { s.rotate(a); }},
        {"param", "param REF NAME true|false", "set a boolean parameter of the animator on that object",
         [](S& s, A& a) { s.param(a); }},
        {"key", "key AXIS VALUE", "hold an engine input axis (Horizontal, Vertical, Mouse X, Mouse Y) at VALUE",
         [](S& s, A& a) { s.key(a); }},
        {"keyboard", "keyboard Tab|ShiftTab|Enter|Space|Escape|Backspace | keyboard type \"T\"",
         "press a key of the UI, or type text, as at a keyboard (handled at once)", [](S& s, A& a) { s.keyboard(a); }},
        {"watch", "watch screen | watch off",
         "from here on, fail at the first frame that would show one colour (no camera, or plain covers "
         "over the whole screen that let less than a tenth of the world through); or stop watching",
         [](S& s, A& a) { s.watch(a); }},
        {"expect", "expect CHECK ...", "check what the game shows and stores (the checks below)",
         [](S& s, A& a) { s.expect(a); }},
    };
    return kCommands;
}

// The words must not be empty, since front() is read at once; the runner skips blank lines for
// this reason. The search compares whole names, and the list of names for a suggestion is built
// only once the search has failed.
void PlaytestSession::run(std::span<const Token> words) {
    const Token& name = words.front();
    ScriptArgs args(name.text, words.subspan(1));
    for (const auto& command : commands())
        if (command.name == name.text) return command.run(*this, args);
    std::vector<std::string> names;
    for (const auto& command : commands()) names.emplace_back(command.name);
    throw PlaytestFailure("unknown command '" + name.text + "'" + didYouMean(name.text, names));
}

// --- Setting up ----------------------------------------------------------------------------

void PlaytestSession::seed(ScriptArgs& args) {
    std::uint64_t seed = args.unsignedNumber("a seed");
    args.finish();
    services_.random.seed(seed);
}

void PlaytestSession::store(ScriptArgs& args) {
    std::string kind = args.keyword("what to write", {"clear", "int", "float", "text"});
    Store& store = *services_.store;
    if (kind == "clear") {
        args.finish();
        store.clear();
        return;
    }
    std::string key = args.word("a key").text;
    if (kind == "int") {
        long long value = args.wholeNumber("a whole number");
        args.finish();
        // The number is read as a long long so that one outside the int range can be reported with
        // its own value instead of being changed by the cast below.
        if (value < INT_MIN || value > INT_MAX)
            throw PlaytestFailure("expected a saved int from " + std::to_string(INT_MIN) + " to " +
                                  std::to_string(INT_MAX) + ", found " + std::to_string(value));
        store.setInt(key, static_cast<int>(value));
    } else if (kind == "float") {
        double value = args.number("a number");
        args.finish();
        store.setFloat(key, static_cast<float>(value));
    } else {
        std::string value = args.word("a text").text;
        args.finish();
        store.setText(key, value);
    }
}

void PlaytestSession::clock(ScriptArgs& args) {
    if (args.peek().starts_with('+')) {
        const Token& word = args.word("+SECONDS");
        args.finish();
        double seconds = 0;
        // The text after the plus sign must be a number by itself, and the sign test keeps the
        // clock from being moved back with something like +-5.
        if (!readScriptNumber(std::string_view(word.text).substr(1), seconds) || seconds < 0)
            throw PlaytestFailure("'clock' expects +SECONDS (a number of seconds, 0 or more), found '" + word.text +
                                  "'");
        // Ticks are 100 ns, so dividing by 1e7 gives the seconds left before the unsigned counter
        // would wrap round to a small value.
        double room = static_cast<double>(UINT64_MAX - services_.clock.nowTicks()) / 1e7;
        if (seconds > room)
            throw PlaytestFailure("expected the clock to stay within 64-bit ticks, found " + word.text +
                                  " seconds would pass its end");
        advanceLocalClock(seconds);
        return;
    }
    std::uint64_t ticks = args.unsignedNumber("ticks of 100 ns since 1 January of year 1, or +SECONDS");
    args.finish();
    services_.clock.set(ticks);
    // The fraction left over from earlier frames belongs to the old time; kept, it could make the
    // newly set clock advance a tick early.
    tickCarry_ = 0;
}

void PlaytestSession::frameLength(ScriptArgs& args) {
    double seconds = args.number("the frame length in seconds");
    args.finish();
    if (seconds <= 0 || seconds > 3600)
        throw PlaytestFailure("expected a frame length above 0 and at most 3600 seconds, found " +
                              formatGeneral(static_cast<float>(seconds)));
    frameLength_ = seconds;
}

void PlaytestSession::ads(ScriptArgs& args) {
    std::string what = args.keyword("what to do", {"ready", "video"});
    ScriptedAds& ads = services_.ads;
    if (what == "ready") {
        std::string kind = args.keyword("an ad kind", {"interstitial", "rewarded", "appopen"});
        bool ready = args.keyword("yes or no", {"yes", "no"}) == "yes";
        args.finish();
        (kind == "interstitial" ? ads.interstitialIsReady
         : kind == "rewarded"   ? ads.rewardedIsReady
                                : ads.appOpenIsReady) = ready;
        return;
    }
    bool watched = args.keyword("how the video ended", {"watched", "closed"}) == "watched";
    args.finish();
    // finishRewarded reports whether there was a video to end, so a script that ends one too early
    // fails here instead of passing unnoticed.
    if (!ads.finishRewarded(watched)) throw PlaytestFailure("expected a rewarded video showing, found none");
}

// `set REF.Field VALUE` or `set REF.Field[N] VALUE`: the value is read as a scene file
// gives it, relative paths from the object that carries the field.
void PlaytestSession::set(ScriptArgs& args) {
    const Token& target = args.word("REF.Field");
    const Token& word = args.word("a value");
    args.finish();
    Reference ref = parseReference(target.text);
    // A trailing [N] is parsed as a step of its own. For REF.Field[2] the last step is the entry
    // 2, and removing it gives REF.Field, whose last step must be a field; without an index the
    // reference is used as it is.
    bool entry = !ref.steps.empty() && ref.steps.back().kind == ReferenceStep::Kind::Entry;
    Reference fieldRef = entry ? ref.withoutLastStep() : ref;
    if (fieldRef.steps.empty() || fieldRef.steps.back().kind != ReferenceStep::Kind::Field)
        throw PlaytestFailure("'set' expects REF.Field or REF.Field[N], found '" + target.text + "'");
    const std::string& name = fieldRef.steps.back().name;
    // The field step is removed as well, so that only the object or component is resolved; the
    // component that has the field is then found by name.
    Component& owner = ReferenceResolver::componentWithField(resolver().resolve(fieldRef.withoutLastStep()), name);
    const FieldInfo& field = ReferenceResolver::fieldOf(owner, name, fieldRef.text);
    if (!entry) {
        field.set(owner, valueFor(field.type, word, &owner.gameObject(), target.text));
        return;
    }
    // An entry cannot be set by itself through FieldInfo. The list is read, one entry is replaced
    // and the whole list is written back, so the field's setter sees a complete list.
    Value list = field.get(owner);
    std::size_t index = ref.steps.back().entry;
    auto* entries = list.get<Value::List>();
    if (!entries || !field.type.element)
        throw PlaytestFailure("expected a list field at '" + fieldRef.text + "', found " + field.type.describe());
    // Only existing entries can be replaced: with 3 entries, [2] is the last valid index and [3]
    // fails. The list never grows here.
    if (index >= entries->size())
        throw PlaytestFailure("expected an entry [" + std::to_string(index) + "] of '" + fieldRef.text + "', found " +
                              std::to_string(entries->size()) + " entries");
    (*entries)[index] = valueFor(*field.type.element, word, &owner.gameObject(), target.text);
    field.set(owner, list);
}

// --- Frames and the local clock ----------------------------------------------------------

// The local clock moves on by the frame length at every frame, whatever the time scale.
// A scene the game asks for that cannot be loaded fails the file at that frame.
void PlaytestSession::stepFrame() {
    // The clock moves before the step, so game code that reads the local time during this frame
    // sees the time at the frame's end.
    advanceLocalClock(frameLength_);
    // A failed load shows up as a changed count, so it is compared across the step. Testing the
    // last error text alone could not tell a new failure from an old one.
    int failedBefore = engine_.failedLoads();
    engine_.step(static_cast<float>(frameLength_));
    if (engine_.failedLoads() != failedBefore)
        throw PlaytestFailure("expected the scene the game asked for to load, found: " + engine_.lastLoadError());
    if (watchingScreen_) checkScreen();
}

// `watch screen`: every later frame is checked as the player would see it drawn.
void PlaytestSession::watch(ScriptArgs& args) {
    watchingScreen_ = args.keyword("what to watch", {"screen", "off"}) == "screen";
    args.finish();
    // The count restarts with each watch command, so frame numbers in failure messages are
    // relative to the latest one.
    framesWatched_ = 0;
}

void PlaytestSession::checkScreen() {
    ++framesWatched_;
    const Scene* now = engine_.scene();
    // Without a scene there is nothing to judge, so the frame passes, though it has already been
    // counted.
    if (!now) return;
    std::string when = " (frame " + std::to_string(framesWatched_) + " of the watch, in " + now->name() + ")";
    // The camera is tested first because a missing one is a failure of its own, whatever the
    // covers let through.
    if (!Camera::active(*now)) throw PlaytestFailure("expected a camera drawing the world, found none" + when);
    ScreenCover cover = ScreenCover::of(*now, engine_.canvasSize());
    // worldSeen is a fraction, shown as a rounded percentage: 0.04 is printed as 4%.
    if (cover.oneColour())
        throw PlaytestFailure("expected a frame that shows the world, found one colour: its covers let " +
                              formatGeneral(std::round(cover.worldSeen * 100)) + "% of it through, " +
                              cover.densest->path() + " the densest" + when);
}

void PlaytestSession::advanceLocalClock(double seconds) {
    // The clock holds whole ticks, so fractions are carried over. A frame of 1/60 s is 166666.67
    // ticks: three frames move the clock by 166666, 166667 and 166667, exactly 500000 ticks or
    // 0.05 s, where plain truncation would lose 2.
    tickCarry_ += seconds * 1e7;
    // A thousandth of a tick spares the rounding of sums like 60 x (1/60 s).
    double whole = std::floor(tickCarry_ + 1e-3);
    // The carry can end up to a thousandth of a tick below zero when the sum was rounded up; the
    // next call makes that good, so no drift builds up.
    tickCarry_ -= whole;
    services_.clock.set(services_.clock.nowTicks() + static_cast<std::uint64_t>(whole));
}

// --- References and values -----------------------------------------------------------------

Scene& PlaytestSession::scene() const {
    if (!engine_.scene()) throw PlaytestFailure("expected a loaded scene, found none (load one first)");
    return *engine_.scene();
}

ReferenceResolver PlaytestSession::resolver(Scene::Reach reach) {
    // The volumes are probed afresh for each resolver, so a reference cannot reach a volume whose
    // scene has ended.
    return ReferenceResolver(scene(), engine_.registry(), volumesNow(), reach);
}

Referent PlaytestSession::resolve(const Token& reference) { return resolver().resolve(parseReference(reference.text)); }

GameObject& PlaytestSession::objectAt(const Token& reference) {
    return ReferenceResolver::objectOf(resolve(reference));
}

// partAt already fails when there is no animator, so only the parameter is left to check. On
// failure the declared names are listed, which shows a misspelt one at once.
Animator& PlaytestSession::animatorWith(const Token& reference, const std::string& parameter) {
    Animator& animator = partAt<Animator>(reference, "an animator");
    if (animator.hasParameter(parameter)) return animator;
    std::string names;
    for (const auto& p : animator.parameters) names += (names.empty() ? "" : ", ") + p;
    throw PlaytestFailure("expected the animator on " + animator.gameObject().path() + " to have a parameter '" +
                          parameter + "', found " + (names.empty() ? std::string("it has none") : "only " + names));
}

// Vectors are written (X,Y,Z), or (X,Y) for z 0; every other kind as a scene file writes it.
Value PlaytestSession::valueFor(const FieldType& type, const Token& word, const GameObject* base,
                                const std::string& what) const {
    Value out;
    std::string error;
    // Vectors have their own script notation and do not go through parseValueText, so their error
    // text is set here; for other kinds that function fills it in.
    if (type.kind == ValueKind::Vector) {
        Vec3 vector;
        if (readScriptVector(word.text, vector)) return vector;
        error = "expected (X,Y,Z)";
    } else if (parseValueText(scene(), type, word.text, base, out, error)) {
        return out;
    }
    throw PlaytestFailure("expected a value for '" + what + "' (" + type.describe() + "), found '" + word.text +
                          "': " + error);
}

// An axis name is one word, or "Mouse X" / "Mouse Y" also written as two.
std::string PlaytestSession::axisName(ScriptArgs& args) const {
    const Token& word = args.word("an axis name");
    // For key Mouse X 1 the words Mouse and X are joined and 1 is left as the value. A quoted word
    // is taken whole, so "Mouse X" needs no joining, and a quoted "Mouse" is never extended.
    if (!word.quoted && word.text == "Mouse" && (args.peek() == "X" || args.peek() == "Y"))
        return "Mouse " + args.word("X or Y").text;
    return word.text;
}

// The returned span views volumesNow_, which the next call clears and refills, so it must not be
// kept across calls.
std::span<GameObject* const> PlaytestSession::volumesNow() {
    volumesNow_.clear();
    for (auto& volume : volumes_) {
        if (volume.object) {
            // The flag is lowered, the probe is called, and only a living volume raises it again.
            // The object pointer itself is not followed, since it may already dangle.
            volumeAnswered_ = false;
            volume.probe(true);
            if (!volumeAnswered_) {
                // Its scene is gone, and the volume with it.
                volume.object = nullptr;
                volume.probe = nullptr;
            }
        }
        // Lost volumes are still pushed, as null, so that later ones keep their position in the
        // order of creation.
        volumesNow_.push_back(volume.object);
    }
    return volumesNow_;
}

GameObject& PlaytestSession::makeVolume(GameObject& at, const std::string& tag) {
    // The registered type is needed both to create the collider and to attach it, and looking it
    // up by BoxCollider's typeid is what makes the static_cast below valid. The check comes before
    // the object is created, so a failure leaves no half-made volume in the scene.
    const ComponentType* type = engine_.registry().typeOf(typeid(BoxCollider));
    if (!type) throw PlaytestFailure("expected BoxCollider among the registered components, found it missing");
    GameObject& volume = scene().createObject("PlaytestVolume");
    volume.tag = tag;
    volume.setPosition(at.position());
    auto collider = type->create();
    // The collider is made a trigger before it is attached, so it never joins the scene as a solid
    // one.
    static_cast<BoxCollider&>(*collider).isTrigger = true;
    Component& added = volume.addComponent(std::move(collider), *type);
    // The probe captures this session, which is why the session must stay at one address; its copy
    // operations are deleted, which rules out moving too. The callback's argument carries no
    // meaning: being called at all is the answer.
    volumes_.push_back({&volume, added.guarded([this](bool) { volumeAnswered_ = true; })});
    return volume;
}

} // namespace wm
