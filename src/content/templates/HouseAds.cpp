/*
 * Builds the full-screen card and two sizes of banner, and registers them under the paths that the
 * SDK's own classes define. The helpers fill a canvas from back to front and store in the
 * controller the parts that it has to change or listen to. The card is attached to the main camera
 * while it is built, whereas a banner is given its canvas and plane distance and is not attached
 * here.
 */
#include "content/templates/HouseAds.h"

#include "content/kit/UiKit.h"
#include "sdk/local/HouseBanner.h"
#include "sdk/local/HouseCard.h"

namespace content {
namespace {

using sdk::HouseBanner;
using sdk::HouseCard;

// In front of everything that the game draws.
constexpr int CardOrder = 1000;
// Nearer to the camera than the game scene's canvases, which lie at 85 and 40.
constexpr float PlaneDistance = 20;

Canvas& AddCanvas(Ref<Transform> parent, std::string name, int sortingOrder) {
  auto& canvas = AddRect(parent, std::move(name), {}).GetObject().AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

// Later images cover earlier ones, so the backdrop comes first, then the glow and the rays, and
// the logo and the art on top.
void AddPoster(const Canvas& canvas, HouseCard& card) {
  AddBackdrop(canvas, Paint("purpleDark"));
  AddImage(canvas, "ui/glowSoft", {{0, 250}, {3400, 3800}}, Paint("purple"));
  card.rays = AddImage(canvas, "ui/glowRays", {{0, 250}, {5200, 5200}}, Paint("purpleLight").WithAlpha(0.6f)).GetRect();
  AddImage(canvas, "ui/logo", {{0, 1030}});
  card.artButton = AddButton(canvas, "Art", "ui/adArt", {{0, -30}, {1400, 1400}});
  card.artButton->showsPress = false;
  AddLabel(canvas, "MERGE. SPIN. HOLD THE WALL!", 104, {{0, -860}, {1640, 150}}).color = Paint("gold");
}

void AddTopRow(const Canvas& canvas, HouseCard& card) {
  const Image& tag = AddImage(canvas, "ui/pill", {{170, -150}, {200, 110}, Anchor::TopLeft}, White);
  AddLabel(tag, "AD", 64, Stretch());
  card.closeButton = AddButton(canvas, "Close", "ui/buttonRed", {{-160, -160}, {190, 190}, Anchor::TopRight});
  AddImage(*card.closeButton, "icons/close", {{0, 8}, {116, 116}});
}

// The countdown and the continue button share one position, and the button, added later, would
// cover the middle of the bar if both were shown. The card holds both, so that it can switch
// between them.
void AddCountdown(const Canvas& canvas, HouseCard& card) {
  constexpr Vec2 At{0, -1170};
  const Image& back = AddImage(canvas, "ui/barBack", {At, {1200, 170}});
  card.countdown = back.GetObject();
  // A nine-sliced fill cannot be narrower than its borders, so a mask uncovers one of full width.
  RectTransform& track = AddRect(back, "Track", Stretch({10, 10}));
  RectTransform& filled = AddRect(track, "Filled", Stretch());
  filled.GetObject().AddComponent<RectMask>();
  // The fill has the track's full size: 1200 x 170 less 10 on each side. It is fixed to the left
  // and does not follow the mask, so at half way the mask shows its left 590. Resize it together
  // with the bar.
  AddImage(filled, "ui/barFill", {.size = {1180, 150}, .anchor = Anchor::Left, .pivot = Anchor::Left}, Paint("green"));
  card.countdownBar = track.GetObject().AddComponent<Slider>();
  card.countdownBar->fillRect = filled;
  card.countdownLabel = AddLabel(back, "", 92, Stretch());

  card.continueButton = AddButton(canvas, "Continue", "ui/buttonGreen", {At, {900, 260}});
  card.continueLabel = AddLabel(*card.continueButton, "", 120, Stretch({60, 30}, {0, 10}));
  card.hintLabel = AddLabel(canvas, "", 68, {{0, -1410}, {1600, 100}});
  card.hintLabel->color = Paint("cream");
}

HouseCard& BuildCard(Ref<Transform> parent) {
  Canvas& canvas = AddCanvas(parent, "HouseCard", CardOrder);
  // The camera is looked up when the card is built, so a main camera has to exist by then.
  canvas.AttachToCamera(Camera::Main(), PlaneDistance);
  auto& card = canvas.GetObject().AddComponent<HouseCard>();
  AddPoster(canvas, card);
  AddTopRow(canvas, card);
  AddCountdown(canvas, card);
  return card;
}

// The name is captured as a bare pointer, so it must outlive the template, as the string literals
// passed below do.
Template<HouseBanner> BannerTemplate(const char* name, Vec2 size, float logoWidth) {
  return {name, [=](Ref<Transform> parent) -> HouseBanner& {
            Canvas& canvas = AddCanvas(parent, name, CardOrder - 1);
            auto& banner = canvas.GetObject().AddComponent<HouseBanner>();
            banner.canvas = canvas;
            banner.planeDistance = PlaneDistance;
            banner.button = AddButton(canvas, "Background", "ui/solid", {.size = size});
            banner.button->targetImage->color = Paint("night");
            const Vec2 logo = Load<Sprite>("ui/logo").size;
            // Scales the logo to the wanted width and keeps its proportions: at 500, a sprite of
            // 1000 x 400 becomes 500 x 200.
            AddImage(*banner.button, "ui/logo", {.size = logo * (logoWidth / logo.x)});
            return banner;
          }};
}

}  // namespace

// Both banner shapes are the same type, told apart only by the path they are registered under.
void AddHouseAdTemplates(Resources& resources) {
  resources.Add(std::string(HouseCard::TemplatePath), Template<HouseCard>("HouseCard", BuildCard));
  resources.Add(std::string(HouseBanner::BannerTemplatePath), BannerTemplate("HouseBanner", {1800, 250}, 500));
  resources.Add(std::string(HouseBanner::MRecTemplatePath), BannerTemplate("HouseMRec", {1500, 1250}, 1300));
}

}  // namespace content
