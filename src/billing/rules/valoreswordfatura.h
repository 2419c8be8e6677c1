#pragma once
// The values an invoice's Word template receives: the "<V…>" placeholders of
// one invoice row, in the order they are replaced.
#include "billing/reports/layoutsfatura.h"
#include "platform/docx/docxtemplate.h"

#include <QDate>

namespace lavrix::billing {

// What the row does not hold: today, the first receivable's note, the
// client account's description and the cover description.
struct ContextoWordFatura {
    QDate hoje;
    QString obsConta;
    QString contaIdent;
    QString descricaoCapa;
    QString obsCpr;
};

// The named values, then the generic list.
QList<docx::Placeholder> ValoresWordFatura(const ImpressaoFatura& f, const ContextoWordFatura& c);
// The generic list: every field of the row under its query name ("<V" + the
// name without "_" in upper case + ">"): amounts with two decimals and
// thousands, dates "dd/mm/yyyy", yes/no "Sim"/"Não".
QList<docx::Placeholder> VariaveisWordFatura(const ImpressaoFatura& f);

// "dd/mm/yyyy" rearranged as "mm/dd/yyyy"; other texts as they are.
QString DataMesDiaAno(const QString& data);

} // namespace lavrix::billing
