#pragma once
// A sound loaded from a .wav file of the baked assets. Copies share the sound. Its length is known
// even when the machine has no sound device, so that timing that depends on it stays the same.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    /// Loads a .wav file; an empty clip and an error line naming the file when it cannot be read.
    static AudioClip Load(const std::filesystem::path& file);
    /// A clip from the bytes of a .wav file held in memory (one from a downloaded bundle), named
    /// `name`; an empty clip and an error line naming it when they are not a wave it can play.
    static AudioClip Decode(std::string bytes, std::string name);
    /// Loads `<packaged data>/assets/<resourcePath>.wav`, such as "Audio/UI_BtnClick".
    static AudioClip LoadAsset(std::string_view resourcePath);

    explicit operator bool() const { return static_cast<bool>(data); }
    /// The file's name without its folder and ending, such as "UI_BtnClick".
    const std::string& Name() const;
    /// Seconds.
    float Length() const;

    struct Data;
    const std::shared_ptr<Data>& Internal() const { return data; }

private:
    std::shared_ptr<Data> data;
};

}  // namespace engine
