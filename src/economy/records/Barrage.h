#pragma once
// One line of the barrage: "<name>提现了<amount>元", moving left along its lane in the fixed step until
// it reaches the end, where it switches off and hands its lane back to the machine.

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class Barrage : public engine::Component {
public:
    engine::Ref<engine::Text> Msg;
    bool isStartMove = false;
    float Speed = 0.1f;  // canvas units per fixed step (set by the line's template)
    float PosX = 0, PosY = 0;
    float endpos = 0;                    // the x where the line ends
    engine::Ref<engine::Node> StartPos;  // its lane
    bool isUsed = false;

    void Describe(engine::Fields& f) override;
    void Init(const std::string& Name, int Money, engine::Node* startpos, float endpos);

protected:
    void FixedUpdate() override;

private:
    void Finish();
};
