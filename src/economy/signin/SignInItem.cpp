/*
 * Finds a day's label and marker in the cloned template node and redraws them for the state it is
 * given. CustomInitItem has to run before the other two, because they skip whatever reference is
 * still empty and would leave the label unset. The state itself is decided by
 * SignInUtil::RefreshItem; this side only keeps the last one for Shown.
 */
#include "economy/signin/SignInItem.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_COMPONENT(SignInItem);

void SignInItem::CustomInitItem() {
    engine::Node& node = GetNode();
    canvasGroup = node.GetComponent<engine::CanvasGroup>();
    img = node.FindComponent<engine::Image>("Image");
    // The label is found by position, not by name, so it must stay the template's first child.
    if (engine::Node* first = node.Child(0)) dayText = first->GetComponent<engine::Text>();
}

void SignInItem::CreateStrCustom(int dayIndex) {
    // Day indexes start at 0, so index 6 reads 第7天.
    if (dayText) dayText->SetText(fmt::format("第{}天", dayIndex + 1));
}

void SignInItem::RefreshDataCustom(SignType signType) {
    shown = signType;
    engine::Node& node = GetNode();
    switch (signType) {
        case SignType::CantSign:
            if (img) img->GetNode().SetActive(false);
            node.SetScale({1, 1});
            break;
        case SignType::Signing:
            if (img) {
                img->GetNode().SetActive(true);
                img->SetSprite(engine::Sprites::Get(markerSprite));
                // A day signed in an earlier week left the marker clear; today's must be seen.
                img->SetColor(engine::Color::White());
            }
            node.SetScale({todayScale, todayScale});
            break;
        case SignType::AlreadySign:
            if (img) {
                img->GetNode().SetActive(false);
                img->SetColor(engine::Color{1, 1, 1, 0});
            }
            node.SetScale({1, 1});
            break;
    }
    // Signed days are dimmed, so that the stamp reads over them.
    if (engine::Node* stamp = node.Find("Done")) stamp->SetActive(signType == SignType::AlreadySign);
}
