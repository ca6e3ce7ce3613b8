#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace sb {

// Named events with whole-number parameters; one JSON line each in "<data>/analytics.jsonl",
// and in the trace.
class Analytics {
  public:
    static void Open(const std::string& dataDir);
    static void Close();
    static void CustomEvent(const std::string& name,
                            std::initializer_list<std::pair<std::string, int>> params);
};

}  // namespace sb
