/*
 * Snapshots the registry's game-wide fields through one spare component per class and writes the
 * values back on destruction.
 */
#include "GameWideFields.h"

namespace wm {

GameWideFields::~GameWideFields() {
    for (auto& noted : noted_) noted.field.set(*noted.holder, noted.value);
}

void GameWideFields::note(const ComponentRegistry& registry) {
    for (const ComponentType* type : registry.all()) {
        std::unique_ptr<Component> holder;
        for (const FieldInfo& field : type->fields()) {
            if (!field.gameWide) continue;
            if (!holder) holder = type->create();
            noted_.push_back({field, field.get(*holder), holder.get()});
        }
        // Moving the owner leaves the component where it is, so the raw pointers noted above stay
        // valid.
        if (holder) holders_.push_back(std::move(holder));
    }
}

} // namespace wm
