// SPDX-License-Identifier: MIT
// JSON, NDJSON and their dialects, told by a bounded scanner that keeps its nesting in a bit
// stack rather than on the call stack, so that no depth of brackets can exhaust it.
#pragma once

#include <cstdint>

#include "base/bytes.h"

enum class json_shape : uint8_t { none, json, ndjson };

struct json_result {
    json_shape shape = json_shape::none;
    bool geojson = false;   // the top-level object's "type" names a GeoJSON object
    bool notebook = false;  // a Jupyter notebook: top-level "cells" and "nbformat"
};

// The shape of body; when cut is set the text goes on past it, and a value left open at its end
// is still JSON if everything before was well-formed. Only objects and arrays count at the top.
json_result scan_json(byte_span body, bool cut);
