#pragma once
// A fresh data folder for one hot-update test, the cache as bundle folder, a loopback server for
// the update files, and everything the hot path keeps between calls cleared at the end.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ZipWriter.h"
#include "engine/platform/DataPaths.h"
#include "engine/scene/Scene.h"
#include "framework/Global.h"
#include "hotupdate/HotFileManager.h"
#include "hotupdate/HotResourcesDown.h"
#include "hotupdate/HotUpdateSetting.h"
#include "hotupdate/HotUtil.h"
#include "tests/server/LoopbackHttp.h"
#include "tests/support/TempFolder.h"

class HotFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::DataPaths::SetData(folder / "data");
        std::filesystem::create_directories(folder / "data");
        Global::loadLocation = LoadLocation::Cache;
        Global::hotUpdateSetting = std::make_shared<HotUpdateSetting>();
        HotResourcesDown::ClearBundles(false);
        HotResourcesDown::ResetChain();
        HotFileManager::Inst()->Clear();
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        HotResourcesDown::ClearBundles(false);
        HotResourcesDown::ResetChain();
        HotFileManager::Inst()->Clear();
        HotUtil::SetBaseURL_Res("");
        Global::hotUpdateSetting.reset();
        Global::loadLocation = LoadLocation::Streaming;
    }

    std::filesystem::path Data() const { return folder / "data"; }

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    static void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    /// A zip file of these entries.
    static std::string ZipBytes(const std::vector<std::pair<std::string, std::string>>& entries,
                                const std::filesystem::path& scratch) {
        ZipWriter writer(scratch);
        for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
        std::string error;
        EXPECT_TRUE(writer.Close(error)) << error;
        return ReadFile(scratch);
    }

    TempFolder folder;
};
