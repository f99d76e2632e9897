/*
 * Opens screens from a server-supplied list, in list order. The InitConfig functions decode the
 * list and end in Complete, which stores it once; OpenView then acts on the entry at the current
 * index and moves on, and a closing screen can call it again through the hook on ViewBase.
 * Everything shares one static state, so OpenView refuses to work until a list has been stored and
 * the guide is finished.
 */
#include "ui/ComingAutoOpenViewUtil.h"

#include <any>
#include <exception>
#include <map>

#include <fmt/format.h>

#include "framework/DebugExtend.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/Json.h"
#include "persistence/Ciphers.h"
#include "ui/CustomConditions.h"
#include "ui/UIManager.h"
#include "ui/ViewBase.h"

namespace ComingAutoOpenViewUtil {
namespace {

constexpr std::string_view refusalColor = "A83131";

struct State {
    ViewParamsList viewArray;
    std::map<std::string, std::size_t, std::less<>> viewsOpen;  // path to the index of its first entry
    int viewIndex = 0;
    bool init = false;
};
State state;

void ShowListed(const std::string& path) {
    UIManager::Inst()->ShowView(path, std::any());
}
// Must not be empty, since Open calls it unchecked; SetOpener puts ShowListed back when given an
// empty function.
std::function<void(const std::string&)> opener = ShowListed;

/// A listed screen that asks for it opens the next entry when it closes.
[[maybe_unused]] const bool hookedToViews = (ViewBase::SetAutoOpenNextHook([] { OpenView(); }), true);

/// The onboarding guide is finished once the client record's main-task progress is 1.
bool HasGuide() {
    return Global::userData.cUserData.gMainTaskProgress == 1;
}

// Finds an entry by path, not by position, so repeats of a path share the first one's status. The
// pointer leads into the stored list and goes stale when Reset replaces it.
ViewParams* Recorded(std::string_view path) {
    const auto found = state.viewsOpen.find(path);
    return found == state.viewsOpen.end() ? nullptr : &state.viewArray.viewParamsList[found->second];
}

void MarkHandled(ViewParams& entry) {
    entry.IsFirstOpen = false;
    entry.viewStatu = ViewStatus::None;
}

/// One step on, but never past the last entry.
void Advance() {
    // The size is cast before the subtraction, so an empty list gives -1 and no step. With three
    // entries the index goes 0, 1, 2 and then stays at 2.
    if (state.viewIndex < static_cast<int>(state.viewArray.viewParamsList.size()) - 1) ++state.viewIndex;
}

void Complete(const ViewParamsList& list) {
    // The first list stored wins; later ones are ignored until Reset.
    if (state.init) return;
    state.viewArray = list;
    for (std::size_t i = 0; i < state.viewArray.viewParamsList.size(); ++i) {
        const std::string& path = state.viewArray.viewParamsList[i].viewPath;
        DebugExtend::LogE(path, "页面配置数据 Path：：：");
        // try_emplace keeps the index already there, so for the paths A, B, A the entry for A
        // stays 0.
        state.viewsOpen.try_emplace(path, i);
    }
    state.init = true;
}

void Open(const std::string& path) {
    opener(path);
}

/// Logs why the list is not taken.
void Refuse(std::string_view why) {
    Log::E(fmt::format("the auto-open list cannot be read: {}; no screen opens by itself this run", why));
}

/// The form a value came in, for the log.
std::string FormOf(const ServerValue& value) {
    switch (value.GetKind()) {
        case ServerValue::Kind::Null: return "null";
        case ServerValue::Kind::Bool: return "a boolean";
        case ServerValue::Kind::Text: return "text";
        case ServerValue::Kind::Json:
            if (value.JsonText()->starts_with('{')) return "a JSON object";
            if (value.JsonText()->starts_with('[')) return "a JSON array";
            return "a number";
        default: return "a number";
    }
}

}  // namespace

void InitConfigFromServerData(const ViewParamsList& serverViewData) {
    DebugExtend::LogI(JsonReaderUtil::DataToJson(serverViewData), "InitConfigFromServerData:: ");
    Complete(serverViewData);
}

void InitConfigFromServerData(const ServerValue& serverViewData) {
    // Without a launch record the value is treated as plain JSON.
    const bool enciphered = Global::local_gameConfig && Global::local_gameConfig->LoadOpenUIData;
    if (enciphered) {
        if (const std::string* text = serverViewData.Text()) {
            InitConfigFromServerText(*text);
            return;
        }
        Refuse("the launch record's LoadOpenUIData expects it as enciphered text, but it came as " +
               FormOf(serverViewData));
        return;
    }
    const std::string* json = serverViewData.JsonText();
    // Empty both when the value holds no JSON text and when that text does not parse as a list;
    // either way the stored state is left alone and a later call can still supply one.
    const std::optional<ViewParamsList> list =
        json ? JsonReaderUtil::JsonToData<ViewParamsList>(*json) : std::nullopt;
    if (!list) {
        Refuse("it came as " + FormOf(serverViewData) +
               (serverViewData.Text() ? ", which needs LoadOpenUIData set in the launch record"
                                      : " rather than the list object"));
        return;
    }
    InitConfigFromServerData(*list);
}

void InitConfigFromServerText(std::string_view serverViewText) {
    DebugExtend::LogI(serverViewText, "InitConfigFromServerData:: ");
    const bool layers = Global::LoadEncryptionData;
    std::optional<std::string> desLayer;
    try {
        // The DES layer is the outer one, so it is opened first and its result is the input of the
        // AES step below. A failure here can arrive as an exception, which becomes a logged
        // refusal.
        desLayer = StringExtend::LoadEncryptionData(serverViewText, EncryptionType::DES, layers);
    } catch (const std::exception& error) {
        Refuse(fmt::format("its DES layer does not open with the layer key ({})", error.what()));
        return;
    }
    const std::optional<std::string> plain =
        desLayer ? StringExtend::LoadEncryptionData(*desLayer, EncryptionType::AES, layers) : std::nullopt;
    if (!plain) {
        Refuse("its AES layer does not open with the data key");
        return;
    }
    const std::optional<ViewParamsList> list = JsonReaderUtil::JsonToData<ViewParamsList>(*plain);
    if (!list) {
        Refuse(layers ? "the deciphered text is not the list's JSON" : "the text is not the list's JSON");
        return;
    }
    Complete(*list);
}

void OpenView() {
    if (!HasGuide()) {
        Log::CI(refusalColor, "页面配置数据：：： 未过新手引导，不打开页面 ********* ");
        return;
    }
    if (!state.init) {
        Log::CI(refusalColor, "页面配置数据：：： ComingAutoOpenViewUtil 未做初始化 ********* ");
        return;
    }
    const auto& entries = state.viewArray.viewParamsList;
    // Entries that are passed over in this call are tried one after the other, as a loop rather than
    // by recursion, so a long list of handled entries cannot run deep.
    for (;;) {
        // Advance stops at the last entry, so this is reached just for an empty list.
        if (state.viewIndex >= static_cast<int>(entries.size())) {
            Log::CI(refusalColor,
                    "页面配置数据：：： viewIndex >= viewArray.viewParamsList.Count ********* ");
            return;
        }
        // Taken before Advance moves the index; read afterwards, it would describe the next entry,
        // and the last one would be skipped untried.
        const bool last = state.viewIndex == static_cast<int>(entries.size()) - 1;
        const std::string path = entries[static_cast<std::size_t>(state.viewIndex)].viewPath;
        // In the list A, B, A the third position resolves to the first entry, so once that has
        // been handled the repeat is passed over as None.
        ViewParams* entry = Recorded(path);
        if (!entry) {  // forgotten by RemoveViewDic: nothing to act on
            Advance();
            return;
        }
        switch (entry->viewStatu) {
            case ViewStatus::CustomOpen:
                // The flags are tested first, so the custom condition is not run for an entry they
                // already rule out.
                if (entry->IsFirstOpen && entry->IsOnCustumOpen && CustomConditions::customCallBack(*entry)) {
                    Open(path);
                    MarkHandled(*entry);
                    Advance();
                    return;
                }
                Advance();
                // A failed condition is final: the entry becomes None and is not tried again. With
                // three entries and a failure at index 0, the same call goes on to index 1.
                MarkHandled(*entry);
                if (last) return;  // the index stays on the last entry, which is now handled
                continue;
            case ViewStatus::FirstOpen:
                if (!entry->IsOnCustumOpen && entry->IsFirstOpen) {
                    // Marked before opening, so an OpenView call made while the screen opens sees
                    // this entry as None and does not open it again.
                    MarkHandled(*entry);
                    Open(path);
                }
                // The step is taken whether or not the screen opened, and the call ends here; the
                // following entry waits for the next OpenView.
                Advance();
                return;
            case ViewStatus::None:
                if (last) return;
                Advance();
                // The loop repeats only after the index has risen, as the last entry returns
                // instead, so it must end.
                continue;
            default: Advance(); return;
        }
    }
}

void RemoveViewDic(std::string_view viewPath) {
    // Drops the path from the lookup but leaves the entry in the list, so positions do not shift.
    // When OpenView reaches it, Recorded gives null and that call ends after one step.
    if (const auto found = state.viewsOpen.find(viewPath); found != state.viewsOpen.end())
        state.viewsOpen.erase(found);
}

int GetViewIndex(std::string_view viewPath) {
    const auto& entries = state.viewArray.viewParamsList;
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        if (entries[i].viewPath == viewPath) return static_cast<int>(i);
    return -1;
}

int ViewIndex() {
    return state.viewIndex;
}
bool IsInit() {
    return state.init;
}
const ViewParamsList& ViewArray() {
    return state.viewArray;
}
const ViewParams* RecordedEntry(std::string_view viewPath) {
    return Recorded(viewPath);
}
void Reset() {
    // Allows a new list to be stored, starting again at index 0. The opener lives outside the
    // state and is kept.
    state = State();
}
void SetOpener(std::function<void(const std::string& viewPath)> open) {
    opener = open ? std::move(open) : ShowListed;
}

}  // namespace ComingAutoOpenViewUtil
