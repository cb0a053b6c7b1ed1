// The records of the pressure and the temperature device variables and the unit relations of the
// temperature and the scaled variable: what the host sees, call by call, for devPressure (the
// temperature relation's transcript stands with the other relations'), and what the others leave
// on the host's objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/records/expected.h"

namespace commands_test {
namespace {

// One row of the expected pressure record: the member's name, the variable it refers to, and its
// description and help text. An empty string means the member carries an empty text, which the
// expected transcript still includes.
struct MemberRow {
    const char* name;
    const char* variable;
    const char* description;
    const char* help;
};

// The rows follow the order in which the members must appear in the transcript, because the test
// compares the log line by line. The multi-language texts are kept exactly as the record holds
// them.
const MemberRow kPressureMembers[] = {
    {"DIGITAL_VALUE", "pressure_value", "", ""},
    {"DIGITAL_UNITS", "pressure_units", "Units", ""},
    {"DATA_QUALITY", "pressure_data_quality", "", ""},
    {"LIMIT_STATUS", "pressure_limit_status", "", ""},
    {"DEVICE_FAMILY_STATUS", "pressure_family_status", "", ""},
    {"CLASSIFICATION", "pressure_classification", "", ""},
    {"DEVICE_FAMILY", "pressure_family", "", ""},
    {"UPPER_SENSOR_LIMIT", "pressure_usl", "Upper Limit", ""},
    {"LOWER_SENSOR_LIMIT", "pressure_lsl", "Lower Limit", ""},
    {"MINIMUM_SPAN", "pressure_minSpan", "Minimum Span", ""},
    {"DAMPING_VALUE", "pressure_damping", "", ""},
    {"SENSOR_SERIAL_NUMBER", "pressure_serialNum", "", ""},
    {"TRIM_POINT_UNITS", "pressure_trim_units", "Trim unit|fr|Unit? ajustage|de|Abgleicheinheit|kt|torimu tanni",
     "Sensor Trim Unit- Unit associated with the Sensor Lower Trim and Sensor Upper Trim.|fr|Unit? d'ajustage de "
     "capteur- Unit? associ?e aux points d'ajustage sup?rieur et inf?rieur du capteur.|de|Einheit Sensorabgleich- "
     "Einheit verwendet beim oberen und unteren Sensorabgleich.|kt|sennsa-torimu tanni - sennsa- .b.Lower/Upper "
     ".e.torimudesiyousareru tanninokotodesu."},
    {"LOWER_TRIM_POINT", "pressure_lower_trim_point", "Lower trim",
     "Lower Trim Point- Applied process input at which the last lower trim of the device variable was performed."},
    {"UPPER_TRIM_POINT", "pressure_upper_trim_point", "Upper trim",
     "Upper Trim Point- Applied process input at which the last upper trim of the device variable was performed."},
    {"TRIM_POINT_SUPPORT", "pressure_trim_support", "Trim support",
     "Trim Points Supported- Indicates the trim points that are supported by the device variable during a trim "
     "procedure."},
    {"MINIMUM_LOWER_TRIM_POINT", "pressure_minimumLTP", "Min lower trim",
     "Minimum Lower Trim Point- The lowest applied process value that can be used duirng a low trim procedure (ie, no "
     "value lower than this will be accepted by the instrument)."},
    {"MAXIMUM_LOWER_TRIM_POINT", "pressure_maximumLTP", "Max lower trim",
     "Maximum Lower Trim Point- The highest applied process value that can be used duirng a low trim procedure (ie, no "
     "value higher than this will be accepted by the instrument)."},
    {"MINIMUM_UPPER_TRIM_POINT", "pressure_minimumUTP", "Min upper trim",
     "Minimum Upper Trim Point- The lowest applied process value that can be used duirng a high trim procedure (ie, no "
     "value lower than this will be accepted by the instrument)."},
    {"MAXIMUM_UPPER_TRIM_POINT", "pressure_maximumUTP", "Max upper trim",
     "Maximum Upper Trim Point- The highest applied process value that can be used duirng a high trim procedure (ie, "
     "no value higher than this will be accepted by the instrument)."},
    {"MINIMUM_TRIM_DIFFERENTIAL", "pressure_minimum_trim_diff", "Min trim diff",
     "Minimum Trim Differential- The minimum acceptable difference between the upper and lower trim points."},
    {"ALERT_MODE", "pressure_alert_mode", "", ""},
    {"ALERT_UNITS", "pressure_alert_units", "", ""},
    {"ALERT_HI_LEVEL", "pressure_alert_hi_level", "", ""},
    {"ALERT_LOW_LEVEL", "pressure_alert_low_level", "", ""},
};

// The label, a new member list, then each member made whole and appended before the next; no
// help on the record, and no variable read or resolved.
TEST(RecordTranscript, DevPressureNamesItsTwentyFiveVariables) {
    Registered r;
    // Runs ComputeCollectionAttrs for devPressure through the shared request helper, so every call
    // the host receives ends up in r.h's log.
    Request<host::ICollection>(r, "Collection", "devPressure", &host::IDDDataModel::ComputeCollectionAttrs);

    // The object under test is expected to be the first collection created, so every expected line
    // is prefixed with this name.
    const std::string c = "Collection#1";
    // These three lines must come before any member lines. The member list is created and attached
    // to the collection before the first member is added.
    Lines want{c + " ICollection.Label = \"Pressure\"", "create MemberList -> MemberList#1",
               c + " ICollection.Members = MemberList#1"};
    // Running member count, starting at 1. It is passed as both index arguments of FixedMember, so
    // the first row yields member 1 and the last yields member 25.
    int n = 0;
    for (const auto& m : kPressureMembers) {
        ++n;
        Append(want, FixedMember(c, n, n, m.name, m.variable, host::kVariableKind, m.description, m.help));
    }
    // Checks the table size on its own, so that adding or dropping a row shows up as a count
    // failure as well as a transcript mismatch.
    EXPECT_EQ(n, 25);
    // The comparison covers the whole renumbered log. Any extra, missing or reordered host call
    // fails the test, including a help assignment or a kernel lookup.
    EXPECT_EQ(Renumbered(r.h.Log().Lines()), want);
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// ---- what the others leave on the host's objects ------------------------------------------------

std::string Described(const Ptr<host::ICollectionMember>& m) {
    // Flattens one member into "name=variable:kind|description|help". Unset optional fields print
    // as "?" and an unset kind prints as -1, so an empty text stays distinguishable from a missing
    // one.
    auto cm = As<memhost::CollectionMember>(m);
    auto ref = As<memhost::ItemRef>(cm->reference);
    return cm->name.value_or("?") + "=" + ref->name.value_or("?") + ":" + std::to_string(ref->kind.value_or(-1)) + "|" +
           cm->description.value_or("?") + "|" + cm->help.value_or("?");
}

// Whether a request asked the kernel for anything.
bool Resolves(const Lines& lines) {
    // True as soon as any logged line contains "IKernel.". An empty log yields false.
    return std::any_of(lines.begin(), lines.end(),
                       [](const auto& l) { return l.find("IKernel.") != std::string::npos; });
}

// The temperature record shares the member names of the pressure record, without the trim members,
// with no help on any member and a description on three.
TEST(DeviceRecords, DevTemperatureNamesItsSixteenVariables) {
    Registered r;
    auto obj = r.h.New<memhost::Collection>("Collection");
    // Presets a help text so the test can show that computing a record without help leaves the
    // host's existing value untouched.
    obj->help = "kept";
    // The model receives the interface pointer, while obj keeps the concrete type so the test can
    // read label, help and members directly.
    Ptr<host::ICollection> o = obj;
    std::string name = "devTemperature";
    r.model.ComputeCollectionAttrs(r.h.Kernel(), r.h.ComponentModel(), name, o);

    EXPECT_EQ(obj->label, "Sensor Temperature");
    EXPECT_EQ(obj->help, "kept");
    Lines members;
    // Walks the member list in the order the model filled it, so the expected vector also checks
    // member order.
    for (const auto& m : As<memhost::MemberList>(obj->members)->items) members.push_back(Described(m));
    // The trailing "||" means each description and help was set to an empty string rather than
    // left unset, which would print "?". Only the three limit and span members carry text.
    EXPECT_EQ(members, (Lines{
                           "DIGITAL_VALUE=temperature_value:0||",
                           "DIGITAL_UNITS=temperature_units:0||",
                           "DATA_QUALITY=temperature_data_quality:0||",
                           "LIMIT_STATUS=temperature_limit_status:0||",
                           "DEVICE_FAMILY_STATUS=temperature_family_status:0||",
                           "CLASSIFICATION=temperature_classification:0||",
                           "DEVICE_FAMILY=temperature_family:0||",
                           "UPPER_SENSOR_LIMIT=sensor_temperature_usl:0|Upper Limit|",
                           "LOWER_SENSOR_LIMIT=sensor_temperature_lsl:0|Lower Limit|",
                           "MINIMUM_SPAN=temperature_minSpan:0|Minimum Span|",
                           "DAMPING_VALUE=temperature_damping:0||",
                           "SENSOR_SERIAL_NUMBER=temperature_serialNum:0||",
                           "ALERT_MODE=temperature_alert_mode:0||",
                           "ALERT_UNITS=temperature_alert_units:0||",
                           "ALERT_HI_LEVEL=temperature_alert_hi_level:0||",
                           "ALERT_LOW_LEVEL=temperature_alert_low_level:0||",
                       }));
    // The record is built from its name alone; no line of the log may mention the kernel.
    EXPECT_FALSE(Resolves(r.h.Log().Lines()));
}

// A unit relation by its name alone: the custom unit is the unit of five scaled values, not of the
// damping.
TEST(DeviceRecords, ScaledUnitsRefreshIsTheUnitRelationOfTheCustomUnit) {
    Registered r;
    auto obj = r.h.New<memhost::UnitRelation>("UnitRelation");
    Ptr<host::IUnitRelation> o = obj;
    std::string name = "scaled_units_refresh";
    r.model.ComputeUnitSpecifier(r.h.Kernel(), r.h.ComponentModel(), name, o);

    // The unit variable is checked by name only, through RefName.
    EXPECT_EQ(RefName(obj->unitVariable), "scaled_variable_units");
    Lines dependents;
    for (const auto& d : As<memhost::ReferenceList>(obj->dependents)->items) {
        // Every dependent must be a reference to a variable, not to any other kind of item.
        EXPECT_EQ(As<memhost::ItemRef>(d)->kind, host::kVariableKind);
        dependents.push_back(RefName(d));
    }
    // Exact list in exact order: five scaled values. A sixth dependent or a different order fails
    // the test.
    EXPECT_EQ(dependents,
              (Lines{"scaled_value", "scaled_usl", "scaled_lsl", "scaled_minSpan", "scaled_low_flow_cutoff"}));
    // As with the temperature record, building the relation must not reach the kernel.
    EXPECT_FALSE(Resolves(r.h.Log().Lines()));
}

}  // namespace
}  // namespace commands_test
