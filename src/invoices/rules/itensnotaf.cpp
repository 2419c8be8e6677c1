#include "invoices/rules/itensnotaf.h"

#include "core/routines/clienteexterior.h"
#include "invoices/data/aliquotaspadrao.h"
#include "invoices/rules/geracaonfse.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <map>

namespace lavrix::invoices {

using text::s;

namespace {
Currency impostoItensNotaF(Currency valor, double aliquota) { return valor * Currency::fromDouble(aliquota) / Currency(100); }

QString percentualItensNotaF(Currency imposto, Currency valor)
{
    if (imposto <= Currency() || valor.isZero()) return s("0");
    return TextoValorNFSe((imposto / valor * Currency(100)).rounded(2));
}
} // namespace

AliquotasNotaF AtualizaAliquota(db::Database& db, const QString& unidade, const QString& cliente, bool usaNFSePorUnidade)
{
    AliquotasNotaF a;
    a.porUnidade = usaNFSePorUnidade;
    a.exterior = core::ClienteExterior(db, cliente);
    if (unidade.trimmed().isEmpty()) return a;
    const AliquotasPadrao p = LeAliquotasProprias(db, unidade.trimmed(), a.exterior);
    if (!p.encontrada) return a;
    a.unidadePropria = true;
    a.iss = p.iss.valor;
    a.irrf = p.irrf.valor;
    a.csll = p.csll.valor;
    a.cofins = p.cofins.valor;
    a.pis = p.pis.valor;
    a.inss = p.inss.valor;
    return a;
}

AliquotasNotaF AliquotasEmUso(db::Database& db, const AliquotasNotaF& unidade)
{
    if (unidade.porUnidade) return unidade;
    AliquotasNotaF r = unidade;
    db::Query q = db.select(s("SELECT A_ISS, A_IR, A_CSLL, A_COFINS, A_PIS FROM Rirod_Default_"));
    if (!q.next()) return r;
    r.iss = q.toDouble(s("A_ISS"));
    r.irrf = q.toDouble(s("A_IR"));
    r.csll = q.toDouble(s("A_CSLL"));
    r.cofins = q.toDouble(s("A_COFINS"));
    r.pis = q.toDouble(s("A_PIS"));
    return r;
}

TotalizacaoNotaF TotaisItensNotaF(db::Database& db, const QString& numero, Currency desconto, const AliquotasNotaF& emUso)
{
    TotalizacaoNotaF t;
    // Value per ISS rate, in the items' order; the first item's rate.
    std::map<qint64, Currency> grupos;
    bool primeiro = true;
    db::Query q = db.select(s("SELECT A_ISS, Valor, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_COFINS FROM Rirod_NotaFDet "
                              "WHERE Numero = :n ORDER BY codigo"),
                            {{s("n"), numero}});
    while (q.next()) {
        const Currency aliquota = q.money(s("A_ISS"));
        if (primeiro) t.aliquotaIss = aliquota.toDouble();
        primeiro = false;
        const Currency valor = q.money(s("Valor"));
        grupos[aliquota.raw()] += valor;
        t.valor += valor;
        const Currency riss = q.money(s("R_ISS"));
        t.retencoes += riss + q.money(s("R_INSS")) + q.money(s("R_CSLL")) + q.money(s("R_IRRF")) + q.money(s("R_PIS")) +
                       q.money(s("R_COFINS"));
        if (riss > Currency()) t.issRetido = true;
    }
    t.grupos = int(grupos.size());
    for (const auto& [aliquota, valor] : grupos) {
        // The discount shared among the groups in proportion to their values.
        const Currency parte = grupos.size() == 1 || t.valor.isZero() ? desconto : desconto * valor / t.valor;
        t.iss += (valor - parte) * Currency::fromRaw(aliquota) / Currency(100);
    }
    t.csll = impostoItensNotaF(t.valor, emUso.csll);
    t.cofins = impostoItensNotaF(t.valor, emUso.cofins);
    t.pis = impostoItensNotaF(t.valor, emUso.pis);
    t.ir = impostoItensNotaF(t.valor, emUso.irrf);
    t.linhaRetencoes = LinhaRetencoesNotaF(t);
    return t;
}

QString LinhaRetencoesNotaF(const TotalizacaoNotaF& t)
{
    if (t.valor <= Currency()) return {};
    return s("Retenções :  ISS ( ") + percentualItensNotaF(t.iss, t.valor) + s(" ) ") + s("- CSLL ( ") +
           percentualItensNotaF(t.csll, t.valor) + s(" ) ") + s("- PIS ( ") + percentualItensNotaF(t.pis, t.valor) + s(" ) ") +
           s("- COFINS ( ") + percentualItensNotaF(t.cofins, t.valor) + s(" ) ") + s("- IR ( ") +
           percentualItensNotaF(t.ir, t.valor) + s(" ) ");
}

std::optional<TotalizacaoNotaF> CalculaTotalizadorNF(db::Database& db, db::RecordSet& nota, const AliquotasNotaF& emUso)
{
    if (!nota.isEditing()) nota.edit();
    const QString numero = text::texto(nota.value(s("Numero"))).trimmed();
    const TotalizacaoNotaF t = TotaisItensNotaF(db, numero, Currency::fromVariant(nota.value(s("Desconto"))), emUso);
    if (t.grupos > 1 &&
        !ui::confirm(s("Foi identificado duas ou mais alíquotas diferentes nos itens da NF, o sistema NÃO irá calcular os "
                       "impostos corretamente !\rDeseja continuar ? "),
                     s("** ATENÇÃO **")))
        return std::nullopt;
    nota.setValue(s("Valor"), t.valor.toVariant());
    nota.setValue(s("Retencoes"), t.retencoes.toVariant());
    nota.setValue(s("Valor_ISS"), t.iss.toVariant());
    nota.setValue(s("Valor_CSLL"), t.csll.toVariant());
    nota.setValue(s("Valor_COFINS"), t.cofins.toVariant());
    nota.setValue(s("Valor_PIS"), t.pis.toVariant());
    nota.setValue(s("Valor_IR"), t.ir.toVariant());
    nota.setValue(s("nfse_aliquota_iss"), t.aliquotaIss);
    nota.setValue(s("modo_calc_impo"), 1);
    if (t.issRetido) nota.setValue(s("IssRetidoCliente"), 1);
    return t;
}

void VinculaCPRNotaFiscal(db::Database& db, const VinculoCPRNota& v)
{
    const bool item = v.tipo == QLatin1String("Item");
    db::Transaction t(db);
    const db::Params base = {{s("n"), v.numero}, {s("c"), v.cliente}, {s("u"), v.unidade}};
    if (!v.apagar) {
        if (v.cprIdent > 0) {
            db.exec(s("UPDATE Rirod_ContaPR SET NumNf = :n WHERE Cpr_ident = :id AND Cliente = :c"),
                    {{s("n"), v.numero}, {s("c"), v.cliente}, {s("id"), v.cprIdent}});
        } else {
            db::Params p = base;
            p.insert(s("td"), v.tipoDoc);
            p.insert(s("nd"), v.numDoc);
            p.insert(s("tl"), v.tipoLan);
            p.insert(s("centro"), v.centro);
            p.insert(s("venc"), v.vencimento);
            db.exec(s("UPDATE Rirod_ContaPR SET NumNf = :n WHERE Cliente = :c AND TipoDoc = :td AND NumDoc = :nd AND Tipo = 'R' "
                      "AND Tipolan = :tl AND COALESCE(Unidade, '') = :u AND Centro = :centro AND Dt_vencim = :venc"),
                    p);
        }
        t.commit();
        return;
    }
    if (!item && v.cprIdent <= 0)
        db.exec(s("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE Cpr_ident IN "
                  "(SELECT Cpr_Ident FROM Rirod_NotaFDet WHERE Numero = :n AND Cpr_Ident IS NOT NULL)"),
                {{s("n"), v.numero}});
    const bool semReferencia = v.cprIdent <= 0 && (v.tipoDoc.isEmpty() || v.numDoc.isEmpty());
    const bool ligadas =
        db.scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = :n"), {{s("n"), v.numero}}).toInt() > 0;
    if (ligadas && !(item && semReferencia)) {
        if (v.cprIdent > 0) {
            db.exec(s("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE Cpr_ident = :id AND Cliente = :c"),
                    {{s("id"), v.cprIdent}, {s("c"), v.cliente}});
        } else {
            db::Params p = base;
            QString documento;
            if (!v.tipoDoc.isEmpty() && !v.numDoc.isEmpty()) {
                documento = s(" AND TipoDoc = :td AND NumDoc = :nd");
                p.insert(s("td"), v.tipoDoc);
                p.insert(s("nd"), v.numDoc);
            }
            db.exec(s("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE Cliente = :c AND Tipo = 'R' AND NumNf = :n "
                      "AND COALESCE(Unidade, '') = :u") + documento,
                    p);
        }
    }
    if (!item) db.exec(s("DELETE FROM Rirod_NotaFDet WHERE Numero = :n"), {{s("n"), v.numero}});
    t.commit();
}

std::optional<QString> ValidaClienteItensNotas(db::Database& db, const QString& cliente, const db::SqlCondition& extra)
{
    db::Params p = extra.params();
    p.insert(s("cli"), cliente.trimmed());
    db::Query q = db.select(s("SELECT DISTINCT NF.Numero FROM Rirod_NotaF NF JOIN Rirod_NotaFDet D ON D.Numero = NF.Numero "
                              "JOIN Rirod_ContaPR C ON C.Cpr_Ident = D.Cpr_Ident WHERE COALESCE(C.Cliente, '') <> :cli") +
                                extra.andClause() + s(" ORDER BY NF.Numero"),
                            p);
    QStringList numeros;
    while (q.next()) numeros << q.text(s("Numero")).trimmed();
    if (numeros.isEmpty()) return std::nullopt;
    return s("ALERTA! Foram identificadas notas com itens de outros clientes. Favor verificar: ") + s("\n") +
           numeros.join(s("\n"));
}

} // namespace lavrix::invoices
