#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The few facts of the database file's own layout that the store reads from the bytes themselves,
/// where SQLite cannot be trusted with a damaged file (salvage, the journal's check).
namespace engine::database_file {

constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kPageSizeOffset = 16;
constexpr std::size_t kWriteVersionOffset = 18;
constexpr std::size_t kPageCountOffset = 28;

/// The `length`-byte number at `at`, most significant byte first (the file's and the journal
/// header's byte order).
inline std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int length = 4) {
    std::uint32_t value = 0;
    for (int i = 0; i < length; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace engine::database_file
