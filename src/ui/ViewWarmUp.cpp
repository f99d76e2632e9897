#include "ui/ViewWarmUp.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/task/EveryUpdate.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/GlyphWarmer.h"
#include "engine/ui/Text.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

namespace {

struct WarmUp {
    std::deque<std::string> paths;  // views still to build
    engine::GlyphWarmer warmer;
    engine::Subscription frames;

    WarmUp() : warmer(engine::GlyphCache::Default(), TwinFace()) {}

    /// The worker's own face of the game's font.
    static std::shared_ptr<engine::FontFace> TwinFace() {
        const std::shared_ptr<engine::FontFace> face = engine::FontFace::Default();
        return face ? engine::FontFace::Open(face->Path()) : nullptr;
    }
};

std::unique_ptr<WarmUp>& Current() {
    static std::unique_ptr<WarmUp> current;
    return current;
}

/// Hands the texts of the next view that is not built yet to the worker.
void BuildNext(WarmUp& warm) {
    while (!warm.paths.empty()) {
        const std::string path = std::move(warm.paths.front());
        warm.paths.pop_front();
        if (UIManager::Inst()->HasView(path) || !engine::Templates::Exists(path)) continue;
        const std::unique_ptr<engine::Node> tree = engine::Templates::Build(path);
        if (!tree) continue;
        std::vector<engine::Text*> texts;
        tree->GetComponentsInChildren(texts, true);
        const float pixelScale = engine::Screen::PixelsPerUnit();
        for (engine::Text* text : texts) warm.warmer.Add(text->GetText(), text->Style(), pixelScale);
        return;
    }
}

void Step() {
    WarmUp& warm = *Current();
    BuildNext(warm);
    warm.warmer.Take(ViewWarmUp::glyphsPerFrame);
    // Dropping it here is safe: the handler that runs is kept alive until the pass ends.
    if (warm.paths.empty() && warm.warmer.Done()) Current().reset();
}

}  // namespace

void ViewWarmUp::Start(const std::vector<std::string>& first) {
    if (!engine::FontFace::Default()) return;  // no font, no glyphs
    std::unique_ptr<WarmUp>& current = Current();
    std::vector<std::string> order(first.begin(), first.end());
    if (current) {
        order.insert(order.end(), current->paths.begin(), current->paths.end());
    } else {
        for (const BindUtil::Declaration& declared : BindUtil::Declarations())
            order.push_back(declared.data.Path);
        current = std::make_unique<WarmUp>();
    }
    if (!current->frames.Active()) current->frames = engine::EveryUpdate(Step);
    // Each once: a path bound to several classes is declared for each.
    current->paths.clear();
    for (std::string& path : order)
        if (std::ranges::find(current->paths, path) == current->paths.end())
            current->paths.push_back(std::move(path));
}

bool ViewWarmUp::Running() {
    return Current() != nullptr;
}
