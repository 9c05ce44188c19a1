// The figures the benchmark is judged by: each measurement adds its row, and
// the table is printed after all benchmarks have run, each row with its goal
// and whether it is met.
#pragma once

#include <string>

// `value` in `unit`; met when it is at most `goal`.
void ReportFigure(const std::string& figure, double value, const std::string& unit, double goal);

// Prints the table (nothing if no figure was reported).
void PrintFigures();
