// SPDX-License-Identifier: MIT
// The walk of a telemetry track's sample tables: the input is a file whose top-level trak boxes
// are read as moov's would be, their chunk offsets pointing into the same bytes. The bytes are an
// exact allocation read as a file held in memory, so that any read past their end is caught.
#include <vector>

#include "geotag/walks/telemetry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const input_file file = input_file::of_memory(std::span<const uint8_t>(bytes.data(), bytes.size()));
    geotag_list list{};
    telemetry_search search;
    box_header box{};
    for (box_cursor c(file, 0, file.size()); c.next(&box);)
        if (box_type_is(box, "trak")) read_telemetry_track(list, file, box, search);
    if (list.count < 0 || list.count > max_geotags) __builtin_trap();
    if (search.samples_left > max_telemetry_samples || search.chunks_left > max_telemetry_chunks ||
        search.bytes_left > max_telemetry_bytes)
        __builtin_trap();
    const track_summary& s = search.track;
    if (s.count > 0 && (s.south > s.north || s.west > s.east)) __builtin_trap();
    return 0;
}
