// The reference problem lines of the device-variable arrays (the elements that follow the
// current mapping codes) and of the transmitter-alert commands (the alert settings of the
// device variable that device_variable_alert_code selects), held whole, one row per resolved
// entry. A row is named after its DD file and position; each is checked against the line format
// when it is compiled.
#pragma once

#include "recipes/reference.h"

namespace items::lines {

using recipes::ProblemLines;

// Each line whole on one source line.
// clang-format off

// The main file: elements 246 to 249 of deviceVariables and burstVariables. An element tests no
// kind, so a row holds its Nothing line alone.
inline constexpr ProblemLines kMain_2202_38{"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:2202, 38: reference evaluates to Nothing"};
// Second uses this row for element 247 of deviceVariables, which resolves through
// secondary_variable_code into mappableVariables; it is the Nothing line that Computed carries for
// that element.
inline constexpr ProblemLines kMain_2203_44{"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:2203, 44: reference evaluates to Nothing"};
// Third uses this row for element 248 of deviceVariables, which resolves through
// tertiary_variable_code. Each array picks its rows by name, so renaming a row means renaming its
// use in device_variable_arrays.cpp too.
inline constexpr ProblemLines kMain_2204_44{"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:2204, 44: reference evaluates to Nothing"};
// Fourth uses this row for element 249 of deviceVariables, which resolves through
// quaternary_variable_code into mappableVariables.
inline constexpr ProblemLines kMain_2205_44{"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:2205, 44: reference evaluates to Nothing"};
// Primary uses this row for element 246 of burstVariables. That element resolves through
// primary_variable_code into pvVariables, which holds only pressure and the scaled variable, not
// the five records of mappableVariables.
inline constexpr ProblemLines kMain_2224_38{"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:2224, 38: reference evaluates to Nothing"};
// This row serves element 247 of burstVariables. deviceVariables and burstVariables have separate
// rows for the same mapping code because an element's line is that of the array it stands in.
inline constexpr ProblemLines kMain_2225_44{"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:2225, 44: reference evaluates to Nothing"};
// This row serves element 248 of burstVariables, through tertiary_variable_code.
inline constexpr ProblemLines kMain_2226_44{"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:2226, 44: reference evaluates to Nothing"};
// This row serves element 249 of burstVariables and is the last main row. Code 250 follows it in
// that array as a plain RecordRef and needs no row.
inline constexpr ProblemLines kMain_2227_44{"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:2227, 44: reference evaluates to Nothing"};

// The pressure-specific file: the alert members in commands 145 to 147, data items that must be
// variables.
inline constexpr ProblemLines kPressureSpec_1136_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1136, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1136, 56: reference must evaluate to variable"};
// Each pressure-spec row holds two lines, where a main row holds one. The member may resolve to
// Nothing, or to an item that is not a variable, and each case has its own line, with the Nothing
// line first.
inline constexpr ProblemLines kPressureSpec_1137_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1137, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1137, 56: reference must evaluate to variable"};
inline constexpr ProblemLines kPressureSpec_1138_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1138, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1138, 56: reference must evaluate to variable"};
// The file name, position and message of both lines must stay the same, since the row is named
// after that file and position.
inline constexpr ProblemLines kPressureSpec_1139_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1139, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1139, 56: reference must evaluate to variable"};
// This row starts a second run of positions in the same file; its lines keep the same two-part
// form as the rows above.
inline constexpr ProblemLines kPressureSpec_1160_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1160, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1160, 56: reference must evaluate to variable"};
inline constexpr ProblemLines kPressureSpec_1161_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1161, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1161, 56: reference must evaluate to variable"};
inline constexpr ProblemLines kPressureSpec_1162_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1162, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1162, 56: reference must evaluate to variable"};
// Each row is checked against the line format when it is compiled, so an edit to either string
// must keep the file, the position and the message in that shape.
inline constexpr ProblemLines kPressureSpec_1168_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1168, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1168, 56: reference must evaluate to variable"};
inline constexpr ProblemLines kPressureSpec_1169_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1169, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1169, 56: reference must evaluate to variable"};
inline constexpr ProblemLines kPressureSpec_1170_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1170, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1170, 56: reference must evaluate to variable"};
// This row has the same two lines as every pressure-spec row, differing only in its position.
inline constexpr ProblemLines kPressureSpec_1200_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1200, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1200, 56: reference must evaluate to variable"};
// This is the last pressure-spec row. An added alert member needs its own row in the same two-line
// form, named after its file and position.
inline constexpr ProblemLines kPressureSpec_1206_56{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1206, 56: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:1206, 56: reference must evaluate to variable"};

// clang-format on

}  // namespace items::lines
