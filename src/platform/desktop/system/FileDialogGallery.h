#pragma once

#include <memory>
#include <optional>

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QWindow>

#include "platform/system/Gallery.h"

class QQuickItem;

namespace ovra {

/// Picks pictures in Qt Quick's file dialog, which it draws over the app's window. The app goes on running while it
/// is open, and one is open at a time.
class FileDialogGallery : public QObject, public Gallery {
    Q_OBJECT

public:
    /// What the app's window lends the dialog. It is asked at every pick, as the window's scene may have been built
    /// anew since the last one.
    struct Host {
        /// Made by the window's QML engine. The dialog covers the whole window, and closes unanswered with the item.
        QQuickItem* parent = nullptr;
        /// The interface's body text.
        QFont font;
        /// Gives a Polish interface text in the interface language.
        std::function<QString(const QString& polish)> translate;
    };
    using FindHost = std::function<std::optional<Host>()>;

    explicit FileDialogGallery(FindHost findHost);
    ~FileDialogGallery() override;

    void Pick(Choice choice, Picked picked) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Accept();
    void Reject();

private:
    void Finish(const QStringList& paths);
    void Close();

    FindHost findHost_;
    QPointer<QObject> dialog_;
    QPointer<QObject> drawn_;
    QPointer<QWindow> window_;
    std::unique_ptr<QTranslator> texts_;
    Picked picked_;
    /// Where the last picture came from.
    QString folder_;
};

}  // namespace ovra
