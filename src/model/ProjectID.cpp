/*
 * Gives banner ids by kind from just one of the record's two forms, the list or the map; the two
 * are not merged.
 */
#include "model/ProjectID.h"

#include <stdexcept>

#include <boost/describe/enum_from_string.hpp>

std::map<BannerHeightType, std::string> ProjectID::GetbannerInfo(ReadIDType readIDType) const {
    std::map<BannerHeightType, std::string> banners;
    if (readIDType == ReadIDType::ASSET) {
        for (const BannerInfo& info : bannerInfo)
            if (!banners.emplace(info.bannerType, info.bannerID).second)
                throw std::invalid_argument("a banner kind appears twice: " +
                                            std::to_string(static_cast<int>(info.bannerType)));
    } else if (readIDType == ReadIDType::JSON) {
        for (const auto& [name, id] : bannerMap) {
            BannerHeightType kind{};
            // The name must match the enumerator's spelling exactly, so "short" throws where
            // "Short" is found.
            if (!boost::describe::enum_from_string(name.c_str(), kind))
                throw std::invalid_argument("not a banner kind: " + name);
            banners.emplace(kind, id);
        }
    }
    // A read type that matches neither branch gets an empty map.
    return banners;
}
