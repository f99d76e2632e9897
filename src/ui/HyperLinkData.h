#pragma once
// The lines of a server pop-up's text list: plain text, a link or a picture. A link arrives as a
// label and an address joined by "###"; HyperLinkMgr splits it.

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(LinkType, Text, HyperLink, Image, FreezeTime)  // FreezeTime is not used

/// One line of the list.
struct HyperLinkData {
    LinkType linkType = LinkType::Text;
    std::string msgTex;  // as received; a link is its label and address joined by "###"
    std::string url;     // the address, once a link item has been filled
};

namespace HyperLinkMgr {

/// The address and label of a link text.
struct LinkText {
    std::string address;
    std::string label;
};

/// Splits at every "###": a part holding "http" is the address, any other the label, a later part
/// replacing an earlier one. Nothing when there is no "###". Either part may stay empty.
std::optional<LinkText> SplitHyperLink(std::string_view content);

/// The address and label to use for a link text: its parts, or the whole text as both when it has
/// no "###".
LinkText LinkOf(std::string_view content);

}  // namespace HyperLinkMgr
