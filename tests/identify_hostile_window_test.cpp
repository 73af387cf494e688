// SPDX-License-Identifier: MIT
// Windows that nobody vouches for: every catalogue entry's signature cut at every length its
// layout cares about, and random bytes under every extension. Nothing may read outside the
// window (the sanitizer build watches), and the report must stay consistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "catalogue/catalogue.h"
#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

// Feeds identify_buffer windows of pseudo-random bytes and checks that each report agrees with
// itself, not that a particular format was chosen. Both tests build a window and a path from a
// catalogue entry, pass the report here with the returned status and the window length, then
// release it. The fixed seeds make a failing case come back on the next run. A failed ASSERT
// leaves only this function, so the caller still reaches free_report.
void check_consistent(const file_report& r, int status, uint64_t len) {
    ASSERT_TRUE(status == 0 || status == 3);
    EXPECT_EQ(r.status, status);
    if (status == 3) {
        EXPECT_EQ(report_identified(r), 0);
        return;
    }
    EXPECT_EQ(report_identified(r), 1);
    EXPECT_LE(r.id.candidate_count, max_candidates);
    // Each comparison counts as 0 or 1, so a sum of 1 means that an identified report carries
    // exactly one of document, header table and dump.
    const int contents = (r.document.type != document_type::none) + (r.header.present != 0) +
                         (r.hexdump != nullptr);
    EXPECT_EQ(contents, 1) << "task " << r.id.format->task;
    for (int i = 0; i < r.header.field_count; ++i) {
        const decoded_field& f = r.header.fields[i];
        // The sum is taken in 64 bits so that it cannot wrap. A field at offset 8 of size 4 is
        // unavailable at length 11 and available at length 12.
        EXPECT_EQ(f.unavailable != 0, uint64_t{f.offset} + f.size > len) << f.name;
        EXPECT_NE(f.display, nullptr);
    }
}

TEST(HostileInput, EverySignatureCutAtEveryFieldBoundary) {
    std::mt19937 rng(1234);
    for (const format_entry& e : format_catalogue) {
        std::set<uint64_t> lengths = {0, 1};
        if (e.magic_len != 0) {
            lengths.insert(uint64_t{e.magic_offset} + e.magic_len - 1);
            lengths.insert(uint64_t{e.magic_offset} + e.magic_len);
        }
        for (int32_t i = 0; i < e.layout_count; ++i) {
            const uint64_t end = uint64_t{e.layout[i].offset} + e.layout[i].size;
            // Were end 0, end - 1 would wrap to the largest value, which the limit below drops.
            for (uint64_t l : {end - 1, end, end + 1})
                if (l <= header_window_size) lengths.insert(l);
        }
        for (uint64_t len : lengths) {
            bytes w(len);
            for (auto& b : w) b = static_cast<uint8_t>(rng());
            if (e.magic_len != 0)
                for (uint32_t i = 0; i < e.magic_len && e.magic_offset + i < len; ++i)
                    w[e.magic_offset + i] = static_cast<uint8_t>(e.magic[i]);
            std::string path = std::string("f") + e.ext;
            file_report r{};
            const int status = identify_buffer(byte_span(w).first(len), path.c_str(),
                                               static_cast<int64_t>(len), &r);
            SCOPED_TRACE(testing::Message() << "task " << e.task << " len " << len);
            check_consistent(r, status, len);
            free_report(&r);
        }
    }
}

TEST(HostileInput, RandomBytesUnderEveryExtension) {
    std::mt19937 rng(99);
    file_report r{};
    for (const format_entry& e : format_catalogue) {
        const uint64_t len = rng() % 600;
        bytes w(len);
        // Mostly printable, with control bytes and quotes, so the sniffers see odd documents.
        const char alphabet[] = "<?xml version=\"{}[]\r\n\t !/ab01\x01\xff";
        for (auto& b : w) b = static_cast<uint8_t>(alphabet[rng() % (sizeof alphabet - 1)]);
        // The length test comes first, so the copy stays inside the window.
        if (len >= 5 && rng() % 2) std::copy_n("<?xml", 5, w.begin());
        std::string path = std::string("f") + e.ext;
        const int status = identify_buffer(byte_span(w).first(len), path.c_str(), static_cast<int64_t>(len), &r);
        SCOPED_TRACE(testing::Message() << "task " << e.task);
        check_consistent(r, status, len);
        free_report(&r);
    }
}

}  // namespace
