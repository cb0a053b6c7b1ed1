// The response codes of the standard commands: each description goes with one code number and
// one type. A description is the whole text: the English, then the French, German and romanised
// Japanese behind "|fr|", "|de|" and "|kt|"; four have the English alone.
#pragma once

#include "recipes/command.h"

namespace items::rc {

using recipes::ResponseCodeDesc;

// clang-format off
inline constexpr ResponseCodeDesc kNoSpecificError{
    0, host::kSuccess,
    "No specific error"
    "|fr|Pas d'erreur sp?cifique"
    "|de|Kein spez.Fehler"
    "|kt|tokuteino era-ha arimasenn"};
inline constexpr ResponseCodeDesc kInvalidPollAddressSelection{2, host::kDataEntryError, "Invalid poll address selection"};
inline constexpr ResponseCodeDesc kInvalidSelection{
    2, host::kDataEntryError,
    "Invalid selection"
    "|fr|Mauvaise s?lection"
    "|de|Ung?ltige Wahl"
    "|kt|mukouna senntakudesu"};
inline constexpr ResponseCodeDesc kValueWasTooHigh{
    3, host::kDataEntryError,
    "Value was too high"
    "|fr|Val trop haute"
    "|de|Wert war zu hoch"
    "|kt|suutiga takasugimasu"};
inline constexpr ResponseCodeDesc kValueWasTooLow{
    4, host::kDataEntryError,
    "Value was too low"
    "|fr|Val trop basse"
    "|de|Wert w.z.niedrig"
    "|kt|suutiga hikusugimasu"};
inline constexpr ResponseCodeDesc kTooFewDataBytesReceived{
    5, host::kDataEntryError,
    "Too few data bytes received"
    "|fr|Trop peu d'octets re?us"
    "|de|Zu wenig Datenbytes empfang"
    "|kt|tadasiku tuusinnsaremasenndesita"};
inline constexpr ResponseCodeDesc kFieldDeviceSpecificError{
    6, host::kMiscError,
    "Field device specific error"
    "|fr|Erreur sp?cifique instrument"
    "|de|Feldger?te-spez.Fehler"
    "|kt|fwi-rudodebaisu era-"};
inline constexpr ResponseCodeDesc kInWriteProtectMode{
    7, host::kModeError,
    "In write protect mode"
    "|fr|En mode protection d'?criture"
    "|de|Schreibschutz aktiv"
    "|kt|kakikomikinnsi mo-do"};
inline constexpr ResponseCodeDesc kUpdateFail{
    8, host::kMiscWarning,
    "Update fail"
    "|fr|La mise ? jour a ?chou?"
    "|de|Fehlerbehebung"
    "|kt|altupude-toni siltupaisimasita"};
inline constexpr ResponseCodeDesc kSetToNearestPossibleValue{
    8, host::kDataEntryWarning,
    "Set to nearest possible value"
    "|fr|Prend la plus proche val possible"
    "|de|Auf n?chstm?gl.Wert gesetzt"
    "|kt|tikai ataini seltutosimasu"};
inline constexpr ResponseCodeDesc kUpdateInProgress{
    8, host::kMiscWarning,
    "Update In progress"
    "|fr|Mise ? jour en cours"
    "|de|Aktualis.in Arbeit"
    "|kt|altupude-to ziltukoutyuudesu"};
inline constexpr ResponseCodeDesc kInvalidDateCodeDetected{9, host::kDataEntryError, "Invalid date code detected"};
inline constexpr ResponseCodeDesc kLowerRangeValueTooHigh{
    9, host::kDataEntryError,
    "Lower range value too high"
    "|fr|Val basse ?ch trop haute"
    "|de|Me?anfang zu hoch"
    "|kt|.b.Lower .e.rennzino ataiga takasugimasu"};
inline constexpr ResponseCodeDesc kAppliedProcessTooHigh{
    9, host::kProcessError,
    "Applied process too high"
    "|fr|Entr?e appliqu?e trop haute"
    "|de|Anwendungsproze? zu hoch"
    "|kt|nyuuryokutiga takasugimasu"};
inline constexpr ResponseCodeDesc kNotInFixedCurrentMode{
    9, host::kModeError,
    "Not in fixed current mode"
    "|fr|Pas en mode courant constant"
    "|de|Stromausg.ni.auf Festwert"
    "|kt|kotei dennryuumo-doni naltuteimasenn"};
inline constexpr ResponseCodeDesc kLowerRangeValueTooLow{
    10, host::kDataEntryError,
    "Lower range value too low"
    "|fr|Val basse ?ch trop basse"
    "|de|Me?anfang zu niedrig"
    "|kt|.b.Lower .e.rennzino ataiga hikusugimasu"};
inline constexpr ResponseCodeDesc kAppliedProcessTooLow{
    10, host::kProcessError,
    "Applied process too low"
    "|fr|Entr?e appliqu?e trop basse"
    "|de|Anwendungsproze? z.tief"
    "|kt|nyuuryokutiga hikusugimasu"};
inline constexpr ResponseCodeDesc kUpperRangeValueTooHigh{
    11, host::kDataEntryError,
    "Upper range value too high"
    "|fr|Valeur haute ?ch trop haute"
    "|de|Me?ende zu hoch"
    "|kt|.b.Upper .e.rennzino ataiga takasugimasu"};
inline constexpr ResponseCodeDesc kInMultidropMode{
    11, host::kModeError,
    "In multidrop mode"
    "|fr|En mode multipoint"
    "|de|Multikommunikat."
    "|kt|marutidoroltupu mo-doni naltuteimasu"};
inline constexpr ResponseCodeDesc kInvalidFieldDeviceVariableCode{
    11, host::kDataEntryError,
    "Invalid field device variable code"
    "|fr|Mauvais code variable d'instrument"
    "|de|Ung?lt.Code:Feldger?te Variable"
    "|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu"};
inline constexpr ResponseCodeDesc kInvalidModeSelection{12, host::kModeError, "Invalid mode selection"};
inline constexpr ResponseCodeDesc kUpperRangeValueTooLow{
    12, host::kDataEntryError,
    "Upper range value too low"
    "|fr|Valeur haute ?ch trop basse"
    "|de|Me?ende zu niedrig"
    "|kt|.b.Upper .e.rennzino ataiga hikusugimasu"};
inline constexpr ResponseCodeDesc kInvalidUnit{
    12, host::kDataEntryError,
    "Invalid unit"
    "|fr|Mauvaise unit?"
    "|de|Ung?lt.phys.Einh"
    "|kt|mukouna tannidesu"};
inline constexpr ResponseCodeDesc kRangeValuesOutOfLimits{
    13, host::kDataEntryError,
    "Lower range value and upper range value out of limits"
    "|fr|Valeurs haute et basse ?ch hors limites"
    "|de|Me?anfang und -ende au?erhalb Me?grenzen"
    "|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu"};
inline constexpr ResponseCodeDesc kSpanTooSmall{
    14, host::kDataEntryWarning,
    "Span too small"
    "|fr|Etendue de mesure r?gl?e trop petite"
    "|de|Me?sp.zu klein"
    "|kt|supannwo hirogetekudasai"};
inline constexpr ResponseCodeDesc kUrvPushedOverUpperSensorLimit{
    14, host::kDataEntryWarning,
    "New lower range value pushed upper range value over upper sensor limit"
    "|fr|La nouv valeur basse ?ch repousse la valeur haute ?ch au-del? du maxi de gamme"
    "|de|Neuer Me?anfang hat Me?ende ?ber die obere Me?bereichsgrenze geschoben"
    "|kt|atarasii .b.Lower .e.rennzino atainiyori .b.Upper .e.rennzino ataiga sennsa-rimiltutowo koemasita"};
inline constexpr ResponseCodeDesc kAccessRestricted{
    16, host::kModeError,
    "Access restricted"
    "|fr|Acc?s limit?"
    "|de|Zugriff eingeschr"
    "|kt|siyouseigennsareteimasu"};
inline constexpr ResponseCodeDesc kBusy{32, host::kModeError, "Busy"};

// clang-format on

}  // namespace items::rc
