#pragma once

#include <QImage>

#include "ui/controls/AccessState.h"

namespace ovra {

/// Hands the sentence to other apps, as a picture of its words together with its text.
class ShareSentence : public QObject, public Published<ShareSentence> {
    Q_OBJECT

public:
    Q_INVOKABLE void Share();

private:
    static void ShareReady(const QImage& picture);
};

struct ShareSentenceForQml {
    Q_GADGET
    QML_FOREIGN(ovra::ShareSentence)
    QML_NAMED_ELEMENT(ShareSentence)
    QML_SINGLETON

public:
    static ShareSentence* create(QQmlEngine* /*engine*/, QJSEngine* /*script*/) { return LendToQml<ShareSentence>(); }
};

}  // namespace ovra
