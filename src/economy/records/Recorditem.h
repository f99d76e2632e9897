#pragma once
// One row of the withdrawal records: when and how much, in yuan.

#include "economy/records/RecordDataMgr.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class Recorditem : public engine::Component {
public:
    void InitComponent();
    void SetText(const PersonalTiXianData& datas);
    void Show();
    void Hide();

    /// The local date and time of a Unix-seconds text, "2026/12/29 18:00:00"; the text itself when it
    /// is not a number.
    static std::string DateText(const std::string& optime);

private:
    engine::Ref<engine::Text> amountTx;
    engine::Ref<engine::Text> timeTx;
};
