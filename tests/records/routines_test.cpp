// Records, item arrays and unit relations as the host holds them after a request: what their
// computed references resolve to for the current mapping codes, what is reported when they do
// not, what a routine leaves alone, and that a second request replaces every list.
#include <gtest/gtest.h>

#include <functional>

#include "frame/registry.h"
#include "tests/commands/fixture.h"

namespace commands_test {
namespace {

using Lines = std::vector<std::string>;

// Every expected report begins with this source path, then a position and the message.
#define MAIN_DD "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd"

// The device-variable arrays and records that the computed references resolve through, as the
// host holds them; the mapping codes are set by each test.
class Mapped : public ::testing::Test {
protected:
    // Registers the three arrays and four records the computed references pass through.
    // pvVariables holds only indexes 0 and 2, deviceVariables also holds 9 for devPercentRange,
    // and each record carries at most a DIGITAL_UNITS member: a variable for devPressure and
    // devScaled, a menu for devAO and none for devPercentRange.
    void SetUp() override {
        const Member pressure{"", "devPressure", host::kCollectionKind};
        const Member temperature{"", "devTemperature", host::kCollectionKind};
        const Member scaled{"", "devScaled", host::kCollectionKind};
        const Member percent{"", "devPercentRange", host::kCollectionKind};
        const Member ao{"", "devAO", host::kCollectionKind};
        r.SetElements("pvVariables", {{0, pressure}, {2, scaled}});
        r.SetElements("mappableVariables", {{0, pressure}, {1, temperature}, {2, scaled}, {244, percent}, {245, ao}});
        r.SetElements("deviceVariables",
                      {{0, pressure}, {1, temperature}, {2, scaled}, {244, percent}, {245, ao}, {9, percent}});
        r.SetMembers("devPressure", {{"DIGITAL_UNITS", "pressure_units", host::kVariableKind}});
        r.SetMembers("devScaled", {{"DIGITAL_UNITS", "scaled_variable_units", host::kVariableKind}});
        r.SetMembers("devAO", {{"DIGITAL_UNITS", "root_menu", host::kMenuKind}});  // a unit that is no variable
        r.SetMembers("devPercentRange", {});                                       // no DIGITAL_UNITS at all
        // The unit items are registered under their kinds, so a resolved unit has an own reference
        // that OwnReference can find.
        for (const char* v : {"pressure_units", "scaled_variable_units"}) r.Item<host::IDDItem>(v, host::kVariableKind);
        r.Item<host::IDDItem>("root_menu", host::kMenuKind);
        // All four codes start at 0, so each dynamic-variable record maps to devPressure until a
        // test sets another code.
        for (const char* code :
             {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code", "quaternary_variable_code"})
            r.SetValue(code, host::Variant::Integer(0));
    }

    // Requests the named record; passing obj makes a second request on the same host object,
    // otherwise a fresh Collection is used.
    Ptr<memhost::Collection> Record(const std::string& name, Ptr<memhost::Collection> obj = nullptr) {
        if (!obj) obj = r.h.New<memhost::Collection>("Collection");
        Ptr<host::ICollection> o = obj;
        std::string n = name;
        r.model.ComputeCollectionAttrs(r.h.Kernel(), r.h.ComponentModel(), n, o);
        return obj;
    }

    // Requests the named unit relation through ComputeUnitSpecifier, with the same choice of a
    // given or a fresh host object.
    Ptr<memhost::UnitRelation> Relation(const std::string& name, Ptr<memhost::UnitRelation> obj = nullptr) {
        if (!obj) obj = r.h.New<memhost::UnitRelation>("UnitRelation");
        Ptr<host::IUnitRelation> o = obj;
        std::string n = name;
        r.model.ComputeUnitSpecifier(r.h.Kernel(), r.h.ComponentModel(), n, o);
        return obj;
    }

    // The registered item's own reference object, which a resolved reference hands on.
    Ptr<host::IItemRef> OwnReference(const std::string& name, std::int32_t kind) {
        // Found by name and kind, so root_menu is found only when asked for as a menu.
        return std::dynamic_pointer_cast<memhost::ItemBase>(r.h.GetCore().Find(name, kind))->reference;
    }

    // A fresh host and registry for each test, filled by SetUp.
    Registered r;
};

// A member as text: "NAME=item" ("NAME=<unset>" without a reference), then "|description|help".
std::vector<std::string> Members(const Ptr<memhost::Collection>& c) {
    // A reference is read only when one is set; a missing description or help prints as ?.
    std::vector<std::string> out;
    for (const auto& m : As<memhost::MemberList>(c->members)->items) {
        auto cm = As<memhost::CollectionMember>(m);
        out.push_back(*cm->name + "=" + (cm->referenceSet ? RefName(cm->reference) : "<unset>") + "|" +
                      cm->description.value_or("?") + "|" + cm->help.value_or("?"));
    }
    return out;
}

// The one member of that name.
Ptr<memhost::CollectionMember> MemberNamed(const Ptr<memhost::Collection>& c, const std::string& name) {
    // Returns the first member of that name, or null when there is none.
    for (const auto& m : As<memhost::MemberList>(c->members)->items)
        if (As<memhost::CollectionMember>(m)->name == name) return As<memhost::CollectionMember>(m);
    return nullptr;
}

// ---- the computed members of the dynamic-variable records and of the scaling record ------------

struct MemberCase {
    // The test's name.
    const char* label;
    const char* record;
    const char* member;
    const char* index;  // the mapping code the member follows
    // The code value set before the request.
    std::int16_t value;
    const char* resolved;  // "<unset>" when nothing resolves
    // The kind under which the resolved item's own reference is found; unused when nothing
    // resolves.
    std::int32_t kind;
    // How many reports are expected, each the text in line; 2 means the same text twice.
    int lines;
    const char* line;
};

void PrintTo(const MemberCase& c, std::ostream* os) {
    *os << c.label;
}

// Code values outside what the arrays hold leave DEVICE_VARIABLE unset with one report: primary 1,
// secondary 3, tertiary 246 and quaternary -1. RANGE_UNITS with 245 reaches devAO's menu unit
// without a report; 244 reaches devPercentRange, which has no DIGITAL_UNITS, and gets one report;
// 7 gets the same report twice.
const MemberCase kMemberCases[] = {
    {"PvPressure", "primary_variable", "DEVICE_VARIABLE", "primary_variable_code", 0, "devPressure",
     host::kCollectionKind, 0, ""},
    {"PvScaled", "primary_variable", "DEVICE_VARIABLE", "primary_variable_code", 2, "devScaled", host::kCollectionKind,
     0, ""},
    {"PvNoElement", "primary_variable", "DEVICE_VARIABLE", "primary_variable_code", 1, "<unset>", 0, 1,
     MAIN_DD ": 586, 61: reference evaluates to Nothing"},
    {"SvLoopCurrent", "secondary_variable", "DEVICE_VARIABLE", "secondary_variable_code", 245, "devAO",
     host::kCollectionKind, 0, ""},
    {"SvNoElement", "secondary_variable", "DEVICE_VARIABLE", "secondary_variable_code", 3, "<unset>", 0, 1,
     MAIN_DD ": 594, 67: reference evaluates to Nothing"},
    {"TvTemperature", "tertiary_variable", "DEVICE_VARIABLE", "tertiary_variable_code", 1, "devTemperature",
     host::kCollectionKind, 0, ""},
    {"TvNoElement", "tertiary_variable", "DEVICE_VARIABLE", "tertiary_variable_code", 246, "<unset>", 0, 1,
     MAIN_DD ": 602, 67: reference evaluates to Nothing"},
    {"QvPercent", "quaternary_variable", "DEVICE_VARIABLE", "quaternary_variable_code", 244, "devPercentRange",
     host::kCollectionKind, 0, ""},
    {"QvNoElement", "quaternary_variable", "DEVICE_VARIABLE", "quaternary_variable_code", -1, "<unset>", 0, 1,
     MAIN_DD ": 610, 67: reference evaluates to Nothing"},
    // RANGE_UNITS: the unit of the device-variable record mapped to the primary variable, of any kind.
    {"RangeUnitsPressure", "scaling", "RANGE_UNITS", "primary_variable_code", 0, "pressure_units", host::kVariableKind,
     0, ""},
    {"RangeUnitsScaled", "scaling", "RANGE_UNITS", "primary_variable_code", 2, "scaled_variable_units",
     host::kVariableKind, 0, ""},
    {"RangeUnitsNotAVariable", "scaling", "RANGE_UNITS", "primary_variable_code", 245, "root_menu", host::kMenuKind, 0,
     ""},
    {"RangeUnitsNoMember", "scaling", "RANGE_UNITS", "primary_variable_code", 244, "<unset>", 0, 1,
     MAIN_DD ": 624, 84: reference evaluates to Nothing"},
    {"RangeUnitsNoElement", "scaling", "RANGE_UNITS", "primary_variable_code", 7, "<unset>", 0, 2,
     MAIN_DD ": 624, 84: reference evaluates to Nothing"},
};

class ComputedMembers : public Mapped, public ::testing::WithParamInterface<MemberCase> {};

// Sets one code, clears the log so only this request is searched, then checks the member the code
// selects.
TEST_P(ComputedMembers, FollowTheMappingCodeAtTheRequest) {
    const auto& c = GetParam();
    r.SetValue(c.index, host::Variant::Integer(c.value));
    r.h.Log().Clear();
    auto record = Record(c.record);
    auto m = MemberNamed(record, c.member);
    ASSERT_TRUE(m);
    if (std::string(c.resolved) != "<unset>") {
        ASSERT_TRUE(m->referenceSet);
        EXPECT_EQ(RefName(m->reference), c.resolved);
        // A pointer comparison: the member must hold the found item's reference object itself.
        EXPECT_EQ(m->reference, OwnReference(c.resolved, c.kind)) << "the found item's own reference";
    } else {
        EXPECT_FALSE(m->referenceSet);
    }
    // Builds c.lines copies of c.line, none when the member resolves.
    EXPECT_EQ(r.h.ErrorLines(), Lines(c.lines, c.line));
    // A missing element looks up no member.
    const auto lines = r.h.Log().Lines();
    const bool memberLookedUp = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("IKernel.GetCollectionMember") != std::string::npos;
    });
    // Only RANGE_UNITS looks up a member, and only when its element was found: RangeUnitsNoMember,
    // with one report, looks DIGITAL_UNITS up and finds none, while RangeUnitsNoElement, with two
    // reports, never gets that far. DEVICE_VARIABLE never calls GetCollectionMember.
    EXPECT_EQ(memberLookedUp, std::string(c.member) == "RANGE_UNITS" && c.lines < 2);
}

// Instances are named by the case label.
INSTANTIATE_TEST_SUITE_P(Records, ComputedMembers, ::testing::ValuesIn(kMemberCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A member that resolves to nothing is still added in its place, described, and the rest follow.
TEST_F(Mapped, ARecordKeepsAllItsMembersWhenOneResolvesToNothing) {
    // Code 1 leaves DEVICE_VARIABLE unresolved.
    r.SetValue("primary_variable_code", host::Variant::Integer(1));
    // The unset member stays first, and the fixed RANGING and DAQ still follow in order.
    EXPECT_EQ(Members(Record("primary_variable")),
              (Lines{"DEVICE_VARIABLE=<unset>||", "RANGING=scaling||", "DAQ=analog_io||"}));
    // A second request on a fresh object, whose fixed members are checked for their kind.
    auto record = Record("primary_variable");
    for (const char* fixed : {"RANGING", "DAQ"})
        EXPECT_EQ(MemberNamed(record, fixed)->reference->Kind(), host::kCollectionKind) << fixed;
    EXPECT_EQ(r.h.ErrorLines().size(), 2u);  // one line for each of the two requests
}

// What a record does not put stays as the host holds it; the scaling record's texts are put anew.
TEST_F(Mapped, LabelAndHelpOnlyWhereTheRecordHasThem) {
    // One record, the label it must leave, and whether it replaces the help.
    struct Case {
        const char* record;
        const char* label;  // nullptr: not put
        bool help;
    };
    // The four dynamic-variable records put neither text, scratchData puts only a label, and
    // analog_io and scaling put both; the label strings are compared verbatim.
    for (const Case& c : {Case{"primary_variable", nullptr, false}, Case{"secondary_variable", nullptr, false},
                          Case{"tertiary_variable", nullptr, false}, Case{"quaternary_variable", nullptr, false},
                          Case{"scratchData", "Scratch Data", false},
                          Case{"analog_io", "AI|fr|Entr?e analogique|de|Analogeingang|kt|.b.AI.e.", true},
                          Case{"scaling", "AI|fr|Entr?e analogique|de|Analogeingang|kt|.b.AI.e.", true}}) {
        SCOPED_TRACE(c.record);
        auto obj = r.h.New<memhost::Collection>("Collection");
        // Held texts are put first; what the record does not put must still read the same
        // afterwards.
        obj->label = "held label";
        obj->help = "held help";
        Record(c.record, obj);
        EXPECT_EQ(*obj->label, c.label ? c.label : "held label");
        // The help is checked only for having changed, not for its text.
        EXPECT_EQ(obj->help != "held help", c.help);
    }
}

TEST_F(Mapped, FixedRecordsNameTheirItems) {
    // analog_io has three members whose descriptions and help are compared verbatim; scratchData
    // has twelve naming the dummy_variable items with empty texts.
    EXPECT_EQ(Members(Record("analog_io")),
              (Lines{
                  "ANALOG_VALUE=loopCurrent|Loop current|Analog Output Value- Value that tracks the Digital Value "
                  "representation, under normal operating modes.|fr|Valeur de sortie analogique- Valeur qui suit la "
                  "repr?sentation num?rique dans les modes de fonctionnement normaux.|de|Wert Analogausgang- Wert der "
                  "direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen.|kt|.b.AO "
                  "(.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.",
                  "ALARM_CODE=loop_alarm_code|Alrm typ|fr|Type alarme|de|Alarmart|kt|ara-mutaipu|Analog Output Alarm "
                  "Type- Defines how the Analog Output will respond when the Field Device detects that the Analog "
                  "Output may not be tracking the associated Field Device Variable. NOTE- The Digital Value "
                  "representation may not be determinate.|fr|Type d'alarme de sortie analogique- D?finit la fa?on "
                  "dont se comporte la sortie analogique quand l'instrument d?tecte qu'il n'est pas certain que la "
                  "sortie analogique suive la variable d'instrument correspondante. NOTA- La repr?sentation num?rique "
                  "peut ?tre ind?termin?e.|de|Analogausgang Alarmart- bestimmt das Verhalten des Analogausgangs, wenn "
                  "das Feldger?t feststellt, da? der Analogausgang m?glicherweise nicht mehr in Uebereinstimmung mit "
                  "der Variablen des Feldger?ts ist. ANMERKUNG- Der digitale Wert kann unbestimmt sein.|kt|.b.AO "
                  ".e.ara-mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga fwi-rudodebaisu bariaburuni "
                  "tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - .e.dezitaruti hyouziniha "
                  "eikyousimasenn.",
                  "ANALOG_CHANNEL_FLAGS=loop_flags|Channel flags|Analog Channel Flags- Defines the characteristics of "
                  "the Analog Channel.",
              }));
    EXPECT_EQ(Members(Record("scratchData")),
              (Lines{"DIGITAL_VALUE=dummy_variable_float||", "DIGITAL_UNITS=dummy_variable||",
                     "DATA_QUALITY=dummy_variable||", "LIMIT_STATUS=dummy_variable||",
                     "DEVICE_FAMILY_STATUS=dummy_variable||", "CLASSIFICATION=dummy_variable||",
                     "DEVICE_FAMILY=dummy_variable||", "UPPER_SENSOR_LIMIT=dummy_variable_float||",
                     "LOWER_SENSOR_LIMIT=dummy_variable_float||", "MINIMUM_SPAN=dummy_variable_float||",
                     "DAMPING_VALUE=dummy_variable_float||", "SENSOR_SERIAL_NUMBER=dummy_variable_unsigned_3||"}));
    // Every member of both records refers to an item of variable kind.
    for (const char* record : {"analog_io", "scratchData"}) {
        const auto members = As<memhost::MemberList>(Record(record)->members);
        for (const auto& m : members->items)
            EXPECT_EQ(As<memhost::CollectionMember>(m)->reference->Kind(), host::kVariableKind) << record;
    }
    // The fixed records make no report.
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// ---- the range unit relation ------------------------------------------------------------------

struct UnitCase {
    // The test's name.
    const char* label;
    // The primary_variable_code set before the request.
    std::int16_t pv;
    const char* unit;     // "<empty>" for an empty reference
    // Only the length is read: each character adds one Nothing report, whatever its letter.
    const char* written;  // N: the Nothing line, K: the kind line
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.label;
}

// Code 1 names no element, and the relation reports the same line twice for it.
const UnitCase kUnitCases[] = {
    {"Pressure", 0, "pressure_units", ""},
    {"Scaled", 2, "scaled_variable_units", ""},
    {"NoElement", 1, "<empty>", "NN"},
};

class RangeUnitRelation : public Mapped, public ::testing::WithParamInterface<UnitCase> {};

// The relation always puts its unit, even when none resolves; an empty reference reads as <empty>.
TEST_P(RangeUnitRelation, TakesTheUnitOfThePrimaryVariablesRecord) {
    const auto& c = GetParam();
    r.SetValue("primary_variable_code", host::Variant::Integer(c.pv));
    auto rel = Relation("pv_units_relation");
    ASSERT_TRUE(rel->unitVariableSet);
    EXPECT_EQ(rel->unitVariable ? RefName(rel->unitVariable) : "<empty>", c.unit);
    Lines written;
    // One expected report per character of written.
    for (const char* w = c.written; *w; ++w) written.emplace_back(MAIN_DD ": 675, 40: reference evaluates to Nothing");
    EXPECT_EQ(r.h.ErrorLines(), written);
    std::vector<std::string> dependents;
    for (const auto& d : As<memhost::ReferenceList>(rel->dependents)->items) dependents.push_back(RefName(d));
    // The dependents are the same two range values, in this order, whatever the mapping.
    EXPECT_EQ(dependents, (Lines{"upperRange_value", "lowerRange_value"}));
}

// Instances are named by the case label.
INSTANTIATE_TEST_SUITE_P(Mappings, RangeUnitRelation, ::testing::ValuesIn(kUnitCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A record without a unit, or whose unit is no variable: one line each, and no unit put.
TEST_F(Mapped, ARangeUnitThatIsMissingOrNoVariableIsReportedAndPutEmpty) {
    // Each record in turn becomes the only element of pvVariables, at index 0, which the code 0
    // from SetUp selects. devPercentRange has no DIGITAL_UNITS and reports Nothing; devAO's unit
    // is a menu and reports that the reference must evaluate to variables.
    for (const auto& [record, line] :
         {std::pair{"devPercentRange", MAIN_DD ": 675, 40: reference evaluates to Nothing"},
          std::pair{"devAO", MAIN_DD ": 675, 40: reference must evaluate to variables"}}) {
        SCOPED_TRACE(record);
        r.SetElements("pvVariables", {{0, {"", record, host::kCollectionKind}}});
        // Reports accumulate over the loop, so only the lines added by this request are compared.
        const auto before = r.h.ErrorLines().size();
        auto rel = Relation("pv_units_relation");
        EXPECT_TRUE(rel->unitVariableSet);
        // In both cases the unit is put, but as an empty reference.
        EXPECT_FALSE(rel->unitVariable);
        EXPECT_EQ(Lines(r.h.ErrorLines().begin() + static_cast<std::ptrdiff_t>(before), r.h.ErrorLines().end()),
                  Lines{line});
    }
}

// A unit put by one request never outlives a mapping that no longer resolves: the relation then
// names no unit rather than the unit of the earlier mapping.
TEST_F(Mapped, ARangeUnitThatNoLongerResolvesLeavesNoStaleUnit) {
    // With code 0 the first request puts pressure_units.
    auto rel = Relation("pv_units_relation");
    ASSERT_EQ(RefName(rel->unitVariable), "pressure_units");
    // Code 1 no longer resolves; the log is cleared so the count below covers only the second
    // request.
    r.SetValue("primary_variable_code", host::Variant::Integer(1));
    r.h.Log().Clear();
    // The same host object as the first request.
    Relation("pv_units_relation", rel);
    EXPECT_TRUE(rel->unitVariableSet);
    EXPECT_FALSE(rel->unitVariable);
    const auto lines = r.h.Log().Lines();
    // Exactly one put of an empty unit, so the earlier unit is overwritten rather than left in
    // place.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.ends_with("IUnitRelation.UnitVariable = Nothing"); }),
              1);
    // The dependents are still the two range values after the second request.
    EXPECT_EQ(As<memhost::ReferenceList>(rel->dependents)->items.size(), 2u);
}

// ---- every built record, array and relation ----------------------------------------------------

// The lists an object holds: each as its address and length; a null address where none is set.
using Lists = std::vector<std::pair<const void*, std::size_t>>;

// Casts the list to its concrete type; a list that is not set, or not of that type, gives a null
// address and length 0.
template <class L>
std::pair<const void*, std::size_t> ListOf(const Ptr<host::IObject>& list) {
    auto l = std::dynamic_pointer_cast<L>(list);
    return {l.get(), l ? l->items.size() : 0};
}

// A second request on the same host object replaces each list with a new one of the same length.
TEST_F(Mapped, ASecondRequestLeavesOneCopyOfEveryEntry) {
    // Counts the objects that build lists at all; the floor checked at the end catches a registry
    // that yields fewer.
    std::size_t built = 0;
    // Requests once and snapshots the lists, then requests again on the same object. The second
    // snapshot must give each list a new address with the same non-zero length, so a second
    // request neither appends to the first list nor drops entries.
    const auto twice = [&](const std::string& name, const std::function<void()>& compute,
                           const std::function<Lists()>& lists) {
        compute();
        const auto first = lists();
        // Only the first list decides whether the object is built; an object that sets none is
        // skipped and not counted.
        if (first.front().first == nullptr) return;  // not built yet
        ++built;
        compute();
        const auto second = lists();
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_NE(first[i].first, second[i].first) << name << ": the second request installs a new list";
            EXPECT_EQ(first[i].second, second[i].second) << name;
            EXPECT_GT(second[i].second, 0u) << name;
        }
    };
    // Every registered record, each on its own host object used for both requests.
    for (const auto& row : frame::Collections()) {
        auto obj = r.h.New<memhost::Collection>("Collection");
        twice(
            row.name, [&] { Record(row.name, obj); }, [&] { return Lists{ListOf<memhost::MemberList>(obj->members)}; });
    }
    // Every registered array, with its element list compared.
    for (const auto& row : frame::Arrays()) {
        auto obj = r.h.New<memhost::ItemArray>("ItemArray");
        Ptr<host::IItemArray> o = obj;
        std::string n = row.name;
        twice(
            n, [&] { r.model.ComputeArrayAttrs(r.h.Kernel(), r.h.ComponentModel(), n, o); },
            [&] { return Lists{ListOf<memhost::ElementList>(obj->elements)}; });
    }
    // Every unit relation, with its dependents list compared.
    for (const auto& row : frame::UnitRelations()) {
        auto obj = r.h.New<memhost::UnitRelation>("UnitRelation");
        twice(
            row.name, [&] { Relation(row.name, obj); },
            [&] { return Lists{ListOf<memhost::ReferenceList>(obj->dependents)}; });
    }
    // Refresh relations hold two lists, the watched and the updated items, and both are compared.
    for (const auto& row : frame::RefreshRelations()) {
        auto obj = r.h.New<memhost::RefreshRelation>("RefreshRelation");
        Ptr<host::IRefreshRelation> o = obj;
        std::string n = row.name;
        twice(
            n, [&] { r.model.ComputeRefreshSpecifier(r.h.Kernel(), r.h.ComponentModel(), n, o); },
            [&] {
                return Lists{ListOf<memhost::ReferenceList>(obj->watchItems),
                             ListOf<memhost::ReferenceList>(obj->updateItems)};
            });
    }
    EXPECT_GE(built, 11u);  // the seven records, dynamic_variables, two unit relations, one refresh relation
}

// A failing host call ends the request; what was added before it stays, in order.
TEST_F(Mapped, AFailureKeepsTheEntriesAddedBeforeIt) {
    // The expectations below show four adds succeeding before the failing call throws.
    r.h.Log().FailOn("IReferenceList.Add", 5);
    auto rel = r.h.New<memhost::UnitRelation>("UnitRelation");
    // The host failure propagates out of the request.
    EXPECT_THROW(Relation("pressure_relation", rel), host::Failure);
    // The unit was put before any dependent, so it survives the failure.
    EXPECT_EQ(RefName(rel->unitVariable), "pressure_units");
    std::vector<std::string> dependents;
    for (const auto& d : As<memhost::ReferenceList>(rel->dependents)->items) dependents.push_back(RefName(d));
    // The four dependents added before the failure stay, in their order.
    EXPECT_EQ(dependents, (Lines{"pressure_value", "pressure_usl", "pressure_lsl", "pressure_minSpan"}));

    // Clears the first fault so it cannot fire during the array request.
    r.h.Log().ClearFaults();
    // Here elements 0 and 1 stay: the third element fails at its Description, which comes before
    // it is added to the list.
    r.h.Log().FailOn("IArrayElement.Description", 3);
    auto array = r.h.New<memhost::ItemArray>("ItemArray");
    Ptr<host::IItemArray> o = array;
    std::string n = "dynamic_variables";
    EXPECT_THROW(r.model.ComputeArrayAttrs(r.h.Kernel(), r.h.ComponentModel(), n, o), host::Failure);
    std::vector<std::int16_t> indexes;
    for (const auto& e : As<memhost::ElementList>(array->elements)->items)
        indexes.push_back(*As<memhost::ArrayElement>(e)->index);
    EXPECT_EQ(indexes, (std::vector<std::int16_t>{0, 1}));
}

#undef MAIN_DD

}  // namespace
}  // namespace commands_test
