// (a) Every item computed while the host hands out hostile values and may hand back no object.
#include <memory>
#include <set>

#include "frame/dd_data_model.h"
#include "frame/registry.h"
#include "fuzz/decisions.h"
#include "fuzz/harness.h"
#include "tests/whole_device.h"

namespace fuzz {

namespace {

using M = Request::Member;

template <class R>
void Add(std::vector<Request>& out, std::span<const R> rows, std::int32_t kind, std::initializer_list<M> members) {
    for (const auto& r : rows)
        for (auto m : members) out.push_back({r.name, kind, m});
}

// One Compute member on the item a request names, with what the host passes.
template <class I, auto member>
void Compute(memhost::Host& h, host::IDDDataModel& model, const Request& r, const Passed& p) {
    host::Ptr<I> obj;
    if (p.object) obj = std::dynamic_pointer_cast<I>(h.GetCore().Find(r.name, r.kind));
    std::string name = r.name;
    (void)(model.*member)(p.kernel ? h.Kernel() : nullptr, p.componentModel ? h.ComponentModel() : nullptr, name, obj);
}

using D = host::IDDDataModel;
using Runner = void (*)(memhost::Host&, host::IDDDataModel&, const Request&, const Passed&);
// By Request::Member.
// clang-format off
constexpr Runner kRunners[] = {
    Compute<host::IVariable,         &D::ComputeVarAttrs>,
    Compute<host::IVariable,         &D::ComputeVarType>,
    Compute<host::IVariable,         &D::ComputeVarValidity>,
    Compute<host::ICommand,          &D::ComputeCmdAttrs>,
    Compute<host::ICollection,       &D::ComputeCollectionAttrs>,
    Compute<host::IMenu,             &D::ComputeMenuAttrs>,
    Compute<host::IEditDisplay,      &D::ComputeEditDisplayAttrs>,
    Compute<host::IMethod,           &D::ComputeMethodAttrs>,
    Compute<host::IMethod,           &D::ComputeMethodValidity>,
    Compute<host::IUnitRelation,     &D::ComputeUnitSpecifier>,
    Compute<host::IRefreshRelation,  &D::ComputeRefreshSpecifier>,
    Compute<host::IItemArray,        &D::ComputeArrayAttrs>,
};
// clang-format on

}  // namespace

const std::vector<Request>& Requests() {
    static const std::vector<Request> requests = [] {
        std::vector<Request> out;
        Add(out, frame::Variables(), host::kVariableKind, {M::VarAttrs, M::VarType, M::VarValidity});
        Add(out, frame::Commands(), host::kCommandKind, {M::CmdAttrs});
        Add(out, frame::Collections(), host::kCollectionKind, {M::CollectionAttrs});
        Add(out, frame::Menus(), host::kMenuKind, {M::MenuAttrs});
        Add(out, frame::EditDisplays(), host::kEditDisplayKind, {M::EditDisplayAttrs});
        Add(out, frame::Methods(), host::kMethodKind, {M::MethodAttrs, M::MethodValidity});
        Add(out, frame::UnitRelations(), host::kUnitRelationKind, {M::UnitSpecifier});
        Add(out, frame::RefreshRelations(), host::kRefreshRelationKind, {M::RefreshSpecifier});
        Add(out, frame::Arrays(), host::kItemArrayKind, {M::ArrayAttrs});
        return out;
    }();
    return requests;
}

bool Run(memhost::Host& h, host::IDDDataModel& model, const Request& r, const Passed& p) {
    try {
        kRunners[static_cast<std::size_t>(r.member)](h, model, r, p);
    } catch (const host::Failure&) {
        return true;
    }
    return false;
}

namespace {
// The requests an input names: every one for no name, the item's own for the name of an item, and
// one of each member for a name of no item.
std::vector<Request> Named(const std::string& name, std::uint8_t member) {
    const auto& all = Requests();
    if (name.empty()) return all;
    std::vector<Request> own, unknown;
    std::set<Request::Member> members;
    for (const auto& r : all) {
        if (r.name == name) own.push_back(r);
        if (members.insert(r.member).second) unknown.push_back({name, r.kind, r.member});
    }
    if (own.empty()) return unknown;
    return {own[member % own.size()]};
}
}  // namespace

std::size_t HostileItems(const std::uint8_t* data, std::size_t size) {
    Decisions head(data, size);
    const std::string name = head.Name();
    const auto requests = Named(name, head.Byte());
    const std::uint8_t flags = head.Byte();
    const Passed passed{(flags & 1) == 0, (flags & 2) == 0, (flags & 4) == 0};
    const int missingCount = (flags >> 4) & 3;
    std::set<std::size_t> missing;
    for (int n = 0; n < missingCount; ++n) missing.insert(head.Word());
    const std::size_t used = std::min(size, name.size() + 3 + 2 * static_cast<std::size_t>(missingCount));
    Decisions values(data + used, size - used);

    memhost::Host h;
    auto model = std::make_shared<frame::DDDataModel>();
    h.SetModel(model);
    std::size_t handedBack = 0;
    h.Log().SetValueSource([&](const std::string&, const host::Variant& held) {
        if (values.Empty()) values.Rewind();
        if (values.Empty()) return held;
        return values.Value(held, h.Kernel());
    });
    h.Log().SetMissingObjects([&](const memhost::Call&) { return missing.contains(++handedBack); });
    if (flags & 8) {
        // The host registers the items itself, and the objects it hands back to the eight Init
        // members may be missing too: what registered before a failure stays, the rest is unknown.
        try {
            for (const auto& init : whole_device::kInits)
                (model.get()->*init.member)(h.ComponentModel(), h.commandList, h.relationList);
        } catch (const host::Failure&) {
        }
    } else {
        h.RegisterAll();
    }
    h.Log().Clear();

    std::size_t failures = 0;
    for (const auto& r : requests) {
        handedBack = 0;
        if (Run(h, *model, r, passed)) ++failures;
        h.Log().Clear();
    }
    return failures;
}

}  // namespace fuzz
