/*
 * Builds small PNG and WAV files in memory, so tests can make their own images and sounds. PNG
 * numbers go out high byte first, WAV and deflate numbers low byte first, and the helpers in
 * detail keep the two apart.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

/// File contents for image and sound assets written by tests.

namespace detail {
inline void PutBig32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}
inline void PutLittle(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
inline std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
inline void PutChunk(std::string& out, const char* type, const std::string& body) {
    PutBig32(out, static_cast<std::uint32_t>(body.size()));
    // The checksum covers type and body but not the length before them.
    std::string typed = std::string(type) + body;
    out += typed;
    PutBig32(out, Crc32(typed));
}
}  // namespace detail

/// A PNG of 8-bit RGBA pixels (rows from the top), stored without compression; small images only.
inline std::string PngBytes(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // rgba has to hold width * height * 4 bytes: a 2x2 image needs 16 and gives 18 raw bytes, one
    // extra for each row.
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no row filter
        raw.append(reinterpret_cast<const char*>(rgba.data()) + std::size_t(y) * width * 4,
                   std::size_t(width) * 4);
    }
    // zlib stream with one stored deflate block.
    std::string z = "\x78\x01";
    z += '\x01';
    // The block length has 16 bits, so raw may hold at most 65535 bytes: 127x127 pixels give 64643
    // and fit, 128x128 give 65664 and do not.
    detail::PutLittle(z, static_cast<std::uint32_t>(raw.size()), 2);
    detail::PutLittle(z, static_cast<std::uint32_t>(~raw.size()) & 0xffffu, 2);
    z += raw;
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    detail::PutBig32(z, b << 16 | a);

    std::string header;
    detail::PutBig32(header, static_cast<std::uint32_t>(width));
    detail::PutBig32(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, which would end a plain C string.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    detail::PutChunk(png, "IHDR", header);
    detail::PutChunk(png, "IDAT", z);
    detail::PutChunk(png, "IEND", "");
    return png;
}

/// A RIFF/WAVE file of 16-bit PCM samples (interleaved when stereo).
inline std::string WavBytes(int sampleRate, int channels, const std::vector<std::int16_t>& samples) {
    std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    std::string wav = "RIFF";
    // The 36 counts what lies between this field and the samples: WAVE (4), the format chunk (24)
    // and the data chunk's header (8). Two samples give 40.
    detail::PutLittle(wav, 36 + data, 4);
    wav += "WAVEfmt ";
    detail::PutLittle(wav, 16, 4);
    detail::PutLittle(wav, 1, 2);
    detail::PutLittle(wav, static_cast<std::uint32_t>(channels), 2);
    detail::PutLittle(wav, static_cast<std::uint32_t>(sampleRate), 4);
    detail::PutLittle(wav, static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
    detail::PutLittle(wav, static_cast<std::uint32_t>(channels * 2), 2);
    detail::PutLittle(wav, 16, 2);
    wav += "data";
    detail::PutLittle(wav, data, 4);
    for (std::int16_t s : samples) detail::PutLittle(wav, static_cast<std::uint16_t>(s), 2);
    return wav;
}

}  // namespace testing_support
