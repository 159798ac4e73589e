/*
 * Steps one label through the numbers as a timed sequence: "3" appears after 0.5 s, "2" after 1.5
 * s and "1" after 2.5 s.
 */
#include "gameplay/CountdownScript.h"

#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"

namespace wm {

Sequence CountdownScript::CountDownfunc() {
    co_await Wait(0.5f);
    showNumber("3");
    co_await Wait(1.0f);
    // Hidden and shown again in one step, so the object is activated afresh for the new number.
    hideObjectOf(countDown);
    showNumber("2");
    co_await Wait(1.0f);
    hideObjectOf(countDown);
    showNumber("1");
}

void CountdownScript::showNumber(const char* text) {
    showText(countDown, text);
    showObjectOf(countDown);
}

void CountdownScript::reflect(Reflect<CountdownScript>& r) {
    WM_FIELD(r, countDown);
    WM_OPERATION(r, CountDownfunc);
}

} // namespace wm
