/*
 * Keeps a shown flag for each region of the in-game screen and, for a few regions, an animation
 * that plays when the flag flips. `show` and `hide` both go through `set_shown`, so animations
 * depend on real changes, not on calls. Flags, animations and names are all indexed by the
 * region's enum value.
 */
#include "ui/screen_regions.h"

namespace zoo {

namespace {

// Entries are matched to `ScreenRegion` by position, so a new region needs its name at the same
// place. A name missing at the end would still compile and leave an empty string.
constexpr std::array<std::string_view, engine::EnumCount<ScreenRegion>::value> kRegionNames = {
    "MainMargin",
    "MainToolContainer",
    "MainMarginAux",
    "BottomMargin",
    "AnimalModeButtonContainer",
    "AnimalModeMargin",
    "SelectedAnimalInfoContainer",
    "ConstructUI",
    "ToolLabelContainer",
    "BuildingButtonsContainer",
    "BulldozerToolsContainer",
    "ContextualBulldozer",
    "FreeCamera",
    "Build",
    "ContextualToolsContainer",
    "ContextualTools",
    "CancelArea",
    "AreaLabel",
    "Top-Right",
    "InfoBorder",
    "GridLayer",
    "SpeechScreen",
    "MoneyContainer",
    "QuestWarning",
};

// Shown in the template; the screen's creation lays out the rest.
constexpr std::initializer_list<ScreenRegion> kShownInTemplate = {
    ScreenRegion::MAIN_MARGIN,      ScreenRegion::MAIN_MARGIN_AUX,
    ScreenRegion::BOTTOM_MARGIN,    ScreenRegion::ANIMAL_MODE_BUTTON_CONTAINER,
    ScreenRegion::FREE_CAMERA,      ScreenRegion::CONTEXTUAL_TOOLS_CONTAINER,
    ScreenRegion::CONTEXTUAL_TOOLS, ScreenRegion::TOP_RIGHT,
    ScreenRegion::MONEY_CONTAINER,
};

struct Unfolding {
    ScreenRegion region;
    UnfoldAxis axis;
};

constexpr std::array<Unfolding, 4> kUnfoldingRegions = {{
    {ScreenRegion::MAIN_TOOL_CONTAINER, UnfoldAxis::SIDEWAYS},
    {ScreenRegion::BULLDOZER_TOOLS_CONTAINER, UnfoldAxis::SIDEWAYS},
    {ScreenRegion::CONTEXTUAL_TOOLS_CONTAINER, UnfoldAxis::SIDEWAYS},
    {ScreenRegion::ANIMAL_MODE_MARGIN, UnfoldAxis::DOWNWARD},
}};

}  // namespace

std::string_view region_name(ScreenRegion region) { return kRegionNames[static_cast<std::size_t>(region)]; }

ScreenRegions::ScreenRegions(engine::GameClock& clock) {
    // The flags are written directly, not through `set_shown`, so the starting layout plays
    // nothing, even for `CONTEXTUAL_TOOLS_CONTAINER`, which is both shown at the start and able to
    // unfold.
    for (ScreenRegion region : kShownInTemplate) shown_[index(region)] = true;
    for (const Unfolding& unfolding : kUnfoldingRegions)
        unfolds_[index(unfolding.region)] = std::make_unique<UnfoldAnimation>(clock, unfolding.axis);
}

void ScreenRegions::set_shown(ScreenRegion region, bool shown) {
    bool& current = shown_[index(region)];
    // Without this return, repeating a call would replay the animation: showing a hidden region
    // twice plays it once.
    if (current == shown) return;
    current = shown;
    // Regions outside `kUnfoldingRegions` have a null pointer here and change without animation.
    if (const auto& unfold = unfolds_[index(region)]) unfold->play();
}

void ScreenRegions::show(std::initializer_list<ScreenRegion> regions) {
    for (ScreenRegion region : regions) set_shown(region, true);
}

void ScreenRegions::hide(std::initializer_list<ScreenRegion> regions) {
    for (ScreenRegion region : regions) set_shown(region, false);
}

engine::Vec2 ScreenRegions::scale(ScreenRegion region) const {
    const auto& unfold = unfolds_[index(region)];
    return unfold ? unfold->scale() : engine::Vec2{1.0, 1.0};
}

}  // namespace zoo
