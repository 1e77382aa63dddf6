/*
 * Draws a review card and the zoo's star row straight into an ImGui draw list. A review card takes
 * two passes over the same texts: the first measures them to fix the card's height, the second
 * fills the card and draws the picture, stars, lines and reason over it, top to bottom. Both kinds
 * of star row go through draw_star_slots, whose returned width gives callers the rectangle to
 * place. A picture whose texture is null leaves its place blank and the layout unchanged.
 */
#include "platform/ui/review_row_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/color_refs.h"
#include "platform/ui/hud_widgets.h"

namespace platform {

namespace {

namespace color = theme::color;

namespace size {
constexpr float PAD = 10.0f;
constexpr float GAP = 8.0f;
constexpr float ROUNDING = 10.0f;
constexpr float kLineGap = 4.0f;
}  // namespace size

// Taken from the row's type, so the shrinking of the stars in draw_review_row follows if the
// number of slots changes.
constexpr std::size_t kSlots = std::tuple_size_v<zoo::StarRow>;

zoo::ScorePicture picture_of(zoo::ReviewRow::PICTURES picture) {
    return picture == zoo::ReviewRow::PICTURES::SOCIAL_MEDIA ? zoo::ScorePicture::SOCIAL_MEDIA
                                                             : zoo::ScorePicture::GROUP;
}

void draw_picture(ImDrawList& list, SDL_Texture* texture, const ImRect& rect) {
    if (texture) list.AddImage(texture, rect.Min, rect.Max);
}

// A square of `side` centred in `rect`.
ImRect centred_square(const ImRect& rect, float side) {
    const ImVec2 centre = rect.GetCenter();
    return {{centre.x - side * 0.5f, centre.y - side * 0.5f},
            {centre.x + side * 0.5f, centre.y + side * 0.5f}};
}

// FLT_MAX sets no limit on a line's width, so only `wrap` breaks lines. The end pointer is passed
// because a string_view need not end in a null character.
float wrapped_height(float size, std::string_view text, float wrap) {
    return ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, wrap, text.data(), text.data() + text.size()).y;
}

// `text` wrapped at `wrap` from `top_left` in `ink`, placed as `name`: the height it took.
float draw_wrapped(const PopupFrame& frame, ImDrawList& list, std::string_view text, ImU32 ink,
                   ImVec2 top_left, float wrap, const std::string& name) {
    // Must be the size draw_review_row measures with, or the text would outgrow the card or leave
    // a gap in it.
    const float body = frame.px(theme::kBodySize);
    const float height = wrapped_height(body, text, wrap);
    list.AddText(ImGui::GetFont(), body, top_left, ink, text.data(), text.data() + text.size(), wrap);
    frame.place(name, ImRect(top_left, {top_left.x + wrap, top_left.y + height}));
    return height;
}

}  // namespace

float draw_star_slots(ImDrawList& list, ScorePictureTextures& pictures, const zoo::StarRow& stars,
                      ImVec2 origin, ImVec2 slot, bool empty_takes_room) {
    // The star is as large as the slot's shorter side: a slot of 76 by 72 holds a 72-pixel star
    // with 2 pixels free at its left and right.
    const float side = std::min(slot.x, slot.y);
    // A very small scale could round to 0, so at least one pixel is asked for.
    const int pixels = std::max(1, static_cast<int>(std::lround(side)));
    float left = origin.x;
    for (const zoo::StarPicture star : stars) {
        // The row ends at the first empty slot, so this mode counts on the full and half stars
        // coming before the empty ones.
        if (star == zoo::StarPicture::NONE && !empty_takes_room) break;
        const ImRect place(left, origin.y, left + slot.x, origin.y + slot.y);
        if (star != zoo::StarPicture::NONE) {
            const auto picture =
                star == zoo::StarPicture::FULL ? zoo::ScorePicture::FULL_STAR : zoo::ScorePicture::HALF_STAR;
            draw_picture(list, pictures.get(picture, pixels), centred_square(place, side));
        }
        left += slot.x;
    }
    // With 76-pixel slots, two stars followed by three empty slots take 152 pixels, or 380 when
    // empty slots keep their room.
    return left - origin.x;
}

ImRect draw_review_row(const PopupFrame& frame, ImDrawList& list, ScorePictureTextures& pictures,
                       const zoo::ReviewRow& row, ImVec2 top_left, float width, std::string_view name) {
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    const float body = frame.px(theme::kBodySize);
    const float wrap = width - 2.0f * pad;
    // The stars shrink to fit beside the picture in a narrow row.
    const float star_room = wrap - gap - frame.px(kStarSlotHeight);
    // At scale 1 and a width of 400, `wrap` is 380 and star_room is 380 - 8 - 72 = 300. Five slots
    // want 380, so the scale is about 0.79 and a slot is 60 by 56.8. Wide rows stop at 1, so stars
    // never grow past their reference size.
    const float star_scale = std::min(1.0f, star_room / (frame.px(kStarSlotWidth) * static_cast<float>(kSlots)));
    const ImVec2 slot{frame.px(kStarSlotWidth) * star_scale, frame.px(kStarSlotHeight) * star_scale};

    // This sum has to repeat the drawing below step for step: a line gap before each line, the
    // larger gap before the reason, and padding at both ends. The background is filled before any
    // text is drawn, so the height must be known here; a spacing changed in one place must change
    // in the other.
    float height = pad + slot.y;
    for (const zoo::ReviewRow::Line& line : row.lines())
        height += frame.px(size::kLineGap) + wrapped_height(body, line.text, wrap);
    if (row.reason_line()) height += gap + wrapped_height(body, *row.reason_line(), wrap);
    height += pad;

    const ImRect card(top_left, {top_left.x + width, top_left.y + height});
    list.AddRectFilled(card.Min, card.Max, color::kPanelInner, frame.px(size::ROUNDING));
    frame.place(name, card);

    // The square's side is the slot's height after shrinking, so the picture stays level with the
    // stars in a narrow row.
    const ImRect picture(card.Min.x + pad, card.Min.y + pad, card.Min.x + pad + slot.y,
                         card.Min.y + pad + slot.y);
    draw_picture(list, pictures.get(picture_of(row.picture()), static_cast<int>(std::lround(slot.y))),
                 picture);
    frame.place(std::string(name) + "Picture", picture);
    const ImVec2 stars_origin{picture.Max.x + gap, picture.Min.y};
    const float stars_width = draw_star_slots(list, pictures, row.stars(), stars_origin, slot, false);
    // A row whose first slot is empty takes no width, and then no "Stars" part is placed.
    if (stars_width > 0.0f)
        frame.place(std::string(name) + "Stars",
                    ImRect(stars_origin, {stars_origin.x + stars_width, stars_origin.y + slot.y}));

    const zoo::ColorRefs& colors = zoo::color_refs();
    const float left = card.Min.x + pad;
    // From here `top` is the bottom of what has been drawn; each line adds its gap first and then
    // the height it took.
    float top = picture.Max.y;
    for (std::size_t i = 0; i < row.lines().size(); ++i) {
        const zoo::ReviewRow::Line& line = row.lines()[i];
        top += frame.px(size::kLineGap);
        const ImU32 ink = im_color(line.positive ? colors.positive_green : colors.negative_red);
        top += draw_wrapped(frame, list, line.text, ink, {left, top}, wrap,
                            std::string(name) + "Line" + std::to_string(i));
    }
    if (const auto& reason = row.reason_line())
        draw_wrapped(frame, list, *reason, color::kTextDim, {left, top + gap}, wrap,
                     std::string(name) + "Reason");
    return card;
}

ImRect draw_star_score_row(const PopupFrame& frame, ImDrawList& list, ScorePictureTextures& pictures,
                           const zoo::StarRow& stars, ImVec2 origin, std::string_view name) {
    const ImVec2 slot{frame.px(kStarSlotWidth), frame.px(kStarSlotHeight)};
    // Empty slots keep their room here, so the rectangle has the same size whatever the score.
    const float width = draw_star_slots(list, pictures, stars, origin, slot, true);
    const ImRect taken(origin, {origin.x + width, origin.y + slot.y});
    frame.place(name, taken);
    return taken;
}

}  // namespace platform
