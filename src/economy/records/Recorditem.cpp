/*
 * Fills one pooled row from a record, turning the time into local date text and the amount from
 * fen into yuan. The row can be refilled any number of times and is shown or hidden through its
 * node.
 */
#include "economy/records/Recorditem.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/TimeUtil.h"

ENGINE_COMPONENT(Recorditem);

void Recorditem::InitComponent() {
    amountTx = GetNode().FindComponent<engine::Text>("omount");
    timeTx = GetNode().FindComponent<engine::Text>("optime");
}

std::string Recorditem::DateText(const std::string& optime) {
    try {
        const std::time_t seconds =
            static_cast<std::time_t>(TimeUtil::GetTimeStamp(TimeUtil::StampToDateTime(optime)));
        std::tm local{};
        localtime_r(&seconds, &local);
        // The formatted date takes 19 characters and a terminator, which fits the 32 bytes.
        char text[32];
        std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
        return text;
    } catch (const std::invalid_argument&) {
        return optime;
    }
}

void Recorditem::SetText(const PersonalTiXianData& datas) {
    // Looks the texts up again if either is unbound, so SetText also works before InitComponent.
    if (!amountTx || !timeTx) InitComponent();
    if (timeTx) timeTx->SetText(DateText(ExtendUtil::ToSelfString(datas.optime)) + "提现");
    // 1250 fen becomes 12.5.
    if (amountTx) amountTx->SetText(fmt::format("{}", ExtendUtil::ToFloat(datas.amount) / 100.0f));
}

void Recorditem::Show() {
    GetNode().SetActive(true);
}

void Recorditem::Hide() {
    GetNode().SetActive(false);
}
