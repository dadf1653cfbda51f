// Reads server events from any text, turns their bet lists into board names as the round-result handler
// does, and writes them to the protocol log (switched on, into a sink that keeps nothing).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "session/BetCalculator.h"
#include "session/GenericMessage.h"
#include "session/ProtocolLog.h"
#include "session/WireJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const bool ready = [] {
    Velmora::Debug::IsOn = true;
    Velmora::Debug::SetSink([](const std::string &) {});
    return true;
  }();
  (void)ready;

  const std::string_view input(reinterpret_cast<const char *>(data), size);
  Velmora::Debug::Error(input);
  auto message = velmora::wire::ParseRecord<Velmora::Type::GenericMessage>(input);
  if (!message)
    return 0;
  const std::string written = velmora::wire::ToJsonText(*message);
  const auto again = velmora::wire::ParseRecord<Velmora::Type::GenericMessage>(written);
  if (!again || velmora::wire::ToJsonText(*again) != written)
    std::abort();

  if (message->d) {
    Velmora::Type::GenericMessageData &d = *message->d;
    d.bets_result = BetCalculator::ProcessRoundResultBets(d.bets_unparsedResult);
    d.bets_new = BetCalculator::ProcessBets(d.bets_unparseNew);
    if (d.bets_result.size() != d.bets_unparsedResult.size() || d.bets_new.size() != d.bets_unparseNew.size())
      std::abort();
    (void)BetCalculator::ProcessBetHistory(d.bets_unparsedResult);
    Velmora::Debug::IncomingMessage("private", message->a,
                                    velmora::wire::Dump(velmora::wire::WriteValue(d.message)));
    Velmora::Debug::EventMessage("table", "Table Joined", velmora::wire::ToJsonText(d));
  }
  return 0;
}
