// SPDX-License-Identifier: MIT
// The KMZ walk: the ZIP end record and central directory, the local header, and the inflation
// of doc.kml into the KML reader.
#include "walk_harness.h"

MORVI_WALK_HARNESS(342)
