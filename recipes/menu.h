// The menu and edit-display descriptions and the routine of each of the two kinds. A menu is its
// label and its entries in order; an entry names its item plainly, by name and kind, or as
// array[index variable].MEMBER, resolved at every request; a conditional group appends its
// entries only when a variable's current value equals a constant (and its other entries when it
// does not). Every request builds the object anew: nothing is kept from one request to the next.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/component.h"
#include "recipes/reference.h"

namespace recipes {

using host::Ptr;

// The qualifiers of a menu entry, as they appear in its table row: [display value], [read only].
enum class MenuQualifiers : std::uint8_t { None = 0, DisplayValue = 1, ReadOnly = 2 };
constexpr MenuQualifiers operator|(MenuQualifiers a, MenuQualifiers b) {
    return static_cast<MenuQualifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

struct MenuCondition;

// One step of a menu: an entry with its qualifiers, or a conditional group.
struct MenuEntry {
    EntryItem item = {};
    MenuQualifiers qualifiers = MenuQualifiers::None;
    const MenuCondition* condition = nullptr;  // set for a conditional group, which has no item of its own
};

// if `variable` = `equals`: `then`, else: `otherwise`. The variable is read where the group stands.
struct MenuCondition {
    std::string_view variable;
    std::int32_t equals;
    std::span<const MenuEntry> then;
    std::span<const MenuEntry> otherwise = {};
};

struct MenuDesc {
    std::string_view label;  // the whole multilingual text
    std::span<const MenuEntry> entries;
};

// The edit display: its label, its edit items and its display items, each list in its final order.
struct EditDisplayDesc {
    std::string_view label;
    std::span<const EntryItem> editItems;
    std::span<const EntryItem> displayItems;
};

// Fills a menu: the label, a new item list, then per entry a new item with its reference (a
// resolved entry's may be empty), its qualifiers (display value before read only) and an append
// to the list fetched afresh from Obj.
Ptr<host::IMenu> ComputeMenu(const MenuDesc& d, const Ptr<host::IKernel>& kernel,
                             const Ptr<host::IComponentModel>& model, Ptr<host::IMenu>& obj);

// Fills an edit display: the label, a new edit-item list filled last item first with every item
// inserted in front, then a new display-item list filled the same way.
Ptr<host::IEditDisplay> ComputeEditDisplay(const EditDisplayDesc& d, const Ptr<host::IKernel>& kernel,
                                           const Ptr<host::IComponentModel>& model, Ptr<host::IEditDisplay>& obj);

// The attribute routines of one menu and of one edit display, for the registry.
template <const MenuDesc& D>
Ptr<host::IMenu> MenuRoutine(Ptr<host::IKernel> kernel, Ptr<host::IComponentModel> model, Ptr<host::IMenu>& obj) {
    return ComputeMenu(D, kernel, model, obj);
}
template <const EditDisplayDesc& D>
Ptr<host::IEditDisplay> EditDisplayRoutine(Ptr<host::IKernel> kernel, Ptr<host::IComponentModel> model,
                                           Ptr<host::IEditDisplay>& obj) {
    return ComputeEditDisplay(D, kernel, model, obj);
}

}  // namespace recipes
