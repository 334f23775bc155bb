#include "platform/render/ModelPass.h"

#include <algorithm>

#include "engine/graphics/Animator.h"

namespace platform {
namespace {

using namespace engine;

// As in model.vert. It is the largest uniform block that every driver has.
constexpr std::size_t BlockRows = 1024;
constexpr GLsizeiptr BlockBytes = BlockRows * sizeof(Vec4);
constexpr std::size_t MaterialRows = 2;
// How far an animation may carry a model beyond its ball at rest, as a factor of the radius.
constexpr float AnimatedReach = 2;

BoneMatrices PoseOf(const MeshRenderer& renderer) {
  const Animator* animator = renderer.animator.Get();
  if (animator == nullptr) return renderer.model->Sample({});
  return renderer.model->Sample({animator->Current().clip, animator->Current().time},
                                {animator->Previous().clip, animator->Previous().time}, 1 - animator->Blend());
}

void AppendMaterial(const Material& material, std::vector<Vec4>& rows) {
  rows.emplace_back(material.baseColor.r, material.baseColor.g, material.baseColor.b, material.saturation);
  rows.emplace_back(material.color.r, material.color.g, material.color.b, std::clamp(material.alpha, 0.0f, 1.0f));
}

}  // namespace

ModelPass::ModelPass(const std::filesystem::path& shaders)
    : _program(shaders / "model"),
      _worldToClip(_program.Uniform("worldToClip")),
      _rowsPerInstance(_program.Uniform("rowsPerInstance")) {}

void ModelPass::Collect(const View& view) {
  _batches.clear();
  for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
    if (renderer->model != nullptr) Add(*renderer, view);
  }
  // The scenery comes last, so that what it would paint behind the rest is never shaded.
  std::ranges::stable_sort(_batches, {}, &Batch::farthestDepth);
}

void ModelPass::Add(const MeshRenderer& renderer, const View& view) {
  const Model& model = *renderer.model;
  const GpuMesh& mesh = _meshes.try_emplace(&model, model).first->second;
  const Transform& transform = renderer.GetTransform();
  const Vec3 scale = transform.WorldScale();
  const float volume = scale.x * scale.y * scale.z;
  const Vec3 center = view.ToView(transform.LocalToWorld(mesh.Center()));
  const float radius = mesh.Radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) *
                       (renderer.animator ? AnimatedReach : 1);
  if (volume == 0 || !view.Sees(center, radius)) return;

  Batch& batch = BatchWithRoom(mesh, volume < 0, MaterialRows + 3 * model.bones.size());
  batch.farthestDepth = std::max(batch.farthestDepth, center.z + radius);
  AppendMaterial(renderer.material ? *renderer.material : Material(), batch.rows);
  const Mat4 modelToWorld = transform.WorldMatrix();
  const BoneMatrices pose = PoseOf(renderer);
  for (std::size_t bone = 0; bone < model.bones.size(); ++bone) {
    const Mat4 rows = glm::transpose(modelToWorld * pose[bone]);
    batch.rows.insert(batch.rows.end(), {rows[0], rows[1], rows[2]});
  }
}

ModelPass::Batch& ModelPass::BatchWithRoom(const GpuMesh& mesh, bool isMirrored, std::size_t rowsPerInstance) {
  for (Batch& batch : _batches) {
    const bool hasRoom = batch.rows.size() + rowsPerInstance <= BlockRows;
    if (batch.mesh == &mesh && batch.isMirrored == isMirrored && hasRoom) return batch;
  }
  return _batches.emplace_back(Batch{&mesh, isMirrored, rowsPerInstance});
}

void ModelPass::Upload() const {
  glBindBuffer(GL_UNIFORM_BUFFER, _instances.Name());
  glBufferData(GL_UNIFORM_BUFFER, BlockBytes * std::ssize(_batches), nullptr, GL_STREAM_DRAW);
  GLintptr offset = 0;
  for (const Batch& batch : _batches) {
    glBufferSubData(GL_UNIFORM_BUFFER, offset, static_cast<GLsizeiptr>(batch.rows.size() * sizeof(Vec4)),
                    batch.rows.data());
    offset += BlockBytes;
  }
}

int ModelPass::Draw(const View& view) const {
  Upload();
  _program.Use();
  const Mat4 worldToClip = view.viewToClip * view.worldToView;
  glUniformMatrix4fv(_worldToClip, 1, GL_FALSE, &worldToClip[0][0]);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  GLintptr offset = 0;
  for (const Batch& batch : _batches) {
    glBindBufferRange(GL_UNIFORM_BUFFER, 0, _instances.Name(), offset, BlockBytes);
    glUniform1i(_rowsPerInstance, static_cast<GLint>(batch.rowsPerInstance));
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    batch.mesh->Draw(static_cast<int>(batch.rows.size() / batch.rowsPerInstance));
    offset += BlockBytes;
  }
  return static_cast<int>(_batches.size());
}

}  // namespace platform
