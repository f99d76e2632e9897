/*
 * Switches the indicator's nodes between its loading states. LoadNone and Loaded hide just the
 * root and leave the inner nodes as they were, so each of the three visible states sets the arrow,
 * the waiting icon and both text lines anew.
 */
#include "ui/UpdateIconItem.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(UpdateIconItem);

void UpdateIconItem::Describe(engine::Fields& f) {
    f("mRoot", mRoot)("mText", mText)("mFailTex", mFailTex)("mArrow", mArrow)("mWaitingIcon", mWaitingIcon);
}

void UpdateIconItem::Set(const engine::Ref<engine::Node>& node, bool active) {
    // An unset reference is skipped, so a template may leave a part out.
    if (node) node->SetActive(active);
}

void UpdateIconItem::Set(const engine::Ref<engine::Text>& text, bool active) {
    // Switches the text's whole node, not the component alone.
    if (text) text->GetNode().SetActive(active);
}

void UpdateIconItem::Show(bool shown) {
    Set(mRoot, shown);
}

void UpdateIconItem::LoadWaitRelease() {
    Show(true);
    Set(mArrow, true);
    Set(mWaitingIcon, false);
    SetUpdateTipMsg("Release to Load More");
}

void UpdateIconItem::LoadWait() {
    Show(true);
    Set(mArrow, false);
    Set(mWaitingIcon, true);
    SetUpdateTipMsg("加载中 ...");
}

void UpdateIconItem::LoadFail() {
    Show(true);
    Set(mArrow, false);
    Set(mWaitingIcon, false);
    SetFailTipMsg("加载失败 ...");
}

void UpdateIconItem::SetUpdateTipMsg(const std::string& msg) {
    Set(mFailTex, false);
    Set(mText, true);
    if (mText) mText->SetText(msg);
}

void UpdateIconItem::SetFailTipMsg(const std::string& msg) {
    Set(mText, false);
    Set(mFailTex, true);
    if (mFailTex) mFailTex->SetText(msg);
}
