#include "host/object.h"

#include <utility>

namespace host {

IObject::~IObject() = default;

namespace {
// One factory per thread: a host installs its factory on the thread of its apartment, and the
// component creates objects on the thread that called it, so two hosts in two threads each get
// their own objects and never share a factory.
ObjectFactory& Factory() {
    thread_local ObjectFactory factory;
    return factory;
}
}  // namespace

ObjectFactory SetObjectFactory(ObjectFactory factory) {
    return std::exchange(Factory(), std::move(factory));
}

Object CreateObject(const std::string& className) {
    const auto& factory = Factory();
    if (!factory) throw Failure(kFail, "no object factory: cannot create " + className);
    auto obj = factory(className);
    if (!obj) throw Failure(kNoObject, "no object created for class " + className);
    return obj;
}

}  // namespace host
