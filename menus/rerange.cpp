// The edit display "Range Values": the two range values to edit together with the units of the
// record mapped to the primary variable, and that record's sensor limits shown beside them.
#include "menus/menu_rows.h"

namespace menus {

using namespace recipes;

namespace {

// pvVariables[primary_variable_code].MEMBER: a member of the record mapped to the primary variable.
constexpr EntryItem PvVariables(std::string_view member, const ProblemLines& lines) {
    return {.expression = {"pvVariables", "primary_variable_code", member, lines}};
}

}  // namespace

// clang-format off
constexpr EntryItem kRerangeEditItems[] = {
    {.name = "upperRange_value"},
    PvVariables("DIGITAL_UNITS", lines::kMain_4852_52),
    {.name = "lowerRange_value"},
};
constexpr EntryItem kRerangeDisplayItems[] = {
    PvVariables("LOWER_SENSOR_LIMIT", lines::kMain_4856_52),
    PvVariables("UPPER_SENSOR_LIMIT", lines::kMain_4857_52),
};
// clang-format on

constexpr EditDisplayDesc rerange{"Range Values", kRerangeEditItems, kRerangeDisplayItems};

}  // namespace menus
