#include "bankslips/rules/bancos/bancosantander.h"

#include "bankslips/rules/arquivos/cobrancacnab240.h"
#include "bankslips/rules/arquivos/cobrancacnab400.h"
#include "bankslips/rules/arquivos/limpezatexto.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

#include <QHash>

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace santander {

QString s(const char* t) { return QString::fromUtf8(t); }
using cnab400::zerosEsquerda;

QString carteiraSantander(const Titulo& t, const Cedente& c)
{
    return zerosEsquerda(t.carteira.trimmed().isEmpty() ? c.carteira : t.carteira, 3);
}
// Weights 2 to 9; 0 for a remainder of 0 or 1, else 11 - remainder.
QString digito(const QString& n) { return QString::number(core::DigitoModulo11(n)); }
QString conta9(const Cedente& c) { return zerosEsquerda(core::ApenasNumeros(c.conta), 9); }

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
    if (c == QLatin1String("03")) return ClasseOcorrencia::Rejeitado;
    if (c == QLatin1String("06") || c == QLatin1String("07") || c == QLatin1String("08") || c == QLatin1String("17"))
        return ClasseOcorrencia::Pago;
    // The bank's plain write-off.
    if (c == QLatin1String("09")) return ClasseOcorrencia::Baixa;
    return ClasseOcorrencia::Outra;
}

QString descricaoOcorrencia(const QString& c)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("01"), s("Título não existe")},
        {QStringLiteral("02"), s("Entrada de título confirmada")},
        {QStringLiteral("03"), s("Entrada de título rejeitada")},
        {QStringLiteral("06"), s("Liquidação")},
        {QStringLiteral("07"), s("Liquidação por conta")},
        {QStringLiteral("08"), s("Liquidação por saldo")},
        {QStringLiteral("09"), s("Baixa automática")},
        {QStringLiteral("10"), s("Título baixado conforme instrução ou por título protestado")},
        {QStringLiteral("11"), s("Em ser")},
        {QStringLiteral("12"), s("Abatimento concedido")},
        {QStringLiteral("13"), s("Abatimento cancelado")},
        {QStringLiteral("14"), s("Prorrogação de vencimento")},
        {QStringLiteral("15"), s("Enviado para cartório")},
        {QStringLiteral("16"), s("Título já baixado/liquidado")},
        {QStringLiteral("17"), s("Liquidado em cartório")},
        {QStringLiteral("21"), s("Entrada em cartório")},
        {QStringLiteral("22"), s("Retirado de cartório")},
        {QStringLiteral("24"), s("Custas de cartório")},
        {QStringLiteral("25"), s("Protestar título")},
        {QStringLiteral("26"), s("Sustar protesto")},
    };
    return textos.value(c, s("Ocorrência %1 não cadastrada").arg(c));
}

QString descricaoMotivo(const QString& m)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("001"), s("Nosso número não numérico")},
        {QStringLiteral("002"), s("Valor do abatimento não numérico")},
        {QStringLiteral("003"), s("Data de vencimento não numérica")},
        {QStringLiteral("004"), s("Conta cobrança não numérica")},
        {QStringLiteral("005"), s("Código da carteira não numérico")},
        {QStringLiteral("006"), s("Código da carteira inválido")},
        {QStringLiteral("007"), s("Espécie do documento inválida")},
        {QStringLiteral("013"), s("Valor do título não numérico")},
        {QStringLiteral("016"), s("Data de vencimento inválida")},
        {QStringLiteral("024"), s("Data de emissão não numérica")},
        {QStringLiteral("025"), s("Data de emissão posterior à data de entrada")},
        {QStringLiteral("042"), s("Nome do pagador não informado")},
        {QStringLiteral("045"), s("CEP do pagador inválido")},
        {QStringLiteral("048"), s("Nosso número já existente")},
    };
    return textos.value(m, s("Motivo %1 não cadastrado").arg(m));
}

QString nomeArquivoSantander(const PedidoRemessa& p)
{
    const QDate dia = p.geracao.isValid() ? p.geracao.date() : QDate::currentDate();
    return QStringLiteral("ST%1%2.REM")
        .arg(dia.toString(QStringLiteral("ddMM")))
        .arg(p.numeroRemessa % 100, 2, 10, QLatin1Char('0'));
}

// The wallet's code in the CNAB 400 detail: 101 quick with registration,
// 102 without registration, 201 pledged; otherwise electronic with
// registration.
QString codigoCarteira400(const QString& carteira)
{
    if (carteira == QLatin1String("101")) return QStringLiteral("5");
    if (carteira == QLatin1String("102")) return QStringLiteral("4");
    if (carteira == QLatin1String("201")) return QStringLiteral("6");
    return QStringLiteral("1");
}

class Cnab400Santander final : public VarianteCnab400 {
public:
    QString nomeArquivo(const RegrasBanco&, const PedidoRemessa& p) const override { return nomeArquivoSantander(p); }

    void header(RegistroFixo& r, const RegrasBanco&, const PedidoRemessa& p, const QDate& geracao) const override
    {
        r.literal(1, QStringLiteral("01REMESSA01"))
            .texto(12, 15, s("Serviço"), QStringLiteral("COBRANCA"))
            .numerico(27, 20, s("Código de transmissão"), core::ApenasNumeros(p.cedente.codigoTransmissao))
            .alfa(47, 30, s("Nome da empresa"), TiraAcento(p.cedente.nome))
            .literal(77, QStringLiteral("033"))
            .texto(80, 15, s("Nome do banco"), QStringLiteral("SANTANDER"))
            .dataDDMMAA(95, s("Data da gravação"), geracao)
            .zeros(101, 16)
            .brancos(117, 275)
            .inteiro(392, 3, s("Número da remessa"), p.numeroRemessa % 1000);
    }

    bool detalhes(SaidaCnab400& saida, const RegrasBanco& regras, const PedidoRemessa& p, const Titulo& t,
                  const QString& nossoNumero) const override
    {
        const Cedente& c = p.cedente;
        const Sacado& sa = t.sacado;
        const QString inscricao = core::ApenasNumeros(c.cpfCnpj);
        const bool multa = t.percentualMulta > Currency();
        const int diasProtesto = cnab400::diasProtesto(t);
        QString instrucao1 = t.instrucao1.trimmed();
        if (diasProtesto > 0 && instrucao1.isEmpty()) instrucao1 = QStringLiteral("06");  // protest after the days
        // This layout takes 7 digits and the digit; a longer number is refused.
        const QString numero = cnab400::semZerosEsquerda(nossoNumero).rightJustified(7, QLatin1Char('0'));
        const QString conta = core::ApenasNumeros(c.conta) + c.digitoConta.trimmed();

        RegistroFixo d = saida.novo(s("Detalhe"));
        d.literal(1, QStringLiteral("1"))
            .literal(2, cnab400::tipoInscricao(inscricao))
            .numerico(4, 14, s("CNPJ/CPF do beneficiário"), inscricao)
            .numerico(18, 20, s("Código de transmissão"), core::ApenasNumeros(c.codigoTransmissao))
            .chave(38, 25, s("Número de controle do participante"), t.seuNumero)
            .numerico(63, 8, s("Nosso número"), numero + digito(nossoNumero))
            .zeros(71, 6)
            .brancos(77, 1)
            .literal(78, multa ? QStringLiteral("4") : QStringLiteral("0"))
            .valor(79, 4, s("Percentual de multa"), t.percentualMulta)
            .zeros(83, 2)
            .zeros(85, 13)
            .brancos(98, 4);
        if (multa)
            d.dataDDMMAA(102, s("Data da multa"), t.vencimento.addDays(1));
        else
            d.zeros(102, 6);
        d.literal(108, codigoCarteira400(carteiraSantander(t, c)))
            .literal(109, ocorrenciaRemessa(t.ocorrencia))
            .chave(111, 10, s("Seu número"), t.numeroDocumento)
            .dataDDMMAA(121, s("Vencimento"), t.vencimento)
            .valor(127, 13, s("Valor do título"), t.valorDocumento)
            .literal(140, QStringLiteral("033"))
            .zeros(143, 5)
            .numerico(148, 2, s("Espécie do título"), regras.codigoEspecie(t.especie))
            .literal(150, t.aceite ? QStringLiteral("A") : QStringLiteral("N"))
            .dataDDMMAA(151, s("Data de emissão"), t.dataDocumento)
            .numerico(157, 2, s("Primeira instrução"), instrucao1)
            .numerico(159, 2, s("Segunda instrução"), t.instrucao2.trimmed())
            .valor(161, 13, s("Juros por dia de atraso"), cnab400::jurosPorDia(t));
        if (t.valorDesconto > Currency())
            d.dataDDMMAA(174, s("Data do desconto"), t.dataDesconto.isValid() ? t.dataDesconto : t.vencimento)
                .valor(180, 13, s("Valor do desconto"), t.valorDesconto);
        else
            d.zeros(174, 6).zeros(180, 13);
        d.zeros(193, 13)
            .valor(206, 13, s("Valor do abatimento"), t.valorAbatimento)
            .literal(219, cnab400::tipoInscricao(sa.cpfCnpj))
            .numerico(221, 14, s("CPF/CNPJ do pagador"), core::ApenasNumeros(sa.cpfCnpj))
            .alfa(235, 40, s("Nome do pagador"), TiraAcento(sa.nome))
            .alfa(275, 40, s("Endereço do pagador"), TiraAcento(cnab400::enderecoCompleto(sa.endereco)))
            .alfa(315, 12, s("Bairro do pagador"), TiraAcento(sa.endereco.bairro))
            .numerico(327, 8, s("CEP do pagador"), core::ApenasNumeros(sa.endereco.cep))
            .alfa(335, 15, s("Cidade do pagador"), TiraAcento(sa.endereco.cidade))
            .alfa(350, 2, s("UF do pagador"), TiraAcento(sa.endereco.uf))
            .brancos(352, 30)
            .brancos(382, 1)
            .literal(383, QStringLiteral("I"))
            .numerico(384, 2, s("Complemento da conta"), conta.right(2))
            .brancos(386, 6)
            .inteiro(392, 2, s("Dias para protesto"), diasProtesto)
            .brancos(394, 1);
        return saida.junta(d);
    }

    // The count of the file's records and the sum of its titles.
    void trailer(RegistroFixo& r, const PedidoRemessa& p, int registros) const override
    {
        Currency total;
        for (const Titulo& t : p.titulos) total += t.valorDocumento;
        r.literal(1, QStringLiteral("9"))
            .inteiro(2, 6, s("Quantidade de registros"), registros)
            .valor(8, 13, s("Valor total dos títulos"), total)
            .zeros(21, 374);
    }

    void leHeader(const LeituraRegistro& h, Retorno& r) const override
    {
        r.agencia = h.texto(27, 4);
        r.conta = h.texto(31, 8);
        r.codigoCedente = h.texto(39, 8);
        r.nomeCedente = h.texto(47, 30);
        r.dataGeracao = h.dataDDMMAA(95);
        r.numeroArquivo = h.inteiro(392, 3);
    }

    bool leDetalhe(const LeituraRegistro& d, const RegrasBanco&, Retorno& r, TituloRetorno& t) const override
    {
        if (d.bruto(1, 1) != QLatin1String("1")) return false;
        if (r.cpfCnpjCedente.isEmpty()) {
            const QString inscricao = d.texto(4, 14);
            r.cpfCnpjCedente = d.bruto(2, 2) == QLatin1String("01") ? inscricao.right(11) : inscricao;
        }
        t.seuNumero = d.texto(38, 25);
        t.nossoNumeroArquivo = d.texto(63, 8);
        t.nossoNumero = cnab400::semZerosEsquerda(d.bruto(63, 7));
        t.codigoOcorrencia = d.bruto(109, 2);
        t.descricaoOcorrencia = descricaoOcorrencia(t.codigoOcorrencia);
        t.classe = classeRetorno(t.codigoOcorrencia);
        t.numeroDocumento = d.texto(117, 10);
        cnab400::leValoresPadrao(d, t);
        t.nomeSacado = d.texto(302, 36);
        cnab400::leMotivos(d, 137, 3, 3, descricaoMotivo, t);
        return true;
    }
};

// --- CNAB 240 -----------------------------------------------------------------------

class Cnab240Santander final : public VarianteCnab240 {
public:
    QString versaoArquivo() const override { return QStringLiteral("040"); }
    QString versaoLote() const override { return QStringLiteral("030"); }
    QString nomeBanco(const RegrasBanco&) const override { return QStringLiteral("BANCO SANTANDER"); }
    QString nomeArquivo(const RegrasBanco&, const PedidoRemessa& p) const override { return nomeArquivoSantander(p); }
    // The transmission code (15): at 33 of the file header with blanks after
    // it, at 54 of the batch header after blanks.
    void identificacaoCedente(RegistroFixo& r, int posicao, const Cedente& c) const override
    {
        const QString codigo = core::ApenasNumeros(c.codigoTransmissao);
        if (posicao == 33)
            r.numerico(33, 15, s("Código de transmissão"), codigo).brancos(48, 25);
        else
            r.brancos(posicao, 20).numerico(posicao + 20, 15, s("Código de transmissão"), codigo).brancos(posicao + 35, 5);
    }
    void leIdentificacaoCedente(const LeituraRegistro& l, int posicao, Retorno& r) const override
    {
        r.codigoCedente = l.texto(posicao, 15);
    }
    // Agency (4) and digit, account (9) and digit, then the first five of
    // the collection account, which the nosso-número field goes on with.
    void contaCedente(RegistroFixo& r, int p, const Cedente& c) const override
    {
        r.numerico(p, 4, s("Agência"), core::ApenasNumeros(c.agencia))
            .chave(p + 4, 1, s("Dígito da agência"), c.digitoAgencia.trimmed())
            .numerico(p + 5, 9, s("Conta"), core::ApenasNumeros(c.conta))
            .chave(p + 14, 1, s("Dígito da conta"), c.digitoConta.trimmed())
            .numerico(p + 15, 5, s("Conta cobrança"), conta9(c).left(5));
    }
    // The rest of the collection account (4) and its digit, two blanks, the
    // nosso número (12) and its digit.
    QString campoNossoNumero(const RegrasBanco&, const QString& n, const Titulo&, const Cedente& c) const override
    {
        return conta9(c).mid(5) + c.digitoConta.trimmed().left(1).rightJustified(1, QLatin1Char('0'))
               + QStringLiteral("  ") + n + digito(n);
    }
    QString nossoNumeroDoCampo(const RegrasBanco&, const QString& campo, const Retorno&) const override
    {
        return cnab400::semZerosEsquerda(campo.mid(7, 12));
    }
    QString codigoEspecie(const RegrasBanco&, const Titulo& t) const override
    {
        return EspecieFebrabanCnab240(t.especie);
    }
};

class Santander final : public RegrasBanco {
public:
    int numero() const override { return 33; }
    QString nome() const override { return QStringLiteral("Santander"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 12; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente&) const override { return digito(n); }
    QString nossoNumeroImpresso(const QString& n, const Titulo&, const Cedente&) const override
    {
        return n + QLatin1Char('-') + digito(n);
    }
    QString normalizaCarteira(const QString& carteira) const override { return zerosEsquerda(carteira, 3); }
    QString codigoEspecie(const QString& especie) const override
    {
        static const QHash<QString, QString> codigos{
            {QStringLiteral("DM"), QStringLiteral("01")}, {QStringLiteral("NP"), QStringLiteral("02")},
            {QStringLiteral("NS"), QStringLiteral("03")}, {QStringLiteral("RC"), QStringLiteral("05")},
            {QStringLiteral("DS"), QStringLiteral("06")}, {QStringLiteral("LC"), QStringLiteral("07")},
        };
        return codigos.value(especie.trimmed().toUpper(), QStringLiteral("99"));
    }
    // "9", the assignor code (7), the number and its digit (13), IOS "0", the wallet (3).
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return QStringLiteral("9") + zerosEsquerda(core::ApenasNumeros(c.codigoCedente), 7) + n + digito(n)
               + QStringLiteral("0") + carteiraSantander(t, c);
    }
    QString agenciaCodigoCedente(const Cedente& c) const override
    {
        return c.agencia.trimmed() + QLatin1Char('/') + c.codigoCedente.trimmed();
    }
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab400, LayoutArquivo::Cnab240}; }
    std::unique_ptr<RemessaBanco> remessa(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240)
            return std::make_unique<RemessaCnab240>(*this, std::make_shared<Cnab240Santander>());
        return std::make_unique<RemessaCnab400>(*this, std::make_shared<Cnab400Santander>());
    }
    std::unique_ptr<RetornoBanco> retorno(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240)
            return std::make_unique<RetornoCnab240>(*this, std::make_shared<Cnab240Santander>());
        return std::make_unique<RetornoCnab400>(*this, std::make_shared<Cnab400Santander>());
    }
    // In CNAB 240 the bank takes a daily rate of 0,033 (to three decimals)
    // as interest 1, and any other rate as the rate itself.
    Currency jurosRemessa(Currency taxaDiaria, Currency valorDocumento, LayoutArquivo layout) const override
    {
        if (layout != LayoutArquivo::Cnab240 || taxaDiaria <= Currency())
            return RegrasBanco::jurosRemessa(taxaDiaria, valorDocumento, layout);
        if (taxaDiaria.rounded(3) == Currency::fromRaw(330)) return Currency(1);
        return taxaDiaria;
    }
};

} // namespace santander

std::unique_ptr<RegrasBanco> RegrasSantander() { return std::make_unique<santander::Santander>(); }

} // namespace lavrix::bankslips
