// A host that hands in no object where one is needed gets a failure, never a crash.
#include <gtest/gtest.h>

#include "frame/dd_data_model.h"
#include "memhost/host.h"

namespace {
using host::Ptr;

TEST(MissingHostObjects, EndTheMemberWithAFailure) {
    memhost::Host h;
    frame::DDDataModel model;
    Ptr<host::IItemRefList> none;
    // A kind with a registration list needs the list; the others do not touch it.
    EXPECT_THROW(model.InitCommands(h.ComponentModel(), none, h.relationList), host::Failure);
    EXPECT_THROW(model.InitRelations(h.ComponentModel(), h.commandList, none), host::Failure);
    EXPECT_NO_THROW(model.InitMenus(h.ComponentModel(), none, none));
    EXPECT_THROW(model.InitVariables(nullptr, h.commandList, h.relationList), host::Failure);

    std::string name = "manufacturer_id";
    Ptr<host::IVariable> obj = h.New<memhost::Variable>("Variable");
    EXPECT_THROW(model.ComputeVarAttrs(nullptr, h.ComponentModel(), name, obj), host::Failure);
    EXPECT_THROW(model.ComputeVarAttrs(h.Kernel(), nullptr, name, obj), host::Failure);
    Ptr<host::IVariable> noObj;
    EXPECT_THROW(model.ComputeVarAttrs(h.Kernel(), h.ComponentModel(), name, noObj), host::Failure);

    std::string command = "read_pv";
    Ptr<host::ICommand> cmd = h.New<memhost::Command>("Command");
    EXPECT_THROW(model.ComputeCmdAttrs(nullptr, nullptr, command, cmd), host::Failure);

    // A name of no item still leaves everything alone, objects or not.
    std::string unknown = "no_such_item";
    EXPECT_EQ(model.ComputeVarAttrs(nullptr, nullptr, unknown, noObj), nullptr);

    std::string method = "configure_pressure_alert_method";
    Ptr<host::IMethod> m = h.New<memhost::Method>("Method");
    EXPECT_THROW(model.ComputeMethodValidity(nullptr, h.ComponentModel(), method, m), host::Failure);
}
}  // namespace
