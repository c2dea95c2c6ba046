#pragma once

#include <QColor>

#include "data/views/PictogramReference.h"
#include "ui/dialogs/Dialog.h"

namespace ovra {

/// What a carer may choose for an element of a book. Colours are ids in the palette.
struct ReferenceLook {
    QString name;
    QString extraString;
    int fontColor = 0;
    int bgColor = 0;
    bool visible = true;
};

/// The panel of the display editor: the fields, and a tile that shows what they will give.
class View_PictogramReferenceEditor : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(QString extraString MEMBER extraString_ NOTIFY changed)
    Q_PROPERTY(int fontColor MEMBER currentFontColorID_ NOTIFY changed)
    Q_PROPERTY(int bgColor MEMBER currentBackgroundColorID_ NOTIFY changed)
    Q_PROPERTY(bool visibleOnBoard MEMBER visible_ NOTIFY changed)
    Q_PROPERTY(QList<QColor> palette READ Palette CONSTANT)
    /// An entry for a tile.
    Q_PROPERTY(QVariant preview READ Preview NOTIFY changed)

public:
    using AcceptMethod = std::function<void(const ReferenceLook& look)>;

    static View_PictogramReferenceEditor* Create(const PictogramReference& reference, AcceptMethod onAccept);

    View_PictogramReferenceEditor(const PictogramReference& reference, AcceptMethod onAccept);

    Q_INVOKABLE void AcceptButton();
    Q_INVOKABLE void Cancel() { Finish({}, Closing::Quietly); }

signals:
    void changed();

private:
    [[nodiscard]] static QList<QColor> Palette();
    [[nodiscard]] QVariant Preview() const;

    int pictogramID_;
    QList<int> children_;
    QString name_;
    QString extraString_;
    int currentFontColorID_;
    int currentBackgroundColorID_;
    bool visible_;
    AcceptMethod onAccept_;
};

}  // namespace ovra
