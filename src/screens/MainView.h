#pragma once
// The login screen ("UI/BASE_UI/MainView"), the first screen of a run: the shop front with the
// WeChat login button for a new player, two id fields in free-login mode, and nothing to tap for a
// returning player, who is logged in at once. When that login finally fails, a notice says so and
// offers to try again. The view data is a bool: true when no user id or token is stored.

#include <any>
#include <string_view>

#include "engine/core/Object.h"
#include "screens/MainViewUtil.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class MainView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/BASE_UI/MainView";

protected:
    void InitChild() override;
    void Show(const std::any& data) override;

private:
    void OnLoginTap();
    void ShowRetry(bool show);

    engine::Ref<engine::Button> Login;
    engine::Ref<engine::InputField> inputField1;
    engine::Ref<engine::InputField> inputField2;
    engine::Ref<engine::Node> retry;  // the failed-login notice with its button
    MainViewUtil mainViewUtil;
    bool notHaveClientData = true;
};
