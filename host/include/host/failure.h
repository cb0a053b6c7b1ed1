// The failed status of a host call, and of the component's own checks.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace host {

// Status codes, in the platform's usual numbering.
enum : std::int32_t {
    kFail = static_cast<std::int32_t>(0x80004005u),         // unspecified failure
    kNoObject = static_cast<std::int32_t>(0x80004003u),     // an object was needed and none came back
    kNoInterface = static_cast<std::int32_t>(0x80004002u),  // an object does not answer an interface
    kOverflow = static_cast<std::int32_t>(0x8002000Au),     // arithmetic overflow or out-of-range conversion
    kDivByZero = static_cast<std::int32_t>(0x80020012u),    // floating-point division by zero
    kInvalidOp = static_cast<std::int32_t>(0x80020005u),    // invalid floating-point operation
    kBadIndex = static_cast<std::int32_t>(0x8002000Bu),     // index outside an array
};

// Every host call either returns or throws a Failure. The component catches none:
// a failure ends the member that is running and reaches the host unchanged.
class Failure : public std::exception {
public:
    Failure(std::int32_t code, std::string text);
    ~Failure() override;
    Failure(const Failure&) = default;
    Failure& operator=(const Failure&) = default;

    [[nodiscard]] std::int32_t Code() const noexcept { return code_; }
    [[nodiscard]] const std::string& Text() const noexcept { return text_; }
    [[nodiscard]] const char* what() const noexcept override { return text_.c_str(); }

private:
    std::int32_t code_;
    std::string text_;
};

// Unwraps an object the host handed back: a null object becomes a Failure, so that no
// code path dereferences it.
template <class T>
const std::shared_ptr<T>& Need(const std::shared_ptr<T>& p, const char* what) {
    if (!p) throw Failure(kNoObject, std::string("no object: ") + what);
    return p;
}
// A host call's result is kept whole: the caller gets the pointer itself, not a reference into a
// temporary.
template <class T>
std::shared_ptr<T> Need(std::shared_ptr<T>&& p, const char* what) {
    if (!p) throw Failure(kNoObject, std::string("no object: ") + what);
    return std::move(p);
}

}  // namespace host
