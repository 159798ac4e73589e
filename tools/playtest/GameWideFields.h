#pragma once

#include <memory>
#include <vector>

#include "platform/core/Registry.h"

namespace wm {

// The game-wide (static) fields of the registered classes outlive scenes, as in the game,
// but not a playtest file: their values are noted when the file starts and put back when
// it ends, so every file starts from the values the program started with.
class GameWideFields {
public:
    GameWideFields() = default;
    GameWideFields(const GameWideFields&) = delete;
    GameWideFields& operator=(const GameWideFields&) = delete;
    ~GameWideFields();

    // Notes the game-wide fields of every class in the registry as they are now.
    void note(const ComponentRegistry& registry);

private:
    struct Noted {
        FieldInfo field;
        Value value;
        Component* holder; // handed to the accessors, which ignore it
    };
    // One component of each class with game-wide fields: the accessors take one.
    std::vector<std::unique_ptr<Component>> holders_;
    std::vector<Noted> noted_;
};

} // namespace wm
