#include "platform/desktop/system/FileDialogGallery.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include "platform/Log.h"
#include "platform/SourceText.h"
#include "platform/desktop/system/TouchDialogLook.h"

namespace ovra {
namespace {

/// Qt Quick's own dialog. Inside the window, it opens in front of the app even when the app fills the screen.
constexpr char kDialog[] =
    "import QtQuick.Dialogs\n"
    "FileDialog { options: FileDialog.ReadOnly | FileDialog.DontUseNativeDialog }\n";

/// The values of the dialog's `fileMode`. Qt Quick's own dialog lets one file be chosen even when several may be.
enum class FileMode { OpenFile, OpenFiles };

/// Qt's dialog filters nothing by patterns that have no name before them. Cameras write their extensions in capitals.
QString PictureFilter(const QString& name) {
    QStringList patterns;
    for (const QString extension : {"png", "jpg", "jpeg", "gif", "bmp", "webp"}) {
        if (QImageReader::supportedImageFormats().contains(extension.toLatin1())) {
            patterns << "*." + extension << "*." + extension.toUpper();
        }
    }
    return name + " (" + patterns.join(' ') + ')';
}

/// Qt's own texts in the dialog, from the app's table: Qt's catalogues have no Macedonian.
class DialogTexts : public QTranslator {
public:
    explicit DialogTexts(std::function<QString(const QString&)> translate) : translate_(std::move(translate)) {}

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (std::string_view(context) != "QPlatformTheme") {
            return {};
        }
        const std::string_view text(source);
        return text == "Open" ? translate_("Otwórz"_pl) : text == "Cancel" ? translate_("Anuluj"_pl) : QString();
    }

    [[nodiscard]] bool isEmpty() const override { return false; }

private:
    std::function<QString(const QString&)> translate_;
};

}  // namespace

FileDialogGallery::FileDialogGallery(FindHost findHost) : findHost_(std::move(findHost)) {}

FileDialogGallery::~FileDialogGallery() {
    if (dialog_) {
        dialog_->disconnect(this);
        delete dialog_;
    }
    delete drawn_;
}

void FileDialogGallery::Pick(Choice choice, Picked picked) {
    if (dialog_) {
        picked({});
        return;
    }
    const std::optional<Host> host = findHost_();
    QQmlEngine* engine = host && host->parent ? qmlEngine(host->parent) : nullptr;
    if (!engine || !host->parent->window()) {
        Log::Warning("There is no window to show the file dialog in");
        picked({});
        return;
    }
    if (folder_.isEmpty()) {
        folder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }

    // Before the dialog is made, as its buttons take their texts then.
    texts_ = std::make_unique<DialogTexts>(host->translate);
    QCoreApplication::installTranslator(texts_.get());
    QQmlComponent component(engine);
    component.setData(kDialog, {});
    window_ = host->parent->window();
    const QVariantMap properties{
        {"title", host->translate("Wybierz obraz"_pl)},
        {"fileMode", static_cast<int>(choice == Choice::One ? FileMode::OpenFile : FileMode::OpenFiles)},
        {"nameFilters", QStringList{PictureFilter(host->translate("Obrazy"_pl))}},
        {"currentFolder", QUrl::fromLocalFile(folder_)},
        {"parentWindow", QVariant::fromValue(window_.data())},
    };
    QObject* dialog = component.createWithInitialProperties(properties, qmlContext(host->parent));
    if (!dialog) {
        Log::Warning("Cannot make the file dialog: " + component.errorString());
        Close();
        picked({});
        return;
    }
    dialog->setParent(host->parent);
    dialog_ = dialog;
    picked_ = std::move(picked);
    connect(dialog, SIGNAL(accepted()), this, SLOT(Accept()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(Reject()));
    // A scene that is built anew takes the dialog with it.
    connect(dialog, &QObject::destroyed, this, [this] { Finish({}); });
    // The filter installed last sees the back key first.
    window_->installEventFilter(this);
    QMetaObject::invokeMethod(dialog, "open");
    drawn_ = DrawnFileDialog(*window_);
    if (drawn_) {
        FitForTouch(*drawn_, *window_, host->font);
    } else {
        Log::Warning("The file dialog was not found in its window");
    }
}

bool FileDialogGallery::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !dialog_) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->key() != Qt::Key_Escape && press->key() != Qt::Key_Back) {
        return false;
    }
    // Under the dialog, the back key would leave the screen that asked for the picture.
    if (!press->isAutoRepeat()) {
        QMetaObject::invokeMethod(dialog_, "reject");
    }
    return true;
}

void FileDialogGallery::Accept() {
    QStringList paths;
    for (const QUrl& file : dialog_->property("selectedFiles").value<QList<QUrl>>()) {
        paths.append(file.toLocalFile());
    }
    if (!paths.isEmpty()) {
        folder_ = QFileInfo(paths.first()).absolutePath();
    }
    Finish(paths);
}

void FileDialogGallery::Reject() {
    Finish({});
}

void FileDialogGallery::Finish(const QStringList& paths) {
    Close();
    if (const Picked picked = std::exchange(picked_, {})) {
        picked(paths);
    }
}

void FileDialogGallery::Close() {
    if (QObject* dialog = dialog_.data()) {
        dialog_ = nullptr;
        dialog->disconnect(this);
        dialog->deleteLater();
    }
    // Qt leaves it in the window, one more with every pick.
    if (drawn_) {
        drawn_->deleteLater();
    }
    if (window_) {
        window_->removeEventFilter(this);
    }
    texts_.reset();
}

}  // namespace ovra
