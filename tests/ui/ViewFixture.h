#pragma once
// A fresh assets folder for view tests: the real canvas, kit and styles, sprites baked by the build,
// and test screens written by each test. Error lines are collected; the clock is frozen so that
// wall-clock waits move only with the frames the test runs.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "tests/support/TempFolder.h"

class ViewFixture : public testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path baked = engine::Assets::Path("assets");
        fs::create_directories(root / "assets/UI");
        for (const char* folder : {"Sprite", "Styles", "UI/Kit"})
            fs::create_symlink(baked / folder, root / "assets" / folder);
        fs::create_symlink(baked / "UI/Canvas.node.json", root / "assets/UI/Canvas.node.json");
        engine::Assets::SetRoot(root.Path());
        engine::Templates::ClearCache();
        engine::Clock::Freeze(1'700'000'000);
        engine::EngineLog::SetCallback(
            [this](engine::LogType type, const std::string& message, const std::string&) {
                if (type == engine::LogType::Error) errors.push_back(message);
            });
    }
    void TearDown() override {
        engine::EngineLog::SetCallback({});
        engine::SceneManager::Reset();
        engine::Clock::Release();
    }

    /// Links baked assets into the test's folder by their paths under assets/ ("UI/TOP_UI", "Audio",
    /// or one file). What is linked is the build's own: a test writes nothing into it.
    void LinkBaked(std::initializer_list<const char*> paths) {
        const std::filesystem::path baked =
            std::filesystem::read_symlink(root / "assets/UI/Kit").parent_path().parent_path();
        for (const char* path : paths) {
            const std::filesystem::path link = root / "assets" / path;
            std::filesystem::create_directories(link.parent_path());
            std::filesystem::create_symlink(baked / path, link);
        }
    }

    /// Writes assets/<path>.node.json.
    void Write(const std::string& path, const std::string& json) {
        const std::filesystem::path file = root / ("assets/" + path + ".node.json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    /// Runs frames of 1/60 s, moving the frozen wall clock along with them.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) {
            engine::Clock::Advance(frame);
            engine::Engine::Frame(frame, false);
        }
    }
    std::vector<std::string> Errors() {
        engine::EngineLog::Flush();
        return errors;
    }
    bool Logged(const std::string& part) {
        for (const std::string& line : Errors())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempFolder root;
    std::vector<std::string> errors;
};
