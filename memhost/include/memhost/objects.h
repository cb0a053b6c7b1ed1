// The host classes of the in-memory host. Every object records each call made on it through
// its interfaces; the host itself reads and changes the fields directly, unrecorded.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/interfaces.h"
#include "memhost/transcript.h"

namespace memhost {

using host::Bool16;
using host::Ptr;
using host::Variant;
using Json = nlohmann::ordered_json;

// Each host object keeps a reference to the one Core it was made with, so that Core must outlive
// every object made on it.
struct Core;

// JSON form of a variant: {"Integer": 1}, {"String": "x"}, "Empty", "Null".
Json VariantJson(const Variant& v);

// IObject is a virtual base, so the concrete classes below that also derive from a host interface
// can share a single IObject part with HostObject, where that interface inherits IObject virtually
// too. Because of enable_shared_from_this, Self only works on an object that is already owned by a
// std::shared_ptr. On any other object, shared_from_this throws std::bad_weak_ptr.
class HostObject : public virtual host::IObject, public std::enable_shared_from_this<HostObject> {
public:
    // The class name given here becomes the first half of Tag and names the object in every line
    // it records.
    HostObject(Core& core, std::string className);
    ~HostObject() override;

    // Tag is the object's name in the transcript, the class name and id joined by '#'. For
    // example, class "Variable" with id 3 gives "Variable#3".
    [[nodiscard]] std::string Tag() const { return class_ + "#" + std::to_string(id_); }
    [[nodiscard]] const std::string& ClassName() const { return class_; }
    [[nodiscard]] int Id() const { return id_; }
    // The attributes that were set, under the host member names.
    [[nodiscard]] virtual Json ToJson() const { return Json::object(); }

    // Self hands out this same object, viewed as interface I, and shares ownership with the
    // pointers that already own it. The result is null when the object does not implement I, which
    // is how the As* members below answer for a type the item is not.
    template <class I>
    std::shared_ptr<I> Self() {
        return std::dynamic_pointer_cast<I>(shared_from_this());
    }

protected:
    // Rec records one call on this object under the interface name `iface` and the member
    // `member`. It returns the index that Ret or Returns later needs to attach the result to that
    // call. `tail` follows the transcript forms: empty for a plain property read, "(args)" for a
    // call, " = value" for a write.
    std::size_t Rec(const char* iface, const char* member, std::string tail = {}) const;
    // Ret stores the formatted result against the call at `index` and then hands the value back
    // unchanged. This lets a member record and return in one statement: `auto i = Rec(...); return
    // Ret(i, value);`. It compiles only for a type R that has an Arg overload.
    template <class R>
    R Ret(std::size_t index, R r) const {
        Returns(index, Arg(r));
        return r;
    }
    // An object handed back, unless the host's missing-object rule takes it away.
    template <class T>
    std::shared_ptr<T> Ret(std::size_t index, std::shared_ptr<T> r) const {
        if (r && Missing(index)) r = nullptr;
        Returns(index, Arg(r));
        return r;
    }
    // Missing takes the index that Rec returned for the call that is handing back an object.
    [[nodiscard]] bool Missing(std::size_t index) const;
    // Returns attaches the already formatted result text to the call recorded at `index`.
    void Returns(std::size_t index, std::string text) const;

    // core_ is protected so that subclasses can reach the shared host state directly. Reads and
    // writes through it are not recorded.
    Core& core_;

private:
    std::string class_;
    // id_ is the number after '#' in Tag. Two objects of one class are told apart in the
    // transcript only by this number.
    int id_;
};

// JSON of any object: its attributes, or null for no object.
Json ObjectJson(const host::IObject* o);
// This overload lets a field of any interface pointer type be passed straight to ObjectJson. A
// null pointer stays null through the cast, which gives the null JSON for no object.
template <class T>
Json ObjectJson(const std::shared_ptr<T>& p) {
    return ObjectJson(static_cast<const host::IObject*>(p.get()));
}

// ---- references and lists ---------------------------------------------------------------

class ItemRef final : public HostObject, public host::IItemRef {
public:
    explicit ItemRef(Core& c) : HostObject(c, "ItemRef") {}
    void Init(const std::string& name, std::int32_t kind) override;
    std::string Name() override;
    std::int32_t Kind() override;
    [[nodiscard]] Json ToJson() const override;
    // name and kind stay empty until they are set, so ToJson can leave out what was never written.
    std::optional<std::string> name;
    std::optional<std::int32_t> kind;
};

class ItemRefList final : public HostObject, public host::IItemRefList {
public:
    explicit ItemRefList(Core& c) : HostObject(c, "ItemRefList") {}
    void Add(const Ptr<host::IItemRef>& item, std::int32_t before, std::int32_t after) override;
    [[nodiscard]] Json ToJson() const override;
    // The list holds its entries in a std::vector. The before and after arguments of Add are not
    // stored with them.
    std::vector<Ptr<host::IItemRef>> items;
};

class ReferenceList final : public HostObject, public host::IReferenceList {
public:
    explicit ReferenceList(Core& c) : HostObject(c, "ReferenceList") {}
    void Add(const Ptr<host::IItemRef>& item) override;
    [[nodiscard]] Json ToJson() const override;
    std::vector<Ptr<host::IItemRef>> items;
};

// ---- the typed item objects, each its own generic view -------------------------------------

// What every item object holds besides its own attributes: the reference it was registered with.
class ItemBase {
public:
    virtual ~ItemBase() = default;
    // reference is null until SetReference is called on the item. RefName and RefKind are derived
    // from this reference.
    Ptr<host::IItemRef> reference;
    [[nodiscard]] std::string RefName() const;
    // RefKind is a std::optional, so it can answer with no value.
    [[nodiscard]] std::optional<std::int32_t> RefKind() const;
};

template <class I>
class ItemObject : public HostObject, public ItemBase, public I, public host::IDDItem {
public:
    // The constructors shown all pass string literals for iface. Only the pointer is kept, so the
    // text must outlive the object.
    ItemObject(Core& c, std::string className, const char* iface)
        : HostObject(c, std::move(className)), iface_(iface) {}
    // The write is recorded before it is stored, formatted like "IVariable.Reference = ItemRef#9".
    // Passing null stores null.
    void SetReference(const Ptr<host::IItemRef>& r) override {
        Rec(iface_, "Reference", " = " + Arg(r));
        reference = r;
    }
    // Item returns the object itself as its generic view. The missing-object rule can still make
    // it return null.
    Ptr<host::IDDItem> Item() override {
        auto i = Rec(iface_, "Item");
        return Ret(i, Self<host::IDDItem>());
    }
    // Reference is read back as IDDItem.Reference even though it was written through the typed
    // interface. It returns null, recorded as no object, when no reference was ever set.
    Ptr<host::IItemRef> Reference() override {
        auto i = Rec("IDDItem", "Reference");
        return Ret(i, reference);
    }
    Ptr<host::IVariable> AsVariable() override { return As<host::IVariable>("AsVariable"); }
    Ptr<host::IItemArray> AsArray() override { return As<host::IItemArray>("AsArray"); }
    Ptr<host::ICollection> AsCollection() override { return As<host::ICollection>("AsCollection"); }
    Ptr<host::IMethod> AsMethod() override { return As<host::IMethod>("AsMethod"); }

    // ItemJson holds only the attribute common to all items. It has a "Reference" key only when a
    // reference is held and is otherwise an empty object.
    [[nodiscard]] Json ItemJson() const {
        Json j = Json::object();
        if (reference) j["Reference"] = ObjectJson(reference);
        return j;
    }

private:
    // Every typed conversion goes through this one member, so each is recorded and returned the
    // same way.
    template <class T>
    Ptr<T> As(const char* member) {
        auto i = Rec("IDDItem", member);
        return Ret(i, Self<T>());
    }
    // iface_ is the interface name written into the records of SetReference and Item.
    const char* iface_;
};

class ClassFlags final : public HostObject, public host::IClassFlags {
public:
    explicit ClassFlags(Core& c) : HostObject(c, "ClassFlags") {}
    void SetFlag(std::int32_t index, Bool16 value) override;
    [[nodiscard]] Json ToJson() const override;  // the flags set True, in index order
    // The std::map holds one value per index and iterates in ascending index order, which gives
    // ToJson its index order.
    std::map<std::int32_t, Bool16> flags;
};

class EnumValue final : public HostObject, public host::IEnumValue {
public:
    explicit EnumValue(Core& c) : HostObject(c, "EnumValue") {}
    void SetValue(std::int32_t value) override;
    std::string Description() override;
    void SetDescription(const std::string& text) override;
    void SetHelp(const std::string& text) override;
    [[nodiscard]] Json ToJson() const override;
    // These fields are left empty until their setters store them, and empty ones are the
    // attributes left out of ToJson.
    std::optional<std::int32_t> value;
    std::optional<std::string> description, help;
};

class OutputClass final : public HostObject, public host::IOutputClass {
public:
    explicit OutputClass(Core& c) : HostObject(c, "OutputClass") {}
    void SetKind(std::int32_t kind) override;
    void SetFlag(std::int32_t index, Bool16 value) override;
    [[nodiscard]] Json ToJson() const override;
    std::optional<std::int32_t> kind;
    // Flags are kept per index, one value each, in ascending order.
    std::map<std::int32_t, Bool16> flags;
};

class OutputClassList final : public HostObject, public host::IOutputClassList {
public:
    explicit OutputClassList(Core& c) : HostObject(c, "OutputClassList") {}
    void Add(const Ptr<host::IOutputClass>& oc) override;
    [[nodiscard]] Json ToJson() const override;
    std::vector<Ptr<host::IOutputClass>> items;
};

class StatusInfo final : public HostObject, public host::IStatusInfo {
public:
    explicit StatusInfo(Core& c) : HostObject(c, "StatusInfo") {}
    Ptr<host::IOutputClassList> OutputClasses() override;
    void SetOutputClasses(const Ptr<host::IOutputClassList>& list) override;
    void SetStatusClass(std::int32_t index, Bool16 value) override;
    [[nodiscard]] Json ToJson() const override;
    // outputClasses is null until a list is set through SetOutputClasses.
    Ptr<host::IOutputClassList> outputClasses;
    // Status classes are kept per index, one value each.
    std::map<std::int32_t, Bool16> statusClasses;
};

class BitEnumValue final : public HostObject, public host::IBitEnumValue {
public:
    explicit BitEnumValue(Core& c) : HostObject(c, "BitEnumValue") {}
    void SetValue(std::int32_t bit) override;
    void SetDescription(const std::string& text) override;
    void SetHelp(const std::string& text) override;
    void SetActions(const Ptr<host::IItemRef>& actions) override;
    void SetClass(const Ptr<host::IClassFlags>& flags) override;
    Ptr<host::IStatusInfo> StatusInfo() override;
    void SetStatusInfo(const Ptr<host::IStatusInfo>& info) override;
    [[nodiscard]] Json ToJson() const override;
    std::optional<std::int32_t> value;
    std::optional<std::string> description, help;
    // A null pointer cannot tell "set to none" from "never set". These flags record that a setter
    // ran, whatever pointer it was given.
    bool actionsSet = false, classSet = false, statusInfoSet = false;
    // actions may be null even after actionsSet is true.
    Ptr<host::IItemRef> actions;
    Ptr<host::IClassFlags> classFlags;
    Ptr<host::IStatusInfo> statusInfo;
};

class IndexValueList final : public HostObject, public host::IIndexValueList {
public:
    explicit IndexValueList(Core& c) : HostObject(c, "IndexValueList") {}
    void Add(const Variant& value) override;
    [[nodiscard]] Json ToJson() const override;
    // items holds the values in the order of the vector, and repeated values are kept.
    std::vector<Variant> items;
};

class VariableType final : public HostObject, public host::IVariableType {
public:
    explicit VariableType(Core& c) : HostObject(c, "VariableType") {}
    void SetTypeCode(std::int32_t code) override;
    void SetSize(std::int16_t size) override;
    void SetScalingFactor(const Variant& factor) override;
    void SetDisplayFormat(const std::string& format) override;
    void SetEditFormat(const std::string& format) override;
    void SetArithmeticFlag(Bool16 flag) override;
    void SetMinValue(std::int32_t index, const Variant& limit) override;
    void SetMaxValue(std::int32_t index, const Variant& limit) override;
    void SetMaxEnumValue(std::int32_t value) override;
    void SetMaxBitValue(std::int32_t bit) override;
    Ptr<host::IEnumValue> EnumValue(std::int32_t value) override;
    void SetEnumValue(std::int32_t value, const Ptr<host::IEnumValue>& entry) override;
    void SetBitEnumValue(std::int32_t bit, const Ptr<host::IBitEnumValue>& entry) override;
    Ptr<host::IItemArray> IndexedArray() override;
    void SetIndexedArray(const Ptr<host::IItemArray>& array) override;
    Ptr<host::IIndexValueList> IndexValues() override;
    void SetIndexValues(const Ptr<host::IIndexValueList>& list) override;
    [[nodiscard]] Json ToJson() const override;

    std::optional<std::int32_t> typeCode;
    // size is 16 bits wide, matching the std::int16_t parameter of SetSize.
    std::optional<std::int16_t> size;
    // scalingFactor is an optional Variant, so an unset factor is told apart from one set to an
    // Empty or Null variant.
    std::optional<Variant> scalingFactor;
    std::optional<std::string> displayFormat, editFormat;
    std::optional<Bool16> arithmeticFlag;
    // The limits are kept per index, one Variant each, ordered by index.
    std::map<std::int32_t, Variant> minValue, maxValue;
    std::optional<std::int32_t> maxEnumValue, maxBitValue;
    // Entries keyed by value; a new entry of a value already held replaces it in place.
    std::vector<std::pair<std::int32_t, Ptr<host::IEnumValue>>> enumValues;
    // Bit entries are stored as a vector of pairs, so they keep their stored order rather than
    // sorting by bit.
    std::vector<std::pair<std::int32_t, Ptr<host::IBitEnumValue>>> bitEnumValues;
    // indexedArray and indexValues stay null until their setters run.
    Ptr<host::IItemArray> indexedArray;
    Ptr<host::IIndexValueList> indexValues;
};

class Variable final : public ItemObject<host::IVariable> {
public:
    explicit Variable(Core& c);
    void SetLabel(const std::string& text) override;
    void SetHelp(const std::string& text) override;
    Ptr<host::IClassFlags> Class() override;
    void SetHandling(std::int32_t index, Bool16 value) override;
    Ptr<host::IVariableType> Type() override;
    void SetType(const Ptr<host::IVariableType>& type) override;
    void SetConstantUnit(const std::string& text) override;
    void SetValidity(Bool16 value) override;
    Variant Value() override;  // the value the host holds for the variable's name
    [[nodiscard]] Json ToJson() const override;

    // Unset optional text fields are told apart from ones set to an empty string.
    std::optional<std::string> label, help, constantUnit;
    std::optional<Bool16> validity;
    // Handling is kept per index, one value each.
    std::map<std::int32_t, Bool16> handling;
    Ptr<host::IClassFlags> classFlags;
    // type is null until SetType stores one.
    Ptr<host::IVariableType> type;
};

// ---- commands ------------------------------------------------------------------------------

class DataItem final : public HostObject, public host::IDataItem {
public:
    explicit DataItem(Core& c) : HostObject(c, "DataItem") {}
    void SetKind(std::int32_t kind) override;
    void SetReference(const Ptr<host::IItemRef>& reference) override;
    void SetValue(const Variant& value) override;
    void SetMask(std::int32_t mask) override;
    void SetInfo(Bool16 value) override;
    void SetIndex(Bool16 value) override;
    [[nodiscard]] Json ToJson() const override;
    // kind and mask stay empty until their setters run.
    std::optional<std::int32_t> kind, mask;
    // As with the other *Set flags, this tells a reference explicitly set to none from one never
    // set.
    bool referenceSet = false;
    Ptr<host::IItemRef> reference;
    // value is an optional Variant, so a value set to an Empty variant still counts as set.
    std::optional<Variant> value;
    std::optional<Bool16> info, index;
};

class DataItemList final : public HostObject, public host::IDataItemList {
public:
    explicit DataItemList(Core& c) : HostObject(c, "DataItemList") {}
    void Add(const Ptr<host::IDataItem>& item, std::int32_t before, std::int32_t after) override;
    [[nodiscard]] Json ToJson() const override;
    // items holds the data items in vector order.
    std::vector<Ptr<host::IDataItem>> items;
};

class Transaction final : public HostObject, public host::ITransaction {
public:
    explicit Transaction(Core& c) : HostObject(c, "Transaction") {}
    void SetNumber(std::int32_t number) override;
    Ptr<host::IDataItemList> Request() override;
    void SetRequest(const Ptr<host::IDataItemList>& list) override;
    Ptr<host::IDataItemList> Reply() override;
    void SetReply(const Ptr<host::IDataItemList>& list) override;
    [[nodiscard]] Json ToJson() const override;
    std::optional<std::int32_t> number;
    // request and reply are separate lists, each null until set.
    Ptr<host::IDataItemList> request, reply;
};

class TransactionList final : public HostObject, public host::ITransactionList {
public:
    explicit TransactionList(Core& c) : HostObject(c, "TransactionList") {}
    void Add(const Ptr<host::ITransaction>& t) override;
    [[nodiscard]] Json ToJson() const override;
    // items holds the transactions in vector order.
    std::vector<Ptr<host::ITransaction>> items;
};

class ResponseCode final : public HostObject, public host::IResponseCode {
public:
    explicit ResponseCode(Core& c) : HostObject(c, "ResponseCode") {}
    void SetNumber(std::int32_t number) override;
    void SetType(std::int32_t type) override;
    void SetDescription(const std::string& text) override;
    void SetHelp(const std::string& text) override;
    [[nodiscard]] Json ToJson() const override;
    // number and type stay empty until their setters run.
    std::optional<std::int32_t> number, type;
    std::optional<std::string> description, help;
};

class ResponseCodeList final : public HostObject, public host::IResponseCodeList {
public:
    explicit ResponseCodeList(Core& c) : HostObject(c, "ResponseCodeList") {}
    void Add(const Ptr<host::IResponseCode>& code) override;
    [[nodiscard]] Json ToJson() const override;
    std::vector<Ptr<host::IResponseCode>> items;
};

class Command final : public ItemObject<host::ICommand> {
public:
    explicit Command(Core& c);
    void SetNumber(std::int32_t number) override;
    void SetOperation(std::int32_t operation) override;
    Ptr<host::ITransactionList> Transactions() override;
    Ptr<host::IResponseCodeList> ResponseCodes() override;
    void SetResponseCodes(const Ptr<host::IResponseCodeList>& list) override;
    [[nodiscard]] Json ToJson() const override;
    // These stay empty until SetNumber and SetOperation store them.
    std::optional<std::int32_t> number, operation;
    // transactions can only be read back here, through Transactions. No setter for it is declared.
    Ptr<host::ITransactionList> transactions;
    Ptr<host::IResponseCodeList> responseCodes;
};

// ---- records and arrays ----------------------------------------------------------------------

class CollectionMember final : public HostObject, public host::ICollectionMember {
public:
    explicit CollectionMember(Core& c) : HostObject(c, "CollectionMember") {}
    void SetName(const std::string& name) override;
    void SetReference(const Ptr<host::IItemRef>& reference) override;
    void SetDescription(const std::string& text) override;
    void SetHelp(const std::string& text) override;
    [[nodiscard]] Json ToJson() const override;
    std::optional<std::string> name, description, help;
    // This flag tells a reference explicitly set to none from one never set.
    bool referenceSet = false;
    Ptr<host::IItemRef> reference;
};

class MemberList final : public HostObject, public host::IMemberList {
public:
    explicit MemberList(Core& c) : HostObject(c, "MemberList") {}
    void Add(const Ptr<host::ICollectionMember>& m) override;
    [[nodiscard]] Json ToJson() const override;
    // items holds the members in vector order. Nothing in this container stops a member name from
    // appearing twice.
    std::vector<Ptr<host::ICollectionMember>> items;
};

class Collection final : public ItemObject<host::ICollection> {
public:
    explicit Collection(Core& c) : ItemObject(c, "Collection", "ICollection") {}
    void SetLabel(const std::string& text) override;
    void SetHelp(const std::string& text) override;
    Ptr<host::IMemberList> Members() override;
    void SetMembers(const Ptr<host::IMemberList>& list) override;
    [[nodiscard]] Json ToJson() const override;
    std::optional<std::string> label, help;
    // members is null until SetMembers stores a list.
    Ptr<host::IMemberList> members;
};

class ArrayElement final : public HostObject, public host::IArrayElement {
public:
    explicit ArrayElement(Core& c) : HostObject(c, "ArrayElement") {}
    std::int16_t Index() override;
    void SetIndex(std::int16_t index) override;
    void SetReference(const Ptr<host::IItemRef>& reference) override;
    void SetDescription(const std::string& text) override;
    void SetHelp(const std::string& text) override;
    [[nodiscard]] Json ToJson() const override;
    // index is 16 bits wide, as in SetIndex and Index.
    std::optional<std::int16_t> index;
    std::optional<std::string> description, help;
    // This flag tells a reference explicitly set to none from one never set.
    bool referenceSet = false;
    Ptr<host::IItemRef> reference;
};

class ElementList final : public HostObject, public host::IElementList {
public:
    explicit ElementList(Core& c) : HostObject(c, "ElementList") {}
    void Add(const Ptr<host::IArrayElement>& e, std::int32_t before, std::int32_t after) override;
    // Enumerate returns the vector by value. The caller gets its own vector, but the elements in
    // it are the same shared objects.
    std::vector<Ptr<host::IArrayElement>> Enumerate() override;
    [[nodiscard]] Json ToJson() const override;
    std::vector<Ptr<host::IArrayElement>> items;
};

class ItemArray final : public ItemObject<host::IItemArray> {
public:
    explicit ItemArray(Core& c) : ItemObject(c, "ItemArray", "IItemArray") {}
    void SetLabel(const std::string& text) override;
    Ptr<host::IElementList> Elements() override;
    void SetElements(const Ptr<host::IElementList>& list) override;
    [[nodiscard]] Json ToJson() const override;
    std::optional<std::string> label;
    // elements is null until SetElements stores a list.
    Ptr<host::IElementList> elements;
};

// ---- relations ----------------------------------------------------------------------------

class UnitRelation final : public ItemObject<host::IUnitRelation> {
public:
    explicit UnitRelation(Core& c) : ItemObject(c, "UnitRelation", "IUnitRelation") {}
    void SetUnitVariable(const Ptr<host::IItemRef>& reference) override;
    Ptr<host::IReferenceList> Dependents() override;
    void SetDependents(const Ptr<host::IReferenceList>& list) override;
    [[nodiscard]] Json ToJson() const override;
    // This flag tells a unit variable explicitly set to none from one never set.
    bool unitVariableSet = false;
    Ptr<host::IItemRef> unitVariable;
    Ptr<host::IReferenceList> dependents;
};

class RefreshRelation final : public ItemObject<host::IRefreshRelation> {
public:
    explicit RefreshRelation(Core& c) : ItemObject(c, "RefreshRelation", "IRefreshRelation") {}
    Ptr<host::IReferenceList> WatchItems() override;
    void SetWatchItems(const Ptr<host::IReferenceList>& list) override;
    Ptr<host::IReferenceList> UpdateItems() override;
    void SetUpdateItems(const Ptr<host::IReferenceList>& list) override;
    [[nodiscard]] Json ToJson() const override;
    // The watch and update lists are independent, each null until set.
    Ptr<host::IReferenceList> watchItems, updateItems;
};

class WriteAsOneRelation final : public ItemObject<host::IWriteAsOneRelation> {
public:
    explicit WriteAsOneRelation(Core& c) : ItemObject(c, "WriteAsOneRelation", "IWriteAsOneRelation") {}
    // This relation has no attributes of its own, so its JSON is the common item part alone.
    [[nodiscard]] Json ToJson() const override { return ItemJson(); }
};

// ---- menus and the edit display --------------------------------------------------------------

class MenuItem final : public HostObject, public host::IMenuItem {
public:
    explicit MenuItem(Core& c) : HostObject(c, "MenuItem") {}
    void SetReference(const Ptr<host::IItemRef>& reference) override;
    void SetQualifier(std::int32_t code, Bool16 value) override;
    [[nodiscard]] Json ToJson() const override;
    // This flag tells a reference explicitly set to none from one never set.
    bool referenceSet = false;
    Ptr<host::IItemRef> reference;
    // Qualifiers are kept per code, one value each, ordered by code.
    std::map<std::int32_t, Bool16> qualifiers;
};

class MenuItemList final : public HostObject, public host::IMenuItemList {
public:
    explicit MenuItemList(Core& c) : HostObject(c, "MenuItemList") {}
    void Add(const Ptr<host::IMenuItem>& item, std::int32_t before, std::int32_t after) override;
    [[nodiscard]] Json ToJson() const override;
    std::vector<Ptr<host::IMenuItem>> items;
};

class Menu final : public ItemObject<host::IMenu> {
public:
    explicit Menu(Core& c) : ItemObject(c, "Menu", "IMenu") {}
    void SetLabel(const std::string& text) override;
    Ptr<host::IMenuItemList> Items() override;
    void SetItems(const Ptr<host::IMenuItemList>& list) override;
    [[nodiscard]] Json ToJson() const override;
    std::optional<std::string> label;
    // items is null until SetItems stores a list.
    Ptr<host::IMenuItemList> items;
};

class EditDisplayItem final : public HostObject, public host::IEditDisplayItem {
public:
    explicit EditDisplayItem(Core& c) : HostObject(c, "EditDisplayItem") {}
    void SetReference(const Ptr<host::IItemRef>& reference) override;
    [[nodiscard]] Json ToJson() const override;
    // This flag tells a reference explicitly set to none from one never set.
    bool referenceSet = false;
    Ptr<host::IItemRef> reference;
};

class EditDisplayItemList final : public HostObject, public host::IEditDisplayItemList {
public:
    explicit EditDisplayItemList(Core& c) : HostObject(c, "EditDisplayItemList") {}
    void Add(const Ptr<host::IEditDisplayItem>& item, std::int32_t before, std::int32_t after) override;
    [[nodiscard]] Json ToJson() const override;
    std::vector<Ptr<host::IEditDisplayItem>> items;
};

class EditDisplay final : public ItemObject<host::IEditDisplay> {
public:
    explicit EditDisplay(Core& c) : ItemObject(c, "EditDisplay", "IEditDisplay") {}
    void SetLabel(const std::string& text) override;
    Ptr<host::IEditDisplayItemList> EditItems() override;
    void SetEditItems(const Ptr<host::IEditDisplayItemList>& list) override;
    Ptr<host::IEditDisplayItemList> DisplayItems() override;
    void SetDisplayItems(const Ptr<host::IEditDisplayItemList>& list) override;
    [[nodiscard]] Json ToJson() const override;
    std::optional<std::string> label;
    // The edit and display lists are separate lists of the same type, each null until set.
    Ptr<host::IEditDisplayItemList> editItems, displayItems;
};

// ---- methods ----------------------------------------------------------------------------------

class Method final : public ItemObject<host::IMethod> {
public:
    explicit Method(Core& c) : ItemObject(c, "Method", "IMethod") {}
    void SetLabel(const std::string& text) override;
    void SetHelp(const std::string& text) override;
    void SetValidity(Bool16 value) override;
    [[nodiscard]] Json ToJson() const override;
    std::optional<std::string> label, help;
    // validity is an optional Bool16, so never set is told apart from False.
    std::optional<Bool16> validity;
};

class ByteArray final : public HostObject, public host::IByteArray {
public:
    explicit ByteArray(Core& c) : HostObject(c, "ByteArray") {}
    void SetSize(std::int32_t size) override;
    std::uint8_t Item(std::int32_t index) override;
    [[nodiscard]] Json ToJson() const override;
    // bytes is the byte storage behind SetSize and Item. Item takes a 32-bit index into it.
    std::vector<std::uint8_t> bytes;
};

class KeyedCollection final : public HostObject, public host::IKeyedCollection {
public:
    explicit KeyedCollection(Core& c) : HostObject(c, "KeyedCollection") {}
    void Add(const Variant& item, const std::string& key) override;
    std::int32_t Count() override;
    [[nodiscard]] Json ToJson() const override;
    // Entries are key and value pairs in a vector, so they keep the order they were added in. The
    // container itself does not stop a key from repeating.
    std::vector<std::pair<std::string, Variant>> items;
};

// ---- the component model, the kernel and the error log -------------------------------------

class DDItems final : public HostObject, public host::IDDItems {
public:
    explicit DDItems(Core& c) : HostObject(c, "DDItems") {}
    void Add(const Ptr<host::IDDItem>& item) override;
    Ptr<host::IDDItem> Item(const Ptr<host::IItemRef>& reference) override;
    // items holds the registered items in the order they were added.
    std::vector<Ptr<host::IDDItem>> items;
};

class ErrorLog final : public HostObject, public host::IErrorLog {
public:
    explicit ErrorLog(Core& c) : HostObject(c, "ErrorLog") {}
    void Report(const std::string& line) override;
    // lines holds the reported lines in the order they were reported.
    std::vector<std::string> lines;
};

class ComponentModel final : public HostObject, public host::IComponentModel {
public:
    explicit ComponentModel(Core& c) : HostObject(c, "ComponentModel") {}
    Ptr<host::IDDItems> Items() override;
    Ptr<host::IErrorLog> ErrorLog() override;
    // The context is returned as a host::Object rather than a typed pointer.
    host::Object GetMethodContext(const Ptr<host::IDDItem>& obj, const std::string& name) override;
};

// Kernel resolves references into typed items. The transcript's pause lets the host compute such
// an item for itself without recording or faulting the calls it makes along the way.
class Kernel final : public HostObject, public host::IKernel {
public:
    explicit Kernel(Core& c) : HostObject(c, "Kernel") {}
    Ptr<host::IVariable> GetVariable(const Ptr<host::IItemRef>& reference) override;
    Ptr<host::IItemArray> GetArray(const Ptr<host::IItemRef>& reference) override;
    // The index arrives as a Variant and the result is the generic item view, not a typed one.
    Ptr<host::IDDItem> GetArrayElement(const Ptr<host::IItemArray>& array, const Variant& index) override;
    Ptr<host::IDDItem> GetCollectionMember(const Ptr<host::ICollection>& collection, const Variant& member) override;
    Ptr<host::IMethod> GetMethod(const Ptr<host::IItemRef>& reference) override;
};

}  // namespace memhost
