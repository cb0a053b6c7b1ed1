// The class factories of the component's two public classes.
#pragma once

#include "host/component.h"

namespace frame {

// Makes a new object of one class on every request; each object is counted while it lives.
class ClassFactory final : public host::IClassFactory {
public:
    using Maker = host::Object (*)();
    explicit ClassFactory(Maker make) : make_(make) {}
    host::Object CreateInstance() override;
    void LockServer(bool lock) override;

private:
    Maker make_;
};

// A new class factory for the class with this identifier; null when the component has no such class.
host::Ptr<host::IClassFactory> GetClassFactory(const host::Guid& clsid);

}  // namespace frame
