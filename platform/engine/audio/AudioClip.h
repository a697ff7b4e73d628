#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

// A sound effect (decoded whole when first played, many may play at once) or a music track
// (streamed, one at a time).
class AudioClip {
public:
    enum class Kind { Sound, Music };

    // "<Resources>/<path>", with ".wav" added when the path has no extension; loaded once and handed
    // out again while in use. Null, with a warning, when the file is missing or not a WAV file; one
    // whose data is broken past its header says so when first played. With no audio device the
    // clip exists but holds no sound.
    static std::shared_ptr<AudioClip> Load(const std::string& path, Kind kind = Kind::Sound);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    // The decoded sound, or the music's stream, made on first use; null in silent mode or when it
    // cannot be read.
    Mix_Chunk* chunk();
    _Mix_Music* music();

private:
    AudioClip(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
    template <typename T, typename Make>
    T* MadeOnce(T*& made, Make make);

    std::string name_;
    Kind kind_;
    std::string file_;
    bool decodeTried_ = false;
    Mix_Chunk* chunk_ = nullptr;
    _Mix_Music* music_ = nullptr;
};
