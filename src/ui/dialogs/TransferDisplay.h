#pragma once

#include "ui/controls/Stage.h"

namespace ovra {

/// Puts the web client's synchronisation overlay and transfer indicator on the stage.
class TransferDisplay {
public:
    TransferDisplay();

private:
    StageItem overlay_;
    StageItem indicator_;
};

}  // namespace ovra
