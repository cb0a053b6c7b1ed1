// The two interfaces that the component implements, and the platform's in-process component
// mechanism: class factories by class identifier, self-registration, unload check.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "host/interfaces.h"

namespace host {

// A String that may be the null string (no string at all) as well as a string of length 0.
using BStr = std::optional<std::string>;

class IKernelInformation : public virtual IObject {
public:
    ~IKernelInformation() override;
    virtual Ptr<IPicture> ManufacturerIcon() = 0;
    virtual BStr ManufacturerName() = 0;
    virtual Ptr<IPicture> DeviceIcon() = 0;
    virtual BStr DeviceName() = 0;
    virtual BStr DeviceDescription() = 0;
    virtual BStr ExternalHelpFile() = 0;
    virtual BStr StdMenuEntry(std::int32_t menuId) = 0;
    virtual BStr ExtMenuEntry(std::int32_t index) = 0;
    virtual void GetExtMenuDescription(std::int32_t index, std::int32_t& applicationId, BStr& name,
                                       BStr& description) = 0;
    virtual BStr ServerPath() = 0;
    virtual BStr ServerName() = 0;
    virtual BStr GetLocalVersion() = 0;
};

// Kernel, ComponentModel, CommandList and RelationList come by value; Name, Obj and InAbort by
// reference, so that what a routine stores in Obj lands in the host's own variable.
class IDDDataModel : public virtual IObject {
public:
    ~IDDDataModel() override;
    virtual Ptr<IKeyedCollection> GetCompilerAttrs() = 0;
    virtual void InitVariables(Ptr<IComponentModel> cm, Ptr<IItemRefList> commands, Ptr<IItemRefList> relations) = 0;
    virtual void InitCommands(Ptr<IComponentModel> cm, Ptr<IItemRefList> commands, Ptr<IItemRefList> relations) = 0;
    virtual void InitCollections(Ptr<IComponentModel> cm, Ptr<IItemRefList> commands, Ptr<IItemRefList> relations) = 0;
    virtual void InitMenus(Ptr<IComponentModel> cm, Ptr<IItemRefList> commands, Ptr<IItemRefList> relations) = 0;
    virtual void InitEditDisplays(Ptr<IComponentModel> cm, Ptr<IItemRefList> commands, Ptr<IItemRefList> relations) = 0;
    virtual void InitMethods(Ptr<IComponentModel> cm, Ptr<IItemRefList> commands, Ptr<IItemRefList> relations) = 0;
    virtual void InitRelations(Ptr<IComponentModel> cm, Ptr<IItemRefList> commands, Ptr<IItemRefList> relations) = 0;
    virtual void InitArrays(Ptr<IComponentModel> cm, Ptr<IItemRefList> commands, Ptr<IItemRefList> relations) = 0;
    virtual Ptr<IItemArray> ComputeArrayAttrs(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                              Ptr<IItemArray>& obj) = 0;
    virtual Ptr<ICommand> ComputeCmdAttrs(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                          Ptr<ICommand>& obj) = 0;
    virtual Ptr<ICollection> ComputeCollectionAttrs(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                                    Ptr<ICollection>& obj) = 0;
    virtual Ptr<IEditDisplay> ComputeEditDisplayAttrs(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                                      Ptr<IEditDisplay>& obj) = 0;
    virtual Ptr<IMenu> ComputeMenuAttrs(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                        Ptr<IMenu>& obj) = 0;
    virtual Ptr<IMethod> ComputeMethodAttrs(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                            Ptr<IMethod>& obj) = 0;
    virtual Ptr<IRefreshRelation> ComputeRefreshSpecifier(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                                          Ptr<IRefreshRelation>& obj) = 0;
    virtual Ptr<IUnitRelation> ComputeUnitSpecifier(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                                    Ptr<IUnitRelation>& obj) = 0;
    virtual Ptr<IVariable> ComputeVarAttrs(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                           Ptr<IVariable>& obj) = 0;
    virtual Ptr<IWriteAsOneRelation> ComputeWriteAsOneSpecifier(Ptr<IKernel> k, Ptr<IComponentModel> cm,
                                                                std::string& name, Ptr<IWriteAsOneRelation>& obj) = 0;
    virtual void ExecuteMethodBody(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name, Ptr<IDDItem>& obj,
                                   Bool16& inAbort) = 0;
    virtual Bool16 ComputeMethodValidity(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                         Ptr<IMethod>& obj) = 0;
    virtual Ptr<IVariable> ComputeVarType(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                          Ptr<IVariable>& obj) = 0;
    virtual Bool16 ComputeVarValidity(Ptr<IKernel> k, Ptr<IComponentModel> cm, std::string& name,
                                      Ptr<IVariable>& obj) = 0;
};

// ---- the platform's component mechanism ------------------------------------------------

// A 128-bit class or interface identifier, in the standard layout.
struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;
    friend bool operator==(const Guid&, const Guid&) = default;
};
std::string ToString(const Guid& g);  // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}

// Makes new objects of one class.
class IClassFactory : public virtual IObject {
public:
    ~IClassFactory() override;
    virtual Object CreateInstance() = 0;
    virtual void LockServer(bool lock) = 0;
};

// The stand-in of the system registry that self-registration writes: key paths to values.
// The default value of a key is stored under the key's own path.
class Registry {
public:
    static Registry& Machine();
    void Set(const std::string& key, const std::string& value);
    void Remove(const std::string& keyPrefix);  // removes the key and every key below it
    [[nodiscard]] std::optional<std::string> Get(const std::string& key) const;
    [[nodiscard]] std::map<std::string, std::string> Below(const std::string& keyPrefix) const;

private:
    std::map<std::string, std::string> values_;
};

// Status results of the exported entry points.
enum : std::int32_t {
    kOk = 0,
    kFalseStatus = 1,
    kClassNotAvailable = static_cast<std::int32_t>(0x80040111u),
};

// The four exported functions of an in-process component, as a host finds them with dlsym.
extern "C" {
using DllGetClassObjectFn = std::int32_t (*)(const Guid* clsid, Ptr<IClassFactory>* factory);
using DllCanUnloadNowFn = std::int32_t (*)();
using DllRegisterServerFn = std::int32_t (*)();
using DllUnregisterServerFn = std::int32_t (*)();
}

}  // namespace host
