#include "platform/ui/palette_sharing_style.h"

#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <vector>

namespace pos {
namespace {

constexpr std::size_t kMostSharedPalettes = 16;

// The first palette seen of those colours; past the table's size, a palette draws as its own.
QPalette sharedPalette(const QPalette& own) {
    static std::vector<QPalette> palettes;
    for (const QPalette& palette : palettes)
        if (palette == own)
            return palette;
    if (palettes.size() < kMostSharedPalettes)
        palettes.push_back(own);
    return own;
}

// Draws a copy of the option, which is of that kind, with the shared palette.
template <typename Option>
bool drawnShared(const QProxyStyle& style, QStyle::ComplexControl control,
                 const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) {
    const auto* own = qstyleoption_cast<const Option*>(option);
    if (!own)
        return false;
    Option shared(*own);
    shared.palette = sharedPalette(own->palette);
    style.QProxyStyle::drawComplexControl(control, &shared, painter, widget);
    return true;
}

} // namespace

void PaletteSharingStyle::drawComplexControl(ComplexControl control,
                                             const QStyleOptionComplex* option, QPainter* painter,
                                             const QWidget* widget) const {
    if (control == CC_ScrollBar &&
        drawnShared<QStyleOptionSlider>(*this, control, option, painter, widget))
        return;
    if (control == CC_ComboBox &&
        drawnShared<QStyleOptionComboBox>(*this, control, option, painter, widget))
        return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace pos
