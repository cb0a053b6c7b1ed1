#include "frame/identity.h"

namespace frame {

std::string ProgId(const ClassIdentity& c) {
    std::string id(kProjectName);
    id += '.';
    id += c.name;
    return id;
}

std::array<std::uint8_t, 16> GuidBytes(const host::Guid& g) {
    std::array<std::uint8_t, 16> b{};
    for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(g.data1 >> (8 * i));
    for (int i = 0; i < 2; ++i) b[4 + i] = static_cast<std::uint8_t>(g.data2 >> (8 * i));
    for (int i = 0; i < 2; ++i) b[6 + i] = static_cast<std::uint8_t>(g.data3 >> (8 * i));
    for (int i = 0; i < 8; ++i) b[8 + i] = g.data4[i];
    return b;
}

IidResource IidResourceOf(const host::Guid& iid) {
    IidResource r{16, 0, 0, 0};
    const auto bytes = GuidBytes(iid);
    for (std::size_t i = 0; i < bytes.size(); ++i) r[4 + i] = bytes[i];
    return r;
}

const IidResource* FindIidResource(std::string_view type) {
    static const IidResource kernelInformation = IidResourceOf(kIid_KernelInformation);
    static const IidResource ddDataModel = IidResourceOf(kIid_DDDataModel);
    if (type == "_IID_KERNELINFORMATION") return &kernelInformation;
    if (type == "_IID_DDDATAMODEL") return &ddDataModel;
    return nullptr;
}

}  // namespace frame
