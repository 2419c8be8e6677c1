#include "bankslips/rules/bancos/bancodobrasil.h"

#include "bankslips/rules/arquivos/cobrancacnab240.h"
#include "bankslips/rules/arquivos/cobrancacnab400.h"
#include "bankslips/rules/arquivos/limpezatexto.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/texto.h"

#include <QHash>

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace bancodobrasil {

QString s(const char* t) { return QString::fromUtf8(t); }
using cnab400::zerosEsquerda;

QString convenio(const Cedente& c) { return core::ApenasNumeros(c.convenio); }
// The sequence's length after the agreement: 7, 5 or 10 digits.
int tamanhoSequencia(const Cedente& c)
{
    switch (convenio(c).size()) {
    case 4: return 7;
    case 6: return 5;
    default: return 10;
    }
}
bool convenioValido(const Cedente& c)
{
    const qsizetype n = convenio(c).size();
    return n == 4 || n == 6 || n == 7;
}
bool convenio7(const Cedente& c) { return convenio(c).size() == 7; }
QString numeroCompleto(const QString& sequencia, const Cedente& c) { return convenio(c) + sequencia; }
QString digito(const QString& sequencia, const Cedente& c)
{
    return convenio7(c) ? QString() : DigitoModulo11X(numeroCompleto(sequencia, c));
}
QString carteiraBB(const Titulo& t, const Cedente& c)
{
    return zerosEsquerda(t.carteira.trimmed().isEmpty() ? c.carteira : t.carteira, 2);
}
QString dv(const QString& d) { return DigitoContaBanco(QStringLiteral("001"), d.trimmed()); }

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
    if (c == QLatin1String("05") || c == QLatin1String("06") || c == QLatin1String("07") || c == QLatin1String("08")
        || c == QLatin1String("15"))
        return ClasseOcorrencia::Pago;
    // The bank's plain write-off.
    if (c == QLatin1String("09")) return ClasseOcorrencia::Baixa;
    return ClasseOcorrencia::Outra;
}

QString descricaoOcorrencia(const QString& c)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("02"), s("Confirmação de Entrada de Título")},
        {QStringLiteral("03"), s("Comando recusado")},
        {QStringLiteral("05"), s("Liquidado sem registro")},
        {QStringLiteral("06"), s("Liquidação Normal")},
        {QStringLiteral("07"), s("Liquidação por Conta")},
        {QStringLiteral("08"), s("Liquidação por Saldo")},
        {QStringLiteral("09"), s("Baixa de Título")},
        {QStringLiteral("10"), s("Baixa Solicitada")},
        {QStringLiteral("11"), s("Títulos em Ser")},
        {QStringLiteral("12"), s("Abatimento Concedido")},
        {QStringLiteral("13"), s("Abatimento Cancelado")},
        {QStringLiteral("14"), s("Alteração de Vencimento do título")},
        {QStringLiteral("15"), s("Liquidação em Cartório")},
        {QStringLiteral("16"), s("Confirmação de alteração de juros de mora")},
        {QStringLiteral("19"), s("Confirmação de recebimento de instruções para protesto")},
        {QStringLiteral("20"), s("Débito em Conta")},
        {QStringLiteral("21"), s("Alteração do Nome do Sacado")},
        {QStringLiteral("22"), s("Alteração do Endereço do Sacado")},
        {QStringLiteral("23"), s("Indicação de encaminhamento a cartório")},
        {QStringLiteral("24"), s("Sustar Protesto")},
        {QStringLiteral("25"), s("Dispensar Juros de mora")},
        {QStringLiteral("28"), s("Manutenção de título vencido")},
        {QStringLiteral("35"), s("Cobrar Multa")},
        {QStringLiteral("36"), s("Dispensar Multa")},
        {QStringLiteral("44"), s("Título pago com cheque devolvido")},
        {QStringLiteral("46"), s("Título pago com cheque, aguardando compensação")},
        {QStringLiteral("96"), s("Despesas de Protesto")},
        {QStringLiteral("98"), s("Débito de Custas Antecipadas")},
    };
    return textos.value(c, s("Ocorrência %1 não cadastrada").arg(c));
}

QString descricaoMotivo(const QString& m)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("01"), s("Identificação inválida")},
        {QStringLiteral("02"), s("Variação da carteira inválida")},
        {QStringLiteral("03"), s("Valor dos juros por um dia inválido")},
        {QStringLiteral("04"), s("Valor do desconto inválido")},
        {QStringLiteral("05"), s("Espécie de título inválida para a carteira")},
        {QStringLiteral("07"), s("Prefixo da agência usuária inválido")},
        {QStringLiteral("08"), s("Valor do título inválido")},
        {QStringLiteral("09"), s("Data de vencimento inválida")},
        {QStringLiteral("10"), s("Fora do prazo")},
        {QStringLiteral("16"), s("Título preenchido de forma irregular")},
        {QStringLiteral("18"), s("Endereço do sacado não localizado ou incompleto")},
        {QStringLiteral("19"), s("Código do cedente inválido")},
        {QStringLiteral("20"), s("Nome/endereço do cliente não informado")},
        {QStringLiteral("22"), s("Nosso número já existente")},
        {QStringLiteral("23"), s("Valor do abatimento inválido")},
        {QStringLiteral("24"), s("Data do desconto inválida")},
        {QStringLiteral("25"), s("Data de emissão inválida")},
        {QStringLiteral("39"), s("CEP do sacado inválido")},
        {QStringLiteral("42"), s("Nosso número inválido")},
    };
    return textos.value(m, s("Motivo %1 não cadastrado").arg(m));
}

QString nomeArquivoBB(const PedidoRemessa& p)
{
    const QDate dia = p.geracao.isValid() ? p.geracao.date() : QDate::currentDate();
    return QStringLiteral("BB%1%2.REM")
        .arg(dia.toString(QStringLiteral("ddMM")))
        .arg(p.numeroRemessa % 100, 2, 10, QLatin1Char('0'));
}

class Cnab400BB final : public VarianteCnab400 {
public:
    QString nomeArquivo(const RegrasBanco&, const PedidoRemessa& p) const override { return nomeArquivoBB(p); }

    void header(RegistroFixo& r, const RegrasBanco&, const PedidoRemessa& p, const QDate& geracao) const override
    {
        const Cedente& c = p.cedente;
        r.literal(1, QStringLiteral("01REMESSA01"))
            .texto(12, 8, s("Serviço"), QStringLiteral("COBRANCA"))
            .brancos(20, 7)
            .numerico(27, 4, s("Agência"), core::ApenasNumeros(c.agencia))
            .chave(31, 1, s("Dígito da agência"), dv(c.digitoAgencia))
            .numerico(32, 8, s("Conta"), core::ApenasNumeros(c.conta))
            .chave(40, 1, s("Dígito da conta"), dv(c.digitoConta))
            .zeros(41, 6)
            .alfa(47, 30, s("Nome da empresa"), TiraAcento(c.nome))
            .literal(77, QStringLiteral("001BANCODOBRASIL  "))
            .dataDDMMAA(95, s("Data da gravação"), geracao)
            .inteiro(101, 7, s("Número da remessa"), p.numeroRemessa)
            .brancos(108, 22)
            .numerico(130, 7, s("Convênio líder"), convenio(c))
            .brancos(137, 258);
    }

    bool detalhes(SaidaCnab400& saida, const RegrasBanco& regras, const PedidoRemessa& p, const Titulo& t,
                  const QString& nossoNumero) const override
    {
        const Cedente& c = p.cedente;
        if (!convenio7(c))
            return saida.recusa(s("Arquivo não gerado: a remessa CNAB 400 do Banco do Brasil é a dos convênios de 7 "
                                  "dígitos; o convênio \"%1\" da conta tem %2. Use o CNAB 240.")
                                    .arg(c.convenio.trimmed())
                                    .arg(convenio(c).size()));
        const Sacado& sa = t.sacado;
        const QString inscricao = core::ApenasNumeros(c.cpfCnpj);
        const int diasProtesto = cnab400::diasProtesto(t);
        QString instrucao1 = t.instrucao1.trimmed();
        if (diasProtesto > 0 && instrucao1.isEmpty()) instrucao1 = QStringLiteral("06");  // protest after the days

        RegistroFixo d = saida.novo(s("Detalhe"));
        d.literal(1, QStringLiteral("7"))
            .literal(2, cnab400::tipoInscricao(inscricao))
            .numerico(4, 14, s("CNPJ/CPF do beneficiário"), inscricao)
            .numerico(18, 4, s("Agência"), core::ApenasNumeros(c.agencia))
            .chave(22, 1, s("Dígito da agência"), dv(c.digitoAgencia))
            .numerico(23, 8, s("Conta"), core::ApenasNumeros(c.conta))
            .chave(31, 1, s("Dígito da conta"), dv(c.digitoConta))
            .numerico(32, 7, s("Convênio"), convenio(c))
            .chave(39, 25, s("Número de controle do participante"), t.seuNumero)
            .numerico(64, 17, s("Nosso número"), numeroCompleto(nossoNumero, c))
            .zeros(81, 2)
            .zeros(83, 2)
            .brancos(85, 3)
            .brancos(88, 1)
            .brancos(89, 3)
            .numerico(92, 3, s("Variação da carteira"), core::ApenasNumeros(c.modalidade))
            .zeros(95, 1)
            .zeros(96, 6)
            .brancos(102, 5)
            .numerico(107, 2, s("Carteira"), carteiraBB(t, c))
            .literal(109, ocorrenciaRemessa(t.ocorrencia))
            .chave(111, 10, s("Seu número"), t.numeroDocumento)
            .dataDDMMAA(121, s("Vencimento"), t.vencimento)
            .valor(127, 13, s("Valor do título"), t.valorDocumento)
            .literal(140, QStringLiteral("001"))
            .zeros(143, 4)
            .brancos(147, 1)
            .numerico(148, 2, s("Espécie do título"), regras.codigoEspecie(t.especie))
            .literal(150, t.aceite ? QStringLiteral("A") : QStringLiteral("N"))
            .dataDDMMAA(151, s("Data de emissão"), t.dataDocumento)
            .numerico(157, 2, s("Primeira instrução"), instrucao1)
            .numerico(159, 2, s("Segunda instrução"), t.instrucao2.trimmed())
            .valor(161, 13, s("Juros de um dia"), cnab400::jurosPorDia(t));
        if (t.valorDesconto > Currency())
            d.dataDDMMAA(174, s("Data do desconto"), t.dataDesconto.isValid() ? t.dataDesconto : t.vencimento)
                .valor(180, 13, s("Valor do desconto"), t.valorDesconto);
        else
            d.zeros(174, 6).zeros(180, 13);
        d.zeros(193, 13)
            .valor(206, 13, s("Valor do abatimento"), t.valorAbatimento)
            .literal(219, cnab400::tipoInscricao(sa.cpfCnpj))
            .numerico(221, 14, s("CPF/CNPJ do pagador"), core::ApenasNumeros(sa.cpfCnpj))
            .alfa(235, 37, s("Nome do pagador"), TiraAcento(sa.nome))
            .brancos(272, 3)
            .alfa(275, 40, s("Endereço do pagador"), TiraAcento(cnab400::enderecoCompleto(sa.endereco)))
            .alfa(315, 12, s("Bairro do pagador"), TiraAcento(sa.endereco.bairro))
            .numerico(327, 8, s("CEP do pagador"), core::ApenasNumeros(sa.endereco.cep))
            .alfa(335, 15, s("Cidade do pagador"), TiraAcento(sa.endereco.cidade))
            .alfa(350, 2, s("UF do pagador"), TiraAcento(sa.endereco.uf))
            .brancos(352, 40)
            .inteiro(392, 2, s("Dias para protesto"), diasProtesto)
            .brancos(394, 1);
        if (!saida.junta(d)) return false;

        // The fine in the optional record 5.
        if (t.percentualMulta <= Currency()) return true;
        RegistroFixo m = saida.novo(s("Registro de multa"));
        m.literal(1, QStringLiteral("5"))
            .literal(2, QStringLiteral("99"))
            .literal(4, QStringLiteral("2"))
            .dataDDMMAA(5, s("Data da multa"), t.vencimento.addDays(1))
            .valor(11, 12, s("Percentual de multa"), t.percentualMulta)
            .brancos(23, 372);
        return saida.junta(m);
    }

    void leHeader(const LeituraRegistro& h, Retorno& r) const override
    {
        r.agencia = h.texto(27, 4);
        r.digitoAgencia = h.texto(31, 1);
        r.conta = h.texto(32, 8);
        r.digitoConta = h.texto(40, 1);
        r.nomeCedente = h.texto(47, 30);
        r.dataGeracao = h.dataDDMMAA(95);
        r.numeroArquivo = h.inteiro(101, 7);
        r.convenio = h.texto(150, 7);
    }

    bool leDetalhe(const LeituraRegistro& d, const RegrasBanco&, Retorno& r, TituloRetorno& t) const override
    {
        if (d.bruto(1, 1) != QLatin1String("7")) return false;
        if (r.cpfCnpjCedente.isEmpty()) {
            const QString inscricao = d.texto(4, 14);
            r.cpfCnpjCedente = d.bruto(2, 2) == QLatin1String("01") ? inscricao.right(11) : inscricao;
        }
        t.seuNumero = d.texto(39, 25);
        t.nossoNumeroArquivo = d.texto(64, 17);
        t.nossoNumero = cnab400::semZerosEsquerda(d.bruto(71, 10));
        t.codigoOcorrencia = d.bruto(109, 2);
        t.descricaoOcorrencia = descricaoOcorrencia(t.codigoOcorrencia);
        t.classe = classeRetorno(t.codigoOcorrencia);
        t.numeroDocumento = d.texto(117, 10);
        cnab400::leValoresPadrao(d, t);
        // This bank's own places: the credit date and a fee of 7 positions.
        t.dataCredito = d.dataDDMMAA(176);
        t.valorTarifa = d.valor(182, 7);
        if (t.valorPago > Currency()) t.valorLiquido = t.valorPago - t.valorTarifa;
        cnab400::leMotivos(d, 87, 1, 2, descricaoMotivo, t);
        return true;
    }
};

// --- CNAB 240 -----------------------------------------------------------------------

class Cnab240BB final : public VarianteCnab240 {
public:
    QString versaoArquivo() const override { return QStringLiteral("083"); }
    QString versaoLote() const override { return QStringLiteral("042"); }
    QString nomeBanco(const RegrasBanco&) const override { return QStringLiteral("BANCO DO BRASIL S.A."); }
    QString nomeArquivo(const RegrasBanco&, const PedidoRemessa& p) const override { return nomeArquivoBB(p); }
    // Agreement (9), "0014", wallet (2), variation (3), blanks (2); then the account.
    void identificacaoCedente(RegistroFixo& r, int posicao, const Cedente& c) const override
    {
        r.numerico(posicao, 9, s("Convênio"), convenio(c))
            .literal(posicao + 9, QStringLiteral("0014"))
            .numerico(posicao + 13, 2, s("Carteira"), zerosEsquerda(core::ApenasNumeros(c.carteira), 2))
            .numerico(posicao + 15, 3, s("Variação da carteira"), core::ApenasNumeros(c.modalidade))
            .brancos(posicao + 18, 2);
        contaCedente(r, posicao + 20, c);
    }
    void leIdentificacaoCedente(const LeituraRegistro& l, int posicao, Retorno& r) const override
    {
        VarianteCnab240::leIdentificacaoCedente(l, posicao, r);
        r.convenio = cnab400::semZerosEsquerda(l.bruto(posicao, 9));
    }
    void contaCedente(RegistroFixo& r, int posicao, const Cedente& c) const override
    {
        Cedente x = c;
        x.digitoAgencia = dv(c.digitoAgencia);
        x.digitoConta = dv(c.digitoConta);
        VarianteCnab240::contaCedente(r, posicao, x);
    }
    // The whole number (agreement and sequence) and its digit, blank-filled.
    QString campoNossoNumero(const RegrasBanco&, const QString& n, const Titulo&, const Cedente& c) const override
    {
        return numeroCompleto(n, c) + digito(n, c);
    }
    QString nossoNumeroDoCampo(const RegrasBanco&, const QString& campo, const Retorno& r) const override
    {
        const QString t = campo.trimmed();
        const int prefixo = int(r.convenio.size());
        if (t.size() >= 17) return cnab400::semZerosEsquerda(t.mid(7, 10));
        if (prefixo == 4) return cnab400::semZerosEsquerda(t.mid(4, 7));
        if (prefixo == 6) return cnab400::semZerosEsquerda(t.mid(6, 5));
        return cnab400::semZerosEsquerda(t);
    }
    QString codigoEspecie(const RegrasBanco&, const Titulo& t) const override
    {
        return EspecieFebrabanCnab240(t.especie);
    }
};

class BancoDoBrasil final : public RegrasBanco {
public:
    int numero() const override { return 1; }
    QString nome() const override { return QStringLiteral("Banco do Brasil"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente& c) const override { return tamanhoSequencia(c); }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente& c) const override { return digito(n, c); }
    QString nossoNumeroImpresso(const QString& n, const Titulo&, const Cedente& c) const override
    {
        return convenio7(c) ? numeroCompleto(n, c) : numeroCompleto(n, c) + QLatin1Char('-') + digito(n, c);
    }
    QString normalizaCarteira(const QString& carteira) const override { return zerosEsquerda(carteira, 2); }
    QString codigoEspecie(const QString& especie) const override
    {
        static const QHash<QString, QString> codigos{
            {QStringLiteral("DM"), QStringLiteral("01")}, {QStringLiteral("NP"), QStringLiteral("02")},
            {QStringLiteral("NS"), QStringLiteral("03")}, {QStringLiteral("RC"), QStringLiteral("05")},
            {QStringLiteral("LC"), QStringLiteral("08")}, {QStringLiteral("DS"), QStringLiteral("12")},
            {QStringLiteral("ND"), QStringLiteral("13")},
        };
        return codigos.value(especie.trimmed().toUpper(), QStringLiteral("99"));
    }
    // An agreement of another size has no free field (the barcode refuses it).
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        if (!convenioValido(c)) return QString();
        if (convenio7(c)) return QStringLiteral("000000") + numeroCompleto(n, c) + carteiraBB(t, c);
        return numeroCompleto(n, c) + zerosEsquerda(core::ApenasNumeros(c.agencia), 4)
               + zerosEsquerda(core::ApenasNumeros(c.conta), 8) + carteiraBB(t, c);
    }
    QString agenciaCodigoCedente(const Cedente& c) const override
    {
        return c.agencia.trimmed() + QLatin1Char('-') + dv(c.digitoAgencia) + QLatin1Char('/') + c.conta.trimmed()
               + QLatin1Char('-') + dv(c.digitoConta);
    }
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab400, LayoutArquivo::Cnab240}; }
    std::unique_ptr<RemessaBanco> remessa(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240) return std::make_unique<RemessaCnab240>(*this, std::make_shared<Cnab240BB>());
        return std::make_unique<RemessaCnab400>(*this, std::make_shared<Cnab400BB>());
    }
    std::unique_ptr<RetornoBanco> retorno(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240) return std::make_unique<RetornoCnab240>(*this, std::make_shared<Cnab240BB>());
        return std::make_unique<RetornoCnab400>(*this, std::make_shared<Cnab400BB>());
    }
};

} // namespace bancodobrasil

std::unique_ptr<RegrasBanco> RegrasBancoDoBrasil() { return std::make_unique<bancodobrasil::BancoDoBrasil>(); }

} // namespace lavrix::bankslips
