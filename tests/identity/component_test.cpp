// The component as a host meets it: loaded from its file, reached through its four entry points.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/class_factory.h"
#include "frame/identity.h"
#include "frame/module.h"
#include "frame/registration.h"

namespace {

class LoadedComponent : public ::testing::Test {
protected:
    void SetUp() override {
        handle_ = dlopen(K4T7_COMPONENT_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        getClassObject_ = Find<host::DllGetClassObjectFn>("DllGetClassObject");
        canUnloadNow_ = Find<host::DllCanUnloadNowFn>("DllCanUnloadNow");
        register_ = Find<host::DllRegisterServerFn>("DllRegisterServer");
        unregister_ = Find<host::DllUnregisterServerFn>("DllUnregisterServer");
    }
    void TearDown() override {
        if (handle_ != nullptr) {
            ASSERT_EQ(canUnloadNow_(), host::kOk) << "a test left an object of the component alive";
            dlclose(handle_);
        }
    }

    template <class Fn>
    Fn Find(const char* name) {
        auto* sym = dlsym(handle_, name);
        EXPECT_NE(sym, nullptr) << name;
        return reinterpret_cast<Fn>(sym);
    }

    host::Ptr<host::IClassFactory> Factory(const host::Guid& clsid) {
        host::Ptr<host::IClassFactory> factory;
        EXPECT_EQ(getClassObject_(&clsid, &factory), host::kOk);
        return factory;
    }

    void* handle_ = nullptr;
    host::DllGetClassObjectFn getClassObject_ = nullptr;
    host::DllCanUnloadNowFn canUnloadNow_ = nullptr;
    host::DllRegisterServerFn register_ = nullptr;
    host::DllUnregisterServerFn unregister_ = nullptr;
};

TEST_F(LoadedComponent, HandsOutBothClassesByClassIdentifier) {
    {
        auto info = host::As<host::IKernelInformation>(Factory(frame::kClsidKernelInformation)->CreateInstance());
        ASSERT_TRUE(info);
        EXPECT_EQ(info->DeviceName(), host::BStr("K4T7 V09.02"));
        EXPECT_EQ(std::filesystem::path(info->ServerPath().value()),
                  std::filesystem::absolute(K4T7_COMPONENT_PATH).lexically_normal().parent_path());

        auto factory = Factory(frame::kClsidDDDataModel);
        auto a = factory->CreateInstance(), b = factory->CreateInstance();
        EXPECT_TRUE(host::As<host::IDDDataModel>(a));
        EXPECT_NE(a, b);  // every request makes a new object
    }
    EXPECT_EQ(canUnloadNow_(), host::kOk);
}

TEST_F(LoadedComponent, UnknownClassOrMissingArgumentGivesNoFactory) {
    const host::Guid unknown = frame::kIid_KernelInformation;  // an interface, not a class
    host::Ptr<host::IClassFactory> factory = frame::GetClassFactory(frame::kClsidDDDataModel);  // filled beforehand
    EXPECT_EQ(getClassObject_(&unknown, &factory), host::kClassNotAvailable);
    EXPECT_EQ(factory, nullptr);
    EXPECT_EQ(getClassObject_(nullptr, &factory), host::kNoObject);
    EXPECT_EQ(getClassObject_(&unknown, nullptr), host::kNoObject);
}

TEST_F(LoadedComponent, StaysLoadedWhileAnObjectFactoryOrLockLives) {
    auto factory = Factory(frame::kClsidKernelInformation);
    EXPECT_EQ(canUnloadNow_(), host::kFalseStatus);  // the factory itself
    auto object = factory->CreateInstance();
    factory->LockServer(true);
    factory.reset();
    EXPECT_EQ(canUnloadNow_(), host::kFalseStatus);  // the object and the lock
    object.reset();
    EXPECT_EQ(canUnloadNow_(), host::kFalseStatus);  // the lock
    Factory(frame::kClsidKernelInformation)->LockServer(false);
    EXPECT_EQ(canUnloadNow_(), host::kOk);
}

TEST_F(LoadedComponent, RegistersAndUnregistersItself) {
    auto& registry = host::Registry::Machine();
    const std::string root(frame::kClassesRoot);
    const std::string file = std::filesystem::absolute(K4T7_COMPONENT_PATH).lexically_normal().string();
    const std::string libId = host::ToString(frame::kTypeLibId);

    ASSERT_EQ(register_(), host::kOk);
    for (const auto& c : frame::kClasses) {
        const std::string progId = "KVQPLNX73915468." + std::string(c.name);
        const std::string clsid = root + "CLSID\\" + host::ToString(c.clsid);
        EXPECT_EQ(registry.Get(clsid + "\\InprocServer32"), file);
        EXPECT_EQ(registry.Get(clsid + "\\InprocServer32\\ThreadingModel"), "Apartment");
        EXPECT_EQ(registry.Get(clsid + "\\ProgID"), progId);
        EXPECT_EQ(registry.Get(clsid + "\\TypeLib"), libId);
        EXPECT_EQ(registry.Get(root + progId + "\\Clsid"), host::ToString(c.clsid));
        EXPECT_EQ(registry.Get(root + "Interface\\" + host::ToString(c.defaultIid)), std::string(c.defaultInterface));
    }
    EXPECT_EQ(registry.Get(root + "TypeLib\\" + libId + "\\1.0\\0\\win32"), file);
    EXPECT_EQ(registry.Get(root + "TypeLib\\" + libId + "\\1.0"), "KVQPLNX73915468");

    registry.Set(root + "CLSID\\{neighbour}", "another component");
    ASSERT_EQ(unregister_(), host::kOk);
    const auto left = registry.Below(root.substr(0, root.size() - 1));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->first, root + "CLSID\\{neighbour}");
    registry.Remove(root + "CLSID\\{neighbour}");
}

}  // namespace
