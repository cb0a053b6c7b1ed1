// The command routine across requests: what a second computation of the same command object
// leaves, how reference items follow the index variable, and a failing host call at every step.
#include <gtest/gtest.h>

#include "tests/commands/fixture.h"

namespace commands_test {
namespace {

// deviceVariables: element 0 the pressure record, element 1 the temperature record, each with
// its units and damping value.
class CommandRoutine : public ::testing::Test {
protected:
    void SetUp() override {
        r.SetElements("deviceVariables", {{0, {"", "devPressure", host::kCollectionKind}},
                                          {1, {"", "devTemperature", host::kCollectionKind}}});
        r.SetMembers("devPressure", {{"DIGITAL_UNITS", "pressure_units", host::kVariableKind},
                                     {"DAMPING_VALUE", "pressure_damping", host::kVariableKind}});
        r.SetMembers("devTemperature", {{"DIGITAL_UNITS", "temperature_units", host::kVariableKind},
                                        {"DAMPING_VALUE", "temperature_damping", host::kVariableKind}});
        for (const char* v : {"pressure_units", "pressure_damping", "temperature_units", "temperature_damping"})
            r.Item<host::IDDItem>(v, host::kVariableKind);
        r.SetValue("device_variable_code", host::Variant::Integer(0));
    }

    static std::vector<Ptr<memhost::Transaction>> Transactions(const Ptr<memhost::Command>& cmd) {
        std::vector<Ptr<memhost::Transaction>> out;
        for (const auto& t : As<memhost::TransactionList>(cmd->transactions)->items)
            out.push_back(As<memhost::Transaction>(t));
        return out;
    }

    Registered r;
};

// A second computation of one command object refills the transaction that the first appended:
// the command keeps one transaction numbered 0, which now holds new lists resolved from the
// current index, and a new response-code list with the same codes.
TEST_F(CommandRoutine, ComputedAgainHoldsItsTransactionOnce) {
    auto cmd = r.Compute("write_device_variable_units");
    auto first = Transactions(cmd);
    ASSERT_EQ(first.size(), 1u);
    const auto request = first[0]->request, reply = first[0]->reply;
    const auto codes = cmd->responseCodes;
    EXPECT_EQ(Items(request), (std::vector<std::string>{"device_variable_code+INFO,INDEX", "pressure_units"}));

    r.SetValue("device_variable_code", host::Variant::Integer(1));
    r.h.Log().Clear();
    r.Compute("write_device_variable_units", cmd);

    auto second = Transactions(cmd);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(second[0]->number, 0);
    EXPECT_NE(second[0]->request, request);
    EXPECT_NE(second[0]->reply, reply);
    EXPECT_EQ(Items(second[0]->request),
              (std::vector<std::string>{"device_variable_code+INFO,INDEX", "temperature_units"}));
    EXPECT_EQ(Items(second[0]->reply),
              (std::vector<std::string>{"response_code", "device_status", "device_variable_code+INFO,INDEX",
                                        "temperature_units"}));
    EXPECT_NE(cmd->responseCodes, codes);
    EXPECT_EQ(As<memhost::ResponseCodeList>(cmd->responseCodes)->items.size(), 8u);
    EXPECT_EQ(cmd->number, 53);

    // The refill is the only difference from a first computation: no new transaction, no append.
    for (const auto& line : r.h.Log().Lines()) {
        EXPECT_EQ(line.find("create Transaction"), std::string::npos) << line;
        EXPECT_EQ(line.find("ITransactionList.Add"), std::string::npos) << line;
    }
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// Another object of the same command gets a transaction of its own, and a computation that failed
// before its transaction was appended leaves nothing to refill.
TEST_F(CommandRoutine, AppendsForEveryObjectThatHasNoTransactionYet) {
    auto a = r.Compute("read_pv_current_and_percent_range");
    auto b = r.Compute("read_pv_current_and_percent_range");
    ASSERT_EQ(Transactions(a).size(), 1u);
    ASSERT_EQ(Transactions(b).size(), 1u);
    EXPECT_NE(Transactions(a)[0], Transactions(b)[0]);

    auto c = r.h.New<memhost::Command>("Command");
    r.h.Log().FailOn("IDataItemList.Add", 3);
    EXPECT_THROW(r.Compute("read_pv_current_and_percent_range", c), host::Failure);
    r.h.Log().ClearFaults();
    EXPECT_TRUE(Transactions(c).empty());
    r.Compute("read_pv_current_and_percent_range", c);
    ASSERT_EQ(Transactions(c).size(), 1u);
    EXPECT_EQ(Items(Transactions(c)[0]->reply),
              (std::vector<std::string>{"response_code", "device_status", "loopCurrent", "percentRange"}));
}

// With no element for the code, command 53 writes the request's Nothing line twice, then the
// reply's, and is complete with empty references in place.
TEST_F(CommandRoutine, ReportsRequestBeforeReply) {
    r.SetValue("device_variable_code", host::Variant::Integer(9));
    auto t = Transactions(r.Compute("write_device_variable_units")).at(0);
    EXPECT_EQ(r.h.ErrorLines(), (std::vector<std::string>{
                                    R"(00\\03\\0704\\Cmn7_4.ddl:1947, 51: reference evaluates to Nothing)",
                                    R"(00\\03\\0704\\Cmn7_4.ddl:1947, 51: reference evaluates to Nothing)",
                                    R"(00\\03\\0704\\Cmn7_4.ddl:1952, 51: reference evaluates to Nothing)",
                                    R"(00\\03\\0704\\Cmn7_4.ddl:1952, 51: reference evaluates to Nothing)",
                                }));
    EXPECT_EQ(Items(t->request), (std::vector<std::string>{"device_variable_code+INFO,INDEX", "<empty>"}));
    EXPECT_EQ(Items(t->reply), (std::vector<std::string>{"response_code", "device_status",
                                                         "device_variable_code+INFO,INDEX", "<empty>"}));
}

// A host call that fails ends the request at once: the failure reaches the caller unchanged,
// no call follows it, and what was set before stays (number and operation, the transaction
// once appended, the response codes added so far).
TEST_F(CommandRoutine, EndsAtTheFirstFailingHostCall) {
    auto clean = r.h.New<memhost::Command>("Command");
    r.h.Log().Clear();
    r.Compute("write_device_variable_damping_value", clean);
    const auto lines = r.h.Log().Lines();
    const auto appendAt =
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.find("ITransactionList.Add") != std::string::npos; }) -
        lines.begin();
    ASSERT_LT(appendAt, static_cast<long>(lines.size()));

    for (std::size_t n = 1; n <= lines.size(); ++n) {
        auto cmd = r.h.New<memhost::Command>("Command");
        r.h.Log().Clear();
        r.h.Log().FailAt(n);
        try {
            r.Compute("write_device_variable_damping_value", cmd);
            ADD_FAILURE() << "no failure at call " << n;
        } catch (const host::Failure& f) {
            EXPECT_EQ(f.Code(), host::kFail);
        }
        r.h.Log().ClearFaults();
        // The same calls as the clean run up to the failing one, which returns nothing.
        auto expected = Renumbered({lines.begin(), lines.begin() + static_cast<long>(n)});
        expected.back() = expected.back().substr(0, expected.back().find(" -> ")) + " !! FAILED";
        EXPECT_EQ(Renumbered(r.h.Log().Lines()), expected);

        EXPECT_EQ(cmd->number.has_value(), n > 1) << n;
        EXPECT_EQ(Transactions(cmd).size(), static_cast<std::size_t>(static_cast<long>(n) > appendAt + 1)) << n;
        std::size_t codesAdded = 0;
        for (std::size_t i = 0; i + 1 < n; ++i)
            codesAdded += lines[i].find("IResponseCodeList.Add") != std::string::npos;
        const auto codes = As<memhost::ResponseCodeList>(cmd->responseCodes);
        EXPECT_EQ(codes ? codes->items.size() : 0u, codesAdded) << n;
    }
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

}  // namespace
}  // namespace commands_test
