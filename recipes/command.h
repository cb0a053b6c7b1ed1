// The command description and the one routine that fills a host command from it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/component.h"
#include "recipes/reference.h"

namespace recipes {

using host::Ptr;

// INDEX never stands without INFO.
enum class Qualifiers : std::uint8_t { None, Info, InfoIndex };

// One request or reply data item: a variable by name, a 16-bit constant, or a reference
// expression resolved at every request.
struct DataItemDesc {
    enum class Form : std::uint8_t { Variable, Constant, Expression };
    Form form = Form::Variable;
    std::string_view variable = {};  // Variable
    std::int16_t constant = 0;       // Constant
    RefExpr expression = {};         // Expression
    std::int32_t mask = 0;           // 0: no mask
    Qualifiers qualifiers = Qualifiers::None;
};

constexpr DataItemDesc Var(std::string_view name, std::int32_t mask = 0) {
    return {.form = DataItemDesc::Form::Variable, .variable = name, .mask = mask};
}
constexpr DataItemDesc Info(std::string_view name) {
    return {.form = DataItemDesc::Form::Variable, .variable = name, .qualifiers = Qualifiers::Info};
}
constexpr DataItemDesc InfoIndex(std::string_view name) {
    return {.form = DataItemDesc::Form::Variable, .variable = name, .qualifiers = Qualifiers::InfoIndex};
}
constexpr DataItemDesc Const(std::int16_t value) {
    return {.form = DataItemDesc::Form::Constant, .constant = value};
}
constexpr DataItemDesc Expr(const RefExpr& e, Qualifiers q = Qualifiers::None) {
    return {.form = DataItemDesc::Form::Expression, .expression = e, .qualifiers = q};
}

// An empty request or reply.
inline constexpr std::span<const DataItemDesc> kNoItems = {};

struct TransactionDesc {
    std::int32_t number;
    std::span<const DataItemDesc> request;  // wire order
    std::span<const DataItemDesc> reply;    // wire order
};

struct ResponseCodeDesc {
    std::int32_t number;
    std::int32_t type;             // host::ResponseCodeType
    std::string_view description;  // the whole multilingual text
};

struct CommandDesc {
    std::string_view name;
    std::int32_t number;
    std::int32_t operation;  // host::CommandOperation
    std::span<const TransactionDesc> transactions;
    std::span<const ResponseCodeDesc> responseCodes;  // ascending
};

// Fills Obj from the description: number, operation, the transactions with their request and
// reply lists (each filled from its last wire entry to its first, every item inserted in front),
// and a new response-code list. A transaction that an earlier call appended to this same
// command object is filled again in place rather than appended a second time.
Ptr<host::ICommand> ComputeCommand(const CommandDesc& d, const Ptr<host::IKernel>& kernel,
                                   const Ptr<host::IComponentModel>& model, Ptr<host::ICommand>& obj);

// The attribute routine of one command, for the command registry.
template <const CommandDesc& D>
Ptr<host::ICommand> CommandRoutine(Ptr<host::IKernel> kernel, Ptr<host::IComponentModel> model,
                                   Ptr<host::ICommand>& obj) {
    return ComputeCommand(D, kernel, model, obj);
}

}  // namespace recipes
