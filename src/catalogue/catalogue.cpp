// SPDX-License-Identifier: MIT
#include "catalogue/catalogue.h"

int format_count() { return static_cast<int>(format_catalogue.size()); }

int format_at(int index, format_info* info) {
    if (info == nullptr || index < 0 || index >= format_count()) return -1;
    const format_entry& e = format_catalogue[static_cast<std::size_t>(index)];
    info->task = e.task;
    info->ext = e.ext;
    info->name = e.name;
    info->kind = static_cast<uint32_t>(e.kind);
    info->big_endian = e.big_endian;
    info->layout_count = e.layout_count;
    info->has_magic = e.magic_len != 0 ? 1 : 0;
    return 0;
}
