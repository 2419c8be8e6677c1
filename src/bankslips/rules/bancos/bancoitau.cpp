#include "bankslips/rules/bancos/bancoitau.h"

#include "bankslips/rules/arquivos/cobrancacnab240.h"
#include "bankslips/rules/arquivos/cobrancacnab400.h"
#include "bankslips/rules/arquivos/limpezatexto.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/texto.h"

#include <QHash>

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace itau {

QString s(const char* t) { return QString::fromUtf8(t); }
using cnab400::zerosEsquerda;

QString carteiraItau(const Titulo& t, const Cedente& c)
{
    return zerosEsquerda(t.carteira.trimmed().isEmpty() ? c.carteira : t.carteira, 3);
}
QString agencia4(const Cedente& c) { return zerosEsquerda(core::ApenasNumeros(c.agencia), 4); }
QString conta5(const Cedente& c) { return zerosEsquerda(core::ApenasNumeros(c.conta), 5); }

bool em(const QString& carteira, std::initializer_list<const char*> lista)
{
    for (const char* c : lista)
        if (carteira == QLatin1String(c)) return true;
    return false;
}
// Direct collection: the DAC over agency, the account as registered,
// wallet and number.
bool carteiraDireta(const QString& c) { return em(c, {"102", "103", "107", "172", "173", "195", "196"}); }
// The wallets whose DAC takes wallet and number only.
bool dacSoCarteira(const QString& c) { return em(c, {"126", "131", "146", "150", "168"}); }
// The wallets whose free field carries the firm's number and client code.
bool campoLivreEspecial(const QString& c) { return em(c, {"107", "122", "142", "143", "196", "198"}); }

QString dacNossoNumero(const QString& n, const Titulo& t, const Cedente& c)
{
    const QString carteira = carteiraItau(t, c);
    QString base;
    if (dacSoCarteira(carteira))
        base = carteira + n;
    else if (carteiraDireta(carteira))
        base = agencia4(c) + core::ApenasNumeros(c.conta) + carteira + n;
    else
        base = agencia4(c) + conta5(c) + carteira + n;
    return QString::number(DacModulo10(base));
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
    if (em(c, {"03", "15", "16", "17", "24"})) return ClasseOcorrencia::Rejeitado;
    if (em(c, {"06", "07", "08"})) return ClasseOcorrencia::Pago;
    // 09 and 10 are Itaú's write-offs, judged by the return reading's
    // other rules.
    return ClasseOcorrencia::Outra;
}

QString descricaoOcorrencia(const QString& c)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("02"), s("Entrada Confirmada")},
        {QStringLiteral("03"), s("Entrada Rejeitada")},
        {QStringLiteral("04"), s("Alteração de Dados - Nova Entrada")},
        {QStringLiteral("05"), s("Alteração de Dados - Baixa")},
        {QStringLiteral("06"), s("Liquidação Normal")},
        {QStringLiteral("07"), s("Liquidação Parcial")},
        {QStringLiteral("08"), s("Liquidação em Cartório")},
        {QStringLiteral("09"), s("Baixa Simples")},
        {QStringLiteral("10"), s("Baixa por ter sido Liquidado")},
        {QStringLiteral("11"), s("Em Ser")},
        {QStringLiteral("12"), s("Abatimento Concedido")},
        {QStringLiteral("13"), s("Abatimento Cancelado")},
        {QStringLiteral("14"), s("Vencimento Alterado")},
        {QStringLiteral("15"), s("Baixas Rejeitadas")},
        {QStringLiteral("16"), s("Instruções Rejeitadas")},
        {QStringLiteral("17"), s("Alteração de Dados Rejeitados")},
        {QStringLiteral("19"), s("Confirma Recebimento de Instrução de Protesto")},
        {QStringLiteral("20"), s("Confirma Recebimento de Instrução de Sustação de Protesto")},
        {QStringLiteral("23"), s("Título Enviado a Cartório")},
        {QStringLiteral("24"), s("Instrução de Protesto Rejeitada")},
        {QStringLiteral("28"), s("Débito de Tarifas/Custas")},
        {QStringLiteral("32"), s("Baixa por ter sido Protestado")},
    };
    return textos.value(c, s("Ocorrência %1 não cadastrada").arg(c));
}

QString descricaoMotivo(const QString& m)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("03"), s("CEP sem atendimento de protesto no momento")},
        {QStringLiteral("04"), s("Sigla do estado inválida")},
        {QStringLiteral("05"), s("Prazo da operação menor que o mínimo ou maior que o máximo")},
        {QStringLiteral("08"), s("Nome do pagador não informado ou deslocado")},
        {QStringLiteral("09"), s("Agência encerrada")},
        {QStringLiteral("10"), s("Logradouro não informado ou deslocado")},
        {QStringLiteral("11"), s("CEP não numérico ou inválido")},
        {QStringLiteral("13"), s("CEP incompatível com a sigla do estado")},
        {QStringLiteral("14"), s("Nosso número já registrado ou fora da faixa")},
        {QStringLiteral("15"), s("Nosso número em duplicidade no mesmo movimento")},
        {QStringLiteral("16"), s("Data de vencimento inválida")},
        {QStringLiteral("19"), s("Código de ocorrência inválido")},
        {QStringLiteral("22"), s("Carteira não permitida")},
        {QStringLiteral("26"), s("Agência/conta não liberada para operar com cobrança")},
        {QStringLiteral("37"), s("CNPJ/CPF do pagador não numérico ou igual a zeros")},
        {QStringLiteral("42"), s("Nosso número fora da faixa")},
        {QStringLiteral("60"), s("Valor do abatimento inválido")},
        {QStringLiteral("61"), s("Juros de mora maior que o permitido")},
        {QStringLiteral("62"), s("Valor do desconto maior que o valor do título")},
        {QStringLiteral("64"), s("Data de emissão inválida")},
    };
    return textos.value(m, s("Motivo %1 não cadastrado").arg(m));
}

QString nomeArquivoItau(const PedidoRemessa& p)
{
    const QDate dia = p.geracao.isValid() ? p.geracao.date() : QDate::currentDate();
    return QStringLiteral("IT%1%2.REM")
        .arg(dia.toString(QStringLiteral("ddMM")))
        .arg(p.numeroRemessa % 100, 2, 10, QLatin1Char('0'));
}

class Cnab400Itau final : public VarianteCnab400 {
public:
    QString nomeArquivo(const RegrasBanco&, const PedidoRemessa& p) const override { return nomeArquivoItau(p); }

    void header(RegistroFixo& r, const RegrasBanco&, const PedidoRemessa& p, const QDate& geracao) const override
    {
        r.literal(1, QStringLiteral("01REMESSA01"))
            .texto(12, 15, s("Serviço"), QStringLiteral("COBRANCA"))
            .numerico(27, 4, s("Agência"), core::ApenasNumeros(p.cedente.agencia))
            .zeros(31, 2)
            .numerico(33, 5, s("Conta"), core::ApenasNumeros(p.cedente.conta))
            .chave(38, 1, s("DAC da conta"), p.cedente.digitoConta.trimmed())
            .brancos(39, 8)
            .alfa(47, 30, s("Nome da empresa"), TiraAcento(p.cedente.nome))
            .literal(77, QStringLiteral("341"))
            .texto(80, 15, s("Nome do banco"), QStringLiteral("BANCO ITAU SA"))
            .dataDDMMAA(95, s("Data da gravação"), geracao)
            .brancos(101, 294);
    }

    bool detalhes(SaidaCnab400& saida, const RegrasBanco& regras, const PedidoRemessa& p, const Titulo& t,
                  const QString& nossoNumero) const override
    {
        const Cedente& c = p.cedente;
        const Sacado& sa = t.sacado;
        const int diasProtesto = cnab400::diasProtesto(t);
        QString instrucao1 = t.instrucao1.trimmed();
        if (diasProtesto > 0 && instrucao1.isEmpty())
            instrucao1 = t.protestoDiasUteis ? QStringLiteral("82") : QStringLiteral("81");  // protest after the days
        const Currency juros = cnab400::jurosPorDia(t);
        const QString inscricao = core::ApenasNumeros(c.cpfCnpj);

        RegistroFixo d = saida.novo(s("Detalhe"));
        d.literal(1, QStringLiteral("1"))
            .literal(2, cnab400::tipoInscricao(inscricao))
            .numerico(4, 14, s("CNPJ/CPF da empresa"), inscricao)
            .numerico(18, 4, s("Agência"), core::ApenasNumeros(c.agencia))
            .zeros(22, 2)
            .numerico(24, 5, s("Conta"), core::ApenasNumeros(c.conta))
            .chave(29, 1, s("DAC da conta"), c.digitoConta.trimmed())
            .brancos(30, 4)
            .zeros(34, 4)
            .chave(38, 25, s("Uso da empresa"), t.seuNumero)
            .numerico(63, 8, s("Nosso número"), nossoNumero)
            .zeros(71, 13)
            .numerico(84, 3, s("Carteira"), carteiraItau(t, c))
            .brancos(87, 21)
            .literal(108, QStringLiteral("I"))
            .literal(109, ocorrenciaRemessa(t.ocorrencia))
            .chave(111, 10, s("Número do documento"), t.numeroDocumento)
            .dataDDMMAA(121, s("Vencimento"), t.vencimento)
            .valor(127, 13, s("Valor do título"), t.valorDocumento)
            .literal(140, QStringLiteral("341"))
            .zeros(143, 5)
            .numerico(148, 2, s("Espécie do título"), regras.codigoEspecie(t.especie))
            .literal(150, t.aceite ? QStringLiteral("A") : QStringLiteral("N"))
            .dataDDMMAA(151, s("Data de emissão"), t.dataDocumento)
            .numerico(157, 2, s("Primeira instrução"), instrucao1)
            .numerico(159, 2, s("Segunda instrução"), t.instrucao2.trimmed())
            .valor(161, 13, s("Juros de um dia"), juros);
        if (t.valorDesconto > Currency())
            d.dataDDMMAA(174, s("Data do desconto"), t.dataDesconto.isValid() ? t.dataDesconto : t.vencimento)
                .valor(180, 13, s("Valor do desconto"), t.valorDesconto);
        else
            d.zeros(174, 6).zeros(180, 13);
        d.zeros(193, 13)
            .valor(206, 13, s("Valor do abatimento"), t.valorAbatimento)
            .literal(219, cnab400::tipoInscricao(sa.cpfCnpj))
            .numerico(221, 14, s("CPF/CNPJ do pagador"), core::ApenasNumeros(sa.cpfCnpj))
            .alfa(235, 30, s("Nome do pagador"), TiraAcento(sa.nome))
            .brancos(265, 10)
            .alfa(275, 40, s("Logradouro do pagador"), TiraAcento(cnab400::enderecoCompleto(sa.endereco)))
            .alfa(315, 12, s("Bairro do pagador"), TiraAcento(sa.endereco.bairro))
            .numerico(327, 8, s("CEP do pagador"), core::ApenasNumeros(sa.endereco.cep))
            .alfa(335, 15, s("Cidade do pagador"), TiraAcento(sa.endereco.cidade))
            .alfa(350, 2, s("UF do pagador"), TiraAcento(sa.endereco.uf))
            .brancos(352, 30)
            .brancos(382, 4);
        if (juros > Currency())
            d.dataDDMMAA(386, s("Data de mora"), t.vencimento.addDays(1));
        else
            d.zeros(386, 6);
        d.inteiro(392, 2, s("Prazo de protesto"), diasProtesto).brancos(394, 1);
        if (!saida.junta(d)) return false;

        // The fine in the optional record 2.
        if (t.percentualMulta <= Currency()) return true;
        RegistroFixo m = saida.novo(s("Registro de multa"));
        m.literal(1, QStringLiteral("2"))
            .literal(2, QStringLiteral("2"))
            .dataDDMMAAAA(3, s("Data da multa"), t.vencimento.addDays(1))
            .valor(11, 13, s("Percentual de multa"), t.percentualMulta)
            .brancos(24, 371);
        return saida.junta(m);
    }

    void leHeader(const LeituraRegistro& h, Retorno& r) const override
    {
        r.agencia = h.texto(27, 4);
        r.conta = h.texto(33, 5);
        r.digitoConta = h.texto(38, 1);
        r.nomeCedente = h.texto(47, 30);
        r.dataGeracao = h.dataDDMMAA(95);
        r.numeroArquivo = h.inteiro(109, 5);
    }

    bool leDetalhe(const LeituraRegistro& d, const RegrasBanco&, Retorno& r, TituloRetorno& t) const override
    {
        if (d.bruto(1, 1) != QLatin1String("1")) return false;
        if (r.cpfCnpjCedente.isEmpty()) {
            const QString inscricao = d.texto(4, 14);
            r.cpfCnpjCedente = d.bruto(2, 2) == QLatin1String("01") ? inscricao.right(11) : inscricao;
        }
        t.seuNumero = d.texto(38, 25);
        t.nossoNumeroArquivo = d.texto(86, 9);
        t.carteira = d.texto(83, 3);
        t.nossoNumero = cnab400::semZerosEsquerda(d.bruto(63, 8));
        t.codigoOcorrencia = d.bruto(109, 2);
        t.descricaoOcorrencia = descricaoOcorrencia(t.codigoOcorrencia);
        t.classe = classeRetorno(t.codigoOcorrencia);
        t.numeroDocumento = d.texto(117, 10);
        cnab400::leValoresPadrao(d, t);
        t.nomeSacado = d.texto(325, 30);
        cnab400::leMotivos(d, 378, 4, 2, descricaoMotivo, t);
        return true;
    }
};

// --- CNAB 240 -----------------------------------------------------------------------

class Cnab240Itau final : public VarianteCnab240 {
public:
    QString versaoArquivo() const override { return QStringLiteral("040"); }
    QString versaoLote() const override { return QStringLiteral("030"); }
    QString nomeBanco(const RegrasBanco&) const override { return QStringLiteral("BANCO ITAU SA"); }
    QString nomeArquivo(const RegrasBanco&, const PedidoRemessa& p) const override { return nomeArquivoItau(p); }
    // No agreement: blanks, then the account.
    void identificacaoCedente(RegistroFixo& r, int posicao, const Cedente& c) const override
    {
        r.brancos(posicao, 20);
        contaCedente(r, posicao + 20, c);
    }
    void leIdentificacaoCedente(const LeituraRegistro& l, int posicao, Retorno& r) const override
    {
        r.agencia = l.texto(posicao + 21, 4);
        r.conta = l.texto(posicao + 33, 5);
        r.digitoConta = l.texto(posicao + 39, 1);
    }
    // "0", agency (4), blank, zeros (7), account (5), blank, DAC.
    void contaCedente(RegistroFixo& r, int p, const Cedente& c) const override
    {
        r.zeros(p, 1)
            .numerico(p + 1, 4, s("Agência"), core::ApenasNumeros(c.agencia))
            .brancos(p + 5, 1)
            .zeros(p + 6, 7)
            .numerico(p + 13, 5, s("Conta"), core::ApenasNumeros(c.conta))
            .brancos(p + 18, 1)
            .chave(p + 19, 1, s("DAC da conta"), c.digitoConta.trimmed());
    }
    // Wallet (3), nosso número (8), DAC, blanks.
    QString campoNossoNumero(const RegrasBanco&, const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return carteiraItau(t, c) + n + dacNossoNumero(n, t, c);
    }
    QString nossoNumeroDoCampo(const RegrasBanco&, const QString& campo, const Retorno&) const override
    {
        return cnab400::semZerosEsquerda(campo.mid(3, 8));
    }
    QString codigoEspecie(const RegrasBanco&, const Titulo& t) const override
    {
        return EspecieFebrabanCnab240(t.especie);
    }
};

class Itau final : public RegrasBanco {
public:
    int numero() const override { return 341; }
    QString nome() const override { return QStringLiteral("Itaú"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 8; }
    QString digitoNossoNumero(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return dacNossoNumero(n, t, c);
    }
    QString nossoNumeroImpresso(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return carteiraItau(t, c) + QLatin1Char('/') + n + QLatin1Char('-') + dacNossoNumero(n, t, c);
    }
    QString normalizaCarteira(const QString& carteira) const override { return zerosEsquerda(carteira, 3); }
    QString codigoEspecie(const QString& especie) const override
    {
        static const QHash<QString, QString> codigos{
            {QStringLiteral("DM"), QStringLiteral("01")}, {QStringLiteral("NP"), QStringLiteral("02")},
            {QStringLiteral("NS"), QStringLiteral("03")}, {QStringLiteral("ME"), QStringLiteral("04")},
            {QStringLiteral("RC"), QStringLiteral("05")}, {QStringLiteral("CT"), QStringLiteral("06")},
            {QStringLiteral("DS"), QStringLiteral("08")}, {QStringLiteral("LC"), QStringLiteral("09")},
            {QStringLiteral("ND"), QStringLiteral("13")}, {QStringLiteral("DD"), QStringLiteral("15")},
        };
        return codigos.value(especie.trimmed().toUpper(), QStringLiteral("99"));
    }
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        const QString carteira = carteiraItau(t, c);
        if (campoLivreEspecial(carteira)) {
            const QString base = carteira + n + zerosEsquerda(core::ApenasNumeros(t.numeroDocumento), 7)
                                 + zerosEsquerda(core::ApenasNumeros(c.codigoCedente), 5);
            return base + QString::number(DacModulo10(base)) + QStringLiteral("0");
        }
        return carteira + n + dacNossoNumero(n, t, c) + agencia4(c) + conta5(c)
               + QString::number(DacModulo10(agencia4(c) + conta5(c))) + QStringLiteral("000");
    }
    QString agenciaCodigoCedente(const Cedente& c) const override
    {
        return agencia4(c) + QLatin1Char('/') + conta5(c) + QLatin1Char('-') + c.digitoConta.trimmed();
    }
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab400, LayoutArquivo::Cnab240}; }
    std::unique_ptr<RemessaBanco> remessa(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240) return std::make_unique<RemessaCnab240>(*this, std::make_shared<Cnab240Itau>());
        return std::make_unique<RemessaCnab400>(*this, std::make_shared<Cnab400Itau>());
    }
    std::unique_ptr<RetornoBanco> retorno(LayoutArquivo l) const override
    {
        if (l == LayoutArquivo::Cnab240) return std::make_unique<RetornoCnab240>(*this, std::make_shared<Cnab240Itau>());
        return std::make_unique<RetornoCnab400>(*this, std::make_shared<Cnab400Itau>());
    }
};

} // namespace itau

std::unique_ptr<RegrasBanco> RegrasItau() { return std::make_unique<itau::Itau>(); }

} // namespace lavrix::bankslips
