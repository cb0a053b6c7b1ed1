// Reference expressions: an entry that names its item as array[index variable] or
// array[index variable].MEMBER. They are resolved through the kernel at every request, so the
// result always follows the index variable's current value; nothing outlives one evaluation.
// A reference that resolves to nothing, or to an item of a kind the entry does not accept, is no
// failure: it is reported to the error log as a whole stored line and the entry is still added.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/component.h"

namespace recipes {

using host::Ptr;

// ---- the texts of a reference problem line ------------------------------------------------

// The DD source files, exactly as the lines name them. The two standard libraries have two
// backslash characters between the parts of their names.
inline constexpr std::string_view kDdFiles[] = {
    R"(00\\02\\0502\\Univ5_2.ddl)",
    R"(00\\03\\0704\\Cmn7_4.ddl)",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_pressure_spec.dd",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_H5.dd",
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd",
};

inline constexpr std::string_view kNothingMessage = "reference evaluates to Nothing";
inline constexpr std::string_view kVariableMessage = "reference must evaluate to variable";
inline constexpr std::string_view kVariablesMessage = "reference must evaluate to variables";
inline constexpr std::string_view kEditItemMessage = "reference must evaluate to variables or write as one relations";
inline constexpr std::string_view kMenuItemMessage =
    "reference must evaluate to variables, menus, edit displays, or methods ";  // the blank belongs to it
inline constexpr std::string_view kCollectionsMessage = "reference must evaluate to collections";
inline constexpr std::string_view kMethodVariableMessage = "reference must evaluate to Variable";

namespace detail {

// Whether `field` is a number right-aligned in its width: blanks, then at least one digit.
consteval bool IsRightAligned(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    if (i == field.size()) return false;
    for (; i < field.size(); ++i)
        if (field[i] < '0' || field[i] > '9') return false;
    return true;
}

// The length of the head "file:LLLL,CCC: " of a line, 0 when the line has no such head.
consteval std::size_t HeadLength(std::string_view line) {
    for (auto file : kDdFiles) {
        if (!line.starts_with(file)) continue;
        auto rest = line.substr(file.size());
        if (rest.size() < 11 || rest[0] != ':' || rest[5] != ',' || rest[9] != ':' || rest[10] != ' ') return 0;
        if (!IsRightAligned(rest.substr(1, 4)) || !IsRightAligned(rest.substr(6, 3))) return 0;
        return file.size() + 11;
    }
    return 0;
}

consteval bool Says(std::string_view line, std::string_view message) {
    auto head = HeadLength(line);
    return head != 0 && line.substr(head) == message;
}

consteval bool SamePosition(std::string_view a, std::string_view b) {
    auto head = HeadLength(a);
    return head != 0 && head == HeadLength(b) && a.substr(0, head) == b.substr(0, head);
}

consteval bool IsKindLine(std::string_view line) {
    return Says(line, kVariableMessage) || Says(line, kVariablesMessage) || Says(line, kEditItemMessage) ||
           Says(line, kMenuItemMessage) || Says(line, kMethodVariableMessage);
}

}  // namespace detail

// The lines that one expression can write, each held whole. An expression of the element or
// member form has its Nothing line alone; one of the kind-tested form also its kind line, at the
// same position; one in a method body also the line for an element that is not a record, at the
// expression's first position. Every line is checked against the line format when it is compiled.
struct ProblemLines {
    constexpr ProblemLines() = default;
    consteval ProblemLines(std::string_view nothingLine, std::string_view kindLine = {},
                           std::string_view collectionsLine = {})
        : nothing(nothingLine), kind(kindLine), collections(collectionsLine) {
        if (!detail::Says(nothing, kNothingMessage)) throw "not a Nothing line";
        if (!kind.empty() && !(detail::IsKindLine(kind) && detail::SamePosition(nothing, kind)))
            throw "not a kind line at the position of the Nothing line";
        if (!collections.empty() &&
            !(detail::Says(collections, kCollectionsMessage) && detail::Says(kind, kMethodVariableMessage)))
            throw "a method body's lines: collections line and Variable kind line";
    }

    std::string_view nothing;      // "...: reference evaluates to Nothing"
    std::string_view kind;         // the use site's kind line; empty when no kind is tested
    std::string_view collections;  // method body: "...: reference must evaluate to collections"
};

// One reference expression; every part is a constant of the routine that holds it.
struct RefExpr {
    std::string_view array;   // an item array
    std::string_view index;   // the variable whose current value selects the element
    std::string_view member;  // a member of the element's record; empty in the element form
    ProblemLines lines;
};

// Where the result goes: this fixes the kinds accepted and what the entry gets after a problem.
enum class UseSite : std::uint8_t {
    DataItem,          // request or reply data item of a command: a variable; empty after a problem
    UnitVariable,      // unit variable of a unit relation: a variable, its reference fetched once more; empty
    EditItem,          // edit item of the edit display: a variable or write-as-one relation; empty
    DisplayItem,       // display item of the edit display: a variable; empty
    MenuItem,          // a variable, menu, edit display or method; empty
    CollectionMember,  // any kind, not tested; not assigned after a problem
    ArrayElement,      // any kind, not tested; not assigned after a problem
};

// The reference the entry receives: an item reference, a null one (an empty reference), or no
// value at all when the entry's reference is not to be assigned.
using Resolution = std::optional<Ptr<host::IItemRef>>;

// Resolves an expression for its use site: the element form when it names no member, the member
// form for a site that tests no kind, the kind-tested form otherwise. Writes its problem lines.
// A host that hands back no array or no index variable ends the request with a failure.
Resolution Resolve(const RefExpr& e, UseSite site, const Ptr<host::IKernel>& kernel,
                   const Ptr<host::IComponentModel>& model);

// The method-body form: the name of the item the expression names, or "!Nothing!" after any
// problem. The index comes from the method execution context. The name is read from the
// member's reference fetched once more from the member, after its kind was tested on the first.
// The caller asks that context for the name's item id.
std::string ResolveName(const RefExpr& e, const Ptr<host::IKernel>& kernel, const Ptr<host::IComponentModel>& model,
                        host::IMethodBuiltins& context);

// Writes one whole line to the component model's error log, fetched anew.
void ReportLine(const Ptr<host::IComponentModel>& model, std::string_view line);

// ---- what an entry names ------------------------------------------------------------------

// The item an entry names (a record member, an array element, a unit variable, a menu or
// edit-display item): a fixed name with its item kind, for which every request makes a new item
// reference, or a reference expression resolved at the request.
struct EntryItem {
    std::string_view name = {};  // plain form
    std::int32_t kind = host::kVariableKind;
    RefExpr expression = {};  // resolved form: expression.array is set
    [[nodiscard]] constexpr bool Resolved() const { return !expression.array.empty(); }
};

constexpr EntryItem VariableRef(std::string_view name) {
    return {.name = name, .kind = host::kVariableKind};
}
constexpr EntryItem RecordRef(std::string_view name) {
    return {.name = name, .kind = host::kCollectionKind};
}
// array[index] (no member) or array[index].MEMBER, resolved at every request.
constexpr EntryItem Computed(const RefExpr& e) {
    return {.expression = e};
}

// The reference the entry receives: a new item reference, initialised with the item's name and
// kind, or the resolution of the expression for the use site (with its problem lines).
Resolution ReferenceFor(const EntryItem& item, UseSite site, const Ptr<host::IKernel>& kernel,
                        const Ptr<host::IComponentModel>& model);

}  // namespace recipes
