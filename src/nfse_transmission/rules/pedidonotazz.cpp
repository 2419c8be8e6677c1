/*
 * Turns an invoice into the ordered member lists sent to the gateway for creating, consulting and
 * cancelling. Creation works in separate steps: the checks, the rates, the tax text and the
 * external id come from their own functions, and the caller hands the last three over in
 * EntradaCriacaoNotazz. PedidoCriacaoNotazz runs none of them itself, so the checks have to come
 * before it. The same retention mode belongs in the rates and in the request, since it decides how
 * both are rounded.
 */
#include "nfse_transmission/rules/pedidonotazz.h"

#include "core/routines/numeros.h"
#include "platform/money/exactamount.h"

namespace lavrix::nfse_transmission {

namespace {

// Mode 1 sends a tie to the even neighbour, 2 cuts the excess off, and any other number, the
// default 0 included, rounds ties away from zero: 2.5 taken to a whole number gives 2, 2 and 3,
// while 3.5 gives 4, 3 and 4.
Rounding arredondamentoNotazz(int modoRetencao)
{
    return modoRetencao == 1 ? Rounding::HalfEven : modoRetencao == 2 ? Rounding::TowardZero : Rounding::HalfAwayFromZero;
}

QString aliquotaNotazz(Currency soma, Currency valor, int modoRetencao)
{
    // A zero value leaves here, before it can become the divisor below. Otherwise the rate is a
    // percentage: a sum of 30 on a value of 2000 gives 30 × 100 / 2000 = 1.5.
    if (valor.isZero()) return FormataValorNotazz(4, Currency(), modoRetencao);
    return FormataValorNotazz(4, mulDiv(soma, Currency(100), valor, arredondamentoNotazz(modoRetencao)), modoRetencao);
}

// The label has to bring the opening "(R$ ", because only the closing "%)" is added here.
QString parteImpostoNotazz(const char* rotulo, Currency valor, double aliquota)
{
    return QString::fromUtf8(rotulo) + core::FormataDecimais(2, false, valor.toDouble()) + QStringLiteral(" / ") +
           core::FormataDecimais(2, false, aliquota) + QStringLiteral("%)");
}

} // namespace

QStringList ChecagensEnvioNotazz(const NotaNotazz& n, const QString& chave)
{
    QStringList r;
    // A true condition means the datum is missing. No check stops the next ones, so the list can
    // hold several texts, and an empty list means that none failed.
    const auto confere = [&r](bool falta, const char* texto) {
        if (falta) r << QString::fromUtf8(texto);
    };
    confere(chave.trimmed().isEmpty(), "Não há uma API KEY cadastrada na unidade da nota fiscal nº: ");
    confere(n.razaoCli.isEmpty(), "Não há Razão Social cadastrada no cliente da nota fiscal nº: ");
    confere(n.cliente.isEmpty(), "Não há Cliente (CPF ou CNPJ) cadastrado na nota fiscal nº: ");
    confere(n.ruaCli.isEmpty(), "Não há Rua cadastrada no endereço do cliente da nota fiscal nº: ");
    confere(n.numeroCli.isEmpty(), "Não há Número cadastrado no endereço do cliente da nota fiscal nº: ");
    confere(n.bairroCli.isEmpty(), "Não há Bairro cadastrado no endereço do cliente da nota fiscal nº: ");
    confere(n.cidadeCli.isEmpty(), "Não há Cidade cadastrada no endereço do cliente da nota fiscal nº: ");
    confere(n.ufCli.isEmpty(), "Não há UF cadastrada no endereço do cliente da nota fiscal nº: ");
    confere(n.cepCli.isEmpty(), "Não há CEP cadastrado no endereço do cliente da nota fiscal nº: ");
    // Presence is tested, not size: a recorded value of 0 passes, and the rates have their own
    // case for it.
    confere(!n.valor.has_value(), "Não há Valor cadastrado na nota fiscal nº: ");
    confere(n.obs.isEmpty(), "Não há Descrição cadastrada na nota fiscal nº: ");
    return r;
}

QList<QPair<QString, QString>> AliquotasRetencaoNotazz(const ItensNotazz& i, bool issRetido, Currency valor, int modo)
{
    // Withheld ISS is derived from its item sum, so 50 on a value of 1000 gives 5. ISS that is not
    // withheld takes the largest item rate as it stands, without a division, and therefore needs
    // its own test to turn into zero when the invoice value is zero.
    const QString iss = issRetido ? aliquotaNotazz(i.iss, valor, modo)
                        : valor.isZero() ? FormataValorNotazz(4, Currency(), modo)
                                         : FormataValorNotazz(4, i.maiorAliquotaISS, modo);
    return {{QStringLiteral("COFINS"), aliquotaNotazz(i.cofins, valor, modo)},
            {QStringLiteral("CSLL"), aliquotaNotazz(i.csll, valor, modo)},
            {QStringLiteral("INSS"), aliquotaNotazz(i.inss, valor, modo)},
            {QStringLiteral("IR"), aliquotaNotazz(i.irrf, valor, modo)},
            {QStringLiteral("PIS"), aliquotaNotazz(i.pis, valor, modo)},
            {QStringLiteral("ISS"), iss}};
}

QString TextoImpostosNotazz(const NotaNotazz& n, bool exterior)
{
    // The leading line break separates this text from the invoice's own description, to which
    // PedidoCriacaoNotazz joins it directly. The foreign flag changes the rates only; the amounts
    // are the same in both cases.
    return QStringLiteral("\n") + parteImpostoNotazz(" Valores aproximados de impostos : ISS = (R$ ", n.valorISS, exterior ? n.extISS : n.aliquotaISS) +
           parteImpostoNotazz(" - CSLL = (R$ ", n.valorCSLL, exterior ? n.extCSLL : n.aliquotaCSLL) +
           parteImpostoNotazz(" - COFINS = (R$ ", n.valorCOFINS, exterior ? n.extCOFINS : n.aliquotaCOFINS) +
           parteImpostoNotazz(" - PIS = (R$ ", n.valorPIS, exterior ? n.extPIS : n.aliquotaPIS) +
           parteImpostoNotazz(" - IR = (R$ ", n.valorIR, exterior ? n.extIRRF : n.aliquotaIRRF);
}

QString ExternalIdNotazz(const NotaNotazz& n, int tentativa)
{
    // The attempt number keeps repeated sends of one invoice apart: unit 123 and invoice 45 give
    // Lavrix_123_45_1, then Lavrix_123_45_2.
    return QStringLiteral("Lavrix_") + n.cnpjUnidade + QLatin1Char('_') + n.numero + QLatin1Char('_') + QString::number(tentativa);
}

PedidoNotazz PedidoCriacaoNotazz(const NotaNotazz& n, const EntradaCriacaoNotazz& e)
{
    // Applied to the invoice's texts; the key, the rates and the external id go in without it.
    const auto limpo = [](const QString& t) { return LimpaTextoNotazz(t); };
    PedidoNotazz p;
    p.membro(QStringLiteral("API_KEY"), e.chave.trimmed());
    p.membro(QStringLiteral("METHOD"), QStringLiteral("create_nfse"));
    p.membro(QStringLiteral("DESTINATION_NAME"), limpo(n.razaoCli));
    p.membro(QStringLiteral("DESTINATION_TAXID"), limpo(n.cliente));
    p.membroSePresente(QStringLiteral("DESTINATION_IE"), limpo(n.ieCli));
    p.membroSePresente(QStringLiteral("DESTINATION_IM"), limpo(n.imCli));
    p.membro(QStringLiteral("DESTINATION_TAXTYPE"), limpo(n.tipoPessoaCli));
    p.membro(QStringLiteral("DESTINATION_STREET"), limpo(n.ruaCli));
    p.membro(QStringLiteral("DESTINATION_NUMBER"), limpo(n.numeroCli));
    p.membroSePresente(QStringLiteral("DESTINATION_COMPLEMENT"), limpo(n.complementoCli));
    p.membro(QStringLiteral("DESTINATION_DISTRICT"), limpo(n.bairroCli));
    p.membro(QStringLiteral("DESTINATION_CITY"), limpo(n.cidadeCli));
    p.membro(QStringLiteral("DESTINATION_UF"), limpo(n.ufCli));
    p.membro(QStringLiteral("DESTINATION_ZIPCODE"), limpo(n.cepCli));
    p.membroSePresente(QStringLiteral("DESTINATION_PHONE"), limpo(n.telefoneCli));
    p.membroSePresente(QStringLiteral("DESTINATION_EMAIL"), limpo(n.emailCli));
    // A missing value would be sent as zero, so it is ChecagensEnvioNotazz that has to report it
    // beforehand.
    const Currency valor = n.valor.value_or(Currency());
    p.membro(QStringLiteral("DOCUMENT_BASEVALUE"),
             FormataValorNotazz(2, core::ArredondaImposto(2, valor, e.modoRetencao), e.modoRetencao));
    // Joined before cleaning, so the tax text and its line break go through LimpaTextoNotazz as
    // well.
    p.membro(QStringLiteral("DOCUMENT_DESCRIPTION"), limpo(n.obs + e.textoImpostos));
    if (n.data.isValid()) p.membro(QStringLiteral("DOCUMENT_COMPETENCE"), FormataDataNotazz(n.data));
    p.membroSePresente(QStringLiteral("DOCUMENT_CNAE"), limpo(n.cnae));
    p.membroSePresente(QStringLiteral("SERVICE_LIST_LC116"), limpo(n.listaServico));
    // Three states: unset leaves the member out, while false and true send "0" and "1". Sending
    // "0" for an unset flag would state something the invoice does not say.
    if (n.issRetido.has_value()) p.membro(QStringLiteral("WITHHELD_ISS"), *n.issRetido ? QStringLiteral("1") : QStringLiteral("0"));
    p.membroSePresente(QStringLiteral("CITY_SERVICE_CODE"), limpo(n.listaServico));
    p.membroSePresente(QStringLiteral("CITY_SERVICE_DESCRIPTION"), limpo(n.descricaoServico));
    p.objeto(QStringLiteral("ALIQUOTAS"), e.aliquotas);
    p.membroSePresente(QStringLiteral("CITY_SERVICE_INSTALLMENT"), limpo(n.nomeMunicipio));
    p.membroSePresente(QStringLiteral("STATE_SERVICE_INSTALLMENT"), limpo(n.ufMunicipio));
    p.membro(QStringLiteral("EXTERNAL_ID"), e.externalId);
    p.membro(QStringLiteral("DOCUMENT_ISSUE_DATE"), FormataDataHoraNotazz(e.emissao));
    p.membro(QStringLiteral("REQUEST_ORIGIN"), QStringLiteral("Lavrix"));
    return p;
}

PedidoNotazz PedidoConsultaNotazz(const NotaNotazz& n, const QString& chave)
{
    PedidoNotazz p;
    p.membro(QStringLiteral("API_KEY"), chave.trimmed());
    // The unit's flag selects the document family, and the cancellation must follow the same flag
    // to address the same kind of document.
    p.membro(QStringLiteral("METHOD"), n.usaNFeUnidade ? QStringLiteral("consult_nfe_55") : QStringLiteral("consult_nfse"));
    p.membro(QStringLiteral("DOCUMENT_ID"), n.idProcessamento);
    p.membroSePresente(QStringLiteral("DESTINATION_ID"), n.externalId);
    return p;
}

PedidoNotazz PedidoCancelamentoNotazz(const NotaNotazz& n, const QString& chave, const QString& motivo)
{
    PedidoNotazz p;
    p.membro(QStringLiteral("API_KEY"), chave.trimmed());
    // Only the NF-e 55 branch carries the reason; for an NFS-e the argument does not enter the
    // request.
    if (n.usaNFeUnidade) {
        p.membro(QStringLiteral("METHOD"), QStringLiteral("cancel_nfe_55"));
        p.membro(QStringLiteral("REASON"), motivo);
    } else {
        p.membro(QStringLiteral("METHOD"), QStringLiteral("cancel_nfse"));
    }
    p.membro(QStringLiteral("DOCUMENT_ID"), n.idProcessamento);
    p.membroSePresente(QStringLiteral("DESTINATION_ID"), n.externalId);
    return p;
}

} // namespace lavrix::nfse_transmission
