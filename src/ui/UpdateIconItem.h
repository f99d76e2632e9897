#pragma once
// The pull-to-load indicator at the end of a list: an arrow while the player pulls, a waiting icon
// while more is loading, a failure line when loading failed. Its nodes are set in its template.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

class UpdateIconItem : public engine::Component {
public:
    engine::Ref<engine::Node> mRoot;
    engine::Ref<engine::Text> mText;     // status line
    engine::Ref<engine::Text> mFailTex;  // failure line
    engine::Ref<engine::Node> mArrow;
    engine::Ref<engine::Node> mWaitingIcon;

    void Describe(engine::Fields& f) override;

    void LoadNone() { Show(false); }
    void Loaded() { Show(false); }
    void LoadWaitRelease();
    void LoadWait();
    void LoadFail();
    /// Shows the status line with `msg`, hiding the failure line.
    void SetUpdateTipMsg(const std::string& msg);
    /// Shows the failure line with `msg`, hiding the status line.
    void SetFailTipMsg(const std::string& msg);

    engine::Node* GetRoot() const { return mRoot.Get(); }
    engine::Node* GetArrow() const { return mArrow.Get(); }
    engine::Node* GetWaitingIcon() const { return mWaitingIcon.Get(); }

private:
    void Show(bool shown);
    static void Set(const engine::Ref<engine::Node>& node, bool active);
    static void Set(const engine::Ref<engine::Text>& text, bool active);
};
