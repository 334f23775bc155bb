#include "platform/render/ModelHelper.h"

#include <GLES2/gl2ext.h>
#include <pthread.h>

#include <string>
#include <utility>

namespace platform {
namespace {

// Longer than any picture takes: a fence that never comes is not waited for for ever.
constexpr GLuint64 LongestWait = 1'000'000'000;

}  // namespace

ModelHelper::ModelHelper(const std::filesystem::path& shaders, std::unique_ptr<SharedContext> context)
    : _thread([this, shaders, context = std::move(context)]() mutable { Run(shaders, std::move(context)); }) {}

ModelHelper::~ModelHelper() {
  {
    const std::lock_guard lock(_mutex);
    _mustStop = true;
  }
  _changed.notify_all();
  _thread.join();
}

void ModelHelper::Start(ModelBatches batches, const View& view, float canvasDepth, PixelSize size, const Rect& area,
                        std::optional<Prefill> prefill) {
  {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_isBusy && !_isPrefilling; });
    _isPrefilling = prefill.has_value();
    _isPrefilled = false;
    _prefillTurn = Turn::Waiting;
    _job = Job{std::move(batches), view, canvasDepth, size, area, prefill};
    _isBusy = true;
    _picture = nullptr;
  }
  _changed.notify_all();
}

const RenderTarget* ModelHelper::Finish() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_isBusy; });
  return _picture;
}

const ModelBatches& ModelHelper::Lent() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_isBusy; });
  return _lent;
}

void ModelHelper::AllowPrefill() {
  {
    const std::lock_guard lock(_mutex);
    if (!_isPrefilling || _prefillTurn != Turn::Waiting) return;
    _prefillTurn = Turn::Allowed;
  }
  _changed.notify_all();
}

bool ModelHelper::AwaitPrefill() {
  std::unique_lock lock(_mutex);
  if (_prefillTurn == Turn::Waiting) {
    _prefillTurn = Turn::GivenUp;
    _changed.notify_all();
  }
  _changed.wait(lock, [this] { return !_isPrefilling; });
  return _isPrefilled;
}

void ModelHelper::Release() {
  GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();  // Or the fence might never be reached.
  const std::lock_guard lock(_mutex);
  if (_released != nullptr) glDeleteSync(_released);
  _released = fence;
}

void ModelHelper::Run(const std::filesystem::path& shaders, std::unique_ptr<SharedContext> context) {
  pthread_setname_np(pthread_self(), std::string(ThreadName).c_str());
  const bool isCurrent = context->MakeCurrent();
  // The driver can give synchronous debug output only on the calling thread, so this context then takes its calls
  // there. Through a thread of the driver's, they would wait for every batch of the other context's calls: that
  // thread holds the share group's locks while it runs one.
  glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS_KHR);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
  {
    std::optional<ModelPass> pass;
    std::optional<RenderTarget> picture;
    try {
      if (isCurrent) pass.emplace(shaders, ModelPass::Helping);
    } catch (const GraphicsError&) {
    }
    // Without a pass, each picture is drawn by the other context, as it would be with no helper.
    std::unique_lock lock(_mutex);
    for (;;) {
      _changed.wait(lock, [this] { return _job.has_value() || _mustStop; });
      if (_mustStop) break;
      Job job = std::move(*_job);
      _job.reset();
      GLsync released = std::exchange(_released, nullptr);
      lock.unlock();
      if (released != nullptr) {
        glClientWaitSync(released, 0, LongestWait);
        glDeleteSync(released);
      }
      const RenderTarget* drawn = nullptr;
      int triangles = 0;
      if (pass) {
        try {
          if (!picture || picture->Size() != job.size) picture.emplace(job.size);
          picture->Begin();
          Scissor(job.area);
          glClearColor(0, 0, 0, 0);
          glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
          pass->Draw(job.batches, job.view, job.canvasDepth, job.size, triangles);
          glDisable(GL_SCISSOR_TEST);
          glFinish();
          drawn = &*picture;
        } catch (const GraphicsError&) {
          picture.reset();
        }
      }
      lock.lock();
      _picture = drawn;
      _triangles = drawn != nullptr ? triangles : 0;
      _lent = std::move(job.batches);
      _isBusy = false;
      _changed.notify_all();
      if (!job.prefill) continue;

      _changed.wait(lock, [this] { return _prefillTurn != Turn::Waiting || _mustStop; });
      bool isMade = false;
      if (pass && _prefillTurn == Turn::Allowed && !_mustStop) {
        lock.unlock();
        try {
          job.prefill->from->CopyTo(*job.prefill->to);
          glFinish();
          isMade = true;
        } catch (const GraphicsError&) {
        }
        lock.lock();
      }
      _isPrefilled = isMade;
      _isPrefilling = false;
      _changed.notify_all();
    }
    if (_released != nullptr) glDeleteSync(std::exchange(_released, nullptr));
  }
  context->Release();
}

}  // namespace platform
