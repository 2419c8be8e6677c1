/*
 * Prepares the added reports one at a time and merges the results into a single document, adding
 * up their detail counts and moving their pages over unchanged.
 */
#include "platform/report/compositereport.h"

namespace lavrix::report {

Document CompositeReport::prepare()
{
    Document out;
    out.title = m_title;
    bool first = true;
    for (const std::unique_ptr<Report>& part : m_parts) {
        Document d = part->prepare();
        if (first) {
            out.pageSize = d.pageSize;
            out.orientation = d.orientation;
            out.duplex = d.duplex;
            out.duplexShortEdge = d.duplexShortEdge;
            first = false;
        }
        out.detailCount += d.detailCount;
        // One part that prints without data marks the whole document.
        out.printsWithoutData = out.printsWithoutData || d.printsWithoutData;
        for (Page& p : d.pages) out.pages.push_back(std::move(p));
    }
    return out;
}

} // namespace lavrix::report
