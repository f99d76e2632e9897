#include "screens/VersionUpdateUtil.h"

#include "engine/core/Log.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenHooks.h"
#include "ui/ViewBase.h"

namespace {
std::string& ViewPath() {
    static std::string path;
    return path;
}
}  // namespace

void VersionUpdateUtil::SetWinViewPath(std::string_view path) {
    ViewPath() = path;
}
const std::string& VersionUpdateUtil::VersionViewPath() {
    return ViewPath();
}

VersionUpdateUtil::VersionUpdateUtil(UpdateData updateData, ViewBase& viewBase)
    : m_UpdateData(std::move(updateData)),
      host(viewBase.AsOwner()),
      fileDownLoad(std::make_unique<FileDownLoad>(viewBase.AsOwner())) {
    CheckPath();
    SetUpdateData();
}

bool VersionUpdateUtil::CheckPath() const {
    if (!VersionViewPath().empty()) return true;
    engine::LogError("页面加载路径错误,请修改 ViewPathInit.Init() 中初始化方法");
    return false;
}

void VersionUpdateUtil::SetUpdateData() {
    CheckPath();
    if (m_UpdateData.progress) m_UpdateData.progress->SetFillAmount(0);
    if (m_UpdateData.msgText) m_UpdateData.msgText->SetText(m_UpdateData.msg);
    if (m_UpdateData.startUpdateButton) m_UpdateData.startUpdateButton->SetInteractable(true);
}

void VersionUpdateUtil::UpdateGame() {
    if (download.Running()) return;
    if (m_UpdateData.startUpdateButton) m_UpdateData.startUpdateButton->SetInteractable(false);
    auto done = std::make_shared<bool>(false);
    std::optional<engine::TaskHandle> started = fileDownLoad->DownAsyn(
        m_UpdateData.url, m_UpdateData.apkPath,
        [this, done](const engine::WebRequest&) {
            *done = true;
            CompleteFun();
        },
        [this](float value) { UpdataProgress(value); });
    if (!started) {
        if (m_UpdateData.startUpdateButton) m_UpdateData.startUpdateButton->SetInteractable(true);
        return;
    }
    download = engine::Forget(WatchDownload(*started, done), host);
}

engine::Task<> VersionUpdateUtil::WatchDownload(engine::TaskHandle handle, std::shared_ptr<bool> done) {
    // Named first: g++ 12 destroys a capturing lambda written inside a co_await expression twice.
    std::function<bool()> finished = [handle] { return !handle.Running(); };
    co_await engine::Until(finished);
    if (*done) co_return;
    engine::LogWarning("Update: the package download failed; the update button is free again");
    if (m_UpdateData.progress) m_UpdateData.progress->SetFillAmount(0);
    if (m_UpdateData.startUpdateButton) m_UpdateData.startUpdateButton->SetInteractable(true);
}

void VersionUpdateUtil::UpdataProgress(float value) {
    if (m_UpdateData.progress) m_UpdateData.progress->SetFillAmount(value);
}

void VersionUpdateUtil::CompleteFun() {
    if (m_UpdateData.DownSuccessCallBack) m_UpdateData.DownSuccessCallBack();
}

void VersionUpdateUtil::ExitGame() {
    ScreenHooksUtil::QuitGame();
}
