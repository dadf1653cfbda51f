#pragma once
// Keeps the conference tiles with their connection ids and their players' screen names, and writes the
// names into the tiles' labels once they are known ("-" stands for a name not known yet and is never
// shown).

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "social/VideoData.h"

struct VideoDataWithInfo {
  platform::Ref<VideoData> videoData;
  std::string videoID;
  std::string screen_Name; // empty while not known
};

class ConferenceController : public platform::Component {
public:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnNewVideoAdded(VideoData *tile, const std::string &screenName, const std::string &id);
  void OnVideoRemoved(const std::string &id);
  void OnVideoEnded();
  // The rank tab asks at group tables: every known name into its tile again.
  void UpdateAll();

  bool ConferanceOn = false;
  std::vector<VideoDataWithInfo> videoData;
  platform::GameObject *scrollPanel = nullptr;
  platform::GameObject *videoPanel = nullptr;

private:
  void Subscribe();
  void Unsubscribe();
  static void WriteName(const VideoDataWithInfo &entry);
};
