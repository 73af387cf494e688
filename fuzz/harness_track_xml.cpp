// SPDX-License-Identifier: MIT
// The XML tokenizer of the GPX and KML readers; the first byte's low bit chooses the reader.
#include "track_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    return run_track_reader((data[0] & 1) != 0 ? read_kml : read_gpx, data[0], data + 1, size - 1);
}
