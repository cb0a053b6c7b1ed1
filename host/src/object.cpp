#include "host/object.h"

#include <utility>

namespace host {

IObject::~IObject() = default;

namespace {
ObjectFactory& Factory() {
    static ObjectFactory factory;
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
