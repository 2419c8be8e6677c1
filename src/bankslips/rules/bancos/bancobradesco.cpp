#include "bankslips/rules/bancos/bancobradesco.h"

#include "bankslips/rules/arquivos/cobrancacnab240.h"
#include "bankslips/rules/arquivos/cobrancacnab400.h"
#include "bankslips/rules/arquivos/limpezatexto.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/texto.h"

#include <QHash>

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace bradesco {

QString s(const char* t) { return QString::fromUtf8(t); }
using cnab400::zerosEsquerda;
QString zeros(const QString& t, int n) { return zerosEsquerda(t, n); }

QString carteiraBradesco(const Titulo& t, const Cedente& c)
{
    const QString w = t.carteira.trimmed().isEmpty() ? c.carteira.trimmed() : t.carteira.trimmed();
    return zeros(w, 2);
}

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
    if (c == QLatin1String("03") || c == QLatin1String("24") || c == QLatin1String("27") || c == QLatin1String("30")
        || c == QLatin1String("32"))
        return ClasseOcorrencia::Rejeitado;
    if (c == QLatin1String("06") || c == QLatin1String("15") || c == QLatin1String("17")) return ClasseOcorrencia::Pago;
    // 09 and 10 are Bradesco's write-offs, which the return reading judges
    // by its other rules.
    return ClasseOcorrencia::Outra;
}

QString descricaoOcorrencia(const QString& c)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("02"), s("Entrada Confirmada")},
        {QStringLiteral("03"), s("Entrada Rejeitada")},
        {QStringLiteral("06"), s("Liquidação normal")},
        {QStringLiteral("09"), s("Baixado Automaticamente via Arquivo")},
        {QStringLiteral("10"), s("Baixado conforme instruções da Agência")},
        {QStringLiteral("11"), s("Em Ser - Arquivo de Títulos pendentes")},
        {QStringLiteral("12"), s("Abatimento Concedido")},
        {QStringLiteral("13"), s("Abatimento Cancelado")},
        {QStringLiteral("14"), s("Vencimento Alterado")},
        {QStringLiteral("15"), s("Liquidação em Cartório")},
        {QStringLiteral("17"), s("Liquidação após baixa ou Título não registrado")},
        {QStringLiteral("18"), s("Acerto de Depositária")},
        {QStringLiteral("19"), s("Confirmação Receb. Inst. de Protesto")},
        {QStringLiteral("20"), s("Confirmação Recebimento Instrução Sustação de Protesto")},
        {QStringLiteral("22"), s("Título Com Pagamento Cancelado")},
        {QStringLiteral("23"), s("Entrada do Título em Cartório")},
        {QStringLiteral("24"), s("Entrada rejeitada por CEP Irregular")},
        {QStringLiteral("27"), s("Baixa Rejeitada")},
        {QStringLiteral("28"), s("Débito de tarifas/custas")},
        {QStringLiteral("30"), s("Alteração de Outros Dados Rejeitados")},
        {QStringLiteral("32"), s("Instrução Rejeitada")},
        {QStringLiteral("33"), s("Confirmação Pedido Alteração Outros Dados")},
        {QStringLiteral("34"), s("Retirado de Cartório e Manutenção Carteira")},
        {QStringLiteral("35"), s("Desagendamento do débito automático")},
    };
    return textos.value(c, s("Ocorrência %1 não cadastrada").arg(c));
}

QString descricaoMotivo(const QString& m)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("02"), s("Código do registro detalhe inválido")},
        {QStringLiteral("03"), s("Código da ocorrência inválida")},
        {QStringLiteral("04"), s("Código de ocorrência não permitida para a carteira")},
        {QStringLiteral("05"), s("Código de ocorrência não numérico")},
        {QStringLiteral("07"), s("Agência/conta/Dígito inválido")},
        {QStringLiteral("08"), s("Nosso número inválido")},
        {QStringLiteral("09"), s("Nosso número duplicado")},
        {QStringLiteral("10"), s("Carteira inválida")},
        {QStringLiteral("13"), s("Identificação da emissão do bloqueto inválida")},
        {QStringLiteral("16"), s("Data de vencimento inválida")},
        {QStringLiteral("18"), s("Vencimento fora do prazo de operação")},
        {QStringLiteral("20"), s("Valor do Título inválido")},
        {QStringLiteral("21"), s("Espécie do Título inválida")},
        {QStringLiteral("22"), s("Espécie não permitida para a carteira")},
        {QStringLiteral("24"), s("Data de emissão inválida")},
        {QStringLiteral("28"), s("Código do desconto inválido")},
        {QStringLiteral("38"), s("Prazo para protesto inválido")},
        {QStringLiteral("44"), s("Agência Beneficiário não prevista")},
        {QStringLiteral("45"), s("Nome do pagador não informado")},
        {QStringLiteral("46"), s("Tipo/número de inscrição do pagador inválidos")},
        {QStringLiteral("47"), s("Endereço do pagador não informado")},
        {QStringLiteral("48"), s("CEP Inválido")},
        {QStringLiteral("50"), s("CEP irregular - Banco Correspondente")},
        {QStringLiteral("63"), s("Entrada para Título já cadastrado")},
        {QStringLiteral("65"), s("Limite excedido")},
        {QStringLiteral("66"), s("Número autorização inexistente")},
        {QStringLiteral("68"), s("Débito não agendado - erro nos dados de remessa")},
    };
    return textos.value(m, s("Motivo %1 não cadastrado").arg(m));
}

class Cnab400Bradesco final : public VarianteCnab400 {
public:
    QString nomeArquivo(const RegrasBanco&, const PedidoRemessa& p) const override
    {
        // Bradesco's name: CB, day, month and a two-digit sequence of the day.
        const QDate dia = p.geracao.isValid() ? p.geracao.date() : QDate::currentDate();
        return QStringLiteral("CB%1%2.REM")
            .arg(dia.toString(QStringLiteral("ddMM")))
            .arg(p.numeroRemessa % 100, 2, 10, QLatin1Char('0'));
    }

    void header(RegistroFixo& r, const RegrasBanco&, const PedidoRemessa& p, const QDate& geracao) const override
    {
        r.literal(1, QStringLiteral("01REMESSA01"))
            .texto(12, 15, s("Serviço"), QStringLiteral("COBRANCA"))
            .numerico(27, 20, s("Código da empresa"), core::ApenasNumeros(p.cedente.codigoCedente))
            .alfa(47, 30, s("Nome da empresa"), TiraAcento(p.cedente.nome))
            .literal(77, QStringLiteral("237"))
            .texto(80, 15, s("Nome do banco"), QStringLiteral("BRADESCO"))
            .dataDDMMAA(95, s("Data da gravação"), geracao)
            .brancos(101, 8)
            .literal(109, QStringLiteral("MX"))
            .inteiro(111, 7, s("Número da remessa"), p.numeroRemessa)
            .brancos(118, 277);
    }

    bool detalhes(SaidaCnab400& saida, const RegrasBanco& regras, const PedidoRemessa& p, const Titulo& t,
                  const QString& nossoNumero) const override
    {
        const Cedente& c = p.cedente;
        const QString mensagem =
            MensagemCarteiraBradesco(t.carteira.trimmed().isEmpty() ? c.carteira : t.carteira);
        const QString carteira = carteiraBradesco(t, c);
        if (!mensagem.isEmpty()) return saida.recusa(mensagem);
        const QString conta = core::ApenasNumeros(c.conta);
        const QString empresa = QStringLiteral("0") + zeros(carteira, 3) + zeros(core::ApenasNumeros(c.agencia), 5)
                                + zeros(conta, 7) + c.digitoConta.trimmed().left(1);
        const Sacado& sa = t.sacado;
        const bool multa = t.percentualMulta > Currency();
        const int diasProtesto = cnab400::diasProtesto(t);
        QString instrucao1 = t.instrucao1.trimmed();
        QString instrucao2 = t.instrucao2.trimmed();
        if (diasProtesto > 0 && instrucao1.isEmpty()) {
            instrucao1 = QStringLiteral("06");  // protest after the days of the second instruction
            instrucao2 = QString::number(diasProtesto);
        }

        RegistroFixo d = saida.novo(s("Detalhe"));
        d.literal(1, QStringLiteral("1"))
            .zeros(2, 5)
            .brancos(7, 1)
            .zeros(8, 5)
            .zeros(13, 7)
            .brancos(20, 1)
            .chave(21, 17, s("Identificação da empresa"), empresa)
            .chave(38, 25, s("Número de controle do participante"), t.seuNumero)
            .zeros(63, 3)
            .literal(66, multa ? QStringLiteral("2") : QStringLiteral("0"))
            .valor(67, 4, s("Percentual de multa"), t.percentualMulta)
            .numerico(71, 11, s("Nosso número"), nossoNumero)
            .chave(82, 1, s("Dígito do nosso número"), regras.digitoNossoNumero(nossoNumero, t, c))
            .zeros(83, 10)
            .literal(93, QStringLiteral("2"))
            .literal(94, QStringLiteral("N"))
            .brancos(95, 10)
            .brancos(105, 1)
            .literal(106, QStringLiteral("2"))
            .brancos(107, 2)
            .literal(109, ocorrenciaRemessa(t.ocorrencia))
            .chave(111, 10, s("Número do documento"), t.numeroDocumento)
            .dataDDMMAA(121, s("Vencimento"), t.vencimento)
            .valor(127, 13, s("Valor do título"), t.valorDocumento)
            .zeros(140, 3)
            .zeros(143, 5)
            .numerico(148, 2, s("Espécie do título"), regras.codigoEspecie(t.especie))
            .literal(150, QStringLiteral("N"))
            .dataDDMMAA(151, s("Data de emissão"), t.dataDocumento)
            .numerico(157, 2, s("Primeira instrução"), instrucao1)
            .numerico(159, 2, s("Segunda instrução"), instrucao2)
            .valor(161, 13, s("Juros por dia de atraso"), cnab400::jurosPorDia(t));
        if (t.valorDesconto > Currency())
            d.dataDDMMAA(174, s("Data limite do desconto"), t.dataDesconto.isValid() ? t.dataDesconto : t.vencimento)
                .valor(180, 13, s("Valor do desconto"), t.valorDesconto);
        else
            d.zeros(174, 6).zeros(180, 13);
        d.zeros(193, 13)
            .valor(206, 13, s("Valor do abatimento"), t.valorAbatimento)
            .literal(219, cnab400::tipoInscricao(sa.cpfCnpj))
            .numerico(221, 14, s("CPF/CNPJ do pagador"), core::ApenasNumeros(sa.cpfCnpj))
            .alfa(235, 40, s("Nome do pagador"), TiraAcento(sa.nome))
            .alfa(275, 40, s("Endereço do pagador"), TiraAcento(cnab400::enderecoCompleto(sa.endereco)))
            .brancos(315, 12)
            .numerico(327, 8, s("CEP do pagador"), core::ApenasNumeros(sa.endereco.cep))
            .brancos(335, 60);
        if (!saida.junta(d)) return false;

        // The messages and the second discount go in the optional record 2.
        if (t.mensagens.isEmpty() && t.valorDesconto2 <= Currency()) return true;
        RegistroFixo m = saida.novo(s("Registro de mensagens"));
        m.literal(1, QStringLiteral("2"));
        for (int i = 0; i < 4; ++i) m.alfa(2 + 80 * i, 80, s("Mensagem %1").arg(i + 1), TiraAcento(t.mensagens.value(i)));
        if (t.valorDesconto2 > Currency())
            m.dataDDMMAA(322, s("Data do segundo desconto"), t.dataDesconto2.isValid() ? t.dataDesconto2 : t.vencimento)
                .valor(328, 13, s("Valor do segundo desconto"), t.valorDesconto2);
        else
            m.zeros(322, 6).zeros(328, 13);
        m.zeros(341, 6)
            .zeros(347, 13)
            .brancos(360, 7)
            .numerico(367, 3, s("Carteira"), carteira)
            .numerico(370, 5, s("Agência"), core::ApenasNumeros(c.agencia))
            .numerico(375, 7, s("Conta"), conta)
            .chave(382, 1, s("Dígito da conta"), c.digitoConta.trimmed().left(1))
            .numerico(383, 11, s("Nosso número"), nossoNumero)
            .chave(394, 1, s("Dígito do nosso número"), regras.digitoNossoNumero(nossoNumero, t, c));
        return saida.junta(m);
    }

    void leHeader(const LeituraRegistro& h, Retorno& r) const override
    {
        r.codigoCedente = h.texto(27, 20);
        r.nomeCedente = h.texto(47, 30);
        r.dataGeracao = h.dataDDMMAA(95);
        r.numeroArquivo = h.inteiro(109, 5);
    }

    bool leDetalhe(const LeituraRegistro& d, const RegrasBanco&, Retorno& r, TituloRetorno& t) const override
    {
        if (d.bruto(1, 1) != QLatin1String("1")) return false;
        if (r.conta.isEmpty()) {
            const QString inscricao = d.texto(4, 14);
            r.cpfCnpjCedente = d.bruto(2, 2) == QLatin1String("01") ? inscricao.right(11) : inscricao;
            r.agencia = d.texto(25, 5);
            r.conta = d.texto(30, 7);
            r.digitoConta = d.texto(37, 1);
        }
        t.seuNumero = d.texto(38, 25);
        t.nossoNumeroArquivo = d.texto(71, 12);
        t.carteira = d.texto(22, 3);
        t.nossoNumero = cnab400::semZerosEsquerda(d.bruto(71, 11));
        t.codigoOcorrencia = d.bruto(109, 2);
        t.descricaoOcorrencia = descricaoOcorrencia(t.codigoOcorrencia);
        t.classe = classeRetorno(t.codigoOcorrencia);
        t.numeroDocumento = d.texto(117, 10);
        cnab400::leValoresPadrao(d, t);
        cnab400::leMotivos(d, 319, 5, 2, descricaoMotivo, t);
        return true;
    }
};

// --- CNAB 240 -----------------------------------------------------------------------

class Cnab240Bradesco final : public VarianteCnab240 {
public:
    QString nomeBanco(const RegrasBanco&) const override { return QStringLiteral("BRADESCO"); }
    QString nomeArquivo(const RegrasBanco& regras, const PedidoRemessa& p) const override
    {
        return Cnab400Bradesco().nomeArquivo(regras, p);
    }
    // Wallet (3), zeros (5), nosso número (11) and its digit.
    QString campoNossoNumero(const RegrasBanco& regras, const QString& nossoNumero, const Titulo& t,
                             const Cedente& c) const override
    {
        return zeros(carteiraBradesco(t, c), 3) + QStringLiteral("00000") + nossoNumero
               + regras.digitoNossoNumero(nossoNumero, t, c);
    }
    QString nossoNumeroDoCampo(const RegrasBanco&, const QString& campo, const Retorno&) const override
    {
        return cnab400::semZerosEsquerda(campo.mid(8, 11));
    }
    QString codigoEspecie(const RegrasBanco&, const Titulo& t) const override
    {
        return EspecieFebrabanCnab240(t.especie);
    }
};

class Bradesco final : public RegrasBanco {
public:
    int numero() const override { return 237; }
    QString nome() const override { return QStringLiteral("Bradesco"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 11; }
    QString digitoNossoNumero(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return DigitoModulo11Base7(carteiraBradesco(t, c) + n);
    }
    QString nossoNumeroImpresso(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return carteiraBradesco(t, c) + QLatin1Char('/') + n + QLatin1Char('-') + digitoNossoNumero(n, t, c);
    }
    QString normalizaCarteira(const QString& carteira) const override { return zeros(carteira, 2); }
    QString codigoEspecie(const QString& especie) const override
    {
        static const QHash<QString, QString> codigos{
            {QStringLiteral("DM"), QStringLiteral("01")}, {QStringLiteral("NP"), QStringLiteral("02")},
            {QStringLiteral("NS"), QStringLiteral("03")}, {QStringLiteral("CS"), QStringLiteral("04")},
            {QStringLiteral("RC"), QStringLiteral("05")}, {QStringLiteral("LC"), QStringLiteral("10")},
            {QStringLiteral("ND"), QStringLiteral("11")}, {QStringLiteral("DS"), QStringLiteral("12")},
        };
        return codigos.value(especie.trimmed().toUpper(), QStringLiteral("99"));
    }
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return zeros(core::ApenasNumeros(c.agencia), 4) + carteiraBradesco(t, c) + n
               + zeros(core::ApenasNumeros(c.conta), 7) + QStringLiteral("0");
    }
    QString agenciaCodigoCedente(const Cedente& c) const override
    {
        return c.agencia.trimmed() + QLatin1Char('-') + c.digitoAgencia.trimmed() + QLatin1Char('/') + c.conta.trimmed()
               + QLatin1Char('-') + c.digitoConta.trimmed();
    }
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab400, LayoutArquivo::Cnab240}; }
    std::unique_ptr<RemessaBanco> remessa(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240) return std::make_unique<RemessaCnab240>(*this, std::make_shared<Cnab240Bradesco>());
        return std::make_unique<RemessaCnab400>(*this, std::make_shared<Cnab400Bradesco>());
    }
    std::unique_ptr<RetornoBanco> retorno(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240) return std::make_unique<RetornoCnab240>(*this, std::make_shared<Cnab240Bradesco>());
        return std::make_unique<RetornoCnab400>(*this, std::make_shared<Cnab400Bradesco>());
    }
};

} // namespace bradesco

std::unique_ptr<RegrasBanco> RegrasBradesco() { return std::make_unique<bradesco::Bradesco>(); }

QString MensagemCarteiraBradesco(const QString& carteira)
{
    const QString c = carteira.trimmed();
    if (!c.isEmpty() && !core::ContemNaoDigito(c)) return QString();
    return bradesco::s("O campo carteira do Bradesco aceita somente números !\rFavor corrigir a carteira !");
}

QStringList ValidaCarteiraBradesco(const RegrasBanco& regras, const QList<Titulo>& titulos)
{
    QStringList mensagens;
    if (regras.numero() != 237) return mensagens;
    for (const Titulo& t : titulos) {
        const QString m = MensagemCarteiraBradesco(t.carteira);
        if (!m.isEmpty()) mensagens << m;
    }
    return mensagens;
}

} // namespace lavrix::bankslips
