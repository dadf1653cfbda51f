/*
 * Tables of values and expected texts for number formatting, rounding and shortest round-trip
 * output. Formatting and digit rounding decide on the exact binary value and not on the decimal
 * that was typed, which is why 1.005 to two places gives 1.00. Formatting sends ties away from
 * zero, while rounding to int sends them to even. A format that is not supported falls back to the
 * shortest text that reads back as the same number, and floats and integers keep their own exact
 * value throughout.
 */
#include "platform/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct FormatCase {
  double value;
  const char *format;
  const char *expected;
};

TEST(NumberFormatTest, FormatsDoubles) {
  const double inf = std::numeric_limits<double>::infinity();
  // Only values that binary can hold exactly are real ties: 0.125 is one and goes up to 0.13,
  // while the double nearest 2.675 lies just below it and gives 2.67. The sign is decided after
  // rounding, so -0.004 becomes 0.00 but -0.005, whose double lies just beyond the tie, becomes
  // -0.01. A carry can add a digit and with it a group separator, as when 999.995 becomes
  // 1,000.00.
  const FormatCase cases[] = {
      // Ties are decided on the exact binary value.
      {0.125, "N2", "0.13"},
      {1.005, "N2", "1.00"},
      {2.675, "F2", "2.67"},
      {1.0005, "F3", "1.000"},
      {2.5, "N0", "3"},
      {-2.5, "N0", "-3"},
      {0.5, "F0", "1"},
      {std::nextafter(0.5, 0.0), "F0", "0"},
      {2.25, "0.0", "2.3"},
      // Rounding to zero drops the sign.
      {-0.004, "N2", "0.00"},
      {-0.4, "#,##0", "0"},
      {-0.0, "F2", "0.00"},
      {-0.005, "N2", "-0.01"},
      // Carries across group boundaries.
      {999.995, "N2", "1,000.00"},
      {999.994999, "N2", "999.99"},
      {999.5, "#,###0", "1,000"},
      {-999999.5, "N0", "-1,000,000"},
      // Grouping and padding.
      {1234567.891, "N2", "1,234,567.89"},
      {-1234.5, "N1", "-1,234.5"},
      {7.0, "N15", "7.000000000000000"},
      {1234567.0, "F2", "1234567.00"},
      {3.14159, "0.00", "3.14"},
      {12345.6, "0", "12346"},
      {999.0, "#,0", "999"},
      {1000.0, "#,0", "1,000"},
      {0.4, "#,##0", "0"},
      {1234.5, "{0:#,###0}", "1,235"},
      {1234.5, "{0:N2}", "1,234.50"},
      {0.05, "{0:0.0}", "0.1"},
      // Large values stay exact.
      {1e15, "N0", "1,000,000,000,000,000"},
      {1e15, "F2", "1000000000000000.00"},
      {999999999999999.9, "N1", "999,999,999,999,999.9"},
      {999999999999999.9, "N0", "1,000,000,000,000,000"},
      {1e20, "N0", "100,000,000,000,000,000,000"},
      // Not a supported format: shortest round-trip text.
      {0.1, "X", "0.1"},
      {1.5, "", "1.5"},
      {1234.5, "N16", "1234.5"},
      {1234.5, "n2", "1234.5"},
      {1234.5, "{0}", "1234.5"},
      {1234.5, "{0:N2", "1234.5"},
      {1e16, "G", "1e+16"},
      // Non-finite values whatever the format.
      {std::nan(""), "N2", "NaN"},
      {inf, "F2", "Infinity"},
      {-inf, "#,##0", "-Infinity"},
      {-inf, "?", "-Infinity"},
  };
  for (const FormatCase &c : cases) {
    // The message names value and format, since all rows share this line.
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " as \"" << c.format << "\"";
  }
}

TEST(NumberFormatTest, FormatsFloatsByTheirOwnExactValue) {
  // The value is held as a float so that the float overload is called; a double field would widen
  // it first and lose its short text.
  struct FloatCase {
    float value;
    const char *format;
    const char *expected;
  };
  // 16.2f is really 16.200000762939453, which shows at 15 places, yet its shortest text as a float
  // is 16.2.
  const FloatCase cases[] = {
      {16.2f, "N2", "16.20"},
      {8.4f, "N2", "8.40"},
      {0.125f, "N2", "0.13"},
      {2.5f, "N0", "3"},
      // 1.005f lies below 1.005 and 0.615f above 0.615 (unlike the double 0.615).
      {1.005f, "N2", "1.00"},
      {0.615f, "N2", "0.62"},
      {16.2f, "N15", "16.200000762939453"},
      {0.1f, "F10", "0.1000000015"},
      // The fallback is the float's own shortest text, not the widened double's.
      {16.2f, "?", "16.2"},
      {std::numeric_limits<float>::infinity(), "N2", "Infinity"},
  };
  for (const FloatCase &c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " as \"" << c.format << "\"";
  }
}

TEST(NumberFormatTest, FormatsIntegersExactly) {
  EXPECT_EQ(FormatNumber(1234567, "N0"), "1,234,567");
  EXPECT_EQ(FormatNumber(-5, "N2"), "-5.00");
  // The magnitude of this value does not fit in the signed type, so the sign cannot be removed by
  // plain negation.
  EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
  // Above the signed 64-bit maximum, so the unsigned type has to be kept all the way.
  EXPECT_EQ(FormatNumber(std::numeric_limits<std::uint64_t>::max(), "{0:#,##0}"),
            "18,446,744,073,709,551,615");
  // 2^53 + 1 has no double; an integer path through double would print ...992.
  EXPECT_EQ(FormatNumber(std::int64_t{9007199254740993}, "F0"), "9007199254740993");
  // For an integer the fallback is its plain digits, without grouping.
  EXPECT_EQ(FormatNumber(1234567, "unknown"), "1234567");
}

TEST(NumberFormatTest, ConvenienceFormats) {
  EXPECT_EQ(FormatN0(2.5), "3");
  EXPECT_EQ(FormatN2(16.2f), "16.20");
  // Grouping without decimals, so the tie at .5 goes up.
  EXPECT_EQ(FormatGrouped(1234567.5), "1,234,568");
  EXPECT_EQ(FormatGrouped(1500), "1,500");
  EXPECT_EQ(FormatFixed2(1234.567), "1234.57");
}

TEST(NumberFormatTest, RoundingModes) {
  // The same input with both tie rules: away is for RoundHalfAway and even for RoundHalfEven.
  struct RoundCase {
    double value;
    int digits;
    double away;
    double even;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The two columns differ only at a tie whose lower neighbour is even: 0.125 gives 0.13 or 0.12,
  // but 0.375 gives 0.38 both ways because 8 is even. Digits of -3 count as 0 and 40 as 15.
  // 4503599627370497 is 2^52 + 1, where doubles have no fraction left and adding 0.5 would already
  // move the value.
  const RoundCase cases[] = {
      {2.5, 0, 3.0, 2.0},
      {3.5, 0, 4.0, 4.0},
      {-2.5, 0, -3.0, -2.0},
      {0.125, 2, 0.13, 0.12},
      {0.375, 2, 0.38, 0.38},
      // Not ties once the exact binary value is seen.
      {1.005, 2, 1.0, 1.0},
      {2.675, 2, 2.67, 2.67},
      {std::nextafter(2.5, 3.0), 0, 3.0, 3.0},
      {std::nextafter(2.5, 0.0), 0, 2.0, 2.0},
      {999.995, 2, 1000.0, 1000.0},
      {1234.5678, 3, 1234.568, 1234.568},
      // Digits outside 0..15 are clamped.
      {1.25, -3, 1.0, 1.0},
      {0.1, 40, 0.1, 0.1},
      // Already integral or not finite: unchanged.
      {1e300, 2, 1e300, 1e300},
      {4503599627370497.0, 0, 4503599627370497.0, 4503599627370497.0},
      {-inf, 2, -inf, -inf},
  };
  for (const RoundCase &c : cases) {
    EXPECT_EQ(RoundHalfAway(c.value, c.digits), c.away) << c.value << " to " << c.digits;
    EXPECT_EQ(RoundHalfEven(c.value, c.digits), c.even) << c.value << " to " << c.digits;
  }
  // NaN is not equal to itself, so it cannot stand in the table.
  EXPECT_TRUE(std::isnan(RoundHalfAway(std::nan(""), 2)));
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
}

TEST(NumberFormatTest, RoundToIntTiesToEvenAndSaturates) {
  // Adding a half and cutting off would fail here: 0.49999997f + 0.5f rounds to 1.0f, and
  // 8388609.0f + 0.5f rounds to 8388610. Out-of-range values must be caught before the cast, which
  // is undefined for them; 2147483648.0f is just one above the largest int. NaN gives 0.
  const std::pair<float, int> cases[] = {
      {2.5f, 2},
      {3.5f, 4},
      {-2.5f, -2},
      {-3.5f, -4},
      {-0.5f, 0},
      {0.49999997f, 0},
      {2.5000002f, 3},
      {-1.7f, -2},
      {8388609.0f, 8388609},
      {1e10f, std::numeric_limits<int>::max()},
      {-1e10f, std::numeric_limits<int>::min()},
      {2147483648.0f, std::numeric_limits<int>::max()},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
      {-std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
      {std::nanf(""), 0},
  };
  for (const auto &[value, expected] : cases) {
    EXPECT_EQ(RoundToInt(value), expected) << value;
  }
}

TEST(NumberFormatTest, ShortestRoundTripText) {
  EXPECT_EQ(ShortestRoundTrip(0.1), "0.1");
  EXPECT_EQ(ShortestRoundTrip(1.0 / 3.0), "0.3333333333333333");
  EXPECT_EQ(ShortestRoundTrip(100000000000000.0), "100000000000000");
  EXPECT_EQ(ShortestRoundTrip(999999999999999.9), "999999999999999.9");
  // Exponent form begins at 1e15; 1e14 above is still written out in full.
  EXPECT_EQ(ShortestRoundTrip(1e15), "1e+15");
  // The sign of zero is kept here, whereas FormatNumber drops it.
  EXPECT_EQ(ShortestRoundTrip(-0.0), "-0");
  EXPECT_EQ(ShortestRoundTrip(std::nan("")), "NaN");
  EXPECT_EQ(ShortestRoundTrip(-std::numeric_limits<double>::infinity()), "-Infinity");
  EXPECT_EQ(ShortestRoundTrip(16.2f), "16.2");
  EXPECT_EQ(ShortestRoundTrip(0.1f), "0.1");
  EXPECT_EQ(ShortestRoundTrip(1e20f), "1e+20");

  // Includes both ends of the positive range and 0.30000000000000004, which needs all 17 digits to
  // be told apart from 0.3.
  const double samples[] = {std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            -123.456e-300,
                            5e-5,
                            0.30000000000000004,
                            987654321.0123};
  for (double sample : samples) {
    const std::string text = ShortestRoundTrip(sample);
    // No sample is zero, so a text that fails to parse leaves a value that cannot match.
    double back = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, sample) << text;
  }
}

} // namespace
} // namespace platform
