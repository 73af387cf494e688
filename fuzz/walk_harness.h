// One harness runs a group of geotag walks: the first byte of the input chooses the task (and so
// the walk, through the dispatch table), the rest is the file the walk is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "catalogue/catalogue.h"
#include "fuzz_support.h"
#include "geotag/geotag.h"

inline int run_walk(std::span<const int32_t> tasks, const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    int32_t task = tasks[data[0] % tasks.size()];
    std::string path = fuzz_support::write_input("walk", data + 1, size - 1);
    static analysis_context ctx = [] {
        analysis_context made;
        made.map_files = enable_file_mapping();
        return made;
    }();
    int found = find_geotags(ctx, path.c_str(), task);
    // The collector must stay within its capacity whatever the file holds.
    if (found > max_geotags || (found >= 0 && ctx.geotags.count != found)) std::abort();
    geotag copies[max_geotags];
    collect_geotags(ctx, path.c_str(), static_cast<uint32_t>(task), copies, max_geotags);
    text_buffer out{};
    print_geotags(ctx, out, true, path.c_str(), static_cast<uint32_t>(task));
    std::free(out.data);
    return 0;
}

#define MORVI_WALK_HARNESS(...)                                                  \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                         \
        fuzz_support::silence_stdout();                                          \
        return 0;                                                                \
    }                                                                            \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) { \
        static constexpr int32_t tasks[] = {__VA_ARGS__};                        \
        return run_walk(tasks, data, size);                                      \
    }
