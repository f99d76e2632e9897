#include "hotupdate/ZipHelper.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>
#include <zip.h>

#include "hotupdate/HotUtil.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t copyBuffer = 2048;  // bytes read from the archive per step

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

/// A new reader over the source: the package's bytes, or its file.
Archive Open(bool fromMemory, const std::vector<std::uint8_t>& bytes, const fs::path& file) {
    zip_error_t failure;
    zip_error_init(&failure);
    zip_source_t* source = fromMemory ? zip_source_buffer_create(bytes.data(), bytes.size(), 0, &failure)
                                      : zip_source_file_create(file.c_str(), 0, -1, &failure);
    if (!source) {
        const std::string message = zip_error_strerror(&failure);
        zip_error_fini(&failure);
        throw std::runtime_error(message);
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &failure);
    if (!archive) {
        zip_source_free(source);
        const std::string message = zip_error_strerror(&failure);
        zip_error_fini(&failure);
        throw std::runtime_error(message);
    }
    zip_error_fini(&failure);
    return Archive(archive);
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

/// Whether `path` is `folder` itself or lies below it, both compared in normalised form.
bool Within(const fs::path& folder, const fs::path& path) {
    const fs::path relative = path.lexically_normal().lexically_relative(folder);
    if (relative.empty()) return false;
    const auto first = relative.begin();
    return *first != "..";
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

void CopyEntry(zip_t* archive, zip_uint64_t index, const fs::path& target) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) throw std::runtime_error(zip_strerror(archive));
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
    if (!out) throw std::runtime_error("cannot write " + target.string());
    char buffer[copyBuffer];
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
        if (read == 0) break;
        if (std::fwrite(buffer, 1, static_cast<std::size_t>(read), out.get()) !=
            static_cast<std::size_t>(read))
            throw std::runtime_error("cannot write " + target.string());
    }
    if (std::fclose(out.release()) != 0) throw std::runtime_error("cannot write " + target.string());
}

}  // namespace

struct ZipHelper::Stream {
    Archive archive;
};

void ZipHelper::StreamCloser::operator()(Stream* stream) const {
    delete stream;
}

ZipHelper::StreamPtr ZipHelper::GetNewStream() const {
    if (!fromMemory && _zipFile.empty()) return nullptr;
    return StreamPtr(new Stream{Open(fromMemory, _zipBytes, _zipFile)});
}

ZipHelper::~ZipHelper() {
    Wait();
}

void ZipHelper::Wait() {
    if (worker.joinable()) worker.join();
}

void ZipHelper::UnZip(std::vector<std::uint8_t> bytes, std::string targetDir) {
    _zipBytes = std::move(bytes);
    fromMemory = true;
    UnZip(std::move(targetDir));
}

void ZipHelper::UnZip(std::filesystem::path zipFile, std::string targetDir) {
    _zipFile = std::move(zipFile);
    fromMemory = false;
    UnZip(std::move(targetDir));
}

void ZipHelper::UnZip(std::string targetDir) {
    Wait();
    _targetDir = std::move(targetDir);
    progress = 0;
    isDone = false;
    error.clear();
    skippedNames.clear();
    // Entry names are read as they are stored, which is UTF-8 for every package we make, rather
    // than through the zip format's legacy code page.
    ++running;
    worker = std::thread([this] { Extract(); });
}

void ZipHelper::Extract() {
    try {
        // First pass: count the entries, folders included, for the progress fraction.
        zip_int64_t entries = 0;
        {
            const StreamPtr counting = GetNewStream();
            if (!counting) throw std::runtime_error("no package to extract");
            entries = zip_get_num_entries(counting->archive.get(), 0);
        }
        const fs::path target(_targetDir);
        fs::create_directories(target);
        const StreamPtr stream = GetNewStream();
        if (!stream) throw std::runtime_error("no package to extract");
        zip_t* const archive = stream->archive.get();
        // The allowed folder is compared with each entry's normalised path, not with its raw
        // name: "Res/../prefs.json" starts with "Res/" but lands beside the save.
        const fs::path allowedRoot = (target / onlyUnder).lexically_normal();
        zip_int64_t files = 0;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            if (!raw) throw std::runtime_error(zip_strerror(archive));
            const std::string name(raw);
            const auto path = HotUtil::InsideFolder(target, name, false);
            if (!path || !Within(allowedRoot, *path) || IsLink(archive, static_cast<zip_uint64_t>(i))) {
                skippedNames.push_back(name);
                ++skipped;
                continue;
            }
            if (name.ends_with('/')) {
                fs::create_directories(*path);
                continue;
            }
            fs::create_directories(path->parent_path());
            CopyEntry(archive, static_cast<zip_uint64_t>(i), *path);
            ++files;
            progress = static_cast<float>(files) / static_cast<float>(entries);
        }
    } catch (const std::exception& failure) {
        error = failure.what();
        if (error.empty()) error = "extraction failed";
    }
    progress = 1;
    --running;
    isDone = true;
}
