// SPDX-License-Identifier: MIT
// Pieces of the walks that the tests check on their own, on inputs no real file would give.
// Nothing in the program calls these directly.
#pragma once

#include <cstdint>

#include "base/input.h"

// A Matroska element header: an ID of up to 4 bytes and a size of up to 8, as variable-length
// numbers, read at pos within a bound.
struct ebml_header {
    uint64_t id;  // with its length-marker bits, as Matroska writes IDs
    uint64_t data_start;
    uint64_t data_end;  // never past the bound it was read with
};

bool parse_ebml_header(file_window& headers, uint64_t pos, uint64_t end, ebml_header* out);
