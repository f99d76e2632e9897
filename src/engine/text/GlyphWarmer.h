#pragma once
// Glyphs made ahead of need. Texts handed in are set on a worker thread, with a font face of its own,
// as TextLayout would set them: their advances and glyph images are made there, and the main thread
// takes the finished ones into its glyph cache a bounded number a frame, so that a screen drawn for the
// first time finds its glyphs made and no frame stalls on making them. Glyphs the cache has already
// cost only the worker's time. Add, Take and Done belong to the cache's thread.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class GlyphCache;

class GlyphWarmer {
public:
    /// Warms `cache` with glyphs made from `face`, which the worker uses alone: not the cache's own
    /// face. A null face makes nothing, and the warmer is done at once.
    GlyphWarmer(GlyphCache& cache, std::shared_ptr<FontFace> face);
    /// Stops the worker; what it made and was not taken in is dropped.
    ~GlyphWarmer();
    GlyphWarmer(const GlyphWarmer&) = delete;
    GlyphWarmer& operator=(const GlyphWarmer&) = delete;

    /// Queues `text`, to be set in `style` at `pixelScale` pixels per canvas unit.
    void Add(std::string_view text, const TextStyle& style, float pixelScale);
    /// Takes up to `limit` finished glyph images, and every finished advance, into the cache; the number
    /// of glyphs taken.
    int Take(int limit);
    /// True when every text added has been set and all its glyphs taken in.
    bool Done() const;

private:
    struct Job {
        std::string text;
        TextKeys keys;
    };
    struct Glyph {
        char32_t code;
        FontKey key;
        int outline;
        GlyphImage image;
    };
    struct Advance {
        char32_t code;
        FontKey key;
        float advance;
    };

    void Work(const std::stop_token& stop);
    void Set(const Job& job, std::vector<Glyph>& glyphs, std::vector<Advance>& advances);

    GlyphCache& cache;
    std::shared_ptr<FontFace> face;
    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> jobs;          // waiting for the worker
    bool setting = false;          // the worker holds a job
    std::deque<Glyph> madeGlyphs;  // finished, waiting for Take
    std::vector<Advance> madeAdvances;
    // What the worker has made, so that texts sharing characters make each glyph once (an advance is
    // kept as outline -1); the worker's alone.
    std::set<std::tuple<char32_t, FontKey, int>> made;
    std::jthread worker;  // last, so that it starts after everything it uses and stops first
};

}  // namespace engine
