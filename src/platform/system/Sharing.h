#pragma once

#include <QString>

namespace ovra {

/// Offers a picture and a text to other programs.
class Sharing {
public:
    enum class Outcome { ChooserShown, CopiedToClipboard, Failed };

    virtual ~Sharing() = default;

    /// `path` names a JPEG. `caption` is the title of the chooser, where there is one.
    virtual Outcome ShareImage(const QString& path, const QString& message, const QString& caption) = 0;
};

}  // namespace ovra
