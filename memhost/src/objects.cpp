/*
 * Gives in-memory implementations of the host object interfaces, plus helpers that turn their
 * state into JSON. Every setter records an entry in the shared transcript through Rec before it
 * stores the value, so a call that later throws still appears there. Every getter passes its
 * result to Ret along with the transcript index from Rec. Fields are mostly optionals or come with
 * a "…Set" flag, so ToJson can leave out anything that was never assigned. Nested objects are
 * serialized through ObjectJson, which calls each HostObject's own ToJson, so a whole object graph
 * can be dumped from its root.
 */
#include "memhost/objects.h"

#include "memhost/host.h"

namespace memhost {

using host::IObject;

// Converts a Variant into JSON. Empty and Null become bare strings, and every other handled type
// becomes a one-key object whose key names the type, e.g. a Long 7 becomes {"Long": 7}.
Json VariantJson(const Variant& v) {
    switch (v.Type()) {
        case host::VarType::Empty:
            return "Empty";
        case host::VarType::Null:
            return "Null";
        case host::VarType::Boolean:
            return Json{{"Boolean", v.AsBoolean()}};
        // Byte, Integer and Long are all read through AsInteger, so only the tag key tells them
        // apart in the output.
        case host::VarType::Byte:
            return Json{{"Byte", v.AsInteger()}};
        case host::VarType::Integer:
            return Json{{"Integer", v.AsInteger()}};
        case host::VarType::Long:
            return Json{{"Long", v.AsInteger()}};
        case host::VarType::Single:
            return Json{{"Single", v.AsNumber()}};
        case host::VarType::Double:
            return Json{{"Double", v.AsNumber()}};
        case host::VarType::String:
            return Json{{"String", v.AsString()}};
        case host::VarType::Object:
            return Json{{"Object", ObjectJson(v.AsObject())}};
        case host::VarType::LongArray:
            // A LongArray whose pointer is null serializes as an empty array, so {"Long()": []}
            // does not show whether the array was missing or empty.
            return Json{{"Long()", v.AsLongArray() ? *v.AsLongArray() : std::vector<std::int32_t>{}}};
    }
    // Reached only for a type the switch does not list; such a Variant serializes as JSON null.
    return nullptr;
}

// Serializes any host object. A null pointer gives JSON null, and an object implemented outside
// this module gives the plain string "Object" because its state cannot be read here.
Json ObjectJson(const IObject* o) {
    if (!o) return nullptr;
    // The dynamic_cast is what lets nested objects of any HostObject subclass serialize themselves
    // recursively.
    if (const auto* h = dynamic_cast<const HostObject*>(o)) return h->ToJson();
    return "Object";
}

namespace {
// Any non-zero 16-bit value counts as true, so both -1 and 1 give true.
Json BoolJson(Bool16 b) {
    return b != 0;
}

// Lists the keys whose value is non-zero, in the map's iteration order. For example, {2: -1, 5: 0,
// 7: 1} gives [2, 7], and keys set to false are dropped.
template <class Map>
Json TrueIndexes(const Map& m) {
    Json out = Json::array();
    for (const auto& [k, v] : m)
        if (v != 0) out.push_back(k);
    return out;
}

// Serializes each element through ObjectJson, so null entries show up as null and keep their
// positions.
template <class T>
Json ListJson(const std::vector<T>& items) {
    Json out = Json::array();
    for (const auto& p : items) out.push_back(ObjectJson(p));
    return out;
}

// The host's positional add: a non-zero `before` inserts in front, otherwise the item is appended.
template <class T>
void Place(std::vector<T>& items, const T& item, std::int32_t before) {
    // With items [a, b], before = -1 gives [item, a, b], and before = 0 gives [a, b, item]. Any
    // other position is never used.
    if (before != 0)
        items.insert(items.begin(), item);
    else
        items.push_back(item);
}

// Writes the key only when the optional holds a value, so fields that were never set are absent
// from the JSON rather than null.
template <class T>
void Put(Json& j, const char* key, const std::optional<T>& v) {
    if (v) j[key] = *v;
}
}  // namespace

// Each object takes the core's next id and then advances the counter, so ids are distinct and grow
// in creation order within one Core.
HostObject::HostObject(Core& core, std::string className)
    : core_(core), class_(std::move(className)), id_(core.nextId++) {}
HostObject::~HostObject() = default;

// Returns the transcript index of the new entry. Getters keep this index so their return value can
// be attached to the same entry.
std::size_t HostObject::Rec(const char* iface, const char* member, std::string tail) const {
    return core_.transcript.Enter(Tag(), iface, member, std::move(tail));
}

void HostObject::Returns(std::size_t index, std::string text) const {
    core_.transcript.Returns(index, std::move(text));
}

bool HostObject::Missing(std::size_t index) const {
    return core_.transcript.Missing(index);
}

// ---- ItemRef and lists --------------------------------------------------------------------

void ItemRef::Init(const std::string& n, std::int32_t k) {
    // The call is recorded before the fields change, so the transcript shows the arguments as the
    // caller passed them.
    Rec("IItemRef", "Init", "(" + Arg(n) + ", " + Arg(k) + ")");
    name = n;
    kind = k;
}
std::string ItemRef::Name() {
    auto i = Rec("IItemRef", "Name");
    // An ItemRef that was never initialised returns an empty string instead of failing.
    return Ret(i, name.value_or(std::string()));
}
std::int32_t ItemRef::Kind() {
    auto i = Rec("IItemRef", "Kind");
    return Ret(i, kind.value_or(0));
}
Json ItemRef::ToJson() const {
    // Without a name only {"Name": null} is written and Kind is left out. With a name, a missing
    // kind is written as 0.
    if (!name) return Json{{"Name", nullptr}};
    return Json{{"Name", *name}, {"Kind", kind.value_or(0)}};
}

void ItemRefList::Add(const Ptr<host::IItemRef>& item, std::int32_t before, std::int32_t after) {
    Rec("IItemRefList", "Add", "(" + Arg(item) + ", " + Arg(before) + ", " + Arg(after) + ")");
    // Inserts at the front only when before is non-zero and the list already has items. On an
    // empty list both branches give the same single-element result.
    if (before != 0 && !items.empty())
        items.insert(items.begin(), item);
    else
        items.push_back(item);
}
Json ItemRefList::ToJson() const {
    return ListJson(items);
}

void ReferenceList::Add(const Ptr<host::IItemRef>& item) {
    // Unlike the positional lists, this Add has no position arguments and always appends.
    Rec("IReferenceList", "Add", "(" + Arg(item) + ")");
    items.push_back(item);
}
Json ReferenceList::ToJson() const {
    return ListJson(items);
}

std::string ItemBase::RefName() const {
    // Gives an empty string when the reference is null, is not this module's ItemRef, or has no
    // name. Callers such as Variable::Value then look up that empty name.
    auto r = std::dynamic_pointer_cast<ItemRef>(reference);
    return r && r->name ? *r->name : std::string();
}

std::optional<std::int32_t> ItemBase::RefKind() const {
    auto r = std::dynamic_pointer_cast<ItemRef>(reference);
    // Returns nullopt both when the reference is not an ItemRef and when that ItemRef has no kind.
    return r ? r->kind : std::nullopt;
}

// ---- variables ----------------------------------------------------------------------------

void ClassFlags::SetFlag(std::int32_t index, Bool16 value) {
    // The call is recorded before the range check, so an out-of-range index still leaves a
    // transcript entry and then throws.
    Rec("IClassFlags", "Flag", "(" + Arg(index) + ") = " + Arg(Bool{value}));
    // Valid indexes run from 0 to kClassFlagCount - 1. Anything else raises a Failure with
    // kBadIndex, and the stored flags stay unchanged.
    if (index < 0 || index >= host::kClassFlagCount)
        throw host::Failure(host::kBadIndex, "class flag index out of range");
    flags[index] = value;
}
Json ClassFlags::ToJson() const {
    // Serializes the flags as the list of indexes currently set to true.
    return TrueIndexes(flags);
}

void EnumValue::SetValue(std::int32_t v) {
    Rec("IEnumValue", "Value", " = " + Arg(v));
    value = v;
}
std::string EnumValue::Description() {
    auto i = Rec("IEnumValue", "Description");
    // An unset description returns an empty string.
    return Ret(i, description.value_or(std::string()));
}
void EnumValue::SetDescription(const std::string& t) {
    Rec("IEnumValue", "Description", " = " + Arg(t));
    description = t;
}
void EnumValue::SetHelp(const std::string& t) {
    Rec("IEnumValue", "Help", " = " + Arg(t));
    help = t;
}
Json EnumValue::ToJson() const {
    // Only the fields that were assigned appear, so a fresh EnumValue serializes as {}.
    Json j = Json::object();
    Put(j, "Value", value);
    Put(j, "Description", description);
    Put(j, "Help", help);
    return j;
}

void OutputClass::SetKind(std::int32_t k) {
    Rec("IOutputClass", "Kind", " = " + Arg(k));
    kind = k;
}
void OutputClass::SetFlag(std::int32_t index, Bool16 value) {
    Rec("IOutputClass", "Flag", "(" + Arg(index) + ") = " + Arg(Bool{value}));
    // Unlike ClassFlags::SetFlag, no range check is made here, and any index is stored.
    flags[index] = value;
}
Json OutputClass::ToJson() const {
    Json j = Json::object();
    Put(j, "Kind", kind);
    Json f = Json::object();
    for (const auto& [k, v] : flags)
        f[k == host::kManual ? "Manual" : (k == host::kBad ? "Bad" : std::to_string(k))] = BoolJson(v);
    j["Flag"] = f;
    return j;
}

void OutputClassList::Add(const Ptr<host::IOutputClass>& oc) {
    Rec("IOutputClassList", "Add", "(" + Arg(oc) + ")");
    items.push_back(oc);
}
Json OutputClassList::ToJson() const {
    return ListJson(items);
}

Ptr<host::IOutputClassList> StatusInfo::OutputClasses() {
    auto i = Rec("IStatusInfo", "OutputClasses");
    return Ret(i, outputClasses);
}
void StatusInfo::SetOutputClasses(const Ptr<host::IOutputClassList>& list) {
    Rec("IStatusInfo", "OutputClasses", " = " + Arg(list));
    outputClasses = list;
}
void StatusInfo::SetStatusClass(std::int32_t index, Bool16 value) {
    Rec("IStatusInfo", "StatusClass", "(" + Arg(index) + ") = " + Arg(Bool{value}));
    statusClasses[index] = value;
}
Json StatusInfo::ToJson() const {
    // StatusClass lists only the true indexes. OutputClasses is always present and is null when no
    // list was set.
    return Json{{"StatusClass", TrueIndexes(statusClasses)}, {"OutputClasses", ObjectJson(outputClasses)}};
}

void BitEnumValue::SetValue(std::int32_t bit) {
    Rec("IBitEnumValue", "Value", " = " + Arg(bit));
    value = bit;
}
void BitEnumValue::SetDescription(const std::string& t) {
    Rec("IBitEnumValue", "Description", " = " + Arg(t));
    description = t;
}
void BitEnumValue::SetHelp(const std::string& t) {
    Rec("IBitEnumValue", "Help", " = " + Arg(t));
    help = t;
}
void BitEnumValue::SetActions(const Ptr<host::IItemRef>& a) {
    Rec("IBitEnumValue", "Actions", " = " + Arg(a));
    // The flag separates "set to null" from "never set". After SetActions(nullptr) the JSON holds
    // "Actions": null, while an untouched object has no Actions key at all.
    actionsSet = true;
    actions = a;
}
void BitEnumValue::SetClass(const Ptr<host::IClassFlags>& f) {
    Rec("IBitEnumValue", "Class", " = " + Arg(f));
    classSet = true;
    classFlags = f;
}
Ptr<host::IStatusInfo> BitEnumValue::StatusInfo() {
    auto i = Rec("IBitEnumValue", "StatusInfo");
    return Ret(i, statusInfo);
}
void BitEnumValue::SetStatusInfo(const Ptr<host::IStatusInfo>& info) {
    Rec("IBitEnumValue", "StatusInfo", " = " + Arg(info));
    statusInfoSet = true;
    statusInfo = info;
}
Json BitEnumValue::ToJson() const {
    Json j = Json::object();
    Put(j, "Value", value);
    Put(j, "Description", description);
    Put(j, "Help", help);
    // The three "…Set" flags decide whether these keys appear, so a null written by the caller is
    // kept in the output.
    if (actionsSet) j["Actions"] = ObjectJson(actions);
    if (classSet) j["Class"] = ObjectJson(classFlags);
    if (statusInfoSet) j["StatusInfo"] = ObjectJson(statusInfo);
    return j;
}

void IndexValueList::Add(const Variant& v) {
    Rec("IIndexValueList", "Add", "(" + Arg(v) + ")");
    items.push_back(v);
}
Json IndexValueList::ToJson() const {
    Json out = Json::array();
    // Each stored Variant is serialized with VariantJson, keeping insertion order and duplicates.
    for (const auto& v : items) out.push_back(VariantJson(v));
    return out;
}

void VariableType::SetTypeCode(std::int32_t code) {
    Rec("IVariableType", "TypeCode", " = " + Arg(code));
    typeCode = code;
}
void VariableType::SetSize(std::int16_t s) {
    Rec("IVariableType", "Size", " = " + Arg(s));
    size = s;
}
void VariableType::SetScalingFactor(const Variant& f) {
    Rec("IVariableType", "ScalingFactor", " = " + Arg(f));
    scalingFactor = f;
}
void VariableType::SetDisplayFormat(const std::string& f) {
    Rec("IVariableType", "DisplayFormat", " = " + Arg(f));
    displayFormat = f;
}
void VariableType::SetEditFormat(const std::string& f) {
    Rec("IVariableType", "EditFormat", " = " + Arg(f));
    editFormat = f;
}
void VariableType::SetArithmeticFlag(Bool16 f) {
    Rec("IVariableType", "ArithmeticFlag", " = " + Arg(Bool{f}));
    arithmeticFlag = f;
}
void VariableType::SetMinValue(std::int32_t index, const Variant& limit) {
    Rec("IVariableType", "MinValue", "(" + Arg(index) + ") = " + Arg(limit));
    // Limits are stored per index, so setting index 1 twice keeps only the last value, and indexes
    // never set are absent.
    minValue[index] = limit;
}
void VariableType::SetMaxValue(std::int32_t index, const Variant& limit) {
    Rec("IVariableType", "MaxValue", "(" + Arg(index) + ") = " + Arg(limit));
    maxValue[index] = limit;
}
void VariableType::SetMaxEnumValue(std::int32_t v) {
    Rec("IVariableType", "MaxEnumValue", " = " + Arg(v));
    maxEnumValue = v;
}
void VariableType::SetMaxBitValue(std::int32_t v) {
    Rec("IVariableType", "MaxBitValue", " = " + Arg(v));
    maxBitValue = v;
}
Ptr<host::IEnumValue> VariableType::EnumValue(std::int32_t value) {
    auto i = Rec("IVariableType", "EnumValue", "(" + Arg(value) + ")");
    Ptr<host::IEnumValue> found;
    // Scans every entry and keeps the last match. Because Store keeps keys unique, at most one
    // entry can match, and a missing value returns a null pointer.
    for (const auto& [k, e] : enumValues)
        if (k == value) found = e;
    return Ret(i, found);
}
namespace {
// Replaces the entry with the same key in place, keeping its position, and otherwise appends. With
// keys [3, 1], storing key 1 overwrites the second entry, and storing key 5 makes [3, 1, 5].
template <class V, class E>
void Store(V& list, std::int32_t key, const E& entry) {
    for (auto& [k, e] : list) {
        if (k == key) {
            e = entry;
            return;
        }
    }
    list.emplace_back(key, entry);
}
}  // namespace
void VariableType::SetEnumValue(std::int32_t value, const Ptr<host::IEnumValue>& entry) {
    Rec("IVariableType", "EnumValue", "(" + Arg(value) + ") = " + Arg(entry));
    Store(enumValues, value, entry);
}
void VariableType::SetBitEnumValue(std::int32_t bit, const Ptr<host::IBitEnumValue>& entry) {
    Rec("IVariableType", "BitEnumValue", "(" + Arg(bit) + ") = " + Arg(entry));
    Store(bitEnumValues, bit, entry);
}
Ptr<host::IItemArray> VariableType::IndexedArray() {
    auto i = Rec("IVariableType", "IndexedArray");
    return Ret(i, indexedArray);
}
void VariableType::SetIndexedArray(const Ptr<host::IItemArray>& a) {
    Rec("IVariableType", "IndexedArray", " = " + Arg(a));
    indexedArray = a;
}
Ptr<host::IIndexValueList> VariableType::IndexValues() {
    auto i = Rec("IVariableType", "IndexValues");
    return Ret(i, indexValues);
}
void VariableType::SetIndexValues(const Ptr<host::IIndexValueList>& l) {
    Rec("IVariableType", "IndexValues", " = " + Arg(l));
    indexValues = l;
}
Json VariableType::ToJson() const {
    Json j = Json::object();
    Put(j, "TypeCode", typeCode);
    Put(j, "Size", size);
    if (scalingFactor) j["ScalingFactor"] = VariantJson(*scalingFactor);
    Put(j, "DisplayFormat", displayFormat);
    Put(j, "EditFormat", editFormat);
    if (arithmeticFlag) j["ArithmeticFlag"] = BoolJson(*arithmeticFlag);
    // Indexing a key on the JSON object creates MinValue or MaxValue the first time a limit is
    // written, so the key exists only when some limit was set.
    for (const auto& [k, v] : minValue) j["MinValue"][std::to_string(k)] = VariantJson(v);
    for (const auto& [k, v] : maxValue) j["MaxValue"][std::to_string(k)] = VariantJson(v);
    Put(j, "MaxEnumValue", maxEnumValue);
    Put(j, "MaxBitValue", maxBitValue);
    // Enum and bit-enum entries are written as Key/Entry pairs in their stored order, and each
    // list is left out when it is empty.
    if (!enumValues.empty()) {
        Json e = Json::array();
        for (const auto& [k, v] : enumValues) e.push_back(Json{{"Key", k}, {"Entry", ObjectJson(v)}});
        j["EnumValues"] = e;
    }
    if (!bitEnumValues.empty()) {
        Json e = Json::array();
        for (const auto& [k, v] : bitEnumValues) e.push_back(Json{{"Key", k}, {"Entry", ObjectJson(v)}});
        j["BitEnumValues"] = e;
    }
    if (indexedArray) {
        // Only the array's reference name is written here, not its elements. An array from outside
        // this module becomes "Object", and an ItemArray without a usable reference gives an empty
        // string.
        auto a = std::dynamic_pointer_cast<ItemArray>(indexedArray);
        j["IndexedArray"] = a ? Json(a->RefName()) : Json("Object");
    }
    if (indexValues) j["IndexValues"] = ObjectJson(indexValues);
    return j;
}

// Every Variable starts with its own ClassFlags and VariableType built by the core. If Make
// returns an object without that interface, the cast leaves the pointer null.
Variable::Variable(Core& c) : ItemObject(c, "Variable", "IVariable") {
    classFlags = std::dynamic_pointer_cast<host::IClassFlags>(c.Make("ClassFlags"));
    type = std::dynamic_pointer_cast<host::IVariableType>(c.Make("VariableType"));
}
void Variable::SetLabel(const std::string& t) {
    Rec("IVariable", "Label", " = " + Arg(t));
    label = t;
}
void Variable::SetHelp(const std::string& t) {
    Rec("IVariable", "Help", " = " + Arg(t));
    help = t;
}
Ptr<host::IClassFlags> Variable::Class() {
    auto i = Rec("IVariable", "Class");
    return Ret(i, classFlags);
}
void Variable::SetHandling(std::int32_t index, Bool16 value) {
    Rec("IVariable", "Handling", "(" + Arg(index) + ") = " + Arg(Bool{value}));
    // Handling bits are stored per index with no range check, and a later call for the same index
    // overwrites the earlier one.
    handling[index] = value;
}
Ptr<host::IVariableType> Variable::Type() {
    auto i = Rec("IVariable", "Type");
    return Ret(i, type);
}
void Variable::SetType(const Ptr<host::IVariableType>& t) {
    Rec("IVariable", "Type", " = " + Arg(t));
    type = t;
}
void Variable::SetConstantUnit(const std::string& t) {
    Rec("IVariable", "ConstantUnit", " = " + Arg(t));
    constantUnit = t;
}
void Variable::SetValidity(Bool16 v) {
    Rec("IVariable", "Validity", " = " + Arg(Bool{v}));
    validity = v;
}
Variant Variable::Value() {
    auto i = Rec("IVariable", "Value");
    // The value is not stored on the Variable. It is looked up in the core by the reference name
    // on every call, so it follows the core's current data.
    return Ret(i, core_.ValueOf(RefName()));
}
Json Variable::ToJson() const {
    Json j = ItemJson();
    // Starts from ItemJson and adds the Variable's own fields. Class and Type are always written,
    // as null if they were cleared.
    if (validity) j["Validity"] = BoolJson(*validity);
    Put(j, "Label", label);
    Put(j, "Help", help);
    j["Class"] = ObjectJson(classFlags);
    // Only true handling bits are listed, with kRead and kWrite named and others as decimal
    // strings. The key is written, possibly as an empty array, whenever any bit was ever set.
    if (!handling.empty()) {
        Json h = Json::array();
        for (const auto& [k, v] : handling)
            if (v != 0) h.push_back(k == host::kRead ? "READ" : (k == host::kWrite ? "WRITE" : std::to_string(k)));
        j["Handling"] = h;
    }
    j["Type"] = ObjectJson(type);
    Put(j, "ConstantUnit", constantUnit);
    return j;
}

// ---- commands ---------------------------------------------------------------------------------

void DataItem::SetKind(std::int32_t k) {
    Rec("IDataItem", "Kind", " = " + Arg(k));
    kind = k;
}
void DataItem::SetReference(const Ptr<host::IItemRef>& r) {
    Rec("IDataItem", "Reference", " = " + Arg(r));
    // As with BitEnumValue, the flag keeps an explicitly null reference visible as "Reference":
    // null.
    referenceSet = true;
    reference = r;
}
void DataItem::SetValue(const Variant& v) {
    Rec("IDataItem", "Value", " = " + Arg(v));
    value = v;
}
void DataItem::SetMask(std::int32_t m) {
    Rec("IDataItem", "Mask", " = " + Arg(m));
    mask = m;
}
void DataItem::SetInfo(Bool16 v) {
    Rec("IDataItem", "Info", " = " + Arg(Bool{v}));
    info = v;
}
void DataItem::SetIndex(Bool16 v) {
    Rec("IDataItem", "Index", " = " + Arg(Bool{v}));
    index = v;
}
Json DataItem::ToJson() const {
    Json j = Json::object();
    Put(j, "Kind", kind);
    if (referenceSet) j["Reference"] = ObjectJson(reference);
    if (value) j["Value"] = VariantJson(*value);
    Put(j, "Mask", mask);
    if (info) j["Info"] = BoolJson(*info);
    if (index) j["Index"] = BoolJson(*index);
    return j;
}

void DataItemList::Add(const Ptr<host::IDataItem>& item, std::int32_t before, std::int32_t after) {
    Rec("IDataItemList", "Add", "(" + Arg(item) + ", " + Arg(before) + ", " + Arg(after) + ")");
    // Uses the shared positional rule, so a non-zero before puts the item at the front even when
    // the list is empty.
    Place(items, item, before);
}
Json DataItemList::ToJson() const {
    return ListJson(items);
}

void Transaction::SetNumber(std::int32_t n) {
    Rec("ITransaction", "Number", " = " + Arg(n));
    number = n;
}
Ptr<host::IDataItemList> Transaction::Request() {
    auto i = Rec("ITransaction", "Request");
    return Ret(i, request);
}
void Transaction::SetRequest(const Ptr<host::IDataItemList>& l) {
    Rec("ITransaction", "Request", " = " + Arg(l));
    request = l;
}
Ptr<host::IDataItemList> Transaction::Reply() {
    auto i = Rec("ITransaction", "Reply");
    return Ret(i, reply);
}
void Transaction::SetReply(const Ptr<host::IDataItemList>& l) {
    Rec("ITransaction", "Reply", " = " + Arg(l));
    reply = l;
}
Json Transaction::ToJson() const {
    Json j = Json::object();
    Put(j, "Number", number);
    // Request and Reply are always present and are null when unset, while Number appears only once
    // it has been set.
    j["Request"] = ObjectJson(request);
    j["Reply"] = ObjectJson(reply);
    return j;
}

void TransactionList::Add(const Ptr<host::ITransaction>& t) {
    Rec("ITransactionList", "Add", "(" + Arg(t) + ")");
    items.push_back(t);
}
Json TransactionList::ToJson() const {
    return ListJson(items);
}

void ResponseCode::SetNumber(std::int32_t n) {
    Rec("IResponseCode", "Number", " = " + Arg(n));
    number = n;
}
void ResponseCode::SetType(std::int32_t t) {
    Rec("IResponseCode", "Type", " = " + Arg(t));
    type = t;
}
void ResponseCode::SetDescription(const std::string& t) {
    Rec("IResponseCode", "Description", " = " + Arg(t));
    description = t;
}
void ResponseCode::SetHelp(const std::string& t) {
    Rec("IResponseCode", "Help", " = " + Arg(t));
    help = t;
}
Json ResponseCode::ToJson() const {
    Json j = Json::object();
    Put(j, "Number", number);
    Put(j, "Type", type);
    Put(j, "Description", description);
    Put(j, "Help", help);
    return j;
}

void ResponseCodeList::Add(const Ptr<host::IResponseCode>& c) {
    Rec("IResponseCodeList", "Add", "(" + Arg(c) + ")");
    items.push_back(c);
}
Json ResponseCodeList::ToJson() const {
    return ListJson(items);
}

// A new Command always has a TransactionList of its own, while ResponseCodes stays null until
// SetResponseCodes is called.
Command::Command(Core& c) : ItemObject(c, "Command", "ICommand") {
    transactions = std::dynamic_pointer_cast<host::ITransactionList>(c.Make("TransactionList"));
}
void Command::SetNumber(std::int32_t n) {
    Rec("ICommand", "Number", " = " + Arg(n));
    number = n;
}
void Command::SetOperation(std::int32_t o) {
    Rec("ICommand", "Operation", " = " + Arg(o));
    operation = o;
}
Ptr<host::ITransactionList> Command::Transactions() {
    auto i = Rec("ICommand", "Transactions");
    return Ret(i, transactions);
}
Ptr<host::IResponseCodeList> Command::ResponseCodes() {
    auto i = Rec("ICommand", "ResponseCodes");
    return Ret(i, responseCodes);
}
void Command::SetResponseCodes(const Ptr<host::IResponseCodeList>& l) {
    Rec("ICommand", "ResponseCodes", " = " + Arg(l));
    responseCodes = l;
}
Json Command::ToJson() const {
    Json j = ItemJson();
    Put(j, "Number", number);
    Put(j, "Operation", operation);
    j["Transactions"] = ObjectJson(transactions);
    // ResponseCodes is left out when unset, unlike Transactions, which is always written.
    if (responseCodes) j["ResponseCodes"] = ObjectJson(responseCodes);
    return j;
}

// ---- records and arrays -------------------------------------------------------------------------

void CollectionMember::SetName(const std::string& n) {
    Rec("ICollectionMember", "Name", " = " + Arg(n));
    name = n;
}
void CollectionMember::SetReference(const Ptr<host::IItemRef>& r) {
    Rec("ICollectionMember", "Reference", " = " + Arg(r));
    referenceSet = true;
    reference = r;
}
void CollectionMember::SetDescription(const std::string& t) {
    Rec("ICollectionMember", "Description", " = " + Arg(t));
    description = t;
}
void CollectionMember::SetHelp(const std::string& t) {
    Rec("ICollectionMember", "Help", " = " + Arg(t));
    help = t;
}
Json CollectionMember::ToJson() const {
    Json j = Json::object();
    Put(j, "Name", name);
    if (referenceSet) j["Reference"] = ObjectJson(reference);
    Put(j, "Description", description);
    Put(j, "Help", help);
    return j;
}

void MemberList::Add(const Ptr<host::ICollectionMember>& m) {
    Rec("IMemberList", "Add", "(" + Arg(m) + ")");
    items.push_back(m);
}
Json MemberList::ToJson() const {
    return ListJson(items);
}

void Collection::SetLabel(const std::string& t) {
    Rec("ICollection", "Label", " = " + Arg(t));
    label = t;
}
void Collection::SetHelp(const std::string& t) {
    Rec("ICollection", "Help", " = " + Arg(t));
    help = t;
}
Ptr<host::IMemberList> Collection::Members() {
    auto i = Rec("ICollection", "Members");
    return Ret(i, members);
}
void Collection::SetMembers(const Ptr<host::IMemberList>& l) {
    Rec("ICollection", "Members", " = " + Arg(l));
    members = l;
}
Json Collection::ToJson() const {
    Json j = ItemJson();
    Put(j, "Label", label);
    Put(j, "Help", help);
    if (members) j["Members"] = ObjectJson(members);
    return j;
}

std::int16_t ArrayElement::Index() {
    auto i = Rec("IArrayElement", "Index");
    // An element whose index was never set reports 0.
    return Ret(i, index.value_or(std::int16_t{0}));
}
void ArrayElement::SetIndex(std::int16_t x) {
    Rec("IArrayElement", "Index", " = " + Arg(x));
    index = x;
}
void ArrayElement::SetReference(const Ptr<host::IItemRef>& r) {
    Rec("IArrayElement", "Reference", " = " + Arg(r));
    referenceSet = true;
    reference = r;
}
void ArrayElement::SetDescription(const std::string& t) {
    Rec("IArrayElement", "Description", " = " + Arg(t));
    description = t;
}
void ArrayElement::SetHelp(const std::string& t) {
    Rec("IArrayElement", "Help", " = " + Arg(t));
    help = t;
}
Json ArrayElement::ToJson() const {
    Json j = Json::object();
    Put(j, "Index", index);
    if (referenceSet) j["Reference"] = ObjectJson(reference);
    Put(j, "Description", description);
    Put(j, "Help", help);
    return j;
}

void ElementList::Add(const Ptr<host::IArrayElement>& e, std::int32_t before, std::int32_t after) {
    Rec("IElementList", "Add", "(" + Arg(e) + ", " + Arg(before) + ", " + Arg(after) + ")");
    Place(items, e, before);
}
std::vector<Ptr<host::IArrayElement>> ElementList::Enumerate() {
    // Records the returned list directly with Returns instead of Ret, formatting it as bracketed
    // text. Two elements a and b give "[a, b]", and an empty list gives "[]".
    auto i = Rec("IElementList", "Enumerate");
    std::string r = "[";
    for (std::size_t n = 0; n < items.size(); ++n) r += (n ? ", " : "") + Arg(items[n]);
    Returns(i, r + "]");
    // The vector is returned by value, so adding to or removing from the result does not change
    // this list, although the element objects are shared.
    return items;
}
Json ElementList::ToJson() const {
    return ListJson(items);
}

void ItemArray::SetLabel(const std::string& t) {
    Rec("IItemArray", "Label", " = " + Arg(t));
    label = t;
}
Ptr<host::IElementList> ItemArray::Elements() {
    auto i = Rec("IItemArray", "Elements");
    return Ret(i, elements);
}
void ItemArray::SetElements(const Ptr<host::IElementList>& l) {
    Rec("IItemArray", "Elements", " = " + Arg(l));
    elements = l;
}
Json ItemArray::ToJson() const {
    // Elements is written in full through ObjectJson here, while VariableType writes an ItemArray
    // only as its reference name.
    Json j = ItemJson();
    Put(j, "Label", label);
    if (elements) j["Elements"] = ObjectJson(elements);
    return j;
}

// ---- relations ------------------------------------------------------------------------------------

void UnitRelation::SetUnitVariable(const Ptr<host::IItemRef>& r) {
    Rec("IUnitRelation", "UnitVariable", " = " + Arg(r));
    // Kept separately from the pointer so that a unit variable explicitly set to null still
    // appears in the JSON.
    unitVariableSet = true;
    unitVariable = r;
}
Ptr<host::IReferenceList> UnitRelation::Dependents() {
    auto i = Rec("IUnitRelation", "Dependents");
    return Ret(i, dependents);
}
void UnitRelation::SetDependents(const Ptr<host::IReferenceList>& l) {
    Rec("IUnitRelation", "Dependents", " = " + Arg(l));
    dependents = l;
}
Json UnitRelation::ToJson() const {
    Json j = ItemJson();
    if (unitVariableSet) j["UnitVariable"] = ObjectJson(unitVariable);
    if (dependents) j["Dependents"] = ObjectJson(dependents);
    return j;
}

Ptr<host::IReferenceList> RefreshRelation::WatchItems() {
    auto i = Rec("IRefreshRelation", "WatchItems");
    return Ret(i, watchItems);
}
void RefreshRelation::SetWatchItems(const Ptr<host::IReferenceList>& l) {
    Rec("IRefreshRelation", "WatchItems", " = " + Arg(l));
    watchItems = l;
}
Ptr<host::IReferenceList> RefreshRelation::UpdateItems() {
    auto i = Rec("IRefreshRelation", "UpdateItems");
    return Ret(i, updateItems);
}
void RefreshRelation::SetUpdateItems(const Ptr<host::IReferenceList>& l) {
    Rec("IRefreshRelation", "UpdateItems", " = " + Arg(l));
    updateItems = l;
}
Json RefreshRelation::ToJson() const {
    Json j = ItemJson();
    if (watchItems) j["WatchItems"] = ObjectJson(watchItems);
    if (updateItems) j["UpdateItems"] = ObjectJson(updateItems);
    return j;
}

// ---- menus and the edit display ---------------------------------------------------------------------

void MenuItem::SetReference(const Ptr<host::IItemRef>& r) {
    Rec("IMenuItem", "Reference", " = " + Arg(r));
    referenceSet = true;
    reference = r;
}
void MenuItem::SetQualifier(std::int32_t code, Bool16 value) {
    Rec("IMenuItem", "Qualifier", "(" + Arg(code) + ") = " + Arg(Bool{value}));
    // Qualifier codes are stored per code with no range check, and a later call overwrites the
    // earlier value.
    qualifiers[code] = value;
}
Json MenuItem::ToJson() const {
    Json j = Json::object();
    if (referenceSet) j["Reference"] = ObjectJson(reference);
    Json q = Json::array();
    for (const auto& [k, v] : qualifiers)
        if (v != 0)
            q.push_back(k == host::kDisplayValue ? "DisplayValue"
                                                 : (k == host::kReadOnly ? "ReadOnly" : std::to_string(k)));
    // Only true qualifiers are listed, with kDisplayValue and kReadOnly named, and the key is
    // omitted when none are true.
    if (!q.empty()) j["Qualifier"] = q;
    return j;
}

void MenuItemList::Add(const Ptr<host::IMenuItem>& item, std::int32_t before, std::int32_t after) {
    Rec("IMenuItemList", "Add", "(" + Arg(item) + ", " + Arg(before) + ", " + Arg(after) + ")");
    Place(items, item, before);
}
Json MenuItemList::ToJson() const {
    return ListJson(items);
}

void Menu::SetLabel(const std::string& t) {
    Rec("IMenu", "Label", " = " + Arg(t));
    label = t;
}
Ptr<host::IMenuItemList> Menu::Items() {
    auto i = Rec("IMenu", "Items");
    return Ret(i, items);
}
void Menu::SetItems(const Ptr<host::IMenuItemList>& l) {
    Rec("IMenu", "Items", " = " + Arg(l));
    items = l;
}
Json Menu::ToJson() const {
    Json j = ItemJson();
    Put(j, "Label", label);
    if (items) j["Items"] = ObjectJson(items);
    return j;
}

void EditDisplayItem::SetReference(const Ptr<host::IItemRef>& r) {
    Rec("IEditDisplayItem", "Reference", " = " + Arg(r));
    referenceSet = true;
    reference = r;
}
Json EditDisplayItem::ToJson() const {
    Json j = Json::object();
    // An item whose reference was never set serializes as {}.
    if (referenceSet) j["Reference"] = ObjectJson(reference);
    return j;
}

void EditDisplayItemList::Add(const Ptr<host::IEditDisplayItem>& item, std::int32_t before, std::int32_t after) {
    Rec("IEditDisplayItemList", "Add", "(" + Arg(item) + ", " + Arg(before) + ", " + Arg(after) + ")");
    Place(items, item, before);
}
Json EditDisplayItemList::ToJson() const {
    return ListJson(items);
}

void EditDisplay::SetLabel(const std::string& t) {
    Rec("IEditDisplay", "Label", " = " + Arg(t));
    label = t;
}
Ptr<host::IEditDisplayItemList> EditDisplay::EditItems() {
    auto i = Rec("IEditDisplay", "EditItems");
    return Ret(i, editItems);
}
void EditDisplay::SetEditItems(const Ptr<host::IEditDisplayItemList>& l) {
    Rec("IEditDisplay", "EditItems", " = " + Arg(l));
    editItems = l;
}
Ptr<host::IEditDisplayItemList> EditDisplay::DisplayItems() {
    auto i = Rec("IEditDisplay", "DisplayItems");
    return Ret(i, displayItems);
}
void EditDisplay::SetDisplayItems(const Ptr<host::IEditDisplayItemList>& l) {
    Rec("IEditDisplay", "DisplayItems", " = " + Arg(l));
    displayItems = l;
}
Json EditDisplay::ToJson() const {
    Json j = ItemJson();
    Put(j, "Label", label);
    if (editItems) j["EditItems"] = ObjectJson(editItems);
    if (displayItems) j["DisplayItems"] = ObjectJson(displayItems);
    return j;
}

// ---- methods ---------------------------------------------------------------------------------------

void Method::SetLabel(const std::string& t) {
    Rec("IMethod", "Label", " = " + Arg(t));
    label = t;
}
void Method::SetHelp(const std::string& t) {
    Rec("IMethod", "Help", " = " + Arg(t));
    help = t;
}
void Method::SetValidity(Bool16 v) {
    Rec("IMethod", "Validity", " = " + Arg(Bool{v}));
    validity = v;
}
Json Method::ToJson() const {
    Json j = ItemJson();
    if (validity) j["Validity"] = BoolJson(*validity);
    Put(j, "Label", label);
    Put(j, "Help", help);
    return j;
}

void ByteArray::SetSize(std::int32_t size) {
    Rec("IByteArray", "Size", " = " + Arg(size));
    if (size < 0) throw host::Failure(host::kBadIndex, "negative array size");
    // The call is recorded before the negative-size check. A valid size discards all earlier
    // contents and fills the array with that many zero bytes, so SetSize(0) empties it.
    bytes.assign(static_cast<std::size_t>(size), 0);
}
std::uint8_t ByteArray::Item(std::int32_t index) {
    auto i = Rec("IByteArray", "Item", "(" + Arg(index) + ")");
    // Valid indexes run from 0 to size - 1. The signed index is checked as negative before it is
    // cast, so -1 cannot wrap into a large unsigned value.
    if (index < 0 || static_cast<std::size_t>(index) >= bytes.size())
        throw host::Failure(host::kBadIndex, "byte array index out of range");
    return Ret(i, bytes[static_cast<std::size_t>(index)]);
}
Json ByteArray::ToJson() const {
    // The byte vector is converted straight to JSON.
    return bytes;
}

void KeyedCollection::Add(const Variant& item, const std::string& key) {
    Rec("KeyedCollection", "Add", "(" + Arg(item) + ", " + Arg(key) + ")");
    // Items are appended with no key check, so the same key can appear several times and insertion
    // order is kept.
    items.emplace_back(key, item);
}
std::int32_t KeyedCollection::Count() {
    auto i = Rec("KeyedCollection", "Count");
    // The size is narrowed to a 32-bit count for the host interface.
    return Ret(i, static_cast<std::int32_t>(items.size()));
}
Json KeyedCollection::ToJson() const {
    Json out = Json::array();
    for (const auto& [k, v] : items) out.push_back(Json{{"Key", k}, {"Item", VariantJson(v)}});
    return out;
}

// ---- component model, kernel, error log ------------------------------------------------------------

void DDItems::Add(const Ptr<host::IDDItem>& item) {
    Rec("IDDItems", "Add", "(" + Arg(item) + ")");
    items.push_back(item);
}
Ptr<host::IDDItem> DDItems::Item(const Ptr<host::IItemRef>& reference) {
    auto i = Rec("IDDItems", "Item", "(" + Arg(reference) + ")");
    auto r = std::dynamic_pointer_cast<ItemRef>(reference);
    Ptr<host::IDDItem> found;
    // Resolves the item through the core by name and optional kind. A reference that is null, not
    // an ItemRef, or unnamed gives a null result without asking the core.
    if (r && r->name) found = core_.Find(*r->name, r->kind);
    return Ret(i, found);
}

void ErrorLog::Report(const std::string& line) {
    Rec("IErrorLog", "Report", "(" + Arg(line) + ")");
    // Lines are stored in arrival order, and duplicates are kept.
    lines.push_back(line);
}

}  // namespace memhost
