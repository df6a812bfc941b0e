#include "app/core/constants/styles.h"

#include <QGuiApplication>
#include <cstdlib>
#include <utility>
#include <vector>

namespace pos {

namespace {

struct BundledFace {
    QString family;
    int weight;
    std::function<void()> registerFace;
};

std::vector<BundledFace>& bundledFaces() {
    static std::vector<BundledFace> faces;
    return faces;
}

} // namespace

void addBundledFace(const QString& family, int weight, std::function<void()> registerFace) {
    bundledFaces().push_back({family, weight, std::move(registerFace)});
}

QFont::Weight bundledWeight(const QString& family, QFont::Weight wanted) {
    BundledFace* best = nullptr;
    const auto nearer = [wanted](int weight, int than) {
        const int distance = std::abs(weight - int(wanted));
        const int other = std::abs(than - int(wanted));
        return distance < other ||
               (distance == other && (wanted >= QFont::Medium) == (weight > than));
    };
    for (BundledFace& face : bundledFaces()) {
        if (face.family.compare(family, Qt::CaseInsensitive) == 0 &&
            (!best || nearer(face.weight, best->weight)))
            best = &face;
    }
    if (!best)
        return wanted;
    if (best->registerFace)
        std::exchange(best->registerFace, {})();
    return QFont::Weight(best->weight);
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
