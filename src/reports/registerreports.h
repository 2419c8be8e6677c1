#pragma once
// Registration of the case reports at the program's start: the report data
// module closes its report connection when the session ends.

namespace lavrix::reports {

void registerReports();

} // namespace lavrix::reports
