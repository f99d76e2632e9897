#pragma once
// Writes a zip archive: files (deflated), folders and, for tests of the unpacker, links and entries
// with any name. Entries are kept in memory until Close writes the archive through a temporary file.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class ZipWriter {
public:
    explicit ZipWriter(std::filesystem::path file);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void Add(std::string_view name, std::string_view bytes);
    void AddDirectory(std::string_view name);
    /// A symbolic link entry (Unix attributes) pointing at `target`.
    void AddLink(std::string_view name, std::string_view target);
    /// Writes the archive; false with `error` when it cannot.
    bool Close(std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
