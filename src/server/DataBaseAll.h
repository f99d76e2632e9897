#pragma once
// The envelope of every game-server answer, {"code", "msg", "status", "data"}, and what reads it: the
// record reader of each answer type, the error analysis of code and message, the optional rewrite of
// answers whose data is not an object, and the server pop-up that any record may carry.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "model/DataBase.h"
#include "model/ServerValue.h"

/// The envelope with its data record read as the request's record type.
struct DataBaseAll {
    ServerValue code;
    ServerValue msg;
    ServerValue status;
    std::shared_ptr<DataBase> data;  // none when "data" is null, absent or not an object
    std::type_index dataType = typeid(DataBase);
    /// "data" was there but not an object (a text, a number, a list). An error answer is still an
    /// error with its message; a success answer with such data cannot be used.
    bool dataMisshapen = false;
};

/// How one record type is read and what it is called.
struct AnswerReader {
    /// The envelope of an answer text; none when the text is not JSON or not an object.
    std::optional<DataBaseAll> (*read)(std::string_view text) = nullptr;
    std::string_view recordName;
};

/// The reader of a record type. Defined for every answer record in the model row.
template <class T>
const AnswerReader& ReaderOf();

/// Code 0 (a number or the text "0") is success, and so is an envelope with neither code nor message;
/// anything else is an error whose message is the server's, trimmed.
bool S2CHaveError(const ServerValue& code, const ServerValue& msg, std::string& message,
                  std::string& codeText);

namespace HttpAdapter {

/// Leaves an answer whose data is an object or null as it is; wraps a bare data value of the save
/// records as {"datas": value}; for any other record logs the error and gives empty text.
std::string SplitValue(const std::string& value, std::string_view recordName);

}  // namespace HttpAdapter

namespace DataBaseUtil {

/// True when the record carries a pop-up with an exit button.
bool ContainsExit(const DataBase& record);
/// Shows the pop-up; with an exit button, views are frozen for the rest of the run and this is true.
bool IsExit(const PopUpData& popUp);
/// False for none, else IsExit.
bool PopUpContent(const std::optional<PopUpData>& popUp);

}  // namespace DataBaseUtil
