#pragma once

namespace game {

/// Installs the game's hooks into the layers below it: the splash hand-over of the channel's login
/// success and the remote configuration's rating level into the level manager. The binary calls it
/// at start-up, before any scene loads; calling it again changes nothing.
void InstallGameHooks();

}  // namespace game
