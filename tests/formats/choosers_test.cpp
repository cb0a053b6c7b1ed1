// The pressure format table and the magnitude format ladder: the format each gives for the values
// the host holds, and which variables each reads, in which order, at every choice.
#include <gtest/gtest.h>

#include <regex>

#include "recipes/formats.h"
#include "tests/variables/universe.h"

namespace {

using host::Variant;
using vartest::Lines;
using vartest::Universe;

Variant I(std::int16_t v) {
    return Variant::Integer(v);
}
Variant D(double v) {
    return Variant::Double(v);
}

// The variables a choice read, in order: the name of every new item reference it made.
Lines Reads(const Lines& transcript) {
    static const std::regex init(R"re(IItemRef\.Init\("([^"]+)", 0:Long\))re");
    Lines out;
    std::smatch m;
    for (const auto& l : transcript)
        if (std::regex_search(l, m, init)) out.push_back(m[1]);
    return out;
}

// One choice on a fresh transcript, with the reads it made.
struct Choice {
    std::string format;
    Lines reads;
};
Choice Choose(Universe& u, recipes::FormatChooser chooser) {
    u.h.Log().Clear();
    Choice c{chooser(u.h.Kernel()), {}};
    c.reads = Reads(u.h.Log().Lines());
    return c;
}

// ---- the pressure format table ---------------------------------------------------------------

struct PressureCase {
    const char* label;
    Variant type, range, unit;
    const char* format;
    bool unitRead;  // two reads when the range has no row, three otherwise
};

void PrintTo(const PressureCase& c, std::ostream* os) {
    *os << c.label;
}

const PressureCase kPressureCases[] = {
    // Cells of both sub-tables, first and last of their rows and columns.
    {"A0FirstUnit", I(0), I(0), I(1), "7.4f", true},
    {"A5Pascal", I(0), I(5), I(11), "10.0f", true},
    {"A5Megapascal", I(0), I(5), I(237), "7.3f", true},
    {"A0Megapascal", I(0), I(0), I(237), "10.7f", true},
    {"A0Psi", I(0), I(0), I(6), "8.5f", true},
    {"B1PsiGauge", I(1), I(1), I(6), "7.3f", true},
    {"B1PsiAbsolute", I(2), I(1), I(6), "7.3f", true},
    {"B1PsiAnyOtherType", I(77), I(1), I(6), "7.3f", true},
    {"B5LastCell", I(2), I(5), I(239), "9.0f", true},
    {"B2NewUnit", I(1), I(2), I(179), "6.3f", true},
    // The cells that break the pattern of their neighbours.
    {"InH2OA3", I(0), I(3), I(1), "8.2f", true},
    {"InH2OA2", I(0), I(2), I(1), "7.2f", true},
    {"InH2OA4", I(0), I(4), I(1), "7.1f", true},
    {"PsiB3", I(1), I(3), I(6), "6.1f", true},
    {"PsiB2", I(1), I(2), I(6), "7.2f", true},
    {"PsiB4", I(1), I(4), I(6), "7.1f", true},
    // No row: the unit is not read.
    {"BHasNoRange0", I(1), I(0), I(6), "12.6f", false},
    {"Range6InA", I(0), I(6), I(6), "12.6f", false},
    {"Range6InB", I(2), I(6), I(6), "12.6f", false},
    {"NegativeRange", I(0), I(-1), I(6), "12.6f", false},
    // No column.
    {"Unit175", I(0), I(2), I(175), "12.6f", true},
    {"Unit0", I(1), I(2), I(0), "12.6f", true},
    {"Unit240", I(0), I(0), I(240), "12.6f", true},
    // Values compared as numbers, whatever their width; Empty counts as 0, Null equals nothing.
    {"WiderAndFloatingValues", Variant::Long(0), D(3.0), Variant::Single(1.0F), "8.2f", true},
    {"FractionalRangeMatchesNoRow", I(0), D(2.5), I(1), "12.6f", false},
    {"EmptyIsZero", Variant(), Variant(), I(1), "7.4f", true},
    {"NullTypeTakesB", Variant::Null(), I(1), I(6), "7.3f", true},
    {"NullRange", I(0), Variant::Null(), I(6), "12.6f", false},
    {"NullUnit", I(0), I(0), Variant::Null(), "12.6f", true},
};

class PressureFormatTable : public ::testing::TestWithParam<PressureCase> {};

TEST_P(PressureFormatTable, GivesTheCellOfTheCurrentValues) {
    const auto& c = GetParam();
    Universe u;
    u.h.SetValue("module_type_code", c.type);
    u.h.SetValue("module_range_code", c.range);
    u.h.SetValue("pressure_units", c.unit);
    const auto choice = Choose(u, recipes::ChoosePressureFormat);
    EXPECT_EQ(choice.format, c.format);
    Lines reads{"module_type_code", "module_range_code"};
    if (c.unitRead) reads.push_back("pressure_units");
    EXPECT_EQ(choice.reads, reads);
}

INSTANTIATE_TEST_SUITE_P(Cells, PressureFormatTable, ::testing::ValuesIn(kPressureCases),
                         [](const auto& info) { return std::string(info.param.label); });

// One read is a new item reference, GetVariable and Value, nothing more.
TEST(PressureFormatTableReads, EachValueThroughANewItemReference) {
    Universe u;
    u.h.SetValue("module_type_code", I(0));
    u.h.SetValue("module_range_code", I(0));
    u.h.SetValue("pressure_units", I(1));
    u.h.Log().Clear();
    EXPECT_EQ(recipes::ChoosePressureFormat(u.h.Kernel()), "7.4f");
    vartest::ExpectTranscript(u.h.Log().Lines(), {
                                                     "create ItemRef -> ItemRef#1",
                                                     "ItemRef#1 IItemRef.Init(\"module_type_code\", 0:Long)",
                                                     "Kernel#k IKernel.GetVariable(ItemRef#1) -> Variable#type",
                                                     "Variable#type IVariable.Value -> 0:Integer",
                                                     "create ItemRef -> ItemRef#2",
                                                     "ItemRef#2 IItemRef.Init(\"module_range_code\", 0:Long)",
                                                     "Kernel#k IKernel.GetVariable(ItemRef#2) -> Variable#range",
                                                     "Variable#range IVariable.Value -> 0:Integer",
                                                     "create ItemRef -> ItemRef#3",
                                                     "ItemRef#3 IItemRef.Init(\"pressure_units\", 0:Long)",
                                                     "Kernel#k IKernel.GetVariable(ItemRef#3) -> Variable#unit",
                                                     "Variable#unit IVariable.Value -> 1:Integer",
                                                 });
}

// ---- the magnitude format ladder -------------------------------------------------------------

struct LadderCase {
    const char* label;
    Variant y1, y2;
    const char* format;
    int steps;  // steps reached, four reads each
};

void PrintTo(const LadderCase& c, std::ostream* os) {
    *os << c.label;
}

const LadderCase kLadderCases[] = {
    {"BothZero", I(0), I(0), "8.5f", 1},
    {"BoundsBelongToTheirStep", I(1), I(-1), "8.5f", 1},
    {"Beyond1", I(0), D(1.5), "8.4f", 2},
    {"BelowMinus1", D(-1.5), I(0), "8.4f", 2},
    {"Ten", I(10), I(-10), "8.4f", 2},
    {"Beyond10", D(-10.5), I(3), "8.3f", 3},
    {"Beyond100", I(250), D(-999.9), "8.2f", 4},
    {"MinusTenThousand", I(-10000), I(0), "8.1f", 5},
    {"BeyondTenThousand", D(10000.5), I(0), "8.f", 5},
    {"BeyondTenThousandSecond", I(0), Variant::Long(-20000), "8.f", 5},
    // Null makes its comparison Null: a step whose result is Null ends the ladder; a true one wins.
    {"BothNull", Variant::Null(), Variant::Null(), "8.5f", 1},
    {"NullAndZero", Variant::Null(), I(0), "8.5f", 1},
    {"NullAndFive", Variant::Null(), I(5), "8.4f", 2},
    {"HugeAndNull", I(20000), Variant::Null(), "8.f", 5},
    {"EmptyIsZero", Variant(), Variant(), "8.5f", 1},
};

class MagnitudeFormatLadder : public ::testing::TestWithParam<LadderCase> {};

TEST_P(MagnitudeFormatLadder, GivesTheFormatOfTheLargerMagnitude) {
    const auto& c = GetParam();
    Universe u;
    u.h.SetValue("scaled_point_y_1", c.y1);
    u.h.SetValue("scaled_point_y_2", c.y2);
    const auto choice = Choose(u, recipes::ChooseMagnitudeFormat);
    EXPECT_EQ(choice.format, c.format);
    // Every step reads y2, y1, y1, y2 and makes all four comparisons, even after a true one.
    Lines reads;
    for (int s = 0; s < c.steps; ++s)
        for (const char* name : {"scaled_point_y_2", "scaled_point_y_1", "scaled_point_y_1", "scaled_point_y_2"})
            reads.emplace_back(name);
    EXPECT_EQ(choice.reads, reads);
}

INSTANTIATE_TEST_SUITE_P(Steps, MagnitudeFormatLadder, ::testing::ValuesIn(kLadderCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A host that hands out no variable for a name the choice reads ends the request with a failure.
TEST(FormatChoosers, FailWhenTheHostHandsOutNoVariable) {
    memhost::Host unregistered;
    for (auto chooser : {recipes::ChoosePressureFormat, recipes::ChooseMagnitudeFormat}) {
        try {
            chooser(unregistered.Kernel());
            ADD_FAILURE() << "no failure";
        } catch (const host::Failure& f) {
            EXPECT_EQ(f.Code(), host::kNoObject);
        }
    }
}

}  // namespace
