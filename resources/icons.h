// The component's icons (language US English), kept as text pixel maps in icons.cpp and
// turned into pixels when the component is compiled.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace resources {

inline constexpr int kManufacturerIconGroup = 100;  // one image, 32 x 32
inline constexpr int kDeviceIconGroup = 101;        // two images, 32 x 32 and 16 x 16

// The standard 16-colour palette, as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// One image of an icon: pixels row by row from the top, as 0xAARRGGBB; a transparent pixel is 0.
struct IconImage {
    std::int32_t width;
    std::int32_t height;
    std::span<const std::uint32_t> pixels;
};

// The images of an icon group, largest first; none for a group the component does not have.
std::span<const IconImage> IconGroup(int group);

}  // namespace resources
