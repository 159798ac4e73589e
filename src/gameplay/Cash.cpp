/*
 * Pays coins by saving the sum first and then showing the total that `addToInt` returned, so the
 * labels match the stored value even when it was capped.
 */
#include "gameplay/Cash.h"

#include "gameplay/SceneRefs.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"
#include "progress/StoredInt.h"

namespace wm {

void showCash(const std::vector<Label*>& labels, const std::string& text) {
    for (Label* label : labels) showText(label, text);
}

int depositCash(Store& store, int amount, const std::vector<Label*>& labels) {
    int total = addToInt(store, keys::Cash, keys::kDefaultCash, amount);
    showCash(labels, std::to_string(total));
    return total;
}

} // namespace wm
