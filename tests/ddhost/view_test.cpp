// ddhost's pieces without a process: name suggestions, texts by language, the reading of
// unresolved references from a request's host calls, and the JSON record of a failed request.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ddhost/layout.h"
#include "ddhost/names.h"
#include "ddhost/output.h"
#include "ddhost/unresolved.h"
#include "frame/dd_data_model.h"
#include "host/codes.h"
#include "memhost/host.h"

namespace {

using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;

// ---- names -------------------------------------------------------------------------------------

TEST(DdhostNames, TheClosestRegisteredNamesComeFirst) {
    const std::vector<std::string> names = {"units_code", "pressure_units", "temperature_units", "tag",
                                            "zero_trim",  "lower_trim",     "upper_trim"};
    struct Case {
        std::string typed;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"unitscode", {"units_code"}},                        // a letter left out
        {"UNITS_CODE", {"units_code"}},                       // letter case aside
        {"zero_trm", {"zero_trim"}},                          //
        {"trim", {"zero_trim", "lower_trim", "upper_trim"}},  // contained: nearest first, then in order
        {"units", {"units_code", "pressure_units", "temperature_units"}},
        {"tga", {"tag"}},
        {"configure", {}},  // nothing close
        {"", {}},           // nothing typed: nothing to go by
        {std::string(100000, 'x'), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ddhost::ClosestNames(c.typed, names), c.expected) << c.typed.substr(0, 20);
    EXPECT_EQ(ddhost::ClosestNames("trim", names, 2), (std::vector<std::string>{"zero_trim", "lower_trim"}));
}

// ---- texts -------------------------------------------------------------------------------------

TEST(DdhostTexts, SplitGivesEveryTextByLanguageAndLeavesTheRest) {
    const auto split = ddhost::SplitTexts(Json::parse(R"({
        "Reference": {"Name": "a|fr|b", "Kind": 0},
        "Label": "degC|fr|°C|de|°C|kt|.b.degC.e.",
        "Help": "",
        "Type": {"DisplayFormat": "%G", "EnumValues": [{"Key": 1, "Entry": {"Description": "One|de|Eins"}}]},
        "ConstantUnit": "mA|kt|mA"
    })"));
    EXPECT_EQ(split, Json::parse(R"({
        "Reference": {"Name": "a|fr|b", "Kind": 0},
        "Label": {"en": "degC", "fr": "°C", "de": "°C", "kt": ".b.degC.e."},
        "Help": {"en": ""},
        "Type": {"DisplayFormat": "%G", "EnumValues": [{"Key": 1, "Entry": {"Description": {"en": "One", "de": "Eins"}}}]},
        "ConstantUnit": {"en": "mA", "kt": "mA"}
    })"));
    // One language, with English where the text has none of it.
    EXPECT_EQ(ddhost::ChooseLanguage(std::string("One|de|Eins"), "de"), "Eins");
    EXPECT_EQ(ddhost::ChooseLanguage(std::string("One|de|Eins"), "fr"), "One");
}

// ---- unresolved references, read from the calls ---------------------------------------------

memhost::Call C(std::string object, std::string iface, std::string member, std::string tail = {},
                std::string result = {}) {
    return {std::move(object), std::move(iface), std::move(member), std::move(tail), std::move(result), false, {}};
}

// A command whose one reply item is devices[code].VALUE; the element that code = 3 selects is a
// record. `member` is what the kernel hands out for VALUE, and `more` the calls after it up to
// the data item's reference. A second data item is then added in front of it.
std::vector<memhost::Call> CommandCalls(const std::string& member, const std::vector<memhost::Call>& more) {
    std::vector<memhost::Call> calls = {
        C("", "create", "Transaction", "", "Transaction#4"),
        C("", "create", "DataItemList", "", "DataItemList#5"),
        C("Transaction#4", "ITransaction", "Reply", " = DataItemList#5"),
        C("", "create", "DataItem", "", "DataItem#11"),
        C("ItemRef#6", "IItemRef", "Init", R"(("devices", 8:Long))"),
        C("Kernel#2", "IKernel", "GetArray", "(ItemRef#6)", "ItemArray#7"),
        C("ItemRef#8", "IItemRef", "Init", R"(("code", 0:Long))"),
        C("Kernel#2", "IKernel", "GetVariable", "(ItemRef#8)", "Variable#9"),
        C("Variable#9", "IVariable", "Value", "", "3:Integer"),
        C("Kernel#2", "IKernel", "GetArrayElement", "(ItemArray#7, 3:Integer)", "Collection#10"),
        C("Collection#10", "IDDItem", "AsCollection", "", "Collection#10"),
        C("Kernel#2", "IKernel", "GetCollectionMember", R"((Collection#10, "VALUE":String))", member),
    };
    calls.insert(calls.end(), more.begin(), more.end());
    for (const auto& c : std::vector<memhost::Call>{
             C("DataItem#11", "IDataItem", "Reference", " = Nothing"),
             C("DataItemList#5", "IDataItemList", "Add", "(DataItem#11, 1:Long, 0:Long)"),
             C("DataItemList#5", "IDataItemList", "Add", "(DataItem#12, 1:Long, 0:Long)"),
             C("Command#1", "ICommand", "Transactions", "", "TransactionList#3"),
             C("TransactionList#3", "ITransactionList", "Add", "(Transaction#4)"),
         })
        calls.push_back(c);
    return calls;
}

TEST(DdhostUnresolved, EachReasonAReferenceNamesNothing) {
    const auto report = [](const std::string& message) {
        return C("ErrorLog#3", "IErrorLog", "Report", "(\"f.dd:   1,  2: " + message + "\")");
    };
    const auto noMember =
        ddhost::ReadUnresolved(CommandCalls("Nothing", {report("reference evaluates to Nothing")}), "Command#1");
    ASSERT_EQ(noMember.size(), 1u);
    EXPECT_EQ(noMember[0].entry, "Transactions[0].Reply[1]");
    EXPECT_EQ(noMember[0].expression, "devices[code].VALUE");
    EXPECT_EQ(noMember[0].why, "the element that code = 3:Integer selects in devices has no member VALUE");
    EXPECT_THAT(noMember[0].log, ElementsAre(0u));

    const auto menu =
        ddhost::ReadUnresolved(CommandCalls("Menu#13", {C("Menu#13", "IDDItem", "Reference", "", "ItemRef#14"),
                                                        C("ItemRef#14", "IItemRef", "Kind", "", "2:Long"),
                                                        report("reference must evaluate to variable")}),
                               "Command#1");
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].why, "member VALUE of the element that code = 3:Integer selects in devices is of the kind menu");

    // A reference that resolves leaves nothing to explain.
    EXPECT_TRUE(ddhost::ReadUnresolved(CommandCalls("Variable#15", {}), "Command#1").empty());
}

// The linked component in the in-memory host, every item registered.
class DdhostOnHost : public ::testing::Test {
protected:
    void SetUp() override {
        h.SetModel(model);
        h.RegisterAll();
    }
    host::Ptr<host::IDDDataModel> model = std::make_shared<frame::DDDataModel>();
    memhost::Host h;
};

// The member of an expression whose element is missing is never asked for: finding it takes a
// second request, after which the host holds what it held before.
TEST_F(DdhostOnHost, FindingAMemberLeavesTheHostAsItWas) {
    const ddhost::Registered command{"read_dynamic_variables_and_pv_current", host::kCommandKind};
    h.SetValue("secondary_variable_code", host::Variant::Integer(77));
    const auto values = h.GetCore().values;
    const auto first = ddhost::Compute(h, model, command);
    const auto logLines = h.ErrorLines().size();

    const auto unresolved = ddhost::FindUnresolved(h, model, command, first);
    ASSERT_EQ(unresolved.size(), 8u);
    EXPECT_EQ(unresolved[6].expression, "deviceVariables[primary_variable_code].DIGITAL_VALUE");
    EXPECT_EQ(unresolved[6].why, "primary_variable_code is Empty, which selects no item in deviceVariables");
    EXPECT_EQ(unresolved[5].expression, "deviceVariables[secondary_variable_code].DIGITAL_UNITS");
    EXPECT_EQ(unresolved[5].entry, "Transactions[0].Reply[5]");

    EXPECT_EQ(h.GetCore().values, values);
    EXPECT_EQ(h.ErrorLines().size(), logLines);
    const auto again = ddhost::Compute(h, model, command);
    std::vector<std::string> firstLines, againLines;
    for (const auto& c : first.calls) firstLines.push_back(c.Text());
    for (const auto& c : again.calls) againLines.push_back(c.Text());
    EXPECT_EQ(memhost::Renumber(againLines), memhost::Renumber(firstLines));
}

// A request that fails is recorded with its failure beside what it filled before.
TEST_F(DdhostOnHost, TheRecordOfAFailedRequestCarriesItsFailure) {
    const ddhost::Registered item{"manufacturer_id", host::kVariableKind};
    h.Log().FailAt(3);
    const auto r = ddhost::Compute(h, model, item);
    ASSERT_TRUE(r.failure);
    const auto j = ddhost::RequestJson(item, r, {}, {}, {});
    EXPECT_EQ(j["failure"], Json::parse(R"({"code": "0x80004005", "text": "injected failure: IVariable.Class"})"));
    EXPECT_EQ(j["object"]["Label"], "Manufacturer");
    EXPECT_FALSE(j.contains("set"));
    EXPECT_FALSE(j.contains("unresolved"));
}

}  // namespace
