/*
 * Moves typed values and raw bytes to and from memory or a disk file. The typed calls end in the
 * little-endian helpers or in ReadBuffer and WriteBuffer, which copy straight at cursor_ when
 * enough bytes are lent and otherwise fall back to the virtual Read and Write. While a memory
 * stream lends bytes, cursor_ holds the real position and position_ may be stale, so its methods
 * call TakeBack before they use position_ and Lend once they are done. A file stream lends
 * nothing, so its fields go through QFile.
 */
#include "platform/Stream.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <limits>

#include "platform/Exception.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

namespace platform {

namespace {

const char* const kReadError = kStreamReadError;
const char* const kWriteError = "Stream write error";
const char* const kSeekError = "Invalid stream position";

// The 80-bit value is the first 10 bytes of a long double on x86, already little-endian.
constexpr std::size_t kExtendedBytes = 10;
// The 64 mantissa bits single out the x87 format: a long double that is a plain double has 53, a
// quad has 113.
static_assert(std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= kExtendedBytes &&
                  std::endian::native == std::endian::little,
              "extended values are read and written as the x87 80-bit format");

} // namespace

Stream::~Stream() = default;

std::int64_t Stream::Position() { return Seek(0, SeekOrigin::Current); }

void Stream::SetPosition(std::int64_t position) { Seek(position, SeekOrigin::Begin); }

// Seeks to the end and back, so the position moves for a moment; the memory and file streams
// override this with a direct answer.
std::int64_t Stream::Size()
{
    const std::int64_t position = Position();
    const std::int64_t size = Seek(0, SeekOrigin::End);
    Seek(position, SeekOrigin::Begin);
    return size;
}

// The position may lie past the end, after a seek or a shrinking SetSize: position 10 in 4 bytes
// gives 0, not -6.
std::int64_t Stream::Remaining() { return std::max<std::int64_t>(0, Size() - Position()); }

void Stream::ReadBuffer(void* buffer, std::size_t count)
{
    // With nothing lent both pointers are null and the difference is 0, so only a zero count
    // enters here, and memcpy is skipped for it.
    if (static_cast<std::size_t>(end_ - cursor_) >= count) {
        if (count != 0)
            std::memcpy(buffer, cursor_, count);
        cursor_ += count;
        return;
    }
    // A short read has already filled part of the buffer and moved the position by the time this
    // throws.
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError(kReadError);
}

void Stream::WriteBuffer(const void* buffer, std::size_t count)
{
    // Only bytes that already exist are overwritten here; a write that crosses the end goes to
    // Write, which can grow the stream.
    if (static_cast<std::size_t>(end_ - cursor_) >= count) {
        if (count != 0)
            std::memcpy(cursor_, buffer, count);
        cursor_ += count;
        return;
    }
    if (count != 0 && Write(buffer, count) != count)
        throw EWriteError(kWriteError);
}

void Stream::CheckCount(std::int64_t count, std::int64_t elementSize)
{
    if (count < 0 || elementSize < 0)
        throw EReadError(kReadError);
    // Dividing avoids a product that could overflow: with 10 bytes left and elements of 4, 10 / 4
    // is 2, so a count of 3 is refused.
    if (count != 0 && elementSize != 0 && count > Remaining() / elementSize)
        throw EReadError(kReadError);
}

void Stream::CheckUnbackedCount(std::int64_t count, std::int64_t elementSize)
{
    if (count < 0 || elementSize < 0)
        throw EReadError(kReadError);
    // Earlier claims are taken off first: with 100 bytes left, a claim of 60 passes and a second
    // 60 fails against the remaining 40.
    const std::int64_t libre = std::max<std::int64_t>(0, Remaining() - unbacked_);
    if (count != 0 && elementSize != 0 && count > libre / elementSize)
        throw EReadError(kReadError);
    // The product cannot overflow, since the test above has kept it within libre.
    unbacked_ += count * elementSize;
}

// The host is little-endian (asserted above): a value's first bytes in memory are its low ones.
template <std::size_t N>
std::uint64_t Stream::ReadLittleEndian()
{
    // Starts at zero because a field shorter than 8 bytes fills only the low ones. The caller's
    // cast restores the sign: bytes FF FF give 65535, then -1 as an int16.
    std::uint64_t value = 0;
    if (static_cast<std::size_t>(end_ - cursor_) >= N) {
        std::memcpy(&value, cursor_, N);
        cursor_ += N;
        return value;
    }
    ReadBuffer(&value, N);
    return value;
}

template <std::size_t N>
void Stream::WriteLittleEndian(std::uint64_t value)
{
    if (static_cast<std::size_t>(end_ - cursor_) >= N) {
        // Copies only the low N bytes, which hold the whole value because the callers pass a type
        // of that width.
        std::memcpy(cursor_, &value, N);
        cursor_ += N;
        return;
    }
    WriteBuffer(&value, N);
}

std::int8_t Stream::ReadInt8() { return static_cast<std::int8_t>(ReadLittleEndian<1>()); }
std::uint8_t Stream::ReadUInt8() { return static_cast<std::uint8_t>(ReadLittleEndian<1>()); }
bool Stream::ReadBool() { return ReadUInt8() != 0; }
std::int16_t Stream::ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian<2>()); }
std::uint16_t Stream::ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian<2>()); }
std::int32_t Stream::ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian<4>()); }
std::uint32_t Stream::ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian<4>()); }
std::int64_t Stream::ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian<8>()); }
// The bits are reinterpreted, not converted, so NaN patterns and negative zero keep their
// encoding.
float Stream::ReadFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian<4>())); }
double Stream::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<8>()); }

long double Stream::ReadExtended()
{
    // Zeroed because the stream supplies only ten bytes and the rest of the long double is
    // padding.
    std::uint8_t raw[sizeof(long double)] = {};
    ReadBuffer(raw, kExtendedBytes);
    long double value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

std::string Stream::ReadString()
{
    const std::int32_t length = ReadInt32();
    // Checked before the string is allocated, so a damaged length fails as a read error instead of
    // claiming up to 2 GB.
    CheckCount(length, 1);
    std::string text(static_cast<std::size_t>(length), '\0');
    ReadBuffer(text.data(), text.size());
    return text;
}

void Stream::WriteInt8(std::int8_t value) { WriteLittleEndian<1>(static_cast<std::uint8_t>(value)); }
void Stream::WriteUInt8(std::uint8_t value) { WriteLittleEndian<1>(value); }
void Stream::WriteBool(bool value) { WriteUInt8(value ? 1 : 0); }
void Stream::WriteInt16(std::int16_t value) { WriteLittleEndian<2>(static_cast<std::uint16_t>(value)); }
void Stream::WriteUInt16(std::uint16_t value) { WriteLittleEndian<2>(value); }
void Stream::WriteInt32(std::int32_t value) { WriteLittleEndian<4>(static_cast<std::uint32_t>(value)); }
void Stream::WriteUInt32(std::uint32_t value) { WriteLittleEndian<4>(value); }
void Stream::WriteInt64(std::int64_t value) { WriteLittleEndian<8>(static_cast<std::uint64_t>(value)); }
void Stream::WriteFloat(float value) { WriteLittleEndian<4>(std::bit_cast<std::uint32_t>(value)); }
void Stream::WriteDouble(double value) { WriteLittleEndian<8>(std::bit_cast<std::uint64_t>(value)); }

void Stream::WriteExtended(long double value)
{
    std::uint8_t raw[sizeof(long double)];
    std::memcpy(raw, &value, sizeof value);
    WriteBuffer(raw, kExtendedBytes);
}

void Stream::WriteString(const std::string& value)
{
    // The length field is a signed 32-bit number; a longer string would wrap to a negative length
    // that ReadString refuses.
    if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EWriteError(kWriteError);
    WriteInt32(static_cast<std::int32_t>(value.size()));
    WriteBuffer(value.data(), value.size());
}

std::int64_t Stream::CopyFrom(Stream& source, std::int64_t count)
{
    if (count < 0)
        throw EReadError(kReadError);
    // An empty source leaves count at 0, so the loop does not run and 0 is returned.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    // At most 64 KiB is held at once: 150000 bytes go as 65536, 65536 and 18928. If a later piece
    // fails, the earlier ones stay written.
    std::vector<char> chunk(static_cast<std::size_t>(std::min<std::int64_t>(count, 64 * 1024)));
    for (std::int64_t left = count; left > 0;) {
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(left, static_cast<std::int64_t>(chunk.size())));
        source.ReadBuffer(chunk.data(), n);
        WriteBuffer(chunk.data(), n);
        left -= static_cast<std::int64_t>(n);
    }
    return count;
}

// --- MemoryStream ---

MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) { Lend(); }

MemoryStream::MemoryStream(const MemoryStream& other) : Stream(other), bytes_(other.bytes_)
{
    // The base copy brought over pointers into the other stream's bytes. The position is worked
    // out from them without touching the const source, then Lend points this stream at its own
    // copy.
    position_ = other.cursor_ ? other.cursor_ - other.bytes_.data() : other.position_;
    Lend();
}

MemoryStream::MemoryStream(MemoryStream&& other) noexcept : Stream(other) { *this = std::move(other); }

MemoryStream& MemoryStream::operator=(const MemoryStream& other)
{
    if (this != &other) {
        // Copying first means that a failed allocation leaves this stream as it was.
        MemoryStream copy(other);
        *this = std::move(copy);
    }
    return *this;
}

MemoryStream& MemoryStream::operator=(MemoryStream&& other) noexcept
{
    if (this != &other) {
        // Must come before the base assignment, so that position_ is current and no lent pointers
        // are carried across. The source ends up empty at position 0 and can be used again.
        other.TakeBack();
        Stream::operator=(other);
        bytes_ = std::move(other.bytes_);
        position_ = other.position_;
        other.bytes_.clear();
        other.position_ = 0;
        other.Lend();
        Lend();
    }
    return *this;
}

void MemoryStream::TakeBack()
{
    // A null cursor means nothing was lent, so position_ is already right.
    if (cursor_)
        position_ = cursor_ - bytes_.data();
    cursor_ = end_ = nullptr;
}

void MemoryStream::Lend()
{
    cursor_ = end_ = nullptr;
    // At position 4 of 10 bytes the last 6 are lent; at 10 or beyond both pointers stay null.
    if (position_ < static_cast<std::int64_t>(bytes_.size())) {
        cursor_ = bytes_.data() + position_;
        end_ = bytes_.data() + bytes_.size();
    }
}

std::size_t MemoryStream::Read(void* buffer, std::size_t count)
{
    TakeBack();
    const auto size = static_cast<std::int64_t>(bytes_.size());
    std::size_t n = 0;
    if (position_ < size && count != 0) {
        n = static_cast<std::size_t>(std::min<std::int64_t>(size - position_, static_cast<std::int64_t>(count)));
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += static_cast<std::int64_t>(n);
    }
    Lend();
    return n;
}

std::size_t MemoryStream::Write(const void* buffer, std::size_t count)
{
    // Returns before the resize, so an empty write past the end does not grow the stream.
    if (count == 0)
        return 0;
    TakeBack();
    // A position past the end leaves a gap that resize fills with zeros: 4 bytes, position 6 and a
    // write of 2 make 8 bytes, with bytes 4 and 5 zero. The resize may also move the memory, which
    // is why Lend must follow it.
    const auto end = static_cast<std::size_t>(position_) + count;
    if (end > bytes_.size())
        bytes_.resize(end);
    std::memcpy(bytes_.data() + position_, buffer, count);
    position_ = static_cast<std::int64_t>(end);
    Lend();
    return count;
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin)
{
    TakeBack();
    std::int64_t base = 0;
    if (origin == SeekOrigin::Current)
        base = position_;
    else if (origin == SeekOrigin::End)
        base = static_cast<std::int64_t>(bytes_.size());
    // The bytes are lent again before the throw, so the stream goes on working from its old
    // position. A target past the end is allowed.
    if (base + offset < 0) {
        Lend();
        throw EReadError(kSeekError);
    }
    position_ = base + offset;
    Lend();
    return position_;
}

// Needs no TakeBack, because writing through the cursor does not change the length.
std::int64_t MemoryStream::Size() { return static_cast<std::int64_t>(bytes_.size()); }

std::vector<std::uint8_t> MemoryStream::TakeBytes()
{
    // The pointers are dropped without taking back the position, which restarts at 0; left in
    // place, they would point into memory the caller now owns.
    cursor_ = end_ = nullptr;
    std::vector<std::uint8_t> bytes = std::move(bytes_);
    bytes_.clear();
    position_ = 0;
    return bytes;
}

void MemoryStream::Clear()
{
    cursor_ = end_ = nullptr;
    bytes_.clear();
    position_ = 0;
}

void MemoryStream::SetSize(std::int64_t size)
{
    if (size < 0)
        throw EWriteError(kWriteError);
    // The resize may move the bytes. After a shrink the position can lie past the end, and then
    // nothing is lent.
    TakeBack();
    bytes_.resize(static_cast<std::size_t>(size));
    Lend();
}

void MemoryStream::LoadFromFile(const std::string& name)
{
    FileStream file(name, FileMode::OpenRead);
    // Read into a separate vector first, so a failed open or read leaves the present contents and
    // position alone.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.Size()));
    file.ReadBuffer(bytes.data(), bytes.size());
    cursor_ = end_ = nullptr;
    bytes_ = std::move(bytes);
    position_ = 0;
    Lend();
}

// Saves all the bytes, wherever the position is, with SaveFile's default of forcing them to the
// disk.
void MemoryStream::SaveToFile(const std::string& name) const { SaveFile(name, bytes_); }

// --- FileStream ---

FileStream::FileStream(const std::string& name, FileMode mode) : name_(name), file_(std::make_unique<QFile>())
{
    // Opened by the path's bytes (a name need not be valid UTF-8); the file then works on the
    // handle, which it closes.
    static const int flags[] = {O_RDWR | O_CREAT | O_TRUNC, O_RDONLY, O_RDWR};
    // Both tables are indexed by the order of FileMode, so a new mode needs an entry at the same
    // place in each.
    static const QIODevice::OpenMode modes[] = {QIODevice::ReadWrite, QIODevice::ReadOnly, QIODevice::ReadWrite};
    const int index = static_cast<int>(mode);
    // An empty name skips the open call, so the error it reports, no such file, is set beforehand.
    errno = ENOENT;
    int fd = name.empty() ? -1 : ::open(name.c_str(), flags[index] | O_CLOEXEC, 0666);
    struct stat st {};
    // The system lets a directory be opened for reading only, so it is turned away here.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        fd = -1;
        errno = EISDIR;
    }
    // Kept at once, since later calls may change errno before the message is built.
    const int reason = errno;
    if (fd >= 0 && file_->open(fd, modes[index], QFileDevice::AutoCloseHandle))
        return;
    if (fd >= 0)
        ::close(fd);
    if (mode == FileMode::Create)
        throw EFCreateError("Cannot create file \"" + PathForMessage(name) + "\". " + std::strerror(reason));
    throw EFOpenError("Cannot open file \"" + PathForMessage(name) + "\". " + std::strerror(reason));
}

FileStream::~FileStream() = default;

std::size_t FileStream::Read(void* buffer, std::size_t count)
{
    const qint64 n = file_->read(static_cast<char*>(buffer), static_cast<qint64>(count));
    // QFile reports an error as -1; turned into 0, it reaches ReadBuffer as a short read and
    // raises EReadError there.
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::size_t FileStream::Write(const void* buffer, std::size_t count)
{
    const qint64 n = file_->write(static_cast<const char*>(buffer), static_cast<qint64>(count));
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::int64_t FileStream::Seek(std::int64_t offset, SeekOrigin origin)
{
    if (origin == SeekOrigin::Current && offset == 0)
        return file_->pos();  // keeps the read buffer
    std::int64_t base = 0;
    if (origin == SeekOrigin::Current)
        base = file_->pos();
    else if (origin == SeekOrigin::End)
        base = file_->size();
    // A target before the start and a seek that QFile refuses raise the same error.
    if (base + offset < 0 || !file_->seek(base + offset))
        throw EReadError(kSeekError);
    return file_->pos();
}

std::int64_t FileStream::Size() { return file_->size(); }

} // namespace platform
