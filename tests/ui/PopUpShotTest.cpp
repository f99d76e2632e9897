// A picture of a long pop-up (text, a link, a picture, three buttons), to look at. It is written to
// the folder named by MILKTEA_SHOT_DIR when that is set, else to a temporary folder.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/ScreenCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/PopUpFixture.h"

namespace {

class PopUpShotTest : public PopUpFixture {};

TEST_F(PopUpShotTest, ALongPopUpDrawsItsLinesPictureAndButtons) {
    Show({"版本更新公告",
          {{"text", "亲爱的店长：奶茶店将于今晚 23:00 至次日 01:00 进行停机维护，届时将无法进入游戏。"},
           {"text", "维护结束后，所有店长都会收到 200 钻石的补偿，请在邮件中领取。"},
           {"url", "点击查看维护详情###https://example.com/notice"},
           {"image", "https://example.com/banner.png"},
           {"text", "新品「芋泥波波」上架！完成每日任务即可解锁新的配方与装饰。"},
           {"text", "感谢您一直以来的支持，祝您生意兴隆！"}},
          {{"url", "官网###https://example.com"}, {"goto", "知道了"}, {"exit", "退出"}},
          "1893456000"});
    Frames(5);
    TempFolder temporary;
    const char* folder = std::getenv("MILKTEA_SHOT_DIR");
    const std::filesystem::path file =
        (folder ? std::filesystem::path(folder) : temporary.Path()) / "popup.png";
    ASSERT_TRUE(engine::ScreenCapture::ToFile(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
}

}  // namespace
