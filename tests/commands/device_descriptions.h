// The response-code descriptions of the device's own commands, whole as the host is given them:
// one table for the tests of every group of those commands.
#pragma once

#include <map>
#include <string>

namespace commands_test {

// The texts that carry all four languages; every other text is English alone.
// clang-format off
inline const std::map<std::string, std::string> kDeviceWhole = {
    {"No specific error", "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
    {"Invalid selection", "Invalid selection|fr|Mauvaise s?lection|de|Ung?ltige Wahl|kt|mukouna senntakudesu"},
    {"Value was too high", "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
    {"Value was too low", "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
    {"Too few data bytes received", "Too few data bytes received|fr|Trop peu d'octets re?us|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"},
    {"In write protect mode", "In write protect mode|fr|En mode protection d'?criture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    {"Applied process too high", "Applied process too high|fr|Entr?e appliqu?e trop haute|de|Anwendungsproze? zu hoch|kt|nyuuryokutiga takasugimasu"},
    {"Applied process too low", "Applied process too low|fr|Entr?e appliqu?e trop basse|de|Anwendungsproze? z.tief|kt|nyuuryokutiga hikusugimasu"},
    {"Excess correction", "Excess correction|fr|Correction excessive|de|Korrektur zu gro?|kt|hoseidekimasenn"},
    {"Span too small", "Span too small|fr|Etendue de mesure r?gl?e trop petite|de|Me?sp.zu klein|kt|supannwo hirogetekudasai"},
    {"Access restricted", "Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    {"Invalid field device variable code", "Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ung?lt.Code:Feldger?te Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu"},
    {"Invalid unit", "Invalid unit|fr|Mauvaise unit?|de|Ung?lt.phys.Einh|kt|mukouna tannidesu"},
};
// clang-format on

inline std::string DeviceWholeDescription(const std::string& english) {
    const auto it = kDeviceWhole.find(english);
    return it == kDeviceWhole.end() ? english : it->second;
}

}  // namespace commands_test
