#include "bankslips/rules/arquivos/remessacobranca240.h"

#include "bankslips/rules/arquivos/limpezatexto.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

namespace cobranca240w {
QString cw(const char* t) { return QString::fromUtf8(t); }

// The records built so far, or the first refusal.
struct Registros240 {
    QStringList linhas;
    QString erro;
    bool junta(const RegistroFixo& r)
    {
        if (!erro.isEmpty()) return false;
        const Resultado<QString> linha = r.monta();
        if (!linha) {
            erro = linha.erro();
            return false;
        }
        linhas << *linha;
        return true;
    }
};

RegistroFixo novo240(const QString& nome) { return RegistroFixo(nome, 240, core::systemClock()); }

// Agency, its digit, account, its digit and the agency/account digit
// (5 + 1 + 12 + 1 + 1 positions from pos).
void contaCorrente(RegistroFixo& r, int pos, const ConvenioCobranca& c)
{
    r.numerico(pos, 5, cw("Agência"), c.agencia)
        .texto(pos + 5, 1, cw("Dígito da agência"), c.dvAgencia)
        .numerico(pos + 6, 12, cw("Conta"), c.conta)
        .texto(pos + 18, 1, cw("Dígito da conta"), c.dvConta)
        .texto(pos + 19, 1, cw("Dígito da agência/conta"), c.dvAgenciaConta);
}

RegistroFixo& banco(RegistroFixo& r, const ConvenioCobranca& c, const char* lote, const char* tipo)
{
    return r.numerico(1, 3, cw("Número do banco"), c.numero).literal(4, cw(lote)).literal(8, cw(tipo));
}

void headers(Registros240& out, const ContextoRemessaCobranca& ctx)
{
    const ConvenioCobranca& c = ctx.convenio;
    const QString cnpj = cobranca400::CnpjEmpresa(ctx.envio);
    const QString sequencial = ctx.envio.sequencialArquivo.trimmed().isEmpty() ? cw("1") : ctx.envio.sequencialArquivo;
    RegistroFixo h = novo240(cw("Header do arquivo"));
    banco(h, c, "0000", "0")
        .brancos(9, 9)
        .literal(18, cw("2"))
        .numerico(19, 14, cw("CNPJ da empresa"), cnpj)
        .texto(33, 20, cw("Código da empresa"), c.codigoEmpresa);
    contaCorrente(h, 53, c);
    h.texto(73, 30, cw("Nome da empresa"), ctx.envio.razaoSocial)
        .texto(103, 30, cw("Nome do convênio"), c.nome)
        .brancos(133, 10)
        .literal(143, cw("1"))
        .dataDDMMAAAA(144, cw("Data de geração"), ctx.geracao)
        .hora(152, cw("Hora de geração"), core::systemClock().now().time())
        .numerico(158, 6, cw("Sequencial do arquivo"), sequencial)
        .literal(164, cw("030"))
        .literal(167, cw("00000"))
        .texto(172, 20, cw("Uso do banco"), c.usoBanco)
        .brancos(192, 31)
        .literal(223, cw("CSP"))
        .literal(226, cw("000"))
        .brancos(229, 12);
    if (!out.junta(h)) return;

    RegistroFixo l = novo240(cw("Header do lote"));
    banco(l, c, "0001", "1")
        .literal(9, cw("R"))
        .literal(10, cw("01"))
        .literal(12, cw("00"))
        .literal(14, cw("020"))
        .brancos(17, 1)
        .literal(18, cw("2"))
        .numerico(19, 15, cw("CNPJ da empresa"), cnpj)
        .texto(34, 20, cw("Código da empresa"), c.codigoEmpresa);
    contaCorrente(l, 54, c);
    l.texto(74, 30, cw("Nome da empresa"), ctx.envio.razaoSocial)
        .texto(104, 40, cw("Mensagem"), ctx.envio.mensagem)
        .brancos(144, 40)
        .inteiro(184, 8, cw("Borderô"), c.bordero)
        .dataDDMMAAAA(192, cw("Data de geração"), ctx.geracao)
        .literal(200, cw("00000000"))
        .brancos(208, 33);
    out.junta(l);
}

void segmentos(Registros240& out, const ContextoRemessaCobranca& ctx, const ConvenioCobranca& doTitulo,
               const TituloRemessaCobranca& t, int numeroP)
{
    const ConvenioCobranca& c = ctx.convenio;
    const TituloCobranca& l = t.linha;
    const QString nome = cobranca400::NomeTitulo(l);
    const bool comDesconto = l.desconto > Currency();
    const Currency desconto = !comDesconto ? Currency() : l.agrupado() ? l.desconto : cobranca400::ValorDesconto(l);
    const QString codigoRemessa = l.codRemessa.trimmed();
    QString composto = t.nossoNumeroComposto;
    while (composto.endsWith(QLatin1Char(' '))) composto.chop(1);

    RegistroFixo p = novo240(cw("Segmento P do título ") + nome);
    banco(p, c, "0001", "3")
        .inteiro(9, 5, cw("Número do registro"), numeroP)
        .literal(14, cw("P "))
        .numerico(16, 2, cw("Código de movimento"), codigoRemessa);
    contaCorrente(p, 18, doTitulo);
    p.chave(38, 20, cw("Nosso número"), composto)
        .inteiro(58, 1, cw("Carteira"), doTitulo.tipoCob + 1)
        .literal(59, cw("12"))
        .inteiro(61, 1, cw("Emissão do boleto"), doTitulo.emiteBoleto)
        .inteiro(62, 1, cw("Distribuição do boleto"), doTitulo.distBoleto)
        .texto(63, 15, cw("Número do documento"), cobranca400::NumeroDocumento(t, 15))
        .dataDDMMAAAA(78, cw("Vencimento"), l.dtVencim)
        .valor(86, 15, cw("Valor do título"), l.valor)
        .literal(101, cw("00000"))
        .brancos(106, 1)
        .literal(107, c.numero.trimmed() == QLatin1String("341") ? cw("01") : cw("02"))
        .literal(109, cobranca400::Aceite(doTitulo))
        .dataDDMMAAAA(110, cw("Data de emissão"), l.dtAceite)
        .literal(118, cw("1"))
        .dataDDMMAAAA(119, cw("Data dos juros"), l.dtVencim)
        .valor(127, 15, cw("Juros por dia"), cobranca400::JurosDia(doTitulo, l))
        .literal(142, comDesconto ? cw("1") : cw("0"))
        .dataDDMMAAAA(143, cw("Data limite do desconto"), cobranca400::DataLimiteDesconto(doTitulo, l))
        .valor(151, 15, cw("Valor do desconto"), desconto)
        .zeros(166, 15)
        .valor(181, 15, cw("Valor do abatimento"), cobranca400::Abatimento(l))
        .texto(196, 6, cw("Tipo do documento"), l.tipoDoc)
        .texto(202, 19, cw("Número do documento"), cobranca400::NumeroDocumento(t, 19))
        .literal(221, doTitulo.protesto < 1 ? cw("3") : cw("2"))
        .inteiro(222, 2, cw("Dias de protesto"), doTitulo.protesto)
        .literal(224, cw("2"))
        .literal(225, cw("000"))
        .literal(228, cw("09"))
        .numerico(230, 10, cw("Contrato"), doTitulo.contrato)
        .brancos(240, 1);
    if (!out.junta(p)) return;

    const QString cep = cobranca400::CepPagador(t.pagador);
    RegistroFixo q = novo240(cw("Segmento Q do título ") + nome);
    banco(q, c, "0001", "3")
        .inteiro(9, 5, cw("Número do registro"), numeroP + 1)
        .literal(14, cw("Q "))
        .numerico(16, 2, cw("Código de movimento"), codigoRemessa)
        .literal(18, l.cliente.size() > 13 ? cw("2") : cw("1"))
        .numerico(19, 15, cw("Inscrição do sacado"), l.cliente)
        .texto(34, 40, cw("Nome do sacado"), TiraAcento(t.pagador.razao))
        .texto(74, 40, cw("Endereço do sacado"), TiraAcento(t.pagador.endereco))
        .texto(114, 15, cw("Bairro do sacado"), TiraAcento(t.pagador.bairro))
        .numerico(129, 5, cw("CEP do sacado"), cep.left(5))
        .numerico(134, 3, cw("Sufixo do CEP"), cep.mid(5, 3))
        .texto(137, 15, cw("Cidade do sacado"), TiraAcento(t.pagador.cidade))
        .texto(152, 2, cw("UF do sacado"), TiraAcento(t.pagador.uf))
        .literal(154, cw("0"))
        .zeros(155, 15)
        .brancos(170, 40)
        .literal(210, cw("000"))
        .brancos(213, 20)
        .brancos(233, 8);
    out.junta(q);
}

void trailers(Registros240& out, const ContextoRemessaCobranca& ctx, int titulos)
{
    const ConvenioCobranca& c = ctx.convenio;
    RegistroFixo l = novo240(cw("Trailer do lote"));
    banco(l, c, "0001", "5")
        .brancos(9, 9)
        .inteiro(18, 6, cw("Registros do lote"), 2 * titulos + 2)
        .literal(24, cw("000000"))
        .zeros(30, 17)
        .literal(47, cw("000000"))
        .zeros(53, 17)
        .literal(70, cw("000000"))
        .zeros(76, 17)
        .literal(93, cw("000000"))
        .zeros(99, 17)
        .literal(116, cw("00000000"))
        .brancos(124, 117);
    if (!out.junta(l)) return;
    RegistroFixo a = novo240(cw("Trailer do arquivo"));
    banco(a, c, "9999", "9")
        .brancos(9, 9)
        .literal(18, cw("000001"))
        .inteiro(24, 6, cw("Registros do arquivo"), 2 * titulos + 4)
        .literal(30, cw("000000"))
        .brancos(36, 205);
    out.junta(a);
}
} // namespace cobranca240w

QString MensagemConvenioInconsistente()
{
    return cobranca240w::cw("Ocorreu um erro de checagem de dados. Os dados estao inconsistentes. Operacao terminada");
}

Resultado<QStringList> EscreveRemessaCobranca240(ContextoRemessaCobranca& ctx, QList<TituloRemessaCobranca>& titulos)
{
    using R = Resultado<QStringList>;
    cobranca240w::Registros240 out;
    cobranca240w::headers(out, ctx);
    ctx.contadorTitulo = 0;
    for (TituloRemessaCobranca& t : titulos) {
        if (!out.erro.isEmpty()) break;
        ++ctx.contadorTitulo;
        const std::optional<ConvenioCobranca> doTitulo =
            ctx.convenioDaConta ? ctx.convenioDaConta(t.linha.conta) : std::optional<ConvenioCobranca>();
        if (!doTitulo) return R::falha(MensagemConvenioInconsistente());
        t.nossoNumeroComposto = MontaNossoNumero(ctx, t.linha);
        cobranca240w::segmentos(out, ctx, *doTitulo, t, 2 * ctx.contadorTitulo - 1);
    }
    if (out.erro.isEmpty()) cobranca240w::trailers(out, ctx, int(titulos.size()));
    if (!out.erro.isEmpty()) return R::falha(out.erro);
    return out.linhas;
}

} // namespace lavrix::bankslips
