#pragma once

#include "settings/records/PictogramStatistic.h"
#include "ui/shell/View.h"

namespace ovra {

/// Finds a symbol's name by its id; none for a symbol that does not exist.
using SymbolNames = std::function<std::optional<QString>(int id)>;

/// The usage screen's text, as styled text: a section for each place where symbols are chosen, and under it each
/// symbol chosen there with how often. Names are escaped.
[[nodiscard]] QString UsageText(const SymbolUsage& usage, const SymbolNames& names);

/// The screen of how often each symbol was chosen, for sentences, for communication tables and in games.
class View_Statistics : public ovra::View, public Published<View_Statistics> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString mainText READ MainText NOTIFY mainTextChanged)

public:
    /// `changed` saves the uses after the screen has dropped some.
    View_Statistics(SymbolUsage& usage, VoidMethod changed);

    /// Drops the uses of symbols that are gone, and shows the rest.
    void Enable() override;

    [[nodiscard]] const QString& MainText() const { return mainText_; }

signals:
    void mainTextChanged();

private:
    void Build();

    SymbolUsage& usage_;
    VoidMethod changed_;
    QString mainText_;
};

}  // namespace ovra
