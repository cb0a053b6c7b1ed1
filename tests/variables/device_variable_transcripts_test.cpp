// What the host sees, call by call, for the status variables of every device variable (one table
// over the device variables and the six kinds), the trim support and the custom unit, whose entry
// descriptions are read from other variables at the request, and a pressure alert level, whose
// validity and formats follow current values.
#include "tests/variables/universe.h"

namespace vartest {
namespace {

// An entry with its own description.
Lines OwnEntry(int value, const std::string& description) {
    const std::string e = "EnumValue#own" + std::to_string(value), v = std::to_string(value) + ":Long";
    Lines out{"create EnumValue -> " + e, e + " IEnumValue.Value = " + v,
              e + " IEnumValue.Description = " + host::Quote(description), e + " IEnumValue.Help = \"\""};
    Append(out, OnType("EnumValue(" + v + ") = " + e));
    return out;
}

// An entry whose description is read, between its value and its description, from another
// variable through a new item reference: `read` gives the lines after Item and AsVariable.
Lines ReadEntry(int value, const std::string& from, const Lines& read, const std::string& description) {
    const std::string e = "EnumValue#new" + std::to_string(value), v = std::to_string(value) + ":Long";
    const std::string r = "ItemRef#r" + std::to_string(value), src = "Variable#" + from;
    Lines out{"create EnumValue -> " + e,
              e + " IEnumValue.Value = " + v,
              "create ItemRef -> " + r,
              r + " IItemRef.Init(" + host::Quote(from) + ", 0:Long)",
              "Kernel#k IKernel.GetVariable(" + r + ") -> " + src,
              src + " IVariable.Item -> " + src,
              src + " IDDItem.AsVariable -> " + src};
    Append(out, read);
    Append(out, {e + " IEnumValue.Description = " + host::Quote(description), e + " IEnumValue.Help = \"\""});
    Append(out, OnType("EnumValue(" + v + ") = " + e));
    return out;
}

// The description of the common table's entry of that value, as the host holds it.
Lines TableEntry(int value, const std::string& table, const std::string& description) {
    const std::string src = "EnumValue#" + table + std::to_string(value);
    return ReadEntry(
        value, table,
        {"Variable#" + table + " IVariable.Type -> VariableType#" + table,
         "VariableType#" + table + " IVariableType.EnumValue(" + std::to_string(value) + ":Long) -> " + src,
         src + " IEnumValue.Description -> " + host::Quote(description)},
        description);
}

Lines EnumType(int largest) {
    return TypeOps({"TypeCode = 4:Long", "Size = 1:Integer", "MaxEnumValue = " + std::to_string(largest) + ":Long"});
}

// ---- the status variables ----------------------------------------------------------------------

enum class Kind { DataQuality, LimitStatus, FamilyStatus, Classification, Family, SerialNumber };

struct StatusCase {
    const char* name;
    Kind kind;
    const char* help = "";  // the data quality's own help
    bool writable = false;  // the data quality's write flag
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

const char* const kProcessQuality =
    "Process Data Quality- Indicates the overall process data quality of the device variable value.";

using enum Kind;
const StatusCase kStatusCases[] = {
    {"pressure_data_quality", DataQuality, "Status for pressure variable.", true},
    {"pressure_limit_status", LimitStatus},
    {"pressure_family_status", FamilyStatus},
    {"pressure_classification", Classification},
    {"pressure_family", Family},
    {"pressure_serialNum", SerialNumber},
    {"temperature_data_quality", DataQuality, "Status for sensor temperature variable.", true},
    {"temperature_limit_status", LimitStatus},
    {"temperature_family_status", FamilyStatus},
    {"temperature_classification", Classification},
    {"temperature_family", Family},
    {"temperature_serialNum", SerialNumber},
    {"scaled_data_quality", DataQuality, "Status for scaled variable.", true},
    {"scaled_limit_status", LimitStatus},
    {"scaled_family_status", FamilyStatus},
    {"scaled_classification", Classification},
    {"scaled_family", Family},
    {"scaled_serialNum", SerialNumber},
    {"percent_range_data_quality", DataQuality, kProcessQuality, false},
    {"percent_range_limit_status", LimitStatus},
    {"percent_range_family_status", FamilyStatus},
    {"ao_data_quality", DataQuality, kProcessQuality, false},
    {"ao_limit_status", LimitStatus},
    {"ao_family_status", FamilyStatus},
};

// Class first, read only, ENUMERATED of one byte.
Lines DeviceStatusHead(const std::string& label, const std::string& help, int largest) {
    Lines out = Class({8});
    Append(out, Head(label, help));
    Append(out, Handling({1}));
    Append(out, EnumType(largest));
    return out;
}

Lines ExpectedStatus(const StatusCase& c) {
    Lines out;
    switch (c.kind) {
        case DataQuality:
            out = Head("Status", c.help);
            Append(out, Class({0, 9}));
            Append(out, c.writable ? Handling({1, 0}) : Handling({1}));
            Append(out, EnumType(3));
            Append(out, OwnEntry(0, "Bad"));
            Append(out, OwnEntry(1, "Degraded"));
            Append(out, OwnEntry(2, "Simulated"));
            Append(out, OwnEntry(3, "Good"));
            break;
        case LimitStatus:
            out = DeviceStatusHead(
                "LS",
                "Limit Status- Indicates whether the device variable is limited (i.e., not responding to a process).",
                3);
            Append(out, TableEntry(0, "limit_status", "Not limited"));
            Append(out, TableEntry(1, "limit_status", "Low limited"));
            Append(out, TableEntry(2, "limit_status", "High limited"));
            Append(out, TableEntry(3, "limit_status", "Constant"));
            break;
        case FamilyStatus:
            out = DeviceStatusHead("Family status",
                                   "Device Family Status- Indicates additional status information on a device variable "
                                   "for a specific device family.",
                                   8);
            Append(out, OwnEntry(8, "More device family status available"));
            break;
        case Classification:
            out = DeviceStatusHead("Class",
                                   "Classification- Indicates the unit code expansion table used for a particular "
                                   "dynamic or device variable.",
                                   0);
            Append(out, TableEntry(0, "device_variable_classification_codes",
                                   "Device variable not classified|de|Ger?tevariable nicht klassifiziert"));
            break;
        case Family:
            out = DeviceStatusHead("Device family",
                                   "Device Family- Indicates the family (i.e, pressure, temperature, flow, etc.) that "
                                   "the device variable belongs.",
                                   250);
            Append(out, TableEntry(250, "device_variable_family_codes",
                                   "Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai"));
            break;
        case SerialNumber:
            out = Class({8});
            Append(out, Head("Serial Number",
                             "Uniquely identifies the field device when combined with the Manufacturer Identification "
                             "and device Model. This is a read only parameter."));
            Append(out, TypeOps({"TypeCode = 3:Long", "Size = 3:Integer", "ScalingFactor = 1:Integer",
                                 "DisplayFormat = \"%G\"", "EditFormat = \"%G\"", "ArithmeticFlag = False"}));
            break;
    }
    return out;
}

class StatusTranscript : public ::testing::TestWithParam<StatusCase> {};

// The common tables are the system's own, which the kernel hands out as the component fills them.
TEST_P(StatusTranscript, FollowsTheKindOfStatusVariable) {
    Universe u;
    u.Compute(GetParam().name);
    ExpectTranscript(u.h.Log().Lines(), ExpectedStatus(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryDeviceVariable, StatusTranscript, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- entries read from other variables --------------------------------------------------------

// Three entries, 1 to 3, and none for the table's entry 0.
TEST(DeviceVariableTranscript, PressureTrimSupportCopiesTheTrimPointTableWithoutItsEntryZero) {
    Universe u;
    u.Compute("pressure_trim_support");

    Lines want = DeviceStatusHead("Presure Trim Support",
                                  "Trim Points Supported- Indicates the trim points that are supported by the device "
                                  "variable during a trim procedure.",
                                  3);
    Append(want, TableEntry(1, "trim_point_codes", "Lower trim point supported"));
    Append(want, TableEntry(2, "trim_point_codes", "Upper trim point supported"));
    Append(want, TableEntry(3, "trim_point_codes", "Lower and Upper trim point supported"));
    ExpectTranscript(u.h.Log().Lines(), want);
}

TEST(DeviceVariableTranscript, ScaledVariableUnitsReadsTheCustomUnitTextOnceForEachCode) {
    Universe u;
    u.h.SetValue("scaled_units_string_long", host::Variant::String("kg/h"));
    u.Compute("scaled_variable_units");

    Lines want =
        DeviceStatusHead("Units of Measure", "The custom engineering unit, defined and entered by the user.", 241);
    for (int code : {240, 241})
        Append(want, ReadEntry(code, "scaled_units_string_long",
                               {"Variable#scaled_units_string_long IVariable.Value -> \"kg/h\":String"}, "kg/h"));
    ExpectTranscript(u.h.Log().Lines(), want);
}

// ---- validity and formats from current values -------------------------------------------------

// Alerts disabled: the validity is written True, then False, and every other attribute as usual.
// A module type other than differential with range code 0 has no column: "12.6f" for each
// format, without reading the pressure unit.
TEST(DeviceVariableTranscript, PressureAlertHiLevelIsValidWithTheAlertsAndChoosesEachFormatFromTheTable) {
    Universe u;
    u.h.SetValue("alerts_device_configuration", host::Variant::Integer(0));
    u.h.SetValue("module_type_code", host::Variant::Integer(1));
    u.h.SetValue("module_range_code", host::Variant::Integer(0));
    u.Compute("pressure_alert_hi_level");

    int n = 0;
    Lines want{kObj + " IVariable.Validity = True"};
    Append(want, Read(n, "alerts_device_configuration", "0:Integer"));
    want.push_back(kObj + " IVariable.Validity = False");
    Append(want, Head("High Alert Value",
                      "A user defined value at which the transmitter will output a HART Alert message to the LCD or "
                      "Communicator when exceeded."));
    Append(want, Class({0}));
    Append(want, Handling({1, 0}));
    Append(want, NewFloatType());
    for (const std::string format : {"DisplayFormat", "EditFormat"}) {
        Append(want, Read(n, "module_type_code", "1:Integer"));
        Append(want, Read(n, "module_range_code", "0:Integer"));
        Append(want, OnType(format + " = \"12.6f\""));
    }
    ExpectTranscript(u.h.Log().Lines(), want);
}

}  // namespace
}  // namespace vartest
