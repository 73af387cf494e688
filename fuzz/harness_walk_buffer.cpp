// SPDX-License-Identifier: MIT
// The walks that read the whole file into one buffer: JPEG, PNG, WebP, PSD, OpenEXR, TIFF and
// GeoTIFF (the tasks .JPG, .PNG, .WEBP, .PSD, .EXR, .DNG and .TIFF).
#include "walk_harness.h"

MORVI_WALK_HARNESS(332, 564, 861, 575, 199, 144, 730)
