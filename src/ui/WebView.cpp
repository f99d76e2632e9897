/*
 * Shows pages that come from a request or directly from a string. Both ways end in Finished, which
 * lays the page out, scrolls to its top, runs the waiting scripts and then raises onLoaded.
 * LateUpdate repeats the layout check, so a picture that arrives late or a new width is picked up
 * without a reload. Scripts are not executed: two patterns recognise them and RunScript turns them
 * into ScrollTo calls.
 */
#include "ui/WebView.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <regex>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"
#include "ui/WebPageGraphic.h"

ENGINE_COMPONENT(WebView);

namespace {

// What the view shows when a page could not be fetched.
constexpr const char* failedPage =
    R"(<html><body style="margin:0;padding:80px 40px;text-align:center;color:#6B3E26;font-size:36px">)"
    R"(<p>页面加载失败</p><p style="font-size:30px;color:#9A6A45">请检查网络后再试一次。</p></body></html>)";

// The two scripts a page host runs, compiled on first use rather than before the game's first frame.
const std::regex& ScrollToScript() {
    // Groups 1 and 2 hold x and y, each with an optional sign and decimals.
    static const std::regex script(
        R"(^\s*window\.scrollTo\(\s*(-?\d+(?:\.\d+)?)\s*,\s*(-?\d+(?:\.\d+)?)\s*\)\s*;?\s*$)");
    return script;
}
const std::regex& ScrollIntoViewScript() {
    // Group 1 is the tag, which must start with a letter; group 2 is the index, digits only, so a
    // negative index is rejected as unsupported.
    static const std::regex script(
        R"(^\s*document\.getElementsByTagName\(\s*['"]([A-Za-z][A-Za-z0-9]*)['"]\s*\)\s*\[\s*(\d+)\s*\]\s*\.scrollIntoView\(\s*\)\s*;?\s*$)");
    return script;
}

}  // namespace

void WebView::Describe(engine::Fields& f) {
    f("viewport", viewport)("window", window);
}

void WebView::Awake() {
    if (!viewport) engine::LogError("WebView on {}: no viewport", GetNode().Name());
}

void WebView::OnDestroy() {
    // The completion handler captures this view, so an unfinished request is stopped along with
    // it.
    if (request && !request.IsDone()) request.Abort();
}

engine::ScrollRect* WebView::Scroll() const {
    return viewport ? viewport->GetComponent<engine::ScrollRect>() : nullptr;
}

WebPageGraphic* WebView::Graphic() const {
    engine::ScrollRect* scroll = Scroll();
    engine::Node* content = scroll ? scroll->Content() : nullptr;
    return content ? content->GetComponent<WebPageGraphic>() : nullptr;
}

void WebView::LoadUrl(const std::string& address) {
    // Only the latest load counts: an unfinished one is aborted before its request object is
    // replaced.
    if (request && !request.IsDone()) request.Abort();
    url = address;
    state = State::Loading;
    request = engine::WebRequest::Get(address);
    request.Send(AsOwner(), [this](const engine::WebRequest& done) {
        WebPageGraphic* graphic = Graphic();
        if (!done.Succeeded()) {
            engine::LogWarning("Web view: {} did not load: {}", done.Url(), done.Error());
            // The failure text is an ordinary page and is laid out like one, but the state becomes
            // Failed, so HasPage is false and the next WebViewHost::Show loads again.
            if (graphic) graphic->Page().SetHtml(failedPage, done.Url(), AsOwner());
            Finished(false);
            return;
        }
        if (graphic) graphic->Page().SetHtml(done.Text(), done.Url(), AsOwner());
        Finished(true);
    });
}

void WebView::LoadHtml(const std::string& html, const std::string& baseUrl) {
    if (request && !request.IsDone()) request.Abort();
    url = baseUrl;
    if (WebPageGraphic* graphic = Graphic()) graphic->Page().SetHtml(html, baseUrl, AsOwner());
    Finished(true);
}

void WebView::Finished(bool arrived) {
    state = arrived ? State::Loaded : State::Failed;
    // No real width equals -1, so the LayoutPage call below cannot skip the new page.
    laidOutWidth = -1;
    LayoutPage();
    ScrollTo(0);  // a new page opens at its top
    // Runs after the layout, which supplies element positions and the page height, and after the
    // jump to the top, which would otherwise undo the scripts' scrolling. The waiting scripts also
    // run after a failed load, against the failure page, so none is left over for a later one.
    for (const std::string& script : std::exchange(pending, {})) RunScript(script);
    onLoaded.Invoke(arrived);
}

bool WebView::LayoutPage() {
    WebPageGraphic* graphic = Graphic();
    engine::ScrollRect* scroll = Scroll();
    if (!graphic || !scroll) return false;
    WebPage& page = graphic->Page();
    const float width = viewport->Size().x;
    if (width != laidOutWidth || page.NeedsLayout()) {
        const float height = page.Layout(width);
        laidOutWidth = width;
        engine::Node& content = graphic->GetNode();
        content.SetSizeDelta({content.SizeDelta().x, height});
        // Example: a 900 unit page scrolled to 500 in a 400 unit viewport shrinks to 700; only 300
        // units are now hidden, so the scroll becomes 300.
        ScrollTo(ScrollY());  // keep the place, but inside the new height
    }
    return page.HasDocument();
}

void WebView::LateUpdate() {
    LayoutPage();
}

void WebView::SetMargins(float left, float top, float right, float bottom) {
    engine::Node* framed = window ? window.Get() : viewport.Get();
    if (!framed) return;
    // The anchors stretch over the parent, so the size is given as the negative sum of the insets
    // and the centre moves by half their difference. Margins of left 40, top 100, right 20, bottom
    // 0 give a size delta of (-60, -100) and a position of (10, -50).
    framed->SetAnchors({0, 0}, {1, 1});
    framed->SetPivot({0.5f, 0.5f});
    framed->SetSizeDelta({-(left + right), -(top + bottom)});
    framed->SetPosition({(left - right) / 2, (bottom - top) / 2});
}

void WebView::SetVisibility(bool visible) {
    if (engine::Node* shown = window ? window.Get() : viewport.Get()) shown->SetActive(visible);
}

bool WebView::Visible() const {
    const engine::Node* shown = window ? window.Get() : viewport.Get();
    return shown && shown->ActiveSelf();
}

float WebView::PageHeight() const {
    WebPageGraphic* graphic = Graphic();
    return graphic ? graphic->Page().Height() : 0;
}

float WebView::ScrollY() const {
    engine::ScrollRect* scroll = Scroll();
    // The content moves up as the page scrolls down, so its y is the scroll distance.
    return scroll && scroll->Content() ? scroll->Content()->Position().y : 0;
}

void WebView::ScrollTo(float y) {
    engine::ScrollRect* scroll = Scroll();
    engine::Node* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    // A page shorter than the viewport hides nothing and stays at 0; the lower limit also keeps
    // the clamp's range valid.
    const float hidden = std::max(0.0f, PageHeight() - viewport->Size().y);
    // Leftover drag speed would otherwise carry the content away from the new place.
    scroll->StopMovement();
    content->SetPosition({content->Position().x, std::clamp(y, 0.0f, hidden)});
}

// True means the script was accepted, not that it has run: during a load it is queued and Finished
// runs it later.
bool WebView::EvaluateJS(const std::string& script) {
    if (!std::regex_match(script, ScrollToScript()) && !std::regex_match(script, ScrollIntoViewScript())) {
        engine::LogWarning("Web view: unsupported page script: {}", script);
        return false;
    }
    if (state == State::Loading) {
        pending.push_back(script);
        return true;
    }
    return RunScript(script);
}

bool WebView::RunScript(const std::string& script) {
    std::smatch match;
    if (std::regex_match(script, match, ScrollToScript())) {
        // Only y is used; the x of the script is ignored.
        ScrollTo(std::strtof(match[2].str().c_str(), nullptr));
        return true;
    }
    if (std::regex_match(script, match, ScrollIntoViewScript())) {
        // Element positions come from the layout, so changes since the last LateUpdate are taken
        // in first.
        LayoutPage();
        WebPageGraphic* graphic = Graphic();
        int index = 0;
        const std::string digits = match[2].str();
        // Digits too large for an int, such as 99999999999, fail to parse and leave the index at
        // 0, which would name the first element; -1 replaces it.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), index).ec != std::errc{})
            index = -1;
        const std::optional<float> top =
            graphic ? graphic->Page().ElementTop(match[1].str(), index) : std::nullopt;
        if (!top) {
            engine::LogWarning("Web view: the page has no element {}[{}] to scroll to", match[1].str(),
                               index);
            // A missing element leaves the scroll where it is, yet the script itself was a known
            // one, so the answer is still true.
            return true;
        }
        ScrollTo(*top);
        return true;
    }
    return false;
}
