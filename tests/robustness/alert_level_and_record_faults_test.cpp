// A pressure alert level and the pressure record with a failure injected at each of their host
// calls: the request ends with that failure, the calls before it are those of a request that
// succeeds, none comes after it, and what was set before stays on the object.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "frame/dd_data_model.h"
#include "memhost/host.h"

namespace {
using host::Ptr;
using Lines = std::vector<std::string>;

struct Faults {
    memhost::Host h;
    std::shared_ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();

    Faults() {
        h.SetModel(model);
        h.RegisterAll();
    }

    // The calls of a request that succeeds.
    std::vector<memhost::Call> Clean(const std::function<void()>& request) {
        h.Log().Clear();
        request();
        return h.Log().Calls();
    }

    // Fails call n of the request and checks what the host saw up to it.
    void FailAt(std::size_t n, const std::vector<memhost::Call>& clean, const std::function<void()>& request) {
        h.Log().Clear();
        h.Log().FailAt(n);
        try {
            request();
            ADD_FAILURE() << "no failure at call " << n;
        } catch (const host::Failure& f) {
            EXPECT_EQ(f.Text().find("injected failure"), 0u) << f.Text();
        }
        h.Log().ClearFaults();
        Lines want;
        for (std::size_t i = 0; i < n; ++i) {
            auto c = clean[i];
            if (i + 1 == n) {  // the failing call returns nothing
                c.result.clear();
                c.failed = true;
            }
            want.push_back(c.Text());
        }
        EXPECT_EQ(memhost::Renumber(h.Log().Lines()), memhost::Renumber(want)) << "call " << n;
    }

    // The number of the first call of the clean request whose line holds `text`, after `after`.
    static std::size_t CallOf(const std::vector<memhost::Call>& clean, const std::string& text, std::size_t after = 0) {
        for (std::size_t i = after; i < clean.size(); ++i)
            if (clean[i].Text().find(text) != std::string::npos) return i + 1;
        ADD_FAILURE() << "no call with " << text;
        return clean.size();
    }
};

TEST(RequestFaults, PressureAlertHiLevelEndsAtEachCallAndKeepsWhatWasSetBefore) {
    Faults f;
    f.h.SetValue("alerts_device_configuration", host::Variant::Integer(1));
    f.h.SetValue("module_type_code", host::Variant::Integer(0));
    f.h.SetValue("module_range_code", host::Variant::Integer(3));
    f.h.SetValue("pressure_units", host::Variant::Integer(1));
    Ptr<memhost::Variable> obj;
    const auto request = [&] {
        obj = f.h.New<memhost::Variable>("Variable");
        Ptr<host::IVariable> o = obj;
        std::string name = "pressure_alert_hi_level";
        f.model->ComputeVarAttrs(f.h.Kernel(), f.h.ComponentModel(), name, o);
    };
    const auto clean = f.Clean(request);
    for (std::size_t n = 1; n <= clean.size(); ++n) f.FailAt(n, clean, request);

    const auto formats = [&] {
        auto type = std::dynamic_pointer_cast<memhost::VariableType>(obj->type);
        return type->displayFormat.value_or("") + "/" + type->editFormat.value_or("");
    };
    // The alert flag cannot be read: the first Validity stays, nothing else is set.
    f.FailAt(Faults::CallOf(clean, "IVariable.Value"), clean, request);
    EXPECT_EQ(obj->validity, host::kTrue);
    EXPECT_FALSE(obj->label);
    // A read for the display format: both stay "%G"; one for the edit format: the display is chosen.
    const auto display = Faults::CallOf(clean, "IVariableType.DisplayFormat = \"8.2f\"");
    f.FailAt(display - 2, clean, request);
    EXPECT_EQ(formats(), "%G/%G");
    f.FailAt(display + 4, clean, request);
    EXPECT_EQ(formats(), "8.2f/%G");
}

TEST(RequestFaults, DevPressureEndsAtEachCallAndKeepsTheMembersAddedBefore) {
    Faults f;
    Ptr<memhost::Collection> obj;
    const auto request = [&] {
        obj = f.h.New<memhost::Collection>("Collection");
        Ptr<host::ICollection> o = obj;
        std::string name = "devPressure";
        f.model->ComputeCollectionAttrs(f.h.Kernel(), f.h.ComponentModel(), name, o);
    };
    const auto clean = f.Clean(request);
    for (std::size_t n = 1; n <= clean.size(); ++n) f.FailAt(n, clean, request);

    // A failure at member 10 leaves members 1 to 9 in the list.
    f.FailAt(Faults::CallOf(clean, "ICollectionMember.Name = \"MINIMUM_SPAN\""), clean, request);
    EXPECT_EQ(obj->label, "Pressure");
    auto list = std::dynamic_pointer_cast<memhost::MemberList>(obj->members);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->items.size(), 9u);
}

}  // namespace
