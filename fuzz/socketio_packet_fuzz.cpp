// Arbitrary WebSocket frames through the Engine.IO and Socket.IO decoders: no crash, no undefined
// behaviour, and whatever decodes must encode to something that decodes the same way again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/net/Packet.h"

using namespace platform::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view frame(reinterpret_cast<const char *>(data), size);

  auto eio = DecodeEngineIo(frame);
  if (!eio)
    return 0;
  if (EncodeEngineIo(*eio.packet) != frame)
    std::abort();

  if (eio.packet->type == EngineIoType::Open) {
    auto h = DecodeHandshake(eio.packet->data);
    if (h && (h.packet->ping_interval_ms <= 0 || h.packet->ping_timeout_ms <= 0))
      std::abort();
    return 0;
  }
  if (eio.packet->type != EngineIoType::Message)
    return 0;

  auto sio = DecodeSocketIo(eio.packet->data);
  if (sio.error == PacketError::BinaryAttachments) {
    if (!sio.packet || sio.packet->attachments < 0)
      std::abort();
    return 0;
  }
  if (!sio)
    return 0;
  auto again = DecodeSocketIo(EncodeSocketIo(*sio.packet));
  if (!again || again.packet->type != sio.packet->type || again.packet->nsp != sio.packet->nsp ||
      again.packet->id != sio.packet->id)
    std::abort();
  return 0;
}
