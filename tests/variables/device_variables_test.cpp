// The loop, range, placeholder and pressure variables as one request leaves each of them, on a
// host object that held every class flag and both handling flags before.
#include <map>
#include <optional>

#include "tests/variables/stated.h"

namespace vartest {
namespace {

// Each row states what one variable holds after a single request. ExpectStatedAttributes checks it
// together with kHelps, which supplies the help by variable name, so the row itself carries no
// help text.
struct Row {
    const char* name;
    // Letters are read left to right as the order of writes. For example, "CLHNT" on pressure_usl
    // sets the class before the label, while loopCurrent's "LHCNTU" sets the label first.
    // pressure_alert_units alone starts with V, its validity.
    const char* order;  // V validity, L label, H help, C class, N handling, T type, U constant unit
    // Rows with entries use 4, matching the enumerated TypeCode. The unsigned placeholders use 3,
    // and every row with a new type uses 0.
    int code;
    // Left empty exactly on the code-0 rows; every other row gives a size of 1, except
    // dummy_variable_unsigned_3, which gives 3.
    std::optional<int> size;
    std::vector<int> flags;  // in the order set
    // KEPT appears only on rows whose order has no N. There the object keeps the handling flags it
    // held before the request.
    Hand handling;
    // True on every code-0 row and false on all the others.
    bool newType;
    // An empty string here also turns off the scaling and arithmetic checks in the test below.
    const char* display;  // "" where the type keeps no format
    const char* edit;
    // Equal to the largest key in the row: 1 for the loop and transfer enumerations and 239 for
    // the pressure units.
    std::optional<int> largest;  // MaxEnumValue or MaxBitValue
    // The order is the order of creation, not sorted order: loop_alarm_code makes 1 before 0. The
    // entries test below checks the same thing through the descriptions.
    std::vector<int> keys;       // entries in the order made
    const char* label;           // nullptr for none
    const char* unit;            // nullptr for none
};

// Short alias so the table's empty optionals stay inside their columns.
constexpr std::nullopt_t no = std::nullopt;
// The 27 pressure unit codes, with 239 as the last. Both pressure_units and pressure_alert_units
// expect these keys, and the entries test below names them.
const std::vector<int> kPressureCodes{1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13, 14,
                                      145, 170, 171, 172, 173, 174, 176, 177, 178, 179, 237, 238, 239};

// With module_type_code 0, module_range_code 0 and pressure_units 6 (psi) the pressure format table
// gives "8.5f"; primary_variable_code 0 makes it the range values' table too.
// clang-format off
const Row kRows[] = {
    {"loopCurrent",               "LHCNTU", 0, no, {4, 9}, R,    true,  ".3f",  "8.3f", no,  {},     "Analog Output",            "mA|kt|.b.mA.e."},
    {"loop_alarm_code",           "LHCNT",  4, 1,  {4},    R,    false, "",     "",     1,   {1, 0}, "Alarm Direction",          nullptr},
    {"loop_flags",                "LHCNT",  5, 1,  {4},    R,    false, "",     "",     1,   {1},    "Channel flags",            nullptr},
    {"percentRange",              "LHCNTU", 0, no, {2, 9}, R,    true,  ".3f",  "%G",   no,  {},     "Percent of Range",         "%|kt|%"},
    {"transfer_function",         "LHCNT",  4, 1,  {2},    RW,   false, "",     "",     1,   {1, 0}, "AO Transfer Function",     nullptr},
    {"upperRange_value",          "LHCT",   0, no, {2},    KEPT, true,  "8.5f", "8.5f", no,  {},     "Upper Range Value (20mA)", nullptr},
    {"lowerRange_value",          "LHCT",   0, no, {2},    KEPT, true,  "8.5f", "8.5f", no,  {},     "Lower Range Value (4mA)",  nullptr},
    {"dummy_variable",            "CNT",    3, 1,  {8},    R,    false, "%G",   "%G",   no,  {},     nullptr,                    nullptr},
    {"dummy_variable_float",      "CNT",    0, no, {8},    R,    true,  "%G",   "%G",   no,  {},     nullptr,                    nullptr},
    {"dummy_variable_unsigned_3", "CNT",    3, 3,  {8},    R,    false, "%G",   "%G",   no,  {},     nullptr,                    nullptr},
    {"pressure_value",            "LHCNT",  0, no, {8, 9}, RW,   true,  "8.5f", "8.5f", no,  {},     "Pressure",                 nullptr},
    {"pressure_usl",              "CLHNT",  0, no, {8},    R,    true,  "8.5f", "8.5f", no,  {},     "Upper",                    nullptr},
    {"pressure_lsl",              "CLHNT",  0, no, {8},    R,    true,  "8.5f", "8.5f", no,  {},     "Lower",                    nullptr},
    {"pressure_damping",          "CLHNTU", 0, no, {8},    RW,   true,  ".2f",  ".2f",  no,  {},     "Damping",                  "Seconds"},
    {"pressure_minSpan",          "CLHNT",  0, no, {8},    R,    true,  "8.5f", "8.5f", no,  {},     "Minimum Span",             nullptr},
    {"pressure_units",            "CLHT",   4, 1,  {8},    KEPT, false, "",     "",     239, kPressureCodes, "Pressure Units",   nullptr},
    {"pressure_alert_units",      "VCLHT",  4, 1,  {8},    KEPT, false, "",     "",     239, kPressureCodes, "Pressure Units",   nullptr},
};
// clang-format on

const std::map<std::string, std::string> kHelps = {
    {"loopCurrent", "Value that tracks the digital value representation, under normal operating modes."},
    {"loop_alarm_code",
     "Defines how the analog output will respond (hi or lo) when the device detects that the output may not be "
     "tracking the primary variable. The analog output alarm direction is configurable as hi or lo by a hardware "
     "switch located on the transmitter electronics. NOTE - The digital value may not be accurate."},
    {"loop_flags", "Analog Channel Flags- Defines the characteristics of the Analog Channel."},
    {"percentRange",
     "Variable that reports the digital value with respect to the range defined by the Lower Range Value and Upper "
     "Range Value, for normal operating modes."},
    {"transfer_function",
     "Defines the transfer function that will be applied from the primary variable to the analog output, and percent "
     "range. The Transfer Function does not affect the digital value representation."},
    {"upperRange_value",
     "Defines the high point of the analog value (20mA) and the 100% point of the percent of range."},
    {"lowerRange_value", "Defines the low point of the analog value (4mA) and the 0% point of the percent of range."},
    {"pressure_value", "The pressure value measured by the field device."},
    {"pressure_usl", "Defines the maximum usable value for the Upper Range Value."},
    {"pressure_lsl", "Defines the minimum usable value for the Lower Range Value."},
    {"pressure_minSpan",
     "Defines the smallest allowable difference between the Upper Range Value and the Lower Range Value."},
    {"pressure_damping",
     "Damping time constant that is applied to both the digital value and the analog value of the primary purpose "
     "variable. Damping is used to reduce the effect of errant measurements or measurements that experience constant "
     "fluctuations. The damping value is always expressed in seconds."},
    {"pressure_units",
     "Engineering units displayed with the digital value representation, Minimum Span, Upper Range Value, Lower Range "
     "Value, Lower Sensor Limit, Upper Sensor Limit and other variables/parameters."},
    {"pressure_alert_units",
     "Engineering units displayed with the digital value representation, Minimum Span, Upper Range Value, Lower Range "
     "Value, Lower Sensor Limit, Upper Sensor Limit and other variables/parameters."},
};

// Lets gtest print a failing row by its variable name instead of dumping the struct's bytes.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.name;
}

class DeviceVariables : public ::testing::TestWithParam<Row> {};

// These values hold for every row. Pressure units 6 with module codes 0 choose the "8.5f" format.
// Primary variable 0 makes transfer_function writable, and alerts configuration 1 makes
// pressure_alert_units valid, as the conditions test below shows.
TEST_P(DeviceVariables, OneRequestLeavesTheStatedAttributes) {
    const Row& row = GetParam();
    Universe u;
    u.h.SetValue("module_type_code", host::Variant::Integer(0));
    u.h.SetValue("module_range_code", host::Variant::Integer(0));
    u.h.SetValue("pressure_units", host::Variant::Integer(6));
    u.h.SetValue("primary_variable_code", host::Variant::Integer(0));
    u.h.SetValue("alerts_device_configuration", host::Variant::Integer(1));
    // The returned type is the one the request left on the object; the checks below read its
    // format-related fields and its entries.
    const auto type = ExpectStatedAttributes(u, row, kHelps);
    // Only rows whose type keeps a display format expect a scaling factor of 1 and a false
    // arithmetic flag.
    if (*row.display) {
        EXPECT_EQ(type->scalingFactor, host::Variant::Integer(1));
        EXPECT_EQ(type->arithmeticFlag, host::kFalse);
    }
    // Enumeration keys come first, then bit enumeration keys. Each type here holds at most one of
    // the two kinds, so the joined list is that kind's order of creation. A row with no entries
    // therefore expects an empty list.
    std::vector<int> keys;
    for (const auto& [k, e] : type->enumValues) keys.push_back(k);
    for (const auto& [k, e] : type->bitEnumValues) keys.push_back(k);
    EXPECT_EQ(keys, row.keys);
}

// The name generator turns each row into a test named after its variable.
INSTANTIATE_TEST_SUITE_P(LoopRangeAndPressure, DeviceVariables, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The lambda collects (key, description) pairs in container order. For each entry it also checks
// that the value the entry holds equals the key it is filed under.
TEST(DeviceVariableEntries, EnumerationsInTheirOwnOrder) {
    Universe u;
    const auto entries = [&](const std::string& name) {
        std::vector<std::pair<int, std::string>> out;
        const auto type = Universe::TypeOf(u.Compute(name));
        for (const auto& [k, e] : type->enumValues) {
            auto entry = std::dynamic_pointer_cast<memhost::EnumValue>(e);
            EXPECT_EQ(entry->value, k);
            out.emplace_back(k, *entry->description);
        }
        return out;
    };
    using Entries = std::vector<std::pair<int, std::string>>;
    // 1 listed before 0 confirms that entries keep their order of creation rather than being
    // sorted by value.
    EXPECT_EQ(entries("loop_alarm_code"), (Entries{{1, "Low"}, {0, "High"}}));
    EXPECT_EQ(entries("transfer_function"), (Entries{{1, "Square Root"}, {0, "Linear"}}));
    const Entries units{
        {1, "inH2O"},
        {2, "inHg"},
        {3, "ftH2O"},
        {4, "mmH2O"},
        {5, "mmHg"},
        {6, "psi"},
        {7, "bar"},
        {8, "mbar"},
        {9, "g/Sqcm"},
        {10, "kg/Sqcm"},
        {11, "Pa"},
        {12, "kPa"},
        {13, "torr"},
        {14, "atm"},
        {145, "inH2O @60degF"},
        {170, "cmH2O @4degC"},
        {171, "mH2O @4degC"},
        {172, "cmHg @0degC"},
        {173, "lb/ft2"},
        {174, "hPa"},
        {176, "kg/m2"},
        {177, "ftH2O @4degC"},
        {178, "ftH2O @60degF"},
        {179, "mHg @0degC"},
        {237, "MPa"},
        {238, "inH2O @4degC"},
        {239, "mmH2O @4degC"},
    };
    // The two unit variables share the same 27 entries in the same order.
    EXPECT_EQ(entries("pressure_units"), units);
    EXPECT_EQ(entries("pressure_alert_units"), units);

    // The helps of the codes 1 to 14 and 237 to 239 carry four languages, the others English alone.
    const auto type = Universe::TypeOf(u.Compute("pressure_units"));
    // The lookup is by position, not by code. Index 0 is code 1, 14 is code 145, 19 is code 174
    // and 26 is code 239, the last.
    const auto helpOf = [&](std::size_t i) {
        return *std::dynamic_pointer_cast<memhost::EnumValue>(type->enumValues.at(i).second)->help;
    };
    EXPECT_EQ(helpOf(0),
              "Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau ? 20°C (68°F)|de|Inch Wassers?ule bei 20°C "
              "(68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito");
    EXPECT_EQ(helpOf(14), "Inches of Water at 60 Degrees Fahrenheit");
    EXPECT_EQ(helpOf(19), "HectoPascal");
    EXPECT_EQ(helpOf(26),
              "Millimeters of Water at 4 Degrees Celsius|fr|Millim?tres d'eau ? 4°C|de|Millimeter Wassers?ule bei "
              "4°C|kt|mirime-ta- suityuu .b.at 4 deg .e.serusiusu");
}

// The handling and validity that follow another variable follow it at every request, on one object.
TEST(DeviceVariableConditions, FollowTheirVariableAtEveryRequest) {
    // One Universe and one object per variable are reused across requests, so anything left by an
    // earlier request would show up in later checks.
    Universe u;
    auto tf = u.NewObj();
    auto units = u.NewObj();
    // The sequence returns to 0 at the end. This shows the write flag turns true again on the same
    // object after two requests left it false.
    for (const auto& [pv, writable] :
         {std::pair{0, true}, std::pair{2, false}, std::pair{1, false}, std::pair{0, true}}) {
        u.h.SetValue("primary_variable_code", host::Variant::Integer(static_cast<std::int16_t>(pv)));
        u.Compute("transfer_function", tf);
        // Only the write flag follows the primary variable; the read flag is true at every
        // request.
        EXPECT_EQ(tf->handling.at(host::kWrite), host::ToBool16(writable)) << pv;
        EXPECT_EQ(tf->handling.at(host::kRead), host::kTrue) << pv;
    }
    // Only alerts configuration 1 makes the units valid; 0 and 2 both leave them invalid.
    for (const auto& [alerts, valid] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        u.h.SetValue("alerts_device_configuration", host::Variant::Integer(static_cast<std::int16_t>(alerts)));
        u.Compute("pressure_alert_units", units);
        // Each request is expected to write exactly two validity lines: True first, then the
        // outcome for that configuration.
        EXPECT_EQ(
            Only(u.h.Log().Lines(), "IVariable.Validity"),
            (Lines{"IVariable.Validity = True", std::string("IVariable.Validity = ") + (valid ? "True" : "False")}));
    }
}

}  // namespace
}  // namespace vartest
