#include "gameplay/CountdownScript.h"

#include "gameplay/SceneRefs.h"

namespace wm {

Sequence CountdownScript::CountDownfunc() {
    co_await Wait(0.5f);
    showNumber("3");
    co_await Wait(1.0f);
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
    r.field("countDown", &CountdownScript::countDown);
    r.operation("CountDownfunc", &CountdownScript::CountDownfunc);
}

} // namespace wm
