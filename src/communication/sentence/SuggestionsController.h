#pragma once

#include "framework/collections/OrderedMap.h"
#include "ui/controls/AccessState.h"

namespace ovra {

/// The symbols that are offered after the sentence's words. It shows what it is given; the board does the counting.
class SuggestionsController : public QObject, public Published<SuggestionsController> {
    Q_OBJECT
    /// Symbol ids.
    Q_PROPERTY(QList<int> content READ Content NOTIFY contentChanged)

public:
    /// Shows every follow-up in the map's order, whatever its count. Does nothing while hints are switched off.
    void Reload(const OrderedMap<int, int>& followUps);
    void Clear() { Show({}); }

    [[nodiscard]] const QList<int>& Content() const { return content_; }

    /// Puts the symbol into the sentence and offers what follows it.
    Q_INVOKABLE void Choose(int symbolID);

signals:
    void contentChanged();

private:
    void Show(QList<int> symbols);

    QList<int> content_;
};

struct SuggestionsControllerForQml {
    Q_GADGET
    QML_FOREIGN(ovra::SuggestionsController)
    QML_NAMED_ELEMENT(SuggestionsController)
    QML_SINGLETON

public:
    static SuggestionsController* create(QQmlEngine* /*engine*/, QJSEngine* /*script*/) {
        return LendToQml<SuggestionsController>();
    }
};

}  // namespace ovra
