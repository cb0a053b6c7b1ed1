// (a) Every item computed while the host hands out hostile values and may hand back no object.
#include <memory>
#include <set>

#include "frame/dd_data_model.h"
#include "frame/registry.h"
#include "fuzz/decisions.h"
#include "fuzz/harness.h"

namespace fuzz {

namespace {

using M = Request::Member;

template <class R>
void Add(std::vector<Request>& out, std::span<const R> rows, std::int32_t kind, std::initializer_list<M> members) {
    for (const auto& r : rows)
        for (auto m : members) out.push_back({r.name, kind, m});
}

template <class I>
using Member = host::Ptr<I> (host::IDDDataModel::*)(host::Ptr<host::IKernel>, host::Ptr<host::IComponentModel>,
                                                    std::string&, host::Ptr<I>&);

template <class I, class F>
void Call(memhost::Host& h, const Request& r, const Passed& p, F&& member) {
    host::Ptr<I> obj;
    if (p.object) obj = std::dynamic_pointer_cast<I>(h.GetCore().Find(r.name, r.kind));
    std::string name = r.name;
    member(p.kernel ? h.Kernel() : nullptr, p.componentModel ? h.ComponentModel() : nullptr, name, obj);
}

template <class I>
void Compute(memhost::Host& h, host::IDDDataModel& model, const Request& r, const Passed& p, Member<I> member) {
    Call<I>(h, r, p, [&](auto k, auto cm, std::string& name, host::Ptr<I>& obj) { (model.*member)(k, cm, name, obj); });
}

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
    using host::IDDDataModel;
    try {
        switch (r.member) {
            case M::VarAttrs:
                Compute<host::IVariable>(h, model, r, p, &IDDDataModel::ComputeVarAttrs);
                break;
            case M::VarType:
                Compute<host::IVariable>(h, model, r, p, &IDDDataModel::ComputeVarType);
                break;
            case M::VarValidity:
                Call<host::IVariable>(h, r, p, [&](auto k, auto cm, std::string& name, auto& obj) {
                    model.ComputeVarValidity(k, cm, name, obj);
                });
                break;
            case M::CmdAttrs:
                Compute<host::ICommand>(h, model, r, p, &IDDDataModel::ComputeCmdAttrs);
                break;
            case M::CollectionAttrs:
                Compute<host::ICollection>(h, model, r, p, &IDDDataModel::ComputeCollectionAttrs);
                break;
            case M::MenuAttrs:
                Compute<host::IMenu>(h, model, r, p, &IDDDataModel::ComputeMenuAttrs);
                break;
            case M::EditDisplayAttrs:
                Compute<host::IEditDisplay>(h, model, r, p, &IDDDataModel::ComputeEditDisplayAttrs);
                break;
            case M::MethodAttrs:
                Compute<host::IMethod>(h, model, r, p, &IDDDataModel::ComputeMethodAttrs);
                break;
            case M::MethodValidity:
                Call<host::IMethod>(h, r, p, [&](auto k, auto cm, std::string& name, auto& obj) {
                    model.ComputeMethodValidity(k, cm, name, obj);
                });
                break;
            case M::UnitSpecifier:
                Compute<host::IUnitRelation>(h, model, r, p, &IDDDataModel::ComputeUnitSpecifier);
                break;
            case M::RefreshSpecifier:
                Compute<host::IRefreshRelation>(h, model, r, p, &IDDDataModel::ComputeRefreshSpecifier);
                break;
            case M::ArrayAttrs:
                Compute<host::IItemArray>(h, model, r, p, &IDDDataModel::ComputeArrayAttrs);
                break;
        }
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
    h.RegisterAll();
    h.Log().Clear();

    std::size_t handedBack = 0;
    h.Log().SetValueSource([&](const std::string&, const host::Variant& held) {
        if (values.Empty()) values.Rewind();
        if (values.Empty()) return held;
        return values.Value(held, h.Kernel());
    });
    h.Log().SetMissingObjects([&](const memhost::Call&) { return missing.contains(++handedBack); });

    std::size_t failures = 0;
    for (const auto& r : requests) {
        handedBack = 0;
        if (Run(h, *model, r, passed)) ++failures;
        h.Log().Clear();
    }
    return failures;
}

}  // namespace fuzz
