// Device-variable families and classifications.
#include "items/universal/common_tables.h"

namespace items {

namespace {

// clang-format off
constexpr recipes::EnumEntry kDeviceVariableFamilyCodes[] = {
    {4,   "Temperature",    ""},
    {5,   "Pressure",       ""},
    {6,   "Valve Actuator", ""},
    {7,   "Simple PID",     ""},
    {8,   "pH",             ""},
    {9,   "Conductivity",   ""},
    {10,  "Totalizer",      ""},
    {11,  "Level",          ""},
    {12,  "Vortex flow",    ""},
    {13,  "Mag flow",       ""},
    {14,  "Coriolis flow",  ""},
    {250, kNotUsed,         ""},
};

constexpr recipes::EnumEntry kDeviceVariableClassificationCodes[] = {
    {0,  "Device variable not classified|de|Ger?tevariable nicht klassifiziert", ""},
    {64, "Temperature|fr|Temp?rature|de|Temperatur",                             ""},
    {65, "Pressure|fr|Pression|de|Druck",                                        ""},
    {66, "Volumetric flow|de|Volumenfluss",                                      ""},
    {67, "Velocity|fr|Vitesse|de|Geschwindigkeit",                               ""},
    {68, "Volume|de|Volumen",                                                    ""},
    {69, "Length|de|L?nge",                                                      ""},
    {70, "Time|de|Zeit",                                                         ""},
    {71, "Mass|de|Masse",                                                        ""},
    {72, "Mass flow|de|Massenfluss",                                             ""},
    {73, "Mass per volume|de|Masse pro Volumen",                                 ""},
    {74, "Viscosity|de|Viskosit?t",                                              ""},
    {75, "Angular velocity|de|Winkelgeschwindigkeit",                            ""},
    {76, "Area|de|Fl?che",                                                       ""},
    {77, "Energy (work)|de|Energie (Arbeit)",                                    ""},
    {78, "Force|de|Kraft",                                                       ""},
    {79, "Power|de|Leistung",                                                    ""},
    {80, "Frequency|fr|Fr?quence|de|Frequenz",                                   ""},
    {81, "Analytical",                                                           ""},
    {82, "Capacitance|de|Kapazit?t",                                             ""},
    {83, "Emf",                                                                  ""},
    {84, "Current",                                                              ""},
    {85, "Resistance|de|Widerstand",                                             ""},
    {86, "Angle|de|Winkel",                                                      ""},
    {87, "Conductance|de|Leitf?higkeit",                                         ""},
    {88, "Volume per volume",                                                    ""},
    {89, "Volume per mass",                                                      ""},
    {90, "Concentration",                                                        ""},
    {91, "Valve actuator",                                                       ""},
    {92, "Level",                                                                ""},
    {93, "Vortex flow",                                                          ""},
    {94, "Mag flow",                                                             ""},
    {95, "Coriolis flow",                                                        ""},
    {96, "Acceleration",                                                         ""},
};
// clang-format on

}  // namespace

const recipes::VarDesc device_variable_family_codes =
    CommonTable("device_variable_family_codes", 1, kDeviceVariableFamilyCodes);
const recipes::VarDesc device_variable_classification_codes =
    CommonTable("device_variable_classification_codes", 1, kDeviceVariableClassificationCodes);

}  // namespace items
