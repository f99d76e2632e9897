#pragma once
// The app-update dialog ("UI/TOP_UI_UP/VerUpdateView"), opened by start-up when a newer application
// is out: the message, a progress bar, the update button and a close button that quits. Its view
// data is a VersionUpdateUtil::UpdateData. The buttons are bound once and act on the logic of the
// latest show.

#include <any>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "screens/VersionUpdateUtil.h"
#include "ui/ViewBase.h"

class VerUpdateView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI_UP/VerUpdateView";

protected:
    void InitChild() override;
    void Show(const std::any& data) override;

private:
    void Startupdata();

    engine::Ref<engine::Button> updateBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> msgTex;
    engine::Ref<engine::Image> progress;
    VersionUpdateUtil::UpdateData update;
    std::unique_ptr<VersionUpdateUtil> updateUtil;
};
