/*
 * Runs the SDL window and its OpenGL context around the engine. Open builds the window, the
 * context and the font, or fails with a reason. Attach then has to run for an engine before its
 * device knows the screen size. PumpEvents turns SDL's queue into InputState changes and keeps the
 * size, closed and minimised state up to date, and Present and Capture consult that state through
 * drawable() before they draw. Both draw through Render and swap the buffers themselves.
 */
#include "platform/view/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/view/CanvasDrawer.h"
#include "platform/view/Font.h"
#include "platform/view/SceneDrawer.h"

namespace {
// Works on keycodes, which follow the keyboard layout, so W is the key that types w and not a
// fixed place on the board. A key outside the table gives nullopt, and PumpEvents then ignores the
// event.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_w: return KeyCode::W;
    case SDLK_a: return KeyCode::A;
    case SDLK_s: return KeyCode::S;
    case SDLK_d: return KeyCode::D;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_p: return KeyCode::P;
    case SDLK_q: return KeyCode::Q;
    case SDLK_e: return KeyCode::E;
    case SDLK_c: return KeyCode::C;
    case SDLK_f: return KeyCode::F;
    case SDLK_r: return KeyCode::R;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_g: return KeyCode::G;
    case SDLK_h: return KeyCode::H;
    default: return std::nullopt;
  }
}

// SDL counts buttons 1 left, 2 middle, 3 right; the game 0 left, 1 right, 2 middle.
int MouseButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Reads the leading "major.minor" and ignores what follows it. Against the minimum of 2.1, "2.0"
// fails on the minor number, while "3.0" passes on the major one although its minor is lower. A
// null string, or one that does not start with two numbers, counts as too old.
bool GlRecentEnough(const char* version, int& major, int& minor) {
  major = minor = 0;
  if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
  return major > Window::kGlMajor || (major == Window::kGlMajor && minor >= Window::kGlMinor);
}
}  // namespace

Color FramePixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::black();
  // The casts come before the multiplication so that a large frame is not computed in int. In a
  // frame 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27. An empty frame has width 0, so
  // the test above returns before the vector is read.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return {rgb[i] / 255.0f, rgb[i + 1] / 255.0f, rgb[i + 2] / 255.0f, 1};
}

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<Font> font;
  SceneDrawer scene;
  CanvasDrawer canvases;

  ~Impl() {
    font.reset();  // its texture goes with the context
    // Open can give up halfway, so either handle may still be null here. The context goes before
    // the window it was created for.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // SDL's video stays up until the process ends: shutting it down unloads the OpenGL
    // driver, whose few unfreed blocks would then be reported with no name to own them.
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here and not in the header, because the unique_ptr needs the complete Impl to delete
// it.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // SDL reads these attributes while it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!impl->window) {
    error = std::string("no OpenGL window: ") + SDL_GetError();
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    error = std::string("no OpenGL: ") + SDL_GetError();
    return nullptr;
  }
  int major = 0, minor = 0;
  // The driver may hand out another version than the one asked for, so the real one is read back.
  // glGetString needs a current context, which SDL_GL_CreateContext has just made.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!GlRecentEnough(version, major, minor)) {
    error = "OpenGL " + std::string(version ? version : "of no known version") + " is too old: the game needs " +
            std::to_string(kGlMajor) + "." + std::to_string(kGlMinor) + " or newer";
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  // The font's texture lives in the context, so the font can be loaded only once the context
  // exists.
  impl->font = Font::Load(options.fontPath, error);
  if (!impl->font) {
    error = "no font: " + error;
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window(std::move(impl)));
  // The window manager may grant another size than the one requested, so the real size is asked
  // for.
  SDL_GetWindowSize(window->impl_->window, &window->width_, &window->height_);
  return window;
}

void Window::Attach(Engine& engine) {
  engine.Subsystem<EventSystem>();
  engine.Subsystem<InputState>();
  Resized(engine, width_, height_);
}

void Window::Resized(Engine& engine, int width, int height) {
  width_ = width;
  height_ = height;
  // A zero size stops the drawing, not the game: the screen keeps its last real size.
  if (width > 0 && height > 0) {
    engine.device().screenWidth = width;
    engine.device().screenHeight = height;
  }
}

bool Window::drawable() const { return !closed_ && !minimised_ && width_ > 0 && height_ > 0; }

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(impl_->window);
  // SDL reports a rate of 0 when it does not know it, which is handled like a failed call.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

void Window::PumpEvents(Engine& engine) {
  InputState& input = engine.Subsystem<InputState>();
  // A press and its release between two frames (a quick tap on a touchpad) would cancel
  // out unseen: the release waits for the next frame.
  for (int button : deferredMouseUps_) input.SetMouseButton(button, false);
  // Held releases go in before the queue is read, so a new press of the same key in this call
  // comes after its old release and leaves the key down.
  for (int key : deferredKeyUps_) input.SetKey(static_cast<KeyCode>(key), false);
  deferredMouseUps_.clear();
  deferredKeyUps_.clear();
  std::vector<int> mouseDowns, keyDowns;
  auto pressedNow = [](const std::vector<int>& downs, int what) {
    return std::find(downs.begin(), downs.end(), what) != downs.end();
  };
  // Mouse points count from the bottom left, as the game's screen points do.
  auto point = [&](int x, int y) { return Vector2(static_cast<float>(x), static_cast<float>(height_ - y)); };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED) minimised_ = false;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resized(engine, e.window.data1, e.window.data2);
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key keeps sending key-down events. Letting them through would repeat the press,
        // and would also put the key in keyDowns and delay its release by a frame.
        if (e.key.repeat) break;
        if (auto key = KeyOf(e.key.keysym.sym)) {
          const int code = static_cast<int>(*key);
          if (e.type == SDL_KEYDOWN) keyDowns.push_back(code);
          // The else belongs to this if alone, so a press is both noted above and passed on below.
          // Down and up in one call give SetKey(true) now and SetKey(false) at the start of the
          // next call; an up whose press came in an earlier call is passed on at once.
          if (e.type == SDL_KEYUP && pressedNow(keyDowns, code)) deferredKeyUps_.push_back(code);
          else input.SetKey(*key, e.type == SDL_KEYDOWN);
        }
        break;
      case SDL_MOUSEMOTION:
        input.SetMousePosition(point(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (int button = MouseButtonOf(e.button.button); button >= 0) {
          // The position is set before the button, so the press lands where the click happened
          // even if no motion event came first.
          input.SetMousePosition(point(e.button.x, e.button.y));
          if (e.type == SDL_MOUSEBUTTONDOWN) mouseDowns.push_back(button);
          if (e.type == SDL_MOUSEBUTTONUP && pressedNow(mouseDowns, button)) deferredMouseUps_.push_back(button);
          else input.SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      case SDL_MOUSEWHEEL:
        input.ScrollMouse(static_cast<float>(e.wheel.y));
        break;
      default:
        break;
    }
  }
}

// The 3D scene goes first, then Begin2D prepares for the flat drawing, and the canvases come last
// so that they cover the world's texts. The callers check drawable() and swap the buffers.
void Window::Render() {
  impl_->scene.Draw(width_, height_);
  CanvasDrawer::Begin2D(width_, height_);
  impl_->scene.DrawWorldTexts(*impl_->font, width_, height_);
  impl_->canvases.Draw(*impl_->font, width_, height_);
}

void Window::Present() {
  if (!drawable()) return;
  Render();
  SDL_GL_SwapWindow(impl_->window);
}

FramePixels Window::Capture() {
  FramePixels frame;
  if (!drawable()) return frame;
  Render();
  frame.width = width_;
  frame.height = height_;
  const size_t row = static_cast<size_t>(width_) * 3;
  std::vector<unsigned char> bottomUp(row * static_cast<size_t>(height_));
  // By default OpenGL pads each row to a multiple of 4 bytes. A window 5 pixels wide has rows of
  // 15 bytes, which would be written as 16 and run past the end of the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The frame is read from the back buffer before the swap, since its contents are undefined
  // afterwards.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  frame.rgb.resize(bottomUp.size());
  // OpenGL returns the bottom row first, and FramePixels wants the top one first. At a height of
  // 720, row 0 of the frame is copied from row 719.
  for (int y = 0; y < height_; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height_ - 1 - y)), row,
                frame.rgb.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
  SDL_GL_SwapWindow(impl_->window);
  return frame;
}

std::string Window::SavePng(const std::string& path) {
  FramePixels frame = Capture();
  if (frame.rgb.empty()) return "the window is minimised or has no size, so there is no frame to save";
  if (!stbi_write_png(path.c_str(), frame.width, frame.height, 3, frame.rgb.data(), frame.width * 3))
    return "cannot write the picture '" + path + "'";
  return "";
}
