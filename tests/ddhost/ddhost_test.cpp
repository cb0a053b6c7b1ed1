// ddhost as a person runs it: a separate process that loads the component with dlopen.
// Where a result has an in-process oracle (registration, a filled object, a transcript), the
// process's answer is compared with what the linked component gives the in-memory host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Maps each host kind code to the word ddhost prints for it. Registered() looks kinds up with
// at(), so an item whose kind code is missing from this table throws std::out_of_range there and
// fails the test rather than yielding a wrong pair.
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
    // gtest builds a new fixture for every test, so each test starts with its own host and its own
    // model, with nothing registered or logged by an earlier test.
    void SetUp() override {
        h.SetModel(model);
        h.RegisterAll();
    }

    // "kind name" of every registered item, in the container's order.
    std::vector<std::pair<std::string, std::string>> Registered() const {
        // The pairs come out in the order of h.Items().items. The list, dump and list --json tests
        // compare ddhost's output against this, line for line.
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& item : h.Items().items) {
            auto base = std::dynamic_pointer_cast<memhost::ItemBase>(item);
            out.emplace_back(kKindNames.at(base->RefKind().value()), base->RefName());
        }
        return out;
    }

    // One variable request as a host makes it: a fresh Variable carrying the item's reference.
    host::Ptr<memhost::Variable> ComputeVariable(const std::string& name) {
        // Both objects are made through the host, so each gets an object number from it. Those
        // numbers differ from the ones the separate process hands out, which is why transcripts
        // are compared through WithoutObjectNumbers.
        auto obj = h.New<memhost::Variable>("Variable");
        auto ref = h.New<memhost::ItemRef>("ItemRef");
        ref->name = name;
        ref->kind = host::kVariableKind;
        obj->reference = ref;
        // Clearing here, after the objects are made and just before the request, leaves the log
        // holding only this request's calls. That is the transcript the trace tests set against
        // ddhost's trace output.
        h.Log().Clear();
        host::Ptr<host::IVariable> var = obj;
        std::string n = name;
        // The component fills obj through its IVariable view var. The caller reads the result from
        // obj, typed as the memhost class, so its fields and ToJson are within reach.
        model->ComputeVarAttrs(h.Kernel(), h.ComponentModel(), n, var);
        return obj;
    }

    // Each fixture has its own frame::DDDataModel. SetUp gives it to the host, and ComputeVariable
    // calls it directly, so the in-process results come from the linked copy of the component.
    host::Ptr<host::IDDDataModel> model = std::make_shared<frame::DDDataModel>();
    memhost::Host h;
};

// Object numbers depend on how many objects the host made before; the calls do not.
std::vector<std::string> WithoutObjectNumbers(const std::vector<std::string>& lines) {
    // Every run of # followed by digits becomes #n, so "Variable#17 IVariable.Label = ..." and
    // "Variable#3 IVariable.Label = ..." compare equal, while members and values must still match.
    // The regex is static, so it is built once for all calls.
    static const std::regex number("#[0-9]+");
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(std::regex_replace(l, number, "#n"));
    return out;
}

// ---- list and dump ---------------------------------------------------------------------------

TEST_F(DdhostInProcess, ListShowsEveryRegisteredItemInRegistrationOrderWithItsKind) {
    // Each line of list is expected to be exactly two words, the kind and then the name.
    const auto r = Ddhost({"list"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto& line : r.Lines()) {
        std::istringstream in(line);
        std::string kind, name, rest;
        in >> kind >> name;
        // Reading a third word succeeds only when the line has one. A failed extraction is what
        // proves the line ended after the name.
        EXPECT_FALSE(in >> rest) << line;
        listed.emplace_back(kind, name);
    }
    // 421 is the number of items the in-process registration yields. The next comparison then also
    // checks order and kinds pair by pair.
    ASSERT_EQ(listed.size(), 421u);
    EXPECT_EQ(listed, Registered());
    EXPECT_EQ(listed.front(), (std::pair<std::string, std::string>{"variable", "loopCurrent"}));

    // The kinds come in the order of the Init members: variables, commands, collections, menus,
    // edit displays, methods, relations, arrays.
    std::vector<std::string> blocks;
    // A kind enters blocks only when it differs from the previous line's kind. If a kind were
    // split into two runs, it would appear twice in blocks, so the equality below proves each
    // kind's items are contiguous and that the runs come in this order.
    std::map<std::string, int> counts;
    for (const auto& [kind, name] : listed) {
        if (blocks.empty() || blocks.back() != kind) blocks.push_back(kind);
        ++counts[kind];
    }
    // No write_as_one_relation run is expected, so, with the list equal to the registration, none
    // of that kind is registered; unit relations come before refresh relations.
    EXPECT_EQ(blocks, (std::vector<std::string>{"variable", "command", "collection", "menu", "edit_display", "method",
                                                "unit_relation", "refresh_relation", "array"}));
    EXPECT_EQ(counts["variable"], 209);
    EXPECT_EQ(counts["command"], 87);
    EXPECT_EQ(counts["menu"], 67);

    // --kind keeps the order and leaves out the rest; the kind may be written in any case.
    const auto menus = Ddhost({"list", "--kind", "MENU"});
    ASSERT_EQ(menus.code, 0) << menus.err;
    std::vector<std::string> expected;
    // The expected lines are cut from the unfiltered run, so the filtered output must keep the
    // same order and text, not just the same names. The space after menu matches the kind word
    // alone.
    for (const auto& line : r.Lines())
        if (line.starts_with("menu ")) expected.push_back(line);
    EXPECT_EQ(menus.Lines(), expected);
}

TEST_F(DdhostInProcess, DumpComputesEveryItemAsOneJsonObjectPerLine) {
    const auto r = Ddhost({"dump"});
    const auto lines = r.Lines();
    // There is one line per registered item, the same count as list. The loop pairs line i with
    // registered item i, so dump must keep registration order too.
    ASSERT_EQ(lines.size(), 421u) << r.err;
    const auto registered = Registered();
    bool anyFailure = false;
    std::size_t indexVariables = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Json j = Json::parse(lines[i]);  // throws, and fails the test, on a line that is not JSON
        // Each line must carry the filled object and a log array, besides kind and name.
        ASSERT_TRUE(j.contains("object") && j["log"].is_array()) << lines[i];
        EXPECT_EQ(j["kind"], registered[i].first);
        EXPECT_EQ(j["name"], registered[i].second);
        // Every INDEX variable reads the elements of its item array.
        const auto& type = j["object"].contains("Type") ? j["object"]["Type"] : Json::object();
        // type falls back to an empty object for items without a Type, because operator[] with a
        // missing key is not allowed on a const nlohmann::json. Only variables whose type code is
        // kIndex are counted.
        if (type.contains("TypeCode") && type["TypeCode"] == host::kIndex) {
            ++indexVariables;
            EXPECT_FALSE(j.contains("failure")) << lines[i];
            // An INDEX variable must have IndexValues filled from its item array, and its
            // computation must not have failed.
            EXPECT_FALSE(type["IndexValues"].empty()) << lines[i];
        }
        if (j.contains("failure")) {
            anyFailure = true;
            // A failure code is written as 0x followed by eight uppercase hex digits, as in
            // 0x80004005 from the trace tests.
            EXPECT_THAT(j["failure"]["code"].get<std::string>(), ::testing::MatchesRegex("0x[0-9A-F]{8}"));
        }
    }
    // Fourteen is a floor, not an exact count, so more index variables in the component do not
    // fail the test.
    EXPECT_GE(indexVariables, 14u);  // the thirteen of the standard libraries and device_variable_alert_code
    // A failure of the component on one item would be reported in its line and in the exit status,
    // and the dump would go on with the next item; on a fresh host every item computes.
    EXPECT_FALSE(anyFailure) << r.err;
    // The loop keeps reading after a failed line so that every failing item gets reported. This
    // check then requires a zero exit status alongside no failures.
    EXPECT_EQ(r.code, 0) << r.err;
}

// ---- show and trace --------------------------------------------------------------------------

TEST_F(DdhostInProcess, ShowJsonIsTheObjectTheLinkedComponentFills) {
    // For each name, the object printed by show --json must equal the ToJson of a Variable that
    // the linked component filled in this process for the same reference.
    for (const std::string name : {"manufacturer_id", "units_code"}) {
        const auto r = Ddhost({"show", name, "--json"});
        ASSERT_EQ(r.code, 0) << r.err;
        const Json j = Json::parse(r.out);
        EXPECT_EQ(j["kind"], "variable");
        EXPECT_EQ(j["name"], name);
        EXPECT_EQ(j["object"], ComputeVariable(name)->ToJson()) << name;
        // These two items write nothing to the error log, so log is present as an empty array
        // rather than absent.
        EXPECT_EQ(j["log"], Json::array());
    }
}

TEST_F(DdhostInProcess, TraceIsTheTranscriptOfTheLinkedComponentsRequest) {
    // The process's transcript and the one the in-memory host logs for the same request must agree
    // call by call once object numbers are masked.
    const auto r = Ddhost({"trace", "manufacturer_id"});
    ASSERT_EQ(r.code, 0) << r.err;
    ComputeVariable("manufacturer_id");
    EXPECT_EQ(WithoutObjectNumbers(r.Lines()), WithoutObjectNumbers(h.Log().Lines()));
    // The raw first line is also checked, with its digits, so the masking above cannot hide a line
    // that lacks an object number. The request's first host call sets the label.
    EXPECT_THAT(r.Lines().front(), ::testing::MatchesRegex(R"(Variable#[0-9]+ IVariable\.Label = "Manufacturer")"));
}

TEST(DdhostShow, ReadableLayoutNamesTheItemAndItsAttributes) {
    // The readable layout nests by two spaces: the item's attributes at two, its type's fields at
    // four, enumeration entries at six. Each expected substring is bounded by newlines, so it must
    // be a whole line.
    const auto r = Ddhost({"show", "manufacturer_id"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = r.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "manufacturer_id (variable)");
    EXPECT_THAT(r.out, HasSubstr("\n  Label: \"Manufacturer\"\n"));
    EXPECT_THAT(r.out, HasSubstr("\n  Reference: manufacturer_id (variable)\n"));
    EXPECT_THAT(r.out, HasSubstr("\n    TypeCode: 4 (ENUMERATED)\n"));
    EXPECT_THAT(r.out, HasSubstr("\n      38   \"Quellmark\"\n"));
}

TEST(DdhostShow, OneLanguageOfEveryMultilingualText) {
    // present must appear and absent must not in the output of show units_code with args added.
    // absent is what would leak if the wrong language or the raw multilingual text were shown.
    struct Case {
        std::vector<std::string> args;
        std::string present, absent;
    };
    // The raw text is a default part followed by |xx| markers, each opening another language's
    // part, as the JSON case spells out. Without --lang the default part is shown and no marker
    // appears, and kt in capitals picks the same part as lowercase.
    const std::vector<Case> cases = {
        {{}, "  \"degC\"  ", "|fr|"},
        {{"--lang", "fr"}, "  \"Degr?s Celsius\"\n", "Degrees Celsius"},
        {{"--lang", "de"}, "  \"Grad Celsius\"\n", "|kt|"},
        {{"--lang", "kt"}, "  \".b.degC.e.\"  ", "Degrees Celsius"},
        {{"--lang", "KT"}, "  \".b.degC.e.\"  ", "Degrees Celsius"},
        // JSON keeps whole texts unless a language is asked for.
        {{"--json"}, R"("Description": "degC|fr|°C|de|°C|kt|.b.degC.e.")", "\"Description\": \"degC\""},
        {{"--json", "--lang", "de"}, R"("Help": "Grad Celsius")", "|de|"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"show", "units_code"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = Ddhost(args);
        ASSERT_EQ(r.code, 0) << r.err;
        // Formats the extra arguments for the failure messages, so a failing case can be told
        // apart from the others.
        const auto shown = ::testing::PrintToString(c.args);
        EXPECT_NE(r.out.find(c.present), std::string::npos) << c.present << " missing with " << shown;
        EXPECT_EQ(r.out.find(c.absent), std::string::npos) << c.absent << " present with " << shown;
    }
}

TEST(DdhostShow, SetValuesTakeTheSubtypeGivenOrInferred) {
    // Each pair is a VALUE given to --set and the text ddhost echoes for it. Without a suffix,
    // whole numbers from -32768 to 32767 are Integer, 32768 already goes to Long, a decimal point
    // gives Double, and 12:00 or an empty value give a String. A colon followed by a word names
    // the subtype, so a:b:String splits at its last colon.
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
        // The echo of each --set is the first line of show's output, ahead of the item itself.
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
    // Each case sets the values an item's format depends on and names the format that both
    // DisplayFormat and EditFormat must then be. The selection itself is done by the component.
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
        // Each setting is passed as its own --set pair, in the listed order.
        for (const auto& set : c.settings) args.insert(args.end(), {"--set", set});
        const auto r = Ddhost(args);
        ASSERT_EQ(r.code, 0) << r.err;
        // Parsing yields a non-const value, whose operator[] gives null for a missing key. An
        // absent Type or format therefore shows up as a failed comparison rather than a crash.
        const auto type = Json::parse(r.out)["object"]["Type"];
        const auto shown = ::testing::PrintToString(c.settings);
        EXPECT_EQ(type["DisplayFormat"], c.format) << c.item << " with " << shown;
        EXPECT_EQ(type["EditFormat"], c.format) << c.item << " with " << shown;
    }
}

// Codes show their names from the host contract beside the number; masks and bit values show
// their bits as well. Class flag 0 has no name.
TEST(DdhostShow, CodesShowTheirMeaningsAndMasksTheirBits) {
    // Each pair names an item and one whole line that its readable show must contain. A class flag
    // with no name prints as the bare number, and masks and bit values add the number in two-digit
    // hex.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"units_code", "    TypeCode: 4 (ENUMERATED)"},
        {"pressure_value", "    TypeCode: 0 (FLOAT)"},
        {"device_specific_status_0", "  Class: [8 (DEVICE), 9 (DYNAMIC), 10 (DIAGNOSTIC)]"},
        {"pressure_data_quality", "  Class: [0, 9 (DYNAMIC)]"},
        {"device_status", "    MaxBitValue: 128 (0x80)"},
        {"read_unique_identifier", "  Operation: 0 (READ)"},
        {"write_pv_units", "  Operation: 1 (WRITE)"},
        {"read_unique_identifier_with_tag", "  Operation: 2 (COMMAND)"},
        {"read_unique_identifier", "        - Kind: 0 (CONSTANT)"},
        {"read_unique_identifier", "        - Kind: 1 (REFERENCE)"},
        {"read_unique_identifier", "          Mask: 248 (0xF8)"},
        {"read_unique_identifier", "          Mask: 7 (0x07)"},
        {"write_pv_units", "      Type: 0 (SUCCESS)"},
        {"write_pv_units", "      Type: 3 (DATA_ENTRY_ERROR)"},
    };
    // Results are cached per item, so read_unique_identifier, which is listed six times, runs
    // through ddhost once.
    std::map<std::string, Result> shown;
    for (const auto& [item, line] : cases) {
        if (!shown.contains(item)) shown[item] = Ddhost({"show", item});
        const auto& r = shown[item];
        ASSERT_EQ(r.code, 0) << item << ": " << r.err;
        // Contains with a plain string compares whole lines, so indentation is part of what is
        // checked.
        EXPECT_THAT(r.Lines(), ::testing::Contains(line)) << item;
    }
}

// The lines of a shown enumeration table: those under `heading` that are indented further.
std::vector<std::string> TableLines(const Result& r, const std::string& heading) {
    std::vector<std::string> out;
    bool in = false;
    for (const auto& line : r.Lines()) {
        // A line belongs to the table while it starts with at least two more spaces than the
        // heading. For "    EnumValues:" the first non-space is at 4, so table lines need six
        // leading spaces, and the first shallower line ends the table.
        if (in && !line.starts_with(std::string(heading.find_first_not_of(' ') + 2, ' '))) break;
        if (in) out.push_back(line);
        // in is set only after the push above, so the heading line itself is never collected. A
        // heading that never appears gives an empty result.
        if (line == heading) in = true;
    }
    return out;
}

// Long tables stay readable: one line per entry, the value, the description, the help when
// there is one; a bit shows its status record on its line.
TEST_F(DdhostInProcess, EachEnumerationEntryIsOneLine) {
    // Every table line must match pattern, and each entry of lines must match at least one table
    // line.
    struct Case {
        std::string item, heading, pattern;  // every line of the table matches the pattern
        std::vector<std::string> lines;      // lines of the table, as patterns
    };
    const std::vector<Case> cases = {
        {"units_code",
         "    EnumValues:",
         R"(      [0-9]+ +"[^"]*"( +"[^"]*")?)",
         {R"(      32 +"degC" +"Degrees Celsius")", R"(      1 +"inH2O" +"Inches of Water at 68 Degrees Fahrenheit")"}},
        {"company_identification_code", "    EnumValues:", R"(      [0-9]+ +"[^"]*")", {R"(      1 +"Acromag")"}},
        {"device_status",
         "    BitEnumValues:",
         R"(      [0-9]+ \(0x[0-9A-F]{2}\) +"[^"]*" +\[.*\])",
         {R"(      8 \(0x08\) +"Analog Output Fixed" +\[output 2 \(ANALOG_OUTPUT\) manual good\])",
          R"(      1 \(0x01\) +"Primary Variable Out of Limits" +\[output 0 \(DYNAMIC_VARIABLE\) auto bad\])",
          R"(      64 \(0x40\) +"Configuration Changed" +\[status 5 \(MISC\), 15 \(IGNORE_IN_TEMPORARY_MASTER\)\])"}},
    };
    for (const auto& c : cases) {
        const auto r = Ddhost({"show", c.item});
        ASSERT_EQ(r.code, 0) << r.err;
        const auto table = TableLines(r, c.heading);
        auto type = std::dynamic_pointer_cast<memhost::VariableType>(ComputeVariable(c.item)->type);
        // The line count must equal the number of enum and bit-enum values that the linked
        // component fills in this process. An entry broken over two lines, or one left out, shows
        // up as a count mismatch.
        EXPECT_EQ(table.size(), type->enumValues.size() + type->bitEnumValues.size()) << c.item;
        for (const auto& line : table) EXPECT_THAT(line, ::testing::MatchesRegex(c.pattern)) << c.item;
        for (const auto& expected : c.lines)
            EXPECT_THAT(table, ::testing::Contains(::testing::MatchesRegex(expected))) << c.item;
    }
}

// The lines that a request's unresolved references wrote to the error log are followed by the
// entry they were for, the expression and why it named nothing.
TEST(DdhostShow, AReferenceThatDidNotResolveShowsItsExpressionAndWhyBesideItsLogLines) {
    // The line after the last of `logLine` in r's output.
    const auto after = [](const Result& r, const std::string& logLine) {
        const auto lines = r.Lines();
        // Searching from the end finds the last copy of the log line, which this output indents by
        // two spaces.
        const auto last = std::find(lines.rbegin(), lines.rend(), "  " + logLine);
        // std::prev on a reverse iterator steps forward in the output, giving the line after the
        // match. A missing log line, or one that is the final line with nothing after it, gives an
        // empty string.
        return last == lines.rend() || last == lines.rbegin() ? std::string() : *std::prev(last);
    };
    // This is a raw string, so the doubled backslashes are literal characters of the expected log
    // text.
    const std::string univ = R"(00\\02\\0502\\Univ5_2.ddl: )";
    const std::string main =
        "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/"
        "5a1d_0902_0a02_main.dd:";
    // Each expected log line is a source prefix, a position, and this suffix.
    const std::string nothing = ": reference evaluates to Nothing";

    // 77 selects no record in secondary_variable_code, while primary_variable_code keeps its Empty
    // value. This makes both kinds of unresolved value appear in one request.
    const auto command =
        Ddhost({"show", "read_dynamic_variables_and_pv_current", "--set", "secondary_variable_code=77"});
    ASSERT_EQ(command.code, 0) << command.err;
    // Each explanation names the entry of the filled object, the expression, and the selecting
    // variable's value with its subtype. It follows the last copy of its log line.
    EXPECT_EQ(after(command, univ + "415,106" + nothing),
              "    for Transactions[0].Reply[4], deviceVariables[primary_variable_code].DIGITAL_VALUE: "
              "primary_variable_code is Empty, which selects no item in deviceVariables");
    EXPECT_EQ(after(command, univ + "415, 52" + nothing),
              "    for Transactions[0].Reply[3], deviceVariables[primary_variable_code].DIGITAL_UNITS: "
              "primary_variable_code is Empty, which selects no item in deviceVariables");
    EXPECT_EQ(after(command, univ + "416,110" + nothing),
              "    for Transactions[0].Reply[6], deviceVariables[secondary_variable_code].DIGITAL_VALUE: "
              "secondary_variable_code is 77:Integer, which selects no item in deviceVariables");

    // An element and a record member, each of the element form.
    EXPECT_EQ(after(Ddhost({"show", "deviceVariables"}), main + "2202, 38" + nothing),
              "    for Elements[5] (index 246), pvVariables[primary_variable_code]: primary_variable_code is Empty, "
              "which selects no item in pvVariables");
    // The entry is named by its place in its list, with the element's index or the member's name
    // in parentheses.
    EXPECT_EQ(after(Ddhost({"show", "primary_variable"}), main + " 586, 61" + nothing),
              "    for Members[0] (DEVICE_VARIABLE), pvVariables[primary_variable_code]: primary_variable_code is "
              "Empty, which selects no item in pvVariables");

    // A value that selects a record resolves the primary variable's items.
    const auto resolved = Ddhost({"show", "read_dynamic_variables_and_pv_current", "--set", "primary_variable_code=0"});
    ASSERT_EQ(resolved.code, 0) << resolved.err;
    // With primary_variable_code set to 0, none of those log lines is written and no explanation
    // appears.
    EXPECT_THAT(resolved.out, Not(HasSubstr("415,")));
    EXPECT_THAT(resolved.out, Not(HasSubstr("primary_variable_code is")));

    // JSON names the log lines of each by their place in "log".
    const auto json = Ddhost({"show", "read_dynamic_variables_and_pv_current", "--json"});
    ASSERT_EQ(json.code, 0) << json.err;
    const auto j = Json::parse(json.out);
    // The default request leaves eight unresolved references, and index 6 is the one for Reply[4].
    ASSERT_EQ(j["unresolved"].size(), 8u);
    // An entry's log member holds positions in the top-level log array, not text. Here there are
    // two positions, each holding the same line.
    const auto& pvValue = j["unresolved"][6];
    EXPECT_EQ(pvValue["entry"], "Transactions[0].Reply[4]");
    EXPECT_EQ(pvValue["expression"], "deviceVariables[primary_variable_code].DIGITAL_VALUE");
    ASSERT_EQ(pvValue["log"].size(), 2u);
    for (const auto& n : pvValue["log"]) EXPECT_EQ(j["log"][n.get<std::size_t>()], univ + "415,106" + nothing);
}

TEST(DdhostTrace, AFailureOfAHostCallEndsTheRequestAndIsReportedWithCodeAndText) {
    // --fail-at counts host calls from 1. Failing the third leaves three trace lines with the last
    // marked FAILED, ends the request there, and reports the item, code and text on standard
    // error.
    const auto r = Ddhost({"trace", "manufacturer_id", "--fail-at", "3"});
    EXPECT_EQ(r.code, 1);
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_THAT(lines.back(), ::testing::EndsWith(" !! FAILED"));
    EXPECT_THAT(r.err, HasSubstr("manufacturer_id: the component failed: 0x80004005 injected failure"));
}

// --fail-at up to the request's last call fails that call; one past it injects nothing, which is
// an error of its own so that a sweep over the calls knows where to stop.
TEST(DdhostTrace, AFailurePastTheLastCallIsRefused) {
    const auto clean = Ddhost({"trace", "manufacturer_id"});
    ASSERT_EQ(clean.code, 0) << clean.err;
    // The number of host calls in a clean trace of the request, one per line.
    const auto calls = clean.Lines().size();
    // Failing the last call still fails it: the exit status is 1 and every line is printed.
    const auto last = Ddhost({"trace", "manufacturer_id", "--fail-at", std::to_string(calls)});
    EXPECT_EQ(last.code, 1);
    EXPECT_EQ(last.Lines().size(), calls);
    EXPECT_THAT(last.Lines().back(), ::testing::EndsWith(" !! FAILED"));
    // One past the last call is a usage error, with exit status 2 and nothing on standard output.
    // A script stepping --fail-at upward can stop at the first 2.
    const auto past = Ddhost({"trace", "manufacturer_id", "--fail-at", std::to_string(calls + 1)});
    EXPECT_EQ(past.code, 2);
    EXPECT_EQ(past.out, "");
    EXPECT_EQ(past.err, "ddhost: --fail-at " + std::to_string(calls + 1) + ": the request for manufacturer_id makes " +
                            std::to_string(calls) + " host call(s); nothing was injected\n");
}

// ---- JSON ------------------------------------------------------------------------------------

// Every command that writes JSON writes valid JSON; the values given with --set and the failure
// that ended a request are in it.
TEST_F(DdhostInProcess, EveryCommandWritesValidJsonWithTheValuesSetAndTheFailure) {
    // The JSON form of --set loop_current_mode=1 is an array of name and value, with the value
    // keyed by its inferred subtype.
    const Json set = Json::parse(R"([{"name": "loop_current_mode", "value": {"Integer": 1}}])");
    struct Case {
        std::vector<std::string> args;
        int code;
        // lines is set only for dump, which writes one JSON object per line instead of a single
        // document.
        bool lines;  // one JSON object per line
        bool hasSet;
    };
    const std::vector<Case> cases = {
        {{"info", "--json"}, 0, false, false},
        {{"list", "--json"}, 0, false, false},
        {{"show", "units_code", "--json", "--set", "loop_current_mode=1"}, 0, false, true},
        {{"trace", "manufacturer_id", "--json", "--set", "loop_current_mode=1"}, 0, false, true},
        {{"trace", "manufacturer_id", "--json", "--fail-at", "3"}, 1, false, false},
        {{"dump", "--set", "loop_current_mode=1"}, 0, true, true},
    };
    for (const auto& c : cases) {
        const auto r = Ddhost(c.args);
        const auto shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(r.code, c.code) << shown << "\n" << r.err;
        std::vector<Json> documents;
        if (c.lines) {
            // Each dump line is parsed on its own, and each must carry the set array.
            for (const auto& line : r.Lines()) documents.push_back(Json::parse(line));
        } else {
            documents.push_back(Json::parse(r.out));  // throws, and fails the test, on text that is not JSON
        }
        for (const auto& j : documents) {
            if (c.hasSet) {
                EXPECT_EQ(j["set"], set) << shown;
            }
            // A failure member must appear exactly when the exit status is nonzero, checked in
            // every document.
            EXPECT_EQ(j.contains("failure"), c.code != 0) << shown;
        }
    }

    const auto failed = Json::parse(Ddhost({"trace", "manufacturer_id", "--json", "--fail-at", "3"}).out);
    // The failure text names the member of the failed call, here IVariable.Class for the third
    // call of the request.
    EXPECT_EQ(failed["failure"], Json::parse(R"({"code": "0x80004005", "text": "injected failure: IVariable.Class"})"));
    // The calls array stops at the failed call, which is marked failed: true.
    ASSERT_EQ(failed["calls"].size(), 3u);
    EXPECT_EQ(failed["calls"][2]["failed"], true);

    // The calls of trace --json are those of the linked component's request.
    const auto traced = Json::parse(Ddhost({"trace", "manufacturer_id", "--json"}).out);
    std::vector<std::string> lines;
    for (const auto& c : traced["calls"]) {
        // Each JSON call is rebuilt as a memhost::Call, with a null object or result becoming an
        // empty string. It is then rendered with Text(), and those lines are compared with the
        // in-process log under the same masking as the plain trace test.
        memhost::Call call{
            c["object"].is_null() ? "" : c["object"].get<std::string>(), c["interface"], c["member"], c["tail"],
            c["result"].is_null() ? "" : c["result"].get<std::string>(), c["failed"], {}};
        lines.push_back(call.Text());
    }
    // The in-process request runs after the process output is read, so h.Log() holds only its own
    // transcript.
    ComputeVariable("manufacturer_id");
    EXPECT_EQ(WithoutObjectNumbers(lines), WithoutObjectNumbers(h.Log().Lines()));

    std::vector<std::pair<std::string, std::string>> listed;
    // list --json is an array of objects with kind and name, compared in order with the
    // registration.
    for (const auto& item : Json::parse(Ddhost({"list", "--json"}).out))
        listed.emplace_back(item["kind"], item["name"]);
    EXPECT_EQ(listed, Registered());

    const auto info = Json::parse(Ddhost({"info", "--json"}).out);
    EXPECT_EQ(info["ManufacturerName"], "QUELLMARK");
    // A standard menu entry without a menu is JSON null, not an empty string.
    EXPECT_EQ(info["StdMenuEntry(3)"], "root_menu");
    EXPECT_EQ(info["StdMenuEntry(0)"], nullptr);
    // In JSON an icon is given by its width and height.
    EXPECT_EQ(info["ManufacturerIcon"], Json::parse(R"({"Width": 32, "Height": 32})"));
}

// --text split gives every text of a filled object as an object by language; names stay text.
TEST(DdhostJson, SplitTextsAreObjectsByLanguage) {
    // --text split turns each multilingual text into an object keyed by language, with the default
    // part under en.
    const auto r = Ddhost({"show", "units_code", "--json", "--text", "split"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto object = Json::parse(r.out)["object"];
    // A name is not a text, so Reference.Name stays a plain string.
    EXPECT_EQ(object["Reference"]["Name"], "units_code");
    const auto& degC = object["Type"]["EnumValues"][0]["Entry"];
    EXPECT_EQ(degC["Description"], Json::parse(R"({"en": "degC", "fr": "°C", "de": "°C", "kt": ".b.degC.e."})"));
    EXPECT_EQ(degC["Help"]["de"], "Grad Celsius");

    const auto dump = Ddhost({"dump", "--text", "split"});
    // Only the first dump line is parsed. Its Label must be an object too, so split applies to
    // dump as well.
    const auto first = Json::parse(dump.out.substr(0, dump.out.find('\n')));
    EXPECT_TRUE(first["object"]["Label"].is_object()) << first.dump();
    // The mode is matched without regard to case, and a text with a single part becomes an object
    // holding only en.
    EXPECT_EQ(Json::parse(Ddhost({"show", "manufacturer_id", "--json", "--text", "SPLIT"}).out)["object"]["Label"],
              Json::parse(R"({"en": "Manufacturer"})"));
}

// ---- menu ------------------------------------------------------------------------------------

// The lines of a menu outline that name `item`, with their indentation.
std::vector<std::string> LinesNaming(const Result& r, const std::string& item) {
    std::vector<std::string> out;
    // A line matches when, after its indentation and an optional quoted label and space, it starts
    // with item followed by " (". Requiring " (" keeps scaled_low_flow_cutoff from matching
    // scaled_low_flow_cutoff_mode, and lines starting with edit: or display: never match. item
    // goes into the regex as it stands, which holds for names made of letters, digits and
    // underscores.
    const std::regex naming("^ *(\"[^\"]*\" )?" + item + " \\(");
    for (const auto& line : r.Lines())
        if (std::regex_search(line, naming)) out.push_back(line);
    return out;
}

TEST(DdhostMenu, TheTreeUnderTheRootMenuByDefaultWithLabelsKindsAndQualifiers) {
    const auto r = Ddhost({"menu"});
    const auto lines = r.Lines();
    ASSERT_FALSE(lines.empty()) << r.err;
    // The outline nests by two spaces per level. Each line gives the quoted label, the name, and
    // the kind in parentheses.
    EXPECT_EQ(lines.front(), "\"Online\" root_menu (menu)");
    EXPECT_EQ(LinesNaming(r, "process_variables_root_menu"),
              std::vector<std::string>{"  \"Overview\" process_variables_root_menu (menu)"});
    EXPECT_EQ(LinesNaming(r, "diagnostic_root_menu"),
              std::vector<std::string>{"  \"Service Tools\" diagnostic_root_menu (menu)"});
    // Items that other menus hold, each with its qualifiers, at its depth (labels aside).
    EXPECT_EQ(LinesNaming(r, "device_status_hh_menu"),
              std::vector<std::string>{"    \"Device Status\" device_status_hh_menu (menu)"});
    // The trim point sits five or more levels deep, with its qualifiers in brackets after the
    // kind, in this order.
    const auto trimPoint = LinesNaming(r, "pressure_upper_trim_point");
    ASSERT_EQ(trimPoint.size(), 1u);
    EXPECT_THAT(trimPoint[0], ::testing::StartsWith("          "));
    EXPECT_THAT(trimPoint[0], ::testing::EndsWith("pressure_upper_trim_point (variable) [display value] [read only]"));
    // Exactly one line names the method.
    EXPECT_THAT(LinesNaming(r, "device_master_reset"),
                ::testing::ElementsAre(::testing::EndsWith("device_master_reset (method)")));
    // The twins of the branch roots hang nowhere.
    EXPECT_TRUE(LinesNaming(r, "device_root_wha_menu").empty());
    // Overview's second entry names the primary variable's value, which has none without a
    // mapping: the entry says why, and the error log explains the lines that the reference wrote.
    const auto overviewAt = std::find(lines.begin(), lines.end(), "  \"Overview\" process_variables_root_menu (menu)");
    // The search starts at the Overview line, so it finds the first "(no item" line in or after
    // that branch.
    const auto noItem = std::find_if(overviewAt, lines.end(),
                                     [](const std::string& l) { return l.find("(no item") != std::string::npos; });
    ASSERT_NE(noItem, lines.end()) << r.out;
    // An entry whose reference names nothing shows the expression and the reason in place of an
    // item, followed by the entry's qualifiers.
    EXPECT_EQ(*noItem,
              "    (no item from deviceVariables[primary_variable_code].DIGITAL_VALUE: primary_variable_code is Empty, "
              "which selects no item in deviceVariables) [display value] [read only]");
    // The expected log line, indented by two spaces as log lines are in this output.
    const std::string overview =
        "  C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/"
        "5a1d_0902_0a02_menu_basic.dd:  56, 48: reference evaluates to Nothing";
    const auto at = std::find(lines.begin(), lines.end(), overview);
    // Both following lines must exist before they are read. The log line appears twice in a row,
    // and the explanation follows the second copy.
    ASSERT_TRUE(at != lines.end() && std::next(at, 2) < lines.end()) << r.out;
    EXPECT_EQ(*std::next(at), overview);
    EXPECT_EQ(*std::next(at, 2),
              "    for process_variables_root_menu.Items[1], deviceVariables[primary_variable_code].DIGITAL_VALUE: "
              "primary_variable_code is Empty, which selects no item in deviceVariables");
}

// A menu with several parents is shown under the first and then only referred to; its entries
// are listed once.
TEST(DdhostMenu, AMenuReachedAgainIsReferredTo) {
    const auto r = Ddhost({"menu", "device_root_menu"});
    ASSERT_FALSE(r.out.empty()) << r.err;
    // The same menu is reached three times under device_root_menu. The first line shows it in
    // full, and the later two end with ", shown above".
    const auto alarms = LinesNaming(r, "alert_setup_alarm_saturation_hh_menu");
    ASSERT_EQ(alarms.size(), 3u) << r.out;
    EXPECT_THAT(alarms[0], Not(HasSubstr("shown above")));
    EXPECT_THAT(alarms[1], ::testing::EndsWith("alert_setup_alarm_saturation_hh_menu (menu), shown above"));
    EXPECT_THAT(alarms[2], ::testing::EndsWith(", shown above"));
    // Entries of the repeated menu are listed only under its first appearance, so each is named
    // once.
    EXPECT_EQ(LinesNaming(r, "configure_alarm_and_saturation_method").size(), 1u);
    EXPECT_EQ(LinesNaming(r, "scaled_data_pairs_hh_menu").size(), 1u);
}

// Conditional entries follow the values given with --set; a variable shows the value the host
// holds; labels come in the language asked for.
TEST(DdhostMenu, ValuesDecideTheConditionalEntriesAndShowWithTheirVariables) {
    // Setting scaled_transfer_function to 0 shows scaled_offset and scaled_point_y_2 but not
    // scaled_low_flow_cutoff. Setting it to 1:Long below hides the first two.
    const auto linear = Ddhost({"menu", "manual_setup_scaled_variable_hh_menu", "--set", "scaled_transfer_function=0"});
    ASSERT_EQ(linear.code, 0) << linear.err;
    EXPECT_EQ(LinesNaming(linear, "scaled_offset").size(), 1u);
    EXPECT_TRUE(LinesNaming(linear, "scaled_low_flow_cutoff").empty());
    EXPECT_EQ(LinesNaming(linear, "scaled_point_y_2").size(), 1u);

    const auto root =
        Ddhost({"menu", "manual_setup_scaled_variable_hh_menu", "--set", "scaled_transfer_function=1:Long"});
    ASSERT_EQ(root.code, 0) << root.err;
    // The echo keeps the subtype that was given, Long, rather than the inferred one.
    EXPECT_EQ(root.Lines().front(), "set scaled_transfer_function = 1:Long");
    EXPECT_TRUE(LinesNaming(root, "scaled_offset").empty());
    EXPECT_TRUE(LinesNaming(root, "scaled_point_y_2").empty());
    ASSERT_EQ(LinesNaming(root, "scaled_transfer_function").size(), 1u);
    // A variable given with --set shows its value after " = ". The cutoff mode variable, given
    // none, shows no value.
    EXPECT_THAT(LinesNaming(root, "scaled_transfer_function")[0],
                ::testing::EndsWith("scaled_transfer_function (variable) [read only] = 1:Long"));
    EXPECT_THAT(LinesNaming(root, "scaled_low_flow_cutoff_mode")[0], Not(HasSubstr(" = ")));

    const auto de = Ddhost({"menu", "hot_key", "--lang", "de"});
    ASSERT_EQ(de.code, 0) << de.err;
    // With --lang de the menu's label comes in German. The edit display's lists follow one level
    // deeper, each entry prefixed with edit: or display:.
    EXPECT_EQ(de.Lines().at(0), "\"Blitztaste\" hot_key (menu)");
    EXPECT_EQ(de.Lines().at(1), "  \"Range Values\" rerange (edit_display)");
    EXPECT_THAT(de.Lines().at(2), ::testing::StartsWith("    edit: "));
    EXPECT_THAT(de.Lines().at(2), ::testing::EndsWith(" upperRange_value (variable)"));
    // The edit display's entries that name nothing say why, each at its place in its list.
    EXPECT_EQ(de.Lines().at(3),
              "    edit: (no item from pvVariables[primary_variable_code].DIGITAL_UNITS: primary_variable_code is "
              "Empty, which selects no item in pvVariables)");
    // Indexes 5 and 6 are the display list's entries for the sensor limits. Index 4 is not
    // checked.
    EXPECT_THAT(de.Lines().at(5),
                HasSubstr("display: (no item from pvVariables[primary_variable_code].LOWER_SENSOR_LIMIT: "));
    EXPECT_THAT(de.Lines().at(6),
                HasSubstr("display: (no item from pvVariables[primary_variable_code].UPPER_SENSOR_LIMIT: "));
    // "De" must give byte-identical output to "de".
    EXPECT_EQ(Ddhost({"menu", "hot_key", "--lang", "De"}).out, de.out);  // in any letter case
}

TEST(DdhostMenu, OnlyAMenuOrTheEditDisplayCanBeTheTop) {
    // Only a menu or an edit display may be the top. A variable is refused with exit status 1 and
    // its kind named, an unknown name also exits with 1, and an edit display is accepted.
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
    // The icon directory is removed first, so the PNG files read below must have been written by
    // this run.
    const std::string icons = OutputDir() + "/icons";
    std::filesystem::remove_all(icons);
    const auto r = Ddhost({"info", "--icons", icons});
    ASSERT_EQ(r.code, 0) << r.err;
    std::map<std::string, std::string> members;
    // Each line is a member name, spaces, and then the value. The map keeps the value from its
    // first non-space character, so spaces inside quotes survive.
    for (const auto& line : r.Lines()) {
        const auto gap = line.find(' ');
        members[line.substr(0, gap)] = line.substr(line.find_first_not_of(' ', gap));
    }
    EXPECT_EQ(members["ManufacturerName"], "\"QUELLMARK\"");
    // null marks a member that returned no string, kept apart from "" for an empty one, as in
    // StdMenuEntry(7).
    EXPECT_EQ(members["StdMenuEntry(0)"], "null");
    EXPECT_EQ(members["StdMenuEntry(3)"], "\"root_menu\"");
    EXPECT_EQ(members["StdMenuEntry(7)"], "\"\"");
    EXPECT_EQ(members["StdMenuEntry(13)"], "null");
    EXPECT_EQ(members["ExtMenuEntry(0)"], "null");
    // The quotes keep the version string's leading space visible.
    EXPECT_EQ(members["GetLocalVersion"], "\" 1.4.173.5\"");
    EXPECT_EQ(members["ServerName"], "\"KVQPLNX73915468.dll\"");

    for (const char* icon : {"ManufacturerIcon", "DeviceIcon"}) {
        const std::string png = ReadFile(icons + "/" + icon + ".png");
        // A PNG's eight-byte signature plus its IHDR chunk (length, type, 13 data bytes, CRC) take
        // 33 bytes. A longer file therefore holds at least the complete header.
        ASSERT_GT(png.size(), 33u) << icon;
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        // Bytes 12 to 15 are the first chunk's type. Bytes 16 to 23 are the width and height as
        // big-endian 32-bit numbers, expected to be 32 each.
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x20\0\0\0\x20", 8)) << icon << " is not 32 x 32";
    }
}

// ---- what a person can get wrong -------------------------------------------------------------

TEST(DdhostErrors, EachGetsAMessageAndItsExitStatus) {
    const std::string notALibrary = OutputDir() + "/not_a_library.so";
    // A text file with a library's suffix, so loading it as the component fails. The stream is a
    // temporary and closes at the end of the statement.
    std::ofstream(notALibrary) << "text\n";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // Usage mistakes exit with 2, and failed lookups and loads exit with 1. The x= cases exit with
    // 2 although no variable x exists, so a bad value is reported before the name is looked up,
    // while no_such_variable=1 exits with 1.
    const std::vector<Case> cases = {
        {{}, 2, "a command is required: info, list, show, dump, trace, menu or run"},
        {{"frobnicate"}, 2, "unknown command frobnicate (one of info, list, show, dump, trace, menu or run)"},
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
        {{"show", "units"},
         1,
         "; did you mean ao_units, units_code, pressure_units, write_pv_units or "
         "temperature_units? (ddhost list shows every item)"},
        {{"trace", "no_such_item"}, 1, "no item named no_such_item"},
        {{"show", "units_code", "--set", "no_such_variable=1"}, 1, "--set no_such_variable: no variable"},
        {{"show", "units_code", "--set", "root_menu=1"}, 1, "--set root_menu: no variable"},
        {{"--component", "/no/such/dir/KVQPLNX73915468.so", "list"}, 1, "no component at /no/such/dir"},
        {{"list", "--component", notALibrary}, 1, "cannot load the component"},
        // Commands and options.
        {{"shwo", "units_code"},
         2,
         "unknown command shwo (one of info, list, show, dump, trace, menu or run); did "
         "you mean show?"},
        {{"list", "--lang", "fr"}, 2, "--lang is an option of show and menu, not of list"},
        {{"info", "--kind=menu"}, 2, "--kind is an option of list, not of info"},
        {{"list", "--frob"}, 2, "unknown option --frob for list"},
        {{"--set", "tag=1", "show", "tag"},
         2,
         "--set is an option of show, dump, trace, menu and run: give it after "
         "the command"},
        {{"show", "units_code", "--text", "split"}, 2, "--text requires --json"},
        // Names: the closest registered ones, among the kind the command takes.
        {{"show", "unitscode"},
         1,
         "no item named unitscode is registered; did you mean units_code? (ddhost list shows "
         "every item)"},
        {{"show", "UNITS_CODE"}, 1, "did you mean units_code?"},
        {{"run", "zero_trm"}, 1, "did you mean zero_trim? (ddhost list --kind method shows every method)"},
        {{"show", "units_code", "--set", "pressure_unit=1"},
         1,
         "--set pressure_unit: no variable of that name; did "
         "you mean pressure_units"},
        // Values that do not fit their subtype, given or inferred.
        {{"show", "units_code", "--set", "x=1e400"}, 2, "--set x=1e400: 1e400 does not fit a Double"},
        {{"show", "units_code", "--set", "x=1e400:Double"}, 2, "1e400 does not fit a Double"},
        {{"show", "units_code", "--set", "x=1e-50:Single"}, 2, "1e-50 does not fit a Single"},
        {{"show", "units_code", "--set", "x=99999999999999999999:Long"}, 2, "does not fit a 32-bit Long"},
    };
    // Each case runs ddhost once. The message need only be contained in standard error.
    for (const auto& c : cases) {
        const auto r = Ddhost(c.args);
        const auto args = ::testing::PrintToString(c.args);
        EXPECT_EQ(r.code, c.code) << args << "\n" << r.err;
        EXPECT_THAT(r.err, HasSubstr(c.message)) << args;
        // No case may end in an uncaught exception, whose report from the C++ runtime would
        // contain "terminate".
        EXPECT_THAT(r.err, Not(HasSubstr("terminate"))) << args;
        // Errors go to standard error alone, so standard output stays empty.
        EXPECT_EQ(r.out, "") << args;
    }
}

TEST(DdhostErrors, VersionAndAnOutputThatCannotBeWritten) {
    const auto version = Ddhost({"--version"});
    EXPECT_EQ(version.code, 0);
    // The version line is "ddhost", a space, a dotted number of at least two parts, and a newline.
    EXPECT_TRUE(std::regex_match(version.out, std::regex(R"(ddhost [0-9]+(\.[0-9]+)+\n)"))) << version.out;

    // A full disk: everything that writes to standard output reports it and fails.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list"},
                                                 {"dump"},
                                                 {"info", "--json"},
                                                 {"show", "units_code"},
                                                 {"trace", "units_code"},
                                                 {"--help"}}) {
        // With /dev/full as the output, every write fails with ENOSPC on Linux. Each command,
        // --help included, must notice the failed write and exit with 1 rather than 0.
        const auto r = Ddhost(args, "/dev/full");
        const auto shown = ::testing::PrintToString(args);
        EXPECT_EQ(r.code, 1) << shown;
        // The message carries the system's text for the error after a fixed prefix.
        EXPECT_THAT(r.err, HasSubstr("ddhost: the output could not be written: No space left on device")) << shown;
    }
}

}  // namespace
