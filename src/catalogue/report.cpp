#include "catalogue/catalogue.h"

// Stubs until identification is built.
int analyze_file(const char*, file_report*) { return 2; }
int identify_buffer(const uint8_t*, uint64_t, const char*, int64_t, file_report*) { return 2; }
void free_report(file_report*) {}
void decode_header(const uint8_t*, uint64_t, const format_entry&, file_report*) {}
void sniff_document(const uint8_t*, uint64_t, file_report*) {}
