// A host whose members do nothing: every call only counts itself. Setters drop what they get,
// lists stay empty, each host class has one object that every creation and every getter hands
// out, the kernel hands out one variable without a value, one array and one method and finds no
// array element and no record member. Requests made against it cost what the
// component itself costs. A method run against it takes the answers of a script and keeps the
// values and the abort list that the run's road depends on, as the in-memory host does.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/component.h"

namespace nullhost {

// What one method run is given and keeps, shared by the contexts of the run and its abort methods.
struct MethodState {
    std::deque<host::Variant> answers;
    std::map<std::string, double> values;
    std::vector<host::Ptr<host::IItemRef>> abortList;
    bool aborted = false;
};

class Host {
public:
    Host();  // installs itself as the platform's object factory, for the calling thread
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    [[nodiscard]] host::Ptr<host::IKernel> Kernel() const { return kernel_; }
    [[nodiscard]] host::Ptr<host::IComponentModel> ComponentModel() const { return model_; }
    [[nodiscard]] host::Ptr<host::IItemRefList> List() const;
    // A fresh object of one of the host classes: the Obj of a Compute member.
    [[nodiscard]] host::Object New(const std::string& className) const;
    // The registered method item, the Obj of a method run.
    [[nodiscard]] host::Ptr<host::IDDItem> MethodItem() const;

    MethodState& Method() { return *method_; }

    // Every call made on any object of any null host since the program started.
    static std::size_t Calls();

private:
    std::shared_ptr<MethodState> method_ = std::make_shared<MethodState>();
    host::Ptr<host::IKernel> kernel_;
    host::Ptr<host::IComponentModel> model_;
    host::ObjectFactory previous_;
};

}  // namespace nullhost
