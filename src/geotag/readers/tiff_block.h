// SPDX-License-Identifier: MIT
// What the TIFF readers share: the field types they accept and the header of a TIFF block.
#pragma once

#include <cstdint>

#include "base/bytes.h"

inline constexpr uint16_t tiff_type_byte = 1;
inline constexpr uint16_t tiff_type_short = 3;
inline constexpr uint16_t tiff_type_long = 4;
inline constexpr uint16_t tiff_type_rational = 5;
inline constexpr uint16_t tiff_type_undefined = 7;
inline constexpr uint16_t tiff_type_srational = 10;
inline constexpr uint16_t tiff_type_double = 12;
inline constexpr uint16_t tiff_type_ifd = 13;

// The byte order and IFD0 offset of a classic TIFF header, with a reader over the block in that
// order; BigTIFF (43) is not read.
bool read_tiff_header(byte_span block, byte_reader* reader, uint32_t* ifd0);
