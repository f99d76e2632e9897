#pragma once
// A developer's check screen for the ciphers: one button enciphers the task table with the test key,
// the other deciphers it again, and a packaged file's MD5 can be written beside it.

#include <istream>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "persistence/Crypto.h"

class MD5Test : public engine::Component {
public:
    engine::Ref<engine::Button> Button1;
    engine::Ref<engine::Button> Button2;
    engine::Ref<engine::Text> text1;
    engine::Ref<engine::Text> text2;
    std::string task;
    std::string desStr;
    std::string desDStr;
    std::string fileName = "1.txt";
    std::string testSting = "this is test string";

    void Describe(engine::Fields& f) override;

    void Fun1();
    void Fun2();
    /// Writes the MD5 of the packaged file `name` to "md5_" + name; creates the file when it is missing.
    void PaseFile(const std::string& name);
    /// Lower-case hex MD5 of the bytes, also logged.
    static std::string GetMd5FromBytes(Crypto::ByteView bytes);
    static std::string GetMd5FromStream(std::istream& stream);

protected:
    void Start() override;
};
