#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/DeviceInfo.h"
#include "platform/DeviceIDHelper.h"
#include "server/ClientStoredServerData.h"
#include "standin/android/DeviceIdentity.h"
#include "tests/platform/AndroidFixture.h"

namespace {

class DeviceIDHelperTest : public AndroidFixture {
protected:
    struct Outcome {
        int calls = 0;
        std::optional<std::string> error;
        std::vector<std::string> ids;
    };
    /// Reads the ids as the launch does and runs `seconds` of frames.
    Outcome Read(float seconds) {
        // Shared with the callback, which can still run after this function has returned: in the
        // permission test the answer comes only later. The caller gets a copy, so a late callback
        // does not change an Outcome already returned.
        auto outcome = std::make_shared<Outcome>();
        DeviceIDHelper::Inst()->getDeviceID([outcome](const auto& error, const auto& ids) {
            ++outcome->calls;
            outcome->error = error;
            outcome->ids = ids;
        });
        RunFor(seconds);
        return *outcome;
    }
};

TEST_F(DeviceIDHelperTest, IdsComeFromThePhoneAndStayTheSameInOneDataFolder) {
    Install();
    const Outcome first = Read(0.2f);
    const standin::android::DeviceIdentity phone = standin::android::LoadOrInventIdentity(folder.Path());
    ASSERT_EQ(first.calls, 1);
    EXPECT_FALSE(first.error);
    EXPECT_EQ(first.ids, std::vector<std::string>{phone.oaid});
    EXPECT_EQ(EquipmentParametersData::Oaid(), phone.oaid);
    EXPECT_EQ(EquipmentParametersData::Meid(), phone.meid);
    EXPECT_EQ(EquipmentParametersData::Imei1(), phone.imei1);
    EXPECT_EQ(EquipmentParametersData::Imei2(), phone.imei2);
    EXPECT_EQ(phone.imei1.size(), 15u);
    // The two must differ, or the checks above could not tell a swap of the two IMEIs.
    EXPECT_NE(phone.imei1, phone.imei2);

    // Another run in the same folder is the same phone; another folder is another phone.
    standin::android::Install({.dataDir = folder.Path()});
    EXPECT_EQ(standin::android::LoadOrInventIdentity(folder.Path()).meid, phone.meid);
    TempFolder other;
    const auto stranger = standin::android::LoadOrInventIdentity(other.Path());
    EXPECT_NE(stranger.oaid, phone.oaid);
    EXPECT_NE(stranger.mac, phone.mac);

    // A damaged record is replaced by a new phone rather than stopping the game.
    std::ofstream(other.Path() / "standin-phone.json") << "{ not json";
    // Only the presence of an id is checked, since the values of a newly invented phone cannot be
    // known beforehand.
    EXPECT_FALSE(standin::android::LoadOrInventIdentity(other.Path()).oaid.empty());

    DeviceIDHelper::ReadChannels(
        engine::Bridge::Call(AndroidBridge::getActInstance(), "getApplicationContext").Object());
    DeviceIDHelper::ReadMac();
    EXPECT_EQ(ChanelsData::channel(), "standin");
    // The last Install pointed at the first folder, so the expected address is that of `phone`,
    // although `other` has had identities of its own since.
    EXPECT_EQ(EquipmentParametersData::Mac(), phone.mac);
}

// The ids are read once the player has answered the phone's dialog, not before: allowed, the phone's
// MEID and IMEIs; declined, none of them, though the OAID still comes. No answer at all ends the wait
// after 30 s with its error.
TEST_F(DeviceIDHelperTest, TheIdsWaitForThePlayersAnswerAndADeclinedPermissionGivesNone) {
    const std::string permission = AndroidBridge::phoneStatePermission;
    for (const bool allows : {true, false}) {
        SCOPED_TRACE(allows);
        // Without its record the folder gets a new phone, so the OAID expected in the second pass
        // cannot be met by the one left from the first.
        std::filesystem::remove(folder / "standin-phone.json");
        Install();
        const auto phone = standin::android::LoadOrInventIdentity(folder.Path());
        // A dialog that stays open until the test answers for the player.
        standin::android::SetOverlay("RequestUserPermission", [](const engine::BridgeArgs& args) {
            // Records the request and returns without an answer, which leaves the wait open until
            // AnswerPermission below.
            standin::android::AskPermission(std::get<std::string>(args.at(0)));
            return engine::BridgeValue{};
        });
        // Emptied so that the check after one second proves nothing was read while the dialog was
        // open.
        EquipmentParametersData::SetMeid("");
        const Outcome asking = Read(1.0f);
        EXPECT_EQ(asking.calls, 0);
        EXPECT_EQ(EquipmentParametersData::Meid(), "");
        standin::android::AnswerPermission(permission, allows);
        RunFor(0.2f);
        EXPECT_EQ(EquipmentParametersData::Meid(), allows ? phone.meid : "");
        EXPECT_EQ(EquipmentParametersData::Imei1(), allows ? phone.imei1 : "");
        EXPECT_EQ(EquipmentParametersData::Imei2(), allows ? phone.imei2 : "");
        EXPECT_EQ(EquipmentParametersData::Oaid(), phone.oaid);
    }
    // The last pass's overlay is still in place, so this request gets no answer either. The 30.5 s
    // run just past the limit, and the callback must come once, not once per frame.
    const Outcome unanswered = Read(30.5f);
    ASSERT_EQ(unanswered.calls, 1);
    EXPECT_EQ(unanswered.error, "wait permission timeout");
}

TEST_F(DeviceIDHelperTest, TheSystemLevelChoosesHowImeisAreRead) {
    // Levels on both sides of two borders: 25 reads the IMEIs through getDeviceId, 28 still gets
    // both but without that call, and 29 gets neither.
    const struct {
        int level;
        bool imeis;
    } cases[] = {{25, true}, {28, true}, {29, false}};
    for (const auto& entry : cases) {
        Install([&](auto& options) { options.sdkLevel = entry.level; });
        Read(0.2f);
        EXPECT_EQ(EquipmentParametersData::Imei1().empty(), !entry.imeis) << entry.level;
        EXPECT_EQ(EquipmentParametersData::Imei2().empty(), !entry.imeis) << entry.level;
        // The pass for 28 follows one that did use getDeviceId, so its check relies on Install
        // starting a fresh list of calls.
        const std::vector<std::string> calls = standin::android::Calls();
        const bool usedDeviceId = std::ranges::count(calls, "com.milktea.standin.Telephony.getDeviceId") > 0;
        EXPECT_EQ(usedDeviceId, entry.level < 26) << entry.level;
    }
}

TEST_F(DeviceIDHelperTest, WithoutAnOaidAnswerTheWaitEndsOnceAndALateAnswerIsIgnored) {
    // A value that must survive both the missing answer and the late one.
    EquipmentParametersData::SetOaid("kept-from-before");
    Install([](auto& options) { options.oaidAnswer = false; });
    // The first wait is still open when the second request starts. That second callback must then
    // come exactly once within 5.5 s, with an error and the engine's own id as the only entry.
    const Outcome early = Read(4.5f);
    EXPECT_EQ(early.calls, 0);
    auto outcome = std::make_shared<Outcome>();
    DeviceIDHelper::Inst()->getDeviceID([outcome](const auto& error, const auto& ids) {
        ++outcome->calls;
        outcome->error = error;
        outcome->ids = ids;
    });
    RunFor(5.5f);
    ASSERT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->error, "unknow error.");
    EXPECT_EQ(outcome->ids, std::vector<std::string>{engine::DeviceInfo::DeviceId()});
    // Sent after the wait has ended, so it must neither run the callback again nor replace the
    // stored OAID.
    engine::Bridge::SendMessage(androidReceiverNode, "onOAIDRecv", "late-oaid-value");
    RunFor(0.1f);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(EquipmentParametersData::Oaid(), "kept-from-before");
}

TEST_F(DeviceIDHelperTest, PluginErrorsAndShortAnswers) {
    // Four codes have a text of their own; any other, here 42, must fall back to the general one.
    const struct {
        int code;
        const char* error;
    } cases[] = {{1008611, "不支持的设备厂商"},
                 {1008612, "不支持的设备"},
                 {1008613, "加载配置文件出错"},
                 {1008615, "反射调用出错"},
                 {42, "unknow err."}};
    for (const auto& entry : cases) {
        Install([&](auto& options) { options.oaidResult = entry.code; });
        const Outcome outcome = Read(0.2f);
        EXPECT_EQ(outcome.error, entry.error) << entry.code;
        EXPECT_EQ(outcome.ids, std::vector<std::string>{engine::DeviceInfo::DeviceId()});
    }
    // A one-letter answer ends the wait but is not kept; the analytics OAID follows the same rule.
    Install([](auto& options) { options.oaidAnswer = false; });
    EquipmentParametersData::SetOaid("previous");
    auto outcome = std::make_shared<int>(0);
    DeviceIDHelper::Inst()->getDeviceID([outcome](const auto&, const auto&) { ++*outcome; });
    RunFor(0.1f);
    engine::Bridge::SendMessage(androidReceiverNode, "onOAIDRecv", "x");
    RunFor(0.1f);
    EXPECT_EQ(*outcome, 1);
    EXPECT_FALSE(DeviceIDHelperObject::Inst()->Waiting());
    DeviceIDHelper::TakeAnalyticsOaid("y");
    EXPECT_EQ(EquipmentParametersData::Oaid(), "previous");
    // Longer than one letter, so this one does replace "previous".
    DeviceIDHelper::TakeAnalyticsOaid("analytics-id");
    EXPECT_EQ(EquipmentParametersData::Oaid(), "analytics-id");
    // The layer missing altogether reaches the caller as an error, with the engine's id.
    standin::android::Uninstall();
    // Makes the next read look for the layer again instead of using what was cached while it was
    // installed.
    AndroidBridge::ResetCaches();
    const Outcome missing = Read(0.1f);
    EXPECT_EQ(missing.calls, 1);
    EXPECT_TRUE(missing.error);
}

}  // namespace
