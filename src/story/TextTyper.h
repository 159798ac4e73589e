#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace wm {

template <class C> class Reflect;

class AudioSource;
class Label;

// Types the text of the label on its object, one 16-bit unit of it (as UTF-16 counts
// them) every `letterPause` seconds, one a frame at 0; the dialogue's OK button comes
// up the frame after typing starts, while the typing goes on. Until its typing starts
// the label draws nothing, so its whole text never flashes up before it is typed.
class TextTyper : public Component {
public:
    WM_COMPONENT(TextTyper);

    float letterPause = 0; // seconds between two units of the text
    AudioSource* MusicBg = nullptr;
    GameObject* okbutton = nullptr;

    // The label holds its text back.
    void awake() override;
    // Typing starts a moment later.
    void start() override;

    // Types the label's text from its start. Called again before a typing has ended, it
    // types that whole text over (not the part shown so far): the earlier typing stops.
    void StartTyping();

    static void reflect(Reflect<TextTyper>& r);

private:
    Sequence TypeText();
    void OkBtnActive();
    void MusicPlay();

    std::string message;
    Label* textComp = nullptr;
    int typings_ = 0;  // typings started: a typing stops when a later one starts
    int finished_ = 0; // the last typing that ran to its end
};

} // namespace wm
