#pragma once
// The walker's stage: every 15 s with no walker on screen, the walker starts at "Start" and walks to
// "end". Waits for the main screen's Init and the end of the guide.

#include "engine/core/Object.h"
#include "framework/Singletons.h"

namespace engine {
class Node;
}
class Naica;

class PaoPaoAren : public SceneSingleton<PaoPaoAren> {
public:
    static constexpr float Interval = 15;  // seconds between walkers

    void Init();
    /// Init on the walker's stage, or as soon as the stage starts when the main screen binds first.
    static void InitWhenReady();
    void CreatPopo();
    void popoReady() { Ready = true; }
    Naica* M_Naica() const { return m_Naica.Get(); }

    bool IsInit = false;
    bool Ready = true;  // no walker on screen
    engine::Ref<engine::Node> stratTrans, endTrans;
    float nowtime = 0;
    engine::Ref<Naica> m_Naica;

protected:
    void Start() override;
    void Update() override;

private:
    static inline bool initAsked = false;
};
