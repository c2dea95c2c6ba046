#pragma once

#include "ui/controls/Stage.h"

namespace ovra {

/// Puts the web client's synchronisation overlay on the stage, and its transfer indicator into `statusArea`.
class TransferDisplay {
public:
    explicit TransferDisplay(QQuickItem* statusArea);

private:
    StageItem overlay_;
    StageItem indicator_;
};

}  // namespace ovra
