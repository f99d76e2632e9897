#include "framework/Global.h"

#include "engine/render/Camera.h"

namespace Global {

namespace {

bool requestWeb = false;
engine::Ref<engine::Camera> camera;
engine::Ref<engine::Camera> ui_camera;
std::function<engine::Camera*()> uiCameraFinder;

}  // namespace

bool RequestWeb() {
    return requestWeb;
}

void SetRequestWeb(bool value) {
    requestWeb = value;
}

engine::Camera* Camera() {
    if (!camera) camera = engine::Camera::Main();
    return camera.Get();
}

engine::Camera* UICamera() {
    if (!ui_camera) {
        if (uiCameraFinder) {
            ui_camera = uiCameraFinder();
        } else {
            for (engine::Camera* each : engine::Camera::All())
                if (each->drawsCanvases) {
                    ui_camera = each;
                    break;
                }
        }
    }
    return ui_camera.Get();
}

void SetUICameraFinder(std::function<engine::Camera*()> finder) {
    uiCameraFinder = std::move(finder);
    ui_camera = nullptr;
}

}  // namespace Global

Develop::Develop(int developType) {
    if (developType == static_cast<int>(DevelopType::Release)) Global::ShowFPS = false;
    Global::DevolopType = developType;
}
