#include "resources/icons.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace resources {
namespace {

// Legend: one character per pixel, the standard 16-colour palette; lower case the dark half,
// upper case the bright half, '.' transparent.
//   k black        r dark red     g dark green   y dark yellow  b dark blue  m dark magenta  c dark cyan  s light grey
//   d dark grey    R red          G green        Y yellow       B blue       M magenta       C cyan       W white
constexpr std::string_view kLegend = "krgybmcsdRGYBMCW";

// The maker's icon (group 100): a factory with a saw-tooth roof, four windows and a chimney,
// in a grey frame with a yellow inner edge.
constexpr std::string_view kFactory32 = R"(
dddddddddddddddddddddddddddddddd
dssssssssssssssssssssssssssssssd
dsYYYYYYYYYYYYYYYYYYYYYYYYYYYYsd
dsY..........................Ysd
dsY..........................Ysd
dsY.................rrrrrr...Ysd
dsY..................rrrr....Ysd
dsY..................rrrr....Ysd
dsY..................rrrr....Ysd
dsY..................rrrr....Ysd
dsY..................rrrr....Ysd
dsY..................rrrr....Ysd
dsY........k.......k.rrrr..k.Ysd
dsY.......kk......kk.rrrr.kk.Ysd
dsY......kkk.....kkk.rrrrkkk.Ysd
dsY....kkkkk...kkkkk.rrkkkkk.Ysd
dsY...kkkkkk..kkkkkk..kkkkkk.Ysd
dsY..kkkkkkk.kkkkkkk.kkkkkkk.Ysd
dsY.kkkkkkkkkkkkkkkkkkkkkkkk.Ysd
dsY.kkkkkkkkkkkkkkkkkkkkkkkk.Ysd
dsY.kkssskkkssskkkssskkksssk.Ysd
dsY.kkssskkkssskkkssskkksssk.Ysd
dsY.kkssskkkssskkkssskkksssk.Ysd
dsY.kkssskkkssskkkssskkksssk.Ysd
dsY.kkkkkkkkkkkkkkkkkkkkkkkk.Ysd
dsY.kkkkkkkkkkkkkkkkkkkkkkkk.Ysd
dsY.kkkkkkkkkkkkkkkkkkkkkkkk.Ysd
dsY.kkkkkkkkkkkkkkkkkkkkkkkk.Ysd
dsY..........................Ysd
dsYYYYYYYYYYYYYYYYYYYYYYYYYYYYsd
dssssssssssssssssssssssssssssssd
dddddddddddddddddddddddddddddddd
)";

// The device's icon (group 101), large and small: a white face split by a black diagonal from
// the lower left to the upper right corner, in a grey frame with a yellow inner edge.
constexpr std::string_view kDevice32 = R"(
dddddddddddddddddddddddddddddddd
dssssssssssssssssssssssssssssssd
dsYYYYYYYYYYYYYYYYYYYYYYYYYYYYsd
dsYWWWWWWWWWWWWWWWWWWWWWWWWWkYsd
dsYWWWWWWWWWWWWWWWWWWWWWWWWkkYsd
dsYWWWWWWWWWWWWWWWWWWWWWWWkkWYsd
dsYWWWWWWWWWWWWWWWWWWWWWWkkWWYsd
dsYWWWWWWWWWWWWWWWWWWWWWkkWWWYsd
dsYWWWWWWWWWWWWWWWWWWWWkkWWWWYsd
dsYWWWWWWWWWWWWWWWWWWWkkWWWWWYsd
dsYWWWWWWWWWWWWWWWWWWkkWWWWWWYsd
dsYWWWWWWWWWWWWWWWWWkkWWWWWWWYsd
dsYWWWWWWWWWWWWWWWWkkWWWWWWWWYsd
dsYWWWWWWWWWWWWWWWkkWWWWWWWWWYsd
dsYWWWWWWWWWWWWWWkkWWWWWWWWWWYsd
dsYWWWWWWWWWWWWWkkWWWWWWWWWWWYsd
dsYWWWWWWWWWWWWkkWWWWWWWWWWWWYsd
dsYWWWWWWWWWWWkkWWWWWWWWWWWWWYsd
dsYWWWWWWWWWWkkWWWWWWWWWWWWWWYsd
dsYWWWWWWWWWkkWWWWWWWWWWWWWWWYsd
dsYWWWWWWWWkkWWWWWWWWWWWWWWWWYsd
dsYWWWWWWWkkWWWWWWWWWWWWWWWWWYsd
dsYWWWWWWkkWWWWWWWWWWWWWWWWWWYsd
dsYWWWWWkkWWWWWWWWWWWWWWWWWWWYsd
dsYWWWWkkWWWWWWWWWWWWWWWWWWWWYsd
dsYWWWkkWWWWWWWWWWWWWWWWWWWWWYsd
dsYWWkkWWWWWWWWWWWWWWWWWWWWWWYsd
dsYWkkWWWWWWWWWWWWWWWWWWWWWWWYsd
dsYkkWWWWWWWWWWWWWWWWWWWWWWWWYsd
dsYYYYYYYYYYYYYYYYYYYYYYYYYYYYsd
dssssssssssssssssssssssssssssssd
dddddddddddddddddddddddddddddddd
)";

constexpr std::string_view kDevice16 = R"(
dddddddddddddddd
dYYYYYYYYYYYYYYd
dYWWWWWWWWWWWkYd
dYWWWWWWWWWWkWYd
dYWWWWWWWWWkWWYd
dYWWWWWWWWkWWWYd
dYWWWWWWWkWWWWYd
dYWWWWWWkWWWWWYd
dYWWWWWkWWWWWWYd
dYWWWWkWWWWWWWYd
dYWWWkWWWWWWWWYd
dYWWkWWWWWWWWWYd
dYWkWWWWWWWWWWYd
dYkWWWWWWWWWWWYd
dYYYYYYYYYYYYYYd
dddddddddddddddd
)";

constexpr std::uint32_t ColourOf(char c) {
    if (c == '.') return 0x00000000;
    const auto index = kLegend.find(c);
    if (index == std::string_view::npos) throw std::logic_error("icon map: character not in the legend");
    return 0xFF000000u | kPalette[index];
}

// Turns a map (a line break, then W x H characters with a line break after each row) into
// pixels; a map of the wrong shape does not compile.
template <std::int32_t W, std::int32_t H>
constexpr std::array<std::uint32_t, static_cast<std::size_t>(W* H)> Decode(std::string_view map) {
    std::array<std::uint32_t, static_cast<std::size_t>(W * H)> px{};
    if (map.size() != static_cast<std::size_t>((W + 1) * H + 1) || map.front() != '\n')
        throw std::logic_error("icon map: wrong size");
    std::size_t at = 1;
    for (std::size_t row = 0; row < static_cast<std::size_t>(H); ++row) {
        for (std::size_t col = 0; col < static_cast<std::size_t>(W); ++col) px[row * W + col] = ColourOf(map[at++]);
        if (map[at++] != '\n') throw std::logic_error("icon map: row of the wrong width");
    }
    return px;
}

constexpr auto kFactory32Pixels = Decode<32, 32>(kFactory32);
constexpr auto kDevice32Pixels = Decode<32, 32>(kDevice32);
constexpr auto kDevice16Pixels = Decode<16, 16>(kDevice16);

constexpr std::array<IconImage, 1> kManufacturerImages = {{{32, 32, kFactory32Pixels}}};
constexpr std::array<IconImage, 2> kDeviceImages = {{{32, 32, kDevice32Pixels}, {16, 16, kDevice16Pixels}}};

}  // namespace

std::span<const IconImage> IconGroup(int group) {
    if (group == kManufacturerIconGroup) return kManufacturerImages;
    if (group == kDeviceIconGroup) return kDeviceImages;
    return {};
}

}  // namespace resources
