// The sensor and module construction codes and the mode of the configuration buttons: one-byte
// enumerations of the DEVICE class whose entries the host shows for the code it reads from the
// device. Every variable lists its values in ascending order; no routine fills a gap.
#include "items/device/device_settings.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

// Defines one-byte enumerated variables of the DEVICE class, each built by Code from a name,
// label, help, handling and a table of value-text pairs. Code fixes the class, type and size, so
// only the handling, the entries and, when one is passed, the group order differ between
// variables. The module codes (fill fluid, isolator material, type, range and configuration type)
// are read-only. The flange, seal, meter and button codes are writable. kDevice holds the single
// class flag that every variable here is given.
constexpr std::int32_t kDevice[] = {host::kDevice};

// The codes start at 12 and leave gaps, from 14 to 44 and from 46 to 241. A value the device
// reports inside a gap has no text. Since the size is one byte, the entries from 250 to 255 reach
// the top of the range.
constexpr EnumEntry kFlangeType[] = {
    {12,   "Conventional",            ""},
    {13,   "Coplanar",                ""},
    {14,   "Remote Seal",             ""},
    {15,   "Level; 3in, 150lb.",      ""},
    {16,   "Level; 4in, 150lb.",      ""},
    {17,   "Level; 3in, 300lb.",      ""},
    {18,   "Level; 4in, 300lb.",      ""},
    {19,   "Level; DN 80, PN 40",     ""},
    {20,   "Level; DN 100, PN 40",    ""},
    {21,   "Level; DN 100, PN 10/16", ""},
    {22,   "Level; 2in, 150lb.",      ""},
    {23,   "Level; 2in, 300lb.",      ""},
    {24,   "Level; DN 50, PN 6",      ""},
    {25,   "Level; DN 50, PN 40",     ""},
    {44,   "1/2in, NPTF",             ""},
    {45,   "DIN16288G 1/2 A male",    ""},
    {46,   "1/4in, NPTF",             ""},
    {241,  "M20 x 1.5 male",          ""},
    {250,  "Reserved",                ""},
    {251,  "Reserved",                ""},
    {252,  "Unknown",                 ""},
    {253,  "Special",                 ""},
    {254,  "Reserved",                ""},
    {255,  "Reserved",                ""},
};
// Unlike most tables here, this one has no None, Unknown or Special entry.
constexpr EnumEntry kFlangeMaterial[] = {
    {0,    "Carbon Steel",        ""},
    {2,    "316 Stainless Steel", ""},
    {3,    "Alloy C-276",         ""},
    {4,    "Monel",               ""},
    {24,   "Kynar",               ""},
};
// This table has None, Unknown and Special at 251 to 253, but no Reserved rows at 250, 254 or 255
// as the flange-type table has.
constexpr EnumEntry kOringMaterial[] = {
    {10,   "PTFE",          ""},
    {11,   "Viton",         ""},
    {12,   "Buna-N",        ""},
    {13,   "Ethyl-Prop",    ""},
    {36,   "PTFE Glass",    ""},
    {37,   "PTFE Graphite", ""},
    {251,  "None",          ""},
    {252,  "Unknown",       ""},
    {253,  "Special",       ""},
};
// Codes 1 to 7 run without a gap, then jump to 251 to 253.
constexpr EnumEntry kMeterInstallation[] = {
    {1,    "Installed",                                        ""},
    {2,    "Engineering Units",                                ""},
    {3,    "Percent of Range",                                 ""},
    {4,    "Alternate Percent of Range and Engineering Units", ""},
    {5,    "Scaled Display",                                   ""},
    {6,    "Alternative Scaled/Engineering Units",             ""},
    {7,    "Alternative Scaled/Percent of Range",              ""},
    {251,  "None",                                             ""},
    {252,  "Unknown",                                          ""},
    {253,  "Special",                                          ""},
};
constexpr EnumEntry kDrainVentMaterial[] = {
    {2,    "316 Stainless Steel", ""},
    {3,    "Alloy C-276",         ""},
    {4,    "Monel",               ""},
    {251,  "None",                ""},
    {252,  "Unknown",             ""},
    {253,  "Special",             ""},
};
constexpr EnumEntry kRemoteSealType[] = {
    {2,    "CTW",              ""},
    {3,    "EFW",              ""},
    {4,    "PFW",              ""},
    {5,    "RFW",              ""},
    {6,    "RTW",              ""},
    {7,    "SCW",              ""},
    {8,    "SSW",              ""},
    {9,    "High Temperature", ""},
    {10,   "FFW",              ""},
    {11,   "UCW",              ""},
    {12,   "TSW",              ""},
    {13,   "NWSP",             ""},
    {14,   "SSAP",             ""},
    {15,   "SSHP",             ""},
    {251,  "None",             ""},
    {252,  "Unknown",          ""},
    {253,  "Special",          ""},
};
constexpr EnumEntry kRemoteSealFillFluid[] = {
    {2,    "Silicone Oil",      ""},
    {3,    "Syltherm 800",      ""},
    {4,    "Inert",             ""},
    {5,    "Glycerin H2O",      ""},
    {6,    "Prop Gly/H2O",      ""},
    {7,    "Neobee",            ""},
    {8,    "Syltherm XLT",      ""},
    {9,    "Dioctyl phthalate", ""},
    {10,   "D. C. 704",         ""},
    {11,   "Therminol 66",      ""},
    {12,   "D. C. 210H",        ""},
    {13,   "Distilled water",   ""},
    {14,   "D. C. 200",         ""},
    {251,  "None",              ""},
    {252,  "Unknown",           ""},
    {253,  "Special",           ""},
};
constexpr EnumEntry kRemoteSealIsolatorMaterial[] = {
    {2,    "316 Stainless Steel",  ""},
    {3,    "Alloy C-276",          ""},
    {5,    "Tantalum",             ""},
    {9,    "Co Cr Ni",             ""},
    {34,   "PTFE Coated 316L SST", ""},
    {251,  "None",                 ""},
    {252,  "Unknown",              ""},
    {253,  "Special",              ""},
};
// Only None and Unknown follow the two counts; there is no 253 Special entry here.
constexpr EnumEntry kNumberOfRemoteSeals[] = {
    {1,    "One Seal",  ""},
    {2,    "Two Seals", ""},
    {251,  "None",      ""},
    {252,  "Unknown",   ""},
};
// With only 1, 2 and 7, values 3 to 6 and any code above 7 have no text.
constexpr EnumEntry kModuleFillFluid[] = {
    {1,    "Silicone", ""},
    {2,    "Inert",    ""},
    {7,    "Neobee",   ""},
};
constexpr EnumEntry kModuleIsolatorMaterial[] = {
    {2,    "316 Stainless Steel",     ""},
    {3,    "Alloy C-276",             ""},
    {4,    "Monel",                   ""},
    {5,    "Tantalum",                ""},
    {15,   "Gold Monel",              ""},
    {34,   "PTFE Coated 316L SST",    ""},
    {35,   "Gold Plated Alloy C-276", ""},
    {253,  "Special",                 ""},
};
constexpr EnumEntry kModuleType[] = {
    {0,    "Differential Pressure", ""},
    {1,    "Gauge Pressure",        ""},
    {2,    "Absolute Pressure",     ""},
};
// Each text is just the code written as digits, so the value and the shown text coincide from 0 to
// 5.
constexpr EnumEntry kModuleRange[] = {
    {0,    "0", ""},
    {1,    "1", ""},
    {2,    "2", ""},
    {3,    "3", ""},
    {4,    "4", ""},
    {5,    "5", ""},
};
// Zero means Enabled, so a cleared or zero-initialised byte shows the buttons as enabled.
constexpr EnumEntry kLocalKeysModeControl[] = {
    {0,    "Enabled",  ""},
    {1,    "Disabled", ""},
};
// Apart from 0 to 4, only Unknown at 252 is listed.
constexpr EnumEntry kModuleConfigurationType[] = {
    {0,    "Standard coplanar",             ""},
    {1,    "Standard threaded",             ""},
    {2,    "Level coplanar",                ""},
    {3,    "Reference class coplanar",      ""},
    {4,    "High temperature conventional", ""},
    {252,  "Unknown",                       ""},
};

// A construction code: label, help, class, handling and type, in this order.
constexpr VarDesc Code(std::string_view name, std::string_view label, std::string_view help, Handling handling,
                       std::span<const EnumEntry> entries, std::span<const Group> groups = order::kLabelHelpClassHandlingType) {
    // The designated initializers give every variable kDevice as its class, host::kEnumerated as
    // its type and a size of 1. The groups argument defaults to kLabelHelpClassHandlingType, so a
    // caller passes another order only when a group is absent or comes in another sequence. The
    // spans view namespace-scope arrays with static storage, so they stay valid; passing a
    // temporary array would leave them dangling.
    return {
        .name = name,
        .order = groups,
        .label = label,
        .help = help,
        .classFlags = kDevice,
        .handling = handling,
        .typeCode = host::kEnumerated,
        .size = 1,
        .enums = entries,
    };
}

// R and RW shorten the handling argument in the calls below.
constexpr Handling R = Handling::Read, RW = Handling::ReadWrite;

}  // namespace

// The writable codes pass RW and keep the default group order.
constexpr VarDesc flange_type_code = Code(
    "flange_type_code", "Process Connection",
    "Hardware that physically connects the process to the sensor.", RW, kFlangeType);
constexpr VarDesc flange_material_code = Code(
    "flange_material_code", "Process Connection Material",
    "Sensor flange material and process connector material.", RW, kFlangeMaterial);
constexpr VarDesc oring_material_code = Code(
    "oring_material_code", "O-ring Material",
    "Construction material for seal that exists between the module and flange.", RW, kOringMaterial);
// No help at all.
constexpr VarDesc meter_installation_code = Code(
    "meter_installation_code", "Meter Installation", "", RW, kMeterInstallation, order::kLabelClassHandlingType);
constexpr VarDesc drain_vent_material_code = Code(
    "drain_vent_material_code", "Drain/Vent Material",
    "Construction material of a removable plug that exists on the flange type that can be opened temporarily to "
    "remove unwanted process from the sensor area.", RW, kDrainVentMaterial);
// Like the other construction codes, this uses the default order with help before class and
// handling.
constexpr VarDesc remote_seal_type_code = Code(
    "remote_seal_type_code", "Seal Type",
    "Type of diaphragm seal connected to the field device. This field assumes if two remote seals are attached, they "
    "are the same type.", RW, kRemoteSealType);
// The handling comes before the class.
constexpr VarDesc remote_seal_fill_fluid_code = Code(
    "remote_seal_fill_fluid_code", "Fill Fluid",
    "Fluid material in the remote seal.", RW, kRemoteSealFillFluid, order::kLabelHelpHandlingClassType);
constexpr VarDesc remote_seal_isolator_material_code = Code(
    "remote_seal_isolator_material_code", "Diaphragm Material",
    "The construction material of the remote seal isolating diaphragm. This field assumes that if two remote seals are "
    "installed, both have the same material.", RW, kRemoteSealIsolatorMaterial);
constexpr VarDesc number_of_remote_seals_code = Code(
    "number_of_remote_seals_code", "Num of Remote Seals",
    "Physical quantity of the remote seals that are installed.", RW, kNumberOfRemoteSeals);
// This shares the label "Fill Fluid" with remote_seal_fill_fluid_code, so the two are told apart
// only by name and help. This one is read-only and uses a separate, shorter table.
constexpr VarDesc module_fill_fluid_code = Code(
    "module_fill_fluid_code", "Fill Fluid",
    "Fluid material in the sensor.", R, kModuleFillFluid);
constexpr VarDesc module_isolator_material_code = Code(
    "module_isolator_material_code", "Isolator Material",
    "Construction material of a part of the module type that comes in contact with the process.", R,
    kModuleIsolatorMaterial);
constexpr VarDesc module_type_code = Code(
    "module_type_code", "Measurement Type",
    "Type of measurement application this field device is intended to be used with.", R, kModuleType);
// The help refers to a number on the sensor, and this code only reads it.
constexpr VarDesc module_range_code = Code(
    "module_range_code", "Sensor Range",
    "Pressure range number located on the side of the sensor.", R, kModuleRange);
// This is the only writable code whose table starts at zero with no out-of-band entries.
constexpr VarDesc local_keys_mode_control_code = Code(
    "local_keys_mode_control_code", "Configuration Buttons",
    "Controls the mode (on or off) of the configuration buttons on the device. Configuration buttons are located on "
    "both the top of the housing (external) and on the LCD (internal).", RW, kLocalKeysModeControl);
// Read-only like the other module codes, and the last one defined in this file.
constexpr VarDesc module_configuration_type_code = Code(
    "module_configuration_type_code", "Configuration",
    "A manufacturer set field describing the functional configuration of the module assembly.", R,
    kModuleConfigurationType);

// clang-format on

}  // namespace items
