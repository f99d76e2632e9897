/*
 * Fills one row of the chip list from a ChipData record and loads its picture in the background.
 * Init looks up the row's texts and images by path and has to run before SetItemData, because
 * unset references are skipped silently and the row would stay unchanged. SetItemData writes the
 * texts at once and shows a placeholder until the picture arrives, while UpdateTime refreshes only
 * the remaining time.
 */
#include "economy/chips/ChipItem.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SpriteWWWUtil.h"

ENGINE_COMPONENT(ChipItem);

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->GetNode().SetActive(shown);
}

}  // namespace

void ChipItem::Init() {
    // Repeated calls are harmless: the lookups are done once per row.
    if (initialised) return;
    initialised = true;
    engine::Node& root = GetNode();
    timeDays = root.FindComponent<engine::Text>("right/timeDays");
    timeHours = root.FindComponent<engine::Text>("right/timeHours/time");
    itemDes = root.FindComponent<engine::Text>("right/des");
    chipProgress = root.FindComponent<engine::Image>("right/SliderNum/numProgress");
    chipSliderProgressTex = root.FindComponent<engine::Text>("right/SliderNum/sliderProgressNum");
    icon = root.FindComponent<engine::Image>("left/bg/icon");
    chip = root.FindComponent<engine::Image>("left/bg/chip");
    update = root.FindComponent<engine::Image>("left/bg/update");
    testTex = root.FindComponent<engine::Text>("left/bg/Text");
    moneyTex = root.FindComponent<engine::Text>("left/bg/MoneyBg/money");
}

void ChipItem::SetItemData(const ChipData& data, int index) {
    chipData = data;
    SetText(timeDays, ExtendUtil::ToSelfString(data.title));
    SetText(testTex, ExtendUtil::ToSelfString(data.id));
    SetText(itemDes, ExtendUtil::ToSelfString(data.content));
    SetText(moneyTex, fmt::format("{0}元", ExtendUtil::ToSelfString(data.amount)));
    const float pieces = ExtendUtil::ToFloat(data.pieces);
    const float piecesMax = ExtendUtil::ToFloat(data.piecesMax);
    // With 3 pieces of 12 the bar is filled to 0.25; a maximum of zero gives an empty bar instead
    // of a division by zero.
    if (chipProgress) chipProgress->SetFillAmount(piecesMax > 0 ? pieces / piecesMax : 0);
    SetText(chipSliderProgressTex, fmt::format("{0}/{1}", ExtendUtil::ToSelfString(data.pieces),
                                               ExtendUtil::ToSelfString(data.piecesMax)));
    url_Image = ExtendUtil::ToSelfString(data.url);
    // The placeholder comes back on every call, so a reused row doesn't show the previous entry's
    // picture while the new one loads.
    SetShown(icon, false);
    SetShown(chip, false);
    SetShown(update, true);
    // A row that is inactive now starts no request and keeps the placeholder until SetItemData is
    // called again while it is active.
    if (GetNode().ActiveInHierarchy() && icon) {
        engine::Ref<ChipItem> self(this);
        SpriteWWWUtil::SpriteAction arrived = [self](const engine::Sprite& sprite) {
            // The picture may arrive after the row or its icon is gone, so both are tested first.
            if (!self || !self->icon) return;
            engine::Image& image = *self->icon;
            image.SetSprite(sprite);
            image.SetNativeSize();
            engine::Node& node = image.GetNode();
            // Anchors on the parent's opposite corners with a zero size delta stretch the icon
            // over its parent, which overrides the native size set just before.
            node.SetAnchors({0, 0}, {1, 1});
            node.SetPivot({0.5f, 0.5f});
            node.SetPosition({0, 0});
            node.SetSizeDelta({0, 0});
            SetShown(self->update, false);
            SetShown(self->icon, true);
            SetShown(self->chip, true);
        };
        engine::Forget(SpriteWWWUtil::GetWWWSprite(ExtendUtil::ToSelfString(data.id), std::move(arrived),
                                                   url_Image, icon),
                       AsOwner());
    }
    (void)index;  // the list places the row (after its loading row)
}

void ChipItem::UpdateTime(const std::string& text) {
    // An inactive row keeps its old text until an update reaches it while active.
    if (GetNode().ActiveInHierarchy()) SetText(timeHours, "剩余 " + text);
}
