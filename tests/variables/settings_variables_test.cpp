// The device-variable, construction, operator-interface, trim-recall, alarm-level, alert and
// model-number variables as one request leaves each of them, on a host object that held every
// class flag and both handling flags before: the order of their attribute groups, their flags,
// handling, type and size, formats, texts and entries in the order made.
#include <map>
#include <optional>

#include "tests/variables/stated.h"

namespace vartest {
namespace {

// Each Row describes what one request is expected to leave on a single variable, and
// ExpectStatedAttributes checks the variable against it; the two transcript tests further down
// spell out the same expectations for two of these rows, one call at a time.
struct Row {
    const char* name;
    // Attribute groups appear in the order they were set, so "LHNCT" for
    // remote_seal_fill_fluid_code expects handling before class, unlike its "LHCNT" neighbours;
    // only rows whose string holds H have a key in kHelps, and only rows holding U have a unit.
    const char* order;  // V validity, L label, H help, C class, N handling, T type, U constant unit
    // The value written as TypeCode: low_saturation_level's 0 shows up as "TypeCode = 0:Long" in
    // the transcript below, and my_device_status's 5 as "TypeCode = 5:Long".
    int code;
    // Expected Size, or no where no Size is expected; the transcript for low_saturation_level, a
    // no row, has no Size step, while my_device_status's 1 appears as "Size = 1:Integer".
    std::optional<int> size;
    // Class flags passed as a list, so order matters: {8, 9} for ao_value expects 8 first;
    // my_device_status's {12} and low_saturation_level's {4} appear as Class({12}) and Class({4})
    // in the transcripts.
    std::vector<int> flags;  // in the order set
    Hand handling;
    // When true, the transcript shows a new VariableType created and assigned to the variable
    // (low_saturation_level); when false, the type object the variable already holds is edited in
    // place, as in the my_device_status transcript.
    bool newType;
    // The display format finally left on the type, not the first one written: low_saturation_level
    // gets "%G" and then ".4f", and the row holds ".4f".
    const char* display;  // "" where the type keeps no format
    const char* edit;
    // In every row that has it, this equals the largest value among that row's entries in
    // kEntries, for example 3 for alarm_saturation_type_ext_local (entries 0 to 3) and 128 for
    // my_device_status, which its transcript writes as MaxBitValue.
    std::optional<int> largest;  // MaxEnumValue or MaxBitValue
    // No row uses nullptr here; percent_range_units, ao_units and my_device_status expect an
    // explicitly empty label, and the transcript writes Label = "" for the last of these.
    const char* label;           // nullptr for none
    // Only the four alarm and saturation level rows give "mA", and their order strings end in U,
    // matching ConstantUnit being the last step in the low_saturation_level transcript.
    const char* unit;            // nullptr for none
};

// A short name for std::nullopt keeps the table columns narrow; it converts to an empty
// std::optional<int> in the size and largest fields.
constexpr std::nullopt_t no = std::nullopt;

// clang-format off
const Row kRows[] = {
    {"device_variable_alert_code",         "LCT",    6, 1,  {12},   KEPT, false, "",    "",   no,  "Alert Code",                   nullptr},
    {"percent_range_usl",                  "CLHNT",  0, no, {8},    R,    true,  "%G",  "%G", no,  "Upper",                        nullptr},
    {"percent_range_lsl",                  "CLHNT",  0, no, {8},    R,    true,  "%G",  "%G", no,  "Lower",                        nullptr},
    {"percent_range_units",                "CLT",    4, 1,  {8},    KEPT, false, "",    "",   57,  "",                             nullptr},
    {"ao_value",                           "LHCNT",  0, no, {8, 9}, R,    true,  ".3f", "8.3f", no, "Analog Output",               nullptr},
    {"ao_units",                           "CLT",    4, 1,  {8},    KEPT, false, "",    "",   39,  "",                             nullptr},
    {"alarm_saturation_type_local",        "LHCT",   4, 1,  {12},   KEPT, false, "",    "",   2,   "Alarm/Saturation Type",        nullptr},
    {"alarm_saturation_type_ext_local",    "LHCT",   4, 1,  {12},   KEPT, false, "",    "",   3,   "Alarm/Saturation Type",        nullptr},
    {"perform_loop_characterization",      "LCT",    4, 1,  {12},   KEPT, false, "",    "",   1,   "Perform Loop Characterization", nullptr},
    {"flange_type_code",                   "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   255, "Process Connection",           nullptr},
    {"flange_material_code",               "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   24,  "Process Connection Material",  nullptr},
    {"oring_material_code",                "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   253, "O-ring Material",              nullptr},
    {"meter_installation_code",            "LCNT",   4, 1,  {8},    RW,   false, "",    "",   253, "Meter Installation",           nullptr},
    {"drain_vent_material_code",           "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   253, "Drain/Vent Material",          nullptr},
    {"remote_seal_type_code",              "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   253, "Seal Type",                    nullptr},
    {"remote_seal_fill_fluid_code",        "LHNCT",  4, 1,  {8},    RW,   false, "",    "",   253, "Fill Fluid",                   nullptr},
    {"remote_seal_isolator_material_code", "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   253, "Diaphragm Material",           nullptr},
    {"number_of_remote_seals_code",        "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   252, "Num of Remote Seals",          nullptr},
    {"module_fill_fluid_code",             "LHCNT",  4, 1,  {8},    R,    false, "",    "",   7,   "Fill Fluid",                   nullptr},
    {"module_isolator_material_code",      "LHCNT",  4, 1,  {8},    R,    false, "",    "",   253, "Isolator Material",            nullptr},
    {"module_type_code",                   "LHCNT",  4, 1,  {8},    R,    false, "",    "",   2,   "Measurement Type",             nullptr},
    {"module_range_code",                  "LHCNT",  4, 1,  {8},    R,    false, "",    "",   5,   "Sensor Range",                 nullptr},
    {"local_keys_mode_control_code",       "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   1,   "Configuration Buttons",        nullptr},
    {"module_configuration_type_code",     "LHCNT",  4, 1,  {8},    R,    false, "",    "",   252, "Configuration",                nullptr},
    {"loi_meter_type",                     "LCNT",   4, 1,  {8},    R,    false, "",    "",   2,   "Meter Type",                   nullptr},
    {"loi_password_protection",            "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   1,   "Password Protection",          nullptr},
    {"loi_password",                       "LCNT",   7, 4,  {8},    W,    false, "",    "",   no,  "Password",                     nullptr},
    {"loi_language",                       "LHCNT",  4, 1,  {8},    RW,   false, "",    "",   1,   "Language",                     nullptr},
    {"factory_trim_recall_location",       "LHCNT",  4, 1,  {0},    W,    false, "",    "",   128, "Factoty Trim Recall Location", nullptr},
    {"high_alarm_level",                   "LHCNTU", 0, no, {4},    RW,   true,  ".4f", "%G", no,  "High Alarm",                   "mA"},
    {"low_alarm_level",                    "LHCNTU", 0, no, {4},    RW,   true,  ".4f", "%G", no,  "Low Alarm",                    "mA"},
    {"high_saturation_level",              "LHCNTU", 0, no, {4},    RW,   true,  ".4f", "%G", no,  "High Saturation",              "mA"},
    {"low_saturation_level",               "LHCNTU", 0, no, {4},    RW,   true,  ".4f", "%G", no,  "Low Saturation",               "mA"},
    {"alarm_and_saturation_level_type",    "LCNT",   4, 1,  {4},    R,    false, "",    "",   1,   "Alarm/Saturation Type",        nullptr},
    {"my_device_status",                   "LCNT",   5, 1,  {12},   R,    false, "",    "",   128, "",                             nullptr},
    {"model_number_1",                     "LHCTN",  8, 32, {8},    RW,   false, "",    "",   no,  "Model Number 1",               nullptr},
    {"model_number_2",                     "LHCTN",  8, 32, {8},    RW,   false, "",    "",   no,  "Model Number 2",               nullptr},
    {"model_number_3",                     "LHCTN",  8, 32, {8},    RW,   false, "",    "",   no,  "Model Number 3",               nullptr},
};

// Keys are exactly the rows whose order string contains H; the two alarm/saturation type rows
// expect a help that is set but empty, which differs from having no help at all.
const std::map<std::string, std::string> kHelps = {
    {"percent_range_usl", "Defines the maximum usable value for the Upper Range Value."},
    {"percent_range_lsl", "Defines the minimum usable value for the Lower Range Value."},
    {"ao_value", "Value that tracks the digital value representation, under normal operating modes."},
    {"alarm_saturation_type_local", ""},
    {"alarm_saturation_type_ext_local", ""},
    {"flange_type_code", "Hardware that physically connects the process to the sensor."},
    {"flange_material_code", "Sensor flange material and process connector material."},
    {"oring_material_code", "Construction material for seal that exists between the module and flange."},
    {"drain_vent_material_code", "Construction material of a removable plug that exists on the flange type that can be opened temporarily to remove unwanted process from the sensor area."},
    {"remote_seal_type_code", "Type of diaphragm seal connected to the field device. This field assumes if two remote seals are attached, they are the same type."},
    {"remote_seal_fill_fluid_code", "Fluid material in the remote seal."},
    {"remote_seal_isolator_material_code", "The construction material of the remote seal isolating diaphragm. This field assumes that if two remote seals are installed, both have the same material."},
    {"number_of_remote_seals_code", "Physical quantity of the remote seals that are installed."},
    {"module_fill_fluid_code", "Fluid material in the sensor."},
    {"module_isolator_material_code", "Construction material of a part of the module type that comes in contact with the process."},
    {"module_type_code", "Type of measurement application this field device is intended to be used with."},
    {"module_range_code", "Pressure range number located on the side of the sensor."},
    {"local_keys_mode_control_code", "Controls the mode (on or off) of the configuration buttons on the device. Configuration buttons are located on both the top of the housing (external) and on the LCD (internal)."},
    {"module_configuration_type_code", "A manufacturer set field describing the functional configuration of the module assembly."},
    {"loi_password_protection", "If password protection is enabled, the password is required to access the local operator interface (LOI). The password consists of 4 numerical digits."},
    {"loi_language", "Language choice for the local display."},
    {"factory_trim_recall_location", "The trim to be recalled from this location."},
    {"high_alarm_level", "The selected high analog output value for the field device under an alarm condition. The alarm direction on the transmitter electronics must be set to high to use the high alarm value, must be at least 0.1mA higher than the high saturation level."},
    {"low_alarm_level", "The selected low analog output value for the field device under an alarm condition. The alarm direction must be set to low to use the low alarm value."},
    {"high_saturation_level", "The maximum analog output value if the pressure exceeds the 4-20mA range points. Must be 0.1mA lower than high alarm level."},
    {"low_saturation_level", "The minimum analog output value if the pressure exceeds the 4-20mA range points. Must be 0.1mA higher than low alarm level."},
    {"model_number_1", "References the type of field device, usually an advertised model number, that is unique to a single manufacturer."},
    {"model_number_2", "A 32 character free-form text field; typically used to describe the field device model number."},
    {"model_number_3", "A 32 character free-form text field; typically used to describe the field device model number."},
};

// The entries of each enumeration (value and description, in the order made); every help is "".
using Entries = std::vector<std::pair<int, std::string>>;
// A row with no key here must hold no entries at all (see the test body). my_device_status lists
// its bits from 128 down to 1, and module_range_code's descriptions are the digit strings of their
// values.
const std::map<std::string, Entries> kEntries = {
    {"percent_range_units", {{57, "%|kt|%"}}},
    {"ao_units", {{39, "mA"}}},
    {"alarm_saturation_type_local", {{0, "NAMUR"}, {1, "QUELLMARK"}, {2, "OTHER"}}},
    {"alarm_saturation_type_ext_local", {{0, "NAMUR"}, {1, "QUELLMARK"}, {2, "OTHER"}, {3, "EXIT"}}},
    {"perform_loop_characterization", {{0, "No"}, {1, "Yes"}}},
    {"flange_type_code", {{12, "Conventional"}, {13, "Coplanar"}, {14, "Remote Seal"}, {15, "Level; 3in, 150lb."}, {16, "Level; 4in, 150lb."}, {17, "Level; 3in, 300lb."}, {18, "Level; 4in, 300lb."}, {19, "Level; DN 80, PN 40"}, {20, "Level; DN 100, PN 40"}, {21, "Level; DN 100, PN 10/16"}, {22, "Level; 2in, 150lb."}, {23, "Level; 2in, 300lb."}, {24, "Level; DN 50, PN 6"}, {25, "Level; DN 50, PN 40"}, {44, "1/2in, NPTF"}, {45, "DIN16288G 1/2 A male"}, {46, "1/4in, NPTF"}, {241, "M20 x 1.5 male"}, {250, "Reserved"}, {251, "Reserved"}, {252, "Unknown"}, {253, "Special"}, {254, "Reserved"}, {255, "Reserved"}}},
    {"flange_material_code", {{0, "Carbon Steel"}, {2, "316 Stainless Steel"}, {3, "Alloy C-276"}, {4, "Monel"}, {24, "Kynar"}}},
    {"oring_material_code", {{10, "PTFE"}, {11, "Viton"}, {12, "Buna-N"}, {13, "Ethyl-Prop"}, {36, "PTFE Glass"}, {37, "PTFE Graphite"}, {251, "None"}, {252, "Unknown"}, {253, "Special"}}},
    {"meter_installation_code", {{1, "Installed"}, {2, "Engineering Units"}, {3, "Percent of Range"}, {4, "Alternate Percent of Range and Engineering Units"}, {5, "Scaled Display"}, {6, "Alternative Scaled/Engineering Units"}, {7, "Alternative Scaled/Percent of Range"}, {251, "None"}, {252, "Unknown"}, {253, "Special"}}},
    {"drain_vent_material_code", {{2, "316 Stainless Steel"}, {3, "Alloy C-276"}, {4, "Monel"}, {251, "None"}, {252, "Unknown"}, {253, "Special"}}},
    {"remote_seal_type_code", {{2, "CTW"}, {3, "EFW"}, {4, "PFW"}, {5, "RFW"}, {6, "RTW"}, {7, "SCW"}, {8, "SSW"}, {9, "High Temperature"}, {10, "FFW"}, {11, "UCW"}, {12, "TSW"}, {13, "NWSP"}, {14, "SSAP"}, {15, "SSHP"}, {251, "None"}, {252, "Unknown"}, {253, "Special"}}},
    {"remote_seal_fill_fluid_code", {{2, "Silicone Oil"}, {3, "Syltherm 800"}, {4, "Inert"}, {5, "Glycerin H2O"}, {6, "Prop Gly/H2O"}, {7, "Neobee"}, {8, "Syltherm XLT"}, {9, "Dioctyl phthalate"}, {10, "D. C. 704"}, {11, "Therminol 66"}, {12, "D. C. 210H"}, {13, "Distilled water"}, {14, "D. C. 200"}, {251, "None"}, {252, "Unknown"}, {253, "Special"}}},
    {"remote_seal_isolator_material_code", {{2, "316 Stainless Steel"}, {3, "Alloy C-276"}, {5, "Tantalum"}, {9, "Co Cr Ni"}, {34, "PTFE Coated 316L SST"}, {251, "None"}, {252, "Unknown"}, {253, "Special"}}},
    {"number_of_remote_seals_code", {{1, "One Seal"}, {2, "Two Seals"}, {251, "None"}, {252, "Unknown"}}},
    {"module_fill_fluid_code", {{1, "Silicone"}, {2, "Inert"}, {7, "Neobee"}}},
    {"module_isolator_material_code", {{2, "316 Stainless Steel"}, {3, "Alloy C-276"}, {4, "Monel"}, {5, "Tantalum"}, {15, "Gold Monel"}, {34, "PTFE Coated 316L SST"}, {35, "Gold Plated Alloy C-276"}, {253, "Special"}}},
    {"module_type_code", {{0, "Differential Pressure"}, {1, "Gauge Pressure"}, {2, "Absolute Pressure"}}},
    {"module_range_code", {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}}},
    {"local_keys_mode_control_code", {{0, "Enabled"}, {1, "Disabled"}}},
    {"module_configuration_type_code", {{0, "Standard coplanar"}, {1, "Standard threaded"}, {2, "Level coplanar"}, {3, "Reference class coplanar"}, {4, "High temperature conventional"}, {252, "Unknown"}}},
    {"loi_meter_type", {{0, "None"}, {1, "LOI"}, {2, "LCD"}}},
    {"loi_password_protection", {{0, "Disabled"}, {1, "Enabled"}}},
    {"loi_language", {{0, "English"}, {1, "Russian"}}},
    {"factory_trim_recall_location", {{0, "Sensor Trim"}, {128, "Analog Output Trim"}}},
    {"alarm_and_saturation_level_type", {{0, "Standard"}, {1, "User Specified"}}},
    {"my_device_status", {{128, ""}, {64, ""}, {32, ""}, {16, ""}, {8, ""}, {4, ""}, {2, ""}, {1, ""}}},
};
// clang-format on

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.name;
}

// The entries a type holds, plain or bit, in the order they were made, with their helps.
Entries HeldEntries(const std::shared_ptr<memhost::VariableType>& type, std::vector<std::string>& helps) {
    // Plain entries are collected before bit entries, so a type holding both would be compared in
    // that order against a single expected list.
    Entries out;
    for (const auto& [k, e] : type->enumValues) {
        auto entry = std::dynamic_pointer_cast<memhost::EnumValue>(e);
        // The key an entry is stored under must equal its own Value, so an entry filed under the
        // wrong number fails here even if the collected list matches.
        EXPECT_EQ(entry->value, k);
        // An unset description becomes "<unset>", which matches no expected text, so a missing
        // description fails the comparison instead of passing as empty.
        out.emplace_back(k, entry->description.value_or("<unset>"));
        // Helps are gathered separately so the caller can require every entry help to be set and
        // empty.
        helps.push_back(entry->help.value_or("<unset>"));
    }
    // Bit entries go through the same checks as plain entries; only the container and the cast
    // type differ.
    for (const auto& [k, e] : type->bitEnumValues) {
        auto entry = std::dynamic_pointer_cast<memhost::BitEnumValue>(e);
        EXPECT_EQ(entry->value, k);
        out.emplace_back(k, entry->description.value_or("<unset>"));
        helps.push_back(entry->help.value_or("<unset>"));
    }
    return out;
}

// The fixture carries no state; each instantiated case receives one Row as its parameter.
class SettingsVariables : public ::testing::TestWithParam<Row> {};

TEST_P(SettingsVariables, OneRequestLeavesTheStatedAttributes) {
    const Row& row = GetParam();
    Universe u;
    // ExpectStatedAttributes returns the type object that the remaining checks inspect, so it has
    // to yield the type even for rows whose newType is false.
    const auto type = ExpectStatedAttributes(u, row, kHelps);
    // Only a FLOAT gets the arithmetic defaults.
    EXPECT_EQ(type->scalingFactor.has_value(), row.code == host::kFloat);
    // Checked separately from the scaling factor so a type that receives only one of the two
    // defaults still fails.
    EXPECT_EQ(type->arithmeticFlag.has_value(), row.code == host::kFloat);
    // No row may leave range limits behind, including the float rows that do receive arithmetic
    // defaults.
    EXPECT_TRUE(type->minValue.empty() && type->maxValue.empty());
    std::vector<std::string> helps;
    const auto entries = kEntries.find(row.name);
    // The comparison is between vectors, so both the count and the order of entries must match
    // kEntries; a row missing from kEntries must yield an empty list.
    EXPECT_EQ(HeldEntries(type, helps), entries == kEntries.end() ? Entries{} : entries->second);
    // Builds a vector of the same length filled with "", so any "<unset>" or non-empty entry help
    // fails, and a row with no entries passes trivially.
    EXPECT_EQ(helps, std::vector<std::string>(helps.size(), ""));
}

// Each case is named after its row; googletest requires these names to be unique and made only of
// letters, digits and underscores, which holds for every name in kRows.
INSTANTIATE_TEST_SUITE_P(DeviceVariablesAndSettings, SettingsVariables, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The status byte of some device-specific replies: an empty label and no help, read only, the
// type object the variable holds, and eight blank bits from the highest down, each with no
// actions, class or status record.
TEST(SettingsVariableTranscript, MyDeviceStatus) {
    Universe u;
    // Runs the single request for this variable; everything it logs is compared against want at
    // the end.
    u.Compute("my_device_status");

    // There is no help step after the label, matching the row's "LCNT" order, which has no H.
    Lines want{kObj + " IVariable.Label = \"\""};
    Append(want, Class({12}));
    Append(want, Handling({1}));
    // The type is edited without a "create VariableType" step because the row's newType is false;
    // the three values are the row's code, size and largest.
    Append(want, TypeOps({"TypeCode = 5:Long", "Size = 1:Integer", "MaxBitValue = 128:Long"}));
    // Halving with integer division gives 128, 64, …, 1 and then 0, which ends the loop after
    // eight bits, in the same descending order as kEntries lists them.
    for (int bit = 128; bit >= 1; bit /= 2) {
        const std::string b = "BitEnumValue#b" + std::to_string(bit), v = std::to_string(bit) + ":Long";
        // Each bit object is created and then has seven properties set; its description and help
        // are both empty strings, in line with the "" descriptions in kEntries and the blank-help
        // check in the parameterised test.
        Append(want, {"create BitEnumValue -> " + b, b + " IBitEnumValue.Value = " + v,
                      b + " IBitEnumValue.Description = \"\"", b + " IBitEnumValue.Help = \"\"",
                      b + " IBitEnumValue.Actions = Nothing", b + " IBitEnumValue.Class = Nothing",
                      b + " IBitEnumValue.StatusInfo = Nothing"});
        // Each bit is attached to the type under its own value right after its properties are set,
        // before the next bit is created.
        Append(want, OnType("BitEnumValue(" + v + ") = " + b));
    }
    // The full log of the request must match the expected lines.
    ExpectTranscript(u.h.Log().Lines(), want);
}

// The limits of the analog output replace their display format once and keep the edit format.
TEST(SettingsVariableTranscript, AnAlarmLevelShowsFourDecimalsInMilliampere) {
    Universe u;
    u.Compute("low_saturation_level");

    // Head receives the label and then the help, matching the row's order string, which begins
    // with L and H.
    Lines want = Head("Low Saturation",
                      "The minimum analog output value if the pressure exceeds the 4-20mA range points. Must be 0.1mA "
                      "higher than low alarm level.");
    Append(want, Class({4}));
    // Two handling values, matching this row's handling being RW where my_device_status's R
    // produces Handling({1}).
    Append(want, Handling({1, 0}));
    // A new type object is created and assigned before any type property is written, because the
    // row's newType is true.
    Append(want, {"create VariableType -> " + kType, kObj + " IVariable.Type = " + kType});
    // DisplayFormat is written twice, "%G" and then ".4f", while EditFormat keeps its "%G"; no
    // Size step appears because the row's size is no.
    Append(want, TypeOps({"TypeCode = 0:Long", "ScalingFactor = 1:Integer", "DisplayFormat = \"%G\"",
                          "EditFormat = \"%G\"", "ArithmeticFlag = False", "DisplayFormat = \".4f\""}));
    // The unit is set last, after all the type steps, matching the U at the end of "LHCNTU".
    want.push_back(kObj + " IVariable.ConstantUnit = \"mA\"");
    ExpectTranscript(u.h.Log().Lines(), want);
}

}  // namespace
}  // namespace vartest
