#pragma once

#include "ui/shell/View.h"

// The two screens that only show something. Both put themselves on the home menu's second page.
namespace ovra {

/// A picture guide to the board.
class View_Presentation : public View {
public:
    View_Presentation();
};

/// About the app, and the credits.
class View_ZORLIK : public View {
public:
    View_ZORLIK();
};

}  // namespace ovra
