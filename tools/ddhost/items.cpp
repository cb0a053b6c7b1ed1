/*
 * Runs one attribute request against the in-memory host for one registered item. Kinds is a fixed
 * table that maps each item kind code to its ddhost name, its host class and a Call instance bound
 * to that kind's Compute member. Compute looks up the item's kind, builds a host object carrying
 * the item's reference, and calls the member. It keeps the host calls made between the snapshot
 * before the call and the end of the log, and takes the error-log lines from those calls.
 */
#include "ddhost/items.h"

#include <algorithm>

#include "ddhost/calls.h"
#include "ddhost/names.h"
#include "host/codes.h"

namespace ddhost {

namespace {

template <class I>
using ComputeMember = host::Ptr<I> (host::IDDDataModel::*)(host::Ptr<host::IKernel>, host::Ptr<host::IComponentModel>,
                                                           std::string&, host::Ptr<I>&);

// Hands the member the object as its own interface; an object of another class reaches the member
// as a null pointer. Because the member may replace the object through its reference argument, the
// object is written back into `obj` before the result is returned.
template <class I, ComputeMember<I> member>
host::Object Call(memhost::Host& h, host::IDDDataModel& model, std::string& name, host::Object& obj) {
    auto typed = std::dynamic_pointer_cast<I>(obj);
    auto result = (model.*member)(h.Kernel(), h.ComponentModel(), name, typed);
    obj = typed;
    return result;
}

using M = host::IDDDataModel;

}  // namespace

// Built once on first use. Its row order is the order KindNames lists and the order the two
// lookups search.
const std::vector<KindInfo>& Kinds() {
    using namespace host;  // NOLINT: the table reads as the host's own names
    // clang-format off
    static const std::vector<KindInfo> kinds = {
        {kVariableKind,           "variable",              "Variable",           Call<IVariable,           &M::ComputeVarAttrs>},
        {kCommandKind,            "command",               "Command",            Call<ICommand,            &M::ComputeCmdAttrs>},
        {kMenuKind,               "menu",                  "Menu",               Call<IMenu,               &M::ComputeMenuAttrs>},
        {kEditDisplayKind,        "edit_display",          "EditDisplay",        Call<IEditDisplay,        &M::ComputeEditDisplayAttrs>},
        {kMethodKind,             "method",                "Method",             Call<IMethod,             &M::ComputeMethodAttrs>},
        {kRefreshRelationKind,    "refresh_relation",      "RefreshRelation",    Call<IRefreshRelation,    &M::ComputeRefreshSpecifier>},
        {kUnitRelationKind,       "unit_relation",         "UnitRelation",       Call<IUnitRelation,       &M::ComputeUnitSpecifier>},
        {kWriteAsOneRelationKind, "write_as_one_relation", "WriteAsOneRelation", Call<IWriteAsOneRelation, &M::ComputeWriteAsOneSpecifier>},
        {kItemArrayKind,          "array",                 "ItemArray",          Call<IItemArray,          &M::ComputeArrayAttrs>},
        {kCollectionKind,         "collection",            "Collection",         Call<ICollection,         &M::ComputeCollectionAttrs>},
    };
    // clang-format on
    return kinds;
}

const KindInfo* KindByCode(std::int32_t code) {
    for (const auto& k : Kinds())
        if (k.code == code) return &k;
    return nullptr;
}

const KindInfo* KindByName(const std::string& name) {
    // Returns the first kind whose name matches through SameLetters.
    for (const auto& k : Kinds())
        if (SameLetters(name, k.name)) return &k;
    return nullptr;
}

std::string KindNames() {
    std::string out;
    for (const auto& k : Kinds()) out += (out.empty() ? "" : ", ") + std::string(k.name);
    return out;
}

std::string NameWithKind(const std::string& name, std::int32_t kind) {
    const auto* k = KindByCode(kind);
    return name + " (" + (k ? std::string(k->name) : "kind " + std::to_string(kind)) + ")";
}

std::vector<Registered> RegisteredItems(const memhost::Host& h) {
    std::vector<Registered> out;
    // Only items derived from ItemBase that carry a reference are listed. An item whose reference
    // has no kind is listed with kind -1, which KindByCode never finds.
    for (const auto& item : h.Items().items) {
        auto base = std::dynamic_pointer_cast<memhost::ItemBase>(item);
        if (base && base->reference) out.push_back({base->RefName(), base->RefKind().value_or(-1)});
    }
    return out;
}

Request Compute(memhost::Host& h, const host::Ptr<host::IDDDataModel>& model, const Registered& item) {
    Request r;
    const auto* kind = KindByCode(item.kind);
    // An unknown kind fails before any object is made or any host call is logged, so the request
    // has no tag and no calls.
    if (!kind) {
        r.failure =
            host::Failure(host::kFail, "item " + item.name + " has the unknown kind " + std::to_string(item.kind));
        return r;
    }
    // The object comes from the host with the item's reference, as its registration left it.
    auto ref = h.New<memhost::ItemRef>("ItemRef");
    ref->name = item.name;
    ref->kind = item.kind;
    r.object = h.New<host::IObject>(kind->hostClass);
    std::dynamic_pointer_cast<memhost::ItemBase>(r.object)->reference = ref;
    // The tag names the object handed in, even when the member later returns a different object.
    r.tag = std::dynamic_pointer_cast<memhost::HostObject>(r.object)->Tag();

    // Only calls logged after this count is taken belong to this request; `std::min` keeps the
    // slice start within the log if the log now holds fewer calls.
    const auto callsBefore = h.Log().Calls().size();
    try {
        std::string name = item.name;
        // A null result keeps the object handed in, as Call may have left it, so a failed or empty
        // request still shows what was filled. Only host::Failure is caught; any other exception
        // leaves Compute.
        if (auto result = kind->compute(h, *model, name, r.object)) r.object = result;
    } catch (const host::Failure& f) {
        r.failure = f;
    }
    const auto& calls = h.Log().Calls();
    r.calls.assign(calls.begin() + static_cast<std::ptrdiff_t>(std::min(callsBefore, calls.size())), calls.end());
    // The lines this request reported; those that the host's kernel wrote while it computed an
    // item it handed out belong to that item's own request.
    r.log = ReportedLines(r.calls);
    return r;
}

}  // namespace ddhost
