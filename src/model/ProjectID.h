#pragma once
// The project record of a build: its distribution channel, the WeChat and advert account ids, and the
// base addresses of the development and production game servers. It comes enciphered with the
// build's data; reading and caching it is the configuration reader's work.

#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "model/AdEnums.h"
#include "model/AppEnums.h"

/// One banner placement of the project record's list form.
struct BannerInfo {
    BannerHeightType bannerType = BannerHeightType::Short;  // written as its number (100, 300, 500)
    std::string bannerID;
};
BOOST_DESCRIBE_STRUCT(BannerInfo, (), (bannerType, bannerID))

struct ProjectID {
    std::string channel;
    std::string m_wxAppID;
    std::string m_wxAppSecret;
    std::string gromoreAPPID;
    std::string gromoreAPPName;
    std::string rewardID;
    std::string interstitialID;
    std::string quanPingID;  // the full-screen (QuanPing) advert
    std::vector<BannerInfo> bannerInfo;
    std::string DebugUri;
    std::string ReleaseUri;
    std::map<std::string, std::string>
        bannerMap;  // BannerHeightType value name ("Short", "Mid", "Long") to id

    /// The banner slot ids by kind, from the list (ASSET) or the map (JSON); a new map on every call.
    /// A repeated kind in the list or an unknown name in the map throws std::invalid_argument.
    std::map<BannerHeightType, std::string> GetbannerInfo(ReadIDType readIDType) const;
};
BOOST_DESCRIBE_STRUCT(ProjectID, (),
                      (channel, m_wxAppID, m_wxAppSecret, gromoreAPPID, gromoreAPPName, rewardID,
                       interstitialID, quanPingID, bannerInfo, DebugUri, ReleaseUri, bannerMap))
