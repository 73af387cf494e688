// SPDX-License-Identifier: MIT
// The walks over Matroska elements and RIFF lists: .MKV, .WEBM and .AVI.
#include "walk_harness.h"

MORVI_WALK_HARNESS(399, 805, 47)
