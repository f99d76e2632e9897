#pragma once
// Stand-in for the run-time registry until the framework's own version lands: only the switches the
// services here read.

#include <string>

#include "engine/render/Camera.h"

enum class LoadType { Resources = 0, ABRes = 1, DateBase = 2 };
enum class DevelopType { Debug = 0, Release = 1, NoNet = 2 };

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
