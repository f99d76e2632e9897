/*
 * Spaces out the appearances of one walker. Init finds the nodes and hides the walker; Update
 * counts only while Ready is set, then clears it and calls CreatPopo, so the next count waits for
 * popoReady. A request that comes before the stage exists is kept in the static initAsked until
 * Start.
 */
#include "shop/extras/PaoPaoAren.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "persistence/DataSaveUtil.h"
#include "shop/extras/Naica.h"

ENGINE_COMPONENT(PaoPaoAren);

void PaoPaoAren::Init() {
    engine::Node& root = GetNode();
    stratTrans = root.Find("Start");
    endTrans = root.Find("end");
    if (engine::Node* walker = root.Find("Naica")) {
        m_Naica = walker->GetComponent<Naica>();
        walker->SetActive(false);
    }
    Ready = true;
    IsInit = true;
}

void PaoPaoAren::InitWhenReady() {
    if (PaoPaoAren* stage = Inst()) {
        stage->Init();
    } else {
        initAsked = true;
    }
}

void PaoPaoAren::Start() {
    if (initAsked) Init();
    initAsked = false;
}

void PaoPaoAren::Update() {
    if (!IsInit || !DataSaveUtil::HasGuide() || !Ready) return;
    if (nowtime <= Interval) {
        nowtime += engine::Time::DeltaTime();
        return;
    }
    nowtime = 0;
    Ready = false;
    CreatPopo();
}

void PaoPaoAren::CreatPopo() {
    if (!m_Naica || !stratTrans) return;
    engine::Node& walker = m_Naica->GetNode();
    // The walker is placed while still hidden, so it does not show up at the spot where it was
    // last left.
    walker.SetPosition(stratTrans->Position());
    walker.SetActive(true);
    m_Naica->Init(endTrans.Get());
}
