// The menu descriptions against the registry: each registered menu is routed to the description
// of its own name, and every item that any entry names, in either outcome of a condition, is an
// item that the component registers with the kind the entry gives.
#include "frame/registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "menus/menus.h"

namespace {

using recipes::EntryItem;
using recipes::MenuEntry;

// A menu's expected name, its description and the routine the registry should hold for it.
struct Described {
    const char* name;
    const recipes::MenuDesc* desc;
    frame::ItemRoutine<host::IMenu> routine;
};

// Builds each row from one identifier: the stringized name, the address of the description and the
// routine instantiated for that same description, so the three cannot drift apart.
#define MENU(n) \
    { #n, &menus::n, &recipes::MenuRoutine < menus::n> }
// clang-format off
const Described kDescribed[] = {
    MENU(upload_variables),
    MENU(root_menu),
    MENU(hot_key),
    MENU(process_variables_root_menu),
    MENU(process_variables_root_wha_menu),
    MENU(device_status_hh_menu),
    MENU(device_information_hh_menu),
    MENU(device_information_alarm_levels_hh_menu),
    MENU(device_information_security_hh_menu),
    MENU(security_loi_hh_menu),
    MENU(device_root_menu),
    MENU(device_root_wha_menu),
    MENU(guided_setup_hh_menu),
    MENU(basic_setup_hh_menu),
    MENU(basic_setup_device_tagging_hh_menu),
    MENU(basic_setup_units_of_measure_damping_hh_menu),
    MENU(basic_setup_units_of_measure_hh_menu),
    MENU(basic_setup_variable_mapping_hh_menu),
    MENU(basic_setup_analog_output_hh_menu),
    MENU(guided_setup_configure_display_hh_menu),
    MENU(guided_setup_configure_burst_mode_hh_menu),
    MENU(manual_setup_hh_menu),
    MENU(manual_setup_process_variable_hh_menu),
    MENU(manual_setup_process_variable_pressure_hh_menu),
    MENU(manual_setup_process_variable_temperature_hh_menu),
    MENU(manual_setup_analog_output_hh_menu),
    MENU(analog_output_set_range_points_hh_menu),
    MENU(analog_output_sensor_limits_hh_menu),
    MENU(analog_output_readings_hh_menu),
    MENU(manual_setup_scaled_variable_hh_menu),
    MENU(scaled_data_pairs_hh_menu),
    MENU(manual_setup_configure_display_hh_menu),
    MENU(manual_setup_hart_hh_menu),
    MENU(manual_setup_hart_variable_mapping_hh_menu),
    MENU(manual_setup_hart_communication_settings_hh_menu),
    MENU(manual_setup_burst_mode_configuration_hh_menu),
    MENU(configure_burst_mode_variables_hh_menu),
    MENU(manual_setup_security_hh_menu),
    MENU(manual_setup_security_loi_hh_menu),
    MENU(manual_setup_device_information_hh_menu),
    MENU(device_information_identification_hh_menu),
    MENU(device_information_identification_hh_menu_ro),
    MENU(model_numbers_hh_menu),
    MENU(model_numbers_hh_menu_ro),
    MENU(device_information_revisions_hh_menu),
    MENU(sensor_information_hh_menu),
    MENU(manual_setup_sensor_information_hh_menu),
    MENU(flange_information_hh_menu),
    MENU(flange_information_hh_menu_ro),
    MENU(remote_seal_information_hh_menu),
    MENU(remote_seal_information_hh_menu_ro),
    MENU(alert_setup_hh_menu),
    MENU(alert_setup_alarm_saturation_hh_menu),
    MENU(diagnostic_root_menu),
    MENU(diagnostic_root_wha_menu),
    MENU(active_alerts_hh_menu),
    MENU(variables_hh_menu),
    MENU(variables_pressure_hh_menu),
    MENU(variables_scaled_variable_hh_menu),
    MENU(variables_analog_output_hh_menu),
    MENU(variables_percent_range_hh_menu),
    MENU(variables_sensor_temperature_hh_menu),
    MENU(maintenance_hh_menu),
    MENU(pressure_calibration_hh_menu),
    MENU(last_calibration_points_hh_menu),
    MENU(calibration_sensor_limits_hh_menu),
    MENU(simulate_hh_menu),
};
// clang-format on
#undef MENU

TEST(MenuRegistry, EachMenuIsRoutedToTheDescriptionOfItsName) {
    // The sizes must agree before the loop indexes Menus() by kDescribed's indices. ASSERT ends
    // the test on a mismatch instead of reading past the end.
    ASSERT_EQ(frame::Menus().size(), std::size(kDescribed));
    // The registry must list the menus in exactly the order of kDescribed, because rows are
    // compared pairwise by index.
    for (std::size_t i = 0; i < std::size(kDescribed); ++i) {
        // Compares the characters, not the pointers, so a name string stored elsewhere still
        // matches.
        EXPECT_STREQ(frame::Menus()[i].name, kDescribed[i].name);
        // Equal pointers mean the registered routine is the instantiation for this menu's own
        // description, not for another menu's.
        EXPECT_EQ(frame::Menus()[i].routine, kDescribed[i].routine) << kDescribed[i].name;
    }
    // Exactly one edit display is registered, and it must route to rerange's description.
    ASSERT_EQ(frame::EditDisplays().size(), 1u);
    EXPECT_EQ(frame::EditDisplays()[0].routine, &recipes::EditDisplayRoutine<menus::rerange>);
}

// Every registered name with its kinds, from the registry tables.
std::map<std::string, std::set<std::int32_t>> RegisteredKinds() {
    std::map<std::string, std::set<std::int32_t>> kinds;
    // Takes any table whose rows carry a name. A name that appears in several tables collects one
    // kind from each; for example, a name in Variables and Menus maps to {kVariableKind,
    // kMenuKind}.
    const auto add = [&](const auto& rows, std::int32_t kind) {
        for (const auto& r : rows) kinds[r.name].insert(kind);
    };
    add(frame::Variables(), host::kVariableKind);
    add(frame::Commands(), host::kCommandKind);
    add(frame::Menus(), host::kMenuKind);
    add(frame::EditDisplays(), host::kEditDisplayKind);
    add(frame::Methods(), host::kMethodKind);
    add(frame::RefreshRelations(), host::kRefreshRelationKind);
    add(frame::UnitRelations(), host::kUnitRelationKind);
    add(frame::Arrays(), host::kItemArrayKind);
    add(frame::Collections(), host::kCollectionKind);
    return kinds;
}

// Calls `f` for each entry, the entries of both outcomes of a condition included.
void Walk(std::span<const MenuEntry> entries, const std::function<void(const MenuEntry&)>& f) {
    for (const auto& e : entries) {
        // A conditional entry is never passed to f itself. Both branches are walked, nested
        // conditions included, so f sees only leaf entries. An empty span calls f zero times.
        if (e.condition) {
            Walk(e.condition->then, f);
            Walk(e.condition->otherwise, f);
        } else {
            f(e);
        }
    }
}

TEST(MenuRegistry, EveryEntryNamesARegisteredItemOfItsKind) {
    const auto registered = RegisteredKinds();
    const auto expectRegistered = [&](const std::string& where, std::string_view name, std::int32_t kind) {
        // The map's default comparator is not transparent, so the string_view key must be
        // converted before find.
        auto it = registered.find(std::string(name));
        // Fails both when the name is absent and when it is registered only under other kinds.
        EXPECT_TRUE(it != registered.end() && it->second.contains(kind))
            << where << ": " << name << " is not registered with kind " << kind;
    };
    // A resolved entry: its array and index variable are registered; the member is a record's.
    const auto expectResolvable = [&](const std::string& where, const EntryItem& item) {
        // The array and the index variable must each be registered with the matching kind. The
        // member is not looked up in the registry, only required to be non-empty.
        expectRegistered(where, item.expression.array, host::kItemArrayKind);
        expectRegistered(where, item.expression.index, host::kVariableKind);
        EXPECT_FALSE(item.expression.member.empty()) << where;
    };

    // Counts plain entries per kind. operator[] starts each new kind at zero.
    std::map<std::int32_t, int> plain;
    int resolved = 0;
    for (const auto& m : kDescribed) {
        Walk(m.desc->entries, [&](const MenuEntry& e) {
            // Resolved items are checked through their expression rather than their own name and
            // kind, and are only counted, not split by kind.
            if (e.item.Resolved()) {
                ++resolved;
                expectResolvable(m.name, e.item);
            } else {
                ++plain[e.item.kind];
                expectRegistered(m.name, e.item.name, e.item.kind);
            }
        });
    }
    // These four lookups insert their keys even when a count is zero. The size check below
    // therefore exceeds four only if some entry has a fifth kind, which is why it must come after
    // them.
    EXPECT_EQ(plain[host::kVariableKind], 154);
    EXPECT_EQ(plain[host::kMenuKind], 76);
    EXPECT_EQ(plain[host::kMethodKind], 20);
    EXPECT_EQ(plain[host::kEditDisplayKind], 1);
    EXPECT_EQ(plain.size(), 4u) << "an entry of another kind";
    // Twelve resolved entries across all menus, counting entries in both branches of every
    // condition.
    EXPECT_EQ(resolved, 12);

    // rerange's item lists are not menu entries. They are checked here without Walk, have no
    // conditions, and are not added to the counts above.
    for (const auto* list : {&menus::rerange.editItems, &menus::rerange.displayItems})
        for (const auto& item : *list) {
            // Each item follows the same split as menu entries: resolved items by their
            // expression, plain ones by name and kind.
            if (item.Resolved())
                expectResolvable("rerange", item);
            else
                expectRegistered("rerange", item.name, item.kind);
        }
}

}  // namespace
