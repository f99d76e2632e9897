#pragma once
// The walking milk-tea cup (NaiCha) that crosses the shop: a tap stops it and offers a rewarded
// video; after the reward, or at the end of its way, it hides and the next one comes 15 s later.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

class Naica : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    void Init(engine::Node* endNode);
    void ShowView();
    bool Cantouch() const { return cantouch; }

    engine::Ref<engine::Button> selfBtn;
    bool cantouch = false;
    bool canmove = false;
    float speed = 1;  // local units per 1/60 s
    engine::Ref<engine::Node> end;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool bound = false;  // the button is bound once, not at each crossing
};
