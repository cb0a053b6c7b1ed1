// The status variables of the device variables, as one family: each kind of status variable is one
// row shape, and each device variable a set of rows that differ only in name, in the help of the
// data quality and in whether the data quality can be written. The limit status, classification
// and device family take their entry descriptions from the common tables at every request.
#include "items/device/device_variable_status.h"

#include "items/device/device_variable_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kDynamicStatus[] = {host::kClassFlag0, host::kDynamic};

constexpr EnumEntry kDataQualities[] = {
    {0, "Bad",       ""},
    {1, "Degraded",  ""},
    {2, "Simulated", ""},
    {3, "Good",      ""},
};

constexpr EnumEntry kLimitStates[] = {
    {0, "", "", Copy::TableEntry, "limit_status"},
    {1, "", "", Copy::TableEntry, "limit_status"},
    {2, "", "", Copy::TableEntry, "limit_status"},
    {3, "", "", Copy::TableEntry, "limit_status"},
};

constexpr EnumEntry kFamilyStates[] = {
    {8, "More device family status available", ""},
};

constexpr EnumEntry kClassifications[] = {
    {0, "", "", Copy::TableEntry, "device_variable_classification_codes"},
};

constexpr EnumEntry kFamilies[] = {
    {250, "", "", Copy::TableEntry, "device_variable_family_codes"},
};

// ---- the six row shapes: every attribute but the name, which each row gives ----------------------

// Label and help first; writable where the device variable is measured, and the help names it.
constexpr VarDesc kDataQuality{
    .name = {},
    .order = order::kLabelHelpClassHandlingType,
    .label = "Status",
    .classFlags = kDynamicStatus,
    .handling = Handling::ReadWrite,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kDataQualities,
};

// The other five state their class first and are of the DEVICE class.
constexpr VarDesc DeviceStatus(std::string_view label, std::string_view help, std::span<const EnumEntry> entries) {
    return rows::DeviceEnumeration({}, label, help, entries);
}

constexpr VarDesc kLimitStatus = DeviceStatus(
    "LS", "Limit Status- Indicates whether the device variable is limited (i.e., not responding to a process).",
    kLimitStates);
constexpr VarDesc kFamilyStatus = DeviceStatus(
    "Family status",
    "Device Family Status- Indicates additional status information on a device variable for a specific device family.",
    kFamilyStates);
constexpr VarDesc kClassification = DeviceStatus(
    "Class",
    "Classification- Indicates the unit code expansion table used for a particular dynamic or device variable.",
    kClassifications);
constexpr VarDesc kFamily = DeviceStatus(
    "Device family",
    "Device Family- Indicates the family (i.e, pressure, temperature, flow, etc.) that the device variable belongs.",
    kFamilies);

// Three bytes, on the type the variable has; no handling call at all.
constexpr VarDesc kSerialNumber{
    .name = {},
    .order = order::kClassLabelHelpType,
    .label = "Serial Number",
    .help = "Uniquely identifies the field device when combined with the Manufacturer Identification and device "
            "Model. This is a read only parameter.",
    .classFlags = rows::kDevice,
    .typeCode = host::kUnsignedInteger,
    .size = 3,
};

// ---- a row: a shape and a name -------------------------------------------------------------------

constexpr VarDesc Row(VarDesc shape, std::string_view name) {
    shape.name = name;
    return shape;
}

constexpr VarDesc DataQuality(std::string_view name, std::string_view help) {
    auto d = Row(kDataQuality, name);
    d.help = help;
    return d;
}

// The data quality of a device variable that is not measured: read only, and its help says what
// the status tells.
constexpr VarDesc ProcessDataQuality(std::string_view name) {
    auto d = DataQuality(name, "Process Data Quality- Indicates the overall process data quality of the device "
                               "variable value.");
    d.handling = Handling::Read;
    return d;
}

}  // namespace

constexpr VarDesc pressure_data_quality   = DataQuality("pressure_data_quality", "Status for pressure variable.");
constexpr VarDesc pressure_limit_status   = Row(kLimitStatus,    "pressure_limit_status");
constexpr VarDesc pressure_family_status  = Row(kFamilyStatus,   "pressure_family_status");
constexpr VarDesc pressure_classification = Row(kClassification, "pressure_classification");
constexpr VarDesc pressure_family         = Row(kFamily,         "pressure_family");
constexpr VarDesc pressure_serialNum      = Row(kSerialNumber,   "pressure_serialNum");

constexpr VarDesc temperature_data_quality   =
    DataQuality("temperature_data_quality", "Status for sensor temperature variable.");
constexpr VarDesc temperature_limit_status   = Row(kLimitStatus,    "temperature_limit_status");
constexpr VarDesc temperature_family_status  = Row(kFamilyStatus,   "temperature_family_status");
constexpr VarDesc temperature_classification = Row(kClassification, "temperature_classification");
constexpr VarDesc temperature_family         = Row(kFamily,         "temperature_family");
constexpr VarDesc temperature_serialNum      = Row(kSerialNumber,   "temperature_serialNum");

constexpr VarDesc scaled_data_quality   = DataQuality("scaled_data_quality", "Status for scaled variable.");
constexpr VarDesc scaled_limit_status   = Row(kLimitStatus,    "scaled_limit_status");
constexpr VarDesc scaled_family_status  = Row(kFamilyStatus,   "scaled_family_status");
constexpr VarDesc scaled_classification = Row(kClassification, "scaled_classification");
constexpr VarDesc scaled_family         = Row(kFamily,         "scaled_family");
constexpr VarDesc scaled_serialNum      = Row(kSerialNumber,   "scaled_serialNum");

constexpr VarDesc percent_range_data_quality  = ProcessDataQuality("percent_range_data_quality");
constexpr VarDesc percent_range_limit_status  = Row(kLimitStatus,  "percent_range_limit_status");
constexpr VarDesc percent_range_family_status = Row(kFamilyStatus, "percent_range_family_status");

constexpr VarDesc ao_data_quality  = ProcessDataQuality("ao_data_quality");
constexpr VarDesc ao_limit_status  = Row(kLimitStatus,  "ao_limit_status");
constexpr VarDesc ao_family_status = Row(kFamilyStatus, "ao_family_status");

// clang-format on

}  // namespace items
