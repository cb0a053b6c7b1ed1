// The main road of every method body, as a scripted run takes it: the operator's answers, the
// values the host holds, and the steps of the procedure. The body tests walk each road and its
// branches; the fault sweep fails each host call of each road in turn.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "memhost/host.h"

namespace methods_test {

using host::Variant;

// A body's main road as its procedure goes, one step a token:
//   "P:a,b"   a prompt; an abort there runs the abort methods a, b (none after ":" for none)
//   "S15:a"   a send of command 15; a non-zero code ends the run through the abort methods a
//   "S128~"   a send whose non-zero code is only shown: the body goes on
//   "S48-"    a send whose code the body does not look at
//   "T179/0"  a SendTrans, "C53" a SendCommand: the body does not look at their codes
struct Road {
    const char* method;
    std::vector<Variant> answers;
    std::vector<std::pair<const char*, Variant>> values;
    const char* steps;
    std::vector<std::string> endsWith;  // abort methods of the main road's own end
    const char* writeProtected;         // abort methods when write_protect is 1; null: no check
};

inline const std::vector<Road>& Roads() {
    using V = Variant;
    static const std::vector<Road> roads = {
        {"method_complete", {}, {}, "P:", {}, nullptr},
        {"method_cancelled", {}, {}, "P:", {}, nullptr},
        {"return_to_auto", {}, {}, "P:", {}, nullptr},
        {"return_to_auto_analog_output", {}, {}, "P: S40~ P:", {}, nullptr},
        {"lower_trim",
         {V::Integer(12), V::Double(10.5)},
         {},
         "P:method_cancelled S15:return_to_auto P:return_to_auto P:return_to_auto P:return_to_auto P:return_to_auto "
         "S131:return_to_auto P:return_to_auto S128~ P:return_to_auto P:",
         {},
         "return_to_auto"},
        {"upper_trim",
         {V::Integer(12), V::Double(99.5)},
         {},
         "P:method_cancelled S15:return_to_auto P:return_to_auto P:return_to_auto P:return_to_auto P:return_to_auto "
         "S130:return_to_auto P:return_to_auto S128~ P:return_to_auto P:",
         {},
         "return_to_auto"},
        {"zero_trim",
         {},
         {},
         "P:method_cancelled S15:return_to_auto P:return_to_auto P:return_to_auto P:return_to_auto "
         "S131:return_to_auto S128~ P:return_to_auto P:",
         {},
         "return_to_auto"},
        // Unscaled, each point confirmed at once.
        {"analog_output_calibration_method",
         {V::Long(0), V::Double(4.01), V::Long(0), V::Double(19.98), V::Long(0)},
         {},
         "P: P:method_cancelled S15:return_to_auto P:return_to_auto P:return_to_auto S40:return_to_auto "
         "P:return_to_auto_analog_output S45:return_to_auto_analog_output P:return_to_auto_analog_output "
         "P:return_to_auto_analog_output S40:return_to_auto_analog_output P:return_to_auto_analog_output "
         "S46:return_to_auto_analog_output P:return_to_auto_analog_output",
         {"return_to_auto_analog_output"},
         "return_to_auto"},
        {"factory_trim_recall_method",
         {V::Long(0)},
         {},
         "P: S15:return_to_auto P:return_to_auto S138:return_to_auto S128:return_to_auto P:return_to_auto P:",
         {},
         "return_to_auto"},
        {"device_master_reset", {}, {}, "P: P:return_to_auto S42:return_to_auto P:return_to_auto P:", {}, nullptr},
        // 4mA, 20mA, End.
        {"transmitter_loop_test",
         {V::Long(0), V::Long(1), V::Long(4)},
         {},
         "P: S15:return_to_auto P:return_to_auto S40:return_to_auto P:return_to_auto_analog_output "
         "P:return_to_auto_analog_output S40:return_to_auto_analog_output P:return_to_auto_analog_output "
         "P:return_to_auto_analog_output",
         {"return_to_auto_analog_output"},
         "return_to_auto"},
        // 4mA set; 20mA, read again, set; 4mA, leave as found.
        {"applied_rerange",
         {V::Long(0), V::Long(0), V::Long(1), V::Long(1), V::Long(0), V::Long(0), V::Long(2)},
         {},
         "P:method_cancelled S15:return_to_auto P:return_to_auto P:return_to_auto S1:return_to_auto "
         "P:return_to_auto S37~ S15:return_to_auto P:return_to_auto P:return_to_auto S1:return_to_auto "
         "P:return_to_auto S1:return_to_auto P:return_to_auto S36~ S15:return_to_auto P:return_to_auto "
         "P:return_to_auto S1:return_to_auto P:return_to_auto P:",
         {},
         "return_to_auto"},
        {"refresh_alerts", {}, {}, "S48-", {}, nullptr},
        {"dd_revision_method", {}, {}, "P:", {}, nullptr},
        {"power_advisory_reset_alert_method",
         {},
         {{"power_advisory_device_configuration", V::Integer(1)}},
         "P:method_cancelled P:return_to_auto S207:return_to_auto P:",
         {},
         nullptr},
        {"clear_configuration_changed_status_method", {}, {}, "P: S38: P:", {}, nullptr},
        // Protection on, password "1234".
        {"configure_password_basic_method",
         {V::Integer(1), V::String("1234")},
         {{"loi_meter_type", V::Integer(1)}},
         "S15: S133: P: P: S190:",
         {},
         ""},
        {"change_hart_revision_basic_method",
         {V::String("HART5")},
         {{"universal_revision", V::Integer(7)}},
         "P: S15:return_to_auto C0 P:return_to_auto P:return_to_auto P:return_to_auto S17:return_to_auto "
         "P:return_to_auto P:",
         {},
         "return_to_auto"},
        // Device at NAMUR, QUELLMARK chosen: the saturation levels go first.
        {"configure_alarm_and_saturation_method",
         {V::Integer(1)},
         {{"high_alarm_level", V::Single(22.5f)},
          {"low_alarm_level", V::Single(3.6f)},
          {"high_saturation_level", V::Single(20.5f)},
          {"low_saturation_level", V::Single(3.8f)}},
         "P: S15:return_to_auto S142:return_to_auto P:return_to_auto P:return_to_auto S144:return_to_auto "
         "S143:return_to_auto P:return_to_auto P:",
         {},
         "return_to_auto"},
        // Alert on, low 10, high 90.
        {"configure_pressure_alert_method",
         {V::Integer(1), V::Single(10), V::Single(90)},
         {{"alerts_device_configuration", V::Integer(1)}},
         "S15: S145: P: P: P: S146: S147: P:",
         {},
         ""},
        {"configure_temperature_alert_method",
         {V::Integer(1), V::Single(10), V::Single(90)},
         {{"alerts_device_configuration", V::Integer(1)}},
         "S15: S145: P: P: P: S146: S147: P:",
         {},
         ""},
        // Inside the allowable limits; deviation limit 1.5 V, action 1 "Alert Latched".
        {"characterize_loop_method",
         {V::Single(1.5f), V::Integer(1)},
         {{"power_advisory_device_configuration", V::Integer(1)}},
         "P: S15:return_to_auto S215:return_to_auto P:return_to_auto S220:return_to_auto P:return_to_auto "
         "S219:return_to_auto S205:return_to_auto P:return_to_auto S206:return_to_auto S216:return_to_auto "
         "S218:return_to_auto P:",
         {},
         "return_to_auto"},
        // Square root: pressure 50, square root value 7, cutoff on at 5.
        {"configure_scaled_variable_method",
         {V::String("m3/h"), V::Integer(1), V::Double(50), V::Double(7), V::Integer(1), V::Double(5)},
         {{"pressure_usl", V::Single(100)}, {"pressure_lsl", V::Single(-10)}},
         "P: S15:return_to_auto P:return_to_auto P:return_to_auto S180:return_to_auto T179/0 S54~ "
         "P:return_to_auto P:return_to_auto P:return_to_auto P:return_to_auto S178:return_to_auto "
         "S182:return_to_auto S182:return_to_auto S181:return_to_auto S54:return_to_auto S187:return_to_auto "
         "S185:return_to_auto S182:return_to_auto S182:return_to_auto P:return_to_auto P:",
         {},
         "return_to_auto"},
        // Linear: (10, 0) and (90, 100), offset 0; the stored pairs are all 0, so pair 2 goes first.
        {"configure_scaled_variable_method",
         {V::String("m3/h"), V::Integer(0), V::Double(10), V::Double(0), V::Double(90), V::Double(100), V::Double(0)},
         {{"pressure_usl", V::Single(100)}, {"pressure_lsl", V::Single(-10)}},
         "P: S15:return_to_auto P:return_to_auto P:return_to_auto S180:return_to_auto T179/0 S54~ "
         "P:return_to_auto P:return_to_auto P:return_to_auto P:return_to_auto P:return_to_auto S178:return_to_auto "
         "S182:return_to_auto S182:return_to_auto S181:return_to_auto S181:return_to_auto S54:return_to_auto "
         "S183:return_to_auto S182:return_to_auto S182:return_to_auto P:return_to_auto P:",
         {},
         "return_to_auto"},
        {"method_change_pressure_units", {V::Integer(12)}, {}, "P: C53 C33", {}, nullptr},
        {"method_change_temp_units", {V::Integer(33)}, {}, "P: C53 C33", {}, nullptr},
    };
    return roads;
}

// The answers and values of a road, given to the host before its run.
inline void Prepare(memhost::Host& h, const Road& r) {
    h.Script().answers.assign(r.answers.begin(), r.answers.end());
    for (const auto& [name, value] : r.values) h.SetValue(name, value);
}

}  // namespace methods_test
