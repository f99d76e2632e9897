/*
 * Fills one cell of the reward screen from a list of std::any values read by position. Init or
 * GuideInit must run before Show, since Show works on the widgets Bind found. The prize item
 * starts in a loading state and leaves it in SetImage, either at once with a ready sprite or when
 * the fetch delivers one; the money item uses the picture Bind took from the screen and needs no
 * fetch.
 */
#include "economy/chips/ChipRewardItem.h"

#include <string>

#include <fmt/format.h>

#include "economy/chips/ChipItemDataMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/DataSaveUtil.h"
#include "ui/SpriteWWWUtil.h"

ENGINE_COMPONENT(ChipRewardItem);
ENGINE_COMPONENT(ChipReward_TJHCItem);

namespace {

template <class T>
T Value(const std::vector<std::any>& data, std::size_t index, T fallback = {}) {
    // any_cast matches the exact type only: an int 1 read as bool gives the fallback, not true.
    if (index >= data.size()) return fallback;
    if (const T* value = std::any_cast<T>(&data[index])) return *value;
    return fallback;
}

/// A number given as any of the usual kinds.
double Number(const std::vector<std::any>& data, std::size_t index) {
    if (index >= data.size()) return 0;
    const std::any& value = data[index];
    // Each kind is tried by its exact type, so one not listed here, such as long, reads as 0, like
    // a missing entry.
    if (const auto* v = std::any_cast<int>(&value)) return *v;
    if (const auto* v = std::any_cast<float>(&value)) return *v;
    if (const auto* v = std::any_cast<double>(&value)) return *v;
    if (const auto* v = std::any_cast<ServerValue>(&value)) return ExtendUtil::ToFloat(*v);
    if (const auto* v = std::any_cast<std::string>(&value)) return ExtendUtil::ToFloat(ServerValue(*v));
    return 0;
}

std::string TextOf(const std::vector<std::any>& data, std::size_t index) {
    if (index >= data.size()) return {};
    if (const auto* v = std::any_cast<ServerValue>(&data[index])) return ExtendUtil::ToSelfString(*v);
    // Text must be stored as std::string; a string literal put into std::any is a const char* and
    // would read as empty.
    if (const auto* v = std::any_cast<std::string>(&data[index])) return *v;
    return {};
}

}  // namespace

void ChipRewardItemBase::Init(engine::Node& view) {
    Bind(view, true);
}

void ChipRewardItemBase::GuideInit(engine::Node& view) {
    Bind(view, false);
}

void ChipRewardItemBase::Bind(engine::Node& view, bool withLoading) {
    engine::Node& root = GetNode();
    rewardImg = root.FindComponent<engine::Image>("chip");
    chipImg = root.Find("chip/chipTip");
    // With GuideInit updateImg stays unset, and the later null tests skip it.
    if (withLoading) updateImg = root.Find("chip/update");
    if (auto* tjhc = view.FindComponent<engine::Image>("bg/tjhcImg")) tjhc_Init_Sp = tjhc->GetSprite();
    rewardTex = root.FindComponent<engine::Text>("num");
    SP_rect = root.Find("chip");
    tex_Rect = root.Find("num");
}

void ChipRewardItemBase::SetSize(float width) {
    // Without a picture yet the template's size stands; the picture sizes itself when it comes.
    if (rewardImg && SP_rect && rewardImg->GetSprite()) {
        // SP_rect is the node that carries rewardImg, so the size read next is the sprite's own. A
        // sprite of 812 by 600 at width 406 becomes 406 by 300; a zero width is left alone to
        // avoid the division.
        rewardImg->SetNativeSize();
        const glm::vec2 native = SP_rect->SizeDelta();
        if (native.x > 0) SP_rect->SetSizeDelta({width, native.y * width / native.x});
    }
    if (DataSaveUtil::HasGuide() && tex_Rect) tex_Rect->SetSizeDelta({width, tex_Rect->SizeDelta().y});
}

void ChipRewardItemBase::Hide() {
    GetNode().Destroy();
}

void ChipRewardItem::Show(const std::vector<std::any>& data) {
    GetNode().SetActive(true);
    if (chipImg) chipImg->SetActive(false);
    if (updateImg) updateImg->SetActive(true);
    // Cleared: off until the picture comes, since an image without one draws a plain rectangle.
    if (rewardImg) {
        rewardImg->SetSprite({});
        rewardImg->SetEnabled(false);
    }
    if (rewardTex) rewardTex->SetText(TextOf(data, 1) + "碎片\n" + TextOf(data, 2) + "个");
    // Set before LoadImg, which passes the id along with the picture's address.
    id = static_cast<int>(Number(data, 3));
    // The sprite was just cleared, so this call can only set the text's width; SetImage sizes the
    // picture later.
    SetSize(ChipRewardItemBase::itemWidth);
    // Entry 5 tells what entry 0 holds: address text when false, a ready sprite when true. Reading
    // data[0] directly is in range, as a true entry 5 means at least six entries.
    if (!Value<bool>(data, 5, false)) {
        LoadImg(TextOf(data, 0));
    } else if (const auto* sprite = std::any_cast<engine::Sprite>(&data[0])) {
        SetImage(*sprite);
    }
}

void ChipRewardItem::LoadImg(const std::string& url) {
    // The item may be destroyed while the picture is on its way; the Ref then tests false and the
    // late sprite is dropped.
    engine::Ref<ChipRewardItem> self(this);
    SpriteWWWUtil::SpriteAction arrived = [self](const engine::Sprite& sprite) {
        if (self) self->SetImage(sprite);
    };
    engine::Forget(SpriteWWWUtil::GetWWWSprite(std::to_string(id), std::move(arrived), url, rewardImg),
                   AsOwner());
}

void ChipRewardItem::SetImage(const engine::Sprite& sprite) {
    if (rewardImg) {
        rewardImg->SetSprite(sprite);
        // An empty sprite keeps the image off, though the loading picture still goes away below.
        rewardImg->SetEnabled(static_cast<bool>(sprite));
    }
    SetSize(ChipRewardItemBase::itemWidth);
    if (chipImg) chipImg->SetActive(true);
    if (updateImg) updateImg->SetActive(false);
}

void ChipReward_TJHCItem::Show(const std::vector<std::any>& data) {
    GetNode().SetActive(true);
    if (chipImg) chipImg->SetActive(false);
    if (updateImg) updateImg->SetActive(false);
    if (rewardImg) {
        rewardImg->SetSprite(tjhc_Init_Sp);
        rewardImg->SetEnabled(true);
    }
    // The amount comes in fen: 250 shows as 2.5元.
    if (rewardTex) rewardTex->SetText(fmt::format("{0}元", Number(data, 0) / 100));
    SetSize(static_cast<float>(Number(data, 1)));
}
