// What decides a menu's entries at the moment of a request: the conditional groups and the
// resolved entries, each case computed on the same host objects one after the other, so that
// every answer also shows that nothing carries over from the request before; and a request
// repeated on one object, which replaces the entries instead of adding to them.
#include <gtest/gtest.h>

#include <map>

#include "frame/registry.h"
#include "tests/menus/fixture.h"

namespace menutest {
namespace {

using host::Variant;

// Each case sets one variable and then requests the menu, and the whole entry list is compared.
// For example, upload_variables with primary_variable_code = 0 ends in transfer_function, while
// with 2 it does not.
TEST(ConditionalEntries, FollowTheValueOfTheirVariableAtEachRequest) {
    // The menu to request, the variable its condition reads, the value set just before the
    // request, and every entry expected, written in EntryText's form.
    struct Case {
        const char* menu;
        const char* variable;
        Variant value;
        std::vector<std::string> entries;
    };
    // The entries upload_variables has whatever primary_variable_code holds; transfer_function is
    // appended only when the value compares equal to 0.
    const std::vector<std::string> upload = {"primary_variable_code (variable)", "pressure_units (variable)",
                                             "temperature_units (variable)"};
    // The entries of device_information_security_hh_menu; the LOI submenu follows only when
    // loi_meter_type compares equal to 1, so Integer(1) and Double(1.0) add it and 0 and 2 do not.
    const std::vector<std::string> security = {"write_protect (variable) [read only]",
                                               "external_buttons_assigment (variable) [read only]",
                                               "local_keys_mode_control_code (variable) [read only]"};
    // The manual-setup menu marks every entry display value, and only its first two read only, so
    // its base list differs from `security`.
    const std::vector<std::string> manualSecurity = {
        "write_protect (variable) [display value] [read only]",
        "external_buttons_assigment (variable) [display value] [read only]",
        "local_keys_mode_control_code (variable) [display value]"};
    // `v` is taken by value, so the shared base lists stay as they are; the extra entries go at
    // the end, where the conditional entries are expected.
    auto with = [](std::vector<std::string> v, std::initializer_list<std::string> more) {
        v.insert(v.end(), more);
        return v;
    };
    // At scaled_transfer_function 0 the fourth entry is scaled_offset; at 1 and also at 5,
    // squareRoot puts the two low-flow-cutoff entries in its place.
    const auto linear =
        std::vector<std::string>{"scaled_data_pairs_hh_menu (menu)", "scaled_units_string_long (variable) [read only]",
                                 "scaled_transfer_function (variable) [read only]",
                                 "scaled_offset (variable) [read only]", "configure_scaled_variable_method (method)"};
    const auto squareRoot = std::vector<std::string>{"scaled_data_pairs_hh_menu (menu)",
                                                     "scaled_units_string_long (variable) [read only]",
                                                     "scaled_transfer_function (variable) [read only]",
                                                     "scaled_low_flow_cutoff_mode (variable) [read only]",
                                                     "scaled_low_flow_cutoff (variable) [read only]",
                                                     "configure_scaled_variable_method (method)"};
    // scaled_data_pairs_hh_menu shows the second pair only at scaled_transfer_function 0.
    const auto firstPair = std::vector<std::string>{"scaled_point_x_1 (variable) [display value] [read only]",
                                                    "scaled_point_y_1 (variable) [display value] [read only]"};
    const auto bothPairs = with(firstPair, {"scaled_point_x_2 (variable) [display value] [read only]",
                                            "scaled_point_y_2 (variable) [display value] [read only]"});
    // Cases on one menu follow each other with changing values, so a stale entry from the request
    // before would show up; the 0, 1, 0 run on scaled_data_pairs_hh_menu checks that the pair
    // dropped at 1 comes back.
    const Case cases[] = {
        {"upload_variables", "primary_variable_code", Variant::Integer(0),
         with(upload, {"transfer_function (variable)"})},
        {"upload_variables", "primary_variable_code", Variant::Integer(2), upload},
        {"upload_variables", "primary_variable_code", Variant::Long(0), with(upload, {"transfer_function (variable)"})},
        {"upload_variables", "primary_variable_code", Variant::Integer(1), upload},
        // The comparison is numeric and follows the host's value rules: Empty counts as 0, Null
        // and text equal nothing.
        {"upload_variables", "primary_variable_code", Variant(), with(upload, {"transfer_function (variable)"})},
        {"upload_variables", "primary_variable_code", Variant::Null(), upload},
        {"upload_variables", "primary_variable_code", Variant::String("0"), upload},
        {"device_information_security_hh_menu", "loi_meter_type", Variant::Integer(1),
         with(security, {"security_loi_hh_menu (menu)"})},
        {"device_information_security_hh_menu", "loi_meter_type", Variant::Integer(0), security},
        {"device_information_security_hh_menu", "loi_meter_type", Variant::Integer(2), security},
        {"device_information_security_hh_menu", "loi_meter_type", Variant::Double(1.0),
         with(security, {"security_loi_hh_menu (menu)"})},
        {"manual_setup_security_hh_menu", "loi_meter_type", Variant::Integer(1),
         with(manualSecurity, {"manual_setup_security_loi_hh_menu (menu)"})},
        {"manual_setup_security_hh_menu", "loi_meter_type", Variant::Integer(2), manualSecurity},
        {"manual_setup_security_hh_menu", "loi_meter_type", Variant::Integer(0), manualSecurity},
        {"manual_setup_scaled_variable_hh_menu", "scaled_transfer_function", Variant::Integer(1), squareRoot},
        {"manual_setup_scaled_variable_hh_menu", "scaled_transfer_function", Variant::Integer(0), linear},
        {"manual_setup_scaled_variable_hh_menu", "scaled_transfer_function", Variant::Integer(5), squareRoot},
        {"scaled_data_pairs_hh_menu", "scaled_transfer_function", Variant::Integer(0), bothPairs},
        {"scaled_data_pairs_hh_menu", "scaled_transfer_function", Variant::Integer(1), firstPair},
        {"scaled_data_pairs_hh_menu", "scaled_transfer_function", Variant::Integer(0), bothPairs},
    };
    // One device serves every case; a value set stays set, so each case sets only the variable its
    // menu reads.
    Device d;
    // One menu object per menu name; operator[] gives a null pointer on the first use, so d.Menu
    // creates the object, and the assignment below keeps it for that menu's later cases.
    std::map<std::string, Ptr<memhost::Menu>> objects;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " with " + c.variable + " = " + c.value.Describe());
        d.SetValue(c.variable, c.value);
        auto& obj = objects[c.menu];
        obj = d.Menu(c.menu, obj);
        EXPECT_EQ(Entries(obj), c.entries);
    }
}

// Each case sets primary_variable_code, requests the menu, compares the slice of entries that
// starts at `first` and has the length of `resolved`, and compares the error-log lines this
// request wrote.
TEST(ResolvedEntries, FindTheMembersOfTheRecordOfTheCurrentIndex) {
    // A problem line at column 48 of the menu file with the Nothing message, as every failing
    // resolution below reports it.
    const auto at = [](int line) { return ProblemLine(kMenuFile, line, 48, kNothing); };
    struct Case {
        const char* menu;
        Variant index;
        std::size_t first;  // the position of the first resolved entry
        std::vector<std::string> resolved;
        std::vector<std::string> lines;
    };
    // Every resolved entry carries both qualifiers; an element that is Nothing still gives an
    // entry with those qualifiers, but with an empty reference.
    const std::string both = " (variable) [display value] [read only]";
    const std::string empty = "<empty> [display value] [read only]";
    // At kNoElement (3) neither array has an element, and each resolved entry is reported twice.
    // For example, sensor_information_hh_menu writes two lines each for 821 and 822. The
    // spelled-out first line shows the format: 821 in four places gives " 821" and 48 in three
    // gives " 48".
    const Case cases[] = {
        {"sensor_information_hh_menu", Variant::Integer(0), 4, {"pressure_usl" + both, "pressure_lsl" + both}, {}},
        {"sensor_information_hh_menu", Variant::Integer(2), 4, {"scaled_usl" + both, "scaled_lsl" + both}, {}},
        // 1 is no valid value of primary_variable_code, but deviceVariables has a record for it.
        {"sensor_information_hh_menu",
         Variant::Integer(1),
         4,
         {"sensor_temperature_usl" + both, "sensor_temperature_lsl" + both},
         {}},
        {"sensor_information_hh_menu",
         Variant::Integer(kNoElement),
         4,
         {empty, empty},
         {"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd: "
          "821, 48: reference evaluates to Nothing",
          at(821), at(822), at(822)}},
        {"manual_setup_sensor_information_hh_menu",
         Variant::Integer(2),
         3,
         {"scaled_usl" + both, "scaled_lsl" + both},
         {}},
        {"manual_setup_sensor_information_hh_menu",
         Variant::Integer(kNoElement),
         3,
         {empty, empty},
         {at(836), at(836), at(837), at(837)}},
        {"analog_output_sensor_limits_hh_menu",
         Variant::Integer(0),
         0,
         {"pressure_usl" + both, "pressure_lsl" + both, "pressure_minSpan" + both},
         {}},
        {"analog_output_sensor_limits_hh_menu",
         Variant::Integer(2),
         0,
         {"scaled_usl" + both, "scaled_lsl" + both, "scaled_minSpan" + both},
         {}},
        {"analog_output_sensor_limits_hh_menu",
         Variant::Integer(kNoElement),
         0,
         {empty, empty, empty},
         {at(423), at(423), at(424), at(424), at(425), at(425)}},
        {"calibration_sensor_limits_hh_menu",
         Variant::Integer(2),
         0,
         {"scaled_usl" + both, "scaled_lsl" + both, "scaled_minSpan" + both},
         {}},
        // A four-digit line fills its four places: no blank after the file's colon.
        {"calibration_sensor_limits_hh_menu",
         Variant::Integer(kNoElement),
         0,
         {empty, empty, empty},
         {"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd:"
          "1191, 48: reference evaluates to Nothing",
          at(1191), at(1192), at(1192), at(1193), at(1193)}},
        // The loop-current record names one variable for all three members: each is accepted.
        {"calibration_sensor_limits_hh_menu",
         Variant::Integer(245),
         0,
         {"dummy_variable_float" + both, "dummy_variable_float" + both, "dummy_variable_float" + both},
         {}},
        {"calibration_sensor_limits_hh_menu",
         Variant::Integer(0),
         0,
         {"pressure_usl" + both, "pressure_lsl" + both, "pressure_minSpan" + both},
         {}},
        {"process_variables_root_menu", Variant::Integer(2), 1, {"scaled_value" + both}, {}},
        {"process_variables_root_wha_menu",
         Variant::Integer(kNoElement),
         1,
         {empty},
         {ProblemLine(kMenuFile, 73, 48, kNothing), ProblemLine(kMenuFile, 73, 48, kNothing)}},
    };
    // Keeps each menu's entry count from its first request.
    Device d;
    std::map<std::string, Ptr<memhost::Menu>> objects;
    // try_emplace below stores a count only the first time a menu is seen, so each later request
    // is compared with that first count.
    std::map<std::string, std::size_t> sizes;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " with primary_variable_code = " + c.index.Describe());
        d.SetValue("primary_variable_code", c.index);
        // The count is taken after SetValue, so only lines written by this menu request count.
        const std::size_t before = d.h.ErrorLines().size();
        auto& obj = objects[c.menu];
        obj = d.Menu(c.menu, obj);
        const auto entries = Entries(obj);
        // ASSERT ends the whole test on failure, which keeps the slice below from reading past the
        // end of the entries.
        ASSERT_GE(entries.size(), c.first + c.resolved.size());
        EXPECT_EQ(std::vector<std::string>(entries.begin() + static_cast<std::ptrdiff_t>(c.first),
                                           entries.begin() + static_cast<std::ptrdiff_t>(c.first + c.resolved.size())),
                  c.resolved);
        EXPECT_EQ(d.LinesSince(before), c.lines);
        // Whatever the resolution gives, the menu keeps its number of entries.
        EXPECT_EQ(entries.size(), sizes.try_emplace(c.menu, entries.size()).first->second);
    }
}

// A repeated request on one host object gives the same menu again: a new list with one copy of
// the entries, the list of the first request left as it was.
TEST(MenuRequests, RepeatedOnOneObjectLeaveOneCopyOfTheEntries) {
    // These values pick the branches that add entries: code 0 adds transfer_function and selects
    // the pressure record, loi_meter_type 1 adds the LOI submenus, and scaled_transfer_function 0
    // gives the linear entries and both data pairs.
    Device d;
    d.SetValue("primary_variable_code", Variant::Integer(0));
    d.SetValue("loi_meter_type", Variant::Integer(1));
    d.SetValue("scaled_transfer_function", Variant::Integer(0));
    // Every menu that frame::Menus() lists is requested twice, each time on one fresh object.
    for (const auto& row : frame::Menus()) {
        SCOPED_TRACE(row.name);
        auto obj = d.Menu(row.name);
        const auto first = Entries(obj);
        // The first list is held so that, after the second request, the test can show that Items
        // is a different list and that the old list did not grow.
        const auto firstList = obj->items;
        d.Menu(row.name, obj);
        EXPECT_EQ(Entries(obj), first);
        EXPECT_NE(obj->items, firstList);
        // The old list still holds exactly the first request's entries, so the second request
        // appended nothing to it.
        EXPECT_EQ(std::dynamic_pointer_cast<memhost::MenuItemList>(firstList)->items.size(), first.size());
    }

    // The same check for the edit display: a second request on one object installs a new edit list
    // with one copy of the names.
    auto display = d.EditDisplay();
    const auto edit = display->editItems;
    d.EditDisplay(display);
    EXPECT_EQ(Names(display->editItems),
              std::vector<std::string>({"upperRange_value", "pressure_units", "lowerRange_value"}));
    EXPECT_EQ(Names(display->displayItems), std::vector<std::string>({"pressure_lsl", "pressure_usl"}));
    EXPECT_NE(display->editItems, edit);
}

// The edit list holds upperRange_value, the DIGITAL_UNITS member of the record pvVariables maps
// the code to, and lowerRange_value; the display list holds that record's LOWER then UPPER sensor
// limit. Code 2 maps to devScaled, so scaled_variable_units and the scaled limits appear.
TEST(EditDisplay, ShowsTheRangeValuesOfTheRecordMappedToThePrimaryVariable) {
    struct Case {
        std::int16_t code;
        std::vector<std::string> edit, display;
    };
    const Case cases[] = {
        {0, {"upperRange_value", "pressure_units", "lowerRange_value"}, {"pressure_lsl", "pressure_usl"}},
        {2, {"upperRange_value", "scaled_variable_units", "lowerRange_value"}, {"scaled_lsl", "scaled_usl"}},
    };
    Device d;
    // One display object is reused, so the second case also checks that the lists of the first are
    // replaced.
    auto display = d.h.New<memhost::EditDisplay>("EditDisplay");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        d.SetValue("primary_variable_code", Variant::Integer(c.code));
        d.EditDisplay(display);
        EXPECT_EQ(display->label, "Range Values");
        EXPECT_EQ(Names(display->editItems), c.edit);
        EXPECT_EQ(Names(display->displayItems), c.display);
    }
    // Both codes have a pvVariables element, so neither request writes a problem line.
    EXPECT_TRUE(d.h.ErrorLines().empty());
}

// The edit item also takes a write-as-one relation, a display item a variable only; any other
// kind gives the item's own kind line.
TEST(EditDisplay, EachListTakesTheKindsOfItsOwn) {
    // pvVariables is replaced so that element 0 is devOdd, whose members name a write-as-one
    // relation and a menu instead of variables.
    Device d;
    d.AddItem<memhost::WriteAsOneRelation>("WriteAsOneRelation", "wao", host::kWriteAsOneRelationKind);
    d.SetElements("pvVariables", {{0, {"", "devOdd", host::kCollectionKind}}});
    // The units member (wao) sits in the edit list, which accepts it; the lower limit (wao) and
    // the upper limit (a menu) sit in the display list, which takes variables only.
    d.SetMembers("devOdd", {{"DIGITAL_UNITS", "wao", host::kWriteAsOneRelationKind},
                            {"LOWER_SENSOR_LIMIT", "wao", host::kWriteAsOneRelationKind},
                            {"UPPER_SENSOR_LIMIT", "root_menu", host::kMenuKind}});
    d.SetValue("primary_variable_code", Variant::Integer(0));
    auto display = d.EditDisplay();
    // The write-as-one relation is accepted in the edit list, so its own name appears between the
    // range values.
    EXPECT_EQ(Names(display->editItems), std::vector<std::string>({"upperRange_value", "wao", "lowerRange_value"}));
    EXPECT_EQ(Names(display->displayItems), std::vector<std::string>({"<empty>", "<empty>"}));
    EXPECT_EQ(d.h.ErrorLines(), std::vector<std::string>({
                                    ProblemLine(kMainFile, 4857, 52, "reference must evaluate to variables"),
                                    ProblemLine(kMainFile, 4856, 52, "reference must evaluate to variables"),
                                }));
}

}  // namespace
}  // namespace menutest
