#include "server/DataBaseAll.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "framework/Log.h"
#include "model/AccountRecords.h"
#include "model/GameConfigSheet.h"
#include "model/Json.h"
#include "model/RewardRecords.h"
#include "model/UserInfoSheet.h"
#include "model/WithdrawalRecords.h"
#include "server/ServerHooks.h"

namespace {

using JsonReaderUtil::Json;

ServerValue Member(const Json& envelope, const char* name) {
    ServerValue value;
    if (const auto found = envelope.find(name); found != envelope.end())
        JsonReaderUtil::detail::ReadValue(*found, value);
    return value;
}

template <class T>
std::optional<DataBaseAll> Read(std::string_view text) {
    const Json envelope = JsonReaderUtil::detail::Parse(text);
    if (!envelope.is_object()) return std::nullopt;
    DataBaseAll all;
    all.code = Member(envelope, "code");
    all.msg = Member(envelope, "msg");
    all.status = Member(envelope, "status");
    all.dataType = typeid(T);
    if (const auto data = envelope.find("data"); data != envelope.end() && !data->is_null()) {
        // Error answers often carry "" or [] as data; code and message still say what went wrong.
        if (data->is_object())
            all.data = std::make_shared<T>(JsonReaderUtil::FromJson<T>(*data));
        else
            all.dataMisshapen = true;
    }
    return all;
}

std::string Trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

template <class T>
const AnswerReader& ReaderOf() {
    static const std::string name = engine::ComponentRegistry::ShortName(typeid(T).name());
    static const AnswerReader reader{&Read<T>, name};
    return reader;
}

// Every answer record of the game.
template const AnswerReader& ReaderOf<DataBase>();
template const AnswerReader& ReaderOf<UserInfoSheet>();
template const AnswerReader& ReaderOf<GameConfigSheet>();
template const AnswerReader& ReaderOf<GUserData>();
template const AnswerReader& ReaderOf<SaveData>();
template const AnswerReader& ReaderOf<SMRZData>();
template const AnswerReader& ReaderOf<RefreshClickEvent>();
template const AnswerReader& ReaderOf<RefreshOnLine>();
template const AnswerReader& ReaderOf<RecordUserEvent>();
template const AnswerReader& ReaderOf<GetSignDataBack>();
template const AnswerReader& ReaderOf<WalkThrough>();
template const AnswerReader& ReaderOf<FoodStallConfig>();
template const AnswerReader& ReaderOf<StallLevelExpData>();
template const AnswerReader& ReaderOf<NormalGetRed>();
template const AnswerReader& ReaderOf<NormalGetDiamond>();
template const AnswerReader& ReaderOf<RewardVideoCheckBack>();
template const AnswerReader& ReaderOf<RewardVideoFirst>();
template const AnswerReader& ReaderOf<GetJBPDataCheckBack>();
template const AnswerReader& ReaderOf<NormalDoSignBack>();
template const AnswerReader& ReaderOf<RequestGameGuide2000Back>();
template const AnswerReader& ReaderOf<RewardSkipGGuide>();
template const AnswerReader& ReaderOf<TXConfigSheet>();
template const AnswerReader& ReaderOf<TX_Olready>();
template const AnswerReader& ReaderOf<WithDrawal>();
template const AnswerReader& ReaderOf<GetSelfTXData>();
template const AnswerReader& ReaderOf<GetTXData>();

bool S2CHaveError(const ServerValue& code, const ServerValue& msg, std::string& message,
                  std::string& codeText) {
    if (code.IsNull() && msg.IsNull()) {
        message.clear();
        codeText.clear();
        return false;
    }
    codeText = ExtendUtil::ToSelfString(code);
    if (codeText == "0") {
        message = "返回无误";
        return false;
    }
    message = Trimmed(ExtendUtil::ToSelfString(msg));
    return true;
}

namespace HttpAdapter {

std::string SplitValue(const std::string& value, std::string_view recordName) {
    if (value.find("\"data\":{") != std::string::npos || value.find("\"data\":null") != std::string::npos)
        return value;
    if (recordName == "SaveData" || recordName == "GUserData") {
        const auto last = value.rfind(':');
        if (last == std::string::npos) return "{\"datas\":" + value + "}";
        return value.substr(0, last + 1) + "{\"datas\":" + value.substr(last + 1) + "}";
    }
    Log::E("解析失败，请添加新的 case {0}:::  ", recordName);
    return {};
}

}  // namespace HttpAdapter

namespace DataBaseUtil {

namespace {
bool HasExitButton(const PopUpData& popUp) {
    return std::ranges::any_of(popUp.buttonList, [](const PopUpServerData& b) { return b.type == "exit"; });
}
}  // namespace

bool ContainsExit(const DataBase& record) {
    return record.popUpContent && HasExitButton(*record.popUpContent);
}

bool IsExit(const PopUpData& popUp) {
    ServerHooksUtil::ShowPopUp(popUp);
    if (!HasExitButton(popUp)) return false;
    ServerHooksUtil::FreezeViews();
    return true;
}

bool PopUpContent(const std::optional<PopUpData>& popUp) {
    return popUp ? IsExit(*popUp) : false;
}

}  // namespace DataBaseUtil
