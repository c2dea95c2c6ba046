#pragma once

#include "communication/sentence/SentenceController.h"
#include "support/platform/FakeSound.h"
#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {

/// A base of its own, so that the devices outlive the scene.
struct SentenceDevices {
    FakeSpeech speech;
    FakeSystem system;
};

/// The shell with speech that is ready, the sentence and what stands around it, but without the board.
class SentenceBench : public SentenceDevices, public ShellBench {
protected:
    void Build(Scene& built) override;
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] static SentenceController& Sentence() { return *SentenceController::Instance(); }
    [[nodiscard]] const QStringList& Spoken() const { return speech.spoken; }

    static void Say(const QList<int>& symbols);
    static void Type(const QString& word);

    /// Shows a QML file of the layer by itself. `file` is below the layer's folder, such as "sentence/SentenceBar".
    void Show(const QString& file, QSizeF size);
    void ShowBar();

    StageItem shown;
};

}  // namespace ovra::test
