/*
 * Plays an ad SDK's part with delays and templates. Each format has one slot, found by format and
 * not by unit id, which goes from Empty through Loading to Ready. Show empties it, so each showing
 * needs a Load of its own. Results go out through the format's notifications, some at once and
 * some from a coroutine that has waited for a delay or for the card to go.
 */
#include "sdk/local/LocalAdMediation.h"

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "sdk/Sdks.h"
#include "sdk/local/HouseBanner.h"
#include "sdk/local/HouseCard.h"

namespace sdk {
namespace {

using namespace engine;

AdInfo HouseAd() { return {.networkName = std::string(LocalAdMediation::NetworkName)}; }

}  // namespace

LocalAdMediation& LocalAdMediation::Current() { return dynamic_cast<LocalAdMediation&>(*Sdks::Current().ads); }

void LocalAdMediation::Initialize() {
  if (_hasKey) {
    FinishStarting();
  } else {
    Log::Error("The ad SDK cannot start without a key");
  }
}

Task LocalAdMediation::FinishStarting() {
  co_await Delay(StartTime);
  initialized();
}

void LocalAdMediation::Load(const AdUnit& unit) {
  // A call while a load is running or its result is unused does nothing and sends nothing.
  if (_units[unit.format].state == State::Empty) FinishLoading(unit.format);
}

Task LocalAdMediation::FinishLoading(AdFormat format) {
  _units[format].state = State::Loading;
  co_await Delay(LoadTime);
  // The state is settled before the signal goes out, so a handler of `loaded` finds the slot ready
  // and one of `loadFailed` can call Load again.
  _units[format].state = loadError ? State::Empty : State::Ready;
  if (loadError) {
    notifications[format].loadFailed(*loadError);
  } else {
    notifications[format].loaded(HouseAd());
  }
}

void LocalAdMediation::Show(const AdUnit& unit, std::string_view /*placement*/) {
  const auto& displayFailed = notifications[unit.format].displayFailed;
  if (!IsReady(unit)) return displayFailed(AdError::NotReady);
  // Spent before the checks below, so a showing that fails there uses up the advertisement too.
  _units[unit.format].state = State::Empty;
  if (displayError) return displayFailed(*displayError);
  if (!Camera::Main() || World::Current().Cover()) return displayFailed(AdError::DisplayFailed);
  ShowCard(unit.format);
}

Task LocalAdMediation::ShowCard(AdFormat format) {
  const Ref<HouseCard> card = engine::Load<Template<HouseCard>>(HouseCard::TemplatePath).Instantiate();
  // Cleared for each showing, or a reward earned on an earlier card would be paid again.
  _rewardEarned = false;
  card->OnRewardEarned.Subscribe(this, [this] { _rewardEarned = true; });
  card->artButton->OnClick.Subscribe(this, [this, format] { notifications[format].clicked(HouseAd()); });
  card->Open(format != AdFormat::Interstitial);
  notifications[format].displayed(HouseAd());
  notifications[format].revenuePaid(HouseAd());

  // The reward waits for the card to go, so that the player sees what it does.
  while (card) co_await NextFrame();
  // A rewarded card closed after 3 seconds sends `hidden` alone; closed after 5, it sends
  // `rewardReceived` first.
  if (_rewardEarned) notifications[format].rewardReceived(HouseAd());
  notifications[format].hidden(HouseAd());
}

void LocalAdMediation::CreateView(const AdUnit& unit, AdViewPosition position) {
  Ref<HouseBanner>& view = _units[unit.format].view;
  // A second call keeps the first view and its position.
  if (view) return;
  const auto path = unit.format == AdFormat::MRec ? HouseBanner::MRecTemplatePath : HouseBanner::BannerTemplatePath;
  view = engine::Load<Template<HouseBanner>>(path).Instantiate();
  view->GetObject().MakePersistent();
  view->GetObject().SetActive(false);
  view->button->OnClick.Subscribe(this, [this, format = unit.format] { notifications[format].clicked(HouseAd()); });

  // Anchors and pivot share this point, so the picture sits centred and flush with its edge: {0.5,
  // 1} at the top, {0.5, 0} at the bottom.
  const Vec2 edge{0.5f, position == AdViewPosition::TopCenter ? 1 : 0};
  RectTransform& rect = view->button->GetRect();
  rect.SetAnchors(edge, edge);
  rect.SetPivot(edge);
  rect.SetAnchoredPosition({0, 0});
  Load(unit);
}

void LocalAdMediation::SetViewBackground(const AdUnit& unit, Color color) {
  if (const Ref<HouseBanner> view = _units[unit.format].view) view->button->targetImage->color = color;
}

void LocalAdMediation::SetViewVisible(const AdUnit& unit, bool visible) {
  const Ref<HouseBanner> view = _units[unit.format].view;
  // Repeated calls with the same value stop here, so revenue is reported once for each change from
  // hidden to shown.
  if (!view || view->GetObject().IsActive() == visible) return;
  view->GetObject().SetActive(visible);
  if (visible) notifications[unit.format].revenuePaid(HouseAd());
}

}  // namespace sdk
