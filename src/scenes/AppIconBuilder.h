#pragma once

class World;

// The game's application icon as a small scene of its own art: the ball on its way into the brick wall under
// the home screen's sky. Drawn square, at any size, by the icon tool.
void BuildAppIcon(World& world);
