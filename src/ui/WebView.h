#pragma once
// The web view: a page shown in a scrolling window over the game, as a phone's web view would show
// it. It loads a page over HTTP, lays it out to its width, scrolls by drag and wheel, and carries out
// the two page scripts the game sends: "window.scrollTo(x, y)" and
// "document.getElementsByTagName('<tag>')[n].scrollIntoView()". Any other script is logged as
// unsupported. Scripts sent while a page is still loading run once it has arrived.
//
// Its node holds a viewport (`viewport`, with a RectMask and a ScrollRect) whose content carries the
// WebPageGraphic, optionally inside a framed `window`; the margins are the insets of the window (or of
// the viewport) inside the web view's node, and showing or hiding the view shows or hides it.

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class ScrollRect;
}
class WebPageGraphic;

class WebView : public engine::Component {
public:
    enum class State { Empty, Loading, Loaded, Failed };

    void Describe(engine::Fields& f) override;

    /// Raised when a load ends, with whether the page arrived.
    engine::Signal<bool> onLoaded;

    /// Starts loading `url` (a page already shown stays until the new one arrives).
    void LoadUrl(const std::string& url);
    /// Shows `html` as if it had been loaded from `baseUrl`.
    void LoadHtml(const std::string& html, const std::string& baseUrl);
    State GetState() const { return state; }
    /// A page is shown or on its way.
    bool HasPage() const { return state == State::Loading || state == State::Loaded; }
    /// The address of the page shown or loading.
    const std::string& Url() const { return url; }

    /// Distances of the page's window from the edges of the web view's node, canvas units.
    void SetMargins(float left, float top, float right, float bottom);
    void SetVisibility(bool visible);
    bool Visible() const;

    /// Runs one of the page scripts the game sends; false (with a warning) for any other.
    bool EvaluateJS(const std::string& script);

    /// How far the page is scrolled down, canvas units from its top.
    float ScrollY() const;
    void ScrollTo(float y);
    /// Page height after layout, canvas units.
    float PageHeight() const;
    WebPageGraphic* Graphic() const;
    engine::ScrollRect* Scroll() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// Lays the page out again when it or the window's width changed; true when it is laid out.
    bool LayoutPage();
    void Finished(bool arrived);
    bool RunScript(const std::string& script);

    engine::Ref<engine::Node> viewport;
    engine::Ref<engine::Node> window;
    State state = State::Empty;
    std::string url;
    engine::WebRequest request;
    std::vector<std::string> pending;  // scripts waiting for the page
    float laidOutWidth = -1;
};
