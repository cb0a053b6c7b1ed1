#include "frame/registration.h"

#include "frame/identity.h"
#include "frame/module.h"

namespace frame {
namespace {

// The platform's marshaller for dual automation interfaces.
constexpr std::string_view kAutomationProxyStub = "{00020424-0000-0000-C000-000000000046}";

std::string Key(std::string_view path) {
    return std::string(kClassesRoot) + std::string(path);
}
std::string ClsidKey(const ClassIdentity& c) {
    return Key("CLSID\\" + host::ToString(c.clsid));
}
std::string InterfaceKey(const ClassIdentity& c) {
    return Key("Interface\\" + host::ToString(c.defaultIid));
}
std::string TypeLibKey() {
    return Key("TypeLib\\" + host::ToString(kTypeLibId));
}

}  // namespace

void RegisterServer(host::Registry& registry, const std::string& componentFile) {
    const std::string libId = host::ToString(kTypeLibId);
    const std::string lib = TypeLibKey() + "\\" + std::string(kTypeLibVersion);
    registry.Set(lib, std::string(kProjectName));
    registry.Set(lib + "\\FLAGS", "0");
    registry.Set(lib + "\\HELPDIR", FolderOf(componentFile));
    registry.Set(lib + "\\" + std::string(kTypeLibLocale) + "\\" + std::string(kTypeLibPlatform), componentFile);

    for (const auto& c : kClasses) {
        const std::string progId = ProgId(c);
        registry.Set(Key(progId), progId);
        registry.Set(Key(progId) + "\\Clsid", host::ToString(c.clsid));

        const std::string clsid = ClsidKey(c);
        registry.Set(clsid, progId);
        registry.Set(clsid + "\\InprocServer32", componentFile);
        registry.Set(clsid + "\\InprocServer32\\ThreadingModel", "Apartment");
        registry.Set(clsid + "\\ProgID", progId);
        registry.Set(clsid + "\\TypeLib", libId);
        registry.Set(clsid + "\\Version", std::string(kTypeLibVersion));

        const std::string iface = InterfaceKey(c);
        registry.Set(iface, std::string(c.defaultInterface));
        registry.Set(iface + "\\ProxyStubClsid", std::string(kAutomationProxyStub));
        registry.Set(iface + "\\ProxyStubClsid32", std::string(kAutomationProxyStub));
        registry.Set(iface + "\\TypeLib", libId);
        registry.Set(iface + "\\TypeLib\\Version", std::string(kTypeLibVersion));
    }
}

void UnregisterServer(host::Registry& registry) {
    for (const auto& c : kClasses) {
        registry.Remove(Key(ProgId(c)));
        registry.Remove(ClsidKey(c));
        registry.Remove(InterfaceKey(c));
    }
    registry.Remove(TypeLibKey());
}

}  // namespace frame
