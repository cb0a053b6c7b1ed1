// The public class that reports the device's identity to the host.
#pragma once

#include "host/component.h"

namespace frame {

// Answers on its own: constants, the component's icons and the folder it was loaded from, read
// afresh on every call. Keeps no state.
class KernelInformation final : public host::IKernelInformation {
public:
    host::Ptr<host::IPicture> ManufacturerIcon() override { return IKernelInformation_ManufacturerIcon(); }
    host::BStr ManufacturerName() override { return IKernelInformation_ManufacturerName(); }
    host::Ptr<host::IPicture> DeviceIcon() override { return IKernelInformation_DeviceIcon(); }
    host::BStr DeviceName() override { return IKernelInformation_DeviceName(); }
    host::BStr DeviceDescription() override { return IKernelInformation_DeviceDescription(); }
    host::BStr ExternalHelpFile() override { return IKernelInformation_ExternalHelpFile(); }
    host::BStr StdMenuEntry(std::int32_t menuId) override { return IKernelInformation_StdMenuEntry(menuId); }
    host::BStr ExtMenuEntry(std::int32_t index) override { return IKernelInformation_ExtMenuEntry(index); }
    void GetExtMenuDescription(std::int32_t index, std::int32_t& applicationId, host::BStr& name,
                               host::BStr& description) override {
        IKernelInformation_GetExtMenuDescription(index, applicationId, name, description);
    }
    host::BStr ServerPath() override { return IKernelInformation_ServerPath(); }
    host::BStr ServerName() override { return IKernelInformation_ServerName(); }
    host::BStr GetLocalVersion() override { return IKernelInformation_GetLocalVersion(); }

private:
    static host::Ptr<host::IPicture> IKernelInformation_ManufacturerIcon();
    static host::BStr IKernelInformation_ManufacturerName();
    static host::Ptr<host::IPicture> IKernelInformation_DeviceIcon();
    static host::BStr IKernelInformation_DeviceName();
    static host::BStr IKernelInformation_DeviceDescription();
    static host::BStr IKernelInformation_ExternalHelpFile();
    static host::BStr IKernelInformation_StdMenuEntry(std::int32_t menuId);
    static host::BStr IKernelInformation_ExtMenuEntry(std::int32_t index);
    static void IKernelInformation_GetExtMenuDescription(std::int32_t index, std::int32_t& applicationId,
                                                         host::BStr& name, host::BStr& description);
    static host::BStr IKernelInformation_ServerPath();
    static host::BStr IKernelInformation_ServerName();
    static host::BStr IKernelInformation_GetLocalVersion();
};

}  // namespace frame
