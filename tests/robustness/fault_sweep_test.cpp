// The whole device under host failures: registration, every registered item of every kind and
// the main road of every method, each made again with each of its host calls failing in turn
// (every call, none skipped). Each must end with exactly that failure, make no call after it,
// make the same calls before it as a request that succeeds, and release every host object it
// made once the host lets go of what it handed over. Items and methods are taken from the
// registries, so each item that a later change builds is swept too.
//
// A request is made again on one registered host rather than on a new host per failing call: a
// request keeps nothing on the host but what the host hands back to it, which each making
// restores (a fresh Obj; for a method run the values, the script and the session).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/dd_data_model.h"
#include "frame/registry.h"
#include "memhost/host.h"
#include "methods/roads.h"

namespace {
using host::Ptr;
using Keys = std::vector<std::string>;

// What a call was, without the objects: "IVariable.Label", "create Command". A failure injected
// at the call says the same.
std::string Key(const memhost::Call& c) {
    return c.iface == "create" ? "create " + c.member : c.iface + "." + c.member;
}

Keys KeysOf(const std::vector<memhost::Call>& calls) {
    Keys out;
    out.reserve(calls.size());
    for (const auto& c : calls) out.push_back(Key(c));
    return out;
}

// Every object the host makes for the component from now on, so that a sweep can tell whether
// those a failed request made are released. Made after the host, whose factory it wraps.
class MadeObjects {
public:
    MadeObjects() {
        inner_ = host::SetObjectFactory([this](const std::string& className) {
            auto obj = inner_(className);
            made_.emplace_back(className, obj);
            return obj;
        });
    }
    ~MadeObjects() { host::SetObjectFactory(std::move(inner_)); }
    MadeObjects(const MadeObjects&) = delete;
    MadeObjects& operator=(const MadeObjects&) = delete;

    void Forget() { made_.clear(); }
    // The classes of the objects made since Forget that something still holds.
    [[nodiscard]] std::string Held() const {
        std::string out;
        for (const auto& [className, obj] : made_)
            if (!obj.expired()) out += (out.empty() ? "" : ", ") + className;
        return out;
    }

private:
    host::ObjectFactory inner_;
    std::vector<std::pair<std::string, std::weak_ptr<host::IObject>>> made_;
};

// A request as a host makes it. `make` makes it afresh and lets its failure through; `release`
// lets go of what the host keeps from it (a method run's locals and abort list).
struct Request {
    std::string what;
    std::function<void()> make;
    std::function<void()> release = [] {};
    bool built = false;  // an item's attribute request that must make host calls
};

// Checks one making of a request whose call n failed; false, after reporting, when it does not
// hold.
bool EndsAtTheFailure(const std::string& what, std::size_t n, const Keys& clean,
                      const std::optional<host::Failure>& failure, const std::vector<memhost::Call>& calls) {
    const std::string where = what + ", failing call " + std::to_string(n) + " " + clean[n - 1];
    if (!failure) {
        ADD_FAILURE() << where << ": the request did not fail";
        return false;
    }
    if (failure->Code() != host::kFail || failure->Text() != "injected failure: " + clean[n - 1]) {
        ADD_FAILURE() << where << ": the request ended with another failure: " << failure->Text();
        return false;
    }
    if (calls.size() != n || !calls.back().failed) {
        ADD_FAILURE() << where << ": " << calls.size() << " calls, the last " << calls.back().Text();
        return false;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (Key(calls[i]) != clean[i]) {
            ADD_FAILURE() << where << ": call " << i + 1 << " is " << calls[i].Text() << ", not " << clean[i];
            return false;
        }
    }
    return true;
}

// Sweeps the requests made on one host.
class Sweeper {
public:
    explicit Sweeper(memhost::Host& h) : h_(h) {}

    // The calls of the request made without a failure; twice, so that making it again on the same
    // host is shown to make the same calls. Empty, after reporting, when it fails.
    Keys Clean(const Request& r) {
        Keys first;
        for (int round = 0; round < 2; ++round) {
            h_.Log().Clear();
            h_.Log().ClearFaults();
            try {
                r.make();
            } catch (const host::Failure& f) {
                ADD_FAILURE() << r.what << " fails without an injected failure: " << f.Text();
                r.release();
                return {};
            }
            r.release();
            auto keys = KeysOf(h_.Log().Calls());
            if (round == 0) {
                first = std::move(keys);
            } else if (keys != first) {
                ADD_FAILURE() << r.what << " makes other calls when made again";
                return {};
            }
        }
        return first;
    }

    // Makes the request once with each of its calls failing; stops at the first making that
    // does not hold.
    void EachCallFails(const Request& r, const Keys& clean) {
        for (std::size_t n = 1; n <= clean.size(); ++n) {
            h_.Log().Clear();
            h_.Log().ClearFaults();
            made_.Forget();
            h_.Log().FailAt(n);
            std::optional<host::Failure> failure;
            try {
                r.make();
            } catch (const host::Failure& f) {
                failure = f;
            }
            h_.Log().ClearFaults();
            r.release();
            if (!EndsAtTheFailure(r.what, n, clean, failure, h_.Log().Calls())) return;
            if (const auto held = made_.Held(); !held.empty()) {
                ADD_FAILURE() << r.what << ", failing call " << n << " " << clean[n - 1]
                              << ": objects it made are still held: " << held;
                return;
            }
        }
    }

private:
    memhost::Host& h_;
    MadeObjects made_;
};

// ---- items ------------------------------------------------------------------------------

// The component registered on a host in one of two states:
//  - bare: no variable has a value and the host holds every item array empty, so that each
//    reference expression finds no element and takes its problem path, every INDEX variable
//    finds no element, and every validity reads a flag that is not set;
//  - resolving: the arrays as the component fills them, every INDEX variable at 0 (an element of
//    each array) and every variable that controls a validity at 1, so that each reference
//    resolves and each conditional item takes its other road.
struct Device {
    explicit Device(bool resolving) {
        h.SetModel(model);
        h.RegisterAll();
        if (!resolving) {
            for (const auto& item : h.Items().items) {
                if (auto a = std::dynamic_pointer_cast<memhost::ItemArray>(item)) {
                    a->elements = h.New<memhost::ElementList>("ElementList");
                    h.GetCore().computed.insert(static_cast<const host::IObject*>(a.get()));
                }
            }
            return;
        }
        for (const auto& row : frame::Variables()) {
            if (!row.desc) continue;
            if (row.desc->typeCode == host::kIndex) h.SetValue(row.name, host::Variant::Integer(0));
            if (!row.desc->validity.empty()) h.SetValue(std::string(row.desc->validity), host::Variant::Integer(1));
        }
        for (const auto& row : frame::Methods())
            if (*row.validity) h.SetValue(row.validity, host::Variant::Integer(1));
    }

    memhost::Host h;
    std::shared_ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();
    Sweeper sweeper{h};
};

// Whether the registry row says that the item is built: a built item's attribute request makes
// host calls, an unbuilt one's none.
bool Built(const frame::VariableRow& row) {
    return row.desc != nullptr;
}
bool Built(const frame::MethodRow&) {
    return true;
}
template <class Obj>
bool Built(const frame::Row<Obj>& row) {
    return row.routine != &frame::Unbuilt<Obj>;
}

template <class Obj>
using ComputeMember = Ptr<Obj> (host::IDDDataModel::*)(Ptr<host::IKernel>, Ptr<host::IComponentModel>, std::string&,
                                                       Ptr<Obj>&);
template <class Obj>
using ValidityMember = host::Bool16 (host::IDDDataModel::*)(Ptr<host::IKernel>, Ptr<host::IComponentModel>,
                                                            std::string&, Ptr<Obj>&);

// One request for one item: a fresh object of the kind's host class, filled by `member`.
template <class Obj, class Member>
Request ItemRequest(Device& d, const std::string& what, const char* name, const char* hostClass, Member member) {
    return {.what = what, .make = [&d, name, hostClass, member] {
                Ptr<Obj> obj = d.h.New<Obj>(hostClass);
                std::string n = name;
                ((*d.model).*member)(d.h.Kernel(), d.h.ComponentModel(), n, obj);
            }};
}

// Every request a host makes of the items of one kind, for one device.
using Requests = std::function<std::vector<Request>(Device&)>;

template <class Obj, class Rows>
Requests KindRequests(Rows rows, const char* kind, const char* hostClass, ComputeMember<Obj> compute,
                      std::optional<ValidityMember<Obj>> validity = std::nullopt) {
    return [=](Device& d) {
        std::vector<Request> out;
        for (const auto& row : rows) {
            const std::string what = std::string(kind) + " " + row.name;
            out.push_back(ItemRequest<Obj>(d, what, row.name, hostClass, compute));
            out.back().built = Built(row);
            if (validity) out.push_back(ItemRequest<Obj>(d, what + " (validity)", row.name, hostClass, *validity));
        }
        return out;
    };
}

struct Kind {
    const char* name;
    Requests requests;
};

std::vector<Kind> Kinds() {
    using D = host::IDDDataModel;
    return {
        {"Variables", KindRequests<host::IVariable>(frame::Variables(), "variable", "Variable", &D::ComputeVarAttrs,
                                                    &D::ComputeVarValidity)},
        {"Commands", KindRequests<host::ICommand>(frame::Commands(), "command", "Command", &D::ComputeCmdAttrs)},
        {"Records",
         KindRequests<host::ICollection>(frame::Collections(), "record", "Collection", &D::ComputeCollectionAttrs)},
        {"Arrays", KindRequests<host::IItemArray>(frame::Arrays(), "array", "ItemArray", &D::ComputeArrayAttrs)},
        {"UnitRelations", KindRequests<host::IUnitRelation>(frame::UnitRelations(), "unit relation", "UnitRelation",
                                                            &D::ComputeUnitSpecifier)},
        {"RefreshRelations", KindRequests<host::IRefreshRelation>(frame::RefreshRelations(), "refresh relation",
                                                                  "RefreshRelation", &D::ComputeRefreshSpecifier)},
        {"Menus", KindRequests<host::IMenu>(frame::Menus(), "menu", "Menu", &D::ComputeMenuAttrs)},
        {"EditDisplays", KindRequests<host::IEditDisplay>(frame::EditDisplays(), "edit display", "EditDisplay",
                                                          &D::ComputeEditDisplayAttrs)},
        {"MethodAttributes", KindRequests<host::IMethod>(frame::Methods(), "method", "Method", &D::ComputeMethodAttrs,
                                                         &D::ComputeMethodValidity)},
    };
}

class EveryItem : public testing::TestWithParam<Kind> {};

// Each request in both states; in the resolving state only where it makes other calls there.
TEST_P(EveryItem, EndsWithTheFailureOfAnyOfItsHostCalls) {
    Device bare(false), resolving(true);
    const auto bareRequests = GetParam().requests(bare);
    const auto resolvingRequests = GetParam().requests(resolving);
    std::size_t swept = 0;
    for (std::size_t i = 0; i < bareRequests.size(); ++i) {
        const auto clean = bare.sweeper.Clean(bareRequests[i]);
        const auto other = resolving.sweeper.Clean(resolvingRequests[i]);
        if (clean.empty() && other.empty()) {  // an item not built yet, or one that states no validity
            EXPECT_FALSE(bareRequests[i].built) << bareRequests[i].what << " is built but makes no host call";
            continue;
        }
        ++swept;
        bare.sweeper.EachCallFails(bareRequests[i], clean);
        if (other != clean) resolving.sweeper.EachCallFails(resolvingRequests[i], other);
    }
    EXPECT_GT(swept, 0u);
}

INSTANTIATE_TEST_SUITE_P(FaultSweep, EveryItem, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<Kind>& info) { return info.param.name; });

// ---- registration ------------------------------------------------------------------------

// Each Init member on a new host for each failing call, since what it registered before the
// failure stays with the host.
TEST(FaultSweep, RegistrationEndsWithTheFailureOfAnyOfItsHostCalls) {
    using D = host::IDDDataModel;
    using Init = void (D::*)(Ptr<host::IComponentModel>, Ptr<host::IItemRefList>, Ptr<host::IItemRefList>);
    const std::pair<const char*, Init> members[] = {
        {"InitVariables", &D::InitVariables},       {"InitCommands", &D::InitCommands},
        {"InitCollections", &D::InitCollections},   {"InitMenus", &D::InitMenus},
        {"InitEditDisplays", &D::InitEditDisplays}, {"InitMethods", &D::InitMethods},
        {"InitRelations", &D::InitRelations},       {"InitArrays", &D::InitArrays}};
    for (const auto& [what, init] : members) {
        const auto make = [init](memhost::Host& h) {
            frame::DDDataModel model;
            (model.*init)(h.ComponentModel(), h.commandList, h.relationList);
        };
        Keys clean;
        {
            memhost::Host h;
            make(h);
            clean = KeysOf(h.Log().Calls());
        }
        ASSERT_FALSE(clean.empty()) << what;
        for (std::size_t n = 1; n <= clean.size(); ++n) {
            memhost::Host h;
            h.Log().FailAt(n);
            std::optional<host::Failure> failure;
            try {
                make(h);
            } catch (const host::Failure& f) {
                failure = f;
            }
            if (!EndsAtTheFailure(what, n, clean, failure, h.Log().Calls())) break;
        }
    }
}

// ---- methods ------------------------------------------------------------------------------

std::vector<std::string> MethodNames() {
    std::vector<std::string> out;
    for (const auto& row : frame::Methods()) out.emplace_back(row.name);
    return out;
}

class EveryMethod : public testing::TestWithParam<std::string> {};

// Each main road of the method, scripted as the body tests take it; the abort methods that the
// road runs are part of its run.
TEST_P(EveryMethod, EndsOnItsMainRoadWithTheFailureOfAnyOfItsHostCalls) {
    std::size_t roads = 0;
    for (const auto& road : methods_test::Roads()) {
        if (GetParam() != road.method) continue;
        ++roads;
        memhost::Host h;
        auto model = std::make_shared<frame::DDDataModel>();
        h.SetModel(model);
        h.RegisterAll();
        methods_test::Prepare(h, road);
        const auto values = h.GetCore().values;
        const auto script = h.Script();
        Sweeper sweeper(h);
        const Request run{.what = GetParam() + " on its main road",
                          .make =
                              [&] {
                                  auto& core = h.GetCore();
                                  core.values = values;
                                  core.script = script;
                                  core.session = memhost::MethodSession{};
                                  std::string name = road.method;
                                  Ptr<host::IDDItem> obj = core.Find(name, host::kMethodKind);
                                  host::Bool16 inAbort = host::kFalse;
                                  model->ExecuteMethodBody(h.Kernel(), h.ComponentModel(), name, obj, inAbort);
                              },
                          .release = [&] { h.Session() = memhost::MethodSession{}; }};
        const auto clean = sweeper.Clean(run);
        ASSERT_FALSE(clean.empty()) << GetParam();
        sweeper.EachCallFails(run, clean);
    }
    EXPECT_GT(roads, 0u) << "no main road for " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(FaultSweep, EveryMethod, testing::ValuesIn(MethodNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
