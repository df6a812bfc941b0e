#include "app/core/functions/number_input.h"

#include "app/models/reading/text_numbers.h"

namespace pos {
namespace {

// The Arabic-Indic and the Persian digits as Western ones, and the Arabic decimal separator as a
// point; any other character is kept, for the number reader to refuse.
QString westernDigits(const QString& text) {
    QString western;
    western.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'\u0660' && u <= u'\u0669')
            western.append(QChar(u'0' + (u - u'\u0660')));
        else if (u >= u'\u06F0' && u <= u'\u06F9')
            western.append(QChar(u'0' + (u - u'\u06F0')));
        else if (u == u'\u066B')
            western.append(QLatin1Char('.'));
        else
            western.append(c);
    }
    return western;
}

} // namespace

std::optional<Number> readNumberInput(const QString& text, NumberKind kind) {
    const QString western = westernDigits(text);
    // The reader takes exponents ("1e3"), which nobody types into a price on purpose.
    if (western.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return std::nullopt;
    const std::string utf8 = western.toStdString();
    if (kind == NumberKind::whole) {
        if (const auto integer = reading::parseInteger(utf8))
            return Number(*integer);
        return std::nullopt;
    }
    return reading::parseNumber(utf8);
}

QString numberInputError() {
    return QStringLiteral("ادخل رقم صحيح");
}

} // namespace pos
