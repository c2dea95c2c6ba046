#pragma once

#include <QAbstractListModel>

#include "communication/sentence/SentenceWord.h"

namespace ovra {

/// The words of the sentence in their order. Its one role, `entry`, is what a tile shows.
class SentenceModel : public QAbstractListModel {
    Q_OBJECT

public:
    [[nodiscard]] const QList<SentenceWord>& Words() const { return words_; }
    [[nodiscard]] bool Has(int place) const { return place >= 0 && place < words_.size(); }

    void Append(SentenceWord word);
    void Move(int from, int to);
    void Remove(int place);
    void Clear();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return {{kEntryRole, "entry"}}; }

private:
    static constexpr int kEntryRole = Qt::UserRole;

    QList<SentenceWord> words_;
};

}  // namespace ovra
