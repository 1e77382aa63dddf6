/*
 * Renders ImGui frames and fonts into off-screen targets and checks the pixels, the glyphs and the
 * log. The fixture's frame method clears the canvas, runs one whole ImGui frame around the test's
 * own drawing, hands the draw data to the renderer and reads the pixels back. The target's fonts
 * own the atlas that the ImGui context shares, so context and renderer live inside the target's
 * lifetime. The font tests build UiFonts directly and need no ImGui context of their own.
 */
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/log.h"
#include "platform/imgui_renderer.h"
#include "platform/offscreen.h"
#include "platform/ui_fonts.h"

namespace platform {
namespace {

constexpr engine::Color kBackground = engine::kBlack;
constexpr int kWidth = 200;
constexpr int kHeight = 120;

class ImguiRender : public ::testing::Test {
  protected:
    // Without a file name ImGui neither loads nor saves window settings, so one run cannot move
    // the windows of the next.
    ImguiRender() { ImGui::GetIO().IniFilename = nullptr; }

    // Renders one ImGui frame built by `build` over a cleared screen.
    engine::Image frame(const std::function<void()>& build) {
        ImGuiIO& io = ImGui::GetIO();
        // ImGui needs the display size and a positive time step before NewFrame, and the draw data
        // is valid only after Render.
        io.DisplaySize = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
        io.DeltaTime = 1.0f / 60.0f;
        target.canvas().clear(kBackground);
        ImGui::NewFrame();
        build();
        ImGui::Render();
        renderer.render(*ImGui::GetDrawData());
        return target.read_pixels();
    }

    OffscreenTarget target{kWidth, kHeight};
    // Members are built in order and destroyed in reverse: the context borrows the target's atlas,
    // so it comes after target and goes before it.
    std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context{
        ImGui::CreateContext(target.fonts().atlas()), &ImGui::DestroyContext};
    ImguiRenderer renderer{target.renderer()};
};

TEST_F(ImguiRender, ShapesShowInTheirColoursWithinTheirClipRectangles) {
    const engine::Image image = frame([] {
        ImDrawList* list = ImGui::GetForegroundDrawList();
        list->AddRectFilled({10, 10}, {50, 40}, IM_COL32(255, 0, 0, 255));
        // The clip is given by its two corners, so it covers x 100 to 120 and y 10 to 30. Of the
        // green rectangle, (110, 20) shows, while (90, 20) lies left of the clip and (110, 50)
        // below it.
        list->PushClipRect({100, 10}, {120, 30});
        list->AddRectFilled({60, 0}, {kWidth, kHeight}, IM_COL32(0, 255, 0, 255));
        list->PopClipRect();
    });
    EXPECT_EQ(image.pixel(30, 25), (engine::Color{255, 0, 0, 255}));
    EXPECT_EQ(image.pixel(110, 20), (engine::Color{0, 255, 0, 255}));
    EXPECT_EQ(image.pixel(90, 20), kBackground);
    EXPECT_EQ(image.pixel(110, 50), kBackground);
}

TEST_F(ImguiRender, WindowTextComesFromTheFontAtlas) {
    // Both frames place the same window at the same spot and size, so the pixels that differ come
    // from the text alone.
    const auto window_with = [](const char* text) {
        return [text] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({kWidth, kHeight});
            ImGui::Begin("text", nullptr, ImGuiWindowFlags_NoDecoration);
            ImGui::TextUnformatted(text);
            ImGui::End();
        };
    };
    const engine::Image empty = frame(window_with(""));
    const engine::Image text = frame(window_with("FPS: 60"));
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) differing += empty.pixel(x, y) != text.pixel(x, y) ? 1 : 0;
    }
    EXPECT_GT(differing, 20);
    EXPECT_NE(empty.pixel(kWidth / 2, kHeight / 2), kBackground);  // the window's own background
}

TEST_F(ImguiRender, CanvasClipIsBackAfterTheUi) {
    // The clip is pushed before the UI, whose square lies outside it. If the renderer left its own
    // clip or none behind, the white fill would reach (30, 30) or miss (5, 5).
    target.canvas().push_clip({0, 0, 10, 10});
    frame([] {
        ImGui::GetForegroundDrawList()->AddRectFilled({50, 50}, {60, 60}, IM_COL32(255, 0, 0, 255));
    });
    const std::vector<engine::Vec2> screen = {{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}};
    target.canvas().fill_polygon(screen, engine::kWhite);
    const engine::Image image = target.read_pixels();
    EXPECT_EQ(image.pixel(5, 5), engine::kWhite);
    EXPECT_EQ(image.pixel(30, 30), kBackground);
    target.canvas().pop_clip();
}

TEST(UiFonts, MissingFontFileFallsBackToTheBuiltInFont) {
    OffscreenTarget target(8, 8);
    const engine::LogCapture log;
    UiFonts fonts(target.renderer(), "/nonexistent/font.ttf", 20.0f);
    EXPECT_TRUE(fonts.uses_fallback());
    EXPECT_EQ(log.count("cannot be read, using the built-in font"), 1);
    EXPECT_TRUE(fonts.atlas()->IsBuilt());
    // The fallback font keeps the requested size, so layouts that depend on it still hold.
    EXPECT_EQ(fonts.font().FontSize, 20.0f);
    EXPECT_NE(fonts.texture(), nullptr);
}

TEST(UiFonts, DejaVuSansIsTheUiFontAndRebuildsAtAnotherSize) {
    if (!std::filesystem::exists(kUiFontFile)) GTEST_SKIP() << kUiFontFile << " is not installed";
    OffscreenTarget target(8, 8);
    UiFonts fonts(target.renderer());
    EXPECT_FALSE(fonts.uses_fallback());
    EXPECT_EQ(fonts.font().FontSize, kDefaultUiFontSize);
    // Taken before the rebuild as a plain number, since the glyphs themselves may be replaced by
    // it.
    const float narrow = fonts.font().FindGlyph('W')->AdvanceX;

    fonts.build(32.0f);
    EXPECT_EQ(fonts.font().FontSize, 32.0f);
    EXPECT_GT(fonts.font().FindGlyph('W')->AdvanceX, 1.5f * narrow);
    // ImGui draws text with the atlas's TexID, so after a rebuild it has to name the new texture.
    EXPECT_EQ(fonts.atlas()->TexID, fonts.texture());
}

// Every character of every shipped language's texts is in the atlas: none shows as the fallback glyph.
TEST(UiFonts, TheAtlasHoldsEveryCharacterOfTheTexts) {
    if (!std::filesystem::exists(kUiFontFile)) GTEST_SKIP() << kUiFontFile << " is not installed";
    OffscreenTarget target(8, 8);
    UiFonts fonts(target.renderer());
    const std::string texts =
        engine::read_file(std::filesystem::path(ZOO_DATA_DIR) / "translations" / "texts.csv").value_or("");
    // A file that cannot be read gives an empty string, which would otherwise pass with no
    // character checked.
    ASSERT_FALSE(texts.empty());
    std::set<unsigned int> missing;
    for (const char* at = texts.c_str(); *at;) {
        unsigned int character = 0;
        // The call returns how many bytes the character took, so the loop steps by whole
        // characters and stops at the terminating zero.
        at += ImTextCharFromUtf8(&character, at, nullptr);
        // Control characters such as line breaks, and the byte order mark U+FEFF, need no glyph
        // and are passed over.
        if (character >= 0x20 && character != 0xFEFF && !fonts.font().FindGlyphNoFallback(character))
            missing.insert(character);
    }
    // The message is evaluated only when the check fails, so begin() is never read from an empty
    // set.
    EXPECT_TRUE(missing.empty()) << "first missing: U+" << std::hex << *missing.begin();
}

TEST(UiFonts, AMissingFontFileIsFoundThroughFontconfig) {
    if (!std::filesystem::exists(kUiFontFile)) GTEST_SKIP() << kUiFontFile << " is not installed";
    EXPECT_EQ(ui_font_file(), kUiFontFile);
    engine::LogCapture log;
    const std::filesystem::path found = ui_font_file("/nonexistent/DejaVuSans.ttf");
    // Which file is found depends on the machine, so only its existence is checked.
    EXPECT_TRUE(std::filesystem::is_regular_file(found)) << found;
    EXPECT_EQ(log.count("is missing; using"), 1);
}

}  // namespace
}  // namespace platform
