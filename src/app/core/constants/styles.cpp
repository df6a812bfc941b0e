#include "app/core/constants/styles.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <cstdlib>
#include <optional>

namespace pos {

namespace {

QStringList& bundledFamilies() {
    static QStringList families;
    return families;
}

} // namespace

void addBundledFamily(const QString& family) {
    if (!bundledFamilies().contains(family, Qt::CaseInsensitive))
        bundledFamilies().append(family);
}

QFont::Weight bundledWeight(const QString& family, QFont::Weight wanted) {
    if (!bundledFamilies().contains(family, Qt::CaseInsensitive))
        return wanted;
    std::optional<int> best;
    const auto nearer = [wanted](int weight, int than) {
        const int distance = std::abs(weight - int(wanted));
        const int other = std::abs(than - int(wanted));
        return distance < other ||
               (distance == other && (wanted >= QFont::Medium) == (weight > than));
    };
    for (const QString& style : QFontDatabase::styles(family)) {
        const int weight = QFontDatabase::weight(family, style);
        if (weight >= 0 && (!best || nearer(weight, *best)))
            best = weight;
    }
    return best ? QFont::Weight(*best) : wanted;
}

QFont TextStyle::font() const {
    return font(QGuiApplication::font());
}

QFont TextStyle::font(QFont base) const {
    base.setPointSizeF(size);
    base.setWeight(bundledWeight(base.family(), weight));
    return base;
}

} // namespace pos
