#pragma once

#include <optional>
#include <string_view>

namespace wm {

// The comparison operators of `expect`: ==, !=, <, <=, >, >=.
enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

[[nodiscard]] std::optional<CompareOp> parseCompareOp(std::string_view text);
[[nodiscard]] std::string_view compareOpText(CompareOp op);
[[nodiscard]] bool isEqualityOp(CompareOp op);

// Numbers are equal within 0.0001, relative for values above 1; the ordering operators
// agree with that: `a < b` holds when a is below b and not equal to it.
[[nodiscard]] bool numbersEqual(double found, double expected);
[[nodiscard]] bool compareNumbers(double found, CompareOp op, double expected);
// Whole numbers compare exactly.
[[nodiscard]] bool compareWholeNumbers(long long found, CompareOp op, long long expected);
// For values that are only equal or not (texts, bools, references): == or != of `equal`.
[[nodiscard]] bool compareEquality(bool equal, CompareOp op);

} // namespace wm
