/*
 * Subscribes listeners to a signal and reads from their strings who was called and in what order,
 * first for repeated subscriptions and then for a handler that upsets everything during the call.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

using SignalTest = WorldTest;

struct Listener : Object {
  std::string heard;
  void Hear(char letter) { heard += letter; }
  void Nod() { heard += '.'; }
};

TEST_F(SignalTest, ASubscriptionIsNamedByObjectAndMember) {
  Signal<char> signal;
  Listener first;
  Listener second;
  signal.Unsubscribe(&first, &Listener::Hear);
  for (Listener* listener : {&first, &first, &second}) signal.Subscribe(listener, &Listener::Hear);
  signal.Subscribe(&first, &Listener::Nod);
  signal('a');
  signal.Unsubscribe(&first, &Listener::Hear);
  signal('b');
  // The double subscription counts once: "a" and a nod for the first call, then the nod alone for
  // the second. Hear and Nod are separate subscriptions, so removing one leaves the other.
  EXPECT_EQ(first.heard, "a..");
  EXPECT_EQ(second.heard, "ab");
}

TEST_F(SignalTest, SurvivesWhateverAHandlerDoes) {
  auto signal = std::make_unique<Signal<char>>();
  auto destroyed = std::make_unique<Listener>();
  const Ref<Listener> handle = *destroyed;
  Listener removed;
  Listener added;
  Listener last;
  // Subscribed first, so it runs before the listeners that it destroys, removes and adds. It even
  // destroys the signal in mid-call and then throws, and the last listener must still hear the
  // letter.
  signal->Subscribe(world, [&] {
    destroyed.reset();
    signal->Unsubscribe(&removed, &Listener::Hear);
    signal->Subscribe(&added, &Listener::Hear);
    signal.reset();
    throw std::runtime_error("trouble");
  });
  for (Listener* listener : {destroyed.get(), &removed, &last}) signal->Subscribe(listener, &Listener::Hear);
  (*signal)('a');
  EXPECT_EQ(removed.heard + added.heard, "");
  EXPECT_EQ(last.heard, "a");
  EXPECT_EQ(TakeErrors().size(), 1U);

  const Listener successor;  // Takes over the destroyed one's slot.
  EXPECT_FALSE(handle);
  // The old handle must not pass for the new object, although that object has the same slot.
  EXPECT_THROW(handle->Nod(), std::logic_error);
}

}  // namespace
}  // namespace engine
