#pragma once

namespace ovra {

class View_Main;

/// Puts the tools that are not in plain view into the board's menu.
void AddBoardMenu(View_Main& board);

}  // namespace ovra
