#pragma once

class QWidget;

namespace pos {
class Overlay;
}

// Shows any content as a white dialog with rounded corners. Returns at once; the dialog closes on
// a tap outside or when its content closes it (pos::Overlay::containing(widget)->close()).
// nullptr when no main window is up.
pos::Overlay* showDefaultAlert(QWidget* content);
