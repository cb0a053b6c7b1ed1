// The component as a host meets it: a shared library opened with dlopen, its class factories
// reached through the exported DllGetClassObject.
#pragma once

#include <string>

#include "host/component.h"

namespace ddhost {

// The component built next to this program.
std::string DefaultComponentPath();

class Library {
public:
    explicit Library(const std::string& path);  // RunError when it cannot be opened
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // New objects of the two public classes; RunError when the component does not hand them out.
    host::Ptr<host::IKernelInformation> NewKernelInformation();
    host::Ptr<host::IDDDataModel> NewDataModel();

private:
    template <class I>
    host::Ptr<I> New(const host::Guid& clsid, const char* className);

    std::string path_;
    void* handle_ = nullptr;
    host::DllGetClassObjectFn getClassObject_ = nullptr;
};

}  // namespace ddhost
