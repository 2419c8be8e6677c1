/*
 * Writes the 400-character collection records of banks 237 and 341, one layout class for each. The
 * layouts hold no state: the agreement, the sending options and the number series arrive in the
 * context, and finished records go to saida, which also collects the refusals. headers opens the
 * file and detalhe then runs once per title, advancing the series in the context and storing new
 * numbers in the title's row. The order of titles therefore decides their numbers. The free
 * functions below turn screen texts into codes, prepare messages and step the series.
 */
#include "bankslips/rules/arquivos/remessacobranca237341.h"

#include "bankslips/rules/arquivos/limpezatexto.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

namespace cobranca237341 {
// Decodes UTF-8, needed for the accented field names and messages.
QString bi(const char* t) { return QString::fromUtf8(t); }

// Hands the record back so that the chain of fields can go on. The width differs by layout: seven
// digits for bank 237, five for bank 341. A longer account is refused, not cut.
RegistroFixo& contaDoConvenio(RegistroFixo& r, int pos, int largura, const ConvenioCobranca& c)
{
    return r.numerico(pos, largura, bi("Conta"), c.conta);
}

// The discount amount of the details: a grouped row's own amount, else the
// row's percentage of the value before discounts (Valor_Or).
Currency descontoTitulo(const TituloCobranca& l)
{
    // For a grouped row the amount is already final, so no percentage is applied again.
    if (l.agrupado()) return l.desconto;
    // The calculation runs on a copy whose valor is replaced by valorOr, so a row already reduced
    // by its discount is not discounted from the reduced amount. The caller's row keeps its own
    // valor.
    TituloCobranca original = l;
    original.valor = l.valorOr;
    return cobranca400::ValorDesconto(original);
}

// Shared by both banks, for a series that is full or not a number.
QString refusaSerie(const TituloCobranca& l)
{
    return bi("O número da série do convênio não pôde ser avançado para o título %1.").arg(cobranca400::NomeTitulo(l));
}

// --- bank 237 --------------------------------------------------------------------
class LayoutBradesco final : public LayoutCobranca400 {
public:
    void headers(SaidaCnab400& saida, ContextoRemessaCobranca& ctx) const override
    {
        ConvenioCobranca& c = ctx.convenio;
        // The number is worked out but not stored yet: "0000041" gives "0000042", and "9999999"
        // gives none, which stops the header.
        const auto sequencia = ProximoNumeroSerie(c.numeroSeq, 7);
        if (!sequencia) {
            saida.recusa(bi("O número sequencial de remessa do convênio %1 não pôde ser avançado.").arg(c.codigo));
            return;
        }
        RegistroFixo r = saida.novo(bi("Header do arquivo"));
        // The fields end at position 394, here and in the other records below. Positions 395 to
        // 400, where a CNAB 400 record has its sequence number, are not placed by the layouts.
        r.literal(1, bi("01REMESSA01COBRANCA       "))
            .numerico(27, 20, bi("Código da empresa"), c.codigoEmpresa)
            .texto(47, 30, bi("Nome da empresa"), ctx.envio.razaoSocial)
            .literal(77, bi("237"))
            .literal(80, bi("BRADESCO       "))
            .dataDDMMAA(95, bi("Data de geração"), ctx.geracao)
            .brancos(101, 8)
            .literal(109, bi("MX"))
            .numerico(111, 7, bi("Sequencial de remessa"), *sequencia)
            .brancos(118, 277);
        // The agreement moves on only when the header was accepted; a refused one leaves the old
        // number to be used again.
        if (saida.junta(r)) c.numeroSeq = *sequencia;
    }

    // Builds the title's detail and, when the agreement has messages, a second record tied to it
    // by the same bank number. The new number is held in a local until the detail is accepted,
    // because until then neither the series nor the row may change.
    void detalhe(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& t) const override
    {
        ConvenioCobranca& c = ctx.convenio;
        const TituloCobranca& l = t.linha;
        const QString carteira = ctx.envio.carteira.trimmed();
        // A row that already has a bank number keeps it and does not advance the series, so
        // sending it again repeats the same number.
        QString nossoNumero = l.numeroBanco.trimmed();
        bool novo = false;
        if (nossoNumero.isEmpty()) {
            const auto proximo = ProximoNumeroSerie(c.nossoNumero, 11);
            if (!proximo) {
                saida.recusa(refusaSerie(l));
                return;
            }
            nossoNumero = *proximo;
            novo = true;
        }
        // Filled to eleven digits before the check digit is computed, since the digit covers the
        // number as written: "123" becomes "00000000123".
        nossoNumero = core::CompletaZeros(nossoNumero, 11);
        // Set for a grouped row with an old number as well as a new one.
        if (l.agrupado()) t.nossoNumeroComposto = nossoNumero;
        // Portfolio and number are joined without a separator, the portfolio just trimmed and not
        // zero-filled.
        const QString digito = DigitoModulo11Base7(carteira + nossoNumero);
        // One test decides both the flag at 66 and the percentage at 67 to 70, so they cannot
        // contradict each other.
        const bool temMulta = ctx.envio.multa > Currency();

        RegistroFixo r = saida.novo(bi("Detalhe do título ") + cobranca400::NomeTitulo(l));
        r.literal(1, bi("1"))
            .literal(2, bi("00000"))
            .brancos(7, 1)
            .literal(8, bi("00000"))
            .literal(13, bi("0000000"))
            .brancos(20, 1)
            .literal(21, bi("0"))
            .numerico(22, 3, bi("Carteira"), carteira)
            .numerico(25, 5, bi("Agência"), c.agencia);
        contaDoConvenio(r, 30, 7, c)
            .texto(37, 1, bi("Dígito da conta"), c.dvConta)
            .brancos(38, 25)
            .literal(63, bi("000"))
            .literal(66, temMulta ? bi("2") : bi("0"));
        // The percentage goes through the money field, with two decimals and no separator: 2.00
        // writes "0200". The four positions allow up to 99.99.
        if (temMulta)
            r.valor(67, 4, bi("Percentual de multa"), ctx.envio.multa);
        else
            r.literal(67, bi("0000"));
        r.numerico(71, 11, bi("Nosso número"), nossoNumero)
            .texto(82, 1, bi("Dígito do nosso número"), digito)
            .literal(83, bi("0000000000"))
            .literal(93, CodigoEmissaoPapeleta(ctx.envio.emissaoPapeleta))
            .literal(94, bi("N"))
            .brancos(95, 11)
            .literal(106, bi("2"))
            .brancos(107, 2)
            .numerico(109, 2, bi("Código de ocorrência"), ctx.envio.ocorrencia)
            .texto(111, 10, bi("Número do documento"), cobranca400::NumeroDocumento(t, 10))
            .dataDDMMAA(121, bi("Vencimento"), l.dtVencim)
            .valor(127, 13, bi("Valor do título"), l.valor)
            .literal(140, bi("000"))
            .literal(143, bi("00000"))
            .literal(148, CodigoEspecieTitulo(ctx.envio.especie))
            .literal(150, bi("N"))
            .dataDDMMAA(151, bi("Data de emissão"), l.dtAceite)
            .numerico(157, 2, bi("Instrução 1"), ctx.envio.instrucao1)
            .numerico(159, 2, bi("Instrução 2"), ctx.envio.instrucao2)
            .valor(161, 13, bi("Juros por dia"), cobranca400::JurosDia(c, l))
            .dataDDMMAA(174, bi("Data limite do desconto"), cobranca400::DataLimiteDesconto(c, l))
            .valor(180, 13, bi("Valor do desconto"), descontoTitulo(l))
            .zeros(193, 13)
            .valor(206, 13, bi("Valor do abatimento"), cobranca400::Abatimento(l))
            .literal(219, cobranca400::TipoInscricaoPagador(l))
            .numerico(221, 14, bi("Inscrição do sacado"), l.cliente)
            .texto(235, 40, bi("Nome do sacado"), t.pagador.razao)
            .texto(275, 40, bi("Endereço do sacado"), t.pagador.endereco + QLatin1Char(' ') + t.pagador.bairro)
            .brancos(315, 12)
            .numerico(327, 8, bi("CEP do sacado"), cobranca400::CepPagador(t.pagador))
            .brancos(335, 60);
        // After a refusal nothing is stored and no message record is written.
        if (!saida.junta(r)) return;
        // The number now counts as used: the series, the row and the value for the receivable all
        // take it, and the next title without a number starts from here. For a row sent again all
        // three stay as they were.
        if (novo) {
            c.nossoNumero = nossoNumero;
            t.linha.numeroBanco = nossoNumero;
            t.nossoNumeroReceber = nossoNumero;
        }

        // The list is either empty or exactly four lines of 80 characters, so the fixed indexes
        // below are within range. As literals they need that exact width: 4 x 80 fills positions 2
        // to 321.
        const QStringList mensagem = LinhasMensagemBradesco(ctx.mensagensConvenio);
        if (mensagem.isEmpty()) return;
        RegistroFixo m = saida.novo(bi("Mensagem do título ") + cobranca400::NomeTitulo(l));
        m.literal(1, bi("2"))
            .literal(2, mensagem[0])
            .literal(82, mensagem[1])
            .literal(162, mensagem[2])
            .literal(242, mensagem[3])
            .literal(322, bi("000000"))
            .zeros(328, 13)
            .literal(341, bi("000000"))
            .zeros(347, 13)
            .brancos(360, 7)
            .numerico(367, 3, bi("Carteira"), carteira)
            .numerico(370, 5, bi("Agência"), c.agencia);
        // The account starts at 375 here instead of 30, but agency, portfolio, bank number and
        // digit repeat the values of the detail.
        contaDoConvenio(m, 375, 7, c)
            .numerico(382, 1, bi("Dígito da conta"), c.dvConta)
            .numerico(383, 11, bi("Nosso número"), nossoNumero)
            .texto(394, 1, bi("Dígito do nosso número"), digito);
        saida.junta(m);
    }
};

// --- bank 341 --------------------------------------------------------------------
class LayoutItau final : public LayoutCobranca400 {
public:
    // This header carries no remittance number, so the agreement is only read and no series moves.
    void headers(SaidaCnab400& saida, ContextoRemessaCobranca& ctx) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        RegistroFixo r = saida.novo(bi("Header do arquivo"));
        r.literal(1, bi("01REMESSA01COBRANCA"))
            .brancos(20, 7)
            .numerico(27, 4, bi("Agência"), c.agencia)
            .literal(31, bi("00"));
        contaDoConvenio(r, 33, 5, c)
            .numerico(38, 1, bi("Dígito da conta"), c.dvConta)
            .brancos(39, 8)
            .texto(47, 30, bi("Nome da empresa"), ctx.envio.razaoSocial)
            .literal(77, bi("341"))
            .literal(80, bi("BANCO ITAU SA  "))
            .dataDDMMAA(95, bi("Data de geração"), ctx.geracao)
            .brancos(101, 294);
        saida.junta(r);
    }

    void detalhe(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& t) const override
    {
        const QString carteira = ctx.envio.carteira.trimmed();
        // The portfolio alone chooses the record: "61" for direct collection, "1" for the ordinary
        // kind. The two also treat the bank number differently.
        if (CarteiraCobrancaDiretaItau(carteira))
            direta(saida, ctx, t, carteira);
        else
            ordinario(saida, ctx, t, carteira);
    }

private:
    // The series' next number, taken into the context; nullopt (and the
    // file stopped) when it cannot be.
    static std::optional<QString> proximo(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, const TituloCobranca& l)
    {
        // Just the first eight characters of the stored series count, and the result has eight
        // digits again: "00000099" gives "00000100".
        const auto n = ProximoNumeroSerie(ctx.convenio.nossoNumero.left(8), 8);
        // The series is advanced at once, before the caller has built its record. A detail refused
        // afterwards leaves it advanced, unlike the layout of bank 237.
        if (!n) saida.recusa(refusaSerie(l));
        else ctx.convenio.nossoNumero = *n;
        return n;
    }

    // Writes the "61" record, in which the number drawn from the series is the title's bank
    // number, and a "62" record when there are messages. A refused document number or record ends
    // the method before the row is changed.
    static void direta(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& t,
                       const QString& carteira)
    {
        const ConvenioCobranca& c = ctx.convenio;
        const TituloCobranca& l = t.linha;
        // A row that received its number in an earlier run sends it again.
        QString nossoNumero = l.numeroBanco.trimmed();
        const bool novo = nossoNumero.isEmpty();
        if (novo) {
            const auto n = proximo(saida, ctx, l);
            if (!n) return;
            nossoNumero = *n;
        }
        // Cut first, then filled, so that a longer number stored in the row also ends as eight
        // digits, the form the check digit and the field need.
        nossoNumero = core::CompletaZeros(nossoNumero.left(8), 8);
        if (l.agrupado()) t.nossoNumeroComposto = nossoNumero;
        // Punctuation does not count toward the limit: "123/4" becomes "1234".
        const QString documento = core::ApenasNumeros(cobranca400::NumeroDocumento(t, 10));
        // Checked here because right-justifying does not shorten a text. Without this the literal
        // at 45 would be refused for its width, with a message about the record instead of the
        // document number.
        if (documento.size() > 10) {
            saida.recusa(bi("O número do documento do título %1 tem mais de dez dígitos.").arg(cobranca400::NomeTitulo(l)));
            return;
        }
        // The digit covers agency (4), account, portfolio (3) and bank number (8), in this order.
        // Agency 57, account 12345, portfolio 172 and number 1 give "00571234517200000001". The
        // account is trimmed but not filled.
        const QString dac = QString::number(DacModulo10(core::CompletaZeros(c.agencia, 4) + c.conta.trimmed()
                                                        + core::CompletaZeros(carteira, 3) + nossoNumero));
        // A blank currency literal falls back to "R$".
        const QString moeda = c.literalMoeda.trimmed().isEmpty() ? bi("R$") : c.literalMoeda.trimmed();
        // The text is spread over two fields of 55: characters 1 to 55 at position 237 and 56 to
        // 110 at 292, the second part trimmed after the cut. What lies beyond 110 is not sent.
        const QString mensagem = ctx.envio.mensagem;

        RegistroFixo r = saida.novo(bi("Detalhe do título ") + cobranca400::NomeTitulo(l));
        r.literal(1, bi("61")).numerico(3, 4, bi("Agência"), c.agencia).literal(7, bi("00"));
        contaDoConvenio(r, 9, 5, c)
            .numerico(14, 1, bi("Dígito da conta"), c.dvConta)
            .numerico(15, 3, bi("Carteira"), carteira)
            .numerico(18, 8, bi("Nosso número"), nossoNumero)
            .literal(26, dac)
            .literal(27, c.outraMoeda ? bi("1") : bi("0"))
            .texto(28, 4, bi("Moeda"), moeda)
            .valor(32, 13, bi("Valor do título"), l.valor)
            .literal(45, documento.rightJustified(10, QLatin1Char(' ')))
            .dataDDMMAA(55, bi("Vencimento"), l.dtVencim)
            .literal(61, CodigoEspecieTitulo(ctx.envio.especie))
            .literal(63, cobranca400::Aceite(c))
            .dataDDMMAA(64, bi("Data de emissão"), l.dtAceite)
            .literal(70, t.pagador.pessoaFisica ? bi("01") : bi("02"))
            .numerico(72, 15, bi("Inscrição do sacado"), core::ApenasNumeros(l.cliente))
            .texto(87, 30, bi("Nome do sacado"), core::RetiraAcentos(t.pagador.razao))
            .brancos(117, 9)
            .texto(126, 40, bi("Endereço do sacado"), core::RetiraAcentos(t.pagador.endereco))
            .texto(166, 12, bi("Bairro do sacado"), core::RetiraAcentos(t.pagador.bairro))
            .numerico(178, 8, bi("CEP do sacado"), cobranca400::CepPagador(t.pagador))
            .texto(186, 15, bi("Cidade do sacado"), core::RetiraAcentos(t.pagador.cidade))
            .texto(201, 2, bi("UF do sacado"), t.pagador.uf)
            .texto(203, 30, bi("Nome da empresa"), core::RetiraAcentos(ctx.envio.razaoSocial))
            .brancos(233, 4)
            .texto(237, 55, bi("Mensagem"), mensagem.left(55))
            .texto(292, 55, bi("Mensagem"), mensagem.mid(55, 55).trimmed())
            .literal(347, bi("02"))
            .numerico(349, 15, bi("CNPJ da empresa"), cobranca400::CnpjEmpresa(ctx.envio))
            .brancos(364, 31);
        if (!saida.junta(r)) return;
        // A row sent again keeps what it had, but the receivable's number below is set in both
        // cases.
        if (novo) t.linha.numeroBanco = nossoNumero;
        t.nossoNumeroReceber = nossoNumero;

        // The test is on the list, not on its texts: a list of blank lines still produces a record
        // of blank instructions.
        if (ctx.mensagensConvenio.isEmpty()) return;
        RegistroFixo m = saida.novo(bi("Mensagem do título ") + cobranca400::NomeTitulo(l));
        m.literal(1, bi("62"));
        // Five fields of 69 start at 3, 72, 141, 210 and 279 and end at 347, which is why the
        // blanks begin at 348. value(i) gives an empty text for a line the list does not have, and
        // lines after the fifth are not written.
        for (int i = 0; i < 5; ++i)
            m.texto(3 + 69 * i, 69, bi("Instrução %1").arg(i + 1), ctx.mensagensConvenio.value(i).trimmed());
        m.brancos(348, 47);
        saida.junta(m);
    }

    // Writes the "1" record. The number drawn from the series is not the one sent: the record
    // carries the row's own number, or the composed one for a grouped row without its own.
    static void ordinario(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& t,
                          const QString& carteira)
    {
        // The series moves on for every title, these included.
        if (!proximo(saida, ctx, t.linha)) return;
        const ConvenioCobranca& c = ctx.convenio;
        const TituloCobranca& l = t.linha;
        QString nossoNumero = l.numeroBanco.trimmed();
        // An ungrouped row without a number is not given one: its field is written as eight zeros
        // and the row stays as it is.
        const bool novo = l.agrupado() && nossoNumero.isEmpty();
        // nossoNumeroComposto must be filled before this call; if it is empty, the number becomes
        // zeros.
        if (novo) nossoNumero = t.nossoNumeroComposto;
        nossoNumero = core::CompletaZeros(nossoNumero.left(8), 8);

        RegistroFixo r = saida.novo(bi("Detalhe do título ") + cobranca400::NomeTitulo(l));
        r.literal(1, bi("102"))
            .texto(4, 14, bi("CNPJ da empresa"), cobranca400::CnpjEmpresa(ctx.envio))
            .numerico(18, 4, bi("Agência"), c.agencia)
            .literal(22, bi("00"));
        contaDoConvenio(r, 24, 5, c)
            .numerico(29, 1, bi("Dígito da conta"), c.dvConta)
            .brancos(30, 4)
            .literal(34, bi("0000"))
            .texto(38, 6, bi("Tipo do documento"), l.tipoDoc)
            .texto(44, 19, bi("Número do documento"), cobranca400::NumeroDocumento(t, 19))
            .numerico(63, 8, bi("Nosso número"), nossoNumero)
            .zeros(71, 13)
            .numerico(84, 3, bi("Carteira"), carteira)
            .brancos(87, 21)
            .literal(108, bi("I"))
            .texto(109, 2, bi("Código de ocorrência"), ctx.envio.ocorrencia.trimmed())
            .texto(111, 10, bi("Número do documento"), cobranca400::NumeroDocumento(t, 10))
            .dataDDMMAA(121, bi("Vencimento"), l.dtVencim)
            .valor(127, 13, bi("Valor do título"), l.valor)
            .literal(140, bi("341"))
            .literal(143, bi("00000"))
            .literal(148, bi("01"))
            .literal(150, cobranca400::Aceite(c))
            .dataDDMMAA(151, bi("Data de emissão"), l.dtAceite)
            .numerico(157, 2, bi("Instrução 1"), ctx.envio.instrucao1)
            .numerico(159, 2, bi("Instrução 2"), ctx.envio.instrucao2)
            .valor(161, 13, bi("Juros por dia"), cobranca400::JurosDia(c, l))
            .dataDDMMAA(174, bi("Data limite do desconto"), cobranca400::DataLimiteDesconto(c, l))
            .valor(180, 13, bi("Valor do desconto"), descontoTitulo(l))
            .zeros(193, 13)
            .valor(206, 13, bi("Valor do abatimento"), cobranca400::Abatimento(l))
            .literal(219, cobranca400::TipoInscricaoPagador(l))
            .numerico(221, 14, bi("Inscrição do sacado"), l.cliente)
            .texto(235, 40, bi("Nome do sacado"), t.pagador.razao)
            .texto(275, 40, bi("Endereço do sacado"), t.pagador.endereco)
            .texto(315, 12, bi("Bairro do sacado"), t.pagador.bairro)
            .numerico(327, 8, bi("CEP do sacado"), cobranca400::CepPagador(t.pagador))
            .texto(335, 15, bi("Cidade do sacado"), t.pagador.cidade)
            .texto(350, 2, bi("UF do sacado"), t.pagador.uf)
            .texto(352, 30, bi("Nome da empresa"), ctx.envio.razaoSocial)
            .brancos(382, 4)
            .dataDDMMAA(386, bi("Vencimento"), l.dtVencim)
            .inteiro(392, 2, bi("Dias de protesto"), c.protesto)
            .brancos(394, 1);
        if (!saida.junta(r)) return;
        // Reached for a grouped row that took the composed number. It is stored in its eight-digit
        // form, so a later run finds it in the row and sends it again.
        if (novo) {
            t.linha.numeroBanco = nossoNumero;
            t.nossoNumeroReceber = nossoNumero;
        }
    }
};

// The text shown for a kind of title and its code. The code must have two characters, since it is
// written as a literal into a two-position field.
struct Especie {
    const char* texto;
    const char* codigo;
};
// The order is the order in which TextosEspecieTitulo offers the texts.
const Especie kEspecies[] = {{"Duplicata", "01"},        {"Nota Promissória", "02"}, {"Nota de Seguro", "03"},
                             {"Cobrança Seriada", "04"}, {"Recibo", "05"},           {"Letras de Câmbio", "10"},
                             {"Nota de Débito", "11"},   {"Duplicada de Serv.", "12"}, {"Outros", "99"}};
} // namespace cobranca237341

using cobranca237341::bi;

// Each call makes a new object; as the layouts have no fields, one object can serve several files.
std::shared_ptr<const LayoutCobranca400> LayoutCobrancaBradesco()
{
    return std::make_shared<cobranca237341::LayoutBradesco>();
}

std::shared_ptr<const LayoutCobranca400> LayoutCobrancaItau() { return std::make_shared<cobranca237341::LayoutItau>(); }

QStringList TextosEspecieTitulo()
{
    QStringList out;
    for (const auto& e : cobranca237341::kEspecies) out << bi(e.texto);
    return out;
}

// Accepts the text or the code itself: "Recibo" and "05" both give "05". The comparison respects
// case and accents, so "recibo" matches nothing and falls to "01", as an empty text does.
QString CodigoEspecieTitulo(const QString& especie)
{
    const QString t = especie.trimmed();
    for (const auto& e : cobranca237341::kEspecies)
        if (t == bi(e.texto) || t == bi(e.codigo)) return bi(e.codigo);
    return bi("01");
}

QStringList TextosEmissaoPapeleta() { return {bi("Banco Emite"), bi("Cliente Emite")}; }

// Whatever is not "Cliente Emite" or "2" gives "1", a blank or unknown text included.
QString CodigoEmissaoPapeleta(const QString& condicao)
{
    const QString t = condicao.trimmed();
    return (t == bi("Cliente Emite") || t == bi("2")) ? bi("2") : bi("1");
}

// Joins the lines into one running text and cuts it again every 80 characters, so the given line
// breaks are not kept. Two lines of 50 characters make a text of 102 with their separating blanks:
// 80 go to the first line and 22 to the second. The answer is empty when no line has text,
// otherwise always four lines.
QStringList LinhasMensagemBradesco(const QStringList& linhas)
{
    // The two strings are matched by index: the character at place i of de becomes the one at
    // place i of para. They must stay equally long when a character is added.
    static const QString de = bi("áàãâäéèêëíìîïóòõôöúùûüçÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÖÔÚÙÛÜÇ&ªº");
    static const QString para = bi("aaaaaeeeeiiiiooooouuuucAAAAAEEEEIIIIOOOOOUUUUCeao");
    QString corrido;
    bool algum = false;
    for (const QString& linha : linhas) {
        if (linha.trimmed().isEmpty()) continue;
        algum = true;
        QString l = linha;
        // Replaces one character by one, so lengths do not change. Characters outside the table
        // stay as they are.
        for (QChar& ch : l) {
            const qsizetype i = de.indexOf(ch);
            if (i >= 0) ch = para.at(i);
        }
        corrido += l.trimmed() + QLatin1Char(' ');
    }
    if (!algum) return {};
    // 4 x 80 characters; the rest of a longer message is dropped.
    corrido = corrido.left(320);
    // Upper case is applied after the accents are gone, so the a-z range reaches the replaced
    // letters too: "São & Cia" ends as "SAO E CIA".
    for (QChar& ch : corrido)
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ch = QChar(ch.unicode() - 'a' + 'A');
    QStringList out;
    // Past the end of the text mid gives an empty string, which becomes a line of 80 blanks.
    for (int i = 0; i < 4; ++i) out << corrido.mid(80 * i, 80).leftJustified(80, QLatin1Char(' '));
    return out;
}

// An exact match of the trimmed text: a portfolio written with leading zeros is not found and goes
// the ordinary way.
bool CarteiraCobrancaDiretaItau(const QString& carteira)
{
    static const QStringList diretas = {bi("102"), bi("103"), bi("107"), bi("172"), bi("173"), bi("195"), bi("196")};
    return diretas.contains(carteira.trimmed());
}

// Computes the next number without storing it; the caller decides when the series moves. A blank
// series starts at 1, so width 7 gives "0000001". A text that is not a whole number, a negative
// one, or a result wider than largura gives nullopt, so a full series stops instead of starting
// over.
std::optional<QString> ProximoNumeroSerie(const QString& atual, int largura)
{
    const QString t = atual.trimmed();
    qint64 n = 0;
    if (!t.isEmpty()) {
        bool ok = false;
        n = t.toLongLong(&ok);
        if (!ok || n < 0) return std::nullopt;
    }
    const QString proximo = QString::number(n + 1);
    // Measured before the zeros are added: 99999999 at width 8 would become nine digits.
    if (proximo.size() > largura) return std::nullopt;
    return core::CompletaZeros(proximo, largura);
}

} // namespace lavrix::bankslips
