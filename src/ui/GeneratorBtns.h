#pragma once
// Builds the button row of a server pop-up from its button data: "exit" quits the application,
// "goto" closes the pop-up, "url" opens a web page; a button of any other kind is logged and stays
// hidden. Buttons are copies of the window's template button, pooled for the whole run and shared by
// every pop-up, so the pool only grows to the most buttons ever shown at once.

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/PopUpContent.h"

class GeneratorBtns {
public:
    explicit GeneratorBtns(std::vector<ButtonsData>& buttonsDatas);

    /// Binds one pooled button (copied from `btnItem` under `parent` when none is free) to each button
    /// data in order, and shows exactly the ones whose binding succeeded.
    void GeneratorAllBtn(engine::Node& btnItem, engine::Node& parent);
    /// A free pooled button, or a new copy of `btnItem` under `parent`.
    static engine::Node& GetButtonItem(engine::Node& btnItem, engine::Node& parent);
    /// Binds the data's button by its kind; false for a kind it does not know.
    bool BindButtonFunction(ButtonsData& buttonsData);
    /// Unbinds and hides every pooled button.
    static void RemoveBtnListener();

    void AddExitListener(std::function<void()> action) { m_exitCallBack = std::move(action); }
    void AddGoOnListener(std::function<void()> action) { m_goonCallBack = std::move(action); }
    void AddCustomListener(std::function<void()> action) { m_customCallBack = std::move(action); }

    /// The pooled buttons that still live.
    static std::vector<engine::Node*> Pool();

private:
    std::vector<ButtonsData>* m_buttonsDatas;
    std::function<void()> m_goonCallBack;
    std::function<void()> m_exitCallBack;
    std::function<void()> m_customCallBack;  // kept for callers that set it; no button runs it
};
