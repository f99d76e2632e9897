#include "economy/reward/NodeTest.h"

#include <fmt/format.h>

#include "ads/ADMgr.h"
#include "economy/reward/RewardADData.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Log.h"

ENGINE_COMPONENT(NodeTest);

namespace {

std::string ArgumentText(const std::any& value) {
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    return value.has_value() ? value.type().name() : "none";
}

}  // namespace

void NodeTest::Start() {
    // The rules stay with the advert after this component has gone: they ask for it by a weak handle
    // and, once it is gone, refuse the offer and clear nothing.
    const engine::Ref<NodeTest> self(this);
    ADMgr::AddQuanPingADPlayRuleListener(
        [self](const ADArgs& args) {
            NodeTest* probe = self.Get();
            return probe && probe->PlayRule(args.empty() ? std::any() : args[0]);
        },
        [self] {
            if (NodeTest* probe = self.Get()) probe->ClearRule();
        },
        2);
    if (engine::Button* target = button.Get()) {
        target->onClick.AddListener(
            [] {
                Log::I("按钮点击 *********  ");
                ADMgr::PlayADQuanpin({1, RewardADData::Inst().GetRewardType()});
            },
            AsOwner());
    }
}

bool NodeTest::PlayRule(const std::any& first) {
    Log::I(ArgumentText(first));
    if (const auto* number = std::any_cast<int>(&first); number && *number == 1) ++count;
    Log::I(std::to_string(count));
    return count > 2;
}

void NodeTest::ClearRule() {
    Log::I(fmt::format("Count清零 {}", count));
    count = 0;
}
