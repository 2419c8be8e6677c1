#include "bankslips/rules/bancos/bancosicredi.h"

#include "bankslips/rules/arquivos/cobrancacnab240.h"
#include "bankslips/rules/arquivos/cobrancacnab400.h"
#include "bankslips/rules/arquivos/limpezatexto.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

#include <QHash>

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace sicredi {

QString s(const char* t) { return QString::fromUtf8(t); }
using cnab400::zerosEsquerda;

QString cooperativa(const Cedente& c) { return zerosEsquerda(core::ApenasNumeros(c.agencia), 4); }
QString posto(const Cedente& c) { return zerosEsquerda(core::ApenasNumeros(c.convenio), 2); }
QString codigo(const Cedente& c) { return zerosEsquerda(core::ApenasNumeros(c.codigoCedente), 5); }
QString dv(const QString& n) { return QString::number(core::DigitoModulo11(n)); }

// The year the title was issued in: its document date, else its
// processing date, else today.
QString ano(const Titulo& t)
{
    const QDate d = t.dataDocumento.isValid() ? t.dataDocumento
                    : t.dataProcessamento.isValid() ? t.dataProcessamento : QDate::currentDate();
    return QString::number(d.year() % 100).rightJustified(2, QLatin1Char('0'));
}
// Year, byte "2" and the sequence (8 digits), the digit after them.
QString base(const QString& n, const Titulo& t) { return ano(t) + QStringLiteral("2") + n; }
QString digito(const QString& n, const Titulo& t, const Cedente& c)
{
    return dv(cooperativa(c) + posto(c) + codigo(c) + base(n, t));
}
QString nossoCompleto(const QString& n, const Titulo& t, const Cedente& c) { return base(n, t) + digito(n, t, c); }
int parcela(const Titulo& t) { return t.parcela > 0 ? t.parcela : 1; }
int totalParcelas(const Titulo& t) { return t.totalParcelas > 0 ? t.totalParcelas : 1; }

// --- CNAB 400 -----------------------------------------------------------------------

QString ocorrenciaRemessa(OcorrenciaTitulo o)
{
    switch (o) {
    case OcorrenciaTitulo::PedidoBaixa: return QStringLiteral("02");
    case OcorrenciaTitulo::AlteracaoVencimento: return QStringLiteral("06");
    case OcorrenciaTitulo::Registro: break;
    }
    return QStringLiteral("01");
}

ClasseOcorrencia classeRetorno(const QString& c)
{
    if (c == QLatin1String("02")) return ClasseOcorrencia::Registrado;
    if (c == QLatin1String("03") || c == QLatin1String("24") || c == QLatin1String("27")) return ClasseOcorrencia::Rejeitado;
    if (c == QLatin1String("06") || c == QLatin1String("15") || c == QLatin1String("17")) return ClasseOcorrencia::Pago;
    if (c == QLatin1String("09")) return ClasseOcorrencia::Baixa;
    return ClasseOcorrencia::Outra;
}

QString descricaoOcorrencia(const QString& c)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("02"), s("Entrada confirmada")},
        {QStringLiteral("03"), s("Entrada rejeitada")},
        {QStringLiteral("06"), s("Liquidação normal")},
        {QStringLiteral("09"), s("Baixado automaticamente via arquivo")},
        {QStringLiteral("10"), s("Baixado conforme instruções da cooperativa de crédito")},
        {QStringLiteral("12"), s("Abatimento concedido")},
        {QStringLiteral("13"), s("Abatimento cancelado")},
        {QStringLiteral("14"), s("Vencimento alterado")},
        {QStringLiteral("15"), s("Liquidação em cartório")},
        {QStringLiteral("17"), s("Liquidação após baixa")},
        {QStringLiteral("19"), s("Confirmação de recebimento de instrução de protesto")},
        {QStringLiteral("20"), s("Confirmação de recebimento de instrução de sustação de protesto")},
        {QStringLiteral("23"), s("Entrada de título em cartório")},
        {QStringLiteral("24"), s("Entrada rejeitada por CEP irregular")},
        {QStringLiteral("27"), s("Baixa rejeitada")},
        {QStringLiteral("28"), s("Tarifa")},
    };
    return textos.value(c, s("Ocorrência %1 não cadastrada").arg(c));
}

QString descricaoMotivo(const QString& m)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("01"), s("Código do banco inválido")},
        {QStringLiteral("02"), s("Código do registro detalhe inválido")},
        {QStringLiteral("03"), s("Código da ocorrência inválido")},
        {QStringLiteral("04"), s("Código de ocorrência não permitida para a carteira")},
        {QStringLiteral("05"), s("Código de ocorrência não numérico")},
        {QStringLiteral("07"), s("Cooperativa/agência/conta/dígito inválidos")},
        {QStringLiteral("08"), s("Nosso número inválido")},
        {QStringLiteral("09"), s("Nosso número duplicado")},
        {QStringLiteral("10"), s("Carteira inválida")},
        {QStringLiteral("15"), s("Cooperativa/carteira/agência/conta/nosso número inválidos")},
        {QStringLiteral("16"), s("Data de vencimento inválida")},
        {QStringLiteral("18"), s("Vencimento fora do prazo de operação")},
        {QStringLiteral("20"), s("Valor do título inválido")},
        {QStringLiteral("21"), s("Espécie do título inválida")},
        {QStringLiteral("24"), s("Data de emissão inválida")},
        {QStringLiteral("45"), s("Nome do pagador não informado")},
        {QStringLiteral("46"), s("Tipo/número de inscrição do pagador inválidos")},
        {QStringLiteral("48"), s("CEP inválido")},
    };
    return textos.value(m, s("Motivo %1 não cadastrado").arg(m));
}

// The species letter of the bank's CNAB 400.
QString especie400(const QString& especie)
{
    static const QHash<QString, QString> letras{
        {QStringLiteral("DM"), QStringLiteral("A")}, {QStringLiteral("DMI"), QStringLiteral("A")},
        {QStringLiteral("DR"), QStringLiteral("B")}, {QStringLiteral("NP"), QStringLiteral("C")},
        {QStringLiteral("NR"), QStringLiteral("D")}, {QStringLiteral("NS"), QStringLiteral("E")},
        {QStringLiteral("RC"), QStringLiteral("G")}, {QStringLiteral("LC"), QStringLiteral("H")},
        {QStringLiteral("ND"), QStringLiteral("I")}, {QStringLiteral("DS"), QStringLiteral("J")},
        {QStringLiteral("DSI"), QStringLiteral("J")},
    };
    return letras.value(especie.trimmed().toUpper(), QStringLiteral("K"));
}

// The bank's name of the file: the assignor code (5), the month (1-9, O, N,
// D), the day, extension "CRM".
QString nomeArquivoSicredi(const PedidoRemessa& p)
{
    const QDate dia = p.geracao.isValid() ? p.geracao.date() : QDate::currentDate();
    static const char* meses = "123456789OND";
    return codigo(p.cedente) + QLatin1Char(meses[dia.month() - 1]) + dia.toString(QStringLiteral("dd"))
           + QStringLiteral(".CRM");
}

class Cnab400Sicredi final : public VarianteCnab400 {
public:
    QString nomeArquivo(const RegrasBanco&, const PedidoRemessa& p) const override { return nomeArquivoSicredi(p); }

    void header(RegistroFixo& r, const RegrasBanco&, const PedidoRemessa& p, const QDate& geracao) const override
    {
        r.literal(1, QStringLiteral("01REMESSA01"))
            .texto(12, 15, s("Serviço"), QStringLiteral("COBRANCA"))
            .numerico(27, 5, s("Código do beneficiário"), core::ApenasNumeros(p.cedente.codigoCedente))
            .numerico(32, 14, s("CPF/CNPJ do beneficiário"), core::ApenasNumeros(p.cedente.cpfCnpj))
            .brancos(46, 31)
            .literal(77, QStringLiteral("748"))
            .texto(80, 15, s("Nome do banco"), QStringLiteral("SICREDI"))
            .dataAAAAMMDD(95, s("Data da gravação"), geracao)
            .brancos(103, 8)
            .inteiro(111, 7, s("Número da remessa"), p.numeroRemessa)
            .brancos(118, 273)
            .literal(391, QStringLiteral("2.00"));
    }

    bool detalhes(SaidaCnab400& saida, const RegrasBanco&, const PedidoRemessa& p, const Titulo& t,
                  const QString& n) const override
    {
        const Cedente& c = p.cedente;
        const Sacado& sa = t.sacado;
        const int dias = cnab400::diasProtesto(t);
        const bool juros = cnab400::jurosPorDia(t) > Currency();
        RegistroFixo d = saida.novo(s("Detalhe"));
        d.literal(1, QStringLiteral("1"))
            .literal(2, c.carteiraRegistrada ? QStringLiteral("A") : QStringLiteral("C"))
            .literal(3, QStringLiteral("A"))  // simple collection
            .literal(4, QStringLiteral("A"))  // printed on A4
            .brancos(5, 12)
            .literal(17, QStringLiteral("A"))  // in reais
            .literal(18, QStringLiteral("A"))  // discount as a value
            .literal(19, QStringLiteral("A"))  // interest as a value
            .brancos(20, 28)
            .numerico(48, 9, s("Nosso número"), nossoCompleto(n, t, c))
            .brancos(57, 6)
            .dataAAAAMMDD(63, s("Data da instrução"), p.geracao.isValid() ? p.geracao.date() : QDate::currentDate())
            .brancos(71, 1)
            .literal(72, QStringLiteral("N"))  // not posted by the bank
            .brancos(73, 1)
            .literal(74, QStringLiteral("B"))  // printed by the firm
            .inteiro(75, 2, s("Número da parcela"), parcela(t))
            .inteiro(77, 2, s("Quantidade de parcelas"), totalParcelas(t))
            .brancos(79, 4)
            .zeros(83, 10)
            .valor(93, 4, s("Percentual de multa"), t.percentualMulta)
            .brancos(97, 12)
            .literal(109, ocorrenciaRemessa(t.ocorrencia))
            .chave(111, 10, s("Seu número"), t.seuNumero)
            .dataDDMMAA(121, s("Vencimento"), t.vencimento)
            .valor(127, 13, s("Valor do título"), t.valorDocumento)
            .brancos(140, 9)
            .literal(149, especie400(t.especie))
            .literal(150, t.aceite ? QStringLiteral("S") : QStringLiteral("N"))
            .dataDDMMAA(151, s("Data de emissão"), t.dataDocumento)
            .literal(157, dias > 0 ? QStringLiteral("06") : QStringLiteral("00"))
            .inteiro(159, 2, s("Dias para protesto"), dias)
            .valor(161, 13, s("Juros por dia de atraso"), juros ? cnab400::jurosPorDia(t) : Currency());
        if (t.valorDesconto > Currency())
            d.dataDDMMAA(174, s("Data do desconto"), t.dataDesconto.isValid() ? t.dataDesconto : t.vencimento)
                .valor(180, 13, s("Valor do desconto"), t.valorDesconto);
        else
            d.zeros(174, 6).zeros(180, 13);
        d.zeros(193, 13)
            .valor(206, 13, s("Valor do abatimento"), t.valorAbatimento)
            .literal(219, sa.tipo == TipoSacado::PessoaFisica ? QStringLiteral("1") : QStringLiteral("2"))
            .literal(220, QStringLiteral("0"))
            .numerico(221, 14, s("CPF/CNPJ do pagador"), core::ApenasNumeros(sa.cpfCnpj))
            .alfa(235, 40, s("Nome do pagador"), TiraAcento(sa.nome))
            .alfa(275, 40, s("Endereço do pagador"), TiraAcento(cnab400::enderecoCompleto(sa.endereco)))
            .zeros(315, 5)
            .zeros(320, 6)
            .brancos(326, 1)
            .numerico(327, 8, s("CEP do pagador"), core::ApenasNumeros(sa.endereco.cep))
            .zeros(335, 5)
            .brancos(340, 14)
            .brancos(354, 41);
        return saida.junta(d);
    }

    void trailer(RegistroFixo& r, const PedidoRemessa& p, int) const override
    {
        r.literal(1, QStringLiteral("91748"))
            .numerico(6, 5, s("Código do beneficiário"), core::ApenasNumeros(p.cedente.codigoCedente))
            .brancos(11, 384);
    }

    void leHeader(const LeituraRegistro& h, Retorno& r) const override
    {
        r.codigoCedente = h.texto(27, 5);
        r.cpfCnpjCedente = h.texto(32, 14);
        r.dataGeracao = h.dataAAAAMMDD(95);
        r.numeroArquivo = h.inteiro(111, 7);
    }

    bool leDetalhe(const LeituraRegistro& d, const RegrasBanco&, Retorno&, TituloRetorno& t) const override
    {
        if (d.bruto(1, 1) != QLatin1String("1")) return false;
        t.nossoNumeroArquivo = d.texto(48, 15);
        t.nossoNumero = cnab400::semZerosEsquerda(d.bruto(51, 5));
        t.codigoOcorrencia = d.bruto(109, 2);
        t.descricaoOcorrencia = descricaoOcorrencia(t.codigoOcorrencia);
        t.classe = classeRetorno(t.codigoOcorrencia);
        t.seuNumero = t.numeroDocumento = d.texto(117, 10);
        cnab400::leValoresPadrao(d, t);
        // The fine at 280-292 is a charge like the interest; the credit date
        // at 329-336 (year first).
        t.valorJuros += t.outrosCreditos;
        t.outrosCreditos = Currency();
        t.dataCredito = d.dataAAAAMMDD(329);
        cnab400::leMotivos(d, 319, 5, 2, descricaoMotivo, t);
        return true;
    }
};

// --- CNAB 240 -----------------------------------------------------------------------

class Cnab240Sicredi final : public VarianteCnab240 {
public:
    QString versaoArquivo() const override { return QStringLiteral("081"); }
    QString versaoLote() const override { return QStringLiteral("040"); }
    QString nomeBanco(const RegrasBanco&) const override { return QStringLiteral("SICREDI"); }
    QString nomeArquivo(const RegrasBanco&, const PedidoRemessa& p) const override { return nomeArquivoSicredi(p); }
    // The number of year, byte, sequence and digit (9), blanks after it.
    QString campoNossoNumero(const RegrasBanco&, const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return nossoCompleto(n, t, c);
    }
    QString nossoNumeroDoCampo(const RegrasBanco&, const QString& campo, const Retorno&) const override
    {
        return cnab400::semZerosEsquerda(campo.mid(3, 5));
    }
};

class Sicredi final : public RegrasBanco {
public:
    int numero() const override { return 748; }
    QString nome() const override { return QStringLiteral("Sicredi"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 5; }
    QString digitoNossoNumero(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return digito(n, t, c);
    }
    QString nossoNumeroImpresso(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return ano(t) + QLatin1Char('/') + QStringLiteral("2") + n + QLatin1Char('-') + digito(n, t, c);
    }
    QString codigoEspecie(const QString& especie) const override { return CodigoEspecieCnab240(especie); }
    // Kind "1" registered ("3" without registration), wallet "1" simple,
    // the number (9), cooperative, post, assignor code, "1" with a value,
    // "0", and the digit of those 24.
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        const QString campo = (c.carteiraRegistrada ? QStringLiteral("1") : QStringLiteral("3")) + QStringLiteral("1")
                              + nossoCompleto(n, t, c) + cooperativa(c) + posto(c) + codigo(c)
                              + (t.valorDocumento > Currency() ? QStringLiteral("1") : QStringLiteral("0"))
                              + QStringLiteral("0");
        return campo + dv(campo);
    }
    QString agenciaCodigoCedente(const Cedente& c) const override
    {
        return cooperativa(c) + QLatin1Char('.') + posto(c) + QLatin1Char('.') + codigo(c);
    }
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab400, LayoutArquivo::Cnab240}; }
    std::unique_ptr<RemessaBanco> remessa(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240) return std::make_unique<RemessaCnab240>(*this, std::make_shared<Cnab240Sicredi>());
        return std::make_unique<RemessaCnab400>(*this, std::make_shared<Cnab400Sicredi>());
    }
    std::unique_ptr<RetornoBanco> retorno(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240) return std::make_unique<RetornoCnab240>(*this, std::make_shared<Cnab240Sicredi>());
        return std::make_unique<RetornoCnab400>(*this, std::make_shared<Cnab400Sicredi>());
    }
};

} // namespace sicredi

std::unique_ptr<RegrasBanco> RegrasSicredi() { return std::make_unique<sicredi::Sicredi>(); }

} // namespace lavrix::bankslips
