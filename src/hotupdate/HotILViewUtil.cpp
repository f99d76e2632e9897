#include "hotupdate/HotILViewUtil.h"

#include <filesystem>

#include "engine/platform/DataPaths.h"
#include "framework/Global.h"
#include "framework/LifeCycle.h"
#include "framework/Log.h"
#include "hotupdate/DllUpdateCheck.h"
#include "hotupdate/HotEnvironment.h"
#include "hotupdate/HotUpdateSetting.h"
#include "hotupdate/HotUtil.h"
#include "hotupdate/ILBehaviourBridge.h"
#include "hotupdate/PackageUpdate.h"
#include "hotupdate/ResUpdateZipCheck.h"
#include "server/FileDownLoad.h"

namespace {

engine::Owner Host() {
    return ILBehaviourBridge::Inst()->AsOwner();
}

std::string& BuiltInOverride() {
    static std::string address;
    return address;
}

}  // namespace

std::string HotILViewUtil::BuiltInPackage() {
    return BuiltInOverride().empty() ? HotUtil::PackagedUrl() + "/Res.zip" : BuiltInOverride();
}

void HotILViewUtil::SetBuiltInPackage(std::string address) {
    BuiltInOverride() = std::move(address);
}

HotILViewUtil::HotILViewUtil() = default;
HotILViewUtil::~HotILViewUtil() = default;

void HotILViewUtil::Show(float value, const std::string& text) {
    if (m_updateSlider) m_updateSlider->SetValue(value);
    ShowText(text);
}

void HotILViewUtil::ShowText(const std::string& text) {
    if (m_updateSliderText) m_updateSliderText->SetText(text);
}

void HotILViewUtil::Keep(float value, const std::string& text) {
    notes.push_back(text);
    Show(value, text);
}

void HotILViewUtil::InitGame(const std::string& url, engine::Slider* updateSlider,
                             engine::Text* updateSliderText, std::function<void()> updateResSuccessAction) {
    m_updateSlider = updateSlider;
    m_updateSliderText = updateSliderText;
    m_updateResSuccessAction = std::move(updateResSuccessAction);
    notes.clear();
    Global::hotUpdateSetting = std::make_shared<HotUpdateSetting>();
    std::error_code code;
    std::filesystem::create_directories(HotUpdateSetting::localDir(), code);
    HotUpdateSetting::needUpdate = true;
    Global::hotUpdateSetting->setting.remoteUri = url + "/";
    HotEnvironment::UseAB = Global::loadType == LoadType::ABRes;
    engine::Forget(Init(), Host());
}

void HotILViewUtil::Success() {
    Show(1, builtInSuccess);
}

void HotILViewUtil::Progress(float progress, std::int64_t) {
    Show(progress, builtInProgress);
}

void HotILViewUtil::OnProgressCallBack(std::int64_t file, std::int64_t totalSize) {
    const float share = totalSize > 0 ? static_cast<float>(file) / static_cast<float>(totalSize) : 0.0f;
    Show(share, FileDownLoad::GetLength(file) + " / " + FileDownLoad::GetLength(totalSize));
}

void HotILViewUtil::UpdateProgress(float progress, std::int64_t) {
    Show(progress, updateProgressText);
}

void HotILViewUtil::UpdateSuccess() {
    Keep(1, updateSuccess);
    if (m_updateResSuccessAction) m_updateResSuccessAction();
}

void HotILViewUtil::InitGameRes(bool isUpdate) {
    engine::Forget(InitAndZipGameRes(isUpdate), Host());
}

engine::Task<> HotILViewUtil::Init() {
    const std::string folder = HotUpdateSetting::localDir();
    int files = 0;
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(folder, code))
        if (entry.is_regular_file()) ++files;
    Log::I(fmt::format("{} {}", files > 0 ? "hot resources present in" : "no hot resources yet in", folder));
    bool unpacked = true;
    if (files == 0) {
        auto onComplete = [this] { Success(); };
        auto onProgress = [this](float p, std::int64_t size) { Progress(p, size); };
        auto onFailure = [this](const std::string&) { Keep(0, builtInFailure); };
        auto start = PackageUpdate::Start(onComplete, onProgress, BuiltInPackage(), onFailure);
        unpacked = co_await start;
    }
    Log::I(unpacked ? "解压成功" : "解压失败");
    resUpdateZipCheck = std::make_unique<ResUpdateZipCheck>();
    auto onChecked = [this](bool isUpdate) { InitGameRes(isUpdate); };
    auto onUpdate = [this](std::int64_t done, std::int64_t total) { OnProgressCallBack(done, total); };
    // The boot ends here: every kept line stays shown, the failure that ended it last.
    auto onFailure = [this](const std::string& reason) {
        notes.push_back(checkFailure + reason);
        std::string text;
        for (const std::string& note : notes) text += (text.empty() ? "" : "\n") + note;
        ShowText(text);
    };
    resUpdateZipCheck->Check(Global::hotUpdateSetting->setting.remoteUri, onChecked, onUpdate, onFailure);
}

engine::Task<> HotILViewUtil::InitAndZipGameRes(bool isUpdate) {
    if (isUpdate) {
        const std::string file = HotUpdateSetting::localSettingDir() + "/" +
                                 Global::hotUpdateSetting->resNetUpdateZipConfig.name + ".zip";
        Log::CI("2762BD", "InitAndZipGameRes");
        auto onComplete = [this] { UpdateSuccess(); };
        auto onProgress = [this](float p, std::int64_t size) { UpdateProgress(p, size); };
        auto onFailure = [this](const std::string&) { Keep(0, updateFailure); };
        auto start = PackageUpdate::Start(onComplete, onProgress, "file://" + file, onFailure);
        // Only a whole unpacking makes the server's version the local one; otherwise the next
        // start takes the package again.
        if (co_await start) ResUpdateZipCheck::RecordUpdatedVersion();
    }
    if (!isUpdate) notes.push_back(upToDate);
    auto routine = InitGameResCo();
    co_await routine;
}

engine::Task<> HotILViewUtil::InitGameResCo() {
    DllUpdateCheck check;
    auto reading = check.LoadHotFixAssembly();
    co_await reading;
    LifeCycleManager::Inst()->Init();
    const bool loaded = ILBehaviourBridge::OnStartILInterpreter(check.Dll(), check.Pdb());
    Log::I(loaded ? "热更解释器初始化完成" : "热更解释器初始化完成（没有程序集）");
    const std::optional<std::string> failure = ILBehaviourBridge::OnHotFixLoaded();
    std::string text = failure ? entryFailure + failure->substr(0, failure->find('\n')) : entryDone;
    for (const std::string& note : notes) text += "\n" + note;
    ShowText(text);
}
