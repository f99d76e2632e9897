/*
 * Switches a slot of the disc between its loading image and the prize picture. Init has to run
 * before LoadImg, since it makes the image and finds the two marker nodes. LoadImg puts the slot
 * into its loading state and starts the fetch, and SetImage ends that state when the picture
 * arrives.
 */
#include "economy/chips/TurnTableChipItem.h"

#include "economy/chips/ChipItemDataMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/SpriteWWWUtil.h"

ENGINE_COMPONENT(TurnTableChipItem);

void TurnTableChipItem::Init() {
    // The picture's image is made here, so that a slot without a prize draws nothing.
    engine::Image& picture = GetNode().GetOrAddComponent<engine::Image>();
    picture.SetPreserveAspect(true);
    image = &picture;
    spImg = GetNode().Find("sp");
    updateImg = GetNode().Find("update");
}

void TurnTableChipItem::LoadImg(int index, float width, int id) {
    // Cleared: an image without a picture would draw a plain rectangle, so it is off until one comes.
    if (image) {
        image->SetSprite({});
        image->SetEnabled(false);
    }
    if (spImg) spImg->SetActive(false);
    if (updateImg) updateImg->SetActive(true);
    const auto& pieces = ChipItemDataMgr::Inst()->m_ChipDicDatas;
    // Without store data or with an index outside it, the slot simply stays in its loading state
    // and no fetch starts.
    if (!pieces || index < 0 || index >= static_cast<int>(pieces->size())) return;
    const std::string url = ExtendUtil::ToSelfString((*pieces)[static_cast<std::size_t>(index)].url);
    engine::Ref<TurnTableChipItem> self(this);
    SpriteWWWUtil::SpriteAction arrived = [self, width](const engine::Sprite& sprite) {
        if (self) self->SetImage(sprite, width);
    };
    engine::Forget(SpriteWWWUtil::GetWWWSprite(std::to_string(id), std::move(arrived), url, image),
                   AsOwner());
}

void TurnTableChipItem::SetImage(const engine::Sprite& sprite, float width) {
    if (image) {
        image->SetSprite(sprite);
        image->SetEnabled(true);
        // The native size has to be set before the node's size is read, because the scaling below
        // takes its proportions from it.
        image->SetNativeSize();
        engine::Node& node = image->GetNode();
        const glm::vec2 native = node.SizeDelta();
        // Scales the height by the same factor as the width: a picture of 236 by 200 shown 118
        // wide becomes 118 by 100. The test keeps a picture without width from causing a division
        // by zero.
        if (native.x > 0) node.SetSizeDelta({width, native.y * width / native.x});
    }
    if (updateImg) updateImg->SetActive(false);
    if (spImg) spImg->SetActive(true);
    InitImg = true;
}
