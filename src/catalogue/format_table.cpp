// SPDX-License-Identifier: MIT
// The format catalogue: one constant table of 986 entries in ascending task order.
// Adding or correcting a format is an edit of this data, not of code.
#include "catalogue/catalogue.h"

#include <iterator>

namespace {

using enum field_type;

// A signature as a byte literal with its length (signatures may hold NUL bytes).
#define SIG(bytes, offset) bytes, sizeof(bytes) - 1, offset
#define NO_SIG "", 0, 0
#define LAYOUT(fields) fields, static_cast<int32_t>(std::size(fields))
#define NO_LAYOUT nullptr, 0

constexpr layout_field layout_1[] = {
    {"magic", 0, 2, u16},
    {"chunk_length", 2, 4, i32},
};

constexpr layout_field layout_2[] = {
    {"magic", 0, 4, ascii},
    {"header_size", 4, 2, u16},
    {"reloc_header_size", 6, 2, u16},
    {"format_version", 8, 4, u32},
    {"flags", 12, 4, u32},
    {"code_segment_size", 16, 4, i32},
    {"rodata_segment_size", 20, 4, i32},
    {"data_segment_size", 24, 4, i32},
    {"bss_size", 28, 4, i32},
};

constexpr layout_field layout_3[] = {
    {"box_size", 0, 4, i32},
    {"box_type", 4, 4, u32},
    {"major_brand", 8, 4, u32},
    {"minor_version", 12, 4, u32},
};

constexpr layout_field layout_4[] = {
    {"ftyp_size", 0, 4, i32},
    {"ftyp_brand", 4, 8, ascii},
    {"minor_version", 12, 4, u32},
    {"compatible_brand", 16, 4, u32},
};

constexpr layout_field layout_5[] = {
    {"atom_size", 0, 4, i32},
    {"atom_type", 4, 4, u32},
    {"brand", 8, 4, u32},
    {"brand_version", 12, 4, u32},
};

constexpr layout_field layout_8[] = {
    {"signature", 0, 6, bytes},
    {"major_version", 6, 1, i8},
    {"minor_version", 7, 1, i8},
    {"start_header_crc", 8, 4, i32},
    {"next_header_offset", 12, 8, i64},
    {"next_header_size", 20, 8, u64},
};

constexpr layout_field layout_9[] = {
    {"signature", 0, 8, ascii},
    {"member_name", 8, 16, ascii},
    {"member_size", 56, 10, ascii},
};

constexpr layout_field layout_11[] = {
    {"magic", 0, 19, bytes},
    {"engine_version", 20, 4, u32},
};

constexpr layout_field layout_13[] = {
    {"version", 0, 2, u16},
};

constexpr layout_field layout_15[] = {
    {"copyright_offset", 2, 2, i16},
    {"encoding_block_size", 4, 2, u16},
    {"sample_bitdepth", 6, 1, u8},
    {"channels", 7, 1, u8},
    {"sample_rate", 8, 4, u32},
};

constexpr layout_field layout_16[] = {
    {"id", 0, 2, u16},
    {"compression", 2, 1, u8},
    {"flag_bits", 3, 1, u8},
    {"timestamp", 4, 4, u32},
    {"extra_flags", 8, 1, u8},
    {"os", 9, 1, u8},
};

constexpr layout_field layout_18[] = {
    {"grace_header", 0, 20, ascii},
};

constexpr layout_field layout_20[] = {
    {"signature", 0, 4, ascii},
    {"pdf_version", 5, 3, ascii},
};

constexpr layout_field layout_21[] = {
    {"chunk_id", 0, 4, u32},
    {"chunk_size", 4, 4, i32},
    {"magic", 8, 4, ascii},
    {"fver_id", 12, 4, u32},
    {"fver_size", 16, 4, i32},
    {"fver_timestamp", 20, 4, u32},
};

constexpr layout_field layout_22[] = {
    {"chunk_id", 0, 4, u32},
    {"chunk_size", 4, 4, i32},
    {"magic", 8, 4, ascii},
    {"comm_id", 12, 4, u32},
    {"comm_size", 16, 4, i32},
    {"channels", 20, 2, i16},
    {"sample_frames", 22, 4, u32},
    {"sample_size", 26, 2, i16},
    {"sample_rate", 28, 10, bytes},
};

constexpr layout_field layout_25[] = {
    {"magic", 0, 4, ascii},
    {"riff_size", 4, 4, i32},
    {"form_type", 8, 4, u32},
};

constexpr layout_field layout_26[] = {
    {"signature", 0, 4, u32},
    {"length", 4, 4, i32},
    {"revision", 8, 1, u8},
    {"checksum", 9, 1, u8},
    {"oem_id", 10, 6, ascii},
    {"oem_table_id", 16, 8, ascii},
    {"oem_revision", 24, 4, u32},
    {"creator_id", 28, 4, u32},
    {"creator_revision", 32, 4, u32},
};

constexpr layout_field layout_27[] = {
    {"signature", 0, 4, bytes},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 19, ascii},
};

constexpr layout_field layout_29[] = {
    {"magic", 0, 6, bytes},
};

constexpr layout_field layout_30[] = {
    {"signature", 0, 4, ascii},
    {"file_size", 4, 4, i32},
    {"form", 8, 4, u32},
};

constexpr layout_field layout_31[] = {
    {"magic", 0, 4, ascii},
    {"riff_size", 4, 4, i32},
    {"form_type", 8, 4, u32},
    {"anih_id", 12, 4, u32},
    {"anih_size", 16, 4, i32},
    {"header_size", 20, 4, i32},
    {"frame_count", 24, 4, i32},
    {"step_count", 28, 4, i32},
    {"width", 32, 4, i32},
    {"height", 36, 4, i32},
    {"bit_count", 40, 4, i32},
    {"planes", 44, 4, u32},
};

constexpr layout_field layout_33[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 2, u16},
    {"padding", 6, 2, u16},
    {"descriptor_bytes", 8, 4, u32},
    {"header_bytes", 12, 4, u32},
    {"seektable_bytes", 16, 4, u32},
    {"wav_header_bytes", 20, 4, u32},
    {"frame_data_bytes", 24, 4, u32},
    {"frame_data_bytes_high", 28, 4, u32},
    {"terminating_bytes", 32, 4, u32},
    {"md5", 36, 16, bytes},
};

constexpr layout_field layout_34[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 19, ascii},
};

constexpr layout_field layout_35[] = {
    {"marker", 0, 1, u8},
    {"method", 1, 1, u8},
    {"file_name", 2, 13, ascii},
    {"compressed_size", 15, 4, i32},
    {"date", 19, 2, u16},
    {"time", 21, 2, u16},
    {"crc", 23, 2, u16},
    {"original_size", 25, 4, i32},
};

constexpr layout_field layout_37[] = {
    {"application_directive", 0, 15, ascii},
};

constexpr layout_field layout_38[] = {
    {"control_directive", 0, 11, ascii},
};

constexpr layout_field layout_39[] = {
    {"magic", 0, 16, bytes},
    {"header_size", 16, 8, u64},
    {"object_count", 24, 4, i32},
    {"reserved_1", 28, 1, u8},
    {"reserved_2", 29, 1, u8},
};

constexpr layout_field layout_40[] = {
    {"handler_directive", 0, 14, ascii},
};

constexpr layout_field layout_42[] = {
    {"page_directive", 0, 8, ascii},
};

constexpr layout_field layout_43[] = {
    {"asx_tag", 0, 4, u32},
};

constexpr layout_field layout_44[] = {
    {"magic", 0, 4, ascii},
    {"riff_size", 4, 4, i32},
    {"form_type", 8, 4, u32},
    {"fmt_id", 12, 4, u32},
    {"fmt_size", 16, 4, i32},
    {"format_tag", 20, 2, u16},
    {"channels", 22, 2, u16},
    {"sample_rate", 24, 4, u32},
    {"byte_rate", 28, 4, u32},
};

constexpr layout_field layout_46[] = {
    {"magic", 0, 4, ascii},
    {"data_offset", 4, 4, i32},
    {"data_size", 8, 4, i32},
    {"encoding", 12, 4, u32},
    {"sample_rate", 16, 4, u32},
    {"channels", 20, 4, u32},
};

constexpr layout_field layout_47[] = {
    {"magic", 0, 4, ascii},
    {"riff_size", 4, 4, i32},
    {"form_type", 8, 4, u32},
    {"list_id", 12, 4, u32},
    {"list_size", 16, 4, i32},
    {"list_type", 20, 4, u32},
    {"avih_id", 24, 4, u32},
    {"avih_size", 28, 4, i32},
    {"microsec_per_frame", 32, 4, u32},
    {"max_bytes_per_sec", 36, 4, i32},
    {"padding_granularity", 40, 4, u32},
    {"flags", 44, 4, u32},
    {"total_frames", 48, 4, u32},
    {"initial_frames", 52, 4, u32},
    {"stream_count", 56, 4, i32},
    {"suggested_buffer_size", 60, 4, i32},
    {"width", 64, 4, i32},
    {"height", 68, 4, i32},
};

constexpr layout_field layout_48[] = {
    {"box_size", 0, 4, i32},
    {"magic", 4, 8, ascii},
    {"minor_version", 12, 4, u32},
    {"compatible_brand_1", 16, 4, u32},
};

constexpr layout_field layout_49[] = {
    {"shebang", 0, 14, ascii},
};

constexpr layout_field layout_50[] = {
    {"magic", 0, 2, ascii},
    {"last_page_bytes", 2, 2, u16},
    {"page_count", 4, 2, u16},
    {"relocation_count", 6, 2, u16},
    {"header_paragraphs", 8, 2, u16},
    {"initial_ss", 14, 2, u16},
    {"initial_sp", 16, 2, u16},
    {"checksum", 18, 2, u16},
    {"initial_ip", 20, 2, u16},
    {"initial_cs", 22, 2, u16},
    {"relocation_offset", 24, 2, i16},
    {"overlay_number", 26, 2, u16},
    {"reserved", 28, 8, bytes},
    {"oem_id", 36, 2, u16},
    {"oem_info", 38, 2, u16},
    {"reserved_2", 40, 20, bytes},
    {"pe_offset", 60, 4, i32},
};

constexpr layout_field layout_51[] = {
    {"magic", 0, 4, u32},
    {"class_data_encoding", 4, 2, u16},
    {"ident_version", 6, 1, u8},
    {"os_abi", 7, 1, u8},
    {"type", 16, 2, u16},
    {"machine", 18, 2, u16},
    {"version", 20, 4, u32},
    {"entry", 24, 4, u32},
    {"program_header_offset", 28, 4, i32},
    {"section_header_offset", 32, 4, i32},
    {"flags", 36, 4, u32},
};

constexpr layout_field layout_58[] = {
    {"startfont", 0, 10, ascii},
    {"font_version", 10, 3, ascii},
};

constexpr layout_field layout_60[] = {
    {"form_id", 0, 4, u32},
    {"magic", 8, 4, ascii},
};

constexpr layout_field layout_61[] = {
    {"entry_type", 0, 8, ascii},
};

constexpr layout_field layout_62[] = {
    {"system_type", 256, 16, ascii},
    {"copyright", 272, 16, ascii},
    {"domestic_title", 288, 48, ascii},
    {"overseas_title", 336, 48, ascii},
    {"serial_number", 384, 14, ascii},
    {"checksum", 398, 2, u16},
    {"io_support", 400, 16, ascii},
    {"rom_start", 416, 4, i32},
    {"rom_end", 420, 4, i32},
    {"ram_start", 424, 4, i32},
    {"ram_end", 428, 4, i32},
    {"sram_type", 432, 2, u16},
    {"sram_flags", 434, 2, u16},
    {"sram_start", 436, 4, i32},
    {"sram_end", 440, 4, i32},
    {"modem", 444, 12, ascii},
    {"memo", 456, 40, ascii},
    {"region", 496, 3, ascii},
};

constexpr layout_field layout_63[] = {
    {"magic", 0, 7, ascii},
    {"pointer_size", 7, 1, ascii},
    {"endianness", 8, 1, ascii},
    {"version", 9, 3, ascii},
    {"block_code", 12, 4, u32},
    {"block_size", 16, 4, i32},
    {"old_address", 20, 8, u64},
    {"sdna_index", 28, 4, u32},
    {"block_count", 32, 4, i32},
};

constexpr layout_field layout_65[] = {
    {"signature", 0, 2, ascii},
    {"file_size", 2, 4, u32},
    {"reserved", 6, 4, u32},
    {"data_offset", 10, 4, u32},
    {"header_size", 14, 4, u32},
    {"width", 18, 4, u32},
    {"height", 22, 4, u32},
    {"planes", 26, 2, u16},
    {"bits_per_pixel", 28, 2, u16},
};

constexpr layout_field layout_69[] = {
    {"document_size", 0, 4, i32},
};

constexpr layout_field layout_70[] = {
    {"version", 4, 4, i32},
    {"entities_offset", 8, 4, i32},
    {"entities_length", 12, 4, i32},
    {"planes_offset", 16, 4, i32},
    {"planes_length", 20, 4, i32},
    {"vertices_offset", 24, 4, i32},
    {"vertices_length", 28, 4, i32},
    {"visibility_offset", 32, 4, i32},
    {"visibility_length", 36, 4, i32},
    {"nodes_offset", 40, 4, i32},
    {"nodes_length", 44, 4, i32},
    {"texture_info_offset", 48, 4, i32},
    {"texture_info_length", 52, 4, i32},
    {"faces_offset", 56, 4, i32},
    {"faces_length", 60, 4, i32},
    {"lightmaps_offset", 64, 4, i32},
    {"lightmaps_length", 68, 4, i32},
    {"leaves_offset", 72, 4, i32},
    {"leaves_length", 76, 4, i32},
    {"leaf_faces_offset", 80, 4, i32},
    {"leaf_faces_length", 84, 4, i32},
    {"leaf_brushes_offset", 88, 4, i32},
    {"leaf_brushes_length", 92, 4, i32},
    {"edges_offset", 96, 4, i32},
    {"edges_length", 100, 4, i32},
    {"face_edges_offset", 104, 4, i32},
    {"face_edges_length", 108, 4, i32},
    {"models_offset", 112, 4, i32},
    {"models_length", 116, 4, i32},
    {"brushes_offset", 120, 4, i32},
    {"brushes_length", 124, 4, i32},
    {"brush_sides_offset", 128, 4, i32},
    {"brush_sides_length", 132, 4, i32},
    {"pop_offset", 136, 4, i32},
    {"pop_length", 140, 4, i32},
    {"areas_offset", 144, 4, i32},
    {"areas_length", 148, 4, i32},
    {"area_portals_offset", 152, 4, i32},
    {"area_portals_length", 156, 4, i32},
};

constexpr layout_field layout_72[] = {
    {"magic", 0, 3, ascii},
    {"block_size", 3, 1, ascii},
};

constexpr layout_field layout_74[] = {
    {"magic", 0, 4, bytes},
    {"class", 4, 1, u8},
    {"data_encoding", 5, 1, u8},
    {"ident_version", 6, 1, u8},
    {"os_abi", 7, 1, u8},
    {"abi_version", 8, 1, u8},
    {"type", 16, 2, u16},
    {"machine", 18, 2, u16},
    {"version", 20, 4, u32},
    {"entry_point", 24, 4, i32},
    {"program_header_offset", 28, 4, i32},
    {"section_header_offset", 32, 4, i32},
    {"flags", 36, 4, u32},
    {"header_size", 40, 2, u16},
};

constexpr layout_field layout_75[] = {
    {"signature", 0, 4, ascii},
    {"reserved_1", 4, 4, u32},
    {"cabinet_size", 8, 4, i32},
    {"reserved_2", 12, 4, u32},
    {"files_offset", 16, 4, i32},
    {"reserved_3", 20, 4, u32},
    {"version_minor", 24, 1, u8},
    {"version_major", 25, 1, u8},
    {"folder_count", 26, 2, u16},
    {"file_count", 28, 2, u16},
    {"flags", 30, 2, u16},
    {"set_id", 32, 2, u16},
    {"cabinet_index", 34, 2, u16},
};

constexpr layout_field layout_77[] = {
    {"file_name", 0, 100, ascii},
    {"mode", 100, 8, ascii},
    {"owner_id", 108, 8, ascii},
    {"group_id", 116, 8, ascii},
    {"size", 124, 12, ascii},
    {"mtime", 136, 12, ascii},
    {"checksum", 148, 8, ascii},
    {"typeflag", 156, 1, ascii},
    {"link_name", 157, 100, ascii},
    {"magic", 257, 5, ascii},
    {"version", 263, 2, u16},
    {"owner_name", 265, 32, ascii},
    {"group_name", 297, 32, ascii},
    {"device_major", 329, 8, ascii},
    {"device_minor", 337, 8, ascii},
    {"prefix", 345, 155, ascii},
};

constexpr layout_field layout_80[] = {
    {"magic", 0, 4, bytes},
};

constexpr layout_field layout_81[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 8, ascii},
};

constexpr layout_field layout_82[] = {
    {"magic", 0, 4, ascii},
    {"chunk_size", 4, 4, i32},
    {"riff_type", 8, 4, u32},
};

constexpr layout_field layout_83[] = {
    {"magic", 0, 5, ascii},
    {"version_attribute", 6, 13, ascii},
};

constexpr layout_field layout_84[] = {
    {"sequence_tag", 0, 1, u8},
    {"length_form", 1, 1, u8},
};

constexpr layout_field layout_86[] = {
    {"magic", 0, 4, u32},
    {"version", 4, 4, u32},
    {"header_length", 8, 4, i32},
    {"unknown", 12, 4, u32},
    {"timestamp", 16, 4, u32},
    {"language_id", 20, 4, u32},
    {"directory_guid", 24, 16, bytes},
    {"stream_guid", 40, 16, bytes},
    {"section_0_offset", 56, 8, i64},
    {"section_0_length", 64, 8, u64},
    {"section_1_offset", 72, 8, i64},
    {"section_1_length", 80, 8, u64},
    {"content_offset", 88, 8, i64},
    {"section_0_magic", 96, 4, u32},
    {"section_0_version", 100, 4, u32},
};

constexpr layout_field layout_87[] = {
    {"directive_open", 0, 7, ascii},
};

constexpr layout_field layout_88[] = {
    {"header_size", 0, 4, i32},
    {"type", 4, 2, u16},
    {"version", 6, 2, u16},
    {"certificate_chain_size", 8, 4, i32},
    {"ticket_size", 12, 4, i32},
    {"tmd_size", 16, 4, i32},
    {"meta_size", 20, 4, i32},
};

constexpr layout_field layout_89[] = {
    {"data_block", 0, 5, ascii},
};

constexpr layout_field layout_90[] = {
    {"magic", 0, 4, u32},
    {"minor_version", 4, 2, u16},
    {"major_version", 6, 2, u16},
    {"constant_pool_count", 8, 2, u16},
};

constexpr layout_field layout_94[] = {
    {"magic", 0, 16, ascii},
    {"first_token", 16, 2, u16},
};

constexpr layout_field layout_96[] = {
    {"cnoff_keyword", 0, 5, ascii},
};

constexpr layout_field layout_99[] = {
    {"machine", 0, 2, u16},
    {"section_count", 2, 2, u16},
    {"timestamp", 4, 4, u32},
    {"symbol_table_offset", 8, 4, i32},
    {"symbol_count", 12, 4, i32},
    {"optional_header_size", 16, 2, u16},
    {"characteristics", 18, 2, u16},
    {"section_name", 20, 8, ascii},
    {"virtual_size", 28, 4, i32},
    {"virtual_address", 32, 4, u32},
    {"raw_data_size", 36, 4, i32},
    {"raw_data_offset", 40, 4, i32},
    {"relocations_offset", 44, 4, i32},
    {"line_numbers_offset", 48, 4, i32},
    {"relocation_count", 52, 2, u16},
    {"line_number_count", 54, 2, u16},
    {"section_characteristics", 56, 4, u32},
    {"section_2_name", 60, 8, ascii},
    {"section_2_virtual_size", 68, 4, i32},
    {"section_2_virtual_address", 72, 4, u32},
    {"section_2_raw_size", 76, 4, i32},
    {"section_2_raw_offset", 80, 4, i32},
    {"section_2_relocations_offset", 84, 4, i32},
    {"section_2_line_numbers_offset", 88, 4, i32},
    {"section_2_relocation_count", 92, 2, u16},
    {"section_2_line_number_count", 94, 2, u16},
    {"section_2_characteristics", 96, 4, u32},
};

constexpr layout_field layout_100[] = {
    {"file_size", 0, 4, i32},
    {"magic", 4, 2, u16},
    {"version", 6, 2, u16},
    {"palette", 8, 768, bytes},
};

constexpr layout_field layout_105[] = {
    {"magic", 0, 6, ascii},
    {"inode", 6, 8, ascii},
    {"mode", 14, 8, ascii},
    {"uid", 22, 8, ascii},
    {"gid", 30, 8, ascii},
    {"nlink", 38, 8, ascii},
    {"mtime", 46, 8, ascii},
    {"file_size", 54, 8, ascii},
    {"dev_major", 62, 8, ascii},
    {"dev_minor", 70, 8, ascii},
    {"rdev_major", 78, 8, ascii},
    {"rdev_minor", 86, 8, ascii},
    {"name_size", 94, 8, ascii},
    {"check", 102, 8, ascii},
    {"file_name", 110, 16, ascii},
};

constexpr layout_field layout_106[] = {
    {"magic", 0, 2, u16},
    {"pe_header_offset", 60, 4, i32},
};

constexpr layout_field layout_109[] = {
    {"signature", 0, 4, bytes},
    {"ifd_offset", 4, 4, i32},
    {"magic", 8, 2, u16},
};

constexpr layout_field layout_110[] = {
    {"box_size", 0, 4, i32},
    {"magic", 4, 4, ascii},
    {"major_brand", 8, 4, u32},
    {"minor_version", 12, 4, u32},
};

constexpr layout_field layout_111[] = {
    {"ship_line", 0, 7, ascii},
};

constexpr layout_field layout_112[] = {
    {"id1", 0, 1, u8},
    {"id2", 1, 1, u8},
    {"compression_method", 2, 1, u8},
    {"flags", 3, 1, u8},
    {"modification_time", 4, 4, u32},
    {"os", 9, 1, u8},
};

constexpr layout_field layout_113[] = {
    {"begin_line", 0, 27, ascii},
};

constexpr layout_field layout_115[] = {
    {"magic", 0, 4, u32},
    {"header_size", 4, 4, i32},
    {"total_bytes", 8, 8, u64},
    {"block_size", 16, 4, i32},
    {"version", 20, 1, u8},
};

constexpr layout_field layout_119[] = {
    {"magic", 0, 4, u32},
    {"version", 4, 4, i32},
    {"header_size", 8, 4, i32},
    {"size_factor", 12, 4, i32},
    {"entity_count", 16, 4, i32},
    {"map_title", 20, 128, ascii},
    {"texture_lists", 148, 768, bytes},
    {"water_level", 916, 4, i32},
    {"reserved_0", 920, 4, i32},
    {"reserved_1", 924, 4, i32},
    {"reserved_2", 928, 4, i32},
    {"reserved_3", 932, 4, i32},
    {"reserved_4", 936, 4, i32},
    {"reserved_5", 940, 4, i32},
    {"reserved_6", 944, 4, i32},
    {"reserved_7", 948, 4, i32},
    {"reserved_8", 952, 4, i32},
    {"reserved_9", 956, 4, i32},
    {"reserved_10", 960, 4, i32},
    {"reserved_11", 964, 4, i32},
};

constexpr layout_field layout_120[] = {
    {"title", 0, 5, ascii},
    {"magic", 5, 13, ascii},
    {"comment_start", 19, 8, ascii},
    {"atom_count", 80, 5, ascii},
    {"origin_x", 85, 12, ascii},
    {"origin_y", 97, 12, ascii},
    {"origin_z", 109, 12, ascii},
    {"voxels_x", 121, 5, ascii},
    {"step_x_x", 126, 12, ascii},
    {"step_x_y", 138, 12, ascii},
    {"step_x_z", 150, 12, ascii},
    {"voxels_y", 162, 5, ascii},
};

constexpr layout_field layout_121[] = {
    {"reserved", 0, 2, u16},
    {"type", 2, 2, u16},
    {"image_count", 4, 2, u16},
    {"width", 6, 1, u8},
    {"height", 7, 1, u8},
    {"color_count", 8, 1, u8},
    {"entry_reserved", 9, 1, u8},
    {"hotspot_x", 10, 2, u16},
    {"hotspot_y", 12, 2, u16},
    {"bytes_in_resource", 14, 4, u32},
    {"image_offset", 18, 4, i32},
    {"bitmap_header_size", 22, 4, i32},
    {"bitmap_width", 26, 4, i32},
    {"bitmap_height", 30, 4, i32},
    {"planes", 34, 2, u16},
    {"bit_count", 36, 2, u16},
    {"compression", 38, 4, u32},
    {"image_size", 42, 4, i32},
    {"x_pixels_per_meter", 46, 4, i32},
};

constexpr layout_field layout_123[] = {
    {"magic", 0, 16, bytes},
    {"chunk_table_offset", 16, 4, i32},
    {"format_version", 20, 4, u32},
    {"chunk_data_offset", 24, 4, i32},
};

constexpr layout_field layout_125[] = {
    {"magic", 0, 8, ascii},
    {"nd", 8, 4, i32},
    {"ni", 12, 4, i32},
    {"internal_name", 16, 60, ascii},
    {"forward_record", 76, 4, i32},
    {"backward_record", 80, 4, i32},
    {"first_free", 84, 4, i32},
};

constexpr layout_field layout_129[] = {
    {"magic", 0, 16, ascii},
    {"page_size", 16, 2, u16},
};

constexpr layout_field layout_130[] = {
    {"name", 0, 32, ascii},
    {"attributes", 32, 2, u16},
    {"version", 34, 2, u16},
    {"creation_date", 36, 4, u32},
    {"modification_date", 40, 4, u32},
    {"backup_date", 44, 4, u32},
    {"modification_number", 48, 4, i32},
    {"app_info_id", 52, 4, u32},
    {"sort_info_id", 56, 4, u32},
    {"type", 60, 4, u32},
    {"creator", 64, 4, u32},
    {"seed", 68, 4, u32},
    {"next_list", 72, 4, u32},
    {"entry_count", 76, 2, u16},
    {"record_0_offset", 78, 4, i32},
    {"record_0_attributes", 82, 1, u8},
    {"record_0_unique_id", 83, 3, bytes},
    {"record_1_offset", 86, 4, i32},
    {"record_1_attributes", 90, 1, u8},
    {"record_1_unique_id", 91, 3, bytes},
    {"record_2_offset", 94, 4, i32},
    {"record_2_attributes", 98, 1, u8},
    {"record_2_unique_id", 99, 3, bytes},
    {"record_3_offset", 102, 4, i32},
};

constexpr layout_field layout_131[] = {
    {"file_type", 0, 1, u8},
    {"last_update", 1, 3, bytes},
    {"record_count", 4, 4, i32},
    {"header_length", 8, 2, u16},
    {"record_length", 10, 2, u16},
};

constexpr layout_field layout_132[] = {
    {"version", 0, 1, u8},
    {"year", 1, 1, u8},
    {"month", 2, 1, u8},
    {"day", 3, 1, u8},
    {"record_count", 4, 4, i32},
    {"header_size", 8, 2, u16},
    {"record_size", 10, 2, u16},
    {"transaction_flag", 14, 1, u8},
    {"encryption_flag", 15, 1, u8},
    {"table_flags", 28, 1, u8},
    {"language_driver", 29, 1, u8},
    {"field_name", 32, 11, ascii},
    {"field_type", 43, 1, ascii},
    {"field_address", 44, 4, u32},
    {"field_length", 48, 1, u8},
    {"decimal_count", 49, 1, u8},
    {"second_field_name", 50, 11, ascii},
    {"second_field_type", 61, 1, ascii},
    {"second_field_address", 62, 4, u32},
};

constexpr layout_field layout_133[] = {
    {"signature", 0, 2, u16},
    {"flags", 2, 2, u16},
    {"machine", 4, 2, u16},
    {"characteristics", 6, 2, u16},
    {"time_date_stamp", 8, 4, u32},
    {"checksum", 12, 4, u32},
    {"image_base", 16, 4, u32},
    {"size_of_image", 20, 4, i32},
    {"section_count", 24, 4, i32},
    {"exported_names_size", 28, 4, i32},
    {"debug_directory_size", 32, 4, i32},
    {"section_alignment", 36, 4, u32},
};

constexpr layout_field layout_134[] = {
    {"magic", 0, 8, ascii},
    {"file_name", 8, 16, ascii},
    {"modification_time", 24, 12, ascii},
    {"owner_id", 36, 6, ascii},
    {"group_id", 42, 6, ascii},
    {"file_mode", 48, 8, ascii},
    {"file_size", 56, 10, ascii},
    {"end_marker", 66, 2, u16},
};

constexpr layout_field layout_135[] = {
    {"magic", 0, 8, ascii},
    {"demo_protocol", 8, 4, i32},
    {"network_protocol", 12, 4, i32},
    {"server_name", 16, 260, ascii},
    {"client_name", 276, 260, ascii},
    {"map_name", 536, 260, ascii},
    {"game_directory", 796, 260, ascii},
};

constexpr layout_field layout_136[] = {
    {"signature", 0, 8, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, i32},
    {"fat_sector_count", 44, 4, i32},
    {"first_directory_sector", 48, 4, i32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, i32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, i32},
};

constexpr layout_field layout_137[] = {
    {"preamble", 0, 128, bytes},
    {"magic", 128, 4, ascii},
};

constexpr layout_field layout_138[] = {
    {"table_keyword", 0, 5, ascii},
};

constexpr layout_field layout_140[] = {
    {"magic", 0, 4, ascii},
    {"riff_size", 4, 4, i32},
    {"form_type", 8, 4, u32},
    {"list_id", 12, 4, u32},
    {"list_size", 16, 4, i32},
    {"list_type", 20, 4, u32},
    {"avih_id", 24, 4, u32},
    {"avih_size", 28, 4, i32},
    {"microsec_per_frame", 32, 4, u32},
    {"max_bytes_per_sec", 36, 4, i32},
    {"padding_granularity", 40, 4, u32},
    {"flags", 44, 4, u32},
};

constexpr layout_field layout_142[] = {
    {"signature", 0, 4, ascii},
    {"version", 4, 2, u16},
    {"implementation_version", 6, 2, u16},
    {"stream_count", 8, 4, i32},
    {"stream_directory_rva", 12, 4, i32},
    {"checksum", 16, 4, u32},
    {"timestamp", 20, 4, u32},
};

constexpr layout_field layout_143[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 9, ascii},
};

constexpr layout_field layout_144[] = {
    {"byte_order", 0, 2, u16},
    {"tiff_version", 2, 2, u16},
    {"first_ifd_offset", 4, 4, i32},
};

constexpr layout_field layout_146[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, i32},
    {"fat_sector_count", 44, 4, i32},
    {"first_directory_sector", 48, 4, i32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, i32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, i32},
};

constexpr layout_field layout_152[] = {
    {"image_offset", 4, 4, i32},
    {"version", 8, 8, ascii},
    {"file_size", 16, 4, i32},
    {"ditto_key", 20, 4, u32},
    {"generic_header_size", 24, 4, i32},
    {"industry_header_size", 28, 4, i32},
    {"user_data_size", 32, 4, i32},
    {"file_name", 36, 100, ascii},
    {"creation_time", 136, 24, ascii},
    {"creator", 160, 100, ascii},
    {"project", 260, 200, ascii},
    {"copyright", 460, 200, ascii},
    {"encryption_key", 660, 4, u32},
    {"orientation", 768, 2, u16},
    {"element_count", 770, 2, u16},
    {"pixels_per_line", 772, 4, u32},
    {"lines_per_element", 776, 4, u32},
    {"data_sign", 780, 4, u32},
    {"reference_low_data", 784, 4, u32},
};

constexpr layout_field layout_153[] = {
    {"magic", 0, 5, ascii},
    {"major_version", 5, 1, u8},
    {"minor_version", 6, 1, u8},
    {"encoder_type", 7, 1, u8},
    {"encoder_method", 8, 1, u8},
    {"flags", 9, 2, u16},
};

constexpr layout_field layout_155[] = {
    {"release", 0, 1, u8},
    {"byte_order", 1, 1, u8},
    {"file_type", 2, 1, u8},
    {"unused", 3, 1, u8},
    {"variable_count", 4, 2, u16},
    {"observation_count", 6, 4, i32},
    {"data_label", 10, 81, ascii},
    {"time_stamp", 91, 18, ascii},
};

constexpr layout_field layout_158[] = {
    {"magic", 0, 4, ascii},
    {"version", 5, 6, ascii},
};

constexpr layout_field layout_159[] = {
    {"version", 0, 6, ascii},
    {"zero_bytes", 6, 5, bytes},
    {"maintenance_version", 11, 1, u8},
    {"unknown_byte", 12, 1, u8},
    {"preview_offset", 13, 4, i32},
};

constexpr layout_field layout_163[] = {
    {"export_header", 0, 7, ascii},
};

constexpr layout_field layout_165[] = {
    {"magic", 0, 8, ascii},
    {"major_version", 8, 4, u32},
    {"minor_version", 12, 4, u32},
    {"physical_length", 16, 8, u64},
    {"xml_offset", 24, 8, i64},
    {"xml_length", 32, 8, u64},
};

constexpr layout_field layout_170[] = {
    {"version", 0, 8, ascii},
    {"patient_id", 8, 80, ascii},
    {"recording_id", 88, 80, ascii},
    {"start_date", 168, 8, ascii},
    {"start_time", 176, 8, ascii},
    {"header_bytes", 184, 8, ascii},
    {"reserved", 192, 44, ascii},
    {"data_record_count", 236, 8, ascii},
    {"record_duration", 244, 8, ascii},
    {"signal_count", 252, 4, u32},
};

constexpr layout_field layout_171[] = {
    {"magic", 0, 2, ascii},
    {"pe_offset", 60, 4, i32},
};

constexpr layout_field layout_173[] = {
    {"magic", 0, 4, bytes},
    {"class", 4, 1, u8},
    {"data_encoding", 5, 1, u8},
    {"ident_version", 6, 1, u8},
    {"os_abi", 7, 1, u8},
    {"type", 16, 2, u16},
    {"machine", 18, 2, u16},
    {"version", 20, 4, u32},
    {"entry_point", 24, 8, u64},
    {"program_header_offset", 32, 8, u64},
    {"section_header_offset", 40, 8, u64},
    {"flags", 48, 4, u32},
    {"header_size", 52, 2, u16},
    {"program_header_entry_size", 54, 2, u16},
};

constexpr layout_field layout_174[] = {
    {"magic", 0, 4, ascii},
};

constexpr layout_field layout_175[] = {
    {"magic", 0, 4, bytes},
    {"class", 4, 1, u8},
    {"data_encoding", 5, 1, u8},
    {"ident_version", 6, 1, u8},
    {"os_abi", 7, 1, u8},
    {"type", 16, 2, u16},
    {"machine", 18, 2, u16},
    {"version", 20, 4, u32},
    {"entry_point", 24, 8, u64},
};

constexpr layout_field layout_176[] = {
    {"header_field", 0, 6, ascii},
};

constexpr layout_field layout_178[] = {
    {"record_type", 0, 4, u32},
    {"record_size", 4, 4, i32},
    {"bounds_left", 8, 4, i32},
    {"bounds_top", 12, 4, i32},
    {"bounds_right", 16, 4, i32},
    {"bounds_bottom", 20, 4, i32},
    {"frame_left", 24, 4, i32},
    {"frame_top", 28, 4, i32},
    {"frame_right", 32, 4, i32},
    {"frame_bottom", 36, 4, i32},
    {"signature", 40, 4, ascii},
    {"version", 44, 4, u32},
    {"file_size", 48, 4, i32},
    {"record_count", 52, 4, i32},
};

constexpr layout_field layout_179[] = {
    {"first_header", 0, 12, ascii},
};

constexpr layout_field layout_180[] = {
    {"signature", 0, 2, bytes},
    {"method", 2, 1, u8},
    {"flags", 3, 1, u8},
    {"mtime", 4, 4, u32},
    {"extra_flags", 8, 1, u8},
    {"os", 9, 1, u8},
};

constexpr layout_field layout_181[] = {
    {"eot_size", 0, 4, i32},
    {"font_data_size", 4, 4, i32},
    {"version", 8, 4, u32},
    {"flags", 12, 4, u32},
    {"panose", 16, 10, bytes},
    {"charset_italic", 26, 2, u16},
    {"weight", 28, 4, u32},
    {"fs_type", 32, 2, u16},
    {"magic", 34, 2, u16},
    {"unicode_range_1", 36, 4, u32},
    {"unicode_range_2", 40, 4, u32},
    {"unicode_range_3", 44, 4, u32},
    {"unicode_range_4", 48, 4, u32},
    {"code_page_range_1", 52, 4, u32},
    {"code_page_range_2", 56, 4, u32},
    {"checksum_adjustment", 60, 4, u32},
    {"reserved_1", 64, 4, u32},
    {"reserved_2", 68, 4, u32},
    {"reserved_3", 72, 4, u32},
    {"reserved_4", 76, 4, u32},
    {"padding_1", 80, 2, u16},
    {"family_name_size", 82, 2, u16},
};

constexpr layout_field layout_184[] = {
    {"magic", 0, 4, bytes},
    {"postscript_offset", 4, 4, i32},
    {"postscript_length", 8, 4, i32},
    {"wmf_offset", 12, 4, i32},
    {"wmf_length", 16, 4, i32},
    {"tiff_offset", 20, 4, i32},
    {"tiff_length", 24, 4, i32},
    {"checksum", 28, 2, u16},
};

constexpr layout_field layout_190[] = {
    {"image_tag", 0, 8, ascii},
    {"header_size", 8, 4, i32},
    {"format_version", 12, 4, u32},
    {"flags", 16, 4, u32},
    {"compression_size", 20, 4, i32},
    {"wim_guid", 24, 16, bytes},
    {"part_number", 40, 2, u16},
    {"total_parts", 42, 2, u16},
    {"image_count", 44, 4, i32},
};

constexpr layout_field layout_192[] = {
    {"buffer_size", 0, 4, i32},
    {"saved_offset", 4, 4, i32},
    {"current_offset", 8, 4, i32},
    {"reference_count", 12, 4, i32},
    {"timestamp", 16, 8, u64},
    {"sequence_number", 24, 8, i64},
    {"clock_type", 32, 4, u32},
    {"frequency", 36, 4, u32},
};

constexpr layout_field layout_194[] = {
    {"header_size", 0, 4, i32},
    {"magic", 4, 4, ascii},
    {"major_version", 8, 4, u32},
    {"minor_version", 12, 4, u32},
    {"start_offset", 16, 4, i32},
    {"end_offset", 20, 4, i32},
    {"current_record", 24, 4, u32},
    {"oldest_record", 28, 4, u32},
    {"max_size", 32, 4, i32},
    {"flags", 36, 4, u32},
    {"retention", 40, 4, u32},
    {"end_header_size", 44, 4, i32},
};

constexpr layout_field layout_195[] = {
    {"magic", 0, 8, ascii},
    {"first_chunk", 8, 8, u64},
    {"last_chunk", 16, 8, u64},
    {"next_record_id", 24, 8, bytes},
    {"header_size", 32, 4, i32},
    {"minor_version", 36, 2, u16},
    {"major_version", 38, 2, u16},
    {"header_block_size", 40, 2, u16},
    {"chunk_count", 42, 2, u16},
    {"flags", 120, 4, u32},
    {"checksum", 124, 4, u32},
};

constexpr layout_field layout_197[] = {
    {"magic", 0, 2, ascii},
    {"last_page_bytes", 2, 2, u16},
    {"page_count", 4, 2, u16},
    {"relocation_count", 6, 2, u16},
    {"header_paragraphs", 8, 2, u16},
    {"relocation_offset", 24, 2, i16},
    {"pe_offset", 60, 4, i32},
};

constexpr layout_field layout_198[] = {
    {"machine", 0, 2, u16},
    {"section_count", 2, 2, u16},
    {"time_date_stamp", 4, 4, u32},
    {"symbol_table_pointer", 8, 4, u32},
    {"symbol_count", 12, 4, i32},
    {"optional_header_size", 16, 2, u16},
    {"characteristics", 18, 2, u16},
    {"first_section_name", 20, 8, ascii},
    {"first_virtual_size", 28, 4, i32},
    {"first_virtual_address", 32, 4, u32},
    {"first_raw_size", 36, 4, i32},
    {"first_raw_pointer", 40, 4, u32},
    {"first_relocation_pointer", 44, 4, u32},
    {"first_line_number_pointer", 48, 4, i32},
    {"first_relocation_count", 52, 2, u16},
    {"first_line_number_count", 54, 2, u16},
    {"first_characteristics", 56, 4, u32},
    {"second_section_name", 60, 8, ascii},
    {"second_virtual_size", 68, 4, i32},
    {"second_virtual_address", 72, 4, u32},
    {"second_raw_size", 76, 4, i32},
    {"second_raw_pointer", 80, 4, u32},
    {"second_relocation_pointer", 84, 4, u32},
    {"second_line_number_pointer", 88, 4, i32},
};

constexpr layout_field layout_199[] = {
    {"magic", 0, 4, bytes},
    {"version", 4, 4, u32},
};

constexpr layout_field layout_200[] = {
    {"signature", 0, 4, bytes},
    {"chunk_size", 4, 4, i32},
    {"chunk_index", 8, 4, u32},
    {"chunk_flags", 12, 4, u32},
    {"magic", 16, 4, u32},
    {"name", 20, 64, ascii},
};

constexpr layout_field layout_207[] = {
    {"size", 0, 4, i32},
    {"type", 4, 4, u32},
    {"major_brand", 8, 4, u32},
    {"minor_version", 12, 4, u32},
};

constexpr layout_field layout_211[] = {
    {"magic", 0, 1, ascii},
    {"sequence_id", 1, 20, ascii},
};

constexpr layout_field layout_212[] = {
    {"header_start", 0, 1, ascii},
    {"protein_id", 1, 24, ascii},
};

constexpr layout_field layout_215[] = {
    {"magic", 0, 1, ascii},
};

constexpr layout_field layout_218[] = {
    {"magic", 0, 21, ascii},
    {"reserved", 21, 2, u16},
    {"version", 23, 4, u32},
    {"first_node_end_offset", 27, 4, i32},
};

constexpr layout_field layout_220[] = {
    {"version", 0, 6, ascii},
    {"spaces", 6, 4, u32},
    {"text_start", 10, 8, ascii},
    {"text_end", 18, 8, ascii},
    {"data_start", 26, 8, ascii},
};

constexpr layout_field layout_221[] = {
    {"piece_placement", 0, 8, ascii},
};

constexpr layout_field layout_222[] = {
    {"signature", 0, 8, ascii},
};

constexpr layout_field layout_223[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 8, ascii},
};

constexpr layout_field layout_225[] = {
    {"header_size", 0, 1, u8},
    {"protocol_version", 1, 1, u8},
    {"profile_version", 2, 2, u16},
    {"data_size", 4, 4, i32},
    {"magic", 8, 4, ascii},
    {"crc", 12, 2, u16},
};

constexpr layout_field layout_226[] = {
    {"simple", 0, 80, ascii},
    {"bitpix", 80, 80, ascii},
    {"naxis", 160, 80, ascii},
    {"naxis1", 240, 80, ascii},
    {"naxis2", 320, 80, ascii},
};

constexpr layout_field layout_227[] = {
    {"magic", 0, 4, ascii},
    {"block_header", 4, 1, u8},
    {"block_length", 5, 3, bytes},
    {"min_block_size", 8, 2, u16},
    {"max_block_size", 10, 2, u16},
    {"min_frame_size", 12, 3, bytes},
    {"max_frame_size", 15, 3, bytes},
    {"sample_info", 18, 8, bytes},
    {"md5", 26, 16, bytes},
};

constexpr layout_field layout_229[] = {
    {"magic", 0, 4, ascii},
    {"header_length", 4, 4, i32},
    {"format", 8, 2, i16},
    {"channel_count", 10, 2, u16},
    {"ppq", 12, 2, u16},
};

constexpr layout_field layout_230[] = {
    {"magic", 0, 3, ascii},
    {"version", 3, 1, u8},
    {"flags", 4, 1, u8},
    {"header_size_bytes", 5, 4, u32},
};

constexpr layout_field layout_232[] = {
    {"magic", 0, 1, ascii},
    {"nucleotide_id", 1, 30, ascii},
};

constexpr layout_field layout_242[] = {
    {"header", 0, 8, ascii},
    {"version", 8, 4, u32},
};

constexpr layout_field layout_243[] = {
    {"magic", 0, 2, u16},
    {"frm_version", 2, 1, u8},
    {"legacy_db_type", 3, 1, u8},
    {"io_size", 4, 2, u16},
};

constexpr layout_field layout_247[] = {
    {"byte_order", 0, 2, u16},
    {"magic", 2, 2, u16},
    {"ifd_offset", 4, 4, i32},
    {"entry_count", 8, 2, u16},
    {"entry0_tag", 10, 2, u16},
    {"entry0_type", 12, 2, u16},
    {"entry0_count", 14, 4, i32},
    {"entry0_value", 18, 4, u32},
    {"entry1_tag", 22, 2, u16},
    {"entry1_type", 24, 2, u16},
    {"entry1_count", 26, 4, i32},
    {"entry1_value", 30, 4, u32},
    {"entry2_tag", 34, 2, u16},
    {"entry2_type", 36, 2, u16},
    {"entry2_count", 38, 4, i32},
};

constexpr layout_field layout_249[] = {
    {"locus_keyword", 0, 5, ascii},
    {"locus_name", 12, 16, ascii},
};

constexpr layout_field layout_250[] = {
    {"locus", 0, 12, ascii},
    {"sequence_name", 12, 16, ascii},
};

constexpr layout_field layout_251[] = {
    {"header_size", 0, 4, i32},
    {"version", 4, 4, u32},
    {"width", 8, 4, i32},
    {"height", 12, 4, i32},
    {"bytes_per_pixel", 16, 4, u32},
    {"magic", 20, 4, u32},
    {"spacing", 24, 4, u32},
};

constexpr layout_field layout_252[] = {
    {"version_id", 0, 8, ascii},
    {"patient_id", 8, 66, ascii},
    {"recording_id", 74, 64, ascii},
    {"start_time", 138, 16, ascii},
};

constexpr layout_field layout_255[] = {
    {"head_record", 0, 6, ascii},
};

constexpr layout_field layout_257[] = {
    {"byte_order", 0, 2, u16},
    {"magic", 2, 2, u16},
};

constexpr layout_field layout_258[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 12, ascii},
};

constexpr layout_field layout_259[] = {
    {"signature", 0, 6, ascii},
    {"width", 6, 2, u16},
    {"height", 8, 2, u16},
    {"packed", 10, 1, u8},
    {"background_color", 11, 1, u8},
    {"aspect_ratio", 12, 1, u8},
};

constexpr layout_field layout_262[] = {
    {"game_id", 0, 4, u32},
    {"version", 4, 4, u32},
};

constexpr layout_field layout_265[] = {
    {"engine_comment", 0, 28, ascii},
};

constexpr layout_field layout_268[] = {
    {"magic", 0, 4, ascii},
    {"reserved", 4, 2, u16},
    {"discipline", 6, 1, u8},
    {"edition", 7, 1, u8},
    {"total_length", 8, 8, u64},
    {"section1_length", 16, 4, i32},
    {"section1_number", 20, 1, u8},
    {"centre", 21, 2, u16},
    {"subcentre", 23, 2, u16},
    {"master_table_version", 25, 1, u8},
    {"local_table_version", 26, 1, u8},
    {"reference_time_significance", 27, 1, u8},
    {"year", 28, 2, u16},
    {"month", 30, 1, u8},
    {"day", 31, 1, u8},
    {"hour", 32, 1, u8},
    {"minute", 33, 1, u8},
    {"second", 34, 1, u8},
    {"production_status", 35, 1, u8},
    {"data_type", 36, 1, u8},
    {"section3_length", 37, 4, i32},
    {"section3_number", 41, 1, u8},
    {"grid_source", 42, 1, u8},
    {"point_count", 43, 4, i32},
    {"optional_list_octets", 47, 1, u8},
    {"optional_list_interpretation", 48, 1, u8},
    {"grid_template", 49, 2, u16},
    {"shape_of_earth", 51, 1, u8},
    {"radius_scale_factor", 52, 1, u8},
    {"radius_scaled_value", 53, 4, u32},
};

constexpr layout_field layout_270[] = {
    {"magic", 0, 4, ascii},
    {"reserved", 4, 2, u16},
    {"discipline", 6, 1, u8},
    {"edition", 7, 1, u8},
    {"total_length", 8, 8, u64},
    {"section1_length", 16, 4, i32},
    {"section1_number", 20, 1, u8},
    {"centre", 21, 2, u16},
    {"subcentre", 23, 2, u16},
    {"master_table_version", 25, 1, u8},
    {"local_table_version", 26, 1, u8},
    {"reference_time_significance", 27, 1, u8},
    {"year", 28, 2, u16},
    {"month", 30, 1, u8},
    {"day", 31, 1, u8},
    {"hour", 32, 1, u8},
    {"minute", 33, 1, u8},
    {"second", 34, 1, u8},
    {"production_status", 35, 1, u8},
    {"data_type", 36, 1, u8},
    {"section3_length", 37, 4, i32},
    {"section3_number", 41, 1, u8},
    {"grid_source", 42, 1, u8},
    {"point_count", 43, 4, i32},
    {"optional_list_octets", 47, 1, u8},
    {"optional_list_interpretation", 48, 1, u8},
};

constexpr layout_field layout_271[] = {
    {"magic", 0, 12, ascii},
    {"file_count", 12, 4, i32},
};

constexpr layout_field layout_277[] = {
    {"magic", 0, 2, bytes},
    {"method", 2, 1, u8},
    {"flags", 3, 1, u8},
    {"mtime", 4, 4, u32},
    {"extra_flags", 8, 1, u8},
    {"os", 9, 1, u8},
};

constexpr layout_field layout_279[] = {
    {"magic", 0, 2, ascii},
    {"file_count", 2, 2, u16},
};

constexpr layout_field layout_282[] = {
    {"magic", 0, 4, bytes},
    {"dd_count", 4, 2, u16},
    {"next_dd_offset", 6, 4, i32},
    {"first_tag", 10, 2, u16},
};

constexpr layout_field layout_283[] = {
    {"signature", 0, 8, bytes},
    {"superblock_version", 8, 1, u8},
    {"free_space_version", 9, 1, u8},
    {"root_group_version", 10, 1, u8},
    {"reserved_1", 11, 1, u8},
};

constexpr layout_field layout_284[] = {
    {"reserved", 0, 4, u32},
    {"disk_type", 4, 4, u32},
    {"header_size", 8, 4, i32},
    {"data_size", 12, 4, i32},
    {"bytes_per_sector", 16, 4, u32},
    {"sectors", 20, 4, u32},
    {"heads", 24, 4, u32},
    {"cylinders", 28, 4, u32},
};

constexpr layout_field layout_285[] = {
    {"signature", 0, 4, ascii},
    {"version", 4, 2, u16},
    {"implementation_version", 6, 2, u16},
    {"stream_count", 8, 4, i32},
    {"stream_directory_rva", 12, 4, i32},
    {"checksum", 16, 4, u32},
    {"timestamp", 20, 4, u32},
    {"flags", 24, 8, u64},
    {"stream_0_type", 32, 4, u32},
    {"stream_0_size", 36, 4, i32},
};

constexpr layout_field layout_286[] = {
    {"box_size_field", 0, 4, i32},
    {"box_type", 4, 4, u32},
    {"major_brand", 8, 4, u32},
    {"minor_version", 12, 4, u32},
};

constexpr layout_field layout_287[] = {
    {"length", 0, 4, i32},
    {"magic", 4, 8, ascii},
    {"minor_version", 12, 4, u32},
    {"compatible_brand_1", 16, 4, u32},
};

constexpr layout_field layout_293[] = {
    {"hta_tag", 0, 6, ascii},
};

constexpr layout_field layout_294[] = {
    {"doctype", 0, 15, ascii},
};

constexpr layout_field layout_295[] = {
    {"document_type", 0, 15, ascii},
};

constexpr layout_field layout_296[] = {
    {"magic", 0, 3, ascii},
};

constexpr layout_field layout_299[] = {
    {"profile_size", 0, 4, i32},
    {"cmm_type", 4, 4, u32},
    {"version", 8, 4, u32},
    {"magic", 12, 4, ascii},
    {"color_space", 16, 4, u32},
    {"connection_space", 20, 4, u32},
};

constexpr layout_field layout_300[] = {
    {"header_length", 0, 1, u8},
    {"header_sum", 1, 1, u8},
    {"method_id", 2, 5, ascii},
    {"packed_size", 7, 4, i32},
    {"unpacked_size", 11, 4, i32},
    {"dos_time", 15, 4, u32},
    {"file_attribute", 19, 1, u8},
    {"header_level", 20, 1, u8},
};

constexpr layout_field layout_301[] = {
    {"magic", 0, 2, u16},
    {"relocation_table_offset", 24, 2, u16},
    {"new_header_offset", 60, 4, i32},
};

constexpr layout_field layout_302[] = {
    {"magic", 0, 4, ascii},
    {"first_type", 8, 4, u32},
};

constexpr layout_field layout_303[] = {
    {"reserved", 0, 2, u16},
    {"type", 2, 2, u16},
    {"image_count", 4, 2, u16},
    {"width", 6, 1, u8},
    {"height", 7, 1, u8},
    {"color_count", 8, 1, u8},
    {"entry_reserved", 9, 1, u8},
    {"planes", 10, 2, u16},
    {"bit_count", 12, 2, u16},
    {"bytes_in_resource", 14, 4, u32},
    {"image_offset", 18, 4, i32},
    {"width_2", 22, 1, u8},
    {"height_2", 23, 1, u8},
    {"color_count_2", 24, 1, u8},
    {"reserved_2", 25, 1, u8},
    {"planes_2", 26, 2, u16},
    {"bit_count_2", 28, 2, u16},
    {"bytes_in_resource_2", 30, 4, u32},
    {"image_offset_2", 34, 4, i32},
};

constexpr layout_field layout_305[] = {
    {"begin_line", 0, 15, ascii},
};

constexpr layout_field layout_306[] = {
    {"standard_id", 0, 13, ascii},
};

constexpr layout_field layout_307[] = {
    {"record_type", 0, 1, ascii},
    {"manufacturer", 1, 3, ascii},
    {"logger_id", 4, 3, ascii},
};

constexpr layout_field layout_308[] = {
    {"start_section", 0, 72, ascii},
    {"section_code", 72, 1, ascii},
    {"sequence_number", 73, 7, ascii},
};

constexpr layout_field layout_309[] = {
    {"jump", 0, 3, bytes},
    {"oem_name", 3, 8, ascii},
    {"bytes_per_sector", 11, 2, u16},
    {"sectors_per_cluster", 13, 1, u8},
    {"reserved_sectors", 14, 2, u16},
    {"fat_count", 16, 1, u8},
    {"root_entries", 17, 2, u16},
    {"total_sectors", 19, 2, u16},
    {"media_descriptor", 21, 1, u8},
    {"sectors_per_fat", 22, 2, u16},
    {"sectors_per_track", 24, 2, u16},
    {"head_count", 26, 2, u16},
    {"hidden_sectors", 28, 4, u32},
    {"total_sectors_32", 32, 4, u32},
    {"drive_number_reserved", 36, 2, u16},
    {"extended_boot_signature", 38, 1, u8},
    {"volume_serial", 39, 4, u32},
    {"volume_label", 43, 11, ascii},
    {"file_system_type", 54, 8, ascii},
    {"boot_code", 62, 448, bytes},
    {"boot_signature_word", 510, 2, u16},
};

constexpr layout_field layout_313[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, i32},
    {"fat_sector_count", 44, 4, i32},
    {"first_directory_sector", 48, 4, i32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, i32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, i32},
};

constexpr layout_field layout_314[] = {
    {"version_string", 0, 11, ascii},
};

constexpr layout_field layout_316[] = {
    {"magic", 0, 4, bytes},
    {"class", 4, 1, u8},
    {"data_encoding", 5, 1, u8},
    {"ident_version", 6, 1, u8},
    {"type", 16, 2, u16},
    {"machine", 18, 2, u16},
    {"version", 20, 4, u32},
    {"entry_point", 24, 4, i32},
};

constexpr layout_field layout_317[] = {
    {"type", 32768, 1, u8},
    {"magic", 32769, 5, ascii},
    {"version", 32774, 1, u8},
    {"system_id", 32775, 32, ascii},
    {"volume_id", 32807, 32, ascii},
};

constexpr layout_field layout_318[] = {
    {"song_name", 4, 26, ascii},
    {"pattern_highlight", 30, 2, u16},
    {"order_count", 32, 2, u16},
    {"instrument_count", 34, 2, u16},
    {"sample_count", 36, 2, u16},
    {"pattern_count", 38, 2, u16},
    {"created_with", 40, 2, u16},
    {"compatible_with", 42, 2, u16},
    {"flags", 44, 2, u16},
    {"special", 46, 2, u16},
    {"global_volume", 48, 1, u8},
    {"mix_volume", 49, 1, u8},
    {"initial_speed", 50, 1, u8},
    {"initial_tempo", 51, 1, u8},
    {"separation", 52, 1, u8},
    {"pitch_wheel_depth", 53, 1, u8},
    {"message_length", 54, 2, u16},
    {"message_offset", 56, 4, i32},
    {"reserved", 60, 4, u32},
    {"channel_pan", 64, 64, bytes},
    {"channel_volume", 128, 64, bytes},
};

constexpr layout_field layout_319[] = {
    {"magic", 0, 2, u16},
    {"siz_marker", 2, 2, u16},
};

constexpr layout_field layout_320[] = {
    {"soc", 0, 2, u16},
    {"siz", 2, 2, u16},
    {"lsiz", 4, 2, u16},
    {"rsiz", 6, 2, u16},
    {"xsiz", 8, 4, u32},
    {"ysiz", 12, 4, u32},
    {"xosiz", 16, 4, u32},
    {"yosiz", 20, 4, u32},
    {"xtsiz", 24, 4, u32},
    {"ytsiz", 28, 4, u32},
    {"xtosiz", 32, 4, u32},
    {"ytosiz", 36, 4, u32},
    {"csiz", 40, 2, u16},
    {"ssiz_0", 42, 1, u8},
    {"xrsiz_0", 43, 1, u8},
    {"yrsiz_0", 44, 1, u8},
};

constexpr layout_field layout_321[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 20, ascii},
};

constexpr layout_field layout_324[] = {
    {"initial_layer", 0, 1, u8},
    {"final_layer", 1, 1, u8},
    {"planes", 2, 1, u8},
    {"reserved", 3, 1, u8},
    {"width", 4, 4, i32},
    {"height", 8, 4, i32},
    {"stripe_lines", 12, 4, u32},
};

constexpr layout_field layout_329[] = {
    {"signature_box_length", 0, 4, i32},
    {"signature_box_type", 4, 4, u32},
    {"signature", 8, 4, u32},
    {"ftyp_length", 12, 4, i32},
    {"ftyp_type", 16, 4, u32},
    {"brand", 20, 4, u32},
    {"minor_version", 24, 4, u32},
};

constexpr layout_field layout_330[] = {
    {"magic", 0, 2, u16},
    {"app_marker", 2, 2, u16},
    {"app_length", 4, 2, u16},
    {"app_identifier", 6, 4, u32},
};

constexpr layout_field layout_331[] = {
    {"soi", 0, 2, u16},
    {"magic", 2, 2, u16},
    {"app_length", 4, 2, u16},
    {"identifier", 6, 5, ascii},
};

constexpr layout_field layout_332[] = {
    {"start_of_image", 0, 2, u16},
    {"marker", 2, 2, u16},
    {"segment_length", 4, 2, u16},
    {"app_identifier", 6, 5, ascii},
};

constexpr layout_field layout_335[] = {
    {"jsp_directive", 0, 8, ascii},
};

constexpr layout_field layout_338[] = {
    {"signature", 0, 2, u16},
    {"size_header", 2, 4, u32},
};

constexpr layout_field layout_339[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 18, ascii},
};

constexpr layout_field layout_342[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 7, ascii},
};

constexpr layout_field layout_344[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
};

constexpr layout_field layout_346[] = {
    {"shebang", 0, 10, ascii},
};

constexpr layout_field layout_350[] = {
    {"document_class", 0, 14, ascii},
};

constexpr layout_field layout_351[] = {
    {"status", 0, 1, u8},
    {"name", 1, 8, ascii},
    {"extension", 9, 3, ascii},
    {"index", 12, 2, u16},
    {"length", 14, 2, u16},
    {"crc", 16, 2, u16},
};

constexpr layout_field layout_352[] = {
    {"computer_name", 0, 32, ascii},
    {"security_name", 32, 32, ascii},
};

constexpr layout_field layout_355[] = {
    {"header_size", 0, 1, u8},
    {"checksum", 1, 1, u8},
    {"method", 2, 5, ascii},
    {"compressed_size", 7, 4, i32},
    {"original_size", 11, 4, i32},
    {"mtime", 15, 4, u32},
    {"attribute", 19, 1, u8},
    {"level", 20, 1, u8},
};

constexpr layout_field layout_359[] = {
    {"magic", 0, 3, ascii},
    {"version", 3, 3, ascii},
    {"text_start", 6, 8, ascii},
    {"text_end", 14, 8, ascii},
};

constexpr layout_field layout_360[] = {
    {"header_size", 0, 4, i32},
    {"link_clsid", 4, 16, bytes},
    {"link_flags", 20, 4, u32},
    {"file_attributes", 24, 4, u32},
    {"creation_time", 28, 8, u64},
    {"access_time", 36, 8, u64},
    {"write_time", 44, 8, u64},
    {"file_size", 52, 4, i32},
    {"icon_index", 56, 4, i32},
    {"show_command", 60, 4, u32},
    {"hotkey", 64, 2, u16},
    {"id_list_size", 76, 2, u16},
};

constexpr layout_field layout_361[] = {
    {"signature", 0, 4, bytes},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 8, ascii},
};

constexpr layout_field layout_362[] = {
    {"tag_open", 0, 4, u32},
};

constexpr layout_field layout_363[] = {
    {"interpreter_line", 0, 18, ascii},
};

constexpr layout_field layout_364[] = {
    {"form_id", 0, 4, u32},
    {"magic", 8, 4, ascii},
    {"chunk_id", 12, 4, u32},
};

constexpr layout_field layout_365[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 1, u8},
    {"coded_dict_size", 5, 1, u8},
    {"lzma_first_byte", 6, 1, u8},
    {"range_code", 7, 4, u32},
    {"first_data", 11, 8, bytes},
};

constexpr layout_field layout_367[] = {
    {"sync_byte", 4, 1, u8},
};

constexpr layout_field layout_368[] = {
    {"magic", 0, 7, ascii},
    {"inf_tag", 8, 8, ascii},
    {"duration", 16, 4, u32},
    {"target_duration", 20, 22, ascii},
    {"media_sequence", 42, 22, ascii},
};

constexpr layout_field layout_370[] = {
    {"atom_size", 0, 4, i32},
    {"atom_type", 4, 4, u32},
    {"major_brand", 8, 4, u32},
    {"minor_version", 12, 4, u32},
};

constexpr layout_field layout_371[] = {
    {"magic", 4, 8, ascii},
    {"compatible_brand", 16, 4, u32},
};

constexpr layout_field layout_372[] = {
    {"box_type", 4, 4, u32},
    {"major_brand", 8, 4, u32},
};

constexpr layout_field layout_373[] = {
    {"size", 0, 4, i32},
    {"magic", 4, 8, ascii},
    {"version", 12, 4, u32},
    {"compatible_brand", 16, 4, u32},
};

constexpr layout_field layout_374[] = {
    {"magic", 0, 4, bytes},
    {"version", 4, 4, u32},
    {"movie_uid", 8, 4, u32},
    {"vi_count", 12, 4, i32},
    {"rerecord_count", 16, 4, i32},
};

constexpr layout_field layout_375[] = {
    {"maya_header", 0, 13, ascii},
};

constexpr layout_field layout_376[] = {
    {"description", 0, 116, ascii},
    {"subsystem_offset", 116, 8, bytes},
    {"version", 124, 2, u16},
    {"endian_indicator", 126, 2, u16},
};

constexpr layout_field layout_377[] = {
    {"from_line", 0, 5, ascii},
};

constexpr layout_field layout_378[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 13, ascii},
};

constexpr layout_field layout_381[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 13, ascii},
};

constexpr layout_field layout_382[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 13, ascii},
};

constexpr layout_field layout_383[] = {
    {"root_tag_type", 0, 1, u8},
    {"root_name_length", 1, 2, u16},
};

constexpr layout_field layout_384[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 13, ascii},
};

constexpr layout_field layout_385[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, i32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 13, ascii},
};

constexpr layout_field layout_387[] = {
    {"page_signature", 0, 4, u32},
    {"format_id", 4, 15, ascii},
    {"jet_version", 20, 4, u32},
};

constexpr layout_field layout_388[] = {
    {"magic", 0, 8, ascii},
    {"format_id", 8, 8, ascii},
    {"program_id", 16, 8, ascii},
    {"version", 28, 2, u16},
    {"unfinalized_flags", 60, 2, u16},
    {"custom_unfinalized_flags", 62, 2, u16},
    {"block_id", 64, 4, u32},
    {"block_length", 72, 8, u64},
    {"link_count", 80, 8, u64},
    {"first_data_group", 88, 8, u64},
    {"file_history", 96, 8, u64},
    {"first_channel_hierarchy", 104, 8, u64},
    {"first_attachment", 112, 8, u64},
    {"first_event", 120, 8, u64},
    {"comment", 128, 8, u64},
    {"start_time_ns", 136, 8, u64},
    {"tz_offset_min", 144, 2, i16},
};

constexpr layout_field layout_391[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 4, i32},
    {"scale", 8, 12, bytes},
    {"origin", 20, 12, bytes},
    {"bounding_radius", 32, 4, f32},
    {"eye_position", 36, 12, bytes},
    {"skin_count", 48, 4, i32},
    {"skin_width", 52, 4, i32},
    {"skin_height", 56, 4, i32},
    {"vertex_count", 60, 4, i32},
    {"triangle_count", 64, 4, i32},
    {"frame_count", 68, 4, i32},
    {"sync_type", 72, 4, i32},
    {"flags", 76, 4, i32},
};

constexpr layout_field layout_392[] = {
    {"signature", 0, 4, ascii},
    {"version", 4, 2, u16},
    {"implementation_version", 6, 2, u16},
    {"stream_count", 8, 4, i32},
    {"stream_directory_rva", 12, 4, i32},
    {"checksum", 16, 4, u32},
    {"timestamp", 20, 4, u32},
    {"flags", 24, 8, u64},
    {"stream_0_type", 32, 4, u32},
};

constexpr layout_field layout_393[] = {
    {"magic", 0, 16, ascii},
    {"version_major", 16, 1, u8},
    {"version_minor", 17, 1, u8},
    {"medium_type", 18, 2, u16},
    {"session_count", 20, 2, u16},
};

constexpr layout_field layout_394[] = {
    {"magic", 0, 4, u32},
    {"class", 4, 1, u8},
    {"data_encoding", 5, 1, u8},
    {"ident_version", 6, 1, u8},
    {"object_type", 16, 2, u16},
    {"machine_type", 18, 2, u16},
};

constexpr layout_field layout_396[] = {
    {"mime_version", 0, 17, ascii},
};

constexpr layout_field layout_397[] = {
    {"magic", 0, 4, ascii},
    {"header_length", 4, 4, i32},
    {"format", 8, 2, u16},
    {"track_count", 10, 2, u16},
    {"division", 12, 2, u16},
};

constexpr layout_field layout_400[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"uncompressed_size", 22, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 19, ascii},
};

constexpr layout_field layout_404[] = {
    {"magic", 0, 4, u32},
    {"revision", 4, 4, u32},
    {"string_count", 8, 4, i32},
    {"original_table_offset", 12, 4, i32},
    {"translation_table_offset", 16, 4, i32},
    {"hash_table_size", 20, 4, i32},
    {"hash_table_offset", 24, 4, i32},
};

constexpr layout_field layout_405[] = {
    {"name", 0, 32, ascii},
    {"attributes", 32, 2, u16},
    {"version", 34, 2, u16},
    {"creation_date", 36, 4, u32},
    {"modification_date", 40, 4, u32},
    {"backup_date", 44, 4, u32},
    {"modification_number", 48, 4, i32},
    {"app_info_id", 52, 4, u32},
    {"sort_info_id", 56, 4, u32},
    {"type", 60, 4, u32},
    {"magic", 64, 4, ascii},
    {"unique_id_seed", 68, 4, u32},
    {"next_record_list", 72, 4, u32},
    {"record_count", 76, 2, u16},
    {"record_0_offset", 78, 4, i32},
    {"record_0_attributes", 82, 1, u8},
    {"record_0_unique_id", 83, 3, bytes},
    {"record_1_offset", 86, 4, i32},
    {"record_1_attributes", 90, 1, u8},
    {"record_1_unique_id", 91, 3, bytes},
    {"record_2_offset", 94, 4, i32},
};

constexpr layout_field layout_406[] = {
    {"song_name", 0, 20, ascii},
    {"sample_1_name", 20, 22, ascii},
    {"sample_1_length", 42, 2, u16},
    {"sample_1_finetune", 44, 1, i8},
    {"sample_1_volume", 45, 1, u8},
    {"sample_1_repeat_start", 46, 2, u16},
    {"sample_1_repeat_length", 48, 2, u16},
};

constexpr layout_field layout_410[] = {
    {"record_type_indicator", 0, 17, ascii},
};

constexpr layout_field layout_412[] = {
    {"atom_size_field", 0, 4, i32},
    {"atom_type", 4, 4, u32},
    {"major_brand", 8, 4, u32},
    {"minor_version", 12, 4, u32},
};

constexpr layout_field layout_413[] = {
    {"frame_header", 0, 4, u32},
};

constexpr layout_field layout_414[] = {
    {"magic", 0, 3, ascii},
    {"version_major", 3, 1, u8},
    {"version_revision", 4, 1, u8},
    {"flags", 5, 1, u8},
    {"tag_size", 6, 4, u32},
};

constexpr layout_field layout_415[] = {
    {"box_size_value", 0, 4, i32},
    {"magic", 4, 4, ascii},
    {"major_brand", 8, 4, u32},
    {"minor_version", 12, 4, u32},
};

constexpr layout_field layout_416[] = {
    {"header", 0, 4, u32},
};

constexpr layout_field layout_417[] = {
    {"stream_magic", 0, 4, ascii},
};

constexpr layout_field layout_418[] = {
    {"xml_declaration", 0, 5, ascii},
};

constexpr layout_field layout_419[] = {
    {"pack_start_code", 0, 4, bytes},
};

constexpr layout_field layout_420[] = {
    {"magic", 0, 4, u32},
};

constexpr layout_field layout_424[] = {
    {"compression_info", 0, 1, u8},
};

constexpr layout_field layout_426[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 1, u8},
};

constexpr layout_field layout_427[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, i32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 22, ascii},
};

constexpr layout_field layout_429[] = {
    {"mork_header", 0, 19, ascii},
};

constexpr layout_field layout_430[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, i32},
    {"fat_sector_count", 44, 4, i32},
    {"first_directory_sector", 48, 4, i32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, i32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, i32},
};

constexpr layout_field layout_431[] = {
    {"signature", 0, 8, bytes},
    {"major_version", 26, 2, u16},
};

constexpr layout_field layout_432[] = {
    {"magic", 0, 2, ascii},
    {"last_page_bytes", 2, 2, u16},
    {"page_count", 4, 2, u16},
    {"relocation_count", 6, 2, u16},
    {"header_paragraphs", 8, 2, u16},
    {"min_extra_paragraphs", 10, 2, u16},
    {"max_extra_paragraphs", 12, 2, u16},
    {"checksum", 18, 2, u16},
    {"initial_ip", 20, 2, u16},
    {"initial_cs", 22, 2, u16},
    {"relocation_offset", 24, 2, u16},
    {"overlay_number", 26, 2, u16},
    {"reserved", 28, 8, bytes},
    {"oem_id", 36, 2, u16},
    {"oem_info", 38, 2, u16},
    {"reserved_2", 40, 20, bytes},
    {"pe_offset", 60, 4, i32},
};

constexpr layout_field layout_433[] = {
    {"magic", 0, 4, ascii},
    {"reserved_1", 4, 4, u32},
    {"cabinet_size", 8, 4, i32},
    {"reserved_2", 12, 4, u32},
    {"files_offset", 16, 4, i32},
    {"reserved_3", 20, 4, u32},
    {"version_minor", 24, 1, u8},
    {"version_major", 25, 1, u8},
    {"folder_count", 26, 2, u16},
};

constexpr layout_field layout_434[] = {
    {"sync", 4, 1, u8},
};

constexpr layout_field layout_436[] = {
    {"magic", 0, 16, bytes},
    {"ber_length", 16, 4, u32},
    {"major_version", 20, 2, u16},
    {"minor_version", 22, 2, u16},
    {"kag_size", 24, 4, i32},
    {"this_partition", 28, 8, u64},
    {"previous_partition", 36, 8, u64},
    {"footer_partition", 44, 8, u64},
    {"header_byte_count", 52, 8, u64},
    {"index_byte_count", 60, 8, u64},
    {"index_sid", 68, 4, i32},
    {"body_offset", 72, 8, u64},
    {"body_sid", 80, 4, u32},
    {"operational_pattern", 84, 16, bytes},
    {"batch_count", 100, 4, u32},
    {"batch_item_size", 104, 4, u32},
};

constexpr layout_field layout_437[] = {
    {"magic", 0, 16, bytes},
    {"length_prefix", 16, 1, u8},
    {"length", 17, 3, bytes},
    {"major_version", 20, 2, u16},
    {"minor_version", 22, 2, u16},
    {"kag_size", 24, 4, u32},
    {"this_partition", 28, 8, u64},
    {"previous_partition", 36, 8, u64},
    {"footer_partition", 44, 8, u64},
    {"header_byte_count", 52, 8, u64},
    {"index_byte_count", 60, 8, u64},
    {"index_sid", 68, 4, u32},
    {"body_offset", 72, 8, u64},
    {"body_sid", 80, 4, u32},
    {"operational_pattern", 84, 16, bytes},
    {"batch_count", 100, 4, u32},
};

constexpr layout_field layout_439[] = {
    {"magic", 0, 4, bytes},
    {"options", 4, 2, u16},
    {"header_length", 6, 2, u16},
    {"state_info_length", 8, 2, u16},
    {"base_info_length", 10, 2, u16},
    {"base_pos", 12, 2, u16},
    {"key_parts", 14, 2, u16},
    {"unique_key_parts", 16, 2, u16},
};

constexpr layout_field layout_440[] = {
    {"content_type_comment", 0, 55, ascii},
};

constexpr layout_field layout_441[] = {
    {"magic", 0, 3, ascii},
    {"version", 3, 1, u8},
    {"record_count", 4, 4, u32},
};

constexpr layout_field layout_442[] = {
    {"signature", 0, 3, ascii},
    {"format_version", 3, 1, u8},
    {"num_records", 4, 4, u32},
};

constexpr layout_field layout_444[] = {
    {"game_title", 0, 12, ascii},
    {"game_code", 12, 4, u32},
    {"maker_code", 16, 2, u16},
    {"unit_code", 18, 1, u8},
    {"encryption_seed", 19, 1, u8},
    {"device_capacity", 20, 1, u8},
    {"rom_version", 30, 1, u8},
    {"autostart", 31, 1, u8},
    {"arm9_rom_offset", 32, 4, u32},
    {"arm9_entry", 36, 4, u32},
    {"arm9_ram_address", 40, 4, u32},
    {"arm9_size", 44, 4, u32},
    {"arm7_rom_offset", 48, 4, u32},
    {"arm7_entry", 52, 4, u32},
    {"arm7_ram_address", 56, 4, u32},
    {"arm7_size", 60, 4, u32},
    {"fnt_offset", 64, 4, u32},
    {"fnt_size", 68, 4, u32},
    {"fat_offset", 72, 4, u32},
    {"fat_size", 76, 4, u32},
    {"arm9_overlay_offset", 80, 4, u32},
    {"arm9_overlay_size", 84, 4, u32},
    {"arm7_overlay_offset", 88, 4, u32},
    {"arm7_overlay_size", 92, 4, u32},
    {"port_setting_normal", 96, 4, u32},
    {"port_setting_key1", 100, 4, u32},
    {"icon_offset", 104, 4, u32},
    {"secure_area_crc", 108, 2, u16},
    {"secure_area_delay", 110, 2, u16},
    {"arm9_autoload", 112, 4, u32},
    {"arm7_autoload", 116, 4, u32},
    {"secure_area_disable", 120, 8, u64},
    {"rom_size", 128, 4, u32},
};

constexpr layout_field layout_445[] = {
    {"byte_order", 0, 2, u16},
    {"magic", 2, 2, u16},
    {"ifd_offset", 4, 4, u32},
};

constexpr layout_field layout_446[] = {
    {"flag", 0, 2, u16},
    {"resolution", 2, 2, u16},
    {"palette", 4, 32, bytes},
    {"animation_filename", 36, 12, ascii},
    {"animation_speed", 48, 2, u16},
    {"animation_steps", 50, 2, u16},
    {"animation_x", 52, 2, u16},
    {"animation_y", 54, 2, u16},
};

constexpr layout_field layout_449[] = {
    {"magic", 0, 6, ascii},
};

constexpr layout_field layout_454[] = {
    {"noff_keyword", 0, 4, u32},
};

constexpr layout_field layout_455[] = {
    {"magic", 0, 5, ascii},
    {"xml_version", 6, 13, ascii},
    {"encoding", 20, 15, ascii},
};

constexpr layout_field layout_456[] = {
    {"branch", 0, 4, u32},
    {"mod_offset", 4, 4, u32},
    {"padding", 8, 8, u64},
    {"magic", 16, 4, u32},
    {"version", 20, 4, u32},
    {"file_size", 24, 4, u32},
    {"flags", 28, 4, u32},
};

constexpr layout_field layout_457[] = {
    {"byte_order", 0, 2, u16},
    {"magic", 2, 2, u16},
    {"first_ifd", 4, 4, u32},
};

constexpr layout_field layout_459[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 4, u32},
    {"ap_count", 8, 4, u32},
};

constexpr layout_field layout_461[] = {
    {"magic", 0, 5, ascii},
    {"version", 5, 1, u8},
    {"song_count", 6, 1, u8},
    {"starting_song", 7, 1, u8},
    {"load_address", 8, 2, u16},
    {"init_address", 10, 2, u16},
    {"play_address", 12, 2, u16},
    {"song_name", 14, 32, ascii},
    {"artist", 46, 32, ascii},
    {"copyright", 78, 32, ascii},
    {"ntsc_speed", 110, 2, u16},
    {"bankswitch", 112, 8, bytes},
    {"pal_speed", 120, 2, u16},
    {"region_flags", 122, 1, u8},
    {"chip_flags", 123, 1, u8},
    {"nsf2_flags", 124, 1, u8},
    {"program_data_length", 125, 3, bytes},
};

constexpr layout_field layout_462[] = {
    {"magic", 0, 4, ascii},
    {"header_size", 4, 4, u32},
    {"file_size", 8, 4, u32},
    {"file_length_ms", 12, 4, u32},
    {"metadata_length", 16, 4, u32},
    {"toc_allocated", 20, 4, u32},
    {"toc_size", 24, 4, u32},
};

constexpr layout_field layout_463[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 18, ascii},
};

constexpr layout_field layout_466[] = {
    {"signature", 0, 8, bytes},
    {"superblock_version", 8, 1, u8},
    {"free_space_version", 9, 1, u8},
    {"root_group_version", 10, 1, u8},
};

constexpr layout_field layout_467[] = {
    {"magic", 0, 4, bytes},
    {"class", 4, 1, u8},
    {"data_encoding", 5, 1, u8},
    {"ident_version", 6, 1, u8},
    {"os_abi", 7, 1, u8},
    {"abi_version", 8, 1, u8},
    {"type", 16, 2, u16},
    {"machine", 18, 2, u16},
    {"version", 20, 4, u32},
    {"entry_point", 24, 8, u64},
    {"program_header_offset", 32, 8, u64},
    {"section_header_offset", 40, 8, u64},
    {"flags", 48, 4, u32},
    {"header_size", 52, 2, u16},
};

constexpr layout_field layout_470[] = {
    {"magic", 0, 2, ascii},
    {"last_page_bytes", 2, 2, u16},
    {"page_count", 4, 2, u16},
    {"relocation_count", 6, 2, u16},
    {"header_paragraphs", 8, 2, u16},
    {"min_extra_paragraphs", 10, 2, u16},
    {"max_extra_paragraphs", 12, 2, u16},
    {"initial_ss", 14, 2, u16},
    {"initial_sp", 16, 2, u16},
    {"checksum", 18, 2, u16},
    {"relocation_offset", 24, 2, u16},
    {"overlay_number", 26, 2, u16},
    {"reserved", 28, 8, bytes},
    {"oem_id", 36, 2, u16},
    {"oem_info", 38, 2, u16},
    {"reserved_2", 40, 20, bytes},
    {"pe_offset", 60, 4, u32},
};

constexpr layout_field layout_471[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
    {"media_type", 38, 39, ascii},
};

constexpr layout_field layout_473[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
    {"media_type", 38, 43, ascii},
};

constexpr layout_field layout_475[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
    {"media_type", 38, 46, ascii},
};

constexpr layout_field layout_477[] = {
    {"off_keyword", 0, 3, ascii},
};

constexpr layout_field layout_478[] = {
    {"magic", 0, 4, ascii},
    {"stream_version", 4, 1, u8},
    {"header_type", 5, 1, u8},
    {"granule_position", 6, 8, u64},
    {"serial_number", 14, 4, u32},
    {"page_sequence", 18, 4, u32},
    {"page_segments", 26, 1, u8},
};

constexpr layout_field layout_479[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 1, u8},
    {"header_type", 5, 1, u8},
    {"granule_position", 6, 8, u64},
    {"serial_number", 14, 4, u32},
    {"sequence_number", 18, 4, u32},
    {"checksum", 22, 4, u32},
    {"page_segments", 26, 1, u8},
};

constexpr layout_field layout_480[] = {
    {"capture_pattern", 0, 4, ascii},
    {"version", 4, 1, u8},
    {"header_type", 5, 1, u8},
    {"granule_position", 6, 8, u64},
    {"serial_number", 14, 4, u32},
    {"page_segments", 26, 1, u8},
    {"packet_type", 28, 1, u8},
    {"codec_id", 29, 6, ascii},
};

constexpr layout_field layout_481[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 1, u8},
    {"header_type", 5, 1, u8},
    {"granule_position", 6, 8, u64},
    {"bitstream_serial", 14, 4, u32},
    {"page_sequence", 18, 4, u32},
    {"crc", 22, 4, u32},
    {"segment_count", 26, 1, u8},
};

constexpr layout_field layout_482[] = {
    {"capture_pattern", 0, 4, ascii},
    {"version", 4, 1, u8},
    {"header_type", 5, 1, u8},
    {"granule_position", 6, 8, u64},
    {"serial_number", 14, 4, u32},
    {"page_segments", 26, 1, u8},
    {"opus_head", 28, 8, ascii},
    {"opus_version", 36, 1, u8},
};

constexpr layout_field layout_486[] = {
    {"magic", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
};

constexpr layout_field layout_488[] = {
    {"game_mode", 0, 1, u8},
    {"version", 1, 4, i32},
};

constexpr layout_field layout_489[] = {
    {"magic", 0, 4, ascii},
    {"crc_partial", 4, 4, u32},
    {"magic_client", 8, 2, ascii},
    {"format_version", 10, 2, u16},
    {"client_version", 12, 2, u16},
    {"platform_create", 14, 1, u8},
    {"platform_access", 15, 1, u8},
    {"reserved_1", 16, 4, u32},
    {"reserved_2", 20, 4, u32},
    {"bid_unused", 24, 8, bytes},
    {"bid_next_page", 32, 8, u64},
    {"unique", 40, 4, u32},
    {"nid_high_water", 44, 128, bytes},
    {"unused", 172, 8, u64},
    {"root", 180, 72, bytes},
    {"alignment", 252, 4, u32},
    {"free_map", 256, 128, bytes},
};

constexpr layout_field layout_491[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
};

constexpr layout_field layout_492[] = {
    {"info_field", 0, 1, u8},
    {"width", 1, 1, u8},
    {"height", 2, 1, u8},
};

constexpr layout_field layout_493[] = {
    {"table_count", 4, 2, u16},
    {"search_range", 6, 2, u16},
    {"entry_selector", 8, 2, u16},
    {"range_shift", 10, 2, u16},
    {"table_0_tag", 12, 4, u32},
    {"table_0_checksum", 16, 4, u32},
    {"table_0_offset", 20, 4, u32},
    {"table_0_length", 24, 4, u32},
    {"table_1_tag", 28, 4, u32},
    {"table_1_checksum", 32, 4, u32},
    {"table_1_offset", 36, 4, u32},
    {"table_1_length", 40, 4, u32},
    {"table_2_tag", 44, 4, u32},
    {"table_2_checksum", 48, 4, u32},
    {"table_2_offset", 52, 4, u32},
    {"table_2_length", 56, 4, u32},
    {"table_3_tag", 60, 4, u32},
    {"table_3_checksum", 64, 4, u32},
    {"table_3_offset", 68, 4, u32},
    {"table_3_length", 72, 4, u32},
    {"table_4_tag", 76, 4, u32},
    {"table_4_checksum", 80, 4, u32},
    {"table_4_offset", 84, 4, u32},
    {"table_4_length", 88, 4, u32},
};

constexpr layout_field layout_494[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
    {"media_type", 38, 52, ascii},
};

constexpr layout_field layout_497[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
    {"media_type", 38, 55, ascii},
};

constexpr layout_field layout_498[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
    {"media_type", 38, 48, ascii},
};

constexpr layout_field layout_499[] = {
    {"record_type", 0, 1, u8},
    {"record_size", 1, 4, i32},
    {"longitude", 5, 4, i32},
    {"latitude", 9, 4, i32},
};

constexpr layout_field layout_504[] = {
    {"sequence_tag", 0, 1, u8},
    {"length_form", 1, 1, u8},
    {"version_tag", 4, 1, u8},
    {"version_length", 5, 1, u8},
    {"version", 6, 1, u8},
};

constexpr layout_field layout_506[] = {
    {"file_magic", 0, 4, u32},
};

constexpr layout_field layout_507[] = {
    {"signature", 0, 4, bytes},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 18, ascii},
};

constexpr layout_field layout_508[] = {
    {"ident", 0, 4, u32},
    {"directory_offset", 4, 4, u32},
    {"directory_length", 8, 4, u32},
};

constexpr layout_field layout_509[] = {
    {"signature", 0, 4, ascii},
    {"form_type", 8, 4, u32},
    {"data_chunk", 12, 4, u32},
};

constexpr layout_field layout_510[] = {
    {"magic", 0, 3, bytes},
};

constexpr layout_field layout_512[] = {
    {"magic", 0, 8, ascii},
    {"version", 8, 4, u32},
    {"client", 12, 4, u32},
    {"control_hash", 16, 16, bytes},
    {"set_hash", 32, 16, bytes},
    {"volume_number", 48, 8, u64},
};

constexpr layout_field layout_513[] = {
    {"magic", 0, 8, ascii},
    {"packet_length", 8, 8, u64},
    {"packet_hash", 16, 16, bytes},
    {"recovery_set_id", 32, 16, bytes},
    {"packet_type", 48, 16, ascii},
};

constexpr layout_field layout_516[] = {
    {"file_name", 0, 100, ascii},
    {"size", 124, 12, ascii},
    {"mtime", 136, 12, ascii},
    {"typeflag", 156, 1, ascii},
    {"magic", 257, 6, ascii},
};

constexpr layout_field layout_519[] = {
    {"name_terminator", 0, 1, u8},
    {"packing_method", 1, 4, u32},
    {"original_size", 5, 4, u32},
    {"reserved", 9, 4, u32},
    {"timestamp", 13, 4, u32},
};

constexpr layout_field layout_520[] = {
    {"packing_method", 1, 4, u32},
    {"original_size", 5, 4, u32},
    {"reserved", 9, 4, u32},
    {"timestamp", 13, 4, u32},
    {"data_size", 17, 4, u32},
};

constexpr layout_field layout_521[] = {
    {"reset_escape", 0, 2, u16},
};

constexpr layout_field layout_523[] = {
    {"manufacturer", 0, 1, u8},
    {"version", 1, 1, u8},
    {"encoding", 2, 1, u8},
    {"bits_per_pixel", 3, 1, u8},
    {"x_min", 4, 2, u16},
    {"y_min", 6, 2, u16},
    {"x_max", 8, 2, u16},
    {"y_max", 10, 2, u16},
    {"h_dpi", 12, 2, u16},
    {"v_dpi", 14, 2, u16},
    {"palette", 16, 48, bytes},
    {"reserved", 64, 1, u8},
    {"plane_count", 65, 1, u8},
    {"bytes_per_line", 66, 2, u16},
    {"palette_type", 68, 2, u16},
    {"h_screen_size", 70, 2, u16},
    {"v_screen_size", 72, 2, u16},
    {"filler", 74, 54, bytes},
};

constexpr layout_field layout_524[] = {
    {"record_name", 0, 6, ascii},
    {"classification", 10, 40, ascii},
    {"deposition_date", 50, 9, ascii},
    {"id_code", 62, 4, u32},
};

constexpr layout_field layout_526[] = {
    {"magic", 0, 4, ascii},
    {"version", 5, 3, ascii},
};

constexpr layout_field layout_529[] = {
    {"magic", 0, 4, ascii},
    {"header_size", 4, 3, bytes},
};

constexpr layout_field layout_531[] = {
    {"begin_marker", 0, 11, ascii},
    {"label", 11, 16, ascii},
};

constexpr layout_field layout_532[] = {
    {"magic", 0, 2, bytes},
    {"method", 2, 1, u8},
    {"header_flags", 3, 1, u8},
    {"mtime", 4, 4, u32},
    {"compression_flags", 8, 1, u8},
    {"operating_system", 9, 1, u8},
};

constexpr layout_field layout_533[] = {
    {"font_header", 0, 18, ascii},
};

constexpr layout_field layout_535[] = {
    {"marker", 0, 1, u8},
    {"segment_type", 1, 1, u8},
    {"segment_length", 2, 4, u32},
    {"header_text", 6, 14, ascii},
};

constexpr layout_field layout_537[] = {
    {"version", 0, 2, u16},
    {"file_size", 2, 4, u32},
    {"copyright", 6, 60, ascii},
};

constexpr layout_field layout_538[] = {
    {"sequence_tag", 0, 1, u8},
};

constexpr layout_field layout_539[] = {
    {"event_tag", 0, 7, ascii},
};

constexpr layout_field layout_542[] = {
    {"open_tag", 0, 5, ascii},
};

constexpr layout_field layout_543[] = {
    {"php_open_tag", 0, 5, ascii},
};

constexpr layout_field layout_544[] = {
    {"start_tag", 0, 5, ascii},
};

constexpr layout_field layout_548[] = {
    {"resolution", 0, 2, u16},
    {"palette_0", 2, 2, u16},
    {"palette_1", 4, 2, u16},
    {"palette_2", 6, 2, u16},
    {"palette_3", 8, 2, u16},
    {"palette_4", 10, 2, u16},
    {"palette_5", 12, 2, u16},
    {"palette_6", 14, 2, u16},
    {"palette_7", 16, 2, u16},
    {"palette_8", 18, 2, u16},
    {"palette_9", 20, 2, u16},
    {"palette_10", 22, 2, u16},
    {"palette_11", 24, 2, u16},
    {"palette_12", 26, 2, u16},
    {"palette_13", 28, 2, u16},
    {"palette_14", 30, 2, u16},
    {"palette_15", 32, 2, u16},
    {"image_data", 34, 32000, bytes},
    {"left_color_0", 32034, 2, u16},
    {"left_color_1", 32036, 2, u16},
    {"left_color_2", 32038, 2, u16},
    {"left_color_3", 32040, 2, u16},
    {"right_color_0", 32042, 2, u16},
    {"right_color_1", 32044, 2, u16},
    {"right_color_2", 32046, 2, u16},
    {"right_color_3", 32048, 2, u16},
    {"direction_0", 32050, 2, u16},
    {"direction_1", 32052, 2, u16},
    {"direction_2", 32054, 2, u16},
    {"direction_3", 32056, 2, u16},
    {"delay_0", 32058, 2, u16},
    {"delay_1", 32060, 2, u16},
    {"delay_2", 32062, 2, u16},
    {"delay_3", 32064, 2, u16},
};

constexpr layout_field layout_551[] = {
    {"magic", 0, 4, ascii},
    {"file_name_length", 4, 1, u8},
    {"file_name", 5, 63, ascii},
};

constexpr layout_field layout_552[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 10, ascii},
};

constexpr layout_field layout_554[] = {
    {"magic", 0, 4, bytes},
    {"revision", 4, 2, u16},
    {"type", 6, 2, u16},
    {"metadata_offset", 8, 4, u32},
    {"metadata_count", 12, 4, u32},
    {"header_size", 16, 4, u32},
    {"item_count", 20, 4, u32},
    {"total_size", 24, 8, u64},
    {"data_offset", 32, 8, u64},
    {"data_size", 40, 8, u64},
    {"content_id", 48, 36, ascii},
};

constexpr layout_field layout_555[] = {
    {"proto_opcode", 0, 1, u8},
    {"protocol", 1, 1, u8},
    {"frame_opcode", 2, 1, u8},
    {"frame_size", 3, 8, u64},
};

constexpr layout_field layout_556[] = {
    {"shebang", 0, 15, ascii},
};

constexpr layout_field layout_560[] = {
    {"playlist_section", 0, 10, ascii},
};

constexpr layout_field layout_563[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 11, ascii},
};

constexpr layout_field layout_564[] = {
    {"signature", 0, 8, bytes},
    {"ihdr_length", 8, 4, u32},
    {"ihdr_type", 12, 4, ascii},
    {"width", 16, 4, u32},
    {"height", 20, 4, u32},
    {"bit_depth", 24, 1, u8},
    {"color_type", 25, 1, u8},
    {"compression", 26, 1, u8},
    {"filter", 27, 1, u8},
    {"interlace", 28, 1, u8},
};

constexpr layout_field layout_569[] = {
    {"wkt_keyword", 0, 7, ascii},
};

constexpr layout_field layout_573[] = {
    {"magic", 0, 4, ascii},
    {"adobe_marker", 4, 7, ascii},
    {"version", 11, 3, ascii},
};

constexpr layout_field layout_575[] = {
    {"signature", 0, 4, ascii},
    {"version", 4, 2, u16},
    {"reserved", 6, 6, bytes},
    {"channels", 12, 2, u16},
    {"height", 14, 4, u32},
    {"width", 18, 4, u32},
    {"depth", 22, 2, u16},
    {"color_mode", 24, 2, u16},
};

constexpr layout_field layout_578[] = {
    {"palette_id", 0, 8, ascii},
    {"palette_version", 10, 4, u32},
};

constexpr layout_field layout_579[] = {
    {"magic", 0, 4, ascii},
    {"crc_partial", 4, 4, u32},
    {"magic_client", 8, 2, ascii},
    {"version", 10, 2, u16},
    {"client_version", 12, 2, u16},
    {"platform_create", 14, 1, u8},
    {"platform_access", 15, 1, u8},
    {"reserved_1", 16, 4, u32},
    {"reserved_2", 20, 4, u32},
    {"bid_unused", 24, 8, u64},
    {"bid_next_page", 32, 8, u64},
    {"unique", 40, 4, u32},
    {"nid_high_water", 44, 128, bytes},
    {"unused", 172, 8, u64},
    {"root", 180, 72, bytes},
    {"alignment", 252, 4, u32},
    {"free_map", 256, 128, bytes},
};

constexpr layout_field layout_583[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, u32},
    {"fat_sector_count", 44, 4, u32},
    {"first_directory_sector", 48, 4, u32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, u32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, u32},
};

constexpr layout_field layout_584[] = {
    {"magic", 0, 4, u32},
    {"version", 4, 4, u32},
    {"flags", 8, 4, u32},
    {"file_count", 12, 4, u32},
};

constexpr layout_field layout_585[] = {
    {"interpreter_line", 0, 22, ascii},
};

constexpr layout_field layout_586[] = {
    {"ofx_header", 0, 13, ascii},
};

constexpr layout_field layout_587[] = {
    {"type_header", 0, 6, ascii},
};

constexpr layout_field layout_589[] = {
    {"magic", 0, 4, ascii},
    {"channels", 12, 1, u8},
};

constexpr layout_field layout_591[] = {
    {"atom_size", 0, 4, u32},
    {"atom_type", 4, 4, u32},
};

constexpr layout_field layout_592[] = {
    {"atom_type", 4, 4, u32},
};

constexpr layout_field layout_594[] = {
    {"marker", 0, 7, bytes},
    {"header_crc", 7, 2, u16},
    {"header_type", 9, 1, u8},
    {"header_flags", 10, 2, u16},
    {"header_size", 12, 2, u16},
};

constexpr layout_field layout_595[] = {
    {"magic", 0, 7, bytes},
    {"crc", 7, 2, u16},
    {"type", 9, 1, u8},
    {"flags", 10, 2, u16},
    {"size", 12, 2, u16},
};

constexpr layout_field layout_597[] = {
    {"magic", 4, 4, ascii},
    {"version_major", 8, 1, u8},
};

constexpr layout_field layout_599[] = {
    {"magic", 0, 16, ascii},
};

constexpr layout_field layout_603[] = {
    {"signature", 0, 7, bytes},
    {"head_crc", 7, 2, u16},
    {"head_type", 9, 1, u8},
    {"head_flags", 10, 2, u16},
    {"head_size", 12, 2, u16},
};

constexpr layout_field layout_604[] = {
    {"magic", 0, 4, u32},
    {"width", 4, 4, u32},
    {"height", 8, 4, u32},
    {"depth", 12, 4, u32},
    {"length", 16, 4, u32},
    {"type", 20, 4, u32},
    {"map_type", 24, 4, u32},
    {"map_length", 28, 4, u32},
};

constexpr layout_field layout_605[] = {
    {"interpreter_line", 0, 19, ascii},
};

constexpr layout_field layout_606[] = {
    {"magic", 0, 8, ascii},
    {"signature", 8, 6, bytes},
    {"version", 14, 2, u16},
    {"class_count", 16, 4, i32},
    {"instance_count", 20, 4, i32},
    {"reserved", 24, 8, u64},
};

constexpr layout_field layout_609[] = {
    {"magic", 0, 2, bytes},
    {"method", 2, 1, u8},
    {"flags", 3, 1, u8},
    {"mtime_bytes", 4, 4, u32},
    {"extra_flags", 8, 1, u8},
    {"os", 9, 1, u8},
};

constexpr layout_field layout_610[] = {
    {"data_size", 0, 4, u32},
    {"header_size", 4, 4, u32},
    {"type_marker", 8, 2, u16},
    {"type_id", 10, 2, u16},
    {"name_marker", 12, 2, u16},
    {"name_id", 14, 2, u16},
    {"data_version", 16, 4, u32},
    {"memory_flags", 20, 2, u16},
    {"language_id", 22, 2, u16},
    {"version", 24, 4, u32},
    {"characteristics", 28, 4, u32},
};

constexpr layout_field layout_614[] = {
    {"object_id", 0, 4, ascii},
    {"size", 4, 4, u32},
    {"object_version", 8, 2, u16},
    {"file_version", 10, 4, u32},
    {"header_count", 14, 4, u32},
};

constexpr layout_field layout_616[] = {
    {"chunk_id", 0, 4, ascii},
    {"chunk_size", 4, 4, u32},
    {"chunk_version", 8, 2, u16},
    {"file_version", 10, 4, u32},
    {"num_headers", 14, 4, u32},
};

constexpr layout_field layout_618[] = {
    {"major_version", 0, 2, u16},
    {"minor_version", 2, 2, u16},
    {"signature", 4, 40, ascii},
    {"ticks_per_beat", 44, 2, u16},
    {"beats_per_measure", 46, 2, u16},
};

constexpr layout_field layout_619[] = {
    {"magic", 0, 4, bytes},
    {"major_version", 4, 1, u8},
    {"minor_version", 5, 1, u8},
    {"type", 6, 2, u16},
    {"arch", 8, 2, u16},
    {"name", 10, 66, ascii},
    {"os", 76, 2, u16},
    {"signature_type", 78, 2, u16},
    {"header_magic", 96, 3, bytes},
};

constexpr layout_field layout_621[] = {
    {"der_sequence", 0, 1, u8},
};

constexpr layout_field layout_627[] = {
    {"magic", 0, 5, ascii},
    {"version", 5, 1, ascii},
};

constexpr layout_field layout_631[] = {
    {"song_name", 0, 28, ascii},
    {"eof_marker", 28, 1, u8},
    {"type", 29, 1, u8},
    {"reserved", 30, 2, u16},
    {"order_count", 32, 2, u16},
    {"instrument_count", 34, 2, u16},
    {"pattern_count", 36, 2, u16},
    {"flags", 38, 2, u16},
    {"tracker_version", 40, 2, u16},
    {"sample_format", 42, 2, u16},
    {"magic", 44, 4, ascii},
    {"global_volume", 48, 1, u8},
    {"initial_speed", 49, 1, u8},
    {"initial_tempo", 50, 1, u8},
    {"master_volume", 51, 1, u8},
    {"ultra_click", 52, 1, u8},
    {"default_panning", 53, 1, i8},
    {"reserved_2", 54, 8, bytes},
    {"special", 62, 2, u16},
    {"channel_settings", 64, 32, bytes},
};

constexpr layout_field layout_636[] = {
    {"magic", 0, 4, u32},
    {"product", 4, 60, ascii},
    {"layout_code", 64, 4, i32},
    {"nominal_case_size", 68, 4, i32},
    {"compression", 72, 4, i32},
    {"weight_index", 76, 4, i32},
    {"case_count", 80, 4, i32},
    {"bias", 84, 8, f64},
    {"creation_date", 92, 9, ascii},
    {"creation_time", 101, 8, ascii},
    {"file_label", 109, 64, ascii},
};

constexpr layout_field layout_637[] = {
    {"magic", 0, 9, ascii},
    {"version", 9, 1, ascii},
};

constexpr layout_field layout_638[] = {
    {"local_header_magic", 0, 4, u32},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
};

constexpr layout_field layout_639[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 12, ascii},
};

constexpr layout_field layout_642[] = {
    {"file_code", 0, 4, u32},
    {"file_length", 24, 4, u32},
    {"version", 28, 4, i32},
    {"shape_type", 32, 4, i32},
    {"min_x", 36, 8, f64},
    {"min_y", 44, 8, f64},
    {"max_x", 52, 8, f64},
    {"max_y", 60, 8, f64},
    {"min_z", 68, 8, f64},
    {"max_z", 76, 8, f64},
    {"min_m", 84, 8, f64},
    {"max_m", 92, 8, f64},
};

constexpr layout_field layout_647[] = {
    {"magic", 0, 6, bytes},
    {"version_major", 6, 1, u8},
    {"version_minor", 7, 1, u8},
    {"next_header_offset", 12, 8, u64},
    {"next_header_size", 20, 8, u64},
    {"next_header_crc", 28, 4, u32},
};

constexpr layout_field layout_650[] = {
    {"sysex_start", 0, 1, u8},
    {"universal_id", 1, 1, u8},
    {"channel", 2, 1, u8},
    {"dump_header", 3, 1, u8},
    {"sample_number", 4, 2, u16},
};

constexpr layout_field layout_651[] = {
    {"record_length", 0, 5, ascii},
    {"interchange_level", 5, 1, ascii},
    {"leader_id", 6, 1, ascii},
    {"inline_code_extension", 7, 1, ascii},
    {"version", 8, 1, ascii},
    {"application_indicator", 9, 1, ascii},
    {"field_control_length", 10, 2, ascii},
    {"field_area_start", 12, 5, ascii},
    {"extended_character_set", 17, 3, ascii},
    {"size_of_field_length", 20, 1, ascii},
    {"size_of_field_position", 21, 1, ascii},
};

constexpr layout_field layout_656[] = {
    {"magic", 0, 4, u32},
    {"sample_rate", 4, 4, f32},
    {"channel_count", 8, 4, u32},
    {"packing", 12, 4, u32},
};

constexpr layout_field layout_659[] = {
    {"magic", 0, 2, ascii},
    {"last_page_bytes", 2, 2, u16},
    {"page_count", 4, 2, u16},
    {"relocation_count", 6, 2, u16},
    {"header_paragraphs", 8, 2, u16},
    {"min_extra_paragraphs", 10, 2, u16},
    {"max_extra_paragraphs", 12, 2, u16},
    {"initial_ss", 14, 2, u16},
    {"initial_sp", 16, 2, u16},
    {"checksum", 18, 2, u16},
    {"initial_ip", 20, 2, u16},
    {"initial_cs", 22, 2, u16},
    {"relocation_offset", 24, 2, u16},
    {"oem_id", 36, 2, u16},
    {"oem_info", 38, 2, u16},
    {"reserved_2", 40, 20, bytes},
    {"pe_offset", 60, 4, u32},
};

constexpr layout_field layout_660[] = {
    {"shebang", 0, 9, ascii},
};

constexpr layout_field layout_662[] = {
    {"html_tag", 0, 6, ascii},
};

constexpr layout_field layout_663[] = {
    {"doctype_declaration", 0, 15, ascii},
};

constexpr layout_field layout_664[] = {
    {"file_code", 0, 4, u32},
    {"version", 28, 4, i32},
    {"shape_type", 32, 4, i32},
    {"x_min", 36, 8, f64},
    {"y_min", 44, 8, f64},
    {"x_max", 52, 8, f64},
    {"y_max", 60, 8, f64},
    {"z_min", 68, 8, f64},
    {"z_max", 76, 8, f64},
    {"m_min", 84, 8, f64},
    {"m_max", 92, 8, f64},
};

constexpr layout_field layout_666[] = {
    {"packet_tag", 0, 1, u8},
    {"packet_length", 1, 1, u8},
    {"version", 2, 1, u8},
    {"signature_type", 3, 1, u8},
    {"public_key_algorithm", 4, 1, u8},
};

constexpr layout_field layout_668[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, u32},
    {"fat_sector_count", 44, 4, u32},
    {"first_directory_sector", 48, 4, u32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, u32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, u32},
};

constexpr layout_field layout_669[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"directory_sector_count", 40, 4, u32},
    {"fat_sector_count", 44, 4, u32},
    {"first_directory_sector", 48, 4, u32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, u32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, u32},
};

constexpr layout_field layout_672[] = {
    {"width", 4, 4, u32},
    {"height", 8, 4, u32},
    {"frame_count", 12, 4, u32},
    {"frame_rate", 16, 4, i32},
    {"flags", 20, 4, u32},
    {"audio_size_0", 24, 4, u32},
    {"audio_size_1", 28, 4, u32},
    {"audio_size_2", 32, 4, u32},
    {"audio_size_3", 36, 4, u32},
    {"audio_size_4", 40, 4, u32},
    {"audio_size_5", 44, 4, u32},
    {"audio_size_6", 48, 4, u32},
    {"trees_size", 52, 4, u32},
    {"mmap_size", 56, 4, u32},
    {"mclr_size", 60, 4, u32},
    {"full_size", 64, 4, u32},
    {"type_size", 68, 4, u32},
    {"audio_rate_0", 72, 4, u32},
    {"audio_rate_1", 76, 4, u32},
    {"audio_rate_2", 80, 4, u32},
    {"audio_rate_3", 84, 4, u32},
    {"audio_rate_4", 88, 4, u32},
    {"audio_rate_5", 92, 4, u32},
    {"audio_rate_6", 96, 4, u32},
    {"dummy", 100, 4, u32},
};

constexpr layout_field layout_674[] = {
    {"ident_magic", 0, 4, bytes},
    {"class", 4, 1, u8},
    {"data_encoding", 5, 1, u8},
    {"ident_version", 6, 1, u8},
    {"type", 16, 2, u16},
    {"machine", 18, 2, u16},
    {"version", 20, 4, u32},
    {"entry_point", 24, 8, u64},
};

constexpr layout_field layout_676[] = {
    {"soi", 0, 2, u16},
    {"app8_marker", 2, 2, u16},
    {"length", 4, 2, u16},
    {"magic", 6, 6, ascii},
    {"version_major", 12, 1, u8},
    {"version_minor", 13, 1, u8},
    {"profile", 14, 1, u8},
    {"component_count", 15, 1, u8},
    {"height", 16, 4, u32},
    {"width", 20, 4, u32},
    {"color_space", 24, 1, u8},
    {"bits_per_sample", 25, 1, u8},
    {"compression", 26, 1, u8},
    {"resolution_units", 27, 1, u8},
    {"vertical_resolution", 28, 4, u32},
    {"horizontal_resolution", 32, 4, u32},
    {"entry_marker", 36, 2, u16},
    {"entry_length", 38, 2, u16},
    {"entry_tag", 40, 4, u32},
};

constexpr layout_field layout_680[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 9, ascii},
};

constexpr layout_field layout_681[] = {
    {"capture_pattern", 0, 4, ascii},
    {"page_segments", 26, 1, u8},
    {"speex_string", 28, 8, ascii},
};

constexpr layout_field layout_682[] = {
    {"gzip_id", 0, 2, u16},
    {"method", 2, 1, u8},
    {"flags", 3, 1, u8},
    {"mtime", 4, 4, u32},
};

constexpr layout_field layout_684[] = {
    {"cue_number", 0, 1, ascii},
};

constexpr layout_field layout_690[] = {
    {"standard_id_field", 0, 13, ascii},
};

constexpr layout_field layout_694[] = {
    {"song_name", 0, 20, ascii},
    {"tracker_name", 20, 8, ascii},
    {"eof_marker", 28, 1, u8},
    {"file_type", 29, 1, u8},
    {"major_version", 30, 1, u8},
};

constexpr layout_field layout_695[] = {
    {"record_count", 0, 4, i32},
    {"reserved", 4, 4, i32},
    {"min_value", 8, 8, f64},
    {"max_value", 16, 8, f64},
};

constexpr layout_field layout_696[] = {
    {"version", 4, 4, i32},
    {"header_size", 8, 4, i32},
    {"record_count", 12, 4, i32},
    {"field_count", 16, 4, i32},
    {"data_offset", 20, 4, i32},
    {"index_offset", 24, 4, i32},
    {"options", 28, 4, i32},
    {"origin_x", 32, 8, f64},
    {"origin_y", 40, 8, f64},
    {"origin_z", 48, 8, f64},
    {"scale_x", 56, 8, f64},
    {"scale_y", 64, 8, f64},
    {"scale_z", 72, 8, f64},
    {"min_value", 80, 8, f64},
    {"max_value", 88, 8, f64},
    {"mean_value", 96, 8, f64},
    {"time_start", 104, 8, f64},
    {"time_end", 112, 8, f64},
    {"checksum", 120, 4, i32},
};

constexpr layout_field layout_697[] = {
    {"exchange_id", 0, 13, ascii},
};

constexpr layout_field layout_698[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 8, ascii},
    {"media_type", 38, 39, ascii},
    {"next_signature", 77, 4, u32},
    {"next_version_needed", 81, 2, u16},
    {"next_flags", 83, 2, u16},
    {"next_method", 85, 2, u16},
    {"next_mod_time", 87, 2, u16},
};

constexpr layout_field layout_701[] = {
    {"service_directive", 0, 15, ascii},
};

constexpr layout_field layout_702[] = {
    {"script_tag", 0, 7, ascii},
};

constexpr layout_field layout_704[] = {
    {"magic", 0, 3, ascii},
    {"version", 3, 1, u8},
    {"file_length", 4, 4, u32},
};

constexpr layout_field layout_707[] = {
    {"magic", 0, 8, ascii},
    {"header_size", 8, 4, u32},
    {"version", 12, 4, u32},
    {"flags", 16, 4, u32},
    {"chunk_size", 20, 4, u32},
    {"guid", 24, 16, bytes},
    {"part_number", 40, 2, u16},
    {"total_parts", 42, 2, u16},
};

constexpr layout_field layout_709[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
    {"media_type", 38, 28, ascii},
};

constexpr layout_field layout_710[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"media_type", 38, 37, ascii},
};

constexpr layout_field layout_712[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"file_name", 30, 8, ascii},
    {"media_type", 38, 28, ascii},
};

constexpr layout_field layout_715[] = {
    {"id_record", 0, 4, u32},
};

constexpr layout_field layout_716[] = {
    {"cookie", 0, 10, ascii},
};

constexpr layout_field layout_718[] = {
    {"name", 0, 100, ascii},
    {"mode", 100, 8, ascii},
    {"uid", 108, 8, ascii},
    {"gid", 116, 8, ascii},
    {"size", 124, 12, ascii},
    {"mtime", 136, 12, ascii},
    {"checksum", 148, 8, ascii},
    {"typeflag", 156, 1, ascii},
    {"linkname", 157, 100, ascii},
    {"magic", 257, 5, ascii},
    {"version", 263, 2, ascii},
    {"uname", 265, 32, ascii},
    {"gname", 297, 32, ascii},
};

constexpr layout_field layout_719[] = {
    {"magic", 0, 2, u16},
};

constexpr layout_field layout_720[] = {
    {"signature", 0, 3, ascii},
    {"level", 3, 1, ascii},
};

constexpr layout_field layout_721[] = {
    {"magic", 0, 3, ascii},
    {"block_size", 3, 1, ascii},
    {"block_magic", 4, 6, bytes},
};

constexpr layout_field layout_722[] = {
    {"magic", 0, 3, bytes},
    {"block_size", 3, 1, ascii},
};

constexpr layout_field layout_723[] = {
    {"magic", 0, 2, ascii},
    {"last_page_bytes", 2, 2, u16},
    {"page_count", 4, 2, u16},
    {"relocation_count", 6, 2, u16},
    {"header_paragraphs", 8, 2, u16},
    {"min_extra_paragraphs", 10, 2, u16},
    {"max_extra_paragraphs", 12, 2, u16},
    {"initial_ss", 14, 2, u16},
    {"initial_sp", 16, 2, u16},
    {"checksum", 18, 2, u16},
    {"initial_ip", 20, 2, u16},
    {"initial_cs", 22, 2, u16},
    {"relocation_offset", 24, 2, u16},
    {"overlay_number", 26, 2, u16},
    {"reserved", 28, 8, bytes},
    {"reserved_2", 40, 20, bytes},
    {"pe_offset", 60, 4, u32},
};

constexpr layout_field layout_725[] = {
    {"id_length", 0, 1, u8},
    {"color_map_type", 1, 1, u8},
    {"image_type", 2, 1, u8},
    {"color_map_origin", 3, 2, u16},
    {"color_map_length", 5, 2, u16},
    {"color_map_depth", 7, 1, u8},
    {"x_origin", 8, 2, u16},
    {"y_origin", 10, 2, u16},
    {"width", 12, 2, u16},
    {"height", 14, 2, u16},
    {"pixel_depth", 16, 1, u8},
    {"image_descriptor", 17, 1, u8},
};

constexpr layout_field layout_727[] = {
    {"magic", 0, 2, bytes},
    {"method", 2, 1, u8},
    {"flags", 3, 1, u8},
    {"mtime", 4, 4, u32},
    {"extra_flags", 8, 1, u8},
    {"os", 9, 1, u8},
    {"file_name", 10, 100, ascii},
};

constexpr layout_field layout_728[] = {
    {"start_of_image", 0, 2, u16},
    {"app0_marker", 2, 2, u16},
    {"app0_length", 4, 2, u16},
    {"jfif_identifier", 6, 5, ascii},
};

constexpr layout_field layout_729[] = {
    {"byte_order", 0, 2, u16},
    {"magic", 2, 2, u16},
    {"ifd_offset", 4, 4, u32},
    {"entry_count", 8, 2, u16},
    {"first_tag", 10, 2, u16},
    {"first_type", 12, 2, u16},
};

constexpr layout_field layout_730[] = {
    {"byte_order", 0, 2, u16},
    {"file_magic", 2, 2, u16},
    {"ifd_offset", 4, 4, u32},
};

constexpr layout_field layout_731[] = {
    {"magic", 0, 2, ascii},
    {"last_page_bytes", 2, 2, u16},
    {"page_count", 4, 2, u16},
    {"relocation_count", 6, 2, u16},
    {"header_paragraphs", 8, 2, u16},
    {"min_extra_paragraphs", 10, 2, u16},
    {"max_extra_paragraphs", 12, 2, u16},
    {"initial_ss", 14, 2, u16},
    {"initial_sp", 16, 2, u16},
    {"checksum", 18, 2, u16},
    {"initial_ip", 20, 2, u16},
    {"initial_cs", 22, 2, u16},
    {"relocation_offset", 24, 2, u16},
    {"overlay_number", 26, 2, u16},
    {"oem_id", 36, 2, u16},
    {"oem_info", 38, 2, u16},
    {"pe_offset", 60, 4, u32},
};

constexpr layout_field layout_732[] = {
    {"file_magic", 0, 4, ascii},
    {"version", 4, 1, u8},
};

constexpr layout_field layout_734[] = {
    {"magic", 0, 11, ascii},
};

constexpr layout_field layout_737[] = {
    {"scene_tag", 0, 9, ascii},
};

constexpr layout_field layout_739[] = {
    {"magic", 0, 4, u32},
    {"major_version", 4, 2, u16},
    {"minor_version", 6, 2, u16},
    {"font_count", 8, 4, u32},
    {"first_offset", 12, 4, u32},
    {"second_offset", 16, 4, u32},
    {"third_offset", 20, 4, u32},
    {"fourth_offset", 24, 4, u32},
    {"fifth_offset", 28, 4, u32},
};

constexpr layout_field layout_740[] = {
    {"sfnt_version", 0, 4, u32},
    {"num_tables", 4, 2, u16},
    {"search_range", 6, 2, u16},
    {"entry_selector", 8, 2, u16},
    {"range_shift", 10, 2, u16},
};

constexpr layout_field layout_743[] = {
    {"signature", 0, 6, bytes},
    {"flags", 6, 2, u16},
    {"crc", 8, 4, u32},
};

constexpr layout_field layout_744[] = {
    {"stream_magic", 0, 3, ascii},
    {"block_size_level", 3, 1, ascii},
};

constexpr layout_field layout_745[] = {
    {"file_magic_value", 0, 4, u32},
};

constexpr layout_field layout_752[] = {
    {"patch_magic", 0, 4, ascii},
};

constexpr layout_field layout_753[] = {
    {"section_header", 0, 18, ascii},
};

constexpr layout_field layout_754[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 10, ascii},
};

constexpr layout_field layout_762[] = {
    {"byteswapped_magic", 0, 4, bytes},
};

constexpr layout_field layout_765[] = {
    {"gzip_magic", 0, 2, bytes},
    {"method", 2, 1, u8},
    {"flags", 3, 1, u8},
    {"mtime", 4, 4, u32},
    {"xfl", 8, 1, u8},
    {"os", 9, 1, u8},
};

constexpr layout_field layout_767[] = {
    {"jump_instruction", 0, 3, bytes},
    {"oem_identifier", 3, 8, ascii},
    {"bytes_per_sector", 11, 2, u16},
    {"sectors_per_cluster", 13, 1, u8},
    {"reserved_sector_count", 14, 2, u16},
    {"fat_count", 16, 1, u8},
    {"root_entry_count", 17, 2, u16},
    {"total_sector_count", 19, 2, u16},
    {"media_type", 21, 1, u8},
    {"sectors_per_fat", 22, 2, u16},
    {"sectors_per_track", 24, 2, u16},
    {"head_count", 26, 2, u16},
    {"hidden_sector_count", 28, 4, u32},
    {"large_sector_count", 32, 4, u32},
    {"drive_number", 36, 1, u8},
    {"reserved", 37, 1, u8},
    {"boot_signature", 38, 1, u8},
    {"volume_id", 39, 4, u32},
    {"volume_label", 43, 11, ascii},
    {"file_system_type", 54, 8, ascii},
    {"boot_code", 62, 448, bytes},
};

constexpr layout_field layout_769[] = {
    {"magic", 0, 2, ascii},
    {"last_page_bytes", 2, 2, u16},
    {"page_count", 4, 2, u16},
    {"relocation_count", 6, 2, u16},
    {"header_paragraphs", 8, 2, u16},
    {"min_extra_paragraphs", 10, 2, u16},
    {"max_extra_paragraphs", 12, 2, u16},
    {"initial_ss", 14, 2, u16},
    {"initial_sp", 16, 2, u16},
    {"checksum", 18, 2, u16},
    {"initial_ip", 20, 2, u16},
    {"initial_cs", 22, 2, u16},
    {"relocation_offset", 24, 2, u16},
    {"overlay_number", 26, 2, u16},
    {"reserved_0", 28, 2, u16},
    {"reserved_1", 30, 2, u16},
    {"reserved_2", 32, 2, u16},
    {"reserved_3", 34, 2, u16},
    {"oem_id", 36, 2, u16},
    {"oem_info", 38, 2, u16},
    {"reserved2_0", 40, 2, u16},
    {"reserved2_1", 42, 2, u16},
    {"reserved2_2", 44, 2, u16},
    {"reserved2_3", 46, 2, u16},
    {"reserved2_4", 48, 2, u16},
    {"reserved2_5", 50, 2, u16},
    {"reserved2_6", 52, 2, u16},
    {"reserved2_7", 54, 2, u16},
    {"reserved2_8", 56, 2, u16},
    {"reserved2_9", 58, 2, u16},
    {"pe_offset", 60, 4, u32},
};

constexpr layout_field layout_773[] = {
    {"id_length", 0, 1, u8},
    {"colormap_type", 1, 1, u8},
    {"image_type", 2, 1, u8},
    {"colormap_first", 3, 2, u16},
    {"colormap_length", 5, 2, u16},
    {"colormap_entry_size", 7, 1, u8},
    {"x_origin", 8, 2, u16},
    {"y_origin", 10, 2, u16},
    {"width", 12, 2, u16},
    {"height", 14, 2, u16},
    {"bits_per_pixel", 16, 1, u8},
    {"descriptor", 17, 1, u8},
};

constexpr layout_field layout_774[] = {
    {"signature", 64, 4, u32},
    {"version", 68, 4, u32},
    {"header_size", 72, 4, u32},
    {"image_type", 76, 4, u32},
    {"image_flags", 80, 4, u32},
    {"description", 84, 256, ascii},
    {"blocks_offset", 340, 4, u32},
    {"data_offset", 344, 4, u32},
    {"cylinders", 348, 4, u32},
    {"heads", 352, 4, u32},
    {"sectors", 356, 4, u32},
    {"sector_size", 360, 4, u32},
    {"unused", 364, 4, u32},
    {"disk_size", 368, 8, u64},
    {"block_size", 376, 4, u32},
    {"block_extra_size", 380, 4, u32},
    {"block_count", 384, 4, u32},
    {"allocated_blocks", 388, 4, u32},
    {"create_uuid", 392, 16, bytes},
    {"modify_uuid", 408, 16, bytes},
    {"link_uuid", 424, 16, bytes},
    {"parent_modify_uuid", 440, 16, bytes},
    {"lchs_cylinders", 456, 4, u32},
    {"lchs_heads", 460, 4, u32},
    {"lchs_sectors", 464, 4, u32},
};

constexpr layout_field layout_775[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"fat_sector_count", 44, 4, u32},
    {"first_directory_sector", 48, 4, u32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, u32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, u32},
};

constexpr layout_field layout_777[] = {
    {"jump", 0, 3, bytes},
    {"oem", 3, 8, ascii},
    {"sector_size", 11, 2, u16},
    {"cluster_sectors", 13, 1, u8},
    {"reserved_sectors", 14, 2, u16},
    {"fat_copies", 16, 1, u8},
    {"root_entries", 17, 2, u16},
    {"sector_count", 19, 2, u16},
    {"media", 21, 1, u8},
    {"fat_sectors", 22, 2, u16},
    {"track_sectors", 24, 2, u16},
    {"sides", 26, 2, u16},
    {"drive_number", 28, 1, u8},
    {"reserved", 29, 1, u8},
    {"extended_boot_signature", 30, 1, u8},
    {"volume_serial", 31, 4, u32},
    {"volume_label", 35, 11, ascii},
    {"file_system_type", 46, 8, ascii},
    {"boot_code", 54, 448, bytes},
};

constexpr layout_field layout_778[] = {
    {"magic", 0, 4, ascii},
    {"file_type", 6, 4, u32},
    {"creator", 10, 4, u32},
};

constexpr layout_field layout_780[] = {
    {"magic", 0, 4, u32},
    {"version", 4, 4, u32},
    {"flags", 8, 4, u32},
    {"capacity", 12, 8, u64},
    {"grain_size", 20, 8, u64},
    {"descriptor_offset", 28, 8, u64},
    {"descriptor_size", 36, 8, u64},
    {"gte_count", 44, 4, u32},
    {"rgd_offset", 48, 8, u64},
    {"gd_offset", 56, 8, u64},
    {"overhead", 64, 8, u64},
    {"unclean_shutdown", 72, 1, u8},
    {"single_end_line_char", 73, 1, ascii},
    {"non_end_line_char", 74, 1, ascii},
    {"double_end_line_chars", 75, 2, u16},
    {"compress_algorithm", 77, 2, u16},
};

constexpr layout_field layout_783[] = {
    {"pack_header", 0, 14, bytes},
};

constexpr layout_field layout_784[] = {
    {"signature", 0, 4, u32},
    {"version", 4, 4, u32},
    {"tree_size", 8, 4, u32},
};

constexpr layout_field layout_791[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, u32},
    {"fat_sector_count", 44, 4, u32},
    {"first_directory_sector", 48, 4, u32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, u32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, u32},
    {"difat_0", 76, 4, u32},
};

constexpr layout_field layout_794[] = {
    {"chunk_id", 0, 4, ascii},
    {"chunk_size", 4, 4, u32},
    {"smf_format", 8, 2, u16},
    {"tracks", 10, 2, u16},
    {"ticks_per_quarter", 12, 2, u16},
};

constexpr layout_field layout_796[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, u32},
    {"first_directory_sector", 48, 4, u32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, u32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, u32},
};

constexpr layout_field layout_799[] = {
    {"magic", 0, 4, u32},
    {"version_major", 4, 4, u32},
    {"version_minor", 8, 4, u32},
    {"header_size", 12, 4, u32},
    {"width", 16, 2, u16},
    {"height", 18, 2, u16},
    {"flags", 20, 4, u32},
    {"frame_count", 24, 2, u16},
    {"first_frame", 26, 2, u16},
    {"reflectivity", 32, 12, bytes},
    {"bumpmap_scale", 48, 4, f32},
    {"image_format", 52, 4, i32},
    {"mipmap_count", 56, 1, u8},
    {"low_res_format", 57, 4, i32},
    {"low_res_width", 61, 1, u8},
    {"low_res_height", 62, 1, u8},
    {"depth", 63, 2, u16},
    {"resource_count", 68, 4, u32},
};

constexpr layout_field layout_803[] = {
    {"magic", 0, 4, ascii},
    {"lump_count", 4, 4, i32},
    {"directory_offset", 8, 4, i32},
};

constexpr layout_field layout_804[] = {
    {"chunk_id", 0, 4, ascii},
    {"chunk_size", 4, 4, u32},
    {"format", 8, 4, u32},
    {"fmt_id", 12, 4, u32},
    {"fmt_size", 16, 4, u32},
    {"audio_format", 20, 2, u16},
    {"channels", 22, 2, u16},
    {"sample_rate", 24, 4, u32},
    {"byte_rate", 28, 4, u32},
    {"block_align", 32, 2, u16},
    {"bits_per_sample", 34, 2, u16},
};

constexpr layout_field layout_808[] = {
    {"record_type", 0, 2, u16},
    {"record_length", 2, 2, u16},
    {"file_version", 4, 2, u16},
};

constexpr layout_field layout_809[] = {
    {"bof_opcode", 0, 2, u16},
    {"bof_length", 2, 2, u16},
    {"version", 4, 2, u16},
};

constexpr layout_field layout_810[] = {
    {"bof_length", 2, 2, u16},
    {"version", 4, 2, u16},
};

constexpr layout_field layout_811[] = {
    {"file_preamble", 0, 128, bytes},
    {"dicom_prefix", 128, 4, ascii},
};

constexpr layout_field layout_814[] = {
    {"header_guid", 0, 16, bytes},
    {"header_size", 16, 8, u64},
    {"object_count", 24, 4, u32},
    {"reserved_1", 28, 1, u8},
    {"reserved_2", 29, 1, u8},
    {"file_properties_guid", 30, 16, bytes},
    {"file_properties_size", 46, 8, u64},
    {"file_id", 54, 16, bytes},
    {"file_size", 70, 8, u64},
    {"creation_date", 78, 8, u64},
    {"data_packets", 86, 8, u64},
    {"play_duration", 94, 8, u64},
    {"send_duration", 102, 8, u64},
    {"preroll", 110, 8, u64},
    {"flags", 118, 4, u32},
    {"min_packet_size", 122, 4, u32},
    {"max_packet_size", 126, 4, u32},
    {"max_bitrate", 130, 4, u32},
};

constexpr layout_field layout_816[] = {
    {"handle", 4, 2, u16},
    {"left", 6, 2, i16},
    {"top", 8, 2, i16},
    {"right", 10, 2, i16},
    {"bottom", 12, 2, i16},
    {"inch", 14, 2, u16},
    {"reserved", 16, 4, u32},
    {"checksum", 20, 2, u16},
    {"file_type", 22, 2, u16},
    {"header_size", 24, 2, u16},
    {"version", 26, 2, u16},
    {"file_size", 28, 4, u32},
    {"object_count", 32, 2, u16},
    {"max_record", 34, 4, u32},
    {"member_count", 38, 2, u16},
    {"first_record_size", 40, 4, u32},
    {"first_record_function", 44, 2, u16},
};

constexpr layout_field layout_817[] = {
    {"object_guid", 0, 16, bytes},
    {"object_size", 16, 8, u64},
    {"header_objects", 24, 4, u32},
    {"reserved_a", 28, 1, u8},
    {"reserved_b", 29, 1, u8},
};

constexpr layout_field layout_819[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, u32},
    {"fat_sector_count", 44, 4, u32},
    {"first_directory_sector", 48, 4, u32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, u32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, u32},
    {"difat_0", 76, 4, u32},
    {"difat_1", 80, 4, u32},
    {"difat_2", 84, 4, u32},
    {"difat_3", 88, 4, u32},
    {"difat_4", 92, 4, u32},
    {"difat_5", 96, 4, u32},
    {"difat_6", 100, 4, u32},
    {"difat_7", 104, 4, u32},
    {"difat_8", 108, 4, u32},
    {"difat_9", 112, 4, u32},
    {"difat_10", 116, 4, u32},
    {"difat_11", 120, 4, u32},
    {"difat_12", 124, 4, u32},
    {"difat_13", 128, 4, u32},
    {"difat_14", 132, 4, u32},
    {"difat_15", 136, 4, u32},
    {"difat_16", 140, 4, u32},
    {"difat_17", 144, 4, u32},
    {"difat_18", 148, 4, u32},
};

constexpr layout_field layout_823[] = {
    {"ident", 0, 4, ascii},
};

constexpr layout_field layout_824[] = {
    {"magic", 0, 4, u32},
    {"version", 4, 4, ascii},
    {"format", 8, 4, u32},
    {"float_size", 12, 4, ascii},
};

constexpr layout_field layout_826[] = {
    {"magic", 0, 4, ascii},
    {"header_size", 4, 2, u16},
    {"version", 6, 2, u16},
    {"toc_compressed_size", 8, 8, u64},
    {"toc_uncompressed_size", 16, 8, u64},
    {"checksum_algorithm", 24, 4, u32},
};

constexpr layout_field layout_828[] = {
    {"magic", 0, 9, ascii},
    {"version", 9, 4, ascii},
    {"width", 14, 4, u32},
    {"height", 18, 4, u32},
    {"base_type", 22, 4, u32},
};

constexpr layout_field layout_831[] = {
    {"magic", 0, 4, ascii},
    {"module_flags", 4, 4, u32},
    {"pe_data_offset", 8, 4, u32},
    {"reserved", 12, 4, u32},
    {"security_info_offset", 16, 4, u32},
    {"optional_header_count", 20, 4, u32},
};

constexpr layout_field layout_832[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, u32},
    {"fat_sector_count", 44, 4, u32},
    {"transaction_signature", 52, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, u32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, u32},
};

constexpr layout_field layout_833[] = {
    {"signature", 0, 8, bytes},
    {"clsid", 8, 16, bytes},
    {"minor_version", 24, 2, u16},
    {"major_version", 26, 2, u16},
    {"byte_order", 28, 2, u16},
    {"sector_shift", 30, 2, u16},
    {"mini_sector_shift", 32, 2, u16},
    {"reserved", 34, 6, bytes},
    {"directory_sector_count", 40, 4, u32},
    {"fat_sector_count", 44, 4, u32},
    {"first_directory_sector", 48, 4, u32},
    {"mini_stream_cutoff", 56, 4, u32},
    {"first_mini_fat_sector", 60, 4, u32},
    {"mini_fat_sector_count", 64, 4, u32},
    {"first_difat_sector", 68, 4, u32},
    {"difat_sector_count", 72, 4, u32},
};

constexpr layout_field layout_834[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 19, ascii},
};

constexpr layout_field layout_836[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
    {"file_name", 30, 19, ascii},
};

constexpr layout_field layout_837[] = {
    {"module_name", 17, 20, ascii},
    {"eof_marker", 37, 1, u8},
    {"tracker_name", 38, 20, ascii},
    {"version", 58, 2, u16},
    {"header_size", 60, 4, u32},
    {"song_length", 64, 2, u16},
    {"restart_position", 66, 2, u16},
    {"channel_count", 68, 2, u16},
    {"pattern_count", 70, 2, u16},
    {"instrument_count", 72, 2, u16},
    {"flags", 74, 2, u16},
    {"default_tempo", 76, 2, u16},
    {"default_bpm", 78, 2, u16},
    {"pattern_order", 80, 256, bytes},
};

constexpr layout_field layout_838[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 4, ascii},
};

constexpr layout_field layout_840[] = {
    {"magic", 0, 2, bytes},
    {"method", 2, 1, u8},
    {"flags", 3, 1, u8},
    {"mtime", 4, 4, u32},
    {"os", 9, 1, u8},
};

constexpr layout_field layout_847[] = {
    {"signature", 0, 4, ascii},
    {"reserved_1", 4, 4, u32},
    {"cabinet_size", 8, 4, u32},
    {"reserved_2", 12, 4, u32},
    {"files_offset", 16, 4, u32},
    {"reserved_3", 20, 4, u32},
    {"version_minor", 24, 1, u8},
    {"version_major", 25, 1, u8},
    {"folder_count", 26, 2, u16},
    {"file_count", 28, 2, u16},
    {"flags", 30, 2, u16},
    {"set_id", 32, 2, u16},
    {"cabinet_number", 34, 2, u16},
    {"first_folder_data", 36, 4, u32},
    {"data_block_count", 40, 2, u16},
    {"compression_type", 42, 2, u16},
};

constexpr layout_field layout_853[] = {
    {"magic", 0, 6, bytes},
    {"stream_flags", 6, 2, u16},
    {"crc32", 8, 4, u32},
};

constexpr layout_field layout_854[] = {
    {"textual_header", 0, 3200, bytes},
    {"job_id", 3200, 4, i32},
    {"line_number", 3204, 4, i32},
    {"reel_number", 3208, 4, i32},
    {"traces_per_ensemble", 3212, 2, i16},
    {"aux_traces_per_ensemble", 3214, 2, i16},
    {"sample_interval", 3216, 2, i16},
    {"original_sample_interval", 3218, 2, i16},
    {"samples_per_trace", 3220, 2, i16},
    {"original_samples_per_trace", 3222, 2, i16},
    {"format_code", 3224, 2, i16},
    {"ensemble_fold", 3226, 2, i16},
    {"sorting_code", 3228, 2, i16},
};

constexpr layout_field layout_855[] = {
    {"directives_end", 0, 3, ascii},
};

constexpr layout_field layout_857[] = {
    {"signature", 0, 4, bytes},
    {"version_needed", 4, 2, u16},
    {"flags", 6, 2, u16},
    {"method", 8, 2, u16},
    {"mod_time", 10, 2, u16},
    {"mod_date", 12, 2, u16},
    {"crc32", 14, 4, u32},
    {"compressed_size", 18, 4, u32},
    {"uncompressed_size", 22, 4, u32},
    {"filename_len", 26, 2, u16},
    {"extra_len", 28, 2, u16},
};

constexpr layout_field layout_859[] = {
    {"frame_magic", 0, 4, u32},
};

constexpr layout_field layout_860[] = {
    {"frame_header_descriptor", 4, 1, u8},
};

constexpr layout_field layout_861[] = {
    {"signature", 0, 4, ascii},
    {"file_size", 4, 4, u32},
    {"format", 8, 4, u32},
};

constexpr layout_field layout_901[] = {
    {"sizeof_hdr", 0, 4, i32},
    {"data_type", 4, 10, ascii},
    {"db_name", 14, 18, ascii},
    {"extents", 32, 4, i32},
    {"session_error", 36, 2, i16},
    {"dim_info", 39, 1, u8},
    {"dim_0", 40, 2, i16},
    {"dim_1", 42, 2, i16},
    {"dim_2", 44, 2, i16},
    {"dim_3", 46, 2, i16},
    {"dim_4", 48, 2, i16},
    {"dim_5", 50, 2, i16},
    {"dim_6", 52, 2, i16},
    {"dim_7", 54, 2, i16},
    {"intent_p1", 56, 4, f32},
    {"intent_p2", 60, 4, f32},
    {"intent_p3", 64, 4, f32},
    {"intent_code", 68, 2, i16},
    {"datatype", 70, 2, i16},
    {"bitpix", 72, 2, i16},
    {"slice_start", 74, 2, i16},
    {"pixdim", 76, 32, bytes},
    {"vox_offset", 108, 4, f32},
    {"scl_slope", 112, 4, f32},
    {"scl_inter", 116, 4, f32},
    {"slice_end", 120, 2, i16},
    {"slice_code", 122, 1, u8},
    {"xyzt_units", 123, 1, u8},
    {"cal_max", 124, 4, f32},
    {"cal_min", 128, 4, f32},
    {"slice_duration", 132, 4, f32},
    {"toffset", 136, 4, f32},
    {"glmax", 140, 4, i32},
    {"glmin", 144, 4, i32},
    {"descrip", 148, 80, ascii},
    {"aux_file", 228, 24, ascii},
    {"qform_code", 252, 2, i16},
    {"sform_code", 254, 2, i16},
    {"quatern_b", 256, 4, f32},
    {"quatern_c", 260, 4, f32},
    {"quatern_d", 264, 4, f32},
};

constexpr layout_field layout_902[] = {
    {"nx", 0, 4, i32},
    {"ny", 4, 4, i32},
    {"nz", 8, 4, i32},
    {"mode", 12, 4, i32},
    {"nx_start", 16, 4, i32},
    {"ny_start", 20, 4, i32},
    {"nz_start", 24, 4, i32},
    {"mx", 28, 4, i32},
    {"my", 32, 4, i32},
    {"mz", 36, 4, i32},
    {"cell_lengths", 40, 12, bytes},
    {"cell_angles", 52, 12, bytes},
    {"map_column", 64, 4, i32},
    {"map_row", 68, 4, i32},
    {"map_section", 72, 4, i32},
    {"density_min", 76, 4, f32},
    {"density_max", 80, 4, f32},
    {"density_mean", 84, 4, f32},
    {"space_group", 88, 4, i32},
    {"extended_header_size", 92, 4, i32},
    {"extra", 96, 8, bytes},
    {"extended_type", 104, 4, u32},
    {"version", 108, 4, i32},
    {"extra_2", 112, 84, bytes},
    {"origin_x", 196, 4, f32},
    {"origin_y", 200, 4, f32},
    {"origin_z", 204, 4, f32},
    {"magic", 208, 4, ascii},
    {"machine_stamp", 212, 4, u32},
    {"rms", 216, 4, f32},
    {"label_count", 220, 4, i32},
    {"label_0", 224, 80, ascii},
    {"label_1", 304, 80, ascii},
    {"label_2", 384, 80, ascii},
    {"label_3", 464, 80, ascii},
    {"label_4", 544, 80, ascii},
    {"label_5", 624, 80, ascii},
    {"label_6", 704, 80, ascii},
    {"label_7", 784, 80, ascii},
    {"label_8", 864, 80, ascii},
    {"label_9", 944, 80, ascii},
};

constexpr layout_field layout_903[] = {
    {"magic", 0, 8, ascii},
};

constexpr layout_field layout_904[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 4, i32},
    {"begin", 8, 4, i32},
    {"end", 12, 4, i32},
    {"seek_free", 16, 4, i32},
    {"free_bytes", 20, 4, i32},
    {"free_segments", 24, 4, i32},
    {"key_length", 28, 4, i32},
    {"units", 32, 1, u8},
    {"compression", 33, 4, i32},
    {"seek_info", 37, 4, i32},
    {"info_bytes", 41, 4, i32},
    {"uuid", 45, 18, bytes},
};

constexpr layout_field layout_905[] = {
    {"block_size", 0, 4, i32},
    {"magic", 4, 4, ascii},
    {"frame_count", 8, 4, i32},
    {"first_step", 12, 4, i32},
    {"step_interval", 16, 4, i32},
    {"step_count", 20, 4, i32},
};

constexpr layout_field layout_906[] = {
    {"magic", 0, 4, i32},
    {"atom_count", 4, 4, i32},
    {"step", 8, 4, i32},
    {"time", 12, 4, f32},
};

constexpr layout_field layout_907[] = {
    {"magic", 0, 4, i32},
    {"string_length", 4, 4, i32},
    {"version_length", 8, 4, i32},
    {"version", 12, 12, ascii},
    {"ir_size", 24, 4, i32},
    {"e_size", 28, 4, i32},
    {"box_size", 32, 4, i32},
    {"virial_size", 36, 4, i32},
    {"pressure_size", 40, 4, i32},
    {"topology_size", 44, 4, i32},
    {"symbol_size", 48, 4, i32},
    {"x_size", 52, 4, i32},
    {"v_size", 56, 4, i32},
    {"f_size", 60, 4, i32},
    {"atom_count", 64, 4, i32},
    {"step", 68, 4, i32},
    {"energy_count", 72, 4, i32},
    {"time", 76, 8, f64},
    {"lambda", 84, 8, f64},
};

constexpr layout_field layout_908[] = {
    {"checkpoint_magic", 0, 4, bytes},
};

constexpr layout_field layout_909[] = {
    {"magic", 0, 4, ascii},
    {"total_length", 4, 3, bytes},
};

constexpr layout_field layout_911[] = {
    {"file_signature", 0, 4, ascii},
    {"file_version", 4, 4, f32},
    {"operation_mode", 8, 2, i16},
    {"actual_acq_length", 10, 4, i32},
    {"points_ignored", 14, 2, i16},
    {"actual_episodes", 16, 4, i32},
    {"file_start_date", 20, 4, i32},
    {"file_start_time", 24, 4, i32},
    {"stopwatch_time", 28, 4, i32},
    {"header_version", 32, 4, f32},
    {"file_type", 36, 2, i16},
    {"ms_bin_format", 38, 2, i16},
    {"data_section_ptr", 40, 4, i32},
    {"tag_section_ptr", 44, 4, i32},
    {"tag_entry_count", 48, 4, i32},
    {"scope_config_ptr", 52, 4, i32},
    {"scope_count", 56, 4, i32},
    {"dac_file_ptr", 60, 4, i32},
    {"dac_file_episodes", 64, 4, i32},
    {"unused_68", 68, 4, u32},
    {"delta_array_ptr", 72, 4, i32},
    {"delta_count", 76, 4, i32},
    {"voice_tag_ptr", 80, 4, i32},
    {"voice_tag_entries", 84, 4, i32},
    {"unused_88", 88, 4, i32},
    {"synch_array_ptr", 92, 4, i32},
    {"synch_array_size", 96, 4, i32},
    {"data_format", 100, 2, i16},
    {"simultaneous_scan", 102, 2, i16},
    {"statistics_config_ptr", 104, 4, i32},
    {"annotation_section_ptr", 108, 4, i32},
    {"annotation_count", 112, 4, i32},
};

constexpr layout_field layout_912[] = {
    {"magic", 0, 8, bytes},
    {"file_version", 8, 4, u32},
    {"library_major", 12, 4, u32},
    {"library_minor", 16, 4, u32},
    {"has_grid_offsets", 20, 1, i8},
    {"uuid", 21, 36, ascii},
};

constexpr layout_field layout_913[] = {
    {"magic", 0, 7, ascii},
    {"version", 7, 1, u8},
    {"root_dir_offset", 8, 8, u64},
    {"root_dir_length", 16, 8, u64},
    {"metadata_offset", 24, 8, u64},
    {"metadata_length", 32, 8, u64},
    {"leaf_dirs_offset", 40, 8, u64},
    {"leaf_dirs_length", 48, 8, u64},
    {"tile_data_offset", 56, 8, u64},
    {"tile_data_length", 64, 8, u64},
    {"addressed_tiles", 72, 8, u64},
    {"tile_entries", 80, 8, u64},
    {"tile_contents", 88, 8, u64},
    {"clustered", 96, 1, u8},
    {"internal_compression", 97, 1, u8},
    {"tile_compression", 98, 1, u8},
    {"tile_type", 99, 1, u8},
    {"min_zoom", 100, 1, u8},
    {"max_zoom", 101, 1, u8},
    {"min_lon_e7", 102, 4, i32},
    {"min_lat_e7", 106, 4, i32},
    {"max_lon_e7", 110, 4, i32},
    {"max_lat_e7", 114, 4, i32},
};

constexpr layout_field layout_914[] = {
    {"major_version", 4, 2, u16},
    {"minor_version", 6, 2, u16},
    {"uuid", 8, 16, bytes},
    {"entry_count", 24, 4, u32},
    {"cluster_count", 28, 4, u32},
    {"path_pointer_offset", 32, 8, u64},
};

constexpr layout_field layout_915[] = {
    {"magic", 0, 5, ascii},
    {"version", 5, 3, ascii},
};

constexpr layout_field layout_916[] = {
    {"format_magic", 0, 4, ascii},
};

constexpr layout_field layout_917[] = {
    {"ident", 0, 4, bytes},
};

constexpr layout_field layout_918[] = {
    {"magic", 0, 6, ascii},
    {"padding", 6, 2, u16},
};

constexpr layout_field layout_919[] = {
    {"feather_magic", 0, 4, ascii},
};

constexpr layout_field layout_920[] = {
    {"magic", 0, 6, bytes},
    {"major_version", 6, 1, u8},
    {"minor_version", 7, 1, u8},
    {"header_length", 8, 2, u16},
    {"header", 10, 64, ascii},
};

constexpr layout_field layout_921[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 4, u32},
    {"tensor_count", 8, 8, u64},
    {"metadata_kv_count", 16, 8, u64},
};

constexpr layout_field layout_922[] = {
    {"magic_number", 0, 4, u32},
};

constexpr layout_field layout_923[] = {
    {"zero", 0, 2, u16},
    {"data_type", 2, 1, u8},
    {"dimension_count", 3, 1, u8},
    {"dimension_0", 4, 4, u32},
    {"dimension_1", 8, 4, u32},
    {"dimension_2", 12, 4, u32},
};

constexpr layout_field layout_924[] = {
    {"file_magic", 0, 3, bytes},
};

constexpr layout_field layout_925[] = {
    {"version_marker", 0, 4, bytes},
};

constexpr layout_field layout_926[] = {
    {"version", 3, 1, u8},
};

constexpr layout_field layout_927[] = {
    {"checksum", 0, 8, u64},
    {"magic", 8, 4, ascii},
    {"version", 12, 8, u64},
    {"flags_0", 20, 8, u64},
    {"flags_1", 28, 8, u64},
    {"flags_2", 36, 8, u64},
    {"flags_3", 44, 8, u64},
};

constexpr layout_field layout_928[] = {
    {"format_magic", 0, 4, bytes},
};

constexpr layout_field layout_929[] = {
    {"signature", 0, 4, bytes},
};

constexpr layout_field layout_930[] = {
    {"ident", 0, 4, u32},
};

constexpr layout_field layout_931[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 4, u32},
    {"length", 8, 4, u32},
    {"chunk_length", 12, 4, u32},
    {"chunk_type", 16, 4, u32},
};

constexpr layout_field layout_932[] = {
    {"magic", 0, 8, ascii},
    {"form_type", 12, 4, u32},
    {"chunk_id", 16, 4, u32},
};

constexpr layout_field layout_933[] = {
    {"file_magic", 0, 3, ascii},
};

constexpr layout_field layout_934[] = {
    {"signature", 0, 4, ascii},
    {"file_source_id", 4, 2, u16},
    {"global_encoding", 6, 2, u16},
    {"guid_1", 8, 4, u32},
    {"guid_2", 12, 2, u16},
    {"guid_3", 14, 2, u16},
    {"guid_4", 16, 8, bytes},
    {"version_major", 24, 1, u8},
    {"version_minor", 25, 1, u8},
    {"system_identifier", 26, 32, ascii},
    {"generating_software", 58, 32, ascii},
    {"creation_day", 90, 2, u16},
    {"creation_year", 92, 2, u16},
    {"header_size", 94, 2, u16},
    {"point_data_offset", 96, 4, u32},
    {"vlr_count", 100, 4, u32},
    {"point_format", 104, 1, u8},
    {"point_record_length", 105, 2, u16},
    {"point_count", 107, 4, u32},
    {"points_by_return", 111, 20, bytes},
    {"x_scale", 131, 8, f64},
    {"y_scale", 139, 8, f64},
    {"z_scale", 147, 8, f64},
    {"x_offset", 155, 8, f64},
    {"y_offset", 163, 8, f64},
    {"z_offset", 171, 8, f64},
    {"max_x", 179, 8, f64},
    {"min_x", 187, 8, f64},
    {"max_y", 195, 8, f64},
    {"min_y", 203, 8, f64},
    {"max_z", 211, 8, f64},
    {"min_z", 219, 8, f64},
    {"waveform_data_offset", 227, 8, u64},
    {"first_evlr_offset", 235, 8, u64},
    {"evlr_count", 243, 4, u32},
    {"point_count_64", 247, 8, u64},
    {"points_by_return_1", 255, 8, u64},
    {"points_by_return_2", 263, 8, u64},
    {"points_by_return_3", 271, 8, u64},
    {"points_by_return_4", 279, 8, u64},
    {"points_by_return_5", 287, 8, u64},
    {"points_by_return_6", 295, 8, u64},
    {"points_by_return_7", 303, 8, u64},
    {"points_by_return_8", 311, 8, u64},
    {"points_by_return_9", 319, 8, u64},
    {"points_by_return_10", 327, 8, u64},
    {"points_by_return_11", 335, 8, u64},
    {"points_by_return_12", 343, 8, u64},
    {"points_by_return_13", 351, 8, u64},
};

constexpr layout_field layout_935[] = {
    {"file_code", 0, 4, bytes},
    {"version", 28, 4, i32},
    {"shape_type", 32, 4, i32},
    {"x_min", 36, 8, f64},
    {"y_min", 44, 8, f64},
    {"x_max", 52, 8, f64},
    {"y_max", 60, 8, f64},
    {"z_min", 68, 8, f64},
    {"z_max", 76, 8, f64},
    {"m_min", 84, 8, f64},
    {"m_max", 92, 8, f64},
};

constexpr layout_field layout_936[] = {
    {"magic_line", 0, 3, ascii},
    {"format_keyword", 4, 6, ascii},
    {"format", 10, 20, ascii},
};

constexpr layout_field layout_937[] = {
    {"magic", 0, 8, ascii},
    {"version", 8, 8, bytes},
    {"toc_offset", 16, 8, u64},
};

constexpr layout_field layout_938[] = {
    {"magic", 0, 22, ascii},
    {"version", 23, 3, ascii},
};

constexpr layout_field layout_940[] = {
    {"file_type_id", 0, 8, ascii},
    {"file_spec", 8, 2, u16},
    {"additional_flags", 10, 2, u16},
    {"header_bytes", 12, 4, u32},
    {"packet_bytes", 16, 4, u32},
    {"timestamp_resolution", 20, 4, u32},
    {"sample_resolution", 24, 4, u32},
    {"time_origin", 28, 16, bytes},
    {"application", 44, 32, ascii},
    {"comment", 76, 256, ascii},
    {"extended_header_count", 332, 4, u32},
};

constexpr layout_field layout_941[] = {
    {"magic", 0, 4, u32},
    {"version_major", 4, 2, i16},
    {"version_minor", 6, 2, i16},
    {"sample_rate", 8, 4, f32},
    {"dsp_enabled", 12, 2, i16},
    {"actual_dsp_cutoff", 14, 4, f32},
    {"actual_lower_bandwidth", 18, 4, f32},
    {"actual_upper_bandwidth", 22, 4, f32},
    {"desired_dsp_cutoff", 26, 4, f32},
    {"desired_lower_bandwidth", 30, 4, f32},
    {"desired_upper_bandwidth", 34, 4, f32},
    {"notch_filter_mode", 38, 2, i16},
    {"desired_impedance_frequency", 40, 4, f32},
    {"actual_impedance_frequency", 44, 4, f32},
};

constexpr layout_field layout_942[] = {
    {"version", 4, 2, u16},
    {"zoom_levels", 6, 2, u16},
    {"chromosome_tree_offset", 8, 8, u64},
    {"full_data_offset", 16, 8, u64},
    {"full_index_offset", 24, 8, u64},
    {"field_count", 32, 2, u16},
    {"defined_field_count", 34, 2, u16},
    {"auto_sql_offset", 36, 8, u64},
    {"total_summary_offset", 44, 8, u64},
};

constexpr layout_field layout_943[] = {
    {"version", 4, 2, u16},
    {"zoom_level_count", 6, 2, u16},
    {"chromosome_tree_offset", 8, 8, u64},
    {"full_data_offset", 16, 8, u64},
    {"full_index_offset", 24, 8, u64},
    {"field_count", 32, 2, u16},
    {"defined_field_count", 34, 2, u16},
};

constexpr layout_field layout_944[] = {
    {"mtime", 4, 4, u32},
    {"extra_flags", 8, 1, u8},
    {"os", 9, 1, u8},
    {"extra_length", 10, 2, u16},
    {"subfield_id", 12, 2, u16},
    {"subfield_length", 14, 2, u16},
    {"block_size", 16, 2, u16},
};

constexpr layout_field layout_945[] = {
    {"magic", 0, 4, bytes},
    {"reference_count", 4, 4, i32},
};

constexpr layout_field layout_946[] = {
    {"magic", 0, 4, ascii},
    {"major_version", 4, 1, u8},
    {"minor_version", 5, 1, u8},
    {"file_id", 6, 20, ascii},
};

constexpr layout_field layout_947[] = {
    {"gzip_magic", 0, 2, u16},
    {"method", 2, 1, u8},
    {"header_flags", 3, 1, u8},
    {"extra_length", 10, 2, u16},
    {"subfield_id", 12, 2, u16},
    {"subfield_length", 14, 2, u16},
    {"block_size", 16, 2, u16},
};

constexpr layout_field layout_948[] = {
    {"file_magic", 0, 8, ascii},
};

constexpr layout_field layout_949[] = {
    {"signature", 0, 4, u32},
    {"version", 4, 4, u32},
    {"sequence_count", 8, 4, u32},
    {"reserved", 12, 4, u32},
};

constexpr layout_field layout_950[] = {
    {"blob_type_key", 4, 1, u8},
    {"blob_type_length", 5, 1, u8},
    {"blob_type", 6, 9, ascii},
};

constexpr layout_field layout_951[] = {
    {"frame_descriptor", 4, 1, u8},
};

constexpr layout_field layout_952[] = {
    {"block_magic", 0, 4, ascii},
    {"decoded_size", 4, 4, u32},
};

constexpr layout_field layout_953[] = {
    {"magic", 0, 5, ascii},
    {"block_size", 5, 4, u32},
};

constexpr layout_field layout_954[] = {
    {"header", 0, 4, bytes},
    {"version", 2, 1, u8},
};

constexpr layout_field layout_955[] = {
    {"magic", 0, 3, ascii},
    {"method", 3, 1, u8},
    {"unpacked_size", 4, 4, u32},
    {"packed_size", 8, 4, u32},
    {"unpacked_crc", 12, 2, u16},
    {"packed_crc", 14, 2, u16},
};

constexpr layout_field layout_956[] = {
    {"stream_identifier", 0, 10, bytes},
};

constexpr layout_field layout_957[] = {
    {"magic", 0, 9, bytes},
    {"version", 9, 2, u16},
    {"lib_version", 11, 2, u16},
    {"version_needed", 13, 2, u16},
    {"method", 15, 1, u8},
    {"level", 16, 1, u8},
    {"header_flags", 17, 4, u32},
    {"mode", 21, 4, u32},
    {"mtime_low", 25, 4, u32},
    {"mtime_high", 29, 4, u32},
};

constexpr layout_field layout_958[] = {
    {"block_magic", 0, 4, ascii},
};

constexpr layout_field layout_959[] = {
    {"magic", 0, 4, ascii},
    {"version", 4, 4, bytes},
};

constexpr layout_field layout_960[] = {
    {"array_marker", 0, 1, u8},
    {"string_marker", 1, 1, u8},
    {"magic", 2, 8, ascii},
    {"size_marker", 10, 1, u8},
    {"frame_size_marker", 15, 1, u8},
};

constexpr layout_field layout_961[] = {
    {"file_magic_value", 0, 3, ascii},
};

constexpr layout_field layout_962[] = {
    {"magic", 0, 3, ascii},
    {"format_version", 3, 1, u8},
    {"reserved", 4, 4, u32},
};

constexpr layout_field layout_963[] = {
    {"magic", 0, 3, bytes},
    {"format_version", 3, 1, u8},
};

constexpr layout_field layout_965[] = {
    {"magic", 0, 4, ascii},
    {"inode_count", 4, 4, u32},
    {"modification_time", 8, 4, u32},
    {"block_size", 12, 4, u32},
    {"fragment_count", 16, 4, u32},
    {"compression", 20, 2, u16},
    {"block_log", 22, 2, u16},
    {"header_flags", 24, 2, u16},
    {"id_count", 26, 2, u16},
    {"version_major", 28, 2, u16},
    {"version_minor", 30, 2, u16},
    {"root_inode", 32, 8, u64},
    {"bytes_used", 40, 8, u64},
    {"id_table_start", 48, 8, u64},
    {"xattr_table_start", 56, 8, u64},
    {"inode_table_start", 64, 8, u64},
    {"directory_table_start", 72, 8, u64},
    {"fragment_table_start", 80, 8, u64},
};

constexpr layout_field layout_966[] = {
    {"magic", 0, 8, ascii},
    {"header_length", 8, 4, u32},
    {"format_version", 12, 4, u32},
    {"header_flags", 16, 4, u32},
    {"compression_0", 20, 4, ascii},
    {"compression_1", 24, 4, ascii},
    {"compression_2", 28, 4, ascii},
    {"compression_3", 32, 4, u32},
    {"logical_bytes", 36, 8, u64},
    {"map_offset", 44, 8, u64},
    {"meta_offset", 52, 8, u64},
    {"hunk_bytes", 60, 4, u32},
    {"unit_bytes", 64, 4, u32},
    {"raw_sha1", 68, 20, bytes},
    {"sha1", 88, 20, bytes},
    {"parent_sha1", 108, 20, bytes},
};

constexpr layout_field layout_967[] = {
    {"signature", 0, 8, ascii},
    {"creator", 8, 512, bytes},
};

constexpr layout_field layout_968[] = {
    {"cookie", 0, 8, ascii},
    {"features", 8, 4, u32},
    {"file_format_version", 12, 4, u32},
    {"data_offset", 16, 8, u64},
    {"timestamp", 24, 4, u32},
    {"creator_application", 28, 4, u32},
    {"creator_version", 32, 4, u32},
    {"creator_host_os", 36, 4, u32},
    {"original_size", 40, 8, u64},
    {"current_size", 48, 8, u64},
    {"disk_geometry", 56, 4, u32},
    {"disk_type", 60, 4, u32},
    {"checksum", 64, 4, u32},
    {"unique_id", 68, 16, bytes},
};

constexpr layout_field layout_969[] = {
    {"magic", 0, 4, bytes},
    {"format_version", 4, 4, u32},
    {"backing_file_offset", 8, 8, u64},
    {"backing_file_size", 16, 4, u32},
    {"cluster_bits", 20, 4, u32},
    {"size", 24, 8, u64},
    {"crypt_method", 32, 4, u32},
    {"l1_size", 36, 4, u32},
    {"l1_table_offset", 40, 8, u64},
    {"refcount_table_offset", 48, 8, u64},
    {"refcount_table_clusters", 56, 4, u32},
    {"snapshot_count", 60, 4, u32},
    {"snapshots_offset", 64, 8, u64},
    {"incompatible_features", 72, 8, u64},
    {"compatible_features", 80, 8, u64},
    {"autoclear_features", 88, 8, u64},
    {"refcount_order", 96, 4, u32},
    {"header_length", 100, 4, u32},
};

constexpr layout_field layout_970[] = {
    {"magic", 0, 8, ascii},
    {"header_size", 8, 4, u32},
    {"format_version", 12, 4, u32},
    {"header_flags", 16, 4, u32},
    {"chunk_size", 20, 4, u32},
    {"guid", 24, 16, bytes},
    {"part_number", 40, 2, u16},
    {"total_parts", 42, 2, u16},
    {"image_count", 44, 4, u32},
    {"offset_table", 48, 24, bytes},
    {"xml_data", 72, 24, bytes},
    {"boot_metadata", 96, 24, bytes},
    {"boot_index", 120, 4, u32},
    {"integrity", 124, 24, bytes},
};

constexpr layout_field layout_971[] = {
    {"magic", 0, 4, ascii},
    {"format_version", 4, 4, u32},
    {"header_size", 8, 4, u32},
};

constexpr layout_field layout_972[] = {
    {"signature", 0, 4, ascii},
    {"header_size", 4, 1, u8},
    {"format_version", 5, 1, u8},
    {"volume_serial", 6, 4, u32},
    {"sector_size", 10, 2, u16},
    {"total_sectors", 12, 4, u32},
    {"has_password", 16, 1, u8},
    {"segment_size", 17, 8, u64},
    {"block_count", 25, 4, u32},
    {"block_size", 29, 4, u32},
    {"block_pointer_length", 33, 1, u8},
    {"segment_number", 34, 1, u8},
    {"chunk_pointers_offset", 35, 4, u32},
    {"segment_pointers_offset", 39, 4, u32},
    {"data_offset", 43, 4, u32},
};

constexpr layout_field layout_973[] = {
    {"magic", 0, 4, u32},
    {"directory_start", 4, 4, i32},
    {"first_free_block", 8, 4, i32},
    {"file_size", 12, 4, i32},
};

constexpr layout_field layout_974[] = {
    {"magic", 0, 8, ascii},
    {"format_version", 8, 4, u32},
    {"header_length", 12, 4, u32},
    {"header_section_count", 16, 4, i32},
    {"section_entry_length", 20, 4, u32},
    {"header_guid", 24, 16, bytes},
};

constexpr layout_field layout_975[] = {
    {"name", 0, 32, ascii},
    {"attributes", 32, 2, u16},
    {"format_version", 34, 2, u16},
    {"creation_date", 36, 4, u32},
    {"modification_date", 40, 4, u32},
    {"backup_date", 44, 4, u32},
    {"modification_number", 48, 4, u32},
    {"app_info_offset", 52, 4, u32},
    {"sort_info_offset", 56, 4, u32},
    {"type_creator", 60, 8, ascii},
    {"unique_id_seed", 68, 4, u32},
    {"next_record_list_id", 72, 4, u32},
    {"record_count", 76, 2, u16},
    {"record_0_offset", 78, 4, u32},
    {"record_0_attributes", 82, 1, u8},
    {"record_0_unique_id", 83, 3, bytes},
    {"record_1_offset", 86, 4, u32},
    {"record_1_attributes", 90, 1, u8},
    {"record_1_unique_id", 91, 3, bytes},
    {"record_2_offset", 94, 4, u32},
    {"record_2_attributes", 98, 1, u8},
    {"record_2_unique_id", 99, 3, bytes},
    {"record_3_offset", 102, 4, u32},
};

constexpr layout_field layout_976[] = {
    {"text", 0, 20, ascii},
    {"magic", 20, 4, u32},
    {"first_entry_offset", 24, 4, u32},
    {"negated_first_offset", 28, 4, u32},
    {"version_major", 32, 1, u8},
};

constexpr layout_field layout_977[] = {
    {"header_crc", 0, 2, u16},
    {"header_size", 2, 2, u16},
    {"header_type", 4, 1, u8},
    {"header_flags", 5, 2, u16},
    {"magic", 7, 7, ascii},
};

constexpr layout_field layout_978[] = {
    {"magic", 0, 2, bytes},
    {"basic_header_size", 2, 2, u16},
    {"first_header_size", 4, 1, u8},
    {"archiver_version", 5, 1, u8},
    {"min_version", 6, 1, u8},
    {"host_os", 7, 1, u8},
    {"arj_flags", 8, 1, u8},
    {"security_version", 9, 1, u8},
    {"file_type", 10, 1, u8},
    {"reserved", 11, 1, u8},
    {"created_time", 12, 4, u32},
    {"modified_time", 16, 4, u32},
    {"archive_size", 20, 4, u32},
    {"security_envelope_position", 24, 4, u32},
    {"filespec_position", 28, 2, u16},
    {"security_envelope_length", 30, 2, u16},
    {"encryption_version", 32, 1, u8},
};

constexpr layout_field layout_979[] = {
    {"signature", 0, 2, ascii},
    {"block_size", 2, 2, u16},
    {"block_count", 4, 4, u32},
    {"device_type", 8, 2, u16},
    {"device_id", 10, 2, u16},
    {"data", 12, 4, u32},
    {"driver_count", 16, 2, u16},
};

constexpr layout_field layout_980[] = {
    {"flif_magic", 0, 4, ascii},
};

constexpr layout_field layout_981[] = {
    {"file_magic", 0, 4, bytes},
};

constexpr layout_field layout_982[] = {
    {"header_size", 4, 4, u32},
    {"header_flags", 8, 4, u32},
    {"height", 12, 4, u32},
    {"width", 16, 4, u32},
    {"pitch_or_linear_size", 20, 4, u32},
    {"depth", 24, 4, u32},
    {"mipmap_count", 28, 4, u32},
    {"reserved_0", 32, 4, u32},
    {"reserved_1", 36, 4, u32},
    {"reserved_2", 40, 4, u32},
    {"reserved_3", 44, 4, u32},
    {"reserved_4", 48, 4, u32},
    {"reserved_5", 52, 4, u32},
    {"reserved_6", 56, 4, u32},
    {"reserved_7", 60, 4, u32},
    {"reserved_8", 64, 4, u32},
    {"reserved_9", 68, 4, u32},
    {"reserved_10", 72, 4, u32},
    {"pixel_format_size", 76, 4, u32},
    {"pixel_format_flags", 80, 4, u32},
    {"fourcc", 84, 4, u32},
    {"rgb_bit_count", 88, 4, u32},
    {"red_mask", 92, 4, u32},
    {"green_mask", 96, 4, u32},
    {"blue_mask", 100, 4, u32},
    {"alpha_mask", 104, 4, u32},
    {"caps", 108, 4, u32},
    {"caps_2", 112, 4, u32},
    {"caps_3", 116, 4, u32},
    {"caps_4", 120, 4, u32},
    {"reserved_11", 124, 4, u32},
    {"dxgi_format", 128, 4, u32},
    {"resource_dimension", 132, 4, u32},
    {"misc_flag", 136, 4, u32},
    {"array_size", 140, 4, u32},
    {"misc_flags_2", 144, 4, u32},
};

constexpr layout_field layout_983[] = {
    {"identifier", 0, 12, bytes},
    {"endianness", 12, 4, u32},
    {"gl_type", 16, 4, u32},
    {"gl_type_size", 20, 4, u32},
    {"gl_format", 24, 4, u32},
    {"gl_internal_format", 28, 4, u32},
    {"gl_base_internal_format", 32, 4, u32},
    {"pixel_width", 36, 4, u32},
    {"pixel_height", 40, 4, u32},
    {"pixel_depth", 44, 4, u32},
    {"array_elements", 48, 4, u32},
    {"face_count", 52, 4, u32},
    {"mipmap_levels", 56, 4, u32},
    {"key_value_bytes", 60, 4, u32},
};

constexpr layout_field layout_984[] = {
    {"identifier", 0, 12, bytes},
    {"vk_format", 12, 4, u32},
    {"type_size", 16, 4, u32},
    {"pixel_width", 20, 4, u32},
    {"pixel_height", 24, 4, u32},
    {"pixel_depth", 28, 4, u32},
    {"layer_count", 32, 4, u32},
    {"face_count", 36, 4, u32},
    {"level_count", 40, 4, u32},
    {"supercompression_scheme", 44, 4, u32},
    {"dfd_offset", 48, 4, u32},
    {"dfd_length", 52, 4, u32},
    {"kvd_offset", 56, 4, u32},
    {"kvd_length", 60, 4, u32},
    {"sgd_offset", 64, 8, u64},
    {"sgd_length", 72, 8, u64},
    {"level_0_offset", 80, 8, u64},
    {"level_0_length", 88, 8, u64},
};

constexpr layout_field layout_985[] = {
    {"magic", 0, 4, u32},
    {"block_x", 4, 1, u8},
    {"block_y", 5, 1, u8},
    {"block_z", 6, 1, u8},
    {"dim_x", 7, 3, bytes},
    {"dim_y", 10, 3, bytes},
    {"dim_z", 13, 3, bytes},
};

constexpr layout_field layout_986[] = {
    {"signature", 0, 2, u16},
    {"header_size", 2, 2, u16},
    {"header_crc16", 4, 2, u16},
    {"data_size", 6, 4, u32},
    {"data_crc16", 10, 2, u16},
    {"texture_format", 12, 1, u8},
    {"header_flags", 13, 2, u16},
    {"texture_type", 15, 1, u8},
    {"us_per_frame", 16, 3, bytes},
    {"reserved", 19, 4, u32},
    {"user_data_0", 23, 4, u32},
    {"user_data_1", 27, 4, u32},
    {"width", 31, 2, u16},
    {"height", 33, 2, u16},
};

constexpr layout_field layout_987[] = {
    {"magic", 0, 8, bytes},
    {"file_flags", 8, 1, u8},
    {"page_count", 9, 4, u32},
};

constexpr layout_field layout_988[] = {
    {"image_offset", 4, 4, u32},
    {"generic_header_length", 8, 4, u32},
    {"industry_header_length", 12, 4, u32},
    {"user_header_length", 16, 4, u32},
    {"file_size", 20, 4, u32},
    {"format_version", 24, 8, ascii},
    {"file_name", 32, 100, ascii},
    {"creation_date", 132, 12, ascii},
    {"creation_time", 144, 12, ascii},
    {"reserved", 156, 36, bytes},
    {"orientation", 192, 1, u8},
};

constexpr layout_field layout_989[] = {
    {"magic", 0, 2, ascii},
};

constexpr layout_field layout_990[] = {
    {"magic_number", 0, 2, ascii},
};

constexpr layout_field layout_991[] = {
    {"program_type", 0, 10, ascii},
};

constexpr layout_field layout_992[] = {
    {"storage", 2, 1, u8},
    {"bytes_per_channel", 3, 1, u8},
    {"dimension", 4, 2, u16},
    {"x_size", 6, 2, u16},
    {"y_size", 8, 2, u16},
    {"z_size", 10, 2, u16},
    {"pixel_min", 12, 4, i32},
    {"pixel_max", 16, 4, i32},
    {"dummy", 20, 4, u32},
    {"image_name", 24, 80, ascii},
    {"color_map", 104, 4, u32},
};

constexpr layout_field layout_993[] = {
    {"soi", 0, 2, u16},
    {"sof55_marker", 2, 2, u16},
    {"length", 4, 2, u16},
    {"precision", 6, 1, u8},
    {"height", 7, 2, u16},
    {"width", 9, 2, u16},
};

constexpr layout_field layout_994[] = {
    {"magic_number", 0, 8, ascii},
};

constexpr layout_field layout_995[] = {
    {"format_version", 0, 4, u32},
    {"header_flags", 4, 4, u32},
    {"pixel_format", 8, 8, u64},
    {"colour_space", 16, 4, u32},
    {"channel_type", 20, 4, u32},
    {"height", 24, 4, u32},
    {"width", 28, 4, u32},
    {"depth", 32, 4, u32},
    {"surface_count", 36, 4, u32},
    {"face_count", 40, 4, u32},
    {"mipmap_count", 44, 4, u32},
    {"metadata_size", 48, 4, u32},
};

constexpr layout_field layout_996[] = {
    {"header_size", 2, 2, u16},
    {"header_crc16", 4, 2, u16},
    {"data_size", 6, 4, u32},
    {"data_crc16", 10, 2, u16},
    {"width", 12, 2, u16},
    {"height", 14, 2, u16},
    {"level_count", 16, 1, u8},
};

constexpr layout_field layout_997[] = {
    {"signature", 0, 3, ascii},
    {"revision", 3, 1, ascii},
    {"file_size", 4, 4, u32},
    {"frame_count", 8, 4, u32},
    {"largest_frame_size", 12, 4, u32},
    {"frame_count_again", 16, 4, u32},
    {"width", 20, 4, u32},
    {"height", 24, 4, u32},
    {"frame_rate_dividend", 28, 4, u32},
    {"frame_rate_divisor", 32, 4, u32},
    {"video_flags", 36, 4, u32},
    {"audio_track_count", 40, 4, u32},
};

constexpr layout_field layout_998[] = {
    {"signature", 0, 4, ascii},
    {"file_size", 4, 4, u32},
    {"frame_count", 8, 4, u32},
    {"largest_frame_size", 12, 4, u32},
    {"frame_count_again", 16, 4, u32},
    {"width", 20, 4, u32},
    {"height", 24, 4, u32},
    {"frame_rate_dividend", 28, 4, u32},
    {"frame_rate_divisor", 32, 4, u32},
    {"video_flags", 36, 4, u32},
    {"audio_track_count", 40, 4, u32},
};

constexpr layout_field layout_999[] = {
    {"magic", 0, 8, ascii},
    {"file_size", 8, 8, u64},
};

constexpr layout_field layout_1000[] = {
    {"signature", 0, 4, ascii},
};

constexpr layout_field layout_1001[] = {
    {"file_magic", 0, 2, u16},
};

constexpr layout_field layout_1002[] = {
    {"byte_order", 0, 4, ascii},
    {"ifd_offset", 4, 4, u32},
    {"raw_magic", 8, 4, ascii},
};

constexpr layout_field layout_1003[] = {
    {"magic", 0, 4, ascii},
    {"format_version", 4, 4, u32},
    {"unique_id", 8, 16, bytes},
    {"mark_bits", 24, 4, u32},
    {"columns", 28, 4, u32},
    {"rows", 32, 4, u32},
    {"rotation", 36, 4, u32},
};

constexpr layout_field layout_1004[] = {
    {"magic", 0, 4, bytes},
    {"first_block", 8, 4, ascii},
};

constexpr layout_field layout_1005[] = {
    {"magic", 0, 16, ascii},
    {"format_version", 16, 4, u32},
    {"camera_id", 20, 8, ascii},
    {"camera_name", 28, 32, ascii},
    {"jpeg_offset", 84, 4, u32},
    {"jpeg_length", 88, 4, u32},
    {"cfa_header_offset", 92, 4, u32},
    {"cfa_header_length", 96, 4, u32},
    {"cfa_offset", 100, 4, u32},
    {"cfa_length", 104, 4, u32},
};

constexpr layout_field layout_1006[] = {
    {"profile_size", 0, 4, u32},
    {"cmm_type", 4, 4, u32},
    {"format_version", 8, 4, u32},
    {"device_class", 12, 4, u32},
    {"color_space", 16, 4, u32},
    {"connection_space", 20, 4, u32},
    {"creation_date", 24, 12, bytes},
    {"magic", 36, 4, ascii},
    {"platform", 40, 4, u32},
    {"header_flags", 44, 4, u32},
    {"manufacturer", 48, 4, ascii},
    {"model", 52, 4, u32},
    {"attributes", 56, 8, u64},
    {"rendering_intent", 64, 4, u32},
    {"illuminant", 68, 12, bytes},
    {"creator", 80, 4, u32},
    {"profile_id", 84, 16, bytes},
    {"tag_count", 128, 4, u32},
    {"first_tag_signature", 132, 4, u32},
    {"first_tag_offset", 136, 4, u32},
    {"first_tag_size", 140, 4, u32},
};

constexpr layout_field layout_1007[] = {
    {"magic", 0, 4, ascii},
    {"block_size", 4, 4, u32},
    {"format_version", 8, 8, ascii},
    {"file_guid", 16, 8, u64},
    {"file_number", 24, 2, u16},
    {"file_count", 26, 2, u16},
    {"file_flags", 28, 4, u32},
    {"video_class", 32, 2, u16},
    {"audio_class", 34, 2, u16},
    {"video_frame_count", 36, 4, u32},
    {"audio_frame_count", 40, 4, u32},
    {"source_fps_numerator", 44, 4, u32},
    {"source_fps_denominator", 48, 4, u32},
};

constexpr layout_field layout_1008[] = {
    {"magic", 4, 2, u16},
    {"file_size", 0, 4, u32},
    {"frame_count", 6, 2, u16},
    {"width", 8, 2, u16},
    {"height", 10, 2, u16},
    {"depth", 12, 2, u16},
    {"header_flags", 14, 2, u16},
    {"speed", 16, 2, u16},
};

constexpr layout_field layout_1009[] = {
    {"magic", 4, 2, u16},
    {"size", 0, 4, u32},
    {"frames", 6, 2, u16},
    {"width", 8, 2, u16},
    {"height", 10, 2, u16},
    {"depth", 12, 2, u16},
    {"header_flags", 14, 2, u16},
    {"speed", 16, 4, u32},
    {"created", 24, 4, u32},
    {"creator", 28, 4, u32},
    {"updated", 32, 4, u32},
    {"updater", 36, 4, u32},
    {"aspect_x", 40, 2, u16},
    {"aspect_y", 42, 2, u16},
    {"first_frame_offset", 80, 4, u32},
    {"second_frame_offset", 84, 4, u32},
};

constexpr layout_field layout_1010[] = {
    {"signature", 0, 4, ascii},
    {"format_version", 4, 2, u16},
    {"header_size", 6, 2, u16},
    {"fourcc", 8, 4, u32},
    {"width", 12, 2, u16},
    {"height", 14, 2, u16},
    {"time_base_denominator", 16, 4, u32},
    {"time_base_numerator", 20, 4, u32},
    {"frame_count", 24, 4, u32},
};

constexpr layout_field layout_1011[] = {
    {"file_type", 0, 4, ascii},
    {"file_version", 4, 2, u16},
    {"file_flags", 6, 2, u16},
    {"chunk_type", 8, 4, u32},
    {"chunk_size", 12, 8, i64},
    {"sample_rate", 20, 8, f64},
    {"format_id", 28, 4, u32},
    {"format_flags", 32, 4, u32},
    {"bytes_per_packet", 36, 4, u32},
    {"frames_per_packet", 40, 4, u32},
    {"channels_per_frame", 44, 4, u32},
    {"bits_per_channel", 48, 4, u32},
};

constexpr layout_field layout_1012[] = {
    {"magic", 0, 19, ascii},
    {"eof_marker", 19, 1, u8},
    {"header_size", 20, 2, u16},
    {"format_version", 22, 2, u16},
    {"checksum", 24, 2, u16},
};

constexpr layout_field layout_1013[] = {
    {"magic", 0, 4, ascii},
    {"chunk_size", 4, 8, u64},
    {"file_size", 12, 8, u64},
    {"metadata_offset", 20, 8, u64},
    {"fmt_id", 28, 4, u32},
    {"fmt_size", 32, 8, u64},
    {"format_version", 40, 4, u32},
    {"format_id", 44, 4, u32},
    {"channel_type", 48, 4, u32},
    {"channel_count", 52, 4, u32},
    {"sampling_frequency", 56, 4, u32},
    {"bits_per_sample", 60, 4, u32},
    {"sample_count", 64, 8, u64},
    {"block_size", 72, 4, u32},
    {"data_id", 80, 4, u32},
    {"data_size", 84, 8, u64},
};

constexpr layout_field layout_1014[] = {
    {"magic", 0, 4, ascii},
    {"form_type", 12, 4, u32},
    {"fver_id", 16, 4, u32},
};

constexpr layout_field layout_1015[] = {
    {"ra_magic", 0, 4, bytes},
};

constexpr layout_field layout_1016[] = {
    {"magic", 0, 4, bytes},
    {"format_version", 4, 2, u16},
};

constexpr layout_field layout_1017[] = {
    {"magic", 0, 7, bytes},
};

constexpr layout_field layout_1018[] = {
    {"magic", 8, 4, ascii},
    {"riff_id", 0, 4, u32},
    {"riff_size", 4, 4, u32},
    {"fmt_id", 12, 4, u32},
    {"fmt_size", 16, 4, u32},
    {"major_version", 20, 1, u8},
    {"minor_version", 21, 1, u8},
    {"codec_guid", 22, 16, bytes},
    {"codec_version", 38, 2, u16},
    {"codec_name", 40, 80, ascii},
    {"average_bps", 120, 2, u16},
    {"packet_size", 122, 2, u16},
    {"block_size", 124, 2, u16},
    {"sample_rate", 126, 2, u16},
};

constexpr layout_field layout_1019[] = {
    {"magic", 0, 4, ascii},
    {"block_size", 4, 4, u32},
    {"format_version", 8, 2, u16},
    {"track_number", 10, 1, u8},
    {"track_sub_index", 11, 1, u8},
    {"total_samples", 12, 4, u32},
    {"block_index", 16, 4, u32},
    {"block_samples", 20, 4, u32},
    {"header_flags", 24, 4, u32},
    {"crc", 28, 4, u32},
};

constexpr layout_field layout_1020[] = {
    {"signature", 0, 4, ascii},
    {"audio_format", 4, 2, u16},
    {"channel_count", 6, 2, u16},
    {"bits_per_sample", 8, 2, u16},
    {"sample_rate", 10, 4, u32},
    {"data_length", 14, 4, u32},
    {"crc32", 18, 4, u32},
};

constexpr layout_field layout_1021[] = {
    {"eof_offset", 4, 4, u32},
    {"format_version", 8, 4, u32},
    {"sn76489_clock", 12, 4, u32},
    {"ym2413_clock", 16, 4, u32},
    {"gd3_offset", 20, 4, u32},
    {"total_samples", 24, 4, u32},
    {"loop_offset", 28, 4, u32},
    {"loop_samples", 32, 4, u32},
    {"rate", 36, 4, u32},
    {"sn76489_feedback", 40, 2, u16},
    {"sn76489_shift_width", 42, 1, u8},
    {"sn76489_flags", 43, 1, u8},
    {"ym2612_clock", 44, 4, u32},
    {"ym2151_clock", 48, 4, u32},
    {"data_offset", 52, 4, u32},
    {"sega_pcm_clock", 56, 4, u32},
    {"sega_pcm_interface", 60, 4, u32},
    {"rf5c68_clock", 64, 4, u32},
    {"ym2203_clock", 68, 4, u32},
    {"ym2608_clock", 72, 4, u32},
    {"ym2610_clock", 76, 4, u32},
    {"ym3812_clock", 80, 4, u32},
    {"ym3526_clock", 84, 4, u32},
    {"y8950_clock", 88, 4, u32},
    {"ymf262_clock", 92, 4, u32},
    {"ymf278b_clock", 96, 4, u32},
    {"ymf271_clock", 100, 4, u32},
    {"ymz280b_clock", 104, 4, u32},
    {"rf5c164_clock", 108, 4, u32},
    {"pwm_clock", 112, 4, u32},
    {"ay8910_clock", 116, 4, u32},
};

constexpr layout_field layout_1022[] = {
    {"magic", 0, 3, ascii},
    {"format_version", 3, 1, u8},
    {"reserved_size", 4, 4, u32},
    {"program_size", 8, 4, u32},
    {"program_crc", 12, 4, u32},
};

constexpr layout_field layout_1023[] = {
    {"magic", 0, 3, ascii},
    {"format_version", 3, 1, u8},
    {"song_count", 4, 1, u8},
    {"first_song", 5, 1, u8},
    {"load_address", 6, 2, u16},
    {"init_address", 8, 2, u16},
    {"play_address", 10, 2, u16},
    {"stack_pointer", 12, 2, u16},
};

constexpr layout_field layout_1024[] = {
    {"signature", 0, 4, ascii},
    {"format_version", 4, 2, u16},
    {"data_offset", 6, 2, u16},
    {"load_address", 8, 2, u16},
    {"init_address", 10, 2, u16},
    {"play_address", 12, 2, u16},
    {"song_count", 14, 2, u16},
    {"start_song", 16, 2, u16},
    {"speed", 18, 4, u32},
    {"name", 22, 32, ascii},
    {"author", 54, 32, ascii},
    {"released", 86, 32, ascii},
    {"header_flags", 118, 2, u16},
    {"start_page", 120, 1, u8},
    {"page_length", 121, 1, u8},
    {"second_sid_address", 122, 1, u8},
    {"third_sid_address", 123, 1, u8},
};

constexpr layout_field layout_1025[] = {
    {"signature", 0, 33, ascii},
    {"separator", 33, 2, u16},
    {"tag_type", 35, 1, u8},
    {"version_minor", 36, 1, u8},
    {"pc", 37, 2, u16},
    {"a", 39, 1, u8},
    {"x", 40, 1, u8},
    {"y", 41, 1, u8},
    {"psw", 42, 1, u8},
    {"sp", 43, 1, u8},
    {"reserved", 44, 2, u16},
    {"song_title", 46, 32, ascii},
    {"game_title", 78, 32, ascii},
    {"dumper", 110, 16, ascii},
    {"comments", 126, 32, ascii},
    {"dump_date", 158, 11, ascii},
    {"play_seconds", 169, 3, ascii},
    {"fade_ms", 172, 5, ascii},
    {"artist", 177, 32, ascii},
    {"default_channel_disables", 209, 1, u8},
    {"emulator", 210, 1, u8},
};

constexpr layout_field layout_1026[] = {
    {"magic_number", 0, 4, ascii},
    {"format_version", 4, 1, u8},
};

constexpr layout_field layout_1027[] = {
    {"signature", 0, 4, ascii},
    {"riff_size", 4, 4, u32},
    {"form_type", 8, 4, u32},
    {"ds64_id", 12, 4, u32},
    {"ds64_size", 16, 4, u32},
    {"riff_size_64", 20, 8, u64},
    {"data_size_64", 28, 8, u64},
    {"sample_count", 36, 8, u64},
    {"table_length", 44, 4, u32},
};

constexpr layout_field layout_1028[] = {
    {"signature", 8, 4, ascii},
    {"riff_id", 0, 4, u32},
    {"riff_size", 4, 4, u32},
    {"first_chunk_id", 12, 4, u32},
    {"first_chunk_size", 16, 4, u32},
};

constexpr layout_field layout_1029[] = {
    {"frame_code", 4, 1, u8},
    {"bitstream_info", 5, 1, u8},
};

constexpr layout_field layout_1030[] = {
    {"frame_header", 4, 6, bytes},
};

constexpr layout_field layout_1031[] = {
    {"signature", 0, 4, ascii},
    {"info_chunk_size", 4, 4, u32},
    {"info_chunk_id", 8, 4, u32},
    {"load_address", 12, 2, u16},
    {"init_address", 14, 2, u16},
    {"play_address", 16, 2, u16},
};

constexpr layout_field layout_1032[] = {
    {"signature", 0, 4, ascii},
    {"module_length", 4, 4, u32},
    {"song_offset", 8, 4, u32},
    {"player_reserved", 12, 2, u16},
    {"player_extra", 14, 2, u16},
    {"blockarray_offset", 16, 4, u32},
    {"song_flags", 20, 1, u8},
    {"extra_flags", 21, 1, u8},
    {"reserved", 22, 2, u16},
    {"sample_array_offset", 24, 4, u32},
    {"reserved_2", 28, 4, u32},
    {"expdata_offset", 32, 4, u32},
    {"reserved_3", 36, 4, u32},
    {"player_state", 40, 2, u16},
    {"player_state_2", 42, 2, u16},
    {"player_state_3", 44, 2, u16},
    {"player_state_4", 46, 2, u16},
    {"extra_songs", 48, 2, u16},
};

constexpr layout_field layout_1033[] = {
    {"signature", 0, 3, ascii},
    {"format_version", 3, 1, u8},
    {"track_count", 8, 1, u8},
};

constexpr layout_field layout_1034[] = {
    {"signature", 0, 16, ascii},
    {"file_size", 16, 4, u32},
    {"format_version", 20, 4, u32},
};

constexpr layout_field layout_1035[] = {
    {"format_version", 4, 2, u16},
    {"instrument_offset", 6, 2, u16},
    {"music_offset", 8, 2, u16},
    {"ticks_per_beat", 10, 2, u16},
    {"ticks_per_second", 12, 2, u16},
    {"title_offset", 14, 2, u16},
    {"composer_offset", 16, 2, u16},
    {"remarks_offset", 18, 2, u16},
    {"channels_in_use", 20, 16, bytes},
    {"instrument_count", 36, 2, u16},
};

constexpr format_entry table[] = {
    // Bytes 2 to 5 are the file size, and "MM" alone is also how big-endian BigTIFF starts, so the
    // signature is the version chunk that 3D Studio writes first: length 10, version 3.
    {1, ".3DS", "Three DS", SIG("\x0a\x00\x00\x00\x03\x00\x00\x00", 8), LAYOUT(layout_1), format_kind::binary, 0, "leading fields of the published Three DS header"},
    {2, ".3DSX", "Three DSX", SIG("\x33\x44\x53\x58", 0), LAYOUT(layout_2), format_kind::binary, 0, "leading fields of the published Three DSX header"},
    {3, ".3G2", "3GPP2 video", SIG("\x66\x74\x79\x70\x33\x67\x32", 4), LAYOUT(layout_3), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {4, ".3GP", "3GPP video", SIG("\x66\x74\x79\x70\x33\x67\x70", 4), LAYOUT(layout_4), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {5, ".3GX", "3GPP2 video (3GX)", SIG("\x66\x74\x79\x70\x33\x67\x32", 4), LAYOUT(layout_5), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {6, ".3mf", "Three MF", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {7, ".4TH", "4TH file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {8, ".7z", "Seven Zip", SIG("\x37\x7a\xbc\xaf\x27\x1c", 0), LAYOUT(layout_8), format_kind::binary, 0, "leading fields of the published Seven Zip header"},
    {9, ".A", "A file", SIG("\x21\x3c\x61\x72\x63\x68\x3e\x0a", 0), LAYOUT(layout_9), format_kind::binary, 0, "leading fields of the ar archive member header"},
    {11, ".ACCDB", "Access database (ACE)", SIG("\x00\x01\x00\x00\x53\x74\x61\x6e\x64\x61\x72\x64\x20\x41\x43\x45\x20\x44\x42", 0), LAYOUT(layout_11), format_kind::binary, 0, "leading fields of the published Access database (ACE) header"},
    {12, ".ACCFT", "Accft", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {13, ".ACO", "ACO file", NO_SIG, LAYOUT(layout_13), format_kind::binary, 0, "leading fields of the published ACO file header"},
    {14, ".ADT", "ADT", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {15, ".ADX", "Adx", SIG("\x80\x00", 0), LAYOUT(layout_15), format_kind::binary, 1, "leading fields of the published Adx header, first 5 fields"},
    {16, ".ADZ", "ADZ file", NO_SIG, LAYOUT(layout_16), format_kind::binary, 0, "leading fields of the published ADZ file header"},
    {17, ".AGDA", "AGDA file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {18, ".AGR", "AGR File", NO_SIG, LAYOUT(layout_18), format_kind::binary, 0, "the fixed text that leads the format"},
    {19, ".AHK", "AHK file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {20, ".AI", "AI File", SIG("\x25\x50\x44\x46", 0), LAYOUT(layout_20), format_kind::binary, 1, "leading fields of the published AI File header"},
    {21, ".AIFC", "AIFC", SIG("\x41\x49\x46\x43", 8), LAYOUT(layout_21), format_kind::binary, 1, "leading fields of the published AIFC header"},
    {22, ".AIFF", "AIFF", SIG("\x41\x49\x46\x46", 8), LAYOUT(layout_22), format_kind::binary, 1, "leading fields of the published AIFF header"},
    {23, ".AIO", "AIO File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {24, ".AMF", "AMF3Parser CPP", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {25, ".AMG", "AMG file", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_25), format_kind::binary, 0, "leading fields of the RIFF chunk headers"},
    {26, ".AML", "AML", NO_SIG, LAYOUT(layout_26), format_kind::binary, 0, "leading fields of the published AML header"},
    {27, ".AMLX", "Amlx", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_27), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {28, ".AMPL", "Ampl File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {29, ".AMR", "AMR file", SIG("\x23\x21\x41\x4d\x52\x0a", 0), LAYOUT(layout_29), format_kind::binary, 0, "leading fields of the published AMR file header"},
    {30, ".AMV", "Amv", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_30), format_kind::binary, 0, "leading fields of the RIFF chunk headers"},
    {31, ".ANI", "ANI file", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_31), format_kind::binary, 0, "leading fields of the RIFF chunk headers"},
    {32, ".ANN", "Ann", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {33, ".APE", "APE file", SIG("\x4d\x41\x43\x20", 0), LAYOUT(layout_33), format_kind::binary, 0, "leading fields of the published APE file header"},
    {34, ".APK", "Apk", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_34), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {35, ".ARC", "Arc", NO_SIG, LAYOUT(layout_35), format_kind::binary, 0, "leading fields of the published Arc header"},
    {36, ".ART", "Art File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {37, ".ASAX", "Asax", NO_SIG, LAYOUT(layout_37), format_kind::binary, 0, "the fixed text that leads the format"},
    {38, ".ASCX", "Ascx", NO_SIG, LAYOUT(layout_38), format_kind::binary, 0, "the fixed text that leads the format"},
    {39, ".ASF", "ASF", SIG("\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c", 0), LAYOUT(layout_39), format_kind::binary, 0, "leading fields of the ASF header object"},
    {40, ".ASHX", "Ashx", NO_SIG, LAYOUT(layout_40), format_kind::binary, 0, "the fixed text that leads the format"},
    {42, ".ASPX", "ASPX", NO_SIG, LAYOUT(layout_42), format_kind::binary, 0, "the fixed text that leads the format"},
    {43, ".ASX", "ASX", NO_SIG, LAYOUT(layout_43), format_kind::binary, 0, "leading fields of the published ASX header"},
    {44, ".AT3", "AT3 file", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_44), format_kind::binary, 0, "leading fields of the RIFF chunk headers"},
    {45, ".ATG", "ATG", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {46, ".AU", "AU File", SIG("\x2e\x73\x6e\x64", 0), LAYOUT(layout_46), format_kind::binary, 1, "leading fields of the published AU File header"},
    {47, ".AVI", "AVI video", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_47), format_kind::binary, 0, "leading fields of the RIFF chunk headers"},
    {48, ".AVIF", "AVIF", SIG("\x66\x74\x79\x70\x61\x76\x69\x66", 4), LAYOUT(layout_48), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {49, ".AWK", "AWK file", NO_SIG, LAYOUT(layout_49), format_kind::binary, 0, "the fixed text that leads the format"},
    {50, ".AX", "AX file", SIG("\x4d\x5a", 0), LAYOUT(layout_50), format_kind::binary, 0, "leading fields of the DOS MZ executable header"},
    {51, ".AXF", "AXF file", NO_SIG, LAYOUT(layout_51), format_kind::binary, 0, "leading fields of the published AXF file header, first 11 fields"},
    {52, ".B", "B file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {54, ".B64", "B64 file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {55, ".BAK", "Bak", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {56, ".BAS", "BAS file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {57, ".BAT", "Bat File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {58, ".BDF", "BDF file", NO_SIG, LAYOUT(layout_58), format_kind::binary, 0, "the fixed text that leads the format"},
    {59, ".BDT", "BDT file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    // Erlang wraps every module in a "FOR1" form; the form type "BEAM" follows at offset 8.
    {60, ".BEAM", "BEAM file", SIG("\x46\x4f\x52\x31", 0), LAYOUT(layout_60), format_kind::binary, 0, "leading fields of the published BEAM file header"},
    {61, ".BIB", "Bib", NO_SIG, LAYOUT(layout_61), format_kind::binary, 0, "the fixed text that leads the format"},
    {62, ".BIN", "Bin File", NO_SIG, LAYOUT(layout_62), format_kind::binary, 1, "leading fields of the published Bin File header"},
    {63, ".BLEND", "Blend File", SIG("\x42\x4c\x45\x4e\x44\x45\x52", 0), LAYOUT(layout_63), format_kind::binary, 0, "leading fields of the published Blend File header"},
    {64, ".BM3", "BM3 file", SIG("\x41\x4e\x44\x52\x4f\x49\x44\x20\x42\x41\x43\x4b\x55\x50", 0), NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {65, ".BMP", "BMP image", SIG("\x42\x4d", 0), LAYOUT(layout_65), format_kind::binary, 0, "leading fields of the published BMP image header"},
    {66, ".BPS", "BPS", SIG("\x42\x50\x53\x31", 0), NO_LAYOUT, format_kind::binary, 0, "magic-only"},
    {67, ".BR7", "BR7 file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {68, ".BSK", "BSK file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {69, ".BSON", "BSON", NO_SIG, LAYOUT(layout_69), format_kind::binary, 0, "leading fields of the published BSON header, first 1 fields"},
    {70, ".BSP", "BSP", SIG("\x49\x42\x53\x50", 0), LAYOUT(layout_70), format_kind::binary, 0, "leading fields of the published BSP header, first 39 fields"},
    {71, ".BYU", "BYU file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {72, ".BZ2", "bzip2 archive", SIG("\x42\x5a\x68", 0), LAYOUT(layout_72), format_kind::binary, 0, "leading fields of the published bzip2 archive header"},
    {73, ".C", "C file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {74, ".C32", "Property", SIG("\x7f\x45\x4c\x46", 0), LAYOUT(layout_74), format_kind::binary, 0, "leading fields of the ELF file header (System V ABI)"},
    {75, ".CAB", "CAB cabinet archive", SIG("\x4d\x53\x43\x46", 0), LAYOUT(layout_75), format_kind::binary, 0, "leading fields of the published CAB cabinet archive header"},
    {76, ".CBL", "CBL file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {77, ".CBT", "Tar Entry", SIG("\x75\x73\x74\x61\x72", 257), LAYOUT(layout_77), format_kind::binary, 0, "leading fields of the POSIX ustar header"},
    {78, ".CC", "CC file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {79, ".CD", "CD file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {80, ".CDF", "CDF file", SIG("\xcd\xf3\x00\x01", 0), LAYOUT(layout_80), format_kind::binary, 0, "leading fields of the published CDF file header"},
    {81, ".CDR", "CDR", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_81), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {82, ".CDR", "CDR", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_82), format_kind::binary, 0, "leading fields of the RIFF chunk headers"},
    {83, ".CDXML", "CDXML", SIG("\x3c\x3f\x78\x6d\x6c", 0), LAYOUT(layout_83), format_kind::binary, 0, "leading fields of the XML declaration"},
    {84, ".CER", "Cer", SIG("\x30\x82", 0), LAYOUT(layout_84), format_kind::binary, 0, "leading fields of the published Cer header"},
    {85, ".CGM", "CGM", SIG("\x00\x40", 0), NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    // "ITSF", version 3 and the whole low half of its header length 0x60, as HTML Help writes it.
    {86, ".CHM", "CHM", SIG("\x49\x54\x53\x46\x03\x00\x00\x00\x60\x00", 0), LAYOUT(layout_86), format_kind::binary, 0, "leading fields of the published CHM header"},
    {87, ".CHO", "CHO file", NO_SIG, LAYOUT(layout_87), format_kind::binary, 0, "the fixed text that leads the format"},
    {88, ".CIA", "CIA", NO_SIG, LAYOUT(layout_88), format_kind::binary, 0, "leading fields of the published CIA header, first 7 fields"},
    {89, ".CIF", "CIF file", NO_SIG, LAYOUT(layout_89), format_kind::binary, 0, "the fixed text that leads the format"},
    {90, ".CLASS", "Java class file", SIG("\xca\xfe\xba\xbe", 0), LAYOUT(layout_90), format_kind::binary, 1, "leading fields of the published Java class file header"},
    {91, ".CLS", "CLS", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {92, ".CMD", "CMD file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {93, ".CML", "CML file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {94, ".CMOD", "Property", SIG("\x23\x63\x65\x6c\x6d\x6f\x64\x65\x6c\x5f\x62\x69\x6e\x61\x72\x79", 0), LAYOUT(layout_94), format_kind::binary, 0, "leading fields of the published Property header"},
    {95, ".CMOD", "Property", SIG("\x23\x63\x65\x6c\x6d\x6f\x64\x65\x6c\x5f\x5f\x61\x73\x63\x69\x69", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {96, ".CNOFF", "CNOFF file", NO_SIG, LAYOUT(layout_96), format_kind::binary, 0, "the fixed text that leads the format"},
    {97, ".COB", "Cob File C", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {98, ".COE", "COE file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {99, ".COFF", "COFF file", NO_SIG, LAYOUT(layout_99), format_kind::binary, 0, "leading fields of the published COFF file header"},
    {100, ".COL", "COL file", NO_SIG, LAYOUT(layout_100), format_kind::binary, 0, "leading fields of the published COL file header"},
    {101, ".COM", "COM file", NO_SIG, NO_LAYOUT, format_kind::binary, 0, "magic-only"},
    {102, ".COMPILE", "Compile File", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {103, ".CONFIG", "Property", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {104, ".CPC", "CPC file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {105, ".CPIO", "Cpio", SIG("\x30\x37\x30\x37\x30\x31", 0), LAYOUT(layout_105), format_kind::binary, 0, "leading fields of the published Cpio header"},
    {106, ".CPL", "CPL", NO_SIG, LAYOUT(layout_106), format_kind::binary, 0, "leading fields of the published CPL header"},
    {107, ".CPP", "Cpp", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {108, ".CPY", "CPY file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {109, ".CR2", "CR2", SIG("\x49\x49\x2a\x00", 0), LAYOUT(layout_109), format_kind::binary, 0, "leading fields of the TIFF header and first IFD (TIFF 6.0)"},
    {110, ".CR3", "CR3", SIG("\x66\x74\x79\x70", 4), LAYOUT(layout_110), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {111, ".CRAFT", "Craft File", NO_SIG, LAYOUT(layout_111), format_kind::binary, 0, "the fixed text that leads the format"},
    {112, ".CRAI", "CRAI", SIG("\x1f\x8b", 0), LAYOUT(layout_112), format_kind::binary, 0, "leading fields of the gzip member header (RFC 1952)"},
    {113, ".CRT", "CRT file", NO_SIG, LAYOUT(layout_113), format_kind::binary, 0, "the fixed text that leads the format"},
    {114, ".CS", "CS", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {115, ".CSO", "CSO file", SIG("\x43\x49\x53\x4f\x18", 0), LAYOUT(layout_115), format_kind::binary, 0, "leading fields of the published CSO file header, first 5 fields"},
    {116, ".CSPROJ", "CS Proj", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {117, ".CSS", "CSS File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {118, ".CSV", "properties", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {119, ".CUBE", "CUBE file", NO_SIG, LAYOUT(layout_119), format_kind::binary, 0, "leading fields of the published CUBE file header"},
    {120, ".CUBE", "CUBE file", SIG("\x47\x61\x75\x73\x73\x69\x61\x6e\x20\x43\x75\x62\x65", 5), LAYOUT(layout_120), format_kind::text, 0, "leading fields of the published CUBE file header"},
    {121, ".CUR", "Cur", SIG("\x00\x00\x02\x00", 0), LAYOUT(layout_121), format_kind::binary, 0, "leading fields of the published Cur header"},
    {122, ".D", "D file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {123, ".DAA", "DAA", SIG("\x44\x41\x41\x00\x00\x00\x00\x00", 0), LAYOUT(layout_123), format_kind::binary, 0, "leading fields of the published DAA header"},
    {124, ".DAE", "DAE Processor", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {125, ".DAF", "DAF", SIG("\x44\x41\x46\x2f", 0), LAYOUT(layout_125), format_kind::binary, 0, "leading fields of the published DAF header"},
    {126, ".DART", "DART", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {127, ".DAT", "Dat", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {128, ".DATS", "DATS", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {129, ".DB", "DB file", SIG("\x53\x51\x4c\x69\x74\x65\x20\x66\x6f\x72\x6d\x61\x74\x20\x33\x00", 0), LAYOUT(layout_129), format_kind::binary, 0, "leading fields of the published DB file header"},
    {130, ".DBA", "DBA file", NO_SIG, LAYOUT(layout_130), format_kind::binary, 1, "leading fields of the published DBA file header, first 24 fields"},
    {131, ".DBC", "DBC", NO_SIG, LAYOUT(layout_131), format_kind::binary, 0, "leading fields of the published DBC header"},
    {132, ".DBF", "DBF", NO_SIG, LAYOUT(layout_132), format_kind::binary, 0, "leading fields of the published DBF header, first 19 fields"},
    {133, ".DBG", "DBG file", NO_SIG, LAYOUT(layout_133), format_kind::binary, 0, "leading fields of the published DBG file header"},
    {134, ".DEB", "Deb", SIG("\x21\x3c\x61\x72\x63\x68\x3e\x0a", 0), LAYOUT(layout_134), format_kind::binary, 0, "leading fields of the ar archive member header"},
    {135, ".DEM", "DEM", SIG("\x48\x4c\x32\x44\x45\x4d\x4f\x00\x03\x00\x00", 0), LAYOUT(layout_135), format_kind::binary, 0, "leading fields of the published DEM header, first 7 fields"},
    {136, ".DGN", "DGN Handler C", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_136), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {137, ".DICOM", "DICOM file", SIG("\x44\x49\x43\x4d", 128), LAYOUT(layout_137), format_kind::binary, 0, "leading fields of the published DICOM file header"},
    {138, ".DIF", "DIF", NO_SIG, LAYOUT(layout_138), format_kind::binary, 0, "the fixed text that leads the format"},
    {139, ".DIRED", "DIRED file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {140, ".DIVX", "DIVX file", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_140), format_kind::binary, 0, "leading fields of the RIFF chunk headers"},
    {141, ".DMG", "DMG", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {142, ".DMP", "DMP file", SIG("\x4d\x44\x4d\x50", 0), LAYOUT(layout_142), format_kind::binary, 0, "leading fields of the minidump header (MINIDUMP_HEADER)"},
    {143, ".DN", "DN file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_143), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {144, ".DNG", "DNG", SIG("\x4d\x4d\x00\x2a", 0), LAYOUT(layout_144), format_kind::binary, 1, "leading fields of the TIFF header (TIFF 6.0)"},
    {145, ".DO", "DO File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {146, ".DOC", "Doc Property", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_146), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {147, ".DOCM", "Docm", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {148, ".DOCX", "Docx", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {149, ".DOT", "Dot", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {150, ".DOTX", "Dotx Property", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {151, ".DPFHTML", "DPFHTML file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {152, ".DPX", "DPX", SIG("\x53\x44\x50\x58", 0), LAYOUT(layout_152), format_kind::binary, 1, "leading fields of the published DPX header, first 19 fields"},
    {153, ".DRC", "DRC", SIG("\x44\x52\x41\x43\x4f", 0), LAYOUT(layout_153), format_kind::binary, 0, "leading fields of the published DRC header"},
    {154, ".DSC", "Dsc", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {155, ".DTA", "DTA file", NO_SIG, LAYOUT(layout_155), format_kind::binary, 0, "leading fields of the published DTA file header"},
    {156, ".DTD", "DTD", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {157, ".DVC", "DVC File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {158, ".DWF", "Dwf", SIG("\x28\x44\x57\x46", 0), LAYOUT(layout_158), format_kind::binary, 0, "leading fields of the published Dwf header"},
    {159, ".DWG", "DWG", SIG("\x41\x43\x31\x30\x31\x35\x00\x00", 0), LAYOUT(layout_159), format_kind::binary, 0, "leading fields of the published DWG header, first 5 fields"},
    {160, ".DX", "DX File", SIG("\x23\x23\x54\x49\x54\x4c\x45\x3d", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {161, ".DXF", "DXF", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {162, ".E", "E File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {163, ".E00", "E00", NO_SIG, LAYOUT(layout_163), format_kind::binary, 0, "the fixed text that leads the format"},
    {164, ".E2D", "E2D", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {165, ".E57", "E57", SIG("\x41\x53\x54\x4d\x2d\x45\x35\x37", 0), LAYOUT(layout_165), format_kind::binary, 0, "leading fields of the published E57 header, first 6 fields"},
    {166, ".EBD", "EBD file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {167, ".EC", "EC file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {168, ".ECC", "ECC", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {169, ".EDE", "EDE file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {170, ".EDF", "EDF", NO_SIG, LAYOUT(layout_170), format_kind::binary, 0, "leading fields of the published EDF header"},
    {171, ".EFI", "EFI file", SIG("\x4d\x5a", 0), LAYOUT(layout_171), format_kind::binary, 0, "leading fields of the DOS MZ executable header"},
    {172, ".EIS", "EIS file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {173, ".EL", "EL file", SIG("\x7f\x45\x4c\x46", 0), LAYOUT(layout_173), format_kind::binary, 0, "leading fields of the ELF file header (System V ABI)"},
    {174, ".ELC", "ELC file", SIG("\x3b\x45\x4c\x43", 0), LAYOUT(layout_174), format_kind::binary, 0, "leading fields of the published ELC file header, first 1 fields"},
    {175, ".ELF", "ELF executable", SIG("\x7f\x45\x4c\x46", 0), LAYOUT(layout_175), format_kind::binary, 0, "leading fields of the ELF file header (System V ABI)"},
    {176, ".EMAIL", "Email File", NO_SIG, LAYOUT(layout_176), format_kind::binary, 0, "the fixed text that leads the format"},
    {177, ".EMAKER", "EMAKER file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {178, ".EMAKER", "Emf", SIG("\x20\x45\x4d\x46", 40), LAYOUT(layout_178), format_kind::binary, 0, "leading fields of the published Emf header"},
    {179, ".EML", "EML", NO_SIG, LAYOUT(layout_179), format_kind::binary, 0, "the fixed text that leads the format"},
    {180, ".EMZ", "EMZ", SIG("\x1f\x8b", 0), LAYOUT(layout_180), format_kind::binary, 0, "leading fields of the gzip member header (RFC 1952)"},
    {181, ".EOT", "EOT", NO_SIG, LAYOUT(layout_181), format_kind::binary, 0, "leading fields of the published EOT header, first 22 fields"},
    {182, ".EP", "EP File", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {183, ".EPA", "Epa", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {184, ".EPS", "EPS", SIG("\xc5\xd0\xd3\xc6", 0), LAYOUT(layout_184), format_kind::binary, 0, "leading fields of the published EPS header"},
    {185, ".EPUB", "Epub", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {186, ".ERL", "ERL", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {187, ".ES6", "ES6 file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {188, ".ESCPCB", "ESCPCB file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {189, ".ESCSCH", "ESCSCH file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {190, ".ESD", "ESD file", NO_SIG, LAYOUT(layout_190), format_kind::binary, 0, "leading fields of the published ESD file header, first 9 fields"},
    {191, ".ESF", "ESF", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {192, ".ETL", "ETL file", NO_SIG, LAYOUT(layout_192), format_kind::binary, 0, "leading fields of the published ETL file header"},
    {193, ".EU4", "EU4File", SIG("\x45\x55\x34\x62\x69\x6e\x4d\x28", 0), NO_LAYOUT, format_kind::binary, 0, "magic-only"},
    {194, ".EVT", "EVT file", SIG("\x4c\x66\x4c\x65", 4), LAYOUT(layout_194), format_kind::binary, 0, "leading fields of the published EVT file header"},
    {195, ".EVTX", "EVTX file", SIG("\x45\x6c\x66\x46\x69\x6c\x65\x00\x00\x00\x00", 0), LAYOUT(layout_195), format_kind::binary, 0, "leading fields of the published EVTX file header"},
    {196, ".EX", "EX", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {197, ".EXE", "Exe", SIG("\x4d\x5a", 0), LAYOUT(layout_197), format_kind::binary, 0, "leading fields of the DOS MZ executable header"},
    {198, ".EXP", "EXP file", NO_SIG, LAYOUT(layout_198), format_kind::binary, 0, "leading fields of the published EXP file header, first 24 fields"},
    {199, ".EXR", "EXR", SIG("\x76\x2f\x31\x01", 0), LAYOUT(layout_199), format_kind::binary, 0, "leading fields of the published EXR header"},
    {200, ".EXS", "Exs File", SIG("\x00\x01\x00\x00", 0), LAYOUT(layout_200), format_kind::binary, 1, "leading fields of the published Exs File header"},
    {201, ".F", "F file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {203, ".F03", "F03", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {205, ".F18", "F18 file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {206, ".F4", "F4 file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {207, ".F4V", "F4V", SIG("\x66\x74\x79\x70\x66\x34\x76\x20", 4), LAYOUT(layout_207), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {208, ".F77", "F77File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {209, ".F90", "F90", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {210, ".F95", "F95", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {211, ".FA", "FASTA", NO_SIG, LAYOUT(layout_211), format_kind::binary, 0, "the fixed text that leads the format"},
    {212, ".FAA", "Faa", NO_SIG, LAYOUT(layout_212), format_kind::binary, 0, "the fixed text that leads the format"},
    {213, ".FACTOR", "Factor", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {215, ".FASTQ", "FASTQ file", NO_SIG, LAYOUT(layout_215), format_kind::binary, 0, "the fixed text that leads the format"},
    {216, ".FB", "FB file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {217, ".FB2", "FB2 file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {218, ".FBX", "FBX file", SIG("\x4b\x61\x79\x64\x61\x72\x61\x20\x46\x42\x58\x20\x42\x69\x6e\x61\x72\x79\x20\x20\x00", 0), LAYOUT(layout_218), format_kind::binary, 0, "leading fields of the published FBX file header"},
    {219, ".FCHK", "FCHK", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {220, ".FCS", "FCS flow cytometry", SIG("\x46\x43\x53", 0), LAYOUT(layout_220), format_kind::binary, 0, "leading fields of the published FCS flow cytometry header"},
    {221, ".FEN", "FEN file", NO_SIG, LAYOUT(layout_221), format_kind::binary, 0, "the fixed text that leads the format"},
    {222, ".FF", "FF file", SIG("\x49\x57\x66\x66\x75\x31\x30\x30", 0), LAYOUT(layout_222), format_kind::binary, 0, "leading fields of the published FF file header"},
    {223, ".FFAPX", "FFAPX file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_223), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {224, ".FFN", "FFN file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {225, ".FIT", "FIT file", SIG("\x2e\x46\x49\x54", 8), LAYOUT(layout_225), format_kind::binary, 0, "leading fields of the published FIT file header"},
    {226, ".FITS", "Fits", SIG("\x53\x49\x4d\x50\x4c\x45\x20\x20\x3d\x20", 0), LAYOUT(layout_226), format_kind::binary, 0, "leading fields of the published Fits header"},
    {227, ".FLAC", "FLAC audio", SIG("\x66\x4c\x61\x43", 0), LAYOUT(layout_227), format_kind::binary, 1, "leading fields of the published FLAC audio header"},
    {228, ".FLAME", "Flame", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {229, ".FLP", "FLP", SIG("\x46\x4c\x68\x64", 0), LAYOUT(layout_229), format_kind::binary, 0, "leading fields of the published FLP header"},
    {230, ".FLV", "FLV Flash video", SIG("\x46\x4c\x56\x01", 0), LAYOUT(layout_230), format_kind::binary, 0, "leading fields of the published FLV Flash video header"},
    {231, ".FMU", "FMU", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {232, ".FNA", "FNA", NO_SIG, LAYOUT(layout_232), format_kind::binary, 0, "the fixed text that leads the format"},
    {233, ".FNI", "FNI file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {234, ".FNX", "FNX file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {235, ".FODG", "FODG file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {236, ".FODP", "FODP", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {237, ".FODS", "FODS file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {238, ".FODT", "FODT file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {239, ".FOR", "FOR file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {240, ".FQL", "FQL file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {241, ".FRAG", "Frag", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {242, ".frq", "FREQ file", NO_SIG, LAYOUT(layout_242), format_kind::text, 0, "leading fields of the published FREQ file header"},
    {243, ".FRM", "Frm", SIG("\xfe\x01", 0), LAYOUT(layout_243), format_kind::binary, 0, "leading fields of the published Frm header"},
    {244, ".FRQ7", "FRQ7 file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {245, ".FS", "FS file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {246, ".FTH", "FTH file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {247, ".G4", "G4", SIG("\x49\x49\x2a\x00", 0), LAYOUT(layout_247), format_kind::binary, 0, "leading fields of the TIFF header and first IFD (TIFF 6.0)"},
    {248, ".G8", "G8 file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {249, ".GB", "GB", NO_SIG, LAYOUT(layout_249), format_kind::binary, 0, "the fixed text that leads the format"},
    {250, ".GBK", "GBK", NO_SIG, LAYOUT(layout_250), format_kind::binary, 0, "the fixed text that leads the format"},
    {251, ".GBR", "GBR", NO_SIG, LAYOUT(layout_251), format_kind::binary, 1, "leading fields of the published GBR header"},
    {252, ".GDF", "GDF file", NO_SIG, LAYOUT(layout_252), format_kind::binary, 0, "leading fields of the published GDF file header"},
    {253, ".GDSCRIPT", "properties", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {254, ".GDT", "GDT file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {255, ".GED", "GED", NO_SIG, LAYOUT(layout_255), format_kind::binary, 0, "the fixed text that leads the format"},
    {256, ".GEOJSON", "GEOJSON file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {257, ".GEOTIFF", "GEOTIFF file", SIG("\x4d\x4d\x00\x2a", 0), LAYOUT(layout_257), format_kind::binary, 0, "leading fields of the TIFF header (TIFF 6.0)"},
    {258, ".GGB", "GGB file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_258), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {259, ".GIF", "GIF image", SIG("\x47\x49\x46\x38", 0), LAYOUT(layout_259), format_kind::binary, 0, "leading fields of the published GIF image header"},
    {260, ".GM9", "GM9 file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {261, ".GMI", "GMI", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {262, ".GMK", "GMK", NO_SIG, LAYOUT(layout_262), format_kind::binary, 0, "leading fields of the published GMK header"},
    {263, ".GML", "GML", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {264, ".GO", "Go", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {265, ".GODOT", "GODOT file", NO_SIG, LAYOUT(layout_265), format_kind::binary, 0, "the fixed text that leads the format"},
    {266, ".GPX", "GPX file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {267, ".GRAPHML", "GRAPHML file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {268, ".GRB", "GRIB", SIG("\x47\x52\x49\x42", 0), LAYOUT(layout_268), format_kind::binary, 1, "leading fields of the published GRIB header"},
    {269, ".GREXLI", "GREXLI file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {270, ".GRIB", "GRIB", SIG("\x47\x52\x49\x42", 0), LAYOUT(layout_270), format_kind::binary, 1, "leading fields of the published GRIB header"},
    {271, ".GRP", "GRP file", SIG("\x4b\x65\x6e\x53\x69\x6c\x76\x65\x72\x6d\x61\x6e", 0), LAYOUT(layout_271), format_kind::binary, 0, "leading fields of the published GRP file header"},
    {272, ".GSF", "GSF file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {273, ".GTF", "GTF file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {274, ".GV", "GV file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {275, ".GW", "GW", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {276, ".GXL", "GXL", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {277, ".GZ", "gzip archive", SIG("\x1f\x8b", 0), LAYOUT(layout_277), format_kind::binary, 0, "leading fields of the gzip member header (RFC 1952)"},
    {278, ".H", "H file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {279, ".HA", "HA file", SIG("\x48\x41", 0), LAYOUT(layout_279), format_kind::binary, 0, "leading fields of the published HA file header"},
    {280, ".HACK", "HACK file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {281, ".HAR", "HAR file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {282, ".HAR", "HAR file", SIG("\x0e\x03\x13\x01", 0), LAYOUT(layout_282), format_kind::binary, 1, "leading fields of the published HAR file header"},
    {283, ".HDF5", "HDF5", SIG("\x89\x48\x44\x46\x0d\x0a\x1a\x0a\x00", 0), LAYOUT(layout_283), format_kind::binary, 0, "leading fields of the published HDF5 header, first 5 fields"},
    {284, ".HDI", "HDI", NO_SIG, LAYOUT(layout_284), format_kind::binary, 0, "leading fields of the published HDI header"},
    {285, ".HDMP", "HDMP file", SIG("\x4d\x44\x4d\x50", 0), LAYOUT(layout_285), format_kind::binary, 0, "leading fields of the minidump header (MINIDUMP_HEADER)"},
    {286, ".HEIC", "Heic", SIG("\x66\x74\x79\x70\x68\x65\x69\x63", 4), LAYOUT(layout_286), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {287, ".HEIF", "HEIF", SIG("\x66\x74\x79\x70\x68\x65\x69\x63", 4), LAYOUT(layout_287), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {288, ".HH", "HH file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {289, ".HIN", "HIN file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {290, ".HOF", "HOF file", SIG("\x5b\x61\x64\x64\x74\x65\x72\x6d\x69\x6e\x75\x73\x5f\x61\x6c\x6c\x65\x78\x69\x74\x5d", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {291, ".HOI4", "HOI4File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {293, ".HTA", "HTA file", NO_SIG, LAYOUT(layout_293), format_kind::binary, 0, "the fixed text that leads the format"},
    {294, ".HTM", "Htm File", NO_SIG, LAYOUT(layout_294), format_kind::binary, 0, "the fixed text that leads the format"},
    {295, ".HTML", "Htm File", NO_SIG, LAYOUT(layout_295), format_kind::binary, 0, "the fixed text that leads the format"},
    {296, ".HUM", "Hum", NO_SIG, LAYOUT(layout_296), format_kind::binary, 0, "the fixed text that leads the format"},
    {297, ".HXX", "HXX file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {298, ".ICAL", "I Cal", SIG("\x42\x45\x47\x49\x4e\x3a\x56\x43\x41\x4c\x45\x4e\x44\x41\x52", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {299, ".ICAL", "ICAL file", SIG("\x6d\x6e\x74\x72", 12), LAYOUT(layout_299), format_kind::binary, 1, "leading fields of the published ICAL file header"},
    {300, ".ICE", "ICE file", SIG("\x2d\x6c\x68", 2), LAYOUT(layout_300), format_kind::binary, 0, "leading fields of the published ICE file header"},
    {301, ".ICL", "ICL", NO_SIG, LAYOUT(layout_301), format_kind::binary, 0, "leading fields of the published ICL header"},
    {302, ".ICN", "ICNS", SIG("\x69\x63\x6e\x73", 0), LAYOUT(layout_302), format_kind::binary, 0, "leading fields of the published ICNS header"},
    {303, ".ICO", "ICO icon", SIG("\x00\x00\x01\x00", 0), LAYOUT(layout_303), format_kind::binary, 0, "leading fields of the published ICO icon header, first 19 fields"},
    {304, ".ICS", "Ics", SIG("\x42\x45\x47\x49\x4e\x3a\x56\x43\x41\x4c\x45\x4e\x44\x41\x52", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {305, ".IFB", "IFB", NO_SIG, LAYOUT(layout_305), format_kind::binary, 0, "the fixed text that leads the format"},
    {306, ".IFC", "IFC File", NO_SIG, LAYOUT(layout_306), format_kind::binary, 0, "the fixed text that leads the format"},
    {307, ".IGC", "IGC file", NO_SIG, LAYOUT(layout_307), format_kind::binary, 0, "the fixed text that leads the format"},
    {308, ".IGES", "IGES", NO_SIG, LAYOUT(layout_308), format_kind::binary, 0, "the fixed text that leads the format"},
    {309, ".IMG", "IMG", NO_SIG, LAYOUT(layout_309), format_kind::binary, 0, "leading fields of the published IMG header, first 21 fields"},
    {310, ".INFO", "INFO file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {311, ".INI", "Ini", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {312, ".INI", "INI file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {313, ".IPT", "IPT file", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_313), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {314, ".IPTRACE", "IP Trace", NO_SIG, LAYOUT(layout_314), format_kind::binary, 0, "the fixed text that leads the format"},
    {315, ".IQBLOCKS", "IQBLOCKS file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {316, ".IRX", "IRX", SIG("\x7f\x45\x4c\x46", 0), LAYOUT(layout_316), format_kind::binary, 0, "leading fields of the ELF file header (System V ABI)"},
    {317, ".ISO", "ISO 9660 image", SIG("\x43\x44\x30\x30\x31", 32769), LAYOUT(layout_317), format_kind::binary, 0, "leading fields of the published ISO 9660 image header"},
    {318, ".IT", "IT", SIG("\x49\x4d\x50\x4d", 0), LAYOUT(layout_318), format_kind::binary, 0, "leading fields of the published IT header, first 21 fields"},
    {319, ".J2C", "J2C file", SIG("\xff\x4f\xff\x51", 0), LAYOUT(layout_319), format_kind::binary, 0, "leading fields of the published J2C file header"},
    {320, ".J2K", "J2K", SIG("\xff\x4f\xff\x51", 0), LAYOUT(layout_320), format_kind::binary, 1, "leading fields of the published J2K header"},
    {321, ".JAR", "JAR file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_321), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {322, ".JAV", "Jav", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {323, ".JAVA", "JAVA file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {324, ".JBIG", "JBIG file", NO_SIG, LAYOUT(layout_324), format_kind::binary, 1, "leading fields of the published JBIG file header, first 7 fields"},
    {325, ".JCM", "JCM file", SIG("\x23\x23\x54\x49\x54\x4c\x45\x3d", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {326, ".JDX", "JDX file", SIG("\x23\x23\x54\x49\x54\x4c\x45\x3d", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {327, ".JNLP", "JNLP file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {328, ".JL", "JL file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {329, ".JP2", "JP2 file", SIG("\x00\x00\x00\x0c\x6a\x50\x20\x20", 0), LAYOUT(layout_329), format_kind::binary, 1, "leading fields of the published JP2 file header"},
    {330, ".JPE", "JPE", SIG("\xff\xd8\xff", 0), LAYOUT(layout_330), format_kind::binary, 0, "leading fields of the published JPE header"},
    {331, ".JPEG", "JPEG image", SIG("\xff\xd8\xff", 0), LAYOUT(layout_331), format_kind::binary, 1, "leading fields of the published JPEG image header"},
    {332, ".JPG", "JPEG image", SIG("\xff\xd8\xff", 0), LAYOUT(layout_332), format_kind::binary, 1, "leading fields of the published JPEG image header"},
    {333, ".JS", "JS File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {334, ".JSON", "JSON", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {335, ".JSP", "JSP", NO_SIG, LAYOUT(layout_335), format_kind::binary, 0, "the fixed text that leads the format"},
    {336, ".JUMP", "Jump", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {337, ".JVX", "JVX", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {338, ".JXL", "JPEG XL image", SIG("\x00\x00\x00\x0c\x4a\x58\x4c\x20\x0d\x0a\x87\x0a", 0), LAYOUT(layout_338), format_kind::binary, 0, "leading fields of the published JPEG XL image header"},
    {339, ".KEY", "Key File", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_339), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {340, ".KLC", "KLC", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {341, ".KML", "KML", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {342, ".KMZ", "KMZ", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_342), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {343, ".KO", "KO", SIG("\x7f\x45\x4c\x46", 0), NO_LAYOUT, format_kind::text, 1, "magic-only"},
    {344, ".KRA", "Kra", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_344), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {345, ".KRABER", "KRABER file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {346, ".KSH", "KSH", NO_SIG, LAYOUT(layout_346), format_kind::binary, 0, "the fixed text that leads the format"},
    {347, ".KT", "KT file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {348, ".KV", "KV File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {349, ".LABEL", "Label", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {350, ".LATEX", "Latex", NO_SIG, LAYOUT(layout_350), format_kind::binary, 0, "the fixed text that leads the format"},
    {351, ".LBR", "LBR file", NO_SIG, LAYOUT(layout_351), format_kind::binary, 0, "leading fields of the published LBR file header"},
    {352, ".LDB", "LDB file", NO_SIG, LAYOUT(layout_352), format_kind::binary, 0, "leading fields of the published LDB file header"},
    {353, ".LDT", "LDT", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {354, ".LGR", "LGR file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {355, ".LHA", "LHA file", SIG("\x2d\x6c\x68", 2), LAYOUT(layout_355), format_kind::binary, 0, "leading fields of the published LHA file header"},
    {356, ".LISP", "LISP file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {357, ".LL", "LL file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {358, ".LM", "LM file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {359, ".LMD", "LMD file", SIG("\x46\x43\x53", 0), LAYOUT(layout_359), format_kind::binary, 0, "leading fields of the published LMD file header"},
    {360, ".LNK", "Lnk", SIG("\x4c\x00\x00\x00\x01\x14\x02\x00\x00\x00\x00\x00\xc0\x00\x00\x00\x00\x00\x00\x46", 0), LAYOUT(layout_360), format_kind::binary, 0, "leading fields of the published Lnk header"},
    {361, ".LOGICX", "Logic X", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_361), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {362, ".LRC", "LRC file", NO_SIG, LAYOUT(layout_362), format_kind::binary, 0, "leading fields of the published LRC file header"},
    {363, ".LUA", "Lua File", NO_SIG, LAYOUT(layout_363), format_kind::binary, 0, "the fixed text that leads the format"},
    {364, ".LWO", "LWO", SIG("\x4c\x57\x4f\x32", 8), LAYOUT(layout_364), format_kind::binary, 0, "leading fields of the published LWO header"},
    {365, ".LZ", "LZ file", SIG("\x4c\x5a\x49\x50", 0), LAYOUT(layout_365), format_kind::binary, 0, "leading fields of the published LZ file header"},
    {366, ".M", "M file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {367, ".M2TS", "M2TS", NO_SIG, LAYOUT(layout_367), format_kind::binary, 0, "leading fields of the published M2TS header, first 1 fields"},
    {368, ".MCU", "MCU file", SIG("\x23\x45\x58\x54\x4d\x33\x55", 0), LAYOUT(layout_368), format_kind::text, 0, "leading fields of the published MCU file header"},
    {369, ".M3U8", "M3U8 file", SIG("\x23\x45\x58\x54\x4d\x33\x55", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {370, ".M4A", "M4A", SIG("\x66\x74\x79\x70\x4d\x34\x41\x20", 4), LAYOUT(layout_370), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {371, ".M4P", "M4P file", SIG("\x66\x74\x79\x70\x4d\x34\x50\x20", 4), LAYOUT(layout_371), format_kind::binary, 0, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {372, ".M4R", "M4R", NO_SIG, LAYOUT(layout_372), format_kind::binary, 0, "leading fields of the published M4R header"},
    {373, ".M4V", "M4V", SIG("\x66\x74\x79\x70\x4d\x34\x56\x20", 4), LAYOUT(layout_373), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {374, ".M64", "M64", SIG("\x4d\x36\x34\x1a", 0), LAYOUT(layout_374), format_kind::binary, 0, "leading fields of the published M64 header, first 5 fields"},
    {375, ".MA", "MA", NO_SIG, LAYOUT(layout_375), format_kind::binary, 0, "the fixed text that leads the format"},
    {376, ".MAT", "Mat File", SIG("\x4d\x41\x54\x4c\x41\x42\x20\x35\x2e\x30\x20\x4d\x41\x54\x2d\x66\x69\x6c\x65", 0), LAYOUT(layout_376), format_kind::binary, 0, "leading fields of the published Mat File header"},
    {377, ".MBOX", "MBOX file", NO_SIG, LAYOUT(layout_377), format_kind::binary, 0, "the fixed text that leads the format"},
    {378, ".MCADDON", "MCADDON file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_378), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {379, ".MCF", "MCF", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {380, ".MCMETA", "Mc Meta", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {381, ".MCPACK", "MCPACK file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_381), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {382, ".MCPROJECT", "MC Project", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_382), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {383, ".MCSTRUCTURE", "MC Structure", NO_SIG, LAYOUT(layout_383), format_kind::binary, 0, "leading fields of the published MC Structure header"},
    {384, ".MCTEMPLATE", "MC Template", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_384), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {385, ".MCWORLD", "MC World", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_385), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {386, ".MD", "MD", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {387, ".MDB", "MDB", SIG("\x00\x01\x00\x00\x53\x74\x61\x6e\x64\x61\x72\x64\x20\x4a\x65\x74", 0), LAYOUT(layout_387), format_kind::binary, 0, "leading fields of the published MDB header"},
    {388, ".MDF", "MDF file", SIG("\x4d\x44\x46\x20\x20\x20\x20\x20\x34\x31", 0), LAYOUT(layout_388), format_kind::binary, 0, "leading fields of the published MDF file header, first 17 fields"},
    {390, ".MDI", "MDI file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {391, ".MDL", "MDL file", SIG("\x49\x44\x50\x4f", 0), LAYOUT(layout_391), format_kind::binary, 0, "leading fields of the published MDL file header, first 14 fields"},
    {392, ".MDMP", "Mdmp", SIG("\x4d\x44\x4d\x50", 0), LAYOUT(layout_392), format_kind::binary, 0, "leading fields of the minidump header (MINIDUMP_HEADER)"},
    {393, ".MDS", "MDS file", SIG("\x4d\x45\x44\x49\x41\x20\x44\x45\x53\x43\x52\x49\x50\x54\x4f\x52", 0), LAYOUT(layout_393), format_kind::binary, 0, "leading fields of the published MDS file header"},
    {394, ".MEX", "MEX file", NO_SIG, LAYOUT(layout_394), format_kind::binary, 0, "leading fields of the published MEX file header"},
    {395, ".MGF", "MGF", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {396, ".MHT", "MHT", NO_SIG, LAYOUT(layout_396), format_kind::binary, 0, "the fixed text that leads the format"},
    {397, ".MIDI", "MIDI file", SIG("\x4d\x54\x68\x64", 0), LAYOUT(layout_397), format_kind::binary, 1, "leading fields of the published MIDI file header"},
    {398, ".MKA", "MKA file", SIG("\x1a\x45\xdf\xa3", 0), NO_LAYOUT, format_kind::binary, 0, "magic-only"},
    {399, ".MKV", "MKV", SIG("\x1a\x45\xdf\xa3", 0), NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {400, ".MLX", "MLX", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_400), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {401, ".MM", "MM file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {402, ".MML", "MML", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {403, ".MNT", "MNT file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {404, ".MO", "MO file", SIG("\xde\x12\x04\x95", 0), LAYOUT(layout_404), format_kind::binary, 0, "leading fields of the published MO file header"},
    {405, ".MOBI", "Mobi", SIG("\x4d\x4f\x42\x49", 64), LAYOUT(layout_405), format_kind::binary, 0, "leading fields of the published Mobi header, first 21 fields"},
    {406, ".MOD", "MOD file", SIG("\x4d\x2e\x4b\x2e", 1080), LAYOUT(layout_406), format_kind::binary, 1, "leading fields of the published MOD file header, first 7 fields"},
    {407, ".MODULES", "MODULES file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {408, ".MOE", "MOE file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {409, ".MOL", "MOL file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {410, ".MOL2", "Mol2", NO_SIG, LAYOUT(layout_410), format_kind::binary, 0, "the fixed text that leads the format"},
    {411, ".MOP", "Mop", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {412, ".MOV", "QuickTime MOV video", SIG("\x66\x74\x79\x70\x71\x74\x20\x20", 4), LAYOUT(layout_412), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {413, ".MP2", "MP2", SIG("\xff\xfd", 0), LAYOUT(layout_413), format_kind::binary, 0, "leading fields of the published MP2 header"},
    {414, ".MP3", "MP3 audio (ID3v2)", SIG("\x49\x44\x33", 0), LAYOUT(layout_414), format_kind::binary, 0, "leading fields of the published MP3 audio (ID3v2) header"},
    {415, ".MP4", "MP4 video", SIG("\x66\x74\x79\x70", 4), LAYOUT(layout_415), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {416, ".MPA", "MPA file", SIG("\xff\xfb", 0), LAYOUT(layout_416), format_kind::binary, 0, "leading fields of the published MPA file header"},
    {417, ".MPC", "MPC", SIG("\x4d\x50\x43\x4b", 0), LAYOUT(layout_417), format_kind::binary, 0, "leading fields of the published MPC header"},
    {418, ".MPD", "MPD", NO_SIG, LAYOUT(layout_418), format_kind::binary, 0, "the fixed text that leads the format"},
    {419, ".MPEG", "MPEG file", SIG("\x00\x00\x01\xba", 0), LAYOUT(layout_419), format_kind::binary, 0, "leading fields of the published MPEG file header"},
    {420, ".MPG", "Mpg", SIG("\x00\x00\x01\xba", 0), LAYOUT(layout_420), format_kind::binary, 1, "leading fields of the published Mpg header"},
    {421, ".MPS", "MPS", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {422, ".MR", "MR file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {423, ".MRSH", "MRSH file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {424, ".MSAV", "MSAV file", NO_SIG, LAYOUT(layout_424), format_kind::binary, 0, "leading fields of the published MSAV file header, first 1 fields"},
    {425, ".MSC", "MSC", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {426, ".MSCH", "MSCH", SIG("\x6d\x73\x63\x68", 0), LAYOUT(layout_426), format_kind::binary, 0, "leading fields of the published MSCH header"},
    {427, ".MSCZ", "MSCZ file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_427), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {428, ".MSDL", "MSDL", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {429, ".MSF", "MSF", NO_SIG, LAYOUT(layout_429), format_kind::binary, 0, "the fixed text that leads the format"},
    {430, ".MSI", "Msi Property", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_430), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {431, ".MSO", "MSO file", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_431), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {432, ".MSSTYLES", "MS Styles", SIG("\x4d\x5a", 0), LAYOUT(layout_432), format_kind::binary, 0, "leading fields of the DOS MZ executable header"},
    {433, ".MSU", "MSU", SIG("\x4d\x53\x43\x46", 0), LAYOUT(layout_433), format_kind::binary, 0, "leading fields of the published MSU header"},
    {434, ".MTS", "MTS file", NO_SIG, LAYOUT(layout_434), format_kind::binary, 0, "leading fields of the published MTS file header"},
    {435, ".MUP", "Mup File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {436, ".MX", "MXF", SIG("\x06\x0e\x2b\x34\x02\x05\x01\x01\x0d\x01\x02\x01\x01\x02\x04\x00", 0), LAYOUT(layout_436), format_kind::binary, 1, "leading fields of the published MXF header"},
    {437, ".MXF", "MXF", SIG("\x06\x0e\x2b\x34\x02\x05\x01\x01\x0d\x01\x02\x01\x01\x02\x04\x00", 0), LAYOUT(layout_437), format_kind::binary, 1, "leading fields of the published MXF header"},
    {438, ".MYD", "MYD file", SIG("\x52\x45\x4d", 0), NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {439, ".MYI", "MYI file", SIG("\xfe\xfe\x07\x01", 0), LAYOUT(layout_439), format_kind::binary, 1, "leading fields of the published MYI file header, first 8 fields"},
    {440, ".NB", "NB File", NO_SIG, LAYOUT(layout_440), format_kind::binary, 0, "the fixed text that leads the format"},
    {441, ".NC", "Net CDF", SIG("\x43\x44\x46", 0), LAYOUT(layout_441), format_kind::binary, 1, "leading fields of the published Net CDF header"},
    {442, ".NCD", "NCD", SIG("\x43\x44\x46", 0), LAYOUT(layout_442), format_kind::binary, 1, "leading fields of the published NCD header"},
    {443, ".NDK", "NDK", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {444, ".NDS", "NDS", NO_SIG, LAYOUT(layout_444), format_kind::binary, 0, "leading fields of the published NDS header, first 33 fields"},
    {445, ".NEF", "Nef", SIG("\x49\x49\x2a\x00", 0), LAYOUT(layout_445), format_kind::binary, 1, "leading fields of the TIFF header and first IFD (TIFF 6.0)"},
    {446, ".NEO", "NEO file", NO_SIG, LAYOUT(layout_446), format_kind::binary, 1, "leading fields of the published NEO file header, first 8 fields"},
    {447, ".NET", "NET file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {448, ".NEU", "NEU file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {449, ".NEX", "NEX file", NO_SIG, LAYOUT(layout_449), format_kind::binary, 0, "the fixed text that leads the format"},
    {450, ".NF", "NF", SIG("\x23\x21\x2f\x75\x73\x72\x2f\x62\x69\x6e\x2f\x65\x6e\x76\x20\x6e\x65\x78\x74\x66\x6c\x6f\x77", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {451, ".NFO", "NFO file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {452, ".NIM", "NIM", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {453, ".NMF", "NMF file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {454, ".NOFF", "NOFF", NO_SIG, LAYOUT(layout_454), format_kind::binary, 0, "leading fields of the published NOFF header"},
    {455, ".NPR", "NPR file", SIG("\x3c\x3f\x78\x6d\x6c", 0), LAYOUT(layout_455), format_kind::binary, 0, "leading fields of the XML declaration"},
    {456, ".NRO", "NRO file", NO_SIG, LAYOUT(layout_456), format_kind::binary, 0, "leading fields of the published NRO file header"},
    {457, ".NRW", "NRW", SIG("\x49\x49\x2a\x00", 0), LAYOUT(layout_457), format_kind::binary, 1, "leading fields of the TIFF header and first IFD (TIFF 6.0)"},
    {458, ".NRX", "NRX file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {459, ".NS1", "NS1 file", SIG("\x4e\x65\x74\x53", 0), LAYOUT(layout_459), format_kind::binary, 0, "leading fields of the published NS1 file header"},
    {460, ".NSA", "NSA file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {461, ".NSF", "NSF", SIG("\x4e\x45\x53\x4d\x1a", 0), LAYOUT(layout_461), format_kind::binary, 0, "leading fields of the published NSF header"},
    {462, ".NSV", "NSV file", SIG("\x4e\x53\x56\x66", 0), LAYOUT(layout_462), format_kind::binary, 0, "leading fields of the published NSV file header"},
    {463, ".NUMBERS", "NUMBERS file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_463), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {464, ".NWD", "NWD file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {465, ".NWF", "NWF", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {466, ".NXS", "NXS file", NO_SIG, LAYOUT(layout_466), format_kind::binary, 0, "leading fields of the published NXS file header"},
    {467, ".O", "O file", SIG("\x7f\x45\x4c\x46", 0), LAYOUT(layout_467), format_kind::binary, 0, "leading fields of the ELF file header (System V ABI)"},
    {468, ".OBJ", "OBJ", SIG("\x7f\x45\x4c\x46", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {469, ".OBS", "Obs File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {470, ".OCX", "OCX", SIG("\x4d\x5a", 0), LAYOUT(layout_470), format_kind::binary, 0, "leading fields of the DOS MZ executable header"},
    {471, ".ODB", "ODB file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_471), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {472, ".ODF", "ODF Metadata", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {473, ".ODG", "ODG file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_473), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {474, ".ODP", "ODP", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {475, ".ODS", "ODS file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_475), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {476, ".ODT", "ODT", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {477, ".OFF", "OFF file", NO_SIG, LAYOUT(layout_477), format_kind::binary, 0, "the fixed text that leads the format"},
    {478, ".OGA", "OGA file", SIG("\x4f\x67\x67\x53", 0), LAYOUT(layout_478), format_kind::binary, 0, "leading fields of the Ogg page header (RFC 3533)"},
    {479, ".OGG", "OGG file", SIG("\x4f\x67\x67\x53", 0), LAYOUT(layout_479), format_kind::binary, 0, "leading fields of the Ogg page header (RFC 3533)"},
    {480, ".OGV", "OGV", SIG("\x4f\x67\x67\x53", 0), LAYOUT(layout_480), format_kind::binary, 0, "leading fields of the Ogg page header (RFC 3533)"},
    {481, ".OGX", "OGX", SIG("\x4f\x67\x67\x53", 0), LAYOUT(layout_481), format_kind::binary, 0, "leading fields of the Ogg page header (RFC 3533)"},
    {482, ".OPUS", "Opus audio (Ogg)", SIG("\x4f\x67\x67\x53", 0), LAYOUT(layout_482), format_kind::binary, 0, "leading fields of the Ogg page header (RFC 3533)"},
    {483, ".ORG", "ORG file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {484, ".OSB", "Osb", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {485, ".OSC", "OSB file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {486, ".OSK", "OSK file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_486), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {487, ".OSM", "OSM File", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {488, ".OSR", "OSR", NO_SIG, LAYOUT(layout_488), format_kind::binary, 0, "leading fields of the published OSR header"},
    {489, ".OST", "OST file", SIG("\x21\x42\x44\x4e", 0), LAYOUT(layout_489), format_kind::binary, 0, "leading fields of the published OST file header"},
    {490, ".OSU", "OSU file", SIG("\x6f\x73\x75\x20\x66\x69\x6c\x65\x20\x66\x6f\x72\x6d\x61\x74\x20\x76", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {491, ".OSZ", "OSZ", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_491), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {492, ".OTB", "OTB file", NO_SIG, LAYOUT(layout_492), format_kind::binary, 0, "leading fields of the published OTB file header, first 3 fields"},
    {493, ".OTF", "OpenType font", SIG("\x4f\x54\x54\x4f", 0), LAYOUT(layout_493), format_kind::binary, 1, "leading fields of the published OpenType font header, first 24 fields"},
    {494, ".OTG", "OTG", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_494), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {495, ".OTL", "OTL file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {496, ".OTP", "OTP", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {497, ".OTS", "Ots", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_497), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {498, ".OTT", "OTT", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_498), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {499, ".OV2", "OV2 file", NO_SIG, LAYOUT(layout_499), format_kind::binary, 0, "leading fields of the published OV2 file header"},
    {500, ".OWL", "Owl File", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {501, ".OXT", "OXT", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {502, ".P", "P file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {503, ".P10", "P10 file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {504, ".P12", "P12", NO_SIG, LAYOUT(layout_504), format_kind::binary, 0, "leading fields of the published P12 header"},
    {505, ".P8", "P8 file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {506, ".PACK", "Pack", SIG("\x50\x41\x43\x4b\x00\x00\x00\x02", 0), LAYOUT(layout_506), format_kind::binary, 0, "leading fields of the published Pack header"},
    {507, ".PAGES", "Pages", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_507), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {508, ".PAK", "PAK file", NO_SIG, LAYOUT(layout_508), format_kind::binary, 0, "leading fields of the published PAK file header"},
    {509, ".PAL", "Pal", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_509), format_kind::binary, 1, "leading fields of the RIFF chunk headers"},
    {510, ".PAM", "Pam", SIG("\x50\x37\x0a", 0), LAYOUT(layout_510), format_kind::binary, 0, "leading fields of the published Pam header"},
    {511, ".PAPA", "PAPA file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {512, ".PAR", "Par File", SIG("\x50\x41\x52\x00\x00\x00\x00\x00\x00\x00\x01", 0), LAYOUT(layout_512), format_kind::binary, 0, "leading fields of the published Par File header, first 6 fields"},
    {513, ".PAR2", "Par2", SIG("\x50\x41\x52\x32\x00\x50\x4b\x54", 0), LAYOUT(layout_513), format_kind::binary, 0, "leading fields of the published Par2 header"},
    {514, ".PARAMS", "PARAMS file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {515, ".PAS", "Pas File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {516, ".PAX", "PAX file", NO_SIG, LAYOUT(layout_516), format_kind::binary, 0, "leading fields of the published PAX file header"},
    {517, ".PBLIB", "PBLIB file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {518, ".PBM", "PBM", SIG("\x50\x31", 0), NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {519, ".PBO", "PBO file", NO_SIG, LAYOUT(layout_519), format_kind::binary, 0, "leading fields of the published PBO file header"},
    {520, ".PBO", "PBO file", NO_SIG, LAYOUT(layout_520), format_kind::binary, 0, "leading fields of the published PBO file header"},
    {521, ".PCD", "PCL", NO_SIG, LAYOUT(layout_521), format_kind::binary, 0, "leading fields of the published PCL header"},
    {522, ".PCS", "PCS file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    // Manufacturer byte 0x0A and version 5, which every PC Paintbrush 3.0 and later writer uses.
    {523, ".PCX", "PCX file", SIG("\x0a\x05", 0), LAYOUT(layout_523), format_kind::binary, 0, "leading fields of the published PCX file header"},
    {524, ".PDB", "PDB", NO_SIG, LAYOUT(layout_524), format_kind::binary, 0, "leading fields of the published PDB header"},
    {525, ".PDE", "Pde File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {526, ".PDF", "PDF document", SIG("\x25\x50\x44\x46", 0), LAYOUT(layout_526), format_kind::binary, 0, "leading fields of the published PDF document header"},
    {527, ".PDI", "PDI file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {528, ".PDM", "PDM file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {529, ".PDN", "PDN", SIG("\x50\x44\x4e\x33", 0), LAYOUT(layout_529), format_kind::binary, 0, "leading fields of the published PDN header"},
    {530, ".PDS", "PDS", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {531, ".PEM", "Pem", NO_SIG, LAYOUT(layout_531), format_kind::binary, 0, "the fixed text that leads the format"},
    {532, ".PET", "PET file", SIG("\x1f\x8b", 0), LAYOUT(layout_532), format_kind::binary, 0, "leading fields of the gzip member header (RFC 1952)"},
    {533, ".PFA", "PFA Manager", NO_SIG, LAYOUT(layout_533), format_kind::binary, 0, "the fixed text that leads the format"},
    {534, ".PFAM", "PFAM file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {535, ".PFB", "PFB", SIG("\x80\x01", 0), LAYOUT(layout_535), format_kind::binary, 0, "leading fields of the published PFB header"},
    {536, ".PFC", "Pfc", SIG("\x52\x53\x00\x00", 0), NO_LAYOUT, format_kind::binary, 0, "magic-only"},
    {537, ".PFM", "PFM", NO_SIG, LAYOUT(layout_537), format_kind::binary, 0, "leading fields of the published PFM header"},
    {538, ".PFX", "PFX file", NO_SIG, LAYOUT(layout_538), format_kind::binary, 0, "leading fields of the published PFX file header, first 1 fields"},
    {539, ".PGN", "PGN file", NO_SIG, LAYOUT(layout_539), format_kind::binary, 0, "the fixed text that leads the format"},
    {540, ".PHF", "PHF", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {541, ".PHN", "PHN file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {542, ".PHP", "PHP file", NO_SIG, LAYOUT(layout_542), format_kind::binary, 0, "the fixed text that leads the format"},
    {543, ".PHP3", "PHP3File", NO_SIG, LAYOUT(layout_543), format_kind::binary, 0, "the fixed text that leads the format"},
    {544, ".PHP4", "PHP4 file", NO_SIG, LAYOUT(layout_544), format_kind::binary, 0, "the fixed text that leads the format"},
    {545, ".PHR", "PHR", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {546, ".PHY", "PHY", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {547, ".PHZ", "PHZ file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {548, ".PI2", "PI2", SIG("\x00\x01\x00\x00", 0), LAYOUT(layout_548), format_kind::binary, 1, "leading fields of the published PI2 header"},
    {549, ".PIE", "Pie File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {550, ".PIR", "Pir", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {551, ".PIT", "PIT file", SIG("\x50\x4d\x61\x67", 0), LAYOUT(layout_551), format_kind::binary, 0, "leading fields of the published PIT file header"},
    {552, ".PK3", "PK3", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_552), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {553, ".PKA", "PKA", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {554, ".PKG", "PKG file", SIG("\x7f\x50\x4b\x47", 0), LAYOUT(layout_554), format_kind::binary, 1, "leading fields of the published PKG file header"},
    {555, ".PKL", "Pkl Handler Cpp", SIG("\x80\x04\x95", 0), LAYOUT(layout_555), format_kind::binary, 0, "leading fields of the published Pkl Handler Cpp header"},
    {556, ".PL", "PL file", NO_SIG, LAYOUT(layout_556), format_kind::binary, 0, "the fixed text that leads the format"},
    {557, ".PLANET", "Planet", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {559, ".PLR", "Plr", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {560, ".PLS", "PLS", NO_SIG, LAYOUT(layout_560), format_kind::binary, 0, "the fixed text that leads the format"},
    {561, ".PM", "PM file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {562, ".PMA", "PMA", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {563, ".PMP", "PMP file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_563), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {564, ".PNG", "PNG image", SIG("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a", 0), LAYOUT(layout_564), format_kind::binary, 1, "leading fields of the published PNG image header"},
    {565, ".POM", "Pom", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {566, ".PEG", "PEG", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {567, ".PPSX", "PPSX", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {568, ".PPTX", "PPTX", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {569, ".PRJ", "Prj", NO_SIG, LAYOUT(layout_569), format_kind::binary, 0, "the fixed text that leads the format"},
    {570, ".PROPERTIES", "Properties", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {571, ".PROTO", "Proto", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {572, ".PRP", "PRP", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {573, ".PS", "PS File", SIG("\x25\x21\x50\x53", 0), LAYOUT(layout_573), format_kind::binary, 0, "leading fields of the published PS File header"},
    {574, ".PS1", "PS1", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {575, ".PSD", "Photoshop PSD image", SIG("\x38\x42\x50\x53", 0), LAYOUT(layout_575), format_kind::binary, 1, "leading fields of the published Photoshop PSD image header"},
    {576, ".PSDC", "PSDC", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {577, ".PSM1", "PSM1", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {578, ".PSPPALETTE", "PSPPALETTE file", NO_SIG, LAYOUT(layout_578), format_kind::binary, 0, "leading fields of the published PSPPALETTE file header"},
    {579, ".PST", "Pst", SIG("\x21\x42\x44\x4e", 0), LAYOUT(layout_579), format_kind::binary, 0, "leading fields of the published Pst header"},
    {580, ".PTF", "PTF file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {581, ".PTS", "PTS file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {582, ".PTX", "PTX", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {583, ".PUB", "Pub File", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_583), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {584, ".PUP", "Pup", NO_SIG, LAYOUT(layout_584), format_kind::binary, 0, "leading fields of the published Pup header"},
    {585, ".PY", "PY file", NO_SIG, LAYOUT(layout_585), format_kind::binary, 0, "the fixed text that leads the format"},
    {586, ".QFX", "QFX", NO_SIG, LAYOUT(layout_586), format_kind::binary, 0, "the fixed text that leads the format"},
    {587, ".QIF", "QIF file", NO_SIG, LAYOUT(layout_587), format_kind::binary, 0, "the fixed text that leads the format"},
    {588, ".QLC", "QLC", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {589, ".QOI", "QOI file", SIG("\x71\x6f\x69\x66", 0), LAYOUT(layout_589), format_kind::binary, 0, "leading fields of the published QOI file header, first 2 fields"},
    {590, ".QSS", "QSS", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {591, ".QT", "QT file", SIG("\x66\x74\x79\x70\x71\x74\x20\x20", 4), LAYOUT(layout_591), format_kind::binary, 1, "leading fields of the ISO base media file type box (ISO/IEC 14496-12)"},
    {592, ".QTVR", "QTVR", NO_SIG, LAYOUT(layout_592), format_kind::binary, 0, "leading fields of the published QTVR header"},
    {593, ".R", "R file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {594, ".ROO", "ROO file", SIG("\x52\x61\x72\x21\x1a\x07\x00", 0), LAYOUT(layout_594), format_kind::binary, 0, "leading fields of the RAR 4 marker and archive header"},
    {595, ".R01", "R01", SIG("\x52\x61\x72\x21\x1a\x07\x00", 0), LAYOUT(layout_595), format_kind::binary, 0, "leading fields of the RAR 4 marker and archive header"},
    {596, ".R2D", "R2D file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {597, ".R3D", "R3D", SIG("\x52\x45\x44\x32", 4), LAYOUT(layout_597), format_kind::binary, 0, "leading fields of the published R3D header, first 2 fields"},
    {598, ".R8P", "R8P file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {599, ".RAD", "RAD", SIG("\x52\x41\x44\x20\x62\x79\x20\x52\x45\x41\x4c\x69\x54\x59", 0), LAYOUT(layout_599), format_kind::binary, 0, "leading fields of the published RAD header, first 1 fields"},
    {600, ".RAL", "RAL file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {601, ".RAM", "RAM", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {602, ".RAP", "RAP file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {603, ".RAR", "RAR archive", SIG("\x52\x61\x72\x21\x1a\x07\x00", 0), LAYOUT(layout_603), format_kind::binary, 0, "leading fields of the RAR 4 marker and archive header"},
    {604, ".RAS", "RAS file", SIG("\x59\xa6\x6a\x95", 0), LAYOUT(layout_604), format_kind::binary, 1, "leading fields of the published RAS file header"},
    {605, ".RB", "RB file", NO_SIG, LAYOUT(layout_605), format_kind::binary, 0, "the fixed text that leads the format"},
    {606, ".RBXL", "RBXL", SIG("\x3c\x72\x6f\x62\x6c\x6f\x78\x21\x89\xff", 0), LAYOUT(layout_606), format_kind::binary, 0, "leading fields of the published RBXL header"},
    {607, ".RC", "RC File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {608, ".RDP", "RDP file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {609, ".RDS", "RDS", SIG("\x1f\x8b", 0), LAYOUT(layout_609), format_kind::binary, 1, "leading fields of the gzip member header (RFC 1952)"},
    {610, ".RES", "RES file", NO_SIG, LAYOUT(layout_610), format_kind::binary, 0, "leading fields of the published RES file header"},
    {611, ".REX", "REX file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {612, ".REXX", "REXX file", SIG("\x23\x21\x40\x4f\x4f\x52\x45\x58\x58\x5f\x53\x48\x45\x42\x41\x4e\x47\x5f\x50\x52\x4f\x47\x52\x41\x4d\x40", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {613, ".RKT", "RKT File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {614, ".RM", "RM", SIG("\x2e\x52\x4d\x46", 0), LAYOUT(layout_614), format_kind::binary, 1, "leading fields of the published RM header"},
    {615, ".RMD", "RMD", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {616, ".RMVB", "RMVB", SIG("\x2e\x52\x4d\x46", 0), LAYOUT(layout_616), format_kind::binary, 1, "leading fields of the published RMVB header"},
    {617, ".ROB", "Property", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {618, ".ROL", "ROL", NO_SIG, LAYOUT(layout_618), format_kind::binary, 0, "leading fields of the published ROL header"},
    {619, ".RPM", "RPM file", SIG("\xed\xab\xee\xdb", 0), LAYOUT(layout_619), format_kind::binary, 1, "leading fields of the published RPM file header, first 9 fields"},
    {620, ".RS", "RS file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {621, ".RSA", "RSA file", NO_SIG, LAYOUT(layout_621), format_kind::binary, 0, "leading fields of the published RSA file header, first 1 fields"},
    {622, ".RSL", "RSL File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {623, ".RSLF", "RSLF file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {624, ".RSLS", "RSLS", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {625, ".RSM", "RSM", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {626, ".RST", "RST file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {627, ".RTF", "Rtf", SIG("\x7b\x5c\x72\x74\x66", 0), LAYOUT(layout_627), format_kind::binary, 0, "leading fields of the published Rtf header"},
    {628, ".RUA", "RUA file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {629, ".RUN", "Run File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {630, ".S", "S file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {631, ".S3M", "S3M", SIG("\x53\x43\x52\x4d", 44), LAYOUT(layout_631), format_kind::binary, 0, "leading fields of the published S3M header"},
    {632, ".S7I", "S7I", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {633, ".SAIF", "SAIF", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {634, ".SASS", "SASS file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {635, ".SAT", "Sat File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {636, ".SAV", "SAV file", SIG("\x24\x46\x4c\x32\x40\x28\x23\x29\x20\x53\x50\x53\x53\x20\x44\x41\x54\x41\x20\x46\x49\x4c\x45", 0), LAYOUT(layout_636), format_kind::binary, 0, "leading fields of the published SAV file header"},
    {637, ".SB", "SB file", SIG("\x53\x63\x72\x61\x74\x63\x68\x56\x30\x32", 0), LAYOUT(layout_637), format_kind::binary, 0, "leading fields of the published SB file header"},
    {638, ".SB2", "SB2 file", NO_SIG, LAYOUT(layout_638), format_kind::binary, 0, "leading fields of the published SB2 file header"},
    {639, ".SB3", "SB3", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_639), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {640, ".SBH", "SBH", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {641, ".SBV", "SBV file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {642, ".SBX", "SBX file", NO_SIG, LAYOUT(layout_642), format_kind::binary, 0, "leading fields of the published SBX file header"},
    {643, ".SCALA", "SCALA file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {644, ".SCM", "SCM file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {645, ".SCR", "SCR file", NO_SIG, NO_LAYOUT, format_kind::binary, 0, "magic-only"},
    {646, ".SCSS", "Scss", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {647, ".SD7", "SD7 file", SIG("\x37\x7a\xbc\xaf\x27\x1c", 0), LAYOUT(layout_647), format_kind::binary, 0, "leading fields of the published SD7 file header"},
    {648, ".SDF", "SDF file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {649, ".SDNN", "properties", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {650, ".SDS", "SDS", SIG("\xf0\x7e", 0), LAYOUT(layout_650), format_kind::binary, 0, "leading fields of the published SDS header, first 5 fields"},
    {651, ".SDTS", "SDTS", NO_SIG, LAYOUT(layout_651), format_kind::binary, 0, "leading fields of the published SDTS header, first 11 fields"},
    {652, ".SEC", "SEC file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {653, ".SED", "Property", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {654, ".SEQ", "SEQ file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {655, ".SERIES", "SERIES file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {656, ".SF", "SF file", NO_SIG, LAYOUT(layout_656), format_kind::binary, 1, "leading fields of the published SF file header"},
    {657, ".SFB", "SFB", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {658, ".SFH", "SFH file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {659, ".SFX", "SFX file", SIG("\x4d\x5a", 0), LAYOUT(layout_659), format_kind::binary, 0, "leading fields of the DOS MZ executable header"},
    {660, ".SH", "SH file", NO_SIG, LAYOUT(layout_660), format_kind::binary, 0, "the fixed text that leads the format"},
    {661, ".SHAR", "File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {662, ".SHTM", "SHTM file", NO_SIG, LAYOUT(layout_662), format_kind::binary, 0, "the fixed text that leads the format"},
    {663, ".SHTML", "SHTML file", NO_SIG, LAYOUT(layout_663), format_kind::binary, 0, "the fixed text that leads the format"},
    {664, ".SHX", "SHX file", NO_SIG, LAYOUT(layout_664), format_kind::binary, 0, "leading fields of the published SHX file header, first 11 fields"},
    {665, ".SIC", "SIC file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {666, ".SIG", "SIG file", NO_SIG, LAYOUT(layout_666), format_kind::binary, 0, "leading fields of the published SIG file header, first 5 fields"},
    {667, ".SL", "SL file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {668, ".SLDASM", "Sldasm", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_668), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {669, ".SLDPART", "SLDPART file", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_669), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {670, ".SM", "SM", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {671, ".SMCLVL", "SMCLVL file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {672, ".SMK", "SMK", SIG("\x53\x4d\x4b\x32", 0), LAYOUT(layout_672), format_kind::binary, 0, "leading fields of the published SMK header, first 25 fields"},
    {673, ".SNO", "SNO", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {674, ".SO", "SO File", SIG("\x7f\x45\x4c\x46", 0), LAYOUT(layout_674), format_kind::binary, 0, "leading fields of the ELF file header (System V ABI)"},
    {675, ".SPF", "SPF", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {676, ".SPIFF", "Spiff", SIG("\xff\xd8\xff\xe8", 0), LAYOUT(layout_676), format_kind::binary, 1, "leading fields of the published Spiff header"},
    {677, ".SPIN", "Spin File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {678, ".SPS", "SPS", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {679, ".SPT", "SPT", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {680, ".SPV", "SPV file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_680), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {681, ".SPX", "SPX file", SIG("\x4f\x67\x67\x53", 0), LAYOUT(layout_681), format_kind::binary, 0, "leading fields of the Ogg page header (RFC 3533)"},
    {682, ".SPZ", "SPZ", NO_SIG, LAYOUT(layout_682), format_kind::binary, 0, "leading fields of the published SPZ header"},
    {683, ".SQL", "SQL File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {684, ".SRT", "SRT", NO_SIG, LAYOUT(layout_684), format_kind::binary, 0, "the fixed text that leads the format"},
    {685, ".SRX", "SRX", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {686, ".SSC", "SSC", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {687, ".ST", "ST", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {688, ".STC", "STC", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {689, ".STD", "STD file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {690, ".STEP", "Step", SIG("\x49\x53\x4f\x2d\x31\x30\x33\x30\x33\x2d\x32\x31\x3b", 0), LAYOUT(layout_690), format_kind::binary, 0, "leading fields of the published Step header"},
    {691, ".STI", "STI file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {692, ".STK", "STK file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {694, ".STM", "STM file", NO_SIG, LAYOUT(layout_694), format_kind::binary, 0, "leading fields of the published STM file header, first 5 fields"},
    {695, ".STO", "STO file", NO_SIG, LAYOUT(layout_695), format_kind::binary, 0, "no published structure; the fields are a free choice"},
    {696, ".STO", "STO file", SIG("\x53\x54\x4f\x52", 0), LAYOUT(layout_696), format_kind::binary, 0, "no published structure; the fields are a free choice"},
    {697, ".STP", "Stp", NO_SIG, LAYOUT(layout_697), format_kind::binary, 0, "the fixed text that leads the format"},
    {698, ".STW", "STW file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_698), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {699, ".STX", "STX file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {700, ".SUR", "SUR", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {701, ".SVC", "SVC", NO_SIG, LAYOUT(layout_701), format_kind::binary, 0, "the fixed text that leads the format"},
    {702, ".SVELTE", "Svelte File", NO_SIG, LAYOUT(layout_702), format_kind::binary, 0, "the fixed text that leads the format"},
    {704, ".SWF", "SWF Flash", SIG("\x46\x57\x53", 0), LAYOUT(layout_704), format_kind::binary, 0, "leading fields of the published SWF Flash header"},
    {705, ".SWG", "SWG file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {706, ".SWIFT", "SWIFT file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {707, ".SWM", "SWM file", NO_SIG, LAYOUT(layout_707), format_kind::binary, 0, "leading fields of the published SWM file header"},
    {708, ".SXC", "SXC", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {709, ".SXD", "SXD file", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_709), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {710, ".SXG", "SXG", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_710), format_kind::binary, 1, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {711, ".SXI", "SXI", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {712, ".SXM", "SXM", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_712), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {713, ".SXP", "SXP", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {714, ".SXW", "SXW", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {715, ".SYLK", "Sylk", NO_SIG, LAYOUT(layout_715), format_kind::binary, 0, "leading fields of the published Sylk header"},
    {716, ".SYMBOLICLINK", "Symbolic Link", NO_SIG, LAYOUT(layout_716), format_kind::binary, 0, "the fixed text that leads the format"},
    {717, ".TAK", "Tak", SIG("\x74\x42\x61\x4b", 0), NO_LAYOUT, format_kind::binary, 0, "magic-only"},
    {718, ".TAR", "tar archive", SIG("\x75\x73\x74\x61\x72", 257), LAYOUT(layout_718), format_kind::binary, 0, "leading fields of the POSIX ustar header"},
    {719, ".TAZ", "TAZ", SIG("\x1f\x9d\x90", 0), LAYOUT(layout_719), format_kind::binary, 0, "leading fields of the published TAZ header, first 1 fields"},
    {720, ".TB2", "TB2 file", SIG("\x42\x5a\x68", 0), LAYOUT(layout_720), format_kind::binary, 0, "leading fields of the published TB2 file header"},
    {721, ".TBZ", "TBZ", NO_SIG, LAYOUT(layout_721), format_kind::binary, 0, "leading fields of the published TBZ header"},
    {722, ".TBZ2", "TBZ2 file", SIG("\x42\x5a\x68", 0), LAYOUT(layout_722), format_kind::binary, 0, "leading fields of the published TBZ2 file header"},
    {723, ".TC", "TC", SIG("\x4d\x5a", 0), LAYOUT(layout_723), format_kind::binary, 0, "leading fields of the DOS MZ executable header"},
    {724, ".TER", "TER file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {725, ".TGA", "TGA", SIG("\x00\x00\x02\x00", 0), LAYOUT(layout_725), format_kind::binary, 0, "leading fields of the published TGA header"},
    {726, ".TGT", "TGT", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {727, ".TGZ", "TGZ file", SIG("\x1f\x8b", 0), LAYOUT(layout_727), format_kind::binary, 0, "leading fields of the gzip member header (RFC 1952)"},
    {728, ".THM", "THM file", NO_SIG, LAYOUT(layout_728), format_kind::binary, 1, "leading fields of the published THM file header"},
    {729, ".TIF", "Tiff", SIG("\x49\x49\x2a\x00", 0), LAYOUT(layout_729), format_kind::binary, 0, "leading fields of the TIFF header and first IFD (TIFF 6.0)"},
    {730, ".TIFF", "TIFF image", SIG("\x49\x49\x2a\x00", 0), LAYOUT(layout_730), format_kind::binary, 0, "leading fields of the TIFF header and first IFD (TIFF 6.0)"},
    {731, ".TLB", "TLB", SIG("\x4d\x5a", 0), LAYOUT(layout_731), format_kind::binary, 0, "leading fields of the DOS MZ executable header"},
    {732, ".TLZ", "TLZ file", SIG("\x4c\x5a\x49\x50", 0), LAYOUT(layout_732), format_kind::binary, 0, "leading fields of the published TLZ file header"},
    {733, ".TMP", "Tmp File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {734, ".TORRENT", "Torrent", SIG("\x64\x38\x3a\x61\x6e\x6e\x6f\x75\x6e\x63\x65", 0), LAYOUT(layout_734), format_kind::binary, 0, "leading fields of the published Torrent header"},
    {735, ".TQL", "TQL File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {736, ".TS", "TS File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {737, ".TSCN", "TSCN", NO_SIG, LAYOUT(layout_737), format_kind::binary, 0, "the fixed text that leads the format"},
    {738, ".TSV", "Tsv", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {739, ".TTC", "TTC File", SIG("\x74\x74\x63\x66\x00\x01", 0), LAYOUT(layout_739), format_kind::binary, 1, "leading fields of the published TTC File header"},
    {740, ".TTF", "TrueType font", SIG("\x00\x01\x00\x00", 0), LAYOUT(layout_740), format_kind::binary, 1, "leading fields of the published TrueType font header"},
    {741, ".TWB", "TWB file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {742, ".TXT", "Txt File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {743, ".TXZ", "TXZ", SIG("\xfd\x37\x7a\x58\x5a\x00", 0), LAYOUT(layout_743), format_kind::binary, 0, "leading fields of the published TXZ header"},
    {744, ".TZ2", "TZ2 file", NO_SIG, LAYOUT(layout_744), format_kind::binary, 0, "the fixed text that leads the format"},
    {745, ".TZST", "TZST", NO_SIG, LAYOUT(layout_745), format_kind::binary, 0, "leading fields of the published TZST header, first 1 fields"},
    {746, ".UI", "UI File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {747, ".UMP", "UMP", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {748, ".UNV", "UNV file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {749, ".UOS", "UOS", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {750, ".UOT", "UOT", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {751, ".UPD", "UPD file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {752, ".UPS", "UPS", SIG("\x55\x50\x53\x31", 0), LAYOUT(layout_752), format_kind::binary, 0, "leading fields of the published UPS header"},
    {753, ".URL", "URL", NO_SIG, LAYOUT(layout_753), format_kind::binary, 0, "the fixed text that leads the format"},
    {754, ".USDZ", "USDZ", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_754), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {755, ".UST", "UST", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {756, ".USTX", "USTX", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {757, ".UT", "UT file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {758, ".UXF", "UXF", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {759, ".V", "V file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {760, ".V3", "V3File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {761, ".V4P", "V4P", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {762, ".V64", "V64 file", SIG("\x37\x80\x40\x12", 0), LAYOUT(layout_762), format_kind::binary, 0, "leading fields of the published V64 file header"},
    {763, ".VB", "VB File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {764, ".VBOX", "VBOX File", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {765, ".VBOXEXTPACK", "V Box Ext Pack", SIG("\x1f\x8b", 0), LAYOUT(layout_765), format_kind::binary, 0, "leading fields of the gzip member header (RFC 1952)"},
    {766, ".VBPROJ", "VB Proj", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {767, ".VBR", "VBR", NO_SIG, LAYOUT(layout_767), format_kind::binary, 0, "leading fields of the published VBR header, first 21 fields"},
    {768, ".VBS", "VBS File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {769, ".VBX", "VBX file", SIG("\x4d\x5a", 0), LAYOUT(layout_769), format_kind::binary, 0, "leading fields of the DOS MZ executable header"},
    {770, ".VC", "VC File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {771, ".VC6", "VC6 file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {772, ".VCLS", "VCLS file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {773, ".VDA", "VDA", SIG("\x00\x00\x02\x00", 0), LAYOUT(layout_773), format_kind::binary, 0, "leading fields of the published VDA header"},
    {774, ".VDI", "VDI", SIG("\x3c\x3c\x3c\x20\x4f\x72\x61\x63\x6c\x65\x20\x56\x4d\x20\x56\x69\x72\x74\x75\x61\x6c\x42\x6f\x78\x20\x44\x69\x73\x6b\x20\x49\x6d\x61\x67\x65\x20\x3e\x3e\x3e", 0), LAYOUT(layout_774), format_kind::binary, 0, "leading fields of the published VDI header, first 25 fields"},
    {775, ".VDW", "VDW file", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_775), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {776, ".VDX", "VDX", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {777, ".VFD", "VFD", NO_SIG, LAYOUT(layout_777), format_kind::binary, 0, "leading fields of the published VFD header, first 19 fields"},
    {778, ".VI", "VI file", SIG("\x52\x53\x52\x43", 0), LAYOUT(layout_778), format_kind::binary, 0, "leading fields of the published VI file header"},
    {779, ".VCMZ", "VCMZ file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {780, ".VMDK", "VMDK", SIG("\x4b\x44\x4d\x56\x01\x00\x00", 0), LAYOUT(layout_780), format_kind::binary, 0, "leading fields of the published VMDK header"},
    {781, ".VMG", "VMG", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {782, ".VMX", "VMX", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {783, ".VOB", "VOB", SIG("\x00\x00\x01\xba", 0), LAYOUT(layout_783), format_kind::binary, 0, "leading fields of the published VOB header"},
    {784, ".VPK", "VPK", SIG("\x34\x12\xaa\x55", 0), LAYOUT(layout_784), format_kind::binary, 0, "leading fields of the published VPK header"},
    {785, ".VPM", "VPM", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {786, ".VPP", "VPP file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {787, ".VPR", "Vpr", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {788, ".VQM", "VQM", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {789, ".VRB", "VRB", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {790, ".VS", "VS File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {791, ".VSD", "VSD file", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_791), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {792, ".VSDX", "Vsdx", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {793, ".VSM", "VSM file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {794, ".VSQ", "VSQ file", SIG("\x4d\x54\x68\x64", 0), LAYOUT(layout_794), format_kind::binary, 1, "leading fields of the published VSQ file header"},
    {795, ".VSQX", "VSQX", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {796, ".VST", "VST file", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_796), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {797, ".VSTO", "VSTO file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {798, ".VSVNBAK", "VSVNBAK file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {799, ".VTF", "VTF", SIG("\x56\x54\x46\x00\x07", 0), LAYOUT(layout_799), format_kind::binary, 0, "leading fields of the published VTF header"},
    {800, ".VUE", "Vue File", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {801, ".VVVVVV", "VVVVVV file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {802, ".WAB", "WAB", SIG("\x9c\xcb\xcb\x8d\x13\x75\xd2\x11\x91\x58\x00\xc0\x4f\x79\x56\xa4", 0), NO_LAYOUT, format_kind::binary, 0, "magic-only"},
    {803, ".WAD", "WAD file", SIG("\x49\x57\x41\x44", 0), LAYOUT(layout_803), format_kind::binary, 0, "leading fields of the published WAD file header"},
    {804, ".WAV", "WAV audio", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_804), format_kind::binary, 0, "leading fields of the RIFF chunk headers"},
    {805, ".WEBM", "Web M", SIG("\x1a\x45\xdf\xa3", 0), NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {806, ".WIN", "WIN file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {807, ".WITNESS", "WITNESS file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {808, ".WK1", "properties", NO_SIG, LAYOUT(layout_808), format_kind::binary, 0, "leading fields of the published properties header"},
    {809, ".WK3", "WK3", SIG("\x00\x00\x1a\x00", 0), LAYOUT(layout_809), format_kind::binary, 0, "leading fields of the published WK3 header"},
    {810, ".WKS", "WKS", SIG("\x00\x00\x02\x00", 0), LAYOUT(layout_810), format_kind::binary, 0, "leading fields of the published WKS header"},
    {811, ".WL", "WL", SIG("\x44\x49\x43\x4d", 128), LAYOUT(layout_811), format_kind::binary, 0, "leading fields of the published WL header"},
    {812, ".WLMP", "WLMP", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {813, ".WLS", "WLS", SIG("\x23\x21\x2f\x75\x73\x72\x2f\x62\x69\x6e\x2f\x65\x6e\x76\x20\x77\x6f\x6c\x66\x72\x61\x6d\x73\x63\x72\x69\x70\x74", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {814, ".WMA", "WMA", SIG("\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c", 0), LAYOUT(layout_814), format_kind::binary, 0, "leading fields of the ASF header object"},
    {815, ".WMBD", "WMDB", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {816, ".WMF", "WMF", SIG("\xd7\xcd\xc6\x9a", 0), LAYOUT(layout_816), format_kind::binary, 0, "leading fields of the published WMF header, first 17 fields"},
    {817, ".WMV", "WMV", SIG("\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c", 0), LAYOUT(layout_817), format_kind::binary, 0, "leading fields of the ASF header object"},
    {818, ".WOS", "WOS", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {819, ".WPS", "WPS file", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_819), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {820, ".WS", "WS", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {821, ".WSC", "WSC File", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {822, ".WTX", "WTX", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {823, ".WUHB", "WUHB file", SIG("\x57\x55\x48\x42", 0), LAYOUT(layout_823), format_kind::binary, 0, "leading fields of the published WUHB file header"},
    {824, ".X", "X file", NO_SIG, LAYOUT(layout_824), format_kind::binary, 0, "leading fields of the published X file header"},
    {825, ".X3D", "X3D", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {826, ".XAR", "Xar", SIG("\x78\x61\x72\x21\x00\x1c\x00", 0), LAYOUT(layout_826), format_kind::binary, 1, "leading fields of the published Xar header"},
    {827, ".XRBL", "XBRL", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    // "gimp xcf " leads both forms: "gimp xcf file" (version 0) and "gimp xcf v001" onwards.
    {828, ".XCF", "XCF Handler Cpp", SIG("\x67\x69\x6d\x70\x20\x78\x63\x66\x20", 0), LAYOUT(layout_828), format_kind::binary, 1, "leading fields of the published XCF Handler Cpp header"},
    {829, ".XDM", "XDM file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {830, ".XE", "XE file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {831, ".XEX", "XEX", SIG("\x58\x45\x58\x32", 0), LAYOUT(layout_831), format_kind::binary, 1, "leading fields of the published XEX header"},
    {832, ".XLR", "XLR", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_832), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {833, ".XLS", "XLS Header", SIG("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 0), LAYOUT(layout_833), format_kind::binary, 0, "leading fields of the Compound File Binary header (MS-CFB)"},
    {834, ".XLSB", "Property", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_834), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {835, ".XLSM", "XLSM", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {836, ".XLSX", "XLSX", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_836), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {837, ".XM", "XM file", SIG("\x45\x78\x74\x65\x6e\x64\x65\x64\x20\x4d\x6f\x64\x75\x6c\x65\x3a\x20", 0), LAYOUT(layout_837), format_kind::binary, 0, "leading fields of the published XM file header, first 14 fields"},
    // No signature: Extensible Music Format files are practically never met, and the one that
    // stood here fitted only version 2.00.
    {838, ".XMF", "XMF", NO_SIG, LAYOUT(layout_838), format_kind::binary, 0, "leading fields of the published XMF header"},
    {839, ".XML", "XML", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {840, ".XP", "XP", SIG("\x1f\x8b", 0), LAYOUT(layout_840), format_kind::binary, 0, "leading fields of the gzip member header (RFC 1952)"},
    {841, ".XPL", "XPL", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {842, ".XPS", "XPS", SIG("\x50\x4b\x03\x04", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {843, ".XSD", "XSD", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {844, ".XSF", "XSF", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {845, ".XSL", "XSL", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {846, ".XSLT", "Xslt", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {847, ".XSN", "XSN file", NO_SIG, LAYOUT(layout_847), format_kind::binary, 0, "leading fields of the published XSN file header"},
    {848, ".XSPF", "XSPF file", SIG("\x3c\x3f\x78\x6d\x6c", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {849, ".XX", "XX File", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {850, ".XXE", "XXE file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {851, ".XXX", "XXX file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {852, ".XYZ", "XYZ file", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {853, ".XZ", "XZ archive", SIG("\xfd\x37\x7a\x58\x5a\x00", 0), LAYOUT(layout_853), format_kind::binary, 0, "leading fields of the published XZ archive header"},
    {854, ".Y", "Seg Y", NO_SIG, LAYOUT(layout_854), format_kind::binary, 1, "leading fields of the published Seg Y header"},
    {855, ".YAML", "YAML file", NO_SIG, LAYOUT(layout_855), format_kind::binary, 0, "the fixed text that leads the format"},
    {856, ".YML", "Yml", NO_SIG, NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {857, ".ZIP", "ZIP archive", SIG("\x50\x4b\x03\x04", 0), LAYOUT(layout_857), format_kind::binary, 0, "leading fields of the ZIP local file header of the first entry (PKWARE APPNOTE)"},
    {858, ".ZRX", "ZRX file", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {859, ".ZS", "ZS file", NO_SIG, LAYOUT(layout_859), format_kind::binary, 0, "leading fields of the published ZS file header, first 1 fields"},
    {860, ".ZST", "Zstandard archive", SIG("\x28\xb5\x2f\xfd", 0), LAYOUT(layout_860), format_kind::binary, 0, "leading fields of the published Zstandard archive header, first 1 fields"},
    {861, ".WEBP", "WebP image", SIG("\x52\x49\x46\x46", 0), LAYOUT(layout_861), format_kind::binary, 0, "leading fields of the RIFF chunk headers"},
    {900, ".LZPLY", "lzply", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {901, ".NII", "NIfTI-1", SIG("\x6e\x2b\x31\x00", 344), LAYOUT(layout_901), format_kind::binary, 0, "leading fields of the published NIfTI-1 header, first 41 fields"},
    {902, ".MRC", "MRC / CCP4 (MRC2014)", SIG("\x4d\x41\x50\x20", 208), LAYOUT(layout_902), format_kind::binary, 0, "leading fields of the published MRC / CCP4 (MRC2014) header"},
    {903, ".NRRD", "NRRD", SIG("\x4e\x52\x52\x44\x30\x30\x30\x34", 0), LAYOUT(layout_903), format_kind::binary, 0, "leading fields of the published NRRD header"},
    {904, ".ROOT", "ROOT (CERN)", SIG("\x72\x6f\x6f\x74\x00", 0), LAYOUT(layout_904), format_kind::binary, 1, "leading fields of the published ROOT (CERN) header"},
    {905, ".DCD", "DCD (CHARMM)", SIG("\x54\x00\x00\x00", 0), LAYOUT(layout_905), format_kind::binary, 0, "leading fields of the published DCD (CHARMM) header"},
    {906, ".XTC", "XTC (GROMACS)", SIG("\x00\x00\x07\xcb", 0), LAYOUT(layout_906), format_kind::binary, 1, "leading fields of the published XTC (GROMACS) header"},
    {907, ".TRR", "TRR (GROMACS)", SIG("\x00\x00\x07\xc9", 0), LAYOUT(layout_907), format_kind::binary, 1, "leading fields of the published TRR (GROMACS) header"},
    {908, ".CPT", "CPT (GROMACS checkpoint)", SIG("\x00\x02\x9f\x29", 0), LAYOUT(layout_908), format_kind::binary, 0, "leading fields of the published CPT (GROMACS checkpoint) header"},
    {909, ".BUFR", "BUFR (WMO)", SIG("\x42\x55\x46\x52", 0), LAYOUT(layout_909), format_kind::binary, 0, "leading fields of the published BUFR (WMO) header, first 2 fields"},
    {910, ".CBF", "CBF / imgCIF", SIG("\x23\x23\x23\x5f\x43\x52\x59\x53\x54\x41\x4c\x4c\x4f\x47\x52\x41\x50\x48\x49\x43", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {911, ".ABF", "ABF (Axon)", SIG("\x41\x42\x46\x20", 0), LAYOUT(layout_911), format_kind::binary, 0, "leading fields of the published ABF (Axon) header, first 32 fields"},
    {912, ".VDB", "OpenVDB", SIG("\x20\x42\x44\x56\x00\x00\x00\x00", 0), LAYOUT(layout_912), format_kind::binary, 0, "leading fields of the published OpenVDB header"},
    {913, ".PMTILES", "PMTiles v3", SIG("\x50\x4d\x54\x69\x6c\x65\x73", 0), LAYOUT(layout_913), format_kind::binary, 0, "leading fields of the published PMTiles v3 header, first 23 fields"},
    {914, ".ZIM", "ZIM (openZIM / Kiwix)", SIG("\x5a\x49\x4d\x04", 0), LAYOUT(layout_914), format_kind::binary, 0, "leading fields of the published ZIM (openZIM / Kiwix) header, first 6 fields"},
    {915, ".WARC", "WARC", SIG("\x57\x41\x52\x43\x2f\x31\x2e\x30", 0), LAYOUT(layout_915), format_kind::binary, 0, "leading fields of the published WARC header"},
    {916, ".PARQUET", "Apache Parquet", SIG("\x50\x41\x52\x31", 0), LAYOUT(layout_916), format_kind::binary, 0, "leading fields of the published Apache Parquet header"},
    {917, ".AVRO", "Apache Avro OCF", SIG("\x4f\x62\x6a\x01", 0), LAYOUT(layout_917), format_kind::binary, 0, "leading fields of the published Apache Avro OCF header"},
    {918, ".ARROW", "Apache Arrow IPC file (also Feather v2)", SIG("\x41\x52\x52\x4f\x57\x31", 0), LAYOUT(layout_918), format_kind::binary, 0, "leading fields of the published Apache Arrow IPC file (also Feather v2) header"},
    {919, ".FEATHER", "Feather v1", SIG("\x46\x45\x41\x31", 0), LAYOUT(layout_919), format_kind::binary, 0, "leading fields of the published Feather v1 header"},
    {920, ".NPY", "NumPy .npy", SIG("\x93\x4e\x55\x4d\x50\x59", 0), LAYOUT(layout_920), format_kind::binary, 0, "leading fields of the published NumPy .npy header"},
    {921, ".GGUF", "GGUF", SIG("\x47\x47\x55\x46\x03", 0), LAYOUT(layout_921), format_kind::binary, 0, "leading fields of the published GGUF header"},
    {922, ".BIN", "GGML (legacy)", SIG("\x6c\x6d\x67\x67", 0), LAYOUT(layout_922), format_kind::binary, 0, "leading fields of the published GGML (legacy) header"},
    {923, ".IDX", "IDX (MNIST)", NO_SIG, LAYOUT(layout_923), format_kind::binary, 1, "leading fields of the published IDX (MNIST) header"},
    {924, ".SML", "Smile", SIG("\x3a\x29\x0a", 0), LAYOUT(layout_924), format_kind::binary, 0, "leading fields of the published Smile header, first 1 fields"},
    {925, ".ION", "Amazon Ion", SIG("\xe0\x01\x00\xea", 0), LAYOUT(layout_925), format_kind::binary, 0, "leading fields of the published Amazon Ion header"},
    {926, ".RC", "RCFile (Hive)", SIG("\x53\x45\x51\x36", 0), LAYOUT(layout_926), format_kind::binary, 0, "leading fields of the published RCFile (Hive) header"},
    {927, ".DUCKDB", "DuckDB", SIG("\x44\x55\x43\x4b", 8), LAYOUT(layout_927), format_kind::binary, 0, "leading fields of the published DuckDB header"},
    {928, ".HDF", "HDF4", SIG("\x0e\x03\x13\x01", 0), LAYOUT(layout_928), format_kind::binary, 0, "leading fields of the published HDF4 header"},
    {929, ".TIF", "BigTIFF", SIG("\x49\x49\x2b\x00", 0), LAYOUT(layout_929), format_kind::binary, 0, "leading fields of the published BigTIFF header"},
    {930, ".DB", "Berkeley DB", SIG("\x00\x06\x15\x61", 0), LAYOUT(layout_930), format_kind::binary, 0, "leading fields of the published Berkeley DB header"},
    {931, ".GLB", "glTF binary", SIG("\x67\x6c\x54\x46\x02", 0), LAYOUT(layout_931), format_kind::binary, 0, "leading fields of the published glTF binary header"},
    {932, ".DJVU", "DjVu", SIG("\x41\x54\x26\x54\x46\x4f\x52\x4d", 0), LAYOUT(layout_932), format_kind::binary, 0, "leading fields of the published DjVu header"},
    {933, ".ORC", "Apache ORC", SIG("\x4f\x52\x43", 0), LAYOUT(layout_933), format_kind::binary, 0, "leading fields of the published Apache ORC header"},
    {934, ".LAS", "LAS (ASPRS LIDAR)", SIG("\x4c\x41\x53\x46", 0), LAYOUT(layout_934), format_kind::binary, 0, "leading fields of the published LAS (ASPRS LIDAR) header, first 49 fields"},
    {935, ".SHP", "ESRI Shapefile", SIG("\x00\x00\x27\x0a", 0), LAYOUT(layout_935), format_kind::binary, 0, "leading fields of the published ESRI Shapefile header"},
    {936, ".PLY", "PLY (Stanford)", NO_SIG, LAYOUT(layout_936), format_kind::binary, 0, "the fixed text that leads the format"},
    {937, ".USDC", "USD binary crate", SIG("\x50\x58\x52\x2d\x55\x53\x44\x43", 0), LAYOUT(layout_937), format_kind::binary, 0, "leading fields of the published USD binary crate header"},
    {938, ".VTK", "VTK legacy", SIG("\x23\x20\x76\x74\x6b\x20\x44\x61\x74\x61\x46\x69\x6c\x65\x20\x56\x65\x72\x73\x69\x6f\x6e", 0), LAYOUT(layout_938), format_kind::binary, 0, "leading fields of the published VTK legacy header"},
    {939, ".MHD", "MetaImage", SIG("\x4f\x62\x6a\x65\x63\x74\x54\x79\x70\x65\x20\x3d\x20\x49\x6d\x61\x67\x65", 0), NO_LAYOUT, format_kind::text, 0, "magic-only"},
    {940, ".NEV", "Blackrock NEV", SIG("\x4e\x45\x55\x52\x41\x4c\x45\x56", 0), LAYOUT(layout_940), format_kind::binary, 0, "leading fields of the published Blackrock NEV header"},
    {941, ".RHD", "Intan RHD2000", SIG("\xc6\x91\x27\x02", 0), LAYOUT(layout_941), format_kind::binary, 0, "leading fields of the published Intan RHD2000 header"},
    {942, ".BW", "BigWig (UCSC)", SIG("\x26\x8b\x6f\x88", 0), LAYOUT(layout_942), format_kind::binary, 0, "leading fields of the published BigWig (UCSC) header, first 9 fields"},
    {943, ".BB", "BigBed (UCSC)", SIG("\xeb\xf2\x89\x87", 0), LAYOUT(layout_943), format_kind::binary, 0, "leading fields of the published BigBed (UCSC) header, first 7 fields"},
    {944, ".BAM", "BAM (SAMtools)", SIG("\x1f\x8b\x08\x04", 0), LAYOUT(layout_944), format_kind::binary, 0, "leading fields of the gzip member header (RFC 1952), first 7 fields"},
    {945, ".BAI", "BAI (BAM index)", SIG("\x42\x41\x49\x01", 0), LAYOUT(layout_945), format_kind::binary, 0, "leading fields of the published BAI (BAM index) header"},
    {946, ".CRAM", "CRAM", SIG("\x43\x52\x41\x4d", 0), LAYOUT(layout_946), format_kind::binary, 0, "leading fields of the published CRAM header"},
    {947, ".BCF", "BCF (Binary Call Format)", SIG("\x1f\x8b\x08\x04\x00\x00", 0), LAYOUT(layout_947), format_kind::binary, 0, "leading fields of the gzip member header (RFC 1952)"},
    {948, ".SRA", "NCBI SRA", SIG("\x4e\x43\x53\x42\x49\x2d\x53\x52", 0), LAYOUT(layout_948), format_kind::binary, 0, "leading fields of the published NCBI SRA header"},
    {949, ".2BIT", "UCSC 2bit", SIG("\x1a\x41\x27\x43", 0), LAYOUT(layout_949), format_kind::binary, 0, "leading fields of the published UCSC 2bit header"},
    {950, ".PBF", "OSM PBF", SIG("\x00\x00\x00\x0d\x0a\x09\x4f\x53\x4d\x48\x65\x61\x64\x65\x72", 0), LAYOUT(layout_950), format_kind::binary, 0, "leading fields of the published OSM PBF header"},
    {951, ".LZ4", "LZ4 frame", SIG("\x04\x22\x4d\x18", 0), LAYOUT(layout_951), format_kind::binary, 0, "leading fields of the published LZ4 frame header, first 1 fields"},
    {952, ".LZFSE", "LZFSE", SIG("\x62\x76\x78\x32", 0), LAYOUT(layout_952), format_kind::binary, 0, "leading fields of the published LZFSE header"},
    {953, ".BZ3", "bzip3", SIG("\x42\x5a\x33\x76\x31", 0), LAYOUT(layout_953), format_kind::binary, 0, "leading fields of the published bzip3 header"},
    {954, ".LEP", "Lepton", SIG("\xcf\x84\x01", 0), LAYOUT(layout_954), format_kind::binary, 0, "leading fields of the published Lepton header"},
    {955, ".RNC", "RNC", SIG("\x52\x4e\x43", 0), LAYOUT(layout_955), format_kind::binary, 1, "leading fields of the published RNC header, first 6 fields"},
    {956, ".SNAPPY", "Snappy framed", SIG("\xff\x06\x00\x00\x73\x4e\x61\x50\x70\x59", 0), LAYOUT(layout_956), format_kind::binary, 0, "leading fields of the published Snappy framed header"},
    {957, ".LZO", "lzop", SIG("\x89\x4c\x5a\x4f\x00\x0d\x0a\x1a\x0a", 0), LAYOUT(layout_957), format_kind::binary, 1, "leading fields of the published lzop header"},
    {958, ".ZPAQ", "ZPAQ", SIG("\x37\x6b\x53\x74", 0), LAYOUT(layout_958), format_kind::binary, 0, "leading fields of the published ZPAQ header, first 1 fields"},
    {959, ".KNZ", "Kanzi", SIG("\x4b\x41\x4e\x5a", 0), LAYOUT(layout_959), format_kind::binary, 0, "leading fields of the published Kanzi header"},
    {960, ".B2", "Blosc2 CFrame", NO_SIG, LAYOUT(layout_960), format_kind::binary, 0, "leading fields of the published Blosc2 CFrame header"},
    {961, ".UHA", "UHA", SIG("\x55\x48\x41", 0), LAYOUT(layout_961), format_kind::binary, 0, "leading fields of the published UHA header, first 1 fields"},
    {962, ".ALZ", "ALZip", SIG("\x41\x4c\x5a", 0), LAYOUT(layout_962), format_kind::binary, 0, "leading fields of the published ALZip header"},
    {963, ".VCDIFF", "VCDIFF", SIG("\xd6\xc3\xc4\x00", 0), LAYOUT(layout_963), format_kind::binary, 0, "leading fields of the published VCDIFF header, first 2 fields"},
    {964, ".FM4", "fm4", NO_SIG, NO_LAYOUT, format_kind::unknown, 0, "unknown"},
    {965, ".SQUASHFS", "SquashFS", SIG("\x68\x73\x71\x73", 0), LAYOUT(layout_965), format_kind::binary, 0, "leading fields of the published SquashFS header, first 18 fields"},
    {966, ".CHD", "MAME CHD", SIG("\x4d\x43\x6f\x6d\x70\x72\x48\x44", 0), LAYOUT(layout_966), format_kind::binary, 1, "leading fields of the published MAME CHD header"},
    {967, ".VHDX", "VHDX", SIG("\x76\x68\x64\x78\x66\x69\x6c\x65", 0), LAYOUT(layout_967), format_kind::binary, 0, "leading fields of the published VHDX header"},
    {968, ".VHD", "VHD", SIG("\x63\x6f\x6e\x65\x63\x74\x69\x78", 0), LAYOUT(layout_968), format_kind::binary, 1, "leading fields of the published VHD header, first 14 fields"},
    {969, ".QCOW2", "QCOW2", SIG("\x51\x46\x49\xfb", 0), LAYOUT(layout_969), format_kind::binary, 1, "leading fields of the published QCOW2 header"},
    {970, ".WIM", "WIM", SIG("\x4d\x53\x57\x49\x4d\x00\x00", 0), LAYOUT(layout_970), format_kind::binary, 0, "leading fields of the published WIM header"},
    {971, ".CRX", "CRX", SIG("\x43\x72\x32\x34\x03", 0), LAYOUT(layout_971), format_kind::binary, 0, "leading fields of the published CRX header"},
    {972, ".ISZ", "ISZ", SIG("\x49\x73\x5a\x21", 0), LAYOUT(layout_972), format_kind::binary, 0, "leading fields of the published ISZ header"},
    {973, ".HLP", "WinHelp", SIG("\x3f\x5f\x03\x00", 0), LAYOUT(layout_973), format_kind::binary, 0, "leading fields of the published WinHelp header"},
    {974, ".LIT", "Microsoft Reader (LIT)", SIG("\x49\x54\x4f\x4c\x49\x54\x4c\x53", 0), LAYOUT(layout_974), format_kind::binary, 0, "leading fields of the published Microsoft Reader (LIT) header"},
    {975, ".AZW3", "Kindle AZW3", SIG("\x42\x4f\x4f\x4b\x4d\x4f\x42\x49", 60), LAYOUT(layout_975), format_kind::binary, 0, "leading fields of the published Kindle AZW3 header, first 23 fields"},
    {976, ".ZOO", "ZOO", SIG("\x5a\x4f\x4f\x20", 0), LAYOUT(layout_976), format_kind::binary, 0, "leading fields of the published ZOO header, first 5 fields"},
    {977, ".ACE", "ACE", SIG("\x2a\x2a\x41\x43\x45\x2a\x2a", 7), LAYOUT(layout_977), format_kind::binary, 0, "leading fields of the published ACE header, first 5 fields"},
    {978, ".ARJ", "ARJ", SIG("\x60\xea", 0), LAYOUT(layout_978), format_kind::binary, 0, "leading fields of the published ARJ header, first 17 fields"},
    {979, ".TOAST", "Toast", NO_SIG, LAYOUT(layout_979), format_kind::binary, 1, "leading fields of the published Toast header"},
    {980, ".FLIF", "FLIF", SIG("\x46\x4c\x49\x46", 0), LAYOUT(layout_980), format_kind::binary, 0, "leading fields of the published FLIF header, first 1 fields"},
    {981, ".BPG", "BPG", SIG("\x42\x50\x47\xfb", 0), LAYOUT(layout_981), format_kind::binary, 0, "leading fields of the published BPG header"},
    {982, ".DDS", "DDS (DirectDraw Surface)", SIG("\x44\x44\x53\x20", 0), LAYOUT(layout_982), format_kind::binary, 0, "leading fields of the published DDS (DirectDraw Surface) header, first 36 fields"},
    {983, ".KTX", "KTX1", SIG("\xab\x4b\x54\x58\x20\x31\x31\xbb\x0d\x0a\x1a\x0a", 0), LAYOUT(layout_983), format_kind::binary, 0, "leading fields of the published KTX1 header"},
    {984, ".KTX2", "KTX2", SIG("\xab\x4b\x54\x58\x20\x32\x30\xbb\x0d\x0a\x1a\x0a", 0), LAYOUT(layout_984), format_kind::binary, 0, "leading fields of the published KTX2 header, first 18 fields"},
    {985, ".ASTC", "ASTC", SIG("\x13\xab\xa1\x5c", 0), LAYOUT(layout_985), format_kind::binary, 0, "leading fields of the published ASTC header"},
    {986, ".BASIS", "Basis Universal", SIG("\x73\x42\x4d\x00", 0), LAYOUT(layout_986), format_kind::binary, 0, "leading fields of the published Basis Universal header"},
    {987, ".JB2", "JBIG2", SIG("\x97\x4a\x42\x32\x0d\x0a\x1a\x0a", 0), LAYOUT(layout_987), format_kind::binary, 0, "leading fields of the published JBIG2 header"},
    {988, ".CIN", "Cineon", SIG("\x80\x2a\x5f\xd7", 0), LAYOUT(layout_988), format_kind::binary, 1, "leading fields of the published Cineon header, first 11 fields"},
    {989, ".PGM", "PGM", SIG("\x50\x35\x0a", 0), LAYOUT(layout_989), format_kind::binary, 0, "leading fields of the published PGM header"},
    {990, ".PPM", "PPM", SIG("\x50\x36\x0a", 0), LAYOUT(layout_990), format_kind::binary, 0, "leading fields of the published PPM header"},
    {991, ".HDR", "Radiance HDR", NO_SIG, LAYOUT(layout_991), format_kind::binary, 0, "the fixed text that leads the format"},
    {992, ".SGI", "SGI RGB", SIG("\x01\xda", 0), LAYOUT(layout_992), format_kind::binary, 1, "leading fields of the published SGI RGB header, first 11 fields"},
    {993, ".JLS", "JPEG-LS", SIG("\xff\xd8\xff\xf7", 0), LAYOUT(layout_993), format_kind::binary, 1, "leading fields of the published JPEG-LS header, first 6 fields"},
    {994, ".FF", "farbfeld", SIG("\x66\x61\x72\x62\x66\x65\x6c\x64", 0), LAYOUT(layout_994), format_kind::binary, 0, "leading fields of the published farbfeld header"},
    {995, ".PVR", "PowerVR texture", SIG("\x50\x56\x52\x03", 0), LAYOUT(layout_995), format_kind::binary, 0, "leading fields of the published PowerVR texture header"},
    {996, ".CRN", "Crunch texture", SIG("\x48\x78", 0), LAYOUT(layout_996), format_kind::binary, 1, "leading fields of the published Crunch texture header, first 7 fields"},
    {997, ".BIK", "Bink Video 1", SIG("\x42\x49\x4b", 0), LAYOUT(layout_997), format_kind::binary, 0, "leading fields of the published Bink Video 1 header"},
    {998, ".BK2", "Bink Video 2", SIG("\x4b\x42\x32", 0), LAYOUT(layout_998), format_kind::binary, 0, "leading fields of the published Bink Video 2 header"},
    {999, ".CLIP", "CLIP (Clip Studio Paint)", SIG("\x43\x53\x46\x43\x48\x55\x4e\x4b", 0), LAYOUT(layout_999), format_kind::binary, 0, "leading fields of the published CLIP (Clip Studio Paint) header"},
    {1000, ".ASE", "Adobe Swatch Exchange", SIG("\x41\x53\x45\x46", 0), LAYOUT(layout_1000), format_kind::binary, 0, "leading fields of the published Adobe Swatch Exchange header"},
    {1001, ".ASE", "Aseprite sprite", SIG("\xe0\xa5", 4), LAYOUT(layout_1001), format_kind::binary, 0, "leading fields of the published Aseprite sprite header"},
    {1002, ".IIQ", "Phase One IIQ", SIG("\x49\x49\x49\x49", 0), LAYOUT(layout_1002), format_kind::binary, 0, "leading fields of the published Phase One IIQ header"},
    {1003, ".X3F", "Sigma X3F", SIG("\x46\x4f\x56\x62", 0), LAYOUT(layout_1003), format_kind::binary, 0, "leading fields of the published Sigma X3F header"},
    {1004, ".MRW", "Minolta MRW", SIG("\x00\x4d\x52\x4d", 0), LAYOUT(layout_1004), format_kind::binary, 0, "leading fields of the published Minolta MRW header"},
    {1005, ".RAF", "Fujifilm RAF", SIG("\x46\x55\x4a\x49\x46\x49\x4c\x4d\x43\x43\x44\x2d\x52\x41\x57", 0), LAYOUT(layout_1005), format_kind::binary, 1, "leading fields of the published Fujifilm RAF header"},
    {1006, ".ICC", "ICC profile", SIG("\x61\x63\x73\x70", 36), LAYOUT(layout_1006), format_kind::binary, 1, "leading fields of the published ICC profile header"},
    {1007, ".MLV", "MLV (Magic Lantern)", SIG("\x4d\x4c\x56\x49", 0), LAYOUT(layout_1007), format_kind::binary, 0, "leading fields of the published MLV (Magic Lantern) header"},
    {1008, ".FLI", "FLI (Autodesk Animator)", SIG("\x11\xaf", 4), LAYOUT(layout_1008), format_kind::binary, 0, "leading fields of the published FLI (Autodesk Animator) header"},
    {1009, ".FLC", "FLC (Autodesk Animator Pro)", SIG("\x12\xaf", 4), LAYOUT(layout_1009), format_kind::binary, 0, "leading fields of the published FLC (Autodesk Animator Pro) header"},
    {1010, ".IVF", "IVF (Duck / VPx)", SIG("\x44\x4b\x49\x46\x00\x00\x20\x00", 0), LAYOUT(layout_1010), format_kind::binary, 0, "leading fields of the published IVF (Duck / VPx) header"},
    {1011, ".CAF", "CAF (Apple Core Audio)", SIG("\x63\x61\x66\x66", 0), LAYOUT(layout_1011), format_kind::binary, 1, "leading fields of the published CAF (Apple Core Audio) header"},
    {1012, ".VOC", "VOC (Creative Voice)", SIG("\x43\x72\x65\x61\x74\x69\x76\x65\x20\x56\x6f\x69\x63\x65\x20\x46\x69\x6c\x65\x1a\x1a\x00", 0), LAYOUT(layout_1012), format_kind::binary, 0, "leading fields of the published VOC (Creative Voice) header"},
    {1013, ".DSF", "DSF (DSD)", SIG("\x44\x53\x44\x20", 0), LAYOUT(layout_1013), format_kind::binary, 0, "leading fields of the published DSF (DSD) header"},
    {1014, ".DFF", "DFF (DSDIFF)", SIG("\x46\x52\x4d\x38", 0), LAYOUT(layout_1014), format_kind::binary, 0, "leading fields of the published DFF (DSDIFF) header"},
    {1015, ".RA", "RealAudio", SIG("\x2e\x72\x61\xfd", 0), LAYOUT(layout_1015), format_kind::binary, 0, "leading fields of the published RealAudio header"},
    {1016, ".DSS", "DSS (Digital Speech Standard)", SIG("\x02\x64\x73\x73", 0), LAYOUT(layout_1016), format_kind::binary, 0, "leading fields of the published DSS (Digital Speech Standard) header"},
    {1017, ".SIL", "SILK (Skype)", SIG("\x23\x21\x53\x4c\x49\x4b\x0a", 0), LAYOUT(layout_1017), format_kind::binary, 0, "leading fields of the published SILK (Skype) header"},
    {1018, ".QCP", "QCP (Qualcomm PureVoice)", SIG("\x51\x4c\x43\x4d", 8), LAYOUT(layout_1018), format_kind::binary, 0, "leading fields of the published QCP (Qualcomm PureVoice) header, first 14 fields"},
    {1019, ".WV", "WavPack", SIG("\x77\x76\x70\x6b", 0), LAYOUT(layout_1019), format_kind::binary, 0, "leading fields of the published WavPack header"},
    {1020, ".TTA", "TTA (True Audio)", SIG("\x54\x54\x41", 0), LAYOUT(layout_1020), format_kind::binary, 0, "leading fields of the published TTA (True Audio) header"},
    {1021, ".VGM", "VGM (Video Game Music)", SIG("\x56\x67\x6d\x20", 0), LAYOUT(layout_1021), format_kind::binary, 0, "leading fields of the published VGM (Video Game Music) header, first 31 fields"},
    {1022, ".PSF", "PSF (Portable Sound Format)", SIG("\x50\x53\x46\x01", 0), LAYOUT(layout_1022), format_kind::binary, 0, "leading fields of the published PSF (Portable Sound Format) header"},
    {1023, ".GBS", "GBS (Game Boy Music)", SIG("\x47\x42\x53", 0), LAYOUT(layout_1023), format_kind::binary, 0, "leading fields of the published GBS (Game Boy Music) header, first 8 fields"},
    {1024, ".SID", "SID (C64)", SIG("\x50\x53\x49\x44", 0), LAYOUT(layout_1024), format_kind::binary, 1, "leading fields of the published SID (C64) header"},
    {1025, ".SPC", "SPC (SNES SPC700)", SIG("\x53\x4e\x45\x53\x2d\x53\x50\x43\x37\x30\x30\x20\x53\x6f\x75\x6e\x64\x20\x46\x69\x6c\x65\x20\x44\x61\x74\x61\x20\x76", 0), LAYOUT(layout_1025), format_kind::binary, 0, "leading fields of the published SPC (SNES SPC700) header"},
    {1026, ".SHN", "Shorten", SIG("\x61\x6a\x6b\x67", 0), LAYOUT(layout_1026), format_kind::binary, 0, "leading fields of the published Shorten header"},
    {1027, ".RF64", "RF64 (MBWF)", SIG("\x52\x46\x36\x34", 0), LAYOUT(layout_1027), format_kind::binary, 0, "leading fields of the published RF64 (MBWF) header"},
    {1028, ".DLS", "DLS (Downloadable Sounds)", SIG("\x44\x4c\x53\x20", 8), LAYOUT(layout_1028), format_kind::binary, 0, "leading fields of the published DLS (Downloadable Sounds) header"},
    {1029, ".AC3", "AC-3", SIG("\x0b\x77", 0), LAYOUT(layout_1029), format_kind::binary, 0, "leading fields of the published AC-3 header"},
    {1030, ".DTS", "DTS", SIG("\x7f\xfe\x80\x01", 0), LAYOUT(layout_1030), format_kind::binary, 0, "leading fields of the published DTS header"},
    {1031, ".NSFE", "NSFE (Extended NES Sound)", SIG("\x4e\x53\x46\x45", 0), LAYOUT(layout_1031), format_kind::binary, 0, "leading fields of the published NSFE (Extended NES Sound) header, first 6 fields"},
    {1032, ".MMD", "OctaMED", SIG("\x4d\x4d\x44", 0), LAYOUT(layout_1032), format_kind::binary, 1, "leading fields of the published OctaMED header"},
    {1033, ".AHX", "AHX (Abyss Highest Experience)", SIG("\x54\x48\x58", 0), LAYOUT(layout_1033), format_kind::binary, 0, "leading fields of the published AHX (Abyss Highest Experience) header, first 3 fields"},
    {1034, ".BTM", "BambooTracker", SIG("\x42\x61\x6d\x62\x6f\x6f\x54\x72\x61\x63\x6b\x65\x72", 0), LAYOUT(layout_1034), format_kind::binary, 0, "leading fields of the published BambooTracker header"},
    {1035, ".CMF", "CMF (Creative Music File)", SIG("\x43\x54\x4d\x46", 0), LAYOUT(layout_1035), format_kind::binary, 0, "leading fields of the published CMF (Creative Music File) header, first 10 fields"},
};

#undef SIG
#undef NO_SIG
#undef LAYOUT
#undef NO_LAYOUT

}  // namespace

const std::span<const format_entry> format_catalogue{table};

static_assert(std::size(table) == 986);
