#pragma once
// The game's window (SDL2 and OpenGL): draws the current engine's active scene and its
// canvases, and turns the keyboard and the mouse into the engine's input, the same
// InputState that scenarios feed, so a click on a drawn button is the same press as a
// finger's. Headless runs never make one.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

class Engine;

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "City Car Driving";
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// One drawn frame's pixels, top row first, three bytes (red, green, blue) per pixel.
struct FramePixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // The pixel at (x, y) from the top left; black outside the frame.
  Color At(int x, int y) const;
};

class Window {
 public:
  // The oldest OpenGL the drawing needs.
  static constexpr int kGlMajor = 2, kGlMinor = 1;

  // Opens the window, or says in `error` what is missing (a display, OpenGL, a recent
  // enough OpenGL, the font) and returns null.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Gives the engine the window's screen size and the event system that turns the
  // mouse into presses; called for each engine the window shows.
  void Attach(Engine& engine);
  // Feeds what the player did since the last call to the engine's input.
  void PumpEvents(Engine& engine);
  // Once the player has closed the window.
  bool closed() const { return closed_; }
  // Whether there is anything to draw into (not minimised, not of zero size).
  bool drawable() const;
  // Draws the current frame and shows it; nothing while not drawable.
  void Present();
  // Draws the current frame and reads it back (empty while not drawable).
  FramePixels Capture();
  // Writes the current frame as a PNG; the error, or empty on success.
  std::string SavePng(const std::string& path);
  // The display's refresh rate, 60 when it does not say.
  int refreshRate() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  void Render();
  void Resized(Engine& engine, int width, int height);

  std::unique_ptr<Impl> impl_;
  int width_ = 0, height_ = 0;
  bool closed_ = false;
  bool minimised_ = false;
  std::vector<int> deferredMouseUps_, deferredKeyUps_;  // releases held over to the next frame
};
