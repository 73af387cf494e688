// The command line: argument scan, the run loop over the file operands and the text report.
#pragma once

#include "../catalogue/catalogue.h"

// The whole life of the program; returns the exit status (0, 1, 2 or 3).
int run_morvi(int argc, char** argv);

// The text report of one analysed file (status 0 or 3) on standard output.
void print_text_report(const char* path, const file_report* report, int status);
