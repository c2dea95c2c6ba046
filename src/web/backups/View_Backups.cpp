/*
 * Shows an account's backups as rows and hands the user's choices to `Backups`, which does the
 * work on the files. Opening the panel, a finished backup and a deletion each throw the rows away
 * and build them again from the folder. Rows are children of the panel but are deleted early at
 * each rebuild, so a callback that outlasts a question to the user must allow for a row that is
 * gone.
 */
#include "web/backups/View_Backups.h"

#include <QDir>
#include <QRegularExpression>

#include "framework/scene/Notices.h"
#include "platform/Log.h"
#include "settings/language/Lang.h"
#include "ui/shell/View_LeftMenu.h"
#include "web/backups/Backups.h"

namespace ovra {
namespace {

/// The interface language as the user's region writes it when the system speaks that language too; otherwise as the
/// app's own texts are written, so that English is British and Portuguese European, as the translations are.
QLocale InterfaceLocale() {
    const QLocale interface(Lang::GetFromOldDictionary("langCode"));
    const QLocale system = QLocale::system();
    if (system.language() == interface.language()) {
        return system;
    }
    // A locale made from a bare language code takes that language's default region, the United
    // States for English and Brazil for Portuguese, hence the two cases.
    switch (interface.language()) {
        case QLocale::English:
            return {QLocale::English, QLocale::UnitedKingdom};
        case QLocale::Portuguese:
            return {QLocale::Portuguese, QLocale::Portugal};
        default:
            return interface;
    }
}

/// The locale's long time without its time zone, which a backup's own clock does not need.
QString LongTime(const QLocale& locale, const QTime& time) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Takes the spaces around the zone too: "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return locale.toString(time, format.trimmed());
}

}  // namespace

BackupElement::BackupElement(QString path, QString title, QDateTime created, QObject* parent)
    : QObject(parent), path_(std::move(path)), title_(std::move(title)), created_(std::move(created)) {
    // The date text is worked out at each read, so a change of language needs only the signal.
    Lang::AddListener(this, [this] { emit dateTextChanged(); });
}

QString BackupElement::Title() const {
    return title_;
}

QString BackupElement::DateText() const {
    const QLocale locale = InterfaceLocale();
    return LongTime(locale, created_.time()) + u'\n' + locale.toString(created_.date(), QLocale::ShortFormat);
}

void BackupElement::Load() {
    Backups::Instance()->AskAndRestore(path_);
}

void BackupElement::Delete() {
    Backups::Instance()->AskAndDelete(path_, WhileAlive(this, [this] { emit deleted(); }));
}

View_Backups::View_Backups(Backups& backups) : SubView("Ovra/Web/backups/BackupsPanel.qml"), backups_(backups) {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, [this] {
        if (IsActive()) {
            Close();
        }
    });
}

void View_Backups::Open() {
    if (!QDir().mkpath(backups_.UserBackupPath())) {
        Log::Info("Cannot reach the folder of backups " + backups_.UserBackupPath());
        Notices::Instance()->Inform(Lang::Get("attention"), Lang::Get("noExtStorage"));
        return;
    }
    Refresh();
    Enable();
    View_LeftMenu::Instance()->SetReturnMethod([this] { Close(); }, this);
}

void View_Backups::Close() {
    Clear();
    Disable();
    View_LeftMenu::Instance()->ReleaseReturnMethod(this);
}

void View_Backups::CreateNew() {
    // The result is not needed, as a new listing is right either way. A panel closed meanwhile
    // stays empty until `Open` lists again.
    backups_.CreateNew(WhileAlive(this, [this](bool) {
        if (IsActive()) {
            Refresh();
        }
    }));
}

void View_Backups::Refresh() {
    Clear();
    for (const BackupFile& file : backups_.List()) {
        auto* row = new BackupElement(file.path, file.name, file.created, this);
        // Queued, so that the row's own signal has returned before `Refresh` disposes of the row.
        connect(row, &BackupElement::deleted, this, &View_Backups::Refresh, Qt::QueuedConnection);
        rows_.append(row);
    }
    emit rowsChanged();
}

QString View_Backups::Folder() const {
    return QDir::toNativeSeparators(backups_.UserBackupPath());
}

void View_Backups::Clear() {
    // The rows' own buttons may be what called this.
    for (BackupElement* row : std::exchange(rows_, {})) {
        // `rows_` is already empty here, and the row itself lives until control is back in the
        // event loop.
        row->deleteLater();
    }
    emit rowsChanged();
}

}  // namespace ovra
