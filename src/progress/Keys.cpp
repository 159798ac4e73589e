#include "progress/Keys.h"

namespace wm::keys {

namespace {

std::string joined(std::string_view prefix, int number, std::string_view suffix) {
    // std::to_string writes decimal digits without leading zeros ("-" only for a
    // negative number, which the game never forms).
    std::string digits = std::to_string(number);
    std::string key;
    key.reserve(prefix.size() + digits.size() + suffix.size());
    key.append(prefix).append(digits).append(suffix);
    return key;
}

} // namespace

std::string busStatusKey(int horseNumber) { return joined(BusStatusPrefix, horseNumber, BusStatusSuffix); }

std::string skillLockedKey(int level) { return joined(SkillLockedPrefix, level, {}); }

std::string modeLevelKey(int mode) { return joined(CurrentLevel, mode, {}); }

const KeyInfo* findFixedKey(std::string_view name) noexcept {
    for (const KeyInfo& info : kFixedKeys) {
        if (info.name == name) {
            return &info;
        }
    }
    return nullptr;
}

} // namespace wm::keys
