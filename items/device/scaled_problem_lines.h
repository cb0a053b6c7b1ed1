// The reference problem lines of the two data-pair commands, held whole, one row per resolved
// X_DATA or Y_DATA entry: its Nothing line and its kind line. A row is named after its DD file
// and position; each is checked against the line format when it is compiled.
#pragma once

#include "recipes/reference.h"

namespace items::lines {

using recipes::ProblemLines;

// Each line whole on one source line.
// clang-format off

// write_scaled_data_pair: request X and Y, reply X and Y.
inline constexpr ProblemLines kPressureSpec_1811_46{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1811, 46: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1811, 46: reference must evaluate to variable"};
inline constexpr ProblemLines kPressureSpec_1812_46{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1812, 46: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1812, 46: reference must evaluate to variable"};
inline constexpr ProblemLines kPressureSpec_1819_46{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1819, 46: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1819, 46: reference must evaluate to variable"};
inline constexpr ProblemLines kPressureSpec_1820_46{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1820, 46: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1820, 46: reference must evaluate to variable"};

// scaled_data_pair: reply X and Y.
inline constexpr ProblemLines kPressureSpec_1854_46{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1854, 46: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1854, 46: reference must evaluate to variable"};
inline constexpr ProblemLines kPressureSpec_1856_46{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1856, 46: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1856, 46: reference must evaluate to variable"};

// clang-format on

}  // namespace items::lines
