// A host with every item registered and the device's records and item arrays as the resolved
// entries find them, set up by the test itself; menus and entries written as the menu tables
// write them; and the expected host calls of a menu request, step by step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/commands/fixture.h"
#include "tests/variables/universe.h"

namespace menutest {

using commands_test::Member;
using commands_test::RefName;
using host::Ptr;
using vartest::Append;
using vartest::ExpectTranscript;
using vartest::Lines;

inline constexpr std::int16_t kNoElement = 3;  // deviceVariables and pvVariables hold nothing at 3
inline constexpr std::int16_t kMisfit = 7;     // a test record whose DIGITAL_VALUE is itself a record

inline constexpr const char* kMenuFile =
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_menu_basic.dd";
inline constexpr const char* kMainFile =
    "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd";

// The records of deviceVariables and pvVariables with the members the menus and the edit display
// name, each naming the item the device's record names.
class Device : public commands_test::Registered {
public:
    Device() {
        const Member pressure{"", "devPressure", host::kCollectionKind};
        const Member scaled{"", "devScaled", host::kCollectionKind};
        SetElements("deviceVariables", {{0, pressure},
                                        {1, {"", "devTemperature", host::kCollectionKind}},
                                        {2, scaled},
                                        {244, {"", "devPercentRange", host::kCollectionKind}},
                                        {245, {"", "devAO", host::kCollectionKind}},
                                        {kMisfit, {"", "devMisfit", host::kCollectionKind}}});
        SetElements("pvVariables", {{0, pressure}, {2, scaled}});
        SetMembers("devPressure",
                   Record("pressure_value", "pressure_units", "pressure_usl", "pressure_lsl", "pressure_minSpan"));
        SetMembers("devTemperature", Record("temperature_value", "temperature_units", "sensor_temperature_usl",
                                            "sensor_temperature_lsl", "temperature_minSpan"));
        SetMembers("devScaled",
                   Record("scaled_value", "scaled_variable_units", "scaled_usl", "scaled_lsl", "scaled_minSpan"));
        SetMembers("devPercentRange", {{"UPPER_SENSOR_LIMIT", "percent_range_usl", host::kVariableKind},
                                       {"LOWER_SENSOR_LIMIT", "percent_range_lsl", host::kVariableKind},
                                       {"MINIMUM_SPAN", "dummy_variable_float", host::kVariableKind}});
        SetMembers("devAO", {{"UPPER_SENSOR_LIMIT", "dummy_variable_float", host::kVariableKind},
                             {"LOWER_SENSOR_LIMIT", "dummy_variable_float", host::kVariableKind},
                             {"MINIMUM_SPAN", "dummy_variable_float", host::kVariableKind}});
        SetMembers("devMisfit", {{"DIGITAL_VALUE", "devAO", host::kCollectionKind}});
    }

    // A menu request as the host makes it, on a fresh transcript; `obj` is a new menu when null.
    Ptr<memhost::Menu> Menu(const std::string& name, Ptr<memhost::Menu> obj = nullptr) {
        if (!obj) obj = h.New<memhost::Menu>("Menu");
        Ptr<host::IMenu> o = obj;
        std::string n = name;
        h.Log().Clear();
        model.ComputeMenuAttrs(h.Kernel(), h.ComponentModel(), n, o);
        return obj;
    }

    Ptr<memhost::EditDisplay> EditDisplay(Ptr<memhost::EditDisplay> obj = nullptr) {
        if (!obj) obj = h.New<memhost::EditDisplay>("EditDisplay");
        Ptr<host::IEditDisplay> o = obj;
        std::string n = "rerange";
        h.Log().Clear();
        model.ComputeEditDisplayAttrs(h.Kernel(), h.ComponentModel(), n, o);
        return obj;
    }

    // The error-log lines written since the count `before`.
    std::vector<std::string> LinesSince(std::size_t before) const {
        const auto& all = h.ErrorLines();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

private:
    static std::vector<Member> Record(const char* value, const char* units, const char* usl, const char* lsl,
                                      const char* span) {
        return {{"DIGITAL_VALUE", value, host::kVariableKind},
                {"DIGITAL_UNITS", units, host::kVariableKind},
                {"UPPER_SENSOR_LIMIT", usl, host::kVariableKind},
                {"LOWER_SENSOR_LIMIT", lsl, host::kVariableKind},
                {"MINIMUM_SPAN", span, host::kVariableKind}};
    }
};

inline const char* KindWord(std::int32_t kind) {
    switch (kind) {
        case host::kVariableKind:
            return "variable";
        case host::kMenuKind:
            return "menu";
        case host::kEditDisplayKind:
            return "edit display";
        case host::kMethodKind:
            return "method";
        default:
            return "other kind";
    }
}

// An entry as the menu tables write it: "tag (variable) [display value]"; "<empty>" for an
// empty reference, "<unset>" where no reference was set.
inline std::string EntryText(const Ptr<host::IMenuItem>& i) {
    auto item = std::dynamic_pointer_cast<memhost::MenuItem>(i);
    std::string s = "<unset>";
    if (item->referenceSet) {
        auto ref = std::dynamic_pointer_cast<memhost::ItemRef>(item->reference);
        s = ref ? RefName(ref) + " (" + KindWord(ref->kind.value_or(-1)) + ")" : "<empty>";
    }
    for (const auto& [code, value] : item->qualifiers) {
        if (value != host::kTrue)
            s += " [qualifier " + std::to_string(code) + " = " + std::to_string(value) + "]";
        else
            s += code == host::kDisplayValue ? " [display value]" : code == host::kReadOnly ? " [read only]" : " [?]";
    }
    return s;
}

inline std::vector<std::string> Entries(const Ptr<memhost::Menu>& menu) {
    auto list = std::dynamic_pointer_cast<memhost::MenuItemList>(menu->items);
    if (!list) return {"<no list>"};
    std::vector<std::string> out;
    for (const auto& i : list->items) out.push_back(EntryText(i));
    return out;
}

// The names an edit-display list refers to, in list order; "<empty>" for an empty reference.
inline std::vector<std::string> Names(const Ptr<host::IEditDisplayItemList>& l) {
    auto list = std::dynamic_pointer_cast<memhost::EditDisplayItemList>(l);
    if (!list) return {"<no list>"};
    std::vector<std::string> out;
    for (const auto& i : list->items) {
        auto item = std::dynamic_pointer_cast<memhost::EditDisplayItem>(i);
        out.push_back(!item->referenceSet ? "<unset>" : item->reference ? RefName(item->reference) : "<empty>");
    }
    return out;
}

// One problem line: the file, the line right-aligned in 4, the column in 3, the message.
inline std::string ProblemLine(const char* file, int line, int column, const std::string& message) {
    char position[16];
    std::snprintf(position, sizeof position, "%4d,%3d", line, column);
    return std::string(file) + ":" + position + ": " + message;
}
inline const std::string kNothing = "reference evaluates to Nothing";
inline const std::string kMenuKindText = "reference must evaluate to variables, menus, edit displays, or methods ";

// The host calls of a request, as the menu routine and the edit-display routine make them. Every
// new object gets a tag of its own; transcripts are compared up to the renaming of tags.
class Expected {
public:
    // Menu: the label, then a new item list set as Items.
    explicit Expected(const std::string& label) {
        lines_ = {"Menu#m IMenu.Label = " + host::Quote(label), "create MenuItemList -> MenuItemList#list",
                  "Menu#m IMenu.Items = MenuItemList#list"};
    }
    Expected() = default;

    // A plain entry: a new item, a new reference, its qualifiers, the append.
    Expected& Plain(const std::string& name, std::int32_t kind, bool displayValue = false, bool readOnly = false) {
        const auto item = Tag("MenuItem");
        lines_.push_back("create MenuItem -> " + item);
        const auto ref = NewRef(name, kind);
        return Finish(item, ref, displayValue, readOnly);
    }

    // The current value of a variable, read through the kernel.
    Expected& Read(const std::string& variable, const std::string& value) {
        const auto ref = NewRef(variable, host::kVariableKind);
        lines_.push_back("Kernel#k IKernel.GetVariable(" + ref + ") -> Variable#" + variable);
        lines_.push_back("Variable#" + variable + " IVariable.Value -> " + value);
        return *this;
    }

    // The steps of the evaluation up to the element: array, index value, element (Nothing or a tag).
    Expected& Element(const std::string& array, const std::string& index, const std::string& element) {
        const auto ref = NewRef(array, host::kItemArrayKind);
        const std::string a = "ItemArray#" + array;
        lines_.push_back("Kernel#k IKernel.GetArray(" + ref + ") -> " + a);
        lines_.push_back(a + " IItemArray.Item -> " + a);
        Read("primary_variable_code", index);
        lines_.push_back(a + " IDDItem.AsArray -> " + a);
        lines_.push_back("Kernel#k IKernel.GetArrayElement(" + a + ", " + index + ") -> " + element);
        return *this;
    }

    // The member of the element record and the kind test of a menu entry, which reads the kind of
    // the member's own reference once per accepted kind. The member's reference is OwnRef(item).
    Expected& Member(const std::string& record, const std::string& member, const std::string& item, std::int32_t kind) {
        lines_.push_back(record + " IDDItem.AsCollection -> " + record);
        lines_.push_back("Kernel#k IKernel.GetCollectionMember(" + record + ", \"" + member + "\":String) -> " + item);
        lines_.push_back(item + " IDDItem.Reference -> " + OwnRef(item));
        for (int i = 0; i < 4; ++i)
            lines_.push_back(OwnRef(item) + " IItemRef.Kind -> " + std::to_string(kind) + ":Long");
        return *this;
    }

    // The reference that a registered item carries: "Variable#pv" carries "ItemRef#ofpv".
    static std::string OwnRef(const std::string& item) { return "ItemRef#of" + item.substr(item.find('#') + 1); }

    Expected& Report(const std::string& line) {
        lines_.push_back("ComponentModel#cm IComponentModel.ErrorLog -> ErrorLog#log");
        lines_.push_back("ErrorLog#log IErrorLog.Report(" + host::Quote(line) + ")");
        return *this;
    }

    // A resolved menu entry: the new item first, then the evaluation that `steps` writes, then
    // the reference it gave, the qualifiers and the append.
    Expected& Resolved(const std::function<void(Expected&)>& steps, const std::string& reference, bool displayValue,
                       bool readOnly) {
        const auto item = Tag("MenuItem");
        lines_.push_back("create MenuItem -> " + item);
        steps(*this);
        return Finish(item, reference, displayValue, readOnly);
    }

    // An edit-display list: a new list set on the display.
    Expected& NewList(const std::string& list) {
        lines_.push_back("create EditDisplayItemList -> EditDisplayItemList#" + list);
        lines_.push_back("EditDisplay#d IEditDisplay." + list + " = EditDisplayItemList#" + list);
        return *this;
    }

    // An edit-display item whose reference is already built: new item, reference, insert in front.
    Expected& EditItem(const std::string& list, const std::string& reference) {
        const auto item = Tag("EditDisplayItem");
        lines_.push_back("create EditDisplayItem -> " + item);
        lines_.push_back(item + " IEditDisplayItem.Reference = " + reference);
        lines_.push_back("EditDisplay#d IEditDisplay." + list + " -> EditDisplayItemList#" + list);
        lines_.push_back("EditDisplayItemList#" + list + " IEditDisplayItemList.Add(" + item + ", 1:Long, 0:Long)");
        return *this;
    }

    Expected& Line(const std::string& line) {
        lines_.push_back(line);
        return *this;
    }

    // A new reference initialised with name and kind; returns its tag.
    std::string NewRef(const std::string& name, std::int32_t kind) {
        const auto ref = Tag("ItemRef");
        lines_.push_back("create ItemRef -> " + ref);
        lines_.push_back(ref + " IItemRef.Init(" + host::Quote(name) + ", " + std::to_string(kind) + ":Long)");
        return ref;
    }

    [[nodiscard]] const Lines& Get() const { return lines_; }

private:
    Expected& Finish(const std::string& item, const std::string& ref, bool displayValue, bool readOnly) {
        lines_.push_back(item + " IMenuItem.Reference = " + ref);
        if (displayValue) lines_.push_back(item + " IMenuItem.Qualifier(0:Long) = True");
        if (readOnly) lines_.push_back(item + " IMenuItem.Qualifier(1:Long) = True");
        lines_.push_back("Menu#m IMenu.Items -> MenuItemList#list");
        lines_.push_back("MenuItemList#list IMenuItemList.Add(" + item + ", 0:Long, 0:Long)");
        return *this;
    }

    std::string Tag(const std::string& cls) { return cls + "#n" + std::to_string(++count_); }

    Lines lines_;
    int count_ = 0;
};

}  // namespace menutest
