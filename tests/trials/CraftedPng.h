#pragma once
#include <cstdint>
#include <string>

// PNG files made to order. One well-formed but for its size: its header claims any size while its
// data holds a few rows only, so a decoder that trusts the header allocates the header's size,
// not the file's. And one cut short inside a chunk.
class CraftedPng {
public:
    static std::string Claiming(std::uint32_t width, std::uint32_t height) {
        std::string header;
        Put32(header, width);
        Put32(header, height);
        header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace

        // One stored deflate block of zero bytes (filter "none" rows, black pixels).
        const std::string rows(1024, '\0');
        std::string idat = "\x78\x01";
        idat += '\x01';
        idat += static_cast<char>(rows.size() & 0xff);
        idat += static_cast<char>(rows.size() >> 8);
        idat += static_cast<char>(~rows.size() & 0xff);
        idat += static_cast<char>((~rows.size() >> 8) & 0xff);
        idat += rows;
        Put32(idat, Adler32(rows));

        return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", idat) + Chunk("IEND", "");
    }

    // A small image's signature, header and a text chunk whose last bytes are missing.
    static std::string CutInTextChunk() {
        std::string header;
        Put32(header, 16);
        Put32(header, 16);
        header += std::string("\x08\x06\x00\x00\x00", 5);
        const std::string whole = std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) +
                                  Chunk("tEXt", std::string("Comment\0hello", 13));
        return whole.substr(0, whole.size() - 6);
    }

private:
    static void Put32(std::string& out, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
    }
    static std::string Chunk(const std::string& type, const std::string& data) {
        std::string chunk;
        Put32(chunk, static_cast<std::uint32_t>(data.size()));
        chunk += type + data;
        Put32(chunk, Crc32(type + data));
        return chunk;
    }
    static std::uint32_t Crc32(const std::string& bytes) {
        std::uint32_t crc = 0xffffffffu;
        for (unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }
    static std::uint32_t Adler32(const std::string& bytes) {
        std::uint32_t a = 1, b = 0;
        for (unsigned char byte : bytes) {
            a = (a + byte) % 65521;
            b = (b + a) % 65521;
        }
        return (b << 16) | a;
    }
};
