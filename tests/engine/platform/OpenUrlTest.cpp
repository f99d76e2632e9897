/*
 * Checks which addresses OpenUrl passes on, with a recording function in place of the browser.
 */
#include <gtest/gtest.h>

#include "engine/platform/OpenUrl.h"

namespace engine {
namespace {

TEST(OpenUrl, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/privacy?x=1", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http:/", false},
        {"https://", false},
        {"https://a.com/ ; rm -rf ~", false},
        {"https://a.com/\n--new-window", false},
        {"ftp://example.com", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        SCOPED_TRACE(url);
        // Emptied so that the count below belongs to this case alone.
        opened.clear();
        EXPECT_EQ(OpenUrl(url), opens);
        EXPECT_EQ(opened.size(), opens ? 1u : 0u);
    }
    // The recording function refers to a local vector, so it must not stay installed after the
    // test.
    SetUrlOpener({});
}

}  // namespace
}  // namespace engine
