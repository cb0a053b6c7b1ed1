// The component's identity in the platform's component mechanism: the type library, the two
// public classes with their default interfaces, the host interfaces they implement, and the
// _IID_ resources that carry the default interfaces' identifiers.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/component.h"

namespace frame {

// A GUID from its registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; a malformed text does
// not compile where a constant is made from it.
constexpr host::Guid ParseGuid(std::string_view text) {
    if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' ||
        text[19] != '-' || text[24] != '-')
        throw std::invalid_argument("malformed GUID");
    std::size_t at = 1;
    auto hex = [&](int digits) {
        std::uint64_t v = 0;
        for (int i = 0; i < digits; ++i, ++at) {
            if (text[at] == '-') ++at;
            const char c = text[at];
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) throw std::invalid_argument("malformed GUID");
            v = v * 16 + static_cast<std::uint64_t>(d);
        }
        return v;
    };
    host::Guid g{};
    g.data1 = static_cast<std::uint32_t>(hex(8));
    g.data2 = static_cast<std::uint16_t>(hex(4));
    g.data3 = static_cast<std::uint16_t>(hex(4));
    for (auto& b : g.data4) b = static_cast<std::uint8_t>(hex(2));
    return g;
}

inline constexpr std::string_view kProjectName = "KVQPLNX73915468";

// The type library: version 1.0, locale 0 (neutral), 32-bit Windows.
inline constexpr host::Guid kTypeLibId = ParseGuid("{8B4A50EA-FBB1-44F8-B8D8-32195486B975}");
inline constexpr std::string_view kTypeLibVersion = "1.0";
inline constexpr std::string_view kTypeLibLocale = "0";
inline constexpr std::string_view kTypeLibPlatform = "win32";

// clang-format off
// The identifiers that the host component library gives the two interfaces we implement.
inline constexpr host::Guid kIidIKernelInformation  = ParseGuid("{F56708F5-3DF1-44FD-A596-17BE73E522D0}");
inline constexpr host::Guid kIidIDDDataModel        = ParseGuid("{B511CF27-2B6A-43D7-9765-33F709502C9D}");

// Our two classes and their default (dual, memberless) interfaces.
inline constexpr host::Guid kClsidKernelInformation = ParseGuid("{BC96BFB9-A3DE-4508-BA9A-1F52C5735FE8}");
inline constexpr host::Guid kIid_KernelInformation  = ParseGuid("{6E501CEF-6E4F-4A5C-8C27-26547FAB08D9}");
inline constexpr host::Guid kClsidDDDataModel       = ParseGuid("{17F391C4-B092-4140-B2B0-0ECEA5907A13}");
inline constexpr host::Guid kIid_DDDataModel        = ParseGuid("{D73B7E7C-7ADE-41ED-A597-A47A34CF4B50}");
// clang-format on

// One creatable class of the component, as the type library and the registration know it.
struct ClassIdentity {
    std::string_view name;  // also the second half of the programmatic identifier
    host::Guid clsid;
    std::string_view defaultInterface;  // the class's own memberless dual interface
    host::Guid defaultIid;
    std::string_view hostInterface;  // the host interface the class implements
    host::Guid hostIid;
};

// clang-format off
inline constexpr std::array<ClassIdentity, 2> kClasses = {{
    {"KernelInformation", kClsidKernelInformation, "_KernelInformation", kIid_KernelInformation,
     "IKernelInformation", kIidIKernelInformation},
    {"DDDataModel",       kClsidDDDataModel,       "_DDDataModel",       kIid_DDDataModel,
     "IDDDataModel",       kIidIDDDataModel},
}};
// clang-format on

// "KVQPLNX73915468.<class name>".
std::string ProgId(const ClassIdentity& c);

// The 16 bytes of a GUID in its standard layout (first three fields little-endian).
std::array<std::uint8_t, 16> GuidBytes(const host::Guid& g);

// The resources _IID_KERNELINFORMATION and _IID_DDDATAMODEL (number 1, language neutral):
// the 32-bit little-endian number 16, then the identifier's 16 bytes.
using IidResource = std::array<std::uint8_t, 20>;
IidResource IidResourceOf(const host::Guid& iid);
// By resource type name; nullptr for an unknown type.
const IidResource* FindIidResource(std::string_view type);

}  // namespace frame
