/*
 * Draws the models over a kept picture of the scenery, which is redrawn only when something it
 * depends on changes. A frame runs through Prepare, Draw and Settle, and then the painting calls,
 * which shrink the picture onto the target in use. Draw may lend some batches to the helper
 * thread, and Settle lays in what it drew. After the frame, OnShown lets the helper copy the
 * scenery into the spare picture, and AwaitHelper has to end that copy before this context draws
 * again.
 */
#include "platform/render/ModelLayer.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/MeshRenderer.h"
#include "platform/render/HelperShare.h"

namespace platform {
namespace {

using engine::MeshRenderer;

// In this order, what is hidden is seldom shaded.
std::vector<const MeshRenderer*> NearestFirst(const View& view) {
  std::vector<const MeshRenderer*> renderers;
  for (const MeshRenderer* renderer : MeshRenderer::AllLive()) renderers.push_back(renderer);
  // Depth grows away from the viewer, so ascending order puts the nearest first. Stability keeps
  // models of equal depth in the order they came, so that Prepare does not take a mere reshuffle
  // for a change.
  std::ranges::stable_sort(
      renderers, {}, [&](const MeshRenderer* renderer) { return view.ToView(renderer->GetTransform().Position()).z; });
  return renderers;
}

// Grows `area` to hold the pixels of a ball in view space.
void Include(std::optional<Rect>& area, const View& view, Ball ball) {
  // The scale depends on depth, so both the near and the far end of the ball are projected. With
  // the middle at 400, a center of 10, a radius of 1 and scales of 20 and 10, the spans are 580 to
  // 620 and 490 to 510, together 490 to 620.
  for (const float reach : {-ball.radius, ball.radius}) {
    const float scale = view.PixelsPerUnit(ball.center.z + reach);
    const Vec2 center = view.pixels / 2.0f + Vec2(ball.center) * scale;
    const Rect square{center - ball.radius * scale, center + ball.radius * scale};
    area = area ? Union(*area, square) : square;
  }
}

// The pixels that the models in front are laid into, about their area.
Rect PaintedAround(const Rect& area) {
  // The end always lies beyond that of `area`: from 10.3 to 20.6 becomes from 10 to 22.
  return {glm::floor(area.min), glm::floor(area.min) + glm::floor(area.Size() + 2.0f)};
}

}  // namespace

ModelLayer::ModelLayer(const std::filesystem::path& shaders, const SharedContextMaker& helpers)
    : _pass(shaders),
      _shrink(shaders / "shrink"),
      _onlyInFront(_shrink.Uniform("onlyInFront")),
      _overlay(shaders / "overlay") {
  // A uniform is set on the program in use and stays with it, so once is enough.
  for (const GlProgram* program : {&_shrink, &_overlay}) {
    program->Use();
    glUniform1i(program->Uniform("depths"), 1);
  }
  if (std::unique_ptr<SharedContext> context = helpers ? helpers() : nullptr) {
    _helper = std::make_unique<ModelHelper>(shaders, std::move(context));
  }
}

// The helper may still be reading the scenery and writing the spare picture, and both are
// destroyed before it is.
ModelLayer::~ModelLayer() { AwaitHelper(); }

void ModelLayer::OnShown() {
  if (!_isSparePrefilling) return;
  // AllowPrefill may be called only when the driver has done all that this context gave it.
  glFinish();
  _helper->AllowPrefill();
}

void ModelLayer::AwaitHelper() {
  // The request is cleared as it is awaited, so a second call changes nothing and a spare that is
  // ready stays so until Draw takes it.
  if (std::exchange(_isSparePrefilling, false)) _isSpareReady = _helper->AwaitPrefill();
}

bool ModelLayer::Prepare(const View& view, Color background, float canvasDepth) {
  bool isNew = false;
  if (const PixelSize size(view.pixels * Oversampling); !_picture || _picture->Size() != size) {
    // A copy under way uses the pictures that are replaced below.
    AwaitHelper();
    _isSpareReady = false;
    _picture = std::make_unique<RenderTarget>(size);
    _spare.reset();
    _scenery.emplace(size);
    _sceneryState.reset();
    isNew = true;
  }

  // Alpha marks what is in front, so the background must have none.
  _nextScenery = SceneryState{view.viewToClip * view.worldToView, background.WithAlpha(0), canvasDepth};
  std::swap(_actors, _drawnActors);
  _actors.clear();
  _actorAreas.clear();
  const std::optional<Rect> drawnFrontArea = _frontArea;
  _frontArea.reset();
  for (const MeshRenderer* renderer : NearestFirst(view)) {
    std::size_t batch = 0;
    const std::optional<Ball> ball =
        _pass.Add(*renderer, view, renderer->isScenery ? _nextScenery.models : _actors, &batch);
    if (ball && !renderer->isScenery) {
      // Add may have opened a batch, which needs a slot before its index is used.
      _actorAreas.resize(_actors.size());
      Include(_actorAreas[batch], view, *ball);
    }
    // The nearest point of the ball decides: at a depth of 12 with a radius of 3, it reaches 9 and
    // is in front of a canvas at 10.
    if (ball && !renderer->isScenery && ball->center.z - ball->radius < canvasDepth) Include(_frontArea, view, *ball);
  }
  _actorAreas.resize(_actors.size());
  const bool sameFront =
      _frontArea.has_value() == drawnFrontArea.has_value() &&
      (!_frontArea || (_frontArea->min == drawnFrontArea->min && _frontArea->max == drawnFrontArea->max));
  // An empty _sceneryState equals nothing, so after a change of size the scenery is drawn again.
  return isNew || _nextScenery != _sceneryState || _actors != _drawnActors || !sameFront;
}

int ModelLayer::Draw(const View& view) {
  int drawCalls = 0;
  _triangles = 0;
  const float canvasDepth = _nextScenery.canvasDepth;
  AwaitHelper();
  bool isSpareReady = std::exchange(_isSpareReady, false);
  if (_nextScenery != _sceneryState) {
    _scenery->Begin(_nextScenery.background);
    drawCalls += _pass.Draw(_nextScenery.models, view, canvasDepth, _scenery->Size(), _triangles);
    // This takes the prepared models along, so another Draw needs another Prepare.
    _sceneryState = std::move(_nextScenery);
    // The spare holds a copy of the scenery as it was before.
    isSpareReady = false;
  }
  // The copy would take one of the driver's threads for over a millisecond, with nothing set up behind it.
  if (isSpareReady) {
    // The picture of the last frame becomes the spare, to be filled for the next one.
    std::swap(_picture, _spare);
    _picture->Begin();
  } else {
    _picture->Begin(*_scenery);
  }
  std::vector<bool> isLent;
  if (_helper && _actors.size() > 1) {
    std::vector<long> triangles;
    for (const ModelBatch& batch : _actors) {
      // With 62 rows to an instance, 186 rows are 3 instances, and a mesh of 500 triangles counts
      // 1500.
      triangles.push_back(static_cast<long>(batch.rows.size() / batch.rowsPerInstance) * batch.mesh->Triangles());
    }
    isLent = HelperShare(triangles, _actorAreas, view.pixels);
  }
  _isHelped = std::ranges::find(isLent, true) != isLent.end();
  if (!_isHelped) return drawCalls + _pass.Draw(_actors, view, canvasDepth, _picture->Size(), _triangles);
  // Each in the order given.
  ModelBatches mine;
  ModelBatches lent;
  // The batches are copied, as the next Prepare compares its own with _actors.
  for (std::size_t i = 0; i < _actors.size(); ++i) (isLent[i] ? lent : mine).push_back(_actors[i]);
  _lentDepth = canvasDepth;
  // Only where the lent models are is the helper's picture cleared and laid in.
  std::optional<Rect> area;
  for (std::size_t i = 0; i < _actors.size(); ++i) {
    if (!isLent[i] || !_actorAreas[i]) continue;
    area = area ? Union(*area, *_actorAreas[i]) : *_actorAreas[i];
  }
  const Vec2 pixels(_picture->Size());
  // From the view's pixels to the picture's, with a margin of 2: from 100.5 to 200 becomes from
  // 148 to 302. Settle skips an empty area.
  _lentArea = area ? Rect{glm::clamp(glm::floor(area->min * Oversampling) - 2.0f, Vec2(0), pixels),
                          glm::clamp(glm::ceil(area->max * Oversampling) + 2.0f, Vec2(0), pixels)}
                   : Rect{Vec2(0), Vec2(0)};
  // All that has the driver look through what each context draws is done before the helper begins.
  _pass.Upload(mine);
  _helper->Start(std::move(lent), view, canvasDepth, _picture->Size(), _lentArea, SparePrefill());
  return drawCalls + _pass.DrawUploaded(mine, view, canvasDepth, _picture->Size(), _triangles);
}

int ModelLayer::Settle(const View& view) {
  if (!std::exchange(_isHelped, false)) return 0;
  const RenderTarget* drawn = _helper->Finish();
  // What Draw left in the picture is kept, and the rest is added to it.
  _picture->Begin();
  if (drawn == nullptr) {
    // It could not draw them: they are drawn here after all.
    return _pass.Draw(_helper->Lent(), view, _lentDepth, _picture->Size(), _triangles);
  }
  _triangles += _helper->Triangles();
  if (_lentArea.max.x > _lentArea.min.x && _lentArea.max.y > _lentArea.min.y) {
    _overlay.Use();
    drawn->BindAsTextures();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Outside this area the helper's picture still holds what earlier frames left there.
    Scissor(_lentArea);
    glBindVertexArray(_noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
  }
  _helper->Release();
  return 1;
}

std::optional<ModelHelper::Prefill> ModelLayer::SparePrefill() {
  if (!_spare) {
    try {
      _spare = std::make_unique<RenderTarget>(_picture->Size());
    } catch (const GraphicsError&) {
      // Without a spare, the next Draw copies the scenery itself.
      return std::nullopt;
    }
    _picture->Begin();  // Making one binds it.
  }
  _isSparePrefilling = true;
  return ModelHelper::Prefill{&*_scenery, _spare.get()};
}

int ModelLayer::PaintAll() const {
  glDisable(GL_BLEND);
  // Every pixel is to be replaced, but the depth test stays on, since without it GL writes no
  // depths.
  glDepthFunc(GL_ALWAYS);
  Shrink(false);
  glDepthFunc(GL_LESS);
  glFlush();  // It can be filled while what is flat is being set up.
  return 1;
}

bool ModelLayer::IsAnyInFrontWithin(const Rect& area) const {
  if (!_frontArea) return false;
  const Rect painted = PaintedAround(*_frontArea);
  // The comparison is strict, so areas that merely share an edge do not count as overlapping.
  return glm::all(glm::lessThan(painted.min, area.max)) && glm::all(glm::lessThan(area.min, painted.max));
}

int ModelLayer::PaintWhatIsInFront(const std::optional<Rect>& scissor) const {
  if (!_frontArea) return 0;
  const Rect painted = PaintedAround(*_frontArea);
  Vec2 low = painted.min;
  Vec2 high = painted.max;
  if (scissor) {
    low = glm::max(low, scissor->min);
    high = glm::min(high, scissor->max);
  }
  if (high.x <= low.x || high.y <= low.y) return 0;
  Scissor({low, high});
  // What is flat has been painted by now, and these models go over it whatever depths it left.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  Shrink(true);
  glEnable(GL_DEPTH_TEST);
  if (scissor) {
    Scissor(*scissor);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  return 1;
}

// Blending, depth test and scissor are the caller's to set.
void ModelLayer::Shrink(bool onlyInFront) const {
  _shrink.Use();
  glUniform1i(_onlyInFront, onlyInFront ? 1 : 0);
  _picture->BindAsTextures();
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_noVertices.Name());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform
