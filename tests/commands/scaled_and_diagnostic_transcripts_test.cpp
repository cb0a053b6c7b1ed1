// The host calls of whole requests for the two commands of the scaled variable whose routines do
// more than one list: the data pair written with an index that selects no point, and the read of
// the transfer function and unit texts with its two transactions. Written step by step from the
// command routine: every item inserted in front, last wire entry first, request before reply.
#include <gtest/gtest.h>

#include "tests/commands/fixture.h"
#include "tests/variables/universe.h"

namespace commands_test {
namespace {

using Lines = std::vector<std::string>;
using vartest::Append;
using vartest::ExpectTranscript;

const std::string kSpec =
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd:";

// The lines of one transaction's list: Request or Reply.
struct List {
    std::string side;  // "Request" or "Reply"
    std::string transaction;
    std::string list;
};

// A variable item: a new data item referring to a new item reference, Mask 0, then its qualifiers,
// then the list fetched from the transaction and the item put in front.
Lines VariableItem(const List& l, const std::string& id, const std::string& name, bool info = false,
                   bool index = false) {
    const std::string item = "DataItem#" + id, ref = "ItemRef#" + id;
    Lines out{"create DataItem -> " + item,
              item + " IDataItem.Kind = 1:Long",
              "create ItemRef -> " + ref,
              ref + " IItemRef.Init(\"" + name + "\", 0:Long)",
              item + " IDataItem.Reference = " + ref,
              item + " IDataItem.Mask = 0:Long"};
    if (info) out.push_back(item + " IDataItem.Info = True");
    if (index) out.push_back(item + " IDataItem.Index = True");
    Append(out, {l.transaction + " ITransaction." + l.side + " -> " + l.list,
                 l.list + " IDataItemList.Add(" + item + ", 1:Long, 0:Long)"});
    return out;
}

// scaled_data_points[scaled_index].MEMBER when the index selects no element: the array, the index
// value, no element; the entry's Nothing line twice (element, then member); an empty reference.
Lines UnresolvedItem(const List& l, const std::string& id, int line) {
    const std::string item = "DataItem#" + id, array = "ItemRef#" + id + "a", index = "ItemRef#" + id + "i";
    const std::string nothing = "\"" + kSpec + std::to_string(line) + ", 46: reference evaluates to Nothing\"";
    return {
        "create DataItem -> " + item,
        item + " IDataItem.Kind = 1:Long",
        "create ItemRef -> " + array,
        array + " IItemRef.Init(\"scaled_data_points\", 8:Long)",
        "Kernel#k IKernel.GetArray(" + array + ") -> ItemArray#points",
        "ItemArray#points IItemArray.Item -> ItemArray#points",
        "create ItemRef -> " + index,
        index + " IItemRef.Init(\"scaled_index\", 0:Long)",
        "Kernel#k IKernel.GetVariable(" + index + ") -> Variable#scaled_index",
        "Variable#scaled_index IVariable.Value -> 7:Integer",
        "ItemArray#points IDDItem.AsArray -> ItemArray#points",
        "Kernel#k IKernel.GetArrayElement(ItemArray#points, 7:Integer) -> Nothing",
        "ComponentModel#m IComponentModel.ErrorLog -> ErrorLog#e",
        "ErrorLog#e IErrorLog.Report(" + nothing + ")",
        "ComponentModel#m IComponentModel.ErrorLog -> ErrorLog#e",
        "ErrorLog#e IErrorLog.Report(" + nothing + ")",
        item + " IDataItem.Reference = Nothing",
        item + " IDataItem.Mask = 0:Long",
        l.transaction + " ITransaction." + l.side + " -> " + l.list,
        l.list + " IDataItemList.Add(" + item + ", 1:Long, 0:Long)",
    };
}

// A new list set on the transaction.
Lines NewList(const List& l) {
    return {"create DataItemList -> " + l.list, l.transaction + " ITransaction." + l.side + " = " + l.list};
}

// The transaction appended to the command's own list.
Lines Appended(const std::string& transaction) {
    return {"Command#c ICommand.Transactions -> TransactionList#own",
            "TransactionList#own ITransactionList.Add(" + transaction + ")"};
}

struct CodeLine {
    int number;
    int type;
    std::string description;
};

// A new response-code list, then each code made, filled and added to the list fetched again.
Lines Codes(const std::vector<CodeLine>& codes) {
    Lines out{"create ResponseCodeList -> ResponseCodeList#codes",
              "Command#c ICommand.ResponseCodes = ResponseCodeList#codes"};
    int n = 0;
    for (const auto& c : codes) {
        const std::string rc = "ResponseCode#" + std::to_string(++n);
        Append(out,
               {"create ResponseCode -> " + rc, rc + " IResponseCode.Number = " + std::to_string(c.number) + ":Long",
                rc + " IResponseCode.Type = " + std::to_string(c.type) + ":Long",
                rc + " IResponseCode.Description = \"" + c.description + "\"", rc + " IResponseCode.Help = \"\"",
                "Command#c ICommand.ResponseCodes -> ResponseCodeList#codes",
                "ResponseCodeList#codes IResponseCodeList.Add(" + rc + ")"});
    }
    return out;
}

const std::string kNoSpecificError =
    "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn";
const std::string kInvalidSelection =
    "Invalid selection|fr|Mauvaise s?lection|de|Ung?ltige Wahl|kt|mukouna senntakudesu";

// Command 181 with a scaled_index that selects no data point: four expression entries, each
// reporting its Nothing line twice, in the order 1812, 1811 (request), 1820, 1819 (reply); every
// entry is still added, with an empty reference.
TEST(ScaledCommandTranscript, WriteScaledDataPairWithoutElement) {
    Registered r;
    r.SetValue("scaled_index", host::Variant::Integer(7));
    auto cmd = r.h.New<memhost::Command>("Command");
    r.h.Log().Clear();
    r.Compute("write_scaled_data_pair", cmd);

    const List request{"Request", "Transaction#t", "DataItemList#request"};
    const List reply{"Reply", "Transaction#t", "DataItemList#reply"};
    Lines want{"Command#c ICommand.Number = 181:Long", "Command#c ICommand.Operation = 1:Long",
               "create Transaction -> Transaction#t", "Transaction#t ITransaction.Number = 0:Long"};
    Append(want, NewList(request));
    Append(want, UnresolvedItem(request, "q4", 1812));
    Append(want, UnresolvedItem(request, "q3", 1811));
    Append(want, VariableItem(request, "q2", "pressure_units", true));
    Append(want, VariableItem(request, "q1", "scaled_index", true, true));
    Append(want, NewList(reply));
    Append(want, UnresolvedItem(reply, "p6", 1820));
    Append(want, UnresolvedItem(reply, "p5", 1819));
    Append(want, VariableItem(reply, "p4", "pressure_units", true));
    Append(want, VariableItem(reply, "p3", "scaled_index", true, true));
    Append(want, VariableItem(reply, "p2", "device_status"));
    Append(want, VariableItem(reply, "p1", "response_code"));
    Append(want, Appended("Transaction#t"));
    Append(want, Codes({{0, 0, kNoSpecificError},
                        {2, 3, kInvalidSelection},
                        {5, 6,
                         "Too few data bytes received|fr|Trop peu d'octets re?us|de|Zu wenig Datenbytes "
                         "empfang|kt|tadasiku tuusinnsaremasenndesita"},
                        {7, 4,
                         "In write protect mode|fr|En mode protection d'?criture|de|Schreibschutz "
                         "aktiv|kt|kakikomikinnsi mo-do"},
                        {9, 3, "Pressure value too large"},
                        {10, 3, "Pressure value too small"},
                        {11, 3, "Scaled Variable value too large"},
                        {12, 3, "Scaled Variable value too small"},
                        {15, 3, kInvalidSelection},
                        {16, 4, "Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
                        {70, 6, "NV Failure"}}));
    ExpectTranscript(r.h.Log().Lines(), want);

    Lines lines;
    for (int line : {1812, 1811, 1820, 1819})
        lines.insert(lines.end(), 2, kSpec + std::to_string(line) + ", 46: reference evaluates to Nothing");
    EXPECT_EQ(r.h.ErrorLines(), lines);
}

// Command 179: two transactions, 0 then 1, each with a new empty request and its reply; the one
// response-code list only after both.
TEST(ScaledCommandTranscript, ReadScaledDataFillsBothTransactions) {
    Registered r;
    auto cmd = r.h.New<memhost::Command>("Command");
    r.h.Log().Clear();
    r.Compute("read_scaled_data", cmd);

    Lines want{"Command#c ICommand.Number = 179:Long", "Command#c ICommand.Operation = 0:Long"};
    const std::vector<std::pair<std::string, Lines>> transactions = {
        {"t0", {"response_code", "device_status", "scaled_transfer_function", "scaled_units_string_long"}},
        {"t1",
         {"response_code", "device_status", "scaled_transfer_function", "scaled_units_string_star",
          "scaled_units_string_short"}},
    };
    int number = 0;
    for (const auto& [id, items] : transactions) {
        const std::string t = "Transaction#" + id;
        const List request{"Request", t, "DataItemList#request_" + id};
        const List reply{"Reply", t, "DataItemList#reply_" + id};
        Append(want,
               {"create Transaction -> " + t, t + " ITransaction.Number = " + std::to_string(number++) + ":Long"});
        Append(want, NewList(request));
        Append(want, NewList(reply));
        for (auto it = items.rbegin(); it != items.rend(); ++it) Append(want, VariableItem(reply, id + "_" + *it, *it));
        Append(want, Appended(t));
    }
    Append(want, Codes({{0, 0, kNoSpecificError}}));
    ExpectTranscript(r.h.Log().Lines(), want);
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

}  // namespace
}  // namespace commands_test
