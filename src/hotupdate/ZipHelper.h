#pragma once
// Extracts a zip package into a folder on a worker thread of its own, so that frames keep coming
// while it runs. The main thread reads `progress` and `isDone` once a frame; `isDone` is set last,
// after `error`, so a reader that sees it done also sees the error. Entries that would land outside
// the target folder (absolute names, "..", links) are skipped and counted as skipped, and so are
// those whose normalised path leaves the one folder a caller may allow (packages allow only "Res/").

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class ZipHelper {
public:
    /// A reader over the archive's source; what it is lies with the zip backend.
    struct Stream;
    struct StreamCloser {
        void operator()(Stream* stream) const;
    };
    using StreamPtr = std::unique_ptr<Stream, StreamCloser>;

    ZipHelper() = default;
    ZipHelper(const ZipHelper&) = delete;
    ZipHelper& operator=(const ZipHelper&) = delete;
    /// Waits for the worker.
    ~ZipHelper();

    /// Extracts from bytes in memory, or from a file, into `targetDir` (which should end with "/").
    void UnZip(std::vector<std::uint8_t> bytes, std::string targetDir);
    void UnZip(std::filesystem::path zipFile, std::string targetDir);
    /// Starts the worker on the source already set.
    void UnZip(std::string targetDir);

    /// Only entries whose normalised path lies in this folder of the target ("Res/") are extracted;
    /// the others are skipped. Empty (the default) allows every entry inside the target folder.
    /// Set before UnZip.
    void OnlyUnder(std::string topFolder) { onlyUnder = std::move(topFolder); }

    /// A new reader over the bytes when they are set, else over the file when it is set, else none.
    /// Throws std::runtime_error when the source is not a readable archive.
    StreamPtr GetNewStream() const;

    /// Blocks until the worker has ended (tests, benchmarks).
    void Wait();
    /// How many extractions are running in the process.
    static int Running() { return running.load(); }
    /// Entries passed over because they would have left the target folder or were links.
    int Skipped() const { return skipped.load(); }

    std::atomic<float> progress{0};  // files extracted / entries of the archive; 1 at the end
    std::atomic<bool> isDone{false};
    std::string error;  // empty unless the extraction failed; read only once isDone is set
    std::vector<std::string> skippedNames;  // the skipped entries' names; read only once isDone is set

private:
    void Extract();

    std::filesystem::path _zipFile;
    std::string _targetDir;
    std::vector<std::uint8_t> _zipBytes;
    bool fromMemory = false;
    std::string onlyUnder;
    std::atomic<int> skipped{0};
    static inline std::atomic<int> running{0};
    std::thread worker;
};
