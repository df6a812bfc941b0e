#pragma once

#include "support/ui/screen_world.h"
#include "support/ui/screenshots.h"
#include "support/ui/table_cells.h"

// What the transaction screens' tests share.
namespace transaction_screens {

using pos::test::ScreenWorld;

// The table helpers the module screens share.
using pos::test::cellParts;
using pos::test::clickCellPart;
using pos::test::rowTexts;
using pos::test::screenshotIfAsked;

} // namespace transaction_screens
