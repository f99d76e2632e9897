#pragma once
// The share picture (ErWeiMa, "QR code"): an outside QR service is asked for a page showing the QR
// code of the share address with the player's id; the picture that page names is downloaded and
// written as PNG to the data folder, where the share view takes it. The service's base address is a
// setting. Once the picture is written, Global::isReady turns true; any failure is logged and leaves
// it false, so the next tap on a share button tries again.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/task/Task.h"

namespace ShareQr {

inline constexpr std::string_view imageMarker = "<img src=";
/// What follows the marker before the address: the quotation mark and the scheme-less "//".
inline constexpr std::size_t markerSkip = 12;
inline constexpr std::string_view pagePath = "/api/qrcode/code";
inline constexpr const char* imageFileName = "WxShareImg.png";

/// The QR service, as "scheme://host[:port]"; its scheme is also used for the picture's address.
void SetServiceBase(std::string base);
const std::string& ServiceBase();

/// The page's address: the text is the share address, "%26fathid=" and the user id, so that "fathid"
/// stays inside the one query value "text".
std::string PageUrl(std::string_view base, std::string_view shareUrl, std::string_view userId);
/// The picture's address in a QR page (scheme-less, as the page writes it); none without the marker
/// or the closing quotation mark.
std::optional<std::string> ImageAddress(std::string_view page);
/// The address of the last QR picture found.
const std::string& Result();
/// Where the picture is written: the persistent data folder's "WxShareImg.png".
std::filesystem::path ImagePath();

/// Both steps; true once the picture is written and Global::isReady is set.
engine::Task<bool> LoadErWeiMa(std::string shareUrl, std::string userId);
/// Downloads the picture at a scheme-less address and writes it as PNG.
engine::Task<bool> DownLoadErWeiMaImg(std::string address);
/// Starts the preparation as a routine of `owner`.
engine::TaskHandle StartInitErWeiMa(std::string shareUrl, std::string userId, engine::Owner owner = {});

}  // namespace ShareQr
