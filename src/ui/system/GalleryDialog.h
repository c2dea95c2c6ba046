#pragma once

#include <QAbstractListModel>
#include <QFileInfo>

#include "platform/system/Gallery.h"
#include "ui/dialogs/Dialog.h"

namespace ovra {

/// The pictures and subfolders of one folder, folders first, each by name.
class GalleryEntries : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the gallery")

public:
    enum Role { NameRole = Qt::UserRole, UrlRole, FolderRole, SelectedRole };

    using QAbstractListModel::QAbstractListModel;

    /// Reads the folder anew. Hidden entries and files that are no picture are left out.
    void Read(const QString& folder, const QStringList& selected);
    void SetSelected(int row, bool selected);

    [[nodiscard]] const QFileInfo& At(int row) const { return entries_.at(row); }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<QFileInfo> entries_;
    QList<bool> selected_;
};

/// Picks pictures on this device with the app's own controls, so that a finger, a switch, a pointer or the eyes can
/// all do it: thumbnails of a folder's pictures, its subfolders, the way up, and the usual places.
class GalleryDialog : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString folder READ Folder NOTIFY folderChanged)
    Q_PROPERTY(bool several READ Several CONSTANT)
    Q_PROPERTY(int selectedCount READ SelectedCount NOTIFY selectionChanged)
    Q_PROPERTY(bool canGoUp READ CanGoUp NOTIFY folderChanged)
    Q_PROPERTY(ovra::GalleryEntries* entries READ Entries CONSTANT)

public:
    /// Answers once, with no paths when the user cancelled. `folder` is where it opens; `left` is told of the
    /// folder the user was in when it closed.
    static void Create(Gallery::Choice choice, const QString& folder, Gallery::Picked picked, StringMethod left);

    GalleryDialog(QString title, Gallery::Choice choice);

    [[nodiscard]] const QString& Folder() const { return folder_; }
    [[nodiscard]] bool Several() const { return choice_ == Gallery::Choice::Several; }
    [[nodiscard]] int SelectedCount() const { return static_cast<int>(selected_.size()); }
    [[nodiscard]] bool CanGoUp() const;
    [[nodiscard]] GalleryEntries* Entries() { return &entries_; }

    /// A folder opens; a picture is the answer, or with several it is chosen or no longer.
    Q_INVOKABLE void Activate(int row);
    Q_INVOKABLE void Up();
    Q_INVOKABLE void OpenPictures();
    Q_INVOKABLE void OpenHome();
    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Cancel();

    /// The usual place of the user's pictures, or the home folder when there is none.
    [[nodiscard]] static QString PicturesFolder();

signals:
    void folderChanged();
    void selectionChanged();

private:
    void OpenFolder(const QString& folder);
    void Answer(const QStringList& paths);

    Gallery::Choice choice_;
    QString folder_;
    GalleryEntries entries_;
    /// In the order chosen, across folders.
    QStringList selected_;
    Gallery::Picked picked_;
    StringMethod left_;
};

/// The desktop's gallery: `GalleryDialog` over the scene on show. It remembers the last folder for the next pick.
class ScreenGallery : public Gallery {
public:
    void Pick(Choice choice, Picked picked) override;

private:
    QString folder_;
};

}  // namespace ovra
