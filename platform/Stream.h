#pragma once
// Byte streams. Project files and every binary record are written field by field through
// these, always little-endian whatever the host, so the files match byte for byte.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFile;

namespace platform {

enum class SeekOrigin { Begin, Current, End };

// The message of the EReadError a stream raises for a read that runs past its end or a count
// that the rest of it cannot hold.
inline constexpr const char* kStreamReadError = "Stream read error";

class Stream {
public:
    virtual ~Stream();

    // Reads up to count bytes; returns fewer at the end of the stream.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes up to count bytes; returns fewer when the stream cannot take them.
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
    // Moves the position and returns the new one.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;

    std::int64_t Position();
    void SetPosition(std::int64_t position);
    virtual std::int64_t Size();
    // Bytes left after the position; never negative.
    std::int64_t Remaining();

    // Throw EReadError / EWriteError when the whole count cannot be moved.
    void ReadBuffer(void* buffer, std::size_t count);
    void WriteBuffer(const void* buffer, std::size_t count);

    // Throws EReadError when count is negative or count elements of elementSize bytes would
    // run past the end: every count read from a file is checked before it sizes anything.
    void CheckCount(std::int64_t count, std::int64_t elementSize);
    // The same for a count that sizes memory which no bytes of the stream stand for (items
    // made with default values): such counts of one stream must together fit in what is left,
    // so that the memory they size stays within the stream's size however many there are.
    void CheckUnbackedCount(std::int64_t count, std::int64_t elementSize);

    std::int8_t ReadInt8();
    std::uint8_t ReadUInt8();
    bool ReadBool();  // one byte, nonzero is true
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    long double ReadExtended();  // the 10-byte 80-bit format
    std::string ReadString();    // int32 length, then that many 8-bit bytes

    void WriteInt8(std::int8_t value);
    void WriteUInt8(std::uint8_t value);
    void WriteBool(bool value);
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteExtended(long double value);
    void WriteString(const std::string& value);

    // Copies count bytes from source at its position; count 0 copies the whole source from
    // its start. Returns the number of bytes copied.
    std::int64_t CopyFrom(Stream& source, std::int64_t count);

protected:
    // The bytes from the position on that a stream held in memory lends, [cursor_, end_): the
    // reads and writes of fields copy there directly, field after field, instead of through
    // Read and Write. The stream takes back the cursor (its new position) before anything else
    // it does. Empty for a stream that lends nothing.
    std::uint8_t* cursor_ = nullptr;
    std::uint8_t* end_ = nullptr;

private:
    // A field of N bytes (a size known where it is used, so that the copy is a single move).
    template <std::size_t N>
    std::uint64_t ReadLittleEndian();
    template <std::size_t N>
    void WriteLittleEndian(std::uint64_t value);

    std::int64_t unbacked_ = 0;  // bytes claimed by unbacked counts so far
};

// A stream held in memory; writing past the end grows it.
class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes);
    MemoryStream(const MemoryStream& other);
    MemoryStream(MemoryStream&& other) noexcept;
    MemoryStream& operator=(const MemoryStream& other);
    MemoryStream& operator=(MemoryStream&& other) noexcept;

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Size() override;

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    const std::uint8_t* Memory() const { return bytes_.data(); }
    // Hands the bytes over (with their memory, for reuse) and leaves the stream empty.
    std::vector<std::uint8_t> TakeBytes();
    void Clear();
    // New bytes are zero; the position stays where it was.
    void SetSize(std::int64_t size);
    // Throw EFOpenError / EFCreateError as FileStream does.
    void LoadFromFile(const std::string& name);
    void SaveToFile(const std::string& name) const;

private:
    // Takes back the position from the lent bytes, and lends the bytes after the position
    // again (none past the end: writing there grows the stream through Write).
    void TakeBack();
    void Lend();

    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

enum class FileMode { Create, OpenRead, OpenReadWrite };

// A stream on a disk file, named by its path (the file system's bytes). Create makes or
// empties the file (for reading and writing); OpenRead and OpenReadWrite need an existing file.
class FileStream : public Stream {
public:
    FileStream(const std::string& name, FileMode mode);
    ~FileStream() override;

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Size() override;

    const std::string& FileName() const { return name_; }

private:
    std::string name_;
    std::unique_ptr<QFile> file_;
};

} // namespace platform
