// The record of the pressure device variable: every variable of the pressure under the member
// names that references through the device-variable arrays use.
#include "items/device/pressure_trim_alerts.h"

namespace items {

// clang-format off

using namespace recipes;

namespace {

// Each row gives a member name, the variable it refers to by name, and sometimes a label and a
// help. The VariableRef strings must match the variables' own names exactly. Rows with only two
// fields set no label or help here. The help texts of the trim-limit members are separate copies
// of the same text the variables carry in pressure_trim_alerts.cpp, so editing one leaves the
// other unchanged.
constexpr MemberDesc kPressureMembers[] = {
    {"DIGITAL_VALUE",             VariableRef("pressure_value")},
    {"DIGITAL_UNITS",             VariableRef("pressure_units"),             "Units"},
    {"DATA_QUALITY",              VariableRef("pressure_data_quality")},
    {"LIMIT_STATUS",              VariableRef("pressure_limit_status")},
    {"DEVICE_FAMILY_STATUS",      VariableRef("pressure_family_status")},
    {"CLASSIFICATION",            VariableRef("pressure_classification")},
    {"DEVICE_FAMILY",             VariableRef("pressure_family")},
    {"UPPER_SENSOR_LIMIT",        VariableRef("pressure_usl"),               "Upper Limit"},
    {"LOWER_SENSOR_LIMIT",        VariableRef("pressure_lsl"),               "Lower Limit"},
    {"MINIMUM_SPAN",              VariableRef("pressure_minSpan"),           "Minimum Span"},
    {"DAMPING_VALUE",             VariableRef("pressure_damping")},
    {"SENSOR_SERIAL_NUMBER",      VariableRef("pressure_serialNum")},
    {"TRIM_POINT_UNITS",          VariableRef("pressure_trim_units"),
     "Trim unit|fr|Unit? ajustage|de|Abgleicheinheit|kt|torimu tanni",
     "Sensor Trim Unit- Unit associated with the Sensor Lower Trim and Sensor Upper Trim."
     "|fr|Unit? d'ajustage de capteur- Unit? associ?e aux points d'ajustage sup?rieur et inf?rieur du capteur."
     "|de|Einheit Sensorabgleich- Einheit verwendet beim oberen und unteren Sensorabgleich."
     "|kt|sennsa-torimu tanni - sennsa- .b.Lower/Upper .e.torimudesiyousareru tanninokotodesu."},
    {"LOWER_TRIM_POINT",          VariableRef("pressure_lower_trim_point"),  "Lower trim",
     "Lower Trim Point- Applied process input at which the last lower trim of the device variable was performed."},
    {"UPPER_TRIM_POINT",          VariableRef("pressure_upper_trim_point"),  "Upper trim",
     "Upper Trim Point- Applied process input at which the last upper trim of the device variable was performed."},
    {"TRIM_POINT_SUPPORT",        VariableRef("pressure_trim_support"),      "Trim support",
     "Trim Points Supported- Indicates the trim points that are supported by the device variable during a trim "
     "procedure."},
    {"MINIMUM_LOWER_TRIM_POINT",  VariableRef("pressure_minimumLTP"),        "Min lower trim",
     "Minimum Lower Trim Point- The lowest applied process value that can be used duirng a low trim procedure (ie, no "
     "value lower than this will be accepted by the instrument)."},
    {"MAXIMUM_LOWER_TRIM_POINT",  VariableRef("pressure_maximumLTP"),        "Max lower trim",
     "Maximum Lower Trim Point- The highest applied process value that can be used duirng a low trim procedure (ie, no "
     "value higher than this will be accepted by the instrument)."},
    {"MINIMUM_UPPER_TRIM_POINT",  VariableRef("pressure_minimumUTP"),        "Min upper trim",
     "Minimum Upper Trim Point- The lowest applied process value that can be used duirng a high trim procedure (ie, no "
     "value lower than this will be accepted by the instrument)."},
    {"MAXIMUM_UPPER_TRIM_POINT",  VariableRef("pressure_maximumUTP"),        "Max upper trim",
     "Maximum Upper Trim Point- The highest applied process value that can be used duirng a high trim procedure (ie, "
     "no value higher than this will be accepted by the instrument)."},
    {"MINIMUM_TRIM_DIFFERENTIAL", VariableRef("pressure_minimum_trim_diff"), "Min trim diff",
     "Minimum Trim Differential- The minimum acceptable difference between the upper and lower trim points."},
    {"ALERT_MODE",                VariableRef("pressure_alert_mode")},
    {"ALERT_UNITS",               VariableRef("pressure_alert_units")},
    {"ALERT_HI_LEVEL",            VariableRef("pressure_alert_hi_level")},
    {"ALERT_LOW_LEVEL",           VariableRef("pressure_alert_low_level")},
};

}  // namespace

// A label and no help.
constexpr CollectionDesc devPressure{.name = "devPressure", .label = "Pressure", .members = kPressureMembers};

// clang-format on

}  // namespace items
