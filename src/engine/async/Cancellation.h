// Lets one piece of code end another's wait. Cancellation is a flag, never an exception.
#pragma once

#include <memory>

namespace engine {

// The default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancelled() const { return _cancelled != nullptr && *_cancelled; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}

  std::shared_ptr<const bool> _cancelled;
};

class CancellationSource {
 public:
  CancellationToken Token() const { return CancellationToken(_cancelled); }
  void Cancel() { *_cancelled = true; }

  // Cancels the tokens given out so far, and returns a fresh one.
  CancellationToken Restart() {
    Cancel();
    _cancelled = std::make_shared<bool>(false);
    return Token();
  }

 private:
  std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

}  // namespace engine
