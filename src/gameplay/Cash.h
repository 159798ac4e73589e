#pragma once

#include <string>
#include <vector>

namespace wm {

class Label;
class Store;

// The player's coins: the stored "Cash" total and the labels in a scene that show it.

// Shows `text` in every label of `labels`.
void showCash(const std::vector<Label*>& labels, const std::string& text);

// Adds `amount` to the stored coins (stopping at the largest int), shows the new total in every label of `labels` and
// returns it.
int depositCash(Store& store, int amount, const std::vector<Label*>& labels);

} // namespace wm
