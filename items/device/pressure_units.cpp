// The pressure unit, the unit of the pressure alerts and the unit of the sensor trim: enumerations
// over the same 27 pressure unit codes, the alert unit valid only while the device's alerts are
// enabled.
#include "items/device/pressure.h"

namespace items {

// clang-format off

using namespace recipes;

namespace {

constexpr std::int32_t kDevice[] = {host::kDevice};

constexpr std::string_view kPressureUnitsHelp =
    "Engineering units displayed with the digital value representation, Minimum Span, Upper Range Value, Lower Range "
    "Value, Lower Sensor Limit, Upper Sensor Limit and other variables/parameters.";

// Ascending by code; the descriptions are the system's own symbols, not those of the common table.
constexpr EnumEntry kPressureUnits[] = {
    {1,   "inH2O",
          "Inches of Water at 68 Degrees Fahrenheit"
          "|fr|Pouces d'eau ? 20°C (68°F)"
          "|de|Inch Wassers?ule bei 20°C (68°F)"
          "|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {2,   "inHg",
          "Inches of Mercury at 0 Degrees Celsius"
          "|fr|Pouces de mercure ? 0°C"
          "|de|Inch Quecksilbers?ule bei 0°C"
          "|kt|innti suiginntyuu .b.at 0 deg .e.serusiusu"},
    {3,   "ftH2O",
          "Feet of Water at 68 Degrees Fahrenheit"
          "|fr|Pieds d'eau ? 20°C (68°F)"
          "|de|Fu? Wassers?ule bei 20°C (68°F)"
          "|kt|fwi-to suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {4,   "mmH2O",
          "Millimeters of Water at 68 Degrees Fahrenheit"
          "|fr|Millim?tres d'eau ? 20°C (68°F)"
          "|de|Millimeter Wassers?ule bei 20°C (68°F)"
          "|kt|mirime-ta- suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {5,   "mmHg",
          "Millimeters of Mercury at 0 Degrees Celsius"
          "|fr|Millim?tres de mercure ? 0°C"
          "|de|Millimeter Quecksilbers?ule bei 0°C"
          "|kt|mirime-ta- suiginntyuu .b.at 0 deg .e.serusiusu"},
    {6,   "psi",
          "Pounds Per Square Inch|fr|Livres par pouce carr?|de|Pfund per Quadratinch|kt|ponndo pa- sukuwhea innti"},
    {7,   "bar",           "Bars|fr|Bars|de|bar|kt|ba-ru"},
    {8,   "mbar",          "Millibars|fr|Millibars|de|Millibar|kt|miriba-ru"},
    {9,   "g/Sqcm",
          "Grams Per Square Centimeter"
          "|fr|Grammes par centim?tre carr?"
          "|de|Gramm pro Quadratzentimeter"
          "|kt|guramu pa- sukuwhea senntime-ta-"},
    {10,  "kg/Sqcm",
          "Kilograms Per Square Centimeter"
          "|fr|Kilogrammes par centim?tre carr?"
          "|de|Kilogramm pro Quadratzentimeter"
          "|kt|kiroguramu pa- sukuwhea senntime-ta-"},
    {11,  "Pa",            "Pascals|fr|Pascals|de|Pascal|kt|pasukaru"},
    {12,  "kPa",           "Kilopascals|fr|Kilopascals|de|Kilopascal|kt|kiropasukaru"},
    {13,  "torr",          "Torr @ 0 Degrees Celsius|fr|torrs ? 0°C|de|Torr bei 0°C|kt|to-ru .b.at 0 deg .e.serusiusu"},
    {14,  "atm",           "Atmospheres|fr|Atmosph?res|de|Atmosph?ren|kt|syuui"},
    {145, "inH2O @60degF", "Inches of Water at 60 Degrees Fahrenheit"},
    {170, "cmH2O @4degC",  "Centimeters of water at 4 degrees C"},
    {171, "mH2O @4degC",   "Meters of water at 4 degrees C"},
    {172, "cmHg @0degC",   "Centimeters of mercury at 0 degrees C"},
    {173, "lb/ft2",        "Pounds per square foot"},
    {174, "hPa",           "HectoPascal"},
    {176, "kg/m2",         "Kilograms per square meter"},
    {177, "ftH2O @4degC",  "Feet of water at 4 degrees C"},
    {178, "ftH2O @60degF", "Feet of water at 60 degrees F"},
    {179, "mHg @0degC",    "Meters of mercury at 0 degrees C"},
    {237, "MPa",           "Megapascals|fr|M?gapascals|de|Megapascal|kt|megapasukaru"},
    {238, "inH2O @4degC",
          "Inches of Water at 4 Degrees Celsius"
          "|fr|Pouces d'eau ? 4°C"
          "|de|Inch Wassers?ule bei 4°C"
          "|kt|innti suityuu .b.at 4 deg .e.serusiusu"},
    {239, "mmH2O @4degC",
          "Millimeters of Water at 4 Degrees Celsius"
          "|fr|Millim?tres d'eau ? 4°C"
          "|de|Millimeter Wassers?ule bei 4°C"
          "|kt|mirime-ta- suityuu .b.at 4 deg .e.serusiusu"},
};

// The two are the same in every attribute but the validity; neither states a handling.
constexpr VarDesc PressureUnit(std::string_view name, std::span<const Group> order, std::string_view validity) {
    return {
        .name = name,
        .order = order,
        .validity = validity,
        .label = "Pressure Units",
        .help = kPressureUnitsHelp,
        .classFlags = kDevice,
        .typeCode = host::kEnumerated,
        .size = 1,
        .enums = kPressureUnits,
    };
}

}  // namespace

constexpr VarDesc pressure_units = PressureUnit("pressure_units", order::kClassLabelHelpType, "");
// Valid only while the device's alerts are enabled (alerts_device_configuration 1).
constexpr VarDesc pressure_alert_units =
    PressureUnit("pressure_alert_units", order::kValidityClassLabelHelpType, "alerts_device_configuration");

// The trim unit has no label or help and states no handling: its class, then its type.
constexpr VarDesc pressure_trim_units{
    .name = "pressure_trim_units",
    .order = order::kClassType,
    .classFlags = kDevice,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kPressureUnits,
};

// clang-format on

}  // namespace items
