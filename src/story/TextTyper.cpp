#include "story/TextTyper.h"

#include "platform/Utf8.h"
#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Label.h"
#include "platform/world/AudioSource.h"

namespace wm {

namespace {
constexpr float kStartDelay = 0.01f; // seconds from the first frame to typing
} // namespace

void TextTyper::awake() {
    if (auto* label = gameObject().getComponent<Label>()) label->setEnabled(false);
}

void TextTyper::start() { invoke("StartTyping", kStartDelay); }

void TextTyper::StartTyping() {
    textComp = gameObject().getComponent<Label>();
    if (!textComp) {
        log("TextTyper on " + gameObject().path() + ": no Label to type into");
        return;
    }
    textComp->setEnabled(true);
    bool cutShort = finished_ != typings_ && message.starts_with(textComp->text);
    if (!cutShort) message = textComp->text;
    textComp->text.clear();
    ++typings_;
    startSequence(TypeText());
    invoke("OkBtnActive", 0);
}

// The first unit comes at once, as typing starts; each wait then ends in a later frame at
// the earliest, so at no pause one unit comes a frame. (A wait begun at the frame's
// sequence step always does; the first, begun wherever typing was started, is held to it.)
// A character beyond the basic plane is two units: the first adds nothing that could be
// shown, the second the whole character. A byte that is not UTF-8 stays, as one unit.
Sequence TextTyper::TypeText() {
    int typing = typings_;
    std::string text = message;
    for (std::size_t at = 0; at < text.size();) {
        Utf8Character character = utf8CharacterAt(text, at);
        for (int unit = 1; unit <= character.units; ++unit) {
            if (unit == character.units) textComp->text += text.substr(at, character.bytes);
            long frame = clock().frameCount();
            co_await Wait(letterPause);
            if (clock().frameCount() == frame) co_await Wait(0);
            if (typing != typings_) co_return;
        }
        at += character.bytes;
    }
    finished_ = typing;
}

void TextTyper::OkBtnActive() { show(okbutton); }

void TextTyper::MusicPlay() {
    if (MusicBg) MusicBg->play();
}

void TextTyper::reflect(Reflect<TextTyper>& r) {
    WM_FIELD(r, letterPause);
    WM_FIELD(r, MusicBg);
    WM_FIELD(r, okbutton);
    WM_OPERATION(r, StartTyping);
    WM_OPERATION(r, OkBtnActive);
    WM_OPERATION(r, MusicPlay);
}

} // namespace wm
