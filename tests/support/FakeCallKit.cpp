#include "support/FakeCallKit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

using namespace platform::services;

std::vector<std::uint8_t> SyntheticPicture(std::uint32_t uid, std::uint64_t frame, int width, int height) {
  if (width <= 0 || height <= 0)
    return {};
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t *cr = cairo_create(surface);
  // The seven bars of a test card.
  const double bars[7][3] = {{0.75, 0.75, 0.75}, {0.75, 0.75, 0}, {0, 0.75, 0.75}, {0, 0.75, 0},
                             {0.75, 0, 0.75},    {0.75, 0, 0},    {0, 0, 0.75}};
  for (int i = 0; i < 7; ++i) {
    cairo_rectangle(cr, width * i / 7.0, 0, width / 7.0 + 1, height);
    cairo_set_source_rgb(cr, bars[i][0], bars[i][1], bars[i][2]);
    cairo_fill(cr);
  }
  // The moving bar: down by 2% of the height a frame, round again at the bottom.
  const double barHeight = std::max(2.0, height * 0.06);
  const double y = std::fmod(double(frame) * height * 0.02, height - barHeight);
  cairo_rectangle(cr, 0, y, width, barHeight);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  // The uid on a dark plate in the middle.
  const std::string label = std::to_string(uid);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, height * 0.28);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, label.c_str(), &ext);
  const double pad = height * 0.05;
  cairo_rectangle(cr, (width - ext.width) / 2 - pad, (height - ext.height) / 2 - pad, ext.width + 2 * pad,
                  ext.height + 2 * pad);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_fill(cr);
  cairo_move_to(cr, (width - ext.width) / 2 - ext.x_bearing, (height - ext.height) / 2 - ext.y_bearing);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_show_text(cr, label.c_str());
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  // Cairo's native ARGB (opaque here, so no premultiplication to undo) to straight RGBA.
  std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
  const unsigned char *data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      std::uint32_t p;
      std::memcpy(&p, data + std::size_t(row) * std::size_t(stride) + std::size_t(col) * 4, 4);
      std::uint8_t *out = &rgba[(std::size_t(row) * std::size_t(width) + std::size_t(col)) * 4];
      out[0] = std::uint8_t(p >> 16);
      out[1] = std::uint8_t(p >> 8);
      out[2] = std::uint8_t(p);
      out[3] = 255;
    }
  cairo_surface_destroy(surface);
  return rgba;
}

FakeCallKit::FakeCallKit() {
  CallKit::UseBackend(std::shared_ptr<CallKitBackend>(this, [](CallKitBackend *) {}));
}

FakeCallKit::~FakeCallKit() { CallKit::UseBackend(nullptr); }

void FakeCallKit::InitFactory(std::function<void()> ready, std::function<void(const std::string &)> failed) {
  calls.push_back("InitFactory()");
  ready_ = std::move(ready);
  failed_ = std::move(failed);
  if (answerAtOnce)
    AnswerFactory();
}

void FakeCallKit::AnswerFactory() {
  if (failFactory) {
    if (failed_)
      failed_("no factory");
  } else if (ready_) {
    ready_();
  }
}

std::unique_ptr<Call> FakeCallKit::CreateCall(const NetworkConfig &config) {
  calls.push_back("CreateCall(" + config.signalingUrl + ")");
  if (failFactory)
    return nullptr;
  return std::make_unique<FakeCall>(*this, config);
}

void FakeCallKit::RequestPermissions(bool video, bool audio) {
  calls.push_back(std::string("RequestPermissions(video ") + (video ? "on" : "off") + ", audio " +
                  (audio ? "on" : "off") + ")");
}

void FakeCallKit::SetLoudspeaker(bool on) {
  calls.push_back(std::string("SetLoudspeaker(") + (on ? "on" : "off") + ")");
}

FakeCallKit::FakeCall::FakeCall(FakeCallKit &kit, NetworkConfig config)
    : network(std::move(config)), kit_(kit) {
  kit_.live.push_back(this);
}

FakeCallKit::FakeCall::~FakeCall() {
  kit_.calls.push_back("Dispose()");
  std::erase(kit_.live, this);
}

void FakeCallKit::FakeCall::Configure(const MediaConfig &config) {
  media = config;
  kit_.calls.push_back(std::string("Configure(audio ") + (config.audio ? "on" : "off") + ", video " +
                       (config.video ? "on" : "off") + ", " + config.videoDevice +
                       (config.audioDevice.empty() ? "" : ", " + config.audioDevice) + ")");
}

void FakeCallKit::FakeCall::Listen(const std::string &address) {
  kit_.calls.push_back("Listen(" + address + ")");
}

void FakeCallKit::FakeCall::Send(const std::string &text) {
  sent.push_back(text);
  kit_.calls.push_back("Send(" + text + ")");
}

void FakeCallKit::FakeCall::SetMute(bool mute) {
  kit_.calls.push_back(std::string("SetMute(") + (mute ? "on" : "off") + ")");
}

void FakeCallKit::FakeCall::SetVolume(double volume, ConnectionId id) {
  kit_.calls.push_back("SetVolume(" + std::to_string(volume).substr(0, 3) + ", " + std::to_string(id) + ")");
}

void FakeCallKit::FakeCall::Fire(CallEvent event) { pending_.push_back(std::move(event)); }
void FakeCallKit::FakeCall::Accept(ConnectionId id) { Fire({CallEventType::CallAccepted, id, "", nullptr}); }
void FakeCallKit::FakeCall::End(ConnectionId id) { Fire({CallEventType::CallEnded, id, "", nullptr}); }
void FakeCallKit::FakeCall::Message(ConnectionId id, const std::string &text) {
  Fire({CallEventType::Message, id, text, nullptr});
}
void FakeCallKit::FakeCall::Fail(CallEventType type) { Fire({type, kInvalidConnection, "failed", nullptr}); }

void FakeCallKit::FakeCall::Update() {
  ++frame_;
  std::vector<CallEvent> events;
  events.swap(pending_);
  for (ConnectionId id : playing) {
    auto frame = std::make_shared<CallFrame>();
    frame->width = frameWidth;
    frame->height = frameHeight;
    frame->rgba = SyntheticPicture(std::uint32_t(id < 0 ? 0 : id), frame_, frameWidth, frameHeight);
    events.push_back({CallEventType::FrameUpdate, id, "", std::move(frame)});
  }
  // A listener may dispose of this call: nothing of it is touched after that.
  Listener listener = onEvent;
  FakeCallKit &kit = kit_;
  const FakeCall *self = this;
  for (const CallEvent &event : events) {
    if (std::find(kit.live.begin(), kit.live.end(), self) == kit.live.end())
      return;
    if (listener)
      listener(event);
  }
}
