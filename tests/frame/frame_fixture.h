// A host with the component's data model, and transcripts in a form that tests can spell out.
#pragma once

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "frame/dd_data_model.h"
#include "memhost/host.h"

namespace frametest {

using host::Ptr;

// The tag of a host object, "Variable#12".
inline std::string TagOf(const std::shared_ptr<host::IObject>& o) {
    auto h = std::dynamic_pointer_cast<memhost::HostObject>(o);
    return h ? h->Tag() : std::string("null");
}

inline std::vector<std::string> Normalize(const std::vector<std::string>& lines,
                                          const std::map<std::string, std::string>& roles) {
    return memhost::Renumber(lines, roles);
}

// One host, the component's data model on it, and the arguments the host passes.
struct Frame {
    memhost::Host h;
    std::shared_ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();
    Ptr<host::IKernel> k = h.Kernel();
    Ptr<host::IComponentModel> cm = h.ComponentModel();
    Ptr<host::IItemRefList> commands = h.commandList;
    Ptr<host::IItemRefList> relations = h.relationList;

    // The host's own objects, named by their role.
    [[nodiscard]] std::map<std::string, std::string> Roles() const {
        return {{TagOf(k), "Kernel"},
                {TagOf(cm), "ComponentModel"},
                {h.Items().Tag(), "Items"},
                {TagOf(commands), "CommandList"},
                {TagOf(relations), "RelationList"}};
    }
    [[nodiscard]] std::vector<std::string> Lines() { return Normalize(h.Log().Lines(), Roles()); }

    // What a registered item carries: its reference with name and kind, read without recording.
    struct Registered {
        std::string name;
        std::int32_t kind = -1;
        Ptr<host::IItemRef> reference;
    };
    Registered Read(const Ptr<host::IDDItem>& item) {
        memhost::Transcript::PauseScope quiet(h.Log());
        Registered r{"", -1, item->Reference()};
        if (auto ref = std::dynamic_pointer_cast<memhost::ItemRef>(r.reference)) {
            r.name = ref->name.value_or("");
            r.kind = ref->kind.value_or(-1);
        }
        return r;
    }

    // Registers every item so that the kernel can resolve names, then forgets the transcript.
    void RegisterAll() {
        h.SetModel(model);
        h.RegisterAll();
        h.Log().Clear();
    }
};

}  // namespace frametest
