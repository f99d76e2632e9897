#include "platform/SMRZViewUtil.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/Global.h"
#include "framework/Wiring.h"
#include "model/AccountRecords.h"
#include "model/AppEnums.h"
#include "model/ServerValue.h"
#include "persistence/DataManager.h"
#include "server/HttpManager.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"
#include "server/ServerHooks.h"
#include "ui/UILayerMgr.h"

namespace SMRZViewUtil {

namespace {

// The fields and button of the current attempt.
engine::Ref<engine::InputField> nameM;
engine::Ref<engine::InputField> idM;
engine::Ref<engine::Button> okBtnM;

void EnableButton() {
    if (okBtnM) okBtnM->SetInteractable(true);
}

void ClearBoth() {
    if (nameM) nameM->SetText("");
    if (idM) idM->SetText("");
}

void Hide() {
    GetHooks().hideView();
}

bool Offline() {
    return Global::DevolopType == static_cast<int>(DevelopType::NoNet);
}

}  // namespace

Hooks& GetHooks() {
    static Hooks hooks;
    return hooks;
}

namespace {
const bool wired = Wiring::Declare("SMRZViewUtil.Hooks", GetHooks);
}

void SetWinViewPath(std::string path) {
    ViewPathInit::SMRZWinPath = std::move(path);
}

int NoNetJudgeSMRZ(const std::string& id) {
    std::size_t characters = 0;
    for (const char c : id)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters == idLength ? 1 : -1;
}

void SMRZViewOKClick(engine::Button& okBtn, engine::InputField& name, engine::InputField& id) {
    nameM = &name;
    idM = &id;
    okBtnM = &okBtn;
    const int judged = NoNetJudgeSMRZ(id.GetText());
    okBtn.SetInteractable(false);
    if (Offline()) {
        engine::Prefs::Set(KEYS::SMRZ_KEY, judged);
        if (judged == 1) {
            Hide();
            GetHooks().continueOffline();
        } else {
            ServerHooksUtil::ShowTip(mismatchTip, tipSeconds);
            ClearBoth();
            EnableButton();
        }
        return;
    }
    if (judged != 1) {
        id.SetText("");
        EnableButton();
        ServerHooksUtil::ShowTip(wrongInputTip, tipSeconds);
        return;
    }
    // Online the key waits for the server's verdict.
    RequestOptions options;
    options.onFail = [](HttpCallBackArgs&) { EnableButton(); };
    HttpManager::Inst()->GetServerData<SMRZData>(SAccount::Urls().CheckAdult +
                                                     ServerDataParameters::GetUserID_Normally() +
                                                     ServerDataParameters::Param("realName", name.GetText()) +
                                                     ServerDataParameters::Param("IDcode", id.GetText()),
                                                 SMRZCallBack, false, std::move(options));
}

void SMRZCallBack(HttpCallBackArgs& args) {
    const SMRZData* answer = args.Json2T<SMRZData>();
    const int adult = answer ? ExtendUtil::ToInt(answer->Adult) : 0;
    if (adult == 1) {
        engine::Prefs::Set(KEYS::SMRZ_KEY, 1);
        Hide();
        GetHooks().onAdult(args);
    } else if (adult == -1) {
        engine::Prefs::Set(KEYS::SMRZ_KEY, -1);
        ServerHooksUtil::ShowTip(wrongInputTip, tipSeconds);
        ClearBoth();
        EnableButton();
    }
    // Any other verdict leaves the button disabled: the server has said nothing to act on.
}

}  // namespace SMRZViewUtil
