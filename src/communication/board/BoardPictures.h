#pragma once

#include "ui/shell/View.h"

// Pictures of the board, saved into the device's gallery once the user has seen them.
namespace ovra::BoardPictures {

/// The sentence and the symbols as they are on show, without the suggestions and the buttons below.
void TakeScreenshot(View& board);
void TakeScreenshotSentence(View& board);

}  // namespace ovra::BoardPictures
