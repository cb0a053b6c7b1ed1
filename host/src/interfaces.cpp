// Out-of-line destructors: each interface has one home, so its type identity is shared by the
// host and every component that it loads.
#include "host/interfaces.h"

#include "host/component.h"

namespace host {

IItemRef::~IItemRef() = default;
IItemRefList::~IItemRefList() = default;
IReferenceList::~IReferenceList() = default;
IDDItem::~IDDItem() = default;
IDDItems::~IDDItems() = default;
IErrorLog::~IErrorLog() = default;
IComponentModel::~IComponentModel() = default;
IKernel::~IKernel() = default;
ITypedItem::~ITypedItem() = default;
IClassFlags::~IClassFlags() = default;
IEnumValue::~IEnumValue() = default;
IOutputClass::~IOutputClass() = default;
IOutputClassList::~IOutputClassList() = default;
IStatusInfo::~IStatusInfo() = default;
IBitEnumValue::~IBitEnumValue() = default;
IIndexValueList::~IIndexValueList() = default;
IVariableType::~IVariableType() = default;
IVariable::~IVariable() = default;
IDataItem::~IDataItem() = default;
IDataItemList::~IDataItemList() = default;
ITransaction::~ITransaction() = default;
ITransactionList::~ITransactionList() = default;
IResponseCode::~IResponseCode() = default;
IResponseCodeList::~IResponseCodeList() = default;
ICommand::~ICommand() = default;
ICollectionMember::~ICollectionMember() = default;
IMemberList::~IMemberList() = default;
ICollection::~ICollection() = default;
IArrayElement::~IArrayElement() = default;
IElementList::~IElementList() = default;
IItemArray::~IItemArray() = default;
IUnitRelation::~IUnitRelation() = default;
IRefreshRelation::~IRefreshRelation() = default;
IWriteAsOneRelation::~IWriteAsOneRelation() = default;
IMenuItem::~IMenuItem() = default;
IMenuItemList::~IMenuItemList() = default;
IMenu::~IMenu() = default;
IEditDisplayItem::~IEditDisplayItem() = default;
IEditDisplayItemList::~IEditDisplayItemList() = default;
IEditDisplay::~IEditDisplay() = default;
IMethod::~IMethod() = default;
IByteArray::~IByteArray() = default;
IKeyedCollection::~IKeyedCollection() = default;
IMethodBuiltins::~IMethodBuiltins() = default;
IMethodBuiltins2::~IMethodBuiltins2() = default;
IPicture::~IPicture() = default;
IKernelInformation::~IKernelInformation() = default;
IDDDataModel::~IDDDataModel() = default;
IClassFactory::~IClassFactory() = default;

}  // namespace host
