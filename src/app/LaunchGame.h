#pragma once
// The first scene's launch: copies the launch record into Global, asks the phone's layer for the
// channel and device data, wires its callbacks and the adverts, makes the persistent receiver of the
// phone's messages, starts the life cycle and hands over to GameInit. It runs once, when the scene
// starts. A failed configuration request is shown on the title screen, whose button then asks again.

#include <memory>
#include <optional>
#include <string>

#include "app/TitleScreen.h"
#include "engine/scene/Component.h"
#include "engine/scene/MessageReceiver.h"
#include "framework/LaunchConfig.h"

namespace app {

class GameInit;

class LaunchGame : public engine::Component, public engine::MessageReceiver {
public:
    static constexpr const char* receiverName = "ReceivingAndroidMessagesObj";

    /// The record the program read before the scene was made; it replaces the scene's own values.
    static void SetRecord(const GameConfig& record);

    void Describe(engine::Fields& f) override { f("title", title); }

    /// The phone's message with the analytics SDK's OAID; ids of one character or less are ignored.
    void GetUMOaid(const std::string& id);
    /// Asks the phone's layer for the channel and device data again.
    void InitQDSDK();

    bool OnMessage(const std::string& method, const std::string& text) override;

    const std::shared_ptr<GameInit>& Init() const { return gameInit; }

protected:
    /// The launch runs on the scene's first frame, once every node of the scene is awake.
    void Start() override;

private:
    void InitRecord();
    void LaunchGameCallAndroidApiGetSomething();
    void InitAsObjCall();
    void StartGameInit();

    engine::Ref<LaunchConfig> configBehaviour;
    engine::Ref<TitleScreen> title;
    std::shared_ptr<GameInit> gameInit;
};

}  // namespace app
