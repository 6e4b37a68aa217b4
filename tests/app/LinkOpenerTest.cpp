#include "app/scene/LinkOpener.h"

#include <gtest/gtest.h>

namespace {

// Only web pages leave the app: a link that names a file, a script or a program is refused before anything is
// started. (An http link is not opened here, since that would start a browser.)
TEST(LinkOpener, RefusesEveryAddressThatIsNotAWebPage) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/file", "mailto:a@b.c",
                            "/usr/bin/xterm", "", "http", "smb://host/share"})
        EXPECT_FALSE(App::LinkOpener::Open(url)) << url;
}

} // namespace
