#include "server/HttpManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/task/Waits.h"
#include "framework/ClassObjectPool.h"
#include "framework/Global.h"
#include "framework/LifeCycle.h"
#include "framework/Log.h"
#include "framework/PoolManager.h"
#include "model/AccountRecords.h"
#include "model/ServerValue.h"
#include "persistence/Ciphers.h"
#include "server/ClientStoredServerData.h"
#include "server/NetWorkUtil.h"
#include "server/RequestWeb.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"
#include "server/ServerHooks.h"
#include "server/ServerSaveCopy.h"

STARTUP_SLOT(HttpManager, [] { return std::optional(LifeObject::Of(HttpManager::Inst())); });

namespace {

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A parameter's name or value as a JSON string. The URL's values carry "&", "=", "?" and "\" as JSON
// \u escapes (ServerDataParameters::EscapeValue); those pass as they are, everything else is escaped
// as the JSON writer would.
std::string ValueJson(std::string_view value) {
    std::string out = "\"";
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' && i + 6 <= value.size() && value[i + 1] == 'u' &&
            std::all_of(value.begin() + static_cast<std::ptrdiff_t>(i) + 2,
                        value.begin() + static_cast<std::ptrdiff_t>(i) + 6, IsHex)) {
            out.append(value.substr(i, 6));
            i += 5;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20)
                    out += fmt::format("\\u{:04x}", u);
                else
                    out += c;
        }
    }
    return out + "\"";
}

// Name and value of a query pair: the value runs from the first "=" to the second.
std::pair<std::string_view, std::string_view> SplitPair(std::string_view piece) {
    const auto equals = piece.find('=');
    if (equals == std::string_view::npos) return {piece, {}};
    std::string_view value = piece.substr(equals + 1);
    value = value.substr(0, value.find('='));
    return {piece.substr(0, equals), value};
}

engine::Task<> FetchAgainLater() {
    co_await engine::UnscaledSeconds(DataSaveUtil::fetchAgainSeconds);
    DataSaveUtil::GetGameData();
}

}  // namespace

void HttpManager::Awake() {
    m_TestWebAccountUrl = std::string(SAccount::m_TestWebAccountUrl);
    Retry = Global::Retry;
    RetryInterval = Global::RetryInterval;
    // The server copy of the save travels through here. A failed fetch is asked again after a pause
    // until one gets through; only the server's answer can say that there is no copy.
    DataSaveUtil::SetServerCalls(
        [](std::string text) {
            RequestWeb::RequsetSave(text,
                                    [](HttpCallBackArgs& args) { DataSaveUtil::PostCallBack(args.Value); });
        },
        [] {
            RequestOptions options;
            options.onFail = [](HttpCallBackArgs& args) {
                DataSaveUtil::OnFetchFailed(args.HasError ? args.Value : args.DataMsg);
                engine::Forget(FetchAgainLater(), Inst()->AsOwner());
            };
            Inst()->GetServerData<GUserData>(
                SAccount::Urls().requestGameData + ServerDataParameters::GetUserID_Normally(),
                [](HttpCallBackArgs& args) { DataSaveUtil::OnFetchAnswer(args.Value); }, false, options);
        });
}

std::string HttpManager::RealWebAccountUrl() const {
    return "http://" + RealIpAndPort();
}

std::string HttpManager::RealIpAndPort() const {
    return m_IsTest ? m_TestWebAccountUrl : m_WebAccountUrl;
}

std::string HttpManager::QueryToJson(const std::string& url) {
    const auto mark = url.find('?');
    if (mark == std::string::npos) return {};
    std::string_view query = std::string_view(url).substr(mark + 1);
    query = query.substr(0, query.find('?'));  // anything after a second "?" is dropped

    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const auto amp = query.find('&', from);
        pieces.push_back(
            query.substr(from, amp == std::string_view::npos ? std::string_view::npos : amp - from));
        if (amp == std::string_view::npos) break;
        from = amp + 1;
    }
    const auto [blockName, block] = SplitPair(pieces.front());
    std::string json = "{\"" + std::string(blockName) + "\":" + std::string(block);

    // The further pairs in URL order; a repeated name keeps its place and takes the later value.
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i].empty()) continue;
        const auto pair = SplitPair(pieces[i]);
        const auto same =
            std::ranges::find(pairs, pair.first, &std::pair<std::string_view, std::string_view>::first);
        if (same != pairs.end())
            same->second = pair.second;
        else
            pairs.push_back(pair);
    }
    for (const auto& [name, value] : pairs) json += "," + ValueJson(name) + ":" + ValueJson(value);
    return json + "}";
}

std::string HttpManager::Url2Json(const std::string& url) {
    const std::string key = MD5Encrypt::Md5(ClientStoredServerData::UserID()).substr(0, 8);
    Global::HttpDESKEY = key;
    const auto mark = url.find('?');
    if (mark == std::string::npos) {
        Log::E("a request address without \"?\" cannot be sent: {0}", url);
        return {};
    }
    urlGet2Post = url.substr(0, mark);
    const std::string hex = DESEncryption::DESEncrypt(QueryToJson(url), key, false);
    return Encrypt::EncodeStr(hex, false);
}

void HttpManager::GetServerData(const std::string& url, const AnswerReader& reader,
                                HttpSendDataCallBack callBack, bool needHead, RequestOptions options) {
    if (!Global::RequestWeb()) return;
    NetWorkUtil::CheckNet();
    const int protectedOpen = ExtendUtil::ToInt(Global::gameConfig.aliyun_protected_open);
    const std::string payload = Url2Json(url);
    if (payload.empty()) return;

    HttpExchange exchange;
    exchange.url = urlGet2Post;
    exchange.form = {{"C", payload}};
    exchange.key = Global::HttpDESKEY;
    exchange.reader = &reader;
    exchange.callBack = std::move(callBack);
    exchange.onFail = std::move(options.onFail);
    exchange.needHead = needHead;
    exchange.retry = options.retry.value_or(Retry);

    if (protectedOpen == 1 && needHead) {
        riskSlot = std::move(exchange);
        ServerHooksUtil::Hooks().riskSign("C=" + payload);
        return;
    }
    PostArgs(std::move(exchange));
}

void HttpManager::PostArgs(HttpExchange exchange, bool loadingCircle) {
    if (loadingCircle) {
        exchange.needHead = true;
        exchange.callBack = [callBack = std::move(exchange.callBack)](HttpCallBackArgs& args) {
            if (callBack) callBack(args);
        };
    }
    HttpRoutine& routine = Pooled();
    if (!routine.Post(std::move(exchange))) Finished(&routine);
}

engine::Task<bool> HttpManager::PooledGet(std::string url, const AnswerReader* reader,
                                          HttpSendDataCallBack callBack, bool needHead) {
    HttpRoutine& routine = Pooled();
    co_return co_await routine.GetIE(std::move(url), reader, std::move(callBack), needHead);
}

HttpRoutine& HttpManager::Pooled() {
    std::unique_ptr<HttpRoutine> routine = PoolManager::Inst()->DequeueClassObject<HttpRoutine>();
    HttpRoutine* raw = routine.get();
    busy.push_back(std::move(routine));
    raw->Init(this);
    return *raw;
}

void HttpManager::OnRiskToken(std::string token) {
    riskToken = std::move(token);
    if (!riskSlot) return;
    // The request stays in the slot: the SDK may sign again (a fresh token for the same payload), and
    // each token posts it once more, until a new protected request takes the slot.
    HttpExchange stashed = *riskSlot;
    stashed.needHead = true;
    PostArgs(std::move(stashed));
}

void HttpManager::Finished(HttpRoutine* routine) {
    const auto found =
        std::ranges::find_if(busy, [routine](const auto& held) { return held.get() == routine; });
    if (found == busy.end()) return;
    std::unique_ptr<HttpRoutine> done = std::move(*found);
    busy.erase(found);
    PoolManager::Inst()->EnqueueClassObject(std::move(done));
}
