// SPDX-License-Identifier: MIT
// The NMEA 0183 reader on an arbitrary file.
#include "track_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    return run_track_reader(read_nmea, data[0], data + 1, size - 1);
}
