#include "freeride/RayCastScript.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "freeride/FreeRideMode.h"
#include "freeride/FreeRideTags.h"
#include "freeride/HorseSale.h"
#include "platform/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/PhysicsWorld.h"
#include "progress/Keys.h"

namespace wm {

namespace {

// How close a horse must be to be picked, in units along the ray.
constexpr float kPickDistance = 2;

struct Coat {
    const TagInfo& tag;
    long panel; // its information panel in `Info`
    std::string_view logLine;
};

// The coats in the order the pointing test tries them.
constexpr std::array kCoats{
    Coat{tags::GreyCoat, 0, "Grey Horse"},          Coat{tags::HakiCoat, 4, "Haki Horse"},
    Coat{tags::DarkGreyCoat, 1, "Dark Grey Horse"}, Coat{tags::BrownCoat, 3, "Brown Horse"},
    Coat{tags::BlackCoat, 2, "Black Horse"},
};

} // namespace

Store& RayCastScript::store() const { return *services().store; }

void RayCastScript::start() {
    currentBus = keys::horseInUse(store().getInt(keys::SelectedBus, keys::kDefaultSelectedBus));
    ride_ = scene().findOne<FreeRideMode>();
}

void RayCastScript::update() {
    const PhysicsWorld& physics = PhysicsWorld::of(scene());
    Vec3 from = gameObject().position(), along = gameObject().forward();
    // Only a horse within reach is picked. What the ray meets further off only closes the
    // panels, so it goes on past the reach only while one of them is open.
    auto hit = physics.raycast(from, along, kPickDistance);
    bool anyOpen = std::any_of(Info.begin(), Info.end(), [](const GameObject* o) { return o && o->activeSelf(); });
    if (!hit && anyOpen) hit = physics.raycast(from, along);
    if (!hit) return;
    const std::string& tag = hit->object->tag;
    for (const Coat& coat : kCoats) {
        if (!tagged(tag, coat.tag) || hit->distance > kPickDistance) continue;
        show(entryAt(Info, coat.panel));
        log(coat.logLine);
        BusStatus(tag);
        return;
    }
    hideallindo();
}

void RayCastScript::hideallindo() { setAllShown(Info, false); }

// The picked horse's controls: select for a horse the player owns, else its price and buy.
void RayCastScript::BusStatus(std::string name) {
    Horse* horse = recordTagged(name);
    // Leaving before `currentBus` is assigned keeps the previous pick and its controls in force.
    if (!horse) {
        log("RayCastScript: no horse record carries the tag '" + name + "'");
        return;
    }
    currentBus = horse->busNumber;
    if (ride_) ride_->HorsePicked(currentBus);
    horse->status = ownershipFlag(store(), currentBus) == 1 ? 1 : 0;
    HorseControls controls{SelectBTN, BuyButton, HorsePriceIMG, VehiclePriceText};
    // Horse numbers start at 1 and prices at index 0, so horse 4 reads `HorsePrices[3]`.
    controls.show(horse->status != 0, valueAt(HorsePrices, currentBus - 1L));
}

RayCastScript::Horse* RayCastScript::recordTagged(const std::string& tag) const {
    // Empty entries are skipped, and the first record wins if two carry the same tag.
    for (Horse* horse : HrosesInfo)
        if (horse && horse->gameObject().tag == tag) return horse;
    return nullptr;
}

// Opening the purchase dialog already makes the horse the one in use; its confirmation
// button buys it.
void RayCastScript::BuyButtonClicked() {
    const int* price = valueAt(HorsePrices, currentBus - 1L);
    if (!price) {
        log("RayCastScript: horse " + std::to_string(currentBus) + " has no price");
        return;
    }
    // With too few coins this returns early, so neither the saved selection nor the ride's offered
    // horse changes.
    if (!openPurchase(store(), *price, BuyDialog, NotEnoughCashDialog)) return;
    store().setInt(keys::SelectedBus, currentBus);
    if (ride_) ride_->PurchaseOffered(currentBus);
}

// --- Registry ----------------------------------------------------------------------------------

void RayCastScript::Horse::reflect(Reflect<Horse>& r) {
    WM_FIELD(r, Name);
    WM_FIELD(r, status);
    WM_FIELD(r, busNumber);
}

void RayCastScript::reflect(Reflect<RayCastScript>& r) {
    WM_FIELD(r, HrosesInfo);
    WM_FIELD(r, cashText);
    WM_FIELD(r, BuyButton);
    WM_FIELD(r, Locked);
    WM_FIELD(r, VehiclePriceText);
    WM_FIELD(r, BuyDialog);
    WM_FIELD(r, NotEnoughCashDialog);
    WM_FIELD(r, VideoButton);
    WM_FIELD(r, HorsePrices);
    WM_FIELD(r, NotEnoughText);
    WM_FIELD(r, SelectBTN);
    WM_FIELD(r, HorsePriceIMG);
    WM_FIELD(r, Info);
    WM_FIELD(r, currentBus);
    WM_OPERATION(r, hideallindo);
    WM_OPERATION(r, BusStatus);
    WM_OPERATION(r, BuyButtonClicked);
}

} // namespace wm
