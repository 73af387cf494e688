// SPDX-License-Identifier: MIT
// The command line: argument scan, the run loop over the file operands and the writer.
#pragma once

// What a run ends with.
enum exit_status : int {
    exit_success = 0,     // every file was identified, or a list, version or help was printed
    exit_usage = 1,       // the command line was wrong, named no file, or a list could not be read
    exit_unreadable = 2,  // a file could not be read, or its report not built
    exit_unknown = 3,     // a file's format is unknown, and none was unreadable
    exit_write_failed = 4,  // standard output could not be written: what it holds is incomplete
};

// The whole life of the program; returns the exit status.
int run_morvi(int argc, char** argv);
