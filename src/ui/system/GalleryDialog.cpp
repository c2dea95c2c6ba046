/*
 * Lets the user browse folders and pick pictures inside the app. ScreenGallery opens a
 * GalleryDialog in the folder last left; the dialog holds the chosen paths, while GalleryEntries
 * holds the rows of one folder and a mark for each. Every change of folder refills the model from
 * those paths, so choices survive moving about. A single pick, Accept and Cancel all end in
 * Answer, which reports the folder first and then the paths.
 */
#include "ui/system/GalleryDialog.h"

#include <QCollator>
#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

#include "framework/pictures/Raster.h"
#include "platform/Log.h"
#include "settings/TextTranslationModule.h"

namespace ovra {
namespace {

// Built from the formats that Qt can read at run time, so the list follows the installed image
// plugins: "png" becomes "*.png". Drawing formats are left out.
QStringList PictureFilters() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        if (!IsDrawingFormat(format)) {
            patterns << "*." + QString::fromLatin1(format);
        }
    }
    return patterns;
}

}  // namespace

void GalleryEntries::Read(const QString& folder, const QStringList& selected) {
    // Both lists change between the begin and end of the reset, so that no view reads rows from
    // one that do not yet match the other.
    beginResetModel();
    const QDir dir(folder);
    QCollator collator;
    // Compares digits as numbers, so "img2" comes before "img10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto byName = [&](const QFileInfo& a, const QFileInfo& b) {
        return collator.compare(a.fileName(), b.fileName()) < 0;
    };

    entries_ = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable);
    std::ranges::sort(entries_, byName);
    // Without case sensitivity, since cameras write their extensions in capitals.
    QList<QFileInfo> pictures = dir.entryInfoList(PictureFilters(), QDir::Files | QDir::Readable);
    std::ranges::sort(pictures, byName);
    entries_ += pictures;
    selected_.clear();
    // The marks run parallel to the entries, row for row. With two subfolders and three pictures
    // of which the second is chosen, only row 3 is marked. Paths are compared as text, so the
    // chosen ones must be absolute file paths, as Activate stores them.
    for (const QFileInfo& entry : entries_) {
        selected_.append(selected.contains(entry.absoluteFilePath()));
    }
    endResetModel();
}

// The row must exist, as it is not checked here; Activate does that first. Naming the single role
// tells views that name, address and kind are unchanged.
void GalleryEntries::SetSelected(int row, bool selected) {
    selected_[row] = selected;
    emit dataChanged(index(row), index(row), {SelectedRole});
}

int GalleryEntries::rowCount(const QModelIndex& parent) const {
    // A flat list: Qt asks with a valid parent for the children of a row, and there are none.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant GalleryEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size()) {
        return {};
    }
    const QFileInfo& entry = entries_.at(index.row());
    switch (role) {
        case NameRole:
            return entry.fileName();
        case UrlRole:
            return QUrl::fromLocalFile(entry.absoluteFilePath());
        case FolderRole:
            return entry.isDir();
        case SelectedRole:
            return selected_.at(index.row());
        default:
            return {};
    }
}

QHash<int, QByteArray> GalleryEntries::roleNames() const {
    return {{NameRole, "fileName"}, {UrlRole, "url"}, {FolderRole, "folder"}, {SelectedRole, "selected"}};
}

void GalleryDialog::Create(Gallery::Choice choice, const QString& folder, Gallery::Picked picked, StringMethod left) {
    const QString title =
        TextTranslationModule::GetWord(choice == Gallery::Choice::One ? "Wybierz obraz"_pl : "Wybierz obrazy"_pl);
    auto* dialog = new Shielded<GalleryDialog>(title, choice);
    dialog->picked_ = std::move(picked);
    dialog->left_ = std::move(left);
    // Falls back to the pictures when the folder has gone since the last pick, or none is
    // remembered yet. The model is filled before the screen opens on it.
    dialog->OpenFolder(QFileInfo(folder).isDir() ? folder : PicturesFolder());
    dialog->Open("Ovra/Ui/system/GalleryScreen.qml");
    dialog->TakeBackSlot([dialog] { dialog->Cancel(); });
}

GalleryDialog::GalleryDialog(QString title, Gallery::Choice choice) : Dialog(std::move(title)), choice_(choice) {}

QString GalleryDialog::PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt may name a pictures location that does not exist, hence the check.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

bool GalleryDialog::CanGoUp() const {
    return !QDir(folder_).isRoot();
}

void GalleryDialog::Activate(int row) {
    if (row < 0 || row >= entries_.rowCount()) {
        return;
    }
    // A copy, since OpenFolder replaces the list that At refers into.
    const QFileInfo entry = entries_.At(row);
    if (entry.isDir()) {
        OpenFolder(entry.absoluteFilePath());
    } else if (!Several()) {
        Answer({entry.absoluteFilePath()});
    } else {
        // Removing tells whether the picture was chosen, so its opposite is the new state. Tapping
        // A, B and A leaves B; tapping A once more gives B, A.
        const bool chosen = !selected_.removeOne(entry.absoluteFilePath());
        if (chosen) {
            selected_.append(entry.absoluteFilePath());
        }
        entries_.SetSelected(row, chosen);
        emit selectionChanged();
    }
}

void GalleryDialog::Up() {
    QDir folder(folder_);
    if (folder.cdUp()) {
        OpenFolder(folder.absolutePath());
    }
}

void GalleryDialog::OpenPictures() {
    OpenFolder(PicturesFolder());
}

void GalleryDialog::OpenHome() {
    OpenFolder(QDir::homePath());
}

void GalleryDialog::Accept() {
    // An empty list means cancelled to the caller, so accepting with nothing chosen does nothing.
    if (!selected_.isEmpty()) {
        Answer(selected_);
    }
}

void GalleryDialog::Cancel() {
    Answer({});
}

void GalleryDialog::OpenFolder(const QString& folder) {
    // Made absolute and freed of ".." parts, so "/a/b/../c" is kept as "/a/c".
    folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    entries_.Read(folder_, selected_);
    emit folderChanged();
}

void GalleryDialog::Answer(const QStringList& paths) {
    // Told on cancelling too, and before the answer, so that a pick started from within `picked_`
    // already opens in this folder.
    if (left_) {
        left_(folder_);
    }
    // The paths are copied into the lambda, as the list that Cancel passes is gone once this
    // returns.
    Finish([this, paths] { picked_(paths); }, paths.isEmpty() ? Closing::Quietly : Closing::WithSound);
}

void ScreenGallery::Pick(Choice choice, Picked picked) {
    if (!Stage::Instance()) {
        Log::Warning("There is no window to pick pictures in");
        // Answers as a cancelled pick would, so the caller is not left waiting.
        picked({});
        return;
    }
    // The callback writes to this gallery when the dialog closes, so the gallery has to outlive
    // the dialog.
    GalleryDialog::Create(choice, folder_, std::move(picked), [this](const QString& folder) { folder_ = folder; });
}

}  // namespace ovra
