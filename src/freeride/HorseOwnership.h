#pragma once

namespace wm {

class Store;

// Whether the player owns horse `busNumber`, as its saved flag says: 1 for horse 1, which
// is owned from the start and has no flag, else "Bus" + busNumber + "Status" (0 when it
// was never bought; the game only ever writes 1).
[[nodiscard]] int ownershipFlag(const Store& store, int busNumber);

// Saves horse `busNumber` as owned (horse 1 has no flag to save).
void saveOwned(Store& store, int busNumber);

} // namespace wm
