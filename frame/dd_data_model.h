// The public class through which the host drives the device description.
#pragma once

#include "host/component.h"

namespace frame {

using host::Ptr;

class DDDataModel final : public host::IDDDataModel {
public:
    Ptr<host::IKeyedCollection> GetCompilerAttrs() override;
    void InitVariables(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) override;
    void InitCommands(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) override;
    void InitCollections(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl,
                         Ptr<host::IItemRefList> rl) override;
    void InitMenus(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) override;
    void InitEditDisplays(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl,
                          Ptr<host::IItemRefList> rl) override;
    void InitMethods(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) override;
    void InitRelations(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) override;
    void InitArrays(Ptr<host::IComponentModel> cm, Ptr<host::IItemRefList> cl, Ptr<host::IItemRefList> rl) override;
    Ptr<host::IItemArray> ComputeArrayAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                            Ptr<host::IItemArray>& obj) override;
    Ptr<host::ICommand> ComputeCmdAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                        Ptr<host::ICommand>& obj) override;
    Ptr<host::ICollection> ComputeCollectionAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                  std::string& name, Ptr<host::ICollection>& obj) override;
    Ptr<host::IEditDisplay> ComputeEditDisplayAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                    std::string& name, Ptr<host::IEditDisplay>& obj) override;
    Ptr<host::IMenu> ComputeMenuAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                      Ptr<host::IMenu>& obj) override;
    Ptr<host::IMethod> ComputeMethodAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                          Ptr<host::IMethod>& obj) override;
    Ptr<host::IRefreshRelation> ComputeRefreshSpecifier(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                        std::string& name, Ptr<host::IRefreshRelation>& obj) override;
    Ptr<host::IUnitRelation> ComputeUnitSpecifier(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                  std::string& name, Ptr<host::IUnitRelation>& obj) override;
    Ptr<host::IVariable> ComputeVarAttrs(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                         Ptr<host::IVariable>& obj) override;
    Ptr<host::IWriteAsOneRelation> ComputeWriteAsOneSpecifier(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm,
                                                              std::string& name,
                                                              Ptr<host::IWriteAsOneRelation>& obj) override;
    void ExecuteMethodBody(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                           Ptr<host::IDDItem>& obj, host::Bool16& inAbort) override;
    host::Bool16 ComputeMethodValidity(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                       Ptr<host::IMethod>& obj) override;
    Ptr<host::IVariable> ComputeVarType(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                        Ptr<host::IVariable>& obj) override;
    host::Bool16 ComputeVarValidity(Ptr<host::IKernel> k, Ptr<host::IComponentModel> cm, std::string& name,
                                    Ptr<host::IVariable>& obj) override;
};

}  // namespace frame
