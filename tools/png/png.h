// A minimal PNG writer: 8-bit RGBA, no filtering, the image data in stored (uncompressed)
// deflate blocks, so it needs no compression library.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace png {

namespace detail {

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

inline std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (auto byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

inline void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks.
inline std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    PutBigEndian(z, Adler32(raw));
    return z;
}

}  // namespace detail

// Encodes pixels given row by row from the top as 0xAARRGGBB.
inline std::vector<std::uint8_t> Encode(std::int32_t width, std::int32_t height,
                                        const std::vector<std::uint32_t>& argb) {
    if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("png: size and pixels disagree");
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    std::vector<std::uint8_t> header;
    detail::PutBigEndian(header, static_cast<std::uint32_t>(width));
    detail::PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    detail::PutChunk(out, "IHDR", header);

    std::vector<std::uint8_t> raw;
    raw.reserve(argb.size() * 4 + static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < argb.size(); ++i) {
        if (i % static_cast<std::size_t>(width) == 0) raw.push_back(0);  // filter: none
        const std::uint32_t p = argb[i];
        raw.insert(raw.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                               static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
    }
    detail::PutChunk(out, "IDAT", detail::ZlibStored(raw));
    detail::PutChunk(out, "IEND", {});
    return out;
}

// Each pixel as a factor x factor block, for looking at small icons.
inline std::vector<std::uint32_t> Enlarge(std::int32_t width, std::int32_t height,
                                          const std::vector<std::uint32_t>& argb, std::int32_t factor) {
    std::vector<std::uint32_t> out;
    out.reserve(argb.size() * static_cast<std::size_t>(factor) * static_cast<std::size_t>(factor));
    for (std::int32_t y = 0; y < height * factor; ++y)
        for (std::int32_t x = 0; x < width * factor; ++x)
            out.push_back(argb[static_cast<std::size_t>((y / factor) * width + x / factor)]);
    return out;
}

inline void Write(const std::string& path, std::int32_t width, std::int32_t height,
                  const std::vector<std::uint32_t>& argb) {
    const auto bytes = Encode(width, height, argb);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("png: cannot write " + path);
}

}  // namespace png
