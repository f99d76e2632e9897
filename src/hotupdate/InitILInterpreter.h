#pragma once
// The developer boot screen of the hot path: where resources come from (the built-in ones, the
// cache, or the update server), the update server's address, a switch and a button that delete the
// downloaded cache, and the start button with the progress bar of the whole sequence.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/AppEnums.h"

class HotILViewUtil;

class InitILInterpreter : public engine::Component {
public:
    static constexpr const char* labelLocal = "加载本地";
    static constexpr const char* labelCache = "加载本地缓存";
    static constexpr const char* labelRemote = "加载远端";

    InitILInterpreter();
    ~InitILInterpreter() override;

    void Describe(engine::Fields& f) override;
    /// The address the screen offers first: the stand-in server's hot-update files.
    static void SetDefaultAddress(std::string address);
    static const std::string& DefaultAddress();
    /// Deletes the downloaded cache and the old assembly folder, when the switch allows it.
    void DelCache();

    engine::Ref<engine::Button> button, button1, ZipBtn, DelBtn, startUpdateBtn;
    engine::Ref<engine::Toggle> toggleDelCache, toggleCache, toggleLocal, toggleRemote;
    engine::Ref<engine::Text> toggleTExt, sliderText, startUpdateText;
    engine::Ref<engine::InputField> inputUri, inputversion;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Node> UpdateObj;
    LoadLocation loadLocation = LoadLocation::Cache;

protected:
    void Start() override;

private:
    void Choose(LoadType type, const char* label);

    std::unique_ptr<HotILViewUtil> hotILViewUtil;
    bool started = false;
};
