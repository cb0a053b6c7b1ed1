#include "ddhost/library.h"

#include <dlfcn.h>

#include <filesystem>

#include "ddhost/errors.h"
#include "frame/identity.h"

namespace ddhost {

std::string DefaultComponentPath() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "lib/KVQPLNX73915468.so";
    return (self.parent_path() / DDHOST_COMPONENT_FROM_HERE).lexically_normal().string();
}

Library::Library(const std::string& path) : path_(path) {
    if (!std::filesystem::exists(path)) throw RunError("no component at " + path);
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        throw RunError("cannot load the component " + path + ": " + (why ? why : "unknown reason"));
    }
    getClassObject_ = reinterpret_cast<host::DllGetClassObjectFn>(dlsym(handle_, "DllGetClassObject"));
    if (getClassObject_ == nullptr) {
        dlclose(handle_);
        throw RunError("the component " + path + " exports no DllGetClassObject");
    }
}

// As the platform does: the component is unloaded only when it says that nothing of it is in use.
Library::~Library() {
    auto canUnloadNow = reinterpret_cast<host::DllCanUnloadNowFn>(dlsym(handle_, "DllCanUnloadNow"));
    if (canUnloadNow != nullptr && canUnloadNow() == host::kOk) dlclose(handle_);
}

template <class I>
host::Ptr<I> Library::New(const host::Guid& clsid, const char* className) {
    host::Ptr<host::IClassFactory> factory;
    const auto status = getClassObject_(&clsid, &factory);
    if (status != host::kOk || !factory)
        throw RunError(std::string("the component hands out no class factory for ") + className + " " +
                       host::ToString(clsid) + " (status " + Hex(status) + ")");
    auto object = host::As<I>(factory->CreateInstance());
    if (!object) throw RunError(std::string("the component's ") + className + " object does not answer its interface");
    return object;
}

host::Ptr<host::IKernelInformation> Library::NewKernelInformation() {
    return New<host::IKernelInformation>(frame::kClsidKernelInformation, "KernelInformation");
}

host::Ptr<host::IDDDataModel> Library::NewDataModel() {
    return New<host::IDDDataModel>(frame::kClsidDDDataModel, "DDDataModel");
}

}  // namespace ddhost
