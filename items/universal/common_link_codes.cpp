// Burst control, physical signaling, device flags, operating modes, analog outputs, loop-current
// modes and write-device-variable codes.
#include "items/universal/common_tables.h"

namespace items {

namespace {

// clang-format off
constexpr recipes::EnumEntry kBurstModeControlCode[] = {
    {0,   "Off|fr|Arr?t|de|Aus|kt|.b.Off.e.",                      ""},
    {1,   "Enable on token-passing data link layer only",          ""},
    {2,   "Enable on TDMA data link layer only",                   ""},
    {3,   "Enable on both TDMA and token-passing data link layer", ""},
    {250, kReserved,                                               ""},
    {251, kReserved,                                               ""},
    {252, kReserved,                                               ""},
    {253, kReserved,                                               ""},
};

constexpr recipes::EnumEntry kPhysicalSignalingCodes[] = {
    {0, "Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu",   ""},
    {1, "Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu", ""},
    {2, "RS-485|fr|RS 485|kt|.b.RS-485.e.",                                                    ""},
    {3, "RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
        "Standards designation.|fr|D?signation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
    {4, "Wireless",                                                                            "WirelessHART Device"},
    {6, kSpecial,                                                                              ""},
};

constexpr recipes::EnumEntry kFlagAssignment[] = {
    {1,   "Multisnsr dev|fr|App multicapteur|de|Mehrsensorenger?t|kt|marutisennsa- debaisu",
          "Multi Sensor Field Device"
          "|fr|Instrument multicapteur"
          "|de|Mehrfachsensor Feldger?t"
          "|kt|marutisennsa- fwi-rudodebaisu"},
    {2,   "Command #39, EEPROM cntrl, required"
          "|fr|Cde 39, EEPROM req"
          "|de|Befehl #39, EEPROM Steuerung ben?t."
          "|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto",
          ""},
    {4,   "Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu", ""},
    {8,   "IEEE 802.15.4 2.4GHz DSSS with O-QPSK Modulation",                                             ""},
    {64,  "PSK capable device",                                                                           ""},
    {128, "PSK w/ Loop current disabled",                                                                 ""},
};

constexpr recipes::EnumEntry kOperatingModeCode[] = {
    {0,   kReserved, ""},
    {250, kReserved, ""},
    {251, kReserved, ""},
    {252, kReserved, ""},
    {253, kReserved, ""},
};

constexpr recipes::EnumEntry kAnalogOutputNumbersCode[] = {
    {0, "Primary",    "Primary Analog Channel"},
    {1, "Secondary",  "Secondary Analog Channel"},
    {2, "Tertiary",   "Tertiary Analog Channel"},
    {3, "Quaternary", "Quaternary Analog Channel"},
    {4, "Quinary",    "Quinary Analog Channel"},
};

constexpr recipes::EnumEntry kLoopCurrentModeCodes[] = {
    {0, "Disabled", ""},
    {1, "Enabled",  ""},
};

constexpr recipes::EnumEntry kWriteDeviceVariableCodes[] = {
    {0, "Normal",      ""},
    {1, "Fixed value", ""},
};
// clang-format on

}  // namespace

const recipes::VarDesc burst_mode_control_code = CommonTable("burst_mode_control_code", 1, kBurstModeControlCode);
const recipes::VarDesc physical_signaling_codes = CommonTable("physical_signaling_codes", 1, kPhysicalSignalingCodes);
const recipes::VarDesc flag_assignment = CommonTable("flag_assignment", 1, kFlagAssignment);
const recipes::VarDesc operating_mode_code = CommonTable("operating_mode_code", 1, kOperatingModeCode);
const recipes::VarDesc analog_output_numbers_code =
    CommonTable("analog_output_numbers_code", 1, kAnalogOutputNumbersCode);
const recipes::VarDesc loop_current_mode_codes = CommonTable("loop_current_mode_codes", 1, kLoopCurrentModeCodes);
const recipes::VarDesc write_device_variable_codes =
    CommonTable("write_device_variable_codes", 1, kWriteDeviceVariableCodes);

}  // namespace items
