#pragma once

union SDL_Event;

namespace platform {

class Renderer;
class Window;

/// Hands what happened to the window to the current run: the mouse is a finger, Escape is the back key.
void deliverWindowEvent(const SDL_Event& event, const Window& window, Renderer& renderer);

}  // namespace platform
