/*
 * Plans a tree of folders and picture files from the symbol tree, composes each picture, and
 * builds the text that describes the result. CreateDirsForPics walks depth first and reaches
 * symbols only through the functions it is given; its plan says which sources end up in which
 * target. PutImage then works on one decoded picture at a time and knows nothing of the plan.
 * FillDirToInfFile lists what is on disk, not what was planned, so it has to run after the files
 * are written. No state outlives a call.
 */
#include "imaging/export/SymbolPack.h"

#include <QDir>
#include <QHash>

namespace ovra::pack {
namespace {

/// File systems take 255 bytes a name; this leaves room for "folder " and ".jpg".
constexpr qsizetype kLongestName = 200;
constexpr int kOpaque = 255;

/// `value` / 255, truncated, for every value that two channels multiplied can give.
constexpr int Divide255(int value) {
    // A plain shift by 8 would turn full white, 255 * 255 = 65025, into 254; here 65025 + 1 + 254
    // = 65280 gives 255.
    return (value + 1 + (value >> 8)) >> 8;
}

QString Shortened(const QString& name) {
    QString kept = name;
    while (kept.toUtf8().size() > kLongestName) {
        // The limit is in UTF-8 bytes but the cut is in UTF-16 units, so a surrogate pair goes as
        // a whole. A name of 150 "ł", two bytes each, keeps 100.
        kept.chop(kept.size() >= 2 && kept.at(kept.size() - 1).isLowSurrogate() ? 2 : 1);
    }
    return kept;
}

class Walk {
public:
    Walk(const SymbolLookup& lookup, const PictureFiles& pictureFiles) : lookup_(lookup), pictureFiles_(pictureFiles) {}

    void Catalog(int catalogID, const QString& folder, QList<int>& ancestors) {
        const std::optional<SymbolInfo> catalog = lookup_(catalogID);
        if (!catalog) {
            return;
        }
        ancestors.append(catalogID);
        for (const int id : catalog->children) {
            // `ancestors` holds just the path down to this catalog, so a catalog reached by two
            // separate paths is walked under both.
            if (id < 0 || ancestors.contains(id)) {
                continue;
            }
            const std::optional<SymbolInfo> symbol = lookup_(id);
            if (!symbol) {
                continue;
            }
            const QString name = PackName(symbol->name, id);
            const QString target = folder.isEmpty() ? name : folder + '/' + name;
            if (symbol->children.isEmpty()) {
                Put(target, id, *symbol);
                continue;
            }
            // Sibling catalogs with the same pack name share one folder and their members merge in
            // it. Adding it before the recursion keeps parents ahead of their subfolders.
            if (!plan.folders.contains(target)) {
                plan.folders.append(target);
            }
            Put(target + "/folder " + name, id, *symbol);
            Catalog(id, target, ancestors);
        }
        ancestors.removeLast();
    }

    PackPlan plan;

private:
    void Put(const QString& path, int id, const SymbolInfo& symbol) {
        if (symbol.image.isEmpty()) {
            plan.withoutPicture.append(symbol.name);
            return;
        }
        const QString target = path + ".jpg";
        // A repeated target keeps its place in the list but takes the later symbol's sources, so
        // no path is planned twice. The same id met twice raises `visits` to 2 and leaves one
        // entry in `symbols`.
        if (const auto known = files_.constFind(target); known != files_.constEnd()) {
            PackFile& file = plan.files[*known];
            file.sources = pictureFiles_(symbol.image);
            ++file.visits;
            file.symbols.insert(id);
            return;
        }
        // Taken before the append, the size is the index of the new entry; indices stay valid as
        // the list grows.
        files_.insert(target, static_cast<int>(plan.files.size()));
        plan.files.append({.target = target, .sources = pictureFiles_(symbol.image), .symbols = {id}});
    }

    const SymbolLookup& lookup_;
    const PictureFiles& pictureFiles_;
    QHash<QString, int> files_;
};

}  // namespace

QString PackName(const QString& name, int id) {
    // Lower case makes "Kot" and "kot" one target. Shortening comes after the replacements because
    // " lub " lengthens the name.
    QString result = name.toLower();
    result.replace('\\', " lub ").replace('/', " lub ").remove('?').remove(QChar(0));
    result = Shortened(result);
    if (result.isEmpty() || result == "." || result == "..") {
        return QString::number(id);
    }
    return result;
}

PackPlan CreateDirsForPics(int rootID, const SymbolLookup& lookup, const PictureFiles& pictureFiles) {
    Walk walk(lookup, pictureFiles);
    QList<int> ancestors;
    walk.Catalog(rootID, {}, ancestors);
    return std::move(walk.plan);
}

QImage PutImage(const QImage& picture, const QImage& logo) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage mark = logo.convertToFormat(QImage::Format_ARGB32);
    const int width = result.width();
    const int height = result.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == kOpaque) {
                continue;
            }
            // White shows through by what alpha leaves: black at alpha 128 gives 127 * 255 =
            // 32385, which divides to 127.
            const int white = (kOpaque - alpha) * kOpaque;
            line[x] = qRgb(Divide255(alpha * qRed(pixel) + white), Divide255(alpha * qGreen(pixel) + white),
                           Divide255(alpha * qBlue(pixel) + white));
        }
        // Rows pair from the bottom up, so a logo as wide as the picture lines up with it whatever their heights.
        const int logoRow = mark.height() - (height - y);
        // With a logo 400 high, a picture 300 high starts at logo row 100, while one 500 high has
        // its first 100 rows left without a logo.
        if (logoRow < 0) {
            continue;
        }
        const auto* over = reinterpret_cast<const QRgb*>(mark.constScanLine(logoRow));
        for (int x = 0; x < std::min(mark.width(), width); ++x) {
            const int cover = qAlpha(over[x]);
            if (cover == 0) {
                continue;
            }
            const int kept = kOpaque - cover;
            const QRgb under = line[x];
            // `kept` and `cover` add up to 255, so each sum stays within 65025, the range
            // Divide255 is exact for. The pixel below is already opaque, so the logo's alpha alone
            // decides the mix.
            line[x] = qRgb(Divide255(kept * qRed(under) + cover * qRed(over[x])),
                           Divide255(kept * qGreen(under) + cover * qGreen(over[x])),
                           Divide255(kept * qBlue(under) + cover * qBlue(over[x])));
        }
    }
    return result.convertToFormat(QImage::Format_RGB32);
}

QString InformationHead(int uniqueSymbols, int files) {
    const QString side = QString::number(kPackSide);
    const QStringList pieces{
        QString("Ilość unikalnych symboli: %1").arg(uniqueSymbols),
        QString("Ilość elementów: %1").arg(files),
        QString("Rozmiar: %1x%1").arg(side),
        "Kolor: kolorowe",
        "Tło: białe",
        {},
        {},
        "Zawartość paczki:",
        {},
    };
    QString head;
    // Each piece brings its line break in front, as the listing does, so the empty last piece
    // leaves one blank line before the first listed name.
    for (const QString& piece : pieces) {
        head += '\n' + piece;
    }
    return head;
}

QString FillDirToInfFile(const QString& folder, int depth) {
    const QDir dir(folder);
    const QString indent(depth, '\t');
    QString listing;
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        listing += '\n' + indent + file;
    }
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        // No break is added after the subfolder's name, since its listing starts with one or is
        // empty: "dom" holding "kot.jpg" gives "\ndom\n\tkot.jpg".
        listing += '\n' + indent + sub + FillDirToInfFile(dir.filePath(sub), depth + 1);
    }
    return listing;
}

}  // namespace ovra::pack
