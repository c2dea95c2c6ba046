/*
 * Plays the operating system for code that opens files, picks pictures, films, shares, asks for
 * permissions or reads the battery. One object implements all these interfaces, and `Devices`
 * hands it out once for each of them. The test sets fields beforehand to choose the answers and
 * afterwards reads the lists of what was asked. Callbacks for picking and permissions run before
 * the call returns; camera frames come only when the test sends them.
 */
#pragma once

#include <stdexcept>

#include <QObject>
#include <QPointer>

#include "platform/system/SystemDevices.h"

namespace ovra::test {

/// The operating system: it keeps what it was asked for, and answers as the test sets it.
class FakeSystem : public Opener,
                   public Gallery,
                   public Camera,
                   public Sharing,
                   public PermissionAuthority,
                   public Battery {
public:
    struct OpenedFile {
        QString path;
        QString mimeType;
    };

    struct Shared {
        QImage picture;
        QString message;
        QString caption;
    };

    /// A running camera, through which the test sends frames and failures.
    struct RunningCamera : QObject, Stream {
        FrameHandler show;
        FailureHandler fail;
    };

    /// They do not own this object, so declare it before whatever uses them.
    [[nodiscard]] SystemDevices Devices() {
        // The empty deleter keeps the shared pointers from deleting an object that belongs to the
        // test, which may well live on the stack.
        const std::shared_ptr<FakeSystem> self(this, [](FakeSystem* /*lent*/) {});
        return {apiLevel, self, self, self, self, self, self};
    }

    bool OpenFile(const QString& path, const QString& mimeType) override {
        // Only a file that some program could show is recorded, so a refused one leaves the list
        // unchanged.
        if (hasViewers) {
            openedFiles.append({path, mimeType});
        }
        return hasViewers;
    }
    bool OpenAddress(const QUrl& address) override {
        openedAddresses.append(address.toString());
        return true;
    }
    bool OpenSettings(SettingsPage page) override {
        openedSettings.append(page);
        return true;
    }

    // With two pictures chosen, `Choice::One` passes on the first alone and another choice passes
    // both. If nothing is chosen, the callback still runs, with an empty list.
    void Pick(Choice choice, Picked picked) override { picked(choice == Choice::One ? chosen.mid(0, 1) : chosen); }

    [[nodiscard]] std::unique_ptr<Stream> Start(FrameHandler onFrame, FailureHandler onFailure) override {
        if (!hasCamera) {
            return nullptr;
        }
        auto stream = std::make_unique<RunningCamera>();
        stream->show = std::move(onFrame);
        stream->fail = std::move(onFailure);
        // The caller owns the stream. This `QPointer` only watches it and turns null once the
        // stream is destroyed, which is why `RunningCamera` is a `QObject`.
        camera = stream.get();
        return stream;
    }

    Outcome ShareImage(const QString& path, const QString& message, const QString& caption) override {
        // The picture is read right now, so the test can still look at it after the file is gone.
        // An unreadable file leaves a null image.
        shared.append({QImage(path, "JPEG"), message, caption});
        return Outcome::CopiedToClipboard;
    }

    [[nodiscard]] bool IsGranted(const QString& permission) const override {
        // A failing service is an exception, distinct from the plain false of a denied permission.
        if (permissionsFail) {
            throw std::runtime_error("No permission service");
        }
        return !denied.contains(permission);
    }
    void Request(const QStringList& permissions, std::function<void()> done) override {
        requests.append(permissions);
        // A grant clears the whole list, not just the permissions asked for, and does so before
        // `done`, so that the callback finds them granted. When the user refuses, `done` runs all
        // the same.
        if (userGrants) {
            denied.clear();
        }
        done();
    }

    [[nodiscard]] std::optional<double> ChargePercent() const override { return charge; }

    int apiLevel = -1;
    /// What the user picks in the gallery.
    QStringList chosen;
    bool hasCamera = false;
    QStringList denied;
    bool userGrants = false;
    bool permissionsFail = false;
    std::optional<double> charge;

    QList<OpenedFile> openedFiles;
    /// Whether some program opens files.
    bool hasViewers = true;
    QStringList openedAddresses;
    QList<SettingsPage> openedSettings;
    QPointer<RunningCamera> camera;
    QList<Shared> shared;
    QList<QStringList> requests;
};

}  // namespace ovra::test
