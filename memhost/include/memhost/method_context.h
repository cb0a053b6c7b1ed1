// The method execution context of one run: the DD builtins, driven by the host's script.
#pragma once

#include <optional>
#include <string>

#include "memhost/host.h"

namespace memhost {

class MethodContext final : public HostObject, public host::IMethodBuiltins, public host::IMethodBuiltins2 {
public:
    MethodContext(Core& c, std::string method) : HostObject(c, "MethodContext"), method_(std::move(method)) {}

    Bool16 Aborted() override;
    std::vector<Ptr<host::IItemRef>> AbortMethods() override;
    void SetStatusHandling(std::uint8_t mask, std::int32_t action) override;
    void SetResponseCodeHandling(std::int32_t action) override;
    void SetNoResponseHandling(std::int32_t action) override;
    void SetXmtrStatusHandling(std::uint8_t mask, std::int32_t action) override;
    void SetXmtrResponseCodeHandling(std::int32_t action) override;
    void SetXmtrDataHandling(std::int32_t action) override;
    std::int32_t Acknowledge(const std::string& prompt, Variant& ids) override;
    Bool16 AddAbortMethod(const std::string& name) override;
    Bool16 AssignFloat(const std::string& name, float value) override;
    void Delay(std::int32_t seconds, const std::string& prompt, Variant& ids) override;
    void DisplayResponseStatus(std::int32_t command, std::int16_t code) override;
    Bool16 PutFloatValue(const std::string& name, float value) override;
    double GetFloatValue(const std::string& name) override;
    std::int16_t GetIntValue(const std::string& name) override;
    std::int32_t GetDevVarValue(const std::string& prompt, Variant& ids, const std::string& name) override;
    std::int32_t GetLocalVarValue(const std::string& prompt, Variant& ids, float& local) override;
    Bool16 PutIntValue(const std::string& name, std::int16_t value) override;
    void ProcessAbort() override;
    Bool16 RemoveAbortMethod(const std::string& name) override;
    void RemoveAllAbortMethods() override;
    std::int32_t SelectFromList(const std::string& prompt, Variant& ids, const std::string& options) override;
    std::int32_t Send(std::int32_t command, Ptr<host::IByteArray>& status) override;
    std::int32_t SendCommand(std::int32_t command) override;
    std::int32_t SendTrans(std::int32_t command, std::int32_t transaction, Ptr<host::IByteArray>& status) override;
    std::int16_t GetItemId(const std::string& name) override;
    void SetLocals(Ptr<host::IKeyedCollection>& locals) override;

    [[nodiscard]] const std::string& MethodName() const { return method_; }

    // The prompt as the operator sees it: "%{n}" and "%[format]{n}" show the value of the variable
    // whose item id is element n of the ids, "%{name}" the value of the local of that name in the
    // last locals collection.
    [[nodiscard]] std::string Shown(const std::string& prompt, const Variant& ids) const;

private:
    // Records one builtin call and counts it for the script's abort point.
    std::size_t Builtin(const char* member, std::string tail = {});
    // Ends the builtin recorded at `call` with a failure of its own, marked in the transcript.
    [[noreturn]] void Fail(std::size_t call, std::int32_t code, const std::string& text) const;
    // A prompt recorded at `call`: counts it, lets the script cancel at it, and takes the next
    // answer, scripted or from the operator asked in person, once the prompt can take it. None
    // when the prompt takes no answer or was cancelled (the transcript notes which, and why). An
    // answer that the prompt cannot take fails the builtin.
    std::optional<Variant> Prompt(std::size_t call, const char* op, const std::string& prompt, const Variant& ids,
                                  const std::string& options, const Wanted& wanted);
    Variant Taken(std::size_t call, const char* op, const std::string& prompt, const Wanted& wanted,
                  const Variant& answer);
    std::int16_t Response(std::int32_t command, Ptr<host::IByteArray>& status);
    [[nodiscard]] std::string ValueText(const std::string& variable, const std::string& format) const;

    std::string method_;
};

}  // namespace memhost
