/*
 * Fills one reusable line with text, a link or a picture. SetItemData switches the widgets over,
 * rebinds the button and sets the height at once for text and links. A picture gets its height
 * later, when ShowPicture's callback reaches FitPicture. The filling counter ties that late
 * callback to the line that asked for it.
 */
#include "ui/HyperLinkItem.h"

#include <algorithm>

#include "engine/platform/OpenUrl.h"
#include "framework/DebugExtend.h"
#include "framework/ExtendUtil.h"
#include "model/EnumNames.h"
#include "ui/PopUpHooks.h"

ENGINE_COMPONENT(HyperLinkItem);

void HyperLinkItem::InitComponent() {
    // Looks the widgets up once. A second pass on a reused item could read a link's red as the
    // text's default colour.
    if (m_Init) return;
    engine::Node& node = GetNode();
    if (engine::Node* line = node.Find("NewText")) m_NewButton = line->GetComponent<engine::Button>();
    if (engine::Node* text = node.Find("NewText/Text")) {
        m_NewText = text->GetComponent<engine::Text>();
        // Set whenever the text node exists, so code that has checked m_NewText can use it without
        // a check of its own.
        m_NewMultipleLink = &text->GetOrAddComponent<MultipleLink>();
    }
    if (engine::Node* image = node.Find("NewText/Image")) m_Image = image->GetComponent<engine::RawImage>();
    if (m_NewText) m_NewDefaultColor = m_NewText->GetColor();
    if (!m_NewButton || !m_NewText || !m_Image)
        Log::E(fmt::format("the line item {} lacks its button, text or picture", node.Path()));
    // Set even when a widget is lacking, so the error is logged once and SetItemData then leaves
    // the item unfilled.
    m_Init = true;
}

void HyperLinkItem::InitData(float width) {
    m_RectContentWidth = width;
    InitComponent();
    GetNode().SetSize({width, GetNode().Size().y});
}

void HyperLinkItem::SetItemData(HyperLinkData& hyperLinkData, int index) {
    InitComponent();
    m_Index = index;
    m_Type = hyperLinkData.linkType;
    m_Url.clear();
    // Counted before the early return and for each kind of line, so a text line also cancels a
    // picture still on its way.
    ++m_Generation;
    if (!m_NewButton || !m_NewText || !m_Image) return;
    engine::Node& textNode = m_NewText->GetNode();
    engine::Node& imageNode = m_Image->GetNode();

    switch (hyperLinkData.linkType) {
        case LinkType::Image:
            imageNode.SetActive(true);
            textNode.SetActive(false);
            m_NewMultipleLink->Close();
            m_Content = hyperLinkData.msgTex;
            m_Image->SetTexture({});
            m_Image->SetAlpha(0);  // nothing shows until the picture is there
            SetHeight(0);
            ShowPicture(hyperLinkData.msgTex, index);
            break;
        case LinkType::HyperLink: {
            const HyperLinkMgr::LinkText link = HyperLinkMgr::LinkOf(hyperLinkData.msgTex);
            // Written back into the caller's data, so the line list holds the address as well as
            // this item.
            hyperLinkData.url = link.address;
            m_Url = link.address;
            m_Content = link.label;
            textNode.SetActive(true);
            imageNode.SetActive(false);
            m_NewText->SetText(m_Content);  // server text, shown as it is
            m_NewText->SetBold(true);
            m_NewText->SetItalic(true);
            m_NewText->SetColor(m_HyperColor);
            DebugExtend::LogI(hyperLinkData.msgTex, "TAG:msgTex");
            m_NewMultipleLink->Open();
            break;
        }
        case LinkType::Text:
            m_Content = hyperLinkData.msgTex;
            textNode.SetActive(true);
            imageNode.SetActive(false);
            m_NewText->SetText(m_Content);
            m_NewMultipleLink->Close();
            m_NewText->SetBold(false);
            m_NewText->SetItalic(false);
            m_NewText->SetColor(m_NewDefaultColor);
            break;
        default: break;
    }

    // A reused item keeps none of its earlier actions: only a link line has one, and only one.
    ExtendUtil::RemoveAllButtonAction(*m_NewButton);
    if (hyperLinkData.linkType == LinkType::HyperLink) {
        m_NewButton->SetInteractable(true);
        ExtendUtil::AddButtonAction(
            *m_NewButton, [this] { OnLinkClicked(); }, true, false);
    } else {
        m_NewButton->SetInteractable(false);
    }

    // Measured only after the text and its bold and italic style are set, since these affect the
    // preferred size. A link whose text needs 40 gets 45, leaving room for the underline.
    if (hyperLinkData.linkType == LinkType::Text || hyperLinkData.linkType == LinkType::HyperLink) {
        textHeight = m_NewText->PreferredSize().y;
        if (hyperLinkData.linkType == LinkType::HyperLink) textHeight += linkExtraHeight;
        SetHeight(textHeight);
    }
}

void HyperLinkItem::OnLinkClicked() {
    // The split accepts a part with "http" anywhere in it, so the address is checked here, before
    // the event is recorded or the browser opened.
    if (!engine::IsWebAddress(m_Url)) {
        Log::E(
            fmt::format("a link line's address is not an http or https address and is ignored: {}", m_Url));
        return;
    }
    PopUpHooks::RecordEvent(m_sEventType);
    Log::I(fmt::format("超链接 ***** {0} 点击的索引 ****** {1} *** 事件::: {2}", m_Url, m_Index,
                       EnumName(m_sEventType)));
    engine::OpenUrl(m_Url);
}

void HyperLinkItem::ShowPicture(const std::string& url, int index) {
    const int generation = m_Generation;
    // The index is appended so that the same picture on two lines gives two different names. The
    // generation is captured by value: if it was 4 at the request and the item has been refilled
    // since, the member is 5 and the picture is dropped.
    PopUpHooks::LoadPicture(url, url + std::to_string(index), AsOwner(),
                            [this, generation](engine::Texture texture) {
                                if (generation != m_Generation) return;  // the item shows another line by now
                                FitPicture(std::move(texture));
                            });
}

void HyperLinkItem::FitPicture(engine::Texture texture) {
    if (!texture) {
        SetHeight(0);  // the place stays empty
        return;
    }
    glm::vec2 size = texture.Size();
    // Shrinks in proportion and never enlarges: 1000 x 500 in a list 800 wide becomes 800 x 400,
    // while a picture 300 wide keeps its size.
    if (size.x > m_RectContentWidth && m_RectContentWidth > 0) size *= m_RectContentWidth / size.x;
    m_Image->SetTexture(std::move(texture));
    m_Image->SetAlpha(1);
    m_Image->GetNode().SetSize(size);
    textHeight = size.y;
    SetHeight(size.y);
}

void HyperLinkItem::SetHeight(float height) {
    engine::Node& node = GetNode();
    // Until InitData has given a width, the node keeps its own.
    node.SetSize({m_RectContentWidth > 0 ? m_RectContentWidth : node.Size().x, height});
}
