#include "engine/store/WalJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <vector>

#include "engine/store/DatabaseFileBytes.h"

namespace engine {

namespace {

// The journal's layout: a 32-byte header, then frames of a 24-byte header and one page.
constexpr std::size_t kJournalHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagicLittleEndian = 0x377f0682;
constexpr std::uint32_t kMagicBigEndian = 0x377f0683;

using database_file::BigEndian;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

using Checksum = std::array<std::uint32_t, 2>;

// SQLite's running checksum of the journal over `bytes` (a multiple of 8 bytes long).
Checksum Add(Checksum sum, std::string_view bytes, bool bigEndian) {
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        sum[0] += (bigEndian ? BigEndian(bytes, i) : LittleEndian(bytes, i)) + sum[1];
        sum[1] += (bigEndian ? BigEndian(bytes, i + 4) : LittleEndian(bytes, i + 4)) + sum[0];
    }
    return sum;
}

Checksum Stored(std::string_view bytes, std::size_t at) {
    return {BigEndian(bytes, at), BigEndian(bytes, at + 4)};
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Frame {
    std::size_t at;
    std::uint32_t page;
    std::uint32_t commitSize;
    /// Of the journal's current run: its salts are the header's.
    bool current;
    /// Its checksum follows from the frame before it as stored.
    bool sound;
};

// Another process has the database open: it holds a lock on the -shm index, which SQLite then
// reads the journal by instead of replaying it, and which the journal may be growing under.
bool OpenElsewhere(const std::filesystem::path& database) {
    // Where SQLite's unix files lock the index while a connection has it open.
    constexpr off_t kOpenLockByte = 128;
    int index = open((database.native() + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
    if (index < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kOpenLockByte;
    lock.l_len = 1;
    bool held = fcntl(index, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(index);
    return held;
}

}  // namespace

std::optional<WalDamage> FindWalDamage(const std::filesystem::path& database) {
    if (OpenElsewhere(database)) return std::nullopt;
    std::error_code missing;
    if (std::filesystem::file_size(database.native() + "-wal", missing) < kJournalHeaderSize || missing)
        return std::nullopt;
    const std::string wal = ReadFile(database.native() + "-wal");
    std::string_view bytes(wal);
    std::uint32_t magic = BigEndian(bytes, 0);
    if (magic != kMagicLittleEndian && magic != kMagicBigEndian) return std::nullopt;
    bool bigEndian = magic == kMagicBigEndian;
    std::size_t pageSize = BigEndian(bytes, 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return std::nullopt;
    std::size_t frameSize = kFrameHeaderSize + pageSize;

    // Each frame checked against the one before it as stored, so one bad frame leaves the rest
    // checkable.
    std::vector<Frame> frames;
    Checksum previous = Stored(bytes, 24);
    bool headerSound = Add({0, 0}, bytes.substr(0, 24), bigEndian) == previous;
    for (std::size_t at = kJournalHeaderSize; at + frameSize <= bytes.size(); at += frameSize) {
        bool current = BigEndian(bytes, at + 8) == BigEndian(bytes, 16) &&
                       BigEndian(bytes, at + 12) == BigEndian(bytes, 20);
        Checksum sum = Add(Add(previous, bytes.substr(at, 8), bigEndian),
                           bytes.substr(at + kFrameHeaderSize, pageSize), bigEndian);
        Checksum stored = Stored(bytes, at + 16);
        frames.push_back(
            {at, BigEndian(bytes, at), BigEndian(bytes, at + 4), current, current && sum == stored});
        previous = stored;
    }

    // SQLite replays the frames before the first that fails; a frame of another run ends the journal.
    std::size_t firstBad = headerSound ? frames.size() : 0;
    for (std::size_t i = 0; headerSound && i < frames.size(); ++i) {
        if (!frames[i].sound) {
            firstBad = i;
            break;
        }
    }
    WalDamage damage;
    damage.frame = headerSound ? static_cast<int>(firstBad) + 1 : 0;
    std::size_t lastCommit = frames.size();
    for (std::size_t i = firstBad + (headerSound ? 1 : 0); i < frames.size(); ++i) {
        if (frames[i].sound && frames[i].commitSize != 0) {
            ++damage.laterCommits;
            lastCommit = i;
        }
    }
    for (const Frame& frame : frames) damage.frames += frame.current ? 1 : 0;
    if (damage.laterCommits == 0) return std::nullopt;

    // The database at the last commit: the newest sound frame of each page up to it, when every
    // damaged frame's page is written again by a later sound one.
    std::map<std::uint32_t, std::size_t> newest;
    for (std::size_t i = 0; i <= lastCommit; ++i) {
        if (frames[i].sound) {
            newest[frames[i].page] = frames[i].at;
            continue;
        }
        bool rewritten = false;
        for (std::size_t j = i + 1; j <= lastCommit && !rewritten; ++j)
            rewritten = frames[j].sound && frames[j].page == frames[i].page;
        if (!rewritten) return damage;
    }
    std::string image = ReadFile(database);
    image.resize(static_cast<std::size_t>(frames[lastCommit].commitSize) * pageSize, '\0');
    for (auto [page, at] : newest)
        if (page >= 1 && page <= frames[lastCommit].commitSize)
            image.replace((page - 1) * pageSize, pageSize, wal, at + kFrameHeaderSize, pageSize);
    if (image.size() < database_file::kHeaderSize) return damage;
    std::uint32_t pages = frames[lastCommit].commitSize;
    for (int i = 0; i < 4; ++i)
        image[database_file::kPageCountOffset + i] = static_cast<char>(pages >> (24 - 8 * i));
    damage.rebuilt = std::move(image);
    return damage;
}

}  // namespace engine
