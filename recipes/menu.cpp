#include "recipes/menu.h"

#include "recipes/value.h"

namespace recipes {

using host::Need;

namespace {

bool Has(MenuQualifiers set, MenuQualifiers q) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(q)) != 0;
}

// The reference an entry gets: a new one for a plain entry; for a resolved entry what the
// evaluation for the use site gives, an empty reference after a problem.
Ptr<host::IItemRef> ReferenceOf(const EntryItem& item, UseSite site, const Ptr<host::IKernel>& kernel,
                                const Ptr<host::IComponentModel>& model) {
    return ReferenceFor(item, site, kernel, model).value_or(nullptr);
}

void AppendEntries(std::span<const MenuEntry> entries, const Ptr<host::IKernel>& kernel,
                   const Ptr<host::IComponentModel>& model, const Ptr<host::IMenu>& obj) {
    for (const auto& e : entries) {
        if (e.condition) {
            const auto& c = *e.condition;
            const bool equal = CurrentValue(kernel, c.variable).Is(c.equals);
            AppendEntries(equal ? c.then : c.otherwise, kernel, model, obj);
            continue;
        }
        auto item = host::Create<host::IMenuItem>("MenuItem");
        item->SetReference(ReferenceOf(e.item, UseSite::MenuItem, kernel, model));
        if (Has(e.qualifiers, MenuQualifiers::DisplayValue)) item->SetQualifier(host::kDisplayValue, host::kTrue);
        if (Has(e.qualifiers, MenuQualifiers::ReadOnly)) item->SetQualifier(host::kReadOnly, host::kTrue);
        Need(obj->Items(), "item list of a menu")->Add(item, 0, 0);
    }
}

enum class EditList : std::uint8_t { Edit, Display };

// A new list set on the edit display, then its items from the last to the first, each inserted
// in front of the list fetched afresh, so that the list reads in table order.
void FillList(std::span<const EntryItem> items, EditList which, const Ptr<host::IKernel>& kernel,
              const Ptr<host::IComponentModel>& model, const Ptr<host::IEditDisplay>& obj) {
    const bool edit = which == EditList::Edit;
    auto list = host::Create<host::IEditDisplayItemList>("EditDisplayItemList");
    if (edit)
        obj->SetEditItems(list);
    else
        obj->SetDisplayItems(list);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto reference = ReferenceOf(*it, edit ? UseSite::EditItem : UseSite::DisplayItem, kernel, model);
        auto item = host::Create<host::IEditDisplayItem>("EditDisplayItem");
        item->SetReference(reference);
        auto current = edit ? Need(obj->EditItems(), "edit items of an edit display")
                            : Need(obj->DisplayItems(), "display items of an edit display");
        current->Add(item, 1, 0);
    }
}

}  // namespace

Ptr<host::IMenu> ComputeMenu(const MenuDesc& d, const Ptr<host::IKernel>& kernel,
                             const Ptr<host::IComponentModel>& model, Ptr<host::IMenu>& obj) {
    obj->SetLabel(std::string(d.label));
    obj->SetItems(host::Create<host::IMenuItemList>("MenuItemList"));
    AppendEntries(d.entries, kernel, model, obj);
    return obj;
}

Ptr<host::IEditDisplay> ComputeEditDisplay(const EditDisplayDesc& d, const Ptr<host::IKernel>& kernel,
                                           const Ptr<host::IComponentModel>& model, Ptr<host::IEditDisplay>& obj) {
    obj->SetLabel(std::string(d.label));
    FillList(d.editItems, EditList::Edit, kernel, model, obj);
    FillList(d.displayItems, EditList::Display, kernel, model, obj);
    return obj;
}

}  // namespace recipes
