#include "PlaytestSession.h"

#include <climits>
#include <cmath>
#include <vector>

#include "platform/Format.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scenefile/ClosestName.h"
#include "platform/scenefile/ValueText.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/InputAxes.h"
#include "progress/MemoryStore.h"

namespace wm {

PlaytestSession::PlaytestSession(const std::filesystem::path& assets, const ComponentSet& components, bool echoLog)
    : services_(std::make_unique<MemoryStore>(), kStartTicks, kStartSeed), loader_(assets),
      engine_(services_.services(), loader_, registryOf(components)) {
    services_.log.echo = echoLog;
}

void PlaytestSession::run(std::span<const Token> words) {
    static constexpr NamedCommand kCommands[] = {
        {"seed", [](PlaytestSession& s, ScriptArgs& a) { s.seed(a); }},
        {"store", [](PlaytestSession& s, ScriptArgs& a) { s.store(a); }},
        {"clock", [](PlaytestSession& s, ScriptArgs& a) { s.clock(a); }},
        {"dt", [](PlaytestSession& s, ScriptArgs& a) { s.frameLength(a); }},
        {"ads", [](PlaytestSession& s, ScriptArgs& a) { s.ads(a); }},
        {"set", [](PlaytestSession& s, ScriptArgs& a) { s.set(a); }},
        {"load", [](PlaytestSession& s, ScriptArgs& a) { s.load(a); }},
        {"frame", [](PlaytestSession& s, ScriptArgs& a) { s.frame(a); }},
        {"run", [](PlaytestSession& s, ScriptArgs& a) { s.runSeconds(a); }},
        {"call", [](PlaytestSession& s, ScriptArgs& a) { s.call(a); }},
        {"press", [](PlaytestSession& s, ScriptArgs& a) { s.press(a); }},
        {"type", [](PlaytestSession& s, ScriptArgs& a) { s.type(a); }},
        {"pointer", [](PlaytestSession& s, ScriptArgs& a) { s.pointer(a); }},
        {"contact", [](PlaytestSession& s, ScriptArgs& a) { s.contact(a); }},
        {"show", [](PlaytestSession& s, ScriptArgs& a) { s.showOrHide(a, true); }},
        {"hide", [](PlaytestSession& s, ScriptArgs& a) { s.showOrHide(a, false); }},
        {"place", [](PlaytestSession& s, ScriptArgs& a) { s.place(a); }},
        {"rotate", [](PlaytestSession& s, ScriptArgs& a) { s.rotate(a); }},
        {"key", [](PlaytestSession& s, ScriptArgs& a) { s.key(a); }},
        {"expect", [](PlaytestSession& s, ScriptArgs& a) { s.expect(a); }},
    };
    const Token& name = words.front();
    ScriptArgs args(name.text, words.subspan(1));
    for (const auto& command : kCommands)
        if (command.name == name.text) return command.run(*this, args);
    std::vector<std::string> names;
    for (const auto& command : kCommands) names.emplace_back(command.name);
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
        if (!readScriptNumber(std::string_view(word.text).substr(1), seconds) || seconds < 0)
            throw PlaytestFailure("'clock' expects +SECONDS (a number of seconds, 0 or more), found '" + word.text +
                                  "'");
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
    if (!ads.finishRewarded(watched)) throw PlaytestFailure("expected a rewarded video showing, found none");
}

// `set REF.Field VALUE` or `set REF.Field[N] VALUE`: the value is read as a scene file
// gives it, relative paths from the object that carries the field.
void PlaytestSession::set(ScriptArgs& args) {
    const Token& target = args.word("REF.Field");
    const Token& word = args.word("a value");
    args.finish();
    Reference ref = parseReference(target.text);
    bool entry = !ref.steps.empty() && ref.steps.back().kind == ReferenceStep::Kind::Entry;
    Reference fieldRef = entry ? ref.withoutLastStep() : ref;
    if (fieldRef.steps.empty() || fieldRef.steps.back().kind != ReferenceStep::Kind::Field)
        throw PlaytestFailure("'set' expects REF.Field or REF.Field[N], found '" + target.text + "'");
    const std::string& name = fieldRef.steps.back().name;
    Component& owner = ReferenceResolver::componentWithField(resolver().resolve(fieldRef.withoutLastStep()), name);
    const FieldInfo& field = ReferenceResolver::fieldOf(owner, name, fieldRef.text);
    if (!entry) {
        field.set(owner, valueFor(field.type, word, &owner.gameObject(), target.text));
        return;
    }
    Value list = field.get(owner);
    std::size_t index = ref.steps.back().entry;
    auto* entries = list.get<Value::List>();
    if (!entries || !field.type.element)
        throw PlaytestFailure("expected a list field at '" + fieldRef.text + "', found " + field.type.describe());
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
    advanceLocalClock(frameLength_);
    int failedBefore = engine_.failedLoads();
    engine_.step(static_cast<float>(frameLength_));
    if (engine_.failedLoads() != failedBefore)
        throw PlaytestFailure("expected the scene the game asked for to load, found: " + engine_.lastLoadError());
}

void PlaytestSession::advanceLocalClock(double seconds) {
    tickCarry_ += seconds * 1e7;
    // A thousandth of a tick spares the rounding of sums like 60 x (1/60 s).
    double whole = std::floor(tickCarry_ + 1e-3);
    tickCarry_ -= whole;
    services_.clock.set(services_.clock.nowTicks() + static_cast<std::uint64_t>(whole));
}

// --- References and values -----------------------------------------------------------------

Scene& PlaytestSession::scene() const {
    if (!engine_.scene()) throw PlaytestFailure("expected a loaded scene, found none (load one first)");
    return *engine_.scene();
}

ReferenceResolver PlaytestSession::resolver() { return ReferenceResolver(scene(), engine_.registry(), volume()); }

Referent PlaytestSession::resolve(const Token& reference) { return resolver().resolve(parseReference(reference.text)); }

GameObject& PlaytestSession::objectAt(const Token& reference) {
    return ReferenceResolver::objectOf(resolve(reference));
}

Value PlaytestSession::valueFor(const FieldType& type, const Token& word, const GameObject* base,
                                const std::string& what) const {
    Value out;
    std::string error;
    if (!parseValueText(scene(), type, word.text, base, out, error))
        throw PlaytestFailure("expected a value for '" + what + "' (" + type.describe() + "), found '" + word.text +
                              "': " + error);
    return out;
}

// An axis name is one word, or "Mouse X" / "Mouse Y" also written as two.
std::string PlaytestSession::axisName(ScriptArgs& args) const {
    const Token& word = args.word("an axis name");
    if (!word.quoted && word.text == "Mouse" && (args.peek() == "X" || args.peek() == "Y"))
        return "Mouse " + args.word("X or Y").text;
    return word.text;
}

GameObject* PlaytestSession::volume() {
    if (!volume_) return nullptr;
    volumeAnswered_ = false;
    volumeProbe_(true);
    if (!volumeAnswered_) {
        // Its scene is gone: a new scene has no volume until the next contact.
        volume_ = nullptr;
        volumeProbe_ = nullptr;
    }
    return volume_;
}

void PlaytestSession::makeVolume(GameObject& at, const std::string& tag) {
    const ComponentType* type = engine_.registry().typeOf(typeid(BoxCollider));
    if (!type) throw PlaytestFailure("expected BoxCollider among the registered components, found it missing");
    GameObject& volume = scene().createObject("PlaytestVolume");
    volume.tag = tag;
    volume.setPosition(at.position());
    auto collider = type->create();
    static_cast<BoxCollider&>(*collider).isTrigger = true;
    Component& added = volume.addComponent(std::move(collider), *type);
    volume_ = &volume;
    volumeProbe_ = added.guarded([this](bool) { volumeAnswered_ = true; });
}

} // namespace wm
