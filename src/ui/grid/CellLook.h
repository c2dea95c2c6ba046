#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

#include "data/symbols/SymbolIds.h"
#include "settings/records/IInitData.h"

namespace ovra {

using EntryPtr = std::shared_ptr<IInitData>;

/// All that a tile draws.
struct CellLook {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString label READ Label)
    Q_PROPERTY(int symbolId MEMBER symbolId)
    Q_PROPERTY(bool showsText MEMBER showsText)
    Q_PROPERTY(bool showsPicture MEMBER showsPicture)
    Q_PROPERTY(bool textOnTop MEMBER textOnTop)
    Q_PROPERTY(bool folder MEMBER folder)
    Q_PROPERTY(bool framed READ IsFramed)
    Q_PROPERTY(QColor frame MEMBER frame)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor ink MEMBER ink)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(bool selectMode MEMBER selectMode)
    Q_PROPERTY(bool marked MEMBER marked)
    Q_PROPERTY(bool hidden MEMBER hidden)

public:
    /// The text as it is drawn.
    [[nodiscard]] QString Label() const;
    [[nodiscard]] bool IsFramed() const { return frame.isValid(); }

    bool operator==(const CellLook&) const = default;

    QString text;
    /// Whether a long text is cut short.
    bool shortened = true;
    int symbolId = kNoSymbol;
    bool showsText = true;
    bool showsPicture = true;
    bool textOnTop = false;
    bool folder = false;
    /// The colour of the word type; invalid for a tile without colour coding.
    QColor frame;
    QColor fill;
    QColor ink;
    /// A name in `Icons`, drawn in place of a picture when there is no symbol.
    QString icon;
    /// A name in `Icons`, drawn small in a corner.
    QString badge;
    /// Shows the check place.
    bool selectMode = false;
    bool marked = false;
    /// Veiled, for an entry that is hidden outside edit mode.
    bool hidden = false;
    /// The grid keeps its place empty.
    bool blank = false;
};

/// How an entry is read.
struct LookRules {
    /// Whether an entry that holds others is drawn as a folder.
    bool respectHierarchy = true;
    /// Whether a reference is drawn in its own colours.
    bool referenceHierarchy = false;
    /// The picture alone, whatever the settings say.
    bool textIsHidden = false;
};

/// The standard look of an entry, under the settings in force.
[[nodiscard]] CellLook LookOf(const IInitData& entry, const LookRules& rules);

/// The name in the letter case of the setting "charCapital".
[[nodiscard]] QString GetStringWithDisplayType(const QString& name);

}  // namespace ovra
