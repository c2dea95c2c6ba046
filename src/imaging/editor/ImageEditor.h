#pragma once

#include <optional>

#include <QObject>

#include "data/symbols/Pictogram.h"
#include "framework/scene/Callbacks.h"
#include "framework/scene/SefuBehaviour.h"
#include "platform/Published.h"

namespace ovra {

/// The one way a symbol gets a picture of its own: from the camera, from the gallery (one file, or several that
/// become the symbol's children), from the picture composer, from encoded bytes, or handed over ready.
///
/// Every request keeps its own symbol and callback, so that a pick made while the composer is open leaves the
/// composer's answer where it was. A callback comes at most once: true once the picture is written, false when
/// nothing was set. A cancelled or failed pick says so and calls nothing, leaving the symbol as it was.
class ImageEditor : public SefuBehaviour, public Published<ImageEditor> {
    Q_OBJECT

public:
    class ImageSetter;

    /// Opens the composer on the symbol's picture, or on a blank sheet of that size when it has none; the accepted
    /// picture and name become the symbol's. False when the composer was cancelled or left without a change.
    static void SetImageFromComposer(const PictogramPtr& symbol, BoolMethod callback, int width, int height);
    static void SetImageFromCamera(const PictogramPtr& symbol, BoolMethod callback);
    /// With `multiCheck`, where the system can pick several, each picked file becomes a child symbol named after the
    /// file; the symbol itself gets no picture then.
    static void SetImageFromGallery(const PictogramPtr& symbol, BoolMethod callback, bool multiCheck);
    /// Makes the symbol that a picture is for, and answers its id.
    using SymbolMaker = std::function<int()>;
    /// The same for a symbol that is to exist only once a picture has come for it: `make` makes it then, once. A pick
    /// that is cancelled or brings none makes none.
    static void SetNewSymbolFromCamera(SymbolMaker make, BoolMethod callback);
    static void SetNewSymbolFromGallery(SymbolMaker make, BoolMethod callback, bool multiCheck);
    /// False when there are no bytes or they are no picture.
    static void SetImageFromBytes(const PictogramPtr& symbol, BoolMethod callback, const QByteArray& bytes);
    /// `orgImgPath` names an unpacked package's file that the picture was decoded from; it is moved into place when
    /// it has a level's size.
    static void SetImage(const PictogramPtr& symbol, QImage texture, VoidMethod callback = {},
                         std::optional<QString> orgImgPath = std::nullopt);
    /// A folder import that nothing offers: it does nothing and never calls `action`.
    static void SetCatalogue(int containerId, const VoidMethod& action);
    /// Forgets the requests under way, whose callbacks then never come, and closes the composer.
    static void Clear();

    // The same for the symbol and callback of the latest request, which these forms keep. The gallery form picks
    // several where the system can.
    static void SetImageFromCamera(BoolMethod callback);
    static void SetImageFromGallery(BoolMethod callback);
    /// Writes `texture` for the latest request, as a picked picture is.
    void ScaleAndSet(const QImage& texture);
    /// Answers the latest request with false; a picture that still comes for it is written without an answer.
    void DismissImage();

private:
    struct Request {
        int symbol = 0;
        /// Answers once, whoever calls it.
        BoolMethod callback;
        /// Ends with `Clear`.
        int generation = 0;
        /// For a symbol that is made only once a picture has come.
        SymbolMaker make;
    };

    /// Also the latest request from now on.
    [[nodiscard]] Request MakeRequest(const PictogramPtr& symbol, BoolMethod callback);
    [[nodiscard]] bool IsCurrent(const Request& request) const { return request.generation == generation_; }
    /// The request with its symbol, made now when it is one that waits for a picture.
    [[nodiscard]] Request Made(Request request);
    void Answer(const Request& request, bool written) const;

    void OpenComposer(const Request& request, const QString& name, const QImage& texture, QSize blank,
                      bool copy = true);
    void Pick(Request request, bool fromCamera, bool multiCheck);
    void OnImagePicked(const Request& request, const QImage& texture);
    void OnImagePickedMulti(const Request& request, bool success, const QStringList& paths);
    void MultiSetter(const Request& request, QStringList paths, int index);
    void LogFailedImgPick();
    void ChangeImage(const Request& request, const QImage& texture, const std::optional<QString>& name = {});
    void DecodeAndSet(const Request& request, const QByteArray& bytes);

    int generation_ = 0;
    /// The latest request, until `Clear`.
    Request latest_;
};

}  // namespace ovra
