#pragma once
// The treasure bowl's ticker, on a persistent node of its own ("ChipUpdateMgr"). It fetches the
// pieces at start-up, redraws the days left of each prize on the pieces screen once a second, and
// asks the server again, once per bucket and run, when an answer reports a bucket's time as up. It
// rests while the pieces screen exists but is closed.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/Singletons.h"

struct HttpCallBackArgs;

class ChipUpdateMgr : public SceneSingleton<ChipUpdateMgr> {
public:
    using UpdateFun = std::function<void(const std::string& daysText)>;

    static inline std::string ChipViewPath;  // the pieces screen; empty until set
    static inline bool isInit = false;

    /// Makes the ticker once, fetches the pieces and starts the per-second redraw.
    static void InitChipUpdateMgr(const std::string& viewPath);

    void GetChipServerData(bool ts);
    /// `args` is null offline.
    void GetChipServerDataCallBack(const HttpCallBackArgs* args, bool ts);
    /// Every frame: redraws and refetches unless the pieces screen is closed.
    void CheckData();
    void RefreshData();
    /// The redraw of prize `index`; a row fetched again replaces its earlier action.
    void AddUpdateFunList(int index, UpdateFun action);
    void RemoveUpdateFunList(int index);
    void ClearUpdateFunList() { updateFun.clear(); }

    float time = 0;                              // seconds toward the next redraw
    bool updateDaily = false;                    // a refetch is under way
    std::map<std::string, bool> updateOverDays;  // buckets already refetched this run
    std::vector<UpdateFun> updateFun;            // by prize index

    /// Forgets the ticker's node and state (tests).
    static void ResetForTests();

protected:
    void Awake() override;
};
