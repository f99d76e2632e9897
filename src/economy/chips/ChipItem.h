#pragma once
// One prize row of the pieces screen: the prize's picture with its value, its name, description and
// pieces bar, and the days left before its bucket is renewed.

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "model/RewardRecords.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ChipItem : public engine::Component {
public:
    void Init();
    /// Fills the row with prize `index` and fetches its picture.
    void SetItemData(const ChipData& data, int index);
    /// "剩余 " and the days left, while the row is shown.
    void UpdateTime(const std::string& text);

    const ChipData& Data() const { return chipData; }

private:
    engine::Ref<engine::Text> timeDays, timeHours, itemDes, chipSliderProgressTex, testTex, moneyTex;
    engine::Ref<engine::Image> chipProgress, icon, chip, update;
    std::string url_Image;
    ChipData chipData;
    bool initialised = false;
};
