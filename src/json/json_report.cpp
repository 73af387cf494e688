#include "json/json.h"

// Stubs until the JSON report is built.
const char* field_type_name(field_type) { return "unknown"; }
char* report_to_json(const file_report*) { return nullptr; }
