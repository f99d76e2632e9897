/*
 * Runs a text through the DES layer and back on two button presses, and computes MD5 sums of
 * packaged files. Start loads the text and connects the buttons; Fun1 leaves its cipher text in
 * desStr, where Fun2 picks it up.
 */
#include "persistence/MD5Test.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/DataPaths.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/LoadManager.h"
#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"

ENGINE_COMPONENT(MD5Test);

void MD5Test::Describe(engine::Fields& f) {
    f("Button1", Button1)("Button2", Button2)("text1", text1)("text2", text2)("fileName", fileName)(
        "testSting", testSting);
}

void MD5Test::Start() {
    // If the table does not load, task stays empty and the buttons are still connected.
    if (const auto table = LoadManager::Inst()->Load<TextAsset>("Data/task")) task = table->text;
    if (Button1) Button1->onClick.AddListener([this] { Fun1(); }, AsOwner());
    if (Button2) Button2->onClick.AddListener([this] { Fun2(); }, AsOwner());
}

void MD5Test::Fun1() {
    desStr = DESEncryption::DESEncrypt(task, GlobalGameData::Settings().testKey, true);
    engine::LogInfo("{}", desStr);
    if (text1) text1->SetText(desStr);
}

void MD5Test::Fun2() {
    // Needs Fun1 to have run: before that desStr is still empty.
    desDStr = DESEncryption::DESDnScript(desStr, GlobalGameData::Settings().testKey);
    engine::LogInfo("{}", desDStr);
    if (text2) text2->SetText(desDStr);
}

void MD5Test::PaseFile(const std::string& name) {
    const auto file = engine::DataPaths::Packaged() / name;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Only the empty file is made on this call; the sum is written by a later one. For "1.txt"
        // it goes to "md5_1.txt".
        const std::ofstream created(file, std::ios::binary);  // an empty file, to be measured next time
        return;
    }
    const std::string md5 = GetMd5FromStream(in);
    std::ofstream(engine::DataPaths::Packaged() / ("md5_" + name), std::ios::binary) << md5;
    engine::LogInfo("<color=#ff0000> 保存 </color>");
}

std::string MD5Test::GetMd5FromBytes(Crypto::ByteView bytes) {
    std::string hex = Crypto::ToHex(Crypto::Md5(bytes), false);
    engine::LogInfo("{}", hex);
    return hex;
}

std::string MD5Test::GetMd5FromStream(std::istream& stream) {
    // Reads from the stream's current position to its end, holding everything in memory.
    const std::string content{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return GetMd5FromBytes(Crypto::AsBytes(content));
}
