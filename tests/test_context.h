// The analysis context of the running test: every test starts with a fresh one, so that no
// geotag, held file or remembered scan passes from one test to the next. Like the program's, it
// maps large files (a library caller's context reads them instead).
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "geotag/geotag.h"

inline analysis_context& test_ctx() {
    static std::unique_ptr<analysis_context> ctx;
    static std::string owner;
    std::string test = "none";
    if (const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info())
        test = std::string(info->test_suite_name()) + "." + info->name();
    if (!ctx || owner != test) {
        ctx = std::make_unique<analysis_context>();
        ctx->map_files = enable_file_mapping();
        owner = test;
    }
    return *ctx;
}
