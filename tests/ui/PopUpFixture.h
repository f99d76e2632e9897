#pragma once
// The real pop-up window template on a canvas, filled the way its screen fills it on every show, with
// the browser and the picture download replaced so that tests see what would open and what shows.

#include <string>
#include <vector>

#include "engine/platform/OpenUrl.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/PopUpHooks.h"
#include "ui/PopUpWindow.h"

class PopUpFixture : public engine::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        PopUpHooks::SetRecordEvent([this](sEventType type) { events.push_back(type); });
        PopUpHooks::SetQuitApplication([this] { ++quits; });
        PopUpHooks::SetPictureLoader(
            [](const std::string&, const std::string&, engine::Owner,
               std::function<void(engine::Texture)> done) { done(Picture(1200, 600)); });
        window = engine::Templates::Instantiate("UI/TIP_UI/POPWinUpView", *root);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(filler.Bind(*window));
    }
    void TearDown() override {
        engine::SetUrlOpener({});
        UiFixture::TearDown();
    }

    /// A picture in the shop's colours: a milk-tea band over cream.
    static engine::Texture Picture(int width, int height) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
                const bool band = y > height / 3 && y < height * 2 / 3;
                const bool dot = ((x / 60) + (y / 60)) % 2 == 0;
                p[0] = band ? 0xD9 : (dot ? 0xFF : 0xF6);
                p[1] = band ? 0xA8 : (dot ? 0xF4 : 0xE2);
                p[2] = band ? 0x6C : (dot ? 0xE0 : 0xC0);
                p[3] = 0xFF;
            }
        return engine::Texture::FromPixels(width, height, pixels, "picture");
    }

    /// Fills the window with a record, as the screen does on show (after hiding the one before).
    void Show(const PopUpData& record) {
        filler.Hide();
        filler.Show(std::any(record));
        Frames(3);
    }

    engine::Node* Find(std::string_view path) const { return window->Find(path); }
    engine::Text* TextAt(std::string_view path) const {
        engine::Node* node = Find(path);
        return node ? node->GetComponent<engine::Text>() : nullptr;
    }
    HyperLinkView* View() const { return Find("bg/HyperLinkView")->GetComponent<HyperLinkView>(); }
    /// The items on show, in order.
    std::vector<HyperLinkItem*> ShownItems() const {
        std::vector<HyperLinkItem*> shown;
        if (View()->Manager())
            for (HyperLinkItem* item : View()->Manager()->Items())
                if (item->GetNode().ActiveSelf()) shown.push_back(item);
        return shown;
    }
    /// The pooled buttons on show, with their labels.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> labels;
        for (engine::Node* button : GeneratorBtns::Pool())
            if (button->ActiveSelf())
                labels.push_back(button->Find("BtnText")->GetComponent<engine::Text>()->GetText());
        return labels;
    }
    engine::Button* ShownButton(std::size_t index) const {
        std::size_t at = 0;
        for (engine::Node* button : GeneratorBtns::Pool())
            if (button->ActiveSelf() && at++ == index) return button->GetComponent<engine::Button>();
        return nullptr;
    }

    engine::Node* window = nullptr;
    PopUpWindow filler;
    std::vector<std::string> opened;
    std::vector<sEventType> events;
    int quits = 0;
};
