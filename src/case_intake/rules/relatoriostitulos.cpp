/*
 * Stateless functions that turn an imported title into report texts; DataComparadaTitulo picks the
 * date that PrescricaoTitulo takes as comparada.
 */
#include "case_intake/rules/relatoriostitulos.h"

#include "case_intake/record/titulocobranca.h"

namespace lavrix::case_intake {

QString PrescricaoTitulo(const QDate& vencimento, int anos, const QDate& comparada)
{
    if (!vencimento.isValid() || !comparada.isValid()) return {};
    // The last day itself is still in time: due on 10/03/2018 with 5 years, a title is flagged
    // from 11/03/2023 on.
    return vencimento.addYears(anos) < comparada ? QString::fromUtf8("Fatura prescrita") : QString();
}

QString AjuizamentoTitulo(const QString& ajuizamento)
{
    return ajuizamento.trimmed() == QLatin1String(kAjuizamentoComando) ? QString::fromUtf8("Título Ajuizado") : QString();
}

QString LinhaPastaTitulo(const TituloImportado& t)
{
    const QString uc = QString::number(t.nrUC);
    if (t.novaPasta == 0)
        return QString::fromUtf8("Pasta ") + t.pasta + QString::fromUtf8(" criada para a UC ") + uc
             + QString::fromUtf8(", Título ") + t.nrFatura + QLatin1Char('.');
    return QString::fromUtf8("UC ") + uc + QString::fromUtf8(", Título ") + t.nrFatura
         + QString::fromUtf8(" adicionados à Pasta ") + t.pasta;
}

int RemessaProposta(const std::optional<int>& numRemessa) { return numRemessa ? *numRemessa : 1; }

QDate DataComparadaTitulo(const TituloImportado& t, const OpcoesRelTitulos& o)
{
    // With DataAtual the caller must have filled hoje; a null date makes PrescricaoTitulo answer
    // empty, so no title would be flagged.
    return o.comparacao == ComparacaoVencimento::DataAtual ? o.hoje : t.dataImportacao.date();
}

} // namespace lavrix::case_intake
