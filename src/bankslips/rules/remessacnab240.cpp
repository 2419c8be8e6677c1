/*
 * Turns the chosen payables of one account into a CNAB 240 payment file and marks them as sent.
 * Both public generators run geraCnab, which checks the selection, picks a free file name, fills
 * the header data in a ContextoCnab and builds the batches in memory. The automatic path groups
 * payables into batches by kind; the manual path uses a single batch with the service and form
 * given in the options. Helpers append segments to a batch, and enviadas records which payables
 * got in, which decides what is marked and totalled. A refusal travels up as text, where no value
 * means go on and an empty text means the user said No. The transaction opens only after these
 * steps, and the file appears under its name once that transaction has committed.
 */
#include "bankslips/rules/remessacnab240.h"

#include "bankslips/rules/arquivos/limpezatexto.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/texto.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace lavrix::bankslips {

namespace {

QString rc(const char* t) { return QString::fromUtf8(t); }

// Builds the result of a generation that stops early. The default state is Recusada; callers pass
// another one when nothing was selected, nothing is left to send or the user gave up.
ResultadoRemessaCnab recusaCnab(const QString& mensagem, SituacaoRemessa s = SituacaoRemessa::Recusada)
{
    ResultadoRemessaCnab r;
    r.situacao = s;
    r.mensagem = mensagem;
    return r;
}

// Pads or cuts the text to 99 characters and closes it with a bar, so the lines of the list are
// 100 characters wide and their right edge lines up. A long message loses its end, not the bar.
QString linhaInconsistencia(const QString& texto) { return texto.leftJustified(99, QLatin1Char(' '), true) + rc("|"); }

QString nome15(const QString& razao) { return razao.left(15); }

// Keeps the digits and reads them as a number, so "01310-100" gives 1310100 and a text without
// digits gives 0. The cut at 18 digits keeps the value inside a qint64, where a longer text would
// fail to convert.
qint64 numeroOuZero(const QString& texto)
{
    const QString d = core::ApenasNumeros(texto);
    return d.isEmpty() ? 0 : d.left(18).toLongLong();
}

// The first address of a valid list, else empty.
QString primeiroEmail(const QString& lista)
{
    static const QRegularExpression endereco(rc("^[^@\\s;,]+@[^@\\s;,]+\\.[^@\\s;,]+$"));
    QStringList enderecos;
    core::SeparaPorPontoVirgula(lista, enderecos);
    for (const QString& e : enderecos)
        if (!endereco.match(e.trimmed()).hasMatch()) return {};
    return enderecos.isEmpty() ? QString() : enderecos.first().trimmed();
}

// What the batches of one generation need of the account.
struct ContextoCnab {
    // These four are references, so the objects passed to geraCnab must outlive the context. The
    // member order also matters, because geraCnab fills the struct by position.
    const ContaPagamento& conta;
    const OpcoesRemessaCnab& opcoes;
    const PerguntasRemessaCnab& perguntas;
    const core::Clock& relogio;
    bool manual = false;
    // geraCnab passes {} for this member, which gives the enum's zero value and not this default.
    // preparaCabecalho must therefore set the bank before a batch is built.
    BancoPagamento banco = BancoPagamento::Itau;
    Registro0Pagamento r0;
    Registro1Pagamento r1Base;

    // The account's own instruction wins over the one in the options. A blank code, or one whose
    // first two characters InstrucaoDoCodigo does not know, falls back to the options.
    InstrucaoMovimentoPagamento instrucao() const
    {
        if (!conta.instrucaoMovimento.trimmed().isEmpty())
            if (auto i = InstrucaoDoCodigo(conta.instrucaoMovimento.trimmed().left(2))) return *i;
        return opcoes.instrucao;
    }
    // Copies the common batch header and sets what differs between batches. r1Base must already be
    // filled by preparaCabecalho, or the batch would carry no company or address.
    Registro1Pagamento cabecalho(TipoServicoPagamento s, FormaLancamentoPagamento f,
                                 OperacaoPagamento o = OperacaoPagamento::Credito) const
    {
        Registro1Pagamento h = r1Base;
        h.operacao = o;
        h.servico = s;
        h.forma = f;
        return h;
    }
};

// The checks of a barcode payment: a refusal, or empty (a No to the due
// date question is a refusal too, without text).
std::optional<QString> confereCodigoBarras(const ContextoCnab& ctx, const CPRCnab& c)
{
    const core::AnaliseLinhaDigitavel a = core::AnalisaLinhaDigitavel(c.cpr.codigoBarras, ctx.relogio);
    // The automatic path skips a barcode that states no value, while the manual path compares it
    // too: for a payable of 150.00 and a barcode value of 0, manual refuses and automatic goes on.
    // Amounts are compared as text with two decimals, so further decimals of a payable do not
    // cause a refusal.
    if ((ctx.manual || a.valor > Currency()) && a.valor.toString(2) != c.cpr.valor.toString(2))
        return rc("O valor da CPR diverge do valor declarado no código de barras ( NumDoc : ") + c.cpr.numdoc +
               rc(" ) \rOutras Informações : ") + a.tipo + rc("\rValor pelo código de barras : ") + a.valor.toBr(2) +
               rc("\rValor na CPR : ") + c.cpr.valor.toBr(2);
    // A barcode without a valid due date is not compared. A different date is a question and not a
    // refusal, since the user may accept it.
    if (a.vencimento.isValid() && a.vencimento != c.cpr.vencimento) {
        const QString pergunta =
            rc("A data de vencimento da CPR diverge do vencimento declarado no código de barras ( NumDoc : ") +
            c.cpr.numdoc + rc(" ) \rOutras Informações : ") + a.tipo + rc("\rVencimento pelo código de barras : ") +
            a.vencimento.toString(rc("dd/MM/yyyy")) + rc("\rVencimento da CPR : ") +
            c.cpr.vencimento.toString(rc("dd/MM/yyyy")) + rc("\r\rDeseja continuar?");
        // Without a callback to ask, the answer counts as No. The empty text must stay distinct
        // from nullopt, because geraCnab turns it into Desistiu.
        if (!ctx.perguntas.vencimento || !ctx.perguntas.vencimento(pergunta)) return QString();
    }
    return std::nullopt;
}

// Exactly 11 digits make a CPF and any other length is sent as a CNPJ. The number goes without
// punctuation.
Inscricao inscricaoCedente(const CPRCnab& c)
{
    const QString d = core::ApenasNumeros(c.cpr.codCliente);
    return {d.size() == 11 ? TipoInscricaoPagamento::CPF : TipoInscricaoPagamento::CNPJ, d};
}

// Adds the segments of one bank slip in the order J, J-52 and, on the automatic path when the
// account asks for it, B. The order of the list is the order in the batch, so the complements must
// follow their own J.
void poeTitulo(const ContextoCnab& ctx, LotePagamento& lote, const CPRCnab& c)
{
    const CPRRemessa& p = c.cpr;
    SegmentoJ j;
    j.instrucao = ctx.instrucao();
    j.movimento = ctx.manual ? ctx.opcoes.movimento : TipoMovimentoPagamento::Inclusao;
    j.codigoBarras = core::ConverteLinhaDigitavelCodigoBarras(p.codigoBarras);
    j.nomeCedente = LimpaTexto(c.razaoFornecedor);
    j.dataVencimento = p.vencimento;
    j.valorTitulo = p.valor;
    j.dataPagamento = p.programada;
    j.valorPagamento = p.valor;
    // The reference is the document number on the manual path and the payable's key on the
    // automatic one.
    j.referencia = ctx.manual ? p.numdoc : QString::number(p.cprIdent);
    lote.segmentos << j;

    SegmentoJ52 j52;
    j52.cedente = inscricaoCedente(c);
    j52.nomeCedente = LimpaTexto(c.razaoFornecedor);
    j52.sacado = {ctx.r0.empresa.tipoInscricao, ctx.r0.empresa.inscricao};
    j52.nomeSacado = ctx.r0.empresa.nome;
    // The number is "0" in both cases; only the type differs, being Isento for Banco do Brasil on
    // the automatic path and CNPJ otherwise.
    j52.sacador = {(!ctx.manual && ctx.banco == BancoPagamento::BancoDoBrasil) ? TipoInscricaoPagamento::Isento
                                                                              : TipoInscricaoPagamento::CNPJ,
                   rc("0")};
    lote.segmentos << j52;

    if (!ctx.manual && ctx.conta.segmentoB) {
        SegmentoB b;
        b.inscricao = j52.cedente;
        b.endereco = {LimpaTexto(p.endereco), numeroOuZero(p.numero), LimpaTexto(p.complemento), LimpaTexto(c.bairro),
                      LimpaTexto(c.cidade),   numeroOuZero(p.cep),    LimpaTexto(c.uf)};
        b.dataVencimento = p.vencimento;
        b.valor = p.valor;
        b.email = primeiroEmail(c.email);
        lote.segmentos << b;
    }
}

// Adds one segment O for a barcode that starts with 8, followed by a W when comW is set. The
// caller decides on the W: the manual path passes false.
void poeConcessionaria(const ContextoCnab& ctx, LotePagamento& lote, const CPRCnab& c, bool comW)
{
    SegmentoO o;
    o.instrucao = ctx.instrucao();
    o.movimento = ctx.manual ? ctx.opcoes.movimento : TipoMovimentoPagamento::Inclusao;
    o.codigoBarras = core::ConverteLinhaDigitavelCodigoBarras(c.cpr.codigoBarras);
    o.nomeConcessionaria = LimpaTexto(c.razaoFornecedor);
    o.dataVencimento = c.cpr.vencimento;
    o.dataPagamento = c.cpr.programada;
    o.valorPagamento = c.cpr.valor;
    o.seuNumero = QString::number(c.cpr.cprIdent);
    lote.segmentos << o;
    if (comW) {
        SegmentoW w;
        w.informacoes1ou2 = rc("9");
        lote.segmentos << w;
    }
}

void poeTributo(const ContextoCnab& ctx, LotePagamento& lote, const CPRCnab& c, SegmentoN::Tributo tributo)
{
    const CPRRemessa& p = c.cpr;
    SegmentoN n;
    n.tributo = tributo;
    n.instrucao = ctx.instrucao();
    n.seuNumero = QString::number(p.cprIdent);
    n.nomeContribuinte = ctx.r0.empresa.nome;
    n.dataPagamento = p.programada;
    // For a tax paid without barcode the barcode field holds the revenue code. ValidaCPRs refuses
    // a non-numeric one beforehand, since toLongLong would turn it into 0 without notice.
    n.receita = p.codigoBarras.trimmed().toLongLong();
    n.contribuinte = {ctx.r0.empresa.tipoInscricao, ctx.r0.empresa.inscricao};
    n.valorPrincipal = p.valor;
    if (tributo == SegmentoN::Tributo::Gps) {
        // Month and year are packed as MMYYYY: an acceptance date in March 2024 gives 3 * 10000 +
        // 2024 = 32024. Without a valid date the field is 0.
        n.competencia = c.aceite.isValid() ? c.aceite.month() * 10000 + c.aceite.year() : 0;
    } else {
        n.periodo = p.vencimento;
        n.dataVencimento = p.vencimento;
        // The two DARF kinds share period and due date but differ here: the normal one carries the
        // payable's key as reference, the simple one the value as gross revenue.
        if (tributo == SegmentoN::Tributo::Darf) n.referencia = QString::number(p.cprIdent);
        else n.receitaBruta = p.valor;
    }
    lote.segmentos << n;
}

// Adds a segment A with the payment and a segment B with the payee's document and address.
// confereTransferencias must have passed first, because the branch, account and address fields are
// reduced to digits here without complaint.
void poeTransferencia(const ContextoCnab& ctx, LotePagamento& lote, const CPRCnab& c)
{
    const CPRRemessa& p = c.cpr;
    const QString banco = ctx.conta.numeroBanco;
    // The bank number is padded to three digits so it can be compared with the account's bank: "1"
    // becomes "001".
    const QString fornecedor = core::ApenasNumeros(p.banco).rightJustified(3, QLatin1Char('0'));
    const bool transf = c.formaLancamento == rc("TED_TRANSF");
    const bool docTed = c.formaLancamento == rc("DOC_TED");
    // A check digit stored as "10" becomes "X" only when the payee's bank is 001; for other banks
    // it goes as stored.
    const auto dv = [&](const QString& d) {
        return d == rc("10") && fornecedor == rc("001") ? rc("X") : d;
    };
    SegmentoA a;
    a.instrucao = ctx.instrucao();
    // A TED_TRANSF always gets 0. A DOC_TED gets 0 from bank 001, or from 341 to a different bank:
    // 341 to 237 gives 0, while 237 to 341 gives 18. Every other form gets 18.
    if (transf) a.camara = 0;
    else if (docTed && (banco == rc("001") || (banco == rc("341") && fornecedor != rc("341")))) a.camara = 0;
    else a.camara = 18;
    // A bank that BancoDoCodigo does not know leaves the field at its default instead of sending
    // an unknown number.
    if (BancoDoCodigo(fornecedor)) a.bancoFavorecido = fornecedor;
    a.agencia = core::ApenasNumeros(p.agencia);
    a.agenciaDv = dv(p.agenciaDv);
    a.conta = core::ApenasNumeros(p.conta);
    a.contaDv = dv(p.contaDv);
    a.nomeFavorecido = c.razaoFornecedor;
    a.seuNumero = QString::number(p.cprIdent);
    a.dataPagamento = p.programada;
    a.moeda = c.moeda;
    a.valorPagamento = p.valor;
    a.nossoNumero = rc("00000000000000000000");
    a.dataReal = p.programada;
    a.valorReal = p.valor;
    // The pair of codes depends on the paying bank and the form. Bank 341 has its own pair for
    // DOC_TED and TED_TRANSF, bank 237 for TED_TRANSF only, and the rest share the last branch.
    if (banco == rc("341") && (docTed || transf)) {
        a.codigoDoc = rc("01");
        a.codigoTed = rc("00010");
    } else if (banco == rc("237") && transf) {
        a.codigoDoc = rc("00");
        a.codigoTed = rc(" ");
    } else {
        a.codigoDoc = rc("00");
        a.codigoTed = rc("00010");
    }
    a.codigoComplementar = banco == rc("237") && !transf ? rc("CC") : rc("  ");
    lote.segmentos << a;

    SegmentoB b;
    const QString codigo = core::ApenasNumeros(p.codCliente);
    if (auto t = TipoInscricaoDe(p.codCliente.trimmed())) b.inscricao.tipo = *t;
    b.inscricao.numero = codigo;
    // Joining the first five and last three characters drops a separator: "01310-100" gives
    // "01310100". confereTransferencias tests the same joined text, so the two must change
    // together.
    const QString cep = core::ApenasNumeros(p.cep.left(5) + p.cep.right(3));
    b.endereco = {p.endereco, numeroOuZero(p.numero), p.complemento, c.bairro, c.cidade, numeroOuZero(cep), c.uf};
    // For a transfer this is the scheduled payment date, unlike the segment B of a slip, which
    // carries the payable's due date.
    b.dataVencimento = p.programada;
    b.valor = p.valor;
    b.codigoDocumento = QString(15, QLatin1Char(' '));
    lote.segmentos << b;
}

// The service type per bank of the batches that depend on it.
TipoServicoPagamento servicoTitulos(BancoPagamento b)
{
    return b == BancoPagamento::BancoDoBrasil ? TipoServicoPagamento::Diversos : TipoServicoPagamento::Fornecedores;
}

struct Classificacao {
    // The values index the grupos list of preencheAutomatico, so they must run from 0 without
    // gaps.
    enum Lote {
        TituloProprio,
        TituloOutro,
        Gps,
        Darf,
        DarfSimples,
        DocTed,
        TedOutra,
        TedMesma,
        TedTransf,
        TedPgSal,
        Concessionaria,
        TributoBarras,
        // Must stay last, because its value is the number of batch kinds and sizes grupos. A
        // payable classified here is left out of the file without a refusal, and so is not marked
        // as sent.
        Nenhum
    };
};

// Chooses the batch of a payable; the first test that fits wins. A slip barcode (44 digits or
// more, not starting with 8) comes before the tax type, and the tax type before the transfer form.
Classificacao::Lote classifica(const CPRCnab& c, const QString& banco)
{
    const QString cb = core::ApenasNumeros(c.cpr.codigoBarras);
    // The first three digits of a slip barcode are the issuing bank: one starting with 341, paid
    // from an account at 341, goes to TituloProprio, and from an account at 237 to TituloOutro.
    if (cb.size() >= 44 && !cb.startsWith(QLatin1Char('8')))
        return cb.left(3) == banco ? Classificacao::TituloProprio : Classificacao::TituloOutro;
    if (c.tipoTributo == rc("GPS")) return Classificacao::Gps;
    if (c.tipoTributo == rc("DARFN")) return Classificacao::Darf;
    if (c.tipoTributo == rc("DARFS")) return Classificacao::DarfSimples;
    // A transfer whose form is none of these five falls through to the barcode test below and may
    // end as Nenhum.
    if (c.transferencia) {
        if (c.formaLancamento == rc("DOC_TED")) return Classificacao::DocTed;
        if (c.formaLancamento == rc("TED_OUTRA")) return Classificacao::TedOutra;
        if (c.formaLancamento == rc("TED_MESMA")) return Classificacao::TedMesma;
        if (c.formaLancamento == rc("TED_TRANSF")) return Classificacao::TedTransf;
        if (c.formaLancamento == rc("TED_PGSAL")) return Classificacao::TedPgSal;
    }
    if (cb.size() >= 44 && cb.startsWith(QLatin1Char('8'))) {
        // The second digit tells taxes from utilities: a code starting with 81 goes to
        // TributoBarras, one starting with 84 to Concessionaria.
        const QChar s = cb.at(1);
        return s == QLatin1Char('1') || s == QLatin1Char('5') || s == QLatin1Char('7') ? Classificacao::TributoBarras
                                                                                       : Classificacao::Concessionaria;
    }
    return Classificacao::Nenhum;
}

// True for exactly the payables that classifica puts in Gps, Darf or DarfSimples. The two must
// stay in step, or ValidaCPRs would check the revenue code of the wrong payables.
bool eTributoSemBarras(const CPRCnab& c)
{
    const QString cb = core::ApenasNumeros(c.cpr.codigoBarras);
    const bool titulo = cb.size() >= 44 && !cb.startsWith(QLatin1Char('8'));
    return !titulo && (c.tipoTributo == rc("GPS") || c.tipoTributo == rc("DARFN") || c.tipoTributo == rc("DARFS"));
}

// The common start's account checks and the file header; a refusal, or the
// header filled in ctx.
QString preparaCabecalho(ContextoCnab& ctx)
{
    const ContaPagamento& conta = ctx.conta;
    struct NomeBanco {
        const char* numero;
        BancoPagamento banco;
        const char* nome;
        bool manual;
    };
    // The last column says whether the bank is also served by the manual path. Banks 237 and 422
    // are not, so there they end in the same refusal as a bank missing from the table.
    static const NomeBanco nomes[] = {{"033", BancoPagamento::Santander, "SANTANDER S.A", true},
                                      {"341", BancoPagamento::Itau, "BANCO ITAU S.A", true},
                                      {"001", BancoPagamento::BancoDoBrasil, "BANCO DO BRASIL", true},
                                      {"237", BancoPagamento::Bradesco, "BANCO BRADESCO", false},
                                      {"422", BancoPagamento::BancoSafra, "BANCO SAFRA", false}};
    const NomeBanco* escolhido = nullptr;
    for (const NomeBanco& n : nomes)
        if (conta.numeroBanco == QLatin1String(n.numero) && (n.manual || !ctx.manual)) escolhido = &n;
    if (!escolhido) return rc(MensagemBancoSemIntegracao);
    ctx.banco = escolhido->banco;
    ctx.r0.nomeBanco = rc(escolhido->nome);

    const auto tipo = TipoInscricaoDe(conta.cnpjEmpresa);
    if (!tipo) return rc("CNPJ do emitente inválido !\rCNPJ : ") + conta.cnpjEmpresa;
    EmpresaPagamento& e = ctx.r0.empresa;
    e.tipoInscricao = *tipo;
    e.inscricao = conta.cnpjEmpresa;
    if (ctx.manual) {
        const QString conv = conta.convenio.trimmed();
        bool ok = false;
        const qint64 n = conv.toLongLong(&ok);
        // The manual path sends the agreement as six digits: "1234" becomes "001234", and a text
        // that is not a number becomes "000000". The automatic path only trims it.
        e.convenio = QStringLiteral("%1").arg(ok ? n : 0, 6, 10, QLatin1Char('0'));
    } else {
        e.convenio = conta.convenio.trimmed();
    }
    e.agencia = conta.agencia;
    e.conta = conta.conta;
    e.agenciaDv = conta.agenciaDv;
    e.contaDv = conta.contaDv;
    if (!ctx.manual && ctx.banco == BancoPagamento::BancoDoBrasil) {
        if (e.agenciaDv == rc("10")) e.agenciaDv = rc("X");
        if (e.contaDv == rc("10")) e.contaDv = rc("X");
    }
    e.nome = LimpaTexto(conta.razaoUnidade);
    if (!ctx.manual) {
        // These checks run on the automatic path only. TemNaoNumerico also reports an empty field,
        // so each of the four must be filled.
        if (TemNaoNumerico(conta.agencia))
            return rc("O campo Agência no cadastro do Fornecedor contém um valor não numérico ou está vazio!");
        if (TemNaoNumerico(conta.conta))
            return rc("O campo Conta no cadastro do Fornecedor contém um valor não numérico ou está vazio!");
        if (TemNaoNumerico(conta.numeroEnderecoUnidade))
            return rc("O campo Número no endereço do Fornecedor contém um valor não numérico ou está vazio!");
        if (TemNaoNumerico(conta.cepUnidade))
            return rc("O campo CEP no endereço do Fornecedor contém um valor não numérico ou está vazio!");
    }
    ctx.r0.geracao = ctx.relogio.now();
    // Copies the company into the batch header, so it must come after the last change to e. A
    // later change to ctx.r0.empresa would leave the file header and the batch headers different.
    ctx.r1Base.empresa = e;
    ctx.r1Base.endereco = {conta.enderecoUnidade, numeroOuZero(conta.numeroEnderecoUnidade),
                           conta.complementoUnidade, conta.bairroUnidade,
                           conta.cidadeUnidade,   numeroOuZero(conta.cepUnidade),
                           conta.ufUnidade};
    return {};
}

QString mensagemSequencia()
{
    return rc("Favor configurar a sequência do arquivo remessa para maior que 10.\rA faixa de 1 a 10 é referente a "
              "homologação.\rEsta configuração é realizada no cadastro de banco na aba Pagamento de Fornecedor.");
}

// The checks of the transfers of one kind before their batch.
QString confereTransferencias(const ContextoCnab& ctx, const QList<const CPRCnab*>& cprs, bool docTed)
{
    // A DOC_TED to the paying bank itself is refused. The payee's bank is padded to three digits
    // first, so a stored "1" is recognised as "001".
    if (docTed)
        for (const CPRCnab* c : cprs)
            if (core::ApenasNumeros(c->cpr.banco).rightJustified(3, QLatin1Char('0')) == ctx.conta.numeroBanco)
                return rc("Encontrado documento como DOC/TED com banco do favorecido igual ao banco escolhido para "
                          "gerar remessa!");
    // Stops at the first bad field of the first bad payable; one such payable refuses the whole
    // file and not just its own transfer.
    for (const CPRCnab* c : cprs) {
        const CPRRemessa& p = c->cpr;
        if (TemNaoNumerico(p.agencia))
            return rc("O campo AGÊNCIA BANCÁRIA no cadastro do Fornecedor contém um valor não numérico ou está vazio!");
        if (TemNaoNumerico(p.conta))
            return rc("O campo CONTA BANCÁRIA no cadastro do Fornecedor contém um valor não numérico ou está vazio!");
        if (TemNaoNumerico(p.numero.trimmed()))
            return rc("O campo Número no endereço do Fornecedor contém um valor não numérico ou está vazio!");
        if (TemNaoNumerico(p.cep.left(5) + p.cep.right(3)))
            return rc("O campo CEP no endereço do Fornecedor contém um valor não numérico ou está vazio!");
    }
    return {};
}

// The automatic batches in their order; a refusal (empty text: a No).
std::optional<QString> preencheAutomatico(const ContextoCnab& ctx, const QList<CPRCnab>& cprs,
                                          ArquivoPagamentoCnab240& arquivo, QList<int>& enviadas)
{
    using C = Classificacao;
    using F = FormaLancamentoPagamento;
    using S = TipoServicoPagamento;
    const BancoPagamento b = ctx.banco;
    const bool itau = b == BancoPagamento::Itau;
    const S servicoTributo = (b == BancoPagamento::Bradesco || itau) ? S::Tributos : S::Diversos;
    // One list per kind, holding pointers into cprs, so that list must not change while the groups
    // are in use. Within a group the payables keep the order of cprs.
    QList<QList<const CPRCnab*>> grupos(C::Nenhum);
    for (const CPRCnab& c : cprs) {
        const C::Lote l = classifica(c, ctx.conta.numeroBanco);
        if (l != C::Nenhum) grupos[l] << &c;
    }
    // Builds one batch from a group and adds it to the file; an empty group adds none, so no batch
    // goes out without payments. A payable enters enviadas only after poe accepts it. A refusal
    // leaves earlier batches and keys in place, which does no harm because geraCnab then drops
    // everything.
    const auto lote = [&](C::Lote l, S servico, F forma, auto&& poe) -> std::optional<QString> {
        if (grupos[l].isEmpty()) return std::nullopt;
        LotePagamento lp;
        lp.registro1 = ctx.cabecalho(servico, forma);
        for (const CPRCnab* c : grupos[l]) {
            if (auto recusa = poe(lp, *c)) return recusa;
            enviadas << c->cpr.cprIdent;
        }
        arquivo.lotes << lp;
        return std::nullopt;
    };
    const auto titulo = [&](LotePagamento& lp, const CPRCnab& c) -> std::optional<QString> {
        if (auto r = confereCodigoBarras(ctx, c)) return r;
        poeTitulo(ctx, lp, c);
        return std::nullopt;
    };
    const auto tributo = [&](SegmentoN::Tributo t) {
        // The inner function is returned and runs after this call has ended, so t is captured by
        // value; a reference to it would dangle.
        return [&ctx, t](LotePagamento& lp, const CPRCnab& c) -> std::optional<QString> {
            poeTributo(ctx, lp, c, t);
            return std::nullopt;
        };
    };
    const auto transferencia = [&](LotePagamento& lp, const CPRCnab& c) -> std::optional<QString> {
        poeTransferencia(ctx, lp, c);
        return std::nullopt;
    };
    const auto concessionaria = [&](bool tributoComW) {
        return [&ctx, tributoComW](LotePagamento& lp, const CPRCnab& c) -> std::optional<QString> {
            if (auto r = confereCodigoBarras(ctx, c)) return r;
            // The extra W segment needs three things together: a call for the barcode taxes, Banco
            // do Brasil, and a tax of type FGTS or GRU.
            const bool w = tributoComW && ctx.banco == BancoPagamento::BancoDoBrasil &&
                           (c.tipoTributo == rc("FGTS") || c.tipoTributo == rc("GRU"));
            poeConcessionaria(ctx, lp, c, w);
            return std::nullopt;
        };
    };
    if (auto r = lote(C::TituloProprio, servicoTitulos(b), F::TitulosProprioBanco, titulo)) return r;
    if (auto r = lote(C::TituloOutro, servicoTitulos(b), F::TitulosOutrosBancos, titulo)) return r;
    if (auto r = lote(C::Gps, servicoTributo, F::Gps, tributo(SegmentoN::Tributo::Gps))) return r;
    if (auto r = lote(C::Darf, servicoTributo, F::Darf, tributo(SegmentoN::Tributo::Darf))) return r;
    if (auto r = lote(C::DarfSimples, servicoTributo, F::DarfSimples, tributo(SegmentoN::Tributo::DarfSimples)))
        return r;
    // The order of this table is the order of the transfer batches in the file. The last two rows
    // share a form but stay separate batches, since only TedPgSal can become a salary batch.
    const struct {
        C::Lote lote;
        F forma;
    } transferencias[] = {{C::DocTed, F::DocTed},
                          {C::TedOutra, F::TedOutroTitular},
                          {C::TedMesma, F::TedMesmoTitular},
                          {C::TedTransf, F::CreditoContaCorrente},
                          {C::TedPgSal, F::CreditoContaCorrente}};
    for (const auto& t : transferencias) {
        if (grupos[t.lote].isEmpty()) continue;
        const QString recusa = confereTransferencias(ctx, grupos[t.lote], t.lote == C::DocTed);
        if (!recusa.isEmpty()) return recusa;
        // Only Itaú gets the salary service for TED_PGSAL; at other banks it goes as a supplier
        // payment.
        const S servico = t.lote == C::TedPgSal && itau ? S::Salarios : S::Fornecedores;
        if (auto r = lote(t.lote, servico, t.forma, transferencia)) return r;
    }
    if (auto r = lote(C::Concessionaria, b == BancoPagamento::Bradesco ? S::Tributos : S::Diversos,
                      itau ? F::Concessionarias : F::TributosCodigoBarras, concessionaria(false)))
        return r;
    // Taxes with barcode: Itaú tells municipal taxes (IPTU) from the others,
    // so its batch splits by form.
    if (!grupos[C::TributoBarras].isEmpty()) {
        const S servico = b == BancoPagamento::BancoDoBrasil ? S::Diversos : S::Tributos;
        if (!itau) {
            if (auto r = lote(C::TributoBarras, servico, F::TributosCodigoBarras, concessionaria(true))) return r;
        } else {
            QList<const CPRCnab*> todos = grupos[C::TributoBarras];
            for (bool iptu : {true, false}) {
                grupos[C::TributoBarras].clear();
                for (const CPRCnab* c : todos)
                    if ((c->tipoTributo == rc("IPTU")) == iptu) grupos[C::TributoBarras] << c;
                if (auto r = lote(C::TributoBarras, servico, iptu ? F::TributoMunicipal : F::GnreCodigoBarras,
                                  concessionaria(true)))
                    return r;
            }
        }
    }
    return std::nullopt;
}

std::optional<QString> preencheManual(const ContextoCnab& ctx, const QList<CPRCnab>& cprs,
                                      ArquivoPagamentoCnab240& arquivo, QList<int>& enviadas)
{
    LotePagamento lp;
    lp.registro1 = ctx.cabecalho(ctx.opcoes.servico, ctx.opcoes.forma, ctx.opcoes.operacao);
    if (ctx.opcoes.servico == TipoServicoPagamento::Fornecedores) {
        for (const CPRCnab& c : cprs) {
            const QString cb = core::ApenasNumeros(c.cpr.codigoBarras);
            // A payable without barcode digits is skipped and stays out of enviadas, so geraCnab
            // neither marks nor totals it.
            if (cb.isEmpty()) continue;
            if (auto r = confereCodigoBarras(ctx, c)) return r;
            if (cb.startsWith(QLatin1Char('8'))) poeConcessionaria(ctx, lp, c, false);
            else poeTitulo(ctx, lp, c);
            enviadas << c.cpr.cprIdent;
        }
    }
    arquivo.lotes << lp;
    return std::nullopt;
}

// Runs the whole generation for both paths. Before the transaction, a return leaves no file and no
// payable marked, so questions and checks belong up there. After it opens and until it commits,
// failures must leave through desfaz.
ResultadoRemessaCnab geraCnab(db::Database& db, const ContaPagamento& conta, const PedidoRemessaPagamento& pedido,
                              const OpcoesRemessaCnab& opcoes, const PerguntasRemessaCnab& perguntas,
                              const core::Clock& relogio, bool manual)
{
    // 1-3: the folder, the selection and its checks.
    const QString pasta = pedido.pasta.trimmed();
    // An empty folder is tested on its own because the path would otherwise depend on the
    // program's current directory.
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) return recusaCnab(rc(MensagemDiretorioInvalido));
    if (pedido.chaves.isEmpty()) return recusaCnab(rc(MensagemNenhumaCPR), SituacaoRemessa::NadaSelecionado);
    const QStringList inconsistencias = ValidaCPRs(db, pedido.chaves, perguntas.cprVencida, relogio.now().date());
    if (!inconsistencias.isEmpty()) {
        ResultadoRemessaCnab r = recusaCnab(rc(MensagemInconsistencias));
        r.inconsistencias = inconsistencias;
        return r;
    }
    const QList<CPRCnab> cprs = LeCPRsCnab(db, pedido.chaves, false);
    if (cprs.isEmpty()) return recusaCnab(rc(MensagemStatusEnvio), SituacaoRemessa::NadaAEnviar);

    // 4: the first free name; an earlier file is never overwritten.
    const QDate hoje = relogio.now().date();
    const QString caminho = NomeArquivoCnab(pasta, manual ? rc("cb") : rc("CB"), manual ? rc(".seq") : rc(".SEQ"), hoje);
    if (caminho.isEmpty()) return recusaCnab(rc(MensagemSemNomeLivre));

    // 5-9: bank, company, account and the sequence it would take.
    ContextoCnab ctx{conta, opcoes, perguntas, relogio, manual, {}, {}, {}};
    if (const QString recusa = preparaCabecalho(ctx); !recusa.isEmpty()) return recusaCnab(recusa);
    // The manual path always takes a sequence number. An automatic file does so only outside
    // homologation; a homologation file carries 1 and leaves the account's counter alone.
    const bool consomeSequencia = manual || !opcoes.homologacao;
    const bool exigeProducao = !manual && !opcoes.homologacao;
    // Looks ahead without taking a number, so the user is not asked questions for a file that
    // cannot go out. A stored 9 would give 10 and is refused, a stored 10 gives 11 and passes; a
    // negative value counts as 0.
    if (exigeProducao && std::max(LeSequenciaArquivo(db, conta.codigo), 0) + 1 <= 10)
        return recusaCnab(mensagemSequencia());

    // 11: the batches in memory, with their checks and questions.
    ArquivoPagamentoCnab240 arquivo;
    arquivo.banco = ctx.banco;
    QList<int> enviadas;
    const std::optional<QString> recusa = manual ? preencheManual(ctx, cprs, arquivo, enviadas)
                                                 : preencheAutomatico(ctx, cprs, arquivo, enviadas);
    if (recusa) return recusaCnab(*recusa, recusa->isEmpty() ? SituacaoRemessa::Desistiu : SituacaoRemessa::Recusada);
    // Covers a selection in which no payable found a batch. Stopping here avoids spending a
    // sequence number on a file without payments.
    if (enviadas.isEmpty()) return recusaCnab(rc(MensagemStatusEnvio), SituacaoRemessa::NadaAEnviar);

    // Opened only after the last question to the user, so no transaction stays open while a dialog
    // waits for an answer.
    db::Transaction t(db);
    const auto desfaz = [&](const QString& mensagem) {
        t.rollback();
        return recusaCnab(mensagem);
    };
    arquivo.registro0 = ctx.r0;
    arquivo.registro0.sequencia = consomeSequencia ? ProximaSequenciaArquivo(db, conta.codigo) : 1;
    // Repeats the earlier test on the number really taken, since another generation may have
    // changed the counter in between.
    if (exigeProducao && arquivo.registro0.sequencia <= 10) return desfaz(mensagemSequencia());
    const QDateTime momento = relogio.now();
    const RemessaCriada remessa = NovaRemessa(db, conta.numeroBanco, pedido.usuario, momento);
    const Resultado<QStringList> registros = RegistrosPagamentoCnab240(arquivo);
    if (!registros) return desfaz(registros.erro());
    QByteArray conteudo;
    // Latin-1 gives one byte per character, which keeps the fixed columns of the record in place;
    // in UTF-8 an accented letter would take two bytes and shift what follows.
    for (const QString& l : *registros) conteudo += l.toLatin1() + "\r\n";
    // QSaveFile writes to a temporary file and gives it the final name on commit. A return through
    // desfaz destroys it uncommitted, so no partial file is left under that name.
    QSaveFile saida(caminho);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(conteudo) != conteudo.size())
        return desfaz(rc("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, saida.errorString()));

    Currency total;
    for (const CPRCnab& c : cprs) {
        // cprs may hold payables that got no batch; they are passed over here and remain unsent.
        if (!enviadas.contains(c.cpr.cprIdent)) continue;
        GravaRemessaCPR(db, remessa.codigo, c.cpr.cprIdent);
        // One payable that can no longer be marked undoes the whole generation, because its
        // payment is already in the file content.
        if (!MarcaCPREnviada(db, c.cpr, 1, momento, pedido.usuario))
            return desfaz(rc("A CPR %1 foi alterada por outro usuário durante a geração. Nada foi gravado; gere o "
                             "arquivo novamente.")
                              .arg(c.cpr.cprIdent));
        total += c.cpr.valor;
    }
    // The payables are marked before the file gets its name, so no finished file can exist whose
    // payables are still free to be sent again. If the renaming then fails, rollback is no longer
    // possible, and the message tells the user to unlock them.
    t.commit();
    if (!saida.commit())
        return recusaCnab(rc("Não foi possível gravar o arquivo \"%1\": %2. As CPRs foram marcadas como enviadas; "
                             "desbloqueie-as antes de gerar outro arquivo.")
                              .arg(caminho, saida.errorString()));
    ResultadoRemessaCnab r;
    r.situacao = SituacaoRemessa::Gerada;
    r.caminho = QDir::toNativeSeparators(caminho);
    r.mensagem = rc("Arquivo gerado com sucesso !");
    r.enviadas = int(enviadas.size());
    r.total = total;
    return r;
}

} // namespace

// True for an empty text and for anything but the digits 0 to 9, such as "12-3". The test above
// 127 is needed because isDigit also accepts the digits of other scripts.
bool TemNaoNumerico(const QString& texto)
{
    if (texto.isEmpty()) return true;
    for (QChar c : texto)
        if (!c.isDigit() || c.unicode() > 127) return true;
    return false;
}

// Returns the list of problems, empty when the selection may go on. A payable can add several
// lines, since the checks do not stop at the first one. Only an overdue payable leads to a
// question; the other problems are listed at once.
QStringList ValidaCPRs(db::Database& db, const QList<int>& chaves, const std::function<bool(const QString&)>& vencida,
                       const QDate& hoje)
{
    QStringList linhas;
    bool listouVencida = false;
    for (const CPRCnab& c : LeCPRsCnab(db, chaves, true)) {
        const CPRRemessa& p = c.cpr;
        const QString cauda = rc(" ( Cliente : ") + nome15(c.razaoFornecedor) + rc(")");
        if (!core::VerificaCPFCNPJ(p.codCliente))
            linhas << linhaInconsistencia(rc("| CPF/CNPJ inválido para o fornecedor ") + nome15(c.razaoFornecedor) +
                                          rc(" ( CPF/CNPJ : ") + p.codCliente + rc(")"));
        if (!p.vencimento.isValid())
            linhas << linhaInconsistencia(rc("| Data vencimento inválida para CPR ") + p.numdoc + cauda);
        if (!p.programada.isValid())
            linhas << linhaInconsistencia(rc("| Data programação inválida para CPR ") + p.numdoc + cauda);
        if (!(p.valor > Currency()))
            linhas << linhaInconsistencia(rc("| Valor do documento inválido ( > 0 ) para CPR ") + p.numdoc + cauda);
        // A payment scheduled for today passes; only an earlier day is listed. An invalid date
        // already has its own line above and is not compared.
        if (p.programada.isValid() && p.programada < hoje)
            linhas << linhaInconsistencia(rc("| Data de programação ( pagamento ) inválida para CPR ( menor que hoje ) ") +
                                          p.numdoc + cauda);
        if (p.vencimento.isValid() && p.vencimento < hoje) {
            // Once a No has listed an overdue payable, the others are listed
            // without asking.
            const QString linha = linhaInconsistencia(rc("| CPR vencida ") + p.numdoc + cauda);
            if (listouVencida) {
                linhas << linha;
            } else {
                const QString pergunta = rc("A CPR de número ") + p.numdoc + rc(" está vencida ( ") +
                                         p.vencimento.toString(rc("dd/MM/yyyy")) + rc(")\rDeseja continuar ? ");
                // A Yes lets this payable through and the next overdue one is asked about again. A
                // missing callback counts as No.
                if (!vencida || !vencida(pergunta)) {
                    linhas << linha;
                    listouVencida = true;
                }
            }
        }
        const core::AnaliseLinhaDigitavel a = core::AnalisaLinhaDigitavel(p.codigoBarras);
        // A barcode that states no value passes here on both paths; on the manual one
        // confereCodigoBarras still compares it later.
        if (a.valor > Currency() && a.valor.toString(2) != p.valor.toString(2))
            linhas << linhaInconsistencia(
                rc("| O valor da CPR diverge do valor declarado no código de barras ( NumDoc : ") + p.numdoc +
                rc(" ) ") + rc(" Outras Informações : ") + a.tipo + rc(" Valor pelo código de barras : ") +
                a.valor.toBr(2) + rc(" Valor na CPR : ") + p.valor.toBr(2));
        // A tax without barcode carries its revenue code, which must be a number.
        if (eTributoSemBarras(c) && TemNaoNumerico(p.codigoBarras.trimmed()))
            linhas << linhaInconsistencia(rc("| Código da receita inválido para CPR ") + p.numdoc + cauda);
    }
    return linhas;
}

// Joins prefix, day, month and a counter and returns the first path not in use: on 5 March with
// "CB" and ".SEQ", CB05031.SEQ, then CB05032.SEQ. After 200 names in use it returns an empty text,
// which geraCnab reports as a refusal.
QString NomeArquivoCnab(const QString& pasta, const QString& prefixo, const QString& extensao, const QDate& dia)
{
    const QDir d(pasta);
    for (int n = 1; n <= 200; ++n) {
        const QString caminho = d.filePath(prefixo + dia.toString(rc("ddMM")) + QString::number(n) + extensao);
        if (!QFileInfo::exists(caminho)) return caminho;
    }
    return {};
}

ResultadoRemessaCnab GeraRemessaCNAB(db::Database& db, const ContaPagamento& conta,
                                     const PedidoRemessaPagamento& pedido, const OpcoesRemessaCnab& opcoes,
                                     const PerguntasRemessaCnab& perguntas, const core::Clock& relogio)
{
    // With false, payables are sorted into batches by classifica, and the account's branch, number
    // and address must be numeric.
    return geraCnab(db, conta, pedido, opcoes, perguntas, relogio, false);
}

ResultadoRemessaCnab GeraRemessaCNABManual(db::Database& db, const ContaPagamento& conta,
                                           const PedidoRemessaPagamento& pedido, const OpcoesRemessaCnab& opcoes,
                                           const PerguntasRemessaCnab& perguntas, const core::Clock& relogio)
{
    // With true, service, form, operation and movement come from the options, and the file name
    // uses lower case.
    return geraCnab(db, conta, pedido, opcoes, perguntas, relogio, true);
}

} // namespace lavrix::bankslips
