// The levels, or the missions, that were started in this run of the app and have not ended.
#pragma once

#include <string>
#include <vector>

#include "publisher/Value.h"

namespace VantoStudios::Suite::Analytics {

// An entry is known by the fields that name it, such as {"levelNum":3,"missionName":"Level"}. Times are in seconds.
class ProgressRecord {
 public:
  // Starting again what has not ended restarts its time.
  void Start(const Dictionary& name, double now) {
    End(name, now);
    _entries.push_back({name, now});
  }

  // Returns the whole seconds since the start: 0 if that was never seen, as in a restored run.
  int End(const Dictionary& name, double now) {
    const Value key = name;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
      if (entry->name.Json() != key.Json()) continue;
      const int seconds = static_cast<int>(now - entry->startTime);
      _entries.erase(entry);
      return seconds;
    }
    return 0;
  }

  // The names, oldest first.
  Value ToList() const {
    std::vector<Value> names;
    for (const Entry& entry : _entries) names.push_back(entry.name);
    return Value::List(names);
  }

 private:
  struct Entry {
    Value name;
    double startTime;
  };

  std::vector<Entry> _entries;
};

}  // namespace VantoStudios::Suite::Analytics
