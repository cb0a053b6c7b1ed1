// The 23 common tables as descriptions: frame values, entry order, texts, and what the variables
// that copy from them rely on.
#include "items/universal/common_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/registry.h"
#include "items/universal/universal.h"

namespace {

using recipes::EnumEntry;
using recipes::VarDesc;

const EnumEntry* Find(const VarDesc& d, std::int32_t value) {
    for (const auto& e : d.enums)
        if (e.value == value) return &e;
    return nullptr;
}

struct Frame {
    const VarDesc* desc;
    std::string_view name;
    std::int16_t size;
    std::int32_t maxEnumValue;
    std::size_t entries;
    std::int32_t first, last;  // in creation order
    std::size_t withHelp;
};

// In registration order.
const Frame kFrames[] = {
    {&items::units_code, "units_code", 1, 253, 174, 32, 253, 169},
    {&items::transfer_function_code, "transfer_function_code", 1, 253, 14, 0, 253, 10},
    {&items::material_code, "material_code", 1, 253, 47, 0, 253, 43},
    {&items::alarm_selection_code, "alarm_selection_code", 1, 253, 7, 0, 253, 3},
    {&items::write_protect_code, "write_protect_code", 1, 253, 6, 0, 253, 2},
    {&items::company_identification_code, "company_identification_code", 2, 24633, 288, 0, 24633, 0},
    {&items::burst_mode_control_code, "burst_mode_control_code", 1, 253, 8, 0, 253, 0},
    {&items::physical_signaling_codes, "physical_signaling_codes", 1, 6, 6, 0, 6, 2},
    {&items::flag_assignment, "flag_assignment", 1, 128, 6, 1, 128, 1},
    {&items::operating_mode_code, "operating_mode_code", 1, 253, 5, 0, 253, 0},
    {&items::analog_output_numbers_code, "analog_output_numbers_code", 1, 4, 5, 0, 4, 5},
    {&items::loop_current_mode_codes, "loop_current_mode_codes", 1, 1, 2, 0, 1, 0},
    {&items::write_device_variable_codes, "write_device_variable_codes", 1, 1, 2, 0, 1, 0},
    {&items::device_variable_family_codes, "device_variable_family_codes", 1, 250, 12, 4, 250, 0},
    {&items::device_variable_classification_codes, "device_variable_classification_codes", 1, 96, 34, 0, 96, 0},
    {&items::trim_point_codes, "trim_point_codes", 1, 3, 4, 0, 3, 0},
    {&items::capture_mode_codes, "capture_mode_codes", 1, 2, 3, 0, 2, 0},
    {&items::physical_layer_type_codes, "physical_layer_type_codes", 1, 1, 2, 0, 1, 0},
    {&items::lock_device_status_codes, "lock_device_status_codes", 1, 16, 5, 1, 16, 0},
    {&items::analog_channel_flags, "analog_channel_flags", 1, 1, 2, 0, 1, 0},
    {&items::process_data_status, "process_data_status", 1, 3, 4, 0, 3, 0},
    {&items::limit_status, "limit_status", 1, 3, 4, 0, 3, 0},
    {&items::device_family_status, "device_family_status", 1, 8, 1, 8, 8, 0},
};

TEST(CommonTables, FrameValuesEntryCountsAndRegistryRows) {
    const auto rows = frame::Variables();
    ASSERT_GE(rows.size(), 101u);
    std::size_t total = 0;
    for (std::size_t i = 0; i < std::size(kFrames); ++i) {
        const auto& f = kFrames[i];
        const auto& d = *f.desc;
        SCOPED_TRACE(std::string(f.name));
        EXPECT_EQ(d.name, f.name);
        EXPECT_EQ(std::string_view(rows[78 + i].name), f.name);  // the 79th to the 101st variable
        EXPECT_EQ(rows[78 + i].desc, f.desc);
        EXPECT_TRUE(std::ranges::equal(d.order, std::vector{recipes::Group::Class, recipes::Group::Type}));
        EXPECT_TRUE(std::ranges::equal(d.classFlags, std::vector<std::int32_t>{host::kLocal}));
        EXPECT_EQ(d.typeCode, host::kEnumerated);
        EXPECT_EQ(d.size, f.size);
        EXPECT_TRUE(d.label.empty() && d.help.empty() && d.validity.empty());
        EXPECT_EQ(d.handling, recipes::Handling::None);
        ASSERT_EQ(d.enums.size(), f.entries);
        EXPECT_EQ(d.enums.front().value, f.first);
        EXPECT_EQ(d.enums.back().value, f.last);
        EXPECT_EQ(std::ranges::max(d.enums, {}, &EnumEntry::value).value, f.maxEnumValue);
        EXPECT_EQ(std::ranges::count_if(d.enums, [](const EnumEntry& e) { return !e.help.empty(); }),
                  static_cast<std::ptrdiff_t>(f.withHelp));
        std::set<std::int32_t> values;
        for (const auto& e : d.enums) {
            EXPECT_TRUE(values.insert(e.value).second) << "value twice: " << e.value;
            EXPECT_EQ(e.copy, recipes::Copy::None);
        }
        if (f.desc != &items::units_code) {
            EXPECT_TRUE(std::ranges::is_sorted(d.enums, {}, &EnumEntry::value)) << "creation order ascends";
        }
        total += d.enums.size();
    }
    EXPECT_EQ(total, 641u);
}

// The multilingual form: English first, then "|fr|", "|de|", "|kt|" each at most once and in
// that order, no part empty, no stray marker. Returns the tags present, "" when malformed.
std::string Languages(std::string_view text) {
    static const char* const kTags[] = {"fr", "de", "kt"};
    std::string tags;
    std::size_t next = 0, pos = text.find('|');
    if (pos == 0) return "";
    while (pos != std::string_view::npos) {
        if (pos + 4 > text.size() || text[pos + 3] != '|') return "";
        auto tag = text.substr(pos + 1, 2);
        while (next < 3 && tag != kTags[next]) ++next;
        if (next == 3) return "";
        tags += kTags[next++];
        auto end = text.find('|', pos + 4);
        if (end == pos + 4 || (end == std::string_view::npos && pos + 4 == text.size())) return "";
        pos = end;
    }
    return tags.empty() ? "-" : tags;
}

TEST(CommonTables, EveryTextHasTheMultilingualForm) {
    EXPECT_EQ(Languages("Linear|fr|Lin?aire|kt|rinia"), "frkt");
    EXPECT_EQ(Languages("Aflas"), "-");
    for (const char* bad : {"|fr|x", "a|kt|b|fr|c", "a|fr|", "a|fr||de|b", "a|xx|b", "a|fr|b|fr|c"})
        EXPECT_EQ(Languages(bad), "") << bad;

    for (const auto& f : kFrames) {
        for (const auto& e : f.desc->enums) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(e.value));
            EXPECT_NE(Languages(e.description), "");
            if (!e.help.empty()) {
                EXPECT_NE(Languages(e.help), "");
            }
            EXPECT_EQ(e.description.find("??"), std::string_view::npos);
        }
    }
}

struct Whole {
    const VarDesc* desc;
    std::int32_t value;
    std::string_view description, help;
};

TEST(CommonTables, EntriesGivenWholeReachTheirTablesExactly) {
    const Whole cases[] = {
        {&items::units_code, 32, "degC|fr|°C|de|°C|kt|.b.degC.e.",
         "Degrees Celsius|fr|Degr?s Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
        {&items::units_code, 1, "inH2O|fr|inH20|kt|.b.inH2O.e.",
         "Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau ? 20°C (68°F)|de|Inch Wassers?ule bei 20°C "
         "(68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
        {&items::units_code, 145, "inH2O @60DegF", "Inches of Water at 60 Degrees Fahrenheit"},
        {&items::units_code, 122, "NmlL/h|fr|ln/h|de|Nl/h|kt|.b.NmlL/h.e.",
         "Normal liters (at 273.15 degrees Kelvin, 101.325 kilo pascals)per hour.|fr|Litres normaux (273,15 °K, "
         "101,325 kPa) par heure.|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru "
         "riltuta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
        {&items::units_code, 125, "ounce|fr|once|de|Unze|kt|.b.ounce.e.",
         "Ounce of weight, on Earth (Avoirdupois).|fr|Once de poids, sur terre (avoirdupoids).|de|Gewichtsunze, "
         "auf Erde (Avoirdupois)."},
        {&items::units_code, 56, "uMho|fr|µS|de|uS|kt|.b.uMho.e.",
         "Microsiemens|fr|Microsiemens|de|Mikrosiemens|kt|maikurozi-mennsu"},
        {&items::units_code, 57, "%|kt|%", "Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
        {&items::units_code, 151, "ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", ""},
        {&items::units_code, 163, "kO|kt|.b.kO.e.", "Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
        {&items::units_code, 253, "Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", ""},
        {&items::units_code, 6, "psi|kt|.b.psi.e.",
         "Pounds Per Square Inch|fr|Livres par pouce carr?|de|Pfund per Quadratinch|kt|ponndo pa- sukuwhea innti"},
        {&items::transfer_function_code, 0, "Linear|fr|Lin?aire|de|Linear|kt|rinia", "Linear|fr|Lin?aire|kt|rinia"},
        {&items::transfer_function_code, 5, "Square|fr|Carr?|de|Quadrat", "Square"},
        {&items::transfer_function_code, 230, "discrete (switch)", "Discrete (Switch)- binary on/off"},
        {&items::alarm_selection_code, 0, "Hi|fr|Haut|de|Hoch", "High|fr|Haut|de|Hoch|kt|hai"},
        {&items::write_protect_code, 250, "Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai", ""},
        {&items::material_code, 31, "4401|kt|4401",
         "4401- Material that may be referenced by Klinger compound No. C4401|fr|4401 Mat?riau pouvant ?tre "
         "r?f?renc? par Klinger compound No. C4401|de|4401 - Material, das durch Klinger compound No. C4401 "
         "referenziert werden darf|kt|4401- zaisitu, .b.Klinger compound No. C4401.e.wo sannsyousitekudasai"},
        {&items::material_code, 38, "Aflas", "Aflas"},
        {&items::company_identification_code, 0, "Standard|fr|Standard|de|Standard|kt|sutannda-do", ""},
        {&items::company_identification_code, 224, "Manufacturer Expansion", ""},
        {&items::company_identification_code, 249, "HART Communication Foundation", ""},
        {&items::company_identification_code, 251, "None|fr|N?ant|de|Kein|kt|nasi", ""},
        {&items::burst_mode_control_code, 251, "Reserved|fr|r?serv?|de|reserviert", ""},
        {&items::operating_mode_code, 0, "Reserved|fr|r?serv?|de|reserviert", ""},
        {&items::physical_signaling_codes, 3, "RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
         "Standards designation.|fr|D?signation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
        {&items::physical_signaling_codes, 6, "Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", ""},
        {&items::flag_assignment, 2,
         "Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung ben?t.|kt|"
         "komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto",
         ""},
        {&items::device_variable_family_codes, 6, "Valve Actuator", ""},
        {&items::device_variable_classification_codes, 0,
         "Device variable not classified|de|Ger?tevariable nicht klassifiziert", ""},
        {&items::device_variable_classification_codes, 91, "Valve actuator", ""},
        {&items::trim_point_codes, 3, "Lower and Upper trim point supported", ""},
        {&items::process_data_status, 2, "Manual / Fixed", ""},
        {&items::device_family_status, 8, "More device family status available", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.desc->name) + " " + std::to_string(c.value));
        const auto* e = Find(*c.desc, c.value);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->description, c.description);
        EXPECT_EQ(e->help, c.help);
    }
    EXPECT_EQ(Find(items::material_code, 37)->help.size(), 467u);
    EXPECT_EQ(Find(items::material_code, 34)->description.size(), 138u);
}

TEST(CommonTables, AbsentValuesHaveNoEntry) {
    const std::pair<const VarDesc*, std::vector<std::int32_t>> cases[] = {
        {&items::units_code, {0, 156, 159, 170, 234, 240, 249, 254, 255}},
        {&items::material_code, {29, 238}},
        {&items::company_identification_code, {225, 248, 254, 24575, 24634}},
        {&items::physical_signaling_codes, {5, 7, 253}},
        {&items::flag_assignment, {0, 3, 16, 32}},
        {&items::device_variable_family_codes, {0, 3, 251, 253}},
        {&items::device_variable_classification_codes, {1, 63, 97}},
        {&items::lock_device_status_codes, {0, 3}},
        {&items::device_family_status, {0, 7}},
    };
    for (const auto& [d, values] : cases)
        for (auto v : values) EXPECT_EQ(Find(*d, v), nullptr) << d->name << " " << v;
}

TEST(UnitsCode, EntriesComeGroupedByQuantity) {
    const auto& e = items::units_code.enums;
    EXPECT_EQ(e[0].value, 32);
    EXPECT_EQ(e[4].value, 1);
    EXPECT_EQ(e[21].value, 239);
    EXPECT_EQ(e[22].value, 15);  // volumetric flow follows pressure
    const std::int32_t tail[] = {160, 161, 169, 250, 251, 252, 253};
    EXPECT_TRUE(std::ranges::equal(e.last(std::size(tail)), tail, {}, &EnumEntry::value));
}

// What the table states of its texts as a whole, also of the wording left to us.
TEST(UnitsCode, TextsKeepTheStoredCharacterSet) {
    std::size_t degrees = 0, withDegree = 0, withLostLetter = 0, bracketedKt = 0, withKt = 0;
    std::map<std::string, int> languages;
    for (const auto& e : items::units_code.enums) {
        SCOPED_TRACE(e.value);
        bool degree = false, lost = false;
        for (auto text : {e.description, e.help}) {
            degrees += static_cast<std::size_t>(std::ranges::count(std::string(text), '\xB0'));
            degree |= text.find("°") != std::string_view::npos;
            lost |= text.find('?') != std::string_view::npos;
            EXPECT_EQ(text.find("  "), std::string_view::npos);
            auto kt = text.find("|kt|");
            auto english = text.substr(0, text.find('|'));
            EXPECT_EQ(english.find('?'), std::string_view::npos);
            if (kt != std::string_view::npos) {
                EXPECT_EQ(text.find('?', kt), std::string_view::npos);
            }
        }
        withDegree += degree;
        withLostLetter += lost;
        languages[Languages(e.description) + "/" + (e.help.empty() ? "empty" : Languages(e.help))]++;
        if (auto kt = e.description.find("|kt|"); kt != std::string_view::npos) {
            ++withKt;
            auto english = e.description.substr(0, e.description.find('|'));
            bracketedKt += e.description.substr(kt + 4) == ".b." + std::string(english) + ".e.";
        }
    }
    EXPECT_EQ(degrees, 44u);
    EXPECT_EQ(withDegree, 23u);
    EXPECT_EQ(withLostLetter, 77u);
    EXPECT_EQ(withKt, 155u);
    EXPECT_EQ(bracketedKt, 122u);
    const std::map<std::string, int> expected = {
        {"frdekt/frdekt", 72}, {"dekt/frdekt", 36}, {"kt/frdekt", 26}, {"frkt/frdekt", 12}, {"-/-", 11},
        {"-/frde", 5},         {"frdekt/empty", 4}, {"frde/frde", 3},  {"frdekt/frde", 1},  {"kt/dekt", 1},
        {"dekt/dekt", 1},      {"kt/frkt", 1},      {"frkt/empty", 1},
    };
    EXPECT_EQ(languages, expected);
}

TEST(CompanyIdentificationCode, NamesKeepToTheTableForm) {
    const auto& d = items::company_identification_code;
    std::set<std::string_view> distinct;
    std::size_t englishOnly = 0, withKt = 0, longest = 0;
    std::size_t shortestName = SIZE_MAX, longestName = 0;
    std::set<char> punctuation;
    for (const auto& e : d.enums) {
        SCOPED_TRACE(e.value);
        distinct.insert(e.description);
        longest = std::max(longest, e.description.size());
        auto english = e.description.substr(0, e.description.find('|'));
        shortestName = std::min(shortestName, english.size());
        longestName = std::max(longestName, english.size());
        for (char c : english)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') punctuation.insert(c);
        EXPECT_GE(english.size(), 3u);
        EXPECT_LE(english.size(), 46u);
        EXPECT_TRUE(std::ranges::all_of(english, [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) ||
                   std::string_view(" &+,-./:_").find(c) != std::string_view::npos;
        }));
        EXPECT_EQ(english.find("  "), std::string_view::npos);
        EXPECT_NE(english.front(), ' ');
        EXPECT_NE(english.back(), ' ');
        auto langs = Languages(e.description);
        englishOnly += langs == "-";
        withKt += langs == "kt";
        if (langs == "kt" && e.value != 29) {
            auto kt = e.description.substr(english.size() + 4);
            bool bracketed = kt == ".b." + std::string(english) + ".e.";
            bool reading =
                std::ranges::all_of(kt, [](char c) { return (c >= 'a' && c <= 'z') || c == ' ' || c == '-'; });
            EXPECT_TRUE(bracketed || reading) << kt;
        }
    }
    EXPECT_EQ(englishOnly, 210u);
    EXPECT_EQ(withKt, 73u);
    EXPECT_EQ(distinct.size(), 281u);
    EXPECT_EQ(longest, 66u);
    // The names we chose ourselves keep the table's spread: from 3 to 46 characters, and every
    // one of its punctuation characters in use.
    EXPECT_EQ(shortestName, 3u);
    EXPECT_EQ(longestName, 46u);
    EXPECT_EQ(punctuation, (std::set<char>{'&', '+', ',', '-', '.', '/', ':', '_'}));
    EXPECT_EQ(Find(d, 29)->description.substr(Find(d, 29)->description.find("|kt|") + 4, 3), ".b.");
    const std::vector<std::vector<std::int32_t>> shared = {{5, 18, 22, 26}, {25, 144}, {47, 87}, {84, 88}, {177, 186}};
    for (const auto& group : shared)
        for (auto v : group) EXPECT_EQ(Find(d, v)->description, Find(d, group.front())->description) << v;
    for (std::int32_t v = 24576; v <= 24633; ++v) EXPECT_EQ(Languages(Find(d, v)->description), "-") << v;
    // The device's own manufacturer variable names its makers as this table does.
    for (const auto& m : items::manufacturer_id.enums) {
        ASSERT_NE(Find(d, m.value), nullptr) << m.value;
        auto name = Find(d, m.value)->description;
        EXPECT_EQ(name.substr(0, name.find('|')), m.description) << m.value;
    }
}

// Variables that take their entries' descriptions from a common table find every value they
// read there.
TEST(CommonTables, EveryValueThatAReaderCopiesIsPresent) {
    std::map<std::string_view, const VarDesc*> tables;
    for (const auto& f : kFrames) tables[f.name] = f.desc;
    std::size_t copied = 0;
    for (const auto& row : frame::Variables()) {
        if (row.desc == nullptr) continue;
        auto check = [&](std::int32_t value, recipes::Copy copy, std::string_view from) {
            if (copy != recipes::Copy::TableEntry) return;
            ++copied;
            ASSERT_TRUE(tables.contains(from)) << row.name << " reads " << from;
            EXPECT_NE(Find(*tables[from], value), nullptr) << row.name << " reads " << from << " " << value;
        };
        for (const auto& e : row.desc->enums) check(e.value, e.copy, e.from);
        for (const auto& b : row.desc->bits) check(b.mask, b.copy, b.from);
    }
    EXPECT_GT(copied, 0u);
}

}  // namespace
