// Sets up part of the models on a thread and context of its own. A software driver sets up every triangle on the one
// thread that runs a context's calls, and in a battle that thread is most of a frame.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/render/ModelPass.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SharedContext.h"

namespace platform {

class ModelHelper {
 public:
  static constexpr std::string_view ThreadName = "models";

  ModelHelper(const std::filesystem::path& shaders, std::unique_ptr<SharedContext> context);
  ModelHelper(const ModelHelper&) = delete;
  ModelHelper& operator=(const ModelHelper&) = delete;
  ~ModelHelper();

  // A copy from one of the other context's pictures to another. Before it copies, the software driver looks through
  // what every context has been given to draw, which is safe only while their threads give it nothing: so the copy is
  // made only once the other context has done all that it was given, and is told to go on by AllowPrefill.
  struct Prefill {
    const RenderTarget* from;
    const RenderTarget* to;
  };

  // Begins to draw the batches on a picture of `size` that is clear and as far as it goes within `area`, in its pixels,
  // which holds all of them. Outside it, the picture is as it was. Then makes `prefill`, if there is one.
  void Start(ModelBatches batches, const View& view, float canvasDepth, PixelSize size, const Rect& area,
             std::optional<Prefill> prefill = {});
  // Waits for that picture, which stays as it is until Release. Null if it could not be drawn.
  const RenderTarget* Finish();
  // After the calls that read the picture: the next Start draws on it only once the driver has done them.
  void Release();
  // Of the last picture. Only after Finish.
  int Triangles() const { return _triangles; }
  // The batches of the last picture, to be drawn by the other context when it could not be drawn.
  const ModelBatches& Lent();
  // The other context has done all that it was given, and gives the driver nothing more until AwaitPrefill.
  void AllowPrefill();
  // Waits for the copy that the last Start asked for, or gives it up if it was not allowed yet. Returns whether it was
  // made; its pictures must last until then.
  bool AwaitPrefill();

 private:
  struct Job {
    ModelBatches batches;
    View view;
    float canvasDepth;
    PixelSize size;
    Rect area;
    std::optional<Prefill> prefill;
  };

  void Run(const std::filesystem::path& shaders, std::unique_ptr<SharedContext> context);

  std::mutex _mutex;
  std::condition_variable _changed;
  std::optional<Job> _job;
  bool _isBusy = false;
  bool _isPrefilling = false;  // From Start until the copy is made or given up.
  bool _isPrefilled = false;
  enum class Turn { Waiting, Allowed, GivenUp } _prefillTurn = Turn::Waiting;
  bool _mustStop = false;
  GLsync _released = nullptr;  // Guarded by the mutex until the thread takes it.
  const RenderTarget* _picture = nullptr;
  ModelBatches _lent;
  int _triangles = 0;
  std::thread _thread;
};

}  // namespace platform
