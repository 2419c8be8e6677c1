#include "case_utilities/rules/contatoscrm.h"

#include "core/money/valormoeda.h"
#include "platform/money/exactamount.h"

#include <QSet>

namespace lavrix::case_utilities {

namespace {

QString simboloCrm(const QString& moeda)
{
    const QString m = moeda.trimmed();
    return m.isEmpty() ? QStringLiteral("R$") : m;
}

bool mesmaMoedaCrm(const QString& a, const QString& b)
{
    return simboloCrm(a).compare(simboloCrm(b), Qt::CaseInsensitive) == 0;
}

Currency converteCrm(db::Database& db, const QString& origem, const QString& destino, Currency valor, const QDate& data,
                     Currency taxaOrigem)
{
    return core::dbfunctions::ConverteValorMoeda(db, simboloCrm(origem), simboloCrm(destino), valor, data, taxaOrigem,
                                                 Currency())
        .value_or(Currency());
}

} // namespace

bool ehReal(const QString& moeda) { return mesmaMoedaCrm(moeda, QStringLiteral("R$")); }

Currency ValorConvertidoCrm(db::Database& db, int cprIdent, int status, const QString& moeda, Currency valor,
                            const QString& destino, const QDate& hoje)
{
    if (mesmaMoedaCrm(moeda, destino)) return valor;
    if (status == 4) return core::dbfunctions::RetornaBaixaConvertidaMoeda(db, simboloCrm(destino), cprIdent, true);
    if (status == 3) {
        QSet<qint64> taxas;
        Currency taxa;
        for (const BaixaCambio& b : LeBaixasCambio(db, cprIdent)) {
            taxas.insert(b.valorCambio.raw());
            taxa = b.valorCambio;
        }
        if (taxas.size() <= 1) return converteCrm(db, moeda, destino, valor, hoje, taxas.isEmpty() ? Currency() : taxa);
    }
    return converteCrm(db, moeda, destino, valor, hoje, Currency());
}

Currency PagoConvertidoCrm(db::Database& db, int cprIdent, const QString& moeda, Currency valorPg, const QString& destino)
{
    if (mesmaMoedaCrm(moeda, destino)) return valorPg;
    return core::dbfunctions::RetornaBaixaConvertidaMoeda(db, simboloCrm(destino), cprIdent, false);
}

void ConverteLinhasContatos(db::Database& db, QList<LinhaContatoCR>& linhas, const QString& destino, const QDate& hoje)
{
    for (LinhaContatoCR& l : linhas) {
        const Currency valor = ValorConvertidoCrm(db, l.cprIdent, l.status, l.moeda, l.valor, destino, hoje);
        l.valorPg = PagoConvertidoCrm(db, l.cprIdent, l.moeda, l.valorPg, destino);
        l.valor = valor;
    }
}

void ConverteFonteUlmo(db::Database& db, QList<LinhaUlmo>& linhas, const QString& destino, const QDate& hoje)
{
    if (destino.trimmed().isEmpty() || ehReal(destino)) return;
    for (LinhaUlmo& l : linhas) {
        l.valor = ValorConvertidoCrm(db, l.cprIdent, l.status, l.moeda, l.valor, destino, hoje);
        l.valorOr = l.valor;
    }
}

Currency ValorAPagar(const LinhaContatoCR& l) { return l.status == 3 ? l.valor - l.valorPg : l.valor; }

QList<LinhaUlmo> PreencheTempCobranca(const QList<LinhaUlmo>& fonte, bool consolidado)
{
    if (!consolidado) return fonte;
    QList<LinhaUlmo> r;
    for (const LinhaUlmo& l : fonte) {
        if (!r.isEmpty()) {
            LinhaUlmo& g = r.last();
            if (g.cliente == l.cliente && g.tipoLan == l.tipoLan && g.numDoc == l.numDoc) {
                const Currency valor = g.valor + l.valor;
                const Currency valorOr = g.valorOr + l.valorOr;
                // The row with the latest contact gives the dates and currency.
                if (l.data.isValid() && (!g.data.isValid() || l.data > g.data)) {
                    g.moeda = l.moeda;
                    g.dtAceite = l.dtAceite;
                    g.dtVencim = l.dtVencim;
                    g.data = l.data;
                    g.cprIdent = l.cprIdent;
                }
                g.valor = valor;
                g.valorOr = valorOr;
                continue;
            }
        }
        LinhaUlmo n = l;
        n.centro.clear();
        n.centroExt.clear();
        r << n;
    }
    return r;
}

QList<LinhaImpressaUlmo> MontaLinhasUlmo(const QList<LinhaUlmo>& linhas, const QString& conversao,
                                         const std::function<Currency(const QString&)>& valorHoje,
                                         const std::function<QString(const LinhaUlmo&)>& textoContato)
{
    const bool converte = !conversao.trimmed().isEmpty() && !ehReal(conversao);
    QList<LinhaImpressaUlmo> r;
    r.reserve(linhas.size());
    Currency tipoOr, tipoBruto, tipoLiq;
    for (int i = 0; i < linhas.size(); ++i) {
        LinhaImpressaUlmo p;
        p.linha = linhas.at(i);
        const LinhaUlmo& l = p.linha;
        if (converte) {
            p.simbolo = conversao.trimmed();
            p.brutoConvertido = l.valorOr;
            p.liquidoConvertido = l.valor;
        } else {
            p.simbolo = QStringLiteral("R$");
            if (ehReal(l.moeda)) {
                p.brutoConvertido = l.valorOr;
                p.liquidoConvertido = l.valor;
            } else {
                const Currency v = valorHoje(simboloCrm(l.moeda));
                p.brutoConvertido = mulDiv(l.valorOr, v, Currency(1));
                p.liquidoConvertido = mulDiv(l.valor, v, Currency(1));
            }
        }
        p.textoContato = textoContato ? textoContato(l).left(5000) : QString();
        tipoOr += l.valorOr;
        tipoBruto += p.brutoConvertido;
        tipoLiq += p.liquidoConvertido;
        const bool ultima = i + 1 == linhas.size();
        if (ultima || linhas.at(i + 1).tipoLan != l.tipoLan || linhas.at(i + 1).cliente != l.cliente) {
            p.subTotal = true;
            p.subBrutoOrigem = tipoOr;
            p.subBrutoConvertido = tipoBruto;
            p.subLiquidoConvertido = tipoLiq;
            tipoOr = tipoBruto = tipoLiq = Currency();
        }
        r << p;
    }
    return r;
}

} // namespace lavrix::case_utilities
