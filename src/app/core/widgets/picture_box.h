#pragma once

#include <QFrame>
#include <functional>
#include <optional>

namespace pos {

// The picture box of the catalogue's forms, 112 high with a thin grey border: the picture picked
// in the form, else the record's own picture from its address, else an upload icon with the size
// hint. A tap runs `onTap` (the form opens the image picker).
class PictureBox : public QFrame {
public:
    PictureBox(const std::optional<QString>& picked, const std::optional<QString>& address,
               std::function<void()> onTap, QWidget* parent = nullptr);

    static constexpr int kHeight = 112;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

} // namespace pos
