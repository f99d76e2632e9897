#pragma once
// The diamond video prompt ("UI/TOP_UI/ADTipView"), opened from the main screen without data. Its
// button plays the diamond video; the reward screen shows what it brought, so the prompt stays open
// for another one until the player closes it. A mid banner is shown while it is open.

#include <any>
#include <string_view>

#include "engine/core/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Node;
}

class ADTipView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI/ADTipView";

    void ClickAD();

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

private:
    engine::Ref<engine::Node> parent;
};
