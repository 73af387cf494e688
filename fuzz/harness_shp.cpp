// SPDX-License-Identifier: MIT
// The shapefile walk: its header box and the point counts of its records.
#include "walk_harness.h"

MORVI_WALK_HARNESS(935)
