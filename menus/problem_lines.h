// The reference problem lines of the menus and the edit display, held whole, one row per
// resolved entry: the Nothing line and the kind line of the entry's use site. A row is named
// after its DD file and position; each is checked against the line format when it is compiled.
#pragma once

#include "recipes/reference.h"

namespace menus::lines {

using recipes::ProblemLines;

// Each line whole on one source line.
// clang-format off

// The menu file: resolved menu entries.
inline constexpr ProblemLines kMenuBasic_56_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:  56, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:  56, 48: reference must evaluate to variables, menus, edit displays, or methods "};
// Same two lines as kMenuBasic_56_48 but with the position 73, 48; it belongs to the resolved
// entry of process_variables_root_wha_menu, as 56, 48 belongs to process_variables_root_menu.
inline constexpr ProblemLines kMenuBasic_73_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:  73, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:  73, 48: reference must evaluate to variables, menus, edit displays, or methods "};
// The source line number sits right-aligned in four columns after the colon that follows the file
// name: 423 is written with one leading space, 56 with two, 1191 with none; keep that padding when
// adding a row.
inline constexpr ProblemLines kMenuBasic_423_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 423, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 423, 48: reference must evaluate to variables, menus, edit displays, or methods "};
// Each kind line of a menu-file row ends with a space after "methods"; the lines are held whole,
// so that space is part of the text and stays.
inline constexpr ProblemLines kMenuBasic_424_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 424, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 424, 48: reference must evaluate to variables, menus, edit displays, or methods "};
// In each row the first line reports that the reference evaluates to Nothing and the second names
// the kinds the use site accepts; both lines share the same file and position prefix.
inline constexpr ProblemLines kMenuBasic_425_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 425, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 425, 48: reference must evaluate to variables, menus, edit displays, or methods "};
// Rows 821 and 822, like 836 and 837 below, come in consecutive pairs at column 48, the column
// every menu-file row shares.
inline constexpr ProblemLines kMenuBasic_821_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 821, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 821, 48: reference must evaluate to variables, menus, edit displays, or methods "};
inline constexpr ProblemLines kMenuBasic_822_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 822, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 822, 48: reference must evaluate to variables, menus, edit displays, or methods "};
inline constexpr ProblemLines kMenuBasic_836_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 836, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 836, 48: reference must evaluate to variables, menus, edit displays, or methods "};
inline constexpr ProblemLines kMenuBasic_837_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 837, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: 837, 48: reference must evaluate to variables, menus, edit displays, or methods "};
// Rows 1191, 1192 and 1193 go with the upper sensor limit, lower sensor limit and minimum span
// entries of calibration_sensor_limits_hh_menu, in that order.
inline constexpr ProblemLines kMenuBasic_1191_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:1191, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:1191, 48: reference must evaluate to variables, menus, edit displays, or methods "};
inline constexpr ProblemLines kMenuBasic_1192_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:1192, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:1192, 48: reference must evaluate to variables, menus, edit displays, or methods "};
// Row for MINIMUM_SPAN, the last resolved entry of the sensor limits menu.
inline constexpr ProblemLines kMenuBasic_1193_48{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:1193, 48: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:1193, 48: reference must evaluate to variables, menus, edit displays, or methods "};

// The main file: the edit display's resolved edit item and display items.
inline constexpr ProblemLines kMain_4852_52{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:4852, 52: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:4852, 52: reference must evaluate to variables or write as one relations"};
// Belongs to the LOWER_SENSOR_LIMIT display item of rerange; unlike the edit item's row above,
// whose kind line also allows write as one relations, a display item accepts variables only, and
// this kind line ends without a trailing space.
inline constexpr ProblemLines kMain_4856_52{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:4856, 52: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:4856, 52: reference must evaluate to variables"};
// Belongs to the UPPER_SENSOR_LIMIT display item of rerange; like every main-file row it sits at
// column 52, against 48 in the menu file.
inline constexpr ProblemLines kMain_4857_52{
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:4857, 52: reference evaluates to Nothing",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:4857, 52: reference must evaluate to variables"};

// clang-format on

}  // namespace menus::lines
