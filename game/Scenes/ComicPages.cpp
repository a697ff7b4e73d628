/*
 * Shows one page, hides the others, and swaps the tap hint for the continue button on the last.
 */
#include "Scenes/ComicPages.h"

#include <algorithm>

void ComicPages::Show(int page) {
    const int last = static_cast<int>(pages.size()) - 1;
    // With three pages, Show(3) stays on 2. With none, last is -1, and max(0, last) keeps the
    // clamp's range valid.
    current_ = std::clamp(page, 0, std::max(0, last));
    for (int i = 0; i <= last; ++i)
        if (pages[static_cast<std::size_t>(i)]) pages[static_cast<std::size_t>(i)]->SetActive(i == current_);
    if (continueButton) continueButton->SetActive(current_ == last);
    if (tapHint) tapHint->SetActive(current_ != last);
}
