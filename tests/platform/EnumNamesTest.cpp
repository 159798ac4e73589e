/*
 * Gives namesEveryValue small enums with name lists, two that match and four that are each wrong
 * in one way, and asserts its answer while compiling. The lists specialize EnumNames in its own
 * namespace and must stand before the assertions that use them.
 */
#include <array>
#include <string_view>

#include "platform/core/EnumNames.h"

// The check that an enum's scene names match its values, case by case. It runs as the
// build compiles this file.
namespace wm::test {
enum class Exact { A, B, C };
enum class NameMissing { A, B, C };
enum class NameTooMany { A, B };
// As many names as enumerators, but "C" stands at position 1 while its value is 2.
enum class SkipsAValue { A = 0, C = 2 };
// The count is right here too, yet "A" stands at position 0 while its value is 1.
enum class StartsAtOne { A = 1, B = 2 };
// Written-out numbers are accepted as long as they equal the positions in the list.
enum class Explicit { None = 0, Some = 1, All = 2 };
} // namespace wm::test

namespace wm {
template <> struct EnumNames<test::Exact> {
    static constexpr std::string_view name = "Exact";
    static constexpr std::array values{"A", "B", "C"};
};
template <> struct EnumNames<test::NameMissing> {
    static constexpr std::string_view name = "NameMissing";
    static constexpr std::array values{"A", "B"};
};
template <> struct EnumNames<test::NameTooMany> {
    static constexpr std::string_view name = "NameTooMany";
    static constexpr std::array values{"A", "B", "C"};
};
template <> struct EnumNames<test::SkipsAValue> {
    static constexpr std::string_view name = "SkipsAValue";
    static constexpr std::array values{"A", "C"};
};
template <> struct EnumNames<test::StartsAtOne> {
    static constexpr std::string_view name = "StartsAtOne";
    static constexpr std::array values{"A", "B"};
};
template <> struct EnumNames<test::Explicit> {
    static constexpr std::string_view name = "Explicit";
    static constexpr std::array values{"None", "Some", "All"};
};

static_assert(namesEveryValue<test::Exact>());
static_assert(namesEveryValue<test::Explicit>());
static_assert(!namesEveryValue<test::NameMissing>());
static_assert(!namesEveryValue<test::NameTooMany>());
static_assert(!namesEveryValue<test::SkipsAValue>());
static_assert(!namesEveryValue<test::StartsAtOne>());
} // namespace wm
