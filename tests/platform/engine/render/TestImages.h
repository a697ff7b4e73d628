#pragma once
#include "engine/base/Color.h"
#include "engine/render/SdlSurface.h"

#include "engine/render/PngFile.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Small PNGs written at test time into a folder of their own, which becomes the resources folder.
class TestImages {
public:
    TestImages() {
        // A fresh folder of its own: test programs run side by side and must not share one.
        std::string pattern = (std::filesystem::temp_directory_path() / "render_test_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary resources folder");
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "Images");
        const char* old = std::getenv("FISHING_RESOURCES");
        if (old) previous_ = old;
        hadPrevious_ = old != nullptr;
        setenv("FISHING_RESOURCES", folder_.c_str(), 1);
    }
    ~TestImages() {
        if (hadPrevious_) setenv("FISHING_RESOURCES", previous_.c_str(), 1);
        else unsetenv("FISHING_RESOURCES");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TestImages(const TestImages&) = delete;
    TestImages& operator=(const TestImages&) = delete;

    // Writes "<folder>/<name>.png" with each pixel from paint(x, y), y from the top.
    void Write(const std::string& name, int w, int h, const std::function<Color(int, int)>& paint) const {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                SDL_Color c = paint(x, y).ToSDL();
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::string error;
        if (!PngFile::Write(*s, (folder_ / (name + ".png")).string(), error))
            throw std::runtime_error("cannot write a test image: " + error);
    }
    void Solid(const std::string& name, int w, int h, Color color) const {
        Write(name, w, h, [=](int, int) { return color; });
    }
    // One colour in a file without an alpha channel, as the game's backgrounds are stored.
    void SolidWithoutAlpha(const std::string& name, int w, int h, Color color) const {
        const SDL_Color c = color.ToSDL();
        std::vector<Uint8> rgb;
        for (int i = 0; i < w * h; ++i) rgb.insert(rgb.end(), {c.r, c.g, c.b});
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(w);
        image.height = static_cast<png_uint_32>(h);
        image.format = PNG_FORMAT_RGB;
        std::filesystem::create_directories((folder_ / name).parent_path());
        if (!png_image_write_to_file(&image, (folder_ / (name + ".png")).c_str(), 0, rgb.data(), 0, nullptr))
            throw std::runtime_error(std::string("cannot write a test image: ") + image.message);
    }

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string previous_;
    bool hadPrevious_ = false;
};
