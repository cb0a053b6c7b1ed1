// The three hostile hosts that the fuzz targets drive, one input at a time. The same functions
// replay the seed corpora in the test suite, so every kept input is checked by the default and
// the sanitizer builds as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/component.h"
#include "memhost/host.h"

namespace fuzz {

// One Compute member of the data model on one registered item.
struct Request {
    enum class Member : std::uint8_t {
        VarAttrs,
        VarType,
        VarValidity,
        CmdAttrs,
        CollectionAttrs,
        MenuAttrs,
        EditDisplayAttrs,
        MethodAttrs,
        MethodValidity,
        UnitSpecifier,
        RefreshSpecifier,
        ArrayAttrs,
    };
    std::string name;
    std::int32_t kind;
    Member member;
};

// Every item of every registry, in registration order, with each Compute member of its kind.
const std::vector<Request>& Requests();

// What the host passes besides the item's name.
struct Passed {
    bool kernel = true;
    bool componentModel = true;
    bool object = true;  // the registered item object; none when false
};

// Makes one request on a host whose items are registered; a host::Failure that ends it is caught
// and returned as true (a correct outcome), anything else goes on.
bool Run(memhost::Host& h, host::IDDDataModel& model, const Request& r, const Passed& passed = {});

// (a) Input: an item name ended by a zero byte (none: every request in turn; a name of no item
// is asked of every member), a byte choosing among the item's Compute members, a byte of flags
// (bits 0-2: no Kernel, no ComponentModel, no Obj; bit 3: registration counts too; bits 4-5: how
// many objects go missing), a two-byte position for each missing object (the n-th object that
// the host calls of registration, with bit 3, and of each request hand back, counted from 1 in
// each), then the values: every value a variable hands out is read from them, again from
// the first when they are used up. Returns the number of requests that failed.
std::size_t HostileItems(const std::uint8_t* data, std::size_t size);

// (b) Input: a method name ended by a zero byte, a byte of flags (bit 0: InAbort; bit 1: Aborted
// answers 1 rather than True), the prompt at which the operator aborts (0: none), the builtin
// from whose n-th call on the context reports the run aborted (0: none) and n, then the answers
// to prompts, the response codes of commands and the values of variables, in the order the run
// asks for them. An answer is a byte: 0xFF cancels, 0xF0 and up take a value of any subtype after
// it, any other acknowledges, chooses that position (modulo one past the last option) or enters
// that small number. A response is 0 for a byte below 0x80, else the next byte. When the bytes
// are used up, a prompt is the operator's cancel and a second one fails; responses are 0 and
// values those the host holds.
struct MethodOutcome {
    bool failed = false;
    bool aborted = false;
    bool boundReached = false;  // the run went on without a prompt beyond kCallsWithoutPrompt
};
inline constexpr int kCallsWithoutPrompt = 2000;
MethodOutcome HostileMethod(const std::uint8_t* data, std::size_t size);

// The builtins that the context can report the run aborted from, in the order input (b) numbers
// them from 1.
const std::vector<std::string>& AbortableBuiltins();

// (c) Input: text; its first line is an item name, each further line a --set text (also read as
// an --answer value). The settings that parse and name a registered variable are given to the
// host; the item is shown (and a menu's tree printed) as ddhost does; a name that no item bears
// is asked of every kind. Returns false when a name of no item made the component call the host.
bool DdhostInput(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
