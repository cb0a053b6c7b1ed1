// The numbers that identify the device and its HART link: preambles, revisions, device id,
// polling address and final assembly number.
#include "items/universal/universal.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {
constexpr std::int32_t kHart[] = {host::kHart};
constexpr std::int32_t kDevice[] = {host::kDevice};
}  // namespace

constexpr VarDesc request_preambles{
    .name = "request_preambles",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Num req preams"
             "|fr|Nbr pr?amb requis"
             "|de|Anz.ben.Einleit."
             "|kt|puriannburusuu",
    .help = "Number of Request Preambles- Number of Preambles required from the Host request by the Field Device."
            "|fr|Nombre de pr?ambules de requ?te- Nombre de pr?ambules que l'instrument s'attend ? recevoir dans la "
            "requ?te de l'h?te."
            "|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der Einleitungen vom Feldger?t."
            "|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.",
    .classFlags = kHart,
    .handling = Handling::Read,
    .typeCode = host::kUnsignedInteger,
    .size = 1,
};

constexpr VarDesc universal_revision{
    .name = "universal_revision",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Universal Revision",
    .help = "Revision of the Universal Device Description that the field device conforms to.",
    .classFlags = kHart,
    .handling = Handling::Read,
    .typeCode = host::kUnsignedInteger,
    .size = 1,
    .minValue = 5,
};

constexpr VarDesc transmitter_revision{
    .name = "transmitter_revision",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Field Device",
    .help = "Revision of the Field Device Specific Device Description.",
    .classFlags = kHart,
    .handling = Handling::Read,
    .typeCode = host::kUnsignedInteger,
    .size = 1,
    .minValue = 9,
    .maxValue = 253,
};

constexpr VarDesc software_revision{
    .name = "software_revision",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Software",
    .help = "This revision corresponds to the software or firmware that is embedded in the field device.",
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kUnsignedInteger,
    .size = 1,
};

constexpr VarDesc hardware_revision{
    .name = "hardware_revision",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Hardware",
    .help = "Revision that corresponds to the electronics hardware of the field device.",
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kUnsignedInteger,
    .size = 1,
};

constexpr VarDesc device_id{
    .name = "device_id",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Dev id"
             "|fr|Id instrument"
             "|de|Ger?tebezeichnung"
             "|kt|debaisu .b.ID.e.",
    .help = "Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer "
            "Identification and Device Type. Therefore, this variable cannot be modified by the Host user."
            "|fr|Code d'identification d'instrument- Associ? au code d'identification du fabricant et au type "
            "d'instrument, identifie de fa?on unique l'instrument. Cette variable ne peut donc pas ?tre modifi?e par "
            "l'utilisateur."
            "|de|Ger?tebezeichnung- eindeutige Identifizierung des Feldger?tes in Kombination mit dem Herstellernamen "
            "und Ger?tetyp. Daher vom Anwender des Abfragemediums nicht ver?nderbar."
            "|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno kumiawasede "
            "okonaimasu. koreha yu-za-de hennkousurukotohadekimasenn.",
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kUnsignedInteger,
    .size = 3,
};

constexpr VarDesc response_preambles{
    .name = "response_preambles",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Num resp preams"
             "|fr|Nbre pr?amb req"
             "|de|Anz.Antw.Einl."
             "|kt|puriannburusuu",
    .help = "Number of Response Preambles- Number of Preambles to be sent in the response message from the Field "
            "Device to the Host."
            "|fr|Nombre de pr?ambules de r?ponse- Nombre de pr?ambules dans la r?ponse transmise ? l'h?te par "
            "l'instrument."
            "|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldger?t in Antwort "
            "auf die Anforderung vom Abfragemedium senden mu?."
            "|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.",
    .classFlags = kHart,
    .handling = Handling::Read,
    .typeCode = host::kUnsignedInteger,
    .size = 1,
    .minValue = 5,
    .maxValue = 20,
};

constexpr VarDesc polling_address{
    .name = "polling_address",
    .order = order::kLabelHelpClassTypeHandling,
    .label = "Polling Address",
    .help = "Address used by the Host to identify a field device, and changeable by the user to control the "
            "Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1).",
    .classFlags = kHart,
    .handling = Handling::Write,
    .typeCode = host::kUnsignedInteger,
    .size = 1,
    .maxValue = 15,
};

constexpr VarDesc final_assembly_number{
    .name = "final_assembly_number",
    .order = order::kLabelHelpClassType,
    .label = "Serial Number",
    .help = "Number that is used for identification purposes and is associated with the overall field device.",
    .classFlags = kDevice,
    .typeCode = host::kUnsignedInteger,
    .size = 3,
    .maxValue = 16777215,
    .editFormat = "8u",
};

// clang-format on

}  // namespace items
