#pragma once
// The set-up that screen tests share so that a screen can open without a phone: the sound opened on no
// device (voices keep time, nothing is heard) and a project record without advert placements, so that
// banners stay quiet.

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/SoundPlayer.h"
#include "framework/AudioManager.h"
#include "persistence/ProjectID.h"

inline void OpenQuietScreens() {
    ::setenv("SDL_AUDIODRIVER", "nosuchdevice", 1);
    engine::SoundPlayer::Open();
    AudioManager::Inst()->Init();
    ProjectIDUtil::SetLoader([](std::string_view, std::string_view) -> std::optional<std::string> {
        return R"({"channel":"test","bannerInfo":[]})";
    });
    ProjectIDUtil::SetReadIDType(ReadIDType::ASSET);
}
