// The three top menus: "Write Variables", which the host opens for its standard menu entries 1 and
// 2; the root "Online", for entry 3; and the hot key, whose one entry is the edit display.
#include "menus/menu_rows.h"

namespace menus {

using namespace recipes;

// clang-format off

// upload_variables
constexpr MenuEntry kPvIsPressure[] = {
    Variable("transfer_function"),
};
constexpr MenuCondition kIfPvIsPressure{"primary_variable_code", 0, kPvIsPressure};
constexpr MenuEntry kUploadVariables[] = {
    Variable("primary_variable_code"),
    Variable("pressure_units"),
    Variable("temperature_units"),
    If(kIfPvIsPressure),
};
constexpr MenuDesc upload_variables{"Write Variables", kUploadVariables};

// root_menu
constexpr MenuEntry kRootMenu[] = {
    Menu("process_variables_root_menu"),
    Menu("device_root_menu"),
    Menu("diagnostic_root_menu"),
};
constexpr MenuDesc root_menu{"Online" "|fr|Exploitation" "|de|Online" "|kt|onnrainn", kRootMenu};

// hot_key
constexpr MenuEntry kHotKey[] = {
    EditDisplay("rerange"),
};
constexpr MenuDesc hot_key{"Hot key" "|fr|Touche rapide" "|de|Blitztaste" "|kt|holtutoki-", kHotKey};

// clang-format on

}  // namespace menus
