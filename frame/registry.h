// One ordered table per item kind. Its order is the order of registration and the order in
// which the kind's dispatcher compares names.
#pragma once

#include <span>
#include <string>

#include "host/component.h"
#include "methods/method_runtime.h"
#include "recipes/presets.h"
#include "recipes/variable.h"

namespace frame {

using host::Ptr;
using Kernel = Ptr<host::IKernel>;
using Model = Ptr<host::IComponentModel>;
using RefList = Ptr<host::IItemRefList>;

// An item routine: fills Obj and returns the object it filled.
template <class Obj>
using ItemRoutine = Ptr<Obj> (*)(Kernel, Model, Ptr<Obj>&);

// A method body: works on the caller's own Name, Obj and InAbort.
using MethodBody = void (*)(Kernel, Model, std::string& name, Ptr<host::IDDItem>& obj, host::Bool16& inAbort);

template <class Obj>
struct Row {
    const char* name;
    ItemRoutine<Obj> routine;
};

// A variable is a row of its description.
struct VariableRow {
    const char* name;
    const recipes::VarDesc* desc;
};

struct MethodRow {
    const char* name;
    ItemRoutine<host::IMethod> attrs;
    MethodBody body;
    const char* validity;  // controlling variable of the method's validity, "" for none
};

std::span<const VariableRow> Variables();
std::span<const Row<host::ICommand>> Commands();
std::span<const Row<host::IMenu>> Menus();
std::span<const Row<host::IEditDisplay>> EditDisplays();
std::span<const MethodRow> Methods();
std::span<const Row<host::IUnitRelation>> UnitRelations();
std::span<const Row<host::IRefreshRelation>> RefreshRelations();
std::span<const Row<host::IItemArray>> Arrays();
std::span<const Row<host::ICollection>> Collections();

// ---- registration ---------------------------------------------------------------------

// Registers one item: a new object of the kind's host class and a new item reference, Init
// with name and kind, the append to the registration list where the kind has one, the
// object's Reference, and the object's generic view added to the component model's container.
// `list` is null for the kinds that have no registration list; a kind that has one fails when
// the host passed no list.
void RegisterItem(const Model& model, const RefList* list, const char* hostClass, std::int32_t kind,
                  const std::string& name);

// The registration step of one variable.
void RegisterVariable(Model model, std::string name);

void RegisterVariables(Model model, RefList commands, RefList relations);
void RegisterCommands(Model model, RefList commands, RefList relations);
void RegisterCollections(Model model, RefList commands, RefList relations);
void RegisterMenus(Model model, RefList commands, RefList relations);
void RegisterEditDisplays(Model model, RefList commands, RefList relations);
void RegisterMethods(Model model, RefList commands, RefList relations);
void RegisterRelations(Model model, RefList commands, RefList relations);
void RegisterArrays(Model model, RefList commands, RefList relations);

// ---- dispatch -------------------------------------------------------------------------

Ptr<host::IVariable> DispatchVarAttrs(Kernel k, Model m, std::string& name, Ptr<host::IVariable>& obj);
Ptr<host::ICommand> DispatchCmdAttrs(Kernel k, Model m, std::string& name, Ptr<host::ICommand>& obj);
Ptr<host::IMenu> DispatchMenuAttrs(Kernel k, Model m, std::string& name, Ptr<host::IMenu>& obj);
Ptr<host::IEditDisplay> DispatchEditDisplayAttrs(Kernel k, Model m, std::string& name, Ptr<host::IEditDisplay>& obj);
Ptr<host::IMethod> DispatchMethodAttrs(Kernel k, Model m, std::string& name, Ptr<host::IMethod>& obj);
// The method-body dispatcher is the one that method bodies call for their abort methods.
using methods::DispatchMethodBody;
Ptr<host::IUnitRelation> DispatchUnitSpecifier(Kernel k, Model m, std::string& name, Ptr<host::IUnitRelation>& obj);
Ptr<host::IRefreshRelation> DispatchRefreshSpecifier(Kernel k, Model m, std::string& name,
                                                     Ptr<host::IRefreshRelation>& obj);
Ptr<host::IItemArray> DispatchArrayAttrs(Kernel k, Model m, std::string& name, Ptr<host::IItemArray>& obj);
Ptr<host::ICollection> DispatchCollectionAttrs(Kernel k, Model m, std::string& name, Ptr<host::ICollection>& obj);
Ptr<host::IWriteAsOneRelation> DispatchWriteAsOneSpecifier(Kernel k, Model m, std::string& name,
                                                           Ptr<host::IWriteAsOneRelation>& obj);

// The validity members: the item's validity as its attribute routine computes it.
host::Bool16 VariableValidity(Kernel k, const std::string& name);
host::Bool16 MethodValidity(Kernel k, const std::string& name);

// ---- the variable presets ------------------------------------------------------------

// The presets live with the variable routine; the frame hands them on under its own name.
using recipes::ResetClassFlags;
using recipes::ResetHandling;

}  // namespace frame
