/*
 * Collects the entries of a zip archive in memory and writes them out with libzip in one go. The
 * Add calls only copy names and bytes into a list, so nothing touches the disk until Close. Close
 * walks that list in the order of the calls, builds the archive beside its destination and moves
 * it into place as its last step. A writer destroyed without Close leaves no archive.
 */
#include "ZipWriter.h"

#include <vector>

#include <sys/stat.h>
#include <zip.h>

struct ZipWriter::Impl {
    enum class Kind { File, Directory, Link };
    struct Entry {
        std::string name;
        // The content of a file or the target path of a link; empty for a directory.
        std::string bytes;
        Kind kind;
    };
    std::filesystem::path file;
    std::vector<Entry> entries;
};

ZipWriter::ZipWriter(std::filesystem::path file) : impl(std::make_unique<Impl>()) {
    impl->file = std::move(file);
}

// Defaulted here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares it.
ZipWriter::~ZipWriter() = default;

void ZipWriter::Add(std::string_view name, std::string_view bytes) {
    impl->entries.push_back({std::string(name), std::string(bytes), Impl::Kind::File});
}

void ZipWriter::AddDirectory(std::string_view name) {
    impl->entries.push_back({std::string(name), {}, Impl::Kind::Directory});
}

void ZipWriter::AddLink(std::string_view name, std::string_view target) {
    impl->entries.push_back({std::string(name), std::string(target), Impl::Kind::Link});
}

bool ZipWriter::Close(std::string& error) {
    std::filesystem::create_directories(impl->file.parent_path());
    const std::filesystem::path temporary = impl->file.string() + ".part";
    std::filesystem::remove(temporary);
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        error = "cannot create " + temporary.string();
        return false;
    }
    for (const Impl::Entry& entry : impl->entries) {
        zip_int64_t index = -1;
        if (entry.kind == Impl::Kind::Directory) {
            std::string name = entry.name;
            // libzip adds the closing slash itself, so "art" and "art/" both end up as the entry
            // "art/".
            if (name.ends_with('/')) name.pop_back();
            index = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The last argument 0 leaves the buffer with us: libzip does not copy it and reads it
            // as late as zip_close, so `entries` must stay untouched until then.
            zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
            // With the overwrite flag a later file or link replaces an earlier one of the same
            // name; a repeated directory fails instead.
            index = source ? zip_file_add(archive, entry.name.c_str(), source,
                                          ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                           : -1;
            // The archive takes over the source only when the add succeeds; after a failure it is
            // still ours to free.
            if (index < 0 && source) zip_source_free(source);
            // A link is a file entry whose Unix mode, in the upper 16 bits of the attributes, says
            // so: 0120777 is 0xA1FF, stored as 0xA1FF0000.
            if (index >= 0 && entry.kind == Impl::Kind::Link)
                zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
        if (index < 0) {
            error = std::string("cannot add ") + entry.name + ": " + zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so the message is read from it before
        // zip_discard frees it.
        error = std::string("cannot write ") + impl->file.string() + ": " + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    // Reached only once the archive is complete, so an earlier archive at this path survives a
    // failed write.
    std::filesystem::rename(temporary, impl->file);
    return true;
}
