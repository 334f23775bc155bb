#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <vector>

#include "content/kit/UiKit.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/QuadRenderer.h"
#include "platform/render/FillingThreads.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/storage/UserFolder.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using namespace engine;
using content::AddRect;
using content::Place;

constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

Sprite Drawing(const std::string& shapes) {
  return {"drawing", R"(<svg width="100" height="100">)" + shapes + "</svg>", {100, 100}};
}

// A red nine-slice with a blue square `inset` from each side.
Sprite Framed(int inset, float border) {
  Sprite framed = Drawing(fmt::format(R"(<rect width="100" height="100" fill="#f00"/>
                                         <rect x="{0}" y="{0}" width="{1}" height="{1}" fill="#00f"/>)",
                                      inset, 100 - 2 * inset));
  framed.border = {border, border, border, border};
  return framed;
}

// A camera at the origin, and a canvas at 85 in front of black. Five canvas units make a pixel.
class RendererTest : public WorldTest {
 protected:
  static constexpr PixelSize Size{360, 640};

  RectTransform& AddCanvas(float distance, int sortingOrder) {
    RectTransform& rect = RectTransform::Create("Canvas");
    auto& added = rect.GetObject().AddComponent<Canvas>();
    added.AttachToCamera(camera, distance);
    added.sortingOrder = sortingOrder;
    return rect;
  }

  Image& AddImage(RectTransform& parent, Place place, Color color) {
    auto& image = AddRect(parent, "Image", place).GetObject().AddComponent<Image>();
    image.sprite = &square;
    image.color = color;
    return image;
  }

  void Draw() { picture = renderer.Capture(Size); }

  // As 0xRRGGBB, at a point of the canvas.
  int At(float x, float y) const {
    const Pixel pixel = picture.At(Size.x / 2 + static_cast<int>(x / 5), Size.y / 2 - static_cast<int>(y / 5));
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  }

  // The most that a colour of the last picture differs from the same world drawn whole, which a new size forces.
  int DifferenceFromWhole() {
    const Bitmap drawn = picture;
    renderer.Draw({100, 100});
    Draw();
    int worst = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
      const Pixel a = drawn.pixels[i];
      const Pixel b = picture.pixels[i];
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return worst;
  }

  // Around all that is not black, in canvas units.
  Rect Painted() const {
    Rect bounds{Vec2(1e6f), Vec2(-1e6f)};
    for (int y = 0; y < Size.y; ++y) {
      for (int x = 0; x < Size.x; ++x) {
        if (picture.At(x, y).r < 64) continue;
        const Vec2 point = Vec2(x - Size.x / 2, Size.y / 2 - y - 1) * 5.0f;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point + 5.0f)};
      }
    }
    return bounds;
  }

  const Sprite square = Drawing(R"(<rect width="100" height="100" fill="#fff"/>)");
  const Model cube{.shapes = {Shape{.size = Vec3(6), .color = Green, .topColor = Green, .emissive = 1}}};
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  RectTransform& canvas = AddCanvas(85, 0);
  OffscreenRenderer renderer{AssetsFolder().parent_path()};
  Bitmap picture;
};

TEST_F(RendererTest, NestedMasksCutARotatedImage) {
  RectTransform& outer = AddRect(canvas, "Outer", {.size = {400, 400}});
  RectTransform& inner = AddRect(outer, "Inner", {.at = {200, 0}, .size = {400, 1000}});
  for (RectTransform* rect : {&outer, &inner}) rect->GetObject().AddComponent<RectMask>();
  AddImage(inner, {.size = {2000, 2000}}, Red).GetRect().SetLocalRotation(Euler({0, 0, 30}));
  Draw();
  EXPECT_EQ(Painted().min, Vec2(0, -200));
  EXPECT_EQ(Painted().max, Vec2(200, 200));
}

TEST_F(RendererTest, FillsGrowFromTheLeftAndFromTheBottom) {
  Image& bar = AddImage(canvas, {.size = {800, 400}}, Red);
  bar.SetFillAmount(0.25f);
  Draw();
  EXPECT_EQ(Painted().min, Vec2(-400, -200));
  EXPECT_EQ(Painted().max, Vec2(-200, 200));
  bar.fillMethod = FillMethod::Vertical;
  Draw();
  EXPECT_EQ(Painted().max, Vec2(400, -100));
}

TEST_F(RendererTest, ANineSliceKeepsItsBordersUntilTheyNoLongerFit) {
  const Sprite frame = Framed(30, 45);
  Image& image = AddImage(canvas, {.size = {1000, 1000}}, White);
  image.sprite = &frame;
  Draw();
  EXPECT_EQ(At(485, 0), 0xFF0000);
  EXPECT_EQ(At(455, 0), 0x0000FF);

  image.GetRect().SetSizeDelta({1000, 40});
  Draw();
  EXPECT_EQ(Painted().Size(), Vec2(1000, 40));
}

// Cells that stretch the sprite alike are drawn as one: a bar as tall as its sprite is three cells, not nine.
TEST_F(RendererTest, ANineSliceJoinsTheCellsThatStretchItAlike) {
  const Sprite bar = Framed(40, 30);
  Image& image = AddImage(canvas, {.size = {100, 100}}, White);
  image.sprite = &bar;
  struct Case {
    Vec2 size;
    int triangles;
  };
  for (const Case& expected : {Case{{100, 100}, 2}, Case{{400, 100}, 6}, Case{{100, 400}, 6}, Case{{400, 400}, 18}}) {
    image.GetRect().SetSizeDelta(expected.size);
    Draw();
    EXPECT_EQ(renderer.Figures().flatTriangles, expected.triangles) << expected.size.x << "x" << expected.size.y;
    EXPECT_EQ(At(0, 0), 0x0000FF);
    EXPECT_EQ(At(expected.size.x / 2 - 15, 0), 0xFF0000);  // In the border, beyond the stretched middle.
    EXPECT_EQ(Painted().Size(), expected.size);
  }
}

TEST_F(RendererTest, ModelsAndQuadsPassInFrontOfACanvasAndBehindIt) {
  AddImage(canvas, content::Stretch(), Red);
  Image& cover = AddImage(AddCanvas(40, 10), content::Stretch(), White);
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;
  auto& sprite = GameObject::Create("Quad").AddComponent<SpriteRenderer>();
  sprite.quad = {.sprite = &square, .size = Vec2(6), .color = Blue};

  struct Case {
    float depth;
    bool isCovered;
    int model;
    int quad;
  };
  for (const Case& expected : {Case{70, false, 0x00FF00, 0x0000FF}, Case{100, false, 0xFF0000, 0xFF0000},
                               Case{70, true, 0xFFFFFF, 0xFFFFFF}}) {
    model.GetTransform().SetPosition(camera.ScreenToWorldPoint({270, 720, expected.depth}));
    sprite.GetTransform().SetPosition(camera.ScreenToWorldPoint({270, 240, expected.depth}));
    cover.SetEnabled(expected.isCovered);
    Draw();
    EXPECT_EQ(At(0, 800), expected.model) << expected.depth;
    EXPECT_EQ(At(0, -800), expected.quad) << expected.depth;
  }
}

// Models of two kinds are set up in two contexts, one kind in each, and laid together by their depths. The red one has
// more triangles, so that it is always the first context's, whichever is nearer.
TEST_F(RendererTest, OfModelsDrawnApartTheNearerIsSeen) {
  const Shape redCube{.size = Vec3(6), .color = Red, .topColor = Red, .emissive = 1};
  const Model block{.shapes = {redCube, redCube}};
  auto& green = GameObject::Create("Green").AddComponent<MeshRenderer>();
  green.model = &cube;
  auto& red = GameObject::Create("Red").AddComponent<MeshRenderer>();
  red.model = &block;
  const auto triangles = [](const Model& model) { return static_cast<int>(BuildMesh(model).indices.size() / 3); };
  for (const bool isRedNearer : {false, true}) {
    green.GetTransform().SetPosition({0, 0, isRedNearer ? 120 : 100});
    red.GetTransform().SetPosition({2, 0, isRedNearer ? 100 : 120});
    Draw();
    const Pixel middle = picture.At(Size.x / 2, Size.y / 2);
    EXPECT_EQ(middle.r > middle.g, isRedNearer) << middle.r << " " << middle.g;
    EXPECT_GT(std::max(middle.r, middle.g), 128) << isRedNearer;
    EXPECT_EQ(renderer.Figures().modelTriangles, triangles(cube) + triangles(block)) << isRedNearer;
  }
}

TEST_F(RendererTest, AModelsEdgeIsSmoothOnTheFieldAndOverACanvas) {
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;
  model.GetTransform().SetPosition({0, 0, 70});
  model.GetTransform().SetRotation(Euler({0, 0, 20}));
  Image& backdrop = AddImage(canvas, content::Stretch(), Red);
  for (const bool isOverCanvas : {false, true}) {
    backdrop.SetEnabled(isOverCanvas);
    Draw();
    const auto isPartlyGreen = [](Pixel pixel) { return pixel.g > 30 && pixel.g < 210; };
    EXPECT_GT(std::ranges::count_if(picture.pixels, isPartlyGreen), 60) << isOverCanvas;
  }
}

TEST_F(RendererTest, SceneryIsDrawnAgainOnlyWhenItsPictureChanges) {
  auto& model = GameObject::Create("Scenery").AddComponent<MeshRenderer>();
  model.model = &cube;
  model.isScenery = true;
  model.GetTransform().SetPosition({0, 0, 100});
  auto& sprite = GameObject::Create("Quad").AddComponent<SpriteRenderer>();
  sprite.quad = {.sprite = &square, .position = {0, 20, 100}, .size = Vec2(6), .color = Blue};
  const int firstCalls = renderer.Draw(Size);
  EXPECT_EQ(renderer.Draw(Size), 0);  // Nothing has changed, so the whole picture is kept.
  sprite.quad.color = Red;
  EXPECT_EQ(renderer.Draw(Size), firstCalls - 1);
  Draw();
  EXPECT_NE(At(0, 0), 0);

  camera.GetTransform().SetPosition({10, 0, 0});
  Draw();
  EXPECT_EQ(At(0, 0), 0);
  model.GetTransform().SetPosition({10, 0, 100});
  Draw();
  EXPECT_NE(At(0, 0), 0);
  model.SetEnabled(false);
  Draw();
  EXPECT_EQ(At(0, 0), 0);
}

// The models are drawn on two pictures in turn, and the helper gives each the scenery again before it is drawn on.
TEST_F(RendererTest, WhatMovesLeavesNothingBehindItOnTheSceneryOfEitherPicture) {
  const Model redCube{.shapes = {Shape{.size = Vec3(6), .color = Red, .topColor = Red, .emissive = 1}}};
  auto& scenery = GameObject::Create("Scenery").AddComponent<MeshRenderer>();
  scenery.model = &redCube;
  scenery.isScenery = true;
  scenery.GetTransform().SetPosition({0, 0, 100});
  auto& actor = GameObject::Create("Actor").AddComponent<MeshRenderer>();
  actor.model = &cube;
  // Far from the other, so that one of the two goes to the helper.
  const Model blueCube{.shapes = {Shape{.size = Vec3(6), .color = Blue, .topColor = Blue, .emissive = 1}}};
  auto& bystander = GameObject::Create("Bystander").AddComponent<MeshRenderer>();
  bystander.model = &blueCube;
  bystander.GetTransform().SetPosition({-15, 25, 100});
  enum Seen { Nothing, Actor, Scenery };
  struct Frame {
    float actorX;
    bool hasScenery;
    Seen middle;
  };
  for (const Frame& frame :
       {Frame{0, false, Actor}, Frame{30, false, Nothing}, Frame{60, false, Nothing}, Frame{30, true, Scenery},
        Frame{0, true, Actor}, Frame{30, true, Scenery}, Frame{60, false, Nothing}, Frame{30, false, Nothing}}) {
    actor.GetTransform().SetPosition({frame.actorX, 0, 90});
    scenery.SetEnabled(frame.hasScenery);
    Draw();
    const Pixel middle = picture.At(Size.x / 2, Size.y / 2);
    const Seen seen = middle.g > 128 ? Actor : middle.r > 128 ? Scenery : Nothing;
    EXPECT_EQ(seen, frame.middle) << frame.actorX << " " << frame.hasScenery;
    const auto isBlue = [](Pixel pixel) { return pixel.b > 128 && pixel.r < 64 && pixel.g < 64; };
    EXPECT_GT(std::ranges::count_if(picture.pixels, isBlue), 100) << frame.actorX << " " << frame.hasScenery;
  }
}

// Both are drawn with a viewport far wider than the picture, and what comes after them with the picture's own: here the
// model laid again over the image, which it stands in front of.
TEST_F(RendererTest, WhatReachesPastTheEdgeIsCutThereAndWhatFollowsFillsThePicture) {
  AddImage(canvas, {.at = {900, 0}, .size = {800, 800}}, Red);
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;
  model.GetTransform().SetPosition(camera.ScreenToWorldPoint({540, 480, 40}));
  Draw();
  EXPECT_EQ(Painted().min, Vec2(500, -400));
  EXPECT_EQ(Painted().max, Vec2(900, 400));
  EXPECT_EQ(At(880, 380), 0xFF0000);
  EXPECT_EQ(At(880, 0) & 0xFF00FF, 0);
  EXPECT_GT(At(880, 0), 0x008000);  // Green, a little darker towards the edge.
  EXPECT_EQ(At(880, 800), 0);
}

TEST_F(RendererTest, ALargeRoundSpriteLosesItsEmptyCornersAndASmallOneKeepsItsTwoTriangles) {
  const Sprite disc = Drawing(R"(<circle cx="50" cy="50" r="40" fill="#fff"/>)");
  auto& sprite = GameObject::Create("Quad").AddComponent<SpriteRenderer>();
  sprite.quad = {.sprite = &disc, .position = {0, 0, 100}, .size = Vec2(40), .color = Red};
  Draw();
  EXPECT_EQ(renderer.Figures().flatTriangles, 6);
  EXPECT_EQ(At(0, 0), 0xFF0000);
  const double discCover = renderer.Overdraw();

  sprite.quad.sprite = &square;
  Draw();
  EXPECT_EQ(renderer.Figures().flatTriangles, 2);
  EXPECT_NEAR(discCover / renderer.Overdraw(), 0.55, 0.05);  // An octagon around the circle.

  sprite.quad.sprite = &disc;
  sprite.quad.size = Vec2(4);
  Draw();
  EXPECT_EQ(renderer.Figures().flatTriangles, 2);
}

TEST_F(RendererTest, ALargeRingIsDrawnAroundItsHole) {
  const Sprite ring = Drawing(R"(<circle cx="50" cy="50" r="40" fill="none" stroke="#fff" stroke-width="8"/>)");
  auto& sprite = GameObject::Create("Quad").AddComponent<SpriteRenderer>();
  sprite.quad = {.sprite = &ring, .position = {0, 0, 100}, .size = Vec2(40), .color = Red};
  Draw();
  EXPECT_GT(renderer.Figures().flatTriangles, 16);
  EXPECT_EQ(At(0, 0), 0);
  const double cover = renderer.Overdraw();
  sprite.quad.sprite = &square;
  Draw();
  EXPECT_NEAR(cover / renderer.Overdraw(), 0.3, 0.05);  // The octagon about it, less the one inside it.
}

// Stains that lie on one another at one place are drawn as one, with the alpha of both.
TEST_F(RendererTest, LikeStainsOnOnePlaceAreDrawnAsOne) {
  camera.GetTransform().SetRotation(Euler({90, 0, 0}));
  std::vector<SpriteRenderer*> stains;
  for (int i = 0; i < 2; ++i) {
    auto& stain = GameObject::Create("Stain").AddComponent<SpriteRenderer>();
    stain.quad = {.sprite = &square,
                  .position = {0, -100, 0},
                  .size = Vec2(20),
                  .color = Red.WithAlpha(0.5f),
                  .facing = Facing::Ground};
    stains.push_back(&stain);
  }
  struct Case {
    Vec3 secondAt;
    Color secondColor;
    int triangles;
  };
  for (const Case& expected : {Case{{0, -100, 0}, Red.WithAlpha(0.5f), 2}, Case{{4, -100, 0}, Red.WithAlpha(0.5f), 4},
                               Case{{0, -100, 0}, Color{1, 0, 0.01f, 0.5f}, 4}}) {
    stains[1]->quad.position = expected.secondAt;
    stains[1]->quad.color = expected.secondColor;
    Draw();
    EXPECT_EQ(renderer.Figures().flatTriangles, expected.triangles);
    EXPECT_NEAR(At(0, 0) >> 16, 191, 2);  // Where both lie, three quarters red, folded or not.
  }
}

TEST_F(RendererTest, WhatMovesIsDrawnAgainWhereItWasAndWhereItIs) {
  AddImage(canvas, {.size = {600, 600}}, Red);
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;
  model.GetTransform().SetPosition({0, 0, 100});
  auto& sprite = GameObject::Create("Quad").AddComponent<SpriteRenderer>();
  sprite.quad = {.sprite = &square, .position = {-20, 20, 100}, .size = Vec2(4), .color = Blue};
  Draw();
  sprite.quad.position = {20, -20, 100};
  Draw();
  const Bitmap part = picture;
  renderer.Draw({100, 100});
  Draw();  // A new size is drawn whole.
  EXPECT_GT(std::ranges::count(part.pixels, Pixel{0, 0, 255, 255}), 100);
  EXPECT_TRUE(part.pixels == picture.pixels);
}

// Something behind a half-clear interface and something on a canvas in front of it move at once, past a model in front.
// Far apart, each is drawn again in a rectangle of its own; either way the picture is the one drawn whole.
TEST_F(RendererTest, WhatMovesFarApartIsDrawnAgainInRectanglesOfItsOwn) {
  AddImage(canvas, {.size = {1600, 3000}}, White.WithAlpha(0.5f));
  Image& hand = AddImage(AddCanvas(40, 10), {.size = {150, 150}}, Blue.WithAlpha(0.75f));
  auto& ember = GameObject::Create("Ember").AddComponent<SpriteRenderer>();
  ember.quad = {.sprite = &square, .size = Vec2(12), .color = Color{1, 0.5f, 0, 1}, .additive = 0.5f};
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;
  model.GetTransform().SetPosition(camera.ScreenToWorldPoint({300, 480, 70}));

  struct Case {
    const char* motion;
    float emberHeight;            // On the screen, 960 high.
    float handHeight;             // On the canvas, 3,200 high about its middle.
    std::array<float, 2> across;  // Where the ember is and then goes, on the screen, 540 wide.
    int parts;
  };
  for (const Case& test : {Case{"far apart", 860, -1200, {100, 440}, 2}, Case{"side by side", 480, 0, {270, 276}, 1}}) {
    for (const float x : test.across) {
      ember.GetTransform().SetPosition(camera.ScreenToWorldPoint({x, test.emberHeight, 100}));
      hand.GetRect().SetAnchoredPosition({(x - 270) * 3, test.handHeight});
      Draw();
    }
    EXPECT_EQ(renderer.Figures().parts, test.parts) << test.motion;
    const Bitmap parts = picture;
    renderer.Draw({100, 100});
    Draw();  // A new size is drawn whole.
    EXPECT_TRUE(parts.pixels == picture.pixels) << test.motion;
  }
}

// A title and a prompt pulse at the two ends of a screen, and what is drawn between them in the same list stays as it
// was: only the two are drawn again, and the picture is the one drawn whole.
TEST_F(RendererTest, WhatChangesAtBothEndsOfAListIsDrawnAgainWithoutWhatLiesBetween) {
  Image& title = AddImage(canvas, {.at = {0, 1200}, .size = {1600, 200}}, Blue);
  AddImage(canvas, {.size = {1600, 1600}}, Red);
  Image& prompt = AddImage(canvas, {.at = {0, -1200}, .size = {1600, 200}}, Green);
  for (const float height : {200.0f, 240.0f}) {
    for (Image* pulsing : {&title, &prompt}) pulsing->GetRect().SetSizeDelta({1600, height});
    Draw();
  }
  EXPECT_EQ(renderer.Figures().parts, 2);
  const Bitmap parts = picture;
  renderer.Draw({100, 100});
  Draw();  // A new size is drawn whole.
  EXPECT_TRUE(parts.pixels == picture.pixels);
}

// Embers drift behind a half-clear interface, in front of which stand a model and a second canvas. Whatever changes
// among those, the next frame in which only the embers move must show it, and not the kept picture of the interface.
TEST_F(RendererTest, AKeptPictureOfWhatIsOverTheEmbersNeverShowsWhatHasChanged) {
  auto& ember = GameObject::Create("Ember").AddComponent<SpriteRenderer>();
  ember.quad = {.sprite = &square, .size = Vec2(12), .color = Color{1, 0.5f, 0, 1}, .additive = 0.5f};
  Image& glass = AddImage(canvas, {.at = {0, 800}, .size = {1600, 600}}, White.WithAlpha(0.5f));
  Image& label = AddImage(AddCanvas(40, 10), {.at = {-300, 800}, .size = {400, 300}}, Blue.WithAlpha(0.5f));
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;
  model.GetTransform().SetPosition(camera.ScreenToWorldPoint({350, 720, 70}));
  int frame = 0;
  const auto drift = [&] {
    ember.GetTransform().SetPosition(camera.ScreenToWorldPoint({++frame % 2 == 0 ? 100.0f : 440.0f, 720, 100}));
  };

  struct Case {
    const char* change;
    std::function<void()> make;
  };
  const std::vector<Case> cases{
      {"nothing", [] {}},
      {"the interface's colour", [&] { glass.color = Red.WithAlpha(0.5f); }},
      {"the interface's place",
       [&] {
         glass.GetRect().SetAnchoredPosition({100, 850});
       }},
      {"the model in front",
       [&] {
         model.GetTransform().SetPosition(camera.ScreenToWorldPoint({200, 720, 70}));
       }},
      {"the front canvas's colour", [&] { label.color = Green.WithAlpha(0.5f); }},
      {"the front canvas's image, gone", [&] { label.SetEnabled(false); }},
  };
  for (const Case& test : cases) {
    for (int i = 0; i < 2; ++i) {
      drift();
      renderer.Draw(Size);
    }
    test.make();
    for (int i = 0; i < 2; ++i) {
      drift();
      renderer.Draw(Size);
      // The window keeps its full rate for a frame in which more than the embers changed.
      if (i == 0) {
        EXPECT_EQ(renderer.Figures().isQuiet, std::string_view(test.change) == "nothing") << test.change;
      }
    }
    drift();
    Draw();
    EXPECT_TRUE(renderer.Figures().isCovered) << test.change;
    EXPECT_TRUE(renderer.Figures().isQuiet) << test.change;
    EXPECT_TRUE(renderer.Figures().isDrawnHere) << test.change;
    EXPECT_LE(DifferenceFromWhole(), 2) << test.change;  // Of the rounding of each colour.
  }
}

// A model and a puff of smoke move under a page that stays as it is. Behind a backdrop over the whole picture that dims
// it, the frames count as quiet, to be drawn at a quiet screen's rate; behind one that lets most through, or covers
// half of it, not.
TEST_F(RendererTest, WhatMovesUnderAStillPageMakesAQuietFrame) {
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;
  // Between the two canvases, so that it comes before the page in the same list, as a missile's smoke does.
  auto& smoke = GameObject::Create("Smoke").AddComponent<SpriteRenderer>();
  smoke.quad = {.sprite = &square, .size = Vec2(6), .color = Color{1, 1, 1, 0.5f}};
  RectTransform& front = AddCanvas(40, 10);
  Image& backdrop = AddImage(front, {}, Blue);
  AddImage(front, {.size = {1000, 600}}, Red);  // The page's panel.

  struct Case {
    const char* backdrop;
    Vec2 size;  // On the canvas, 1,800 by 3,200.
    float alpha;
    bool isQuiet;
  };
  for (const Case& test :
       {Case{"over all, dimming", {1800, 3200}, 0.8f, true}, Case{"over all, nearly clear", {1800, 3200}, 0.1f, false},
        Case{"over half, dimming", {1800, 1600}, 0.8f, false}}) {
    backdrop.GetRect().SetSizeDelta(test.size);
    backdrop.color = Blue.WithAlpha(test.alpha);
    for (int frame = 0; frame < 4; ++frame) {
      model.GetTransform().SetPosition(camera.ScreenToWorldPoint({200.0f + 10 * frame, 480, 100}));
      smoke.GetTransform().SetPosition(camera.ScreenToWorldPoint({300.0f, 200.0f + 10 * frame, 60}));
      Draw();
    }
    EXPECT_EQ(renderer.Figures().isQuiet, test.isQuiet) << test.backdrop;
    backdrop.color = Green.WithAlpha(test.alpha);  // The page changes.
    Draw();
    EXPECT_FALSE(renderer.Figures().isQuiet) << test.backdrop;
  }
}

// A hand on the front canvas moves in every frame while the embers drift, between a label before it and a bubble after
// it on that canvas. The kept picture holds the interface and the label; the hand and the bubble are drawn over it, on
// the program's own thread, but a page that moves across much of the picture is left to the driver's threads.
TEST_F(RendererTest, AHandThatMovesInFrontIsDrawnOverTheKeptPicture) {
  auto& ember = GameObject::Create("Ember").AddComponent<SpriteRenderer>();
  ember.quad = {.sprite = &square, .size = Vec2(12), .color = Color{1, 0.5f, 0, 1}, .additive = 0.5f};
  AddImage(canvas, {.at = {0, 800}, .size = {1600, 600}}, White.WithAlpha(0.5f));
  RectTransform& front = AddCanvas(40, 10);
  AddImage(front, {.at = {-300, 800}, .size = {400, 300}}, Blue.WithAlpha(0.5f));
  Image& hand = AddImage(front, {.size = {150, 150}}, Green.WithAlpha(0.75f));
  AddImage(front, {.at = {0, 800}, .size = {300, 200}}, Red.WithAlpha(0.5f));

  struct Case {
    const char* what;
    float side;  // On the canvas, 1,600 wide.
    bool isDrawnHere;
  };
  for (const Case& test : {Case{"a hand", 150, true}, Case{"a page", 1400, false}}) {
    hand.GetRect().SetSizeDelta(Vec2(test.side));
    for (int frame = 0; frame < 6; ++frame) {
      ember.GetTransform().SetPosition(camera.ScreenToWorldPoint({frame % 2 == 0 ? 100.0f : 440.0f, 720, 100}));
      hand.GetRect().SetAnchoredPosition({-450.0f + 150 * frame, 800});
      Draw();
    }
    EXPECT_TRUE(renderer.Figures().isCovered) << test.what;
    EXPECT_FALSE(renderer.Figures().isQuiet) << test.what << " moves in front";
    EXPECT_GT(renderer.Figures().parts, 0) << test.what;
    EXPECT_EQ(renderer.Figures().isDrawnHere, test.isDrawnHere) << test.what;
    EXPECT_LE(DifferenceFromWhole(), 2) << test.what;  // Of the rounding of each colour.
  }
}

// Embers drift far apart under a half-clear interface, and one of them through a glow that stays where it is. Once the
// interface is kept, each is drawn again in squares of its own, the glow too where they meet, and the picture is the
// one drawn whole.
TEST_F(RendererTest, EmbersFarApartUnderAKeptInterfaceAreDrawnAgainInSquaresOfTheirOwn) {
  const auto addEmber = [&](Vec2 size, Color color) -> Quad& {
    auto& ember = GameObject::Create("Ember").AddComponent<SpriteRenderer>();
    ember.quad = {.sprite = &square, .size = size, .color = color, .additive = 0.5f};
    return ember.quad;
  };
  Quad& glow = addEmber(Vec2(8), Color{0.2f, 0.4f, 1, 0.5f});
  glow.position = camera.ScreenToWorldPoint({270, 480, 100});
  std::vector<Quad*> embers;
  for (int i = 0; i < 6; ++i) embers.push_back(&addEmber(Vec2(1), Color{1, 0.5f, 0, 1}));
  AddImage(canvas, {.at = {0, 800}, .size = {1600, 600}}, White.WithAlpha(0.5f));
  for (int frame = 0; frame < 5; ++frame) {
    for (int i = 0; i < 6; ++i) {
      // Spread over the picture; the first passes through the glow.
      const Vec2 at = i == 0 ? Vec2(262 + 4 * frame, 480) : Vec2(60 + 80 * i, 100 + 140 * i + 2 * frame);
      embers[i]->position = camera.ScreenToWorldPoint({at.x, at.y, 100});
    }
    Draw();
  }
  EXPECT_TRUE(renderer.Figures().isCovered);
  EXPECT_TRUE(renderer.Figures().isDrawnHere);
  EXPECT_GE(renderer.Figures().parts, 6);
  EXPECT_LE(DifferenceFromWhole(), 2);  // Of the rounding of each colour.
}

// Under a kept interface, an ember drifts across the edge of a model, behind it or in front of it, facing the camera
// or lying on the ground in perspective, and its squares are drawn on the program's own thread: each picture is the
// one drawn whole. One nearer than the driver draws is left to the driver.
TEST_F(RendererTest, EmbersDrawnOnThisThreadPassBehindModelsAsTheDriverDrawsThem) {
  camera.GetTransform().SetRotation(Euler({20, 0, 0}));
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;
  model.GetTransform().SetPosition(camera.ScreenToWorldPoint({270, 480, 100}));
  auto& ember = GameObject::Create("Ember").AddComponent<SpriteRenderer>();
  AddImage(canvas, {.at = {0, 800}, .size = {1600, 600}}, White.WithAlpha(0.5f));

  struct Case {
    const char* where;
    float depth;
    float size;
    Facing facing;
    bool isDrawnHere;
  };
  for (const Case& test :
       {Case{"behind the model", 110, 3, Facing::Camera, true}, Case{"in front of it", 90, 2, Facing::Camera, true},
        Case{"on the ground behind it", 110, 3, Facing::Ground, true},
        Case{"on the ground in front of it", 90, 2, Facing::Ground, true},
        Case{"on the ground, reaching nearer than is drawn", 6, 4, Facing::Ground, false}}) {
    ember.quad = {.sprite = &square,
                  .size = Vec2(test.size),
                  .color = Color{1, 0.5f, 0, 0.8f},
                  .additive = 0.5f,
                  .facing = test.facing};
    for (int frame = 0; frame < 6; ++frame) {
      ember.GetTransform().SetPosition(camera.ScreenToWorldPoint({200.0f + 8 * frame, 470, test.depth}));
      Draw();
    }
    EXPECT_TRUE(renderer.Figures().isCovered) << test.where;
    EXPECT_EQ(renderer.Figures().isDrawnHere, test.isDrawnHere) << test.where;
    EXPECT_LE(DifferenceFromWhole(), 2) << test.where;  // Of the rounding of each colour.
  }
}

// A gleam crosses a button in the middle of the interface, between a panel drawn before it and a label drawn after it,
// while embers drift far apart under the interface. The interface is kept without the gleam, the embers are drawn
// again in squares of their own and the button within its own rectangle, and the picture is the one drawn whole. All
// of it is drawn on the program's own thread, unless a model stands in front of the interface over the button.
TEST_F(RendererTest, AGleamInTheMiddleOfAKeptInterfaceIsDrawnAgainOnlyAroundItself) {
  auto& ember = GameObject::Create("Ember").AddComponent<SpriteRenderer>();
  ember.quad = {.sprite = &square, .size = Vec2(2), .color = Color{1, 0.5f, 0, 1}, .additive = 0.5f};
  AddImage(canvas, {.at = {0, 800}, .size = {1600, 600}}, White.WithAlpha(0.5f));
  Image& button = AddImage(canvas, {.at = {0, -600}, .size = {500, 200}}, Red);
  auto shine = std::make_shared<Material>();
  button.material = shine;
  AddImage(canvas, {.at = {50, -600}, .size = {200, 100}}, Blue.WithAlpha(0.5f));
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;

  struct Case {
    const char* model;
    Vec2 at;  // On a screen of 540 by 960, from its lower left corner.
    bool isDrawnHere;
  };
  for (const Case& test :
       {Case{"in front, far from the button", {60, 560}, true}, Case{"in front, over the button", {270, 300}, false}}) {
    model.GetTransform().SetPosition(camera.ScreenToWorldPoint({test.at.x, test.at.y, 70}));
    for (int frame = 0; frame < 6; ++frame) {
      ember.GetTransform().SetPosition(camera.ScreenToWorldPoint({frame % 2 == 0 ? 60.0f : 300.0f, 480, 100}));
      shine->shineLocation = 0.2f + 0.1f * static_cast<float>(frame);
      Draw();
      if (frame < 3) continue;
      EXPECT_TRUE(renderer.Figures().isCovered) << test.model << frame;
      EXPECT_EQ(renderer.Figures().isDrawnHere, test.isDrawnHere) << test.model << frame;
      float drawn = 0;
      for (const Rect& part : renderer.Parts()) drawn += part.Size().x * part.Size().y;
      // The button is under a fiftieth of the picture.
      EXPECT_LT(drawn, 0.08f * Size.x * Size.y) << test.model << frame;
    }
    EXPECT_LE(DifferenceFromWhole(), 2) << test.model;  // Of the rounding of each colour.
  }
}

// A hand that moves a little in every frame over a model that stands in front of the interface is a small picture for
// the driver: after a run of them its filling threads are kept on two cores. A change across the picture gives them all
// of the process's cores before it is filled.
TEST_F(RendererTest, SmallPicturesAreFilledOnTwoCoresAndALargeOneOnAll) {
  const auto coresOf = [](pid_t thread) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(thread, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : -1;
  };
  const int all = coresOf(0);
  Image& glass = AddImage(canvas, {.at = {0, 800}, .size = {1600, 600}}, White.WithAlpha(0.5f));
  Image& hand = AddImage(canvas, {.at = {-400, 800}, .size = {60, 60}}, Green.WithAlpha(0.75f));
  auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
  model.model = &cube;
  model.GetTransform().SetPosition(camera.ScreenToWorldPoint({150, 720, 70}));
  renderer.Draw(Size);
  const std::vector<pid_t> threads = FillingThreads::Find();
  if (all <= 2 || threads.empty()) GTEST_SKIP() << "The driver fills on this thread, or there are two cores at most";

  for (int frame = 0; frame < FillingThreads::SmallInARow + 4; ++frame) {
    hand.GetRect().SetAnchoredPosition({-390.0f + 10 * static_cast<float>(frame % 5), 800});
    renderer.Draw(Size);
    ASSERT_GT(renderer.Figures().parts, 0) << frame;
    ASSERT_FALSE(renderer.Figures().isDrawnHere) << frame;
  }
  for (const pid_t thread : threads) EXPECT_EQ(coresOf(thread), 2) << thread;

  glass.GetRect().SetSizeDelta({1800, 3200});
  Draw();
  for (const pid_t thread : threads) EXPECT_EQ(coresOf(thread), all) << thread;
  EXPECT_LE(DifferenceFromWhole(), 2);  // Of the rounding of each colour.
}

// A page's backdrop that lets nothing through hides the embers that drift behind it, which then cost no drawing; a
// backdrop that lets a little through, or covers only part of the picture, does not. What changes on the page is
// still drawn, and the picture is the one drawn whole.
TEST_F(RendererTest, EmbersBehindABackdropThatLetsNothingThroughAreNotDrawnAgain) {
  const Sprite solid = Drawing(R"(<rect x="-1" y="-1" width="102" height="102" fill="#fff"/>)");
  auto& ember = GameObject::Create("Ember").AddComponent<SpriteRenderer>();
  ember.quad = {.sprite = &square, .size = Vec2(12), .color = Color{1, 0.5f, 0, 1}, .additive = 0.5f};
  AddImage(canvas, {.at = {0, 800}, .size = {1600, 600}}, Blue.WithAlpha(0.5f));

  struct Case {
    const char* backdrop;
    Color color;
    Place place;
    bool hidesTheEmbers;
  };
  const std::vector<Case> cases{
      {"opaque, over the whole picture", Green, content::Stretch(), true},
      {"nearly opaque", Green.WithAlpha(0.98f), content::Stretch(), false},
      {"opaque, over the right half", Green, {.at = {450, 0}, .size = {900, 3200}}, false},
  };
  RectTransform* page = nullptr;
  for (const Case& test : cases) {
    if (page != nullptr) page->GetObject().SetActive(false);
    page = &AddCanvas(40, 10);
    AddImage(*page, test.place, test.color).sprite = &solid;
    Image& title = AddImage(*page, {.at = {0, 1200}, .size = {600, 200}}, Red);
    for (int frame = 0; frame < 4; ++frame) {
      ember.GetTransform().SetPosition(camera.ScreenToWorldPoint({frame % 2 == 0 ? 100.0f : 440.0f, 720, 100}));
      renderer.Draw(Size);
    }
    EXPECT_EQ(renderer.Figures().isUnchanged, test.hidesTheEmbers) << test.backdrop;

    title.GetRect().SetSizeDelta({640, 220});
    ember.GetTransform().SetPosition(camera.ScreenToWorldPoint({270, 720, 100}));
    Draw();
    EXPECT_GE(renderer.Figures().parts, 1) << test.backdrop;
    EXPECT_LE(DifferenceFromWhole(), 2) << test.backdrop;  // Of the rounding of each colour.
  }
}

TEST_F(RendererTest, ALongTextShrinksIntoItsRectangle) {
  auto& label = AddRect(canvas, "Label", {.size = {600, 300}}).GetObject().AddComponent<Label>();
  label.text = "Merge two items of one kind to make a stronger one";
  label.fontSize = 200;
  for (const bool wraps : {false, true}) {
    label.wraps = wraps;
    Draw();
    EXPECT_TRUE(label.GetRect().LocalRect().Contains(Painted().min)) << wraps;
    EXPECT_TRUE(label.GetRect().LocalRect().Contains(Painted().max)) << wraps;
    EXPECT_GT(Painted().Size().x, 450) << wraps;
    EXPECT_EQ(Painted().Size().y > 150, wraps);
  }
}

TEST_F(RendererTest, AMaterialAddsABandOutsideAndAClockwiseRimInside) {
  AddImage(canvas, {.size = {1000, 1000}}, Red).material =
      std::make_shared<Material>(Material{.outlineColor = Blue, .progressColor = Green, .progressBorder = 0.6f});
  Draw();
  EXPECT_EQ(At(0, 0), 0xFF0000);
  EXPECT_EQ(At(540, 0), 0x0000FF);
  EXPECT_EQ(At(350, 0), 0x00FF00);
  EXPECT_EQ(At(-100, -350), 0x00FF00);
  EXPECT_EQ(At(-350, 0), 0xFF0000);
}

TEST_F(RendererTest, AFullAtlasMakesRoomWithoutMissingAFrame) {
  const std::vector<Sprite> sprites(12, square);
  Image& image = AddImage(canvas, {.size = {3200, 3200}}, Red);
  for (const Sprite& sprite : sprites) {
    image.sprite = &sprite;
    Draw();
    EXPECT_EQ(At(0, 0), 0xFF0000);
  }
}

// The helper draws one of the two models, in front of the canvas, while the atlas is filled and made room in.
TEST_F(RendererTest, WhatIsNewInTheAtlasWhileModelsMoveIsShownInTheSameFrame) {
  const Model blue{.shapes = {Shape{.size = Vec3(6), .color = Blue, .topColor = Blue, .emissive = 1}}};
  auto& green = GameObject::Create("Green").AddComponent<MeshRenderer>();
  green.model = &cube;
  auto& other = GameObject::Create("Blue").AddComponent<MeshRenderer>();
  other.model = &blue;
  const std::vector<Sprite> sprites(12, square);
  Image& image = AddImage(canvas, {.size = {3200, 3200}}, Red);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const auto step = static_cast<float>(i);
    green.GetTransform().SetPosition(camera.ScreenToWorldPoint({200 + step, 800, 70}));
    other.GetTransform().SetPosition(camera.ScreenToWorldPoint({340 - step, 800, 70}));
    image.sprite = &sprites[i];
    Draw();
    EXPECT_EQ(At(0, 0), 0xFF0000) << i;
    EXPECT_EQ(At(-233 + 3 * step, 1066), 0x00FF00) << i;
    EXPECT_EQ(At(233 - 3 * step, 1066), 0x0000FF) << i;
  }
}

TEST_F(RendererTest, ManyCopiesOfAModelShareDrawCallsAndAllShow) {
  for (int i = 0; i < 300; ++i) {
    auto& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
    model.model = &cube;
    model.GetTransform().SetPosition(camera.ScreenToWorldPoint({270, i == 299 ? 720 : 240, 100}));
  }
  EXPECT_LT(renderer.Draw(Size), 10);
  Draw();
  EXPECT_EQ(At(0, 800), 0x00FF00);
}

}  // namespace
}  // namespace platform
