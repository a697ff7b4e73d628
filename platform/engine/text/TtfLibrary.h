#pragma once
#include <SDL_ttf.h>
#include <functional>
#include <string>

// The SDL_ttf functions the fonts call, from the library opened at run time: linked, it and the
// libraries it brings held up every start before the first line of the game ran. The game starts
// loading it first thing, on a thread of its own; the first font waits for it.
class TtfLibrary {
public:
    // Starts loading it on a thread of its own, after first (on that thread) when given.
    static void StartLoading(std::function<void()> first = {});
    // The functions; null when SDL_ttf cannot be loaded (Problem() says why), and no text shows.
    static const TtfLibrary* Get();
    static std::string Problem();

    decltype(&::TTF_WasInit) WasInit = nullptr;
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_OpenFont) OpenFont = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_SetFontHinting) SetFontHinting = nullptr;
    decltype(&::TTF_SetFontKerning) SetFontKerning = nullptr;
    decltype(&::TTF_FontAscent) FontAscent = nullptr;
    decltype(&::TTF_FontDescent) FontDescent = nullptr;
    decltype(&::TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&::TTF_GetFontKerningSizeGlyphs32) GetFontKerningSizeGlyphs32 = nullptr;
    decltype(&::TTF_GlyphMetrics32) GlyphMetrics32 = nullptr;
    decltype(&::TTF_RenderGlyph32_Blended) RenderGlyph32_Blended = nullptr;
};
