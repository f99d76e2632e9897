#include "standin/StandinServer.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "engine/core/Log.h"
#include "engine/platform/DataPaths.h"
#include "persistence/GlobalGameData.h"
#include "standin/GameRules.h"
#include "standin/Pictures.h"
#include "standin/StandinProfile.h"
#include "standin/Store.h"

namespace standin {
namespace {

const char* const databaseName = "standin.sqlite";
constexpr std::size_t workerThreads = 4;  // requests handled at once

std::string PercentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Served when the game's own page is not in the packaged data: the policy first, the user agreement
// as the second section, as the web view expects.
const char* const fallbackPrivacy = R"(<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>隐私政策与用户协议</title></head>
<body>
<section><h1>隐私政策</h1>
<p>本游戏当前连接的是本机上的模拟服务器。它只在本机保存你的游戏进度，不收集、不上传任何个人信息。</p>
</section>
<section><h1>用户协议</h1>
<p>游戏中的红包、提现和奖品都是模拟的，不涉及真实金钱或实物。</p>
</section>
</body></html>
)";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The raw query value of `name`, percent-decoded. The QR text holds "=" of its own ("%26fathid=" keeps
/// the parent id inside it), which a parser that splits the pair at every "=" would lose.
std::string RawQueryValue(const httplib::Request& request, std::string_view name) {
    const std::string& target = request.target;
    const auto question = target.find('?');
    if (question == std::string::npos) return {};
    std::string_view query = std::string_view(target).substr(question + 1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=')
            return httplib::detail::decode_url(std::string(pair.substr(name.size() + 1)), true);
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return {};
}

void Send(httplib::Response& response, const HttpAnswer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
}

void SendPng(httplib::Response& response, const std::vector<std::uint8_t>& png) {
    if (png.empty()) {
        response.status = 500;
        return;
    }
    response.set_content(std::string(png.begin(), png.end()), "image/png");
}

}  // namespace

struct StandinServer::Impl {
    std::unique_ptr<Store> store;
    std::unique_ptr<GameRules> rules;
    std::mutex lock;  // one request at a time, each in its own transaction
    httplib::Server http;
    std::thread listener;
    int port = 0;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    void Routes();
};

void StandinServer::Impl::Routes() {
    http.Post(R"(/([A-Za-z0-9]{3}))", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard hold(lock);
        Send(response, rules->Serve(request.matches[1].str(), request.get_header_value("key"),
                                    request.get_header_value("authorization"), request.get_param_value("C"),
                                    request.get_header_value("wToken")));
    });
    http.Get("/sns/oauth2/access_token",
             [this](const httplib::Request& request, httplib::Response& response) {
                 std::lock_guard hold(lock);
                 Send(response, rules->WeChatAccessToken(request.get_param_value("code")));
             });
    http.Get("/sns/userinfo", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard hold(lock);
        Send(response, rules->WeChatUserInfo(request.get_param_value("access_token"),
                                             request.get_param_value("openid")));
    });
    // The QR service: a page whose first image is the code, addressed without a scheme.
    http.Get("/api/qrcode/code", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string text = RawQueryValue(request, "text");
        if (text.empty()) {
            response.status = 400;
            return;
        }
        const std::string image =
            "//127.0.0.1:" + std::to_string(port) + "/api/qrcode/image?text=" + PercentEncode(text);
        response.set_content(
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>二维码（模拟）</title></head>"
            "<body><img src=\"" +
                image + "\" alt=\"二维码\"><p>模拟二维码服务</p></body></html>",
            "text/html; charset=utf-8");
    });
    http.Get("/api/qrcode/image", [](const httplib::Request& request, httplib::Response& response) {
        const std::string text = RawQueryValue(request, "text");
        if (text.empty()) {
            response.status = 400;
            return;
        }
        SendPng(response, QrPicture(text));
    });
    http.Get(R"(/head/(\d{1,12})\.png)", [](const httplib::Request& request, httplib::Response& response) {
        SendPng(response, HeadPicture(std::stoull(request.matches[1].str())));
    });
    http.Get(R"(/prize/(\d{1,12})\.png)", [](const httplib::Request& request, httplib::Response& response) {
        SendPng(response, PrizePicture(std::stoull(request.matches[1].str())));
    });
    // The application package of an announced update: a small file that says what it is; the
    // simulated installer only shows where it was saved.
    http.Get(std::string("/") + updatePackagePath, [](const httplib::Request&, httplib::Response& response) {
        std::string package = "我的奶茶店 模拟安装包 (simulated application package; it installs nothing)\n";
        while (package.size() < 64 * 1024) package += package;
        response.set_content(package, "application/vnd.android.package-archive");
    });
    // The hot-update files that the bake step put into "hotserver" of the packaged data. The game
    // asks with two slashes before a name ("/hot//hotSetting.txt"), which this path takes too.
    http.Get(R"(/hot/+(.+))", [](const httplib::Request& request, httplib::Response& response) {
        const std::filesystem::path name = std::filesystem::path(request.matches[1].str()).lexically_normal();
        if (name.empty() || name.is_absolute() || *name.begin() == "..") {
            response.status = 404;
            return;
        }
        const std::string bytes = ReadFile(engine::DataPaths::Packaged() / "hotserver" / name);
        if (bytes.empty()) {
            response.status = 404;
            return;
        }
        response.set_content(bytes, "application/octet-stream");
    });
    http.Get("/privacyPolicy", [](const httplib::Request&, httplib::Response& response) {
        std::string page = ReadFile(engine::DataPaths::Packaged() / "assets" / "Web" / "privacy.html");
        response.set_content(page.empty() ? std::string(fallbackPrivacy) : page, "text/html; charset=utf-8");
    });
}

StandinServer::StandinServer(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

StandinServer::~StandinServer() {
    Stop();
}

std::unique_ptr<StandinServer> StandinServer::Start(const StandinOptions& options, std::string& error) {
    try {
        GlobalGameData::Settings();  // the keys; a missing settings file stops the server here
    } catch (const std::exception& problem) {
        error = problem.what();
        return nullptr;
    }
    const auto base = options.baseConfig.empty() ? engine::DataPaths::Packaged() / "config" / "standin.json"
                                                 : options.baseConfig;
    auto profile = LoadProfile(base, options.profile, error);
    if (!profile) return nullptr;

    auto impl = std::make_unique<Impl>();
    const auto folder = options.dataDir.empty() ? engine::DataPaths::Data() : options.dataDir;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    try {
        impl->store = std::make_unique<Store>(folder / databaseName);
    } catch (const StoreError& problem) {
        error = problem.what();
        return nullptr;
    }
    if (options.port == 0) {
        impl->port = impl->http.bind_to_any_port("127.0.0.1");
    } else if (impl->http.bind_to_port("127.0.0.1", options.port)) {
        impl->port = options.port;
    }
    if (impl->port <= 0) {
        error = "cannot listen on 127.0.0.1 port " + std::to_string(options.port);
        return nullptr;
    }
    impl->rules = std::make_unique<GameRules>(*impl->store, std::move(*profile), impl->Base());
    impl->Routes();
    // One request a connection, so that stopping never waits out an idle kept-alive one.
    impl->http.set_keep_alive_max_count(1);
    // One game asks a few things at a time, none held open; a worker for each processor would only
    // add threads, each with its own share of freed memory.
    impl->http.new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
    impl->listener = std::thread([server = &impl->http] { server->listen_after_bind(); });
    while (!impl->http.is_running()) std::this_thread::yield();
    engine::LogInfo("stand-in server (simulated) listening on {}", impl->Base());
    return std::unique_ptr<StandinServer>(new StandinServer(std::move(impl)));
}

int StandinServer::Port() const {
    return impl->port;
}

std::string StandinServer::BaseUrl() const {
    return impl->Base();
}

void StandinServer::Stop() {
    if (!impl) return;
    impl->http.stop();
    if (impl->listener.joinable()) impl->listener.join();
}

}  // namespace standin
