// Outside GET requests: records from JSON, the bounded repeat of the access-token request, and the
// share picture found through the QR page's marker.

#include <filesystem>

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/DataPaths.h"
#include "engine/render/Png.h"
#include "engine/scene/Scene.h"
#include "framework/Global.h"
#include "server/OutsideJson.h"
#include "server/ShareQr.h"
#include "tests/server/LoopbackHttp.h"
#include "tests/support/TempFolder.h"

namespace {

struct TokenAnswer {
    std::string access_token;
    int expires_in = 0;
};
BOOST_DESCRIBE_STRUCT(TokenAnswer, (), (access_token, expires_in))

class OutsideRequestTest : public testing::Test {
protected:
    void SetUp() override {
        http.server.Get("/token", [this](const httplib::Request&, httplib::Response& response) {
            ++tokenCalls;
            if (tokenWorks)
                response.set_content(R"({"access_token":"abc","expires_in":7200})", "application/json");
            else
                response.status = 500;
        });
        http.server.Get(std::string(ShareQr::pagePath),
                        [this](const httplib::Request& request, httplib::Response& response) {
                            askedTarget = request.target;
                            response.set_content(qrPage, "text/html");
                        });
        http.server.Get("/qr/code.png", [](const httplib::Request&, httplib::Response& response) {
            engine::Capture picture{2, 2, std::vector<std::uint8_t>(16, 0xff)};
            const std::vector<std::uint8_t> png = engine::EncodePng(picture);
            response.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        http.Start();
        engine::Clock::Freeze(1'700'000'000);
    }
    void TearDown() override {
        engine::Clock::Release();
        engine::SceneManager::Reset();
    }

    /// Asks for a token the way the WeChat login does, and asks again whenever told to.
    void RequestToken() {
        auto onToken = [this](TokenAnswer answer) { token = answer.access_token; };
        engine::Forget(OutsideRequest::GetRequest<TokenAnswer>(http.Url("/token"), onToken));
    }

    /// Runs frames, moving the frozen wall clock on so that the pauses pass, until `done` holds (at
    /// most `frames` frames); true when it held.
    static bool RunWithClock(
        int frames, const std::function<bool()>& done = [] { return false; }) {
        for (int i = 0; i < frames && !done(); ++i) {
            engine::Clock::Advance(0.1);
            engine::Engine::Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    LoopbackHttp http;
    std::atomic<int> tokenCalls = 0;
    std::atomic<bool> tokenWorks = false;
    std::string token;
    std::string qrPage;
    std::string askedTarget;  // as sent, not decoded
};

TEST_F(OutsideRequestTest,
       AFailingTokenRequestIsRepeatedThreeTimesWithAPauseAndANewRequestOrASuccessResetsTheCount) {
    std::vector<std::string> tips;
    OutsideRequest::SetTipHandler([&](const std::string& text, float seconds) {
        tips.push_back(text);
        EXPECT_FLOAT_EQ(seconds, 2.5f);
    });
    OutsideRequest::SetTokenRequest([this] { RequestToken(); });

    RequestToken();
    ASSERT_TRUE(RunFramesUntil([&] { return tips.size() == 1; }));
    // The new request waits out its pause on the wall clock.
    RunFrames(30);
    EXPECT_EQ(tokenCalls, 1);
    ASSERT_TRUE(RunWithClock(5000, [&] { return tips.size() == 1 + OutsideRequest::maxTokenRetries; }));
    EXPECT_EQ(tips.front(), OutsideRequest::noNetworkTip);
    RunWithClock(100);
    EXPECT_EQ(tokenCalls, 1 + OutsideRequest::maxTokenRetries);  // given up
    EXPECT_EQ(tips.size(), 4u);

    // A later login, still without network, is a new request with its own three repeats.
    RequestToken();
    ASSERT_TRUE(RunWithClock(5000, [&] { return tips.size() == 2 * (1 + OutsideRequest::maxTokenRetries); }));
    RunWithClock(100);
    EXPECT_EQ(tokenCalls, 2 * (1 + OutsideRequest::maxTokenRetries));

    // Later the network is back: the token arrives and the count starts again.
    tokenWorks = true;
    RequestToken();
    ASSERT_TRUE(RunWithClock(5000, [&] { return !token.empty(); }));
    EXPECT_EQ(token, "abc");
    EXPECT_EQ(OutsideRequest::TokenRetries(), 0);
}

TEST_F(OutsideRequestTest, TheSharePictureIsTheImageThatTheQrPageNames) {
    TempFolder folder;
    engine::DataPaths::SetData(folder.Path());
    ShareQr::SetServiceBase(http.Base());
    const std::string hostAndPort = http.Base().substr(std::string("http://").size());
    qrPage =
        "<html><body><p>code</p><img src=\"//" + hostAndPort + "/qr/code.png\" alt=\"qr\"></body></html>";

    bool done = false, written = false;
    auto load = [&]() -> engine::Task<> {
        written = co_await ShareQr::LoadErWeiMa("http://share.example/invite", "u42");
        done = true;
    };
    engine::Forget(load());
    ASSERT_TRUE(RunFramesUntil([&] { return done; }));
    EXPECT_TRUE(written);
    EXPECT_TRUE(Global::isReady);
    // "%26" keeps fathid inside the one value "text".
    EXPECT_EQ(askedTarget, "/api/qrcode/code?text=http://share.example/invite%26fathid=u42");
    EXPECT_EQ(ShareQr::Result(), hostAndPort + "/qr/code.png");
    EXPECT_EQ(engine::Texture::Load(ShareQr::ImagePath().string()).Width(), 2);
}

TEST_F(OutsideRequestTest, AQrPageWithoutTheMarkerIsALoggedFailureAndWritesNothing) {
    TempFolder folder;
    engine::DataPaths::SetData(folder.Path());
    ShareQr::SetServiceBase(http.Base());
    qrPage = "<html><body>service busy</body></html>";
    std::vector<std::string> errors;
    engine::EngineLog::SetCallback([&](engine::LogType type, const std::string& message, const std::string&) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });

    bool done = false, written = true;
    auto load = [&]() -> engine::Task<> {
        written = co_await ShareQr::LoadErWeiMa("http://share.example/invite", "u42");
        done = true;
    };
    engine::Forget(load());
    ASSERT_TRUE(RunFramesUntil([&] { return done; }));
    engine::EngineLog::Flush();
    engine::EngineLog::SetCallback({});
    EXPECT_FALSE(written);
    EXPECT_FALSE(Global::isReady);
    EXPECT_FALSE(std::filesystem::exists(ShareQr::ImagePath()));
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("names no picture") != std::string::npos;
    }));
}

TEST(ShareQrAddress, TheAddressFollowsTheMarkerTheQuoteAndTheTwoSlashes) {
    EXPECT_EQ(ShareQr::ImageAddress(R"(<div><img src="//qr.host/a/b.png?s=3" /></div>)"),
              "qr.host/a/b.png?s=3");
    EXPECT_EQ(ShareQr::ImageAddress(R"(<img src="//x"><img src="//y">)"), "x");  // the first picture
    EXPECT_FALSE(ShareQr::ImageAddress("<p>no picture</p>"));
    EXPECT_FALSE(ShareQr::ImageAddress(R"(<img src="//never-closed)"));
    EXPECT_FALSE(ShareQr::ImageAddress(R"(<img src=")"));
    EXPECT_EQ(ShareQr::PageUrl("https://qr.service", "https://s/x", "7"),
              "https://qr.service/api/qrcode/code?text=https://s/x%26fathid=7");
}

}  // namespace
