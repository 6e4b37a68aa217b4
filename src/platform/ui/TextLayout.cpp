/*
 * Turns a string and a style into a measured size or an alpha bitmap, using Pango for the shaping
 * and cairo for the pixels. Measure and Render both go through Build, which makes a new layout in
 * pixels on the one shared context, so the two agree on fonts and line breaks for the same limits.
 * Units become pixels on the way in; Measure turns its result back into units, while Render leaves
 * its result in pixels.
 */
#include "platform/ui/TextLayout.h"

#include "platform/base/CHandle.h"
#include "platform/ui/UiStatistics.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

using FontMapHandle = CHandle<PangoFontMap, g_object_unref>;
using ContextHandle = CHandle<PangoContext, g_object_unref>;
using LayoutHandle = CHandle<PangoLayout, g_object_unref>;
using FontDescriptionHandle = CHandle<PangoFontDescription, pango_font_description_free>;
using FontOptionsHandle = CHandle<cairo_font_options_t, cairo_font_options_destroy>;
using SurfaceHandle = CHandle<cairo_surface_t, cairo_surface_destroy>;
using CairoHandle = CHandle<cairo_t, cairo_destroy>;
using StringHandle = CHandle<gchar, g_free>;

// Texts larger than this (in pixels either way) are cut, so that no text can ask for an unbounded bitmap.
constexpr int MaxBitmapSide = 4096;

// The font map and context all texts share; made on first use on the main thread, kept for the process.
PangoContext& SharedContext() {
    // The context is created from the font map, so the font map must stay declared first: members
    // are initialised in the order of their declaration.
    struct Shared {
        FontMapHandle fontMap{pango_cairo_font_map_new()};
        ContextHandle context{pango_font_map_create_context(fontMap.get())};
        Shared() {
            // Grey coverage and light hinting keep edges smooth and stems sharp at every scale.
            FontOptionsHandle options{cairo_font_options_create()};
            cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
            cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
            // With metrics hinting off, glyph advances are not rounded to whole pixels, so line
            // widths keep nearly the same proportions at each density.
            cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
            pango_cairo_context_set_font_options(context.get(), options.get());
        }
    };
    static Shared shared;
    return *shared.context;
}

PangoAlignment HorizontalAlignment(Alignment alignment) {
    // Relies on Alignment running left, centre, right within each row of three: a value of 4
    // leaves 1, the centre. The row, which is the vertical part, is not used here.
    switch (static_cast<int>(alignment) % 3) {
    case 1: return PANGO_ALIGN_CENTER;
    case 2: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
    }
}

// Pango counts in 1/1024 of a pixel: 10.5 pixels become 10752.
int ToPango(float pixels) { return static_cast<int>(std::lround(pixels * PANGO_SCALE)); }

// alignedToWidth records whether the layout was given a width; without one Pango aligns the lines
// only against the longest of them, and the caller has to place the block.
struct Built {
    LayoutHandle layout;
    bool alignedToWidth = false;
};

// `box` in pixels; a width or height of 0 or less is no limit.
Built Build(std::string_view text, const TextStyle& style, float pixelsPerUnit, Vec2 box) {
    Built built{LayoutHandle{pango_layout_new(&SharedContext())}};
    PangoLayout* layout = built.layout.get();
    FontDescriptionHandle font{pango_font_description_new()};
    pango_font_description_set_family(font.get(), style.family.c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
    // An absolute size is in pixels, not points, so the screen's dpi has no say: size 15 at 2
    // pixels a unit gives 30 pixels. The floor of 1 keeps a tiny or zero size from reaching Pango.
    pango_font_description_set_absolute_size(font.get(), std::max(style.size * pixelsPerUnit, 1.0f) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
    // Pango copies the text and the font description, so both may go when this function returns.
    const std::string valid = TextLayout::Sanitised(text);
    pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
    pango_layout_set_alignment(layout, HorizontalAlignment(style.alignment));
    const bool ellipsis = style.overflow == TextOverflow::Ellipsis;
    // An ellipsis needs a width even when the text does not wrap, as that is where the line is
    // cut.
    if (box.x > 0 && (style.wrap == TextWrap::Wrap || ellipsis)) {
        pango_layout_set_width(layout, ToPango(box.x));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        built.alignedToWidth = true;
        if (ellipsis) {
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
            // Without wrapping each paragraph is one line; with it, as many lines as the height holds.
            if (style.wrap == TextWrap::NoWrap)
                pango_layout_set_height(layout, -1);
            else if (box.y > 0)
                pango_layout_set_height(layout, ToPango(box.y));
        }
    }
    return built;
}

} // namespace

std::string TextLayout::Sanitised(std::string_view text) {
    // A NUL would end the text early for the shaper; it is replaced as an invalid byte is.
    std::string withoutNuls;
    withoutNuls.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            withoutNuls += "\xEF\xBF\xBD";
        else
            withoutNuls.push_back(c);
    }
    const StringHandle valid{g_utf8_make_valid(withoutNuls.data(), static_cast<gssize>(withoutNuls.size()))};
    // No NUL is left inside, so reading up to the terminator takes the whole text.
    return std::string(valid.get());
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float pixelsPerUnit, float maxWidth) {
    // The logical box depends on the font and the advances, not on the ink of the letters. It
    // comes in whole pixels: 151 pixels at 2 a unit measure 75.5 units. pixelsPerUnit must not be
    // 0, as the result is divided by it.
    const Built built = Build(text, style, pixelsPerUnit, {maxWidth > 0 ? maxWidth * pixelsPerUnit : 0, 0});
    PangoRectangle logical;
    pango_layout_get_pixel_extents(built.layout.get(), nullptr, &logical);
    return Vec2(static_cast<float>(logical.width), static_cast<float>(logical.height)) / pixelsPerUnit;
}

TextBitmap TextLayout::Render(std::string_view text, const TextStyle& style, float pixelsPerUnit, Vec2 box) {
    ++UiStatistics::Get().textRenders;
    const Built built = Build(text, style, pixelsPerUnit, box * pixelsPerUnit);
    PangoLayout* layout = built.layout.get();
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // The bitmap covers both boxes, since an italic or an accent may reach outside the lines' box.
    // With ink from x = -2 and lines from 0, left is -2, the origin lies at 2 and the drawing is
    // moved right by 2.
    const int left = std::min(ink.x, logical.x), top = std::min(ink.y, logical.y);
    const int right = std::max(ink.x + ink.width, logical.x + logical.width);
    const int bottom = std::max(ink.y + ink.height, logical.y + logical.height);
    TextBitmap bitmap;
    bitmap.width = std::clamp(right - left, 0, MaxBitmapSide);
    bitmap.height = std::clamp(bottom - top, 0, MaxBitmapSide);
    bitmap.origin = {static_cast<float>(-left), static_cast<float>(-top)};
    bitmap.logicalSize = {static_cast<float>(logical.width), static_cast<float>(logical.height)};
    bitmap.alignedToWidth = built.alignedToWidth;
    bitmap.lineCount = pango_layout_get_line_count(layout);
    // An empty text has a line's height but no width; it returns without pixels, yet with its
    // logical size and line count set.
    if (bitmap.width == 0 || bitmap.height == 0) return bitmap;
    SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height)};
    {
        CairoHandle cairo{cairo_create(surface.get())};
        cairo_translate(cairo.get(), -left, -top);
        cairo_set_source_rgba(cairo.get(), 0, 0, 0, 1);
        pango_cairo_show_layout(cairo.get(), layout);
    }
    // Cairo asks for a flush before the surface's memory is read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Cairo pads its rows, so a width of 5 may have a stride of 8; copying row by row drops the
    // padding.
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(data + static_cast<std::ptrdiff_t>(row) * stride, bitmap.width,
                    bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width);
    return bitmap;
}

} // namespace Platform
