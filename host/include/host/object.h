// The root of every host object, and the platform's object creation by class name.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/failure.h"

namespace host {

// Every host object derives from IObject and is held through std::shared_ptr; an absent
// object is a null pointer. Asking an object for another interface is a dynamic cast.
class IObject {
public:
    virtual ~IObject();
    IObject() = default;
    IObject(const IObject&) = delete;
    IObject& operator=(const IObject&) = delete;
};
using Object = std::shared_ptr<IObject>;

// Asks an object for one of its interfaces; null when it does not answer it.
template <class I>
std::shared_ptr<I> As(const std::shared_ptr<IObject>& o) {
    return std::dynamic_pointer_cast<I>(o);
}

// The platform's component mechanism: the host installs a factory, and every creation of
// a host object by class name goes through it. A creation is a host operation: it can
// fail, and the host may record it.
using ObjectFactory = std::function<Object(const std::string& className)>;

// Installs the factory (a null function removes it) and returns the one it replaced. The
// factory belongs to the calling thread, the thread of the host's apartment: creations made on
// that thread go through it, and a host on another thread installs its own.
ObjectFactory SetObjectFactory(ObjectFactory factory);

// Creates an object of a host class. Fails when no factory is installed, when the factory
// fails, or when it hands back no object.
Object CreateObject(const std::string& className);

// Creates an object of a host class and asks it for interface I; fails when it does not answer.
template <class I>
std::shared_ptr<I> Create(const std::string& className) {
    auto obj = CreateObject(className);
    auto p = As<I>(obj);
    if (!p) throw Failure(kNoInterface, "class " + className + " does not answer the interface asked for");
    return p;
}

}  // namespace host
