/*
 * Runs one TCP connection: Connect opens it and starts a thread that receives bytes, cuts them
 * into frames and passes each payload to the sink. Sending happens on the caller's thread, with a
 * lock that keeps frames whole. Close ends the thread and must not be called from the sink, since
 * a thread cannot join itself.
 */
#include "server/socket/SocketClient.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "framework/Log.h"

namespace {

// Needs 4 readable bytes. 06 00 00 00 gives 6, and FF FF FF FF gives -1, which the range check in
// OnReceive turns down.
std::int32_t ReadLength(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

}  // namespace

SocketClient::SocketClient(std::string ip, int port, Sink sink)
    : ip(std::move(ip)), port(port), sink(std::move(sink)) {
    Log::I("连接服务器成功");
}

bool SocketClient::Connect() {
    // Ends an earlier connection first: assigning to a std::thread that is still joinable would
    // terminate the program.
    Close();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) {
        Log::E(fmt::format("socket: {} is not an IPv4 address", ip));
        return false;
    }
    socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        Log::E(fmt::format("socket: cannot connect to {}:{}: {}", ip, port, std::strerror(errno)));
        if (socket >= 0) ::close(socket);
        socket = -1;
        return false;
    }
    // Half a frame left from an earlier connection would shift every frame of the new one. No
    // reading thread runs at this point.
    pending.clear();
    // Set before the thread starts, because ReadLoop tests it first.
    reading = true;
    reader = std::thread([this] { ReadLoop(); });
    return true;
}

void SocketClient::Close() {
    reading = false;                                 // a read that ends now is no error
    if (socket >= 0) ::shutdown(socket, SHUT_RDWR);  // wakes the reading thread
    // The descriptor is closed only after the join; otherwise its number could be given to another
    // file while recv still uses it.
    if (reader.joinable()) reader.join();
    if (socket >= 0) ::close(socket);
    socket = -1;
}

void SocketClient::Send(std::int32_t cmd, std::string_view text) {
    ByteBuffer payload;
    payload.WriteInt(cmd);
    payload.WriteString(text);
    // Command 202 with the text "{}" makes a payload of 6 bytes and a frame of 10: 06 00 00 00, CA
    // 00 00 00, 7B 7D.
    OnWrite(payload.ToBytes());
}

void SocketClient::OnWrite(std::span<const std::uint8_t> bytes) {
    ByteBuffer frame;
    frame.WriteInt(static_cast<std::int32_t>(bytes.size()));
    frame.WriteBytes(bytes);
    const std::vector<std::uint8_t>& out = frame.ToBytes();
    const std::scoped_lock lock(writeLock);
    if (socket < 0) {
        Log::E("socket: not connected, message dropped");
        return;
    }
    std::size_t sent = 0;
    while (sent < out.size()) {
        // send may take only part of the frame, so the loop goes on from `sent`. MSG_NOSIGNAL
        // turns a closed peer into an error instead of a SIGPIPE, which by default ends the
        // process.
        const ssize_t written = ::send(socket, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Log::E(fmt::format("socket: send failed: {}", std::strerror(errno)));
            return;
        }
        sent += static_cast<std::size_t>(written);
    }
}

void SocketClient::ReadLoop() {
    std::array<std::uint8_t, BufferSize> buffer{};
    while (reading) {
        const ssize_t length = ::recv(socket, buffer.data(), buffer.size(), 0);
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) {
            // Close clears the flag before it wakes recv, so a wanted end is not logged.
            if (reading)
                Log::E(length == 0 ? std::string("流长度异常")
                                   : fmt::format("socket: {}", std::strerror(errno)));
            break;
        }
        if (!OnReceive(std::span(buffer.data(), static_cast<std::size_t>(length)))) break;
    }
    reading = false;
}

bool SocketClient::OnReceive(std::span<const std::uint8_t> bytes) {
    pending.insert(pending.end(), bytes.begin(), bytes.end());
    std::size_t position = 0;
    bool good = true;
    // Four bytes are only a length, and the smallest frame also has a 4-byte command.
    while (pending.size() - position > 4) {
        const std::int32_t length = ReadLength(pending.data() + position);
        // Checked before the cast to size_t, where a negative length would become huge.
        if (length < minFrameLength || length > maxFrameLength) {
            Log::E(fmt::format("socket: frame length {} is out of range; reading ends", length));
            good = false;
            break;
        }
        const std::size_t size = static_cast<std::size_t>(length);
        if (pending.size() - position - 4 < size) break;  // the rest of the frame is still to come
        // The span points into `pending`, which therefore stays unchanged until the loop is over;
        // OnMessage gives the sink a copy.
        OnMessage(std::span(pending.data() + position + 4, size));
        position += 4 + size;
    }
    if (!good) {
        pending.clear();
        return false;
    }
    // Two frames of 10 bytes and 3 bytes of a third leave the position at 20, so those 3 stay for
    // the next call.
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

void SocketClient::OnMessage(std::span<const std::uint8_t> bytes) {
    if (sink) sink(ByteBuffer(bytes));
}
