#include "host/variant.h"

#include <gtest/gtest.h>

namespace {
using host::Variant;

struct EqualsCase {
    const char* what;
    Variant v;
    std::int32_t k;
    std::optional<bool> expected;
};

TEST(Variant, EqualityWithAnIntegerFollowsAutomationRules) {
    const EqualsCase cases[] = {
        {"Integer 1 = 1", Variant::Integer(1), 1, true},
        {"Long 1 = 1", Variant::Long(1), 1, true},
        {"Byte 1 = 1", Variant::Byte(1), 1, true},
        {"Single 1.0 = 1", Variant::Single(1.0f), 1, true},
        {"Double 1.5 <> 1", Variant::Double(1.5), 1, false},
        {"Integer 0 <> 1", Variant::Integer(0), 1, false},
        {"Empty counts as 0", Variant(), 0, true},
        {"Empty <> 1", Variant(), 1, false},
        {"Boolean True is -1", Variant::Boolean(true), -1, true},
        {"Boolean True <> 1", Variant::Boolean(true), 1, false},
        {"text is never equal", Variant::String("1"), 1, false},
        {"Null gives no answer", Variant::Null(), 1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.EqualsInteger(c.k), c.expected) << c.what;
    EXPECT_FALSE(Variant::Null().Is(1));
    EXPECT_TRUE(Variant::Integer(1).Is(1));
}

TEST(Variant, OrderingAgainstAThresholdPropagatesNull) {
    EXPECT_EQ(Variant::Single(2.5f).CompareWith(2.0), 1);
    EXPECT_EQ(Variant::Integer(-3).CompareWith(0), -1);
    EXPECT_EQ(Variant::Long(7).CompareWith(7), 0);
    EXPECT_EQ(Variant().CompareWith(0), 0);
    EXPECT_EQ(Variant::Null().CompareWith(1), std::nullopt);
    EXPECT_THROW((void)Variant::String("x").CompareWith(1), host::Failure);
}

TEST(Variant, ConversionToText) {
    EXPECT_EQ(Variant::Integer(-12).ToText(), "-12");
    EXPECT_EQ(Variant::Long(16777215).ToText(), "16777215");
    EXPECT_EQ(Variant::Single(1.5f).ToText(), "1.5");
    EXPECT_EQ(Variant::Single(0.1f).ToText(), "0.1");
    EXPECT_EQ(Variant::Double(1e20).ToText(), "1E+20");
    EXPECT_EQ(Variant::Boolean(true).ToText(), "True");
    EXPECT_EQ(Variant().ToText(), "");
    EXPECT_EQ(Variant::String("inH2O").ToText(), "inH2O");
    EXPECT_THROW((void)Variant::Null().ToText(), host::Failure);
}

TEST(Variant, DescriptionShowsSubtype) {
    EXPECT_EQ(Variant::Integer(1).Describe(), "1:Integer");
    EXPECT_EQ(Variant::Long(5).Describe(), "5:Long");
    EXPECT_EQ(Variant::String("a\"b").Describe(), "\"a\\\"b\":String");
    EXPECT_EQ(Variant().Describe(), "Empty");
    EXPECT_EQ(Variant::Null().Describe(), "Null");
    EXPECT_EQ(Variant::Boolean(false).Describe(), "False:Boolean");
    auto arr = std::make_shared<host::LongArray>(host::LongArray{3, 0});
    EXPECT_EQ(Variant::LongArrayRef(arr).Describe(), "[3,0]:Long()");
}

TEST(Variant, EqualityNeedsSameSubtype) {
    EXPECT_EQ(Variant::Integer(1), Variant::Integer(1));
    EXPECT_FALSE(Variant::Integer(1) == Variant::Long(1));
    EXPECT_THROW((void)Variant::String("x").AsInteger(), host::Failure);
}

TEST(Failure, NeedTurnsNullIntoAFailure) {
    std::shared_ptr<int> none;
    try {
        (void)host::Need(none, "variable");
        FAIL() << "no failure";
    } catch (const host::Failure& f) {
        EXPECT_EQ(f.Code(), host::kNoObject);
        EXPECT_EQ(f.Text(), "no object: variable");
    }
    auto p = std::make_shared<int>(3);
    EXPECT_EQ(host::Need(p, "x"), p);
}
}  // namespace
