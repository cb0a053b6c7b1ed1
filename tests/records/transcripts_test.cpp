// What the host sees, call by call, when it asks for a record, an item array, a unit relation and
// a refresh relation, each written from the routine's steps: every entry made anew, the list read
// again before every add, computed references resolved and reported at the request.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/records/expected.h"

namespace commands_test {
namespace {

// The scaling record's texts.
const std::string kAiLabel = "AI|fr|Entr?e analogique|de|Analogeingang|kt|.b.AI.e.";
// Compared verbatim, quoted through Q, against the help the record puts.
const std::string kAiHelp =
    "Analog Input- Takes a process input that has engineering units and may perform the following operations to that "
    "input: scale to create a percent range, apply a transfer function, ..."
    "|fr|Entr?e analogique- Prend une grandeur d'entr?e avec des unit?s physiques et peut effectuer les op?rations "
    "suivantes sur cette grandeur d'entr?e : mise ? l'?chelle pour cr?er une ?tendue de mesure en pourcentage, "
    "appliquer une fonction de transfert ..."
    "|de|Analogeingang- Nimmt einen Proze?eingang mit phys.Einheit und kann folgende Operationen durchf?hren: "
    "skalieren um einen Prozentbereich darzustellen, Uebertrag.funkt. anwenden, ...";
// The exact text the error log must receive; it is expected twice, both in the call log and in the
// host's error lines.
const std::string kScalingLine =
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd: 624, 84: "
    "reference evaluates to Nothing";
// One row per member of the scaling record.
struct ScalingMember {
    const char* name;
    const char* variable;  // "" for the computed RANGE_UNITS
    const char* description;
    const char* help;
};
// The order matters: row 0 is the computed member checked inline below, and rows 1 to 4 feed
// FixedMember in sequence.
const ScalingMember kScalingMembers[] = {
    {"RANGE_UNITS", "", "Rnge unit|fr|Unit? ?chelle|de|Einheit|kt|rennzi tanni",
     "Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range Value."
     "|fr|Unit? d'?chelle- Unit? physique ? afficher avec les valeurs haute et basse de l'?chelle."
     "|de|Einheit- angezeigte physikal.Einheit mit den Werten f?r Me?anfang und Me?ende."
     "|kt|rennzi tanni - tanniha .b.Upper .e.rennzitito .b.Lower .e.rennzitino hyouzini siyousaremasu."},
    {"PERCENT_RANGE", "percentRange", "% rnge|fr|% ?ch|de|% Me?spanne|kt|% rennzi",
     "Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by "
     "the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always "
     "in percent."
     "|fr|Pourcentage d'?chelle- Variable qui, dans les modes de fonctionnement normaux, suit la repr?sentation "
     "num?rique sur l'?tendue de mesure d?finie par les valeurs haute et basse de l'?chelle. Cette variable est "
     "toujours exprim?e en pourcentage."
     "|de|Prozent Me?spanne- Variable, die den dig. Wert darstellt mit Bezug zur Me?spanne, die durch Me?anfang und "
     "Me?ende bestimmt ist. F?r normale Betriebsbedinungen. Die Einheit ist immer Prozent."
     "|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha "
     "tuneni pa-senntodesu."},
    {"TRANSFER_FUNCTION", "transfer_function", "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu",
     "Transfer Function- Defines the transformation function that will be applied from the Field Device Variable to "
     "the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value representation."
     "|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le pourcentage de "
     "l'?chelle. La fonction de transfert est sans effet sur la repr?sentation num?rique."
     "|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldger?t zum analogen Ausgang und Prozentwert "
     "der Me?spanne. Die Uebertragungsfunktion beeinflu?t den digitalen Wert nicht."
     "|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. koreha "
     "dezitaruti hyouziniha eikyousimasenn."},
    {"UPPER_RANGE_VALUE", "upperRange_value", "URV|fr|VHE|de|Me?ende|kt|.b.URV.e.",
     "Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the "
     "Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms "
     "associated with the Analog Value, and the alarms associated with the Digital Value representation are derived."
     "|fr|Valeur haute ?chelle- Valeur extr?me par rapport ? laquelle la valeur analogique, le point 100% de "
     "l'?chelle et les alarmes correspondantes sont d?finis."
     "|de|Me?ende- bestimmt den Endpunkt f?r das analoge Ausgangssignal und den 100% Punkt des entsprechenden "
     "Prozentbereiches. Zus?tzlich bestimmt das Me?ende einen Arbeits-Endpunkt von dem die Alarme f?r den "
     "Analogausgang, als auch f?r den entsprechenden digitalen Wert erlangt werden."
     "|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
     "pa-sennto rennzino 100%ni soutousimasu."},
    {"LOWER_RANGE_VALUE", "lowerRange_value", "LRV|fr|VBE|de|Me?anfang|kt|.b.LRV.e.",
     "Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the "
     "Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms "
     "associated with the Analog Value, and the alarms associated with the Digital Value representation are derived."
     "|fr|Valeur basse ?chelle- Valeur extr?me par rapport ? laquelle la valeur analogique, le point 0% de l'?chelle "
     "et les alarmes correspondantes sont d?finis."
     "|de|Me?anfang- bestimmt den Anfangspunkt f?r das analoge Ausgangssignal und den 0% Punkt des entsprechenden "
     "Prozentbereiches. Zus?tzlich bestimmt der Me?anfang einen Arbeits-Endpunkt von dem die Alarme f?r den "
     "Analogausgang, als auch f?r den entsprechenden digitalen Wert erlangt werden."
     "|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
     "pa-sennto rennzino 0%ni soutousimasu."},
};

// The scaling record while primary_variable_code selects no element of deviceVariables: the
// element is reported, then once more as a missing member, with no member looked up; the member
// is still described and added, without a reference; the other four follow complete.
TEST(RecordTranscript, ScalingWithAnIndexThatSelectsNoElement) {
    Registered r;
    // deviceVariables holds only element 0, so any other index finds nothing.
    r.SetElements("deviceVariables", {{0, {"", "devPressure", host::kCollectionKind}}});
    // Index 7 selects no element, so GetArrayElement returns Nothing and the error path runs.
    r.SetValue("primary_variable_code", host::Variant::Integer(7));
    Request<host::ICollection>(r, "Collection", "scaling", &host::IDDDataModel::ComputeCollectionAttrs);

    // The renumbered name of the requested collection, which is the first collection the log
    // records.
    const std::string c = "Collection#1";
    const auto& units = kScalingMembers[0];
    // The lookup stops at the missing element: the error log is fetched and reported to twice, no
    // member lookup follows, and the member still gets its description and help. Members is read
    // again just before Add.
    Lines want{
        c + " ICollection.Label = " + Q(kAiLabel),
        c + " ICollection.Help = " + Q(kAiHelp),
        "create MemberList -> MemberList#1",
        c + " ICollection.Members = MemberList#1",
        "create CollectionMember -> CollectionMember#1",
        "CollectionMember#1 ICollectionMember.Name = \"RANGE_UNITS\"",
        "create ItemRef -> ItemRef#1",
        "ItemRef#1 IItemRef.Init(\"deviceVariables\", 8:Long)",
        "Kernel#1 IKernel.GetArray(ItemRef#1) -> ItemArray#1",
        "ItemArray#1 IItemArray.Item -> ItemArray#1",
        "create ItemRef -> ItemRef#2",
        "ItemRef#2 IItemRef.Init(\"primary_variable_code\", 0:Long)",
        "Kernel#1 IKernel.GetVariable(ItemRef#2) -> Variable#1",
        "Variable#1 IVariable.Value -> 7:Integer",
        "ItemArray#1 IDDItem.AsArray -> ItemArray#1",
        "Kernel#1 IKernel.GetArrayElement(ItemArray#1, 7:Integer) -> Nothing",
        "ComponentModel#1 IComponentModel.ErrorLog -> ErrorLog#1",
        "ErrorLog#1 IErrorLog.Report(" + Q(kScalingLine) + ")",
        "ComponentModel#1 IComponentModel.ErrorLog -> ErrorLog#1",
        "ErrorLog#1 IErrorLog.Report(" + Q(kScalingLine) + ")",
        "CollectionMember#1 ICollectionMember.Description = " + Q(units.description),
        "CollectionMember#1 ICollectionMember.Help = " + Q(units.help),
        c + " ICollection.Members -> MemberList#1",
        "MemberList#1 IMemberList.Add(CollectionMember#1)",
    };
    // Rows 1 to 4 take CollectionMember#2 to #5 and ItemRef#3 to #6. Those counters continue after
    // RANGE_UNITS used CollectionMember#1 and ItemRef#1 and #2; for example, i=1 gives
    // PERCENT_RANGE with CollectionMember#2 and ItemRef#3.
    for (int i = 1; i < 5; ++i) {
        const auto& m = kScalingMembers[i];
        Append(want, FixedMember(c, i + 1, i + 2, m.name, m.variable, host::kVariableKind, m.description, m.help));
    }
    // The whole call log, passed through Renumbered, must equal want line for line, so any extra,
    // missing or reordered call fails.
    EXPECT_EQ(Renumbered(r.h.Log().Lines()), want);
    // Exactly the two reports seen in the log reach the host's error lines.
    EXPECT_EQ(r.h.ErrorLines(), (Lines{kScalingLine, kScalingLine}));
}

TEST(ArrayTranscript, DynamicVariablesAppendsItsFourRecordsWithoutALabel) {
    Registered r;
    Request<host::IItemArray>(r, "ItemArray", "dynamic_variables", &host::IDDDataModel::ComputeArrayAttrs);

    // The log opens with the element list, and no Label line appears anywhere for this array.
    Lines want{"create ElementList -> ElementList#1", "ItemArray#1 IItemArray.Elements = ElementList#1"};
    const std::pair<const char*, const char*> elements[] = {{"primary_variable", "PV|fr|VP|de|PV|kt|.b.PV.e."},
                                                            {"secondary_variable", "SV|fr|SV|de|SV|kt|.b.SV.e."},
                                                            {"tertiary_variable", "TV|fr|TV|de|TV|kt|.b.TV.e."},
                                                            {"quaternary_variable", "4V|fr|Var 4|kt|4.b.V.e."}};
    // For element i the test expects ArrayElement#(i+1) and ItemRef#(i+1), index i, a reference of
    // kind 9, and a help put as the empty string. Elements is read again before each Add, and Add
    // gets two 0:Long arguments.
    for (int i = 0; i < 4; ++i) {
        const std::string e = "ArrayElement#" + std::to_string(i + 1), ref = "ItemRef#" + std::to_string(i + 1);
        Append(want,
               {"create ArrayElement -> " + e, e + " IArrayElement.Index = " + std::to_string(i) + ":Integer",
                "create ItemRef -> " + ref, ref + " IItemRef.Init(" + Q(elements[i].first) + ", 9:Long)",
                e + " IArrayElement.Reference = " + ref, e + " IArrayElement.Description = " + Q(elements[i].second),
                e + " IArrayElement.Help = \"\"", "ItemArray#1 IItemArray.Elements -> ElementList#1",
                "ElementList#1 IElementList.Add(" + e + ", 0:Long, 0:Long)"});
    }
    EXPECT_EQ(Renumbered(r.h.Log().Lines()), want);
    // An array made entirely from fixed references reports no errors.
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// A relation with a fixed unit variable: the unit variable's reference, then a new dependents list
// with a new reference appended per dependent.
TEST(UnitRelationTranscript, AFixedRelationNamesItsUnitVariableThenItsDependents) {
    struct Relation {
        const char* name;
        const char* unit;
        Lines dependents;
        long calls;  // member calls besides the creations
    };
    // Each calls value equals 3 + 3 × the number of dependents: 16 dependents give 51, 6 give 21
    // and 1 gives 6.
    const Relation relations[] = {
        {"pressure_relation",
         "pressure_units",
         {"pressure_value", "pressure_usl", "pressure_lsl", "pressure_minSpan", "pressure_minimumLTP",
          "pressure_maximumLTP", "pressure_minimumUTP", "pressure_maximumUTP", "pressure_minimum_trim_diff",
          "pressure_upper_trim_point", "pressure_lower_trim_point", "pressure_alert_hi_level",
          "pressure_alert_low_level", "scaled_point_x_1", "scaled_point_x_2", "scaled_offset"},
         51},
        {"temperature_relation",
         "temperature_units",
         {"temperature_value", "sensor_temperature_usl", "sensor_temperature_lsl", "temperature_minSpan",
          "temperature_alert_hi_level", "temperature_alert_low_level"},
         21},
        {"ao_relation", "ao_units", {"ao_value"}, 6},
    };
    for (const auto& rel : relations) {
        // Labels any failure with the relation being checked.
        SCOPED_TRACE(rel.name);
        // A fresh registration for each relation restarts the numbering, so each expected log
        // begins at ItemRef#1.
        Registered r;
        Request<host::IUnitRelation>(r, "UnitRelation", rel.name, &host::IDDDataModel::ComputeUnitSpecifier);

        Lines want{"create ItemRef -> ItemRef#1", "ItemRef#1 IItemRef.Init(" + Q(rel.unit) + ", 0:Long)",
                   "UnitRelation#1 IUnitRelation.UnitVariable = ItemRef#1"};
        // Starts at 1 because ItemRef#1 already holds the unit variable, so the dependents'
        // references follow it.
        int ref = 1;
        Append(want, ReferenceList("UnitRelation#1", "IUnitRelation.Dependents", 1, ref, rel.dependents));
        const auto lines = Renumbered(r.h.Log().Lines());
        EXPECT_EQ(lines, want);
        // Counts every logged line that is not a creation and checks the total against the
        // expected number of member calls.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return !l.starts_with("create "); }),
                  rel.calls);
        EXPECT_TRUE(r.h.ErrorLines().empty());
    }
}

// The range unit relation with its unit resolved: the member's reference is read, its kind
// tested, and the reference read once more for the put.
TEST(UnitRelationTranscript, PvUnitsRelationResolvesItsUnitVariableAtTheRequest) {
    Registered r;
    // Element 0 of pvVariables is the devPressure collection, whose DIGITAL_UNITS member is the
    // variable pressure_units. Index 0 below therefore resolves to it.
    r.SetElements("pvVariables", {{0, {"", "devPressure", host::kCollectionKind}}});
    r.SetMembers("devPressure", {{"DIGITAL_UNITS", "pressure_units", host::kVariableKind}});
    r.Item<host::IDDItem>("pressure_units", host::kVariableKind);
    r.SetValue("primary_variable_code", host::Variant::Integer(0));
    Request<host::IUnitRelation>(r, "UnitRelation", "pv_units_relation", &host::IDDDataModel::ComputeUnitSpecifier);

    // No ItemRef is created for the unit. The variable's own reference, ItemRef#3, is read once
    // for the kind test (0:Long) and once more for the put.
    Lines want{
        "create ItemRef -> ItemRef#1",
        "ItemRef#1 IItemRef.Init(\"pvVariables\", 8:Long)",
        "Kernel#1 IKernel.GetArray(ItemRef#1) -> ItemArray#1",
        "ItemArray#1 IItemArray.Item -> ItemArray#1",
        "create ItemRef -> ItemRef#2",
        "ItemRef#2 IItemRef.Init(\"primary_variable_code\", 0:Long)",
        "Kernel#1 IKernel.GetVariable(ItemRef#2) -> Variable#1",
        "Variable#1 IVariable.Value -> 0:Integer",
        "ItemArray#1 IDDItem.AsArray -> ItemArray#1",
        "Kernel#1 IKernel.GetArrayElement(ItemArray#1, 0:Integer) -> Collection#1",
        "Collection#1 IDDItem.AsCollection -> Collection#1",
        "Kernel#1 IKernel.GetCollectionMember(Collection#1, \"DIGITAL_UNITS\":String) -> Variable#2",
        "Variable#2 IDDItem.Reference -> ItemRef#3",
        "ItemRef#3 IItemRef.Kind -> 0:Long",
        "Variable#2 IDDItem.Reference -> ItemRef#3",
        "UnitRelation#1 IUnitRelation.UnitVariable = ItemRef#3",
    };
    // ItemRef#1 to #3 already appear in the log, so the dependents' references continue from
    // there.
    int ref = 3;
    Append(want, ReferenceList("UnitRelation#1", "IUnitRelation.Dependents", 1, ref,
                               {"upperRange_value", "lowerRange_value"}));
    EXPECT_EQ(Renumbered(r.h.Log().Lines()), want);
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

TEST(RefreshRelationTranscript, PvMappingFillsWatchItemsBeforeItMakesUpdateItems) {
    Registered r;
    Request<host::IRefreshRelation>(r, "RefreshRelation", "pv_mapping_tf_refresh",
                                    &host::IDDDataModel::ComputeRefreshSpecifier);

    // No reference exists before the watch list, so the numbering starts from 0.
    int ref = 0;
    // The watch list takes number 1 and is filled before the update list, number 2, is created.
    Lines want = ReferenceList("RefreshRelation#1", "IRefreshRelation.WatchItems", 1, ref, {"transfer_function"});
    Append(want, ReferenceList("RefreshRelation#1", "IRefreshRelation.UpdateItems", 2, ref, {"primary_variable_code"}));
    EXPECT_EQ(Renumbered(r.h.Log().Lines()), want);
}

}  // namespace
}  // namespace commands_test
