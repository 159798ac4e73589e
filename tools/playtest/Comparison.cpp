/*
 * Parses, prints and evaluates comparison operators. Both numeric comparisons first reduce their
 * two values to an order of -1, 0 or 1, which fromOrder then maps to the operator's outcome, so
 * the operators cannot disagree about equality.
 */
#include "Comparison.h"

#include <algorithm>
#include <cmath>

namespace wm {

namespace {
constexpr double kTolerance = 0.0001;

// The outcome of an operator from the order of two values: below, equal or above.
bool fromOrder(int order, CompareOp op) {
    switch (op) {
    case CompareOp::Equal: return order == 0;
    case CompareOp::NotEqual: return order != 0;
    case CompareOp::Less: return order < 0;
    case CompareOp::LessEqual: return order <= 0;
    case CompareOp::Greater: return order > 0;
    case CompareOp::GreaterEqual: return order >= 0;
    }
    return false;
}
} // namespace

std::optional<CompareOp> parseCompareOp(std::string_view text) {
    if (text == "==") return CompareOp::Equal;
    if (text == "!=") return CompareOp::NotEqual;
    if (text == "<") return CompareOp::Less;
    if (text == "<=") return CompareOp::LessEqual;
    if (text == ">") return CompareOp::Greater;
    if (text == ">=") return CompareOp::GreaterEqual;
    return std::nullopt;
}

std::string_view compareOpText(CompareOp op) {
    switch (op) {
    case CompareOp::Equal: return "==";
    case CompareOp::NotEqual: return "!=";
    case CompareOp::Less: return "<";
    case CompareOp::LessEqual: return "<=";
    case CompareOp::Greater: return ">";
    case CompareOp::GreaterEqual: return ">=";
    }
    return "?";
}

bool isEqualityOp(CompareOp op) { return op == CompareOp::Equal || op == CompareOp::NotEqual; }

bool numbersEqual(double found, double expected) {
    // The floor of 1 makes the tolerance absolute for small values and relative for large ones.
    // For 2000 and 2000.1 the limit is about 0.2, so they are equal; for 0 and 0.1 it is 0.0001,
    // so they are not.
    double scale = std::max({1.0, std::fabs(found), std::fabs(expected)});
    return std::fabs(found - expected) <= kTolerance * scale;
}

bool compareNumbers(double found, CompareOp op, double expected) {
    // Equality is settled before the order, so values within tolerance never count as less or
    // greater: 1.00005 > 1 is false, while 1.00005 <= 1 is true.
    int order = numbersEqual(found, expected) ? 0 : (found < expected ? -1 : 1);
    return fromOrder(order, op);
}

bool compareWholeNumbers(long long found, CompareOp op, long long expected) {
    return fromOrder(found == expected ? 0 : (found < expected ? -1 : 1), op);
}

bool compareEquality(bool equal, CompareOp op) { return op == CompareOp::Equal ? equal : !equal; }

} // namespace wm
