// A second context in the share group of the one in use, for drawing on another thread.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class SharedContext {
 public:
  SharedContext() = default;
  SharedContext(const SharedContext&) = delete;
  SharedContext& operator=(const SharedContext&) = delete;
  virtual ~SharedContext() = default;

  // On the thread that draws with it, which then owns it until Release. Gives false if it cannot be made current.
  virtual bool MakeCurrent() = 0;
  virtual void Release() = 0;
};

// Made on the thread whose context is in use. Gives nothing where the platform cannot make one.
using SharedContextMaker = std::function<std::unique_ptr<SharedContext>()>;

}  // namespace platform
