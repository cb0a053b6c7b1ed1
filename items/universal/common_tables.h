// The HART common tables: local enumerations whose whole content is one code table of the
// universal library. The host turns codes into texts with them, and some variables of the device
// take the descriptions of their own entries from them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/codes.h"
#include "recipes/variable.h"

namespace items {

extern const recipes::VarDesc units_code;
extern const recipes::VarDesc transfer_function_code;
extern const recipes::VarDesc material_code;
extern const recipes::VarDesc alarm_selection_code;
extern const recipes::VarDesc write_protect_code;
extern const recipes::VarDesc company_identification_code;
extern const recipes::VarDesc burst_mode_control_code;
extern const recipes::VarDesc physical_signaling_codes;
extern const recipes::VarDesc flag_assignment;
extern const recipes::VarDesc operating_mode_code;
extern const recipes::VarDesc analog_output_numbers_code;
extern const recipes::VarDesc loop_current_mode_codes;
extern const recipes::VarDesc write_device_variable_codes;
extern const recipes::VarDesc device_variable_family_codes;
extern const recipes::VarDesc device_variable_classification_codes;
extern const recipes::VarDesc trim_point_codes;
extern const recipes::VarDesc capture_mode_codes;
extern const recipes::VarDesc physical_layer_type_codes;
extern const recipes::VarDesc lock_device_status_codes;
extern const recipes::VarDesc analog_channel_flags;
extern const recipes::VarDesc process_data_status;
extern const recipes::VarDesc limit_status;
extern const recipes::VarDesc device_family_status;

// The reserved codes 250 to 253 that several tables end with, text for text.
inline constexpr std::string_view kNotUsed = "Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai";
inline constexpr std::string_view kNone = "None|fr|N?ant|de|Kein|kt|nasi";
inline constexpr std::string_view kUnknown = "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
inline constexpr std::string_view kSpecial = "Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru";
// What the burst-control and operating-mode tables have under their reserved codes instead.
inline constexpr std::string_view kReserved = "Reserved|fr|r?serv?|de|reserviert";

inline constexpr recipes::EnumEntry kReservedCodes[] = {
    {250, kNotUsed, ""},
    {251, kNone, ""},
    {252, kUnknown, ""},
    {253, kSpecial, ""},
};

// One table made of consecutive runs of entries, in the order given.
template <std::size_t... N>
constexpr std::array<recipes::EnumEntry, (N + ...)> Joined(const recipes::EnumEntry (&... runs)[N]) {
    std::array<recipes::EnumEntry, (N + ...)> table{};
    auto next = table.begin();
    ((next = std::ranges::copy(runs, next).out), ...);
    return table;
}

inline constexpr std::int32_t kLocalClass[] = {host::kLocal};

// Every common table is a LOCAL enumeration stating only its class and its type; its largest
// value is the largest of its entries.
constexpr recipes::VarDesc CommonTable(std::string_view name, std::int16_t size,
                                       std::span<const recipes::EnumEntry> entries) {
    return {.name = name,
            .order = recipes::order::kClassType,
            .classFlags = kLocalClass,
            .typeCode = host::kEnumerated,
            .size = size,
            .enums = entries};
}

}  // namespace items
