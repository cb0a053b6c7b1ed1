// Device-variable codes: the request codes of command 33, the mapping of the four dynamic
// variables, the one device variable of commands 52 to 55, and the burst settings.
#include "items/universal/universal.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kHart[] = {host::kHart};
constexpr std::int32_t kLocal[] = {host::kLocal};

// A device-variable code of the read request: no label, no help, no handling.
constexpr VarDesc RequestCode(std::string_view name) {
    return {
        .name = name,
        .order = order::kClassType,
        .classFlags = kLocal,
        .typeCode = host::kIndex,
        .size = 1,
        .indexedArray = "deviceVariables",
    };
}

// Which device variable a dynamic variable carries.
constexpr VarDesc MappingCode(std::string_view name, std::string_view label, std::string_view help,
                              std::string_view array) {
    return {
        .name = name,
        .order = order::kLabelHelpClassType,
        .label = label,
        .help = help,
        .classFlags = kHart,
        .typeCode = host::kIndex,
        .size = 1,
        .indexedArray = array,
    };
}

// A device variable of the burst message; written only, its handling stated last.
constexpr VarDesc BurstCode(std::string_view name, std::string_view label) {
    return {
        .name = name,
        .order = order::kLabelHelpClassTypeHandling,
        .label = label,
        .help = "Variable assignment for burst mode.",
        .classFlags = kHart,
        .handling = Handling::Write,
        .typeCode = host::kIndex,
        .size = 1,
        .indexedArray = "burstVariables",
    };
}

constexpr EnumEntry kBurstCommands[] = {
    {1,  "PV Only",           ""},
    {2,  "Percent of Range",  ""},
    {3,  "PV, SV, TV and QV", ""},
    {33, "Process Variables", ""},
    {48, "Device Status",     ""},
};

}  // namespace

constexpr VarDesc device_variable_code_1 = RequestCode("device_variable_code_1");
constexpr VarDesc device_variable_code_2 = RequestCode("device_variable_code_2");
constexpr VarDesc device_variable_code_3 = RequestCode("device_variable_code_3");
constexpr VarDesc device_variable_code_4 = RequestCode("device_variable_code_4");

constexpr VarDesc primary_variable_code = MappingCode(
    "primary_variable_code", "Primary Variable",
    "An index location, that indicates which Field Device dynamic variable has been mapped into the Primary Variable "
    "dynamic variable.",
    "pvVariables");
constexpr VarDesc secondary_variable_code = MappingCode(
    "secondary_variable_code", "Second Variable",
    "An index location, that indicates which Field Device dynamic variable has been mapped into the Second Variable "
    "dynamic variable.",
    "mappableVariables");
constexpr VarDesc tertiary_variable_code = MappingCode(
    "tertiary_variable_code", "Third Variable",
    "An index location, that indicates which Field Device dynamic variable has been mapped into the Third Variable "
    "dynamic variable.",
    "mappableVariables");
constexpr VarDesc quaternary_variable_code = MappingCode(
    "quaternary_variable_code", "Fourth Variable",
    "An index location, that indicates which Field Device dynamic variable has been mapped into the Fourth Variable "
    "dynamic variable.",
    "mappableVariables");

constexpr VarDesc device_variable_code{
    .name = "device_variable_code",
    .order = order::kLabelHelpClassType,
    .label = "Device Variable",
    .help = "Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is dynamic "
            "with respect to time, with no user input."
            "|fr|Index de groupe de variables dynamiques- Index identifiant une variable d'instrument qui varie en "
            "fonction du temps sans intervention de l'utilisateur."
            "|de|Index in Aufstellung dynamischer Variablen- ein Index zur Identifizierung einer Feldger?te Variablen, "
            "die ohne Zutun des Bedieners sich ?ndern kann.",
    .classFlags = kLocal,
    .typeCode = host::kIndex,
    .size = 1,
    .indexedArray = "deviceVariables",
};

constexpr VarDesc burst_variable_code_1 = BurstCode("burst_variable_code_1", "First and Trigger Variable");
constexpr VarDesc burst_variable_code_2 = BurstCode("burst_variable_code_2", "Second Variable");
constexpr VarDesc burst_variable_code_3 = BurstCode("burst_variable_code_3", "Third Variable");
constexpr VarDesc burst_variable_code_4 = BurstCode("burst_variable_code_4", "Fourth Variable");

constexpr VarDesc burst_command_number{
    .name = "burst_command_number",
    .order = order::kLabelHelpClassTypeHandling,
    .label = "Message 1 Content",
    .help = "Message content for burst mode.",
    .classFlags = kHart,
    .handling = Handling::Write,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kBurstCommands,
};

// clang-format on

}  // namespace items
