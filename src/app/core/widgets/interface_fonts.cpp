#include "app/core/widgets/interface_fonts.h"

#include "platform/core/document/document_font.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

// The resources live in a static library; naming them keeps the linker from dropping them.
static void initUiResources() {
    Q_INIT_RESOURCE(ui_assets);
}

namespace pos {
namespace {

QString iconFamily;

} // namespace

void loadInterfaceFonts() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    initUiResources();
    // Cairo Regular is the documents' font as well; pos_core registers it, once.
    if (document::documentFontFamily().isEmpty())
        qWarning("could not load the font %s", qPrintable(document::documentFontFile()));
    QDirIterator it(QStringLiteral(":/fonts"));
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".ttf")) && !path.endsWith(QLatin1String(".woff")))
            continue;
        if (path == document::documentFontFile())
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            qWarning("could not load the font %s", qPrintable(path));
        } else if (path.contains(QLatin1String("MaterialIcons"))) {
            iconFamily = QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
}

QString labelFontFamily() {
    loadInterfaceFonts();
    return QStringLiteral("Almarai");
}

QIcon materialIcon(const QString& name, const QColor& color, int size) {
    loadInterfaceFonts();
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
    return QIcon(pixmap);
}

} // namespace pos
