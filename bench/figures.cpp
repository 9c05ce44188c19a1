// The table of figures with their goals.
#include "figures.h"

#include <cstdio>
#include <vector>

namespace {
// Keeps the reported figures in one list that both functions share, in the order their names were
// first reported. ReportFigure replaces the row of the same name or adds one at the end, and
// PrintFigures reads the list, so it has to run after the reports.
struct Row {
    std::string figure;
    double value;
    std::string unit;
    double goal;
};
std::vector<Row> rows;
}  // namespace

void ReportFigure(const std::string& figure, double value, const std::string& unit, double goal) {
    for (Row& row : rows) {
        if (row.figure == figure) {  // a benchmark run more than once keeps its last figure
            row = Row{figure, value, unit, goal};
            return;
        }
    }
    rows.push_back(Row{figure, value, unit, goal});
}

void PrintFigures() {
    if (rows.empty()) return;
    std::printf("\n%-58s %12s %12s  %s\n", "figure", "measured", "goal (<=)", "met");
    for (const Row& row : rows) {
        // A value with its unit is cut at 31 characters.
        char value[32], goal[32];
        std::snprintf(value, sizeof value, "%.2f %s", row.value, row.unit.c_str());
        std::snprintf(goal, sizeof goal, "%.2f %s", row.goal, row.unit.c_str());
        std::printf("%-58s %12s %12s  %s\n", row.figure.c_str(), value, goal, row.value <= row.goal ? "yes" : "NO");
    }
}
