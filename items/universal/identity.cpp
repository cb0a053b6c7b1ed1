// Who made the device, what model it is, and the fixed properties of its HART interface.
#include "items/universal/universal.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kHart[] = {host::kHart};
constexpr std::int32_t kDevice[] = {host::kDevice};
constexpr std::int32_t kDeviceDiagnostic[] = {host::kDevice, host::kDiagnostic};
constexpr std::int32_t kAnalogOutput[] = {host::kAnalogOutput};

constexpr EnumEntry kManufacturers[] = {
    {38,  "Quellmark", ""},
    {153, "Dorvane",   ""},
};

constexpr EnumEntry kDistributors[] = {
    {38, "Quellmark", ""},
};

constexpr EnumEntry kDeviceTypes[] = {
    {6,   "Q6H2 Pressure Transmitter",           ""},
    {35,  "Q4L7 Pressure Transmitter",           ""},
    {85,  "Q8N3 Pressure Transmitter",           ""},
    {98,  "Dorvane-K4T7 Pressure Transmitter",   ""},
    {109, "Dorvane-K2R9 Pressure Transmitter",   ""},
    {86,  "Q8N3 Low Power Pressure Transmitter", ""},
    {64,  "Q4L7 Low Power Pressure Transmitter", ""},
};

constexpr EnumEntry kEnabledDisabled[] = {
    {1, "Enabled",  ""},
    {0, "Disabled", ""},
};

constexpr EnumEntry kPhysicalSignaling[] = {
    {0, "", "", Copy::TableEntry, "physical_signaling_codes"},
    {1, "", "", Copy::TableEntry, "physical_signaling_codes"},
    {2, "", "", Copy::TableEntry, "physical_signaling_codes"},
    {3, "", "", Copy::TableEntry, "physical_signaling_codes"},
    {4, "", "", Copy::TableEntry, "physical_signaling_codes"},
    {6, "", "", Copy::TableEntry, "physical_signaling_codes"},
};

constexpr EnumEntry kOperatingModes[] = {
    {0, "", "", Copy::TableEntry, "operating_mode_code"},
};

constexpr EnumEntry kLoopCurrentModes[] = {
    {0, "", "", Copy::TableEntry, "loop_current_mode_codes"},
    {1, "", "", Copy::TableEntry, "loop_current_mode_codes"},
};

constexpr BitEntry kDeviceFlags[] = {
    {1,   "", "", Copy::TableEntry, "flag_assignment"},
    {2,   "", "", Copy::TableEntry, "flag_assignment"},
    {4,   "", "", Copy::TableEntry, "flag_assignment"},
    {8,   "", "", Copy::TableEntry, "flag_assignment"},
    {64,  "", "", Copy::TableEntry, "flag_assignment"},
    {128, "", "", Copy::TableEntry, "flag_assignment"},
};

}  // namespace

constexpr VarDesc manufacturer_id{
    .name = "manufacturer_id",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Manufacturer",
    .help = "Manufacturer of field device.",
    .classFlags = kHart,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kManufacturers,
};

constexpr VarDesc private_label_distributor{
    .name = "private_label_distributor",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Distributor"
             "|fr|Distributeur"
             "|de|Vertreiber"
             "|kt|dhisutoribyu-ta-",
    .help = "Private Label Distributor- References the company that is responsible for the distribution of this "
            "Field Device to customers."
            "|fr|Distributeur- R?f?rence de la soci?t? responsable de la distribution de l'instrument."
            "|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig f?r das betreffende Feldger?t "
            "zust?ndig ist."
            "|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno "
            "me-ka-meiwo yu-za-ni sirasemasu.",
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kDistributors,
};

constexpr VarDesc device_type{
    .name = "device_type",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Model",
    .help = "An advertised model number that is unique to a single manufacturer.",
    .classFlags = kHart,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kDeviceTypes,
};

constexpr VarDesc write_protect{
    .name = "write_protect",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Security Switch Status",
    .help = "Indicates whether configuration of the field device can be changed. This is configurable as on or off "
            "with a hardware switch located on the transmitter electronics.",
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kEnabledDisabled,
};

constexpr VarDesc physical_signaling_code{
    .name = "physical_signaling_code",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Physicl signl code"
             "|fr|Code signal phys"
             "|de|Code phys.Sign."
             "|kt|fwizikaru sigunaru ko-do",
    .help = "Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been "
            "implemented in the hardware that is responsible for the HART Communication port."
            "|fr|Code de signalisation physique- Le code de signalisation physique d?crit le type de couche physique "
            "mis en oeuvre pour le port de communication HART."
            "|de|Code physikal.Signal- dieser Code beschreibt den Typ der im Ger?t vorgesehenen phys. "
            "Uebertragungsschicht f. HART Kommunikations- Anschlu?."
            "|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART .e.komyunike-syonn po-tono "
            "ha-dowheani taisite ataerareteiru fwizikaru reiya-no taipuwo hyouzisiteimasu.",
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kPhysicalSignaling,
};

constexpr VarDesc operatingMode{
    .name = "operatingMode",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Operate mode 1"
             "|fr|Mode fonct 1"
             "|de|Betriebsart 1"
             "|kt|sousa mo-do1",
    .help = "Field Device Specific Operating Mode 1- A possible mode of operation in Field Device."
            "|fr|Mode de fonctionnement 1 de l'instrument- Mode de fonctionnement possible de l'instrument."
            "|de|Feldger?tespezifische Betriebsart 1- Eine Betriebsart des Feldger?tes."
            "|kt|fwi-rudodebaisu supesifwiltuku opere-thinngu mo-do1 - gennzaino fwi-rudodebaisuno "
            "opere-syonnmo-do.",
    .classFlags = kDeviceDiagnostic,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kOperatingModes,
};

constexpr VarDesc loop_current_mode{
    .name = "loop_current_mode",
    .order = order::kLabelHelpClassType,
    .label = "Loop current mode",
    .help = "Loop Current Mode- Indicates whether the loop current is active or fixed (i.e., the device is in "
            "multi-drop)",
    .classFlags = kAnalogOutput,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kLoopCurrentModes,
};

constexpr VarDesc device_flags{
    .name = "device_flags",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Dev flags"
             "|fr|Fanions instrument"
             "|de|Ger?tekennzeichen"
             "|kt|debaisu sirusi",
    .help = "Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer."
            "|fr|Fanions d'instrument- D?crivent des particularit?s de l'instrument touchant ? la couche liaison de "
            "donn?es."
            "|de|Ger?tekennzeichen- beschreibt spezielle Bauart des Feldger?tes, die die Daten?bertrag.schicht "
            "betrifft.",
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kBitEnumerated,
    .size = 1,
    .bits = kDeviceFlags,
};

constexpr VarDesc burst_mode_select{
    .name = "burst_mode_select",
    .order = order::kLabelHelpClassTypeHandling,
    .label = "Burst Message 1",
    .help = "Configure communication settings for use with HART-to-Analog converters.",
    .classFlags = kHart,
    .handling = Handling::Write,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kEnabledDisabled,
};

// clang-format on

}  // namespace items
