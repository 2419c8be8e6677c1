/*
 * Reads the data printed on the receipts of the given expenses, in one statement. The numbers
 * become a bound IN list, the lookups are joined to it, and each row is copied into a
 * LinhaReciboDebite. Rows come back by number, not in the order the caller gave, and a repeated
 * number yields no extra row.
 */
#include "expenses/data/recibosdebite.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;
using ::lavrix::text::texto;

QList<LinhaReciboDebite> LeRecibosDebite(db::Database& db, const QList<int>& numeros)
{
    QList<LinhaReciboDebite> r;
    // Without numbers there is nothing to print, so no statement is built and the result is empty.
    if (numeros.isEmpty()) return r;
    QVariantList lista;
    for (int n : numeros) lista << n;
    const db::SqlCondition c = db::SqlCondition::in(s("D.Numero"), lista);
    // The LEFT JOINs keep an expense whose folder, client or other lookup is missing.
    // Rirod_Advogado is joined twice, as A for the expense's lawyer and V for AdvServ. An account
    // is found by code and client together.
    db::Query q = db.select(
        s("SELECT D.Numero, D.Cliente, D.PRConta, D.Tipo, D.Obs, D.Solicitante, D.Setor, D.Unidade, D.Pasta, D.moeda, "
          "D.Data, D.Status, D.Quantidade, D.ValorT, D.Valor_Adv, D.ValorUnitario_Adv, D.ValorUnitarioCliente, "
          "COALESCE(P.RefCliente, '-') AS RefCliente, C.Razao AS Razao, A.Nome AS AdvNome, V.Nome AS AdvServNome, "
          "T.Descricao AS TipoDescricao, T.DescricaoIng AS TipoDescricaoIng, S.Descricao AS SetorDescricao, "
          "K.Descricao AS ContaDescricao "
          "FROM Rirod_Debite D LEFT JOIN Rirod_Pastas P ON D.Pasta = P.Codigo_Comp "
          "LEFT JOIN Rirod_CliFor C ON C.Codigo = D.Cliente "
          "LEFT JOIN Rirod_Advogado A ON A.Codigo = D.Advogado "
          "LEFT JOIN Rirod_Advogado V ON V.Codigo = D.AdvServ "
          "LEFT JOIN Rirod_TipoDebite T ON T.Codigo = D.TipoDeb "
          "LEFT JOIN Rirod_Setor S ON S.Codigo = D.Setor "
          "LEFT JOIN Rirod_ProjetoConta K ON K.Codigo = D.PRConta AND K.Cliente = D.Cliente "
          "WHERE 1 = 1")
            + c.andClause() + s(" ORDER BY D.Numero"),
        c.params());
    while (q.next()) {
        LinhaReciboDebite l;
        l.numero = q.value(s("Numero")).toInt();
        l.cliente = texto(q.value(s("Cliente")));
        l.razao = texto(q.value(s("Razao")));
        l.conta = texto(q.value(s("PRConta")));
        l.contaDescricao = texto(q.value(s("ContaDescricao")));
        l.tipo = texto(q.value(s("Tipo")));
        l.tipoDescricao = texto(q.value(s("TipoDescricao")));
        l.tipoDescricaoIng = texto(q.value(s("TipoDescricaoIng")));
        // The memo is passed on as stored, because DescricaoImpressaDebite produces the printed
        // form.
        l.obs = DescricaoImpressaDebite(q.value(s("Obs")).toString());
        l.advogadoNome = texto(q.value(s("AdvNome")));
        l.advServNome = texto(q.value(s("AdvServNome")));
        l.solicitante = texto(q.value(s("Solicitante")));
        l.setor = texto(q.value(s("Setor")));
        l.setorDescricao = texto(q.value(s("SetorDescricao")));
        l.unidade = texto(q.value(s("Unidade")));
        l.pasta = texto(q.value(s("Pasta")));
        l.refCliente = texto(q.value(s("RefCliente")));
        // COALESCE in the statement replaces only a NULL reference; this covers one that is stored
        // blank.
        if (l.refCliente.isEmpty()) l.refCliente = s("-");
        l.moeda = texto(q.value(s("moeda")));
        l.data = q.value(s("Data")).toDate();
        l.status = q.value(s("Status")).toInt();
        const QVariant qtd = q.value(s("Quantidade"));
        // A missing quantity counts as 1, while a stored 0 stays 0.
        l.quantidade = qtd.isNull() ? 1 : qtd.toDouble();
        l.valorT = Currency::fromVariant(q.value(s("ValorT")));
        l.valorAdv = Currency::fromVariant(q.value(s("Valor_Adv")));
        l.valorUnitarioAdv = Currency::fromVariant(q.value(s("ValorUnitario_Adv")));
        l.valorUnitarioCliente = Currency::fromVariant(q.value(s("ValorUnitarioCliente")));
        // The converted amounts start as copies of the originals, so they hold usable values even
        // if no conversion follows.
        l.valorTConv = l.valorT;
        l.valorAdvConv = l.valorAdv;
        l.valorUnitarioAdvConv = l.valorUnitarioAdv;
        l.valorUnitarioClienteConv = l.valorUnitarioCliente;
        r << l;
    }
    return r;
}

} // namespace lavrix::expenses
