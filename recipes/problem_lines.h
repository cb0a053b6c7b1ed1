// Every reference problem line of the system, held whole, one row per problem position: the
// Nothing line and, for an expression that tests its item's kind, the kind line of its use site.
// A row is named after its DD file and position. The line format (file, a colon, the line
// right-aligned in 4, a comma, the column right-aligned in 3, a colon and a blank, the message)
// is checked for every row when it is compiled. The menus and the edit display keep their lines
// with them, in menus/problem_lines.h.
#pragma once

#include "recipes/reference.h"

namespace recipes::lines {

// Univ5_2: data items of the standard commands.
inline constexpr ProblemLines kUniv5_2_369_52{
    R"(00\\02\\0502\\Univ5_2.ddl: 369, 52: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 369, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_369_106{
    R"(00\\02\\0502\\Univ5_2.ddl: 369,106: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 369,106: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_415_52{
    R"(00\\02\\0502\\Univ5_2.ddl: 415, 52: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 415, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_415_106{
    R"(00\\02\\0502\\Univ5_2.ddl: 415,106: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 415,106: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_416_54{
    R"(00\\02\\0502\\Univ5_2.ddl: 416, 54: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 416, 54: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_416_110{
    R"(00\\02\\0502\\Univ5_2.ddl: 416,110: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 416,110: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_417_53{
    R"(00\\02\\0502\\Univ5_2.ddl: 417, 53: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 417, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_417_108{
    R"(00\\02\\0502\\Univ5_2.ddl: 417,108: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 417,108: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_418_55{
    R"(00\\02\\0502\\Univ5_2.ddl: 418, 55: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 418, 55: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_418_112{
    R"(00\\02\\0502\\Univ5_2.ddl: 418,112: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 418,112: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_506_52{
    R"(00\\02\\0502\\Univ5_2.ddl: 506, 52: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 506, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_507_52{
    R"(00\\02\\0502\\Univ5_2.ddl: 507, 52: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 507, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_508_52{
    R"(00\\02\\0502\\Univ5_2.ddl: 508, 52: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 508, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_509_52{
    R"(00\\02\\0502\\Univ5_2.ddl: 509, 52: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 509, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_510_52{
    R"(00\\02\\0502\\Univ5_2.ddl: 510, 52: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 510, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_533_52{
    R"(00\\02\\0502\\Univ5_2.ddl: 533, 52: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 533, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kUniv5_2_536_52{
    R"(00\\02\\0502\\Univ5_2.ddl: 536, 52: reference evaluates to Nothing)",
    R"(00\\02\\0502\\Univ5_2.ddl: 536, 52: reference must evaluate to variable)"};

// Cmn7_4: data items of the standard commands.
inline constexpr ProblemLines kCmn7_4_115_52{
    R"(00\\03\\0704\\Cmn7_4.ddl: 115, 52: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl: 115, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_120_52{
    R"(00\\03\\0704\\Cmn7_4.ddl: 120, 52: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl: 120, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1718_52{
    R"(00\\03\\0704\\Cmn7_4.ddl:1718, 52: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1718, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1722_82{
    R"(00\\03\\0704\\Cmn7_4.ddl:1722, 82: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1722, 82: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1771_52{
    R"(00\\03\\0704\\Cmn7_4.ddl:1771, 52: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1771, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1775_82{
    R"(00\\03\\0704\\Cmn7_4.ddl:1775, 82: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1775, 82: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1872_53{
    R"(00\\03\\0704\\Cmn7_4.ddl:1872, 53: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1872, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1873_53{
    R"(00\\03\\0704\\Cmn7_4.ddl:1873, 53: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1873, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1875_53{
    R"(00\\03\\0704\\Cmn7_4.ddl:1875, 53: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1875, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1876_53{
    R"(00\\03\\0704\\Cmn7_4.ddl:1876, 53: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1876, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1878_53{
    R"(00\\03\\0704\\Cmn7_4.ddl:1878, 53: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1878, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1879_53{
    R"(00\\03\\0704\\Cmn7_4.ddl:1879, 53: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1879, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1881_53{
    R"(00\\03\\0704\\Cmn7_4.ddl:1881, 53: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1881, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1882_53{
    R"(00\\03\\0704\\Cmn7_4.ddl:1882, 53: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1882, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1947_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:1947, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1947, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1952_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:1952, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1952, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1981_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:1981, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1981, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1982_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:1982, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1982, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1983_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:1983, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1983, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1984_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:1984, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1984, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1985_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:1985, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1985, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_1986_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:1986, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:1986, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_2009_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:2009, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:2009, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_2014_51{
    R"(00\\03\\0704\\Cmn7_4.ddl:2014, 51: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:2014, 51: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_3146_52{
    R"(00\\03\\0704\\Cmn7_4.ddl:3146, 52: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:3146, 52: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_3146_106{
    R"(00\\03\\0704\\Cmn7_4.ddl:3146,106: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:3146,106: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_3147_54{
    R"(00\\03\\0704\\Cmn7_4.ddl:3147, 54: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:3147, 54: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_3147_110{
    R"(00\\03\\0704\\Cmn7_4.ddl:3147,110: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:3147,110: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_3148_53{
    R"(00\\03\\0704\\Cmn7_4.ddl:3148, 53: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:3148, 53: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_3148_108{
    R"(00\\03\\0704\\Cmn7_4.ddl:3148,108: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:3148,108: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_3149_55{
    R"(00\\03\\0704\\Cmn7_4.ddl:3149, 55: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:3149, 55: reference must evaluate to variable)"};
inline constexpr ProblemLines kCmn7_4_3149_112{
    R"(00\\03\\0704\\Cmn7_4.ddl:3149,112: reference evaluates to Nothing)",
    R"(00\\03\\0704\\Cmn7_4.ddl:3149,112: reference must evaluate to variable)"};

// main.dd: the computed members of the dynamic-variable records and of the scaling record, and
// the unit variable of the range unit relation.
inline constexpr ProblemLines kMain_586_61{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd: 586, 61: "
    "reference evaluates to Nothing"};
inline constexpr ProblemLines kMain_594_67{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd: 594, 67: "
    "reference evaluates to Nothing"};
inline constexpr ProblemLines kMain_602_67{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd: 602, 67: "
    "reference evaluates to Nothing"};
inline constexpr ProblemLines kMain_610_67{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd: 610, 67: "
    "reference evaluates to Nothing"};
inline constexpr ProblemLines kMain_624_84{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd: 624, 84: "
    "reference evaluates to Nothing"};
inline constexpr ProblemLines kMain_675_40{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd: 675, 40: "
    "reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd: 675, 40: "
    "reference must evaluate to variables"};

}  // namespace recipes::lines
