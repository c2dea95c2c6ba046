#pragma once

#include "settings/records/CommandView.h"

// The tables that come with the app. An entry whose symbol does not exist is left out.
namespace ovra::StarterTables {

/// What a new user begins with, in the interface language.
[[nodiscard]] CommandView Standard();
/// Six tables on everyday subjects, in Polish.
[[nodiscard]] QList<CommandView> Set();

}  // namespace ovra::StarterTables
