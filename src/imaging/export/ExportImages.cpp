#include "imaging/export/ExportImages.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/files/IO.h"
#include "framework/scene/Async.h"
#include "framework/text/TextFormat.h"
#include "platform/FolderSwap.h"
#include "platform/Log.h"
#include "platform/SourceText.h"
#include "settings/TextTranslationModule.h"
#include "ui/dialogs/Information.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

constexpr int kJpegQuality = 100;
constexpr int kMarkSide = 56;
constexpr int kMarkMargin = 8;
constexpr double kMarkOpacity = 0.9;
/// The levels a pack's picture is taken from, best first.
constexpr std::array kLevels{ImageSize::_400, ImageSize::_150, ImageSize::_50};

std::optional<pack::SymbolInfo> Lookup(int id) {
    const PictogramPtr symbol = Data::GetPictogram(id);
    if (!symbol) {
        return std::nullopt;
    }
    return pack::SymbolInfo{.name = symbol->GetName(), .image = symbol->GetImage(), .children = symbol->Children};
}

QStringList PictureFiles(const QString& image) {
    QStringList paths;
    for (const ImageSize level : kLevels) {
        paths.append(ImageUtility::GetImagePath(image, level));
    }
    return paths;
}

/// Decodes the first picture file there is.
QImage ReadPicture(const QStringList& sources) {
    for (const QString& source : sources) {
        if (!source.isEmpty() && QFileInfo::exists(source)) {
            return QImage(source);
        }
    }
    return {};
}

/// Into the folder that is put together beside the pack: it takes the pack's place whole, by renames, only once every
/// file in it is written, so each file needs no replacement of its own (which would sync the disk a thousand times).
WriteResult WriteInStaging(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.flush()) {
        const int error = errno;
        return WriteFailure(path, file.errorString(), FaultOf(error));
    }
    file.close();
    return file.error() == QFileDevice::NoError ? WriteResult{}
                                                : WriteFailure(path, file.errorString(), FaultOf(errno));
}

WriteResult WritePicture(const QString& path, const QImage& picture) {
    return WriteInStaging(path, [&picture](QIODevice& file) { return picture.save(&file, "JPEG", kJpegQuality); });
}

WriteResult WriteInformation(const QString& staging, const QString& head) {
    const QString path = QDir(staging).filePath(pack::kInformationFile);
    const auto write = [](const QString& text) {
        return [bytes = text.toUtf8()](QIODevice& file) { return file.write(bytes) == bytes.size(); };
    };
    // The listing names the information file too, so it is there before the folder is listed.
    if (WriteResult written = WriteInStaging(path, write(head)); !written) {
        return written;
    }
    return WriteInStaging(path, write(head + pack::FillDirToInfFile(staging)));
}

}  // namespace

struct ExportImages::Run {
    pack::PackPlan plan;
    QImage logo;
    QString staging;
    qsizetype next = 0;
    int inFlight = 0;
    int count = 0;
    QSet<int> unique;
    bool stopping = false;
    bool completing = false;
    std::optional<WriteResult> failure;
    /// Seen by the workers, so that the pictures that wait are not drawn after a cancel.
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
};

ExportImages::ExportImages(QString folder, Opener& opener) : folder_(std::move(folder)), opener_(opener) {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, &ExportImages::Cancel);
}

ExportImages::~ExportImages() {
    if (run_) {
        run_->cancelled->store(true);
    }
}

QImage ExportImages::Logo() {
    QImage logo(pack::kPackSide, pack::kPackSide, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setOpacity(kMarkOpacity);
    QSvgRenderer(QString(":/content/desktop/ovra.svg"))
        .render(&painter, QRectF(kMarkMargin, pack::kPackSide - kMarkMargin - kMarkSide, kMarkSide, kMarkSide));
    return logo;
}

int ExportImages::Total() const {
    return run_ ? static_cast<int>(run_->plan.files.size()) : 0;
}

void ExportImages::PreparePack() {
    if (run_) {
        // A cancelled export still lets its last pictures finish; the new one begins once they have.
        startAgain_ = run_->stopping && !run_->failure;
        return;
    }
    Log::Info("Symbol export started");
    run_ = std::make_shared<Run>();
    run_->plan = pack::CreateDirsForPics(kRootSymbol, Lookup, PictureFiles);
    for (const QString& name : std::as_const(run_->plan.withoutPicture)) {
        Log::Info(name + " is null");
    }
    run_->staging = StagingFolderOf(folder_);
    done_ = 0;
    emit progressChanged();
    dialog_ =
        Stage::Show(Layer::Popup, "Ovra/Imaging/export/ExportDialog.qml", {{"exporter", QVariant::fromValue(this)}});
    View_LeftMenu::Instance()->SetReturnMethod([this] { Cancel(); }, this);

    const auto prepare = [folder = folder_, staging = run_->staging, folders = run_->plan.folders] {
        FinishFolderReplacement(folder);
        QDir(staging).removeRecursively();
        // Why a folder could not be made, such as a full or read-only disk, is told to the user.
        int error = 0;
        const auto make = [&error](const QString& path) {
            const bool done = QDir().mkpath(path);
            error = done ? error : errno;
            return done;
        };
        bool made = make(staging);
        for (const QString& each : folders) {
            made = made && make(QDir(staging).filePath(each));
        }
        const WriteResult result =
            made ? WriteResult{} : WriteFailure(staging, "The folder could not be made", FaultOf(error));
        return std::pair(result, Logo());
    };
    Async::Promptly(this, Async::Lane::InTurn, prepare,
                    [this, run = run_](const std::pair<WriteResult, QImage>& ready) {
                        if (run_ != run) {
                            return;
                        }
                        const auto& [made, logo] = ready;
                        run_->logo = logo;
                        if (!made) {
                            run_->failure = made;
                            run_->stopping = true;
                            Abandon();
                            return;
                        }
                        Dispatch();
                    });
}

void ExportImages::Dispatch() {
    Run& run = *run_;
    // One core is left to the frame thread and the rest of the app, so that the progress keeps moving.
    const int parallel = std::max(1, QThread::idealThreadCount() - 1);
    while (!run.stopping && run.inFlight < parallel && run.next < run.plan.files.size()) {
        const pack::PackFile& file = run.plan.files[run.next++];
        ++run.inFlight;
        const auto job = [file, logo = run.logo, staging = run.staging, cancelled = run.cancelled] {
            if (cancelled->load()) {
                return Written{};
            }
            const QImage picture = ReadPicture(file.sources);
            if (picture.isNull()) {
                return Written{.outcome = Outcome::Unreadable};
            }
            WriteResult result = WritePicture(QDir(staging).filePath(file.target), pack::PutImage(picture, logo));
            return result ? Written{.outcome = Outcome::Written}
                          : Written{.outcome = Outcome::Failed, .failure = std::move(result)};
        };
        Async::Promptly(this, Async::Lane::Ordinary, job,
                        [this, file](const Written& written) { OnWritten(file, written); });
    }
    if (run.inFlight == 0) {
        run.stopping ? Abandon() : Complete();
    }
}

void ExportImages::OnWritten(const pack::PackFile& file, const Written& written) {
    Run& run = *run_;
    --run.inFlight;
    switch (written.outcome) {
        case Outcome::Written:
            ++done_;
            run.count += file.visits;
            run.unique.unite(file.symbols);
            break;
        case Outcome::Unreadable:
            ++done_;
            Log::Info(file.target + ": the picture could not be read");
            break;
        case Outcome::Failed:
            if (!run.failure) {
                run.failure = written.failure;
            }
            run.stopping = true;
            break;
        case Outcome::Cancelled:
            break;
    }
    emit progressChanged();
    Dispatch();
}

void ExportImages::Complete() {
    run_->completing = true;
    const QString head = pack::InformationHead(static_cast<int>(run_->unique.size()), run_->count);
    const auto finish = [folder = folder_, staging = run_->staging, head] {
        if (WriteResult written = WriteInformation(staging, head); !written) {
            QDir(staging).removeRecursively();
            return written;
        }
        return ReplaceFolder(folder);
    };
    Async::Promptly(this, Async::Lane::InTurn, finish, [this, run = run_](const WriteResult& replaced) {
        if (run_ != run) {
            return;
        }
        if (!replaced) {
            run_->failure = replaced;
            Abandon();
            return;
        }
        Log::Info(QString("Symbol export finished: %1 files").arg(run_->count));
        Close();
        // Said whether or not the folder opens, so that a desktop without a file manager learns where the pack is.
        const QString told = TextTranslationModule::GetWord("Symbole zapisano w folderze:\n{0}"_pl);
        Information::Create("Eksport symboli"_pl, Fill(told, {QDir::toNativeSeparators(folder_)}));
        emit finished();
        opener_.OpenFile(folder_, "inode/directory");
    });
}

void ExportImages::Cancel() {
    // Once the pack is whole, it is put in place however soon.
    if (!run_ || run_->stopping || run_->completing) {
        return;
    }
    run_->stopping = true;
    run_->cancelled->store(true);
    // The press shows at once; the pictures being written finish unseen and the last pack stays.
    HideDialog();
    Dispatch();
}

void ExportImages::Abandon() {
    const std::optional<WriteResult> failure = run_->failure;
    // What failed once would fail again.
    startAgain_ = startAgain_ && !failure;
    Async::Promptly(
        this, Async::Lane::InTurn, [staging = run_->staging] { return QDir(staging).removeRecursively(); },
        [](bool) {});
    Close();
    if (failure) {
        IO::Report(*failure);
    }
}

void ExportImages::HideDialog() {
    dialog_.Reset();
    View_LeftMenu::Instance()->ReleaseReturnMethod(this);
}

void ExportImages::Close() {
    HideDialog();
    run_.reset();
    done_ = 0;
    emit progressChanged();
    if (std::exchange(startAgain_, false)) {
        PreparePack();
    }
}

}  // namespace ovra
