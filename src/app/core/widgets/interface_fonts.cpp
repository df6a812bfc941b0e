#include "app/core/widgets/interface_fonts.h"

#include "app/core/constants/styles.h"
#include "platform/core/document/document_font.h"
#include "platform/core/resource_bytes.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QtEndian>
#include <cstring>

// The resources live in a static library; naming them keeps the linker from dropping them.
static void initUiResources() {
    Q_INIT_RESOURCE(ui_assets);
}

namespace pos {
namespace {

QString iconFamily;

quint16 read16(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint16>(data.constData() + at);
}

// Where a TrueType table starts, or -1.
qsizetype tableOffset(const QByteArray& font, const char tag[4]) {
    if (font.size() < 12)
        return -1;
    const int tables = read16(font, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (record + 16 > font.size())
            return -1;
        if (std::memcmp(font.constData() + record, tag, 4) == 0) {
            const auto offset = qsizetype(qFromBigEndian<quint32>(font.constData() + record + 8));
            return offset < font.size() ? offset : -1;
        }
    }
    return -1;
}

// Some faces (Almarai's light, regular and extra-bold) ask to be measured by their typographic
// ascent and descent, which are tighter than their glyphs: the dots under a final "ي" and the tail
// of "ن" reach below the line, and every widget sized by the line clips them off. Their Windows
// metrics do cover the glyphs (the bold face is already measured by those), so the request is
// dropped for such a face before it is registered.
QByteArray measuredByItsGlyphs(QByteArray font) {
    const qsizetype head = tableOffset(font, "head");
    const qsizetype os2 = tableOffset(font, "OS/2");
    if (head < 0 || os2 < 0 || head + 44 > font.size() || os2 + 74 > font.size())
        return font;
    constexpr quint16 useTypoMetrics = 1 << 7;
    const quint16 selection = read16(font, os2 + 62);
    const auto yMin = qint16(read16(font, head + 38));
    const auto yMax = qint16(read16(font, head + 42));
    const auto typoAscender = qint16(read16(font, os2 + 68));
    const auto typoDescender = qint16(read16(font, os2 + 70));
    if ((selection & useTypoMetrics) && (typoAscender < yMax || typoDescender > yMin))
        qToBigEndian<quint16>(selection & ~useTypoMetrics, font.data() + os2 + 62);
    return font;
}

// The weight a face's file is named with ("Almarai_800ExtraBold.ttf"), or -1.
int namedWeight(const QString& path) {
    const QString name = path.section(QLatin1Char('/'), -1);
    const qsizetype at = name.indexOf(QLatin1Char('_'));
    if (at <= 0)
        return -1;
    qsizetype end = at + 1;
    while (end < name.size() && name[end].isDigit())
        ++end;
    bool ok = false;
    const int weight = name.mid(at + 1, end - at - 1).toInt(&ok);
    return ok && weight >= 100 && weight <= 900 ? weight : -1;
}

bool isIconFont(const QString& path) {
    return path.contains(QLatin1String("MaterialIcons"));
}

void registerFontFile(const QString& path) {
    // Read in place: only a face whose metrics change is copied.
    const QByteArray font = resourceBytes(path);
    int id = -1;
    if (!font.isEmpty()) {
        // The icons are drawn centred in their own squares, by the metrics they were made with.
        id = QFontDatabase::addApplicationFontFromData(
            isIconFont(path) ? font : measuredByItsGlyphs(font));
    }
    if (id < 0)
        qWarning("could not load the font %s", qPrintable(path));
    else if (isIconFont(path))
        iconFamily = QFontDatabase::applicationFontFamilies(id).value(0);
}

// The faces waiting to be registered, by file.
QStringList& pendingFaces() {
    static QStringList files;
    return files;
}

void registerPendingFace(const QString& path) {
    if (pendingFaces().removeOne(path))
        registerFontFile(path);
}

// Registers the faces still waiting once the first window has painted, so that they cost the
// first screen nothing and are in place before anything else shows.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint()
        : QObject(qApp) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, this, [this] {
                loadInterfaceFonts();
                deleteLater();
            });
        }
        return false;
    }

private:
    bool done_ = false;
};

} // namespace

void prepareInterfaceFonts() {
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    initUiResources();
    // Cairo Regular is the documents' font as well; pos_core registers it, once.
    const QString documentFamily = document::documentFontFamily();
    if (documentFamily.isEmpty())
        qWarning("could not load the font %s", qPrintable(document::documentFontFile()));
    else
        addBundledFace(documentFamily, namedWeight(document::documentFontFile()), {});
    QDirIterator it(QStringLiteral(":/fonts"));
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".ttf")))
            continue;
        if (path == document::documentFontFile())
            continue;
        const int weight = namedWeight(path);
        // The regular and bold faces are what a plain or emboldened font resolves to without
        // asking bundledWeight, and the icons draw from the start: those are registered now.
        if (isIconFont(path) || weight < 0 || weight == 400 || weight == 700) {
            registerFontFile(path);
        } else {
            pendingFaces().append(path);
        }
        if (weight >= 0 && !isIconFont(path))
            addBundledFace(path.section(QLatin1Char('/'), -1).section(QLatin1Char('_'), 0, 0),
                           weight, [path] { registerPendingFace(path); });
    }
    if (!pendingFaces().isEmpty() && qApp)
        new AfterFirstPaint;
}

void loadInterfaceFonts() {
    prepareInterfaceFonts();
    while (!pendingFaces().isEmpty())
        registerPendingFace(pendingFaces().constFirst());
}

QString labelFontFamily() {
    prepareInterfaceFonts();
    return QStringLiteral("Almarai");
}

QIcon materialIcon(const QString& name, const QColor& color, int size) {
    // Each icon is drawn once: Qt's pixmap cache keeps the sizes an icon is drawn at under the
    // icon's own key, so an icon drawn afresh for every screen left a few more pixmaps there at
    // every visit, megabytes over an evening.
    static QHash<QString, QIcon> drawn;
    const QString key = name + QLatin1Char('/') + color.name(QColor::HexArgb) + QLatin1Char('/') +
                        QString::number(size);
    if (const auto found = drawn.constFind(key); found != drawn.constEnd())
        return *found;
    prepareInterfaceFonts();
    // Drawn at twice the size so that the icon stays sharp on high-density screens.
    constexpr qreal scale = 2;
    QPixmap pixmap(QSize(size, size) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(iconFamily);
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(color);
    // Icon names are ligatures of the font, so they must be laid out left to right.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, name);
    painter.end();
    return *drawn.insert(key, QIcon(pixmap));
}

} // namespace pos
