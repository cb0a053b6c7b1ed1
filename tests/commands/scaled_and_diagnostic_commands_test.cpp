// The 27 commands of the scaled-variable configuration, the local display and the diagnostics as
// the host receives them, checked against their tables: number, operation, every transaction with
// its request and reply items in wire order and their qualifiers, and the response codes with type
// and whole description. Then the two data-pair commands, whose X and Y items follow scaled_index
// at every request, in every outcome of their resolution.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "tests/commands/device_descriptions.h"
#include "tests/commands/fixture.h"

namespace commands_test {
namespace {

// One expected response code: its number, one of the type aliases below, and the short English
// text that the test expands with DeviceWholeDescription before comparing.
struct Code {
    std::int32_t number;
    std::int32_t type;
    std::string english;
};

// One expected transaction: its number, then its request and reply items in wire order, written in
// the item notation described at Case.
struct Txn {
    std::int32_t number;
    std::vector<std::string> request;
    std::vector<std::string> reply;
};

// An item as the tables give it: a variable name, "=0" for a constant, or "X@1811" for
// scaled_data_points[scaled_index].X_DATA with its report line 1811 (column 46); then "+INFO" or
// "+INFO,INDEX".
struct Case {
    // Serves three purposes: the command name passed to Compute, the key for Named, and the gtest
    // parameter name. It must therefore be unique and contain only letters, digits and
    // underscores.
    std::string name;
    std::int32_t number;
    std::int32_t operation;
    // Compared index by index with the computed transactions, so the order must match the order
    // the command returns them in.
    std::vector<Txn> transactions;
    // Compared as one whole vector, so both the count and the order must match the command's
    // response code list.
    std::vector<Code> codes;
};

// gtest calls this to print a parameter in failure output, which shows the command name instead of
// a byte dump of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Short aliases for the host's response code types, used only in the type column of kCases.
constexpr std::int32_t S = host::kSuccess, DEW = host::kDataEntryWarning, MW = host::kMiscWarning,
                       DE = host::kDataEntryError, ME = host::kModeError, MI = host::kMiscError;

// clang-format off
const Case kCases[] = {
    {"read_ao_low_flow_cutoff", 170, host::kReadOp,
     {{0, {}, {"response_code", "device_status", "ao_low_flow_cutoff", "ao_low_flow_cutoff_mode"}}},
     {{0, S, "No specific error"}, {112, MW, "NV Read Failure"}}},
    {"write_ao_low_flow_cutoff", 171, host::kWriteOp,
     {{0, {"ao_low_flow_cutoff", "ao_low_flow_cutoff_mode"},
          {"response_code", "device_status", "ao_low_flow_cutoff", "ao_low_flow_cutoff_mode"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {9, DE, "Cutoff value too large"}, {10, DE, "Cutoff value too small"},
      {16, ME, "Access restricted"}, {70, MI, "NV Failure"}}},
    {"write_scaled_transfer_function", 178, host::kWriteOp,
     {{0, {"scaled_transfer_function"}, {"response_code", "device_status", "scaled_transfer_function"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {16, ME, "Access restricted"}, {70, MI, "NV Failure"}}},
    {"read_scaled_data", 179, host::kReadOp,
     {{0, {}, {"response_code", "device_status", "scaled_transfer_function", "scaled_units_string_long"}},
      {1, {}, {"response_code", "device_status", "scaled_transfer_function", "scaled_units_string_star",
               "scaled_units_string_short"}}},
     {{0, S, "No specific error"}}},
    {"write_scaled_string", 180, host::kWriteOp,
     {{0, {"scaled_units_string_short"}, {"response_code", "device_status", "scaled_units_string_short"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid Character in String"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {16, ME, "Access restricted"}, {70, MI, "NV Failure"}}},
    {"write_scaled_data_pair", 181, host::kWriteOp,
     {{0, {"scaled_index+INFO,INDEX", "pressure_units+INFO", "X@1811", "Y@1812"},
          {"response_code", "device_status", "scaled_index+INFO,INDEX", "pressure_units+INFO", "X@1819", "Y@1820"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {9, DE, "Pressure value too large"}, {10, DE, "Pressure value too small"},
      {11, DE, "Scaled Variable value too large"}, {12, DE, "Scaled Variable value too small"},
      {15, DE, "Invalid selection"}, {16, ME, "Access restricted"}, {70, MI, "NV Failure"}}},
    {"scaled_data_pair", 182, host::kReadOp,
     {{0, {"scaled_index+INFO,INDEX"},
          {"response_code", "device_status", "scaled_index+INFO,INDEX", "pressure_units+INFO", "X@1854",
           "scaled_variable_units+INFO", "Y@1856", "scaled_max_index", "scaled_index_used"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"}}},
    {"write_scaled_offset", 183, host::kWriteOp,
     {{0, {"pressure_units+INFO", "scaled_offset"},
          {"response_code", "device_status", "pressure_units+INFO", "scaled_offset"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {9, DE, "Offset value too large"}, {10, DE, "Offset value too small"},
      {16, ME, "Access restricted"}, {70, MI, "NV Failure"}}},
    {"read_scaled_offset", 184, host::kReadOp,
     {{0, {}, {"response_code", "device_status", "pressure_units", "scaled_offset"}}},
     {{0, S, "No specific error"}}},
    {"write_scaled_low_flow_cutoff", 185, host::kWriteOp,
     {{0, {"scaled_low_flow_cutoff"}, {"response_code", "device_status", "scaled_low_flow_cutoff"}}},
     {{0, S, "No specific error"}, {5, MI, "Too few data bytes received"}, {7, ME, "In write protect mode"},
      {9, DE, "Cutoff value too large"}, {10, DE, "Cutoff value too small"}, {16, ME, "Access restricted"},
      {70, MI, "NV Failure"}}},
    {"read_scaled_low_flow_cutoff", 186, host::kReadOp,
     {{0, {}, {"response_code", "device_status", "scaled_variable_units+INFO", "scaled_low_flow_cutoff",
               "scaled_low_flow_cutoff_mode"}}},
     {{0, S, "No specific error"}}},
    {"write_scaled_low_flow_cutoff_mode", 187, host::kWriteOp,
     {{0, {"scaled_low_flow_cutoff_mode"}, {"response_code", "device_status", "scaled_low_flow_cutoff_mode"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {16, ME, "Access restricted"}, {70, MI, "NV Failure"}}},
    {"read_additional_static_data", 188, host::kReadOp,
     {{0, {}, {"response_code", "device_status", "lcd_display_codes", "=0", "external_buttons_assigment"}}},
     {{0, S, "No specific error"}}},
    {"write_lcd_display_code", 189, host::kWriteOp,
     {{0, {"lcd_display_codes"}, {"response_code", "device_status", "lcd_display_codes"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {8, DEW, "Set to default"}, {16, ME, "Access restricted"},
      {70, MI, "NV Failure"}}},
    // The device's echo of the password stays in its place in the reply, for information only.
    {"write_loi_password_protection", 190, host::kWriteOp,
     {{0, {"loi_password_protection", "loi_password"},
          {"response_code", "device_status", "loi_password_protection", "loi_password+INFO"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {16, ME, "Access restricted"}, {65, DE, "Invalid Password"},
      {70, MI, "NV Failure"}}},
    {"read_selectable_notification_codes", 205, host::kReadOp,
     {{0, {}, {"response_code", "my_device_status", "power_advisory_diagnostic_notification"}}},
     {{0, S, "No specific error"}, {64, ME, "Command not implemented"}}},
    {"write_selectable_notification_codes", 206, host::kWriteOp,
     {{0, {"power_advisory_diagnostic_notification"},
          {"response_code", "device_status", "power_advisory_diagnostic_notification"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {11, ME, "Loop hasn't been characterized"}, {16, ME, "Access restricted"},
      {64, ME, "Command not implemented"}, {70, MI, "NV Failure"}}},
    {"clear_notification", 207, host::kWriteOp,
     {{0, {"cleared_diagnostic_events"}, {"response_code", "device_status", "cleared_diagnostic_events"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {16, ME, "Access restricted"}, {64, ME, "Command not implemented"}}},
    {"read_power_consumption_diagnostic_mode", 208, host::kReadOp,
     {{0, {}, {"response_code", "my_device_status", "power_consumption_diagnostic_mode"}}},
     {{0, S, "No specific error"}, {64, ME, "Command not implemented"}}},
    {"write_power_consumption_diagnostic_mode", 209, host::kWriteOp,
     {{0, {"power_consumption_diagnostic_mode"},
          {"response_code", "device_status", "power_consumption_diagnostic_mode"}}},
     {{0, S, "No specific error"}, {2, DE, "Invalid selection"}, {5, MI, "Too few data bytes received"},
      {7, ME, "In write protect mode"}, {16, ME, "Access restricted"}, {64, ME, "Command not implemented"},
      {70, MI, "NV Failure"}}},
    {"enter_off_line_loop_characterization_mode", 215, host::kCommandOp,
     {{0, {}, {"response_code", "device_status"}}},
     {{0, S, "No specific error"}, {7, ME, "In write protect mode"}, {11, ME, "Loop Current Not Active"},
      {16, ME, "Access restricted"}, {64, ME, "Command not implemented"}}},
    {"cmd_read_loop_baselines", 216, host::kReadOp,
     {{0, {}, {"response_code", "my_device_status", "loop_resistance_last", "supply_voltage_last",
               "loop_resistance_previous", "supply_voltage_previous"}}},
     {{0, S, "No specific error"}, {64, ME, "Command not implemented"}}},
    {"read_loop_diagnostics_values", 217, host::kReadOp,
     {{0, {}, {"response_code", "my_device_status", "terminal_voltage"}}},
     {{0, S, "No specific error"}, {64, ME, "Command not implemented"}}},
    {"read_terminal_voltage_deviation", 218, host::kReadOp,
     {{0, {}, {"response_code", "my_device_status", "terminal_voltage_deviation"}}},
     {{0, S, "No specific error"}, {64, ME, "Command not implemented"}}},
    {"write_terminal_voltage_deviation", 219, host::kWriteOp,
     {{0, {"terminal_voltage_deviation"}, {"response_code", "device_status", "terminal_voltage_deviation"}}},
     {{0, S, "No specific error"}, {5, MI, "Too few data bytes received"}, {7, ME, "In write protect mode"},
      {9, DE, "Value too high"}, {10, DE, "Value too low"}, {11, ME, "Loop hasn't been characterized"},
      {16, ME, "Access restricted"}, {64, ME, "Command not implemented"}, {70, MI, "NV Failure"}}},
    {"read_terminal_voltage_deviation_limits", 220, host::kReadOp,
     {{0, {}, {"response_code", "my_device_status", "minimum_terminal_voltage_deviation_limit",
               "maximum_terminal_voltage_deviation_limit", "operating_region_configuration_mode"}}},
     {{0, S, "No specific error"}, {64, ME, "Command not implemented"}}},
    {"read_transmitter_features", 222, host::kReadOp,
     {{0, {}, {"response_code", "device_status", "alerts_device_configuration", "power_advisory_device_configuration",
               "display_language_device_configuration", "power_consumption_device_configuration"}}},
     {{0, S, "No specific error"}}},
};
// clang-format on

// One response code as "number type description", with " help=..." where its help is not "".
std::string CodeText(std::int32_t number, std::int32_t type, const std::string& description, const std::string& help) {
    // Joins the fields with single spaces and appends " help=" plus the help only when the help is
    // non-empty, so CodeText(2, DE, "Invalid selection", "") ends at the description with no
    // trailing space.
    return std::to_string(number) + " " + std::to_string(type) + " " + description +
           (help.empty() ? "" : " help=" + help);
}

std::vector<std::string> CodeTexts(const Ptr<memhost::Command>& cmd) {
    std::vector<std::string> out;
    for (const auto& c : As<memhost::ResponseCodeList>(cmd->responseCodes)->items) {
        const auto code = As<memhost::ResponseCode>(c);
        // The value_or fallbacks keep a missing field from throwing and make it show up as a
        // mismatch in the comparison instead.
        out.push_back(CodeText(code->number.value_or(-1), code->type.value_or(-1), code->description.value_or("<none>"),
                               code->help.value_or("<none>")));
    }
    return out;
}

// An "X@1811"-style item taken apart: which member it reads, the report line its problems cite,
// and the qualifiers after the digits.
struct Expression {
    std::string member;  // X_DATA or Y_DATA
    // The table line number that ProblemLine puts into each reported problem for this expression.
    int line;
    // Whatever follows the digits, for example "+INFO", kept so that a resolved item still carries
    // its qualifiers.
    std::string suffix;
};

std::optional<Expression> ParseExpression(const std::string& item) {
    // Static, so the pattern is compiled once and not on every item; regex_match must match the
    // whole string.
    static const std::regex form(R"(^([XY])@(\d+)(.*)$)");
    std::smatch m;
    if (!std::regex_match(item, m, form)) return std::nullopt;
    return Expression{m[1].str() + "_DATA", std::stoi(m[2]), m[3]};
}

// Builds the exact text of one error-log line: the fixed source path, the given line, column 46
// and the message. The test compares these strings for equality, so every character must match
// what the host writes.
std::string ProblemLine(int line, const std::string& message) {
    return "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/"
           "5a1d_0902_0a02_pressure_spec.dd:" +
           std::to_string(line) + ", 46: " + message;
}

// What the items read as once resolved: an expression as `outcome(member)`.
template <class F>
std::vector<std::string> Resolved(const std::vector<std::string>& items, F outcome) {
    // Items that ParseExpression rejects pass through unchanged. For an expression, the output is
    // outcome(member) followed by the suffix, so with firstPoint "X@1811" becomes
    // "scaled_point_x_1".
    std::vector<std::string> out;
    for (const auto& item : items) {
        const auto e = ParseExpression(item);
        out.push_back(e ? outcome(e->member) + e->suffix : item);
    }
    return out;
}

// Unpacks the command's transaction list into a vector in list order, so transactions can be
// compared by index.
std::vector<Ptr<memhost::Transaction>> TransactionsOf(const Ptr<memhost::Command>& cmd) {
    std::vector<Ptr<memhost::Transaction>> out;
    for (const auto& t : As<memhost::TransactionList>(cmd->transactions)->items)
        out.push_back(As<memhost::Transaction>(t));
    return out;
}

// Linear search over kCases. An unknown name throws, so a misspelt lookup fails the test at once
// instead of comparing against the wrong table.
const Case& Named(const std::string& name) {
    for (const auto& c : kCases)
        if (c.name == name) return c;
    throw std::runtime_error("no case " + name);
}

// gtest builds a new fixture for each parameter, so each command starts from a fresh Registered
// with no values or error lines left over from another case.
class ScaledAndDiagnosticCommands : public ::testing::TestWithParam<Case> {
protected:
    Registered r;
};

// With scaled_index 0 every expression finds the first data point, and nothing is reported.
TEST_P(ScaledAndDiagnosticCommands, FillTheirTables) {
    const Case& c = GetParam();
    // Set before Compute so that every X@/Y@ expression selects the first data point; the
    // empty-log check below depends on this.
    r.SetValue("scaled_index", host::Variant::Integer(0));
    auto cmd = r.Compute(c.name);
    EXPECT_EQ(cmd->number, c.number);
    EXPECT_EQ(cmd->operation, c.operation);
    const auto transactions = TransactionsOf(cmd);
    // ASSERT ends the test when the counts differ, so the loop below never indexes past
    // c.transactions.
    ASSERT_EQ(transactions.size(), c.transactions.size());
    // Maps a member to the names of point 1, the point that scaled_index 0 selects.
    const auto firstPoint = [](const std::string& m) {
        return m == "X_DATA" ? "scaled_point_x_1" : "scaled_point_y_1";
    };
    for (std::size_t i = 0; i < transactions.size(); ++i) {
        EXPECT_EQ(transactions[i]->number, c.transactions[i].number);
        // The trailing << i names the failing transaction in the message.
        EXPECT_EQ(Items(transactions[i]->request), Resolved(c.transactions[i].request, firstPoint)) << i;
        EXPECT_EQ(Items(transactions[i]->reply), Resolved(c.transactions[i].reply, firstPoint)) << i;
    }
    // An empty error log shows that no expression reported a problem.
    EXPECT_TRUE(r.h.ErrorLines().empty());

    std::vector<std::string> codes;
    for (const auto& code : c.codes)
        codes.push_back(CodeText(code.number, code.type, DeviceWholeDescription(code.english), ""));
    EXPECT_EQ(CodeTexts(cmd), codes);
}

// Uses each case's name as the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(All, ScaledAndDiagnosticCommands, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// ---- the data-pair commands ------------------------------------------------------------------

// How scaled_data_points[scaled_index].MEMBER resolves, and what each expression then writes:
// N its Nothing line, K its kind line, in the order the entries are built (request before reply,
// each list from its last entry to its first).
struct PairCase {
    // Used as the gtest parameter name and printed by PrintTo.
    const char* label;
    // The value given to scaled_index: an Integer, a Long, or a Variant with no value.
    host::Variant index;
    bool recordHasMembers;  // false: the selected record has neither X_DATA nor Y_DATA
    // When true, X_DATA and Y_DATA of scaled_point_1 are re-pointed to a collection-kind item, so
    // the reference finds something that is not a variable.
    bool membersAreRecords;
    // "<empty>" is how Items shows an entry whose reference could not be resolved.
    std::string x, y;  // what the X and Y entries refer to
    // One character per problem line each expression writes: 'N' means "reference evaluates to
    // Nothing" and any other character means "reference must evaluate to variable". "" means no
    // lines at all.
    const char* written;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.label;
}

// SecondPointByLong checks that a Long index selects the same point as Integer 1. NoElement, with
// index 7, and NoValue, with no index, each expect two Nothing lines per expression and empty
// entries.
const PairCase kPairCases[] = {
    {"FirstPoint", host::Variant::Integer(0), true, false, "scaled_point_x_1", "scaled_point_y_1", ""},
    {"SecondPoint", host::Variant::Integer(1), true, false, "scaled_point_x_2", "scaled_point_y_2", ""},
    {"SecondPointByLong", host::Variant::Long(1), true, false, "scaled_point_x_2", "scaled_point_y_2", ""},
    {"NoElement", host::Variant::Integer(7), true, false, "<empty>", "<empty>", "NN"},
    {"NoValue", host::Variant(), true, false, "<empty>", "<empty>", "NN"},
    {"NoMember", host::Variant::Integer(0), false, false, "<empty>", "<empty>", "N"},
    {"MemberNotAVariable", host::Variant::Integer(0), true, true, "<empty>", "<empty>", "K"},
};

class DataPairs : public ::testing::TestWithParam<PairCase> {
protected:
    // Writes what the command's expressions report, in the order they are built.
    std::vector<std::string> Expected(const Case& c, const char* written) {
        // For write_scaled_data_pair with "NN", the request is walked in reverse, giving Y@1812
        // and then X@1811, and the reply gives 1820 and then 1819. Each expression adds two lines:
        // 8 in total, in the order 1812, 1812, 1811, 1811, 1820, 1820, 1819, 1819.
        std::vector<std::string> lines;
        for (const auto& t : c.transactions)
            for (const auto* list : {&t.request, &t.reply})
                for (auto it = list->rbegin(); it != list->rend(); ++it)
                    if (const auto e = ParseExpression(*it))
                        for (const char* w = written; *w; ++w)
                            lines.push_back(ProblemLine(e->line, *w == 'N' ? "reference evaluates to Nothing"
                                                                           : "reference must evaluate to variable"));
        // The table transactions are visited in order and each list from its last item to its
        // first, matching the order the entries are built in.
        return lines;
    }

    Registered r;
};

TEST_P(DataPairs, FollowScaledIndexAndReportEachEntry) {
    const PairCase& p = GetParam();
    // Leaves scaled_point_1 with only a PRESSURE member, so the record that index 0 selects has no
    // X_DATA or Y_DATA.
    if (!p.recordHasMembers) r.SetMembers("scaled_point_1", {{"PRESSURE", "scaled_point_x_1", host::kVariableKind}});
    // Both members point to scaled_point_2 as a collection, which makes the check that the
    // reference is a variable fail.
    if (p.membersAreRecords)
        r.SetMembers("scaled_point_1", {{"X_DATA", "scaled_point_2", host::kCollectionKind},
                                        {"Y_DATA", "scaled_point_2", host::kCollectionKind}});
    // Set after the member changes and before either command is computed, so both commands see the
    // same selection.
    r.SetValue("scaled_index", p.index);
    // Both commands are computed on the same host, so the error log keeps growing across
    // iterations.
    for (const char* name : {"write_scaled_data_pair", "scaled_data_pair"}) {
        SCOPED_TRACE(name);
        const Case& c = Named(name);
        // Records the current log length so that only lines written by this command are compared
        // below.
        const auto before = static_cast<long>(r.h.ErrorLines().size());
        auto cmd = r.Compute(name);
        const auto outcome = [&](const std::string& m) { return m == "X_DATA" ? p.x : p.y; };
        const auto t = TransactionsOf(cmd);
        // Each data-pair command has one transaction; ASSERT stops before t[0] is read if there is
        // none.
        ASSERT_EQ(t.size(), 1u);
        // A failed resolution never drops an entry: the lists keep their lengths.
        EXPECT_EQ(Items(t[0]->request), Resolved(c.transactions[0].request, outcome));
        EXPECT_EQ(Items(t[0]->reply), Resolved(c.transactions[0].reply, outcome));
        // Slices the log from the recorded length to its end and compares it line for line with
        // what Expected builds.
        EXPECT_EQ(std::vector<std::string>(r.h.ErrorLines().begin() + before, r.h.ErrorLines().end()),
                  Expected(c, p.written));
    }
}

// Uses the label as the test name suffix.
INSTANTIATE_TEST_SUITE_P(Outcomes, DataPairs, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A resolved entry carries the member's own item reference as the kernel hands it out.
TEST(DataPairReferences, AreTheMembersOwn) {
    Registered r;
    // Index 1 selects the second data point, whose X member is scaled_point_x_2.
    r.SetValue("scaled_index", host::Variant::Integer(1));
    // Fetches the variable itself to get the reference that the host holds for it.
    auto x = r.Item<memhost::Variable>("scaled_point_x_2", host::kVariableKind);
    auto cmd = r.Compute("scaled_data_pair");
    const auto reply = As<memhost::DataItemList>(TransactionsOf(cmd)[0]->reply);
    // Item 4 of the scaled_data_pair reply is X@1854, after response_code, device_status,
    // scaled_index and pressure_units. Its reference must equal the variable's own reference.
    EXPECT_EQ(As<memhost::DataItem>(reply->items.at(4))->reference, x->reference);
}

// Computing a command again on the same host object refills the transactions it appended before:
// read_scaled_data keeps exactly its two, numbered 0 and 1, and a data pair whose index selected
// nothing gets the references of the point selected now, none stale from the earlier request.
TEST(RepeatedRequests, RefillTheTransactionsOfTheFirst) {
    Registered r;
    // A single command object is computed twice, which exercises the refill path rather than a
    // fresh build.
    auto data = r.h.New<memhost::Command>("Command");
    r.Compute("read_scaled_data", data);
    const auto first = TransactionsOf(data);
    // Keeps the first response code list so the next compute can be shown to replace it.
    const auto firstCodes = data->responseCodes;
    // Clearing the log leaves only the second compute's calls for the check on create calls.
    r.h.Log().Clear();
    r.Compute("read_scaled_data", data);
    const auto again = TransactionsOf(data);
    ASSERT_EQ(again.size(), 2u);
    // The second compute must return transactions equal to those of the first, not new ones
    // appended after them.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again[0]->number, 0);
    EXPECT_EQ(again[1]->number, 1);
    // The refilled second transaction still carries the table's reply items.
    EXPECT_EQ(Items(again[1]->reply), Named("read_scaled_data").transactions[1].reply);
    // Unlike the transactions, the response code list is a different one after the second compute.
    EXPECT_NE(data->responseCodes, firstCodes);
    // No Transaction is created during the second compute, so the existing ones are filled again.
    for (const auto& call : r.h.Log().Calls()) EXPECT_FALSE(call.iface == "create" && call.member == "Transaction");

    auto pair = r.h.New<memhost::Command>("Command");
    // Index 9 selects no point, so the first compute leaves empty entries and reports problems.
    r.SetValue("scaled_index", host::Variant::Integer(9));
    r.Compute("write_scaled_data_pair", pair);
    r.SetValue("scaled_index", host::Variant::Integer(1));
    r.Compute("write_scaled_data_pair", pair);
    const auto t = TransactionsOf(pair);
    ASSERT_EQ(t.size(), 1u);
    // After the index selects point 2, the same transaction holds point 2's references and no
    // empty entries remain.
    EXPECT_EQ(Items(t[0]->request), (std::vector<std::string>{"scaled_index+INFO,INDEX", "pressure_units+INFO",
                                                              "scaled_point_x_2", "scaled_point_y_2"}));
}

// A write command whose data item finds nothing is still computed: the host gets the whole
// command, the problem in its error log and an empty reference in the entry's place, and the
// next request, made when the index selects a point, fills it. A failure here would make the
// command unusable to a host that computes its items before the index is set.
TEST(UnresolvedWriteCommand, IsComputedWithItsProblemReported) {
    Registered r;
    // scaled_index is never set, so both expressions in each list resolve to Nothing.
    auto cmd = r.h.New<memhost::Command>("Command");
    // Computing must succeed even though nothing resolves.
    EXPECT_NO_THROW(r.Compute("write_scaled_data_pair", cmd));
    // The ordinary items are still filled and the two expressions are left as empty entries in
    // their places, so the list keeps four items.
    EXPECT_EQ(Items(TransactionsOf(cmd)[0]->request),
              (std::vector<std::string>{"scaled_index+INFO,INDEX", "pressure_units+INFO", "<empty>", "<empty>"}));
    // Eight lines, the count Expected gives for "NN": two expressions per list, two lists, and two
    // Nothing lines each.
    EXPECT_EQ(r.h.ErrorLines().size(), 8u);
    // Eleven codes, the same count as the table for write_scaled_data_pair, so the failed
    // resolution does not cut the code list short.
    EXPECT_EQ(As<memhost::ResponseCodeList>(cmd->responseCodes)->items.size(), 11u);
}

}  // namespace
}  // namespace commands_test
