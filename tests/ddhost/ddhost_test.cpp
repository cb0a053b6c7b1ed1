// ddhost as a person runs it: a separate process that loads the component with dlopen.
// Where a result has an in-process oracle (registration, a filled object, a transcript), the
// process's answer is compared with what the linked component gives the in-memory host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ddhost/runner.h"
#include "frame/dd_data_model.h"
#include "host/codes.h"
#include "memhost/host.h"

namespace {

using ddhost_test::Ddhost;
using ddhost_test::OutputDir;
using ddhost_test::ReadFile;
using ddhost_test::Result;

using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::json;

const std::map<std::int32_t, std::string> kKindNames = {
    {host::kVariableKind, "variable"},
    {host::kCommandKind, "command"},
    {host::kMenuKind, "menu"},
    {host::kEditDisplayKind, "edit_display"},
    {host::kMethodKind, "method"},
    {host::kRefreshRelationKind, "refresh_relation"},
    {host::kUnitRelationKind, "unit_relation"},
    {host::kWriteAsOneRelationKind, "write_as_one_relation"},
    {host::kItemArrayKind, "array"},
    {host::kCollectionKind, "collection"},
};

// The linked component in the in-memory host, every item registered.
class DdhostInProcess : public ::testing::Test {
protected:
    void SetUp() override {
        h.SetModel(model);
        h.RegisterAll();
    }

    // "kind name" of every registered item, in the container's order.
    std::vector<std::pair<std::string, std::string>> Registered() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& item : h.Items().items) {
            auto base = std::dynamic_pointer_cast<memhost::ItemBase>(item);
            out.emplace_back(kKindNames.at(base->RefKind().value()), base->RefName());
        }
        return out;
    }

    // One variable request as a host makes it: a fresh Variable carrying the item's reference.
    host::Ptr<memhost::Variable> ComputeVariable(const std::string& name) {
        auto obj = h.New<memhost::Variable>("Variable");
        auto ref = h.New<memhost::ItemRef>("ItemRef");
        ref->name = name;
        ref->kind = host::kVariableKind;
        obj->reference = ref;
        h.Log().Clear();
        host::Ptr<host::IVariable> var = obj;
        std::string n = name;
        model->ComputeVarAttrs(h.Kernel(), h.ComponentModel(), n, var);
        return obj;
    }

    host::Ptr<host::IDDDataModel> model = std::make_shared<frame::DDDataModel>();
    memhost::Host h;
};

// Object numbers depend on how many objects the host made before; the calls do not.
std::vector<std::string> WithoutObjectNumbers(const std::vector<std::string>& lines) {
    static const std::regex number("#[0-9]+");
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(std::regex_replace(l, number, "#n"));
    return out;
}

// ---- list and dump ---------------------------------------------------------------------------

TEST_F(DdhostInProcess, ListShowsEveryRegisteredItemInRegistrationOrderWithItsKind) {
    const auto r = Ddhost({"list"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto& line : r.Lines()) {
        std::istringstream in(line);
        std::string kind, name, rest;
        in >> kind >> name;
        EXPECT_FALSE(in >> rest) << line;
        listed.emplace_back(kind, name);
    }
    ASSERT_EQ(listed.size(), 421u);
    EXPECT_EQ(listed, Registered());
    EXPECT_EQ(listed.front(), (std::pair<std::string, std::string>{"variable", "loopCurrent"}));

    // The kinds come in the order of the Init members: variables, commands, collections, menus,
    // edit displays, methods, relations, arrays.
    std::vector<std::string> blocks;
    std::map<std::string, int> counts;
    for (const auto& [kind, name] : listed) {
        if (blocks.empty() || blocks.back() != kind) blocks.push_back(kind);
        ++counts[kind];
    }
    EXPECT_EQ(blocks, (std::vector<std::string>{"variable", "command", "collection", "menu", "edit_display", "method",
                                                "unit_relation", "refresh_relation", "array"}));
    EXPECT_EQ(counts["variable"], 209);
    EXPECT_EQ(counts["command"], 87);
    EXPECT_EQ(counts["menu"], 67);

    // --kind keeps the order and leaves out the rest; the kind may be written in any case.
    const auto menus = Ddhost({"list", "--kind", "MENU"});
    ASSERT_EQ(menus.code, 0) << menus.err;
    std::vector<std::string> expected;
    for (const auto& line : r.Lines())
        if (line.starts_with("menu ")) expected.push_back(line);
    EXPECT_EQ(menus.Lines(), expected);
}

TEST_F(DdhostInProcess, DumpComputesEveryItemAsOneJsonObjectPerLine) {
    const auto r = Ddhost({"dump"});
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 421u) << r.err;
    const auto registered = Registered();
    bool anyFailure = false;
    std::size_t indexVariables = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Json j = Json::parse(lines[i]);  // throws, and fails the test, on a line that is not JSON
        ASSERT_TRUE(j.contains("object") && j["log"].is_array()) << lines[i];
        EXPECT_EQ(j["kind"], registered[i].first);
        EXPECT_EQ(j["name"], registered[i].second);
        // Every INDEX variable reads the elements of its item array.
        const auto& type = j["object"].contains("Type") ? j["object"]["Type"] : Json::object();
        if (type.contains("TypeCode") && type["TypeCode"] == host::kIndex) {
            ++indexVariables;
            EXPECT_FALSE(j.contains("failure")) << lines[i];
            EXPECT_FALSE(type["IndexValues"].empty()) << lines[i];
        }
        if (j.contains("failure")) {
            anyFailure = true;
            EXPECT_THAT(j["failure"]["code"].get<std::string>(), ::testing::MatchesRegex("0x[0-9A-F]{8}"));
        }
    }
    EXPECT_GE(indexVariables, 14u);  // the thirteen of the standard libraries and device_variable_alert_code
    // A failure of the component on one item would be reported in its line and in the exit status,
    // and the dump would go on with the next item; on a fresh host every item computes.
    EXPECT_FALSE(anyFailure) << r.err;
    EXPECT_EQ(r.code, 0) << r.err;
}

// ---- show and trace --------------------------------------------------------------------------

TEST_F(DdhostInProcess, ShowJsonIsTheObjectTheLinkedComponentFills) {
    for (const std::string name : {"manufacturer_id", "units_code"}) {
        const auto r = Ddhost({"show", name, "--json"});
        ASSERT_EQ(r.code, 0) << r.err;
        const Json j = Json::parse(r.out);
        EXPECT_EQ(j["kind"], "variable");
        EXPECT_EQ(j["name"], name);
        EXPECT_EQ(j["object"], ComputeVariable(name)->ToJson()) << name;
        EXPECT_EQ(j["log"], Json::array());
    }
}

TEST_F(DdhostInProcess, TraceIsTheTranscriptOfTheLinkedComponentsRequest) {
    const auto r = Ddhost({"trace", "manufacturer_id"});
    ASSERT_EQ(r.code, 0) << r.err;
    ComputeVariable("manufacturer_id");
    EXPECT_EQ(WithoutObjectNumbers(r.Lines()), WithoutObjectNumbers(h.Log().Lines()));
    EXPECT_THAT(r.Lines().front(), ::testing::MatchesRegex(R"(Variable#[0-9]+ IVariable\.Label = "Manufacturer")"));
}

TEST(DdhostShow, ReadableLayoutNamesTheItemAndItsAttributes) {
    const auto r = Ddhost({"show", "manufacturer_id"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = r.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "manufacturer_id (variable)");
    EXPECT_THAT(r.out, HasSubstr("\n  Label: \"Manufacturer\"\n"));
    EXPECT_THAT(r.out, HasSubstr("\n  Reference: manufacturer_id (variable)\n"));
    EXPECT_THAT(r.out, HasSubstr("\n    TypeCode: 4\n"));
    EXPECT_THAT(r.out, HasSubstr("Description: \"Quellmark\""));
}

TEST(DdhostShow, OneLanguageOfEveryMultilingualText) {
    struct Case {
        std::vector<std::string> args;
        std::string present, absent;
    };
    const std::vector<Case> cases = {
        {{}, "Description: \"degC\"", "|fr|"},
        {{"--lang", "fr"}, "Help: \"Degr?s Celsius\"", "Degrees Celsius"},
        {{"--lang", "de"}, "Help: \"Grad Celsius\"", "|kt|"},
        {{"--lang", "kt"}, "Description: \".b.degC.e.\"", "Degrees Celsius"},
        // JSON keeps whole texts unless a language is asked for.
        {{"--json"}, R"("Description": "degC|fr|°C|de|°C|kt|.b.degC.e.")", "\"Description\": \"degC\""},
        {{"--json", "--lang", "de"}, R"("Help": "Grad Celsius")", "|de|"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"show", "units_code"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = Ddhost(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const auto shown = ::testing::PrintToString(c.args);
        EXPECT_NE(r.out.find(c.present), std::string::npos) << c.present << " missing with " << shown;
        EXPECT_EQ(r.out.find(c.absent), std::string::npos) << c.absent << " present with " << shown;
    }
}

TEST(DdhostShow, SetValuesTakeTheSubtypeGivenOrInferred) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1", "1:Integer"},
        {"-32768", "-32768:Integer"},
        {"32768", "32768:Long"},
        {"1:Long", "1:Long"},
        {"2.5", "2.5:Double"},
        {"2.5:Single", "2.5:Single"},
        {"7:Byte", "7:Byte"},
        {"True:Boolean", "True:Boolean"},
        {"12:00", "\"12:00\":String"},  // a colon before no word belongs to the value
        {"a:b:String", "\"a:b\":String"},
        {"", "\"\":String"},
        {":Null", "Null"},
    };
    for (const auto& [value, shown] : cases) {
        const auto r = Ddhost({"show", "manufacturer_id", "--set", "loop_current_mode=" + value});
        ASSERT_EQ(r.code, 0) << value << ": " << r.err;
        EXPECT_EQ(r.Lines().front(), "set loop_current_mode = " + shown) << value;
    }
}

// Formats chosen from current values follow what --set gives the host: the sensor module and the
// pressure unit for the pressure table, the primary variable's mapping and the scaled data points
// for the range values.
TEST(DdhostShow, ConditionalFormatsFollowTheValuesSet) {
    struct Case {
        const char* item;
        std::vector<std::string> settings;
        const char* format;
    };
    const std::vector<Case> cases = {
        {"pressure_value", {"module_type_code=0", "module_range_code=0", "pressure_units=6"}, "8.5f"},
        {"pressure_value", {"module_type_code=1", "module_range_code=0", "pressure_units=6"}, "12.6f"},
        {"pressure_value", {"module_type_code=1", "module_range_code=3", "pressure_units=6"}, "6.1f"},
        {"pressure_minSpan", {"module_type_code=0", "module_range_code=5", "pressure_units=11"}, "10.0f"},
        {"pressure_minSpan", {"module_type_code=0", "module_range_code=5", "pressure_units=237"}, "7.3f"},
        {"upperRange_value", {"primary_variable_code=0", "module_range_code=3", "pressure_units=1"}, "8.2f"},
        {"upperRange_value", {"primary_variable_code=2", "scaled_point_y_1=250", "scaled_point_y_2=-999.9"}, "8.2f"},
        {"lowerRange_value", {"primary_variable_code=2", "scaled_point_y_1=0", "scaled_point_y_2=1.5"}, "8.4f"},
        {"lowerRange_value", {"primary_variable_code=2", "scaled_point_y_1=10000.5"}, "8.f"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"show", c.item, "--json"};
        for (const auto& set : c.settings) args.insert(args.end(), {"--set", set});
        const auto r = Ddhost(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const auto type = Json::parse(r.out)["object"]["Type"];
        const auto shown = ::testing::PrintToString(c.settings);
        EXPECT_EQ(type["DisplayFormat"], c.format) << c.item << " with " << shown;
        EXPECT_EQ(type["EditFormat"], c.format) << c.item << " with " << shown;
    }
}

TEST(DdhostTrace, AFailureOfAHostCallEndsTheRequestAndIsReportedWithCodeAndText) {
    const auto r = Ddhost({"trace", "manufacturer_id", "--fail-at", "3"});
    EXPECT_EQ(r.code, 1);
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_THAT(lines.back(), ::testing::EndsWith(" !! FAILED"));
    EXPECT_THAT(r.err, HasSubstr("manufacturer_id: the component failed: 0x80004005 injected failure"));
}

// ---- menu ------------------------------------------------------------------------------------

// The lines of a menu outline that name `item`, with their indentation.
std::vector<std::string> LinesNaming(const Result& r, const std::string& item) {
    std::vector<std::string> out;
    const std::regex naming("^ *(\"[^\"]*\" )?" + item + " \\(");
    for (const auto& line : r.Lines())
        if (std::regex_search(line, naming)) out.push_back(line);
    return out;
}

TEST(DdhostMenu, TheTreeUnderTheRootMenuByDefaultWithLabelsKindsAndQualifiers) {
    const auto r = Ddhost({"menu"});
    const auto lines = r.Lines();
    ASSERT_FALSE(lines.empty()) << r.err;
    EXPECT_EQ(lines.front(), "\"Online\" root_menu (menu)");
    EXPECT_EQ(LinesNaming(r, "process_variables_root_menu"),
              std::vector<std::string>{"  \"Overview\" process_variables_root_menu (menu)"});
    EXPECT_EQ(LinesNaming(r, "diagnostic_root_menu"),
              std::vector<std::string>{"  \"Service Tools\" diagnostic_root_menu (menu)"});
    // Items that other menus hold, each with its qualifiers, at its depth (labels aside).
    EXPECT_EQ(LinesNaming(r, "device_status_hh_menu"),
              std::vector<std::string>{"    \"Device Status\" device_status_hh_menu (menu)"});
    const auto trimPoint = LinesNaming(r, "pressure_upper_trim_point");
    ASSERT_EQ(trimPoint.size(), 1u);
    EXPECT_THAT(trimPoint[0], ::testing::StartsWith("          "));
    EXPECT_THAT(trimPoint[0], ::testing::EndsWith("pressure_upper_trim_point (variable) [display value] [read only]"));
    EXPECT_THAT(LinesNaming(r, "device_master_reset"),
                ::testing::ElementsAre(::testing::EndsWith("device_master_reset (method)")));
    // The twins of the branch roots hang nowhere.
    EXPECT_TRUE(LinesNaming(r, "device_root_wha_menu").empty());
}

// A menu with several parents is shown under the first and then only referred to; its entries
// are listed once.
TEST(DdhostMenu, AMenuReachedAgainIsReferredTo) {
    const auto r = Ddhost({"menu", "device_root_menu"});
    ASSERT_FALSE(r.out.empty()) << r.err;
    const auto alarms = LinesNaming(r, "alert_setup_alarm_saturation_hh_menu");
    ASSERT_EQ(alarms.size(), 3u) << r.out;
    EXPECT_THAT(alarms[0], Not(HasSubstr("shown above")));
    EXPECT_THAT(alarms[1], ::testing::EndsWith("alert_setup_alarm_saturation_hh_menu (menu), shown above"));
    EXPECT_THAT(alarms[2], ::testing::EndsWith(", shown above"));
    EXPECT_EQ(LinesNaming(r, "configure_alarm_and_saturation_method").size(), 1u);
    EXPECT_EQ(LinesNaming(r, "scaled_data_pairs_hh_menu").size(), 1u);
}

// Conditional entries follow the values given with --set; a variable shows the value the host
// holds; labels come in the language asked for.
TEST(DdhostMenu, ValuesDecideTheConditionalEntriesAndShowWithTheirVariables) {
    const auto linear = Ddhost({"menu", "manual_setup_scaled_variable_hh_menu", "--set", "scaled_transfer_function=0"});
    ASSERT_EQ(linear.code, 0) << linear.err;
    EXPECT_EQ(LinesNaming(linear, "scaled_offset").size(), 1u);
    EXPECT_TRUE(LinesNaming(linear, "scaled_low_flow_cutoff").empty());
    EXPECT_EQ(LinesNaming(linear, "scaled_point_y_2").size(), 1u);

    const auto root =
        Ddhost({"menu", "manual_setup_scaled_variable_hh_menu", "--set", "scaled_transfer_function=1:Long"});
    ASSERT_EQ(root.code, 0) << root.err;
    EXPECT_EQ(root.Lines().front(), "set scaled_transfer_function = 1:Long");
    EXPECT_TRUE(LinesNaming(root, "scaled_offset").empty());
    EXPECT_TRUE(LinesNaming(root, "scaled_point_y_2").empty());
    ASSERT_EQ(LinesNaming(root, "scaled_transfer_function").size(), 1u);
    EXPECT_THAT(LinesNaming(root, "scaled_transfer_function")[0],
                ::testing::EndsWith("scaled_transfer_function (variable) [read only] = 1:Long"));
    EXPECT_THAT(LinesNaming(root, "scaled_low_flow_cutoff_mode")[0], Not(HasSubstr(" = ")));

    const auto de = Ddhost({"menu", "hot_key", "--lang", "de"});
    ASSERT_EQ(de.code, 0) << de.err;
    EXPECT_EQ(de.Lines().at(0), "\"Blitztaste\" hot_key (menu)");
    EXPECT_EQ(de.Lines().at(1), "  \"Range Values\" rerange (edit_display)");
    EXPECT_THAT(de.Lines().at(2), ::testing::StartsWith("    edit: "));
    EXPECT_THAT(de.Lines().at(2), ::testing::EndsWith(" upperRange_value (variable)"));
}

TEST(DdhostMenu, OnlyAMenuOrTheEditDisplayCanBeTheTop) {
    const auto variable = Ddhost({"menu", "tag"});
    EXPECT_EQ(variable.code, 1);
    EXPECT_THAT(variable.err, HasSubstr("tag is no menu: it is a variable"));
    const auto unknown = Ddhost({"menu", "no_such_menu"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_THAT(unknown.err, HasSubstr("no item named no_such_menu is registered"));
    EXPECT_EQ(Ddhost({"menu", "rerange"}).Lines().front(), "\"Range Values\" rerange (edit_display)");
}

// ---- info ------------------------------------------------------------------------------------

TEST(DdhostInfo, EveryMemberWithNullStringsShownApartFromEmptyOnes) {
    const std::string icons = OutputDir() + "/icons";
    std::filesystem::remove_all(icons);
    const auto r = Ddhost({"info", "--icons", icons});
    ASSERT_EQ(r.code, 0) << r.err;
    std::map<std::string, std::string> members;
    for (const auto& line : r.Lines()) {
        const auto gap = line.find(' ');
        members[line.substr(0, gap)] = line.substr(line.find_first_not_of(' ', gap));
    }
    EXPECT_EQ(members["ManufacturerName"], "\"QUELLMARK\"");
    EXPECT_EQ(members["StdMenuEntry(0)"], "null");
    EXPECT_EQ(members["StdMenuEntry(3)"], "\"root_menu\"");
    EXPECT_EQ(members["StdMenuEntry(7)"], "\"\"");
    EXPECT_EQ(members["StdMenuEntry(13)"], "null");
    EXPECT_EQ(members["ExtMenuEntry(0)"], "null");
    EXPECT_EQ(members["GetLocalVersion"], "\" 1.4.173.5\"");
    EXPECT_EQ(members["ServerName"], "\"KVQPLNX73915468.dll\"");

    for (const char* icon : {"ManufacturerIcon", "DeviceIcon"}) {
        const std::string png = ReadFile(icons + "/" + icon + ".png");
        ASSERT_GT(png.size(), 33u) << icon;
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x20\0\0\0\x20", 8)) << icon << " is not 32 x 32";
    }
}

// ---- what a person can get wrong -------------------------------------------------------------

TEST(DdhostErrors, EachGetsAMessageAndItsExitStatus) {
    const std::string notALibrary = OutputDir() + "/not_a_library.so";
    std::ofstream(notALibrary) << "text\n";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{}, 2, "a command is required: info, list, show, dump, trace, menu or run"},
        {{"frobnicate"}, 2, "not expected: frobnicate"},
        {{"show"}, 2, "name is required"},
        {{"list", "--kind", "gadget"}, 2, "--kind gadget: no such kind (one of variable, command"},
        {{"show", "units_code", "--lang", "es"}, 2, "--lang"},
        {{"show", "units_code", "--set", "loop_current_mode"}, 2, "--set loop_current_mode: expected VAR=VALUE"},
        {{"show", "units_code", "--set", "=1"}, 2, "expected VAR=VALUE"},
        {{"show", "units_code", "--set", "x=1:Lng"}, 2, "unknown subtype Lng"},
        {{"show", "units_code", "--set", "x=40000:Integer"}, 2, "40000 does not fit a 16-bit Integer"},
        {{"show", "units_code", "--set", "x=256:Byte"}, 2, "does not fit a Byte"},
        {{"show", "units_code", "--set", "x=maybe:Boolean"}, 2, "\"maybe\" is not True or False"},
        {{"show", "units_code", "--set", "x=1:Empty"}, 2, "Empty takes no value"},
        {{"trace", "units_code", "--fail-at", "0"}, 2, "--fail-at"},
        {{"show", "no_such_item"}, 1, "no item named no_such_item is registered"},
        {{"show", "units"}, 1, "(similar: "},
        {{"trace", "no_such_item"}, 1, "no item named no_such_item"},
        {{"show", "units_code", "--set", "no_such_variable=1"}, 1, "--set no_such_variable: no variable"},
        {{"show", "units_code", "--set", "root_menu=1"}, 1, "--set root_menu: no variable"},
        {{"--component", "/no/such/dir/KVQPLNX73915468.so", "list"}, 1, "no component at /no/such/dir"},
        {{"list", "--component", notALibrary}, 1, "cannot load the component"},
    };
    for (const auto& c : cases) {
        const auto r = Ddhost(c.args);
        const auto args = ::testing::PrintToString(c.args);
        EXPECT_EQ(r.code, c.code) << args << "\n" << r.err;
        EXPECT_THAT(r.err, HasSubstr(c.message)) << args;
        EXPECT_THAT(r.err, Not(HasSubstr("terminate"))) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}

}  // namespace
