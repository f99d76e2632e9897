/*
 * Runs the guide one tap at a time. GuideFun locks the button and starts ClickGuideBtn, which
 * awaits the step in the guide centre through RefreshTipsMsg and then moves the index, repeats the
 * step or ends the guide. The running flag keeps two steps from overlapping, and the button stays
 * locked until a message or the owner unlocks it. Tip texts come from a table loaded in Init and
 * carry their own placement number.
 */
#include "guide/GuideView.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/input/PointerHandler.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "guide/GuideCenter.h"
#include "guide/GuideController.h"
#include "guide/GuideHooks.h"
#include "guide/GuideMsg.h"
#include "model/Json.h"
#include "persistence/ConfigTable.h"
#include "server/HttpRoutine.h"

namespace {

constexpr std::string_view tipTable = "Data/GameData/GuideMsg";

// The anchor is a point on the guide button and the pivot the point of the bubble laid on it, so
// the first row puts the bubble's bottom centre on the button's top centre. The rows follow the
// order of the Position enum, whose values index them.
struct Placement {
    glm::vec2 anchor, pivot, position;
};
// UP, Down, Left, Right, Left_Up, Left_Down, Right_Up, Right_Down
constexpr Placement placements[] = {
    {{0.5f, 1}, {0.5f, 0}, {0, 0}}, {{0.5f, 0}, {0.5f, 1}, {0, 0}}, {{0, 0.5f}, {1, 0.5f}, {0, 0}},
    {{1, 0.5f}, {0, 0.5f}, {0, 0}}, {{0, 1}, {1, 0}, {0, 0}},       {{0, 0}, {1, 1}, {96, -45}},
    {{1, 1}, {0, 0}, {0, 0}},       {{1, 0}, {0, 1}, {0, 0}},
};

}  // namespace

GuideView::GuideView() = default;

GuideView::~GuideView() {
    // The message manager outlives this view and its handlers point to it, so both must go, named
    // by the same object and method as in Init.
    MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GUIDE_FRESHTIPMSG,
                                           MsgHandler(this, &GuideView::OnTipMsg));
    MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GUIDE_FRESHTIPTEXT,
                                           MsgHandler(this, &GuideView::OnTipText));
}

void GuideView::Init(GuideController& controller) {
    owner = &controller;
    engine::Node& root = controller.GetNode();
    if (engine::Node* button = root.Find("BtnBg/GuideBtn")) {
        guideBtn = button->GetComponent<engine::Button>();
        guideImg = button->GetComponent<engine::Image>();
        tipMsg = button->Find("tipmsg");
    }
    if (tipMsg) {
        tipGroup = &tipMsg->GetOrAddComponent<engine::CanvasGroup>();
        tipText = tipMsg->FindComponent<engine::Text>("Text");
        // The text may sit on the bubble itself instead of on a child named Text.
        if (!tipText) tipText = tipMsg->GetComponent<engine::Text>();
        tipBase = tipMsg->Position();
    }
    // The centre must exist before the table is loaded, because the loaded texts are stored in it.
    guideCenter = std::make_unique<GuideCenter>(controller);
    InitInitMsg();
    if (guideBtn) ExtendUtil::ButtonAction(guideBtn.Get(), [this] { GuideFun(); });
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_GUIDE_FRESHTIPMSG,
                                        MsgHandler(this, &GuideView::OnTipMsg));
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_GUIDE_FRESHTIPTEXT,
                                        MsgHandler(this, &GuideView::OnTipText));
    if (tipText) tipText->SetText("");
    // Starts locked, so a tap cannot run a step before a target has been placed.
    ChangeGuideBtn_Interactable(false);
}

void GuideView::InitInitMsg() {
    // A table that is missing or does not read is only logged, so it cannot stop the guide from
    // starting.
    try {
        const std::string text = ReadConfigurationTable::LoadTableText(tipTable);
        const std::optional<std::string> json = ConfigTable::Read(tipTable, text, Global::LoadEncryptionData);
        const std::optional<GuideMsgList> list =
            json ? JsonReaderUtil::JsonToData<GuideMsgList>(*json) : std::nullopt;
        if (!list) {
            engine::LogError("guide: the tip table does not read; the guide runs without texts");
            return;
        }
        for (const GuideMsg& msg : list->msgs) guideCenter->AddGuideMsg(msg.msgTipID, msg.tipDescription);
    } catch (const std::exception& error) {
        engine::LogError("guide: no tip table ({}); the guide runs without texts", error.what());
    }
}

void GuideView::GuideFun() {
    if (running) return;  // one step at a time
    GuideController::GuideTimeOut() = false;
    HttpRoutine::isSuccess = false;
    owner->HideGuideInAlpha();
    owner->HideSkip();  // offered again with the next video offer
    ChangeGuideBtn_Interactable(false);
    if (m_GuideIndex >= static_cast<int>(GuideID::COUNT)) return;
    if (tipGroup) tipGroup->alpha = 0;
    // Set before the task starts, because ClickGuideBtn clears it at its end; set afterwards, it
    // could stay on for good if the step finished at once.
    running = true;
    engine::Forget(ClickGuideBtn(), owner->AsOwner());
}

engine::Task<> GuideView::ClickGuideBtn() {
    // A step that fails counts as not done, so that the next tap runs it again.
    try {
        success = co_await RefreshTipsMsg();
    } catch (const std::exception& error) {
        engine::LogError("guide: step {} failed: {}", m_GuideIndex, error.what());
        success = false;
        failed = true;
    }
    if (guideImg) guideImg->SetAlpha(0);
    if (success) {
        ++m_GuideIndex;
        // Stored after each finished step, so a restart goes on from the next one through
        // SetIndex.
        engine::Prefs::Set("TASKPROGRESS", m_GuideIndex);
    }
    // Cleared before PassOver below, which runs GuideFun again and would be turned away while a
    // step counts as running.
    running = false;
    if (failed) {
        // Nothing was placed: the step is tried once more without a tap, then passed over.
        failed = false;
        // The first throw leaves the index alone and PassOver repeats the step. A second throw in
        // a row makes the count 2, so the index moves on and PassOver runs the following step. A
        // step that merely returns false does not count here and waits for the next tap.
        if (++failures > 1) {
            failures = 0;
            ++m_GuideIndex;
        }
        if (m_GuideIndex < static_cast<int>(GuideID::COUNT)) owner->PassOver();
    } else if (success) {
        failures = 0;
    }
    // Reached by a finished last step as well as by one that was passed over.
    if (m_GuideIndex >= static_cast<int>(GuideID::COUNT)) {
        owner->HideMask();
        owner->GuideOver();
        if (ExtendUtil::ToInt(Global::userData.sUserData.checkFloatWindowShow) == 1)
            GuideHooksUtil::Hooks().requestFloatPermission();
    }
}

engine::Task<bool> GuideView::RefreshTipsMsg() {
    // The index is kept from before the wait, because a step may move m_GuideIndex itself; the
    // comparison below notices that.
    const int index = m_GuideIndex;
    success = co_await guideCenter->DisGuide(index, guideCenter->GetTipMsg(index));
    // A step that is to be tried again keeps the tip of its offer; the tip of an index is the one
    // for the target that comes after that step.
    if (success || m_GuideIndex != index) RefreshTipMsg(guideCenter->GetTipMsg(m_GuideIndex));
    co_return success;
}

void GuideView::SetIndex() {
    m_GuideIndex = engine::Prefs::Get<int>("TASKPROGRESS", 0);
}

void GuideView::RefreshTipMsg(const std::string& text) {
    if (text.empty()) return;
    // The text "Tap here_5" shows "Tap here" at placement 5. Without an underscore the whole text
    // is shown and the placement stays; a suffix that is not a number is cut off and also leaves
    // the placement alone.
    const std::size_t cut = text.find('_');
    if (cut != std::string::npos) {
        const std::string_view number = std::string_view(text).substr(cut + 1);
        int position = -1;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), position);
        if (error == std::errc()) SetPosition(position);
    }
    if (tipText) tipText->SetText(text.substr(0, cut));
}

void GuideView::SetPosition(int position) {
    if (position < 0 || position >= static_cast<int>(std::size(placements)) || !tipMsg) return;
    const Placement& p = placements[position];
    tipMsg->SetAnchors(p.anchor, p.anchor);
    tipMsg->SetPivot(p.pivot);
    tipMsg->SetPosition(p.position);
    // Remembered so that the owner can work from the intended place after the bubble has been
    // shifted to fit the screen.
    tipBase = p.position;
}

void GuideView::ChangeGuideBtn_Interactable(bool on) {
    if (guideBtn) {
        guideBtn->SetInteractable(on);
        // A locked button is not there for taps at all: they land on the dim below it.
        for (const auto& component : guideBtn->GetNode().Components())
            if (dynamic_cast<engine::PointerHandler*>(component.get())) component->SetEnabled(on);
    }
    // The image has to let input through as well, or it would still catch the taps meant for the
    // dim.
    if (guideImg) guideImg->SetBlocksInput(on);
    // Only locking touches the guide tips; unlocking does not bring them back. The owner is null
    // until Init has run.
    if (!on && owner) owner->HideGuideTips();
}

bool GuideView::Interactable() const {
    return guideBtn && guideBtn->Interactable();
}

void GuideView::ClearTipMsg(int value) {
    // 1 shows the bubble and unlocks the button, 0 hides it and locks the button.
    if (tipGroup) tipGroup->alpha = static_cast<float>(value);
    ChangeGuideBtn_Interactable(value == 1);
}

void GuideView::OnTipMsg(const MsgArgs& args) {
    if (args.empty()) return;
    // The cast gives null for another type, so the message is ignored unless its first argument is
    // exactly a std::string; a plain character pointer does not count.
    if (const auto* text = std::any_cast<std::string>(&args[0])) RefreshTipMsg(*text);
}

void GuideView::OnTipText(const MsgArgs& args) {
    if (args.empty()) return;
    // Likewise only an int is taken; a bool or a float changes nothing.
    if (const auto* value = std::any_cast<int>(&args[0])) ClearTipMsg(*value);
}
