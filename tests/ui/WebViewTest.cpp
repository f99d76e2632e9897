// The web view and its host against a loopback server: the privacy page loads and lays out, scrolls
// by drag and wheel, the two page scripts move it, other scripts are refused, the user agreement
// loads the page when none is there, and pictures that fail leave their place empty. Also the
// cache of downloaded sprites.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Png.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/SpriteWWWUtil.h"
#include "ui/WebPageGraphic.h"
#include "ui/WebView.h"
#include "ui/WebViewHost.h"

namespace {

using engine::UiFixture;

std::string TinyPng() {
    engine::Capture picture{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 200)};
    const std::vector<std::uint8_t> bytes = engine::EncodePng(picture);
    return {bytes.begin(), bytes.end()};
}

class WebViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const std::optional<std::string> privacy = engine::Assets::ReadText("assets/Web/privacy.html");
        ASSERT_TRUE(privacy);
        server.Get("/privacyPolicy", [privacy](const httplib::Request&, httplib::Response& response) {
            response.set_content(*privacy, "text/html; charset=utf-8");
        });
        server.Get("/pic.png", [this](const httplib::Request&, httplib::Response& response) {
            ++pictureHits;
            response.set_content(TinyPng(), "image/png");
        });
        server.Get("/bad.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not a picture", "image/png");
        });
        server.set_keep_alive_max_count(1);  // so that stopping waits for no idle connection
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        base = "http://127.0.0.1:" + std::to_string(port) + "/";
        WebViewHost::SetPageAddress(base + "privacyPolicy");
        engine::EngineLog::SetCallback(
            [this](engine::LogType type, const std::string& message, const std::string&) {
                if (type != engine::LogType::Log) warnings.push_back(message);
            });
    }
    void TearDown() override {
        engine::EngineLog::SetCallback({});
        WebViewHost::SetPageAddress(std::nullopt);
        UiFixture::TearDown();
        server.stop();
        thread.join();
    }

    /// The kit's web view on the canvas, started.
    WebViewHost& MakeView() {
        node = engine::Templates::Instantiate("UI/Kit/WebView", *root);
        EXPECT_NE(node, nullptr);
        Frames(1);
        return *node->GetComponent<WebViewHost>();
    }
    WebView& View() { return *node->GetComponent<WebView>(); }
    void WaitFor(const std::function<bool()>& done) {
        // Frames run faster than the loopback server answers: give it real time.
        for (int i = 0; i < 5000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done());
    }
    void WaitLoaded() {
        WaitFor([this] { return View().GetState() != WebView::State::Loading; });
        Frames(2);
    }
    /// Where the user agreement's section scrolls to: its top, or the page's end when it is shorter.
    float AgreementScroll() {
        const float top = *View().Graphic()->Page().ElementTop("section", 1);
        EXPECT_GT(top, 1000);
        return std::min(top, View().PageHeight() - View().Scroll()->GetNode().Size().y);
    }
    bool Logged(std::string_view part) {
        engine::EngineLog::Flush();
        for (const std::string& line : warnings)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string base;
    std::atomic<int> pictureHits = 0;
    std::vector<std::string> warnings;
    engine::Node* node = nullptr;
};

TEST_F(WebViewTest, PrivacyPageLoadsLaysOutAndScrollsByDragAndWheel) {
    WebViewHost& host = MakeView();
    EXPECT_TRUE(host.HasInit());
    EXPECT_NEAR(host.Ratio(), 1080.0f / 1920.0f, 1e-4);
    host.LoadUrl(WebViewHost::userAgentUrl());
    WaitLoaded();
    WebView& view = View();
    ASSERT_EQ(view.GetState(), WebView::State::Loaded);
    engine::Node& page = view.Scroll()->GetNode();
    EXPECT_NEAR(page.Size().x, 1080 - 2 * 27 - 2 * 20, 1);  // margins scaled by the view's ratio
    EXPECT_GT(view.PageHeight(), 2 * page.Size().y);        // two long sections of Chinese text
    EXPECT_NEAR(view.Graphic()->GetNode().Size().y, view.PageHeight(), 1);
    const std::optional<float> agreement = view.Graphic()->Page().ElementTop("section", 1);
    ASSERT_TRUE(agreement);
    EXPECT_GT(*agreement, page.Size().y);
    EXPECT_FALSE(view.Graphic()->Page().ElementTop("section", 2));

    // Text painted in glyph pages; Chinese lines wrap inside the width.
    const std::vector<WebPageBatch> batches = view.Graphic()->Page().Paint({0, 0}, 1);
    int glyphs = 0;
    float right = 0;
    for (const WebPageBatch& batch : batches)
        if (batch.texture)
            for (const engine::MeshVertex& vertex : batch.mesh.vertices) {
                ++glyphs;
                right = std::max(right, vertex.position.x);
            }
    EXPECT_GT(glyphs / 4, 800);
    EXPECT_LE(right, page.Size().x);

    const float start = view.ScrollY();
    EXPECT_EQ(start, 0);
    Drag(Center(page), {0, -400}, 8);  // up the screen: further down the page
    Frames(30);
    EXPECT_GT(view.ScrollY(), 350);
    const float dragged = view.ScrollY();
    engine::EventSystem::Scroll(Center(page), {0, -3});
    Frames(30);
    EXPECT_GT(view.ScrollY(), dragged);
}

TEST_F(WebViewTest, PageScriptsScrollAndOthersAreRefused) {
    WebViewHost& host = MakeView();
    host.ShowPanel(WebViewHost::userAgentUrl(), true, false);
    WaitLoaded();
    WebView& view = View();
    const float agreement = AgreementScroll();
    host.ToYHXY();
    EXPECT_NEAR(view.ScrollY(), agreement, 0.5);
    Frames(10);
    EXPECT_NEAR(view.ScrollY(), agreement, 0.5);  // the scroll view leaves it there
    host.ToTOP();
    EXPECT_EQ(view.ScrollY(), 0);
    EXPECT_TRUE(view.EvaluateJS("window.scrollTo(0, 500)"));
    EXPECT_EQ(view.ScrollY(), 500);

    for (const char* script :
         {"alert('hi')", "document.body.innerHTML = ''", "window.scrollTo(0, 0); alert(1)"}) {
        EXPECT_FALSE(view.EvaluateJS(script)) << script;
        EXPECT_TRUE(Logged(std::string("unsupported page script: ") + script)) << script;
    }
    EXPECT_EQ(view.ScrollY(), 500);

    host.ClosePanel();
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_FALSE(view.Visible());
}

TEST_F(WebViewTest, UserAgreementBeforeAnyLoadLoadsThePageFirst) {
    WebViewHost& host = MakeView();
    host.ClosePanel();
    ASSERT_EQ(View().GetState(), WebView::State::Empty);
    host.ShowYHXY();
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(View().Visible());
    EXPECT_EQ(View().GetState(), WebView::State::Loading);
    WaitLoaded();
    ASSERT_EQ(View().GetState(), WebView::State::Loaded);
    EXPECT_EQ(View().Url(), base + "privacyPolicy");
    EXPECT_NEAR(View().ScrollY(), AgreementScroll(), 0.5);

    // Once loaded, the policy opens at the top without loading again.
    host.ShowPanel();
    EXPECT_EQ(View().GetState(), WebView::State::Loaded);
    EXPECT_EQ(View().ScrollY(), 0);
}

TEST_F(WebViewTest, PicturesThatFailLeaveTheirPlaceEmpty) {
    MakeView();
    WebView& view = View();
    view.LoadHtml(
        R"(<body style="margin:0"><p>图一</p><img src="pic.png"><img src="bad.png"><img src="missing.png">)"
        R"(<img src="bad.png" style="width:50px;height:60px"></body>)",
        base + "page.html");
    WebPage& page = view.Graphic()->Page();
    EXPECT_EQ(page.ImagesRequested(), 3);
    // Every picture has answered, the failing ones too, before the page is judged.
    WaitFor([&] { return page.ImagesLoaded() == 1 && engine::WebRequests::Running() == 0; });
    Frames(20);
    EXPECT_EQ(page.ImagesLoaded(), 1);
    EXPECT_FALSE(page.NeedsLayout());
    EXPECT_TRUE(Logged("missing.png"));
    // Only the good picture is drawn; the sized bad one keeps its box, empty.
    int pictures = 0;
    for (const WebPageBatch& batch : page.Paint({0, 0}, 1))
        if (batch.texture && batch.texture.Width() == 4) ++pictures;
    EXPECT_EQ(pictures, 1);
}

TEST_F(WebViewTest, LinksOpenOnlyWebAddresses) {
    std::vector<std::string> opened;
    engine::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    MakeView();
    WebView& view = View();
    view.LoadHtml(R"(<body style="margin:0;font-size:40px"><div><a href="/rules">规则</a></div>)"
                  R"x(<div><a href="javascript:alert(1)">脚本</a></div></body>)x",
                  base + "page.html");
    WebPage& page = view.Graphic()->Page();
    const float first = *page.ElementTop("a", 0), second = *page.ElementTop("a", 1);
    if (auto link = page.Tap({10, first + 10})) WebPageGraphic::OpenLink(*link);
    if (auto link = page.Tap({10, second + 10})) WebPageGraphic::OpenLink(*link);
    EXPECT_FALSE(page.Tap({900, 5}));
    EXPECT_EQ(opened, (std::vector<std::string>{base + "rules"}));
    EXPECT_TRUE(Logged("javascript:alert(1) is not a web address"));
    engine::SetUrlOpener({});
}

TEST_F(WebViewTest, SpriteCacheDownloadsOncePerName) {
    engine::Image& image = root->AddChild("icon").AddComponent<engine::Image>();
    std::vector<engine::Sprite> seen;
    auto record = [&](const engine::Sprite& sprite) { seen.push_back(sprite); };
    engine::Forget(SpriteWWWUtil::GetWWWSprite("bowl", record, base + "pic.png", &image));
    WaitFor([&] { return !seen.empty(); });
    ASSERT_TRUE(SpriteWWWUtil::GetWWWSP("bowl"));
    EXPECT_EQ(image.GetSprite(), seen[0]);
    EXPECT_EQ(seen[0].Size(), glm::vec2(4, 2));
    EXPECT_EQ(seen[0].Pivot(), glm::vec2(0, 0));

    // A hit answers at once, whatever the address, with no download.
    engine::Forget(SpriteWWWUtil::GetWWWSprite("bowl", record, base + "other.png", nullptr));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(pictureHits, 1);

    // Misses that fail cache nothing, run nothing and leave the image as it was.
    for (const std::string& url : {base + "missing.png", base + "bad.png"}) {
        engine::TaskHandle run = engine::Forget(SpriteWWWUtil::GetWWWSprite("head", record, url, &image));
        WaitFor([&] { return !run.Running(); });
        EXPECT_FALSE(SpriteWWWUtil::GetWWWSP("head")) << url;
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(image.GetSprite(), seen[0]);

    SpriteWWWUtil::AddWWWSprite("bowl", engine::Sprite{});
    EXPECT_EQ(SpriteWWWUtil::GetWWWSprite("bowl"), seen[0]);
    EXPECT_TRUE(Logged("图片名字重复，请检查：： bowl"));
}

}  // namespace
