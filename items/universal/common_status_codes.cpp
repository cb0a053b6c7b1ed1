// Trim points, capture modes, physical layers, lock status, analog channels and the status codes
// of process data, limits and device families.
#include "items/universal/common_tables.h"

namespace items {

namespace {

// clang-format off
constexpr recipes::EnumEntry kTrimPointCodes[] = {
    {0, "Trim not supported",                   ""},
    {1, "Lower trim point supported",           ""},
    {2, "Upper trim point supported",           ""},
    {3, "Lower and Upper trim point supported", ""},
};

constexpr recipes::EnumEntry kCaptureModeCodes[] = {
    {0, "Disabled",                                      ""},
    {1, "Enabled - Capture from specified field device", ""},
    {2, "Enabled - Capture from burst messages",         ""},
};

constexpr recipes::EnumEntry kPhysicalLayerTypeCodes[] = {
    {0, "Asynchronous (FSK)", ""},
    {1, "Synchronous (PSK)",  ""},
};

constexpr recipes::EnumEntry kLockDeviceStatusCodes[] = {
    {1,  "Device is locked",                ""},
    {2,  "Lock is permanent",               ""},
    {4,  "Locked by primary master",        ""},
    {8,  "Configuration cannot be changed", ""},
    {16, "Locked by gateway",               ""},
};

constexpr recipes::EnumEntry kAnalogChannelFlags[] = {
    {0, "Analog Input Channel",  ""},
    {1, "Analog Output Channel", ""},
};

constexpr recipes::EnumEntry kProcessDataStatus[] = {
    {0, "Bad",            ""},
    {1, "Poor accuracy",  ""},
    {2, "Manual / Fixed", ""},
    {3, "Good",           ""},
};

constexpr recipes::EnumEntry kLimitStatus[] = {
    {0, "Not limited",  ""},
    {1, "Low limited",  ""},
    {2, "High limited", ""},
    {3, "Constant",     ""},
};

constexpr recipes::EnumEntry kDeviceFamilyStatus[] = {
    {8, "More device family status available", ""},
};
// clang-format on

}  // namespace

const recipes::VarDesc trim_point_codes = CommonTable("trim_point_codes", 1, kTrimPointCodes);
const recipes::VarDesc capture_mode_codes = CommonTable("capture_mode_codes", 1, kCaptureModeCodes);
const recipes::VarDesc physical_layer_type_codes = CommonTable("physical_layer_type_codes", 1, kPhysicalLayerTypeCodes);
const recipes::VarDesc lock_device_status_codes = CommonTable("lock_device_status_codes", 1, kLockDeviceStatusCodes);
const recipes::VarDesc analog_channel_flags = CommonTable("analog_channel_flags", 1, kAnalogChannelFlags);
const recipes::VarDesc process_data_status = CommonTable("process_data_status", 1, kProcessDataStatus);
const recipes::VarDesc limit_status = CommonTable("limit_status", 1, kLimitStatus);
const recipes::VarDesc device_family_status = CommonTable("device_family_status", 1, kDeviceFamilyStatus);

}  // namespace items
