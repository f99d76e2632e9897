#pragma once
// The boot driver of the hot path: unpacks the built-in package on a first start, checks the update
// server, unpacks an update package when there is one, reads the hot-fix assembly, starts the life
// cycle and the interpreter, and calls the assembly's entry. The boot screen's bar and text follow
// each step; a step that fails says so there (never as a success). A built-in or update package that
// does not unpack lets the boot go on with what it has; a failed download of the version setting or
// of the update package, or a setting that cannot be read, is shown as "检查更新失败：" with the
// reason and ends the boot there. The last text starts with the entry's outcome: "热更代码已运行"
// only when the entry ran to its end, otherwise "热更代码运行失败：" with the reason (no assembly,
// or the entry failed, as the sample does when its screen does not load). Below it, a line each,
// how the update went and every failure on the way, so none is shown only briefly.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ResUpdateZipCheck;

class HotILViewUtil {
public:
    static constexpr const char* builtInSuccess = "解压内嵌资源成功";
    static constexpr const char* builtInProgress = "解压内嵌资源资源中........";
    static constexpr const char* builtInFailure = "内嵌资源解压失败，使用已有资源继续";
    static constexpr const char* updateProgressText = "解压更新资源中........";
    static constexpr const char* updateSuccess = "解压更新资源成功";
    static constexpr const char* updateFailure = "更新资源解压失败，下次启动将重新更新";
    static constexpr const char* checkFailure = "检查更新失败：";
    static constexpr const char* upToDate = "资源已是最新版本";
    static constexpr const char* entryDone = "热更代码已运行";
    static constexpr const char* entryFailure = "热更代码运行失败：";

    HotILViewUtil();
    ~HotILViewUtil();

    /// The built-in package's address: the packaged folder's "/Res.zip" unless another is set.
    static std::string BuiltInPackage();
    static void SetBuiltInPackage(std::string address);

    void InitGame(const std::string& url, engine::Slider* updateSlider, engine::Text* updateSliderText,
                  std::function<void()> updateResSuccessAction);
    void Success();
    void Progress(float progress, std::int64_t size);
    void OnProgressCallBack(std::int64_t file, std::int64_t totalSize);
    void UpdateProgress(float progress, std::int64_t size);
    void UpdateSuccess();
    void InitGameRes(bool isUpdate);

private:
    engine::Task<> Init();
    engine::Task<> InitAndZipGameRes(bool isUpdate);
    engine::Task<> InitGameResCo();
    void Show(float value, const std::string& text);
    void ShowText(const std::string& text);
    /// Shows `text` and keeps it for the last text.
    void Keep(float value, const std::string& text);

    std::vector<std::string> notes;  // kept lines: the update's outcome and the failures
    engine::Ref<engine::Slider> m_updateSlider;
    engine::Ref<engine::Text> m_updateSliderText;
    std::unique_ptr<ResUpdateZipCheck> resUpdateZipCheck;
    std::function<void()> m_updateResSuccessAction;
};
