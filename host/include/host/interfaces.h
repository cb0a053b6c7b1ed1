// The host's interfaces: the component-model library and the library of DD item types.
// A property read is Name(), a write SetName(...); an indexed property takes its index
// first. Every member either returns or throws host::Failure.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/codes.h"
#include "host/object.h"
#include "host/variant.h"

namespace host {

class IDDItem;
class IVariable;
class IItemArray;
class ICollection;
class IMethod;
class IErrorLog;
class IDDItems;
class IKeyedCollection;

template <class T>
using Ptr = std::shared_ptr<T>;

// ---- item references and lists --------------------------------------------------------

class IItemRef : public virtual IObject {
public:
    ~IItemRef() override;
    virtual void Init(const std::string& name, std::int32_t kind) = 0;
    virtual std::string Name() = 0;
    virtual std::int32_t Kind() = 0;
};

// CommandList and RelationList: Add(item, 0, 0) appends at the end.
class IItemRefList : public virtual IObject {
public:
    ~IItemRefList() override;
    virtual void Add(const Ptr<IItemRef>& item, std::int32_t before, std::int32_t after) = 0;
};

// An ordered list of item references, used by both relations.
class IReferenceList : public virtual IObject {
public:
    ~IReferenceList() override;
    virtual void Add(const Ptr<IItemRef>& item) = 0;  // appends
};

// ---- the generic item view and the component model -------------------------------------

class IDDItem : public virtual IObject {
public:
    ~IDDItem() override;
    virtual Ptr<IItemRef> Reference() = 0;
    virtual Ptr<IVariable> AsVariable() = 0;
    virtual Ptr<IItemArray> AsArray() = 0;
    virtual Ptr<ICollection> AsCollection() = 0;
    virtual Ptr<IMethod> AsMethod() = 0;
};

// The component model's item container.
class IDDItems : public virtual IObject {
public:
    ~IDDItems() override;
    virtual void Add(const Ptr<IDDItem>& item) = 0;
    // The registered item that the reference names; no object when none.
    virtual Ptr<IDDItem> Item(const Ptr<IItemRef>& reference) = 0;
};

class IErrorLog : public virtual IObject {
public:
    ~IErrorLog() override;
    virtual void Report(const std::string& line) = 0;
};

class IComponentModel : public virtual IObject {
public:
    ~IComponentModel() override;
    virtual Ptr<IDDItems> Items() = 0;
    virtual Ptr<IErrorLog> ErrorLog() = 0;
    // The method execution context of one run; it answers IMethodBuiltins and IMethodBuiltins2.
    virtual Object GetMethodContext(const Ptr<IDDItem>& obj, const std::string& name) = 0;
};

// Resolves live items by reference.
class IKernel : public virtual IObject {
public:
    ~IKernel() override;
    virtual Ptr<IVariable> GetVariable(const Ptr<IItemRef>& reference) = 0;
    virtual Ptr<IItemArray> GetArray(const Ptr<IItemRef>& reference) = 0;
    // The element's generic item; no object when the array holds no element for the index.
    virtual Ptr<IDDItem> GetArrayElement(const Ptr<IItemArray>& array, const Variant& index) = 0;
    // The member's generic item; no object when the record has no member of that name.
    virtual Ptr<IDDItem> GetCollectionMember(const Ptr<ICollection>& collection, const Variant& member) = 0;
    virtual Ptr<IMethod> GetMethod(const Ptr<IItemRef>& reference) = 0;
};

// Every typed item object: its reference (set at registration) and its generic view.
class ITypedItem : public virtual IObject {
public:
    ~ITypedItem() override;
    virtual void SetReference(const Ptr<IItemRef>& reference) = 0;
    virtual Ptr<IDDItem> Item() = 0;
};

// ---- variables ------------------------------------------------------------------------

class IClassFlags : public virtual IObject {
public:
    ~IClassFlags() override;
    virtual void SetFlag(std::int32_t index, Bool16 value) = 0;
};

class IEnumValue : public virtual IObject {
public:
    ~IEnumValue() override;
    virtual void SetValue(std::int32_t value) = 0;
    virtual std::string Description() = 0;
    virtual void SetDescription(const std::string& text) = 0;
    virtual void SetHelp(const std::string& text) = 0;
};

class IOutputClass : public virtual IObject {
public:
    ~IOutputClass() override;
    virtual void SetKind(std::int32_t kind) = 0;
    virtual void SetFlag(std::int32_t index, Bool16 value) = 0;
};

class IOutputClassList : public virtual IObject {
public:
    ~IOutputClassList() override;
    virtual void Add(const Ptr<IOutputClass>& outputClass) = 0;  // appends
};

class IStatusInfo : public virtual IObject {
public:
    ~IStatusInfo() override;
    virtual Ptr<IOutputClassList> OutputClasses() = 0;
    virtual void SetOutputClasses(const Ptr<IOutputClassList>& list) = 0;
    virtual void SetStatusClass(std::int32_t index, Bool16 value) = 0;
};

class IBitEnumValue : public virtual IObject {
public:
    ~IBitEnumValue() override;
    virtual void SetValue(std::int32_t bit) = 0;
    virtual void SetDescription(const std::string& text) = 0;
    virtual void SetHelp(const std::string& text) = 0;
    virtual void SetActions(const Ptr<IItemRef>& actions) = 0;
    virtual void SetClass(const Ptr<IClassFlags>& flags) = 0;
    virtual Ptr<IStatusInfo> StatusInfo() = 0;
    virtual void SetStatusInfo(const Ptr<IStatusInfo>& info) = 0;
};

class IIndexValueList : public virtual IObject {
public:
    ~IIndexValueList() override;
    virtual void Add(const Variant& value) = 0;  // appends
};

class IVariableType : public virtual IObject {
public:
    ~IVariableType() override;
    virtual void SetTypeCode(std::int32_t code) = 0;
    virtual void SetSize(std::int16_t size) = 0;
    virtual void SetScalingFactor(const Variant& factor) = 0;
    virtual void SetDisplayFormat(const std::string& format) = 0;
    virtual void SetEditFormat(const std::string& format) = 0;
    virtual void SetArithmeticFlag(Bool16 flag) = 0;
    virtual void SetMinValue(std::int32_t index, const Variant& limit) = 0;
    virtual void SetMaxValue(std::int32_t index, const Variant& limit) = 0;
    virtual void SetMaxEnumValue(std::int32_t value) = 0;
    virtual void SetMaxBitValue(std::int32_t bit) = 0;
    virtual Ptr<IEnumValue> EnumValue(std::int32_t value) = 0;
    virtual void SetEnumValue(std::int32_t value, const Ptr<IEnumValue>& entry) = 0;
    virtual void SetBitEnumValue(std::int32_t bit, const Ptr<IBitEnumValue>& entry) = 0;
    virtual Ptr<IItemArray> IndexedArray() = 0;
    virtual void SetIndexedArray(const Ptr<IItemArray>& array) = 0;
    virtual Ptr<IIndexValueList> IndexValues() = 0;
    virtual void SetIndexValues(const Ptr<IIndexValueList>& list) = 0;
};

class IVariable : public ITypedItem {
public:
    ~IVariable() override;
    virtual void SetLabel(const std::string& text) = 0;
    virtual void SetHelp(const std::string& text) = 0;
    virtual Ptr<IClassFlags> Class() = 0;
    virtual void SetHandling(std::int32_t index, Bool16 value) = 0;
    virtual Ptr<IVariableType> Type() = 0;
    virtual void SetType(const Ptr<IVariableType>& type) = 0;
    virtual void SetConstantUnit(const std::string& text) = 0;
    virtual void SetValidity(Bool16 value) = 0;
    virtual Variant Value() = 0;
};

// ---- commands -------------------------------------------------------------------------

class IDataItem : public virtual IObject {
public:
    ~IDataItem() override;
    virtual void SetKind(std::int32_t kind) = 0;
    virtual void SetReference(const Ptr<IItemRef>& reference) = 0;  // null: an empty reference
    virtual void SetValue(const Variant& value) = 0;
    virtual void SetMask(std::int32_t mask) = 0;
    virtual void SetInfo(Bool16 value) = 0;
    virtual void SetIndex(Bool16 value) = 0;
};

// Positional add: (item, 0, 0) appends at the end, (item, 1, 0) inserts in front.
class IDataItemList : public virtual IObject {
public:
    ~IDataItemList() override;
    virtual void Add(const Ptr<IDataItem>& item, std::int32_t before, std::int32_t after) = 0;
};

class ITransaction : public virtual IObject {
public:
    ~ITransaction() override;
    virtual void SetNumber(std::int32_t number) = 0;
    virtual Ptr<IDataItemList> Request() = 0;
    virtual void SetRequest(const Ptr<IDataItemList>& list) = 0;
    virtual Ptr<IDataItemList> Reply() = 0;
    virtual void SetReply(const Ptr<IDataItemList>& list) = 0;
};

class ITransactionList : public virtual IObject {
public:
    ~ITransactionList() override;
    virtual void Add(const Ptr<ITransaction>& transaction) = 0;  // appends
};

class IResponseCode : public virtual IObject {
public:
    ~IResponseCode() override;
    virtual void SetNumber(std::int32_t number) = 0;
    virtual void SetType(std::int32_t type) = 0;
    virtual void SetDescription(const std::string& text) = 0;
    virtual void SetHelp(const std::string& text) = 0;
};

class IResponseCodeList : public virtual IObject {
public:
    ~IResponseCodeList() override;
    virtual void Add(const Ptr<IResponseCode>& code) = 0;  // appends
};

class ICommand : public ITypedItem {
public:
    ~ICommand() override;
    virtual void SetNumber(std::int32_t number) = 0;
    virtual void SetOperation(std::int32_t operation) = 0;
    virtual Ptr<ITransactionList> Transactions() = 0;
    virtual Ptr<IResponseCodeList> ResponseCodes() = 0;
    virtual void SetResponseCodes(const Ptr<IResponseCodeList>& list) = 0;
};

// ---- records and arrays ---------------------------------------------------------------

class ICollectionMember : public virtual IObject {
public:
    ~ICollectionMember() override;
    virtual void SetName(const std::string& name) = 0;
    virtual void SetReference(const Ptr<IItemRef>& reference) = 0;
    virtual void SetDescription(const std::string& text) = 0;
    virtual void SetHelp(const std::string& text) = 0;
};

class IMemberList : public virtual IObject {
public:
    ~IMemberList() override;
    virtual void Add(const Ptr<ICollectionMember>& member) = 0;  // appends
};

class ICollection : public ITypedItem {
public:
    ~ICollection() override;
    virtual void SetLabel(const std::string& text) = 0;
    virtual void SetHelp(const std::string& text) = 0;
    virtual Ptr<IMemberList> Members() = 0;
    virtual void SetMembers(const Ptr<IMemberList>& list) = 0;
};

class IArrayElement : public virtual IObject {
public:
    ~IArrayElement() override;
    virtual std::int16_t Index() = 0;
    virtual void SetIndex(std::int16_t index) = 0;
    virtual void SetReference(const Ptr<IItemRef>& reference) = 0;
    virtual void SetDescription(const std::string& text) = 0;
    virtual void SetHelp(const std::string& text) = 0;
};

// Positional add: (element, 0, 0) appends at the end.
class IElementList : public virtual IObject {
public:
    ~IElementList() override;
    virtual void Add(const Ptr<IArrayElement>& element, std::int32_t before, std::int32_t after) = 0;
    // Enumeration: the elements in list order.
    virtual std::vector<Ptr<IArrayElement>> Enumerate() = 0;
};

class IItemArray : public ITypedItem {
public:
    ~IItemArray() override;
    virtual void SetLabel(const std::string& text) = 0;
    virtual Ptr<IElementList> Elements() = 0;
    virtual void SetElements(const Ptr<IElementList>& list) = 0;
};

// ---- relations ------------------------------------------------------------------------

class IUnitRelation : public ITypedItem {
public:
    ~IUnitRelation() override;
    virtual void SetUnitVariable(const Ptr<IItemRef>& reference) = 0;
    virtual Ptr<IReferenceList> Dependents() = 0;
    virtual void SetDependents(const Ptr<IReferenceList>& list) = 0;
};

class IRefreshRelation : public ITypedItem {
public:
    ~IRefreshRelation() override;
    virtual Ptr<IReferenceList> WatchItems() = 0;
    virtual void SetWatchItems(const Ptr<IReferenceList>& list) = 0;
    virtual Ptr<IReferenceList> UpdateItems() = 0;
    virtual void SetUpdateItems(const Ptr<IReferenceList>& list) = 0;
};

// Declared, never filled: this device has no write-as-one relations.
class IWriteAsOneRelation : public ITypedItem {
public:
    ~IWriteAsOneRelation() override;
};

// ---- menus and the edit display -------------------------------------------------------

class IMenuItem : public virtual IObject {
public:
    ~IMenuItem() override;
    virtual void SetReference(const Ptr<IItemRef>& reference) = 0;
    virtual void SetQualifier(std::int32_t code, Bool16 value) = 0;
};

// Positional add: (item, 0, 0) appends at the end, (item, 1, 0) inserts in front.
class IMenuItemList : public virtual IObject {
public:
    ~IMenuItemList() override;
    virtual void Add(const Ptr<IMenuItem>& item, std::int32_t before, std::int32_t after) = 0;
};

class IMenu : public ITypedItem {
public:
    ~IMenu() override;
    virtual void SetLabel(const std::string& text) = 0;
    virtual Ptr<IMenuItemList> Items() = 0;
    virtual void SetItems(const Ptr<IMenuItemList>& list) = 0;
};

class IEditDisplayItem : public virtual IObject {
public:
    ~IEditDisplayItem() override;
    virtual void SetReference(const Ptr<IItemRef>& reference) = 0;
};

// Positional add: (item, 0, 0) appends at the end, (item, 1, 0) inserts in front.
class IEditDisplayItemList : public virtual IObject {
public:
    ~IEditDisplayItemList() override;
    virtual void Add(const Ptr<IEditDisplayItem>& item, std::int32_t before, std::int32_t after) = 0;
};

class IEditDisplay : public ITypedItem {
public:
    ~IEditDisplay() override;
    virtual void SetLabel(const std::string& text) = 0;
    virtual Ptr<IEditDisplayItemList> EditItems() = 0;
    virtual void SetEditItems(const Ptr<IEditDisplayItemList>& list) = 0;
    virtual Ptr<IEditDisplayItemList> DisplayItems() = 0;
    virtual void SetDisplayItems(const Ptr<IEditDisplayItemList>& list) = 0;
};

// ---- methods --------------------------------------------------------------------------

class IMethod : public ITypedItem {
public:
    ~IMethod() override;
    virtual void SetLabel(const std::string& text) = 0;
    virtual void SetHelp(const std::string& text) = 0;
    virtual void SetValidity(Bool16 value) = 0;
};

// The three-byte command status of a method body.
class IByteArray : public virtual IObject {
public:
    ~IByteArray() override;
    virtual void SetSize(std::int32_t size) = 0;
    virtual std::uint8_t Item(std::int32_t index) = 0;
};

// The platform's ordered collection with optional string keys.
class IKeyedCollection : public virtual IObject {
public:
    ~IKeyedCollection() override;
    virtual void Add(const Variant& item, const std::string& key) = 0;  // appends
    virtual std::int32_t Count() = 0;
};

// The method execution context of one run of a method: the DD builtins. `ids` is a Variant
// passed by reference: the Integer 0, or the body's id array (a Long array by reference).
class IMethodBuiltins : public virtual IObject {
public:
    ~IMethodBuiltins() override;
    virtual Bool16 Aborted() = 0;
    virtual std::vector<Ptr<IItemRef>> AbortMethods() = 0;
    virtual void SetStatusHandling(std::uint8_t mask, std::int32_t action) = 0;
    virtual void SetResponseCodeHandling(std::int32_t action) = 0;
    virtual void SetNoResponseHandling(std::int32_t action) = 0;
    virtual void SetXmtrStatusHandling(std::uint8_t mask, std::int32_t action) = 0;
    virtual void SetXmtrResponseCodeHandling(std::int32_t action) = 0;
    virtual void SetXmtrDataHandling(std::int32_t action) = 0;
    virtual std::int32_t Acknowledge(const std::string& prompt, Variant& ids) = 0;
    virtual Bool16 AddAbortMethod(const std::string& name) = 0;
    virtual Bool16 AssignFloat(const std::string& name, float value) = 0;
    virtual void Delay(std::int32_t seconds, const std::string& prompt, Variant& ids) = 0;
    virtual void DisplayResponseStatus(std::int32_t command, std::int16_t code) = 0;
    virtual Bool16 PutFloatValue(const std::string& name, float value) = 0;
    virtual double GetFloatValue(const std::string& name) = 0;
    virtual std::int16_t GetIntValue(const std::string& name) = 0;
    virtual std::int32_t GetDevVarValue(const std::string& prompt, Variant& ids, const std::string& name) = 0;
    virtual std::int32_t GetLocalVarValue(const std::string& prompt, Variant& ids, float& local) = 0;
    virtual Bool16 PutIntValue(const std::string& name, std::int16_t value) = 0;
    virtual void ProcessAbort() = 0;
    virtual Bool16 RemoveAbortMethod(const std::string& name) = 0;
    virtual void RemoveAllAbortMethods() = 0;
    virtual std::int32_t SelectFromList(const std::string& prompt, Variant& ids, const std::string& options) = 0;
    virtual std::int32_t Send(std::int32_t command, Ptr<IByteArray>& status) = 0;
    virtual std::int32_t SendCommand(std::int32_t command) = 0;
    virtual std::int32_t SendTrans(std::int32_t command, std::int32_t transaction, Ptr<IByteArray>& status) = 0;
    virtual std::int16_t GetItemId(const std::string& name) = 0;
    virtual void SetLocals(Ptr<IKeyedCollection>& locals) = 0;
};

// A second interface that the method execution context must answer; never called.
class IMethodBuiltins2 : public virtual IObject {
public:
    ~IMethodBuiltins2() override;
};

// ---- the platform's picture object ----------------------------------------------------

// An icon loaded as a picture: width, height and pixels, row by row from the top, as
// 0xAARRGGBB (alpha 0 where the transparency mask is set).
class IPicture : public virtual IObject {
public:
    ~IPicture() override;
    virtual std::int32_t Width() = 0;
    virtual std::int32_t Height() = 0;
    virtual std::vector<std::uint32_t> Pixels() = 0;
};

}  // namespace host

namespace host {
// The platform's picture loading: a new picture object of the given size and pixels.
Ptr<IPicture> MakePicture(std::int32_t width, std::int32_t height, std::vector<std::uint32_t> pixels);
}  // namespace host
