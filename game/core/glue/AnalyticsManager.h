#pragma once
#include <string>
#include <vector>

#include "core/framework/Singleton.h"

// Stand-in for the analytics and attribution glue: records what the game reports.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // One line per report: "Initialize", "ReportCV <value> <always>", "ReportDayStart <day>".
    std::vector<std::string> calls;

    void Initialize() { calls.push_back("Initialize"); }
    void ReportCV(int val, bool always) {
        calls.push_back("ReportCV " + std::to_string(val) + (always ? " always" : " once"));
    }
    void ReportDayStart(int ord) { calls.push_back("ReportDayStart " + std::to_string(ord)); }
};
