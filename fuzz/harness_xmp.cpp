// SPDX-License-Identifier: MIT
// The XMP reader on an arbitrary packet, every vocabulary of it. The packet is handed over with
// nothing after it, as a span inside a whole-file buffer is, so a reader that runs past its end
// is caught.
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

#include "geotag/readers/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::string name = in.ConsumeRandomLengthString(32);
    std::vector<uint8_t> packet = in.ConsumeRemainingBytes<uint8_t>();
    std::span<const uint8_t> span(packet.data(), packet.size());

    geotag tag{};
    read_xmp_gps(span, "XMP (fuzz)", &tag);
    // Every vocabulary, into a list that must stay within its capacity.
    geotag_list list{};
    if (add_xmp_gps(list, span, "XMP packet (fuzz)") != list.count || list.count > max_geotags)
        __builtin_trap();

    // A value is parsed only when the lookup found one: a failed lookup writes nothing, and the
    // product never parses a text it did not find.
    char value[64];
    double degrees = 0;
    if (xmp_find_value(span, name.c_str(), value, sizeof value)) parse_xmp_coordinate(value, &degrees);
    if (xmp_find_value(span, "exif:GPSLatitude", value, sizeof value))
        parse_xmp_coordinate(value, &degrees);

    // The coordinate and date-time parsers on the raw bytes as a text.
    std::string text(reinterpret_cast<const char*>(packet.data()), packet.size());
    parse_xmp_coordinate(text.c_str(), &degrees);
    char when[48];
    parse_xmp_datetime(text.c_str(), when, sizeof when);
    return 0;
}
