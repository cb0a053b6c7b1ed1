#include "recipes/record.h"

#include <string>

namespace recipes {

using host::Need;

Ptr<host::ICollection> ComputeCollection(const CollectionDesc& d, const Ptr<host::IKernel>& kernel,
                                         const Ptr<host::IComponentModel>& model, Ptr<host::ICollection>& obj) {
    Need(obj, "record object to fill");
    if (d.label) obj->SetLabel(std::string(*d.label));
    if (d.help) obj->SetHelp(std::string(*d.help));
    obj->SetMembers(host::Create<host::IMemberList>("MemberList"));
    for (const auto& m : d.members) {
        auto member = host::Create<host::ICollectionMember>("CollectionMember");
        member->SetName(std::string(m.name));
        if (auto reference = ReferenceFor(m.target, UseSite::CollectionMember, kernel, model))
            member->SetReference(*reference);
        member->SetDescription(std::string(m.description));
        member->SetHelp(std::string(m.help));
        Need(obj->Members(), "member list of a record")->Add(member);
    }
    return obj;
}

}  // namespace recipes
