#pragma once
// The one entry point for game-server calls. A request URL (an endpoint, its identity block and its
// parameters) becomes a JSON object, enciphered with the player's request key, scrambled, and posted
// as the single form field "C" through a pooled HttpRoutine. Calls that the server wants protected by
// the risk-control SDK are stashed in a single slot (a later one replaces the one there) and posted
// with the "wToken" header each time the SDK's token arrives. Nothing is sent while the game server is
// not used (the offline develop type).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WebRequest.h"
#include "framework/Singletons.h"
#include "server/DataBaseAll.h"
#include "server/HttpCallBackArgs.h"
#include "server/HttpRoutine.h"

/// What a caller may add to a request.
struct RequestOptions {
    /// Told when the exchange ends without success (to unlock a control, say).
    HttpFailCallBack onFail;
    /// Repeats for this request alone; the shared Retry otherwise. The rewarded-video check passes
    /// -1: it is never repeated, and later requests keep their repeats.
    std::optional<int> retry;
};

class HttpManager : public AutoSingleton<HttpManager> {
public:
    std::string urlGet2Post;  // the address of the last conversion, without its query
    std::string m_WebAccountUrl;
    std::string m_TestWebAccountUrl;
    bool m_IsTest = false;
    int Retry = 1;          // repeats after a failed attempt, for requests made from now on
    int RetryInterval = 5;  // seconds of the latest pause before a repeat
    std::string result;     // the address of the last QR-code image
    /// A request fails once no byte has moved for this long.
    double stallSeconds = engine::WebRequest::defaultStallSeconds;

    /// Sends the request; `callBack` runs later on the main thread, at most once, on success only.
    template <class T>
    void GetServerData(const std::string& url, HttpSendDataCallBack callBack = {}, bool needHead = false,
                       RequestOptions options = {}) {
        GetServerData(url, ReaderOf<T>(), std::move(callBack), needHead, std::move(options));
    }
    void GetServerData(const std::string& url, const AnswerReader& reader, HttpSendDataCallBack callBack,
                       bool needHead, RequestOptions options = {});

    /// A GET of the address as it is, through a pooled routine, as a task that ends with the exchange
    /// (true on success). None with `loadingCircle`, which only the form posts know.
    template <class T>
    std::optional<engine::Task<bool>> GetIE(std::string url, HttpSendDataCallBack callBack,
                                            bool needHead = false, bool loadingCircle = false) {
        if (loadingCircle) return std::nullopt;
        return PooledGet(std::move(url), &ReaderOf<T>(), std::move(callBack), needHead);
    }

    /// Posts a converted request through a pooled routine. With `loadingCircle` the request always
    /// carries its risk token.
    void PostArgs(HttpExchange exchange, bool loadingCircle = false);

    /// The enciphered, scrambled payload of a request URL. Sets Global::HttpDESKEY and urlGet2Post;
    /// empty (after an error line) for a URL without "?".
    std::string Url2Json(const std::string& url);
    /// The JSON text that Url2Json enciphers.
    static std::string QueryToJson(const std::string& url);

    /// The risk-control SDK's token has arrived: it is kept for the "wToken" header, and the stashed
    /// request is posted with it. The request stays stashed, so a second token posts it again.
    void OnRiskToken(std::string token);
    const std::string& RiskToken() const { return riskToken; }
    bool RiskRequestStashed() const { return riskSlot.has_value(); }

    std::string RealWebAccountUrl() const;
    std::string RealIpAndPort() const;
    /// Exchanges under way.
    std::size_t BusyCount() const { return busy.size(); }
    void Dispose() {}

protected:
    void Awake() override;

private:
    friend class HttpRoutine;
    /// The routine's exchange has ended: it goes back to the pool.
    void Finished(HttpRoutine* routine);
    /// A routine from the pool, counted as busy until its exchange ends.
    HttpRoutine& Pooled();
    /// Takes the routine only once the task runs, so that a task never awaited holds none.
    engine::Task<bool> PooledGet(std::string url, const AnswerReader* reader, HttpSendDataCallBack callBack,
                                 bool needHead);

    std::vector<std::unique_ptr<HttpRoutine>> busy;
    std::optional<HttpExchange> riskSlot;
    std::string riskToken;
};
