/*
 * Gets a symbol's picture from the composer, the camera, the gallery or raw bytes and hands it to
 * ImageSetter. Entries that owe their caller an answer build a request, which carries the symbol's
 * id, the callback and the generation through the asynchronous steps. Those steps check that the
 * request is still current before they change a symbol, and Clear starts a new generation. A
 * single picture ends in ChangeImage, while several picked files pass one after another through
 * MultiSetter and become children of the request's symbol.
 */
#include "imaging/editor/ImageEditor.h"

#include <QFileInfo>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/files/IO.h"
#include "framework/pictures/Raster.h"
#include "framework/scene/Async.h"
#include "framework/scene/CommonManager.h"
#include "framework/system/Native.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/editor/ImageSetter.h"
#include "platform/Log.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/LoadBar.h"

namespace ovra {
namespace {

// The path travels with the picture because the chain names a new symbol after its file and logs
// the files it skips.
struct Decoded {
    QString path;
    QImage picture;
};

/// Read and decoded away from the frame thread: a large photo takes longer than several frames.
Decoded ReadUpright(const QString& path) {
    // An empty path or a file that gives no bytes ends as a null picture, so callers have a single
    // failure to test for.
    const std::optional<QByteArray> bytes = path.isEmpty() ? std::nullopt : IO::BytesFromFile(path);
    return {path, bytes ? ReadRaster(*bytes) : QImage()};
}

QString PleaseWait() {
    return Lang::Get("pleaseWait");
}

/// Makes its symbol on the first call only, however many copies of a request call it.
ImageEditor::SymbolMaker Once(ImageEditor::SymbolMaker make) {
    // The copies share the result through the pointer: if the first call makes symbol 7, a later
    // call of any copy returns 7 and makes nothing. A missing maker gives kNoSymbol, which is
    // remembered in the same way.
    return [made = std::make_shared<std::optional<int>>(), make = std::move(make)] {
        if (!*made) {
            *made = make ? make() : kNoSymbol;
        }
        return **made;
    };
}

}  // namespace

// Wraps the callback so that it runs at most once, however many copies of the request answer, and
// replaces the latest request, which the methods that name no symbol work on.
ImageEditor::Request ImageEditor::MakeRequest(const PictogramPtr& symbol, BoolMethod callback) {
    BoolMethod once;
    if (callback) {
        once = [pending = std::make_shared<BoolMethod>(std::move(callback))](bool written) {
            // Emptied before the call, so an answer that leads back here finds nothing left to
            // run.
            if (const BoolMethod answer = std::exchange(*pending, {})) {
                answer(written);
            }
        };
    }
    latest_ = {.symbol = symbol ? symbol->id : kNoSymbol, .callback = std::move(once), .generation = generation_};
    return latest_;
}

// Runs the request's maker, if it has one, and returns the request with the new symbol's id. It is
// called only when a pick has delivered something, so a pick without a result leaves no new symbol
// behind; a request that is no longer current makes none either.
ImageEditor::Request ImageEditor::Made(Request request) {
    if (const SymbolMaker make = std::exchange(request.make, {}); make && IsCurrent(request)) {
        request.symbol = make();
        // The latest request is a separate copy, so it needs the id too; otherwise a later call
        // that names no symbol would miss the one just made.
        if (latest_.make && latest_.generation == request.generation) {
            latest_.symbol = request.symbol;
            latest_.make = {};
        }
    }
    return request;
}

// The answer of a request that is no longer current is dropped without a call to its callback.
void ImageEditor::Answer(const Request& request, bool written) const {
    if (IsCurrent(request) && request.callback) {
        request.callback(written);
    }
}

void ImageEditor::SetImageFromComposer(const PictogramPtr& symbol, BoolMethod callback, int width, int height) {
    ImageEditor& self = *Instance();
    const Request request = self.MakeRequest(symbol, std::move(callback));
    if (!symbol) {
        self.Answer(request, false);
        return;
    }
    const QString name = symbol->GetName();
    const QString picture = symbol->GetImage();
    const QSize blank(width, height);
    // Three ways lead to the composer: a blank picture of the given size, the black and white
    // version that is rendered for the symbol, or the stored picture as it was read.
    if (picture.isEmpty()) {
        self.OpenComposer(request, name, {}, blank);
    } else if (ImageUtility::ServerImagesReco(picture) &&
               ImageUtility::GetColorMode() == ImageUtility::MaterialType::BlackAndWhite) {
        // As the board shows it; an own picture always keeps its colours.
        ImageUtility::GetBlackAndWhiteTexture(&self, *symbol, [&self, request, name, blank](const QImage& texture) {
            self.OpenComposer(request, name, texture, blank, false);
        });
    } else {
        const auto read = [&self, request, name, blank](const std::optional<QByteArray>& bytes, IO::Tag /*tag*/) {
            // Missing or undecodable bytes become a null picture, for which OpenComposer starts
            // with a blank one.
            self.OpenComposer(request, name, bytes ? ReadRaster(*bytes) : QImage(), blank);
        };
        if (!ImageUtility::AddRequest(&self, picture, read, ImageSize::_1000, {}, true)) {
            self.OpenComposer(request, name, {}, blank);
        }
    }
}

void ImageEditor::OpenComposer(const Request& request, const QString& name, const QImage& texture, QSize blank,
                               bool copy) {
    // The picture may arrive after Clear, and the composer must not open then.
    if (!IsCurrent(request)) {
        return;
    }
    // The composer can stay open for long, so the callback is tied to this object's life. A null
    // picture from it counts as nothing written.
    const Texture2DObjMethod changed = WhileAlive(this, [this, request](const QImage& picture, const QString& named) {
        if (picture.isNull()) {
            Answer(request, false);
        } else {
            ChangeImage(request, picture, named);
        }
    });
    if (texture.isNull()) {
        PictogramComposer::Open(name, blank.width(), blank.height(), changed);
    } else {
        PictogramComposer::Open(name, texture, changed, copy);
    }
}

void ImageEditor::SetImageFromCamera(const PictogramPtr& symbol, BoolMethod callback) {
    ImageEditor& self = *Instance();
    self.Pick(self.MakeRequest(symbol, std::move(callback)), true, false);
}

void ImageEditor::SetNewSymbolFromCamera(SymbolMaker make, BoolMethod callback) {
    ImageEditor& self = *Instance();
    Request request = self.MakeRequest(nullptr, std::move(callback));
    request.make = Once(std::move(make));
    // MakeRequest stored its copy before the maker was set, so the maker is added there as well.
    // Once lets both copies yield the same symbol.
    self.latest_.make = request.make;
    self.Pick(std::move(request), true, false);
}

void ImageEditor::SetNewSymbolFromGallery(SymbolMaker make, BoolMethod callback, bool multiCheck) {
    ImageEditor& self = *Instance();
    Request request = self.MakeRequest(nullptr, std::move(callback));
    request.make = Once(std::move(make));
    self.latest_.make = request.make;
    self.Pick(std::move(request), false, multiCheck);
}

void ImageEditor::SetImageFromGallery(const PictogramPtr& symbol, BoolMethod callback, bool multiCheck) {
    Log::Info(QString("multiCheck: %1").arg(multiCheck ? "True" : "False"));
    ImageEditor& self = *Instance();
    self.Pick(self.MakeRequest(symbol, std::move(callback)), false, multiCheck);
}

void ImageEditor::Pick(Request request, bool fromCamera, bool multiCheck) {
    // The pickers are screens of the app, and the busy bar would take the back key away from them: it shows once
    // the picture has been chosen, while it is read and written.
    if (fromCamera) {
        Native::LoadImage::FromCamera(this,
                                      [this, request](const QImage& texture) { OnImagePicked(request, texture); });
    } else if (multiCheck && Native::System().apiLevel >= 18) {
        Native::LoadImage::MultiFromGallery(this, [this, request](bool success, const QStringList& paths) {
            OnImagePickedMulti(request, success, paths);
        });
    } else {
        Native::System().gallery->Pick(Gallery::Choice::One,
                                       WhileAlive(this, [this, request](const QStringList& paths) {
                                           // Keeps at most one path, so this answer can never
                                           // start the chain for several files.
                                           OnImagePickedMulti(request, !paths.isEmpty(), paths.mid(0, 1));
                                       }));
    }
}

void ImageEditor::OnImagePicked(const Request& request, const QImage& texture) {
    LoadBar::Stop(PleaseWait());
    if (texture.isNull()) {
        LogFailedImgPick();
        return;
    }
    // The symbol is made only here, after the picture has proved readable.
    ChangeImage(Made(request), texture);
}

// Sorts a pick by its size: several files start the chain, a single one is decoded and goes on as
// a camera picture does, and anything else shows the failure message.
void ImageEditor::OnImagePickedMulti(const Request& request, bool success, const QStringList& paths) {
    if (success && !paths.isEmpty()) {
        LoadBar::Run(PleaseWait());
    }
    if (success && paths.size() > 1) {
        // The chain gets a request of its own with the same generation. Its symbol is the parent
        // of the new ones, made now if need be, and its callback stops the busy bar before it
        // passes the answer on to the original request.
        const Request chain{.symbol = Made(request).symbol,
                            .callback =
                                [this, request](bool written) {
                                    LoadBar::Stop();
                                    Answer(request, written);
                                },
                            .generation = request.generation};
        MultiSetter(chain, paths, 0);
        return;
    }
    if (paths.size() == 1 && QFileInfo(paths.first()).isFile()) {
        Async::Promptly(
            this, Async::Lane::Urgent, [path = paths.first()] { return ReadUpright(path); },
            [this, request](const Decoded& decoded) { OnImagePicked(request, decoded.picture); });
        return;
    }
    LoadBar::Stop(PleaseWait());
    LogFailedImgPick();
}

// Handles the file at `index` and calls itself for the next: three paths run as 0, 1 and 2, and
// the call with 3 answers true. Skipped files do not change that answer.
void ImageEditor::MultiSetter(const Request& request, QStringList paths, int index) {
    if (!IsCurrent(request)) {
        // As the chain's end does: its lines go with it.
        LoadBar::Stop();
        return;
    }
    if (index >= paths.size()) {
        Answer(request, true);
        return;
    }
    const QString path = paths.at(index);
    // Holds copies of the request and the list, since it runs long after this call has returned.
    const auto next = [this, request, paths, index] { MultiSetter(request, paths, index + 1); };
    // One file a frame, each read and decoded away from it, so that a long pick never holds the screen.
    CommonManager::Schedule(this, [this, request, path, next] {
        LoadBar::LogOperation(
            QString("%1: %2").arg(Lang::Get("loading", Lang::CaseType::Firstletter), QFileInfo(path).fileName()));
        Async::Promptly(
            this, Async::Lane::Urgent, [path] { return ReadUpright(path); },
            [this, request, next](const Decoded& decoded) {
                // Looked up again for each file, because the parent can vanish while a file is
                // being decoded.
                const PictogramPtr parent = Data::GetPictogram(request.symbol);
                if (!IsCurrent(request) || !parent) {
                    // Needed here as well as in the chain's callback, which Answer does not run
                    // for a request that is no longer current.
                    LoadBar::Stop();
                    Answer(request, false);
                    return;
                }
                // A file that is gone or is no picture makes no symbol.
                if (decoded.picture.isNull()) {
                    Log::Info("Skipped a picked file that is no picture: " + decoded.path);
                    next();
                    return;
                }
                const PictogramPtr child = Data::GetPictogram(Data::AddPictogram(parent->id));
                if (!child) {
                    next();
                    return;
                }
                // Only the last suffix goes: "red.car.png" names the symbol "red.car".
                child->SetName(QFileInfo(decoded.path).completeBaseName());
                // The chain goes on whatever became of the file; it ends itself when it is no longer current.
                ImageSetter(
                    child, decoded.picture, std::nullopt, [next](bool /*written*/) { next(); }, std::nullopt);
            });
    });
}

void ImageEditor::LogFailedImgPick() {
    LoadBar::Stop(PleaseWait());
    Information::Create(Lang::Get("information"), Lang::Get("pickImgFailed"), {}, InfoType::Info);
}

void ImageEditor::SetImageFromBytes(const PictogramPtr& symbol, BoolMethod callback, const QByteArray& bytes) {
    ImageEditor& self = *Instance();
    const Request request = self.MakeRequest(symbol, std::move(callback));
    // Empty input is answered at once, without starting a decode.
    if (bytes.isEmpty()) {
        Log::Info("Brak bajtów");
        self.Answer(request, false);
        return;
    }
    self.DecodeAndSet(request, bytes);
}

void ImageEditor::DecodeAndSet(const Request& request, const QByteArray& bytes) {
    Async::Promptly(
        this, Async::Lane::Urgent, [bytes] { return ReadRaster(bytes); },
        [this, request](const QImage& texture) {
            if (texture.isNull()) {
                Log::Info("The bytes for a symbol's picture are no picture");
                Answer(request, false);
                return;
            }
            ChangeImage(request, texture);
        });
}

// The request holds an id and not the symbol, so a symbol deleted in the meantime shows up here as
// null and is answered with false. A request that is no longer current ends before that, without
// an answer.
void ImageEditor::ChangeImage(const Request& request, const QImage& texture, const std::optional<QString>& name) {
    const PictogramPtr symbol = Data::GetPictogram(request.symbol);
    if (!IsCurrent(request)) {
        return;
    }
    if (!symbol || texture.isNull()) {
        Answer(request, false);
        return;
    }
    ImageSetter(
        symbol, texture, name, [this, request](bool written) { Answer(request, written); }, std::nullopt);
}

void ImageEditor::SetImage(const PictogramPtr& symbol, QImage texture, VoidMethod callback,
                           std::optional<QString> orgImgPath) {
    // The symbol becomes the latest request's; its callback is not one that answers a request.
    ImageEditor& self = *Instance();
    // Stored without a callback, so a later DismissImage has nobody to answer.
    self.latest_ = {.symbol = symbol ? symbol->id : kNoSymbol, .generation = self.generation_};
    BoolMethod written;
    if (callback) {
        // The caller hears that the attempt is over, not whether it succeeded.
        written = [callback = std::move(callback)](bool /*written*/) { callback(); };
    }
    ImageSetter(symbol, std::move(texture), std::nullopt, std::move(written), orgImgPath);
}

void ImageEditor::SetCatalogue(int /*containerId*/, const VoidMethod& /*action*/) {}

void ImageEditor::Clear() {
    ImageEditor& self = *Instance();
    // Raised before the composer closes, so whatever the closing sets off already meets the new
    // generation.
    ++self.generation_;
    self.latest_ = {.symbol = kNoSymbol};
    PictogramComposer::Close();
}

void ImageEditor::SetImageFromCamera(BoolMethod callback) {
    // Uses the symbol of the latest request, which MakeRequest then replaces with a new request
    // for the same symbol.
    SetImageFromCamera(Data::GetPictogram(Instance()->latest_.symbol), std::move(callback));
}

void ImageEditor::SetImageFromGallery(BoolMethod callback) {
    SetImageFromGallery(Data::GetPictogram(Instance()->latest_.symbol), std::move(callback), true);
}

void ImageEditor::ScaleAndSet(const QImage& texture) {
    // The picture is passed on at the size it has, and without a name.
    ChangeImage(latest_, texture);
}

void ImageEditor::DismissImage() {
    // The callback runs once at most, so dismissing a request that was already answered does
    // nothing.
    Answer(latest_, false);
}

}  // namespace ovra
