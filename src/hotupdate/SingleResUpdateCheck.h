#pragma once
// The per-file update scheme: compares the server's "versions.txt" with the local one and fetches
// each file whose version or length differs. With no local list yet (a first load) every listed file
// is fetched. The server's list is kept apart from the local one, which records only the files that
// have arrived. The list of files to fetch goes to `updateTips` first; the caller shows it and then
// calls DisUpdateListener to go on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hotupdate/SingleResVerUpdateDown.h"

class SingleResUpdateCheck {
public:
    static constexpr const char* verConfig = "/versions.txt";
    using Tips = std::function<void(const std::vector<VerConfig>& list)>;

    SingleResUpdateCheck();
    ~SingleResUpdateCheck();

    void Check(const std::string& path, SingleResVerUpdateDown::Success SuccessCallBack,
               SingleResVerUpdateDown::Update UpdateCallBack, Tips updateTips,
               SingleResVerUpdateDown::Failure failure = {});
    void AddUpdateListener(Tips updateTips);
    /// Goes on with the list the tips were shown for.
    void DisUpdateListener(const std::vector<VerConfig>& list);
    void UpdateFiles(const std::vector<VerConfig>& list);

    bool FirstLoad = false;

private:
    void SuccessFun();

    std::shared_ptr<FileDownLoad> fileDownLoad;
    SingleResVerUpdateDown::Success SuccessCallBack;
    SingleResVerUpdateDown::Update UpdateCallBack;
    SingleResVerUpdateDown::Failure FailCallBack;
    Tips m_updateTipsCallBack;
    std::function<void(const std::vector<VerConfig>&)> m_updateFilesCallBack;
    std::unique_ptr<SingleResVerUpdateDown> downloader;
};
