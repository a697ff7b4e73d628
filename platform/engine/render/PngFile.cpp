/*
 * Reads PNG files into RGBA32 surfaces and writes such surfaces back, through libpng's png_image
 * interface. ReadHeader and Decode both start with Begin, which opens the file and refuses sizes
 * beyond the limits; ReadHeader stops there, while Decode goes on to allocate a surface and fill
 * it. Write opens and checks its file itself, then hands libpng a stream. The reason for a failure
 * goes into error, which is left untouched on success.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Frees libpng's state on every path out.
struct PngImage {
    png_image image;
    PngImage() {
        // libpng wants the struct zeroed with its version set before first use; the zeroes also
        // let the destructor run when no read was ever begun.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

bool Begin(PngImage& reader, const std::string& file, std::string& error) {
    if (!png_image_begin_read_from_file(&reader.image, file.c_str())) {
        error = file + " is not a readable PNG: " + reader.image.message;
        return false;
    }
    // Widened to 64 bits so the product cannot overflow. Both limits matter: 8192x2048 is exactly
    // the 16777216 pixels allowed, while 8192x8192 passes the side limit and fails on pixels.
    const std::int64_t w = reader.image.width, h = reader.image.height;
    if (w <= 0 || h <= 0 || w > PngFile::kMaxSide || h > PngFile::kMaxSide || w * h > PngFile::kMaxPixels) {
        error = file + " claims " + std::to_string(w) + "x" + std::to_string(h) + " pixels, more than the " +
                std::to_string(PngFile::kMaxPixels) + " (at most " + std::to_string(PngFile::kMaxSide) +
                " a side) an image may have; it is not decoded";
        return false;
    }
    return true;
}
}  // namespace

std::optional<PngFile::Header> PngFile::ReadHeader(const std::string& file, std::string& error) {
    PngImage reader;
    if (!Begin(reader, file, error)) return std::nullopt;
    return Header{static_cast<int>(reader.image.width), static_cast<int>(reader.image.height),
                  (reader.image.format & PNG_FORMAT_FLAG_ALPHA) == 0};
}

SurfacePtr PngFile::Decode(const std::string& file, std::string& error) {
    PngImage reader;
    if (!Begin(reader, file, error)) return nullptr;
    // Set between begin and finish, this makes libpng convert whatever the file holds, such as
    // grey, palette or 16-bit, to four bytes a pixel.
    reader.image.format = PNG_FORMAT_RGBA;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(reader.image.width),
                                                      static_cast<int>(reader.image.height), 32,
                                                      SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = file + ": no memory for its pixels: " + SDL_GetError();
        return nullptr;
    }
    if (!png_image_finish_read(&reader.image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        error = file + " could not be decoded: " + reader.image.message;
        return nullptr;
    }
    return surface;
}

bool PngFile::Write(const SDL_Surface& image, const std::string& file, std::string& error) {
    // The pixels go to libpng as they lie in memory, so another channel order would be written
    // with its colours mixed up.
    if (image.format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "only RGBA32 pictures are written";
        return false;
    }
    // Opened without waiting and emptied only once it is known to be a regular file: a FIFO
    // would block the exit for ever, and a device is not a picture's place.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (descriptor < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        error = "not a regular file";
        return false;
    }
    FILE* stream = ::ftruncate(descriptor, 0) == 0 ? ::fdopen(descriptor, "wb") : nullptr;
    if (!stream) {
        // The message is taken before close, which may change errno. Once fdopen succeeds the
        // stream owns the descriptor, and fclose closes both.
        error = std::strerror(errno);
        ::close(descriptor);
        return false;
    }
    PngImage writer;
    writer.image.width = static_cast<png_uint_32>(image.w);
    writer.image.height = static_cast<png_uint_32>(image.h);
    writer.image.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_stdio(&writer.image, stream, 0, image.pixels, image.pitch, nullptr);
    bool ok = written;
    if (!written) error = writer.image.message;
    // Buffered bytes may reach the disk only here, so a full disk can show up this late. An
    // earlier write error keeps its own message.
    if (std::fclose(stream) != 0 && written) {
        error = std::strerror(errno);
        ok = false;
    }
    // A half-written picture is worse than none: it would read as a damaged file.
    if (!ok) ::unlink(file.c_str());
    return ok;
}
