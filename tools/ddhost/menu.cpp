/*
 * Walks the tree under one menu or edit display depth first and prints it as an indented outline,
 * then the error-log lines gathered along the way. A Walker computes each registered item once,
 * caching it by name and kind. Across all those computations it collects the log lines, the
 * references that named nothing and the failures. Item prints one entry, then recurses through
 * Entries for a menu's items and through List for an edit display's edit and display items.
 * Containers go into a shown set, so a second visit prints a note instead of descending.
 * PrintMenuTree drives one Walker from the root, prints the log with the unresolved references
 * beside it, and returns the failures.
 */
#include "ddhost/menu.h"

#include <map>
#include <set>

#include "ddhost/layout.h"
#include "ddhost/output.h"
#include "ddhost/unresolved.h"

namespace ddhost {

namespace {

// The items of a tree, each computed once.
class Walker {
public:
    // Keeps references to the stream and the host, so both must outlive the Walker; PrintMenuTree
    // keeps it on its own stack.
    Walker(std::ostream& out, memhost::Host& h, const host::Ptr<host::IDDDataModel>& model, std::string lang)
        : out_(out), h_(h), model_(model), lang_(std::move(lang)) {}

    void Item(const Registered& item, const std::string& lead, const std::string& tail, int depth) {
        const auto& object = Computed(item);
        const bool container = item.kind == host::kMenuKind || item.kind == host::kEditDisplayKind;
        // Only menus and edit displays are recorded as shown; a variable or method reached twice
        // is printed in full each time, since it has no children to loop through.
        const bool again = container && !shown_.insert(item.name).second;
        Line(depth, lead + Title(item, object) + tail + Value(item) + (again ? ", shown above" : ""));
        // Returning before the recursion is what stops cycles: a menu that lists itself prints its
        // line again with ", shown above" and goes no deeper.
        if (again) return;
        if (auto menu = std::dynamic_pointer_cast<memhost::Menu>(object))
            Entries(menu, item.name + ".Items", depth + 1);
        if (auto display = std::dynamic_pointer_cast<memhost::EditDisplay>(object)) {
            List(display->editItems, item.name + ".EditItems", "edit: ", depth + 1);
            List(display->displayItems, item.name + ".DisplayItems", "display: ", depth + 1);
        }
    }

    std::vector<std::string> log;                               // the error-log lines of every request
    std::vector<Unresolved> unresolved;                         // the references among them that named nothing
    std::vector<std::pair<std::string, host::Failure>> failed;  // the items whose request failed

private:
    void Line(int depth, const std::string& text) {
        out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << text << '\n';
    }

    // The cache key joins name and kind, so one name registered under two kinds is computed twice,
    // once per kind.
    const host::Object& Computed(const Registered& item) {
        const std::string key = item.name + "#" + std::to_string(item.kind);
        if (auto it = computed_.find(key); it != computed_.end()) return it->second;
        auto r = Compute(h_, model_, item);
        for (auto u : FindUnresolved(h_, model_, item, r)) {
            u.entry = item.name + "." + u.entry;  // the tree has many items
            for (auto& line : u.log) line += log.size();
            unresolved.push_back(std::move(u));
        }
        log.insert(log.end(), r.log.begin(), r.log.end());
        if (r.failure) failed.emplace_back(item.name, *r.failure);
        // The returned reference points into the std::map, which keeps it valid while later items
        // are inserted during the recursion.
        return computed_.emplace(key, r.object).first->second;
    }

    // "Label" name (kind), or name (kind) for an item without a label.
    std::string Title(const Registered& item, const host::Object& object) const {
        // The label stays empty for any other type or a null object, and then only the name and
        // kind are printed.
        std::optional<std::string> label;
        if (auto m = std::dynamic_pointer_cast<memhost::Menu>(object)) label = m->label;
        if (auto e = std::dynamic_pointer_cast<memhost::EditDisplay>(object)) label = e->label;
        if (auto v = std::dynamic_pointer_cast<memhost::Variable>(object)) label = v->label;
        if (auto m = std::dynamic_pointer_cast<memhost::Method>(object)) label = m->label;
        const std::string title = label ? host::Quote(ChooseLanguage(*label, lang_)) + " " : std::string();
        return title + NameWithKind(item.name, item.kind);
    }

    std::string Value(const Registered& item) const {
        // Only variables show a value, and an empty value adds nothing rather than a bare " = ".
        if (item.kind != host::kVariableKind) return {};
        const auto value = h_.Value(item.name);
        return value.IsEmpty() ? std::string() : " = " + value.Describe();
    }

    // A reference that is not the in-memory ItemRef gives nullopt, which callers print as a
    // no-item line; an unset name or kind becomes "" or -1.
    static std::optional<Registered> Referenced(const host::Ptr<host::IItemRef>& reference) {
        auto ref = std::dynamic_pointer_cast<memhost::ItemRef>(reference);
        if (!ref) return std::nullopt;
        return Registered{ref->name.value_or(""), ref->kind.value_or(-1)};
    }

    // Entry n of `list` when it holds no item: "(no item from EXPRESSION: WHY)" where a reference
    // of the request named nothing for it, "(no item)" otherwise.
    std::string NoItem(const std::string& list, std::size_t n) const {
        // The text built here, such as "root.Items[2]", must match the entry that Computed gave
        // the Unresolved by prefixing the item name; otherwise no reason is shown.
        const std::string entry = list + "[" + std::to_string(n) + "]";
        std::string reasons;
        for (const auto& u : unresolved)
            if (u.entry == entry) reasons += (reasons.empty() ? " from " : "; ") + Reason(u);
        return "(no item" + reasons + ")";
    }

    // `path` is where the list stands in the tree: "process_variables_root_menu.Items".
    void Entries(const std::shared_ptr<memhost::Menu>& menu, const std::string& path, int depth) {
        // A menu whose items are not the in-memory list prints no children.
        auto list = std::dynamic_pointer_cast<memhost::MenuItemList>(menu->items);
        if (!list) return;
        for (std::size_t n = 0; n < list->items.size(); ++n) {
            auto entry = std::dynamic_pointer_cast<memhost::MenuItem>(list->items[n]);
            std::string qualifiers;
            for (const auto& [code, value] : entry->qualifiers) {
                // A qualifier with value 0 is off and prints nothing; an unknown code is printed
                // by its number.
                if (value == 0) continue;
                qualifiers += code == host::kDisplayValue ? " [display value]"
                              : code == host::kReadOnly   ? " [read only]"
                                                          : " [qualifier " + std::to_string(code) + "]";
            }
            if (auto item = Referenced(entry->reference))
                Item(*item, "", qualifiers, depth);
            else
                Line(depth, NoItem(path, n) + qualifiers);
        }
    }

    // Same walk as Entries, without qualifiers; `lead` prefixes both found and missing entries.
    void List(const host::Ptr<host::IEditDisplayItemList>& l, const std::string& path, const std::string& lead,
              int depth) {
        auto list = std::dynamic_pointer_cast<memhost::EditDisplayItemList>(l);
        if (!list) return;
        for (std::size_t n = 0; n < list->items.size(); ++n) {
            auto entry = std::dynamic_pointer_cast<memhost::EditDisplayItem>(list->items[n]);
            if (auto item = Referenced(entry->reference))
                Item(*item, lead, "", depth);
            else
                Line(depth, lead + NoItem(path, n));
        }
    }

    std::ostream& out_;
    memhost::Host& h_;
    host::Ptr<host::IDDDataModel> model_;
    std::string lang_;
    // The computed objects, keyed "name#kind".
    std::map<std::string, host::Object> computed_;
    std::set<std::string> shown_;
};

}  // namespace

std::vector<std::pair<std::string, host::Failure>> PrintMenuTree(std::ostream& out, memhost::Host& h,
                                                                 const host::Ptr<host::IDDDataModel>& model,
                                                                 const Registered& root, const std::string& lang) {
    Walker walker(out, h, model, lang);
    walker.Item(root, "", "", 0);
    // The log is printed only after the whole tree, because Computed adds lines as the walk
    // reaches each item.
    PrintLog(out, walker.log, walker.unresolved);
    return walker.failed;
}

}  // namespace ddhost
