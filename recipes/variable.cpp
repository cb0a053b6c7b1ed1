#include "recipes/variable.h"

#include <algorithm>
#include <optional>
#include <string>

#include "recipes/presets.h"
#include "recipes/value.h"

namespace recipes {

using host::Need;

namespace {

// The variable's type as the host holds it at this moment.
Ptr<host::IVariableType> TypeOf(const Ptr<host::IVariable>& obj) {
    return Need(obj->Type(), "variable type");
}

// A limit goes over as a 16-bit integer where it fits, otherwise as a 32-bit one.
host::Variant Limit(std::int32_t v) {
    if (v >= INT16_MIN && v <= INT16_MAX) return host::Variant::Integer(static_cast<std::int16_t>(v));
    return host::Variant::Long(v);
}

// The description an entry takes from another variable: the entry of the same value (or bit
// mask) in a table variable, or that variable's current value as text. Looked up afresh, with a
// new item reference, for every entry.
std::string CopiedDescription(const Kernel& kernel, Copy copy, std::string_view from, std::int32_t value) {
    auto live = LiveVariable(kernel, from);
    auto item = Need(live->Item(), "generic item of a variable");
    auto var = Need(item->AsVariable(), "variable view of an item");
    if (copy == Copy::VariableValue) return var->Value().ToText();
    auto type = Need(var->Type(), "type of a table variable");
    auto entry = Need(type->EnumValue(value), "entry of a table variable");
    return entry->Description();
}

std::string DescriptionOf(const Kernel& kernel, Copy copy, std::string_view from, std::int32_t value,
                          std::string_view own) {
    if (copy == Copy::None) return std::string(own);
    return CopiedDescription(kernel, copy, from, value);
}

void SetValidity(const VarDesc& d, const Kernel& kernel, const Ptr<host::IVariable>& obj) {
    obj->SetValidity(host::kTrue);
    obj->SetValidity(ValidityOf(kernel, d.validity));
}

void SetClass(const VarDesc& d, const Kernel& kernel, const Model& model, const Ptr<host::IVariable>& obj) {
    auto flags = Need(obj->Class(), "class flags");
    ResetClassFlags(kernel, model, flags);
    for (auto f : d.classFlags) Need(obj->Class(), "class flags")->SetFlag(f, host::kTrue);
}

void SetHandling(const VarDesc& d, const Kernel& kernel, const Model& model, Ptr<host::IVariable>& obj) {
    if (d.handling == Handling::None) return;
    ResetHandling(kernel, model, obj);
    switch (d.handling) {
        case Handling::Read:
            obj->SetHandling(host::kRead, host::kTrue);
            break;
        case Handling::Write:
            obj->SetHandling(host::kWrite, host::kTrue);
            break;
        case Handling::ReadWrite:
            obj->SetHandling(host::kRead, host::kTrue);
            obj->SetHandling(host::kWrite, host::kTrue);
            break;
        case Handling::Conditional:
            if (d.handlingHook) d.handlingHook(kernel, model, obj);
            break;
        case Handling::None:
            break;
    }
}

// The first steps of every entry, plain or bit: a new entry of the host class, its value (a bit
// entry's mask), its own or copied description, and its help ("" for a copied description).
template <class Entry, class Desc>
Ptr<Entry> NewEntry(const char* hostClass, const Desc& e, std::int32_t value, const Kernel& kernel) {
    auto entry = host::Create<Entry>(hostClass);
    entry->SetValue(value);
    entry->SetDescription(DescriptionOf(kernel, e.copy, e.from, value, e.description));
    entry->SetHelp(e.copy == Copy::None ? std::string(e.help) : std::string());
    return entry;
}

void SetEnumEntries(const VarDesc& d, const Kernel& kernel, const Ptr<host::IVariable>& obj) {
    std::int32_t largest = 0;
    for (const auto& e : d.enums) largest = std::max(largest, e.value);
    TypeOf(obj)->SetMaxEnumValue(largest);
    for (const auto& e : d.enums) {
        auto entry = NewEntry<host::IEnumValue>("EnumValue", e, e.value, kernel);
        TypeOf(obj)->SetEnumValue(e.value, entry);
    }
}

void SetStatusRecord(const BitEntry& b, const Ptr<host::IBitEnumValue>& entry) {
    entry->SetStatusInfo(host::Create<host::IStatusInfo>("StatusInfo"));
    auto info = Need(entry->StatusInfo(), "status record");
    info->SetOutputClasses(host::Create<host::IOutputClassList>("OutputClassList"));
    for (auto c : b.statusClasses) Need(entry->StatusInfo(), "status record")->SetStatusClass(c, host::kTrue);
    for (const auto& o : b.outputClasses) {
        auto oc = host::Create<host::IOutputClass>("OutputClass");
        oc->SetKind(o.kind);
        oc->SetFlag(host::kManual, host::ToBool16(o.manual));
        oc->SetFlag(host::kBad, host::ToBool16(o.bad));
        auto list = Need(Need(entry->StatusInfo(), "status record")->OutputClasses(), "output-class list");
        list->Add(oc);
    }
}

void SetBitEntries(const VarDesc& d, const Kernel& kernel, const Ptr<host::IVariable>& obj) {
    std::int32_t largest = 0;
    for (const auto& b : d.bits) largest = std::max(largest, b.mask);
    TypeOf(obj)->SetMaxBitValue(largest);
    for (const auto& b : d.bits) {
        auto entry = NewEntry<host::IBitEnumValue>("BitEnumValue", b, b.mask, kernel);
        entry->SetActions(nullptr);
        entry->SetClass(nullptr);
        if (b.statusRecord)
            SetStatusRecord(b, entry);
        else
            entry->SetStatusInfo(nullptr);
        TypeOf(obj)->SetBitEnumValue(b.mask, entry);
    }
}

// The valid values of an INDEX variable: the indexes of its item array's elements as the array
// holds them now, in a new list.
void SetIndexValues(const VarDesc& d, const Kernel& kernel, const Ptr<host::IVariable>& obj) {
    auto ref = NewRef(d.indexedArray, host::kItemArrayKind);
    auto array = Need(kernel->GetArray(ref), "item array from the kernel");
    auto item = Need(array->Item(), "generic item of an item array");
    auto type = TypeOf(obj);
    type->SetIndexedArray(Need(item->AsArray(), "array view of an item"));

    auto values = host::Create<host::IIndexValueList>("IndexValueList");
    TypeOf(obj)->SetIndexValues(values);

    auto indexed = Need(TypeOf(obj)->IndexedArray(), "indexed array");
    auto elements = Need(indexed->Elements(), "element list");
    for (const auto& element : elements->Enumerate()) {
        auto list = Need(TypeOf(obj)->IndexValues(), "index-value list");
        auto index = Need(element, "array element")->Index();
        list->Add(host::Variant::Integer(index));
    }
}

// A format the description gives: the chooser's pick, made before the type is fetched, where it
// has a chooser, else its stated format; none where it has neither.
std::optional<std::string> FormatOf(FormatChooser chooser, const std::optional<std::string_view>& stated,
                                    const Kernel& kernel) {
    if (chooser) return chooser(kernel);
    if (stated) return std::string(*stated);
    return std::nullopt;
}

void SetType(const VarDesc& d, const Kernel& kernel, const Ptr<host::IVariable>& obj) {
    const auto code = d.typeCode;
    if (code == host::kFloat || code == host::kInteger) obj->SetType(host::Create<host::IVariableType>("VariableType"));
    TypeOf(obj)->SetTypeCode(code);
    if (code != host::kFloat) TypeOf(obj)->SetSize(d.size);
    if (code == host::kFloat || code == host::kInteger || code == host::kUnsignedInteger) {
        TypeOf(obj)->SetScalingFactor(host::Variant::Integer(1));
        TypeOf(obj)->SetDisplayFormat("%G");
        TypeOf(obj)->SetEditFormat("%G");
        TypeOf(obj)->SetArithmeticFlag(host::kFalse);
    }
    if (d.minValue) TypeOf(obj)->SetMinValue(0, Limit(*d.minValue));
    if (d.maxValue) TypeOf(obj)->SetMaxValue(0, Limit(*d.maxValue));
    if (const auto format = FormatOf(d.displayFrom, d.displayFormat, kernel)) TypeOf(obj)->SetDisplayFormat(*format);
    if (const auto format = FormatOf(d.editFrom, d.editFormat, kernel)) TypeOf(obj)->SetEditFormat(*format);
    switch (code) {
        case host::kEnumerated:
            SetEnumEntries(d, kernel, obj);
            break;
        case host::kBitEnumerated:
            SetBitEntries(d, kernel, obj);
            break;
        case host::kIndex:
            SetIndexValues(d, kernel, obj);
            break;
        default:
            break;
    }
}

}  // namespace

Ptr<host::IVariable> ComputeVariable(const VarDesc& d, const Kernel& kernel, const Model& model,
                                     Ptr<host::IVariable>& obj) {
    Need(obj, "variable object to fill");
    for (auto g : d.order) {
        switch (g) {
            case Group::Validity:
                SetValidity(d, kernel, obj);
                break;
            case Group::Label:
                obj->SetLabel(std::string(d.label));
                break;
            case Group::Help:
                obj->SetHelp(std::string(d.help));
                break;
            case Group::Class:
                SetClass(d, kernel, model, obj);
                break;
            case Group::Handling:
                SetHandling(d, kernel, model, obj);
                break;
            case Group::Type:
                SetType(d, kernel, obj);
                break;
            case Group::ConstantUnit:
                obj->SetConstantUnit(std::string(d.constantUnit));
                break;
        }
    }
    return obj;
}

host::Bool16 VariableValidity(const VarDesc& d, const Kernel& kernel) {
    return ValidityOf(kernel, d.validity);
}

}  // namespace recipes
