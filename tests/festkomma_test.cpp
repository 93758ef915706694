#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "dialog.h"

namespace {

struct Fall {
    double wert;
    const char* text;
};

const Fall faelle[] = {
    {0.0, "0.000000"},
    {-0.0, "0.000000"},
    {3.0, "3.000000"},
    {-2.5, "-2.500000"},
    {53.13010235415598, "53.130102"},
    // Exact ties go away from zero, as by hand (a printf rounds these to even).
    {0.0078125, "0.007813"},
    {-0.0078125, "-0.007813"},
    {4503599627370495.5, "4503599627370495.500000"},
    // Decided by digits beyond the 17th: the double nearest 5e-7 lies just
    // below the tie, the one nearest 2.5e-6 just above it.
    {0.0000005, "0.000000"},
    {0.0000025, "0.000003"},
    {123456.7890125, "123456.789012"},
    // A carry through every digit into a new leading one.
    {9.9999996, "10.000000"},
    {0.9999995, "1.000000"},
    {1e23, "99999999999999991611392.000000"},
    // Negative values that round to zero keep their sign.
    {-1e-7, "-0.000000"},
    {-std::numeric_limits<double>::denorm_min(), "-0.000000"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
    {-std::numeric_limits<double>::quiet_NaN(), "nan"},
};

TEST(Festkomma, WritesExactValueRoundedAtSixthDecimal)
{
    for (const Fall& f : faelle) {
        EXPECT_EQ(festkomma(f.wert), f.text) << "value " << f.wert;
    }
}

TEST(Festkomma, WritesLargestDoubleInFull)
{
    const std::string text = festkomma(DBL_MAX);
    EXPECT_EQ(text.size(), 309U + 7U);
    EXPECT_EQ(text.substr(0, 20), "17976931348623157081");
    EXPECT_EQ(text.substr(300), "124858368.000000");
    EXPECT_EQ(festkomma(-DBL_MAX), "-" + text);
}

}  // namespace
