#pragma once

class MyApp;

namespace pos {

// With POS_REPORT_FIRST_PAINT set, prints one line once the main window has first been painted:
// "painted sign-in" when it shows the sign-in form, "painted other" otherwise. Start-up is timed
// from outside on the program itself this way; without the variable nothing is watched.
void reportFirstPaintWhenAsked(MyApp& window);

} // namespace pos
