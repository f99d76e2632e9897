#pragma once
// The TCP end of the socket protocol. Each message, both ways, is one frame: int32 length L
// (little-endian, the bytes that follow), int32 command, then L - 4 bytes of UTF-8 JSON. Received
// bytes are cut into messages on the reading thread and handed to the sink, which must be safe to call
// from that thread. A frame length below 4 or above 16 MiB means the stream is not this protocol (or
// has lost its place): it is logged and reading ends, as it does on any read error or a closed peer.
// There is no reconnection.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/socket/ByteBuffer.h"

class SocketClient {
public:
    static constexpr std::size_t BufferSize = 4096;
    static constexpr std::int32_t minFrameLength = 4;                 // the command alone
    static constexpr std::int32_t maxFrameLength = 16 * 1024 * 1024;  // 16 MiB

    /// Receives each message (command and text) on the reading thread.
    using Sink = std::function<void(ByteBuffer message)>;

    /// Does not connect.
    SocketClient(std::string ip, int port, Sink sink);
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;
    ~SocketClient() { Close(); }

    /// Opens the connection and starts reading; false (logged) when it cannot connect.
    bool Connect();
    /// Ends reading and closes the connection.
    void Close();
    bool Reading() const { return reading; }

    /// Sends one message: the command and the text's UTF-8 bytes, framed.
    void Send(std::int32_t cmd, std::string_view text);
    /// Sends a payload with its int32 length in front, in one write.
    void OnWrite(std::span<const std::uint8_t> bytes);

    /// Appends received bytes and hands every complete frame to the sink; false when a frame length
    /// is out of range, after which nothing more is taken.
    bool OnReceive(std::span<const std::uint8_t> bytes);
    /// Bytes held back, waiting for the rest of their frame.
    std::size_t RemainingBytes() const { return pending.size(); }

private:
    void ReadLoop();
    void OnMessage(std::span<const std::uint8_t> bytes);

    std::string ip;
    int port;
    Sink sink;
    int socket = -1;
    std::mutex writeLock;  // one frame at a time on the stream
    std::thread reader;
    std::atomic<bool> reading = false;
    std::vector<std::uint8_t> pending;  // received bytes not yet framed; the reading thread's own
};
