#pragma once
// The game-channel parser: betting opened and closed, and the bankroll changed.

#include <string>

#include "platform/core/Event.h"
#include "session/EventGenericMessageArgs.h"
#include "session/GenericMessage.h"

namespace Velmora::Events {

class Game {
public:
  using Handler = platform::Event<const Game &, const EventGenericMessageArgs &>;

  static inline const std::string BETSOPENED = "bets.open";
  static inline const std::string BETSCLOSED = "bets.closed";
  static inline const std::string bankroll_changed = "bankroll.changed";

  void ParseEvent(const std::string &channel, const Velmora::Type::GenericMessage &envelope);
  void ResetEvents();

  Handler PlaceYourBets;
  Handler NoMoreBets;
  Handler BankRollChanged;
  // Declared for the protocol; the server's actions never raise it.
  Handler BetsOpen;

  // The last envelope and channel parsed.
  Velmora::Type::GenericMessage payload;
  std::string channel;

private:
  void Raise(Handler &event);
  // The call mode the closing round carries; only the table being played may change it.
  void SetStickCalls();
};

} // namespace Velmora::Events
