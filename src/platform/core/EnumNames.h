#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace wm {

// The names scenes and playtests write for the values of an enum, in value order (value
// i is named values[i]). Specialised beside each enum that a component field or an
// operation argument uses:
//
//     enum class TextAlign { Left, Center, Right };
//     template <> struct EnumNames<TextAlign> {
//         static constexpr std::string_view name = "TextAlign";
//         static constexpr std::array values{"Left", "Center", "Right"};
//     };
//
// The registry checks the list when a field of the enum is declared: a value without a
// name, a name without a value, or values that do not run 0, 1, 2, ... stop the build
// (see `namesEveryValue`).
template <class E> struct EnumNames;

namespace enum_detail {
// Values from 0 up to this bound are looked at; scene enums are far smaller.
inline constexpr std::size_t kValueBound = 64;

// True when V is one of its enum's named values. GCC and Clang print a named value by
// its name ("V = wm::TextAlign::Left") and any other number as a cast ("V = (wm::TextAlign)5").
template <auto V> constexpr bool isNamedValue() {
    std::string_view signature = __PRETTY_FUNCTION__;
    std::size_t at = signature.find("V = ");
    return at != std::string_view::npos && at + 4 < signature.size() && signature[at + 4] != '(';
}

template <class E, std::size_t... I> constexpr bool namedExactlyBelow(std::size_t count, std::index_sequence<I...>) {
    return ((isNamedValue<static_cast<E>(I)>() == (I < count)) && ...);
}
} // namespace enum_detail

// True when `EnumNames<E>` gives exactly one name to each value of E and the values are
// 0 .. count - 1, so that the name at index i is the name of value i.
template <class E> [[nodiscard]] constexpr bool namesEveryValue() {
    static_assert(std::is_enum_v<E> && !std::is_convertible_v<E, std::underlying_type_t<E>>,
                  "scene enums are scoped enums (enum class)");
    constexpr std::size_t count = EnumNames<E>::values.size();
    return count <= enum_detail::kValueBound &&
           enum_detail::namedExactlyBelow<E>(count, std::make_index_sequence<enum_detail::kValueBound>{});
}

} // namespace wm
