// Every input the game takes from outside, mutated at random from a good sample: the save, the
// preferences, the server's answers (their cipher and their envelopes), web pages, update archives,
// resource bundles and socket frames. Each reader must end with a value or a clear error, never a
// crash, an exception of the wrong kind or a hang. The mutations are seeded; MILKTEA_FUZZ_ROUNDS sets
// how many each input gets (a long run under the sanitizers is in docs/robustness.md).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZipWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "hotupdate/Bundle.h"
#include "hotupdate/ZipHelper.h"
#include "model/AccountRecords.h"
#include "model/GameConfigSheet.h"
#include "model/UserData.h"
#include "model/UserInfoSheet.h"
#include "model/WithdrawalRecords.h"
#include "persistence/Ciphers.h"
#include "persistence/DataManager.h"
#include "persistence/DataSaveUtil.h"
#include "persistence/GlobalGameData.h"
#include "persistence/JsonSaveData.h"
#include "server/DataBaseAll.h"
#include "server/socket/HandlerCenter.h"
#include "server/socket/SocketClient.h"
#include "tests/persistence/TestSettings.h"
#include "tests/support/TempFolder.h"
#include "ui/WebPage.h"

namespace {

// Unset gives 150 rounds. Text that is no number reads as 0 in atoi, so "abc", "0" and "-5" all
// give one round, and no input is skipped altogether.
int Rounds() {
    const char* rounds = std::getenv("MILKTEA_FUZZ_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 150;
}

/// One to four random edits: a flipped bit, a cut, inserted bytes, a huge number in text, a huge
/// little-endian length over four bytes, or a slice repeated.
std::string Mutate(std::string text, std::mt19937& chance) {
    // Gives 0 to n - 1, and 0 for n = 0, which avoids a division by zero once an earlier edit has
    // emptied the text.
    const auto below = [&](std::size_t n) { return n == 0 ? 0 : chance() % n; };
    // Values just past common limits: -2147483649 is one below the smallest 32-bit integer,
    // 18446744073709551616 is 2 to the power 64, and 1e400 is too large for a double. The rest try
    // a wrong type, deep nesting and an escaped zero character.
    static const char* const numbers[] = {"99999999999999999999999", "-1",   "1e400",    "-2147483649",
                                          "18446744073709551616",    "null", "[[[[[[[[", "\"\\u0000\""};
    const int edits = 1 + static_cast<int>(below(4));
    for (int e = 0; e < edits; ++e) {
        // The end itself is a possible place, so an insertion can append, and a cut there changes
        // nothing.
        const std::size_t at = below(text.size() + 1);
        switch (below(6)) {
            case 0:
                if (!text.empty()) text[below(text.size())] ^= static_cast<char>(1u << below(8));
                break;
            // Keeps the first `at` bytes. With `at` 0 nothing is left, so the other edits must all
            // cope with an empty text.
            case 1: text.resize(at); break;
            case 2: {
                std::string bytes(1 + below(16), '\0');
                for (char& byte : bytes) byte = static_cast<char>(chance());
                text.insert(at, bytes);
                break;
            }
            case 3: text.insert(at, numbers[below(std::size(numbers))]); break;
            case 4: {
                // Read as signed 32-bit numbers, 0xFFFFFFFF is -1 and 0x80000000 the lowest value.
                // The small 3 is less than the four command bytes that a socket frame's length
                // must count.
                static const std::uint32_t lengths[] = {0x7FFFFFFF, 0xFFFFFFFF, 0x00FFFFFF, 0x80000000, 3};
                const std::uint32_t length = lengths[below(std::size(lengths))];
                // The four bytes must fit: with 10 bytes of text the offset is 0 to 6, and 6
                // overwrites the last four. A text shorter than four bytes is written from its
                // start and grows to four.
                const std::size_t where = text.size() < 4 ? 0 : below(text.size() - 3);
                text.resize(std::max(text.size(), where + 4));
                for (int b = 0; b < 4; ++b) text[where + b] = static_cast<char>((length >> (8 * b)) & 0xFF);
                break;
            }
            default: {
                // The slice begins at `at` and stays shorter than both what remains and 64 bytes.
                // With 100 bytes and `at` 90 it has at most 9; at the very end it has none and the
                // text stays as it is.
                const std::size_t count =
                    below(std::min<std::size_t>(text.size() - std::min(at, text.size()), 64));
                text.insert(at, text.substr(at, count));
                break;
            }
        }
    }
    return text;
}

/// Runs `read` on `rounds` mutations of `sample`; a round that takes over five seconds is a hang.
template <class Read>
void Fuzz(const std::string& sample, unsigned seed, Read read) {
    // A fixed seed gives the same mutations in the same order, so the round and seed in a failure
    // message are enough to get the input again. Asking for more rounds only adds to the end of
    // the sequence.
    std::mt19937 chance(seed);
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        const std::string mutated = Mutate(sample, chance);
        const auto start = std::chrono::steady_clock::now();
        read(mutated);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A failed assertion leaves only Fuzz; the test that called it goes on with its next
        // sample.
        ASSERT_LT(seconds, 5.0) << "round " << round << " of seed " << seed;
    }
}

// Binary mode keeps the mutated bytes exact. The temporary stream closes at the end of the
// statement, so the reader that follows sees the complete file.
void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Mixes bare numbers, numbers in strings, a null and maps keyed by ids, so that the edits reach
// several kinds of field.
constexpr const char* userRecord =
    R"({"gDaySmallRed":0,"gSignInDay":2,"gSignInTime":"1798570202","todayLogined":1,)"
    R"("gDailyTaskReceiveArr":{"10001":0,"20001":1},"gDailyTaskProgressArr":{"10001":1,"20001":2},)"
    R"("gDailyTaskProgressBtn":{"0":1,"1":1},"TaskProgress":"0.25","gMainTaskProgress":1,)"
    R"("LoginTime":"1798570202","quitTime":null,"GuideTaskType":2,"CompleteAmount":7,)"
    R"("gSkillLevel":{"1":0,"2":3},"gcharacterData":{"0":"0","1":"4"},"serverCharacterID":-1})";

// Quiet logs: thousands of rounds each log an error, which is the point, not worth reading.
class MutatedInputs : public testing::Test {
protected:
    // The settings and the data folder come first, because the tests ask DataSaveUtil for its path
    // and write there. Both the folder and the preferences lie in the test's own temporary folder.
    void SetUp() override {
        engine::EngineLog::SetEnabled(false);
        GlobalGameData::Use(TestSettings());
        engine::DataPaths::SetData(folder / "data");
        std::filesystem::create_directories(folder / "data");
        engine::Prefs::Open(folder / "prefs.json");
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        // The switch is static and would otherwise silence the tests that run after these.
        engine::EngineLog::SetEnabled(true);
    }
    TempFolder folder;
};

TEST_F(MutatedInputs, SavesAndPreferencesReadAsARecordOrNothing) {
    const std::filesystem::path save = DataSaveUtil::DataPath();
    ASSERT_EQ(JsonSaveData().SaveData(save, userRecord), SaveOutcome::Written);
    const std::string sealed = ReadFile(save);
    int records = 0;
    Fuzz(sealed, 1, [&](const std::string& bytes) {
        // The folder is emptied each round, so a file left by an earlier round cannot supply the
        // record.
        std::filesystem::remove_all(save.parent_path());
        std::filesystem::create_directories(save.parent_path());
        WriteFile(save, bytes);
        records += DataManager::Instance().ReadUserData().has_value();
    });
    // The sealed record's plain JSON, mutated before sealing: a good seal around a bad record.
    Fuzz(userRecord, 2, [&](const std::string& json) {
        // Sealing comes after the mutation, so the damage gets past the seal and reaches the JSON
        // reader, which the first run seldom allows.
        WriteFile(save, JsonSaveData::Seal(json));
        records += DataManager::Instance().ReadUserData().has_value();
    });
    EXPECT_GT(records, 0);  // some mutations are harmless; the reader is not simply refusing all

    const std::filesystem::path prefs = folder / "prefs.json";
    engine::Prefs::Set("volume", 0.5f);
    engine::Prefs::Set("name", "奶茶");
    engine::Prefs::Set("count", 3);
    ASSERT_TRUE(engine::Prefs::Save());
    Fuzz(ReadFile(prefs), 3, [&](const std::string& bytes) {
        WriteFile(prefs, bytes);
        // Opening a damaged file must still leave usable preferences: the value set next has to
        // read back as 4, whatever the file held under that name.
        engine::Prefs::Open(prefs);
        (void)engine::Prefs::Get("volume", 1.0f);
        (void)engine::Prefs::Get("name", "");
        (void)engine::Prefs::Get("count", 0);
        engine::Prefs::Set("count", 4);
        EXPECT_EQ(engine::Prefs::Get("count", 0), 4);
    });
}

TEST_F(MutatedInputs, ServerAnswersAreDecipheredAndReadOrRefused) {
    const std::string key = "K3y9Ab7Q";
    const std::string envelope =
        R"({"code":0,"msg":"ok","status":1,"data":{"UserID":"100001","TokenID":"97ec880bd3b5f31d",)"
        R"("Diamond":110,"Exp":30,"Red":3000,"TJHC":15.0,"ServerTime":"1798570202","datas":[1,2],)"
        R"("popUpContent":{"title":"t","content":"c","btns":[{"type":1,"text":"ok"}]}}})";
    // The wire form: enciphered under the request's key, then scrambled.
    const std::string wire = Encrypt::EncodeStr(DESEncryption::DESEncrypt(envelope, key), false);
    // Proves that the sample can be deciphered before it is damaged. If it could not, the rounds
    // below would exercise nothing but the refusal.
    ASSERT_EQ(DESEncryption::DESDnScript(Encrypt::DecodeStr(wire), key), envelope);
    Fuzz(wire, 4, [&](const std::string& body) {
        // Only exceptions derived from std::exception count as a refusal; anything else escapes
        // and fails the test.
        try {
            (void)DESEncryption::DESDnScript(Encrypt::DecodeStr(body), key);
        } catch (const std::exception&) {  // the routine's answer: "cannot be deciphered"
        }
    });
    const AnswerReader* readers[] = {&ReaderOf<DataBase>(),        &ReaderOf<UserInfoSheet>(),
                                     &ReaderOf<GUserData>(),       &ReaderOf<SaveData>(),
                                     &ReaderOf<WithDrawal>(),      &ReaderOf<GetTXData>(),
                                     &ReaderOf<GameConfigSheet>(), &ReaderOf<TXConfigSheet>()};
    // Each reader gets a seed of its own, 5 to 12 for the eight, and so its own series of
    // mutations of the one envelope.
    unsigned seed = 5;
    for (const AnswerReader* reader : readers) {
        Fuzz(envelope, seed++, [&](const std::string& text) {
            // The error check needs a parsed answer, but SplitValue works on the raw text and so
            // also runs on envelopes the reader refused.
            if (auto read = reader->read(text)) {
                std::string message, code;
                (void)S2CHaveError(read->code, read->msg, message, code);
            }
            (void)HttpAdapter::SplitValue(text, reader->recordName);
        });
    }
}

TEST_F(MutatedInputs, PagesLayOutAndPaintWhateverTheirMarkup) {
    const std::string page =
        R"(<html><head><style>body{margin:8px;font-size:32px} .r{color:#E5392F;width:50%}</style></head>)"
        R"(<body><h1>隐私政策</h1><p class="r">我们只在本机保存<b>游戏进度</b>。</p><table><tr><td>1</td>)"
        R"(<td colspan="2">二</td></tr></table><ul><li><a href="/rules">规则</a></li></ul></body></html>)";
    // Sizes beyond any screen, which once overflowed the list marker's arithmetic.
    for (const char* extreme : {R"(<ul style="font-size:99999999999px"><li>一</li></ul>)",
                                R"(<ul><li style="width:-2147483648px">二</li></ul>)",
                                R"(<p style="font-size:2147483647pt">三</p>)"}) {
        WebPage web;
        web.SetHtml(extreme, "http://127.0.0.1:9/");
        (void)web.Layout(540);
        (void)web.Paint({0, 0}, 1);
    }
    Fuzz(page, 20, [&](const std::string& html) {
        // A new page each round, so no layout or style carries over from the markup before it. The
        // tap comes last, at a fixed point that may or may not hit a link.
        WebPage web;
        web.SetHtml(html, "http://127.0.0.1:9/");
        (void)web.Layout(540);
        (void)web.Paint({0, 0}, 1);
        (void)web.Tap({20, 40});
    });
}

TEST_F(MutatedInputs, ArchivesAndBundlesExtractOrFailWithAnError) {
    const std::filesystem::path zip = folder / "sample.zip";
    {
        // The writer is closed and gone at the end of this block, before the archive is read back
        // as the sample.
        ZipWriter writer(zip);
        writer.AddDirectory("Sprite/");
        writer.Add("Sprite/cup.txt", std::string(300, 'c'));
        writer.Add("version.txt", "1.0.3");
        writer.Add("UI/MainView.node.json", R"({"name":"MainView","children":[]})");
        std::string error;
        ASSERT_TRUE(writer.Close(error)) << error;
    }
    const std::string archive = ReadFile(zip);
    const std::filesystem::path target = folder / "out";
    int failed = 0;
    Fuzz(archive, 30, [&](const std::string& bytes) {
        // Starts each round without the earlier output, so the files checked below come from this
        // round's archive.
        std::filesystem::remove_all(target);
        ZipHelper helper;
        helper.UnZip(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), target.string() + "/");
        // The extraction must have ended before isDone and error are read.
        helper.Wait();
        EXPECT_TRUE(helper.isDone);
        failed += !helper.error.empty();
        // Walks the whole temporary folder, not just the target. An entry name that climbs out of
        // it, such as "../x", would leave a file beside "out" and fail here.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            EXPECT_TRUE(entry.path().string().starts_with(target.string()) || entry.path() == zip ||
                        entry.path().string().starts_with((folder / "data").string()))
                << entry.path();
    });
    // If no damaged archive at all gave an error, failures would be going unreported.
    EXPECT_GT(failed, 0);

    const std::filesystem::path bundle = folder / "ui-mainview.bundle";
    Fuzz(archive, 31, [&](const std::string& bytes) {
        WriteFile(bundle, bytes);
        // A refused file gives an empty result. An accepted one has the content of each entry
        // touched, so that entries pointing at bad memory would show under the sanitizers.
        if (auto loaded = Bundle::Load(bundle, "ui/mainview"))
            for (const auto& [name, content] : loaded->entries) (void)content.size();
    });
    // "ui/common" is reached both directly and through "sprite/shop". After an edit, a listed name
    // may have no entry of its own, and the walk must still end.
    Fuzz(R"({"ui/mainview":["ui/common","sprite/shop"],"ui/common":[],"sprite/shop":["ui/common"]})", 32,
         [&](const std::string& json) {
             if (auto manifest = BundleManifest::Parse(json))
                 (void)manifest->GetAllDependencies("ui/mainview");
         });
}

TEST_F(MutatedInputs, SocketFramesAreTakenOrTheStreamIsDropped) {
    const auto frame = [](Protocol cmd, std::string_view json) {
        ByteBuffer buffer;
        // The length counts the four command bytes and the JSON but not itself: the 19 bytes of
        // the login message give 23, and the empty log-off gives 4.
        buffer.WriteInt(static_cast<std::int32_t>(4 + json.size()));
        buffer.WriteInt(static_cast<std::int32_t>(cmd));
        buffer.WriteString(json);
        return std::string(buffer.ToBytes().begin(), buffer.ToBytes().end());
    };
    const std::string stream =
        frame(Protocol::LoginCMD, R"({"UserID":"100001"})") + frame(Protocol::ChatCMD, R"({"text":"你好"})") +
        frame(Protocol::PlayerMoveCMD, R"({"x":1.5,"y":-2})") + frame(Protocol::LogOffCMD, "");
    HandlerCenter center;
    // A generator separate from the one in Fuzz, so the choice of piece sizes does not change the
    // mutations.
    std::mt19937 cuts(40);
    // An undamaged stream holds four messages, so asking for more than one per round on average
    // leaves room for those lost to damage.
    int messages = 0, dropped = 0;
    Fuzz(stream, 41, [&](const std::string& bytes) {
        // A new client each round, so bytes left over from one stream cannot run into the next.
        // The test never connects it and hands it the bytes directly.
        SocketClient client("127.0.0.1", 1, [&](ByteBuffer message) {
            ++messages;
            center.OnReceive(std::move(message));
        });
        const std::span<const std::uint8_t> all(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                bytes.size());
        // Delivered in random pieces, as a stream arrives.
        for (std::size_t at = 0; at < all.size();) {
            // One to 24 bytes, never more than remain, so a length or a command can be split
            // between two calls.
            const std::size_t piece = std::min<std::size_t>(1 + cuts() % 24, all.size() - at);
            // False means the client has given up the stream, so the rest of it is not delivered.
            if (!client.OnReceive(all.subspan(at, piece))) {
                ++dropped;
                break;
            }
            at += piece;
        }
        // Whatever length a damaged frame claims, the client may hold back no more than one frame
        // of the largest size and its four length bytes.
        EXPECT_LE(client.RemainingBytes(), static_cast<std::size_t>(SocketClient::maxFrameLength) + 4);
    });
    // Most streams still carry messages before the damage; some lose their place and are dropped.
    EXPECT_GT(messages, Rounds());
    EXPECT_GT(dropped, 0);
    std::printf("%d rounds: %d messages taken, %d streams dropped\n", Rounds(), messages, dropped);
}

}  // namespace
