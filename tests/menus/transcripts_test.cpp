// What the host sees, call by call, when it asks for a menu or for the edit display: the root
// menu, a conditional menu for each outcome of its test, a resolved entry that finds nothing and
// one whose member is of the wrong kind, and the edit display for an index without an element.
#include <functional>

#include "tests/menus/fixture.h"

namespace menutest {
namespace {

using host::Variant;

TEST(MenuTranscript, RootMenu) {
    Device d;
    auto menu = d.Menu("root_menu");
    Expected want("Online|fr|Exploitation|de|Online|kt|onnrainn");
    want.Plain("process_variables_root_menu", host::kMenuKind)
        .Plain("device_root_menu", host::kMenuKind)
        .Plain("diagnostic_root_menu", host::kMenuKind);
    ExpectTranscript(d.h.Log().Lines(), want.Get());
    EXPECT_TRUE(d.h.ErrorLines().empty());
}

// The conditional group stands after the third entry: the variable is read there, and the
// entries of the outcome follow; the method closes the menu in both cases.
TEST(MenuTranscript, ScaledVariableForEachTransferFunction) {
    struct Case {
        std::int16_t transferFunction;
        std::vector<const char*> group;
    };
    const Case cases[] = {
        {0, {"scaled_offset"}},
        {1, {"scaled_low_flow_cutoff_mode", "scaled_low_flow_cutoff"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transferFunction);
        Device d;
        d.SetValue("scaled_transfer_function", Variant::Integer(c.transferFunction));
        d.Menu("manual_setup_scaled_variable_hh_menu");
        Expected want("Scaled Variable");
        want.Plain("scaled_data_pairs_hh_menu", host::kMenuKind)
            .Plain("scaled_units_string_long", host::kVariableKind, false, true)
            .Plain("scaled_transfer_function", host::kVariableKind, false, true)
            .Read("scaled_transfer_function", std::to_string(c.transferFunction) + ":Integer");
        for (const char* name : c.group) want.Plain(name, host::kVariableKind, false, true);
        want.Plain("configure_scaled_variable_method", host::kMethodKind);
        ExpectTranscript(d.h.Log().Lines(), want.Get());
    }
}

// "Write Variables" reads the primary variable's code after its third entry; only the pressure
// record (0) adds the transfer function.
TEST(MenuTranscript, UploadVariablesForEachPrimaryVariable) {
    for (const std::int16_t code : {0, 2}) {
        SCOPED_TRACE(code);
        Device d;
        d.SetValue("primary_variable_code", Variant::Integer(code));
        d.Menu("upload_variables");
        Expected want("Write Variables");
        want.Plain("primary_variable_code", host::kVariableKind)
            .Plain("pressure_units", host::kVariableKind)
            .Plain("temperature_units", host::kVariableKind)
            .Read("primary_variable_code", std::to_string(code) + ":Integer");
        if (code == 0) want.Plain("transfer_function", host::kVariableKind);
        ExpectTranscript(d.h.Log().Lines(), want.Get());
    }
}

// "Overview" and its twin around their resolved second entry, which is appended in its place
// with both qualifiers whatever the evaluation gives.
Lines Overview(const std::function<void(Expected&)>& resolution, const std::string& reference) {
    Expected want("Overview");
    want.Plain("device_status_hh_menu", host::kMenuKind)
        .Resolved(resolution, reference, true, true)
        .Plain("loopCurrent", host::kVariableKind, false, true)
        .Plain("upperRange_value", host::kVariableKind, false, true)
        .Plain("lowerRange_value", host::kVariableKind, false, true)
        .Plain("device_information_hh_menu", host::kMenuKind);
    return want.Get();
}

// The member found is the entry's reference: the record's own reference object, not a copy.
TEST(MenuTranscript, OverviewWhenTheResolvedEntryFindsItsVariable) {
    Device d;
    d.SetValue("primary_variable_code", Variant::Integer(0));
    d.Menu("process_variables_root_menu");
    const auto want = Overview(
        [](Expected& e) {
            e.Element("deviceVariables", "0:Integer", "Collection#pressure")
                .Member("Collection#pressure", "DIGITAL_VALUE", "Variable#pv", host::kVariableKind);
        },
        Expected::OwnRef("Variable#pv"));
    ExpectTranscript(d.h.Log().Lines(), want);
    EXPECT_TRUE(d.h.ErrorLines().empty());
}

// An index for which deviceVariables holds no element: the Nothing line twice and an empty
// reference.
TEST(MenuTranscript, OverviewWhenTheResolvedEntryFindsNothing) {
    Device d;
    d.SetValue("primary_variable_code", Variant::Integer(kNoElement));
    d.Menu("process_variables_root_menu");
    const std::string line = ProblemLine(kMenuFile, 56, 48, kNothing);
    const auto want =
        Overview([&](Expected& e) { e.Element("deviceVariables", "3:Integer", "Nothing").Report(line).Report(line); },
                 "Nothing");
    ExpectTranscript(d.h.Log().Lines(), want);
    EXPECT_EQ(d.h.ErrorLines(),
              std::vector<std::string>({"C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/"
                                        "5a1d_0902_0a02_menu_basic.dd:  56, 48: reference evaluates to Nothing",
                                        "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/"
                                        "5a1d_0902_0a02_menu_basic.dd:  56, 48: reference evaluates to Nothing"}));
}

// A member that is a record: the kind is read once per accepted kind, then one kind line (with
// its trailing blank) at the twin's own position, and an empty reference.
TEST(MenuTranscript, OverviewTwinWhenTheMemberIsOfTheWrongKind) {
    Device d;
    d.SetValue("primary_variable_code", Variant::Integer(kMisfit));
    d.Menu("process_variables_root_wha_menu");
    const auto want = Overview(
        [](Expected& e) {
            e.Element("deviceVariables", "7:Integer", "Collection#misfit")
                .Member("Collection#misfit", "DIGITAL_VALUE", "Collection#ao", host::kCollectionKind)
                .Report(ProblemLine(kMenuFile, 73, 48, kMenuKindText));
        },
        "Nothing");
    ExpectTranscript(d.h.Log().Lines(), want);
    ASSERT_EQ(d.h.ErrorLines().size(), 1u);
    EXPECT_TRUE(
        d.h.ErrorLines()[0].ends_with("  73, 48: reference must evaluate to variables, menus, edit displays, "
                                      "or methods "));
}

// pvVariables holds nothing at 1. Each list is new, its items are added last first and each is
// inserted in front; the references of the resolved items are built before their items; the
// display items come only after the last edit item.
TEST(EditDisplayTranscript, RerangeWhenThePrimaryVariableCodeHasNoRecord) {
    Device d;
    d.SetValue("primary_variable_code", Variant::Integer(1));
    auto display = d.EditDisplay();
    auto nothing = [&](Expected& e, int line) {
        e.Element("pvVariables", "1:Integer", "Nothing")
            .Report(ProblemLine(kMainFile, line, 52, kNothing))
            .Report(ProblemLine(kMainFile, line, 52, kNothing));
    };
    Expected want;
    want.Line("EditDisplay#d IEditDisplay.Label = \"Range Values\"").NewList("EditItems");
    want.EditItem("EditItems", want.NewRef("lowerRange_value", host::kVariableKind));
    nothing(want, 4852);
    want.EditItem("EditItems", "Nothing");
    want.EditItem("EditItems", want.NewRef("upperRange_value", host::kVariableKind));
    want.NewList("DisplayItems");
    nothing(want, 4857);
    want.EditItem("DisplayItems", "Nothing");
    nothing(want, 4856);
    want.EditItem("DisplayItems", "Nothing");
    ExpectTranscript(d.h.Log().Lines(), want.Get());

    EXPECT_EQ(Names(display->editItems), std::vector<std::string>({"upperRange_value", "<empty>", "lowerRange_value"}));
    EXPECT_EQ(Names(display->displayItems), std::vector<std::string>({"<empty>", "<empty>"}));
    const std::string nothing4852 = ProblemLine(kMainFile, 4852, 52, kNothing);
    EXPECT_EQ(
        nothing4852,
        "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd:4852, "
        "52: reference evaluates to Nothing");
    EXPECT_EQ(d.h.ErrorLines(),
              std::vector<std::string>({nothing4852, nothing4852, ProblemLine(kMainFile, 4857, 52, kNothing),
                                        ProblemLine(kMainFile, 4857, 52, kNothing),
                                        ProblemLine(kMainFile, 4856, 52, kNothing),
                                        ProblemLine(kMainFile, 4856, 52, kNothing)}));
}

}  // namespace
}  // namespace menutest
