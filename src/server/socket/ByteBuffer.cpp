/*
 * Turns numbers and texts into bytes and back, appending at the end and reading from a position
 * that only moves forward. Fields carry no type or name, so a reader must ask for them in the
 * order they were written.
 */
#include "server/socket/ByteBuffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

// Lowest byte first: 0x0102 with size 2 is stored as 02 01.
void ByteBuffer::WriteLittle(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t ByteBuffer::ReadLittle(int size) {
    // Checked before anything is taken, so a failed read leaves the position where it was.
    if (Remaining() < static_cast<std::size_t>(size))
        throw std::out_of_range("ByteBuffer: read past the end");
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(data[position + i]) << (8 * i);
    position += static_cast<std::size_t>(size);
    return value;
}

// Floating-point numbers: the little-endian bytes of the value, reversed.
void ByteBuffer::WriteFloat(float value) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    // Highest byte first: 1.0f has the bits 0x3F800000 and goes out as 3F 80 00 00.
    for (int i = 3; i >= 0; --i) data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ByteBuffer::WriteDouble(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 7; i >= 0; --i) data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

float ByteBuffer::ReadFloat() {
    std::vector<std::uint8_t> bytes = ReadBytes(4);
    std::uint32_t bits = 0;
    // The first byte read ends up highest, which undoes the order WriteFloat used.
    for (std::uint8_t byte : bytes) bits = bits << 8 | byte;
    return std::bit_cast<float>(bits);
}

double ByteBuffer::ReadDouble() {
    std::vector<std::uint8_t> bytes = ReadBytes(8);
    std::uint64_t bits = 0;
    for (std::uint8_t byte : bytes) bits = bits << 8 | byte;
    return std::bit_cast<double>(bits);
}

std::vector<std::uint8_t> ByteBuffer::ReadBytes(std::size_t count) {
    if (Remaining() < count) throw std::out_of_range("ByteBuffer: read past the end");
    std::vector<std::uint8_t> bytes(data.begin() + static_cast<std::ptrdiff_t>(position),
                                    data.begin() + static_cast<std::ptrdiff_t>(position + count));
    position += count;
    return bytes;
}

// At the end of the data this returns an empty text and does not throw.
std::string ByteBuffer::ReadString() {
    std::string text(data.begin() + static_cast<std::ptrdiff_t>(position), data.end());
    position = data.size();
    return text;
}
