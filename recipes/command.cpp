#include "recipes/command.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "recipes/value.h"

namespace recipes {

using host::Need;

namespace {

// The host's transaction list only appends. So that a command object computed again does not
// end up holding its transactions twice (two transactions numbered 0, the older one with stale
// references), the transactions that a computation appended are remembered with the object, and
// the next computation of that object fills them again in place. Only weak references are kept:
// an entry ends with the host's command object.
class AppendedTransactions {
public:
    std::vector<Ptr<host::ITransaction>> Of(const Ptr<host::ICommand>& command) {
        std::lock_guard lock(mutex_);
        std::erase_if(map_, [](const auto& entry) { return entry.first.expired(); });
        std::vector<Ptr<host::ITransaction>> out;
        if (auto it = map_.find(command); it != map_.end())
            for (const auto& t : it->second) out.push_back(t.lock());
        return out;
    }

    void Remember(const Ptr<host::ICommand>& command, std::size_t position, const Ptr<host::ITransaction>& t) {
        std::lock_guard lock(mutex_);
        auto& list = map_[command];
        if (list.size() <= position) list.resize(position + 1);
        list[position] = t;
    }

private:
    std::mutex mutex_;
    std::map<std::weak_ptr<host::ICommand>, std::vector<std::weak_ptr<host::ITransaction>>, std::owner_less<>> map_;
};

AppendedTransactions& Appended() {
    static AppendedTransactions appended;
    return appended;
}

enum class Side : std::uint8_t { Request, Reply };

// The list an item goes into, fetched afresh from the transaction for every item.
Ptr<host::IDataItemList> ListOf(const Ptr<host::ITransaction>& t, Side side) {
    return side == Side::Request ? Need(t->Request(), "request list of a transaction")
                                 : Need(t->Reply(), "reply list of a transaction");
}

void AddItem(const DataItemDesc& d, const Ptr<host::ITransaction>& t, Side side, const Ptr<host::IKernel>& kernel,
             const Ptr<host::IComponentModel>& model) {
    auto item = host::Create<host::IDataItem>("DataItem");
    if (d.form == DataItemDesc::Form::Constant) {
        item->SetKind(host::kConstantItem);
        item->SetValue(host::Variant::Integer(d.constant));
    } else {
        item->SetKind(host::kReferenceItem);
        if (d.form == DataItemDesc::Form::Variable)
            item->SetReference(NewRef(d.variable, host::kVariableKind));
        else
            item->SetReference(Resolve(d.expression, UseSite::DataItem, kernel, model).value_or(nullptr));
        item->SetMask(d.mask);
        if (d.qualifiers != Qualifiers::None) item->SetInfo(host::kTrue);
        if (d.qualifiers == Qualifiers::InfoIndex) item->SetIndex(host::kTrue);
    }
    ListOf(t, side)->Add(item, 1, 0);
}

// A new list set on the transaction, then its items from the last wire entry to the first, each
// inserted in front, so that the list reads in wire order.
void FillList(std::span<const DataItemDesc> items, const Ptr<host::ITransaction>& t, Side side,
              const Ptr<host::IKernel>& kernel, const Ptr<host::IComponentModel>& model) {
    auto list = host::Create<host::IDataItemList>("DataItemList");
    if (side == Side::Request)
        t->SetRequest(list);
    else
        t->SetReply(list);
    for (auto it = items.rbegin(); it != items.rend(); ++it) AddItem(*it, t, side, kernel, model);
}

}  // namespace

Ptr<host::ICommand> ComputeCommand(const CommandDesc& d, const Ptr<host::IKernel>& kernel,
                                   const Ptr<host::IComponentModel>& model, Ptr<host::ICommand>& obj) {
    obj->SetNumber(d.number);
    obj->SetOperation(d.operation);

    auto earlier = Appended().Of(obj);
    for (std::size_t i = 0; i < d.transactions.size(); ++i) {
        const auto& td = d.transactions[i];
        auto t = i < earlier.size() ? earlier[i] : nullptr;
        const bool appended = t != nullptr;
        if (!appended) t = host::Create<host::ITransaction>("Transaction");
        t->SetNumber(td.number);
        FillList(td.request, t, Side::Request, kernel, model);
        FillList(td.reply, t, Side::Reply, kernel, model);
        if (!appended) {
            Need(obj->Transactions(), "transaction list of a command")->Add(t);
            Appended().Remember(obj, i, t);
        }
    }

    obj->SetResponseCodes(host::Create<host::IResponseCodeList>("ResponseCodeList"));
    for (const auto& rc : d.responseCodes) {
        auto code = host::Create<host::IResponseCode>("ResponseCode");
        code->SetNumber(rc.number);
        code->SetType(rc.type);
        code->SetDescription(std::string(rc.description));
        code->SetHelp("");
        Need(obj->ResponseCodes(), "response-code list of a command")->Add(code);
    }
    return obj;
}

}  // namespace recipes
