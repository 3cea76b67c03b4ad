#pragma once

class GameObject;

// The mission pop-ups' close button (MissionPopUpButton) is not in the game yet. When it arrives, Click
// becomes MissionPopUpButton::Click(), which hides every open pop-up; until then it hides `popUp` itself.
class MissionPopUpButtonSeam {
  public:
    static void Click(GameObject* popUp);
};
