#include "platform/ShareView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "platform/ShareUtil.h"
#include "platform/WXLogin.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(ShareView);
BIND_VIEW(ShareView, "UI/MIDDLE_UI/ShareView", 0);

namespace {

template <class T>
T* Find(engine::Node& root, const char* path) {
    T* component = root.FindComponent<T>(path);
    if (!component) Log::E(fmt::format("share card: nothing at {}", path));
    return component;
}

}  // namespace

void ShareView::InitChild() {
    engine::Node& root = GetNode();
    SetCloseBtnListener(Find<engine::Button>(root, "bg/CloseBtn"));
    headicon = Find<engine::RawImage>(root, "bg/ImageBg/HeadKuang/headMask/headIcon");
    EWM = Find<engine::RawImage>(root, "bg/ImageBg/EWMKuang/EWMMask/EWMIcon");
    USerName = Find<engine::Text>(root, "bg/ImageBg/AllText/name");
    sharePanel = root.Find("bg/ImageBg");
    if (auto* wx = Find<engine::Button>(root, "bg/BtnBg/WX"))
        wx->onClick.AddListener(
            [] {
                Log::I("分享到微信");
                WXLogin::Inst()->OnClickShareHY();
            },
            AsOwner());
    if (auto* pyq = Find<engine::Button>(root, "bg/BtnBg/PYQ"))
        pyq->onClick.AddListener(
            [] {
                Log::I("分享到朋友圈");
                WXLogin::Inst()->OnClickSharePYQ();
            },
            AsOwner());
}

void ShareView::Show(const std::any& data) {
    const auto* share = std::any_cast<ShareData>(&data);
    const ShareData empty;
    const ShareData& card = share ? *share : empty;
    // A missing picture leaves its frame empty rather than white.
    if (headicon) {
        headicon->SetTexture(card.headImg);
        headicon->GetNode().SetActive(static_cast<bool>(card.headImg));
    }
    if (EWM) {
        EWM->SetTexture(card.EWMImg);
        EWM->GetNode().SetActive(static_cast<bool>(card.EWMImg));
    }
    if (USerName) USerName->SetText(ShareUtil::NameLine(card.NickName));
    if (sharePanel) capture = engine::Forget(ShareUtil::getScreenTexture(sharePanel), AsOwner());
}
