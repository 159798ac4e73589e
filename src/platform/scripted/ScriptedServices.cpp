/*
 * Takes over the store and hands out pointers to its own members, so the Services must not be used
 * after it is destroyed.
 */
#include "platform/scripted/ScriptedServices.h"

namespace wm {

ScriptedServices::ScriptedServices(std::unique_ptr<Store> s, std::uint64_t clockTicks, std::uint64_t seed)
    : store(std::move(s)), clock(clockTicks), random(seed) {}

Services ScriptedServices::services() { return {store.get(), &clock, &random, &ads, &analytics, &links, &log, &app}; }

} // namespace wm
