#pragma once

namespace game {

class GameManager;

// The game manager whose record the menu edits. Null, without a log, while there is none with
// a loaded record: the menu then draws and changes nothing (its template shown on its own).
class DevMenuRecord {
  public:
    static GameManager* Manager();
};

}  // namespace game
