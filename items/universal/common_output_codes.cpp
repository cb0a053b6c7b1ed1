// Transfer functions, alarm selection and write protection.
#include "items/universal/common_tables.h"

namespace items {

namespace {

// clang-format off
constexpr recipes::EnumEntry kTransferFunctions[] = {
    {0,   "Linear|fr|Lin?aire|de|Linear|kt|rinia", "Linear|fr|Lin?aire|kt|rinia"},
    {1,   "Sq root|fr|Racine carr?e|de|Radiziert|kt|sukuwhea ru-to",
          "Square root|fr|Racine carr?e|de|Radiziert|kt|sukuwhea ru-to"},
    {2,   "Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi",
          "Square Root to the Third Power"
          "|fr|Racine carr?e ? la puissance 3"
          "|de|Radiziert zur dritten Potenz"
          "|kt|sukuwhea ru-to 3zi kinnzi"},
    {3,   "Sq root to 5th powr|de|Rad:5. Potenz|kt|sukuwhearu-to 5zi kinnzi",
          "Square Root to the Fifth Power"
          "|fr|Racine carr?e ? la puissance 5"
          "|de|Radiziert zur f?nften Potenz"
          "|kt|sukuwhea ru-to 5zi kinnzi"},
    {4,   "Spcl curve|fr|Courbe sp?c|de|Sonderkurve|kt|supesyaru ka-bu",
          "Special curve|fr|Courbe sp?ciale|de|Sonderkurve|kt|supesyaru ka-bu"},
    {5,   "Square|fr|Carr?|de|Quadrat",            "Square"},
    {230, "discrete (switch)",                     "Discrete (Switch)- binary on/off"},
    {231, "Sq root+ spcl curve|fr|Rac carr?e + cs|de|Radiz.+ Sonderkurve|kt|sukuwhea ru-to + supesyaru ka-bu",
          "Square Root Plus Special Curve"
          "|fr|Racine carr?e plus courbe sp?ciale"
          "|de|Radiziert plus Sonderkurve"
          "|kt|sukuwhea ru-to purasu supesyaru ka-bu"},
    {232, "Sq R to 3rd P+SCurv|fr|R carr?e p 3 + cs|de|Rad:3.Pot.+Sonderk.|kt|3zi kinnzi + supesyaru ka-bu",
          "Square Root to the Third Power Plus Special Curve"
          "|fr|Racine carr?e ? la puissance 3 plus courbe sp?ciale"
          "|de|Radiziert zur dritten Potenz plus Sonderkurve"
          "|kt|sukuwhea ru-to 3zi kinnzi purasu supesyaru ka-bu"},
    {233, "Sq R to 5th P+SC|fr|R carr?e p 5 + cs|de|Rad:5.Pot.+Sondk|kt|5zi kinnzi + supesyaru ka-bu",
          "Square Root to the Fifth Power Plus Special Curve"
          "|fr|Racine carr?e ? la puissance 5 plus courbe sp?ciale"
          "|de|Radiziert zur f?nften Potenz plus Sonderkurve"
          "|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru ka-bu"},
};

constexpr auto kTransferFunctionCode = Joined(kTransferFunctions, kReservedCodes);

constexpr recipes::EnumEntry kAlarmSelections[] = {
    {0,   "Hi|fr|Haut|de|Hoch", "High|fr|Haut|de|Hoch|kt|hai"},
    {1,   "Lo|fr|Bas|de|Tief",  "Low|fr|Bas|de|Tief|kt|ro-"},
    {239, "Hold last out valu|fr|Figer der val sortie|de|L.Wert Ausg.geh.|kt|saisinn ho-rudoti",
          "Hold Last Output Value"
          "|fr|Conserver la derni?re valeur de sortie"
          "|de|Letzt.Wert Ausg.gehalt"
          "|kt|saigono syuturyokutiwo ho-rudo"},
};

constexpr auto kAlarmSelectionCode = Joined(kAlarmSelections, kReservedCodes);

constexpr recipes::EnumEntry kWriteProtection[] = {
    {0, "No|fr|Non|de|Nein|kt|.b.No.e.",
        "Not Write Protected|fr|Non prot?g? en ?criture|de|Nicht schreibgesch.|kt|kakikomikinnsini naltuteimasenn"},
    {1, "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
        "Write Protected|fr|Prot?g? en ?criture|de|Schreibgesch?tzt|kt|kakikomikinnsi desu"},
};

constexpr auto kWriteProtectCode = Joined(kWriteProtection, kReservedCodes);
// clang-format on

}  // namespace

const recipes::VarDesc transfer_function_code = CommonTable("transfer_function_code", 1, kTransferFunctionCode);
const recipes::VarDesc alarm_selection_code = CommonTable("alarm_selection_code", 1, kAlarmSelectionCode);
const recipes::VarDesc write_protect_code = CommonTable("write_protect_code", 1, kWriteProtectCode);

}  // namespace items
