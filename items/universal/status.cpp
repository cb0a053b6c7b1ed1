// The two status bytes at the head of every HART reply: the response code, and the
// communication status or the field-device status.
#include "items/universal/universal.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kHartDiagnostic[] = {host::kHart, host::kDiagnostic};
constexpr std::int32_t kHartDynamicDiagnostic[] = {host::kHart, host::kDynamic, host::kDiagnostic};

constexpr EnumEntry kResponseCodes[] = {
    {0,  "Success|fr|Succ?s|de|Erfolg|kt|seikou",                                                          ""},
    {2,  "Invalid selection|fr|Mauvaise s?lection|de|Ung?ltige Wahl|kt|mukouna senntakudesu",              ""},
    {3,  "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu",               ""},
    {4,  "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu",                ""},
    {5,  "Too few data bytes received|fr|Trop peu d'octets re?us|de|Zu wenig Datenbytes empfang"
         "|kt|tadasiku tuusinnsaremasenndesita",                                                           ""},
    {6,  "Field device specific error|fr|Erreur sp?cifique instrument|de|Feldger?te-spez.Fehler"
         "|kt|fwi-rudodebaisu era-",                                                                       ""},
    {7,  "In write protect mode|fr|En mode protection d'?criture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do", ""},
    {16, "Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu",              ""},
    {32, "Busy",                                                                                           ""},
    {33, "Delayed response initiated",                                                                     ""},
    {34, "Delayed response running",                                                                       ""},
    {35, "Delayed response dead",                                                                          ""},
    {36, "Delayed response conflict",                                                                      ""},
    {64, "Command not implemented",                                                                        ""},
};

// A bit whose status record holds status classes only, or one output class only.
constexpr BitEntry Classes(std::int32_t mask, std::string_view text, std::span<const std::int32_t> classes) {
    return {mask, text, "", Copy::None, "", true, classes};
}
constexpr BitEntry Output(std::int32_t mask, std::string_view text, std::span<const OutputClassDesc> output) {
    return {mask, text, "", Copy::None, "", true, {}, output};
}

// A receive error: the device found it in the request and changed nothing.
constexpr std::int32_t kCommError[] = {host::kHardware, host::kCorrectable};

constexpr BitEntry kCommErrors[] = {
    Classes(2,  "Buffer overflow|fr|D?bordement tampon|de|Puffer?berlauf|kt|baltufwa- o-ba-huro-",     kCommError),
    Classes(8,  "Longitudinal parity error|fr|Erreur parit? longitudinale|de|L?ngsparit?tsfehler",     kCommError),
    Classes(16, "Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-",                         kCommError),
    Classes(32, "Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-",                kCommError),
    Classes(64, "Vertical parity error|fr|Erreur parit? verticale|de|Vertikalparit?tsfehl",            kCommError),
};

constexpr std::int32_t kMore[] = {host::kMore};
constexpr std::int32_t kMisc[] = {host::kMisc};
constexpr std::int32_t kMiscIgnoreInTemporaryMaster[] = {host::kMisc, host::kIgnoreInTemporaryMaster};

//                                             kind                      manual bad
constexpr OutputClassDesc kDynamicBad[]         = {{host::kDynamicVariable,   false, true}};
constexpr OutputClassDesc kAnalogOutputBad[]    = {{host::kAnalogOutputClass, false, true}};
constexpr OutputClassDesc kAnalogOutputManual[] = {{host::kAnalogOutputClass, true,  false}};

constexpr BitEntry kFieldDeviceStatus[] = {
    Output(1,    "Primary Variable Out of Limits",     kDynamicBad),
    Output(2,    "Non-Primary Variable Out of Limits", kDynamicBad),
    Output(4,    "Analog Output Saturated",            kAnalogOutputBad),
    Output(8,    "Analog Output Fixed",                kAnalogOutputManual),
    Classes(16,  "More Status Available",              kMore),
    Classes(32,  "Cold Start",                         kMisc),
    Classes(64,  "Configuration Changed",              kMiscIgnoreInTemporaryMaster),
    Classes(128, "Field Device Malfunction",           kMore),
};

}  // namespace

constexpr VarDesc response_code{
    .name = "response_code",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Response code",
    .help = "Command Specific Response Code- Data that is returned in the Field Device response, that indicates the "
            "relative success of the Command sent in the Host request. This information may relate to the Data of the "
            "Host request or to the command itself."
            "|fr|Code de r?ponse propre ? la commande- Information contenue dans la r?ponse de l'instrument indiquant "
            "le succ?s relatif de la commande contenue dans la requ?te de l'h?te. Cette information peut se rapporter "
            "aux donn?es de la requ?te de l'h?te ou ? la"
            " commande elle-m?me."
            "|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort des Feldger?tes enthalten sind. Dies zeigt "
            "den Erfolg der vom Abfragemedium gestellten Anforderung. Die Daten k?nnen sich auf die Anforderung "
            "beziehen, oder auf den Befehl selbst.",
    .classFlags = kHartDiagnostic,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kResponseCodes,
};

constexpr VarDesc comm_status{
    .name = "comm_status",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Communication status",
    .help = "Communications Error Summary- The Field Device has detected the following error condition while "
            "attempting to receive the Host request. Therefore the Command was not accepted, and the Host request "
            "caused no change to occur in the Field Device."
            "|fr|Compte rendu d'erreur de communication- L'instrument a d?tect? l'erreur suivante en tentant de "
            "recevoir la requ?te de l'h?te. La commande n'a donc pas ?t? prise en compte et la requ?te de l'h?te n'a "
            "eu aucun effet sur l'instrument."
            "|de|Summe Kommunikationsfehler- Das Feldger?t hat die folgenden Fehlerzust?nde festgestellt w?hrend des "
            "Versuchs die Anforderungen vom Abfragemedium zu empfangen. Deshalb wurden die Befehle nicht durchgef?hrt "
            "und die Daten im Feldger?t blieben unver?ndert."
            "|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga tuginoyouna zyoutainotoki "
            "era-ninarimasu. komanndowo uketorenaitoki, hosutono youkyuunitasi fwi-rudodebaisuga "
            "hennkoudekinairibaaai.",
    .classFlags = kHartDynamicDiagnostic,
    .handling = Handling::Read,
    .typeCode = host::kBitEnumerated,
    .size = 1,
    .bits = kCommErrors,
};

constexpr VarDesc device_status{
    .name = "device_status",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Device status",
    .help = "",
    .classFlags = kHartDynamicDiagnostic,
    .handling = Handling::Read,
    .typeCode = host::kBitEnumerated,
    .size = 1,
    .bits = kFieldDeviceStatus,
};

// clang-format on

}  // namespace items
