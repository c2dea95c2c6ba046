#include "TextFit.h"

#include <cmath>

#include <QHash>
#include <QTextLayout>

namespace ovra {
namespace {

struct Question {
    QString text;
    QString family;
    bool bold;
    qreal width;
    qreal height;
    int maximum;
    int minimum;
    qreal lineHeight;

    bool operator==(const Question&) const = default;
};

size_t qHash(const Question& question, size_t seed = 0) {
    return qHashMulti(seed, question.text, question.family, question.bold, question.width, question.height,
                      question.maximum, question.minimum, question.lineHeight);
}

struct Answer {
    int pixelSize;
    qreal padding;
};

/// Enough for every name of several full grids; the answers are dropped all at once when it is reached.
constexpr qsizetype kKept = 4096;

QHash<Question, Answer>& Answers() {
    static QHash<Question, Answer> answers;
    return answers;
}

struct Trial {
    bool fits;
    /// The height of a line at this size.
    qreal lineHeight;
};

/// The text laid out at `pixelSize`, measured as `Text` measures it: the widest line's natural width against the
/// width, and the lines' united rectangles, each line `lineHeight` times its height below the last, against the
/// height.
Trial Lay(QTextLayout& layout, const Question& question, int pixelSize) {
    QFont font(question.family);
    font.setBold(question.bold);
    font.setPixelSize(pixelSize);
    layout.setFont(font);
    layout.beginLayout();
    QRectF united;
    qreal top = 0;
    qreal first = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(question.width);
        line.setPosition(QPointF(line.position().x(), top));
        if (line.lineNumber() == 0) {
            first = line.height();
        }
        top += line.height() * question.lineHeight;
        united = united.united(line.naturalTextRect());
    }
    layout.endLayout();
    return {united.width() <= question.width && united.height() <= question.height, first};
}

/// Of lines closer than their height, `Text` counts the part of a line that overlaps the next one in whole pixels;
/// when it shrinks a text to fit, it counts that part at the size it started from, which makes the text's height
/// greater by the difference and sets a vertically centred text higher by half of it.
qreal Padding(const Question& question, qreal largestLine, qreal fittedLine) {
    if (question.lineHeight >= 1) {
        return 0;
    }
    const qreal overlap = 1 - question.lineHeight;
    return std::floor(overlap * largestLine) - std::floor(overlap * fittedLine);
}

Answer Search(const Question& question) {
    QString text = question.text;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    // The steps of `Text`: the largest size first, then halving the sizes still in question, the smallest of them
    // tried last.
    int large = question.maximum;
    int small = std::min(question.minimum, large);
    int size = large;
    const Trial largest = Lay(layout, question, size);
    Trial trial = largest;
    const auto found = [&] { return Answer{size, Padding(question, largest.lineHeight, trial.lineHeight)}; };
    for (;;) {
        if (small == large) {
            return found();
        }
        if (!trial.fits) {
            large = size - 1;
            if (small > large) {
                return found();
            }
            size = (small + large) / 2;
        } else {
            small = size;
            if (small == large) {
                return found();
            }
            size = (small + large + 1) / 2;
        }
        trial = Lay(layout, question, size);
    }
}

Answer Fit(const Question& question) {
    QHash<Question, Answer>& answers = Answers();
    if (const auto known = answers.constFind(question); known != answers.cend()) {
        return *known;
    }
    if (answers.size() >= kKept) {
        answers.clear();
    }
    const Answer answer = Search(question);
    answers.insert(question, answer);
    return answer;
}

}  // namespace

int TextFit::PixelSize(const QString& text, const QString& family, bool bold, qreal width, qreal height, int maximum,
                       int minimum, qreal lineHeight) {
    return Fit({text, family, bold, width, height, maximum, minimum, lineHeight}).pixelSize;
}

qreal TextFit::BottomPadding(const QString& text, const QString& family, bool bold, qreal width, qreal height,
                             int maximum, int minimum, qreal lineHeight) {
    return Fit({text, family, bold, width, height, maximum, minimum, lineHeight}).padding;
}

qsizetype TextFit::Kept() {
    return Answers().size();
}

}  // namespace ovra
