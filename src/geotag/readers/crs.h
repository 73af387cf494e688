// SPDX-License-Identifier: MIT
// Coordinate reference systems named by EPSG codes, for the GeoTIFF model points that are not
// WGS 84 degrees: PROJ converts them. Nothing here touches PROJ until a raster names such a
// system, so that photos never pay for it.
#pragma once

#include <cstdint>

enum class crs_kind { geographic, projected };

// The point (x east or longitude, y north or latitude, in the system's own units) in the
// system of the given kind with this EPSG code, as WGS 84 latitude and longitude. False when
// PROJ knows no such system of that kind or cannot convert the point. Safe from any number of
// threads at once; PROJ never prints and never reads the network.
bool crs_to_wgs84(crs_kind kind, uint32_t epsg, double x, double y, double* latitude,
                  double* longitude);
