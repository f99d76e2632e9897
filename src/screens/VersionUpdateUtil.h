#pragma once
// The logic of the app-update dialog: the message, the download of the new application package with
// its progress bar, and the hand-over of the finished package to the caller. The update button is
// locked while a download runs; a failed download unlocks it again so that the player can retry
// rather than being left with quitting as the only way out.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "server/FileDownLoad.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class ViewBase;

class VersionUpdateUtil {
public:
    /// What the caller hands the dialog (the first four) and the dialog's widgets (the last four).
    struct UpdateData {
        std::string url;                            // the application package's address
        std::string msg;                            // the message to show
        std::function<void()> DownSuccessCallBack;  // run once the package is whole on disk
        std::filesystem::path apkPath;              // where the package is saved
        engine::Ref<engine::Text> msgText;
        engine::Ref<engine::Image> progress;  // the bar's fill
        engine::Ref<engine::Button> startUpdateButton;
        engine::Ref<engine::Button> exitButton;
    };

    /// The dialog's resource path, set once by the start-up's view paths.
    static void SetWinViewPath(std::string_view path);
    static const std::string& VersionViewPath();

    /// Downloads run as routines of `viewBase`.
    VersionUpdateUtil(UpdateData updateData, ViewBase& viewBase);
    VersionUpdateUtil(const VersionUpdateUtil&) = delete;
    VersionUpdateUtil& operator=(const VersionUpdateUtil&) = delete;
    /// Stops the watch of a running download, which the downloader then drops.
    ~VersionUpdateUtil() { download.Stop(); }

    /// Shows the message with an empty bar and unlocks the update button.
    void SetUpdateData();
    /// The update tap: locks the button and starts the one download.
    void UpdateGame();
    void UpdataProgress(float value);
    void CompleteFun();
    /// The close tap: leaves the game, also during a download.
    static void ExitGame();

private:
    bool CheckPath() const;
    engine::Task<> WatchDownload(engine::TaskHandle handle, std::shared_ptr<bool> done);

    UpdateData m_UpdateData;
    engine::Owner host;
    std::unique_ptr<FileDownLoad> fileDownLoad;
    engine::TaskHandle download;
};
