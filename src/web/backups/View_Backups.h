#pragma once

#include <QDateTime>

#include "ui/shell/SubView.h"

namespace ovra {

class Backups;

/// One backup on the panel: its file, and when it was made.
class BackupElement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row of the backups panel")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString dateText READ DateText NOTIFY dateTextChanged)

public:
    BackupElement(QString path, QString title, QDateTime created, QObject* parent);

    /// The file's whole name: every backup's name begins alike, so a cut one would tell them apart by nothing. The row
    /// shortens it in its middle only when it has no room.
    [[nodiscard]] QString Title() const;
    /// The time, and the date under it, as the interface language writes them.
    [[nodiscard]] QString DateText() const;
    [[nodiscard]] const QString& Path() const { return path_; }

    /// Asks, then restores it; a restore that succeeds restarts the app.
    Q_INVOKABLE void Load();
    /// Asks, then deletes it.
    Q_INVOKABLE void Delete();

signals:
    void dateTextChanged();
    void deleted();

private:
    QString path_;
    QString title_;
    QDateTime created_;
};

/// The backups panel over the settings: makes a new backup, and lists this account's backups to restore or delete.
class View_Backups : public ovra::SubView, public Published<View_Backups> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QList<ovra::BackupElement*> rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ Count NOTIFY rowsChanged)
    Q_PROPERTY(QString folder READ Folder NOTIFY rowsChanged)

public:
    explicit View_Backups(Backups& backups);

    /// Shows the panel with the backups there are, or tells the user that the storage cannot be reached.
    void Open();
    /// Empties the list and hides the panel.
    Q_INVOKABLE void Close();
    /// Makes a new backup and lists it.
    Q_INVOKABLE void CreateNew();
    /// Lists the backups anew.
    void Refresh();

    [[nodiscard]] const QList<BackupElement*>& Rows() const { return rows_; }
    [[nodiscard]] int Count() const { return static_cast<int>(rows_.size()); }
    /// Where this account's backups lie, as the system writes it.
    [[nodiscard]] QString Folder() const;

signals:
    void rowsChanged();

private:
    void Clear();

    Backups& backups_;
    QList<BackupElement*> rows_;
};

}  // namespace ovra
