#pragma once
// One line of a pop-up's text list, made from the item template: "NewText" holds the line's button,
// its text "NewText/Text" (with a MultipleLink for underlines) and its picture "NewText/Image". A
// text line shows plain text; a link line shows its label red, bold, italic and underlined, and a tap
// records the player event and opens the address in the browser; a picture line shows the picture
// fetched from the address in its text, no wider than the list. Items are reused from one pop-up to
// the next, so filling one always replaces what it showed and did before.

#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/AdEnums.h"
#include "ui/HyperLinkData.h"
#include "ui/MultipleLink.h"

class HyperLinkItem : public engine::Component {
public:
    /// Finds the item's widgets and remembers the text's own colour.
    void InitComponent();
    /// Takes the list's width, which the item spans, and sets up the item.
    void InitData(float width);
    /// Shows a line. A link line keeps its address in `hyperLinkData.url`.
    void SetItemData(HyperLinkData& hyperLinkData, int index);

    /// Records the event and opens the address; an address that is not http or https is logged and
    /// ignored.
    void OnLinkClicked();

    int Index() const { return m_Index; }
    const std::string& Content() const { return m_Content; }
    const std::string& Url() const { return m_Url; }
    LinkType Type() const { return m_Type; }
    float TextHeight() const { return textHeight; }
    engine::Button* LineButton() const { return m_NewButton.Get(); }
    engine::Text* LineText() const { return m_NewText.Get(); }
    engine::RawImage* LineImage() const { return m_Image.Get(); }

    static constexpr sEventType m_sEventType = sEventType::HardStrategy;
    static constexpr float linkExtraHeight = 5;  // room under a link's last line for its underline

private:
    void ShowPicture(const std::string& url, int index);
    void FitPicture(engine::Texture texture);
    void SetHeight(float height);

    engine::Color m_NewDefaultColor = engine::Color::White();
    engine::Color m_HyperColor = engine::Color::Hex(0xE5392F);
    float m_RectContentWidth = 0;
    engine::Ref<engine::Text> m_NewText;
    engine::Ref<engine::RawImage> m_Image;
    engine::Ref<engine::Button> m_NewButton;
    engine::Ref<MultipleLink> m_NewMultipleLink;
    bool m_Init = false;
    int m_Index = 0;
    int m_Generation = 0;  // counts fillings, so a picture that arrives for an earlier line is dropped
    LinkType m_Type = LinkType::Text;
    std::string m_Content;
    std::string m_Url;
    float textHeight = 0;
};
