/*
 * Reads a zip archive completely into memory, so the bundle needs no open file afterwards. Loading
 * is all or nothing: the first unreadable entry ends the loop and the caller gets null.
 */
#include "hotupdate/Bundle.h"

#include <zip.h>

#include "framework/Log.h"

std::shared_ptr<Bundle> Bundle::Load(const std::filesystem::path& file, std::string name) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        Log::E(fmt::format("cannot open the bundle {} (zip error {})", file.string(), code));
        return nullptr;
    }
    auto bundle = std::make_shared<Bundle>();
    bundle->name = std::move(name);
    bool sound = true;
    for (zip_int64_t i = 0; sound && i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t info;
        // The valid bits must be tested, because libzip leaves fields it does not know unset.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &info) != 0 ||
            !(info.valid & ZIP_STAT_SIZE) || !(info.valid & ZIP_STAT_NAME)) {
            sound = false;
            break;
        }
        std::string bytes(static_cast<std::size_t>(info.size), '\0');
        zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        // A short read counts as damage, just like an entry that does not open.
        sound =
            entry && zip_fread(entry, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
        if (entry) zip_fclose(entry);
        if (sound) bundle->entries.emplace(info.name, std::move(bytes));
    }
    // Discarding closes the archive without writing anything back, which suits a read-only use.
    zip_discard(archive);
    if (!sound) {
        Log::E("the bundle is damaged: " + file.string());
        return nullptr;
    }
    return bundle;
}
