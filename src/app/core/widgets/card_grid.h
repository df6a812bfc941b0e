#pragma once

#include <QFrame>
#include <QLayout>
#include <QString>
#include <functional>
#include <vector>

class QGridLayout;
class QMenu;
class QToolButton;

namespace pos {

class SwitchButton;

// A line of a card: a grey caption (may be empty) followed by the text.
struct CardLine {
    QString caption{};
    QString text{};
};

struct CardAction {
    QString caption;
    std::function<void()> onChosen;
};

struct InfoCardOptions {
    // The Material icon in the round green badge at the start.
    QString icon{};
    // The first line is the card's title; the rest follow in the smaller type.
    std::vector<CardLine> lines{};
    // Shown before the menu button when given; the card takes it over.
    SwitchButton* toggle = nullptr;
    // The entries of the menu button at the end.
    std::vector<CardAction> actions{};
};

// One record of a back-office list: a badge, its lines, an optional switch and a menu of what
// can be done with it. Lines too long for the card go on over more lines.
class InfoCard : public QFrame {
    Q_OBJECT
public:
    explicit InfoCard(InfoCardOptions options, QWidget* parent = nullptr);

    // The lines as shown, caption and text together.
    const QStringList& lines() const { return lines_; }
    QToolButton* menuButton() const { return menuButton_; }
    QMenu* menu() const;
    SwitchButton* toggle() const { return toggle_; }

    // A card too narrow for its lines beside its buttons shows them above the buttons.
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }

private:
    void place();

    QStringList lines_;
    QWidget* badge_;
    // The first line, beside the buttons; the others under it, over the card's whole width.
    QWidget* title_;
    QWidget* text_;
    QToolButton* menuButton_;
    SwitchButton* toggle_;
    QGridLayout* grid_;
    bool compact_ = false;
};

// Lays cards out in three equal columns, row after row in reading order; each card is four times
// as wide as high, or higher when its content needs more.
class CardGridLayout : public QLayout {
public:
    explicit CardGridLayout(QWidget* parent = nullptr);
    ~CardGridLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override;

    static constexpr int kColumns = 3;

private:
    int arrange(const QRect& rect, bool place) const;

    std::vector<QLayoutItem*> items_;
};

// The scrolling grid of a back-office list. setCards() replaces every card at once.
class CardGrid : public QWidget {
    Q_OBJECT
public:
    explicit CardGrid(QWidget* parent = nullptr);

    void setCards(const std::vector<QWidget*>& cards);
    // The cards shown, in reading order.
    QList<InfoCard*> cards() const;

private:
    QWidget* body_;
    CardGridLayout* layout_;
};

} // namespace pos
