// SPDX-License-Identifier: MIT
// The GPMF reader on an arbitrary sample of a gpmd track. The sample is an exact allocation, so
// that any read past its end is caught.
#include <vector>

#include "geotag/readers/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> sample(data, data + size);
    gpmf_track track{};
    read_gpmf_sample(std::span<const uint8_t>(sample.data(), sample.size()), "gpmd track (fuzz)", track);
    // A second sample adds to the same track, as the walk hands them over.
    read_gpmf_sample(std::span<const uint8_t>(sample.data(), sample.size() / 2), "gpmd track (fuzz)", track);
    const track_fixes& fixes = gpmf_fixes(track);
    const track_summary& s = fixes.summary;
    // A summary holds positions only with its first fix, and its box holds them all.
    if ((s.count > 0) != (fixes.first.valid == 1) || (s.count > 0) != (s.present == 1)) __builtin_trap();
    if (s.count > 0 && (s.south > s.north || s.west > s.east ||
                        !position_in_range(fixes.first.latitude, fixes.first.longitude)))
        __builtin_trap();
    return 0;
}
