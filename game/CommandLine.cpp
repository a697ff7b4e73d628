/*
 * Turns the program's arguments into one CommandLine value whose action says whether to run, show
 * the help or stop with an error. A first pass looks for a help flag; a second reads the options
 * from left to right and returns at the first mistake. The helpers check one value each and answer
 * with an error text, where an empty string means the value was accepted. Parsing looks at the
 * file system for the screenshot's path but writes nothing there.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Starts from a new result, so frames, a screenshot or notes read before the mistake are dropped.
CommandLine Failed(const std::string& error) {
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.error = error;
    return result;
}

// Digits only: a sign, spaces or a fraction are refused rather than read in part.
std::string ReadFrames(const std::string& text, int& frames) {
    // The empty test is needed because all_of is true for an empty range. The lambda takes
    // unsigned char since isdigit is undefined for negative values.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
    });
    if (!digits) return "--frames needs a whole positive number, not \"" + text + "\"";
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still overflow: "99999999999" passes the check above, but from_chars
    // reports it out of range and leaves value at 0. Testing this first keeps such a number from
    // being reported as zero.
    if (error == std::errc::result_out_of_range || end != text.data() + text.size())
        return "--frames " + text + " is too large";
    // With signs already refused, only zero gets here, as "0" or "000".
    if (value <= 0) return "--frames needs a whole positive number, not " + text;
    frames = value;
    return "";
}

// Found now, not after a whole run whose last frame would then be lost.
std::string CheckScreenshot(const std::string& file, std::vector<std::string>& notes) {
    if (file.empty()) return "--screenshot needs a file name";
    std::error_code error;
    // The error_code overload returns false for a path that does not exist yet instead of
    // throwing.
    if (fs::is_directory(file, error)) return "--screenshot " + file + " is a folder, not a file";
    fs::path folder = fs::path(file).parent_path();
    // A bare "shot.png" has an empty parent path, which would fail the folder test below.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, error))
        return "The folder of --screenshot " + file + " does not exist: " + folder.string();
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "The folder of --screenshot " + file + " is not writable: " + folder.string();
    std::string extension = fs::path(file).extension().string();
    // Lowercased so that "shot.PNG" adds no note.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".png") notes.push_back("The screenshot " + file + " is written as a PNG whatever its extension");
    return "";
}
}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine result;
    // Asking for help is answered whatever else is wrong with the line.
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            result.action = Action::Help;
            return result;
        }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--frames") {
            if (!hasValue) return Failed("--frames needs a number of frames");
            // The ++i consumes the value, so the loop goes on with the next option. A repeated
            // --frames overwrites the earlier number.
            if (std::string error = ReadFrames(args[++i], result.frames); !error.empty()) return Failed(error);
        } else if (arg == "--screenshot") {
            if (!hasValue) return Failed("--screenshot needs a file name");
            result.screenshot = args[++i];
            if (std::string error = CheckScreenshot(result.screenshot, result.notes); !error.empty())
                return Failed(error);
        } else {
            return Failed("Unknown argument: " + arg);
        }
    }
    return result;
}

CommandLine CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

const char* CommandLine::Usage() {
    return "Usage: fishing [--frames N] [--screenshot FILE] [--help]\n"
           "  --frames N         quit after N frames (a whole positive number)\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG when the run ends\n"
           "  --help             show this and exit\n"
           "Without a display the game stops with an error, unless SDL_VIDEODRIVER=offscreen\n"
           "is set or --frames bounds the run.\n";
}
