#pragma once

/// The two small files of what the user's use has left on the symbols: which are hidden, and which followed which.
namespace ovra::SymbolMarks {

void LoadVisibles();
void SaveVisibles();

void LoadSuggestions();
void SaveSuggestions();

}  // namespace ovra::SymbolMarks
