/*
 * Checks which links the desktop agrees to open: first the predicate against lists of accepted and
 * refused texts, then the service, which must answer false for a refused one.
 */
#include "platform/desktop_shell.h"

#include "engine/device/desktop_services.h"
#include "support/engine_test.h"

namespace rm {
namespace {

TEST(DesktopShellTest, OnlyWebPagesCountAsLinks) {
    for (const char* link :
         {"https://ravelmoor.example/help", "http://ravelmoor.example", "HTTPS://Example.org/a?b#c"}) {
        EXPECT_TRUE(DesktopShell::IsWebLink(link)) << link;
    }
    for (const char* link :
         {"", "file:///etc/passwd", "mailto:help@ravelmoor.example", "javascript:alert(1)", "ftp://example.org",
          "https://", "https:///etc", "http:example.org", "example.org", "steam://run/1", "https://example.org/a b",
          "https://example.org/\n--rm", " https://example.org", "httpsx://example.org"}) {
        EXPECT_FALSE(DesktopShell::IsWebLink(link)) << link;
    }
}

using DesktopServicesTest = EngineTest;

TEST_F(DesktopServicesTest, ARefusedLinkNeverReachesTheBrowser) {
    DesktopServices services;
    EXPECT_FALSE(services.OpenLink("file:///home/player/.bashrc"));
    EXPECT_FALSE(services.OpenLink("https://example.org/\x1b[2J"));
}

}  // namespace
}  // namespace rm
