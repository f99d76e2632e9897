#pragma once
// A growable byte buffer for the socket protocol: written from empty, or read over given bytes.
// Integers are little-endian. Floating-point numbers go out with their bytes reversed (big-endian);
// nothing in the protocol uses them. Texts are UTF-8 with neither length nor terminator, so a text is
// always the last thing in a message and reading one takes the rest.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ByteBuffer {
public:
    /// For writing.
    ByteBuffer() = default;
    /// For reading over a copy of `bytes`.
    explicit ByteBuffer(std::span<const std::uint8_t> bytes) : data(bytes.begin(), bytes.end()) {}

    void WriteByte(std::uint8_t value) { data.push_back(value); }
    void WriteShort(std::int16_t value) { WriteLittle(static_cast<std::uint16_t>(value), 2); }
    void WriteInt(std::int32_t value) { WriteLittle(static_cast<std::uint32_t>(value), 4); }
    void WriteLong(std::int64_t value) { WriteLittle(static_cast<std::uint64_t>(value), 8); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBytes(std::span<const std::uint8_t> bytes) {
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    void WriteString(std::string_view text) { data.insert(data.end(), text.begin(), text.end()); }

    /// Each read throws std::out_of_range when fewer bytes are left than it needs.
    std::uint8_t ReadByte() { return static_cast<std::uint8_t>(ReadLittle(1)); }
    std::int16_t ReadShort() { return static_cast<std::int16_t>(ReadLittle(2)); }
    std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadLittle(4)); }
    std::int64_t ReadLong() { return static_cast<std::int64_t>(ReadLittle(8)); }
    float ReadFloat();
    double ReadDouble();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    /// Everything from the current position to the end.
    std::string ReadString();

    /// The bytes written (or given), whatever has been read.
    const std::vector<std::uint8_t>& ToBytes() const { return data; }
    std::size_t Remaining() const { return data.size() - position; }

private:
    void WriteLittle(std::uint64_t value, int size);
    std::uint64_t ReadLittle(int size);

    std::vector<std::uint8_t> data;
    std::size_t position = 0;
};
