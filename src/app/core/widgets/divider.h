#pragma once

class QFrame;

namespace pos {

// The thin light-grey line between the parts of a card or the rows of a list.
QFrame* divider();

} // namespace pos
