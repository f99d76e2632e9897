#pragma once
// The glyphs of the screens, made before the screens first open. Without it a screen's first frame
// rasterises every new character of its texts on the main thread, several ordinary frames for a screen
// full of Chinese text. Here each frame builds one view template (not shown, and dropped again), hands
// its texts to a glyph warmer, which sets them on a worker, and takes a bounded number of finished
// glyphs into the glyph cache, so that no frame stalls. Texts that code fills in when a screen opens
// are not known ahead and are still made on demand. It ends by itself once every view is warmed.

#include <string>
#include <vector>

class ViewWarmUp {
public:
    /// Glyphs taken into the cache in one frame at most.
    static constexpr int glyphsPerFrame = 128;

    /// Warms the views at `first`, in that order, then every other bound view; views already built
    /// are skipped. A call while warming puts its views at the front. Main thread.
    static void Start(const std::vector<std::string>& first);
    /// True until every view is warmed.
    static bool Running();
};
