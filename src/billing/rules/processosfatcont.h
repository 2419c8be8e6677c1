#pragma once
// The folder texts of a contract billing line: the description listing the
// folders it bills (shown in the worksheet and copied into the invoice's
// observation) and the billing note a generation appends to each billed
// folder's report annotation.
#include "billing/data/pastasfatcont.h"
#include "billing/record/linhaplanilha.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace lavrix::billing {

// The filter panel's part of a line's folder selection.
struct FiltroPainelFatCont {
    QDate inicio, fim;
    QString inicioTexto, fimTexto; // as typed, for the heading
    bool statusProcesso = false;
    QString unidade;
    QString pasta;
    QString prConta;
    bool numeroProprio = false;    // "Exibir número próprio"
};

// The folder's governing contract (client, account, folder).
using ContratoVigente = std::function<QString(const QString& cliente, const QString& prConta, const QString& pasta)>;

// The line's description: the heading of its kind with the folder list.
QString RetornaProcessos(db::Database& db, const LinhaPlanilha& linha, const FiltroPainelFatCont& filtro,
                         const ContratoVigente& contratoVigente);

// What a billing note says and where it goes.
struct NotaFaturamento {
    QString usuario;
    QDateTime agora;
    QString numdoc;
};
// Appends "*** Pasta faturada por ..." to the annotation of every folder
// the line bills (a movement line: the movement's folder only); answers the
// line's sector, which the invoice's sector follows under the installation
// that writes notes.
QString PreparaHistorico(db::Database& db, const LinhaPlanilha& linha, const FiltroPainelFatCont& filtro,
                         const NotaFaturamento& nota);

} // namespace lavrix::billing
