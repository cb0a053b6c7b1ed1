// The 35 variables of the scaled-variable configuration, the local display and the diagnostics as
// one request leaves each of them, on a host object that held every class flag and both handling
// flags before; then their entries, the valid values of scaled_index and the validity that the
// feature flags decide at every request.
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "tests/variables/universe.h"

namespace vartest {
namespace {

// What one request leaves on the host's object, as text, so that a difference reads at once:
// the groups in order (V validity, L label, H help, C class, N handling, T type, U unit), the own
// class flags in the order set, the handling left (R, W, RW), "new" where the type object was
// replaced, the type code and size, the formats, the largest value or bit, the entry keys in the
// order made, and the label, help and unit ("-" where none was put).
std::string Facts(const Lines& lines, const Ptr<memhost::Variable>& obj, const Ptr<host::IVariableType>& before) {
    std::ostringstream out;
    out << GroupOrder(lines) << " flags=";
    for (int f : OwnFlags(lines)) out << f << ",";
    std::string hand;
    if (obj->handling.at(host::kRead) == host::kTrue) hand += "R";
    if (obj->handling.at(host::kWrite) == host::kTrue) hand += "W";
    out << " " << (hand.empty() ? "none" : hand) << (obj->type != before ? " new" : "");
    const auto type = Universe::TypeOf(obj);
    out << " code=" << type->typeCode.value_or(-1);
    if (type->size) out << " size=" << *type->size;
    if (type->displayFormat) out << " display=" << *type->displayFormat << " edit=" << type->editFormat.value_or("-");
    if (type->maxEnumValue) out << " max=" << *type->maxEnumValue;
    if (type->maxBitValue) out << " maxbit=" << *type->maxBitValue;
    if (!type->enumValues.empty() || !type->bitEnumValues.empty()) {
        out << " keys=";
        for (const auto& [k, e] : type->enumValues) out << k << ",";
        for (const auto& [k, e] : type->bitEnumValues) out << k << ",";
    }
    out << " | " << obj->label.value_or("-") << " | " << obj->help.value_or("-") << " | "
        << obj->constantUnit.value_or("-");
    return out.str();
}

struct Row {
    const char* name;
    const char* facts;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.name;
}

// With module_type_code 0, module_range_code 2 and pressure_units 12 (kPa) the pressure format
// table gives "7.3f"; with the scaled outputs 150 and -20 the magnitude ladder gives "8.2f"; both
// feature flags read 1.
// clang-format off
const Row kRows[] = {
    {"ao_low_flow_cutoff",                 "LHCNTU flags=0, RW new code=0 display=.2f edit=.2f | SV Low Cutoff |  | Percent|fr|Pourcentage|de|Prozent|kt|pa-sennto"},
    {"ao_low_flow_cutoff_mode",            "LHCNT flags=0, RW code=4 size=1 max=1 keys=0,1, | SV Cutoff Mode |  | -"},
    {"scaled_transfer_function",           "LHCNT flags=2, RW code=4 size=1 max=1 keys=0,1, | SV Transfer Function | The selected transfer function for the scaled variable output; linear or square root. | -"},
    {"scaled_transfer_function_ext_local", "LHCNT flags=12, RW code=4 size=1 max=2 keys=0,1,2, | SV Transfer Function | The selected transfer function for the scaled variable output; linear or square root. | -"},
    {"scaled_units_string_star",           "LCNT flags=0, R code=7 size=1 |  | - | -"},
    {"scaled_units_string_short",          "LHCNT flags=0, RW code=7 size=5 | SV Units | The custom engineering unit, defined and entered by the user. | -"},
    {"scaled_units_string_long",           "LHCNT flags=0, R code=7 size=6 | SV Units | The custom engineering unit, defined and entered by the user. | -"},
    {"scaled_index",                       "LCNT flags=12, RW code=6 size=1 | SV index | - | -"},
    {"scaled_max_index",                   "LCNT flags=0, R new code=2 size=1 display=%G edit=%G | SV max index | - | -"},
    {"scaled_index_used",                  "LCNT flags=0, R new code=2 size=1 display=%G edit=%G | SV index used | - | -"},
    {"scaled_point_x_1",                   "LHCNT flags=0, RW new code=0 display=7.3f edit=7.3f | Pressure Input 1 | The first pressure value which will be associated with the first scaled variable value. | -"},
    {"scaled_point_x_2",                   "LHCNT flags=0, RW new code=0 display=7.3f edit=7.3f | Pressure Input 2 | The second pressure value which will be associated with the second scaled variable value. | -"},
    {"scaled_point_y_1",                   "LHCNT flags=0, RW new code=0 display=8.6f edit=8.6f | Scaled Output 1 | The first scaled variable value which will be associated with the first pressure value. | -"},
    {"scaled_point_y_2",                   "LHCNT flags=0, RW new code=0 display=8.6f edit=8.6f | Scaled Output 2 | The second scaled variable value which will be associated with the second pressure value. | -"},
    {"scaled_offset",                      "LHCNT flags=0, RW new code=0 display=7.3f edit=7.3f | SV Linear Offset | Displays the user entered offset which is added or subtracted from the calculated scaled variable output. This value is only used when the scaled variable is set to Linear. | -"},
    {"scaled_low_flow_cutoff",             "LHCNT flags=0, RW new code=0 display=8.2f edit=8.2f | SV Low Cutoff | Displays the user entered value which drives the scaled variable output to zero flow. If the scaled variable is set to primary variable, this value will drive the mA output to 4mA. This variable is only used when the scaled variable transfer function is set to square root. | -"},
    {"scaled_low_flow_cutoff_mode",        "LHCNT flags=0, RW code=4 size=1 max=1 keys=0,1, | SV Cutoff Mode | Displays whether the scaled variable low flow cutoff is on or off. | -"},
    {"lcd_display_codes",                  "LHCNT flags=3, RW code=5 size=1 maxbit=128 keys=1,2,4,8,16,128, | Configure Display | Configures which variables are shown on the local display. | -"},
    {"external_buttons_assigment",         "LHCNT flags=3, R code=4 size=1 max=3 keys=0,1,2,3, | External Buttons | Defines the function of the external configuration buttons. Options are Zero/Span, Zero Trim or LOI Scroll/Select. | -"},
    {"power_advisory_diagnostic_notification", "VLHCNT flags=10, RW code=4 size=1 max=4 keys=0,1,2,4, | Action | Defines what action the diagnostic will take upon a detection of terminal voltage deviation. Options are None, Alert Latched, Alarm Unlatched, and Alert Unlatched. Default is None. | -"},
    {"cleared_diagnostic_events",          "VLHCNT flags=10, W code=4 size=1 max=1 keys=1, |  |  | -"},
    {"power_consumption_diagnostic_mode",  "VLHCNT flags=0, RW code=4 size=1 max=1 keys=0,1, |  |  | -"},
    {"loop_resistance_previous",           "VLHCNTU flags=8, R new code=0 display=.2f edit=%G | Previous Baseline | The baseline loop resistance value recorded during the loop characterization. | Ohm"},
    {"loop_resistance_last",               "VLHCNTU flags=8, R new code=0 display=.2f edit=%G | Baseline | The baseline loop resistance value recorded during the loop characterization. | Ohm"},
    {"supply_voltage_last",                "VLHCNTU flags=8, R new code=0 display=.2f edit=%G | Baseline | The baseline power supply value recorded during the loop characterization. | V"},
    {"supply_voltage_previous",            "VLHCNTU flags=8, R new code=0 display=.2f edit=%G | Previous Baseline | The baseline power supply value recorded during the loop characterization. | V"},
    {"terminal_voltage",                   "VLHCNTU flags=8,9, R new code=0 display=2.3f edit=%G | Terminal Voltage | Voltage measured at the terminals of the transmitter. | V"},
    {"terminal_voltage_deviation",         "VLHCNTU flags=8, RW new code=0 display=.3f edit=%G | Terminal Voltage Deviation Limit | Alert threshold for allowable terminal voltage change. If the voltage deviates past this threshold, an alert or alarm will be generated. | V"},
    {"minimum_terminal_voltage_deviation_limit", "VLCNTU flags=8, R new code=0 display=.3f edit=%G | Minimum Allowable Voltage Deviation | - | V"},
    {"maximum_terminal_voltage_deviation_limit", "VLCNTU flags=8, R new code=0 display=.3f edit=%G | Maximum Allowable Voltage Deviation | - | V"},
    {"operating_region_configuration_mode", "VLCNT flags=8, R code=4 size=1 max=3 keys=0,1,2,3, | Operating Region Configuration Mode | - | -"},
    {"alerts_device_configuration",        "CNT flags=8, R code=4 size=1 max=1 keys=0,1, | - | - | -"},
    {"power_advisory_device_configuration", "CNT flags=8, R code=4 size=1 max=1 keys=0,1, | - | - | -"},
    {"display_language_device_configuration", "CNT flags=8, R code=5 size=1 maxbit=2 keys=1,2, | - | - | -"},
    {"power_consumption_device_configuration", "CNT flags=8, R code=4 size=1 max=1 keys=0,1, | - | - | -"},
};
// clang-format on

struct Values : Universe {
    Values() {
        h.SetValue("module_type_code", host::Variant::Integer(0));
        h.SetValue("module_range_code", host::Variant::Integer(2));
        h.SetValue("pressure_units", host::Variant::Integer(12));
        h.SetValue("scaled_point_y_1", host::Variant::Single(150));
        h.SetValue("scaled_point_y_2", host::Variant::Single(-20));
        h.SetValue("power_advisory_device_configuration", host::Variant::Integer(1));
        h.SetValue("power_consumption_device_configuration", host::Variant::Integer(1));
    }

    // A host object that holds every class flag and both handling flags.
    Ptr<memhost::Variable> Primed() {
        auto obj = NewObj();
        auto flags = std::dynamic_pointer_cast<memhost::ClassFlags>(obj->classFlags);
        for (int f = 0; f < host::kClassFlagCount; ++f) flags->flags[f] = host::kTrue;
        obj->handling = {{host::kWrite, host::kTrue}, {host::kRead, host::kTrue}};
        return obj;
    }
};

class ScaledAndDiagnosticVariables : public ::testing::TestWithParam<Row> {};

TEST_P(ScaledAndDiagnosticVariables, OneRequestLeavesTheStatedAttributes) {
    const Row& row = GetParam();
    Values u;
    auto obj = u.Primed();
    const auto before = obj->type;
    u.Compute(row.name, obj);
    EXPECT_EQ(Facts(u.h.Log().Lines(), obj, before), row.facts);
    // Every other class flag is cleared.
    std::vector<int> set;
    for (const auto& [f, v] : std::dynamic_pointer_cast<memhost::ClassFlags>(obj->classFlags)->flags)
        if (v == host::kTrue) set.push_back(f);
    auto own = OwnFlags(u.h.Log().Lines());
    std::sort(own.begin(), own.end());
    EXPECT_EQ(set, own);
    EXPECT_EQ(obj->validity, std::string(row.facts).starts_with("V") ? std::optional(host::kTrue) : std::nullopt);
    EXPECT_TRUE(u.h.ErrorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(All, ScaledAndDiagnosticVariables, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- entries -------------------------------------------------------------------------------------

// Every entry as "key description", in the order made; each entry's help is the empty text and its
// value is its key.
std::vector<std::string> Entries(const Ptr<memhost::Variable>& obj) {
    std::vector<std::string> out;
    const auto type = Universe::TypeOf(obj);
    for (const auto& [k, e] : type->enumValues) {
        const auto entry = std::dynamic_pointer_cast<memhost::EnumValue>(e);
        EXPECT_EQ(entry->value, k);
        EXPECT_EQ(entry->help, "");
        out.push_back(std::to_string(k) + " " + entry->description.value_or("<none>"));
    }
    for (const auto& [k, e] : type->bitEnumValues) {
        const auto entry = std::dynamic_pointer_cast<memhost::BitEnumValue>(e);
        EXPECT_EQ(entry->value, k);
        EXPECT_EQ(entry->help, "");
        out.push_back(std::to_string(k) + " " + entry->description.value_or("<none>"));
    }
    return out;
}

TEST(ScaledAndDiagnosticEntries, AreTheStatedOnesInTheirOrder) {
    using E = std::vector<std::string>;
    const E offOn{"0 Off", "1 On"};
    const E flag{"0 Disabled", "1 Enabled"};
    const std::pair<const char*, E> cases[] = {
        {"ao_low_flow_cutoff_mode", offOn},
        {"scaled_low_flow_cutoff_mode", offOn},
        {"power_consumption_diagnostic_mode", offOn},
        {"scaled_transfer_function", {"0 Linear", "1 Square Root"}},
        {"scaled_transfer_function_ext_local", {"0 Linear", "1 Square Root", "2 Exit"}},
        {"lcd_display_codes",
         {"1 Pressure", "2 Percent of Range", "4 Scaled Variable", "8 Sensor Temperature", "16 Analog Output",
          "128 Review Parameters at Startup"}},
        {"external_buttons_assigment", {"0 Not Present", "1 Zero/Span", "2 Zero Trim", "3 LOI Scroll/Select"}},
        {"power_advisory_diagnostic_notification",
         {"0 None", "1 Alert Latched", "2 Alarm Unlatched", "4 Alert Unlatched"}},
        {"cleared_diagnostic_events", {"1 Power Advisory Diagnostics Event"}},
        {"operating_region_configuration_mode",
         {"0 Inside Allowable Limits", "1 Below Lower Limit", "2 Above Upper Limit",
          "3 Characterization Not Complete"}},
        {"alerts_device_configuration", flag},
        {"power_advisory_device_configuration", flag},
        {"power_consumption_device_configuration", flag},
        {"display_language_device_configuration", {"1 English", "2 Russian"}},
    };
    Values u;
    for (const auto& [name, entries] : cases) EXPECT_EQ(Entries(u.Compute(name)), entries) << name;
}

// Every display bit has a status record of its own: the hardware class alone and an output-class
// list that is there and empty; actions and class are put as nothing. The language bits have none.
TEST(ScaledAndDiagnosticEntries, DisplayBitsCarryAHardwareStatusRecord) {
    Values u;
    for (const auto& [name, record] :
         {std::pair{"lcd_display_codes", true}, std::pair{"display_language_device_configuration", false}}) {
        std::set<const void*> records;
        const auto obj = u.Compute(name);
        for (const auto& [bit, e] : Universe::TypeOf(obj)->bitEnumValues) {
            SCOPED_TRACE(std::string(name) + " bit " + std::to_string(bit));
            const auto entry = std::dynamic_pointer_cast<memhost::BitEnumValue>(e);
            EXPECT_EQ(entry->actions, nullptr);
            EXPECT_EQ(entry->classFlags, nullptr);
            const auto info = std::dynamic_pointer_cast<memhost::StatusInfo>(entry->statusInfo);
            ASSERT_EQ(info != nullptr, record);
            if (!info) continue;
            records.insert(info.get());
            EXPECT_EQ(info->statusClasses, (std::map<std::int32_t, host::Bool16>{{host::kHardware, host::kTrue}}));
            const auto outputs = std::dynamic_pointer_cast<memhost::OutputClassList>(info->outputClasses);
            ASSERT_NE(outputs, nullptr);
            EXPECT_TRUE(outputs->items.empty());
        }
        EXPECT_EQ(records.size(), record ? 6u : 0u);
        // Nothing is stored under a bit without an entry.
        for (const auto& line : Only(u.h.Log().Lines(), "IVariableType.BitEnumValue("))
            EXPECT_EQ(line.find("(32:Long)"), std::string::npos) << line;
    }
}

// ---- scaled_index ---------------------------------------------------------------------------------

std::vector<std::string> IndexValues(const Ptr<memhost::Variable>& obj) {
    std::vector<std::string> out;
    for (const auto& v : std::dynamic_pointer_cast<memhost::IndexValueList>(Universe::TypeOf(obj)->indexValues)->items)
        out.push_back(v.Describe());
    return out;
}

// The valid values are the indexes of the elements that scaled_data_points holds at the request,
// as 16-bit integers, in a new list each time; an array without elements gives none.
TEST(ScaledIndex, OffersTheIndexesOfTheDataPointsHeldNow) {
    Values u;
    auto obj = u.NewObj();
    u.Compute("scaled_index", obj);
    const auto first = Universe::TypeOf(obj)->indexValues;
    EXPECT_EQ(IndexValues(obj), (std::vector<std::string>{"0:Integer", "1:Integer"}));
    EXPECT_EQ(Universe::TypeOf(obj)->indexedArray,
              u.Registered<memhost::ItemArray>("scaled_data_points", host::kItemArrayKind));

    u.Compute("scaled_index", obj);
    EXPECT_NE(Universe::TypeOf(obj)->indexValues, first);
    EXPECT_EQ(IndexValues(obj), (std::vector<std::string>{"0:Integer", "1:Integer"}));

    u.FillArray("scaled_data_points", {});
    u.Compute("scaled_index", obj);
    EXPECT_TRUE(IndexValues(obj).empty());
}

// ---- the feature flags ----------------------------------------------------------------------------

// The items each flag controls, and what the flag's value makes of their validity: only a value
// equal to 1 makes them valid, read afresh at every request on the same object; an invalid item
// still receives all its other attributes.
TEST(FeatureFlags, DecideTheValidityOfTheirItemsAtEveryRequest) {
    const std::pair<const char*, std::vector<const char*>> controlled[] = {
        {"power_advisory_device_configuration",
         {"power_advisory_diagnostic_notification", "cleared_diagnostic_events", "loop_resistance_previous",
          "loop_resistance_last", "supply_voltage_last", "supply_voltage_previous", "terminal_voltage",
          "terminal_voltage_deviation", "minimum_terminal_voltage_deviation_limit",
          "maximum_terminal_voltage_deviation_limit", "operating_region_configuration_mode"}},
        {"power_consumption_device_configuration", {"power_consumption_diagnostic_mode"}},
    };
    const std::pair<host::Variant, bool> values[] = {
        {host::Variant::Integer(1), true},   {host::Variant::Integer(0), false},  {host::Variant::Integer(2), false},
        {host::Variant::Long(1), true},      {host::Variant::Double(1), true},    {host::Variant(), false},
        {host::Variant::String("1"), false}, {host::Variant::Integer(-1), false},
    };
    Values u;
    for (const auto& [flag, items] : controlled) {
        for (const char* item : items) {
            auto obj = u.NewObj();
            std::string groups;  // those of the first request, when the item is valid
            for (const auto& [value, valid] : values) {
                SCOPED_TRACE(std::string(item) + " with " + flag + " = " + value.Describe());
                u.h.SetValue(flag, value);
                u.Compute(item, obj);
                const auto lines = u.h.Log().Lines();
                EXPECT_EQ(Only(lines, "IVariable.Validity"),
                          (Lines{"IVariable.Validity = True",
                                 std::string("IVariable.Validity = ") + (valid ? "True" : "False")}));
                EXPECT_EQ(Only(lines, "IVariable.Value"), Lines{"IVariable.Value -> " + value.Describe()});
                EXPECT_EQ(obj->validity, host::ToBool16(valid));
                if (groups.empty()) groups = GroupOrder(lines);
                EXPECT_EQ(GroupOrder(lines), groups);
            }
        }
    }
}

// A request for a flag leaves the validity, label and help that the host object holds.
TEST(FeatureFlags, LeaveWhatTheHostHoldsOfValidityAndTexts) {
    Values u;
    for (const char* name : {"alerts_device_configuration", "power_advisory_device_configuration",
                             "display_language_device_configuration", "power_consumption_device_configuration"}) {
        auto obj = u.NewObj();
        obj->validity = host::kFalse;
        obj->label = "held";
        obj->help = "held help";
        u.Compute(name, obj);
        EXPECT_EQ(obj->validity, host::kFalse) << name;
        EXPECT_EQ(obj->label, "held") << name;
        EXPECT_EQ(obj->help, "held help") << name;
    }
}

}  // namespace
}  // namespace vartest
