// The software driver fills each picture on threads of its own, one for each core, and wakes every one of them for
// every picture. For a picture of a few thousand pixels, such as the embers drifting over a waiting board, waking
// fifteen idle cores costs the processor more than the filling does. So while the pictures stay small, the filling
// threads are kept together on two cores, and before a large one is drawn they are given all of the process's cores
// again. Where the driver has no such threads, or the system cannot place them, nothing changes.
#pragma once

#include <sched.h>
#include <sys/types.h>

#include <vector>

namespace platform {

class FillingThreads {
 public:
  // Small pictures in a row before the threads are gathered, so that a screen whose large and small pictures take
  // turns does not move them all the time.
  static constexpr int SmallInARow = 30;
  // Of the picture's area, the most that a small picture draws.
  static constexpr float SmallShare = 0.25f;

  // Takes the cores that the process may run on now as all of them.
  FillingThreads();
  // Gives the threads all of the cores again.
  ~FillingThreads();
  FillingThreads(const FillingThreads&) = delete;
  FillingThreads& operator=(const FillingThreads&) = delete;

  // Before the driver is given a picture, or a part of one, to fill: the share of the picture's area that it covers.
  void Before(float drawnShare);
  bool AreGathered() const { return _areGathered; }

  // The driver's filling threads in this process, by the system's numbers.
  static std::vector<pid_t> Find();

 private:
  void Spread();
  static void Place(const cpu_set_t& cores);

  cpu_set_t _all{};
  bool _canGather = false;
  bool _areGathered = false;
  int _smallInARow = 0;
};

}  // namespace platform
