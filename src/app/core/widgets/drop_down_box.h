#pragma once

#include <QComboBox>

namespace pos {

// The kit's closed drop-down. Its text is placed by the glyphs' real extent over the whole box's
// height, not in the style's edit field, which is shorter than a line of the interface's faces:
// the dots under a final "ي" sat below the field and were cut off. It takes the wheel only while
// it has the focus, so that scrolling a panel over it scrolls the panel instead of changing the
// choice.
class DropDownBox : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownBox(QWidget* parent = nullptr);

    // Where the shown text is drawn, in the box's coordinates.
    QRectF textRect() const;
    // The text the closed box shows: the current item's, or the placeholder.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSize withWholeTexts(QSize hint) const;
};

} // namespace pos
