/*
 * Builds and wires the in-memory host that a component's data model runs against. One Core holds
 * the registered items, stored values, transcript, script and session, and ComponentModel, Kernel
 * and Host all act through it. Host installs a global object factory, so that classes the
 * component creates by name are made against the core. It also registers the component's items
 * through its Init calls and runs method bodies. Items are found by name through an index rebuilt
 * when the item count changes, and each is computed by the component at most once, the first time
 * a lookup hands it out.
 */
#include "memhost/host.h"

#include <functional>
#include <unordered_map>

#include "memhost/method_context.h"

namespace memhost {

namespace {
using Maker = std::function<host::Object(Core&)>;

// Every registered class is built with the core it belongs to and handed out as a host::Object.
template <class T>
Maker M() {
    return [](Core& c) -> host::Object { return std::make_shared<T>(c); };
}

// Built once, on first use, and shared by every core; a name that is not listed here cannot be
// created.
const std::unordered_map<std::string, Maker>& Makers() {
    static const std::unordered_map<std::string, Maker> makers = {
        {"ItemRef", M<ItemRef>()},
        {"ItemRefList", M<ItemRefList>()},
        {"ReferenceList", M<ReferenceList>()},
        {"Variable", M<Variable>()},
        {"ClassFlags", M<ClassFlags>()},
        {"VariableType", M<VariableType>()},
        {"EnumValue", M<EnumValue>()},
        {"BitEnumValue", M<BitEnumValue>()},
        {"StatusInfo", M<StatusInfo>()},
        {"OutputClassList", M<OutputClassList>()},
        {"OutputClass", M<OutputClass>()},
        {"IndexValueList", M<IndexValueList>()},
        {"Command", M<Command>()},
        {"TransactionList", M<TransactionList>()},
        {"Transaction", M<Transaction>()},
        {"DataItemList", M<DataItemList>()},
        {"DataItem", M<DataItem>()},
        {"ResponseCodeList", M<ResponseCodeList>()},
        {"ResponseCode", M<ResponseCode>()},
        {"Collection", M<Collection>()},
        {"MemberList", M<MemberList>()},
        {"CollectionMember", M<CollectionMember>()},
        {"ItemArray", M<ItemArray>()},
        {"ElementList", M<ElementList>()},
        {"ArrayElement", M<ArrayElement>()},
        {"UnitRelation", M<UnitRelation>()},
        {"RefreshRelation", M<RefreshRelation>()},
        {"WriteAsOneRelation", M<WriteAsOneRelation>()},
        {"Menu", M<Menu>()},
        {"MenuItemList", M<MenuItemList>()},
        {"MenuItem", M<MenuItem>()},
        {"EditDisplay", M<EditDisplay>()},
        {"EditDisplayItemList", M<EditDisplayItemList>()},
        {"EditDisplayItem", M<EditDisplayItem>()},
        {"Method", M<Method>()},
        {"ByteArray", M<ByteArray>()},
        {"KeyedCollection", M<KeyedCollection>()},
    };
    return makers;
}

std::string NameOf(const Ptr<host::IItemRef>& ref) {
    auto r = std::dynamic_pointer_cast<ItemRef>(ref);
    return r && r->name ? *r->name : std::string();
}

}  // namespace

// An unknown class name fails with kFail and names the class, rather than yielding null.
host::Object Core::Make(const std::string& className) {
    const auto& makers = Makers();
    auto it = makers.find(className);
    if (it == makers.end()) throw host::Failure(host::kFail, "class not registered: " + className);
    return it->second(*this);
}

// The stored value, or Empty when the name has none, is passed to the transcript, and whatever the
// transcript gives back is the result. Host::Value reads the store without it.
Variant Core::ValueOf(const std::string& name) const {
    auto it = values.find(name);
    return transcript.ValueOf(name, it == values.end() ? Variant() : it->second);
}

// Items are indexed by reference name. Several may share a name, so kind picks among them; without
// a kind, the first item of that name in registration order is returned. The index is rebuilt
// whenever the item count differs from the count at the last build, or when it is empty, and items
// without a reference are never indexed. Returns null when nothing matches.
Ptr<host::IDDItem> Core::Find(const std::string& name, std::optional<std::int32_t> kind) {
    if (indexed != items->items.size() || byName.empty()) {
        byName.clear();
        for (const auto& item : items->items) {
            auto base = std::dynamic_pointer_cast<ItemBase>(item);
            if (base && base->reference) byName[base->RefName()].push_back(item);
        }
        indexed = items->items.size();
    }
    auto it = byName.find(name);
    if (it == byName.end()) return nullptr;
    for (const auto& item : it->second) {
        auto base = std::dynamic_pointer_cast<ItemBase>(item);
        if (base && base->RefName() == name && (!kind || base->RefKind() == kind)) return item;
    }
    return nullptr;
}

// Null when no variable of that name is registered. Otherwise the item is computed first, so its
// type and handling are filled in before they are read.
const Variable* Core::VariableOf(const std::string& name) {
    auto item = Find(name, host::kVariableKind);
    EnsureComputed(item);
    return dynamic_cast<const Variable*>(item.get());
}

namespace {
// Runs one Compute member of the component on a registered item.
template <class I>
using ComputeMember = Ptr<I> (host::IDDDataModel::*)(Ptr<host::IKernel>, Ptr<host::IComponentModel>, std::string&,
                                                     Ptr<I>&);

template <class I>
void Compute(Core& c, const Ptr<host::IDDItem>& item, std::string name, ComputeMember<I> member) {
    auto obj = std::dynamic_pointer_cast<I>(item);
    if (obj) (c.model.get()->*member)(c.kernel, c.componentModel, name, obj);
}
}  // namespace

// The item is marked before the component runs, so a lookup made while that same item is computing
// returns at once instead of recursing. An item whose computation failed is not tried again. Null
// items, a host with no model, and items without a reference are skipped, and those last are still
// marked.
void Core::EnsureComputed(const Ptr<host::IDDItem>& item) {
    if (!item || !model || computed.contains(item.get())) return;
    computed.insert(item.get());
    auto base = std::dynamic_pointer_cast<ItemBase>(item);
    if (!base || !base->reference) return;
    const std::string name = base->RefName();
    // Held for the rest of this function, so that the component's computation runs under a paused
    // transcript.
    Transcript::PauseScope pause(transcript);
    using M = host::IDDDataModel;
    // The host fills its item for itself: an item whose attributes the component cannot compute
    // is still the live item that the kernel hands out, and the failure is kept for diagnosis.
    try {
        // An item without a kind maps to -1, and like any kind not listed here, it is not
        // computed.
        switch (base->RefKind().value_or(-1)) {
            case host::kVariableKind:
                Compute<host::IVariable>(*this, item, name, &M::ComputeVarAttrs);
                break;
            case host::kCommandKind:
                Compute<host::ICommand>(*this, item, name, &M::ComputeCmdAttrs);
                break;
            case host::kMenuKind:
                Compute<host::IMenu>(*this, item, name, &M::ComputeMenuAttrs);
                break;
            case host::kEditDisplayKind:
                Compute<host::IEditDisplay>(*this, item, name, &M::ComputeEditDisplayAttrs);
                break;
            case host::kMethodKind:
                Compute<host::IMethod>(*this, item, name, &M::ComputeMethodAttrs);
                break;
            case host::kRefreshRelationKind:
                Compute<host::IRefreshRelation>(*this, item, name, &M::ComputeRefreshSpecifier);
                break;
            case host::kUnitRelationKind:
                Compute<host::IUnitRelation>(*this, item, name, &M::ComputeUnitSpecifier);
                break;
            case host::kItemArrayKind:
                Compute<host::IItemArray>(*this, item, name, &M::ComputeArrayAttrs);
                break;
            case host::kCollectionKind:
                Compute<host::ICollection>(*this, item, name, &M::ComputeCollectionAttrs);
                break;
            default:
                break;
        }
    } catch (const host::Failure& f) {
        computeFailures.push_back(name + ": " + f.Text());
    }
}

// ---- component model and kernel ----------------------------------------------------------------

Ptr<host::IDDItems> ComponentModel::Items() {
    // Each component-facing call is recorded with Rec and its result with Ret. The item list and
    // error log handed out are the core's own.
    auto i = Rec("IComponentModel", "Items");
    return Ret(i, Ptr<host::IDDItems>(core_.items));
}

Ptr<host::IErrorLog> ComponentModel::ErrorLog() {
    auto i = Rec("IComponentModel", "ErrorLog");
    return Ret(i, Ptr<host::IErrorLog>(core_.errorLog));
}

host::Object ComponentModel::GetMethodContext(const Ptr<host::IDDItem>& obj, const std::string& name) {
    auto i = Rec("IComponentModel", "GetMethodContext", "(" + Arg(obj) + ", " + Arg(name) + ")");
    // A new context is made on every call, bound to the core and the given name; obj appears only
    // in the record.
    auto ctx = std::make_shared<MethodContext>(core_, name);
    return Ret(i, host::Object(ctx));
}

Ptr<host::IVariable> Kernel::GetVariable(const Ptr<host::IItemRef>& reference) {
    auto i = Rec("IKernel", "GetVariable", "(" + Arg(reference) + ")");
    // A reference that is no ItemRef, or that has no name, looks up the empty name. An item found
    // of another interface casts to null.
    auto item = core_.Find(NameOf(reference), host::kVariableKind);
    core_.EnsureComputed(item);
    return Ret(i, std::dynamic_pointer_cast<host::IVariable>(item));
}

Ptr<host::IItemArray> Kernel::GetArray(const Ptr<host::IItemRef>& reference) {
    auto i = Rec("IKernel", "GetArray", "(" + Arg(reference) + ")");
    auto item = core_.Find(NameOf(reference), host::kItemArrayKind);
    core_.EnsureComputed(item);
    return Ret(i, std::dynamic_pointer_cast<host::IItemArray>(item));
}

Ptr<host::IDDItem> Kernel::GetArrayElement(const Ptr<host::IItemArray>& array, const Variant& index) {
    auto i = Rec("IKernel", "GetArrayElement", "(" + Arg(array) + ", " + Arg(index) + ")");
    Ptr<host::IDDItem> found;
    auto a = std::dynamic_pointer_cast<ItemArray>(array);
    auto list = a ? std::dynamic_pointer_cast<ElementList>(a->elements) : nullptr;
    // Only a numeric, non-Empty index is matched. The first element whose index equals it ends the
    // search even when its reference is unusable, and that element's reference is then looked up
    // by name and kind.
    if (list && index.IsNumeric() && !index.IsEmpty()) {
        for (const auto& e : list->items) {
            auto el = std::dynamic_pointer_cast<ArrayElement>(e);
            if (el && el->index && index.EqualsInteger(*el->index).value_or(false)) {
                auto ref = std::dynamic_pointer_cast<ItemRef>(el->reference);
                if (ref && ref->name) found = core_.Find(*ref->name, ref->kind);
                break;
            }
        }
    }
    // EnsureComputed returns at once for null, so an unmatched index simply yields null.
    core_.EnsureComputed(found);
    return Ret(i, found);
}

Ptr<host::IDDItem> Kernel::GetCollectionMember(const Ptr<host::ICollection>& collection, const Variant& member) {
    auto i = Rec("IKernel", "GetCollectionMember", "(" + Arg(collection) + ", " + Arg(member) + ")");
    Ptr<host::IDDItem> found;
    auto c = std::dynamic_pointer_cast<Collection>(collection);
    auto list = c ? std::dynamic_pointer_cast<MemberList>(c->members) : nullptr;
    // Members are matched by exact name. A member given as anything but a String finds nothing.
    if (list && member.Type() == host::VarType::String) {
        for (const auto& m : list->items) {
            auto cm = std::dynamic_pointer_cast<CollectionMember>(m);
            if (cm && cm->name == member.AsString()) {
                auto ref = std::dynamic_pointer_cast<ItemRef>(cm->reference);
                if (ref && ref->name) found = core_.Find(*ref->name, ref->kind);
                break;
            }
        }
    }
    core_.EnsureComputed(found);
    return Ret(i, found);
}

Ptr<host::IMethod> Kernel::GetMethod(const Ptr<host::IItemRef>& reference) {
    auto i = Rec("IKernel", "GetMethod", "(" + Arg(reference) + ")");
    auto item = core_.Find(NameOf(reference), host::kMethodKind);
    core_.EnsureComputed(item);
    return Ret(i, std::dynamic_pointer_cast<host::IMethod>(item));
}

// ---- the host -----------------------------------------------------------------------------------

Host::Host() : core_(std::make_unique<Core>()) {
    // Every part is constructed with the same core, so all of them act on one state. The command
    // and relation lists made here are handed to every Init call.
    core_->items = std::make_shared<DDItems>(*core_);
    core_->errorLog = std::make_shared<ErrorLog>(*core_);
    core_->componentModel = std::make_shared<memhost::ComponentModel>(*core_);
    core_->kernel = std::make_shared<memhost::Kernel>(*core_);
    commandList = std::make_shared<ItemRefList>(*core_);
    relationList = std::make_shared<ItemRefList>(*core_);
    Core* core = core_.get();
    // The previous factory is kept and restored in the destructor. The raw core pointer stays
    // valid while this factory is installed, because the destructor puts the old factory back
    // before the core goes.
    previous_ = host::SetObjectFactory([core](const std::string& className) -> host::Object {
        auto i = core->transcript.Enter("", "create", className, "");
        // When the transcript reports this creation as missing, no object is made and null is
        // returned; either way the result is recorded.
        auto obj = core->transcript.Missing(i) ? nullptr : core->Make(className);
        core->transcript.Returns(i, Arg(obj));
        return obj;
    });
}

Host::~Host() {
    // Restored first, so that no object can be made against the core while it is being torn down.
    host::SetObjectFactory(std::move(previous_));
    // Break the links between items that the host holds, so that nothing outlives the core.
    core_->items->items.clear();
    core_->byName.clear();
    core_->session = MethodSession{};
    core_->model.reset();
}

// Fails with kFail when no component is loaded. The method item is looked up by name and kind and
// may be null. The name is copied because ExecuteMethodBody takes it by non-const reference.
void Host::RunMethod(const std::string& method, host::Bool16 inAbort) {
    auto& m = core_->model;
    if (!m) throw host::Failure(host::kFail, "no component to run a method of");
    std::string name = method;
    Ptr<host::IDDItem> obj = core_->Find(method, host::kMethodKind);
    m->ExecuteMethodBody(core_->kernel, core_->componentModel, name, obj, inAbort);
}

// Runs every Init call of the component in a fixed order, variables first and arrays last. Each
// call is handed the same command and relation lists, and the transcript stays paused throughout.
// Fails with kFail when no component is loaded.
void Host::RegisterAll() {
    Transcript::PauseScope pause(core_->transcript);
    auto& m = core_->model;
    if (!m) throw host::Failure(host::kFail, "no component to register");
    Ptr<host::IComponentModel> cm = core_->componentModel;
    Ptr<host::IItemRefList> cl = commandList, rl = relationList;
    m->InitVariables(cm, cl, rl);
    m->InitCommands(cm, cl, rl);
    m->InitCollections(cm, cl, rl);
    m->InitMenus(cm, cl, rl);
    m->InitEditDisplays(cm, cl, rl);
    m->InitMethods(cm, cl, rl);
    m->InitRelations(cm, cl, rl);
    m->InitArrays(cm, cl, rl);
}

// Reads the store directly, giving Empty when the name has no value, without the transcript step
// that Core::ValueOf takes.
Variant Host::Value(const std::string& name) const {
    auto it = core_->values.find(name);
    return it == core_->values.end() ? Variant() : it->second;
}

}  // namespace memhost
