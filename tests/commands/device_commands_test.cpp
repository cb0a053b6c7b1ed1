// The device's own commands 128 to 134, 138, 142 to 149 and 160 to 163 as the host receives
// them: number, operation, the request and reply items in wire order with their qualifiers, and
// the response codes with their own types and whole descriptions. The alert commands resolve
// their alert settings through alertVariables as the component fills it, at the request.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "tests/commands/command_table.h"
#include "tests/commands/device_descriptions.h"

namespace commands_test {
namespace {

using Lines = std::vector<std::string>;

#define PRESSURE_SPEC_DD \
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd"

// An item as the tables give it: a variable name, "=250" for a constant, or
// "alert.MEMBER@line" for alertVariables[device_variable_alert_code].MEMBER at that source line;
// then "+INFO" or "+INFO,INDEX" for qualifiers.

const Lines kNone;

// clang-format off
const Case kCases[] = {
    {"read_static_data", 128, host::kReadOp,
     kNone,
     {"response_code", "device_status", "flange_type_code", "flange_material_code", "oring_material_code",
      "meter_installation_code", "drain_vent_material_code", "remote_seal_type_code", "remote_seal_fill_fluid_code",
      "remote_seal_isolator_material_code", "number_of_remote_seals_code", "module_fill_fluid_code",
      "module_isolator_material_code", "module_type_code", "module_range_code", "pressure_trim_units",
      "pressure_upper_trim_point", "pressure_lower_trim_point", "=250", "local_keys_mode_control_code",
      "module_configuration_type_code"},
     {{0, host::kSuccess, "No specific error"}}},
    {"write_static_data", 129, host::kWriteOp,
     {"flange_type_code", "flange_material_code", "oring_material_code", "meter_installation_code",
      "drain_vent_material_code", "remote_seal_type_code", "remote_seal_fill_fluid_code",
      "remote_seal_isolator_material_code", "number_of_remote_seals_code"},
     {"response_code", "device_status", "flange_type_code", "flange_material_code", "oring_material_code",
      "meter_installation_code", "drain_vent_material_code", "remote_seal_type_code", "remote_seal_fill_fluid_code",
      "remote_seal_isolator_material_code", "number_of_remote_seals_code"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kDataEntryError, "Too few data bytes received"}, {7, host::kModeError, "In write protect mode"},
      {16, host::kModeError, "Access restricted"}, {70, host::kMiscError, "NV Failure"}}},
    {"write_upper_sensor_trim", 130, host::kWriteOp,
     {"pressure_trim_units+INFO", "pressure_upper_trim_point"},
     {"response_code", "device_status", "pressure_trim_units+INFO", "pressure_upper_trim_point"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {3, host::kDataEntryError, "Value was too high"}, {4, host::kDataEntryError, "Value was too low"},
      {5, host::kMiscError, "Too few data bytes received"}, {7, host::kModeError, "In write protect mode"},
      {9, host::kProcessError, "Applied process too high"}, {10, host::kProcessError, "Applied process too low"},
      {11, host::kMiscError, "Excess correction"}, {14, host::kDataEntryWarning, "Span too small"},
      {16, host::kModeError, "Access restricted"}, {70, host::kMiscError, "NV Failure"}}},
    {"write_lower_sensor_trim", 131, host::kWriteOp,
     {"pressure_trim_units+INFO", "pressure_lower_trim_point"},
     {"response_code", "device_status", "pressure_trim_units+INFO", "pressure_lower_trim_point"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {3, host::kDataEntryError, "Value was too high"}, {4, host::kDataEntryError, "Value was too low"},
      {5, host::kMiscError, "Too few data bytes received"}, {7, host::kModeError, "In write protect mode"},
      {9, host::kProcessError, "Applied process too high"}, {10, host::kProcessError, "Applied process too low"},
      {11, host::kMiscError, "Excess correction"}, {14, host::kDataEntryWarning, "Span too small"},
      {16, host::kModeError, "Access restricted"}, {70, host::kMiscError, "NV Failure"}}},
    {"local_keys_mode_control", 132, host::kWriteOp,
     {"local_keys_mode_control_code"},
     {"response_code", "device_status", "local_keys_mode_control_code"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kMiscError, "Too few data bytes received"}, {7, host::kModeError, "In write protect mode"},
      {16, host::kModeError, "Access restricted"}, {70, host::kMiscError, "NV Failure"}}},
    {"read_loi_configuration", 133, host::kReadOp,
     kNone,
     {"response_code", "device_status", "loi_meter_type", "loi_password_protection", "loi_language"},
     {{0, host::kSuccess, "No specific error"}}},
    {"write_display_language", 134, host::kWriteOp,
     {"loi_language"},
     {"response_code", "device_status", "loi_language"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kMiscError, "Too few data bytes received"}, {7, host::kModeError, "In write protect mode"},
      {16, host::kModeError, "Access restricted"}, {70, host::kMiscError, "NV Failure"},
      {72, host::kDataEntryError, "Language not supported by this device"}}},
    {"perform_factory_trim_recall", 138, host::kWriteOp,
     {"factory_trim_recall_location"},
     {"response_code", "device_status", "factory_trim_recall_location"},
     {{0, host::kSuccess, "No specific error"}, {2, host::kDataEntryError, "Invalid selection"},
      {5, host::kMiscError, "Too few data bytes received"}, {7, host::kModeError, "In write protect mode"},
      {9, host::kDataEntryError, "Sensor Incompatible"}, {13, host::kMiscError, "Bad Factory Data"},
      {16, host::kModeError, "Access restricted"}, {70, host::kMiscError, "NV Failure"}}},
    {"read_new_alarm_and_saturation_levels", 142, host::kReadOp,
     kNone,
     {"response_code", "device_status", "high_alarm_level", "low_alarm_level", "high_saturation_level",
      "low_saturation_level", "alarm_and_saturation_level_type"},
     {{0, host::kSuccess, "No specific error"}}},
    {"write_alarm_levels", 143, host::kWriteOp,
     {"high_alarm_level", "low_alarm_level"},
     {"response_code", "device_status", "high_alarm_level", "low_alarm_level"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kMiscError, "Too few data bytes received"},
      {7, host::kModeError, "In write protect mode"}, {9, host::kDataEntryError, "Low Alarm Value too High"},
      {10, host::kDataEntryError, "Low Alarm Value too Low"}, {11, host::kDataEntryError, "High Alarm Value too High"},
      {12, host::kDataEntryError, "High Alarm Value too Low"},
      {13, host::kDataEntryError, "High Alarm less than High Saturation/Separation"},
      {16, host::kModeError, "Access restricted"},
      {28, host::kDataEntryError, "Low Alarm greater than Low Saturation/Separation"},
      {70, host::kMiscError, "NV Failure"}}},
    {"write_saturation_levels", 144, host::kWriteOp,
     {"high_saturation_level", "low_saturation_level"},
     {"response_code", "device_status", "high_saturation_level", "low_saturation_level"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kMiscError, "Too few data bytes received"},
      {7, host::kModeError, "In write protect mode"}, {9, host::kDataEntryError, "Low Saturation Value too High"},
      {10, host::kDataEntryError, "Low Saturation Value too Low"},
      {11, host::kDataEntryError, "High Saturation Value too High"},
      {12, host::kDataEntryError, "High Saturation Value too Low"},
      {13, host::kDataEntryError, "High Saturation greater than High Alarm/Separation"},
      {16, host::kModeError, "Access restricted"},
      {28, host::kDataEntryError, "Low Saturation less than Low Alarm/Separation"},
      {70, host::kMiscError, "NV Failure"}}},
    {"read_transmitter_alert_info", 145, host::kReadOp,
     {"device_variable_alert_code+INFO,INDEX"},
     {"response_code", "my_device_status", "device_variable_alert_code+INFO,INDEX", "alert.ALERT_MODE@1136",
      "alert.ALERT_UNITS@1137", "alert.ALERT_HI_LEVEL@1138", "alert.ALERT_LOW_LEVEL@1139"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kMiscError, "Too few data bytes received"},
      {11, host::kMiscError, "Invalid field device variable code"}, {64, host::kModeError, "Command not implemented"}}},
    {"write_transmitter_alert_levels", 146, host::kWriteOp,
     {"device_variable_alert_code+INFO,INDEX", "alert.ALERT_UNITS@1160+INFO", "alert.ALERT_HI_LEVEL@1161",
      "alert.ALERT_LOW_LEVEL@1162"},
     {"response_code", "device_status", "device_variable_alert_code+INFO,INDEX", "alert.ALERT_UNITS@1168+INFO",
      "alert.ALERT_HI_LEVEL@1169", "alert.ALERT_LOW_LEVEL@1170"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kMiscError, "Too few data bytes received"},
      {7, host::kModeError, "In write protect mode"}, {9, host::kDataEntryError, "High Alert value too high"},
      {10, host::kDataEntryError, "Low Alert value too low"},
      {11, host::kMiscError, "Invalid field device variable code"}, {12, host::kDataEntryError, "Invalid unit"},
      {13, host::kDataEntryError, "Low Alert must be less than High Alert"},
      {14, host::kDataEntryWarning, "Span too small"}, {16, host::kModeError, "Access restricted"},
      {29, host::kDataEntryError, "Span too small"}, {64, host::kModeError, "Command not implemented"},
      {70, host::kMiscError, "NV Failure"}}},
    {"write_transmitter_alert_mode", 147, host::kWriteOp,
     {"device_variable_alert_code+INFO,INDEX", "alert.ALERT_MODE@1200"},
     {"response_code", "device_status", "device_variable_alert_code+INFO,INDEX", "alert.ALERT_MODE@1206"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kMiscError, "Too few data bytes received"},
      {7, host::kModeError, "In write protect mode"}, {11, host::kMiscError, "Invalid field device variable code"},
      {16, host::kModeError, "Access restricted"}, {64, host::kModeError, "Command not implemented"},
      {70, host::kMiscError, "NV Failure"}}},
    {"read_model_number_1", 148, host::kReadOp, kNone, {"response_code", "device_status", "model_number_1"},
     {{0, host::kSuccess, "No specific error"}, {112, host::kMiscWarning, "NV Read Failure"}}},
    {"write_model_number_1", 149, host::kWriteOp, {"model_number_1"}, {"response_code", "device_status", "model_number_1"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kMiscError, "Too few data bytes received"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"},
      {70, host::kMiscError, "NV Failure"}}},
    {"read_model_number_2", 160, host::kReadOp, kNone, {"response_code", "device_status", "model_number_2"},
     {{0, host::kSuccess, "No specific error"}, {112, host::kMiscWarning, "NV Read Failure"}}},
    {"write_model_number_2", 161, host::kWriteOp, {"model_number_2"}, {"response_code", "device_status", "model_number_2"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kMiscError, "Too few data bytes received"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"},
      {70, host::kMiscError, "NV Failure"}}},
    {"read_model_number_3", 162, host::kReadOp, kNone, {"response_code", "device_status", "model_number_3"},
     {{0, host::kSuccess, "No specific error"}, {112, host::kMiscWarning, "NV Read Failure"}}},
    {"write_model_number_3", 163, host::kWriteOp, {"model_number_3"}, {"response_code", "device_status", "model_number_3"},
     {{0, host::kSuccess, "No specific error"}, {5, host::kMiscError, "Too few data bytes received"},
      {7, host::kModeError, "In write protect mode"}, {16, host::kModeError, "Access restricted"},
      {70, host::kMiscError, "NV Failure"}}},
};
// clang-format on

std::string PressureSpecLine(int line, const std::string& message) {
    char position[16];
    std::snprintf(position, sizeof position, ":%4d, 56: ", line);
    return PRESSURE_SPEC_DD + std::string(position) + message;
}

struct AlertItem {
    std::string member;
    int line = 0;
    std::string suffix;  // qualifiers
};

// The parts of an alert item of the tables; no value when the item names a variable.
std::optional<AlertItem> ParseAlert(const std::string& item) {
    static const std::regex form(R"(^alert\.(\w+)@(\d+)(.*)$)");
    std::smatch m;
    if (!std::regex_match(item, m, form)) return std::nullopt;
    return AlertItem{m[1], std::stoi(m[2]), m[3]};
}

// The alert variable that a member names in the record of a device variable: ALERT_HI_LEVEL of
// the pressure is pressure_alert_hi_level.
std::string AlertVariable(const std::string& device, const std::string& member) {
    std::string lower;
    for (char ch : member) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return device + "_" + lower;
}

// The items of the tables, with each alert item as `resolve` gives it.
Lines Expected(const Lines& items, const std::function<std::string(const AlertItem&)>& resolve) {
    Lines out;
    for (const auto& item : items) {
        const auto a = ParseAlert(item);
        out.push_back(a ? resolve(*a) + a->suffix : item);
    }
    return out;
}

// alertVariables as the component fills it: the pressure at 0 and the sensor temperature at 1,
// whose records hold their four alert settings.
class AlertRecords : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* device : {"pressure", "temperature"}) {
            std::vector<Member> members;
            for (const char* m : {"ALERT_MODE", "ALERT_UNITS", "ALERT_HI_LEVEL", "ALERT_LOW_LEVEL"}) {
                names_.push_back(AlertVariable(device, m));
                members.push_back({m, names_.back().c_str(), host::kVariableKind});
            }
            r.SetMembers(device == std::string("pressure") ? "devPressure" : "devTemperature", members);
        }
        r.SetValue("device_variable_alert_code", host::Variant::Integer(0));
    }

    Registered r;
    std::deque<std::string> names_;
};

class DeviceCommands : public AlertRecords, public ::testing::WithParamInterface<Case> {};

TEST_P(DeviceCommands, FillTheirTables) {
    const Case& c = GetParam();
    auto cmd = r.Compute(c.name);
    r.Compute(c.name, cmd);  // a second computation of the same object fills its transaction again
    ExpectNumberOperationAndCodes(cmd, c, DeviceWholeDescription);
    auto t = OnlyTransaction(cmd);
    const auto pressure = [](const AlertItem& a) { return AlertVariable("pressure", a.member); };
    EXPECT_EQ(Items(t->request), Expected(c.request, pressure));
    EXPECT_EQ(Items(t->reply), Expected(c.reply, pressure));
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// At 1 the alert settings are those of the sensor temperature; an item resolved hands on the
// member's own reference object.
TEST_P(DeviceCommands, FollowTheAlertCodeAtTheRequest) {
    const Case& c = GetParam();
    r.SetValue("device_variable_alert_code", host::Variant::Integer(1));
    auto t = OnlyTransaction(r.Compute(c.name));
    const auto temperature = [](const AlertItem& a) { return AlertVariable("temperature", a.member); };
    EXPECT_EQ(Items(t->request), Expected(c.request, temperature));
    EXPECT_EQ(Items(t->reply), Expected(c.reply, temperature));
    for (const auto& list : {t->request, t->reply})
        for (const auto& i : As<memhost::DataItemList>(list)->items) {
            auto d = As<memhost::DataItem>(i);
            const auto name = RefName(d->reference);
            if (!name.starts_with("temperature_")) continue;
            auto own = std::dynamic_pointer_cast<memhost::ItemBase>(r.h.GetCore().Find(name, host::kVariableKind));
            EXPECT_EQ(d->reference, own->reference) << name;
        }
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// An alert code with no element: every alert item writes its Nothing line twice, request before
// reply and each list from its last wire entry to its first, and stays in place empty.
TEST_P(DeviceCommands, ReportEveryAlertItemAtItsPositionWhenTheCodeSelectsNoElement) {
    const Case& c = GetParam();
    r.SetValue("device_variable_alert_code", host::Variant::Integer(5));
    auto t = OnlyTransaction(r.Compute(c.name));
    const auto empty = [](const AlertItem&) { return std::string("<empty>"); };
    EXPECT_EQ(Items(t->request), Expected(c.request, empty));
    EXPECT_EQ(Items(t->reply), Expected(c.reply, empty));
    Lines lines;
    for (const auto* items : {&c.request, &c.reply})
        for (auto it = items->rbegin(); it != items->rend(); ++it)
            if (auto a = ParseAlert(*it))
                lines.insert(lines.end(), 2, PressureSpecLine(a->line, "reference evaluates to Nothing"));
    EXPECT_EQ(r.h.ErrorLines(), lines);
}

INSTANTIATE_TEST_SUITE_P(All, DeviceCommands, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The lines the three alert commands write without an element, as their table gives them.
TEST_F(AlertRecords, TheAlertCommandsWriteTheirLinesInTheirOrder) {
    r.SetValue("device_variable_alert_code", host::Variant::Integer(-1));
    const std::pair<const char*, std::vector<int>> expected[] = {
        {"read_transmitter_alert_info", {1139, 1139, 1138, 1138, 1137, 1137, 1136, 1136}},
        {"write_transmitter_alert_levels", {1162, 1162, 1161, 1161, 1160, 1160, 1170, 1170, 1169, 1169, 1168, 1168}},
        {"write_transmitter_alert_mode", {1200, 1200, 1206, 1206}},
    };
    for (const auto& [command, numbers] : expected) {
        const auto before = r.h.ErrorLines().size();
        r.Compute(command);
        Lines want;
        for (int n : numbers) want.push_back(PressureSpecLine(n, "reference evaluates to Nothing"));
        EXPECT_EQ(Lines(r.h.ErrorLines().begin() + static_cast<std::ptrdiff_t>(before), r.h.ErrorLines().end()), want)
            << command;
    }
}

// A record without the member writes the Nothing line once; a member that is no variable writes
// the kind line once. Either way the item stays in place, empty.
TEST_F(AlertRecords, AMissingMemberOrOneThatIsNoVariableIsReportedOnce) {
    r.Item<host::IDDItem>("root_menu", host::kMenuKind);
    r.SetMembers("devPressure", {{"ALERT_MODE", "root_menu", host::kMenuKind},
                                 {"ALERT_UNITS", "pressure_alert_units", host::kVariableKind}});
    auto t = OnlyTransaction(r.Compute("read_transmitter_alert_info"));
    EXPECT_EQ(Items(t->reply), (Lines{"response_code", "my_device_status", "device_variable_alert_code+INFO,INDEX",
                                      "<empty>", "pressure_alert_units", "<empty>", "<empty>"}));
    EXPECT_EQ(r.h.ErrorLines(), (Lines{PressureSpecLine(1139, "reference evaluates to Nothing"),
                                       PressureSpecLine(1138, "reference evaluates to Nothing"),
                                       PressureSpecLine(1136, "reference must evaluate to variable")}));
}

// ---- transcripts ------------------------------------------------------------------------------

// One plain item, numbered d among the data items and ref among the item references, inserted in
// front of the list that `side` fetches.
Lines PlainItem(int d, int ref, const std::string& name, const std::string& side, const std::string& list,
                const std::string& qualifiers = "") {
    const std::string item = "DataItem#" + std::to_string(d), r = "ItemRef#" + std::to_string(ref);
    Lines out{"create DataItem -> " + item,
              item + " IDataItem.Kind = 1:Long",
              "create ItemRef -> " + r,
              r + " IItemRef.Init(" + host::Quote(name) + ", 0:Long)",
              item + " IDataItem.Reference = " + r,
              item + " IDataItem.Mask = 0:Long"};
    if (!qualifiers.empty()) {
        out.push_back(item + " IDataItem.Info = True");
        out.push_back(item + " IDataItem.Index = True");
    }
    out.push_back("Transaction#1 ITransaction." + side + " -> " + list);
    out.push_back(list + " IDataItemList.Add(" + item + ", 1:Long, 0:Long)");
    return out;
}

// The response codes: a new list, then per code a new code with number, type, whole description
// and empty help, added to the list fetched again.
Lines ResponseCodes(const std::vector<Code>& codes) {
    Lines out{"create ResponseCodeList -> ResponseCodeList#1", "Command#1 ICommand.ResponseCodes = ResponseCodeList#1"};
    int n = 0;
    for (const auto& c : codes) {
        const std::string rc = "ResponseCode#" + std::to_string(++n);
        out.insert(
            out.end(),
            {"create ResponseCode -> " + rc, rc + " IResponseCode.Number = " + std::to_string(c.number) + ":Long",
             rc + " IResponseCode.Type = " + std::to_string(c.type) + ":Long",
             rc + " IResponseCode.Description = " + host::Quote(DeviceWholeDescription(c.english)),
             rc + " IResponseCode.Help = \"\"", "Command#1 ICommand.ResponseCodes -> ResponseCodeList#1",
             "ResponseCodeList#1 IResponseCodeList.Add(" + rc + ")"});
    }
    return out;
}

Lines Start(int number, int operation) {
    return {"Command#1 ICommand.Number = " + std::to_string(number) + ":Long",
            "Command#1 ICommand.Operation = " + std::to_string(operation) + ":Long",
            "create Transaction -> Transaction#1",
            "Transaction#1 ITransaction.Number = 0:Long",
            "create DataItemList -> DataItemList#1",
            "Transaction#1 ITransaction.Request = DataItemList#1"};
}

const Lines kAppendTransaction{"Command#1 ICommand.Transactions -> TransactionList#1",
                               "TransactionList#1 ITransactionList.Add(Transaction#1)"};

Lines Computed(Registered& r, const std::string& name) {
    auto cmd = r.h.New<memhost::Command>("Command");
    r.h.Log().Clear();
    r.Compute(name, cmd);
    return Renumbered(r.h.Log().Lines());
}

// Command 128: the request list set and left empty; the reply's 21 items last wire entry first,
// the constant 250 in the 19th place with its kind and value alone.
TEST(DeviceCommandTranscript, ReadStaticData) {
    Registered r;
    const Lines reply{"response_code",
                      "device_status",
                      "flange_type_code",
                      "flange_material_code",
                      "oring_material_code",
                      "meter_installation_code",
                      "drain_vent_material_code",
                      "remote_seal_type_code",
                      "remote_seal_fill_fluid_code",
                      "remote_seal_isolator_material_code",
                      "number_of_remote_seals_code",
                      "module_fill_fluid_code",
                      "module_isolator_material_code",
                      "module_type_code",
                      "module_range_code",
                      "pressure_trim_units",
                      "pressure_upper_trim_point",
                      "pressure_lower_trim_point",
                      "",  // the constant
                      "local_keys_mode_control_code",
                      "module_configuration_type_code"};
    Lines want = Start(128, host::kReadOp);
    want.insert(want.end(),
                {"create DataItemList -> DataItemList#2", "Transaction#1 ITransaction.Reply = DataItemList#2"});
    int d = 0, ref = 0;
    for (auto it = reply.rbegin(); it != reply.rend(); ++it) {
        if (it->empty()) {
            const std::string item = "DataItem#" + std::to_string(++d);
            want.insert(want.end(),
                        {"create DataItem -> " + item, item + " IDataItem.Kind = 0:Long",
                         item + " IDataItem.Value = 250:Integer", "Transaction#1 ITransaction.Reply -> DataItemList#2",
                         "DataItemList#2 IDataItemList.Add(" + item + ", 1:Long, 0:Long)"});
            continue;
        }
        const auto lines = PlainItem(++d, ++ref, *it, "Reply", "DataItemList#2");
        want.insert(want.end(), lines.begin(), lines.end());
    }
    want.insert(want.end(), kAppendTransaction.begin(), kAppendTransaction.end());
    const auto codes = ResponseCodes({{0, host::kSuccess, "No specific error"}});
    want.insert(want.end(), codes.begin(), codes.end());
    EXPECT_EQ(Computed(r, "read_static_data"), Renumbered(want));
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// Command 145 with an alert code that selects no element: each alert item looks the array and
// the code up afresh, writes its line twice and goes over empty; eight lines in all.
TEST(DeviceCommandTranscript, ReadTransmitterAlertInfoWithoutElement) {
    Registered r;
    r.SetValue("device_variable_alert_code", host::Variant::Integer(7));
    Lines want = Start(145, host::kReadOp);
    int d = 0, ref = 0;
    const auto request = PlainItem(++d, ++ref, "device_variable_alert_code", "Request", "DataItemList#1", "INFO,INDEX");
    want.insert(want.end(), request.begin(), request.end());
    want.insert(want.end(),
                {"create DataItemList -> DataItemList#2", "Transaction#1 ITransaction.Reply = DataItemList#2"});
    for (int line : {1139, 1138, 1137, 1136}) {
        const std::string item = "DataItem#" + std::to_string(++d), a = "ItemRef#" + std::to_string(++ref),
                          v = "ItemRef#" + std::to_string(++ref);
        const std::string report = "ErrorLog#1 IErrorLog.Report(" +
                                   host::Quote(PressureSpecLine(line, "reference evaluates to Nothing")) + ")";
        want.insert(want.end(), {"create DataItem -> " + item,
                                 item + " IDataItem.Kind = 1:Long",
                                 "create ItemRef -> " + a,
                                 a + " IItemRef.Init(\"alertVariables\", 8:Long)",
                                 "Kernel#1 IKernel.GetArray(" + a + ") -> ItemArray#1",
                                 "ItemArray#1 IItemArray.Item -> ItemArray#1",
                                 "create ItemRef -> " + v,
                                 v + " IItemRef.Init(\"device_variable_alert_code\", 0:Long)",
                                 "Kernel#1 IKernel.GetVariable(" + v + ") -> Variable#1",
                                 "Variable#1 IVariable.Value -> 7:Integer",
                                 "ItemArray#1 IDDItem.AsArray -> ItemArray#1",
                                 "Kernel#1 IKernel.GetArrayElement(ItemArray#1, 7:Integer) -> Nothing",
                                 "ComponentModel#1 IComponentModel.ErrorLog -> ErrorLog#1",
                                 report,
                                 "ComponentModel#1 IComponentModel.ErrorLog -> ErrorLog#1",
                                 report,
                                 item + " IDataItem.Reference = Nothing",
                                 item + " IDataItem.Mask = 0:Long",
                                 "Transaction#1 ITransaction.Reply -> DataItemList#2",
                                 "DataItemList#2 IDataItemList.Add(" + item + ", 1:Long, 0:Long)"});
    }
    for (const auto& [name, qualifiers] : {std::pair{"device_variable_alert_code", "INFO,INDEX"},
                                           std::pair{"my_device_status", ""}, std::pair{"response_code", ""}}) {
        const auto lines = PlainItem(++d, ++ref, name, "Reply", "DataItemList#2", qualifiers);
        want.insert(want.end(), lines.begin(), lines.end());
    }
    want.insert(want.end(), kAppendTransaction.begin(), kAppendTransaction.end());
    const auto codes = ResponseCodes({{0, host::kSuccess, "No specific error"},
                                      {5, host::kMiscError, "Too few data bytes received"},
                                      {11, host::kMiscError, "Invalid field device variable code"},
                                      {64, host::kModeError, "Command not implemented"}});
    want.insert(want.end(), codes.begin(), codes.end());
    EXPECT_EQ(Computed(r, "read_transmitter_alert_info"), Renumbered(want));
    EXPECT_EQ(r.h.ErrorLines().size(), 8u);
}

#undef PRESSURE_SPEC_DD

}  // namespace
}  // namespace commands_test
