#include "recipes/reference.h"

#include <span>

#include "recipes/value.h"

namespace recipes {

using host::Need;
using host::Variant;

namespace {

constexpr std::int32_t kVariableOnly[] = {host::kVariableKind};
constexpr std::int32_t kEditItemKinds[] = {host::kVariableKind, host::kWriteAsOneRelationKind};
constexpr std::int32_t kMenuItemKinds[] = {host::kVariableKind, host::kMenuKind, host::kEditDisplayKind,
                                           host::kMethodKind};

// The kinds a use site accepts, in the order they are tested; none for a site that tests none.
std::span<const std::int32_t> AcceptedKinds(UseSite site) {
    switch (site) {
        case UseSite::DataItem:
        case UseSite::UnitVariable:
        case UseSite::DisplayItem:
            return kVariableOnly;
        case UseSite::EditItem:
            return kEditItemKinds;
        case UseSite::MenuItem:
            return kMenuItemKinds;
        case UseSite::CollectionMember:
        case UseSite::ArrayElement:
            break;
    }
    return {};
}

// What the entry gets after a problem: an empty reference, or nothing assigned.
Resolution AfterProblem(UseSite site) {
    switch (site) {
        case UseSite::DataItem:
        case UseSite::UnitVariable:
        case UseSite::EditItem:
        case UseSite::DisplayItem:
        case UseSite::MenuItem:
            return Ptr<host::IItemRef>();
        case UseSite::CollectionMember:
        case UseSite::ArrayElement:
            break;
    }
    return std::nullopt;
}

// The steps every form but the method body's shares: the array, the index variable's current
// value exactly as the variable hands it out, and the element it selects (none when the array
// holds no element for it).
Ptr<host::IDDItem> ElementOf(const RefExpr& e, const Ptr<host::IKernel>& kernel) {
    auto array = Need(kernel->GetArray(NewRef(e.array, host::kItemArrayKind)), "item array from the kernel");
    auto arrayItem = Need(array->Item(), "generic item of an item array");
    Variant index = CurrentValue(kernel, e.index);
    auto arrayView = Need(arrayItem->AsArray(), "item array view of an item");
    return kernel->GetArrayElement(arrayView, index);
}

Ptr<host::IDDItem> MemberOf(const Ptr<host::IDDItem>& element, std::string_view member,
                            const Ptr<host::IKernel>& kernel) {
    auto record = Need(element->AsCollection(), "record view of an array element");
    return kernel->GetCollectionMember(record, Variant::String(std::string(member)));
}

}  // namespace

void ReportLine(const Ptr<host::IComponentModel>& model, std::string_view line) {
    Need(model->ErrorLog(), "error log")->Report(std::string(line));
}

Resolution Resolve(const RefExpr& e, UseSite site, const Ptr<host::IKernel>& kernel,
                   const Ptr<host::IComponentModel>& model) {
    auto element = ElementOf(e, kernel);
    if (e.member.empty()) {
        if (element) return element->Reference();
        ReportLine(model, e.lines.nothing);
        return AfterProblem(site);
    }

    // A missing element is reported, and then once more as a missing member.
    if (!element) ReportLine(model, e.lines.nothing);
    auto member = element ? MemberOf(element, e.member, kernel) : nullptr;
    if (!member) {
        ReportLine(model, e.lines.nothing);
        return AfterProblem(site);
    }

    auto accepted = AcceptedKinds(site);
    auto reference = member->Reference();
    if (accepted.empty()) return reference;
    Need(reference, "item reference of a record member");
    bool ok = false;
    for (auto kind : accepted) ok = (reference->Kind() == kind) || ok;  // one read per accepted kind
    if (!ok) {
        ReportLine(model, e.lines.kind);
        return AfterProblem(site);
    }
    // The unit variable takes the member's reference as the member hands it out once more.
    return site == UseSite::UnitVariable ? member->Reference() : reference;
}

Resolution ReferenceFor(const EntryItem& item, UseSite site, const Ptr<host::IKernel>& kernel,
                        const Ptr<host::IComponentModel>& model) {
    if (item.Resolved()) return Resolve(item.expression, site, kernel, model);
    return NewRef(item.name, item.kind);
}

std::string ResolveName(const RefExpr& e, const Ptr<host::IKernel>& kernel, const Ptr<host::IComponentModel>& model,
                        host::IMethodBuiltins& context) {
    const std::string nothing = "!Nothing!";
    auto array = kernel->GetArray(NewRef(e.array, host::kItemArrayKind));
    if (!array) return nothing;
    auto index = Variant::Integer(context.GetIntValue(std::string(e.index)));
    auto element = kernel->GetArrayElement(array, index);
    if (!element) return nothing;
    if (Need(element->Reference(), "item reference of an array element")->Kind() != host::kCollectionKind) {
        ReportLine(model, e.lines.collections);
        return nothing;
    }
    auto member = MemberOf(element, e.member, kernel);
    if (!member) {
        ReportLine(model, e.lines.nothing);
        return nothing;
    }
    if (Need(member->Reference(), "item reference of a record member")->Kind() != host::kVariableKind) {
        ReportLine(model, e.lines.kind);
        return nothing;
    }
    // The name is that of the member's reference as the member hands it out once more.
    return Need(member->Reference(), "item reference of a record member")->Name();
}

}  // namespace recipes
