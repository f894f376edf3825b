#include "kit/rtl/NumberFormat.h"

#include "tests/support/TestEnv.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kvl;

TEST(NumberFormat, FixedRoundsToSignificantDigitsThenPadsDecimals) {
    struct Case {
        double v;
        int p, d;
        const char* text;
    } cases[] = {
        {44131.77801, 10, 6, "44131.778010"},
        {3.0, 4, 2, "3.00"},
        {3.0, 4, 1, "3.0"},
        {-6.0, 4, 1, "-6.0"},
        {520.0, 4, 1, "520.0"},
        {1270.0, 4, 1, "1270.0"},
        {2835.0, 4, 1, "2835.0"},
        {78.15, 10, 6, "78.150000"},
        {0.125, 4, 2, "0.13"},
        {2.675, 4, 2, "2.67"} /* binary 2.67499.. */,
        {83.9858, 10, 6, "83.985800"},
        {-0.001, 4, 2, "0.00"},
        {9.999, 4, 2, "10.00"},
        {-147.47, 10, 6, "-147.470000"},
        {0.0, 4, 1, "0.0"},
        {10000.0, 4, 2, "1.000E+4"},
        {9999.9, 4, 2, "1.000E+4"} /* the carry makes five integer digits */,
        {-9999.96, 4, 1, "-1.000E+4"},
        {999.996, 4, 2, "1000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFixed(c.v, c.p, c.d), QString(c.text));
    }
}

TEST(NumberFormat, ExponentFormIsTwentyThreeCharacters) {
    EXPECT_EQ(FormatExponent(44131.77801), QString(" 4.41317780100000E+0004"));
    EXPECT_EQ(FormatExponent(2.0), QString(" 2.00000000000000E+0000"));
    EXPECT_EQ(FormatExponent(-0.5), QString("-5.00000000000000E-0001"));
    EXPECT_EQ(FormatExponent(0.0), QString(" 0.00000000000000E+0000"));
    EXPECT_EQ(FormatExponent(44131.77801).size(), 23);
}

TEST(NumberFormat, GeneralTextDropsTrailingZeros) {
    EXPECT_EQ(FloatToStr(3.0), QString("3"));
    EXPECT_EQ(FloatToStr(0.1), QString("0.1"));
    EXPECT_EQ(FloatToStr(-2.5), QString("-2.5"));
    EXPECT_EQ(FloatToStr(44131.77801), QString("44131.77801"));
}

TEST(NumberFormat, LenientConversionTakesTheLeadingNumber) {
    struct Case {
        const char* s;
        double v;
    } cases[] = {{"3.0", 3.0}, {"  -2.5e1xyz", -25.0},
                 {"abc", 0.0}, {"", 0.0},
                 {"7.", 7.0},  {".5", 0.5},
                 {"1e", 1.0},  {"44131.452450 ", 44131.45245},
                 {"-", 0.0},   {"+4", 4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_DOUBLE_EQ(StrToFloatLenient(QString(c.s)), c.v);
    }
    EXPECT_EQ(StrToIntLenient(u"3.7"), 3);
    EXPECT_EQ(StrToIntLenient(u"-12x"), -12);
    EXPECT_EQ(StrToIntLenient(u"x12"), 0);
}

TEST(NumberFormat, RoundingIsHalfToEven) {
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.51), 3);
}

TEST(NumberFormat, NumbersBeyondTheRangeOfADouble) {
    EXPECT_TRUE(std::isinf(StrToFloatLenient(u"1e999")));
    EXPECT_LT(StrToFloatLenient(u"-1e999"), 0);
    EXPECT_DOUBLE_EQ(StrToFloatLenient(u"1e-999"), 0.0);
    // A stored value that overflowed keeps its value through the next save and
    // read, as the data files write it: it never turns into 0 on the way.
    for (const double x : {HUGE_VAL, -HUGE_VAL}) {
        EXPECT_EQ(StrToFloatLenient(FormatFixed(x, 10, 6)), x);
        EXPECT_EQ(StrToFloatLenient(FormatExponent(x)), x);
    }
    EXPECT_TRUE(std::isnan(StrToFloatLenient(FormatFixed(std::nan(""), 4, 2))));
    EXPECT_DOUBLE_EQ(StrToFloatLenient(u"IN"), 0.0);
    EXPECT_DOUBLE_EQ(StrToFloatLenient(u"-x"), 0.0);
    double v = 7;
    EXPECT_FALSE(TryStrToFloat(u"1e999", v));
    EXPECT_DOUBLE_EQ(v, 7);
    EXPECT_TRUE(TryStrToFloat(u" 69.5 ", v));
    EXPECT_DOUBLE_EQ(v, 69.5);
    EXPECT_FALSE(TryStrToFloat(u"69,5", v));
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}
