/*
 * Runs web requests against a small server on its own thread, and against local files. The fixture
 * starts the server before a test and stops it afterwards; a test sends its requests and then
 * polls through Wait until they are done. The handlers run on the server's threads and share the
 * stopping flag with the fixture, so that the slow ones give up when the test ends.
 */
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/WebRequest.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t downloadSize = 64 * 1024;

/// A loopback server with a handful of answers, on a port of its own.
class WebRequestTest : public testing::Test {
protected:
    void SetUp() override {
        server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            // The test asks for this header in lower case, since header names ignore case.
            response.set_header("X-Answer", "42");
            response.set_content("hello " + request.get_header_value("X-Who"), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such thing", "text/plain");
        });
        server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            // Joins both decoded fields and the content type, so that one comparison covers all
            // three.
            response.set_content(request.get_param_value("name") + "|" + request.get_param_value("note") +
                                     "|" + request.get_header_value("Content-Type"),
                                 "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, request.get_header_value("Content-Type"));
        });
        // A known length in slow pieces, so that progress can be watched.
        server.Get("/download", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(
                downloadSize, "application/octet-stream",
                [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    // 64 KiB in pieces of 4 KiB makes 16 pieces, so the download takes at least
                    // 160 ms.
                    std::this_thread::sleep_for(10ms);
                    const std::string piece(std::min<std::size_t>(length, 4096), 'd');
                    sink.write(piece.data(), piece.size());
                    // The offset is where this piece began: the last one starts at 61440 and ends
                    // exactly at 65536, which still counts as success. Returning false breaks off
                    // the transfer.
                    return !stopping && offset + piece.size() <= downloadSize;
                });
        });
        // Sends a little, then nothing until the server stops.
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(1000, "text/plain",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // Five of the 1000 promised bytes go out, which
                                              // leaves the client waiting for the rest.
                                              if (offset == 0) return sink.write("start", 5);
                                              while (!stopping) std::this_thread::sleep_for(10ms);
                                              return false;
                                          });
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the answer back for about 300 ms, so that a test can act while the request is
            // under way.
            for (int i = 0; i < 30 && !stopping; ++i) std::this_thread::sleep_for(10ms);
            response.set_content("late", "text/plain");
        });
        // One request a connection, so that stopping does not wait out an idle kept-alive one.
        server.set_keep_alive_max_count(1);
        // The system picks a free port, so runs side by side do not collide. Binding here rather
        // than on the thread makes the port known before Url needs it.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // The thread only accepts connections on the port bound above. SetUp then waits until the
        // server runs, so that no test sends too early.
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }

    void TearDown() override {
        // Must come before the join: the stall handler loops until it sees this flag, and the
        // listener does not end while a handler is still busy.
        stopping = true;
        server.stop();
        listener.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    /// Polls until the request is done or time runs out.
    static void Wait(const WebRequest& request, std::chrono::seconds limit = 10s) {
        // Running out of time is not reported here, so the tests check the outcome after waiting.
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!request.IsDone() && std::chrono::steady_clock::now() < until) {
            WebRequests::Poll();
            std::this_thread::sleep_for(2ms);
        }
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    // Atomic because the server's threads read it while the test's thread sets it.
    std::atomic<bool> stopping = false;
};

TEST_F(WebRequestTest, GetSendsHeadersAndReadsTheAnswer) {
    WebRequest request = WebRequest::Get(Url("/hello")).Header("X-Who", "tea");
    int calls = 0;
    request.Send({}, [&](const WebRequest& done) {
        ++calls;
        EXPECT_TRUE(done.Succeeded()) << done.Error();
    });
    Wait(request);
    // Wait polls many times, yet the callback must run exactly once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.Text(), "hello tea");
    EXPECT_EQ(request.ResponseHeader("x-answer"), "42");
    EXPECT_EQ(WebRequests::Running(), 0u);
}

TEST_F(WebRequestTest, AnHttpErrorStatusAndAnUnreachableHostAreFailures) {
    WebRequest missing = WebRequest::Get(Url("/missing"));
    missing.Send();
    Wait(missing);
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.ResponseCode(), 404);
    EXPECT_EQ(missing.Error(), "HTTP 404");
    // The body of an error answer stays readable even though the request counts as failed.
    EXPECT_EQ(missing.Text(), "no such thing");

    // Nothing normally listens on port 1, so the connection is refused and there is no status to
    // report. Only the presence of an error text is checked, as its wording may differ.
    WebRequest refused = WebRequest::Get("http://127.0.0.1:1/nothing");
    refused.Send();
    Wait(refused);
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_FALSE(refused.Error().empty());
}

TEST_F(WebRequestTest, FormAndRawPosts) {
    // The space, ampersand, equals sign and Chinese characters would garble the form if they were
    // sent without encoding.
    WebRequest form = WebRequest::PostForm(Url("/form"), {{"name", "奶茶 & cake"}, {"note", "a=b"}});
    form.Send();
    WebRequest raw = WebRequest::Post(Url("/echo"), R"({"k":1})", "application/json");
    raw.Send();
    Wait(form);
    // Both requests are in flight together. If polling for the first has already finished this
    // one, the call returns at once.
    Wait(raw);
    EXPECT_EQ(form.Text(), "奶茶 & cake|a=b|application/x-www-form-urlencoded");
    EXPECT_EQ(raw.Text(), R"({"k":1})");
    EXPECT_EQ(raw.ResponseHeader("Content-Type"), "application/json");
}

TEST_F(WebRequestTest, FileAddressesAreRead) {
    TempFolder folder;
    std::ofstream(folder / "version.txt") << "1.0.3";
    WebRequest present = WebRequest::Get("file://" + (folder / "version.txt").string());
    WebRequest absent = WebRequest::Get("file://" + (folder / "none.txt").string());
    present.Send();
    absent.Send();
    Wait(present);
    Wait(absent);
    EXPECT_TRUE(present.Succeeded()) << present.Error();
    EXPECT_EQ(present.Text(), "1.0.3");
    EXPECT_FALSE(absent.Succeeded());
}

TEST_F(WebRequestTest, ADownloadReportsProgressAndAppearsOnlyWhenComplete) {
    TempFolder folder;
    // The packages folder is not made here, so saving has to create it.
    const auto file = folder / "packages/update.zip";
    std::vector<float> reported;
    WebRequest request = WebRequest::Get(Url("/download")).SaveTo(file).OnProgress([&](float fraction) {
        reported.push_back(fraction);
        if (fraction < 1) {
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    });
    request.Send();
    Wait(request);
    ASSERT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(std::filesystem::file_size(file), downloadSize);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    // The body went to the file and is not kept in memory as well.
    EXPECT_TRUE(request.Bytes().empty());
    ASSERT_GE(reported.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    // A middle report above zero rules out a row of zeros followed by a single jump to 1.
    EXPECT_GT(reported[reported.size() / 2], 0.0f);
    EXPECT_EQ(reported.back(), 1.0f);

    // A failed download leaves neither the file nor its temporary part.
    const auto failed = folder / "missing.zip";
    WebRequest broken = WebRequest::Get(Url("/missing")).SaveTo(failed);
    broken.Send();
    Wait(broken);
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_FALSE(std::filesystem::exists(failed));
    EXPECT_FALSE(std::filesystem::exists(failed.string() + ".part"));
}

TEST_F(WebRequestTest, ARequestThatMovesNoBytesForItsStallTimeFails) {
    WebRequest request = WebRequest::Get(Url("/stall")).StallTimeout(0.3);
    bool called = false;
    request.Send({}, [&](const WebRequest&) { called = true; });
    const auto start = std::chrono::steady_clock::now();
    Wait(request);
    EXPECT_TRUE(called);
    EXPECT_FALSE(request.Succeeded());
    EXPECT_NE(request.Error().find("stalled"), std::string::npos) << request.Error();
    // Shorter than the 10 seconds Wait allows, so a request ended by neither its stall time nor
    // anything else fails here too.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(WebRequestTest, NoCallbackRunsOnceItsOwnerIsGoneOrTheRequestIsAborted) {
    auto life = std::make_shared<Life>();
    bool called = false;
    WebRequest orphan = WebRequest::Get(Url("/slow"));
    orphan.Send(Owner(life), [&](const WebRequest&) { called = true; });
    WebRequest aborted = WebRequest::Get(Url("/slow"));
    aborted.Send({}, [&](const WebRequest&) { called = true; });
    // Polled once while the server still holds both answers back, so neither request can be
    // complete yet.
    WebRequests::Poll();
    // Stands for the owner going away in the middle of a request. The orphan still runs to its
    // end; only its callback is dropped.
    life->alive = false;
    aborted.Abort();
    Wait(orphan);
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_TRUE(aborted.IsDone());
    EXPECT_EQ(aborted.Error(), "aborted");
    EXPECT_EQ(WebRequests::Running(), 0u);
    // 50 rounds of 10 ms outlast the 300 ms of the slow answer, so a late callback would have time
    // to show itself.
    for (int i = 0; i < 50; ++i) {
        WebRequests::Poll();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
