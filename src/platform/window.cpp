/*
 * Brings up SDL video, the window, its renderer, the fonts, the canvas and ImGui, then carries
 * events in and pictures out frame by frame. A frame runs process_events, begin_frame,
 * route_input, end_frame and, when that returns true, present. Game input waits in pending_input_
 * between polling and routing, because ImGui's claims on mouse and keyboard are read after its new
 * frame has begun. Canvas and ImGui output share one fingerprint, which decides whether anything
 * is drawn.
 */
#include "platform/window.h"

#include <imgui_impl_sdl.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/render_driver.h"

namespace platform {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

SDL_Window* create_window(const char* title, int width, int height) {
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    if (!window) fail("cannot open the window");
    SDL_SetWindowMinimumSize(window, Window::kMinimumSide, Window::kMinimumSide);
    return window;
}

SDL_Renderer* create_renderer(SDL_Window* window) {
    SDL_Renderer* renderer = create_window_renderer(window);
    if (!renderer) fail("cannot create a renderer");
    return renderer;
}

// A context created with a given atlas shares it without owning it, so the atlas has to outlive
// the context.
ImGuiContext* create_imgui_context(ImFontAtlas* atlas) {
    ImGuiContext* context = ImGui::CreateContext(atlas);
    ImGui::SetCurrentContext(context);
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working folder
    return context;
}

}  // namespace

// Without a display SDL may still start a driver that shows nothing; only a player who asked for a driver
// (SDL_VIDEODRIVER, as the tests do) gets one. Without a display named at all, SDL is not even tried, so
// that the one line saying so is all the player reads.
Window::SdlVideo::SdlVideo() {
    // A variable that is set but empty counts as unset.
    const auto is_set = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value && *value;
    };
    const bool driver_asked = is_set("SDL_VIDEODRIVER");
    if (!driver_asked && !is_set("DISPLAY") && !is_set("WAYLAND_DISPLAY")) throw NoDisplay();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot start SDL video");
    // The driver's name can be null, from which a string_view must not be built.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !driver_asked) {
        // A constructor that throws never gets its destructor run, so SDL is shut down here by
        // hand.
        SDL_Quit();
        throw NoDisplay();
    }
}

Window::SdlVideo::~SdlVideo() { SDL_Quit(); }

// The context is made current before the backend starts, since the backend attaches itself to the
// current context. If the start fails, context_ is already complete and its deleter still runs.
Window::Imgui::Imgui(SDL_Window* window, SDL_Renderer* renderer, ImFontAtlas* atlas)
    : context_(create_imgui_context(atlas), &ImGui::DestroyContext), renderer_(renderer) {
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window))
        throw std::runtime_error("cannot start ImGui's SDL backend");
}

// This body runs before the members are destroyed, so the backend detaches while its context still
// exists.
Window::Imgui::~Imgui() { ImGui_ImplSDL2_Shutdown(); }

// Members are initialised in the order the class declares them, and later ones use earlier ones.
// video_ is not listed but comes first, so SDL is running before the window is created.
Window::Window(const char* title, int width, int height)
    : window_(create_window(title, width, height), &SDL_DestroyWindow),
      renderer_(create_renderer(window_.get()), &SDL_DestroyRenderer),
      fonts_(renderer_.get()),
      canvas_(renderer_.get(), fonts_),
      imgui_(window_.get(), renderer_.get(), fonts_.atlas()),
      input_({static_cast<double>(width), static_cast<double>(height)}) {}

bool Window::process_events() {
    // Events held back earlier reach ImGui before newly polled ones, and may be held again. They
    // go to ImGui alone: the loop below already gave them to the pause relay and the input
    // translator when they were polled.
    for (SDL_Event& held : key_tap_latch_.take_held()) {
        if (key_tap_latch_.passes_now(held)) ImGui_ImplSDL2_ProcessEvent(&held);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (key_tap_latch_.passes_now(event)) ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT) redraw_.invalidate();  // exposed, resized, restored...
        if (const std::optional<AppFocus> focus = pause_relay_.on_event(event))
            focus_changes_.push_back(*focus);
        if (std::optional<engine::InputEvent> input = input_.translate(event))
            pending_input_.push_back(*input);
    }
    // closed_ is never reset, so after one quit event every later call returns false too.
    return !closed_;
}

engine::Vec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

double Window::refresh_rate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    // A negative index means SDL could not tell the window's display.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0;
    return mode.refresh_rate;
}

void Window::begin_frame(engine::Color background) {
    // From here the canvas holds its draws, until end_frame either draws or drops them.
    canvas_.hold_draws();
    canvas_.clear(background);
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Window::route_input(engine::InputRouter& router) {
    const ImGuiIO& io = ImGui::GetIO();
    // NewFrame has just updated these flags; one reading applies to all the events of this frame.
    const engine::UiCapture capture{io.WantCaptureMouse, io.WantCaptureKeyboard};
    for (const engine::InputEvent& input : pending_input_) router.route(input, capture);
    pending_input_.clear();
}

bool Window::end_frame() {
    ImGui::Render();
    const ImDrawData& draw_data = *ImGui::GetDrawData();
    FrameFingerprint fingerprint;
    // Both layers feed one value, so a change in the ImGui output alone redraws the canvas as
    // well.
    fingerprint.add(canvas_.held_fingerprint());
    add_to_fingerprint(draw_data, fingerprint);
    if (!redraw_.should_draw(fingerprint.value())) {
        canvas_.drop_held();
        return false;
    }
    // The canvas goes first because ImGui's output is painted over it.
    canvas_.draw_held();
    imgui_.renderer().render(draw_data);
    return true;
}

void Window::present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace platform
