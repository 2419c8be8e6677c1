#pragma once
// The slip manager's statements: its opening list, its search with every
// filled filter bound, the calculated columns of the list, and the lists
// attached to the current slip.
#include "bankslips/record/detalhesboleto.h"
#include "bankslips/record/filtroboletos.h"
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::bankslips {

// A statement for the list with its parameters.
struct ConsultaBoletos {
    QString sql;
    db::Params params;
};

// How many open slips due today the manager opens on.
inline constexpr int LimiteAberturaGerenciador = 30;

// The open slips due on that day, by due date then id descending, at most
// LimiteAberturaGerenciador.
ConsultaBoletos ConsultaAberturaBoletos(const db::Dialect& dialect, const QDate& hoje);
// Every slip the filled filters allow (combined with AND), by due date then
// id descending; hoje tells which slips are overdue.
ConsultaBoletos ConsultaPesquisaBoletos(const db::Dialect& dialect, const FiltroBoletos& f, const QDate& hoje);

// What the detail tabs show of one slip, chosen by its situation and kind.
DetalhesBoleto LeDetalhesBoleto(db::Database& db, int boleto, int situacao, int tipoBoleto);
QList<NotaDoBoleto> LeNotasDoBoleto(db::Database& db, int boleto, int situacao, int tipoBoleto);
QList<CPRDoBoleto> LeCPRsDoBoleto(db::Database& db, int boleto, int situacao);
QList<RetornoDoBoleto> LeRetornosDoBoleto(db::Database& db, int boleto);
QList<EmailDoBoleto> LeEmailsDoBoleto(db::Database& db, int boleto);
QList<RemessaDoBoleto> LeRemessasDoBoleto(db::Database& db, int boleto);

// The client groups (code, description) by description.
QList<QPair<QString, QString>> LeGruposClienteBoleto(db::Database& db);

} // namespace lavrix::bankslips
