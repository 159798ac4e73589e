/*
 * Keeps each horse's ownership as an integer in the store, with horse 1 short-circuited in both
 * directions so no key for it is read or written.
 */
#include "freeride/HorseOwnership.h"

#include "platform/core/Store.h"
#include "progress/Keys.h"

namespace wm {

int ownershipFlag(const Store& store, int busNumber) {
    if (busNumber == 1) return 1;
    return store.getInt(keys::busStatusKey(busNumber), keys::kDefaultBusStatus);
}

void saveOwned(Store& store, int busNumber) {
    if (busNumber != 1) store.setInt(keys::busStatusKey(busNumber), 1);
}

} // namespace wm
