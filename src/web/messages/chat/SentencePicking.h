#pragma once

#include <QImage>
#include <QList>

#include "framework/scene/Callbacks.h"

namespace ovra {

/// A sentence of up to ten symbols chosen in the symbol picker, which travels as words and as a picture of the strip.
struct SentenceChoice {
    static constexpr int kMostSymbols = 10;

    /// The chosen ids in order; none when the user declined.
    std::function<void(const std::optional<QList<int>>& ids)> onChosen;
    /// After `onChosen`, when the user accepted: the strip, or a null picture for an empty choice.
    Texture2DMethod onPicture;
    QList<int> alreadyChosen;
    /// Whether a folder that is entered is chosen too.
    bool addCatalogs = true;
};

/// Opens the symbol picker over the screen, with every symbol in one tab.
void PickSentence(SentenceChoice choice);

/// The words of a sentence as a message carries them after its text: two line breaks, then a blank and the name of
/// each symbol.
[[nodiscard]] QString SentenceWords(const QList<int>& ids);

/// The strip as the service takes it.
[[nodiscard]] QByteArray SentenceJpeg(const QImage& picture);

}  // namespace ovra
