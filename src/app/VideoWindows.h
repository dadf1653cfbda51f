#pragma once
// The floating video windows' layer over the table screen and the window template it makes windows
// from; the windows' icons; the conference view and its switches.

#include "platform/scene/GameObject.h"

class ConferenceApp;
class UIVideoScreen;
class VideoData;
class VideoWindowLayer;

namespace platform::render {
class SpriteRegistry;
}

namespace velmora::app {

// The microphone, speaker and camera buttons of the windows (once per registry).
void RegisterVideoSprites(platform::render::SpriteRegistry &registry);
// The layer, covering `parent`, with the window template.
VideoWindowLayer *BuildVideoWindowLayer(platform::GameObject *parent);
// One window under the layer, wired to its buttons, sliders and choices; not yet set up.
UIVideoScreen *BuildVideoScreen(platform::GameObject *layer);

struct TableScreen;

// The video parts of the table screen: the windows' layer over the board, the conference view (a
// draggable grid of tiles over the propositions, shown while a conference is on) and its two join
// switches in the footer, wired into the table's conference component.
void BuildLiveVideoViews(TableScreen &screen, platform::GameObject *root);
// One conference tile: the picture over the name, the placeholder until the first frame.
VideoData *BuildConferenceTile(platform::GameObject *grid);

} // namespace velmora::app
