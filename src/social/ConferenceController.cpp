/*
 * Keeps a list that pairs each connection id with its tile and screen name, fed by the events of
 * ConferenceApp, and writes a name into its tile once both are known. Start subscribes after a
 * delay, disabling the component shuts the call down, and destroying it removes the listeners.
 * ConferanceOn turns true with the first reported tile or name and false when the call ends.
 */
#include "social/ConferenceController.h"

#include <algorithm>

#include "social/ConferenceApp.h"

namespace {
constexpr const char *kNoName = "-";
}

void ConferenceController::Start() {
  ConferanceOn = false;
  // The view clears its events when it starts; listening a second later keeps ours.
  Invoke("Subscribe", 1, [this] { Subscribe(); });
}

void ConferenceController::Subscribe() {
  ConferenceApp *app = ConferenceApp::ins;
  if (app == nullptr)
    return;
  app->OnNewVideoAdded.Add(this, [this](VideoData *tile, const std::string &name, const std::string &id) {
    OnNewVideoAdded(tile, name, id);
  });
  app->OnVideoRemoved.Add(this, [this](const std::string &id) { OnVideoRemoved(id); });
  app->OnVideoEnded.Add(this, [this] { OnVideoEnded(); });
}

void ConferenceController::Unsubscribe() {
  if (ConferenceApp *app = ConferenceApp::ins) {
    app->OnNewVideoAdded.Remove(this);
    app->OnVideoRemoved.Remove(this);
    app->OnVideoEnded.Remove(this);
  }
}

void ConferenceController::OnDisable() {
  if (ConferenceApp::ins != nullptr)
    ConferenceApp::ins->ShutdownButtonPressed();
}

void ConferenceController::OnDestroy() { Unsubscribe(); }

void ConferenceController::OnNewVideoAdded(VideoData *tile, const std::string &screenName,
                                           const std::string &id) {
  ConferanceOn = true;
  const bool named = screenName != kNoName && !screenName.empty();
  auto byId =
      std::find_if(videoData.begin(), videoData.end(), [&](const auto &e) { return e.videoID == id; });
  // Tile and name may come in separate events. A tile with "-" for id 7, then no tile with "Ann"
  // for id 7, leave one entry holding both, and the second event writes the label. A missing tile
  // or name never wipes what is already held.
  if (byId != videoData.end()) {
    if (tile != nullptr)
      byId->videoData = platform::Ref<VideoData>(tile);
    if (named)
      byId->screen_Name = screenName;
    WriteName(*byId);
    return;
  }
  if (named) {
    auto byName = std::find_if(videoData.begin(), videoData.end(),
                               [&](const auto &e) { return e.screen_Name == screenName; });
    if (byName != videoData.end()) {
      // The name is held under another connection: that entry goes, and nothing is recorded.
      videoData.erase(byName);
      return;
    }
  }
  VideoDataWithInfo &entry = videoData.emplace_back();
  entry.videoID = id;
  entry.screen_Name = named ? screenName : "";
  if (tile != nullptr)
    entry.videoData = platform::Ref<VideoData>(tile);
  WriteName(entry);
}

void ConferenceController::OnVideoRemoved(const std::string &id) {
  std::erase_if(videoData, [&](const auto &e) { return e.videoID == id; });
}

void ConferenceController::OnVideoEnded() {
  // References to tiles are dropped together with the flag, so UpdateAll does nothing until the
  // next connection is reported.
  videoData.clear();
  ConferanceOn = false;
}

void ConferenceController::UpdateAll() {
  if (!ConferanceOn)
    return;
  for (const auto &entry : videoData)
    WriteName(entry);
}

void ConferenceController::WriteName(const VideoDataWithInfo &entry) {
  VideoData *tile = entry.videoData.get();
  if (tile != nullptr && !entry.screen_Name.empty())
    tile->SetName(entry.screen_Name);
}
