// SPDX-License-Identifier: MIT
// The TIFF directory readers on an arbitrary block: EXIF GPS through IFD0, the GPS directory
// at a chosen offset, a directory entry lookup, and the GeoTIFF tags. The block is an exact
// allocation, so that any read past its end is caught.
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

#include "geotag/readers/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    bool big_endian = in.ConsumeBool();
    uint32_t ifd_offset = in.ConsumeIntegral<uint32_t>();
    uint16_t tag_id = in.ConsumeIntegral<uint16_t>();
    std::vector<uint8_t> block = in.ConsumeRemainingBytes<uint8_t>();
    std::span<const uint8_t> span(block.data(), block.size());

    geotag_list list{};
    geotag tag{};
    read_tiff_gps(span, "EXIF GPS IFD (fuzz)", &tag);
    read_gps_ifd(byte_reader(span, big_endian), ifd_offset, "EXIF GPS IFD (fuzz)", &tag);
    ifd_value value{};
    find_ifd_entry(byte_reader(span, big_endian), ifd_offset, tag_id, &value);
    add_tiff_gps(list, span);
    read_geotiff(list, span);
    add_tiff_xmp(list, span);
    if (list.count < 0 || list.count > max_geotags) __builtin_trap();
    return 0;
}
