/*
 * Poses the models in sight into rows of numbers, gathers those of one mesh into batches, and
 * draws each batch with one instanced call. Add fills the batches, Upload writes each to its own
 * block of a uniform buffer, and DrawUploaded draws from those blocks. It finds them by index, so
 * it must be given the same batches in the same order as the last Upload. A helping pass skips Add
 * and draws batches that another pass has filled.
 */
#include "platform/render/ModelPass.h"

#include <algorithm>
#include <cstring>

#include "engine/graphics/Animator.h"

namespace platform {
namespace {

using namespace engine;

// As in model.vert. It is the largest uniform block that every driver has.
constexpr std::size_t BlockRows = 1024;
constexpr GLsizeiptr BlockBytes = BlockRows * sizeof(Vec4);
// As many as AppendMaterial adds; Add counts on it for the size of an instance.
constexpr std::size_t MaterialRows = 2;
// How far an animation may carry a model beyond its ball at rest, as a factor of the radius.
constexpr float AnimatedReach = 2;
// A software driver fills the triangles that it has been handed on its other threads, while this one poses the next.
constexpr int TrianglesPerFlush = 10000;

BoneMatrices PoseOf(const MeshRenderer& renderer) {
  const Animator* animator = renderer.animator.Get();
  if (animator == nullptr) return renderer.model->Sample({});
  // The last argument falls as the blend proceeds: at a Blend of 0.25 it is 0.75.
  return renderer.model->Sample({animator->Current().clip, animator->Current().time},
                                {animator->Previous().clip, animator->Previous().time}, 1 - animator->Blend());
}

void AppendMaterial(const Material& material, std::vector<Vec4>& rows) {
  rows.emplace_back(material.baseColor.r, material.baseColor.g, material.baseColor.b, material.saturation);
  rows.emplace_back(material.color.r, material.color.g, material.color.b, std::clamp(material.alpha, 0.0f, 1.0f));
}

// With 20 bones an instance takes 2 + 60 = 62 rows, so 16 fit in a block and the 17th opens
// another batch. Mirrored models are kept apart because the winding is set once for a whole draw
// call. The reference holds only until another batch is added.
ModelBatch& BatchWithRoom(ModelBatches& batches, const Model& model, const GpuMesh& mesh, bool isMirrored,
                          std::size_t rowsPerInstance) {
  for (ModelBatch& batch : batches) {
    const bool hasRoom = batch.rows.size() + rowsPerInstance <= BlockRows;
    if (batch.mesh == &mesh && batch.isMirrored == isMirrored && hasRoom) return batch;
  }
  return batches.emplace_back(ModelBatch{&mesh, &model, isMirrored, rowsPerInstance});
}

}  // namespace

ModelPass::ModelPass(const std::filesystem::path& shaders, Role role)
    : _program(shaders / "model"),
      _worldToClip(_program.Uniform("worldToClip")),
      _canvasDepth(_program.Uniform("canvasDepth")),
      _rowsPerInstance(_program.Uniform("rowsPerInstance")),
      _inward(_program.Uniform("inward")),
      _role(role),
      _block(_program.Block("Instances")) {}

std::optional<Ball> ModelPass::Add(const MeshRenderer& renderer, const View& view, ModelBatches& batches,
                                   std::size_t* into) {
  if (renderer.model == nullptr) return std::nullopt;
  const Model& model = *renderer.model;
  // The map never moves its elements, so batches may keep pointers to the meshes while more are
  // added.
  const GpuMesh& mesh = _meshes.try_emplace(&model, model).first->second;
  const Transform& transform = renderer.GetTransform();
  const Vec3 scale = transform.WorldScale();
  // Negative when an odd number of axes is flipped: (-1, 1, 1) mirrors, while (-1, -1, 1) only
  // turns. Zero means that the model is flat, and it is left out.
  const float volume = scale.x * scale.y * scale.z;
  const Vec3 center = view.ToView(transform.LocalToWorld(mesh.Center()));
  // The largest scale keeps the whole model inside: a radius of 1.5 scaled by (1, -3, 2) gives
  // 4.5, and 9 with an animator.
  const float radius = mesh.Radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) *
                       (renderer.animator ? AnimatedReach : 1);
  if (volume == 0 || !view.Sees(center, radius)) return std::nullopt;

  ModelBatch& batch = BatchWithRoom(batches, model, mesh, volume < 0, MaterialRows + 3 * model.bones.size());
  // An index, since the batches may move in memory as more are added.
  if (into != nullptr) *into = static_cast<std::size_t>(&batch - batches.data());
  AppendMaterial(renderer.material ? *renderer.material : Material(), batch.rows);
  const Mat4 modelToWorld = transform.WorldMatrix();
  const BoneMatrices pose = PoseOf(renderer);
  for (std::size_t bone = 0; bone < model.bones.size(); ++bone) {
    // GLM stores columns, so the transpose makes each element a row. The fourth row of an affine
    // matrix is 0, 0, 0, 1 and is not sent, which leaves three rows to a bone.
    const Mat4 rows = glm::transpose(modelToWorld * pose[bone]);
    batch.rows.insert(batch.rows.end(), {rows[0], rows[1], rows[2]});
  }
  return Ball{center, radius};
}

void ModelPass::Upload(const ModelBatches& batches) const {
  // Asked once, on the first call, which therefore needs a current context. One point is set
  // aside: SelectBlock uses point 0 for batches that have none of their own.
  static const std::size_t points = [] {
    GLint count = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BUFFER_BINDINGS, &count);
    return static_cast<std::size_t>(std::max(count - 1, 0));
  }();
  const bool binds = batches.size() > _blocksBound && _blocksBound < points;
  // At least doubling makes new bindings rare: with 4 bound, 5 batches bring it to 8, unless the
  // driver has fewer points.
  const std::size_t blocks = binds ? std::min(std::max(batches.size(), 2 * _blocksBound), points) : _blocksBound;
  // Before any model, nothing is bound, and there is nothing to write.
  if (!binds && _blocksBound == 0) return;
  // Otherwise the buffer stays bound, so that it need not be named: only its store is new.
  if (binds) glBindBuffer(GL_UNIFORM_BUFFER, _instances.Name());
  // The store must hold all the bound blocks, even when fewer batches are written: with 8 bound
  // and 3 batches it is still 8 blocks.
  const GLsizeiptr bytes = BlockBytes * static_cast<GLsizeiptr>(std::max(blocks, batches.size()));
  FillNewStore(GL_UNIFORM_BUFFER, bytes, GL_STREAM_DRAW, [&](std::byte* store) {
    for (std::size_t i = 0; i < batches.size(); ++i) {
      std::memcpy(store + i * static_cast<std::size_t>(BlockBytes), batches[i].rows.data(),
                  batches[i].rows.size() * sizeof(Vec4));
    }
  });
  if (!binds) return;
  for (std::size_t i = 0; i < blocks; ++i) {
    // A binding refers to the buffer and not to its store, so it outlasts the new stores of later
    // calls.
    glBindBufferRange(GL_UNIFORM_BUFFER, static_cast<GLuint>(1 + i), _instances.Name(),
                      BlockBytes * static_cast<GLintptr>(i), BlockBytes);
  }
  _blocksBound = blocks;
}

void ModelPass::SelectBlock(std::size_t batch, GLintptr offset) const {
  if (batch < _blocksBound) {
    _program.BindBlock(_block, static_cast<GLuint>(1 + batch));
    return;
  }
  // Batches beyond the bound blocks take turns at point 0, which is moved to the block of each
  // before its draw.
  glBindBufferRange(GL_UNIFORM_BUFFER, 0, _instances.Name(), offset, BlockBytes);
  _program.BindBlock(_block, 0);
}

const GpuMesh& ModelPass::MeshOf(const ModelBatch& batch) const {
  if (_role == Leading) return *batch.mesh;
  // The batch's own mesh belongs to the pass that filled it. A helping pass makes one from the
  // model the first time it draws it.
  return _meshes.try_emplace(batch.model, *batch.model).first->second;
}

int ModelPass::Draw(const ModelBatches& batches, const View& view, float canvasDepth, PixelSize target,
                    int& triangles) const {
  Upload(batches);
  return DrawUploaded(batches, view, canvasDepth, target, triangles);
}

int ModelPass::DrawUploaded(const ModelBatches& batches, const View& view, float canvasDepth, PixelSize target,
                            int& triangles) const {
  _program.Use();
  const Mat4 worldToClip = view.viewToClip * view.worldToView;
  glUniformMatrix4fv(_worldToClip, 1, GL_FALSE, &worldToClip[0][0]);
  glUniform1f(_canvasDepth, canvasDepth);
  glUniform1f(_inward, WidenViewport(target));
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  int unflushed = 0;
  GLintptr offset = 0;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const ModelBatch& batch = batches[i];
    SelectBlock(i, offset);
    glUniform1i(_rowsPerInstance, static_cast<GLint>(batch.rowsPerInstance));
    // Mirroring reverses the winding, and without this culling would remove the wrong sides.
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    const int drawn = MeshOf(batch).Draw(static_cast<int>(batch.rows.size() / batch.rowsPerInstance));
    triangles += drawn;
    unflushed += drawn;
    // Batches of 4000 triangles are flushed after every third, at 12000, and the last one always
    // is, so that nothing is left waiting.
    if (unflushed >= TrianglesPerFlush || &batch == &batches.back()) {
      glFlush();
      unflushed = 0;
    }
    // Counted for every batch, including those with a point of their own, so that the first one
    // without finds its block.
    offset += BlockBytes;
  }
  // Undoes WidenViewport, for whatever is drawn on the target next.
  glViewport(0, 0, target.x, target.y);
  return static_cast<int>(batches.size());
}

}  // namespace platform
