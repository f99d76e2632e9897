// The barrage as the main screen's template lays it out: one line every 3 s on a free lane with its
// text, about eight seconds across, no more lines than lanes, a line made only when it has a lane,
// lines reused after they finish, and the list taken again after its last entry.

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "economy/records/Barrage.h"
#include "economy/records/BarrageMachine.h"
#include "engine/core/Assets.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"

namespace {

class BarrageTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::Node* layer = UILayerMgr::Inst()->GetLayerTrans(UILayer::BASE_UI);
        ASSERT_TRUE(layer);
        // The barrage node of the main screen's template, on its own.
        std::ifstream file(engine::Assets::Path("assets/UI/BASE_UI/GameView.node.json"));
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const nlohmann::json view = nlohmann::json::parse(text.substr(text.find('{')));
        const nlohmann::json* barrage = nullptr;
        for (const nlohmann::json& child : view["children"])
            if (child.value("name", "") == "BarrageMachine") barrage = &child;
        ASSERT_TRUE(barrage);
        std::unique_ptr<engine::Node> built =
            engine::Templates::BuildFromText(barrage->dump(), "GameView barrage", "BarrageMachine");
        ASSERT_TRUE(built);
        area = &layer->Adopt(std::move(built));
        machine = area->GetComponent<BarrageMachine>();
        ASSERT_TRUE(machine);
        ASSERT_EQ(BarrageMachine::Inst(), machine);
        lanes = machine->StartPos.size();
        ASSERT_GE(lanes, 1u);
    }
    static GetTXData List(int entries) {
        GetTXData data;
        for (int i = 0; i < entries; ++i) {
            QuanFuTiXianData entry;
            entry.nickname = ServerValue("店长" + std::to_string(i + 1));
            entry.amount = ServerValue(30 * (i + 1));
            data.all.push_back(entry);
        }
        return data;
    }
    std::vector<Barrage*> Moving() const {
        std::vector<Barrage*> lines;
        for (Barrage* line : machine->Lines())
            if (line->isUsed) lines.push_back(line);
        return lines;
    }
    static std::string TextOf(Barrage& line) { return line.Msg->GetText(); }
    /// Runs fixed-step frames of 0.02 s.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) {
            engine::Clock::Advance(0.02);
            engine::Engine::Frame(0.02f, false);
        }
    }

    engine::Node* area = nullptr;
    BarrageMachine* machine = nullptr;
    std::size_t lanes = 0;
};

TEST_F(BarrageTest, LinesComeEveryThreeSecondsAndCrossInAboutEight) {
    server.reset();  // the list stays the test's own
    machine->SetData(List(2));
    machine->StartCraet = true;
    Run(3.1f);
    ASSERT_EQ(Moving().size(), 1u);
    Barrage& first = *Moving()[0];
    EXPECT_EQ(TextOf(first), "店长1提现了0.3元");
    // About eight seconds from the first lane to the end, and little of it with the line already
    // gone past the strip's left edge, where the strip shows nothing.
    const float left = -area->Size().x / 2;
    float crossing = 0.1f;
    float blank = 0;
    while (first.isUsed && crossing < 20) {
        if (first.GetNode().Position().x + first.GetNode().Size().x < left) blank += 0.02f;
        Run(0.02f);
        crossing += 0.02f;
    }
    EXPECT_GT(crossing, 7.0f);
    EXPECT_LT(crossing, 9.0f);
    EXPECT_LT(blank, crossing / 4);
    EXPECT_FALSE(first.GetNode().ActiveSelf());
    EXPECT_FALSE(area->Find("Line")->ActiveSelf());  // the template itself never runs

    // Lines came every 3 s while lanes were free; the list ran from its start again after its last
    // entry, and finished lines were taken again rather than made anew.
    Run(12);
    std::set<std::string> texts;
    for (Barrage* line : machine->Lines()) texts.insert(TextOf(*line));
    EXPECT_TRUE(texts.contains("店长2提现了0.6元"));
    EXPECT_LE(machine->Lines().size(), lanes + 1);
}

TEST_F(BarrageTest, NoMoreLinesThanLanesAndNoLineWithoutOne) {
    server.reset();
    machine->SetData(List(8));
    machine->StartCraet = true;
    Run(3.1f * static_cast<float>(lanes));
    EXPECT_EQ(Moving().size(), lanes);
    EXPECT_FALSE(machine->StartCraet);
    const std::size_t made = machine->Lines().size();
    machine->CreatBarrage("店长", 30);
    EXPECT_EQ(machine->Lines().size(), made);  // no lane: no line left behind
}

}  // namespace
