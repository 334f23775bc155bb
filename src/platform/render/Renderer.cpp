#include "platform/render/Renderer.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/render/CanvasPainter.h"
#include "platform/render/ChangeMask.h"

namespace platform {

namespace {

using namespace engine;

// A software driver takes and frees megabytes in every frame. Handed back to the system each time, they would cost
// more in page faults than the drawing does.
void KeepFreedMemory() {
  constexpr int Megabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
  mallopt(M_MMAP_THRESHOLD, 4 * Megabyte);
}

// Of the picture: what changes over a larger part of it is drawn whole.
constexpr float LargestPart = 0.7f;
// Of the picture's area, the most that a change in the middle of the interface covers to be drawn apart.
constexpr float LargestMiddle = 0.05f;
// Of what changed, the most rectangles that are drawn again apart, so that embers at the top and a hand that moves
// further down are not one rectangle over most of the picture.
constexpr std::size_t MostParts = 4;
// In pixels, about what one more rectangle costs: every flat triangle is handed to the driver again for it.
constexpr float PartCost = 50'000;

float RearmostDepth(std::span<Canvas* const> screenCanvases) {
  return screenCanvases.empty() ? 0 : screenCanvases.front()->PlaneDistance();
}

// The share of the picture that a triangle covers. What lies behind the camera is not counted.
double CoveredShare(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c) {
  std::array<Vec2, 9> corners;
  std::array<Vec2, 9> cut;
  std::size_t count = 0;
  for (const FlatVertex* vertex : {&a, &b, &c}) {
    if (vertex->position.w <= 0) return 0;
    corners[count++] = Vec2(vertex->position) / vertex->position.w;
  }
  // Cut by the four sides of the picture, |x| <= 1 and |y| <= 1.
  for (int side = 0; side < 4; ++side) {
    const int axis = side / 2;
    const float sign = side % 2 == 0 ? 1.0f : -1.0f;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 from = corners[i];
      const Vec2 to = corners[(i + 1) % count];
      const float inFrom = 1 - sign * from[axis];
      const float inTo = 1 - sign * to[axis];
      if (inFrom >= 0) cut[kept++] = from;
      if ((inFrom >= 0) != (inTo >= 0)) cut[kept++] = from + (to - from) * (inFrom / (inFrom - inTo));
    }
    corners = cut;
    count = kept;
  }
  double twiceArea = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % count];
    twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
  }
  return std::abs(twiceArea) / 8;  // The picture is 2 by 2.
}

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

// The rectangle around the triangle, in the picture's pixels, unless it reaches behind the camera.
std::optional<Rect> BoxOf(std::span<const FlatVertex, 3> triangle, Vec2 pixels) {
  std::optional<Rect> box;
  for (const FlatVertex& vertex : triangle) {
    if (vertex.position.w <= 0) return std::nullopt;
    const Vec2 point = (Vec2(vertex.position) / vertex.position.w * 0.5f + 0.5f) * pixels;
    box = box ? Union(*box, {point, point}) : Rect{point, point};
  }
  return box;
}

// Adds the rectangle around the triangle. Gives false for one that reaches behind the camera.
bool Include(std::vector<Rect>& boxes, std::span<const FlatVertex, 3> triangle, Vec2 pixels) {
  const std::optional<Rect> box = BoxOf(triangle, pixels);
  if (box) boxes.push_back(*box);
  return box.has_value();
}

// Of the triangles of two lists, drawn in turn, those that touch what is marked are taken, in their order, and what
// they cover is marked too, until no more touch it. Drawn on what is marked, they then give each of its pixels all
// that covers it, and nothing beyond it. Gives false for a triangle that reaches behind the camera.
bool TakeWhatTouches(ChangeMask& mask, std::array<std::span<const FlatVertex>, 2> lists, Vec2 pixels,
                     std::array<std::vector<FlatVertex>, 2>& taken) {
  std::array<std::vector<Rect>, 2> boxes;
  std::array<std::vector<bool>, 2> isTaken;
  for (std::size_t list = 0; list < lists.size(); ++list) {
    for (std::size_t i = 0; i + 3 <= lists[list].size(); i += 3) {
      if (!Include(boxes[list], lists[list].subspan(i).first<3>(), pixels)) return false;
    }
    isTaken[list].assign(boxes[list].size(), false);
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t list = 0; list < lists.size(); ++list) {
      for (std::size_t i = 0; i < boxes[list].size(); ++i) {
        if (isTaken[list][i] || !mask.Touches(boxes[list][i])) continue;
        mask.Add(boxes[list][i]);
        isTaken[list][i] = true;
        grew = true;
      }
    }
  }
  for (std::size_t list = 0; list < lists.size(); ++list) {
    taken[list].clear();
    for (std::size_t i = 0; i < boxes[list].size(); ++i) {
      if (!isTaken[list][i]) continue;
      const std::span<const FlatVertex> triangle = lists[list].subspan(3 * i, 3);
      taken[list].insert(taken[list].end(), triangle.begin(), triangle.end());
    }
  }
  return true;
}

// The number of vertices, in whole triangles, that two lists share at their start.
std::size_t SharedStart(std::span<const FlatVertex> a, std::span<const FlatVertex> b) {
  std::size_t start = 0;
  const std::size_t shorter = std::min(a.size(), b.size());
  while (start + 3 <= shorter && std::ranges::equal(a.subspan(start, 3), b.subspan(start, 3))) start += 3;
  return start;
}

// The number of vertices, in whole triangles, that two lists share at their end, leaving `kept` of the shorter alone.
std::size_t SharedEnd(std::span<const FlatVertex> a, std::span<const FlatVertex> b, std::size_t kept) {
  std::size_t end = 0;
  const std::size_t shorter = std::min(a.size(), b.size());
  while (kept + end + 3 <= shorter && std::ranges::equal(a.last(end + 3).first(3), b.last(end + 3).first(3))) end += 3;
  return end;
}

// Where the last backdrop of a list over the whole picture begins, through which what lies behind is seen at no more
// than three quarters of its brightness: triangles of one colour, such as those of a stretched nine-slice, whose
// corners reach the picture's edges. None where the list has no such backdrop.
std::optional<std::size_t> LastBackdrop(std::span<const FlatVertex> list, Vec2 pixels) {
  constexpr std::size_t MostCorners = 9 * 6;  // Of a nine-slice's cells.
  constexpr float Margin = 1;
  constexpr float LeastAlpha = 0.25f;
  constexpr float LeastShare = 0.98f;  // Of the picture, that the triangles cover.
  const auto isBackdrop = [&](std::size_t start) {
    const Vec4 colour = list[start].color;
    if (colour.a < LeastAlpha) return false;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(-std::numeric_limits<float>::max());
    float area = 0;
    std::array<Vec2, 3> triangle{};
    const std::size_t end = std::min(list.size(), start + MostCorners);
    for (std::size_t corner = start; corner < end && list[corner].color == colour; ++corner) {
      const Vec4 position = list[corner].position;
      if (!(position.w > 0)) return false;
      const Vec2 at = (Vec2(position) / position.w * 0.5f + 0.5f) * pixels;
      low = glm::min(low, at);
      high = glm::max(high, at);
      triangle[(corner - start) % 3] = at;
      if ((corner - start) % 3 == 2) {
        const Vec2 a = triangle[1] - triangle[0];
        const Vec2 b = triangle[2] - triangle[0];
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
      }
    }
    return area >= LeastShare * pixels.x * pixels.y && glm::all(glm::lessThanEqual(low, Vec2(Margin))) &&
           glm::all(glm::greaterThanEqual(high, pixels - Margin));
  };
  std::optional<std::size_t> last;
  // Each run of triangles of one colour is looked at from its start.
  for (std::size_t start = 0; start + 3 <= list.size(); start += 3) {
    if (start > 0 && list[start].color == list[start - 1].color) continue;
    if (isBackdrop(start)) last = start;
  }
  return last;
}

// In the picture's pixels, where the opaque areas of a list hide all that is drawn before that list, in this picture
// and in the last: those at its start that it shares with the last one, such as the backdrop of a page over the
// board. Filtering can soften an area's outermost pixels, so an area hides only what lies a little within it, and
// without limit where it reaches beyond the picture.
std::vector<Rect> HiddenAreas(const DrawList& now, const DrawList& before, Vec2 pixels) {
  constexpr float Margin = 3;
  const std::size_t shared = SharedStart(now.vertices, before.vertices);
  std::vector<Rect> areas;
  for (const OpaqueArea& area : now.opaque) {
    if (area.end > shared || area.low.w <= 0 || area.high.w <= 0) continue;
    const Vec2 a = (Vec2(area.low) / area.low.w * 0.5f + 0.5f) * pixels;
    const Vec2 b = (Vec2(area.high) / area.high.w * 0.5f + 0.5f) * pixels;
    Rect hidden{glm::min(a, b) + Margin, glm::max(a, b) - Margin};
    for (int axis = 0; axis < 2; ++axis) {
      if (hidden.min[axis] <= Margin) hidden.min[axis] = -std::numeric_limits<float>::max();
      if (hidden.max[axis] >= pixels[axis] - Margin) hidden.max[axis] = std::numeric_limits<float>::max();
    }
    if (hidden.max.x > hidden.min.x && hidden.max.y > hidden.min.y) areas.push_back(hidden);
  }
  return areas;
}

// Adds the rectangles around the triangles in which two lists differ, past those that they share at their start and
// end, but for those that lie wholly in a hidden area. Gives false if that cannot be told. `sharedStart` and `shared`
// are set to the number of vertices that both share at the start and at the end; a list that is as it was shares all
// of them at both.
bool IncludeChanges(std::vector<Rect>& boxes, std::span<const FlatVertex> a, std::span<const FlatVertex> b, Vec2 pixels,
                    std::size_t& sharedStart, std::size_t& shared, std::span<const Rect> hidden = {}) {
  const std::size_t start = SharedStart(a, b);
  const std::size_t added = boxes.size();
  const std::size_t end = SharedEnd(a, b, start);
  shared = a.size() == b.size() && start == a.size() ? a.size() : end;
  sharedStart = start;
  // Where both are as long, a triangle between that is as it was lies at the same place in the order: on a pixel
  // that no changed triangle touches, the same triangles are drawn in the same order.
  const bool isInStep = a.size() == b.size();
  for (std::size_t i = start; i + end + 3 <= std::max(a.size(), b.size()); i += 3) {
    const bool isInA = i + end + 3 <= a.size();
    const bool isInB = i + end + 3 <= b.size();
    if (isInStep && std::ranges::equal(a.subspan(i, 3), b.subspan(i, 3))) continue;
    if (isInA && !Include(boxes, a.subspan(i).first<3>(), pixels)) return false;
    if (isInB && !Include(boxes, b.subspan(i).first<3>(), pixels)) return false;
  }
  const auto isHidden = [&](const Rect& box) {
    return std::ranges::any_of(hidden, [&](const Rect& area) {
      return box.min.x >= area.min.x && box.min.y >= area.min.y && box.max.x <= area.max.x && box.max.y <= area.max.y;
    });
  };
  if (!hidden.empty())
    boxes.erase(std::remove_if(boxes.begin() + static_cast<std::ptrdiff_t>(added), boxes.end(), isHidden), boxes.end());
  return true;
}

// Whole pixels within the picture, none over or under another, that hold the boxes with a margin. Neighbours are
// joined where one rectangle for both would cover little more, and until there are few enough.
std::vector<Rect> PartsAround(std::span<const Rect> boxes, Vec2 pixels) {
  std::vector<Rect> padded;
  for (const Rect& box : boxes) {
    const Rect pixel{glm::max(glm::floor(box.min) - 2.0f, Vec2(0)), glm::min(glm::ceil(box.max) + 2.0f, pixels)};
    if (pixel.max.x > pixel.min.x && pixel.max.y > pixel.min.y) padded.push_back(pixel);
  }
  std::ranges::sort(padded, {}, [](const Rect& box) { return box.min.y; });
  std::vector<Rect> parts;
  for (const Rect& box : padded) {
    if (!parts.empty() && box.min.y <= parts.back().max.y) {
      parts.back() = Union(parts.back(), box);
    } else {
      parts.push_back(box);
    }
  }
  while (parts.size() > 1) {
    std::size_t best = 0;
    float leastWaste = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      const float waste = Area(Union(parts[i], parts[i + 1])) - Area(parts[i]) - Area(parts[i + 1]);
      if (waste < leastWaste) {
        leastWaste = waste;
        best = i;
      }
    }
    if (parts.size() <= MostParts && leastWaste > PartCost) break;
    parts[best] = Union(parts[best], parts[best + 1]);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }
  return parts;
}

// A change within the rearmost screen canvas between parts of it that are as they were, such as a gleam crossing a
// button: how many vertices of that canvas come before it and after it, and the rectangle around it in the picture's
// pixels. None where nothing before the change is shared, or where the change covers more than a small share of the
// picture. What comes before the canvas, such as embers, may change as it likes.
struct MiddleChange {
  std::size_t before = 0;
  std::size_t after = 0;
  Rect box;
};

std::optional<MiddleChange> FindMiddleChange(std::span<const FlatVertex> now, std::span<const FlatVertex> last,
                                             std::size_t start, std::size_t startBefore, Vec2 pixels) {
  if (start > now.size() || startBefore > last.size()) return std::nullopt;
  const std::span<const FlatVertex> a = now.subspan(start);
  const std::span<const FlatVertex> b = last.subspan(startBefore);
  MiddleChange middle;
  middle.before = SharedStart(a, b);
  middle.after = SharedEnd(a, b, middle.before);
  const std::size_t kept = middle.before + middle.after;
  if (middle.before == 0 || (a.size() == kept && b.size() == kept)) return std::nullopt;
  std::optional<Rect> box;
  for (const std::span<const FlatVertex> list : {a, b}) {
    for (std::size_t i = middle.before; i + middle.after + 3 <= list.size(); i += 3) {
      const std::optional<Rect> triangle = BoxOf(list.subspan(i).first<3>(), pixels);
      if (!triangle) return std::nullopt;
      box = box ? Union(*box, *triangle) : *triangle;
    }
  }
  if (!box || Area(*box) > LargestMiddle * pixels.x * pixels.y) return std::nullopt;
  middle.box = *box;
  return middle;
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& share, const SharedContextMaker& helpers)
    : _font(share / "font.otf"),
      _models(share / "assets/shaders", helpers),
      _flats(share / "assets/shaders"),
      _cover(share / "assets/shaders") {
  KeepFreedMemory();
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
}

int Renderer::LongestPicture() {
  GLint texture = 0;
  std::array<GLint, 2> viewport{};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport.data());
  // The models are drawn finer than the picture.
  return static_cast<int>(static_cast<float>(std::min({texture, viewport[0], viewport[1]})) / ModelLayer::Oversampling);
}

const RenderTarget& Renderer::Draw(PixelSize size) {
  _models.AwaitHelper();
  bool isNew = !_isWhole;
  if (!_target || _target->Size() != size) {
    _target.emplace(size);
    _patches.emplace(_font, size);
    isNew = true;
  }
  _isWhole = false;
  _figures = {};
  const int madeBefore = _patches->Made() + _models.MeshesMade();
  std::swap(_behind, _drawnBehind);
  std::swap(_inFront, _drawnInFront);
  std::swap(_canvasStart, _drawnCanvasStart);
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    _behind.Clear();
    _inFront.Clear();
    _filling.Before(1);
    _target->Begin(Color{0, 0, 0, 1});
    _parts = {Rect{Vec2(0), Vec2(size)}};
    _partPictures.clear();
    return *_target;
  }

  const View view(*camera, size);
  const std::vector<Canvas*> screenCanvases = Canvas::ScreenCanvases();
  // Models that have changed are drawn at once: the driver fills them on its other threads while what is flat is
  // set up on this one. Otherwise their picture is still the one that was drawn last.
  const bool modelsChanged = _models.Prepare(view, camera->backgroundColor, RearmostDepth(screenCanvases)) || isNew;
  Atlas& atlas = _patches->GetAtlas();
  if (modelsChanged) {
    _filling.Before(1);
    _figures.drawCalls += _models.Draw(view);
    // The models' helper may be drawing until they settle.
    atlas.HoldWrites();
  }
  PaintFlatThings(view, screenCanvases);
  if (atlas.HasOverflowed()) {
    // Most of what is in it belongs to earlier screens.
    _patches->Refill([&] { PaintFlatThings(view, screenCanvases); });
    isNew = true;
  }
  if (modelsChanged) _figures.drawCalls += _models.Settle(view);
  atlas.ReleaseWrites();
  _figures.firstUses = _patches->Made() + _models.MeshesMade() - madeBefore;
  _figures.flatTriangles = static_cast<int>((_behind.vertices.size() + _inFront.vertices.size()) / 3);
  // A still screen is drawn once, and where only a little of it moves, only the rectangles around the changes.
  std::vector<Rect> changes;
  const Vec2 pixels(size);
  std::size_t sharedBehind = 0;
  std::size_t frontStart = 0;
  std::size_t behindStart = 0;
  std::size_t frontEnd = 0;
  // What the front list's backdrops hide, such as the board's embers under a page, need not be drawn again.
  const std::vector<Rect> hidden = HiddenAreas(_inFront, _drawnInFront, pixels);
  // A small change in the middle of the rearmost canvas, such as the gleam on a button, is drawn within its own
  // rectangle after all else, and the canvas is kept without it, so that the embers under it stay in their squares.
  const std::optional<MiddleChange> middle =
      FindMiddleChange(_behind.vertices, _drawnBehind.vertices, _canvasStart, _drawnCanvasStart, pixels);
  bool isRearKnown = false;
  if (middle) {
    std::size_t rearShared = 0;
    isRearKnown = IncludeChanges(changes, std::span(_behind.vertices).first(_canvasStart),
                                 std::span(_drawnBehind.vertices).first(_drawnCanvasStart), pixels, behindStart,
                                 rearShared, hidden);
    const auto canvas = std::span<const FlatVertex>(_behind.vertices).subspan(_canvasStart);
    _coverList.assign(canvas.begin(), canvas.begin() + static_cast<std::ptrdiff_t>(middle->before));
    _coverList.insert(_coverList.end(), canvas.end() - static_cast<std::ptrdiff_t>(middle->after), canvas.end());
    sharedBehind = _coverList.size();
  } else {
    isRearKnown =
        IncludeChanges(changes, _behind.vertices, _drawnBehind.vertices, pixels, behindStart, sharedBehind, hidden);
  }
  const bool isWhole =
      isNew || modelsChanged || _figures.firstUses > 0 || !isRearKnown ||
      !IncludeChanges(changes, _inFront.vertices, _drawnInFront.vertices, pixels, frontStart, frontEnd);
  // The models, the atlas or the size may have changed under what it holds.
  if (isWhole) _cover.Forget();
  _parts.clear();
  _partPictures.clear();
  if (!isWhole) {
    std::vector<Rect> all = changes;
    if (middle) all.push_back(middle->box);
    _parts = PartsAround(all, pixels);
  }
  if (!isWhole && _parts.empty()) {
    _figures.isUnchanged = true;
    _figures.isQuiet = true;
    _isWhole = true;
    return *_target;
  }

  // The end of the rear list and the start of the front one that have stayed as they are for three pictures, with the
  // models in front between them, are laid over the changes behind them as one picture, made once. What follows the
  // start of the front list, such as a pointing hand that moves, is drawn over that.
  const std::span<const FlatVertex> behind(_behind.vertices);
  const std::span<const FlatVertex> cover =
      middle ? std::span<const FlatVertex>(_coverList) : behind.last(sharedBehind);
  const std::span<const FlatVertex> inFront(_inFront.vertices);
  const std::span<const FlatVertex> coverInFront = inFront.first(frontStart);
  const bool hadSameEnd = std::exchange(_sharedBefore, isWhole ? 0 : sharedBehind) == sharedBehind;
  const bool hadSameStart = std::exchange(_frontStartBefore, isWhole ? 0 : frontStart) == frontStart;
  const bool isCovered =
      !isWhole && sharedBehind > 0 && ((hadSameEnd && hadSameStart) || _cover.Holds(cover, coverInFront));
  if (isCovered && !_cover.Holds(cover, coverInFront)) {
    _filling.Before(1);
    const auto under = [&] { return _models.PaintAll(); };
    _figures.drawCalls += _cover.Keep(size, cover, coverInFront, under, [&] {
      return _flats.Draw(cover, _patches->GetAtlas(), size) + _models.PaintWhatIsInFront() +
             _flats.Draw(coverInFront, _patches->GetAtlas(), size);
    });
  }
  // Between the kept pictures, only the squares that changed are drawn again, with all that lies on them, where that
  // is less than the rectangles around the changes: embers that drift far apart need not bring the whole field between
  // them, but a change on a page that covers the picture would bring the whole page.
  const std::span<const FlatVertex> rear =
      middle ? behind.first(_canvasStart) : behind.first(behind.size() - cover.size());
  // Drawn within its rectangle after all else, as a picture drawn whole would have it there.
  std::optional<Rect> middlePart;
  if (middle && isCovered) {
    const std::vector<Rect> around = PartsAround(std::span(&middle->box, 1), pixels);
    if (!around.empty()) middlePart = around.front();
    _parts = PartsAround(changes, pixels);
  }
  const std::span<const FlatVertex> front = inFront.subspan(coverInFront.size());
  std::array<std::span<const FlatVertex>, 2> drawn{rear, front};
  const auto areaOf = [](std::span<const Rect> rects) {
    float area = 0;
    for (const Rect& rect : rects) area += Area(rect);
    return area;
  };
  ChangeMask squares(size);
  bool isInSquares = false;
  if (isCovered) {
    for (const Rect& box : changes) squares.Add(box);
    if (TakeWhatTouches(squares, {rear, front}, pixels, _taken)) {
      std::vector<Rect> rects = squares.Rects();
      isInSquares = areaOf(rects) <= areaOf(_parts);
      if (isInSquares) _parts = std::move(rects);
    }
  }
  if (isInSquares) drawn = {_taken[0], _taken[1]};
  const float middleArea = middlePart ? Area(*middlePart) : 0;
  const bool isPartial = !isWhole && areaOf(_parts) + middleArea < LargestPart * pixels.x * pixels.y;
  if (!isPartial) {
    _parts = {Rect{Vec2(0), pixels}};
    drawn = {rear, front};
    isInSquares = isCovered;
  }
  if (isCovered && !isInSquares) {
    // Each rectangle is drawn with a scissor, and what is laid over it in the squares that hold it.
    squares = ChangeMask(size);
    for (const Rect& part : _parts) squares.Add(part);
  }
  if (!isPartial) squares.Add(_parts.front());
  _figures.parts = isPartial ? static_cast<int>(_parts.size()) + (middlePart ? 1 : 0) : 0;
  _figures.isCovered = isCovered;
  // Under a page that stays as it is, such as the panel of a lost level over the creatures at the wall, or the settings
  // over a battle that goes on, what moves is seen dimmed and behind what the player reads: it may be drawn at the rate
  // of a quiet screen. What lies before the page's backdrop, such as a missile's smoke, may move too.
  const bool isFrontAsItWas = std::ranges::equal(inFront, _drawnInFront.vertices);
  const auto isPageAsItWas = [&] {
    const std::optional<std::size_t> backdrop = LastBackdrop(inFront, pixels);
    return backdrop && SharedEnd(inFront, _drawnInFront.vertices, 0) >= inFront.size() - *backdrop;
  };
  _figures.isQuiet = (isFrontAsItWas && isCovered) || isPageAsItWas();
  // A middle part holds the whole of what lies in it, over what is under, but a model in front of the rearmost canvas
  // is not painted here.
  if (isCovered && isPartial && !(middlePart && _models.IsAnyInFrontWithin(*middlePart))) {
    // Then the parts hold the kept pictures and what is drawn between them and in front, and they are drawn on this
    // thread where they can be: the driver would wake all of its filling threads for them.
    const KeptPictures* kept = _cover.Copies();
    const Atlas& atlas = _patches->GetAtlas();
    std::vector<Bitmap> middlePicture;
    const bool isPainted = kept && _squares.Paint(_parts, drawn[0], drawn[1], *kept, atlas, _partPictures) &&
                           (!middlePart || _squares.Paint(std::span(&*middlePart, 1), _behind.vertices,
                                                          _inFront.vertices, *kept, atlas, middlePicture, false));
    if (isPainted) {
      // Laid after the others, as the driver draws it.
      if (middlePart) {
        _parts.push_back(*middlePart);
        _partPictures.push_back(std::move(middlePicture.front()));
      }
      for (std::size_t i = 0; i < _parts.size(); ++i) _target->WritePart(_parts[i], _partPictures[i]);
      _figures.isDrawnHere = true;
      _isWhole = true;
      return *_target;
    }
    _partPictures.clear();
  }
  _filling.Before(isPartial ? (areaOf(_parts) + middleArea) / (pixels.x * pixels.y) : 1);

  _target->Begin();
  const auto drawBetween = [&] {
    _figures.drawCalls += _flats.Draw(drawn[0], _patches->GetAtlas(), size);
    _figures.drawCalls += _cover.PaintOver(squares);
    _figures.drawCalls += _flats.Draw(drawn[1], _patches->GetAtlas(), size);
  };
  if (isCovered) _figures.drawCalls += _cover.PaintUnder(_parts);
  if (isInSquares) drawBetween();
  for (const Rect& part : isInSquares ? std::span<const Rect>() : std::span<const Rect>(_parts)) {
    const std::optional<Rect> scissor = isPartial ? std::optional(part) : std::nullopt;
    if (scissor) Scissor(part);
    if (isCovered) {
      drawBetween();
    } else {
      _figures.drawCalls += _models.PaintAll();
      _figures.drawCalls += _flats.Draw(_behind, _patches->GetAtlas(), size);
      _figures.drawCalls += _models.PaintWhatIsInFront(scissor);
      _figures.drawCalls += _flats.Draw(_inFront, _patches->GetAtlas(), size);
    }
    glDisable(GL_SCISSOR_TEST);
  }
  if (middlePart) {
    Scissor(*middlePart);
    _figures.drawCalls += _models.PaintAll();
    _figures.drawCalls += _flats.Draw(_behind, _patches->GetAtlas(), size);
    _figures.drawCalls += _models.PaintWhatIsInFront(*middlePart);
    _figures.drawCalls += _flats.Draw(_inFront, _patches->GetAtlas(), size);
    glDisable(GL_SCISSOR_TEST);
    if (isPartial) _parts.push_back(*middlePart);
  }
  if (modelsChanged) _figures.modelTriangles = _models.Triangles();
  _isWhole = true;
  return *_target;
}

double Renderer::Overdraw() const {
  double share = 0;
  for (const DrawList* list : {&_behind, &_inFront}) {
    const std::vector<FlatVertex>& vertices = list->vertices;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
      share += CoveredShare(vertices[i], vertices[i + 1], vertices[i + 2]);
  }
  return share;
}

// A canvas hides all that is painted before it. Quads and trails are hidden by models too, through the depth test.
void Renderer::PaintFlatThings(const View& view, std::span<Canvas* const> screenCanvases) {
  _behind.Clear();
  _inFront.Clear();
  _effects.Collect(view, screenCanvases, *_patches);
  _effects.PaintBeyond(RearmostDepth(screenCanvases), _behind);

  for (const Canvas* canvas : Canvas::AllLive()) {
    if (!canvas->IsScreenCanvas()) PaintCanvas(*canvas, view, *_patches, _behind);
  }
  for (const FloatingNumber* number : FloatingNumber::AllLive()) PaintFloatingNumber(*number, view, *_patches, _behind);

  _canvasStart = std::numeric_limits<std::size_t>::max();
  for (const Canvas* canvas : screenCanvases) {
    DrawList& list = canvas == screenCanvases.front() ? _behind : _inFront;
    _effects.PaintBeyond(canvas->PlaneDistance(), list);
    if (&list == &_behind) _canvasStart = _behind.vertices.size();
    PaintCanvas(*canvas, view, *_patches, list);
  }
  _effects.PaintBeyond(0, _inFront);
}

}  // namespace platform
