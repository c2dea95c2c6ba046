/*
 * Lists voices and speaks by running the espeak-ng program anew for each request, with Run passing
 * the outcome to a callback. ListVoices also fills the table of codes that Speak looks a voice up
 * in, so a voice is asked for by its exact code only once the list has been read. A new utterance
 * stops the one before it.
 */
#include "platform/desktop/sound/EspeakSpeech.h"

#include <QLocale>

namespace ovra {
namespace {

constexpr int kFullAmplitude = 100;

}  // namespace

EspeakSpeech::~EspeakSpeech() {
    for (QProcess* process : findChildren<QProcess*>()) {
        // Cut off first, so that the wait below cannot call back into an object that is being
        // destroyed.
        process->disconnect(this);
        process->kill();
        process->waitForFinished();
    }
}

void EspeakSpeech::ListVoices() {
    Run({"--voices"}, [this](QProcess& process, bool /*succeeded*/) {
        QList<Voice> voices;
        const QString table = process.isOpen() ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
        // Under a heading, each line has a priority, a language code, a gender, a name and more.
        for (const QString& line : table.split(u'\n').mid(1)) {
            QStringList cells = line.split(u' ', Qt::SkipEmptyParts);
            // A line "5 pl --/M Polish" gives the name "Polish", the culture "pl-PL" and the code
            // "pl". QLocale turns a code it does not know into C, which drops the line.
            if (cells.size() > 3 && QLocale(cells[1]).language() != QLocale::C) {
                voices.append({cells[3].replace(u'_', u' ').trimmed(), QLocale(cells[1]).name().replace(u'_', u'-')});
                codes_.insert(voices.last().name, cells[1]);
            }
        }
        emit listed(voices);
    });
}

void EspeakSpeech::Speak(const SpeechRequest& request) {
    Stop();
    // A voice missing from the table is asked for by language alone: "pl-PL" becomes "pl".
    const QStringList arguments{"-v",     codes_.value(request.voice.name, request.voice.culture.section(u'-', 0, 0)),
                                "-s",     QString::number(qRound(SpeechEngine::kWordsPerMinute * request.rate)),
                                "-a",     QString::number(qRound(kFullAmplitude * request.volume)),
                                "--stdin"};
    const int id = request.id;
    QProcess* process = Run(arguments, [this, id](QProcess& /*process*/, bool succeeded) {
        succeeded ? emit completed(id) : emit failed(id);
    });
    // The text goes through the pipe, where it cannot be taken for an option.
    connect(process, &QProcess::started, this, [this, process, request] {
        process->write(request.text.toUtf8());
        process->closeWriteChannel();
        emit started(request.id);
    });
    speaking_ = process;
}

void EspeakSpeech::Stop() {
    if (QProcess* process = std::exchange(speaking_, nullptr)) {
        // A stopped utterance thus reports neither completion nor failure, while the process keeps
        // its own connection to deleteLater and still frees itself.
        process->disconnect(this);
        process->kill();
    }
}

QProcess* EspeakSpeech::Run(const QStringList& arguments, const std::function<void(QProcess&, bool)>& onEnd) {
    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::finished, this, [process, onEnd](int code, QProcess::ExitStatus status) {
        onEnd(*process, code == 0 && status == QProcess::NormalExit);
    });
    connect(process, &QProcess::errorOccurred, this, [process, onEnd](QProcess::ProcessError error) {
        // No finished signal follows a failed start, so the process is freed and reported here. A
        // crash does emit finished, and handling it here too would call onEnd twice.
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
            onEnd(*process, false);
        }
    });
    process->start("espeak-ng", arguments);
    return process;
}

}  // namespace ovra
