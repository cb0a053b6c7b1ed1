#include <gtest/gtest.h>

#include <filesystem>

#include "frame/identity.h"
#include "frame/kernel_information.h"
#include "resources/icons.h"
#include "resources/version.h"
#include "tools/png/png.h"

namespace {

constexpr std::uint32_t kTransparent = 0;
constexpr std::uint32_t Opaque(std::uint32_t rgb) {
    return 0xFF000000u | rgb;
}
constexpr std::uint32_t kBlack = Opaque(0x000000), kDarkGrey = Opaque(0x808080), kGrey = Opaque(0xC0C0C0);
constexpr std::uint32_t kYellow = Opaque(0xFFFF00), kWhite = Opaque(0xFFFFFF), kDarkRed = Opaque(0x800000);

std::vector<std::uint32_t> Pixels(const resources::IconImage& image) {
    return {image.pixels.begin(), image.pixels.end()};
}

// Every icon as a PNG file, at its own size and enlarged, for a person to look at.
TEST(Icons, RenderAsPng) {
    std::filesystem::create_directories(K4T7_TEST_OUTPUT_DIR);
    for (int group : {resources::kManufacturerIconGroup, resources::kDeviceIconGroup}) {
        for (const auto& image : resources::IconGroup(group)) {
            const std::string stem =
                std::string(K4T7_TEST_OUTPUT_DIR) + "/icon" + std::to_string(group) + "_" + std::to_string(image.width);
            png::Write(stem + ".png", image.width, image.height, Pixels(image));
            png::Write(stem + "_x8.png", image.width * 8, image.height * 8,
                       png::Enlarge(image.width, image.height, Pixels(image), 8));
            EXPECT_TRUE(std::filesystem::file_size(stem + ".png") > 0);
        }
    }
}

TEST(Icons, GroupsHoldTheirImagesInAFrameWithAYellowInnerEdge) {
    ASSERT_EQ(resources::IconGroup(resources::kManufacturerIconGroup).size(), 1u);
    ASSERT_EQ(resources::IconGroup(resources::kDeviceIconGroup).size(), 2u);
    EXPECT_TRUE(resources::IconGroup(102).empty());
    for (int group : {resources::kManufacturerIconGroup, resources::kDeviceIconGroup}) {
        for (const auto& image : resources::IconGroup(group)) {
            const auto at = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y * image.width + x)]; };
            const int n = image.width, edge = n > 16 ? 2 : 1;
            EXPECT_EQ(image.height, n);
            EXPECT_EQ(at(0, 0), kDarkGrey);
            EXPECT_EQ(at(n - 1, n / 2), kDarkGrey);
            EXPECT_EQ(at(edge, edge), kYellow);
            EXPECT_EQ(at(n - 1 - edge, n / 2), kYellow);
        }
    }
}

TEST(Icons, DeviceIconIsAWhiteFaceWithABlackRisingDiagonal) {
    for (const auto& image : resources::IconGroup(resources::kDeviceIconGroup)) {
        const int n = image.width, lo = n > 16 ? 3 : 2, hi = n - 1 - lo;
        const auto at = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y * n + x)]; };
        EXPECT_EQ(at(lo, hi), kBlack);  // lower left
        EXPECT_EQ(at(hi, lo), kBlack);  // upper right
        EXPECT_EQ(at(n / 2, n / 2 - 1), kBlack);
        EXPECT_EQ(at(lo, lo), kWhite);
        EXPECT_EQ(at(hi, hi), kWhite);
    }
}

TEST(Icons, ManufacturerIconHasGreyWindowsADarkRedChimneyAndClearSky) {
    const auto& image = resources::IconGroup(resources::kManufacturerIconGroup).front();
    std::map<std::uint32_t, int> count;
    for (auto p : image.pixels) ++count[p];
    EXPECT_GT(count[kTransparent], 0);
    EXPECT_GT(count[kDarkRed], 0);
    EXPECT_GT(count[kBlack], 0);
    EXPECT_GT(count[kGrey], 4 * 32);  // the frame's light grey line and the windows
}

TEST(Icons, PicturesComeFromTheLargeImages) {
    frame::KernelInformation info;
    EXPECT_EQ(info.ManufacturerIcon()->Pixels(), Pixels(resources::IconGroup(100)[0]));
    EXPECT_EQ(info.DeviceIcon()->Pixels(), Pixels(resources::IconGroup(101)[0]));
}

TEST(Resources, IidResourcesHoldSixteenThenTheDefaultInterfacesIdentifier) {
    const host::Guid iid = {0x01234567, 0x89AB, 0xCDEF, {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE}};
    const frame::IidResource expected = {16,   0,    0,    0,    0x67, 0x45, 0x23, 0x01, 0xAB, 0x89,
                                         0xEF, 0xCD, 0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
    EXPECT_EQ(frame::IidResourceOf(iid), expected);

    ASSERT_NE(frame::FindIidResource("_IID_KERNELINFORMATION"), nullptr);
    ASSERT_NE(frame::FindIidResource("_IID_DDDATAMODEL"), nullptr);
    EXPECT_EQ(*frame::FindIidResource("_IID_KERNELINFORMATION"), frame::IidResourceOf(frame::kIid_KernelInformation));
    EXPECT_EQ(*frame::FindIidResource("_IID_DDDATAMODEL"), frame::IidResourceOf(frame::kIid_DDDataModel));
    EXPECT_EQ(frame::FindIidResource("_IID_KERNEL"), nullptr);
}

TEST(Resources, IdentifiersAreDistinct) {
    const host::Guid ids[] = {frame::kTypeLibId,
                              frame::kIidIKernelInformation,
                              frame::kIidIDDDataModel,
                              frame::kClsidKernelInformation,
                              frame::kIid_KernelInformation,
                              frame::kClsidDDDataModel,
                              frame::kIid_DDDataModel};
    for (std::size_t i = 0; i < std::size(ids); ++i)
        for (std::size_t j = i + 1; j < std::size(ids); ++j) EXPECT_FALSE(ids[i] == ids[j]) << i << " " << j;
    EXPECT_EQ(frame::ProgId(frame::kClasses[1]), "KVQPLNX73915468.DDDataModel");
    EXPECT_EQ(host::ToString(frame::kClsidKernelInformation), "{BC96BFB9-A3DE-4508-BA9A-1F52C5735FE8}");
    EXPECT_EQ(frame::GuidBytes(frame::kIid_DDDataModel)[0], 0x7C);  // D73B7E7C, little-endian
    EXPECT_EQ(frame::GuidBytes(frame::kIid_DDDataModel)[15], 0x50);
}

TEST(Resources, VersionBlockAndStringTable) {
    const auto& v = resources::kVersion;
    EXPECT_EQ((std::array{v.fileVersion.major, v.fileVersion.minor, v.fileVersion.build, v.fileVersion.revision}),
              (std::array<std::uint16_t, 4>{1, 4, 173, 5}));
    EXPECT_EQ(
        (std::array{v.productVersion.major, v.productVersion.minor, v.productVersion.build, v.productVersion.revision}),
        (std::array<std::uint16_t, 4>{1, 4, 0, 173}));
    EXPECT_EQ(resources::VersionValue("ProductName"), "K4T7 V09.02");
    EXPECT_EQ(resources::VersionValue("FileVersion"), "1.04.0173");
    EXPECT_EQ(resources::VersionValue("ProductVersion"), "1.4.173.5");
    EXPECT_EQ(resources::VersionValue("OriginalFilename"), "KVQPLNX73915468.dll");
    EXPECT_EQ(resources::VersionValue("OLESelfRegister"), "");
    EXPECT_EQ(resources::VersionValue("Comments"), std::nullopt);
    EXPECT_EQ(resources::LoadString(1000), "PLNHART");
    EXPECT_EQ(resources::LoadString(1001), std::nullopt);
}

TEST(Png, EncodesAValidFile) {
    const auto bytes = png::Encode(2, 1, {0xFF102030u, 0x00000000u});
    ASSERT_GE(bytes.size(), 8u + 25 + 12);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    // The IEND chunk and its well-known check value end every file.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 12, bytes.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
    EXPECT_THROW(png::Encode(2, 2, {0u}), std::invalid_argument);
}

}  // namespace
