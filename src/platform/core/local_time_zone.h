#pragma once

namespace pos {

// Has the C library read the system's time zone once for the whole run. Unless TZ names a zone,
// it looks at the system's zone file again on every local-time conversion, under one lock that
// every thread shares: replies read on several threads waited there for each local date-time.
// Where TZ is unset and the system has a zone file, TZ is pointed at that file, which is the same
// zone; a change of the system's zone is then followed from the next start. A TZ already set is
// kept. Call it first in main: the environment may not change while other threads read it.
void readLocalTimeZoneOnce();

} // namespace pos
