#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wm {

// One saved value: each key holds exactly one kind.
using StoredValue = std::variant<int, float, std::string>;

// The saved progress store: the only state that outlives a scene or a launch.
// Reads name their default; a key that is absent, or that holds another kind,
// yields the default. Writes are cheap in-memory updates; `flush` makes them
// permanent (implementations may also do so on their own schedule).
// Key texts and defaults: src/progress/Keys.h (never spell a key anywhere else).
// Implementations: wm::MemoryStore (tests, playtest runner) and wm::SqliteStore
// (desktop; flushes in one transaction, see src/progress/SqliteStore.h).
class Store {
public:
    virtual ~Store() = default;

    [[nodiscard]] virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;

    [[nodiscard]] virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual void setFloat(std::string_view key, float value) = 0;

    [[nodiscard]] virtual std::string getText(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void setText(std::string_view key, std::string_view value) = 0;

    // Makes the current contents permanent now. The game calls it where progress must
    // survive a crash at once: when a level ends, after a purchase or a reward.
    virtual void flush() = 0;

    // What is stored under the key, of whatever kind; nothing when absent.
    [[nodiscard]] virtual std::optional<StoredValue> find(std::string_view key) const = 0;

    // Every key, sorted; for tools and tests.
    [[nodiscard]] virtual std::vector<std::string> keys() const = 0;

    // Removes every key. The game never calls this; tools and tests do.
    virtual void clear() = 0;
};

} // namespace wm
