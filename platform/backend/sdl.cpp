// The SDL backend: a resizable host window showing the screen surface at an
// integer scale, the program's cursors as SDL cursors, the main window's title.
// The only file of the platform that includes SDL.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "backend/backend.h"
#include "backend/frame_copy.h"
#include "backend/host_placement.h"
#include "gdi/surface.h"
#include "platform/user.h"

namespace platform::backend {

namespace {

int virtual_key(SDL_Keycode k)
{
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
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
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
    case SDLK_EQUALS: return VK_OEM_PLUS;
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
    default:
        if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return VK_NUMPAD1 + (k - SDLK_KP_1);
        return 0;
    }
}

class SdlBackend : public Backend {
public:
    bool start(ScreenSettings& s, std::string& error)
    {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return false;
        }
        scale_ = std::getenv("LUMIRA_SCALE") ? s.scale : automatic_scale(s);
        // Without a window manager nobody moves the window onto the display: it
        // is placed there here, and a default screen shrinks to fit.
        if (!s.size_given) fit_screen_to(usable_area(), scale_, minimum_default_side, s.width, s.height);
        const int width = s.width * scale_, height = s.height * scale_;
        const HostPosition at = place_host_window(usable_area(), width, height);
        window_ = SDL_CreateWindow("Lumira", at.x, at.y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
        start_ = SDL_GetTicks();
        return true;
    }

    static constexpr int minimum_default_side = 320;

    // The first display's area without panels and docks; empty when unknown.
    static DisplayArea usable_area()
    {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return DisplayArea{};
        return DisplayArea{r.x, r.y, r.w, r.h};
    }

    // High-density displays get a whole-number magnification (96 dots per inch
    // counts as 1) as long as the host window still fits on the display.
    static int automatic_scale(const ScreenSettings& s)
    {
        float dpi = 0;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 1;
        int scale = std::max(1, static_cast<int>(dpi / 96.0f));
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(0, &bounds) == 0)
            while (scale > 1 && (s.width * scale > bounds.w || s.height * scale > bounds.h)) --scale;
        return scale;
    }

    ~SdlBackend() override
    {
        for (auto& [key, c] : cursors_) SDL_FreeCursor(c);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void present() override
    {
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
        SDL_Event e;
        bool got = timeout_ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout_ms);
        while (got) {
            translate(e, out);
            got = SDL_PollEvent(&e);
        }
        return out;
    }

    uint32_t ticks() override { return SDL_GetTicks() - start_; }

    void set_cursor(const CursorImage* c) override
    {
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

    void set_title(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }

    void resize_host(int width, int height) override
    {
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
            int vk = virtual_key(e.key.keysym.sym);
            if (!vk) break;
            ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::key_down : InputEvent::Kind::key_up;
            ev.vk = vk;
            out.push_back(ev);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                ev.kind = InputEvent::Kind::host_resized;
                ev.x = e.window.data1 / scale_;
                ev.y = e.window.data2 / scale_;
                if (ev.x >= 64 && ev.y >= 64) out.push_back(ev);
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                present();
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
    uint32_t start_ = 0;
    std::map<uintptr_t, SDL_Cursor*> cursors_;
    std::vector<InputEvent> pending_;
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
