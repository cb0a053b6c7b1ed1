// The 40 standard commands as the host receives them, checked against their tables: number,
// operation, the request and reply items in wire order with masks and qualifiers, and the
// response codes with type and whole description.
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "tests/commands/command_table.h"

namespace commands_test {
namespace {

// An item as the tables give it: a variable name, "=254" for a constant, or
// "array[index].MEMBER@File line,column" for a reference expression; then "&0xF8" for a mask and
// "+INFO" or "+INFO,INDEX" for qualifiers.

// clang-format off
const Case kCases[] = {
    {"read_unique_identifier", 0, host::kReadOp,
     {},
     {"response_code", "device_status", "=254", "manufacturer_id", "device_type", "request_preambles",
      "universal_revision", "transmitter_revision", "software_revision", "hardware_revision&0xF8",
      "physical_signaling_code&0x07", "device_flags", "device_id"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {16, host::kModeError, "Access restricted"}}},
    {"read_unique_identifier_with_tag", 11, host::kCommandOp,
     {"tag"},
     {"response_code", "device_status", "=254", "manufacturer_id", "device_type", "request_preambles",
      "universal_revision", "transmitter_revision", "software_revision", "hardware_revision&0xF8",
      "physical_signaling_code&0x07", "device_flags", "device_id"},
     {{0, host::kSuccess, "No specific error"}}},
    {"read_pv", 1, host::kReadOp,
     {},
     {"response_code", "device_status", "deviceVariables[primary_variable_code].DIGITAL_UNITS@Univ5_2 369,52",
      "deviceVariables[primary_variable_code].DIGITAL_VALUE@Univ5_2 369,106"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {8, host::kMiscWarning, "Update fail"}, {16, host::kModeError, "Access restricted"}}},
    {"read_pv_current_and_percent_range", 2, host::kReadOp,
     {},
     {"response_code", "device_status", "loopCurrent", "percentRange"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {8, host::kMiscWarning, "Update fail"}, {16, host::kModeError, "Access restricted"}}},
    {"read_dynamic_variables_and_pv_current", 3, host::kReadOp,
     {},
     {"response_code", "device_status", "loopCurrent",
      "deviceVariables[primary_variable_code].DIGITAL_UNITS@Univ5_2 415,52",
      "deviceVariables[primary_variable_code].DIGITAL_VALUE@Univ5_2 415,106",
      "deviceVariables[secondary_variable_code].DIGITAL_UNITS@Univ5_2 416,54",
      "deviceVariables[secondary_variable_code].DIGITAL_VALUE@Univ5_2 416,110",
      "deviceVariables[tertiary_variable_code].DIGITAL_UNITS@Univ5_2 417,53",
      "deviceVariables[tertiary_variable_code].DIGITAL_VALUE@Univ5_2 417,108",
      "deviceVariables[quaternary_variable_code].DIGITAL_UNITS@Univ5_2 418,55",
      "deviceVariables[quaternary_variable_code].DIGITAL_VALUE@Univ5_2 418,112"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {8, host::kMiscWarning, "Update fail"}, {16, host::kModeError, "Access restricted"}}},
    {"write_polling_address", 6, host::kWriteOp,
     {"polling_address"},
     {"response_code", "device_status", "polling_address"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid poll address selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {12, host::kModeError, "Invalid mode selection"},
      {16, host::kModeError, "Access restricted"}}},
    {"read_pv_sensor_info", 14, host::kReadOp,
     {},
     {"response_code", "device_status", "deviceVariables[primary_variable_code].SENSOR_SERIAL_NUMBER@Univ5_2 506,52",
      "deviceVariables[primary_variable_code].DIGITAL_UNITS@Univ5_2 507,52",
      "deviceVariables[primary_variable_code].UPPER_SENSOR_LIMIT@Univ5_2 508,52",
      "deviceVariables[primary_variable_code].LOWER_SENSOR_LIMIT@Univ5_2 509,52",
      "deviceVariables[primary_variable_code].MINIMUM_SPAN@Univ5_2 510,52"},
     {{0, host::kSuccess, "No specific error"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"read_pv_output_info", 15, host::kReadOp,
     {},
     {"response_code", "device_status", "loop_alarm_code", "transfer_function",
      "deviceVariables[primary_variable_code].DIGITAL_UNITS@Univ5_2 533,52", "upperRange_value", "lowerRange_value",
      "deviceVariables[primary_variable_code].DAMPING_VALUE@Univ5_2 536,52", "write_protect",
      "private_label_distributor"},
     {{0, host::kSuccess, "No specific error"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"read_message", 12, host::kReadOp,
     {},
     {"response_code", "device_status", "message"},
     {{0, host::kSuccess, "No specific error"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"write_message", 17, host::kWriteOp,
     {"message"},
     {"response_code", "device_status", "message"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kDataEntryError, "Too few data bytes received"},
      {6, host::kMiscError, "Field device specific error"}, {7, host::kModeError, "In write protect mode"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"read_tag_descriptor_date", 13, host::kReadOp,
     {},
     {"response_code", "device_status", "tag", "descriptor", "date"},
     {{0, host::kSuccess, "No specific error"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"write_tag_descriptor_date", 18, host::kWriteOp,
     {"tag", "descriptor", "date"},
     {"response_code", "device_status", "tag", "descriptor", "date"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kDataEntryError, "Too few data bytes received"},
      {6, host::kMiscError, "Field device specific error"}, {7, host::kModeError, "In write protect mode"},
      {9, host::kDataEntryError, "Invalid date code detected"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"read_final_assembly_number", 16, host::kReadOp,
     {},
     {"response_code", "device_status", "final_assembly_number"},
     {{0, host::kSuccess, "No specific error"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"write_final_assembly_number", 19, host::kWriteOp,
     {"final_assembly_number"},
     {"response_code", "device_status", "final_assembly_number"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kDataEntryError, "Too few data bytes received"},
      {6, host::kMiscError, "Field device specific error"}, {7, host::kModeError, "In write protect mode"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"read_device_variables", 33, host::kReadOp,
     {"device_variable_code_1+INFO,INDEX", "device_variable_code_2+INFO,INDEX", "device_variable_code_3+INFO,INDEX",
      "device_variable_code_4+INFO,INDEX"},
     {"response_code", "device_status", "device_variable_code_1+INFO,INDEX",
      "deviceVariables[device_variable_code_1].DIGITAL_UNITS@Cmn7_4 1872,53",
      "deviceVariables[device_variable_code_1].DIGITAL_VALUE@Cmn7_4 1873,53", "device_variable_code_2+INFO,INDEX",
      "deviceVariables[device_variable_code_2].DIGITAL_UNITS@Cmn7_4 1875,53",
      "deviceVariables[device_variable_code_2].DIGITAL_VALUE@Cmn7_4 1876,53", "device_variable_code_3+INFO,INDEX",
      "deviceVariables[device_variable_code_3].DIGITAL_UNITS@Cmn7_4 1878,53",
      "deviceVariables[device_variable_code_3].DIGITAL_VALUE@Cmn7_4 1879,53", "device_variable_code_4+INFO,INDEX",
      "deviceVariables[device_variable_code_4].DIGITAL_UNITS@Cmn7_4 1881,53",
      "deviceVariables[device_variable_code_4].DIGITAL_VALUE@Cmn7_4 1882,53"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {8, host::kMiscWarning, "Update fail"}, {16, host::kModeError, "Access restricted"}}},
    {"write_pv_damping_value", 34, host::kWriteOp,
     {"deviceVariables[primary_variable_code].DAMPING_VALUE@Cmn7_4 1718,52"},
     {"response_code", "device_status", "deviceVariables[primary_variable_code].DAMPING_VALUE@Cmn7_4 1722,82"},
     {{0, host::kSuccess, "No specific error"}, {3, host::kDataEntryError, "Value was too high"},
      {4, host::kDataEntryError, "Value was too low"}, {5, host::kDataEntryError, "Too few data bytes received"},
      {6, host::kMiscError, "Field device specific error"}, {7, host::kModeError, "In write protect mode"},
      {8, host::kDataEntryWarning, "Set to nearest possible value"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"write_pv_range_values", 35, host::kWriteOp,
     {"deviceVariables[primary_variable_code].DIGITAL_UNITS@Cmn7_4 115,52+INFO", "upperRange_value", "lowerRange_value"},
     {"response_code", "device_status", "deviceVariables[primary_variable_code].DIGITAL_UNITS@Cmn7_4 120,52+INFO",
      "upperRange_value", "lowerRange_value"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {9, host::kDataEntryError, "Lower range value too high"},
      {10, host::kDataEntryError, "Lower range value too low"},
      {11, host::kDataEntryError, "Upper range value too high"},
      {12, host::kDataEntryError, "Upper range value too low"},
      {13, host::kDataEntryError, "Lower range value and upper range value out of limits"},
      {14, host::kDataEntryWarning, "Span too small"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"set_pv_upper_range_value", 36, host::kCommandOp,
     {},
     {"response_code", "device_status"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {9, host::kProcessError, "Applied process too high"},
      {10, host::kProcessError, "Applied process too low"}, {14, host::kDataEntryWarning, "Span too small"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"set_pv_lower_range_value", 37, host::kCommandOp,
     {},
     {"response_code", "device_status"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {9, host::kProcessError, "Applied process too high"},
      {10, host::kProcessError, "Applied process too low"},
      {14, host::kDataEntryWarning, "New lower range value pushed upper range value over upper sensor limit"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"reset_configuration_change_flag", 38, host::kCommandOp,
     {},
     {"response_code", "device_status"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"}}},
    {"enter_exit_fixed_pv_current_mode", 40, host::kCommandOp,
     {"loopCurrent"},
     {"response_code", "device_status", "loopCurrent"},
     {{0, host::kSuccess, "No specific error"}, {3, host::kDataEntryError, "Value was too high"},
      {4, host::kDataEntryError, "Value was too low"}, {5, host::kDataEntryError, "Too few data bytes received"},
      {6, host::kMiscError, "Field device specific error"}, {7, host::kModeError, "In write protect mode"},
      {11, host::kModeError, "In multidrop mode"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"perform_self_test", 41, host::kCommandOp,
     {},
     {"response_code", "device_status"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"perform_device_reset", 42, host::kCommandOp,
     {},
     {"response_code", "device_status"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"set_pv_zero", 43, host::kCommandOp,
     {},
     {"response_code", "device_status"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {9, host::kProcessError, "Applied process too high"},
      {10, host::kProcessError, "Applied process too low"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"write_pv_units", 44, host::kWriteOp,
     {"deviceVariables[primary_variable_code].DIGITAL_UNITS@Cmn7_4 1771,52"},
     {"response_code", "device_status", "deviceVariables[primary_variable_code].DIGITAL_UNITS@Cmn7_4 1775,82"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"trim_pv_current_dac_zero", 45, host::kCommandOp,
     {"loopCurrent"},
     {"response_code", "device_status", "loopCurrent"},
     {{0, host::kSuccess, "No specific error"}, {3, host::kDataEntryError, "Value was too high"},
      {4, host::kDataEntryError, "Value was too low"}, {5, host::kDataEntryError, "Too few data bytes received"},
      {6, host::kMiscError, "Field device specific error"}, {7, host::kModeError, "In write protect mode"},
      {9, host::kModeError, "Not in fixed current mode"}, {11, host::kModeError, "In multidrop mode"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"trim_pv_current_dac_gain", 46, host::kCommandOp,
     {"loopCurrent"},
     {"response_code", "device_status", "loopCurrent"},
     {{0, host::kSuccess, "No specific error"}, {3, host::kDataEntryError, "Value was too high"},
      {4, host::kDataEntryError, "Value was too low"}, {5, host::kDataEntryError, "Too few data bytes received"},
      {6, host::kMiscError, "Field device specific error"}, {7, host::kModeError, "In write protect mode"},
      {9, host::kModeError, "Not in fixed current mode"}, {11, host::kModeError, "In multidrop mode"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"write_pv_transfer_function", 47, host::kWriteOp,
     {"transfer_function"},
     {"response_code", "device_status", "transfer_function"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"read_additional_device_status", 48, host::kReadOp,
     {},
     {"response_code", "device_status", "device_specific_status_0", "device_specific_status_1",
      "device_specific_status_2", "device_specific_status_3", "device_specific_status_4"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {8, host::kMiscWarning, "Update In progress"}, {16, host::kModeError, "Access restricted"}}},
    {"read_device_variable_assignments", 50, host::kReadOp,
     {},
     {"response_code", "device_status", "primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
      "quaternary_variable_code"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {16, host::kModeError, "Access restricted"}}},
    {"write_device_variable_assignments", 51, host::kWriteOp,
     {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code", "quaternary_variable_code"},
     {"response_code", "device_status", "primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
      "quaternary_variable_code"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"set_device_variable_zero", 52, host::kCommandOp,
     {"device_variable_code"},
     {"response_code", "device_status", "device_variable_code"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {9, host::kProcessError, "Applied process too high"},
      {10, host::kProcessError, "Applied process too low"}, {16, host::kModeError, "Access restricted"},
      {32, host::kModeError, "Busy"}}},
    {"write_device_variable_units", 53, host::kWriteOp,
     {"device_variable_code+INFO,INDEX", "deviceVariables[device_variable_code].DIGITAL_UNITS@Cmn7_4 1947,51"},
     {"response_code", "device_status", "device_variable_code+INFO,INDEX",
      "deviceVariables[device_variable_code].DIGITAL_UNITS@Cmn7_4 1952,51"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kDataEntryError, "Too few data bytes received"},
      {6, host::kMiscError, "Field device specific error"}, {7, host::kModeError, "In write protect mode"},
      {11, host::kDataEntryError, "Invalid field device variable code"}, {12, host::kDataEntryError, "Invalid unit"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"read_device_variable_information", 54, host::kReadOp,
     {"device_variable_code+INFO,INDEX"},
     {"response_code", "device_status", "device_variable_code+INFO,INDEX",
      "deviceVariables[device_variable_code].SENSOR_SERIAL_NUMBER@Cmn7_4 1981,51",
      "deviceVariables[device_variable_code].DIGITAL_UNITS@Cmn7_4 1982,51",
      "deviceVariables[device_variable_code].UPPER_SENSOR_LIMIT@Cmn7_4 1983,51",
      "deviceVariables[device_variable_code].LOWER_SENSOR_LIMIT@Cmn7_4 1984,51",
      "deviceVariables[device_variable_code].DAMPING_VALUE@Cmn7_4 1985,51",
      "deviceVariables[device_variable_code].MINIMUM_SPAN@Cmn7_4 1986,51"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"write_device_variable_damping_value", 55, host::kWriteOp,
     {"device_variable_code+INFO,INDEX", "deviceVariables[device_variable_code].DAMPING_VALUE@Cmn7_4 2009,51"},
     {"response_code", "device_status", "device_variable_code+INFO,INDEX",
      "deviceVariables[device_variable_code].DAMPING_VALUE@Cmn7_4 2014,51"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {3, host::kDataEntryError, "Value was too high"}, {4, host::kDataEntryError, "Value was too low"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {8, host::kDataEntryWarning, "Set to nearest possible value"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"write_number_of_response_preambles", 59, host::kWriteOp,
     {"response_preambles"},
     {"response_code", "device_status", "response_preambles"},
     {{0, host::kSuccess, "No specific error"}, {3, host::kDataEntryError, "Value was too high"},
      {4, host::kDataEntryError, "Value was too low"}, {5, host::kDataEntryError, "Too few data bytes received"},
      {6, host::kMiscError, "Field device specific error"}, {7, host::kModeError, "In write protect mode"},
      {16, host::kModeError, "Access restricted"}, {32, host::kModeError, "Busy"}}},
    {"write_burst_device_variables", 107, host::kWriteOp,
     {"burst_variable_code_1", "burst_variable_code_2", "burst_variable_code_3", "burst_variable_code_4"},
     {"response_code", "device_status", "burst_variable_code_1", "burst_variable_code_2", "burst_variable_code_3",
      "burst_variable_code_4"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"}}},
    {"write_burst_command_number", 108, host::kWriteOp,
     {"burst_command_number"},
     {"response_code", "device_status", "burst_command_number"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"}}},
    {"burst_mode_control", 109, host::kWriteOp,
     {"burst_mode_select"},
     {"response_code", "device_status", "burst_mode_select"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"}}},
    {"read_all_dynamic_variables", 110, host::kReadOp,
     {},
     {"response_code", "device_status", "deviceVariables[primary_variable_code].DIGITAL_UNITS@Cmn7_4 3146,52",
      "deviceVariables[primary_variable_code].DIGITAL_VALUE@Cmn7_4 3146,106",
      "deviceVariables[secondary_variable_code].DIGITAL_UNITS@Cmn7_4 3147,54",
      "deviceVariables[secondary_variable_code].DIGITAL_VALUE@Cmn7_4 3147,110",
      "deviceVariables[tertiary_variable_code].DIGITAL_UNITS@Cmn7_4 3148,53",
      "deviceVariables[tertiary_variable_code].DIGITAL_VALUE@Cmn7_4 3148,108",
      "deviceVariables[quaternary_variable_code].DIGITAL_UNITS@Cmn7_4 3149,55",
      "deviceVariables[quaternary_variable_code].DIGITAL_VALUE@Cmn7_4 3149,112"},
     {{0, host::kSuccess, "No specific error"}, {6, host::kMiscError, "Field device specific error"},
      {7, host::kModeError, "In write protect mode"}, {8, host::kMiscWarning, "Update fail"},
      {16, host::kModeError, "Access restricted"}}},
};
// clang-format on

struct Description {
    // The response code as it is numbered in the command tables; one number can carry several
    // texts, for example 8 has three entries, so entries are found by their English text and not
    // by number.
    std::int32_t number;
    // One of the host's response-code type constants, such as host::kSuccess or host::kModeError,
    // kept beside the text it belongs to.
    std::int32_t type;
    // The English text is the key; an empty French text marks an entry that has no translations,
    // and then the German and Japanese texts are never read either.
    std::string english, french, german, japanese;
};

// The response-code descriptions of the standard commands.
// clang-format off
const Description kDescriptions[] = {
    {0, host::kSuccess, "No specific error", "Pas d'erreur sp?cifique", "Kein spez.Fehler", "tokuteino era-ha arimasenn"},
    {2, host::kDataEntryError, "Invalid poll address selection", "", "", ""},
    {2, host::kDataEntryError, "Invalid selection", "Mauvaise s?lection", "Ung?ltige Wahl", "mukouna senntakudesu"},
    {3, host::kDataEntryError, "Value was too high", "Val trop haute", "Wert war zu hoch", "suutiga takasugimasu"},
    {4, host::kDataEntryError, "Value was too low", "Val trop basse", "Wert w.z.niedrig", "suutiga hikusugimasu"},
    {5, host::kDataEntryError, "Too few data bytes received", "Trop peu d'octets re?us", "Zu wenig Datenbytes empfang", "tadasiku tuusinnsaremasenndesita"},
    {6, host::kMiscError, "Field device specific error", "Erreur sp?cifique instrument", "Feldger?te-spez.Fehler", "fwi-rudodebaisu era-"},
    {7, host::kModeError, "In write protect mode", "En mode protection d'?criture", "Schreibschutz aktiv", "kakikomikinnsi mo-do"},
    {8, host::kMiscWarning, "Update fail", "La mise ? jour a ?chou?", "Fehlerbehebung", "altupude-toni siltupaisimasita"},
    {8, host::kDataEntryWarning, "Set to nearest possible value", "Prend la plus proche val possible", "Auf n?chstm?gl.Wert gesetzt", "tikai ataini seltutosimasu"},
    {8, host::kMiscWarning, "Update In progress", "Mise ? jour en cours", "Aktualis.in Arbeit", "altupude-to ziltukoutyuudesu"},
    {9, host::kDataEntryError, "Invalid date code detected", "", "", ""},
    {9, host::kDataEntryError, "Lower range value too high", "Val basse ?ch trop haute", "Me?anfang zu hoch", ".b.Lower .e.rennzino ataiga takasugimasu"},
    {9, host::kProcessError, "Applied process too high", "Entr?e appliqu?e trop haute", "Anwendungsproze? zu hoch", "nyuuryokutiga takasugimasu"},
    {9, host::kModeError, "Not in fixed current mode", "Pas en mode courant constant", "Stromausg.ni.auf Festwert", "kotei dennryuumo-doni naltuteimasenn"},
    {10, host::kDataEntryError, "Lower range value too low", "Val basse ?ch trop basse", "Me?anfang zu niedrig", ".b.Lower .e.rennzino ataiga hikusugimasu"},
    {10, host::kProcessError, "Applied process too low", "Entr?e appliqu?e trop basse", "Anwendungsproze? z.tief", "nyuuryokutiga hikusugimasu"},
    {11, host::kDataEntryError, "Upper range value too high", "Valeur haute ?ch trop haute", "Me?ende zu hoch", ".b.Upper .e.rennzino ataiga takasugimasu"},
    {11, host::kModeError, "In multidrop mode", "En mode multipoint", "Multikommunikat.", "marutidoroltupu mo-doni naltuteimasu"},
    {11, host::kDataEntryError, "Invalid field device variable code", "Mauvais code variable d'instrument", "Ung?lt.Code:Feldger?te Variable", "mukouna fwi-rudodebaisuno koumokuko-dodesu"},
    {12, host::kModeError, "Invalid mode selection", "", "", ""},
    {12, host::kDataEntryError, "Upper range value too low", "Valeur haute ?ch trop basse", "Me?ende zu niedrig", ".b.Upper .e.rennzino ataiga hikusugimasu"},
    {12, host::kDataEntryError, "Invalid unit", "Mauvaise unit?", "Ung?lt.phys.Einh", "mukouna tannidesu"},
    {13, host::kDataEntryError, "Lower range value and upper range value out of limits", "Valeurs haute et basse ?ch hors limites", "Me?anfang und -ende au?erhalb Me?grenzen", ".b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu"},
    {14, host::kDataEntryWarning, "Span too small", "Etendue de mesure r?gl?e trop petite", "Me?sp.zu klein", "supannwo hirogetekudasai"},
    {14, host::kDataEntryWarning, "New lower range value pushed upper range value over upper sensor limit", "La nouv valeur basse ?ch repousse la valeur haute ?ch au-del? du maxi de gamme", "Neuer Me?anfang hat Me?ende ?ber die obere Me?bereichsgrenze geschoben", "atarasii .b.Lower .e.rennzino atainiyori .b.Upper .e.rennzino ataiga sennsa-rimiltutowo koemasita"},
    {16, host::kModeError, "Access restricted", "Acc?s limit?", "Zugriff eingeschr", "siyouseigennsareteimasu"},
    {32, host::kModeError, "Busy", "", "", ""},
};
// clang-format on

// The whole description of an English text: English alone, or with the three translations.
std::string WholeDescription(const std::string& english) {
    // The first entry whose English text matches wins; each English text appears only once in
    // kDescriptions, so the order of entries never changes the result. For "Value was too high"
    // the result is "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga
    // takasugimasu", while "Busy" has no French text and comes back alone as "Busy".
    for (const auto& d : kDescriptions)
        if (d.english == english)
            return d.french.empty() ? d.english
                                    : d.english + "|fr|" + d.french + "|de|" + d.german + "|kt|" + d.japanese;
    // A text missing from kDescriptions gives a marker that no command's real description can
    // equal, so the comparison of response codes fails and shows the missing English text.
    return "<unknown description " + english + ">";
}

// The parts of one reference expression from the tables: the index variable between the brackets,
// the member after the dot, the file token after the at sign, and its line and column numbers.
struct Expression {
    std::string index, member, file;
    int line = 0, column = 0;
    // Everything after the column number, for example "+INFO", "+INFO,INDEX" or empty. Resolved
    // and ExpectUnresolved append it unchanged, so the item's qualifiers are checked even when the
    // reference itself is replaced.
    std::string suffix;  // mask and qualifiers
};

// The parts of an expression item of the tables; no value when the item is no expression.
std::optional<Expression> ParseExpression(const std::string& item) {
    // Compiled once, on the first call. The whole item must match: the literal array name
    // deviceVariables, a word index in brackets, a dot and a word member, an at sign and a word
    // file token, one space, then digits, a comma and digits, and any rest as the suffix.
    static const std::regex form(R"(^deviceVariables\[(\w+)\]\.(\w+)@(\w+) (\d+),(\d+)(.*)$)");
    std::smatch m;
    // Plain variable names, constants such as "=254" and masked names such as
    // "hardware_revision&0xF8" do not match the pattern and give no value, so callers leave those
    // items as they are.
    if (!std::regex_match(item, m, form)) return std::nullopt;
    return Expression{m[1], m[2], m[3], std::stoi(m[4]), std::stoi(m[5]), m[6]};
}

// Builds the error-log text expected for one expression: a file path, the position, then the
// message.
std::string ProblemLine(const Expression& e, const std::string& message) {
    // Only the token Univ5_2 selects the first path, and every other token selects the Cmn7_4
    // path. Both are raw strings, so each doubled backslash stays as two backslash characters in
    // the expected text.
    const std::string file = e.file == "Univ5_2" ? R"(00\\02\\0502\\Univ5_2.ddl)" : R"(00\\03\\0704\\Cmn7_4.ddl)";
    char position[32];
    std::snprintf(position, sizeof position, ":%4d,%3d: ", e.line, e.column);
    return file + position + message;
}

// The current values of the index variables; each selects a record of its own.
const std::map<std::string, std::int16_t> kCodes = {
    {"primary_variable_code", 0},      {"secondary_variable_code", 1},  {"tertiary_variable_code", 2},
    {"quaternary_variable_code", 244}, {"device_variable_code", 245},   {"device_variable_code_1", 246},
    {"device_variable_code_2", 247},   {"device_variable_code_3", 248}, {"device_variable_code_4", 249},
};
// The seven members that each record gets. SetUp makes one variable per member, and the two
// record-kind tests replace all seven members.
const char* const kMemberNames[] = {"DIGITAL_VALUE",      "DIGITAL_UNITS",      "DAMPING_VALUE", "SENSOR_SERIAL_NUMBER",
                                    "UPPER_SENSOR_LIMIT", "LOWER_SENSOR_LIMIT", "MINIMUM_SPAN"};

// deviceVariables holds a record "recN" for each code N above, and every member of a record is
// a variable of its own, "recN.MEMBER".
class StandardCommands : public ::testing::TestWithParam<Case> {
protected:
    // Builds the data that every expression in kCases refers to. Each index variable gets its own
    // code, deviceVariables gets one element per code, and each element names a record whose
    // members are separate variables.
    void SetUp() override {
        // Collected first and passed to SetElements in one call, after every index variable has
        // its value.
        std::vector<std::pair<std::int16_t, Member>> elements;
        // kCodes is a std::map, so this loop visits the variables sorted by name. Because every
        // code is distinct, each variable selects a different record, for example
        // device_variable_code_1 selects rec246.
        for (const auto& [variable, code] : kCodes) {
            // names_ is a std::deque, and appending to a deque never moves the strings already in
            // it. The c_str() pointers taken from names_ and variables_ therefore stay valid for
            // the life of the fixture.
            names_.push_back("rec" + std::to_string(code));
            // The element's key is the code and its target is the record's name, with the
            // collection kind, so indexing deviceVariables with code N leads to the record "recN".
            elements.push_back({code, {"", names_.back().c_str(), host::kCollectionKind}});
            // The tests that need unresolved references overwrite these values after SetUp has
            // run.
            r.SetValue(variable, host::Variant::Integer(code));
        }
        r.SetElements("deviceVariables", elements);
        // Runs once per record in names_ order and makes seven variables for each record, for
        // example "rec0.DIGITAL_VALUE" up to "rec0.MINIMUM_SPAN".
        for (const auto& record : names_) {
            std::vector<Member> members;
            // Each new name is appended to variables_ first and registered from there, so the
            // member list built below can point into the same stable strings.
            for (const char* m : kMemberNames) {
                variables_.push_back(record + "." + m);
                r.AddItem<memhost::Variable>("Variable", variables_.back(), host::kVariableKind);
            }
            // The last seven entries of variables_ belong to the current record. For the second
            // record, variables_ holds 14 names, so i = 0 to 6 picks entries 7 to 13, paired with
            // kMemberNames in the same order.
            for (std::size_t i = 0; i < std::size(kMemberNames); ++i)
                members.push_back({kMemberNames[i], variables_[variables_.size() - std::size(kMemberNames) + i].c_str(),
                                   host::kVariableKind});
            // Gives each member name its own variable-kind target, which is what lets an
            // expression such as rec0.DIGITAL_UNITS resolve to a variable.
            r.SetMembers(record, members);
        }
    }

    // Computes the command when none of its expressions resolves: each expression's item stays in
    // place with an empty reference, and its line with `message` is written `times` times, request
    // before reply and each list from its last wire entry to its first.
    void ExpectUnresolved(const Case& c, const std::string& message, int times) {
        // Both the computed items and the expected error lines are derived from the Case itself,
        // so one routine serves every command in the tables.
        auto cmd = r.Compute(c.name);
        // Filled by the lambda below as a side effect, in the order the lambda is called.
        std::vector<std::string> lines;
        // Returns the expected items of one list and appends that list's expected problem lines.
        // An expression item becomes "<empty>" followed by its suffix, so
        // "deviceVariables[primary_variable_code].DIGITAL_UNITS@Cmn7_4 115,52+INFO" is expected as
        // "<empty>+INFO". Items that are not expressions are expected unchanged.
        auto unresolved = [&](const std::vector<std::string>& items) {
            std::vector<std::string> out;
            for (const auto& item : items) {
                auto e = ParseExpression(item);
                out.push_back(e ? "<empty>" + e->suffix : item);
            }
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (auto e = ParseExpression(*it)) lines.insert(lines.end(), times, ProblemLine(*e, message));
            return out;
        };
        // OnlyTransaction is used, so each command in the tables is expected to build a single
        // transaction holding both lists.
        auto t = OnlyTransaction(cmd);
        // The request must be handled in a statement of its own before the reply, because the
        // lambda appends to `lines`. That order is what puts request problems ahead of reply
        // problems.
        EXPECT_EQ(Items(t->request), unresolved(c.request));
        EXPECT_EQ(Items(t->reply), unresolved(c.reply));
        // Requires the exact sequence and count of problem lines. A command whose lists hold no
        // expressions must log nothing at all.
        EXPECT_EQ(r.h.ErrorLines(), lines);
        // In these error cases only the number of response codes is compared; their numbers, types
        // and texts are checked in FillTheirTables.
        EXPECT_EQ(As<memhost::ResponseCodeList>(cmd->responseCodes)->items.size(), c.codes.size());
    }

    // A new fixture is built for each test and each parameter, so values and members changed by
    // one test never reach another.
    Registered r;
    // Holds the record names and the "recN.MEMBER" variable names. A deque is used so that the
    // pointers handed out in SetUp never dangle as more names are appended.
    std::deque<std::string> names_, variables_;
};

// What the tables' items resolve to with the records above.
std::vector<std::string> Resolved(const std::vector<std::string>& items) {
    // Expected items when every index variable keeps its SetUp code: each expression becomes its
    // record's member variable, with its suffix.
    std::vector<std::string> out;
    for (const auto& item : items) {
        auto e = ParseExpression(item);
        // kCodes.at throws for an index variable that is not in kCodes, so a table entry with a
        // new index name fails loudly. For example,
        // "deviceVariables[device_variable_code_3].DIGITAL_VALUE@Cmn7_4 1879,53" becomes
        // "rec248.DIGITAL_VALUE", and "=254" stays "=254".
        out.push_back(e ? "rec" + std::to_string(kCodes.at(e->index)) + "." + e->member + e->suffix : item);
    }
    return out;
}

// The case where every reference resolves: the command's number, operation and response codes must
// match the table, with each description expanded by WholeDescription.
TEST_P(StandardCommands, FillTheirTables) {
    const Case& c = GetParam();
    auto cmd = r.Compute(c.name);
    ExpectNumberOperationAndCodes(cmd, c, WholeDescription);
    // Both lists are read from the one transaction and compared item by item in wire order,
    // including masks and qualifiers.
    auto t = OnlyTransaction(cmd);
    EXPECT_EQ(Items(t->request), Resolved(c.request));
    EXPECT_EQ(Items(t->reply), Resolved(c.reply));
    // A fully resolved command must not write to the error log.
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// With codes that select no element, every expression writes its own Nothing line twice, request
// before reply and each list from its last wire entry to its first, and its item stays in place
// with an empty reference.
TEST_P(StandardCommands, ReportEveryExpressionAtItsPosition) {
    const Case& c = GetParam();
    // 100 is none of the codes 0, 1, 2 or 244 to 249, so every index selects no element of
    // deviceVariables.
    for (const auto& [variable, code] : kCodes) r.SetValue(variable, host::Variant::Integer(100));
    // Each expression that selects no element reports the same Nothing message twice, so `times`
    // is 2.
    ExpectUnresolved(c, "reference evaluates to Nothing", 2);
}

// With members that are records, not variables, every expression writes its own kind line once,
// with the message of a data item, in the same order; its item stays in place, empty.
TEST_P(StandardCommands, ReportAWrongKindAtEveryPosition) {
    const Case& c = GetParam();
    // Every member of every record is pointed back at the record itself with the collection kind.
    // The element lookup still succeeds, but the member it reaches is not a variable, while the
    // variables made in SetUp stay registered and unused.
    for (const auto& record : names_) {
        std::vector<Member> members;
        for (const char* m : kMemberNames) members.push_back({m, record.c_str(), host::kCollectionKind});
        r.SetMembers(record, members);
    }
    // A member of the wrong kind reports its message once per expression, so `times` is 1, in the
    // same order as the Nothing case.
    ExpectUnresolved(c, "reference must evaluate to variable", 1);
}

// Runs the three tests once for each entry of kCases. Each instance is named after the command's
// routine name, which is why those names must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, StandardCommands, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace commands_test
