/*
 * Runs one server exchange as a coroutine: Post stores the request and starts Run, which loops
 * over Build, send and wait until a reply arrives or the repeats run out. Answer then takes the
 * reply through deciphering, envelope and error checks, and each way out tries either the caller's
 * callback or, through Unsuccessful, the failure callback. End comes last and hands the routine
 * back to the manager. The exchange and its arguments are members, so a routine carries one
 * exchange at a time and busy guards them.
 */
#include "server/HttpRoutine.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/task/Waits.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "persistence/Ciphers.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpManager.h"
#include "server/ServerHooks.h"

namespace {

constexpr float errorTipSeconds = 2.5f;
// The server's "method not allowed": it ends the reduced repeats a call may have set for the manager.
constexpr long methodNotAllowed = 405;

// Runs a caller's callback; what it throws is logged, so the exchange still ends in good order.
void Call(const std::function<void(HttpCallBackArgs&)>& callBack, HttpCallBackArgs& args) {
    if (!callBack) return;
    try {
        callBack(args);
    } catch (const std::exception& error) {
        Log::E("a server callback failed: {0}", error.what());
    }
}

std::string Authorization() {
    const std::string user = ClientStoredServerData::UserID();
    if (user.empty()) return {};
    // A token shorter than eight characters goes in whole. With user 42 and token abcdefghij the
    // digest is taken of 42abcdefgh.
    return MD5Encrypt::Md5(user + ClientStoredServerData::TokenID().substr(0, 8));
}

}  // namespace

void HttpRoutine::Init(HttpManager* host) {
    _behaviour = host;
}

bool HttpRoutine::Post(HttpExchange request) {
    // busy stays set while the callbacks run, so a callback that posts on this same routine is
    // refused; End clears it.
    if (busy || !_behaviour) return false;
    exchange = std::move(request);
    m_CallBackArgs.Clear();
    m_CurrRetry = 0;
    busy = true;
    engine::Forget(Run(), _behaviour->AsOwner());
    return true;
}

HttpExchange HttpRoutine::Direct(HttpExchange::Method method, std::string url, const AnswerReader& reader,
                                 HttpSendDataCallBack callBack, bool needHead, std::string json) const {
    HttpExchange exchange;
    exchange.method = method;
    exchange.url = std::move(url);
    exchange.json = std::move(json);
    // The answer is enciphered with the player's request key, as for the form posts.
    exchange.key = MD5Encrypt::Md5(ClientStoredServerData::UserID()).substr(0, 8);
    exchange.reader = &reader;
    exchange.callBack = std::move(callBack);
    exchange.needHead = needHead;
    // The count is copied here, so a later change of the manager's Retry does not touch a request
    // already made.
    exchange.retry = _behaviour ? _behaviour->Retry : Global::Retry;
    return exchange;
}

engine::Task<bool> HttpRoutine::GetIE(std::string url, const AnswerReader* reader,
                                      HttpSendDataCallBack callBack, bool needHead) {
    while (busy) co_await engine::NextFrame();
    // Both ends of the exchange set the outcome; it outlives the routine's return to its pool.
    auto outcome = std::make_shared<std::optional<bool>>();
    HttpExchange request = Direct(HttpExchange::Method::Get, std::move(url), *reader, {}, needHead);
    // The outcome is set before the caller's callback runs: if that throws, Call logs it and the
    // task still ends with true.
    request.callBack = [outcome, callBack = std::move(callBack)](HttpCallBackArgs& args) {
        *outcome = true;
        if (callBack) callBack(args);
    };
    request.onFail = [outcome](HttpCallBackArgs&) { *outcome = false; };
    // A refused Post runs neither callback, so waiting for the outcome would never end.
    if (!Post(std::move(request))) co_return false;
    auto ended = [outcome] { return outcome->has_value(); };
    co_await engine::Until(ended);
    co_return **outcome;
}

engine::Task<std::optional<HttpCallBackArgs>> HttpRoutine::GetUrlIE(std::string url,
                                                                    const AnswerReader* reader,
                                                                    bool needHead) {
    auto answer = std::make_shared<std::optional<HttpCallBackArgs>>();
    // Copied because the arguments belong to the routine: End clears their bytes and the next Post
    // clears them for its own exchange.
    HttpSendDataCallBack keep = [answer](HttpCallBackArgs& args) { *answer = args; };
    const bool succeeded = co_await GetIE(std::move(url), reader, std::move(keep), needHead);
    if (!succeeded) co_return std::nullopt;
    co_return std::move(*answer);
}

// Called anew for each attempt, so a repeat picks up the user and risk token as they are then,
// while address, body and key stay those of the request.
engine::WebRequest HttpRoutine::Build() const {
    engine::WebRequest request;
    switch (exchange.method) {
        case HttpExchange::Method::Get: request = engine::WebRequest::Get(exchange.url); break;
        case HttpExchange::Method::Post:
            request = engine::WebRequest::PostForm(exchange.url, exchange.form);
            break;
        case HttpExchange::Method::Json: {
            const bool blank = std::all_of(exchange.json.begin(), exchange.json.end(),
                                           [](unsigned char c) { return std::isspace(c) != 0; });
            request = engine::WebRequest::Post(exchange.url, blank ? std::string() : exchange.json,
                                               "application/json");
            break;
        }
    }
    request.Header("key", Encrypt::EncodeStr(exchange.key, true));
    if (const std::string authorization = Authorization(); !authorization.empty())
        request.Header("authorization", authorization);
    if (exchange.needHead && !_behaviour->RiskToken().empty())
        request.Header("wToken", _behaviour->RiskToken());
    request.StallTimeout(_behaviour->stallSeconds);
    return request;
}

engine::Task<> HttpRoutine::Run() {
    for (;;) {
        isSuccess = false;
        m_CallBackArgs.Value.clear();
        engine::WebRequest request = Build();
        request.Send(_behaviour->AsOwner());
        auto done = [request] { return request.IsDone(); };
        co_await engine::Until(done);
        // A request that succeeded ends the loop even if Answer rejects its content, so bad data
        // and server error codes are not requested again.
        if (request.Succeeded()) {
            Answer(request);
            break;
        }
        HttpManager& host = *_behaviour;
        host.RetryInterval = m_CurrRetry <= 3 ? m_CurrRetry + 1 : 5;
        Log::W("request {0} failed ({1}); attempt {2}", exchange.url, request.Error(), m_CurrRetry + 1);
        // The pause also follows the last failure, ahead of the check below. With retry 1 there
        // are two attempts and pauses of 1 and 2 s before onFail runs; retry 0 and -1 both mean
        // one attempt and a pause of 1 s.
        co_await engine::UnscaledSeconds(static_cast<float>(host.RetryInterval));
        ++m_CurrRetry;
        if (m_CurrRetry <= exchange.retry) {
            // A repeated GET asks for the risk token even if the caller did not; Build adds it
            // when there is one.
            if (exchange.method == HttpExchange::Method::Get) exchange.needHead = true;
            continue;
        }
        // The status itself: the transport's own error text may hold "405" in a port or a size.
        if (request.ResponseCode() == methodNotAllowed) _behaviour->Retry = Global::Retry;
        Fail(request.Error());
        break;
    }
    End();
}

void HttpRoutine::Answer(const engine::WebRequest& request) {
    HttpCallBackArgs& args = m_CallBackArgs;
    args.HasError = false;
    const std::string body = request.Text();
    if (body.empty()) {
        Unsuccessful();
        return;
    }
    try {
        // The key travels with the exchange, so a change of the player's ID under way does not
        // affect deciphering.
        args.Value = DESEncryption::DESDnScript(Encrypt::DecodeStr(body), exchange.key);
    } catch (const std::exception& error) {
        Log::E("the answer of {0} cannot be deciphered: {1}", exchange.url, error.what());
        args.HasDataError = true;
        Unsuccessful();
        return;
    }
    if (Global::local_gameConfig && Global::local_gameConfig->adapterHttpJson)
        args.Value = HttpAdapter::SplitValue(args.Value, exchange.reader->recordName);
    std::optional<DataBaseAll> envelope = exchange.reader->read(args.Value);
    if (!envelope) {
        Log::E("the answer of {0} is not a {1} envelope", exchange.url, exchange.reader->recordName);
        args.HasDataError = true;
        Unsuccessful();
        return;
    }
    args.dataBase = std::move(envelope->data);
    args.dataType = envelope->dataType;
    args.HasDataError = S2CHaveError(envelope->code, envelope->msg, args.DataMsg, args.dataCode);
    // Comes before the error checks, so a pop-up is shown even when the server reports an error
    // with it.
    if (args.dataBase) DataBaseUtil::PopUpContent(args.dataBase->popUpContent);
    const auto bytes = request.Bytes();
    args.Data.assign(bytes.begin(), bytes.end());
    if (args.HasDataError) {
        ServerHooksUtil::ShowTip(args.DataMsg, errorTipSeconds);
        Unsuccessful();
        return;
    }
    // Tested after the server's own error, so that the server's message is shown when both apply.
    if (envelope->dataMisshapen) {
        Log::E("the answer of {0} has a data member that is no {1}", exchange.url,
               exchange.reader->recordName);
        args.HasDataError = true;
        args.DataMsg.clear();  // not "no error": the answer cannot be used
        Unsuccessful();
        return;
    }
    // The flag is static: the next attempt of any routine sets it back to false, so it says
    // nothing lasting about this exchange.
    isSuccess = true;
    Call(exchange.callBack, args);
}

void HttpRoutine::Fail(const std::string& error) {
    m_CallBackArgs.HasError = true;
    m_CallBackArgs.Value = error;
    Unsuccessful();
}

void HttpRoutine::Unsuccessful() {
    Call(exchange.onFail, m_CallBackArgs);
}

// Finished is the last step, since the routine may be taken for another request from then on.
// Resetting the exchange also drops whatever its callbacks captured.
void HttpRoutine::End() {
    busy = false;
    m_CurrRetry = 0;
    exchange = HttpExchange();
    m_CallBackArgs.Data.clear();
    if (HttpManager* host = _behaviour.Get()) host->Finished(this);
}
