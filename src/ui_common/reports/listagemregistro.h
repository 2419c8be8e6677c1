#pragma once
// The registry listings: the firm's standard page (name, title, address
// line, date and page), one column header, one detail line per row and,
// when asked, "Total:" with the number of rows.
#include "platform/dataset/recordset.h"
#include "platform/report/bandedreport.h"
#include "platform/report/datasource.h"

#include <QList>
#include <QString>
#include <memory>

class QTableView;

namespace lavrix::ui_common {

// One column: caption, field, position and width in millimetres, alignment
// and display mask (report notation).
struct ColunaListagem {
    QString titulo;
    QString campo;
    qreal x = 0;
    qreal largura = 30;
    bool direita = false;
    QString mascara = {};
};

std::unique_ptr<report::BandedReport> MontaListagem(std::shared_ptr<report::DataSource> dados, const QString& titulo,
                                                    const QList<ColunaListagem>& colunas, bool total = true);
// The rows of a record set as they stand (raw values of the fields named).
std::shared_ptr<report::TableData> LinhasDoRegistro(const db::RecordSet& rs, const QStringList& campos);
// The listing of what a grid shows: its visible columns, in their order,
// with their captions and texts as shown, across the page in proportion to
// their widths.
std::unique_ptr<report::BandedReport> ListagemDaGrade(const QTableView& grade, const QString& titulo);

} // namespace lavrix::ui_common
