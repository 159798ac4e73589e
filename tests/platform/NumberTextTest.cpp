/*
 * Checks that numbers are read from and written to text alike by two implementations: the
 * functions of wm and their counterparts in c_library. Reading is compared text by text, both for
 * whether a text is taken and for the number it gives. Writing is checked by a round trip: the
 * text is read back and must give the same bits. Values are compared through bitsOf, since ==
 * holds 0 and -0 to be equal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/NumberText.h"

namespace wm {
namespace {

// Copies the value's bytes into a zeroed 64-bit integer, so T may have at most 8 bytes. Compare
// only results of the same T: 1.0f and 1.0 have different bits.
template <class T> std::uint64_t bitsOf(T value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

// The browser build reads numbers through the C library: it must take and refuse the
// same texts as the standard library does here, and give the same numbers, bit for bit.
TEST(NumberText, TheCLibraryWayReadsWhatTheStandardLibraryReads) {
    const std::vector<std::vector<std::string>> groups{
        {"0", "-0", "1", "1.", ".5", "-.5", "0.1", "3.14159265358979", "1e10", "1E-3", "2.5e+2"},
        {"0.30000001192092896", "340282346638528859811704183484516925440", "3.4028236e38"}, // float's edge
        {"1e39", "-1e39", "1e-30", "1e-45", "1e-50", "1e-310", "1e-400", "1e400"},          // out of range, tiny
        {"inf", "-Infinity", "nan", "NaN(7)"},
        {"", "-", ".", "e5", "1e", "1e+", "+1", " 1", "1 ", "0x10", "1,5", "1.2.3", "--1", "1e5.5", "nan(", "infinit"}};
    std::vector<std::string> texts;
    for (const auto& group : groups) texts.insert(texts.end(), group.begin(), group.end());
    for (const std::string& text : texts) {
        // None of the texts stands for 7, so a C reader that reports success without storing a
        // number is caught by the comparison of bits.
        float standardFloat = 7, cFloat = 7;
        double standardDouble = 7, cDouble = 7;
        // Float and double are tried apart because their ranges differ: "1e39" is too large for a
        // float but an ordinary double.
        bool standardReadFloat = readNumberText(text, standardFloat);
        bool standardReadDouble = readNumberText(text, standardDouble);
        EXPECT_EQ(c_library::readNumberText(text, cFloat), standardReadFloat) << "'" << text << "' as float";
        EXPECT_EQ(c_library::readNumberText(text, cDouble), standardReadDouble) << "'" << text << "' as double";
        // A NaN has many bit patterns, so for it only the agreement on taking the text counts.
        // After a refusal the variables are not compared.
        if (standardReadFloat && !std::isnan(standardFloat)) {
            EXPECT_EQ(bitsOf(cFloat), bitsOf(standardFloat)) << "'" << text << "' as float";
        }
        if (standardReadDouble && !std::isnan(standardDouble)) {
            EXPECT_EQ(bitsOf(cDouble), bitsOf(standardDouble)) << "'" << text << "' as double";
        }
    }
}

TEST(NumberText, ReadsWholeNumbersOnlyAsAWhole) {
    int value = 0;
    EXPECT_TRUE(readNumberText("-42", value));
    EXPECT_EQ(value, -42);
    // 2147483648 is one more than a 32-bit int can hold; "42x" and "4.2" begin with a number but
    // do not end with it.
    for (const char* text : {"", "4 2", "42x", "+42", "2147483648", "4.2"})
        EXPECT_FALSE(readNumberText(text, value)) << text;
}

// Written numbers read back as the same number, in as few digits as the standard
// library's own shortest form.
TEST(NumberText, WrittenNumbersReadBackUnchanged) {
    const std::vector<float> floats{0.0f,
                                    -0.0f,
                                    0.1f,
                                    1.0f / 3.0f,
                                    97.5f,
                                    1e10f,
                                    -123456.789f,
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::min(),
                                    std::numeric_limits<float>::denorm_min()};
    // Counts digits without sign, point, exponent and outer zeros, so notation does not matter:
    // "1e+10" and "10000000000" both give 1.
    auto significantDigits = [](const std::string& text) {
        std::string digits;
        for (char c : text.substr(0, text.find_first_of("eE")))
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        return digits.size();
    };
    for (float value : floats) {
        for (const std::string& text : {shortestNumberText(value), c_library::shortestNumberText(value)}) {
            float back = 7;
            ASSERT_TRUE(readNumberText(text, back)) << text;
            EXPECT_EQ(bitsOf(back), bitsOf(value)) << text;
        }
        EXPECT_EQ(significantDigits(c_library::shortestNumberText(value)), significantDigits(shortestNumberText(value)))
            << shortestNumberText(value);
        // Widening is exact but needs more digits: 0.1f becomes 0.10000000149011612 as a double,
        // which puts the double version to the test.
        double wide = value;
        double backWide = 7;
        ASSERT_TRUE(readNumberText(c_library::shortestNumberText(wide), backWide));
        EXPECT_EQ(bitsOf(backWide), bitsOf(wide));
    }
    EXPECT_EQ(c_library::shortestNumberText(0.1f), "0.1");
    EXPECT_EQ(c_library::shortestNumberText(-std::numeric_limits<float>::infinity()), "-inf");
}

} // namespace
} // namespace wm
