#include "bankslips/rules/baixamanualboleto.h"

#include "core/routines/datas.h"
#include "core/routines/texto.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

std::optional<CargaBaixaManual> CarregaBaixaManual(db::Database& db, int codigoBoleto)
{
    std::optional<BoletoBaixaManual> boleto = LeBoletoBaixaManual(db, codigoBoleto);
    if (!boleto) return std::nullopt;
    CargaBaixaManual c;
    c.boleto = *boleto;
    c.cprs = LeCPRsBaixaManual(db, codigoBoleto);
    for (const CPRBaixaManual& r : c.cprs)
        if (r.status > 3)
            c.erros << text::s("CPR : ") + r.numdoc + text::s(" já esta quitada ou com uma situação não permitida.");
    return c;
}

QString MensagemErrosCPR(const QStringList& erros)
{
    return text::s("Erro nas CPR : ") + text::s("\r\n\r\n") + erros.join(text::s("\r\n"));
}

QString FormataValorBaixa(Currency valor) { return valor.rounded(2).toString(2).replace(QLatin1Char('.'), QLatin1Char(',')); }

Currency LeValorBaixa(const QString& texto) { return Currency::parse(texto.trimmed()).value_or(Currency()); }

std::optional<RecusaBaixaManual> ConfereBaixaManual(const DigitadoBaixaManual& d)
{
    if (d.tipoDoc.trimmed().isEmpty())
        return RecusaBaixaManual{text::s("Favor selecionar o tipo de documento !"), CampoBaixaManual::TipoDocumento};
    if (d.recebido <= Currency()) return RecusaBaixaManual{text::s("Valor recebido inválido !")};
    if (d.cprs == 0) return RecusaBaixaManual{text::s("Nenhuma CPR encontrada !")};
    if (!core::DataValida(d.dataCredito, false, true))
        return RecusaBaixaManual{text::s("Data de crédito inválida !"), CampoBaixaManual::DataCredito};
    // A typed settlement date must be one; only an empty field settles at the server's date.
    if (!core::ApenasNumeros(d.dataBaixa).isEmpty() && !core::DataValida(d.dataBaixa, false, true))
        return RecusaBaixaManual{text::s("Data da baixa inválida !"), CampoBaixaManual::DataBaixa};
    return std::nullopt;
}

QDate LeDataBaixaManual(const QString& texto)
{
    if (core::ApenasNumeros(texto).isEmpty() || !core::DataValida(texto, false, true)) return {};
    const std::optional<QDateTime> d = core::TextoParaDataHora(texto);
    return d ? d->date() : QDate();
}

void AddObsCPRBaixa(db::Database& db, const QList<ObsCPRBaixa>& notas, const QString& obsGeral)
{
    const QChar cr(13);
    for (const ObsCPRBaixa& n : notas) {
        if (n.obs.trimmed().isEmpty() && obsGeral.trimmed().isEmpty()) continue;
        AcrescentaObsBaixasCPR(db, n.cprIdent, cr + n.obs + cr + obsGeral);
    }
}

} // namespace lavrix::bankslips
