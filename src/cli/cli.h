// The command line: argument scan, the run loop over the file operands and the text report.
#pragma once

#include "../catalogue/catalogue.h"
#include "../geotag/geotag.h"
#include "../json/json.h"

// The whole life of the program; returns the exit status (0, 1, 2 or 3).
int run_morvi(int argc, char** argv);

// The text report of one analysed file (status 0 or 3), appended to out. With terminal set
// (the report goes to a terminal), texts from the file or its path have control bytes escaped.
void print_text_report(analysis_context& ctx, text_buffer& out, bool terminal, const char* path,
                       const file_report* report, int status);
