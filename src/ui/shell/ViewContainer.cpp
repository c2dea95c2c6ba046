/*
 * Leaves edit mode before a grid screen is shown, and clears the grid once it is hidden.
 */
#include "ui/shell/ViewContainer.h"

namespace ovra {

void ViewContainer::Enable() {
    SetEditMode(false);
    View::Enable();
}

void ViewContainer::Disable() {
    View::Disable();
    container_.Clear();
}

}  // namespace ovra
