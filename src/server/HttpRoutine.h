#pragma once
// One game-server exchange from send to callback: sets the request headers, sends, repeats a failed
// attempt after growing pauses (1, 2, 3, 4 and then 5 s of unscaled time), deciphers the answer with
// the key of its own request, reads the envelope, shows a server pop-up, shows a server error as a
// tip and, on success only, runs the caller's callback. Routines are pooled; HttpManager takes one for
// each request and the routine goes back when its exchange ends.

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
    enum class Method { Post, Get };

    Method method = Method::Post;
    std::string url;
    engine::WebForm form;
    std::string key;  // the request key its payload was enciphered with; its answer is deciphered so
    const AnswerReader* reader = nullptr;
    HttpSendDataCallBack callBack;
    HttpFailCallBack onFail;
    bool needHead = false;
    int retry = 1;          // repeats after a failed attempt, as in force when the request was made
    bool serverTip = true;  // the server's refusal is shown as a tip
};

class HttpRoutine {
public:
    /// Set when any exchange starts sending, and when one ends in success.
    static inline bool isSuccess = false;

    void Init(HttpManager* host);
    /// Starts the exchange; dropped (false, no callback) while the routine is still busy.
    bool Post(HttpExchange exchange);
    bool IsBusy() const { return busy; }

private:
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
