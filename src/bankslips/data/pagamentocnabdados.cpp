/*
 * Supplies the payables for the payment file and keeps the number that the account's files are
 * counted by. LeCPRsCnab joins each payable to its supplier and document type and evens out codes
 * and currency on the way. LeSequenciaArquivo only looks at the counter, while
 * ProximaSequenciaArquivo uses up a number, so the second belongs to the moment a file is really
 * made.
 */
#include "bankslips/data/pagamentocnabdados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::bankslips {

namespace {

QString pcd(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The supplier is an inner join, so a payable without one is left out; the document type is a left
// join, and its absence leaves the tax type and launch form without a value.
QList<CPRCnab> LeCPRsCnab(db::Database& db, const QList<int>& chaves, bool todas)
{
    QVariantList v;
    for (int c : chaves) v << c;
    const db::SqlCondition c = db::SqlCondition::in(pcd("C.Cpr_ident"), v);
    QList<CPRCnab> lista;
    // WHERE 1 = 1 lets the unsent test and the key condition each be appended with AND. A NULL
    // send status counts as unsent. The COALESCE defaults replace NULL only; an empty text stays
    // empty.
    db::Query r = db.select(
        pcd("SELECT F.Codigo AS CodCliente, F.Razao, F.Endereco, COALESCE(F.Numero, '0') AS Numero, F.Complemento, "
            "COALESCE(F.Cep, '00000-000') AS Cep, F.Bairro, F.Cidade, F.UF, F.E_mail, F.b_numerobanco, "
            "COALESCE(F.b_agencia, '0') AS b_agencia, F.b_agencia_dv, COALESCE(F.b_conta, '0') AS b_conta, "
            "F.b_conta_dv, F.b_tipoconta, C.Cpr_ident AS CodCPR, C.Numdoc, C.Dt_Vencim, C.Dt_Progr, C.Dt_Digit, "
            "C.Dt_aceite, C.Valor, C.NumNf, C.codigo_barras, C.Status, C.status_envio_pagfor, C.Moeda, "
            "T.TipoTributo, COALESCE(T.Transferencia, 0) AS Transferencia, T.FormaLancamento "
            "FROM Rirod_ContaPR C JOIN Rirod_CliFor F ON F.Codigo = C.Cliente "
            "LEFT JOIN Rirod_Tipodoc T ON T.Codigo = C.TipoDoc WHERE 1 = 1") +
            (todas ? QString() : pcd(" AND COALESCE(C.status_envio_pagfor, 0) < 1")) + c.andClause() +
            pcd(" ORDER BY C.Dt_Vencim, C.Dt_Progr, F.Razao, C.Cpr_ident"),
        c.params());
    while (r.next()) {
        CPRCnab x;
        CPRRemessa& p = x.cpr;
        p.codCliente = r.text(pcd("CodCliente"));
        p.razao = r.text(pcd("Razao"));
        p.endereco = r.text(pcd("Endereco"));
        p.numero = r.text(pcd("Numero"));
        p.complemento = r.text(pcd("Complemento"));
        p.cep = r.text(pcd("Cep"));
        p.banco = r.text(pcd("b_numerobanco")).trimmed();
        p.agencia = r.text(pcd("b_agencia")).trimmed();
        p.agenciaDv = r.text(pcd("b_agencia_dv")).trimmed();
        p.conta = r.text(pcd("b_conta")).trimmed();
        p.contaDv = r.text(pcd("b_conta_dv")).trimmed();
        p.tipoConta = r.text(pcd("b_tipoconta"));
        p.cprIdent = r.toInt(pcd("CodCPR"));
        p.numdoc = r.text(pcd("Numdoc"));
        p.vencimento = r.date(pcd("Dt_Vencim"));
        p.programada = r.date(pcd("Dt_Progr"));
        p.digitacao = r.date(pcd("Dt_Digit"));
        p.valor = r.money(pcd("Valor"));
        p.numNf = r.text(pcd("NumNf"));
        p.codigoBarras = r.text(pcd("codigo_barras"));
        p.status = r.toInt(pcd("Status"));
        // Kept as a QVariant, so a status that was never set remains distinct from 0.
        p.statusEnvio = r.value(pcd("status_envio_pagfor"));
        x.razaoFornecedor = p.razao;
        x.bairro = r.text(pcd("Bairro"));
        x.cidade = r.text(pcd("Cidade"));
        x.uf = r.text(pcd("UF"));
        x.email = r.text(pcd("E_mail"));
        x.tipoTributo = r.text(pcd("TipoTributo")).trimmed().toUpper();
        x.transferencia = r.toInt(pcd("Transferencia")) == 1;
        // Trimmed and put in capitals so that it can be compared exactly: " ted_outra" becomes
        // "TED_OUTRA".
        x.formaLancamento = r.text(pcd("FormaLancamento")).trimmed().toUpper();
        const QString moeda = r.text(pcd("Moeda")).trimmed();
        // Only "U$" means dollars; any other content, blank included, is taken as BRL.
        x.moeda = moeda == pcd("U$") ? pcd("USD") : pcd("BRL");
        x.aceite = r.date(pcd("Dt_aceite"));
        lista << x;
    }
    return lista;
}

int LeSequenciaArquivo(db::Database& db, const QString& conta)
{
    db::Query r = db.select(pcd("SELECT COALESCE(seq_remessa_pagfor, 0) AS s FROM Rirod_Banco WHERE Codigo = :c"),
                            {{pcd("c"), conta}});
    // The -1 keeps an unknown account apart from one whose counter is still 0.
    return r.next() ? r.toInt(pcd("s")) : -1;
}

// Adding and reading in one UPDATE gives two simultaneous callers different numbers, which a read
// followed by a write would not ensure. A stored 7 becomes and returns 8; NULL counts as 0 and
// returns 1.
int ProximaSequenciaArquivo(db::Database& db, const QString& conta)
{
    db::Query r = db.select(pcd("UPDATE Rirod_Banco SET seq_remessa_pagfor = COALESCE(seq_remessa_pagfor, 0) + 1 "
                                "WHERE Codigo = :c RETURNING seq_remessa_pagfor"),
                            {{pcd("c"), conta}});
    return r.next() ? r.toInt(pcd("seq_remessa_pagfor")) : 1;
}

} // namespace lavrix::bankslips
