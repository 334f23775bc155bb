// A notification: calls its subscribers at once, in the order in which they subscribed.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

// A subscription ends with its subscriber. One that is added during a call is first called by the next; one that is
// removed during a call is not called. A handler takes all of the signal's arguments, or none.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Named by (subscriber, member): subscribing under a name that is already there does nothing.
  template <class T, class Member>
  requires std::is_member_function_pointer_v<Member>
  void Subscribe(T* subscriber, Member member) {
    if (Find(subscriber, member) != nullptr) return;
    Add(subscriber, member, [subscriber, member]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Member, T*, Args...>) {
        (subscriber->*member)(args...);
      } else {
        (subscriber->*member)();
      }
    });
  }

  // The same, ahead of all others: for a subscriber whose state they read.
  template <class T, class Member>
  void SubscribeFirst(T* subscriber, Member member) {
    Unsubscribe(subscriber, member);
    Subscribe(subscriber, member);
    std::rotate(_subscriptions.begin(), _subscriptions.end() - 1, _subscriptions.end());
  }

  // Has no name, so it lasts as long as the subscriber.
  template <class Handler>
  requires(!std::is_member_function_pointer_v<Handler>) void Subscribe(Ref<Object> subscriber, Handler handler) {
    Add(subscriber, {}, [handler]([[maybe_unused]] Args... args) mutable {
      if constexpr (std::is_invocable_v<Handler&, Args...>) {
        handler(args...);
      } else {
        handler();
      }
    });
  }

  template <class Member>
  void Unsubscribe(Object* subscriber, Member member) {
    if (Subscription* found = Find(subscriber, member)) found->subscriber = nullptr;
  }

  void operator()(Args... args) const {
    const auto subscriptions = _subscriptions;  // A handler may change the list, or destroy the signal.
    for (const auto& subscription : subscriptions) {
      if (subscription->subscriber) Guarded([&] { subscription->call(args...); });
    }
  }

 private:
  struct Subscription {
    Ref<Object> subscriber;
    std::any member;
    std::function<void(Args...)> call;
  };

  void Add(Ref<Object> subscriber, std::any member, std::function<void(Args...)> call) {
    std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->subscriber; });
    _subscriptions.emplace_back(new Subscription{subscriber, std::move(member), std::move(call)});
  }

  template <class Member>
  Subscription* Find(const Object* subscriber, Member member) const {
    for (const auto& subscription : _subscriptions) {
      const auto* name = std::any_cast<Member>(&subscription->member);
      if (subscription->subscriber.Get() == subscriber && name != nullptr && *name == member) return subscription.get();
    }
    return nullptr;
  }

  std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace engine
