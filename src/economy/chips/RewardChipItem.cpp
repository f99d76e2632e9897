/*
 * Starts the fetch of the server's piece picture and then shows the item as its base class does,
 * so the picture may arrive after the item is already visible.
 */
#include "economy/chips/RewardChipItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "server/SAccount.h"
#include "ui/SpriteWWWUtil.h"

ENGINE_COMPONENT(RewardChipItem);

std::string RewardChipItem::PictureUrl() {
    // No slash is added here, so the base address has to end with one.
    return SAccount::BaseUrl() + "prize/0.png";
}

void RewardChipItem::Show() {
    engine::Ref<RewardChipItem> self(this);
    SpriteWWWUtil::SpriteAction arrived = [self](const engine::Sprite& sprite) {
        // The item may be gone when the picture arrives, hence the checked reference.
        if (self) self->SetIcon(sprite);
    };
    engine::Forget(SpriteWWWUtil::LoadLocalImage(PictureUrl(), nullptr, std::move(arrived)), AsOwner());
    RewardItem::Show();
}

void RewardChipItem::SetIcon(const engine::Sprite& sprite) {
    auto* icon = GetNode().GetComponent<engine::Image>();
    if (!icon) return;
    // The item's own picture: it keeps the item's size, which the screen sets for the row.
    icon->SetSprite(sprite);
    icon->SetPreserveAspect(true);
}
