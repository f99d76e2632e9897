/*
 * Turns a folder of SVG files into atlas pages and a JSON index. BakeGroup first reads and checks
 * the sources, then packs sprite sizes, and only then renders each source once and copies its
 * sprites into their places. Entries, pack sizes and placements share one index, so their order
 * must not change between packing and copying; each entry also holds the index of its source. The
 * helpers above it read text, shape numbers for the index, replace the index file and clear away
 * old pages.
 */
#include "tools/bake-art/ArtBaker.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "tools/bake-art/BakeError.h"
#include "tools/bake-art/Image.h"
#include "tools/bake-art/Rasterise.h"
#include "tools/bake-art/SvgInfo.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

// One SVG file. The image stays empty until packing has succeeded and the file has been rendered.
struct Source {
    fs::path file;
    SvgInfo info;
    Image image;
};

// One sprite to pack. Its source is an index into the list of sources, so it stays right while
// that list grows.
struct Entry {
    std::size_t source = 0;
    SvgSprite sprite;
    int x = 0, y = 0, width = 0, height = 0;  // pixels on the source's rendered canvas
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(fmt::format("{}: cannot read the file", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rounds to the nearest multiple of step: 0.33337 with step 0.0001 gives 0.3334.
double Rounded(double value, double step) {
    return std::round(value / step) * step;
}

/// A whole number when the value is one, so the index reads 80 rather than 80.0.
nlohmann::ordered_json Number(double value) {
    if (value == std::floor(value)) return static_cast<long long>(value);
    return Rounded(value, 0.0001);
}

// The inner block closes the stream before the rename, so the whole text has been handed over when
// the file takes its final name. The temporary file sits in the same folder, which keeps the
// rename within one file system.
void WriteAtomically(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw BakeError(fmt::format("{}: cannot write the file", temporary.string()));
    }
    fs::rename(temporary, file);
}

/// Removes <Group>.N.png and <Group>.N.half.png for N at or above `pages`.
void RemoveStalePages(const fs::path& folder, const std::string& group, std::size_t pages) {
    if (!fs::is_directory(folder)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(group + ".") || !name.ends_with(".png")) continue;
        const std::string rest = name.substr(group.size() + 1);
        std::size_t digits = 0;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
        // Only a number followed by exactly one of the two endings counts as a page. For group
        // "Icons", "Icons.12.half.png" gives 12, while "Icons.Old.0.png" has no digits after the
        // prefix and "Icons.2.0.png" leaves ".0.png", so pages of groups with longer names are
        // kept.
        if (digits == 0 || (rest.substr(digits) != ".png" && rest.substr(digits) != ".half.png")) continue;
        if (std::stoul(rest.substr(0, digits)) >= pages) fs::remove(entry.path());
    }
}

}  // namespace

std::string BakeGroup(const ArtJob& job) {
    const std::string group = job.group.filename().string();
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(job.group)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting gives packing the same input order on each bake, and
    // settles which file a duplicate sprite name is blamed on.
    std::sort(files.begin(), files.end());
    if (files.empty()) throw BakeError(fmt::format("{}: the folder holds no SVG file", job.group.string()));

    // Read and check every file before drawing any, so a bad attribute fails fast.
    std::vector<Source> sources;
    std::vector<Entry> entries;
    // Sprite names must be unique across the whole group, not just within a file, because the
    // index is keyed by name alone.
    std::map<std::string, fs::path> owners;
    for (const fs::path& file : files) {
        Source source{.file = file, .info = ReadSvg(ReadFile(file), file.string(), file.stem().string())};
        const Box& canvas = source.info.canvas;
        for (const SvgSprite& sprite : source.info.sprites) {
            if (const auto [owner, fresh] = owners.emplace(sprite.name, file); !fresh) {
                throw BakeError(fmt::format("{}: the sprite {} is also defined in {}", file.string(),
                                            sprite.name, owner->second.string()));
            }
            // Both edges are rounded and the size is their difference, so sprites that share an
            // edge in the drawing still share it in pixels. With the canvas at 0, a box at 10.4 of
            // width 20.4 runs from 10 to 31 and is 21 wide, where rounding the width alone would
            // give 20.
            const int x = static_cast<int>(std::lround(sprite.box.x - canvas.x));
            const int y = static_cast<int>(std::lround(sprite.box.y - canvas.y));
            entries.push_back(
                {.source = sources.size(),
                 .sprite = sprite,
                 .x = x,
                 .y = y,
                 .width = static_cast<int>(std::lround(sprite.box.x + sprite.box.width - canvas.x)) - x,
                 .height = static_cast<int>(std::lround(sprite.box.y + sprite.box.height - canvas.y)) - y});
        }
        sources.push_back(std::move(source));
    }

    std::vector<PackSize> sizes;
    sizes.reserve(entries.size());
    for (const Entry& entry : entries) sizes.push_back({entry.width, entry.height});
    Packing packing;
    try {
        packing = Pack(sizes, job.pack);
    } catch (const std::invalid_argument&) {
        // Looks for the sprite that cannot fit, counting the padding on both sides: with a maxSize
        // of 1024 and padding of 2, a width of 1021 needs 1025. If each one fits, the original
        // exception goes on unchanged.
        for (const Entry& entry : entries) {
            if (entry.width + 2 * job.pack.padding > job.pack.maxSize ||
                entry.height + 2 * job.pack.padding > job.pack.maxSize) {
                throw BakeError(fmt::format("{}: the sprite {} ({}x{}) is larger than an atlas page",
                                            sources[entry.source].file.string(), entry.sprite.name,
                                            entry.width, entry.height));
            }
        }
        throw;
    }

    fs::create_directories(job.output);
    // The process id keeps two bakes running at once from sharing, and deleting, each other's
    // renders.
    const fs::path scratch = job.output / fmt::format(".{}.{}.render", group, ::getpid());
    fs::create_directories(scratch);
    try {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const Box& canvas = sources[i].info.canvas;
            const fs::path png = scratch / fmt::format("{}.png", i);
            // Rounding the canvas up keeps a partly covered last pixel. A box ending at the edge
            // of a canvas 100.5 wide rounds to 101, and the render is 101 wide.
            Rasterise(sources[i].file, job.stylesheet, static_cast<int>(std::ceil(canvas.width)),
                      static_cast<int>(std::ceil(canvas.height)), png);
            try {
                sources[i].image = LoadPng(png);
            } catch (const std::runtime_error& error) {
                // LoadPng's message names the scratch file, which is about to be deleted, so the
                // SVG's path is put in front.
                throw BakeError(fmt::format("{}: {}", sources[i].file.string(), error.what()));
            }
        }
    } catch (...) {
        fs::remove_all(scratch);
        throw;
    }
    fs::remove_all(scratch);

    std::vector<Image> pages;
    for (const PackSize& size : packing.pages) pages.emplace_back(size.width, size.height);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const Placement& at = packing.placements[i];
        BlitExtruded(sources[entry.source].image, entry.x, entry.y, entry.width, entry.height, pages[at.page],
                     at.x, at.y, job.pack.padding);
    }

    nlohmann::ordered_json index;
    index["pages"] = nlohmann::ordered_json::array();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // RemoveStalePages recognises pages by these two name patterns; change them together.
        const std::string full = fmt::format("{}.{}.png", group, p);
        const std::string half = fmt::format("{}.{}.half.png", group, p);
        try {
            SavePng(pages[p], job.output / full);
            SavePng(Half(pages[p]), job.output / half);
        } catch (const std::runtime_error& error) {
            throw BakeError(fmt::format("{}: {}", job.group.string(), error.what()));
        }
        index["pages"].push_back(
            {{"file", full}, {"half", half}, {"size", {pages[p].width, pages[p].height}}});
    }

    // Going through a sorted map lists the sprites by name, whatever order they were packed in,
    // since ordered_json keeps insertion order.
    std::map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < entries.size(); ++i) byName.emplace(entries[i].sprite.name, i);
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (const auto& [name, i] : byName) {
        const Entry& entry = entries[i];
        const Placement& at = packing.placements[i];
        const Box& box = entry.sprite.box;
        const Point pivot = entry.sprite.pivot.value_or(Point{box.x + box.width / 2, box.y + box.height / 2});
        // The pivot is a fraction of the unrounded box, with y turned to count up from the bottom:
        // a box at y 10 of height 40 with its pivot at y 20 gives 0.75. Without a pivot the centre
        // gives 0.5, 0.5. Rounding before Number lets 0.99999999 be written as 1.
        nlohmann::ordered_json sprite = {{"page", at.page},
                                         {"rect", {at.x, at.y, entry.width, entry.height}},
                                         {"pivot",
                                          {Number(Rounded((pivot.x - box.x) / box.width, 0.0001)),
                                           Number(Rounded(1 - (pivot.y - box.y) / box.height, 0.0001))}}};
        if (const std::optional<Slice>& slice = entry.sprite.slice) {
            sprite["slice"] = {Number(slice->left), Number(slice->top), Number(slice->right),
                               Number(slice->bottom)};
        }
        sprites[name] = std::move(sprite);
    }
    index["sprites"] = std::move(sprites);

    // One sprite a line: readable, and a change to one sprite is one line of a diff.
    std::string text = "{\"pages\": " + index["pages"].dump() + ",\n \"sprites\": {";
    bool first = true;
    for (const auto& [name, sprite] : index["sprites"].items()) {
        text +=
            fmt::format("{}\n  {}: {}", first ? "" : ",", nlohmann::ordered_json(name).dump(), sprite.dump());
        first = false;
    }
    text += "}}\n";
    WriteAtomically(job.output / (group + ".atlas.json"), text);
    // Old pages go only after the new index is in place, because until then the index on disk may
    // still name them.
    RemoveStalePages(job.output, group, pages.size());
    return text;
}

}  // namespace bake
