#pragma once
// Reports printed one after another as one document: the pages of each
// part, in order, under the first part's page size and orientation (parts
// of one layout, such as one print per business unit).
#include "platform/report/bandedreport.h"

#include <memory>
#include <vector>

namespace lavrix::report {

class CompositeReport : public Report {
public:
    explicit CompositeReport(QString title) : m_title(std::move(title)) {}
    void add(std::unique_ptr<Report> part) { m_parts.push_back(std::move(part)); }
    bool isEmpty() const { return m_parts.empty(); }

    Document prepare() override;
    QString title() const override { return m_title; }

private:
    QString m_title;
    std::vector<std::unique_ptr<Report>> m_parts;
};

} // namespace lavrix::report
