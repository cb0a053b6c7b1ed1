// The records of the analog input and of the four dynamic variables, and the array that holds the
// dynamic-variable records by position. The device-variable record behind a dynamic variable, and
// the unit of the range values, are chosen at every request by the current mapping codes.
#include "items/device/loop_range.h"
#include "recipes/problem_lines.h"

namespace items {

// clang-format off

using namespace recipes;

namespace {

// Describes, as constant tables, the analog_io and scaling collections, four dynamic-variable
// collections and the dynamic_variables array that lists those four by index. Members point at
// other items by name through VariableRef, RecordRef or a computed reference, so each quoted name
// has to match the name of an item defined elsewhere. Only the primary variable carries ranging
// and analog-channel members; the other three carry only their device-variable record. Each label
// and help string holds a default text followed by sections that each open with a tag between
// bars. This label is shared by analog_io and scaling.
constexpr std::string_view kAnalogInputLabel = "AI|fr|Entr?e analogique|de|Analogeingang|kt|.b.AI.e.";
// The help is split the same way as the label: the text before the first bar is the default, and
// each "|tag|" starts another tagged text. A new language is added as one more tagged section at
// the end of the same literal.
constexpr std::string_view kAnalogInputHelp =
    "Analog Input- Takes a process input that has engineering units and may perform the following operations to that "
    "input: scale to create a percent range, apply a transfer function, ..."
    "|fr|Entr?e analogique- Prend une grandeur d'entr?e avec des unit?s physiques et peut effectuer les op?rations "
    "suivantes sur cette grandeur d'entr?e : mise ? l'?chelle pour cr?er une ?tendue de mesure en pourcentage, "
    "appliquer une fonction de transfert ..."
    "|de|Analogeingang- Nimmt einen Proze?eingang mit phys.Einheit und kann folgende Operationen durchf?hren: "
    "skalieren um einen Prozentbereich darzustellen, Uebertrag.funkt. anwenden, ...";

// Each row gives the member name, the item it resolves to, a label and a help. ANALOG_VALUE has
// tagged sections only in its help, and ANALOG_CHANNEL_FLAGS has none at all, so only the default
// text exists for those.
constexpr MemberDesc kAnalogChannel[] = {
    {"ANALOG_VALUE", VariableRef("loopCurrent"),
     "Loop current",
     "Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes."
     "|fr|Valeur de sortie analogique- Valeur qui suit la repr?sentation num?rique dans les modes de fonctionnement "
     "normaux."
     "|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen."
     "|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu."},
    {"ALARM_CODE", VariableRef("loop_alarm_code"),
     "Alrm typ|fr|Type alarme|de|Alarmart|kt|ara-mutaipu",
     "Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects that the "
     "Analog Output may not be tracking the associated Field Device Variable. NOTE- The Digital Value representation "
     "may not be determinate."
     "|fr|Type d'alarme de sortie analogique- D?finit la fa?on dont se comporte la sortie analogique quand "
     "l'instrument d?tecte qu'il n'est pas certain que la sortie analogique suive la variable d'instrument "
     "correspondante. NOTA- La repr?sentation num?rique peut ?tre ind?termin?e."
     "|de|Analogausgang Alarmart- bestimmt das Verhalten des Analogausgangs, wenn das Feldger?t feststellt, da? der "
     "Analogausgang m?glicherweise nicht mehr in Uebereinstimmung mit der Variablen des Feldger?ts ist. ANMERKUNG- "
     "Der digitale Wert kann unbestimmt sein."
     "|kt|.b.AO .e.ara-mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga fwi-rudodebaisu bariaburuni "
     "tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - .e.dezitaruti hyouziniha "
     "eikyousimasenn."},
    {"ANALOG_CHANNEL_FLAGS", VariableRef("loop_flags"),
     "Channel flags",
     "Analog Channel Flags- Defines the characteristics of the Analog Channel."},
};

// RANGE_UNITS is the only computed member here. Instead of naming a variable, it gives
// deviceVariables, primary_variable_code and DIGITAL_UNITS, so the unit shown follows whichever
// device variable the primary code currently selects. The other four members are plain references,
// and their mixed-case names such as upperRange_value must stay spelled as the variables are.
constexpr MemberDesc kScaling[] = {
    {"RANGE_UNITS", Computed({"deviceVariables", "primary_variable_code", "DIGITAL_UNITS", lines::kMain_624_84}),
     "Rnge unit|fr|Unit? ?chelle|de|Einheit|kt|rennzi tanni",
     "Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range Value."
     "|fr|Unit? d'?chelle- Unit? physique ? afficher avec les valeurs haute et basse de l'?chelle."
     "|de|Einheit- angezeigte physikal.Einheit mit den Werten f?r Me?anfang und Me?ende."
     "|kt|rennzi tanni - tanniha .b.Upper .e.rennzitito .b.Lower .e.rennzitino hyouzini siyousaremasu."},
    {"PERCENT_RANGE", VariableRef("percentRange"),
     "% rnge|fr|% ?ch|de|% Me?spanne|kt|% rennzi",
     "Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by "
     "the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always "
     "in percent."
     "|fr|Pourcentage d'?chelle- Variable qui, dans les modes de fonctionnement normaux, suit la repr?sentation "
     "num?rique sur l'?tendue de mesure d?finie par les valeurs haute et basse de l'?chelle. Cette variable est "
     "toujours exprim?e en pourcentage."
     "|de|Prozent Me?spanne- Variable, die den dig. Wert darstellt mit Bezug zur Me?spanne, die durch Me?anfang und "
     "Me?ende bestimmt ist. F?r normale Betriebsbedinungen. Die Einheit ist immer Prozent."
     "|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha "
     "tuneni pa-senntodesu."},
    {"TRANSFER_FUNCTION", VariableRef("transfer_function"),
     "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu",
     "Transfer Function- Defines the transformation function that will be applied from the Field Device Variable to "
     "the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value representation."
     "|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le pourcentage de "
     "l'?chelle. La fonction de transfert est sans effet sur la repr?sentation num?rique."
     "|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldger?t zum analogen Ausgang und Prozentwert "
     "der Me?spanne. Die Uebertragungsfunktion beeinflu?t den digitalen Wert nicht."
     "|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. koreha "
     "dezitaruti hyouziniha eikyousimasenn."},
    {"UPPER_RANGE_VALUE", VariableRef("upperRange_value"),
     "URV|fr|VHE|de|Me?ende|kt|.b.URV.e.",
     "Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the "
     "Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms "
     "associated with the Analog Value, and the alarms associated with the Digital Value representation are derived."
     "|fr|Valeur haute ?chelle- Valeur extr?me par rapport ? laquelle la valeur analogique, le point 100% de "
     "l'?chelle et les alarmes correspondantes sont d?finis."
     "|de|Me?ende- bestimmt den Endpunkt f?r das analoge Ausgangssignal und den 100% Punkt des entsprechenden "
     "Prozentbereiches. Zus?tzlich bestimmt das Me?ende einen Arbeits-Endpunkt von dem die Alarme f?r den "
     "Analogausgang, als auch f?r den entsprechenden digitalen Wert erlangt werden."
     "|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
     "pa-sennto rennzino 100%ni soutousimasu."},
    {"LOWER_RANGE_VALUE", VariableRef("lowerRange_value"),
     "LRV|fr|VBE|de|Me?anfang|kt|.b.LRV.e.",
     "Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the "
     "Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms "
     "associated with the Analog Value, and the alarms associated with the Digital Value representation are derived."
     "|fr|Valeur basse ?chelle- Valeur extr?me par rapport ? laquelle la valeur analogique, le point 0% de l'?chelle "
     "et les alarmes correspondantes sont d?finis."
     "|de|Me?anfang- bestimmt den Anfangspunkt f?r das analoge Ausgangssignal und den 0% Punkt des entsprechenden "
     "Prozentbereiches. Zus?tzlich bestimmt der Me?anfang einen Arbeits-Endpunkt von dem die Alarme f?r den "
     "Analogausgang, als auch f?r den entsprechenden digitalen Wert erlangt werden."
     "|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
     "pa-sennto rennzino 0%ni soutousimasu."},
};

// The device-variable record that the device maps to each dynamic variable.
constexpr EntryItem kPvRecord = Computed({"pvVariables",       "primary_variable_code",    "", lines::kMain_586_61});
// The primary record selects from pvVariables, while these three select from mappableVariables,
// each through its own code. All four leave the member field empty, where RANGE_UNITS names
// DIGITAL_UNITS.
constexpr EntryItem kSvRecord = Computed({"mappableVariables", "secondary_variable_code",  "", lines::kMain_594_67});
constexpr EntryItem kTvRecord = Computed({"mappableVariables", "tertiary_variable_code",   "", lines::kMain_602_67});
constexpr EntryItem kQvRecord = Computed({"mappableVariables", "quaternary_variable_code", "", lines::kMain_610_67});

// RANGING and DAQ refer by name to "scaling" and "analog_io", the .name values of the collections
// below. Renaming either collection means changing the string here as well.
constexpr MemberDesc kPrimaryVariable[] = {
    {"DEVICE_VARIABLE", kPvRecord},
    {"RANGING",         RecordRef("scaling")},
    {"DAQ",             RecordRef("analog_io")},
};
// The secondary, tertiary and quaternary variables hold only the mapped record, so ranging and the
// analog channel are reachable through the primary variable alone.
constexpr MemberDesc kSecondaryVariable[]  = {{"DEVICE_VARIABLE", kSvRecord}};
constexpr MemberDesc kTertiaryVariable[]   = {{"DEVICE_VARIABLE", kTvRecord}};
constexpr MemberDesc kQuaternaryVariable[] = {{"DEVICE_VARIABLE", kQvRecord}};

// Each element gives its index, its record, a label and an empty help. Indexes 0 to 3 follow the
// order primary, secondary, tertiary, quaternary. The label at index 3 has no "|de|" section,
// unlike the other three.
constexpr ElementDesc kDynamicVariables[] = {
    {0, RecordRef("primary_variable"),    "PV|fr|VP|de|PV|kt|.b.PV.e.", ""},
    {1, RecordRef("secondary_variable"),  "SV|fr|SV|de|SV|kt|.b.SV.e.", ""},
    {2, RecordRef("tertiary_variable"),   "TV|fr|TV|de|TV|kt|.b.TV.e.", ""},
    {3, RecordRef("quaternary_variable"), "4V|fr|Var 4|kt|4.b.V.e.",    ""},
};

}  // namespace

// analog_io and scaling take the same label and help, so a user sees the same text for both.
// Editing kAnalogInputLabel or kAnalogInputHelp changes both collections.
constexpr CollectionDesc analog_io{
    .name = "analog_io",
    .label = kAnalogInputLabel,
    .help = kAnalogInputHelp,
    .members = kAnalogChannel,
};

// This is the collection that the primary variable's RANGING member names.
constexpr CollectionDesc scaling{
    .name = "scaling",
    .label = kAnalogInputLabel,
    .help = kAnalogInputHelp,
    .members = kScaling,
};

// The dynamic-variable records put neither a label nor a help.
constexpr CollectionDesc primary_variable{.name = "primary_variable", .members = kPrimaryVariable};
constexpr CollectionDesc secondary_variable{.name = "secondary_variable", .members = kSecondaryVariable};
constexpr CollectionDesc tertiary_variable{.name = "tertiary_variable", .members = kTertiaryVariable};
constexpr CollectionDesc quaternary_variable{.name = "quaternary_variable", .members = kQuaternaryVariable};

// The position of a dynamic variable is given only by the index in each kDynamicVariables element,
// not by the order of the rows.
constexpr ArrayDesc dynamic_variables{.name = "dynamic_variables", .elements = kDynamicVariables};

// clang-format on

}  // namespace items
