// SPDX-License-Identifier: MIT
// One harness runs a group of geotag walks: the first byte of the input chooses the task (and so
// the walk, through the dispatch table), the rest is the file the walk is given, read as the
// analysis reads it: its header window first, then the file itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "geotag/geotag.h"
#include "output/output.h"

inline int run_walk(std::span<const uint32_t> tasks, const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const uint32_t task = tasks[data[0] % tasks.size()];
    const std::string path = fuzz_support::write_input("walk", data + 1, size - 1);
    static const bool map_files = enable_file_mapping();
    const input_file file(path.c_str());
    // An exact allocation, so that a walk reading past the window is caught.
    std::vector<uint8_t> window(size - 1 < header_window_size ? size - 1 : header_window_size);
    if (file.read_some(0, window.data(), window.size()) != window.size()) std::abort();
    file_source source(file, byte_span(window), static_cast<int64_t>(size - 1), map_files);
    file_report report{};
    for (const format_entry& e : format_catalogue)
        if (e.task == task) report.id.format = &e;
    const int found = find_geotags(source, task, report.geotags);
    // The list must stay within its capacity whatever the file holds.
    if (found > max_geotags || (found >= 0 && report.geotags.count != found)) std::abort();
    // Every form renders the list: the text report on a terminal, the GeoJSON features.
    text_buffer out{};
    append_text_report(&out, report, true);
    append_report_geojson_features(&out, report);
    std::free(out.data);
    return 0;
}

#define MORVI_WALK_HARNESS(...)                                                  \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                         \
        fuzz_support::silence_stdout();                                          \
        return 0;                                                                \
    }                                                                            \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) { \
        static constexpr uint32_t tasks[] = {__VA_ARGS__};                       \
        return run_walk(tasks, data, size);                                      \
    }
