#pragma once
// The withdrawal controller of the run: fetches the tiers once while loading, and on every show of the
// withdrawal screen fetches the page data (today's counts, the review list, the authoritative red
// balance) and lays the tier buttons out again.

#include <memory>

#include "economy/withdrawal/TixianManager.h"
#include "engine/core/Object.h"
#include "framework/Singletons.h"

namespace engine {
class Node;
}
struct HttpCallBackArgs;

class TIXianUtil : public NormalSingleton<TIXianUtil> {
public:
    /// Makes the manager and starts the tier configuration's fetch.
    void InitTiXianConfig();
    void InitViewItem(engine::Node& parentItems, engine::Node* items, engine::Node* item);
    /// Fetches the page data and redraws the buttons.
    void GetTXData();
    void RefreshData();
    /// The page answer; none reads the simulation table.
    void OnPageData(HttpCallBackArgs* args);

    TixianManager* Manager() const { return m_tixianManager.get(); }
    /// Page answers taken this run.
    int PageAnswers() const { return pageAnswers; }
    /// Forgets everything (tests).
    void Reset();

private:
    TixianManager& EnsureManager();

    engine::Ref<engine::Node> m_ParentItems;
    engine::Ref<engine::Node> m_Items;
    engine::Ref<engine::Node> m_Item;
    std::unique_ptr<TixianManager> m_tixianManager;
    int pageAnswers = 0;
};
