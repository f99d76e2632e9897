#pragma once
// One item of the piece reward screen: a picture and a line of text. The prize item shows a prize's
// picture (from the server, or the cached one during the guide) with its name and the pieces won; the
// TJHC item shows the money won in yuan.

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class ChipRewardItemBase : public engine::Component {
public:
    static constexpr float itemWidth = 406;

    /// Binds the item's widgets; `view` is the screen's root, which holds the TJHC picture.
    void Init(engine::Node& view);
    /// The same without the loading image.
    void GuideInit(engine::Node& view);
    /// The picture `width` wide, its height in proportion.
    void SetSize(float width);
    virtual void Show(const std::vector<std::any>& data) = 0;
    /// Removes the item.
    virtual void Hide();

protected:
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Node> chipImg, updateImg;
    engine::Sprite tjhc_Init_Sp;
    engine::Ref<engine::Text> rewardTex;
    engine::Ref<engine::Node> SP_rect, tex_Rect;

private:
    void Bind(engine::Node& view, bool withLoading);
};

/// A prize's pieces: [picture source (address text or sprite), title, pieces, id, width, during guide].
class ChipRewardItem : public ChipRewardItemBase {
public:
    void Show(const std::vector<std::any>& data) override;
    void LoadImg(const std::string& url);
    void SetImage(const engine::Sprite& sprite);

    int id = 0;
};

/// TJHC money: [amount in fen, width].
class ChipReward_TJHCItem : public ChipRewardItemBase {
public:
    void Show(const std::vector<std::any>& data) override;
};
