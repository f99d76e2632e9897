#pragma once
// What a game-server exchange tells its caller: the envelope's code and message after analysis, the
// answer record, the deciphered text and, on failure, what went wrong. One object serves every
// exchange of its routine, so a callback reads it during its own run and keeps nothing of it.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/render/Sprite.h"
#include "model/DataBase.h"

struct HttpCallBackArgs {
    std::string DataMsg;        // "返回无误" on success, else the server's trimmed message
    std::string dataCode;       // the envelope's code as text
    bool HasDataError = false;  // the server reported an error, or its answer could not be read
    bool HasError = false;      // the transport failed after all repeats
    /// The envelope's data record, of the request's record type; none when "data" was null or absent.
    std::shared_ptr<DataBase> dataBase;
    std::type_index dataType = typeid(DataBase);
    std::string Value;               // the deciphered answer; on transport failure, the error text
    std::vector<std::uint8_t> Data;  // the raw answer body, during the callback only

    bool ErrorJson() const { return Value.empty(); }

    /// The record as T: null when there is none or it is of another type (DataBase always fits).
    template <class T>
    T* Json2T() const {
        if (!dataBase) return nullptr;
        if constexpr (!std::is_same_v<T, DataBase>)
            if (dataType != typeid(T)) return nullptr;
        return static_cast<T*>(dataBase.get());
    }
    template <class T>
    T* Json2TFirst() const {
        return Json2T<T>();
    }

    /// A picture answer (PNG or JPEG bytes) as a sprite over the whole new picture, its pivot at the
    /// lower-left corner. The picture keeps its own size; `width` and `height` are the size the caller
    /// expects, and a picture of another size is logged. Empty, with an error line, for bytes that are
    /// not a picture.
    static engine::Sprite GetSprite(std::span<const std::uint8_t> bytes, int width, int height);

    /// Back to a new object's state.
    void Clear() { *this = HttpCallBackArgs(); }
};

/// Runs on the main thread after a successful exchange, at most once.
using HttpSendDataCallBack = std::function<void(HttpCallBackArgs& args)>;
/// Runs instead when the exchange ends without success: transport failure after the repeats, a server
/// error, an empty or unreadable answer. For callers that lock a control while they wait.
using HttpFailCallBack = std::function<void(HttpCallBackArgs& args)>;
