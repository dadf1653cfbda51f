#pragma once
// The platform's store billing: whether it exists, initialising it with the product list, whether
// the device can pay, buying, and the transaction events with a verified flag; a purchase stays open
// until it is finished. This system has no billing: the default backend is unavailable and buys
// nothing. Tests install a fake.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::services {

enum class TransactionState { Purchasing, Purchased, Failed, Restored, Deferred };

struct StoreTransaction {
  std::string transaction_id;
  std::string product_id;
  TransactionState state = TransactionState::Purchasing;
  bool verified = false;
};

class StoreBilling {
public:
  virtual ~StoreBilling() = default;
  virtual bool Available() const { return false; }
  virtual void Initialise(const std::vector<std::string> & /*products*/) {}
  virtual bool CanMakePayments() const { return false; }
  virtual void Buy(const std::string & /*product*/, int /*quantity*/) {}
  // Closes a delivered purchase; an open one is delivered again with the next events.
  virtual void Finish(const std::string & /*transaction_id*/) {}

  std::function<void()> OnInitialised;
  std::function<void(const std::vector<StoreTransaction> &)> OnTransactions;

  // The process's billing; the unavailable one unless a backend was set.
  static StoreBilling &Current();
  static void SetBackend(std::shared_ptr<StoreBilling> backend);
};

} // namespace platform::services
