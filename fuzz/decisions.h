// A fuzzer's bytes read as the decisions of a hostile host, front to back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/variant.h"

namespace fuzz {

class Decisions {
public:
    Decisions(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    [[nodiscard]] bool Empty() const { return at_ >= size_; }
    // Reads start again from the first byte.
    void Rewind() { at_ = 0; }

    // Little-endian numbers; a byte beyond the end reads as 0.
    std::uint8_t Byte();
    std::uint16_t Word();
    std::uint32_t Long();
    std::uint64_t Quad();
    // A length byte, then as many of that many bytes as there are.
    std::string Text();
    // The bytes up to the next zero byte (which is passed over), or up to the end.
    std::string Name();
    // The rest of the bytes, as they are.
    std::string Rest();

    // A value of any subtype: the one the host holds, Empty, Null, any Boolean, Byte, Integer,
    // Long, Single or Double (every bit pattern: NaN, infinities, denormals), text, an object or
    // none, a Long array or none, and every value of Special() by one byte each. `object` is the
    // object that an Object value may carry.
    host::Variant Value(const host::Variant& held, const host::Object& object = nullptr);

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The values at the edges of each subtype: NaN, the infinities, the largest and the smallest
// magnitudes and minus zero of Single and Double, the extremes of Byte, Integer and Long, the
// doubles just beyond them, Empty, Null, both Booleans, the empty text and text that reads as a
// number.
const std::vector<host::Variant>& Special();

}  // namespace fuzz
