// The four exported entry points of the component.
#include <new>

#include "frame/class_factory.h"
#include "frame/module.h"
#include "frame/registration.h"

namespace {

constexpr std::int32_t kOutOfMemory = static_cast<std::int32_t>(0x8007000Eu);

// Nothing may leave an entry point but a status.
template <class F>
std::int32_t Guarded(F&& body) {
    try {
        return body();
    } catch (const host::Failure& f) {
        return f.Code();
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return host::kFail;
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t DllGetClassObject(
    const host::Guid* clsid, host::Ptr<host::IClassFactory>* factory) {
    if (factory == nullptr) return host::kNoObject;
    factory->reset();
    if (clsid == nullptr) return host::kNoObject;
    return Guarded([&] {
        *factory = frame::GetClassFactory(*clsid);
        return *factory ? host::kOk : host::kClassNotAvailable;
    });
}

extern "C" __attribute__((visibility("default"))) std::int32_t DllCanUnloadNow() {
    return frame::CanUnloadNow() ? host::kOk : host::kFalseStatus;
}

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
    return Guarded([] {
        frame::RegisterServer(host::Registry::Machine(), frame::ComponentFile());
        return host::kOk;
    });
}

extern "C" __attribute__((visibility("default"))) std::int32_t DllUnregisterServer() {
    return Guarded([] {
        frame::UnregisterServer(host::Registry::Machine());
        return host::kOk;
    });
}
