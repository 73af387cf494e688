// SPDX-License-Identifier: MIT
// Garmin FIT activities: the position, altitude and time of every record message, read with the
// definition messages of each local type. The CRCs are not checked: a file cut short or
// damaged still gives the records before the damage.
#include <cstring>

#include "geotag/readers/tracks.h"

namespace {

constexpr uint16_t message_record = 20;
constexpr uint8_t field_timestamp = 253;
constexpr uint8_t field_position_lat = 0;
constexpr uint8_t field_position_long = 1;
constexpr uint8_t field_altitude = 2;
constexpr uint8_t field_enhanced_altitude = 78;
// Seconds from 1970-01-01 to the FIT epoch, 1989-12-31 00:00:00 UTC.
constexpr int64_t fit_epoch = 631065600;
// Times below this count seconds from the device's power-up, not from the epoch.
constexpr uint32_t first_absolute_time = 0x10000000;

struct field_at {
    int32_t offset = -1;  // within the data message; -1 when the message has no such field
    uint8_t size = 0;
};

struct definition {
    bool defined = false;
    bool big_endian = false;
    uint16_t global = 0;
    uint32_t size = 0;  // of a data message, developer fields included
    field_at timestamp, latitude, longitude, altitude, enhanced_altitude;
};

bool value_at(byte_span data, const definition& d, field_at f, uint8_t size, uint64_t& v) {
    return f.offset >= 0 && f.size == size && load_uint(data, uint64_t(f.offset), size, d.big_endian, v);
}

struct fit_state {
    definition local[16];
    bool have_time = false;
    uint32_t last_time = 0;
    track_box box;
    geotag first{};
};

void read_data(fit_state& st, const definition& d, byte_span data, bool compressed, uint8_t offset) {
    uint64_t v = 0;
    bool timed = false;  // the message has a time of its own
    if (value_at(data, d, d.timestamp, 4, v) && v != 0xFFFFFFFF) {
        st.last_time = static_cast<uint32_t>(v);
        st.have_time = timed = true;
    } else if (compressed && st.have_time) {
        timed = true;
        // The header holds the low five bits of the time; a smaller value has rolled over.
        uint32_t t = (st.last_time & ~0x1Fu) | offset;
        if (offset < (st.last_time & 0x1Fu)) t += 0x20;
        st.last_time = t;
    }
    if (d.global != message_record) return;
    uint64_t lat = 0, lon = 0;
    if (!value_at(data, d, d.latitude, 4, lat) || !value_at(data, d, d.longitude, 4, lon) ||
        lat == 0x7FFFFFFF || lon == 0x7FFFFFFF)
        return;
    // Semicircles: 2^31 of them make 180 degrees.
    constexpr double degrees_per_semicircle = 180.0 / 2147483648.0;
    const double latitude = static_cast<int32_t>(static_cast<uint32_t>(lat)) * degrees_per_semicircle;
    const double longitude = static_cast<int32_t>(static_cast<uint32_t>(lon)) * degrees_per_semicircle;
    if (!st.box.add(latitude, longitude) || st.box.count() != 1) return;
    st.first = make_geotag("FIT record", latitude, longitude);
    // Altitudes are stored as (metres + 500) * 5.
    if (value_at(data, d, d.enhanced_altitude, 4, v) && v != 0xFFFFFFFF)
        set_altitude(st.first, double(v) / 5 - 500);
    else if (value_at(data, d, d.altitude, 2, v) && v != 0xFFFF)
        set_altitude(st.first, double(v) / 5 - 500);
    if (timed && st.last_time >= first_absolute_time) {
        char when[sizeof st.first.datetime_utc];
        if (format_unix_time(fit_epoch + st.last_time, when, sizeof when)) set_datetime(st.first, when);
    }
}

// A definition message after its record header; false when it does not fit what is left.
bool read_definition(chunk_stream& in, definition& d, bool developer, uint64_t& left) {
    if (left < 5 || !in.want(5)) return false;
    byte_reader head(in.held().first(5));
    uint8_t architecture = 0, fields = 0;
    head.skip(1);
    head.read_u8(architecture);
    d = definition{};
    d.big_endian = architecture == 1;
    uint16_t global = 0;
    load_u16(in.held(), 2, d.big_endian, global);
    d.global = global;
    load_u8(in.held(), 4, fields);
    in.advance(5);
    left -= 5;
    const uint64_t field_bytes = uint64_t(fields) * 3;
    if (left < field_bytes || !in.want(field_bytes)) return false;
    const byte_span list = in.held().first(field_bytes);
    uint32_t offset = 0;
    for (uint64_t i = 0; i < field_bytes; i += 3) {
        const uint8_t number = list[i], size = list[i + 1];
        field_at* slot = number == field_timestamp          ? &d.timestamp
                         : number == field_position_lat      ? &d.latitude
                         : number == field_position_long     ? &d.longitude
                         : number == field_altitude          ? &d.altitude
                         : number == field_enhanced_altitude ? &d.enhanced_altitude
                                                             : nullptr;
        if (slot != nullptr && slot->offset < 0) *slot = {int32_t(offset), size};
        offset += size;
    }
    in.advance(field_bytes);
    left -= field_bytes;
    if (developer) {
        // Developer fields are stepped over by their sizes.
        uint8_t count = 0;
        if (left < 1 || !in.want(1) || !load_u8(in.held(), 0, count)) return false;
        in.advance(1);
        left -= 1;
        const uint64_t bytes = uint64_t(count) * 3;
        if (left < bytes || !in.want(bytes)) return false;
        const byte_span dev = in.held().first(bytes);
        for (uint64_t i = 0; i < bytes; i += 3) offset += dev[i + 1];
        in.advance(bytes);
        left -= bytes;
    }
    d.size = offset;
    d.defined = true;
    return true;
}

// The records of one FIT file whose data section holds left bytes; false when it ended early.
bool read_records(chunk_stream& in, fit_state& st, uint64_t left) {
    for (auto& d : st.local) d = definition{};
    while (left > 0) {
        uint8_t header = 0;
        if (!in.peek(header)) return false;
        in.advance(1);
        --left;
        bool compressed = false;
        uint8_t offset = 0, type = 0;
        if (header & 0x80) {
            compressed = true;
            type = (header >> 5) & 0x03;
            offset = header & 0x1F;
        } else if (header & 0x40) {
            if (!read_definition(in, st.local[header & 0x0F], (header & 0x20) != 0, left)) return false;
            continue;
        } else {
            type = header & 0x0F;
        }
        const definition& d = st.local[type];
        // Without its definition a message's size is unknown, and nothing after it can be read.
        if (!d.defined || d.size > left || !in.want(d.size)) return false;
        read_data(st, d, in.held().first(d.size), compressed, offset);
        in.advance(d.size);
        left -= d.size;
    }
    return true;
}

}  // namespace

void read_fit(chunk_stream& in, geotag_list& list) {
    fit_state st;
    // Files may be chained one after another, each with its header and CRC.
    for (;;) {
        if (!in.want(12)) break;
        const byte_span head = in.held();
        const uint8_t header_size = head[0];
        uint32_t data_size = 0;
        load_u32(head, 4, false, data_size);
        if (header_size < 12 || !bytes_equal(head, 8, ".FIT")) break;
        if (!in.want(header_size)) break;
        in.advance(header_size);
        if (!read_records(in, st, data_size)) break;
        if (!in.want(2)) break;
        in.advance(2);  // the file's CRC
    }
    add_geotag(list, st.first);
    st.box.store(list);
}
