#include "frame/class_factory.h"

#include "frame/dd_data_model.h"
#include "frame/identity.h"
#include "frame/kernel_information.h"
#include "frame/module.h"

namespace frame {

host::Object ClassFactory::CreateInstance() {
    return make_();
}

void ClassFactory::LockServer(bool lock) {
    if (lock) {
        AddServerLock();
    } else {
        ReleaseServerLock();
    }
}

namespace {
template <class T>
host::Object Make() {
    return MakeCounted<T>();
}
}  // namespace

host::Ptr<host::IClassFactory> GetClassFactory(const host::Guid& clsid) {
    if (clsid == kClsidKernelInformation) return MakeCounted<ClassFactory>(&Make<KernelInformation>);
    if (clsid == kClsidDDDataModel) return MakeCounted<ClassFactory>(&Make<DDDataModel>);
    return nullptr;
}

}  // namespace frame
