#pragma once
#include <string>

// Whether --screenshot may write where it points, checked before the run: never over the save,
// its journal, a kept copy or anything else in the save folder that is not a picture, and never
// into a FIFO or a device, which could block the exit for ever.
class ScreenshotTargetCheck {
public:
    // saveFolder: the folder of the save, or empty when it is not known (the start says why).
    // Empty when the screenshot may be written; otherwise one message that names the file.
    static std::string Problem(const std::string& file, const std::string& saveFolder);
};
