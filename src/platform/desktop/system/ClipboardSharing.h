#pragma once

#include "platform/system/Sharing.h"

namespace ovra {

/// The desktop has no chooser, so the picture and the text go on the clipboard together.
class ClipboardSharing : public Sharing {
public:
    Outcome ShareImage(const QString& path, const QString& message, const QString& caption) override;
};

}  // namespace ovra
