/*
 * InitChild looks up the nodes, creates the controller and connects it to the total text and the
 * close button. Show and Hide then only tell the controller whether the screen is open, and
 * showing also asks it for data. InitChild must run before either, since both use the controller
 * unchecked.
 */
#include "economy/records/PersonalRecordingView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(PersonalRecordingView);
BIND_VIEW(PersonalRecordingView, "UI/TOP_UI/PersonalRecordingView", 0);

void PersonalRecordingView::InitChild() {
    engine::Node& root = GetNode();
    recordingUtil = std::make_unique<PersonalRecordingUtil>();
    PersonTXDataNode nodes;
    nodes.Loading = root.Find("parent/Loading");
    nodes.NoData = root.Find("parent/NoData");
    nodes.HasData = root.Find("parent/HasData");
    nodes.Content = root.Find("parent/RecordList/Viewport/Content");
    nodes.Item = std::string(itemPath);
    recordingUtil->InitPersonalRecording(nodes);
    recordingUtil->InitCustomUpdateUIFun([this](float total) { SetAlllText(total); });
    PersonalRecordingUtil* util = recordingUtil.get();
    ExtendUtil::ButtonAction(root, "parent/CloseBtn", [util] { util->HideData(std::string(PATH)); });
    // A zero total stands until the controller's first redraw reports one.
    SetAlllText(0);
}

void PersonalRecordingView::SetAlllText(float total) {
    if (auto* text = GetNode().FindComponent<engine::Text>("parent/AllMoney"))
        text->SetText(ExtendUtil::ToMoney(static_cast<int>(total), true, 100));
}

void PersonalRecordingView::Show(const std::any& /*data*/) {
    // Set before the data is asked for, so that an answer to this fetch finds the screen marked as
    // shown.
    recordingUtil->SetShown(true);
    recordingUtil->GetServerData();
}

void PersonalRecordingView::Hide(const std::any& /*data*/) {
    recordingUtil->SetShown(false);
}
