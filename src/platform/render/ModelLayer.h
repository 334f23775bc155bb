// The world's models as a picture of their own, to be laid under and over what is flat. It is drawn larger than it is
// shown, which smooths its edges: in software that costs far less than multisampling does, and sprites, whose edges
// are soft already, pay nothing for it.
#pragma once

#include <memory>
#include <optional>

#include "platform/render/ModelHelper.h"
#include "platform/render/ModelPass.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SharedContext.h"

namespace platform {

class ModelLayer {
 public:
  // Samples to a pixel, along each axis.
  static constexpr float Oversampling = 1.5f;

  // With `helpers`, about half of the moving models are set up on a thread and context of their own.
  explicit ModelLayer(const std::filesystem::path& shaders, const SharedContextMaker& helpers = {});
  ModelLayer(const ModelLayer&) = delete;
  ModelLayer& operator=(const ModelLayer&) = delete;
  ~ModelLayer();

  // Poses the models, with no GL. What is nearer than `canvasDepth` counts as in front. Returns whether the picture
  // would differ from the last one drawn.
  bool Prepare(const View& view, Color background, float canvasDepth);
  // Draws what was prepared. Each returns the number of draw calls.
  int Draw(const View& view);
  // Lays what the helper drew into the picture, once it is done. Between Draw and the first of the two below; it binds
  // the picture as the target.
  int Settle(const View& view);
  // Both paint on the target in use, of the view's size. The first replaces all of its colours and depths.
  int PaintAll() const;
  // Within `scissor`, if it is given; it is left as it was.
  int PaintWhatIsInFront(const std::optional<Rect>& scissor = {}) const;
  // Whether a model that stands in front of the rearmost canvas may be drawn within `area`, in the picture's pixels.
  bool IsAnyInFrontWithin(const Rect& area) const;
  // Once the picture of the frame has been shown or read, and before anything more is drawn: the helper may then copy
  // the scenery under the next frame's picture while the world changes. It waits for this context's calls.
  void OnShown();
  // Before this context is given anything in a frame: waits for that copy, or gives it up.
  void AwaitHelper();
  // Of the last Draw.
  int Triangles() const { return _triangles; }
  int MeshesMade() const { return _pass.MeshesMade(); }

 private:
  // All that the picture of the scenery depends on.
  struct SceneryState {
    Mat4 worldToClip;
    Color background;
    float canvasDepth;
    ModelBatches models;

    bool operator==(const SceneryState&) const = default;
  };

  void Shrink(bool onlyInFront) const;
  // Asks the helper to copy the scenery under the next picture, once this frame's is shown. Needs a helper.
  std::optional<ModelHelper::Prefill> SparePrefill();

  ModelPass _pass;
  GlProgram _shrink;
  GLint _onlyInFront;
  GlProgram _overlay;
  std::unique_ptr<ModelHelper> _helper;
  bool _isHelped = false;  // The helper draws what Settle is to lay in.
  float _lentDepth = 0;
  Rect _lentArea{Vec2(0), Vec2(0)};  // In the picture's pixels.
  GlVertexArray _noVertices;
  std::optional<RenderTarget> _scenery;       // Kept while the camera rests.
  std::optional<SceneryState> _sceneryState;  // Of the picture that is kept.
  SceneryState _nextScenery;
  ModelBatches _actors;
  ModelBatches _drawnActors;                     // Those before them.
  std::vector<std::optional<Rect>> _actorAreas;  // Of each batch, in the view's pixels.
  std::unique_ptr<RenderTarget> _picture;        // Its alpha is 1 where a model is in front, and elsewhere 0.
  std::unique_ptr<RenderTarget> _spare;          // The one before it, which the helper may fill with the scenery.
  bool _isSparePrefilling = false;               // The helper was asked to.
  bool _isSpareReady = false;                    // And did.
  std::optional<Rect> _frontArea;                // In the view's pixels.
  int _triangles = 0;
};

}  // namespace platform
