#include "frame/kernel_information.h"

#include "frame/module.h"
#include "resources/icons.h"

namespace frame {
namespace {

// The picture the platform loads from an icon group: its first (largest) image, as a new object.
host::Ptr<host::IPicture> LoadIcon(int group) {
    const auto images = resources::IconGroup(group);
    if (images.empty()) throw host::Failure(host::kFail, "no icon group " + std::to_string(group));
    const auto& image = images.front();
    return host::MakePicture(image.width, image.height, {image.pixels.begin(), image.pixels.end()});
}

}  // namespace

host::Ptr<host::IPicture> KernelInformation::IKernelInformation_ManufacturerIcon() {
    return LoadIcon(resources::kManufacturerIconGroup);
}

host::BStr KernelInformation::IKernelInformation_ManufacturerName() {
    return "QUELLMARK";
}

host::Ptr<host::IPicture> KernelInformation::IKernelInformation_DeviceIcon() {
    return LoadIcon(resources::kDeviceIconGroup);
}

host::BStr KernelInformation::IKernelInformation_DeviceName() {
    return "K4T7 V09.02";
}
host::BStr KernelInformation::IKernelInformation_DeviceDescription() {
    return "Pressure()";
}
host::BStr KernelInformation::IKernelInformation_ExternalHelpFile() {
    return "";
}

// The names of the host's standard menu entries; 7 to 12 are empty, any other id has no string at all.
host::BStr KernelInformation::IKernelInformation_StdMenuEntry(std::int32_t menuId) {
    switch (menuId) {
        case 1:
        case 2:
            return "upload_variables";
        case 3:
            return "root_menu";
        case 4:
        case 5:
            return "__KVQ__process_variables";
        case 6:
            return "__KVQ__status_display";
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            return "";
        default:
            return std::nullopt;
    }
}

host::BStr KernelInformation::IKernelInformation_ExtMenuEntry(std::int32_t) {
    return std::nullopt;
}

// The component has no extended menu entries: the caller's arguments stay as they are.
void KernelInformation::IKernelInformation_GetExtMenuDescription(std::int32_t, std::int32_t&, host::BStr&,
                                                                 host::BStr&) {}

host::BStr KernelInformation::IKernelInformation_ServerPath() {
    return ComponentFolder();
}
host::BStr KernelInformation::IKernelInformation_ServerName() {
    return "KVQPLNX73915468.dll";
}
host::BStr KernelInformation::IKernelInformation_GetLocalVersion() {
    return " 1.4.173.5";
}

}  // namespace frame
