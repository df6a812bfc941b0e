#include "platform/core/document/document_font.h"

#include "platform/core/document/print_service.h"
#include "platform/core/resource_bytes.h"

#include <QFontDatabase>
#include <QImage>

// The font lives in pos_core's resources, which a static library registers only by name.
static void registerDocumentResources() {
    Q_INIT_RESOURCE(core_assets);
}

namespace pos::document {

QString documentFontFamily() {
    static const QString family = [] {
        registerDocumentResources();
        const int id = QFontDatabase::addApplicationFontFromData(resourceBytes(documentFontFile()));
        return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

QString documentFontFile() {
    return QStringLiteral(":/fonts/Cairo_400Regular.ttf");
}

QFont documentFont(qreal size) {
    const QString family = documentFontFamily();
    if (family.isEmpty())
        throw PrintError("the document font " + documentFontFile().toStdString() +
                         " could not be registered");
    QFont font(family);
    font.setWeight(QFont::Normal);
    font.setPointSizeF(size);
    // Outlines as designed, so that a text breaks the same on paper, on screen and in a PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    // The texts are Arabic and Latin, which the font covers; merging would embed a second font
    // in every document only to draw nothing for the invisible direction isolates.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

const QPaintDevice& measuringDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        constexpr double inchesPerMetre = 1 / 0.0254;
        image.setDotsPerMeterX(qRound(72 * inchesPerMetre));
        image.setDotsPerMeterY(qRound(72 * inchesPerMetre));
        return image;
    }();
    return device;
}

} // namespace pos::document
