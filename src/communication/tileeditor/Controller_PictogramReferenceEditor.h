#pragma once

#include "communication/tileeditor/View_PictogramReferenceEditor.h"
#include "platform/Published.h"

namespace ovra {

/// Lets a carer change how one element of a book is shown, without touching its symbol.
class Controller_PictogramReferenceEditor : public QObject, public Published<Controller_PictogramReferenceEditor> {
    Q_OBJECT

public:
    void Enable(const ReferencePtr& reference);
    /// Closes the editor and writes nothing.
    void Disable();

signals:
    /// The element has its new look.
    void accepted();

private:
    void AcceptButton(PictogramReference& reference, const ReferenceLook& look);

    QPointer<View_PictogramReferenceEditor> view_;
};

}  // namespace ovra
