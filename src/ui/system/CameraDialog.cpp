#include "ui/system/CameraDialog.h"

#include "platform/Log.h"
#include "settings/TextTranslationModule.h"
#include "ui/dialogs/Information.h"

namespace ovra {

void CameraDialog::Create(Camera& camera, Texture2DMethod answer) {
    CameraDialog* dialog = new Shielded<CameraDialog>(TextTranslationModule::GetWord("Aparat"_pl));
    dialog->stream_ = camera.Start([dialog](const QImage& frame) { dialog->Show(frame); },
                                   [dialog](const QString& error) { dialog->Fail(error); });
    if (!dialog->stream_) {
        // The message is the whole answer: the caller gets none, so it does not add that nothing came.
        dialog->Close();
        Information::Create("Aparat"_pl, "Nie znaleziono aparatu. Podłącz kamerę albo wybierz zdjęcie z galerii."_pl);
        return;
    }
    dialog->answer_ = std::move(answer);
    dialog->Open("Ovra/Ui/system/Viewfinder.qml");
    dialog->TakeBackSlot([dialog] { dialog->Cancel(); });
}

void CameraDialog::Show(const QImage& frame) {
    frame_ = frame;
    emit frameChanged();
}

void CameraDialog::Fail(const QString& error) {
    if (!IsOpen()) {
        return;
    }
    Log::Warning("Camera: " + error);
    // As with no camera: the warning says what happened, and the caller gets no answer.
    Finish({}, Closing::Quietly);
    Information::Create("Aparat"_pl, "Nie można uruchomić aparatu. Być może używa go inny program."_pl, {},
                        InfoType::Warning);
}

void CameraDialog::Answer(const QImage& photo) {
    Finish([this, photo] { answer_(photo); }, Closing::WithSound);
}

}  // namespace ovra
