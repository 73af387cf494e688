// SPDX-License-Identifier: MIT
// The walks over ISO base media boxes: QuickTime and MP4, CR3, JPEG 2000 and HEIF
// (the tasks .MOV, .MP4, .CR3, .JP2, .HEIC and .AVIF).
#include "walk_harness.h"

MORVI_WALK_HARNESS(412, 415, 110, 329, 286, 48)
