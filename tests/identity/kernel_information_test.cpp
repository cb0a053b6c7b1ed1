#include "frame/kernel_information.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/module.h"

namespace {

using host::BStr;

struct MenuCase {
    std::int32_t menuId;
    BStr name;
};

TEST(KernelInformation, StdMenuEntryNamesTheHostsStandardMenus) {
    const MenuCase cases[] = {
        {1, "upload_variables"},
        {2, "upload_variables"},
        {3, "root_menu"},
        {4, "__KVQ__process_variables"},
        {5, "__KVQ__process_variables"},
        {6, "__KVQ__status_display"},
        {7, ""},
        {8, ""},
        {12, ""},
        {0, std::nullopt},
        {-1, std::nullopt},
        {13, std::nullopt},
        {INT32_MIN, std::nullopt},
        {INT32_MAX, std::nullopt},
    };
    frame::KernelInformation info;
    for (const auto& c : cases) EXPECT_EQ(info.StdMenuEntry(c.menuId), c.name) << "MenuId " << c.menuId;
}

TEST(KernelInformation, ConstantMembers) {
    frame::KernelInformation info;
    EXPECT_EQ(info.ManufacturerName(), BStr("QUELLMARK"));
    EXPECT_EQ(info.DeviceName(), BStr("K4T7 V09.02"));
    EXPECT_EQ(info.DeviceDescription(), BStr("Pressure()"));
    EXPECT_EQ(info.ExternalHelpFile(), BStr(""));  // a string of length 0, not the null string
    EXPECT_EQ(info.ServerName(), BStr("KVQPLNX73915468.dll"));
    EXPECT_EQ(info.GetLocalVersion(), BStr(" 1.4.173.5"));
    for (std::int32_t index : {INT32_MIN, -1, 0, 1, 12, 13}) EXPECT_EQ(info.ExtMenuEntry(index), std::nullopt);
}

TEST(KernelInformation, GetExtMenuDescriptionLeavesTheCallersArgumentsAlone) {
    frame::KernelInformation info;
    for (std::int32_t index : {-1, 0, 1, 7, 100}) {
        std::int32_t applicationId = 4711;
        BStr name = "caller's name";
        BStr description = std::nullopt;
        info.GetExtMenuDescription(index, applicationId, name, description);
        EXPECT_EQ(applicationId, 4711);
        EXPECT_EQ(name, BStr("caller's name"));
        EXPECT_EQ(description, std::nullopt);
    }
}

TEST(KernelInformation, EveryIconCallGivesANewPicture) {
    frame::KernelInformation info;
    const auto m1 = info.ManufacturerIcon(), m2 = info.ManufacturerIcon();
    const auto d1 = info.DeviceIcon(), d2 = info.DeviceIcon();
    ASSERT_TRUE(m1 && m2 && d1 && d2);
    EXPECT_NE(m1, m2);
    EXPECT_NE(d1, d2);
    EXPECT_EQ(m1->Pixels(), m2->Pixels());
    EXPECT_NE(m1->Pixels(), d1->Pixels());
    for (const auto& p : {m1, d1}) {
        EXPECT_EQ(p->Width(), 32);
        EXPECT_EQ(p->Height(), 32);
    }
}

TEST(KernelInformation, ServerPathIsTheFolderOfTheFileHoldingTheCode) {
    // Linked in statically here, the component's code lies in this test program.
    frame::KernelInformation info;
    const auto path = info.ServerPath();
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(std::filesystem::canonical(*path), std::filesystem::canonical("/proc/self/exe").parent_path());
    EXPECT_NE(path->back(), '/');
}

TEST(KernelInformation, TwoObjectsAnswerAlike) {
    frame::KernelInformation a, b;
    EXPECT_EQ(a.ServerPath(), b.ServerPath());
    EXPECT_EQ(a.DeviceIcon()->Pixels(), b.DeviceIcon()->Pixels());
    for (std::int32_t id = -2; id <= 14; ++id) EXPECT_EQ(a.StdMenuEntry(id), b.StdMenuEntry(id));
}

TEST(ComponentFolder, HasNoSeparatorAtItsEndExceptForTheRootFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/k4t7/lib/KVQPLNX73915468.so", "/opt/k4t7/lib"},
        {"/lib/KVQPLNX73915468.so", "/lib"},
        {"/KVQPLNX73915468.so", "/"},
    };
    for (const auto& [file, folder] : cases) EXPECT_EQ(frame::FolderOf(file), folder) << file;
}

}  // namespace
