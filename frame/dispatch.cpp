// Registration and dispatch: one recipe each, for every kind.
#include "frame/dispatch.h"

#include "frame/registry.h"
#include "recipes/value.h"

namespace frame {

void RegisterItem(const Model& model, const RefList* list, const char* hostClass, std::int32_t kind,
                  const std::string& name) {
    auto obj = host::Create<host::ITypedItem>(hostClass);
    auto ref = host::Create<host::IItemRef>("ItemRef");
    ref->Init(name, kind);
    if (list) host::Need(*list, "registration list")->Add(ref, 0, 0);
    obj->SetReference(ref);
    auto items = host::Need(host::Need(model, "component model")->Items(), "item container");
    auto view = host::Need(obj->Item(), "generic item view");
    items->Add(view);
}

void RegisterVariable(Model model, std::string name) {
    RegisterItem(model, nullptr, "Variable", host::kVariableKind, name);
}

namespace {
template <class R>
void RegisterAll(const Model& model, const RefList* list, std::span<const R> rows, const char* hostClass,
                 std::int32_t kind) {
    for (const auto& r : rows) RegisterItem(model, list, hostClass, kind, r.name);
}
}  // namespace

void RegisterVariables(Model model, RefList, RefList) {
    for (const auto& r : Variables()) RegisterVariable(model, r.name);
}
void RegisterCommands(Model model, RefList commands, RefList) {
    RegisterAll(model, &commands, Commands(), "Command", host::kCommandKind);
}
void RegisterCollections(Model model, RefList, RefList) {
    RegisterAll(model, nullptr, Collections(), "Collection", host::kCollectionKind);
}
void RegisterMenus(Model model, RefList, RefList) {
    RegisterAll(model, nullptr, Menus(), "Menu", host::kMenuKind);
}
void RegisterEditDisplays(Model model, RefList, RefList) {
    RegisterAll(model, nullptr, EditDisplays(), "EditDisplay", host::kEditDisplayKind);
}
void RegisterMethods(Model model, RefList, RefList) {
    RegisterAll(model, nullptr, Methods(), "Method", host::kMethodKind);
}
void RegisterRelations(Model model, RefList, RefList relations) {
    RegisterAll(model, &relations, UnitRelations(), "UnitRelation", host::kUnitRelationKind);
    RegisterAll(model, &relations, RefreshRelations(), "RefreshRelation", host::kRefreshRelationKind);
}
void RegisterArrays(Model model, RefList, RefList) {
    RegisterAll(model, nullptr, Arrays(), "ItemArray", host::kItemArrayKind);
}

Ptr<host::IVariable> DispatchVarAttrs(Kernel k, Model m, std::string& name, Ptr<host::IVariable>& obj) {
    if (const auto* r = FindRow(IndexOf<&Variables>(), name); r && r->desc) {
        host::Need(obj, "variable object to fill");
        NeedHostObjects(k, m);
        obj = recipes::ComputeVariable(*r->desc, k, m, obj);
    }
    return obj;
}
Ptr<host::ICommand> DispatchCmdAttrs(Kernel k, Model m, std::string& name, Ptr<host::ICommand>& obj) {
    return DispatchRows(IndexOf<&Commands>(), k, m, name, obj);
}
Ptr<host::IMenu> DispatchMenuAttrs(Kernel k, Model m, std::string& name, Ptr<host::IMenu>& obj) {
    return DispatchRows(IndexOf<&Menus>(), k, m, name, obj);
}
Ptr<host::IEditDisplay> DispatchEditDisplayAttrs(Kernel k, Model m, std::string& name, Ptr<host::IEditDisplay>& obj) {
    return DispatchRows(IndexOf<&EditDisplays>(), k, m, name, obj);
}
Ptr<host::IMethod> DispatchMethodAttrs(Kernel k, Model m, std::string& name, Ptr<host::IMethod>& obj) {
    if (const auto* r = FindRow(IndexOf<&Methods>(), name)) {
        host::Need(obj, "method object to fill");
        NeedHostObjects(k, m);
        obj = r->attrs(k, m, obj);
    }
    return obj;
}
Ptr<host::IUnitRelation> DispatchUnitSpecifier(Kernel k, Model m, std::string& name, Ptr<host::IUnitRelation>& obj) {
    return DispatchRows(IndexOf<&UnitRelations>(), k, m, name, obj);
}
Ptr<host::IRefreshRelation> DispatchRefreshSpecifier(Kernel k, Model m, std::string& name,
                                                     Ptr<host::IRefreshRelation>& obj) {
    return DispatchRows(IndexOf<&RefreshRelations>(), k, m, name, obj);
}
Ptr<host::IItemArray> DispatchArrayAttrs(Kernel k, Model m, std::string& name, Ptr<host::IItemArray>& obj) {
    return DispatchRows(IndexOf<&Arrays>(), k, m, name, obj);
}
Ptr<host::ICollection> DispatchCollectionAttrs(Kernel k, Model m, std::string& name, Ptr<host::ICollection>& obj) {
    return DispatchRows(IndexOf<&Collections>(), k, m, name, obj);
}
// This device description has no write-as-one relations: every name leaves Obj as it came.
Ptr<host::IWriteAsOneRelation> DispatchWriteAsOneSpecifier(Kernel, Model, std::string&,
                                                           Ptr<host::IWriteAsOneRelation>& obj) {
    return obj;
}

host::Bool16 VariableValidity(Kernel k, const std::string& name) {
    const auto* r = FindRow(IndexOf<&Variables>(), name);
    if (!r || !r->desc) return host::kTrue;
    return recipes::VariableValidity(*r->desc, k);
}

host::Bool16 MethodValidity(Kernel k, const std::string& name) {
    const auto* r = FindRow(IndexOf<&Methods>(), name);
    if (!r) return host::kTrue;
    return recipes::ValidityOf(k, r->validity);
}

}  // namespace frame

// The frame owns the method table, so the dispatcher that method bodies call is defined here.
void methods::DispatchMethodBody(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    frame::RunMethodBody(frame::IndexOf<&frame::Methods>(), std::move(k), std::move(m), name, obj, inAbort);
}
