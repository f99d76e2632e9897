#pragma once
// A prize picture on the piece wheel's disc: the loading image until the prize's picture has come,
// then the picture at a fixed width with the piece marker over it.

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class TurnTableChipItem : public engine::Component {
public:
    void Init();
    /// Fetches the picture of the store's prize `index`, named by `id`, shown `width` wide.
    void LoadImg(int index, float width, int id);
    void SetImage(const engine::Sprite& sprite, float width);

    bool InitImg = false;  // the picture has come

private:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Node> spImg, updateImg;
};
