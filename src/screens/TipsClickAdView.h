#pragma once
// The warning dialog ("UI/TIP_UP_UI/TipsClickAdView"), filled by message EVENT_Tips, whose first
// value is a map of texts: "title", "content", "button" and "isExit". With "isExit" 1 the dialog is
// the last word: the view manager is switched off so that no screen opens or closes any more, the
// phone's floating window is hidden, and the button no longer closes the dialog.

#include <any>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/MessageManager.h"
#include "ui/ViewBase.h"

namespace engine {
class Text;
}

class TipsClickAdView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TIP_UP_UI/TipsClickAdView";

    void Close();
    void OnTips(const MsgArgs& payload);
    int IsExit() const { return isExit; }

protected:
    void InitChild() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> title, content, btnText;
    int isExit = 0;
    bool listening = false;
};
