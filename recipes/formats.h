// The two conditional format choices that FLOAT variables share: the pressure format table and
// the magnitude format ladder. Each reads the values it depends on afresh through the kernel,
// every read with a new item reference, and gives one fixed-point format string. A variable
// names a chooser for its display format and, where its edit format follows the same choice, for
// its edit format too; each format is a run of its own with all its reads (recipes/variable.h).
#pragma once

#include <string>

#include "host/component.h"

namespace recipes {

// A conditional format: the format string for the current values of what it depends on.
using FormatChooser = std::string (*)(const host::Ptr<host::IKernel>&);

// The pressure format table: module_type_code selects the sub-table (0: ranges 0 to 5; any other
// value: ranges 1 to 5), module_range_code the row and pressure_units the column. A range without
// a row gives "12.6f" without reading the unit; a unit without a column gives "12.6f".
std::string ChoosePressureFormat(const host::Ptr<host::IKernel>& kernel);

// The magnitude format ladder over scaled_point_y_1 and scaled_point_y_2: "8.5f" while neither
// lies beyond +-1, then one decimal fewer for each step to +-10000, and "8.f" beyond that. Every
// step reads y2, y1, y1, y2 and makes all four comparisons; a step whose result is Null ends it.
std::string ChooseMagnitudeFormat(const host::Ptr<host::IKernel>& kernel);

}  // namespace recipes
