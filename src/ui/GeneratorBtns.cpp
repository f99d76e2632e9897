/*
 * Fills a pop-up window with buttons cloned from a template, one for each ButtonsData entry, and
 * gives each its look, label and click action by type. The clones live in one pool shared by all
 * generators and are reused by later pop-ups. An inactive button counts as free, so
 * RemoveBtnListener has to run between two fillings; otherwise the old buttons stay visible and
 * new clones join them.
 */
#include "ui/GeneratorBtns.h"

#include <any>

#include "engine/platform/OpenUrl.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "framework/DebugExtend.h"
#include "framework/ExtendUtil.h"
#include "ui/PopUpHooks.h"
#include "ui/PopUpWin.h"
#include "ui/UIManager.h"

namespace {

/// The kit's look of a pop-up button: its sprites at rest, pressed and disabled, and its label's outline.
struct ButtonLook {
    std::string_view normal, pressed, disabled;
    engine::Color outline;
};
/// "button-green" of the kit, the window's template button: going on and web pages.
constexpr ButtonLook greenLook{"Kit/BtnGreen", "Kit/BtnGreenPressed", "Kit/BtnGreenDisabled",
                               engine::Color::Hex(0x4E7A35)};
/// "button-red" of the kit: quitting the game stands out from the rest.
constexpr ButtonLook redLook{"Kit/BtnRed", "Kit/BtnRedPressed", "Kit/BtnRedDisabled",
                             engine::Color::Hex(0x9E231B)};
constexpr float labelOutline = 3;  // canvas units, as in the template

/// Pooled buttons change their kind from one pop-up to the next, so each bind sets the look anew.
void SetLook(ButtonsData& data, const ButtonLook& look) {
    if (engine::Button* button = data.button.Get())
        button->SetSprites(engine::Sprites::Get(look.normal), engine::Sprites::Get(look.pressed),
                           engine::Sprites::Get(look.disabled));
    if (engine::Text* label = data.buttonText.Get()) label->SetOutline(labelOutline, look.outline);
}

// Holds references, not ownership: a button destroyed with its window leaves an empty entry, which
// Pool skips and GetButtonItem erases.
std::vector<engine::Ref<engine::Node>>& Buttons() {
    static std::vector<engine::Ref<engine::Node>> m_Buttons;
    return m_Buttons;
}

}  // namespace

// Keeps only the address of the list, so the list must outlive the generator; GeneratorAllBtn
// writes the button and label into its entries.
GeneratorBtns::GeneratorBtns(std::vector<ButtonsData>& buttonsDatas) : m_buttonsDatas(&buttonsDatas) {}

std::vector<engine::Node*> GeneratorBtns::Pool() {
    std::vector<engine::Node*> live;
    for (const auto& button : Buttons())
        if (button) live.push_back(button.Get());
    return live;
}

engine::Node& GeneratorBtns::GetButtonItem(engine::Node& btnItem, engine::Node& parent) {
    auto& pool = Buttons();
    std::erase_if(pool,
                  [](const engine::Ref<engine::Node>& button) { return !button; });  // its window is gone
    // Only a button under the same parent will do, as one from another window would appear there.
    // The test reads through each reference unchecked, which relies on the erase above.
    for (const auto& button : pool)
        if (!button->ActiveSelf() && button->Parent() == &parent) return *button;
    engine::Node& copy = engine::Templates::Clone(btnItem, parent);
    // A clone starts out hidden like any free button, and GeneratorAllBtn shows it once it has an
    // action.
    copy.SetActive(false);
    pool.emplace_back(&copy);
    return copy;
}

void GeneratorBtns::GeneratorAllBtn(engine::Node& btnItem, engine::Node& parent) {
    for (ButtonsData& data : *m_buttonsDatas) {
        engine::Node& button = GetButtonItem(btnItem, parent);
        data.button = button.GetComponent<engine::Button>();
        engine::Node* label = button.Find("BtnText");
        data.buttonText = label ? label->GetComponent<engine::Text>() : nullptr;
        // Showing the button also marks it as taken for the next entry. With an exit entry, an
        // unknown type and a game entry, the unknown one's button stays hidden and the game entry
        // gets it.
        const bool bound = data.button && BindButtonFunction(data);
        button.SetActive(bound);
    }
}

bool GeneratorBtns::BindButtonFunction(ButtonsData& buttonsData) {
    if (buttonsData.type == PopUpConstDataType::ExitBtn) {
        SetLook(buttonsData, redLook);
        // The callback is copied as it stands now, so it must be set before the buttons are
        // generated. It runs before the quit.
        buttonsData.AddClickListener(
            [exit = m_exitCallBack] {
                if (exit) exit();
                PopUpHooks::QuitApplication();
            },
            buttonsData.content);
        return true;
    }
    if (buttonsData.type == PopUpConstDataType::GameBtn) {
        SetLook(buttonsData, greenLook);
        buttonsData.AddClickListener(
            [goOn = m_goonCallBack] {
                if (goOn) goOn();
                // The path is read at the click, not at binding, and after the callback; when it
                // is empty nothing is hidden.
                if (!PopUpWin::PopUpWinPath.empty())
                    UIManager::Inst()->HideView(PopUpWin::PopUpWinPath, std::any());
            },
            buttonsData.content);
        return true;
    }
    if (buttonsData.type == PopUpConstDataType::UrlBtn) {
        SetLook(buttonsData, greenLook);
        // The content holds both parts of the link: the label becomes the button's text and the
        // address is opened by the click.
        const HyperLinkMgr::LinkText link = HyperLinkMgr::LinkOf(buttonsData.content);
        buttonsData.AddClickListener(
            [address = link.address] {
                // Checked at the click, so a button with another kind of address is still shown
                // but only logs when pressed.
                if (!engine::IsWebAddress(address)) {
                    Log::E(fmt::format(
                        "a pop-up button's address is not an http or https address and is ignored: {}",
                        address));
                    return;
                }
                engine::OpenUrl(address);
            },
            link.label);
        return true;
    }
    Log::E("类型错误 ********** " + buttonsData.type + " ");
    buttonsData.NoBtnType();
    // Makes GeneratorAllBtn leave the button hidden.
    return false;
}

// Clears the whole pool, whichever window or generator the buttons came from, so that a reused
// button does not also run its former action.
void GeneratorBtns::RemoveBtnListener() {
    for (engine::Node* button : Pool()) {
        if (auto* target = button->GetComponent<engine::Button>()) ExtendUtil::RemoveAllButtonAction(*target);
        button->SetActive(false);
    }
}
