/*
 * Fills a table of SDL_ttf function pointers from a library opened at run time. StartLoading, Get
 * and Problem all go through the same static SharedLibrary, so they speak of one load and one
 * error.
 */
#include "engine/text/TtfLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace {
SharedLibrary& Library() {
    static SharedLibrary library("libSDL2_ttf-2.0.so.0");
    return library;
}

bool Bind(SharedLibrary& l, TtfLibrary& f) {
    // The chain stops at the first name that fails to bind, and the result is true only when every
    // pointer was bound.
    return l.Bind(f.WasInit, "TTF_WasInit") && l.Bind(f.Init, "TTF_Init") && l.Bind(f.OpenFont, "TTF_OpenFont") &&
           l.Bind(f.CloseFont, "TTF_CloseFont") && l.Bind(f.SetFontHinting, "TTF_SetFontHinting") &&
           l.Bind(f.SetFontKerning, "TTF_SetFontKerning") && l.Bind(f.FontAscent, "TTF_FontAscent") &&
           l.Bind(f.FontDescent, "TTF_FontDescent") && l.Bind(f.FontLineSkip, "TTF_FontLineSkip") &&
           l.Bind(f.GetFontKerningSizeGlyphs32, "TTF_GetFontKerningSizeGlyphs32") &&
           l.Bind(f.GlyphMetrics32, "TTF_GlyphMetrics32") &&
           l.Bind(f.RenderGlyph32_Blended, "TTF_RenderGlyph32_Blended");
}
}  // namespace

void TtfLibrary::StartLoading(std::function<void()> first) { Library().StartLoading(std::move(first)); }

const TtfLibrary* TtfLibrary::Get() { return BoundFunctions<TtfLibrary, &Bind>(Library()); }

std::string TtfLibrary::Problem() {
    // Asks for the functions first, so the error is read after an attempt to get them.
    Get();
    return Library().error();
}
