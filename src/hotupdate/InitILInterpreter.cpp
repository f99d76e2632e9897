#include "hotupdate/InitILInterpreter.h"

#include <filesystem>

#include "engine/platform/DataPaths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "hotupdate/HotILViewUtil.h"
#include "hotupdate/HotUpdateSetting.h"

ENGINE_COMPONENT(InitILInterpreter);

namespace {

std::string& Address() {
    static std::string address = "http://127.0.0.1:8080/hot";
    return address;
}

}  // namespace

InitILInterpreter::InitILInterpreter() = default;
InitILInterpreter::~InitILInterpreter() = default;

void InitILInterpreter::Describe(engine::Fields& f) {
    f("button", button)("button1", button1)("ZipBtn", ZipBtn)("DelBtn", DelBtn)(
        "toggleDelCache", toggleDelCache)("toggleCache", toggleCache)("toggleLocal", toggleLocal)(
        "toggleRemote", toggleRemote)("toggleTExt", toggleTExt)("inputUri", inputUri)(
        "inputversion", inputversion)("slider", slider)("sliderText", sliderText)(
        "loadLocation", loadLocation)("startUpdateBtn", startUpdateBtn)("startUpdateText", startUpdateText)(
        "UpdateObj", UpdateObj);
}

void InitILInterpreter::SetDefaultAddress(std::string address) {
    Address() = std::move(address);
}

const std::string& InitILInterpreter::DefaultAddress() {
    return Address();
}

void InitILInterpreter::Start() {
    hotILViewUtil = std::make_unique<HotILViewUtil>();
    if (inputUri) inputUri->SetText(DefaultAddress());
    if (slider) slider->SetValue(0);
    if (button) {
        button->onClick.AddListener(
            [this] {
                if (started) return;
                started = true;
                button->SetInteractable(false);  // one start per run
                hotILViewUtil->InitGame(inputUri ? inputUri->GetText() : DefaultAddress(), slider.Get(),
                                        sliderText.Get(), {});
            },
            AsOwner());
    }
    if (DelBtn) DelBtn->onClick.AddListener([this] { DelCache(); }, AsOwner());
    const auto bind = [this](engine::Ref<engine::Toggle>& toggle, LoadType type, const char* label) {
        if (!toggle) return;
        toggle->onValueChanged.AddListener(
            [this, type, label](bool on) {
                if (on) Choose(type, label);
            },
            AsOwner());
    };
    bind(toggleLocal, LoadType::Resources, labelLocal);
    bind(toggleCache, LoadType::ABRes, labelCache);
    bind(toggleRemote, LoadType::ABRes, labelRemote);
    if (toggleCache) toggleCache->SetIsOn(false);
    if (toggleLocal) {
        toggleLocal->SetIsOn(true);
        Choose(LoadType::Resources, labelLocal);
    }
    Global::loadLocation = loadLocation;
}

void InitILInterpreter::Choose(LoadType type, const char* label) {
    Global::loadType = type;
    if (toggleTExt) toggleTExt->SetText(label);
}

void InitILInterpreter::DelCache() {
    const bool allowed = toggleDelCache && toggleDelCache->IsOn();
    std::error_code code;
    const std::filesystem::path res = HotUpdateSetting::localDir();
    if (allowed && std::filesystem::exists(res, code)) {
        Log::CI("A83131", "删除原来的 Android 文件夹");
        std::filesystem::remove_all(res, code);
        Log::CI("A83131", "删除成功");
    }
    const std::filesystem::path dll = engine::DataPaths::Data() / "DLL";
    if (allowed && std::filesystem::exists(dll, code)) {
        Log::CI("A83131", "删除原来的 DLL 文件夹");
        std::filesystem::remove_all(dll, code);
        Log::CI("A83131", "删除成功");
    }
}
