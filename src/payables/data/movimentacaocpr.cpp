/*
 * Reverses payments and changes the value of recurring payables, each in one transaction that is
 * committed only at the end of the function. A reversal reads the payment, inserts a changed copy
 * of it, then updates the payable on condition that it still holds the values the caller read
 * earlier, and last adjusts the commissions. A value change collects its target records, works out
 * all the new shares and only then writes. LeBaixaParaEstorno and TipoDoLancamentoCPR just read.
 */
#include "payables/data/movimentacaocpr.h"

#include "core/money/comissoes.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/registrocpr.h"
#include "payables/rules/estornobaixacpr.h"
#include "platform/text/texthelpers.h"

#include <QList>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The payment's columns its reversal row copies.
constexpr const char* kColunasCopiaEstorno[] = {
    "Centro", "Cliente", "Codigo_Comp", "Contrato", "Dt_Compet", "exportado", "Ident_Cpr", "Ident_Rate",
    "Juros", "Numdoc", "NumDocOr", "NumNf", "origem_cpr", "Portador", "PRConta", "Repr", "Tipodoc",
    "TipodocOr", "Unidade", "Valor", "moeda", "dataCambioBX", "valorCambioBX"};

// An empty text bound as '' (a null one would bind NULL and match nothing).
QString textoNaoNuloMov(const QString& t) { return t.isNull() ? QStringLiteral("") : t.trimmed(); }

// One share row. The key stays beside the value so that the rescaled amount goes back to the row
// it came from.
struct ParteRateioMov {
    int ident = 0;
    Currency valor;
};

} // namespace

std::optional<BaixaParaEstorno> LeBaixaParaEstorno(db::Database& db, int bIdent)
{
    // The subquery counts the rows whose estorno_de names this payment; one is enough to set
    // jaEstornada. The row's own estorno flag is a separate matter.
    db::Query q = db.select(s("SELECT B.B_Ident, B.Ident_Cpr, B.Valor, B.Tipolan, B.estorno, "
                              "(SELECT COUNT(*) FROM Rirod_ContPrBx E WHERE E.estorno_de = B.B_Ident) AS estornos "
                              "FROM Rirod_ContPrBx B WHERE B.B_Ident = :k"),
                            {{s("k"), bIdent}});
    if (!q.next()) return std::nullopt;
    BaixaParaEstorno b;
    b.bIdent = q.toInt(s("B_Ident"));
    b.identCpr = q.toInt(s("Ident_Cpr"));
    b.valor = q.money(s("Valor"));
    b.tipolan = q.text(s("Tipolan"));
    b.estorno = q.toInt(s("estorno")) != 0;
    b.jaEstornada = q.toInt(s("estornos")) > 0;
    return b;
}

std::optional<QString> TipoDoLancamentoCPR(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(s("SELECT Tipo FROM Rirod_TipoLan WHERE Codigo = :c"), {{s("c"), codigo.trimmed()}});
    // An entry type that exists with a blank Tipo still returns a value, so a caller can tell it
    // from an unknown code.
    if (!q.next()) return std::nullopt;
    return q.text(s("Tipo"));
}

ResultadoEstorno EstornaBaixaCPR(db::Database& db, const PedidoEstornoBaixa& p)
{
    db::Transaction t(db);
    db::Params copia;
    Currency v;
    {
        // Both keys must match: a payment paired with another record's Cpr_ident finds nothing,
        // and the reversal ends before any write.
        db::Query q = db.select(s("SELECT * FROM Rirod_ContPrBx WHERE B_Ident = :k AND Ident_Cpr = :c"),
                                {{s("k"), p.bIdent}, {s("c"), p.cprIdent}});
        if (!q.next()) return ResultadoEstorno::BaixaInexistente;
        for (const char* c : kColunasCopiaEstorno) {
            const QString nome = QString::fromLatin1(c);
            // A listed column that the query did not return is skipped, so the insert names only
            // columns the table has.
            if (q.columnIndex(nome) >= 0) copia.insert(nome, q.value(nome));
        }
        copia.insert(s("Obs"), ObservacaoEstorno(q.text(s("Obs"))));
        v = q.money(s("Valor"));
    }
    // From here the copy departs from the payment: its own date at the start of the day, a null
    // DT_Concil and the reversal's entry type. The estorno_de link is what LeBaixaParaEstorno
    // counts afterwards.
    copia.insert(s("Dt_baixa"), p.data.startOfDay());
    copia.insert(s("DT_Concil"), QVariant());
    copia.insert(s("Tipo"), p.tipoLancamento);
    copia.insert(s("Tipolan"), p.tipolan);
    copia.insert(s("estorno"), 1);
    copia.insert(s("estorno_de"), p.bIdent);
    InsereBaixa(db, copia);

    // The paid amount comes from the caller's earlier reading, not from a fresh one. This holds
    // only because AtualizaCPR below is given the same reading as its condition.
    const StatusAposEstorno st = DecideStatusAposEstorno(Currency::fromVariant(ColunaCPR(p.lidos, "Valor_pg")), v);
    db::Params novos{{s("Status"), st.status}, {s("Valor_pg"), st.valorPg.toVariant()}};
    if (st.zeraEnvioEBaixado) {
        novos.insert(s("status_envio_pagfor"), 0);
        novos.insert(s("Baixado"), 0);
    }
    // The reversal row is already inserted at this point; leaving without the commit is what
    // discards it.
    if (AtualizaCPR(db, p.cprIdent, p.lidos, novos, LinhaHistoricoEstorno(p.agora, p.usuario, p.tipolan)) !=
        ResultadoAtualizacao::Gravado)
        return ResultadoEstorno::AlteradoPorOutro;
    // The commissions follow: blocked again with nothing paid, else released.
    core::AlteraComissao(st.status == 2 ? core::alteracaocomissao::Bloqueia : core::alteracaocomissao::Libera,
                         p.cprIdent, 0, ColunaCPR(p.lidos, "Tipolan").toString(), ColunaCPR(p.lidos, "Tipo").toString(),
                         p.agora);
    t.commit();
    return ResultadoEstorno::Gravado;
}

ResultadoAlteracaoValor AlteraValorRecorrentes(db::Database& db, const AlteracaoValorCPR& a)
{
    ResultadoAlteracaoValor r;
    db::Transaction t(db);
    struct Alvo {
        int ident = 0;
        QString numdoc;
        bool rateado = false;
    };
    QList<Alvo> alvos;
    {
        // COALESCE on the columns and textoNaoNuloMov on the parameters make null and empty equal,
        // so a record without a sector matches others without one.
        db::Query q = db.select(
            s("SELECT Cpr_ident, Numdoc, Ident_Rate, Dt_Vencim FROM Rirod_ContaPR WHERE Tipo = 'P' AND Status = 0 "
              "AND COALESCE(Cliente, '') = :cliente AND COALESCE(Centro, '') = :centro "
              "AND COALESCE(Tipolan, '') = :tipolan AND COALESCE(Tipodoc, '') = :tipodoc "
              "AND COALESCE(Unidade, '') = :unidade ORDER BY Cpr_ident"),
            {{s("cliente"), textoNaoNuloMov(a.cliente)}, {s("centro"), textoNaoNuloMov(a.centro)},
             {s("tipolan"), textoNaoNuloMov(a.tipolan)}, {s("tipodoc"), textoNaoNuloMov(a.tipodoc)},
             {s("unidade"), textoNaoNuloMov(a.unidade)}});
        while (q.next()) {
            const QDate venc = q.date(s("Dt_Vencim"));
            // Only the day of the month is compared: a due date on the 10th takes in records due
            // on the 10th of any month, and one on the 31st reaches only months that have 31 days.
            // Records without a valid due date are left out.
            if (!venc.isValid() || venc.day() != a.vencimento.day()) continue;
            alvos << Alvo{q.toInt(s("Cpr_ident")), q.text(s("Numdoc")), q.toInt(s("Ident_Rate")) == 1};
        }
    }
    // Every rescaling is decided before anything is written.
    QList<QPair<int, Currency>> partesNovas;
    for (const Alvo& alvo : alvos) {
        if (!alvo.rateado) continue;
        QList<ParteRateioMov> partes;
        db::Query q = db.select(s("SELECT Ident_Rat, Valor_R FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :k "
                                  "ORDER BY Ident_Rat"),
                                {{s("k"), alvo.ident}});
        while (q.next()) partes << ParteRateioMov{q.toInt(s("Ident_Rat")), q.money(s("Valor_R"))};
        QList<Currency> valores;
        for (const ParteRateioMov& p : partes) valores << p.valor;
        const std::optional<QList<Currency>> novas = ReescalaRateio(valores, a.valor);
        // One record that cannot be rescaled stops the whole change, and the other targets keep
        // their values too.
        if (!novas) {
            r.numdocSomaZero = alvo.numdoc;
            return r;
        }
        // Results are paired with keys by position, so ReescalaRateio must return one value per
        // share in the order given.
        for (int i = 0; i < partes.size(); ++i) partesNovas << qMakePair(partes[i].ident, (*novas)[i]);
    }
    for (const Alvo& alvo : alvos)
        r.alteradas += db.exec(s("UPDATE Rirod_ContaPR SET Valor = :v, Valor_Or = :vo WHERE Cpr_ident = :k"),
                               {{s("v"), a.valor.toVariant()}, {s("vo"), a.valorOr.toVariant()}, {s("k"), alvo.ident}});
    for (const auto& [ident, valor] : partesNovas)
        db.exec(s("UPDATE Rirod_Rateio_CPR_Setor SET Valor_R = :v WHERE Ident_Rat = :k"),
                {{s("v"), valor.toVariant()}, {s("k"), ident}});
    t.commit();
    return r;
}

} // namespace lavrix::payables
