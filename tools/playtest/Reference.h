#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

// One step after the start of a reference: `.Field`, `[N]`, `/Child` (a name, or a
// position when no child has that name), or `/..` (the parent).
struct ReferenceStep {
    enum class Kind { Field, Entry, Child, Parent };
    Kind kind = Kind::Field;
    std::string name;      // Field and Child
    std::size_t entry = 0; // Entry
    std::size_t at = 0;    // where the step begins in the reference's text
};

// A reference as a script writes it:
//
//   /A/B/C        an object by names from the scene root
//   Type          the one component of that class in the scene
//   Type#N        the N-th component of that class in scene order
//   Type@/A/B     the component of that class on that object
//   Type@(REF)    the component of that class on the object REF names
//   $volume       the trigger volume of the last `contact ... tag`
//   $volumeN      the N-th trigger volume made by `contact ... tag` (1-based)
//
// followed by any number of steps (`.Field`, `[N]`, `/N`, `/Name`, `/..`).
struct Reference {
    enum class Start { Path, Volume, Component };
    enum class Pick { Only, Nth, OnPath, OnReference };

    Start start = Start::Path;
    std::string path;     // Path, and Pick::OnPath
    std::string typeName; // Component
    Pick pick = Pick::Only;
    std::size_t nth = 0;
    std::size_t volume = 0;              // Volume: the N-th made, 1-based; 0 for the last one
    std::shared_ptr<const Reference> on; // Pick::OnReference
    std::vector<ReferenceStep> steps;
    std::string text; // as written

    // The same reference without its last step (which must exist).
    [[nodiscard]] Reference withoutLastStep() const;
};

// The forms above, for --help.
inline constexpr std::string_view kReferenceForms =
    "/A/B/C, Type, Type#N, Type@/A/B, Type@(REF), REF.Field, REF.Field[N], REF/N, REF/Name, REF/.., $volume, "
    "$volumeN";

// Reads a whole reference; throws PlaytestFailure saying what was expected where.
[[nodiscard]] Reference parseReference(std::string_view text);

} // namespace wm
