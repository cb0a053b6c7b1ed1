// Alarm and saturation levels of the analog output: the device's present levels recognised as
// NAMUR, QUELLMARK or neither, the operator's choice of a scheme or of four levels, and the
// levels written with commands 143 (alarm) and 144 (saturation) in an order that the device,
// which checks each write against the levels it holds, accepts.
#include <array>

#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc configure_alarm_and_saturation_method{
    "Config Alarm/Sat Levels", "Change the analog output alarm or saturation levels of the transmitter."};

namespace {

constexpr const char* kHighAlarm = "high_alarm_level";
constexpr const char* kLowAlarm = "low_alarm_level";
constexpr const char* kHighSaturation = "high_saturation_level";
constexpr const char* kLowSaturation = "low_saturation_level";
constexpr const char* kSchemeVariable = "alarm_saturation_type_ext_local";

// The codes of alarm_saturation_type_ext_local.
constexpr std::int32_t kNamurCode = 0;
constexpr std::int32_t kQuellmarkCode = 1;
constexpr std::int32_t kOtherCode = 2;
constexpr std::int32_t kExitCode = 3;

constexpr std::int32_t kWriteAlarms = 143;
constexpr std::int32_t kWriteSaturation = 144;

// A preset scheme, in mA.
struct Scheme {
    std::int32_t code;
    const char* word;
    double highAlarm;
    double lowAlarm;
    double highSaturation;
    double lowSaturation;
};
constexpr Scheme kNamur{kNamurCode, "NAMUR", 22.5, 3.6, 20.5, 3.8};
constexpr Scheme kQuellmark{kQuellmarkCode, "QUELLMARK", 21.75, 3.75, 20.8, 3.9};

// The word for a code of alarm_saturation_type_ext_local: the scheme's, or "OTHER".
constexpr const char* SchemeWord(std::int32_t code) {
    return code == kNamurCode ? kNamur.word : code == kQuellmarkCode ? kQuellmark.word : "OTHER";
}

// How close each level must lie to its preset, on either side, for the levels to be the scheme.
constexpr double kTolerance = 0.0001;
// The margin the device keeps between an alarm level and the saturation level on its side.
constexpr double kSeparation = 0.1;
// The innermost saturation levels that the entry texts allow: every alarm level they allow lies
// at least the separation outside them.
constexpr float kTemporaryHighSaturation = 20.1f;
constexpr float kTemporaryLowSaturation = 3.9f;

// The four custom levels, in the order they are asked for.
struct Entry {
    const char* level;
    const char* prompt;
    const char* range;
};
constexpr Entry kEntries[] = {
    // clang-format off
    {kHighAlarm,      "Enter the High Alarm",      "Must be between 20.2mA and 23mA and at least 0.1mA above the current High Saturation Level."},
    {kHighSaturation, "Enter the High Saturation", "Must be between 20.1mA and 22.9mA and at least 0.1mA below the current High Alarm Level."},
    {kLowSaturation,  "Enter the Low Saturation",  "Must be between 3.5mA and 3.9mA and at least 0.1mA above the current Low Alarm Level."},
    {kLowAlarm,       "Enter the Low Alarm",       "Must be between 3.4mA and 3.8mA and at least 0.1mA below the current Low Saturation Level."},
    // clang-format on
};

struct Locals {
    std::int32_t select = 0;
    std::int32_t iAlarmSatType = 0;
    std::int32_t is_error = 0;
    float fHiAlarm = 0;
    float fLoAlarm = 0;
    float fHiSaturation = 0;
    float fLoSaturation = 0;
    float fHiSatTemp = 0;
    float fLoSatTemp = 0;
};

// Whether the host's four levels are the scheme's. Every level is read twice, all four first;
// the later reading may not lie the tolerance above the preset, the earlier not the tolerance
// below it. Every test is made, also after one has failed.
bool HasLevelsOf(MethodRun& run, const Scheme& s) {
    const std::array<const char*, 4> levels = {kHighAlarm, kHighSaturation, kLowAlarm, kLowSaturation};
    const std::array<double, 4> presets = {s.highAlarm, s.highSaturation, s.lowAlarm, s.lowSaturation};
    std::array<double, 4> earlier{};
    for (std::size_t i = 0; i < levels.size(); ++i) earlier[i] = run.GetFloatValue(levels[i]);
    bool all = true;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double later = run.GetFloatValue(levels[i]);
        const bool notAbove = checked::Sub(later, presets[i]) < kTolerance;
        const bool notBelow = checked::Sub(presets[i], earlier[i]) < kTolerance;
        all = all && notAbove && notBelow;
    }
    return all;
}

void PutScheme(MethodRun& run, const Scheme& s) {
    run.PutFloatValue(kHighAlarm, static_cast<float>(s.highAlarm));
    run.PutFloatValue(kLowAlarm, static_cast<float>(s.lowAlarm));
    run.PutFloatValue(kHighSaturation, static_cast<float>(s.highSaturation));
    run.PutFloatValue(kLowSaturation, static_cast<float>(s.lowSaturation));
}

// Steps up to the reading back: the present levels, the scheme they form, the operator's
// choice, and the new levels in the host's variables. Whether any level changed.
bool ChooseLevels(MethodRun& run, Locals& l) {
    run.LoopWarning();
    run.WriteProtectCheck();
    run.SendAndCheck(142);
    l.fHiAlarm = checked::Single(run.GetFloatValue(kHighAlarm));
    l.fLoAlarm = checked::Single(run.GetFloatValue(kLowAlarm));
    l.fHiSaturation = checked::Single(run.GetFloatValue(kHighSaturation));
    l.fLoSaturation = checked::Single(run.GetFloatValue(kLowSaturation));

    const Scheme* present = nullptr;
    if (HasLevelsOf(run, kNamur)) {
        present = &kNamur;
    } else if (HasLevelsOf(run, kQuellmark)) {
        present = &kQuellmark;
    }
    const std::int32_t recognised = present ? present->code : kOtherCode;
    run.PutIntValue(kSchemeVariable, checked::Integer(recognised));
    l.iAlarmSatType = recognised;
    run.Acknowledge(std::string("Current alarm and saturation settings: ") + SchemeWord(recognised));

    run.GetDevVarValue("Select alarm and saturation settings:", kSchemeVariable);
    l.iAlarmSatType = run.GetIntValue(kSchemeVariable);
    if (l.iAlarmSatType == kExitCode) run.ProcessAbort();
    if (l.iAlarmSatType == kOtherCode) {
        // Entered as they come: the device judges them when they are written.
        for (const auto& entry : kEntries) run.GetDevVarValue(Lines({entry.prompt, entry.range}), entry.level);
    }
    l.is_error = 0;
    if (l.iAlarmSatType == kNamurCode) {
        PutScheme(run, kNamur);
    } else if (l.iAlarmSatType == kQuellmarkCode) {
        PutScheme(run, kQuellmark);
    }
    // All four are read back, in single precision as the device holds them.
    const bool highAlarmKept = checked::Single(run.GetFloatValue(kHighAlarm)) == l.fHiAlarm;
    const bool lowAlarmKept = checked::Single(run.GetFloatValue(kLowAlarm)) == l.fLoAlarm;
    const bool highSaturationKept = checked::Single(run.GetFloatValue(kHighSaturation)) == l.fHiSaturation;
    const bool lowSaturationKept = checked::Single(run.GetFloatValue(kLowSaturation)) == l.fLoSaturation;
    return !(highAlarmKept && lowAlarmKept && highSaturationKept && lowSaturationKept);
}

// One write of a pair of levels. A refusal is shown and remembered; the method is aborted once
// the writing has stopped.
void LevelWrite(MethodRun& run, Locals& l, std::int32_t command) {
    run.Send(command);
    if (run.Code() != 0) {
        run.DisplayResponseStatus(command, run.Code());
        l.is_error = 1;
    }
}

// Both saturation levels into the host's variables, then written to the device.
void SaturationWrite(MethodRun& run, Locals& l, float high, float low) {
    run.PutFloatValue(kHighSaturation, high);
    run.PutFloatValue(kLowSaturation, low);
    LevelWrite(run, l, kWriteSaturation);
}

// The new levels to the device in an order it accepts, judged against the levels it holds (the
// locals of the start) and the new ones (the host's variables).
void WriteLevels(MethodRun& run, Locals& l) {
    // A: the new high alarm lies less than the separation above the device's high saturation;
    // B: the new low alarm less than the separation below its low saturation. Either rules out
    // writing the alarm levels first.
    const double newHighAlarm = run.GetFloatValue(kHighAlarm);
    const bool a = checked::Add(l.fHiSaturation, kSeparation) > newHighAlarm;
    const double newLowAlarm = run.GetFloatValue(kLowAlarm);
    const bool b = checked::Sub(l.fLoSaturation, kSeparation) < newLowAlarm;
    if (!a && !b) {
        LevelWrite(run, l, kWriteAlarms);
        if (l.is_error == 0) LevelWrite(run, l, kWriteSaturation);
        return;
    }
    // C and D: the new saturation levels lie at least the separation inside the device's alarm
    // levels, so that they can go first.
    const double newHighSaturation = run.GetFloatValue(kHighSaturation);
    const double newLowSaturation = run.GetFloatValue(kLowSaturation);
    const bool c = checked::Single(checked::Add(newHighSaturation, kSeparation)) <= l.fHiAlarm;
    const bool d = checked::Single(checked::Sub(newLowSaturation, kSeparation)) >= l.fLoAlarm;
    if (c && d) {
        LevelWrite(run, l, kWriteSaturation);
        if (l.is_error == 0) LevelWrite(run, l, kWriteAlarms);
        return;
    }
    // Neither pair can go first: the saturation levels step aside to the temporary ones, the
    // alarm levels follow, then the new saturation levels.
    l.fHiSatTemp = checked::Single(run.GetFloatValue(kHighSaturation));
    l.fLoSatTemp = checked::Single(run.GetFloatValue(kLowSaturation));
    SaturationWrite(run, l, kTemporaryHighSaturation, kTemporaryLowSaturation);
    if (l.is_error == 0) {
        LevelWrite(run, l, kWriteAlarms);
        if (l.is_error != 0) {
            // The device kept its own alarm levels: it gets its own saturation levels back, so
            // that no temporary level stays in it.
            SaturationWrite(run, l, l.fHiSaturation, l.fLoSaturation);
        }
    }
    if (l.is_error == 0) {
        SaturationWrite(run, l, l.fHiSatTemp, l.fLoSatTemp);
    }
}

// The levels the host now holds, each shown by its item id.
std::string Confirmation(std::int32_t scheme) {
    return Lines({std::string("Current saturation setting: ") + SchemeWord(scheme), "",
                  "Alarm Levels sent:", "High Alarm:\t\t\t%[.4f]{1}mA", "High Saturation:\t\t%[.4f]{3}mA",
                  "Low Saturation:\t\t%[.4f]{4}mA", "Low Alarm:\t\t\t%[.4f]{2}mA"});
}

}  // namespace

void ExecuteMethodBody_configure_alarm_and_saturation_method(Kernel k, Model m, std::string& name,
                                                             Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.ids = 5, .idsName = "ids", .status = true, .presets = true},
            [](MethodRun& run) {
                Locals l;
                run.Declare({Local::Status(),
                             {"select", l.select},
                             Local::Ids(),
                             {"iAlarmSatType", l.iAlarmSatType},
                             {"is_error", l.is_error},
                             {"fHiAlarm", l.fHiAlarm},
                             {"fLoAlarm", l.fLoAlarm},
                             {"fHiSaturation", l.fHiSaturation},
                             {"fLoSaturation", l.fLoSaturation},
                             {"fHiSatTemp", l.fHiSatTemp},
                             {"fLoSatTemp", l.fLoSatTemp}});
                if (ChooseLevels(run, l)) WriteLevels(run, l);
                if (l.is_error != 0) {
                    run.ProcessAbort();
                } else {
                    run.StoreItemId(1, kHighAlarm);
                    run.StoreItemId(2, kLowAlarm);
                    run.StoreItemId(3, kHighSaturation);
                    run.StoreItemId(4, kLowSaturation);
                    run.Acknowledge(Confirmation(l.iAlarmSatType));
                }
                run.RemoveAllAbortMethods();
                run.Acknowledge(kLoopNote);
            });
}

}  // namespace methods
