#pragma once
// Stand-in for the run-time registry until the framework's own version lands: only the switches the
// services here read.

#include <string>

#include "engine/render/Camera.h"
#include "model/AppEnums.h"

namespace Global {

inline std::string version_Game;
inline int DevolopType = 0;
inline LoadType loadType = LoadType::Resources;
inline bool ShowFPS = false;

inline engine::Camera* Camera() {
    return engine::Camera::Main();
}
inline engine::Camera* UICamera() {
    for (engine::Camera* camera : engine::Camera::All())
        if (camera->drawsCanvases) return camera;
    return nullptr;
}

}  // namespace Global
