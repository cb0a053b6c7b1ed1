#include "frame/dd_data_model.h"

#include "frame/registry.h"

namespace frame {

Ptr<host::IKeyedCollection> DDDataModel::GetCompilerAttrs() {
    return host::Create<host::IKeyedCollection>("KeyedCollection");
}

void DDDataModel::InitVariables(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) {
    RegisterVariables(std::move(cm), std::move(cl), std::move(rl));
}
void DDDataModel::InitCommands(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) {
    RegisterCommands(std::move(cm), std::move(cl), std::move(rl));
}
void DDDataModel::InitCollections(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl,
                                  Ptr<host::IItemRefList> rl) {
    RegisterCollections(std::move(cm), std::move(cl), std::move(rl));
}
void DDDataModel::InitMenus(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) {
    RegisterMenus(std::move(cm), std::move(cl), std::move(rl));
}
void DDDataModel::InitEditDisplays(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl,
                                   Ptr<host::IItemRefList> rl) {
    RegisterEditDisplays(std::move(cm), std::move(cl), std::move(rl));
}
void DDDataModel::InitMethods(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) {
    RegisterMethods(std::move(cm), std::move(cl), std::move(rl));
}
void DDDataModel::InitRelations(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) {
    RegisterRelations(std::move(cm), std::move(cl), std::move(rl));
}
void DDDataModel::InitArrays(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) {
    RegisterArrays(std::move(cm), std::move(cl), std::move(rl));
}

Ptr<host::IItemArray> DDDataModel::ComputeArrayAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                     std::string& name, Ptr<host::IItemArray>& obj) {
    return DispatchArrayAttrs(std::move(k), std::move(cm), name, obj);
}
Ptr<host::ICommand> DDDataModel::ComputeCmdAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                                 Ptr<host::ICommand>& obj) {
    return DispatchCmdAttrs(std::move(k), std::move(cm), name, obj);
}
Ptr<host::ICollection> DDDataModel::ComputeCollectionAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                           std::string& name, Ptr<host::ICollection>& obj) {
    return DispatchCollectionAttrs(std::move(k), std::move(cm), name, obj);
}
Ptr<host::IEditDisplay> DDDataModel::ComputeEditDisplayAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                             std::string& name, Ptr<host::IEditDisplay>& obj) {
    return DispatchEditDisplayAttrs(std::move(k), std::move(cm), name, obj);
}
Ptr<host::IMenu> DDDataModel::ComputeMenuAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                               Ptr<host::IMenu>& obj) {
    return DispatchMenuAttrs(std::move(k), std::move(cm), name, obj);
}
Ptr<host::IMethod> DDDataModel::ComputeMethodAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                   std::string& name, Ptr<host::IMethod>& obj) {
    return DispatchMethodAttrs(std::move(k), std::move(cm), name, obj);
}
Ptr<host::IRefreshRelation> DDDataModel::ComputeRefreshSpecifier(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                                 std::string& name, Ptr<host::IRefreshRelation>& obj) {
    return DispatchRefreshSpecifier(std::move(k), std::move(cm), name, obj);
}
Ptr<host::IUnitRelation> DDDataModel::ComputeUnitSpecifier(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                           std::string& name, Ptr<host::IUnitRelation>& obj) {
    return DispatchUnitSpecifier(std::move(k), std::move(cm), name, obj);
}
Ptr<host::IVariable> DDDataModel::ComputeVarAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                  std::string& name, Ptr<host::IVariable>& obj) {
    return DispatchVarAttrs(std::move(k), std::move(cm), name, obj);
}
Ptr<host::IWriteAsOneRelation> DDDataModel::ComputeWriteAsOneSpecifier(Ptr<host::IKernel> k,
                                                                       Ptr<host::IComponentModel> cm, std::string& name,
                                                                       Ptr<host::IWriteAsOneRelation>& obj) {
    return DispatchWriteAsOneSpecifier(std::move(k), std::move(cm), name, obj);
}
void DDDataModel::ExecuteMethodBody(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                    Ptr<host::IDDItem>& obj, host::Bool16& inAbort) {
    DispatchMethodBody(std::move(k), std::move(cm), name, obj, inAbort);
}

// The validity of a method or variable as its attribute routine computes it, without touching
// Obj: True where the item states no condition, otherwise whether its controlling variable's
// current value equals 1. A name of no item of the kind is valid.
host::Bool16 DDDataModel::ComputeMethodValidity(Ptr<host::IKernel> k, Ptr<host::IComponentModel>, std::string& name,
                                                Ptr<host::IMethod>&) {
    return MethodValidity(std::move(k), name);
}
Ptr<host::IVariable> DDDataModel::ComputeVarType(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                                 Ptr<host::IVariable>& obj) {
    return ComputeVarAttrs(std::move(k), std::move(cm), name, obj);
}
host::Bool16 DDDataModel::ComputeVarValidity(Ptr<host::IKernel> k, Ptr<host::IComponentModel>, std::string& name,
                                             Ptr<host::IVariable>&) {
    return VariableValidity(std::move(k), name);
}

}  // namespace frame
