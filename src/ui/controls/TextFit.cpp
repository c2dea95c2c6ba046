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

/// A text laid out at one size in one width.
struct Laid {
    QString text;
    QString family;
    bool bold;
    qreal width;
    qreal lineHeight;
    int pixelSize;
    bool wrap = true;

    bool operator==(const Laid&) const = default;
};

size_t qHash(const Laid& laid, size_t seed = 0) {
    return qHashMulti(seed, laid.text, laid.family, laid.bold, laid.width, laid.lineHeight, laid.pixelSize, laid.wrap);
}

/// What `Text` measures of a text laid out: the widest line's natural width, the height of the lines' united
/// rectangles, each line `lineHeight` times its height below the last, and the height of a line.
struct Measure {
    qreal width;
    qreal height;
    qreal lineHeight;
};

/// A cell's room changes its height more often than its width (a folder's tab, a phrase's share of the room), so each
/// size of a name is measured once for all heights.
QHash<Laid, Measure>& Measures() {
    static QHash<Laid, Measure> measures;
    return measures;
}

Measure Lay(const Laid& laid) {
    QString text = laid.text;
    text.replace(u'\n', QChar::LineSeparator);
    QFont font(laid.family);
    font.setBold(laid.bold);
    font.setPixelSize(laid.pixelSize);
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(laid.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QRectF united;
    qreal top = 0;
    qreal first = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(laid.width);
        line.setPosition(QPointF(line.position().x(), top));
        if (line.lineNumber() == 0) {
            first = line.height();
        }
        top += line.height() * laid.lineHeight;
        united = united.united(line.naturalTextRect());
    }
    layout.endLayout();
    return {united.width(), united.height(), first};
}

struct Trial {
    bool fits;
    qreal lineHeight;
};

Trial Try(const Question& question, int pixelSize, bool wrap = true) {
    const Laid laid{question.text,       question.family, question.bold, question.width,
                    question.lineHeight, pixelSize,       wrap};
    QHash<Laid, Measure>& measures = Measures();
    auto known = measures.constFind(laid);
    if (known == measures.cend()) {
        if (measures.size() >= 4 * kKept) {
            measures.clear();
        }
        known = measures.insert(laid, Lay(laid));
    }
    return {known->width <= question.width && known->height <= question.height, known->lineHeight};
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
    // The steps of `Text`: the largest size first, then halving the sizes still in question, the smallest of them
    // tried last.
    int large = question.maximum;
    int small = std::min(question.minimum, large);
    int size = large;
    const Trial largest = Try(question, size);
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
        trial = Try(question, size);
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

int TextFit::LargestThatFits(const QString& text, const QString& family, bool bold, qreal width, qreal height,
                             const QList<int>& sizes, qreal lineHeight, bool wrap) {
    if (sizes.isEmpty()) {
        return 0;
    }
    // Bindings ask before the layouts have given the room: nothing is laid out for a size that is never shown.
    if (text.isEmpty() || width <= 0 || height <= 0) {
        return sizes.first();
    }
    const Question question{text, family, bold, width, height, sizes.first(), sizes.last(), lineHeight};
    for (const int size : sizes) {
        if (Try(question, size, wrap).fits) {
            return size;
        }
    }
    return sizes.last();
}

qsizetype TextFit::Kept() {
    return Answers().size();
}

}  // namespace ovra
