// SPDX-License-Identifier: MIT
// The telemetry tracks of QuickTime and MP4 movies: GoPro GPMF (sample entry gpmd) and Google
// CAMM (sample entry camm), read sample by sample through the track's sample tables.
#pragma once

#include <cstdint>

#include "base/input.h"
#include "geotag/geotag.h"
#include "geotag/walks/boxes.h"

// A long video holds a telemetry sample per second or more: a search reads at most the first
// 100,000 samples, 100,000 steps through the chunk tables and 64 MiB of samples of all its
// tracks together, and looks into the first 256 tracks, so that it stays fast whatever the
// length of the movie.
inline constexpr uint64_t max_telemetry_samples = 100000;
inline constexpr uint64_t max_telemetry_chunks = 100000;
inline constexpr uint64_t max_telemetry_bytes = 67108864;
inline constexpr uint64_t max_telemetry_tracks = 256;

// What the telemetry tracks of one movie have left to read, and the summary of their fixes.
struct telemetry_search {
    uint64_t samples_left = max_telemetry_samples;
    uint64_t chunks_left = max_telemetry_chunks;
    uint64_t bytes_left = max_telemetry_bytes;
    uint64_t tracks_left = max_telemetry_tracks;
    track_summary track{};
};

// A moov/trak box: when its first sample entry is gpmd or camm, the track's first fix is added
// to the list and its fixes to the search's summary.
void read_telemetry_track(geotag_list& list, const input_file& file, const box_header& trak,
                          telemetry_search& search);
