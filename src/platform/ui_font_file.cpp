/*
 * Settles on a font file: a path that names a regular file comes back unchanged, and only
 * otherwise is a fontconfig configuration loaded and asked for its best match to a fixed pattern.
 */
#include "platform/ui_font_file.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <system_error>

#include "engine/log.h"

namespace platform {

namespace {

constexpr const char* kFontPattern = "DejaVu Sans:style=Book";

template <typename T, void (*Free)(T*)>
struct FcFree {
    void operator()(T* object) const { Free(object); }
};
using Config = std::unique_ptr<FcConfig, FcFree<FcConfig, FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, FcFree<FcPattern, FcPatternDestroy>>;

std::filesystem::path fontconfig_match(const char* name) {
    const Config config(FcInitLoadConfigAndFonts());
    if (!config) return {};
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    if (!pattern) return {};
    // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
    // rules first, then defaults for whatever is still unset.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    FcChar8* file = nullptr;
    // `file` points into `match`, which frees it on return; the returned path makes its own copy
    // first.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    return reinterpret_cast<const char*>(file);
}

}  // namespace

std::filesystem::path ui_font_file(const std::filesystem::path& preferred) {
    // With an error_code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(preferred, error)) return preferred;
    std::filesystem::path found = fontconfig_match(kFontPattern);
    engine::log_line("UI font " + preferred.string() + " is missing; " +
                     (found.empty() ? "fontconfig found no other" : "using " + found.string()));
    return found;
}

}  // namespace platform
