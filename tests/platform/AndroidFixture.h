#pragma once
// A scene with the receiver node, the simulated phone layer in a fresh data folder, and messages
// connected, for tests of the game's side of the phone.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Scene.h"
#include "platform/AndroidBridge.h"
#include "platform/AndroidMessage.h"
#include "platform/AndroidProxies.h"
#include "server/ServerHooks.h"
#include "standin/android/AndroidStandIn.h"
#include "tests/support/TempFolder.h"

class AndroidFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::DataPaths::SetData(folder.Path());
        engine::Prefs::Open(folder.Path() / "prefs.json");
        engine::Messages::ConnectBridge();
        AndroidMessage::CreateReceiverNode();
    }
    void TearDown() override {
        standin::android::Uninstall();
        AndroidBridge::ResetCaches();
        AndroidProxies::ClearHandlers();
        AndroidMessage::onAuthorizeCode = nullptr;
        ServerHooksUtil::Hooks() = {};
        engine::Bridge::SetMessageSink({});
        engine::SceneManager::Reset();
    }
    /// Installs the layer with options changed by `change`.
    void Install(const std::function<void(standin::android::AndroidOptions&)>& change = {}) {
        standin::android::AndroidOptions options;
        options.dataDir = folder.Path();
        if (change) change(options);
        standin::android::Install(options);
    }
    static void RunFor(float seconds) {
        for (float done = 0; done < seconds; done += 0.05f) engine::Engine::Frame(0.05f);
    }

    TempFolder folder;
};
