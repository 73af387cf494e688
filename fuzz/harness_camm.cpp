// SPDX-License-Identifier: MIT
// The CAMM reader on an arbitrary sample of a camm track. The sample is an exact allocation, so
// that any read past its end is caught.
#include <vector>

#include "geotag/readers/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> sample(data, data + size);
    track_fixes fixes{};
    read_camm_sample(std::span<const uint8_t>(sample.data(), sample.size()), "camm track (fuzz)", fixes);
    const track_summary& s = fixes.summary;
    if ((s.count > 0) != (fixes.first.valid == 1)) __builtin_trap();
    if (s.count > 0 && (s.south > s.north || s.west > s.east ||
                        !position_in_range(fixes.first.latitude, fixes.first.longitude)))
        __builtin_trap();
    return 0;
}
