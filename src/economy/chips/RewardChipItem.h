#pragma once
// The pieces item of the reward screen: the game server's picture of piece rewards, fetched when the
// item shows, in place of the item's own picture; otherwise shown like any other reward item.

#include <string>

#include "economy/reward/RewardItem.h"
#include "engine/render/Sprite.h"

class RewardChipItem : public RewardItem {
public:
    /// The picture's address: the server's piece picture.
    static std::string PictureUrl();

    void Show() override;
    /// The fetched picture on the item, in the item's size.
    void SetIcon(const engine::Sprite& sprite);
};
