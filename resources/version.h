// The component's version block (US English, Unicode) and its string table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace resources {

struct VersionNumber {
    std::uint16_t major, minor, build, revision;
};

struct VersionString {
    std::string_view key;
    std::string_view value;
};

struct VersionBlock {
    VersionNumber fileVersion;
    VersionNumber productVersion;
    std::uint32_t flags;
    std::uint32_t os;
    std::uint32_t fileType;
    std::uint16_t language;
    std::uint16_t codePage;
    std::array<VersionString, 8> strings;
};

inline constexpr std::uint32_t kOsWindows32 = 0x4;
inline constexpr std::uint32_t kFileTypeDll = 0x2;
inline constexpr std::uint16_t kLanguageUsEnglish = 0x0409;
inline constexpr std::uint16_t kCodePageUnicode = 1200;

// clang-format off
inline constexpr VersionBlock kVersion = {
    .fileVersion = {1, 4, 173, 5},
    .productVersion = {1, 4, 0, 173},
    .flags = 0,
    .os = kOsWindows32,
    .fileType = kFileTypeDll,
    .language = kLanguageUsEnglish,
    .codePage = kCodePageUnicode,
    .strings = {{
        {"CompanyName",      "QUELLMARK"},
        {"LegalCopyright",   "Copyright (C) QUELLMARK. All rights reserved."},
        {"ProductName",      "K4T7 V09.02"},
        {"FileVersion",      "1.04.0173"},
        {"ProductVersion",   "1.4.173.5"},
        {"InternalName",     "KVQPLNX73915468"},
        {"OriginalFilename", "KVQPLNX73915468.dll"},
        {"OLESelfRegister",  ""},
    }},
};
// clang-format on

// The value of a version string; none for a key the block does not hold.
constexpr std::optional<std::string_view> VersionValue(std::string_view key) {
    for (const auto& s : kVersion.strings)
        if (s.key == key) return s.value;
    return std::nullopt;
}

// The string table (US English). Nothing in the component reads it.
struct TableString {
    int id;
    std::string_view text;
};
inline constexpr std::array<TableString, 1> kStringTable = {{
    {1000, "PLNHART"},
}};

constexpr std::optional<std::string_view> LoadString(int id) {
    for (const auto& s : kStringTable)
        if (s.id == id) return s.text;
    return std::nullopt;
}

}  // namespace resources
