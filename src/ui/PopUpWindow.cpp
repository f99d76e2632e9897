/*
 * Looks up the widgets of a pop-up once and keeps them as references, then fills them from a
 * record on each show. Show checks its payload, retires the previous filler and hands the kept
 * widgets to a fresh one, which Hide retires in turn. Bind has to come first, since Show looks
 * nothing up itself.
 */
#include "ui/PopUpWindow.h"

#include "framework/Log.h"

namespace {

engine::Text* TextAt(engine::Node& root, std::string_view path) {
    engine::Node* node = root.Find(path);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

bool PopUpWindow::Bind(engine::Node& root) {
    titlebg = root.Find("bg/Title");
    titleTex = TextAt(root, "bg/Title/title");
    BtnParent = root.Find("bg/Btnparent");
    FreezeTimeDesTex = TextAt(root, "bg/FreezeAbout/Text");
    FreezeTimeTex = TextAt(root, "bg/FreezeAbout/FreezeTime");
    rightBtn = root.Find("bg/Btnparent/rightBtn");
    if (engine::Node* view = root.Find("bg/HyperLinkView"))
        linkView = &view->GetOrAddComponent<HyperLinkView>();
    const bool complete =
        titlebg && titleTex && BtnParent && FreezeTimeDesTex && FreezeTimeTex && rightBtn && linkView;
    if (!complete) Log::E(fmt::format("the pop-up window {} lacks some of its widgets", root.Path()));
    return complete;
}

void PopUpWindow::Show(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing, so a wrong or empty payload
    // ends here with the previous pop-up untouched.
    const auto* record = std::any_cast<PopUpData>(&data);
    if (!record) {
        Log::E("the pop-up window was opened without a pop-up record");
        return;
    }
    if (pop) pop->HidePopWin();
    pop = std::make_unique<PopUpWin>();
    pop->ShowPopUpWin(*record);
    pop->SetTitle(titlebg.Get(), titleTex.Get());
    pop->SetFreezeTime(FreezeTimeDesTex.Get(), FreezeTimeTex.Get());
    if (rightBtn && BtnParent) pop->SetButtonList(*rightBtn, *BtnParent);
    pop->SetContentList(linkView.Get());
}

void PopUpWindow::Hide() {
    if (pop) pop->HidePopWin();
    pop.reset();
}
