#pragma once

#include <QString>

#include "platform/AtomicFile.h"

// Replaces a whole folder by another one, so that a kill at any moment leaves either the old folder or the new one,
// never a mix of the two. The new one is made beside the old one, on the same disk, and swapped in by renames.
namespace ovra {

/// Where the replacement of `folder` is put together. Whatever lies there at the start of a replacement is left over
/// from one that was cut short.
[[nodiscard]] QString StagingFolderOf(const QString& folder);

/// Puts what has been written below `folder`, and on the rest of its disk, onto the disk itself. A folder that is to be
/// swapped in is made durable so first, or a power cut after the swap could find its files empty. It may take a while.
[[nodiscard]] WriteResult SyncFolder(const QString& folder);

/// Puts the finished `StagingFolderOf(folder)` in the place of `folder`. On failure `folder` is as it was and the
/// staging folder is gone. The replaced folder is removed afterwards, which may take a while: `removeLater` is handed
/// that removal to run where it suits, or it runs at once when none is given.
[[nodiscard]] WriteResult ReplaceFolder(const QString& folder,
                                        const std::function<void(std::function<void()>)>& removeLater = {});

/// Finishes or undoes a replacement that a kill cut short; run before anything reads `folder`. A staging folder that
/// was not finished is dropped, a finished one that had been half swapped in is completed.
void FinishFolderReplacement(const QString& folder);

}  // namespace ovra
