#pragma once
// The player's withdrawal records ("UI/TOP_UI/PersonalRecordingView"): each withdrawal's time and
// amount, and the total in yuan.

#include <memory>
#include <string_view>

#include "economy/records/PersonalRecordingUtil.h"
#include "ui/ViewBase.h"

class PersonalRecordingView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI/PersonalRecordingView";
    static constexpr std::string_view itemPath = "UI/TOP_UI/Items/Recorditem";

    PersonalRecordingUtil* Util_() const { return recordingUtil.get(); }
    void SetAlllText(float total);

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

private:
    std::unique_ptr<PersonalRecordingUtil> recordingUtil;
};
