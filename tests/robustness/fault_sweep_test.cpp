// Every built item, with a failure injected at each of its host calls: the request ends with
// exactly that failure and nothing crashes. Items are taken from the registries, so each item
// that a later change builds is swept too.
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "frame/dd_data_model.h"
#include "frame/registry.h"
#include "memhost/host.h"

namespace {
using host::Ptr;

struct Sweep {
    memhost::Host h;
    std::shared_ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();

    Sweep() {
        h.SetModel(model);
        h.RegisterAll();
        // The host holds every item array empty, so that each resolved entry also takes its problem path.
        for (const auto& item : h.Items().items) {
            if (auto a = std::dynamic_pointer_cast<memhost::ItemArray>(item); a && !a->elements) {
                a->elements = h.New<memhost::ElementList>("ElementList");
                h.GetCore().computed.insert(static_cast<const host::IObject*>(a.get()));
            }
        }
    }

    // Runs one request on a fresh object and returns how many host calls it made.
    std::size_t Calls(const std::function<void()>& request) {
        h.Log().Clear();
        request();
        return h.Log().Calls().size();
    }

    // Fails call n of the request; the request must end with the injected failure.
    void FailAt(const std::string& what, std::size_t n, const std::function<void()>& request) {
        h.Log().Clear();
        h.Log().ClearFaults();
        h.Log().FailAt(n);
        try {
            request();
            ADD_FAILURE() << what << ": no failure at call " << n;
        } catch (const host::Failure& f) {
            EXPECT_NE(f.Text().find("injected failure"), std::string::npos)
                << what << " call " << n << ": " << f.Text();
        }
        EXPECT_TRUE(h.Log().Failed()) << what << " call " << n;
        EXPECT_EQ(h.Log().Calls().size(), n) << what << ": a call was made after the failure at " << n;
        h.Log().ClearFaults();
    }

    // Every call of short requests, a stride over long ones (the common tables make thousands).
    void Run(const std::string& what, const std::function<void()>& request) {
        const std::size_t total = Calls(request);
        ASSERT_GT(total, 0u) << what;
        const std::size_t stride = total <= 400 ? 1 : total / 200;
        for (std::size_t n = 1; n <= total; n += stride) FailAt(what, n, request);
        FailAt(what, total, request);
    }
};

TEST(FaultSweep, EveryBuiltVariableEndsWithTheFailureOfAnyOfItsHostCalls) {
    Sweep s;
    std::size_t swept = 0;
    for (const auto& row : frame::Variables()) {
        if (!row.desc) continue;
        ++swept;
        std::string name = row.name;
        s.Run(name, [&] {
            Ptr<host::IVariable> obj = s.h.New<memhost::Variable>("Variable");
            s.model->ComputeVarAttrs(s.h.Kernel(), s.h.ComponentModel(), name, obj);
        });
    }
    EXPECT_GT(swept, 0u);
}

TEST(FaultSweep, EveryBuiltCommandEndsWithTheFailureOfAnyOfItsHostCalls) {
    Sweep s;
    std::size_t swept = 0;
    for (const auto& row : frame::Commands()) {
        std::string name = row.name;
        Ptr<host::ICommand> probe = s.h.New<memhost::Command>("Command");
        s.h.Log().Clear();
        s.model->ComputeCmdAttrs(s.h.Kernel(), s.h.ComponentModel(), name, probe);
        if (s.h.Log().Calls().empty()) continue;  // not built yet
        ++swept;
        s.Run(name, [&] {
            Ptr<host::ICommand> obj = s.h.New<memhost::Command>("Command");
            s.model->ComputeCmdAttrs(s.h.Kernel(), s.h.ComponentModel(), name, obj);
        });
    }
    EXPECT_GT(swept, 0u);
}

// Sweeps every row of one kind whose routine makes host calls; rows not built yet make none.
template <class Obj, class Row, class Member>
std::size_t SweepKind(Sweep& s, std::span<const Row> rows, const char* hostClass, Member member) {
    std::size_t swept = 0;
    for (const auto& row : rows) {
        std::string name = row.name;
        const auto request = [&] {
            Ptr<Obj> obj = s.h.New<Obj>(hostClass);
            ((*s.model).*member)(s.h.Kernel(), s.h.ComponentModel(), name, obj);
        };
        if (s.Calls(request) == 0) continue;
        ++swept;
        s.Run(name, request);
    }
    return swept;
}

TEST(FaultSweep, EveryBuiltRecordArrayAndRelationEndsWithTheFailureOfAnyOfItsHostCalls) {
    Sweep s;
    using D = host::IDDDataModel;
    EXPECT_GT(SweepKind<host::ICollection>(s, frame::Collections(), "Collection", &D::ComputeCollectionAttrs), 0u);
    EXPECT_GT(SweepKind<host::IItemArray>(s, frame::Arrays(), "ItemArray", &D::ComputeArrayAttrs), 0u);
    EXPECT_GT(SweepKind<host::IUnitRelation>(s, frame::UnitRelations(), "UnitRelation", &D::ComputeUnitSpecifier), 0u);
    EXPECT_GT(
        SweepKind<host::IRefreshRelation>(s, frame::RefreshRelations(), "RefreshRelation", &D::ComputeRefreshSpecifier),
        0u);
}

// The item arrays are empty here, so every resolved entry also writes its problem lines.
TEST(FaultSweep, EveryMenuAndTheEditDisplayEndWithTheFailureOfAnyOfTheirHostCalls) {
    Sweep s;
    s.h.SetValue("primary_variable_code", host::Variant::Integer(0));
    using D = host::IDDDataModel;
    EXPECT_EQ(SweepKind<host::IMenu>(s, frame::Menus(), "Menu", &D::ComputeMenuAttrs), frame::Menus().size());
    EXPECT_EQ(SweepKind<host::IEditDisplay>(s, frame::EditDisplays(), "EditDisplay", &D::ComputeEditDisplayAttrs),
              frame::EditDisplays().size());
}

TEST(FaultSweep, RegistrationEndsWithTheFailureOfAnyOfItsHostCalls) {
    using D = host::IDDDataModel;
    const std::pair<const char*,
                    void (D::*)(Ptr<host::IComponentModel>, Ptr<host::IItemRefList>, Ptr<host::IItemRefList>)>
        members[] = {{"InitVariables", &D::InitVariables},       {"InitCommands", &D::InitCommands},
                     {"InitCollections", &D::InitCollections},   {"InitMenus", &D::InitMenus},
                     {"InitEditDisplays", &D::InitEditDisplays}, {"InitMethods", &D::InitMethods},
                     {"InitRelations", &D::InitRelations},       {"InitArrays", &D::InitArrays}};
    for (const auto& [what, init] : members) {
        memhost::Host h;
        frame::DDDataModel model;
        auto run = [&] { (model.*init)(h.ComponentModel(), h.commandList, h.relationList); };
        h.Log().Clear();
        run();
        const std::size_t total = h.Log().Calls().size();
        for (std::size_t n = 1; n <= total; n += 7) {
            h.Log().Clear();
            h.Log().FailAt(n);
            EXPECT_THROW(run(), host::Failure) << what << " call " << n;
            EXPECT_EQ(h.Log().Calls().size(), n) << what << " call " << n;
            h.Log().ClearFaults();
        }
    }
}
}  // namespace
