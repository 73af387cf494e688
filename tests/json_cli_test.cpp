// SPDX-License-Identifier: MIT
// The JSON report through the built binary: exact lines for the documented examples.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/fixtures.h"

using namespace fixture;

// Pins whole lines, so member order, spacing and the newline after each object are all fixed.
TEST(JsonCli, DocumentedExamplesAreByteExact) {
    scratch_dir dir;
    // Builds an 800-byte file: the 6-byte signature, 16 as two bytes at offsets 6 and 8, 247 at
    // offset 10. The zero fill supplies the 0 values at offsets 11 and 12.
    bytes gif = text("GIF89a");
    put_le(gif, 16, 2);
    put_le(gif, 16, 2);
    gif.push_back(247);
    gif.resize(800, 0);
    dir.write("logo.gif", gif);
    dir.write("sample", bytes{0, 1, 2});

    // Relative names run from the scratch root keep its path out of the "file" members. "absent"
    // is never written: it gives status 2 and a line on stderr, yet still gets its own object,
    // after the other two.
    run_result r = run_morvi_binary({"--json", "logo.gif", "sample", "absent"}, dir.root());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "absent: No such file or directory\n");
    EXPECT_EQ(r.out,
              R"J({"file":"logo.gif","size":800,"identified":true,"format":{"task":259,"ext":".GIF","name":"GIF image","kind":"binary","endian":"little"},"identified_by":"magic","magic":{"bytes":"47 49 46 38","offset":0},"header":{"endian":"little","fields":[{"offset":0,"size":6,"name":"signature","type":"ascii","value":"GIF89a"},{"offset":6,"size":2,"name":"width","type":"u16","value":16},{"offset":8,"size":2,"name":"height","type":"u16","value":16},{"offset":10,"size":1,"name":"packed","type":"u8","value":247},{"offset":11,"size":1,"name":"background_color","type":"u8","value":0},{"offset":12,"size":1,"name":"aspect_ratio","type":"u8","value":0}]}})J"
              "\n"
              R"J({"file":"sample","size":3,"identified":false,"error":"unknown format (no magic match, no known extension)","hexdump":"00 01 02"})J"
              "\n"
              R"J({"file":"absent","size":null,"identified":false,"error":"No such file or directory"})J"
              "\n");
}

TEST(JsonCli, EmptyFileNamedForALayoutFormatHasEveryFieldUnavailable) {
    scratch_dir dir;
    // With no bytes to match a magic, the extension alone picks the format, and the status is
    // still 0.
    dir.write("empty.gif", bytes{});
    run_result r = run_morvi_binary({"--json", "empty.gif"}, dir.root());
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(R"J({"offset":0,"size":6,"name":"signature","type":"ascii","value":null,"unavailable":"beyond header window / EOF"})J"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(R"J("identified_by":"extension")J"), std::string::npos);
}
