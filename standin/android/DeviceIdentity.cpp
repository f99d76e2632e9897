#include "standin/android/DeviceIdentity.h"

#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace standin::android {
namespace {

constexpr const char* fileName = "standin-phone.json";

class Inventor {
public:
    std::string Hex(int digits) {
        std::string out;
        for (int i = 0; i < digits; ++i) out += "0123456789abcdef"[Pick(16)];
        return out;
    }
    /// Fourteen digits and a Luhn check digit, as a phone's serial has.
    std::string Imei() {
        std::string digits;
        for (int i = 0; i < 14; ++i) digits += static_cast<char>('0' + Pick(10));
        int sum = 0;
        for (int i = 0; i < 14; ++i) {
            int digit = digits[i] - '0';
            if (i % 2 == 1) digit = digit * 2 > 9 ? digit * 2 - 9 : digit * 2;
            sum += digit;
        }
        return digits + static_cast<char>('0' + (10 - sum % 10) % 10);
    }
    std::string Mac() {
        // The second-lowest bit of the first byte marks a locally administered address.
        std::string mac = fmt::format("{:02x}", (Pick(256) & 0xfc) | 0x02);
        for (int i = 0; i < 5; ++i) mac += ":" + Hex(2);
        return mac;
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine); }
    std::random_device seed;
    std::mt19937 engine{seed()};
};

}  // namespace

DeviceIdentity LoadOrInventIdentity(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fileName;
    std::string text;
    if (engine::ReadWholeFile(file, text)) {
        const nlohmann::json kept = nlohmann::json::parse(text, nullptr, false);
        if (kept.is_object()) {
            DeviceIdentity identity{kept.value("oaid", ""),  kept.value("meid", ""),
                                    kept.value("imei1", ""), kept.value("imei2", ""),
                                    kept.value("mac", ""),   kept.value("weChat", "")};
            if (const auto found = kept.find("granted"); found != kept.end() && found->is_array())
                for (const auto& name : *found)
                    if (name.is_string()) identity.granted.insert(name.get<std::string>());
            if (!identity.oaid.empty() && !identity.weChat.empty()) return identity;
        }
        engine::LogWarning("Simulated phone: {} is unreadable; inventing a new phone", file.string());
    }
    Inventor invent;
    DeviceIdentity identity;
    identity.oaid = fmt::format("{}-{}-{}-{}-{}", invent.Hex(8), invent.Hex(4), invent.Hex(4), invent.Hex(4),
                                invent.Hex(12));
    identity.meid = invent.Hex(14);
    identity.imei1 = invent.Imei();
    identity.imei2 = invent.Imei();
    identity.mac = invent.Mac();
    identity.weChat = invent.Hex(16);
    KeepIdentity(folder, identity);
    return identity;
}

void KeepIdentity(const std::filesystem::path& folder, const DeviceIdentity& identity) {
    const nlohmann::json record{{"oaid", identity.oaid},      {"meid", identity.meid},
                                {"imei1", identity.imei1},    {"imei2", identity.imei2},
                                {"mac", identity.mac},        {"weChat", identity.weChat},
                                {"granted", identity.granted}};
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string error;
    if (!engine::WriteFileAtomically(folder / fileName, record.dump(2), &error)) {
        engine::LogWarning("Simulated phone: its identity is not kept: {}", error);
    }
}

}  // namespace standin::android
