/*
 * Turns short JSON definitions into models and checks their shapes, bones, colours and meshes,
 * along with the messages for faulty definitions. Load parses the text, adds it to a ModelLibrary
 * and has AddModels put the finished models into the resources, where the tests look them up by
 * name. The last test goes over the models that the game ships with.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/assets/DataNode.h"
#include "content/assets/ModelLibrary.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Model.h"
#include "engine/scene/Resources.h"
#include "playtest/Rig.h"

namespace content {
namespace {

using engine::Model;

// The colours go in before AddModels, since definitions refer to them by name; "ink" and "red" are
// all that a test can use. Errors from parsing, from the library and from AddModels all leave
// through this function, and they begin with the name "test.json" given here.
engine::Resources Load(std::string_view text) {
  engine::Resources resources;
  resources.Add("ink", engine::Color{0, 0, 0});
  resources.Add("red", engine::Red);
  ModelLibrary library;
  library.Add(DataNode::Parse(text, "test.json"));
  AddModels(library, resources);
  return resources;
}

TEST(ModelLoader, MirrorsAPartOntoTheTwinBoneOfAnEnlargedSkeleton) {
  const auto resources = Load(R"({
    "parts/rig": {"bones": [{"name": "armR", "parent": "root", "pivot": [1, 0, 0]},
                            {"name": "armL", "parent": "root", "pivot": [-1, 0, 0]}]},
    "parts/hand": {"box": [1, 1, 1], "at": [3, 0, 0], "color": "ink"},
    "imp": {"skeleton": "parts/rig", "scale": 2, "use": "parts/hand", "bone": "armR", "color": "red", "mirror": true}})");
  const auto& imp = resources.Get<Model>("imp");
  ASSERT_EQ(imp.shapes.size(), 2U);
  // The second shape is the mirrored copy, and it hangs on armL instead of armR. The skeleton is
  // enlarged too: a pivot of -1 times the scale of 2 gives -2.
  EXPECT_EQ(imp.bones[imp.shapes[1].bone].pivot.x, -2);
  // The fourth column of a glm matrix holds the translation. The hand sits at x = 3, mirrored to
  // -3, and the scale of 2 makes that -6.
  EXPECT_NEAR(imp.shapes[1].transform[3].x, -6, 1e-4f);
  // The red of "imp" beats the ink that the hand has by itself.
  EXPECT_EQ(imp.shapes[1].color, engine::Red);
  // A definition under "parts/" can be used by others but does not become a model.
  EXPECT_EQ(resources.Find<Model>("parts/hand"), nullptr);
}

TEST(ModelLoader, VariantsHaveTheirOwnColoursAndShapes) {
  const auto resources = Load(R"({
    "parts/tiers": {"1": {}, "2": {"metal": "red"}},
    "axe": {"variants": "parts/tiers", "defaults": {"metal": "ink"}, "color": "metal",
            "shapes": [{"box": [1, 1, 1]}, {"only": ["2"], "sphere": [1, 1, 1]}]}})");
  // Each key of the tiers is added to the name, which gives "axe1" and "axe2". Tier 1 sets no
  // metal and falls back on the default ink, tier 2 sets red, and the sphere is made for tier 2
  // alone.
  ASSERT_EQ(resources.Get<Model>("axe1").shapes.size(), 1U);
  ASSERT_EQ(resources.Get<Model>("axe2").shapes.size(), 2U);
  EXPECT_EQ(resources.Get<Model>("axe1").shapes[0].color.r, 0);
  EXPECT_EQ(resources.Get<Model>("axe2").shapes[0].color, engine::Red);
}

TEST(ModelLoader, AShapeThatIsSquashedFlatKeepsOnlyItsFacesWithAnArea) {
  const auto resources = Load(R"({"a": {"box": [1, 1, 1], "scale": [1, 0, 1], "outline": 0}})");
  const engine::Mesh mesh = BuildMesh(resources.Get<Model>("a"));
  // With no height, the four sides of the box have no area and drop out. The top and bottom
  // remain: 2 faces of 2 triangles with 3 indices each make 12.
  EXPECT_EQ(mesh.indices.size(), 12U);
  for (const engine::MeshVertex& vertex : mesh.vertices) EXPECT_FLOAT_EQ(std::abs(vertex.normal.y), 1);
}

TEST(ModelLoader, NamesTheFieldAtFault) {
  // The case with too many copies asks for 64 around, times 64 by 64 by 1 in the grid of its
  // shape, which is 262144.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": {"box": [1, 1, 1], "color": "mauve"}})", "a.color: no such colour"},
      {R"({"a": {"box": [1, 1, 1], "colour": "red"}})", "a.colour: unknown field"},
      {R"({"a": {"box": [1, 1, 1], "bone": "tail"}})", "a.bone: no such bone"},
      {R"({"a": {"tube": [[0, 0, 0, 1]]}})", "a.tube: expected at least 2 points"},
      {R"({"a": {"grid": [1e-9, 260]}})", "a.grid: is too long for its width"},
      {R"({"a": {"around": 64, "shapes": [{"box": [1, 1, 1], "count": [64, 64, 1], "step": [1, 1, 1]}]}})",
       "a: makes too many copies"},
      {R"({"a": {"use": "b"}})", "a.use: no such definition"},
      {R"({"a": {"use": "a"}})", "a.use: refers to itself"},
      {R"({"a": {"skeleton": "a"}})", "a.skeleton: refers to itself"},
  };
  for (const auto& [text, problem] : cases) {
    try {
      Load(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const DataError& error) {
      // Compares the whole message, so a change of wording in the loader has to be made here too.
      EXPECT_EQ(error.what(), std::string("test.json: ") + problem);
    }
  }
}

TEST(ModelLoader, ShippedModelsMakeSoundMeshesAndEnemiesHaveEveryClip) {
  const engine::Resources& resources = playtest::GameResources();
  // Without this, an empty set of models would pass, since the loop would check nothing.
  ASSERT_FALSE(resources.All<Model>().empty());
  for (const Model* model : resources.All<Model>()) {
    SCOPED_TRACE(model->name);
    const engine::Mesh mesh = BuildMesh(*model);
    EXPECT_FALSE(mesh.indices.empty());
    for (const engine::MeshVertex& vertex : mesh.vertices) {
      // An infinity or NaN in any of the six components carries into the dot product, so one test
      // covers both vectors.
      ASSERT_TRUE(std::isfinite(glm::dot(vertex.position, vertex.normal)));
    }
    if (!model->name.starts_with("enemies/")) continue;
    for (const char* clip : {"idle", "walk", "attack", "hit", "die"}) EXPECT_NE(model->FindClip(clip), nullptr) << clip;
  }
}

}  // namespace
}  // namespace content
