#pragma once

namespace wm {

class ComponentRegistry;

// Registers the menu components: the loading screen, the main menu, the horse shop,
// level selection, the profile and the rating dialogs.
void registerMenusComponents(ComponentRegistry& registry);

} // namespace wm
