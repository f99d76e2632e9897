// The socket stack over a real loopback connection: frames both ways, framing across reads, lengths
// that end reading, and the queue fed from other threads.

#include <chrono>
#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "server/socket/NetworkManager.h"

namespace {

using namespace std::chrono_literals;

/// The server end: listens on a loopback port and accepts one connection.
class Listener {
public:
    Listener() {
        listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(::listen(listening, 1), 0);
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() {
        if (peer >= 0) ::close(peer);
        ::close(listening);
    }

    void Accept() {
        peer = ::accept(listening, nullptr, nullptr);
        ASSERT_GE(peer, 0);
    }
    void Write(const std::vector<std::uint8_t>& bytes) const {
        ASSERT_EQ(::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    std::vector<std::uint8_t> Read(std::size_t count) const {
        std::vector<std::uint8_t> bytes(count);
        std::size_t got = 0;
        while (got < count) {
            const ssize_t n = ::recv(peer, bytes.data() + got, count - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }

    int port = 0;

private:
    int listening = -1;
    int peer = -1;
};

std::vector<std::uint8_t> Frame(std::int32_t length, std::int32_t cmd, const std::string& text) {
    ByteBuffer frame;
    frame.WriteInt(length);
    frame.WriteInt(cmd);
    frame.WriteString(text);
    return frame.ToBytes();
}
std::vector<std::uint8_t> Frame(Protocol cmd, const std::string& text) {
    return Frame(static_cast<std::int32_t>(4 + text.size()), static_cast<std::int32_t>(cmd), text);
}
std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

template <class Condition>
bool WaitFor(Condition condition) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!condition() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
    return condition();
}

class SocketStackTest : public testing::Test {
protected:
    void TearDown() override { engine::SceneManager::Reset(); }
};

TEST_F(SocketStackTest, FramesGoBothWaysAndReceivedOnesAreDispatchedOneAFrame) {
    Listener server;
    NetworkManager& manager = *NetworkManager::Inst();
    manager.port = server.port;
    std::vector<std::string> chats;
    manager.Center().AddHandler(Protocol::ChatCMD, [&](const std::string& json) { chats.push_back(json); });
    engine::Engine::Frame(1.0f / 60);  // starts the manager, which makes its client
    ASSERT_TRUE(manager.Connect());
    server.Accept();

    // Out: length, command and UTF-8 text, little-endian.
    const std::string hello = R"({"username":"小明","msg":"hi"})";
    manager.Send(Protocol::ChatCMD, hello);
    EXPECT_EQ(server.Read(8 + hello.size()), Frame(Protocol::ChatCMD, hello));
    // A record goes as its JSON, members in declaration order.
    manager.Send(Protocol::MessageCMD, Message{"小明", "你好", "12:00"});
    const std::string line = R"({"username":"小明","msg":"你好","time":"12:00"})";
    EXPECT_EQ(server.Read(8 + line.size()), Frame(Protocol::MessageCMD, line));

    // In: two frames in one write, then a frame split over two writes, and an unknown command.
    server.Write(Join(Frame(Protocol::ChatCMD, "[1]"), Frame(Protocol::ChatCMD, "[2]")));
    const std::vector<std::uint8_t> third =
        Join(Frame(Protocol::MessageCMD, "{}"), Frame(Protocol::ChatCMD, "[3]"));
    server.Write({third.begin(), third.begin() + 13});
    ASSERT_TRUE(WaitFor([&] { return manager.Queued() == 3; }));  // the split one is still incomplete
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(manager.Queued(), 3u);
    server.Write({third.begin() + 13, third.end()});
    ASSERT_TRUE(WaitFor([&] { return manager.Queued() == 4; }));

    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(chats, std::vector<std::string>{"[1]"});
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(chats, (std::vector<std::string>{"[1]", "[2]"}));
    engine::Engine::Frame(1.0f / 60);  // the command without a handler is passed over
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(chats, (std::vector<std::string>{"[1]", "[2]", "[3]"}));
    EXPECT_EQ(manager.Queued(), 0u);
    EXPECT_TRUE(manager.Client()->Reading());
}

TEST_F(SocketStackTest, AFrameLengthOutOfRangeEndsReadingOverTheConnection) {
    Listener server;
    std::atomic<int> messages = 0;
    SocketClient client("127.0.0.1", server.port, [&](ByteBuffer) { ++messages; });
    ASSERT_TRUE(client.Connect());
    server.Accept();
    server.Write(Join(Frame(Protocol::ChatCMD, "ok"), Frame(3, 202, "")));
    ASSERT_TRUE(WaitFor([&] { return !client.Reading(); }));
    server.Write(Frame(Protocol::ChatCMD, "after"));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(messages, 1);  // the frame before the bad length only
}

TEST(SocketFraming, LengthsAndPartialFrames) {
    std::vector<std::string> texts;
    SocketClient client("127.0.0.1", 1, [&](ByteBuffer message) {
        message.ReadInt();
        texts.push_back(message.ReadString());
    });
    // A length alone waits for more; a frame with a command and no text is a message.
    const std::vector<std::uint8_t> empty = Frame(Protocol::LoginCMD, "");
    EXPECT_TRUE(client.OnReceive(std::span(empty).first(4)));
    EXPECT_EQ(client.RemainingBytes(), 4u);
    EXPECT_TRUE(client.OnReceive(std::span(empty).subspan(4)));
    EXPECT_EQ(texts, std::vector<std::string>{""});
    EXPECT_EQ(client.RemainingBytes(), 0u);

    struct Case {
        std::int32_t length;
        bool accepted;
    };
    for (const Case& c :
         {Case{0, false}, Case{3, false}, Case{-1, false}, Case{SocketClient::maxFrameLength + 1, false},
          Case{SocketClient::maxFrameLength, true}, Case{4, true}}) {
        SocketClient fresh("127.0.0.1", 1, {});
        ByteBuffer frame;
        frame.WriteInt(c.length);
        frame.WriteInt(202);
        EXPECT_EQ(fresh.OnReceive(frame.ToBytes()), c.accepted) << c.length;
        if (!c.accepted) {
            EXPECT_EQ(fresh.RemainingBytes(), 0u);
        }
    }
}

TEST(SocketQueue, MessagesEnqueuedFromOtherThreadsAreEachDispatchedOnce) {
    NetworkManager& manager = *NetworkManager::Inst();
    std::atomic<int> chats = 0;
    manager.Center().AddHandler(Protocol::ChatCMD, [&](const std::string&) { ++chats; });
    constexpr int threads = 4, each = 500;
    std::vector<std::thread> producers;
    producers.reserve(threads);
    for (int t = 0; t < threads; ++t)
        producers.emplace_back([&] {
            for (int i = 0; i < each; ++i) {
                const std::vector<std::uint8_t> bytes = Frame(Protocol::ChatCMD, "{}");
                manager.OnReceive(ByteBuffer(std::span(bytes).subspan(4)));
            }
        });
    int dispatched = 0;
    while (dispatched < threads * each)
        if (manager.DispatchOne()) ++dispatched;
    for (std::thread& producer : producers) producer.join();
    EXPECT_FALSE(manager.DispatchOne());
    EXPECT_EQ(chats, threads * each);
    engine::SceneManager::Reset();
}

TEST(ByteBufferTest, NumbersAreLittleEndianAndFloatsReversed) {
    ByteBuffer out;
    out.WriteShort(0x0102);
    out.WriteInt(-2);
    out.WriteLong(0x0102030405060708);
    out.WriteFloat(1.0f);
    out.WriteString("茶");
    const std::vector<std::uint8_t> expected = {0x02, 0x01, 0xfe, 0xff, 0xff, 0xff, 0x08,
                                                0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
                                                0x3f, 0x80, 0x00, 0x00, 0xe8, 0x8c, 0xb6};
    EXPECT_EQ(out.ToBytes(), expected);
    ByteBuffer in(out.ToBytes());
    EXPECT_EQ(in.ReadShort(), 0x0102);
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadLong(), 0x0102030405060708);
    EXPECT_EQ(in.ReadFloat(), 1.0f);
    EXPECT_EQ(in.ReadString(), "茶");
    EXPECT_THROW(in.ReadInt(), std::out_of_range);
}

}  // namespace
