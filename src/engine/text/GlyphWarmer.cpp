/*
 * Moves glyph making off the cache's thread. Add queues a job, Work pops it on the worker and runs
 * Set with the mutex released, and the results wait in two containers until Take hands them to the
 * cache. The mutex guards the queue, both containers and `setting`; `made` needs no lock because
 * only Set, on the worker, touches it.
 */
#include "engine/text/GlyphWarmer.h"

#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"

namespace engine {

GlyphWarmer::GlyphWarmer(GlyphCache& cache, std::shared_ptr<FontFace> face)
    : cache(cache), face(std::move(face)) {
    // The parameter hides the member and is empty after the move, so the test has to go through
    // `this->`.
    if (this->face) worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

GlyphWarmer::~GlyphWarmer() {
    if (worker.joinable()) {
        worker.request_stop();
        worker.join();
    }
}

void GlyphWarmer::Add(std::string_view text, const TextStyle& style, float pixelScale) {
    if (!face || text.empty()) return;
    {
        const std::lock_guard lock(mutex);
        jobs.push_back({std::string(text), TextKeys::Of(style, pixelScale)});
    }
    wake.notify_one();
}

int GlyphWarmer::Take(int limit) {
    std::vector<Glyph> glyphs;
    std::vector<Advance> advances;
    {
        const std::lock_guard lock(mutex);
        advances.swap(madeAdvances);
        while (static_cast<int>(glyphs.size()) < limit && !madeGlyphs.empty()) {
            glyphs.push_back(std::move(madeGlyphs.front()));
            madeGlyphs.pop_front();
        }
    }
    // Adopting happens after the lock is released, so the worker can store results meanwhile.
    // `limit` bounds images only; at zero the advances still go in.
    for (const Advance& each : advances) cache.AdoptAdvance(each.code, each.key, each.advance);
    for (const Glyph& each : glyphs) cache.Adopt(each.code, each.key, each.outline, each.image);
    return static_cast<int>(glyphs.size());
}

bool GlyphWarmer::Done() const {
    const std::lock_guard lock(mutex);
    return jobs.empty() && !setting && madeGlyphs.empty() && madeAdvances.empty();
}

void GlyphWarmer::Work(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex);
            // Gives false only when a stop is requested and the queue is empty; jobs still queued
            // then are set first.
            if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return;
            job = std::move(jobs.front());
            jobs.pop_front();
            setting = true;
        }
        std::vector<Glyph> glyphs;
        std::vector<Advance> advances;
        Set(job, glyphs, advances);
        // Storing the results and clearing `setting` under one lock keeps Done from seeing an idle
        // worker before its glyphs are visible.
        const std::lock_guard lock(mutex);
        for (Glyph& each : glyphs) madeGlyphs.push_back(std::move(each));
        madeAdvances.insert(madeAdvances.end(), advances.begin(), advances.end());
        setting = false;
    }
}

void GlyphWarmer::Set(const Job& job, std::vector<Glyph>& glyphs, std::vector<Advance>& advances) {
    // True the first time a combination is met. With outline 2, the first "A" of "AA" makes an
    // advance (-1), an outlined image (2) and a fill (0); the second makes nothing.
    const auto once = [this](char32_t code, const FontKey& key, int outline) {
        return made.emplace(code, key, outline).second;
    };
    for (const Utf8::CodePoint& point : Utf8::Decode(job.text)) {
        // The same steps as a layout: what the character shows as, its advance, then its glyphs.
        const char32_t shown = TextLayout::Shown(point.code);
        if (shown == 0 || shown == U'\n') continue;
        const char32_t code = GlyphCache::Resolve(*face, shown);
        if (once(code, job.keys.metric, -1))
            advances.push_back({code, job.keys.metric, face->Advance(code, job.keys.metric)});
        if (code == U' ') continue;
        if (job.keys.outline > 0 && once(code, job.keys.raster, job.keys.outline))
            glyphs.push_back({code, job.keys.raster, job.keys.outline,
                              GlyphCache::Make(*face, code, job.keys.raster, job.keys.outline)});
        if (once(code, job.keys.raster, 0))
            glyphs.push_back({code, job.keys.raster, 0, GlyphCache::Make(*face, code, job.keys.raster, 0)});
    }
}

}  // namespace engine
