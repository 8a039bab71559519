// The SDL backend: a resizable host window showing the screen surface at an
// integer scale, the program's cursors as SDL cursors, the main window's title.
// With sdl_x11.cpp and sound_sdl.cpp the only files of the platform that include SDL.
//
// A lost display (a broken X connection, a failed wait) and the end signals
// become host_end: the program ends its own way. After a loss SDL is not called
// again; it would wait on the dead connection for ever.
#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "backend/backend.h"
#include "backend/end_signals.h"
#include "backend/frame_copy.h"
#include "backend/host_placement.h"
#include "backend/text_input.h"
#include "backend/sdl_x11.h"
#include "gdi/surface.h"
#include "platform/user.h"

namespace platform::backend {

namespace {

// The OEM key at a physical position, named by what it shows on a US keyboard;
// used for keys whose symbol in the current layout has no virtual key of its own.
int key_at_position(SDL_Scancode s)
{
    switch (s) {
    case SDL_SCANCODE_SEMICOLON: return VK_OEM_1;
    case SDL_SCANCODE_EQUALS: return VK_OEM_PLUS;
    case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
    case SDL_SCANCODE_MINUS: return VK_OEM_MINUS;
    case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH: return VK_OEM_2;
    case SDL_SCANCODE_GRAVE: return VK_OEM_3;
    case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_4;
    case SDL_SCANCODE_BACKSLASH: return VK_OEM_5;
    case SDL_SCANCODE_NONUSBACKSLASH: return VK_OEM_5;
    case SDL_SCANCODE_RIGHTBRACKET: return VK_OEM_6;
    case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
    default: return 0;
    }
}

// The virtual key of a key as the layout labels it: letters and digits by their
// symbol (so Ctrl+Z is the key that shows Z), other keys by name, and the rest by
// position. What the key types comes separately, from the host's text input.
int virtual_key(const SDL_Keysym& key)
{
    const SDL_Keycode k = key.sym;
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
    switch (k) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: return VK_MENU;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: case SDLK_PLUS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    default:
        if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return VK_NUMPAD1 + (k - SDLK_KP_1);
        return key_at_position(key.scancode);
    }
}

class SdlBackend : public Backend {
public:
    bool start(ScreenSettings& s, std::string& error)
    {
        // SDL's own handlers know SIGINT and SIGTERM only, and only as a window close.
        watch_end_signals();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // The window opens on the display that holds the mouse.
        display_ = mouse_display();
        const DisplayArea usable = usable_area();
        if (std::getenv("LUMIRA_SCALE")) {
            scale_ = s.scale;
        } else {
            float dpi = 0;
            if (SDL_GetDisplayDPI(display_, &dpi, nullptr, nullptr) != 0) dpi = 0;
            scale_ = choose_scale(dpi, usable, s.width, s.height, 8);
        }
        // Without a window manager nobody moves the window onto the display: it
        // is placed there here, and a default screen shrinks to fit.
        if (!s.size_given) fit_screen_to(usable, scale_, minimum_default_side, s.width, s.height);
        const int width = s.width * scale_, height = s.height * scale_;
        const HostPosition at = place_host_window(usable, width, height);
        window_ = SDL_CreateWindow("Lumira", at.x, at.y, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        display_fd_ = watch_x11_connection(window_);
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
        take_over_host_frame();
        SDL_ShowWindow(window_);
        SDL_StartTextInput();  // characters come from the host's layout, dead keys and compose
        start_ = SDL_GetTicks();
        return true;
    }

    static constexpr int minimum_default_side = 320;

    // The display under the mouse pointer; the first when that is unknown.
    static int mouse_display()
    {
        std::vector<DisplayArea> bounds;
        for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
            SDL_Rect r{};
            if (SDL_GetDisplayBounds(i, &r) != 0) r = SDL_Rect{};
            bounds.push_back(DisplayArea{r.x, r.y, r.w, r.h});
        }
        int x = 0, y = 0;
        SDL_GetGlobalMouseState(&x, &y);
        return display_holding(bounds, x, y);
    }

    // The chosen display's area without panels and docks; empty when unknown.
    DisplayArea usable_area() const
    {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(display_, &r) != 0 || r.w <= 0 || r.h <= 0) return DisplayArea{};
        return DisplayArea{r.x, r.y, r.w, r.h};
    }

    // Under a window manager that moves windows for their programs the host
    // window loses its own decorations: the program's caption is the only title
    // bar. A press on the frame's edges is handed to the manager at once; the
    // caption asks it to move the window once dragged (HostAction::drag).
    // LUMIRA_HOST_FRAME=1 keeps the manager's decorations.
    void take_over_host_frame()
    {
        const char* keep = std::getenv("LUMIRA_HOST_FRAME");
        if (keep && std::strcmp(keep, "1") == 0) return;
        if (!x11_manager_moves_windows(window_)) return;
        if (SDL_SetWindowHitTest(window_, &SdlBackend::hit_test, this) != 0) return;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        borderless_ = true;
    }

    static SDL_HitTestResult hit_test(SDL_Window*, const SDL_Point* p, void* data)
    {
        auto* self = static_cast<SdlBackend*>(data);
        const int x = p->x / self->scale_, y = p->y / self->scale_;
        const HostArea area = ask_host_area(x, y);
        switch (area) {
        case HostArea::top_left: return SDL_HITTEST_RESIZE_TOPLEFT;
        case HostArea::top: return SDL_HITTEST_RESIZE_TOP;
        case HostArea::top_right: return SDL_HITTEST_RESIZE_TOPRIGHT;
        case HostArea::right: return SDL_HITTEST_RESIZE_RIGHT;
        case HostArea::bottom_right: return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
        case HostArea::bottom: return SDL_HITTEST_RESIZE_BOTTOM;
        case HostArea::bottom_left: return SDL_HITTEST_RESIZE_BOTTOMLEFT;
        case HostArea::left: return SDL_HITTEST_RESIZE_LEFT;
        case HostArea::normal: break;
        }
        return SDL_HITTEST_NORMAL;
    }

    ~SdlBackend() override
    {
        if (display_lost()) return;  // nothing of it can be freed without the display
        for (auto& [key, c] : cursors_) SDL_FreeCursor(c);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void present() override
    {
        if (display_lost()) return;
        const gdi::Surface& s = gdi::screen();
        if (s.width <= 0 || s.height <= 0) return;
        if (!texture_ || tex_w_ != s.width || tex_h_ != s.height) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, s.width,
                                         s.height);
            tex_w_ = s.width;
            tex_h_ = s.height;
        }
        if (!texture_) return;
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
        copy_screen_to_xrgb(s, static_cast<uint32_t*>(pixels), static_cast<size_t>(pitch));
        SDL_UnlockTexture(texture_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect dst{0, 0, s.width * scale_, s.height * scale_};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
    }

    std::vector<InputEvent> wait(int timeout_ms) override
    {
        std::vector<InputEvent> out;
        const uint32_t began = SDL_GetTicks();
        while (!display_lost()) {
            SDL_Event e;
            while (!display_lost() && SDL_PollEvent(&e)) translate(e, out);
            if (!out.empty() || display_lost()) break;
            const int left =
                timeout_ms < 0 ? -1 : std::max(0, timeout_ms - static_cast<int>(SDL_GetTicks() - began));
            if (left == 0 || !wait_for_display(left)) break;
        }
        const bool signalled = take_end_signal();
        if (display_lost() && !loss_reported_) {
            loss_reported_ = true;
            std::fprintf(stderr, "the connection to the display was lost: the program ends\n");
        }
        if (signalled || display_lost()) {
            InputEvent end;
            end.kind = InputEvent::Kind::host_end;
            out.push_back(end);
        }
        return out;
    }

    uint32_t ticks() override { return SDL_GetTicks() - start_; }

    void set_cursor(const CursorImage* c) override
    {
        if (display_lost()) return;
        if (!c) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_ShowCursor(SDL_ENABLE);
        auto key = reinterpret_cast<uintptr_t>(c);
        auto it = cursors_.find(key);
        if (it == cursors_.end()) {
            SDL_Cursor* made = make_cursor(*c);
            if (!made) return;
            it = cursors_.emplace(key, made).first;
        }
        SDL_SetCursor(it->second);
    }

    void set_title(const std::string& title) override
    {
        if (!display_lost()) SDL_SetWindowTitle(window_, title.c_str());
    }

    bool host_frame_is_programs() const override { return borderless_; }

    void act_on_host(HostAction action) override
    {
        if (display_lost()) return;
        switch (action) {
        case HostAction::minimise: SDL_MinimizeWindow(window_); break;
        case HostAction::maximise: SDL_MaximizeWindow(window_); break;
        case HostAction::restore: SDL_RestoreWindow(window_); break;
        case HostAction::move:
        case HostAction::size: x11_begin_keyboard_move(window_, action == HostAction::size); break;
        case HostAction::drag:
            SDL_CaptureMouse(SDL_FALSE);
            if (!x11_begin_mouse_move(window_)) break;
            // The window manager now has the button and its release: the program's
            // press ends here, and SDL, still counting the button as held, drops the
            // next press (see translate).
            left_press_lost_ = true;
            queue_button_up();
            break;
        }
    }

    void set_icon(const IconImage& icon) override
    {
        if (display_lost() || icon.width <= 0 || icon.height <= 0) return;
        if (icon.argb.size() != static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height)) return;
        std::vector<uint32_t> pixels = icon.argb;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                                  icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return;
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }

    void resize_host(int width, int height) override
    {
        if (display_lost()) return;
        SDL_SetWindowSize(window_, width * scale_, height * scale_);
        if (DisplayArea area = usable_area(); area.width > 0) {
            const HostPosition at = place_host_window(area, width * scale_, height * scale_);
            SDL_SetWindowPosition(window_, at.x, at.y);
        }
        InputEvent e;
        e.kind = InputEvent::Kind::host_resized;
        e.x = width;
        e.y = height;
        pending_.push_back(e);
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }

private:
    // Whether the host window is maximised, each time it may have changed: SDL
    // sends no event when the program itself asked for the change.
    void report_host_state(std::vector<InputEvent>& out)
    {
        const bool maximised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
        if (maximised == reported_maximised_) return;
        reported_maximised_ = maximised;
        InputEvent e;
        e.kind = InputEvent::Kind::host_state;
        e.x = maximised ? 1 : 0;
        out.push_back(e);
    }

    void queue_button_up()
    {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        InputEvent up;
        up.kind = InputEvent::Kind::button_up;
        up.x = x / scale_;
        up.y = y / scale_;
        pending_.push_back(up);
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }

    bool display_lost() const { return wait_failed_ || x11_connection_lost(); }

    // Waits up to `ms` (-1: no limit) for the display to have input. False when the
    // wait ends without it: an end signal came, or the wait failed (the display is
    // then lost: a wait that keeps failing is not retried).
    bool wait_for_display(int ms)
    {
        if (display_fd_ < 0) {
            // Other video drivers: SDL's own wait, in slices, so that a signal is seen soon.
            if (SDL_WaitEventTimeout(nullptr, ms < 0 ? 100 : std::min(ms, 100))) return true;
            pollfd signal{end_signal_fd(), POLLIN, 0};
            return poll(&signal, 1, 0) <= 0;
        }
        pollfd fds[2] = {{display_fd_, POLLIN, 0}, {end_signal_fd(), POLLIN, 0}};
        if (poll(fds, 2, ms) < 0) {
            if (errno == EINTR) return true;
            wait_failed_ = true;
            return false;
        }
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            wait_failed_ = true;
            return false;
        }
        return !(fds[1].revents & POLLIN);
    }

    SDL_Cursor* make_cursor(const CursorImage& c)
    {
        int w = c.width * scale_, h = c.height * scale_;
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surf) return nullptr;
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surf->pixels) + y * surf->pitch);
            for (int x = 0; x < w; ++x) {
                uint8_t p = c.pixels[static_cast<size_t>(y / scale_) * c.width + x / scale_];
                row[x] = p == CursorImage::black      ? 0xFF000000u
                         : p == CursorImage::white    ? 0xFFFFFFFFu
                         : p == CursorImage::inverted ? 0xFF808080u
                                                      : 0x00000000u;
            }
        }
        SDL_Cursor* cursor = SDL_CreateColorCursor(surf, c.hot_x * scale_, c.hot_y * scale_);
        SDL_FreeSurface(surf);
        return cursor;
    }

    void translate(const SDL_Event& e, std::vector<InputEvent>& out)
    {
        InputEvent ev;
        switch (e.type) {
        case SDL_QUIT:
            ev.kind = InputEvent::Kind::host_close;
            out.push_back(ev);
            break;
        case SDL_MOUSEMOTION:
            ev.kind = InputEvent::Kind::mouse_move;
            ev.x = e.motion.x / scale_;
            ev.y = e.motion.y / scale_;
            out.push_back(ev);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && left_press_lost_) {
                left_press_lost_ = false;
                if (e.type == SDL_MOUSEBUTTONUP) {  // its press was dropped: it comes first
                    InputEvent press;
                    press.kind = InputEvent::Kind::button_down;
                    press.x = e.button.x / scale_;
                    press.y = e.button.y / scale_;
                    out.push_back(press);
                }
            }
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::button_down : InputEvent::Kind::button_up;
            ev.x = e.button.x / scale_;
            ev.y = e.button.y / scale_;
            ev.button = e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 0;
            // A drag that leaves the host window still reports where the mouse goes.
            SDL_CaptureMouse(SDL_GetMouseState(nullptr, nullptr) != 0 ? SDL_TRUE : SDL_FALSE);
            out.push_back(ev);
            break;
        case SDL_MOUSEWHEEL: {
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (notches == 0) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            ev.kind = InputEvent::Kind::wheel;
            ev.x = mx / scale_;
            ev.y = my / scale_;
            ev.wheel = notches;
            out.push_back(ev);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            ev.kind = down ? InputEvent::Kind::key_down : InputEvent::Kind::key_up;
            if (e.key.keysym.sym == SDLK_RALT) {
                // The right Alt is AltGr: Ctrl+Alt, as the classic desktop has it,
                // so its chords are no menu keys and the text it makes comes through.
                ev.vk = down ? VK_CONTROL : VK_MENU;
                out.push_back(ev);
                ev.vk = down ? VK_MENU : VK_CONTROL;
                out.push_back(ev);
                break;
            }
            ev.vk = virtual_key(e.key.keysym);
            if (!ev.vk) break;
            if (down) last_key_symbol_ = e.key.keysym.sym;
            out.push_back(ev);
            break;
        }
        case SDL_TEXTINPUT:
            for (char c : windows1252_from_utf8(e.text.text)) {
                const int ch = static_cast<unsigned char>(c);
                // AltGr with a key that has no third level types the key itself;
                // that chord was meant as a shortcut, not as text.
                if ((SDL_GetModState() & KMOD_RALT) && ch < 0x80 && std::tolower(ch) == last_key_symbol_) continue;
                ev.kind = InputEvent::Kind::character;
                ev.character = ch;
                out.push_back(ev);
            }
            break;
        case SDL_DROPFILE:
            if (e.drop.file) {
                ev.kind = InputEvent::Kind::file_dropped;
                ev.path = e.drop.file;
                SDL_free(e.drop.file);
                out.push_back(ev);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                report_host_state(out);
                ev.kind = InputEvent::Kind::host_resized;
                ev.x = e.window.data1 / scale_;
                ev.y = e.window.data2 / scale_;
                if (ev.x >= 64 && ev.y >= 64) out.push_back(ev);
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                present();
            } else if (e.window.event == SDL_WINDOWEVENT_MAXIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                report_host_state(out);
            }
            break;
        default: break;
        }
        for (auto& p : pending_) out.push_back(p);
        pending_.clear();
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int tex_w_ = 0, tex_h_ = 0;
    int scale_ = 1;
    int display_ = 0;
    bool borderless_ = false;
    bool left_press_lost_ = false;  // a caption drag went to the window manager
    bool reported_maximised_ = false;
    uint32_t start_ = 0;
    std::map<uintptr_t, SDL_Cursor*> cursors_;
    std::vector<InputEvent> pending_;
    SDL_Keycode last_key_symbol_ = 0;
    int display_fd_ = -1;  // the X connection; -1 on other video drivers
    bool wait_failed_ = false;
    bool loss_reported_ = false;
};

}  // namespace

std::unique_ptr<Backend> make_sdl(ScreenSettings& settings, std::string& error)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display";
        return nullptr;
    }
    auto b = std::make_unique<SdlBackend>();
    if (!b->start(settings, error)) return nullptr;
    return b;
}

}  // namespace platform::backend
