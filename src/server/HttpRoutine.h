#pragma once
// One game-server exchange from send to callback: sets the request headers, sends, repeats a failed
// attempt after growing pauses (1, 2, 3, 4 and then 5 s of unscaled time), deciphers the answer with
// the key of its own request, reads the envelope, shows a server pop-up, shows a server error as a
// tip and, on success only, runs the caller's callback. Routines are pooled; HttpManager takes one for
// each request and the routine goes back when its exchange ends.
//
// Besides the enciphered form posts of HttpManager a routine sends a raw JSON body or a plain GET to an
// address as it is; their answers are deciphered with the player's request key like any other, and
// GetIE and GetUrlIE are the GET as a task that a caller awaits.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/WebRequest.h"
#include "engine/task/Task.h"
#include "server/DataBaseAll.h"
#include "server/HttpCallBackArgs.h"

class HttpManager;

/// Everything one request carries from its conversion to its end.
struct HttpExchange {
    enum class Method { Post, Get, Json };

    Method method = Method::Post;
    std::string url;
    engine::WebForm form;
    std::string json;  // the body of a JSON post; a blank one is not attached
    std::string key;   // the request key its payload was enciphered with; its answer is deciphered so
    const AnswerReader* reader = nullptr;
    HttpSendDataCallBack callBack;
    HttpFailCallBack onFail;
    bool needHead = false;
    int retry = 1;  // repeats after a failed attempt, as in force when the request was made
};

class HttpRoutine {
public:
    /// Set when any exchange starts sending, and when one ends in success.
    static inline bool isSuccess = false;

    void Init(HttpManager* host);
    /// Starts the exchange; dropped (false, no callback) while the routine is still busy.
    bool Post(HttpExchange exchange);
    bool IsBusy() const { return busy; }

    /// Posts `json` as the body, the answer read as a T envelope; dropped while busy. A failed attempt
    /// is repeated with the same body.
    template <class T>
    bool Post(std::string url, std::string json, HttpSendDataCallBack callBack, bool needHead = false) {
        return Post(Direct(HttpExchange::Method::Json, std::move(url), ReaderOf<T>(), std::move(callBack),
                           needHead, std::move(json)));
    }
    /// A GET of the address as it is, the answer read as a T envelope; dropped while busy.
    template <class T>
    bool Get(std::string url, HttpSendDataCallBack callBack, bool needHead = false) {
        return Post(
            Direct(HttpExchange::Method::Get, std::move(url), ReaderOf<T>(), std::move(callBack), needHead));
    }
    /// The GET as a task that ends with its exchange: true on success (after the callback has run).
    /// While the routine is still busy with another exchange it waits a frame at a time for it to end,
    /// so that the two never share the routine's state.
    template <class T>
    engine::Task<bool> GetIE(std::string url, HttpSendDataCallBack callBack, bool needHead = false) {
        return GetIE(std::move(url), &ReaderOf<T>(), std::move(callBack), needHead);
    }
    /// The same GET without a callback: the answer, or none when the exchange did not succeed.
    template <class T>
    engine::Task<std::optional<HttpCallBackArgs>> GetUrlIE(std::string url, bool needHead = false) {
        return GetUrlIE(std::move(url), &ReaderOf<T>(), needHead);
    }

private:
    friend class HttpManager;
    HttpExchange Direct(HttpExchange::Method method, std::string url, const AnswerReader& reader,
                        HttpSendDataCallBack callBack, bool needHead, std::string json = {}) const;
    engine::Task<bool> GetIE(std::string url, const AnswerReader* reader, HttpSendDataCallBack callBack,
                             bool needHead);
    engine::Task<std::optional<HttpCallBackArgs>> GetUrlIE(std::string url, const AnswerReader* reader,
                                                           bool needHead);
    engine::Task<> Run();
    engine::WebRequest Build() const;
    void Answer(const engine::WebRequest& request);
    void Fail(const std::string& error);
    void Unsuccessful();
    void End();

    HttpExchange exchange;
    HttpCallBackArgs m_CallBackArgs;
    bool busy = false;
    int m_CurrRetry = 0;
    engine::Ref<HttpManager> _behaviour;
};
