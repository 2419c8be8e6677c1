#include "bankslips/data/retornopagamentodados.h"

#include "bankslips/rules/arquivos/tpagfor_bradesco.h"
#include "payables/data/gravacaocpr.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::bankslips {

namespace retornopagamentodados {

QString rp(const char* t) { return QString::fromUtf8(t); }

} // namespace retornopagamentodados

using retornopagamentodados::rp;

QList<OcorrenciaPagFor> LeOcorrenciasRetorno(db::Database& db, const QString& banco)
{
    QList<OcorrenciaPagFor> lista;
    db::Query r = db.select(rp("SELECT O.codigo, O.codigo_ocorrencia, O.descricao_ocorrencia, O.tipo_ocorrencia, "
                              "T.numero_tipo FROM Rirod_PagFor_Ocorrencia O "
                              "LEFT JOIN Rirod_PagFor_TipoOcorrencia T ON T.codigo = O.tipo_ocorrencia "
                              "WHERE O.numero_banco IN (:banco, 'SYS') ORDER BY O.codigo_ocorrencia, O.codigo"),
                            {{rp("banco"), banco}});
    while (r.next())
        lista << OcorrenciaPagFor{r.toInt(rp("codigo")), r.text(rp("codigo_ocorrencia")).trimmed(),
                                  r.text(rp("descricao_ocorrencia")), r.toInt(rp("tipo_ocorrencia")),
                                  r.text(rp("numero_tipo")).trimmed()};
    return lista;
}

QList<CPRDoRetorno> LeCPRsDoRetorno(db::Database& db, const QList<int>& chaves)
{
    QList<CPRDoRetorno> lista;
    if (chaves.isEmpty()) return lista;
    QVariantList v;
    v.reserve(chaves.size());
    for (int c : chaves) v << c;
    const db::SqlCondition dentro = db::SqlCondition::in(rp("C.Cpr_ident"), v);
    db::Query r = db.select(rp("SELECT C.Cpr_ident, C.Tipodoc, C.Numdoc, C.Dt_Vencim, C.Valor, F.Codigo, F.Razao "
                              "FROM Rirod_ContaPR C LEFT JOIN Rirod_CliFor F ON F.Codigo = C.Cliente WHERE ") +
                                dentro.text() + rp(" ORDER BY C.Cpr_ident"),
                            dentro.params());
    while (r.next()) {
        CPRDoRetorno c;
        c.cprIdent = r.toInt(rp("Cpr_ident"));
        c.tipoDoc = r.text(rp("Tipodoc")).trimmed();
        c.numDoc = r.text(rp("Numdoc")).trimmed();
        c.vencimento = r.date(rp("Dt_Vencim"));
        c.valor = r.money(rp("Valor"));
        c.codigoFornecedor = r.text(rp("Codigo")).trimmed();
        c.razaoFornecedor = r.text(rp("Razao")).trimmed();
        lista << c;
    }
    return lista;
}

int NumeroBaixasCPR(db::Database& db, int cprIdent)
{
    return db.scalar(rp("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k"), {{rp("k"), cprIdent}}).toInt();
}

bool RegistraAgendamentoCPR(db::Database& db, int cprIdent, const QString& linha)
{
    return payables::AtualizaCPR(db, cprIdent, {{rp("Status"), 2}, {rp("status_envio_pagfor"), 1}}, {}, linha) ==
           payables::ResultadoAtualizacao::Gravado;
}

bool GravaStatusEnvioCPR(db::Database& db, int cprIdent, int estado, const QString& linha)
{
    const db::Params lidos = linha.isEmpty() ? db::Params{} : db::Params{{rp("Status"), 2}};
    if (lidos.isEmpty())
        return db.exec(rp("UPDATE Rirod_ContaPR SET status_envio_pagfor = :e WHERE Cpr_ident = :k"),
                       {{rp("e"), estado}, {rp("k"), cprIdent}}) > 0;
    return payables::AtualizaCPR(db, cprIdent, lidos, {{rp("status_envio_pagfor"), estado}}, linha) ==
           payables::ResultadoAtualizacao::Gravado;
}

} // namespace lavrix::bankslips
