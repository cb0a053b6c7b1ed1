#include "null_host.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>

namespace nullhost {

namespace {
using host::Bool16;
using host::Ptr;
using host::Variant;

std::size_t calls = 0;
void Tally() {
    ++calls;
}

// The host classes, one object of each shared by every creation and every getter: a class
// answers its one interface, as the in-memory host's classes do.
template <class T>
const Ptr<T>& One() {
    static const Ptr<T> one = std::make_shared<T>();
    return one;
}

// A list keeps nothing: an entry added, at the end or at a place, is only counted.
template <class List, class Entry>
class Appended final : public List {
public:
    void Add(const Ptr<Entry>&) override { Tally(); }
};

template <class List, class Entry>
class Placed final : public List {
public:
    void Add(const Ptr<Entry>&, std::int32_t, std::int32_t) override { Tally(); }
};

using ReferenceList = Appended<host::IReferenceList, host::IItemRef>;
using OutputClassList = Appended<host::IOutputClassList, host::IOutputClass>;
using TransactionList = Appended<host::ITransactionList, host::ITransaction>;
using ResponseCodeList = Appended<host::IResponseCodeList, host::IResponseCode>;
using MemberList = Appended<host::IMemberList, host::ICollectionMember>;
using ItemRefList = Placed<host::IItemRefList, host::IItemRef>;
using DataItemList = Placed<host::IDataItemList, host::IDataItem>;
using MenuItemList = Placed<host::IMenuItemList, host::IMenuItem>;
using EditDisplayItemList = Placed<host::IEditDisplayItemList, host::IEditDisplayItem>;

class ItemRef final : public host::IItemRef {
public:
    void Init(const std::string&, std::int32_t) override { Tally(); }
    std::string Name() override { return Tally(), std::string(); }
    std::int32_t Kind() override { return Tally(), 0; }
};

class DDItems final : public host::IDDItems {
public:
    void Add(const Ptr<host::IDDItem>&) override { Tally(); }
    Ptr<host::IDDItem> Item(const Ptr<host::IItemRef>&) override { return Tally(), nullptr; }
};

class ErrorLog final : public host::IErrorLog {
public:
    void Report(const std::string&) override { Tally(); }
};

class ClassFlags final : public host::IClassFlags {
public:
    void SetFlag(std::int32_t, Bool16) override { Tally(); }
};

class EnumValue final : public host::IEnumValue {
public:
    void SetValue(std::int32_t) override { Tally(); }
    std::string Description() override { return Tally(), std::string(); }
    void SetDescription(const std::string&) override { Tally(); }
    void SetHelp(const std::string&) override { Tally(); }
};

class OutputClass final : public host::IOutputClass {
public:
    void SetKind(std::int32_t) override { Tally(); }
    void SetFlag(std::int32_t, Bool16) override { Tally(); }
};

class StatusInfo final : public host::IStatusInfo {
public:
    Ptr<host::IOutputClassList> OutputClasses() override { return Tally(), One<OutputClassList>(); }
    void SetOutputClasses(const Ptr<host::IOutputClassList>&) override { Tally(); }
    void SetStatusClass(std::int32_t, Bool16) override { Tally(); }
};

class BitEnumValue final : public host::IBitEnumValue {
public:
    void SetValue(std::int32_t) override { Tally(); }
    void SetDescription(const std::string&) override { Tally(); }
    void SetHelp(const std::string&) override { Tally(); }
    void SetActions(const Ptr<host::IItemRef>&) override { Tally(); }
    void SetClass(const Ptr<host::IClassFlags>&) override { Tally(); }
    Ptr<host::IStatusInfo> StatusInfo() override { return Tally(), One<nullhost::StatusInfo>(); }
    void SetStatusInfo(const Ptr<host::IStatusInfo>&) override { Tally(); }
};

class IndexValueList final : public host::IIndexValueList {
public:
    void Add(const Variant&) override { Tally(); }
};

class ItemArray;
Ptr<host::IItemArray> TheArray();

class VariableType final : public host::IVariableType {
public:
    void SetTypeCode(std::int32_t) override { Tally(); }
    void SetSize(std::int16_t) override { Tally(); }
    void SetScalingFactor(const Variant&) override { Tally(); }
    void SetDisplayFormat(const std::string&) override { Tally(); }
    void SetEditFormat(const std::string&) override { Tally(); }
    void SetArithmeticFlag(Bool16) override { Tally(); }
    void SetMinValue(std::int32_t, const Variant&) override { Tally(); }
    void SetMaxValue(std::int32_t, const Variant&) override { Tally(); }
    void SetMaxEnumValue(std::int32_t) override { Tally(); }
    void SetMaxBitValue(std::int32_t) override { Tally(); }
    Ptr<host::IEnumValue> EnumValue(std::int32_t) override { return Tally(), One<nullhost::EnumValue>(); }
    void SetEnumValue(std::int32_t, const Ptr<host::IEnumValue>&) override { Tally(); }
    void SetBitEnumValue(std::int32_t, const Ptr<host::IBitEnumValue>&) override { Tally(); }
    Ptr<host::IItemArray> IndexedArray() override { return Tally(), TheArray(); }
    void SetIndexedArray(const Ptr<host::IItemArray>&) override { Tally(); }
    Ptr<host::IIndexValueList> IndexValues() override { return Tally(), One<IndexValueList>(); }
    void SetIndexValues(const Ptr<host::IIndexValueList>&) override { Tally(); }
};

class DataItem final : public host::IDataItem {
public:
    void SetKind(std::int32_t) override { Tally(); }
    void SetReference(const Ptr<host::IItemRef>&) override { Tally(); }
    void SetValue(const Variant&) override { Tally(); }
    void SetMask(std::int32_t) override { Tally(); }
    void SetInfo(Bool16) override { Tally(); }
    void SetIndex(Bool16) override { Tally(); }
};

class Transaction final : public host::ITransaction {
public:
    void SetNumber(std::int32_t) override { Tally(); }
    Ptr<host::IDataItemList> Request() override { return Tally(), One<DataItemList>(); }
    void SetRequest(const Ptr<host::IDataItemList>&) override { Tally(); }
    Ptr<host::IDataItemList> Reply() override { return Tally(), One<DataItemList>(); }
    void SetReply(const Ptr<host::IDataItemList>&) override { Tally(); }
};

class ResponseCode final : public host::IResponseCode {
public:
    void SetNumber(std::int32_t) override { Tally(); }
    void SetType(std::int32_t) override { Tally(); }
    void SetDescription(const std::string&) override { Tally(); }
    void SetHelp(const std::string&) override { Tally(); }
};

class CollectionMember final : public host::ICollectionMember {
public:
    void SetName(const std::string&) override { Tally(); }
    void SetReference(const Ptr<host::IItemRef>&) override { Tally(); }
    void SetDescription(const std::string&) override { Tally(); }
    void SetHelp(const std::string&) override { Tally(); }
};

class ArrayElement final : public host::IArrayElement {
public:
    std::int16_t Index() override { return Tally(), std::int16_t{0}; }
    void SetIndex(std::int16_t) override { Tally(); }
    void SetReference(const Ptr<host::IItemRef>&) override { Tally(); }
    void SetDescription(const std::string&) override { Tally(); }
    void SetHelp(const std::string&) override { Tally(); }
};

class ElementList final : public host::IElementList {
public:
    void Add(const Ptr<host::IArrayElement>&, std::int32_t, std::int32_t) override { Tally(); }
    std::vector<Ptr<host::IArrayElement>> Enumerate() override {
        return Tally(), std::vector<Ptr<host::IArrayElement>>();
    }
};

class MenuItem final : public host::IMenuItem {
public:
    void SetReference(const Ptr<host::IItemRef>&) override { Tally(); }
    void SetQualifier(std::int32_t, Bool16) override { Tally(); }
};

class EditDisplayItem final : public host::IEditDisplayItem {
public:
    void SetReference(const Ptr<host::IItemRef>&) override { Tally(); }
};

class ByteArray final : public host::IByteArray {
public:
    void SetSize(std::int32_t) override { Tally(); }
    std::uint8_t Item(std::int32_t) override { return Tally(), std::uint8_t{0}; }
};

class KeyedCollection final : public host::IKeyedCollection {
public:
    void Add(const Variant&, const std::string&) override { Tally(); }
    std::int32_t Count() override { return Tally(), 0; }
};

// What every item object does: its reference and its generic view.
template <class I>
class Typed : public I, public host::IDDItem, public std::enable_shared_from_this<Typed<I>> {
public:
    void SetReference(const Ptr<host::IItemRef>&) override { Tally(); }
    Ptr<host::IDDItem> Item() override {
        return Tally(), std::static_pointer_cast<host::IDDItem>(this->shared_from_this());
    }
    Ptr<host::IItemRef> Reference() override { return Tally(), One<ItemRef>(); }
    Ptr<host::IVariable> AsVariable() override { return As<host::IVariable>(); }
    Ptr<host::IItemArray> AsArray() override { return As<host::IItemArray>(); }
    Ptr<host::ICollection> AsCollection() override { return As<host::ICollection>(); }
    Ptr<host::IMethod> AsMethod() override { return As<host::IMethod>(); }

private:
    template <class T>
    Ptr<T> As() {
        Tally();
        return std::dynamic_pointer_cast<T>(this->shared_from_this());
    }
};

class Variable final : public Typed<host::IVariable> {
public:
    void SetLabel(const std::string&) override { Tally(); }
    void SetHelp(const std::string&) override { Tally(); }
    Ptr<host::IClassFlags> Class() override { return Tally(), One<ClassFlags>(); }
    void SetHandling(std::int32_t, Bool16) override { Tally(); }
    Ptr<host::IVariableType> Type() override { return Tally(), One<VariableType>(); }
    void SetType(const Ptr<host::IVariableType>&) override { Tally(); }
    void SetConstantUnit(const std::string&) override { Tally(); }
    void SetValidity(Bool16) override { Tally(); }
    Variant Value() override { return Tally(), Variant(); }
};

class Command final : public Typed<host::ICommand> {
public:
    void SetNumber(std::int32_t) override { Tally(); }
    void SetOperation(std::int32_t) override { Tally(); }
    Ptr<host::ITransactionList> Transactions() override { return Tally(), One<TransactionList>(); }
    Ptr<host::IResponseCodeList> ResponseCodes() override { return Tally(), One<ResponseCodeList>(); }
    void SetResponseCodes(const Ptr<host::IResponseCodeList>&) override { Tally(); }
};

class Collection final : public Typed<host::ICollection> {
public:
    void SetLabel(const std::string&) override { Tally(); }
    void SetHelp(const std::string&) override { Tally(); }
    Ptr<host::IMemberList> Members() override { return Tally(), One<MemberList>(); }
    void SetMembers(const Ptr<host::IMemberList>&) override { Tally(); }
};

class ItemArray final : public Typed<host::IItemArray> {
public:
    void SetLabel(const std::string&) override { Tally(); }
    Ptr<host::IElementList> Elements() override { return Tally(), One<ElementList>(); }
    void SetElements(const Ptr<host::IElementList>&) override { Tally(); }
};

Ptr<host::IItemArray> TheArray() {
    return One<ItemArray>();
}

class UnitRelation final : public Typed<host::IUnitRelation> {
public:
    void SetUnitVariable(const Ptr<host::IItemRef>&) override { Tally(); }
    Ptr<host::IReferenceList> Dependents() override { return Tally(), One<ReferenceList>(); }
    void SetDependents(const Ptr<host::IReferenceList>&) override { Tally(); }
};

class RefreshRelation final : public Typed<host::IRefreshRelation> {
public:
    Ptr<host::IReferenceList> WatchItems() override { return Tally(), One<ReferenceList>(); }
    void SetWatchItems(const Ptr<host::IReferenceList>&) override { Tally(); }
    Ptr<host::IReferenceList> UpdateItems() override { return Tally(), One<ReferenceList>(); }
    void SetUpdateItems(const Ptr<host::IReferenceList>&) override { Tally(); }
};

class WriteAsOneRelation final : public Typed<host::IWriteAsOneRelation> {};

class Menu final : public Typed<host::IMenu> {
public:
    void SetLabel(const std::string&) override { Tally(); }
    Ptr<host::IMenuItemList> Items() override { return Tally(), One<MenuItemList>(); }
    void SetItems(const Ptr<host::IMenuItemList>&) override { Tally(); }
};

class EditDisplay final : public Typed<host::IEditDisplay> {
public:
    void SetLabel(const std::string&) override { Tally(); }
    Ptr<host::IEditDisplayItemList> EditItems() override { return Tally(), One<EditDisplayItemList>(); }
    void SetEditItems(const Ptr<host::IEditDisplayItemList>&) override { Tally(); }
    Ptr<host::IEditDisplayItemList> DisplayItems() override { return Tally(), One<EditDisplayItemList>(); }
    void SetDisplayItems(const Ptr<host::IEditDisplayItemList>&) override { Tally(); }
};

class Method final : public Typed<host::IMethod> {
public:
    void SetLabel(const std::string&) override { Tally(); }
    void SetHelp(const std::string&) override { Tally(); }
    void SetValidity(Bool16) override { Tally(); }
};

// Every host class by name: a fresh object for a Compute member, the shared one for a creation.
struct Class {
    std::function<host::Object()> fresh;
    host::Object shared;
};

template <class T>
Class Of() {
    return {[] { return std::make_shared<T>(); }, One<T>()};
}

const std::unordered_map<std::string, Class>& Classes() {
    static const std::unordered_map<std::string, Class> classes = {
        {"ItemRef", Of<ItemRef>()},
        {"ItemRefList", Of<ItemRefList>()},
        {"ReferenceList", Of<ReferenceList>()},
        {"Variable", Of<Variable>()},
        {"ClassFlags", Of<ClassFlags>()},
        {"VariableType", Of<VariableType>()},
        {"EnumValue", Of<EnumValue>()},
        {"BitEnumValue", Of<BitEnumValue>()},
        {"StatusInfo", Of<StatusInfo>()},
        {"OutputClassList", Of<OutputClassList>()},
        {"OutputClass", Of<OutputClass>()},
        {"IndexValueList", Of<IndexValueList>()},
        {"Command", Of<Command>()},
        {"TransactionList", Of<TransactionList>()},
        {"Transaction", Of<Transaction>()},
        {"DataItemList", Of<DataItemList>()},
        {"DataItem", Of<DataItem>()},
        {"ResponseCodeList", Of<ResponseCodeList>()},
        {"ResponseCode", Of<ResponseCode>()},
        {"Collection", Of<Collection>()},
        {"MemberList", Of<MemberList>()},
        {"CollectionMember", Of<CollectionMember>()},
        {"ItemArray", Of<ItemArray>()},
        {"ElementList", Of<ElementList>()},
        {"ArrayElement", Of<ArrayElement>()},
        {"UnitRelation", Of<UnitRelation>()},
        {"RefreshRelation", Of<RefreshRelation>()},
        {"WriteAsOneRelation", Of<WriteAsOneRelation>()},
        {"Menu", Of<Menu>()},
        {"MenuItemList", Of<MenuItemList>()},
        {"MenuItem", Of<MenuItem>()},
        {"EditDisplay", Of<EditDisplay>()},
        {"EditDisplayItemList", Of<EditDisplayItemList>()},
        {"EditDisplayItem", Of<EditDisplayItem>()},
        {"Method", Of<Method>()},
        {"ByteArray", Of<ByteArray>()},
        {"KeyedCollection", Of<KeyedCollection>()},
    };
    return classes;
}

const Class& ClassNamed(const std::string& className) {
    auto it = Classes().find(className);
    if (it == Classes().end()) throw host::Failure(host::kFail, "class not registered: " + className);
    return it->second;
}

class Kernel final : public host::IKernel {
public:
    Ptr<host::IVariable> GetVariable(const Ptr<host::IItemRef>&) override { return Tally(), One<Variable>(); }
    Ptr<host::IItemArray> GetArray(const Ptr<host::IItemRef>&) override { return Tally(), One<ItemArray>(); }
    Ptr<host::IDDItem> GetArrayElement(const Ptr<host::IItemArray>&, const Variant&) override {
        return Tally(), nullptr;
    }
    Ptr<host::IDDItem> GetCollectionMember(const Ptr<host::ICollection>&, const Variant&) override {
        return Tally(), nullptr;
    }
    Ptr<host::IMethod> GetMethod(const Ptr<host::IItemRef>&) override { return Tally(), One<Method>(); }
};

// An abort method on the list: its name is what the run reads.
class NamedRef final : public host::IItemRef {
public:
    explicit NamedRef(std::string name) : name_(std::move(name)) {}
    void Init(const std::string&, std::int32_t) override { Tally(); }
    std::string Name() override { return Tally(), name_; }
    std::int32_t Kind() override { return Tally(), host::kMethodKind; }

private:
    std::string name_;
};

class Context final : public host::IMethodBuiltins, public host::IMethodBuiltins2 {
public:
    explicit Context(std::shared_ptr<MethodState> s) : s_(std::move(s)) {}

    Bool16 Aborted() override { return Tally(), s_->aborted ? host::kTrue : host::kFalse; }
    std::vector<Ptr<host::IItemRef>> AbortMethods() override { return Tally(), s_->abortList; }
    void SetStatusHandling(std::uint8_t, std::int32_t) override { Tally(); }
    void SetResponseCodeHandling(std::int32_t) override { Tally(); }
    void SetNoResponseHandling(std::int32_t) override { Tally(); }
    void SetXmtrStatusHandling(std::uint8_t, std::int32_t) override { Tally(); }
    void SetXmtrResponseCodeHandling(std::int32_t) override { Tally(); }
    void SetXmtrDataHandling(std::int32_t) override { Tally(); }
    std::int32_t Acknowledge(const std::string&, Variant&) override { return Tally(), 0; }
    Bool16 AddAbortMethod(const std::string& name) override {
        Tally();
        s_->abortList.push_back(std::make_shared<NamedRef>(name));
        return host::kTrue;
    }
    Bool16 AssignFloat(const std::string& name, float value) override { return Put(name, value); }
    void Delay(std::int32_t, const std::string&, Variant&) override { Tally(); }
    void DisplayResponseStatus(std::int32_t, std::int16_t) override { Tally(); }
    Bool16 PutFloatValue(const std::string& name, float value) override { return Put(name, value); }
    double GetFloatValue(const std::string& name) override { return Tally(), Held(name); }
    std::int16_t GetIntValue(const std::string& name) override {
        Tally();
        const double v = Held(name);
        if (!std::isfinite(v) || v < -32768 || v > 32767) return 0;
        return static_cast<std::int16_t>(v);
    }
    std::int32_t GetDevVarValue(const std::string&, Variant&, const std::string& name) override {
        Tally();
        if (auto v = NumericAnswer()) s_->values[name] = *v;
        return 0;
    }
    std::int32_t GetLocalVarValue(const std::string&, Variant&, float& local) override {
        Tally();
        if (auto v = NumericAnswer()) local = static_cast<float>(*v);
        return 0;
    }
    Bool16 PutIntValue(const std::string& name, std::int16_t value) override { return Put(name, value); }
    void ProcessAbort() override {
        Tally();
        s_->aborted = true;
    }
    Bool16 RemoveAbortMethod(const std::string& name) override {
        Tally();
        auto& list = s_->abortList;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (auto ref = std::dynamic_pointer_cast<NamedRef>(*it); ref && ref->Name() == name) {
                list.erase(it);
                return host::kTrue;
            }
        }
        return host::kFalse;
    }
    void RemoveAllAbortMethods() override {
        Tally();
        s_->abortList.clear();
    }
    std::int32_t SelectFromList(const std::string&, Variant&, const std::string&) override {
        Tally();
        return static_cast<std::int32_t>(NumericAnswer().value_or(0));
    }
    std::int32_t Send(std::int32_t, Ptr<host::IByteArray>&) override { return Tally(), 0; }
    std::int32_t SendCommand(std::int32_t) override { return Tally(), 0; }
    std::int32_t SendTrans(std::int32_t, std::int32_t, Ptr<host::IByteArray>&) override { return Tally(), 0; }
    std::int16_t GetItemId(const std::string&) override { return Tally(), std::int16_t{0}; }
    void SetLocals(Ptr<host::IKeyedCollection>&) override { Tally(); }

private:
    // The next answer as a number; none for an answer that is no number. None left is the
    // operator's cancel.
    std::optional<double> NumericAnswer() {
        if (s_->answers.empty()) {
            s_->aborted = true;
            return std::nullopt;
        }
        const Variant v = s_->answers.front();
        s_->answers.pop_front();
        if (!v.IsNumeric() || v.IsEmpty()) return std::nullopt;
        return v.AsNumber();
    }
    // A value the run put, 0 for one it did not.
    double Held(const std::string& name) const {
        const auto it = s_->values.find(name);
        return it == s_->values.end() ? 0.0 : it->second;
    }
    Bool16 Put(const std::string& name, double value) {
        Tally();
        s_->values[name] = value;
        return host::kTrue;
    }

    std::shared_ptr<MethodState> s_;
};

class ComponentModel final : public host::IComponentModel {
public:
    explicit ComponentModel(std::shared_ptr<MethodState> s) : s_(std::move(s)) {}
    Ptr<host::IDDItems> Items() override { return Tally(), One<DDItems>(); }
    Ptr<host::IErrorLog> ErrorLog() override { return Tally(), One<nullhost::ErrorLog>(); }
    host::Object GetMethodContext(const Ptr<host::IDDItem>&, const std::string&) override {
        return Tally(), std::make_shared<Context>(s_);
    }

private:
    std::shared_ptr<MethodState> s_;
};

}  // namespace

Host::Host()
    : kernel_(std::make_shared<nullhost::Kernel>()), model_(std::make_shared<nullhost::ComponentModel>(method_)) {
    previous_ = host::SetObjectFactory([](const std::string& className) {
        Tally();
        return ClassNamed(className).shared;
    });
}

Host::~Host() {
    host::SetObjectFactory(std::move(previous_));
}

host::Ptr<host::IItemRefList> Host::List() const {
    return One<ItemRefList>();
}

host::Object Host::New(const std::string& className) const {
    return ClassNamed(className).fresh();
}

host::Ptr<host::IDDItem> Host::MethodItem() const {
    return One<nullhost::Method>();
}

std::size_t Host::Calls() {
    return calls;
}

}  // namespace nullhost
