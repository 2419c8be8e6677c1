#include "bankslips/rules/arquivos/pagamentocnab240.h"

namespace lavrix::bankslips {

namespace {

constexpr int TamanhoCnab240Pag = 240;

QString doisDigitosPag(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

template <typename E>
std::optional<E> entradaPag(const QString& codigo, std::initializer_list<E> entradas, QString (*formata)(E))
{
    const QString c = codigo.trimmed();
    for (E e : entradas)
        if (formata(e) == c) return e;
    return std::nullopt;
}

QString letraTipoInscricao(TipoInscricaoPagamento t) { return QString::number(int(t)); }

// Positions 1-14 of every detail: bank, batch, kind 3, record number, segment.
RegistroFixo detalhePag(const QString& nome, const QString& banco, int lote, int registro, const QString& segmento)
{
    RegistroFixo r(nome, TamanhoCnab240Pag);
    r.numerico(1, 3, QStringLiteral("Banco"), banco)
        .inteiro(4, 4, QStringLiteral("Lote"), lote)
        .literal(8, QStringLiteral("3"))
        .inteiro(9, 5, QStringLiteral("Número do registro"), registro)
        .literal(14, segmento);
    return r;
}

void enderecoPag(RegistroFixo& r, int posicao, const EnderecoPagamento& e, bool comBairro)
{
    int p = posicao;
    r.alfa(p, 30, QStringLiteral("Logradouro"), e.logradouro);
    p += 30;
    r.inteiro(p, 5, QStringLiteral("Número"), e.numero);
    p += 5;
    r.alfa(p, 15, QStringLiteral("Complemento"), e.complemento);
    p += 15;
    if (comBairro) {
        r.alfa(p, 15, QStringLiteral("Bairro"), e.bairro);
        p += 15;
    }
    r.alfa(p, 20, QStringLiteral("Cidade"), e.cidade);
    p += 20;
    r.inteiro(p, 8, QStringLiteral("CEP"), e.cep);
    p += 8;
    r.alfa(p, 2, QStringLiteral("UF"), e.uf);
}

struct EscritaPag {
    const VariantePagamentoCnab240& variante;
    QString banco;
    int lote;
    int registro = 0;
    QStringList& linhas;
    QString erro;

    bool poe(const RegistroFixo& r)
    {
        const Resultado<QString> l = r.monta();
        if (!l) {
            if (erro.isEmpty()) erro = l.erro();
            return false;
        }
        linhas << *l;
        return true;
    }

    bool operator()(const SegmentoA& a)
    {
        RegistroFixo r = detalhePag(QStringLiteral("Detalhe - Segmento A"), banco, lote, ++registro, QStringLiteral("A"));
        variante.movimento(r, a.movimento, a.instrucao);
        r.inteiro(18, 3, QStringLiteral("Câmara"), a.camara)
            .numerico(21, 3, QStringLiteral("Banco do favorecido"), a.bancoFavorecido)
            .numerico(24, 5, QStringLiteral("Agência do favorecido"), a.agencia)
            .alfa(29, 1, QStringLiteral("Dígito da agência"), a.agenciaDv)
            .numerico(30, 12, QStringLiteral("Conta do favorecido"), a.conta)
            .alfa(42, 1, QStringLiteral("Dígito da conta"), a.contaDv)
            .brancos(43, 1)
            .alfa(44, 30, QStringLiteral("Nome do favorecido"), a.nomeFavorecido)
            .chave(74, 20, QStringLiteral("Seu número"), a.seuNumero)
            .dataDDMMAAAA(94, QStringLiteral("Data do pagamento"), a.dataPagamento)
            .alfa(102, 3, QStringLiteral("Tipo da moeda"), a.moeda)
            .zeros(105, 15)
            .valor(120, 15, QStringLiteral("Valor do pagamento"), a.valorPagamento)
            .texto(135, 20, QStringLiteral("Nosso número"), a.nossoNumero)
            .dataDDMMAAAA(155, QStringLiteral("Data real"), a.dataReal)
            .valor(163, 15, QStringLiteral("Valor real"), a.valorReal)
            .alfa(178, 40, QStringLiteral("Informação 2"), a.informacao2)
            .texto(218, 2, QStringLiteral("Finalidade do DOC"), a.codigoDoc)
            .texto(220, 5, QStringLiteral("Finalidade da TED"), a.codigoTed)
            .texto(225, 2, QStringLiteral("Finalidade complementar"), a.codigoComplementar)
            .brancos(227, 3)
            .inteiro(230, 1, QStringLiteral("Aviso"), a.aviso)
            .brancos(231, 10);
        return poe(r);
    }

    bool operator()(const SegmentoB& b)
    {
        RegistroFixo r = detalhePag(QStringLiteral("Detalhe - Segmento B"), banco, lote, ++registro, QStringLiteral("B"));
        r.brancos(15, 3)
            .literal(18, letraTipoInscricao(b.inscricao.tipo))
            .numerico(19, 14, QStringLiteral("Inscrição do favorecido"), b.inscricao.numero);
        enderecoPag(r, 33, b.endereco, true);
        r.dataDDMMAAAA(128, QStringLiteral("Data do vencimento"), b.dataVencimento)
            .valor(136, 15, QStringLiteral("Valor do documento"), b.valor)
            .valor(151, 15, QStringLiteral("Abatimento"), b.abatimento)
            .valor(166, 15, QStringLiteral("Desconto"), b.desconto)
            .valor(181, 15, QStringLiteral("Mora"), b.mora)
            .valor(196, 15, QStringLiteral("Multa"), b.multa)
            .texto(211, 15, QStringLiteral("Código do documento"), b.codigoDocumento)
            .inteiro(226, 1, QStringLiteral("Aviso"), b.aviso)
            .inteiro(227, 6, QStringLiteral("Código UG"), b.codigoUG)
            .brancos(233, 8);
        return poe(r);
    }

    bool operator()(const SegmentoJ& j)
    {
        RegistroFixo r = detalhePag(QStringLiteral("Detalhe - Segmento J"), banco, lote, ++registro, QStringLiteral("J"));
        variante.movimento(r, j.movimento, j.instrucao);
        r.numerico(18, 44, QStringLiteral("Código de barras"), j.codigoBarras)
            .alfa(62, 30, QStringLiteral("Nome do cedente"), j.nomeCedente)
            .dataDDMMAAAA(92, QStringLiteral("Data do vencimento"), j.dataVencimento)
            .valor(100, 15, QStringLiteral("Valor do título"), j.valorTitulo)
            .valor(115, 15, QStringLiteral("Desconto"), j.desconto)
            .valor(130, 15, QStringLiteral("Acréscimo"), j.acrescimo)
            .dataDDMMAAAA(145, QStringLiteral("Data do pagamento"), j.dataPagamento)
            .valor(153, 15, QStringLiteral("Valor do pagamento"), j.valorPagamento)
            .zeros(168, 15)
            .chave(183, 20, QStringLiteral("Seu número"), j.referencia)
            .texto(203, 20, QStringLiteral("Nosso número"), j.nossoNumero)
            .inteiro(223, 2, QStringLiteral("Código da moeda"), j.codigoMoeda)
            .brancos(225, 6)
            .brancos(231, 10);
        return poe(r);
    }

    bool operator()(const SegmentoJ52& j)
    {
        RegistroFixo r =
            detalhePag(QStringLiteral("Detalhe - Segmento J-52"), banco, lote, ++registro, QStringLiteral("J"));
        r.brancos(15, 1)
            .numerico(16, 2, QStringLiteral("Código de movimento"), CodigoInstrucao(j.instrucao))
            .literal(18, QStringLiteral("52"))
            .literal(20, letraTipoInscricao(j.sacado.tipo))
            .numerico(21, 15, QStringLiteral("Inscrição do sacado"), j.sacado.numero)
            .alfa(36, 40, QStringLiteral("Nome do sacado"), j.nomeSacado)
            .literal(76, letraTipoInscricao(j.cedente.tipo))
            .numerico(77, 15, QStringLiteral("Inscrição do cedente"), j.cedente.numero)
            .alfa(92, 40, QStringLiteral("Nome do cedente"), j.nomeCedente)
            .literal(132, letraTipoInscricao(j.sacador.tipo))
            .numerico(133, 15, QStringLiteral("Inscrição do sacador"), j.sacador.numero)
            .alfa(148, 40, QStringLiteral("Nome do sacador"), j.nomeSacador)
            .brancos(188, 53);
        return poe(r);
    }

    bool operator()(const SegmentoN& n)
    {
        RegistroFixo r = detalhePag(QStringLiteral("Detalhe - Segmento N"), banco, lote, ++registro, QStringLiteral("N"));
        variante.movimento(r, n.movimento, n.instrucao);
        r.chave(18, 20, QStringLiteral("Seu número"), n.seuNumero)
            .texto(38, 20, QStringLiteral("Nosso número"), n.nossoNumero)
            .alfa(58, 30, QStringLiteral("Nome do contribuinte"), n.nomeContribuinte)
            .dataDDMMAAAA(88, QStringLiteral("Data do pagamento"), n.dataPagamento)
            .valor(96, 15, QStringLiteral("Valor total"), n.total())
            .inteiro(111, 6, QStringLiteral("Código da receita"), n.receita)
            .numerico(117, 2, QStringLiteral("Tipo do contribuinte"), doisDigitosPag(int(n.contribuinte.tipo)))
            .numerico(119, 14, QStringLiteral("Identificação do contribuinte"), n.contribuinte.numero);
        switch (n.tributo) {
        case SegmentoN::Tributo::Gps:
            r.literal(133, QStringLiteral("17"))
                .inteiro(135, 6, QStringLiteral("Competência"), n.competencia)
                .valor(141, 15, QStringLiteral("Valor do tributo"), n.valorPrincipal)
                .valor(156, 15, QStringLiteral("Valor de outras entidades"), n.outrasEntidades)
                .valor(171, 15, QStringLiteral("Atualização monetária"), n.atualizacao)
                .brancos(186, 45);
            break;
        case SegmentoN::Tributo::Darf:
            r.literal(133, QStringLiteral("16"))
                .dataDDMMAAAA(135, QStringLiteral("Período de apuração"), n.periodo)
                .alfa(143, 17, QStringLiteral("Referência"), n.referencia)
                .valor(160, 15, QStringLiteral("Valor principal"), n.valorPrincipal)
                .valor(175, 15, QStringLiteral("Multa"), n.multa)
                .valor(190, 15, QStringLiteral("Juros"), n.juros)
                .dataDDMMAAAA(205, QStringLiteral("Data do vencimento"), n.dataVencimento)
                .brancos(213, 18);
            break;
        case SegmentoN::Tributo::DarfSimples:
            r.literal(133, QStringLiteral("18"))
                .dataDDMMAAAA(135, QStringLiteral("Período de apuração"), n.periodo)
                .valor(143, 15, QStringLiteral("Receita bruta"), n.receitaBruta)
                .valor(158, 7, QStringLiteral("Percentual"), n.percentual)
                .valor(165, 15, QStringLiteral("Valor principal"), n.valorPrincipal)
                .valor(180, 15, QStringLiteral("Multa"), n.multa)
                .valor(195, 15, QStringLiteral("Juros"), n.juros)
                .brancos(210, 21);
            break;
        }
        r.brancos(231, 10);
        return poe(r);
    }

    bool operator()(const SegmentoO& o)
    {
        RegistroFixo r = detalhePag(QStringLiteral("Detalhe - Segmento O"), banco, lote, ++registro, QStringLiteral("O"));
        variante.movimento(r, o.movimento, o.instrucao);
        r.numerico(18, 44, QStringLiteral("Código de barras"), o.codigoBarras)
            .alfa(62, 30, QStringLiteral("Nome da concessionária"), o.nomeConcessionaria)
            .dataDDMMAAAA(92, QStringLiteral("Data do vencimento"), o.dataVencimento)
            .dataDDMMAAAA(100, QStringLiteral("Data do pagamento"), o.dataPagamento)
            .valor(108, 15, QStringLiteral("Valor do pagamento"), o.valorPagamento)
            .chave(123, 20, QStringLiteral("Seu número"), o.seuNumero)
            .texto(143, 20, QStringLiteral("Nosso número"), o.nossoNumero)
            .brancos(163, 68)
            .brancos(231, 10);
        return poe(r);
    }

    bool operator()(const SegmentoW& w)
    {
        RegistroFixo r = detalhePag(QStringLiteral("Detalhe - Segmento W"), banco, lote, ++registro, QStringLiteral("W"));
        r.inteiro(15, 1, QStringLiteral("Complemento do registro"), w.complemento)
            .texto(16, 1, QStringLiteral("Informações 1 ou 2"), w.informacoes1ou2)
            .alfa(17, 80, QStringLiteral("Informação 1"), w.informacao1)
            .alfa(97, 80, QStringLiteral("Informação 2"), w.informacao2)
            .literal(177, w.pagFgts ? QStringLiteral("01") : QStringLiteral("  "))
            .brancos(179, 52)
            .brancos(231, 10);
        return poe(r);
    }
};

// Itaú: the layout version past the blanks of the file header, no
// agreement, blanks for the agency and account check digits but the DAC,
// and a three-digit movement code in place of type and instruction.
class VarianteItauPag final : public VariantePagamentoCnab240 {
public:
    QString versaoArquivo() const override { return QStringLiteral("081"); }
    QString versaoLote(FormaLancamentoPagamento forma) const override
    {
        switch (forma) {
        case FormaLancamentoPagamento::CreditoContaCorrente:
        case FormaLancamentoPagamento::DocTed:
        case FormaLancamentoPagamento::CreditoPoupanca:
        case FormaLancamentoPagamento::TedOutroTitular:
        case FormaLancamentoPagamento::TedMesmoTitular: return QStringLiteral("045");
        default: return QStringLiteral("030");
        }
    }
    void identificacaoArquivo(RegistroFixo& r, const QString& banco, const EmpresaPagamento& e) const override
    {
        r.numerico(1, 3, QStringLiteral("Banco"), banco)
            .literal(4, QStringLiteral("0000"))
            .literal(8, QStringLiteral("0"))
            .brancos(9, 6)
            .literal(15, versaoArquivo())
            .literal(18, letraTipoInscricao(e.tipoInscricao))
            .numerico(19, 14, QStringLiteral("Inscrição da empresa"), e.inscricao)
            .brancos(33, 20);
        contaItau(r, e);
    }
    void identificacaoLote(RegistroFixo& r, const QString& banco, int lote, const Registro1Pagamento& h) const override
    {
        r.numerico(1, 3, QStringLiteral("Banco"), banco)
            .inteiro(4, 4, QStringLiteral("Lote"), lote)
            .literal(8, QStringLiteral("1"))
            .literal(9, CodigoOperacao(h.operacao))
            .literal(10, CodigoServico(h.servico))
            .literal(12, CodigoForma(h.forma))
            .literal(14, versaoLote(h.forma))
            .brancos(17, 1)
            .literal(18, letraTipoInscricao(h.empresa.tipoInscricao))
            .numerico(19, 14, QStringLiteral("Inscrição da empresa"), h.empresa.inscricao)
            .brancos(33, 20);
        contaItau(r, h.empresa);
    }
    void movimento(RegistroFixo& r, TipoMovimentoPagamento m, InstrucaoMovimentoPagamento) const override
    {
        const QString codigo = m == TipoMovimentoPagamento::Exclusao
                                   ? QStringLiteral("999")
                                   : QStringLiteral("%1").arg(int(m), 3, 10, QLatin1Char('0'));
        r.literal(15, codigo);
    }

private:
    static void contaItau(RegistroFixo& r, const EmpresaPagamento& e)
    {
        r.numerico(53, 5, QStringLiteral("Agência"), e.agencia)
            .brancos(58, 1)
            .numerico(59, 12, QStringLiteral("Conta"), e.conta)
            .brancos(71, 1)
            .alfa(72, 1, QStringLiteral("DAC"), e.contaDv);
    }
};

class VarianteVersoesPag final : public VariantePagamentoCnab240 {
public:
    VarianteVersoesPag(QString arquivo, QString credito, QString titulos, QString tributos)
        : m_arquivo(std::move(arquivo)), m_credito(std::move(credito)), m_titulos(std::move(titulos)),
          m_tributos(std::move(tributos))
    {
    }
    QString versaoArquivo() const override { return m_arquivo; }
    QString versaoLote(FormaLancamentoPagamento forma) const override
    {
        switch (forma) {
        case FormaLancamentoPagamento::CreditoContaCorrente:
        case FormaLancamentoPagamento::DocTed:
        case FormaLancamentoPagamento::CreditoPoupanca:
        case FormaLancamentoPagamento::TedOutroTitular:
        case FormaLancamentoPagamento::TedMesmoTitular: return m_credito;
        case FormaLancamentoPagamento::TitulosProprioBanco:
        case FormaLancamentoPagamento::TitulosOutrosBancos: return m_titulos;
        default: return m_tributos;
        }
    }

private:
    QString m_arquivo, m_credito, m_titulos, m_tributos;
};

} // namespace

QString CodigoBanco(BancoPagamento b) { return QStringLiteral("%1").arg(int(b), 3, 10, QLatin1Char('0')); }
QString CodigoServico(TipoServicoPagamento s) { return doisDigitosPag(int(s)); }
QString CodigoForma(FormaLancamentoPagamento f) { return doisDigitosPag(int(f)); }
QString CodigoMovimento(TipoMovimentoPagamento m) { return QString::number(int(m)); }
QString CodigoInstrucao(InstrucaoMovimentoPagamento i) { return doisDigitosPag(int(i)); }
QString CodigoOperacao(OperacaoPagamento o)
{
    static const char* const letras = "CDEGIR";
    return QString(QLatin1Char(letras[int(o)]));
}

std::optional<BancoPagamento> BancoDoCodigo(const QString& codigo)
{
    using B = BancoPagamento;
    return entradaPag<B>(codigo,
                         {B::BancoDoBrasil, B::Santander, B::CaixaEconomica, B::Bradesco, B::Itau, B::BancoMercantil,
                          B::HSBC, B::BancoSafra, B::Sicredi, B::Bancoob, B::Nubank, B::BancoInter},
                         CodigoBanco);
}
std::optional<TipoServicoPagamento> ServicoDoCodigo(const QString& codigo)
{
    using S = TipoServicoPagamento;
    return entradaPag<S>(codigo, {S::Fornecedores, S::Tributos, S::Salarios, S::Diversos}, CodigoServico);
}
std::optional<FormaLancamentoPagamento> FormaDoCodigo(const QString& codigo)
{
    using F = FormaLancamentoPagamento;
    return entradaPag<F>(codigo,
                         {F::CreditoContaCorrente, F::DocTed, F::CreditoPoupanca, F::TributosCodigoBarras,
                          F::Concessionarias, F::Darf, F::Gps, F::DarfSimples, F::TributoMunicipal,
                          F::TitulosProprioBanco, F::TitulosOutrosBancos, F::TedOutroTitular, F::TedMesmoTitular,
                          F::GnreCodigoBarras},
                         CodigoForma);
}
std::optional<TipoMovimentoPagamento> MovimentoDoCodigo(const QString& codigo)
{
    using M = TipoMovimentoPagamento;
    return entradaPag<M>(codigo, {M::Inclusao, M::Alteracao, M::Exclusao}, CodigoMovimento);
}
std::optional<InstrucaoMovimentoPagamento> InstrucaoDoCodigo(const QString& codigo)
{
    using I = InstrucaoMovimentoPagamento;
    return entradaPag<I>(codigo,
                         {I::InclusaoLiberado, I::InclusaoBloqueado, I::Bloqueio, I::Desbloqueio, I::Autorizacao},
                         CodigoInstrucao);
}
std::optional<OperacaoPagamento> OperacaoDoCodigo(const QString& codigo)
{
    using O = OperacaoPagamento;
    return entradaPag<O>(codigo, {O::Credito, O::Debito, O::Extrato, O::Gestao, O::Informacao, O::Remessa},
                         CodigoOperacao);
}
std::optional<TipoInscricaoPagamento> TipoInscricaoDe(const QString& digitos)
{
    if (digitos.size() == 14) return TipoInscricaoPagamento::CNPJ;
    if (digitos.size() == 11) return TipoInscricaoPagamento::CPF;
    return std::nullopt;
}

Currency SegmentoN::total() const
{
    return tributo == Tributo::Gps ? valorPrincipal + outrasEntidades + atualizacao : valorPrincipal + multa + juros;
}

Currency LotePagamento::total() const
{
    Currency soma;
    for (const SegmentoPagamento& s : segmentos) {
        if (const auto* a = std::get_if<SegmentoA>(&s)) soma += a->valorPagamento;
        else if (const auto* j = std::get_if<SegmentoJ>(&s)) soma += j->valorPagamento;
        else if (const auto* n = std::get_if<SegmentoN>(&s)) soma += n->total();
        else if (const auto* o = std::get_if<SegmentoO>(&s)) soma += o->valorPagamento;
    }
    return soma;
}

QString VariantePagamentoCnab240::versaoLote(FormaLancamentoPagamento forma) const
{
    switch (forma) {
    case FormaLancamentoPagamento::CreditoContaCorrente:
    case FormaLancamentoPagamento::DocTed:
    case FormaLancamentoPagamento::CreditoPoupanca:
    case FormaLancamentoPagamento::TedOutroTitular:
    case FormaLancamentoPagamento::TedMesmoTitular: return QStringLiteral("046");
    case FormaLancamentoPagamento::TitulosProprioBanco:
    case FormaLancamentoPagamento::TitulosOutrosBancos: return QStringLiteral("040");
    default: return QStringLiteral("012");
    }
}

void VariantePagamentoCnab240::identificacaoArquivo(RegistroFixo& r, const QString& banco,
                                                    const EmpresaPagamento& e) const
{
    r.numerico(1, 3, QStringLiteral("Banco"), banco)
        .literal(4, QStringLiteral("0000"))
        .literal(8, QStringLiteral("0"))
        .brancos(9, 9)
        .literal(18, letraTipoInscricao(e.tipoInscricao))
        .numerico(19, 14, QStringLiteral("Inscrição da empresa"), e.inscricao)
        .texto(33, 20, QStringLiteral("Convênio"), e.convenio)
        .numerico(53, 5, QStringLiteral("Agência"), e.agencia)
        .alfa(58, 1, QStringLiteral("Dígito da agência"), e.agenciaDv)
        .numerico(59, 12, QStringLiteral("Conta"), e.conta)
        .alfa(71, 1, QStringLiteral("Dígito da conta"), e.contaDv)
        .brancos(72, 1);
}

void VariantePagamentoCnab240::identificacaoLote(RegistroFixo& r, const QString& banco, int lote,
                                                 const Registro1Pagamento& h) const
{
    r.numerico(1, 3, QStringLiteral("Banco"), banco)
        .inteiro(4, 4, QStringLiteral("Lote"), lote)
        .literal(8, QStringLiteral("1"))
        .literal(9, CodigoOperacao(h.operacao))
        .literal(10, CodigoServico(h.servico))
        .literal(12, CodigoForma(h.forma))
        .literal(14, versaoLote(h.forma))
        .brancos(17, 1)
        .literal(18, letraTipoInscricao(h.empresa.tipoInscricao))
        .numerico(19, 14, QStringLiteral("Inscrição da empresa"), h.empresa.inscricao)
        .texto(33, 20, QStringLiteral("Convênio"), h.empresa.convenio)
        .numerico(53, 5, QStringLiteral("Agência"), h.empresa.agencia)
        .alfa(58, 1, QStringLiteral("Dígito da agência"), h.empresa.agenciaDv)
        .numerico(59, 12, QStringLiteral("Conta"), h.empresa.conta)
        .alfa(71, 1, QStringLiteral("Dígito da conta"), h.empresa.contaDv)
        .brancos(72, 1);
}

void VariantePagamentoCnab240::movimento(RegistroFixo& r, TipoMovimentoPagamento m,
                                         InstrucaoMovimentoPagamento i) const
{
    r.literal(15, CodigoMovimento(m)).literal(16, CodigoInstrucao(i));
}

std::shared_ptr<const VariantePagamentoCnab240> VariantePagamento(BancoPagamento banco)
{
    switch (banco) {
    case BancoPagamento::Itau: return std::make_shared<VarianteItauPag>();
    case BancoPagamento::Santander:
        return std::make_shared<VarianteVersoesPag>(QStringLiteral("060"), QStringLiteral("031"),
                                                    QStringLiteral("030"), QStringLiteral("010"));
    case BancoPagamento::BancoDoBrasil:
        return std::make_shared<VarianteVersoesPag>(QStringLiteral("000"), QStringLiteral("000"),
                                                    QStringLiteral("000"), QStringLiteral("000"));
    default: return std::make_shared<VariantePagamentoCnab240>();
    }
}

Resultado<QStringList> RegistrosPagamentoCnab240(const ArquivoPagamentoCnab240& arquivo)
{
    const auto variante = VariantePagamento(arquivo.banco);
    const QString banco = CodigoBanco(arquivo.banco);
    const Registro0Pagamento& h0 = arquivo.registro0;
    QStringList linhas;

    RegistroFixo header(QStringLiteral("Header do arquivo"), TamanhoCnab240Pag);
    variante->identificacaoArquivo(header, banco, h0.empresa);
    header.alfa(73, 30, QStringLiteral("Nome da empresa"), h0.empresa.nome)
        .alfa(103, 30, QStringLiteral("Nome do banco"), h0.nomeBanco)
        .brancos(133, 10)
        .literal(143, QStringLiteral("1"))
        .dataDDMMAAAA(144, QStringLiteral("Data de geração"), h0.geracao.date())
        .hora(152, QStringLiteral("Hora de geração"), h0.geracao.time())
        .inteiro(158, 6, QStringLiteral("Número sequencial do arquivo"), h0.sequencia);
    if (arquivo.banco != BancoPagamento::Itau) header.literal(164, variante->versaoArquivo());
    else header.zeros(164, 3);
    header.zeros(167, 5).brancos(172, 20).brancos(192, 20).brancos(212, 29);
    Resultado<QString> l = header.monta();
    if (!l) return Resultado<QStringList>::falha(l.erro());
    linhas << *l;

    int lote = 0;
    qint64 registrosArquivo = 2;
    for (const LotePagamento& lp : arquivo.lotes) {
        ++lote;
        const Registro1Pagamento& h1 = lp.registro1;
        RegistroFixo r1(QStringLiteral("Header do lote"), TamanhoCnab240Pag);
        variante->identificacaoLote(r1, banco, lote, h1);
        r1.alfa(73, 30, QStringLiteral("Nome da empresa"), h1.empresa.nome)
            .alfa(103, 40, QStringLiteral("Informação 1"), h1.informacao1);
        enderecoPag(r1, 143, h1.endereco, false);
        r1.brancos(223, 8).brancos(231, 10);
        l = r1.monta();
        if (!l) return Resultado<QStringList>::falha(l.erro());
        linhas << *l;

        EscritaPag escrita{*variante, banco, lote, 0, linhas, {}};
        for (const SegmentoPagamento& s : lp.segmentos)
            if (!std::visit(escrita, s)) return Resultado<QStringList>::falha(escrita.erro);

        RegistroFixo r5(QStringLiteral("Trailer do lote"), TamanhoCnab240Pag);
        r5.numerico(1, 3, QStringLiteral("Banco"), banco)
            .inteiro(4, 4, QStringLiteral("Lote"), lote)
            .literal(8, QStringLiteral("5"))
            .brancos(9, 9)
            .inteiro(18, 6, QStringLiteral("Quantidade de registros do lote"), escrita.registro + 2)
            .valor(24, 18, QStringLiteral("Somatória dos valores"), lp.total())
            .zeros(42, 18)
            .zeros(60, 6)
            .brancos(66, 165)
            .brancos(231, 10);
        l = r5.monta();
        if (!l) return Resultado<QStringList>::falha(l.erro());
        linhas << *l;
        registrosArquivo += escrita.registro + 2;
    }

    RegistroFixo r9(QStringLiteral("Trailer do arquivo"), TamanhoCnab240Pag);
    r9.numerico(1, 3, QStringLiteral("Banco"), banco)
        .literal(4, QStringLiteral("9999"))
        .literal(8, QStringLiteral("9"))
        .brancos(9, 9)
        .inteiro(18, 6, QStringLiteral("Quantidade de lotes"), lote)
        .inteiro(24, 6, QStringLiteral("Quantidade de registros"), registrosArquivo)
        .zeros(30, 6)
        .brancos(36, 205);
    l = r9.monta();
    if (!l) return Resultado<QStringList>::falha(l.erro());
    linhas << *l;
    return linhas;
}

} // namespace lavrix::bankslips
