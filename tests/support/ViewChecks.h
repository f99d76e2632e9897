#pragma once
// What the screen tests read of a view, and the pictures they leave to look at: a text's words by its
// path under a node, and a picture of the screen written to the folder named by MILKTEA_SHOT_DIR when
// that is set.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/render/ScreenCapture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

/// The words of the text at `path` under `root`, or "<none>" when there is no text there.
inline std::string TextAt(const engine::Node& root, std::string_view path) {
    const auto* text = root.FindComponent<engine::Text>(path);
    return text ? text->GetText() : "<none>";
}

/// A picture of the screen as `name`.png, when MILKTEA_SHOT_DIR names a folder.
inline void Shot(const std::string& name) {
    const char* folder = std::getenv("MILKTEA_SHOT_DIR");
    if (!folder) return;
    EXPECT_TRUE(engine::ScreenCapture::ToFile((std::filesystem::path(folder) / (name + ".png")).string()));
}
