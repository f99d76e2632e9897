// The barrage on its real template: one line every 3 s on a free lane with its text, about eight
// seconds across the screen, no more lines than lanes, a line made only when it has a lane, lines
// reused after they finish, and the list taken again after its last entry.

#include "economy/records/Barrage.h"
#include "economy/records/BarrageMachine.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "framework/LoadManager.h"
#include "tests/economy/EconomyFixture.h"

namespace {

class BarrageTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::Node* layer = UILayerMgr::Inst()->GetLayerTrans(UILayer::BASE_UI);
        ASSERT_TRUE(layer);
        area = LoadManager::Inst()->LoadTemplateAndInstantiate("UI/Kit/Barrage", *layer);
        ASSERT_TRUE(area);
        machine = area->GetComponent<BarrageMachine>();
        ASSERT_TRUE(machine);
        ASSERT_EQ(BarrageMachine::Inst(), machine);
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
};

TEST_F(BarrageTest, LinesComeEveryThreeSecondsAndCrossInAboutEight) {
    server.reset();  // the list stays the test's own
    machine->SetData(List(2));
    machine->StartCraet = true;
    Run(3.1f);
    ASSERT_EQ(Moving().size(), 1u);
    Barrage& first = *Moving()[0];
    EXPECT_EQ(TextOf(first), "店长1提现了0.3元");
    Run(3);
    ASSERT_EQ(Moving().size(), 2u);
    EXPECT_EQ(TextOf(*Moving()[1]), "店长2提现了0.6元");

    // The first line was sent at about 3 s; it finishes at about 11 s.
    Run(4.5f);
    EXPECT_TRUE(first.isUsed);
    Run(1.8f);
    EXPECT_FALSE(first.isUsed);
    EXPECT_FALSE(first.GetNode().ActiveSelf());
    EXPECT_EQ(machine->UsedCount, 1);
    // The third line (the list from its start again) took the last lane at 9 s; with a lane free
    // again the fourth comes 3 s later, on a finished line: no new line is made.
    Run(3);
    EXPECT_EQ(machine->Lines().size(), 3u);
    std::vector<std::string> texts;
    for (Barrage* line : Moving()) texts.push_back(TextOf(*line));
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "店长2提现了0.6元"), texts.end());
    EXPECT_FALSE(area->Find("Line")->ActiveSelf());  // the template itself never runs
}

TEST_F(BarrageTest, NoMoreLinesThanLanesAndNoLineWithoutOne) {
    machine->SetData(List(8));
    machine->StartCraet = true;
    Run(10);
    EXPECT_EQ(Moving().size(), 3u);  // three lanes
    EXPECT_FALSE(machine->StartCraet);
    const std::size_t made = machine->Lines().size();
    machine->CreatBarrage("店长", 30);
    EXPECT_EQ(machine->Lines().size(), made);  // no lane: no line left behind
    Shot("barrage");
}

}  // namespace
