// milktea-bake-art: bakes folders of SVG sources into atlases.
//   milktea-bake-art --stylesheet palette.css --output DIR GROUP_FOLDER...

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tools/bake-art/ArtBaker.h"
#include "tools/bake-art/BakeError.h"

// Parses the command line and bakes the group folders one after another. Bad usage returns 2
// before anything is baked; an exception from a bake returns 1 and leaves the remaining groups
// undone.
int main(int argc, char** argv) {
    bake::ArtJob job;
    std::vector<std::filesystem::path> groups;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, with no value after it, does not match here and is reported as
        // unknown by the next branch.
        if ((arg == "--stylesheet" || arg == "--output") && i + 1 < argc) {
            (arg == "--output" ? job.output : job.stylesheet) = argv[++i];
        } else if (arg.starts_with("--")) {
            fmt::print(stderr, "milktea-bake-art: unknown option {}\n", arg);
            return 2;
        } else {
            groups.emplace_back(arg);
        }
    }
    if (job.stylesheet.empty() || job.output.empty() || groups.empty()) {
        fmt::print(stderr, "usage: milktea-bake-art --stylesheet FILE --output DIR GROUP_FOLDER...\n");
        return 2;
    }
    try {
        for (const std::filesystem::path& group : groups) {
            // The stylesheet and output stay the same for all groups; only the folder changes.
            job.group = group;
            bake::BakeGroup(job);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
    return 0;
}
