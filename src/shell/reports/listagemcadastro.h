#pragma once
// The listing of a registry's search result: the standard listing with the
// installation's firm name and footer line, one column header and detail
// line per row, and "Total:" with the row count at the end.
#include "platform/dataset/recordset.h"
#include "platform/report/bandedreport.h"

#include <QList>
#include <QString>
#include <memory>

namespace lavrix::shell {

struct ColunaListagem {
    QString titulo;
    QString campo;
    qreal largura = 30; // mm
};

std::unique_ptr<report::BandedReport> listagemCadastro(const QString& titulo, const QList<ColunaListagem>& colunas,
                                                       std::shared_ptr<report::DataSource> dados);
// The same over the rows of a record set as they stand (its columns by the
// fields the listing names).
std::unique_ptr<report::BandedReport> listagemCadastro(const QString& titulo, const QList<ColunaListagem>& colunas,
                                                       const db::RecordSet& lista);

} // namespace lavrix::shell
