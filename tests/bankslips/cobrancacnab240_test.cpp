// The CNAB 240 collection files: a remittance read back by positions typed
// here from FEBRABAN's layout, a return file written here read by the
// reader, the refusals of both, the occurrence kinds per bank and a round
// trip by nosso número. The bank is the test's own: rules of a fake bank
// that hand out the generic writer and reader.
#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "bankslips/rules/arquivos/cobrancacnab240.h"
#include "bankslips/rules/arquivos/ocorrenciascnab240.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// A namespace of its own: the program's unity batches share anonymous ones.
namespace lavrix::bankslips::cobrancacnab240_test {

QString u(const char* t) { return QString::fromUtf8(t); }
Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// --- FEBRABAN's CNAB 240 collection layout, the fields the test reads --------------
// record: "0" file header, "1" batch header, "P" "Q" "R" "T" "U" segments,
// "5" batch trailer, "9" file trailer; "*" every record.
struct Posicao {
    const char* registro;
    const char* campo;
    int inicio;
    int largura;
};
const Posicao leiaute[] = {
    {"*", "banco", 1, 3}, {"*", "lote", 4, 4}, {"*", "tipo", 8, 1},
    {"*", "sequencial", 9, 5}, {"*", "segmento", 14, 1}, {"*", "movimento", 16, 2},
    {"0", "tipoInscricao", 18, 1}, {"0", "inscricao", 19, 14}, {"0", "convenio", 33, 20},
    {"0", "agencia", 53, 5}, {"0", "dvAgencia", 58, 1}, {"0", "conta", 59, 12}, {"0", "dvConta", 71, 1},
    {"0", "nome", 73, 30}, {"0", "remessaRetorno", 143, 1}, {"0", "data", 144, 8}, {"0", "hora", 152, 6},
    {"0", "sequencialArquivo", 158, 6}, {"0", "versao", 164, 3},
    {"1", "operacao", 9, 1}, {"1", "servico", 10, 2}, {"1", "versao", 14, 3}, {"1", "convenio", 34, 20},
    {"1", "numeroRemessa", 184, 8}, {"1", "dataGravacao", 192, 8},
    {"P", "agencia", 18, 5}, {"P", "conta", 24, 12}, {"P", "nossoNumero", 38, 20}, {"P", "carteira", 58, 1},
    {"P", "cadastramento", 59, 1}, {"P", "documento", 63, 15}, {"P", "vencimento", 78, 8}, {"P", "valor", 86, 15},
    {"P", "especie", 107, 2}, {"P", "aceite", 109, 1}, {"P", "emissao", 110, 8}, {"P", "codigoJuros", 118, 1},
    {"P", "dataJuros", 119, 8}, {"P", "juros", 127, 15}, {"P", "codigoDesconto", 142, 1},
    {"P", "dataDesconto", 143, 8}, {"P", "desconto", 151, 15}, {"P", "abatimento", 181, 15},
    {"P", "usoEmpresa", 196, 25}, {"P", "codigoProtesto", 221, 1}, {"P", "prazoProtesto", 222, 2},
    {"P", "codigoBaixa", 224, 1}, {"P", "prazoBaixa", 225, 3}, {"P", "moeda", 228, 2},
    {"Q", "tipoInscricao", 18, 1}, {"Q", "inscricao", 19, 15}, {"Q", "nome", 34, 40}, {"Q", "endereco", 74, 40},
    {"Q", "bairro", 114, 15}, {"Q", "cep", 129, 5}, {"Q", "sufixoCep", 134, 3}, {"Q", "cidade", 137, 15},
    {"Q", "uf", 152, 2},
    {"R", "codigoDesconto2", 18, 1}, {"R", "dataDesconto2", 19, 8}, {"R", "desconto2", 27, 15},
    {"R", "codigoMulta", 66, 1}, {"R", "dataMulta", 67, 8}, {"R", "multa", 75, 15},
    {"T", "nossoNumero", 38, 20}, {"T", "documento", 59, 15}, {"T", "vencimento", 74, 8}, {"T", "valor", 82, 15},
    {"T", "usoEmpresa", 106, 25}, {"T", "nomePagador", 149, 40}, {"T", "tarifa", 199, 15}, {"T", "motivos", 214, 10},
    {"U", "juros", 18, 15}, {"U", "desconto", 33, 15}, {"U", "abatimento", 48, 15}, {"U", "pago", 78, 15},
    {"U", "liquido", 93, 15}, {"U", "outrosCreditos", 123, 15}, {"U", "dataOcorrencia", 138, 8},
    {"U", "dataCredito", 146, 8},
    {"5", "registros", 18, 6}, {"9", "lotes", 18, 6}, {"9", "registros", 24, 6},
};

const Posicao& posicao(const QString& registro, const char* campo)
{
    for (const Posicao& p : leiaute)
        if ((registro == QLatin1String(p.registro) || QLatin1String(p.registro) == QLatin1String("*"))
            && qstrcmp(p.campo, campo) == 0)
            return p;
    ADD_FAILURE() << "campo fora da tabela: " << qPrintable(registro) << "." << campo;
    static const Posicao nenhuma{"", "", 1, 0};
    return nenhuma;
}

// The kind of a record: "0", "1", "5", "9" or its segment letter.
QString tipoRegistro(const QString& linha)
{
    const QString tipo = linha.mid(7, 1);
    return tipo == QLatin1String("3") ? linha.mid(13, 1) : tipo;
}

QString le(const QString& linha, const char* campo)
{
    const Posicao& p = posicao(tipoRegistro(linha), campo);
    return linha.mid(p.inicio - 1, p.largura);
}

// A record of the test: blanks, then the fields at their positions (each
// value exactly its width).
QString registro(const QString& tipo, const QList<std::pair<const char*, QString>>& campos)
{
    QString linha(240, QLatin1Char(' '));
    for (const auto& [campo, valor] : campos) {
        const Posicao& p = posicao(tipo, campo);
        EXPECT_EQ(valor.size(), p.largura) << campo;
        linha.replace(p.inicio - 1, p.largura, valor.left(p.largura));
    }
    return linha;
}

// --- the test's bank -----------------------------------------------------------------
// Nosso número of 10 digits zero-filled, check digit "5"; the generic CNAB 240
// files, with the variant given.
class BancoCnab240 final : public RegrasBanco {
public:
    explicit BancoCnab240(int numero, std::shared_ptr<const VarianteCnab240> variante = nullptr, bool arquivos = true)
        : m_numero(numero), m_variante(variante ? variante : std::make_shared<VarianteCnab240>()), m_arquivos(arquivos)
    {
    }
    int numero() const override { return m_numero; }
    QString nome() const override { return u("Banco de Teste"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 10; }
    QString digitoNossoNumero(const QString&, const Titulo&, const Cedente&) const override { return u("5"); }
    QString nossoNumeroImpresso(const QString& n, const Titulo&, const Cedente&) const override { return n + u("-5"); }
    QString codigoEspecie(const QString&) const override { return QString(); }
    QString campoLivre(const QString&, const Titulo&, const Cedente&) const override { return QString(25, u'0'); }
    QString agenciaCodigoCedente(const Cedente& c) const override { return c.agencia + u("/") + c.conta; }
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab240}; }
    std::unique_ptr<RemessaBanco> remessa(LayoutArquivo l) const override
    {
        if (!m_arquivos || l != LayoutArquivo::Cnab240) return nullptr;
        return std::make_unique<RemessaCnab240>(*this, m_variante);
    }
    std::unique_ptr<RetornoBanco> retorno(LayoutArquivo l) const override
    {
        if (!m_arquivos || l != LayoutArquivo::Cnab240) return nullptr;
        return std::make_unique<RetornoCnab240>(*this, m_variante);
    }

private:
    int m_numero;
    std::shared_ptr<const VarianteCnab240> m_variante;
    bool m_arquivos;
};

// --- fixture ---------------------------------------------------------------------------
Cedente cedente()
{
    Cedente c;
    c.agencia = u("1234");
    c.digitoAgencia = u("5");
    c.conta = u("98765");
    c.digitoConta = u("0");
    c.convenio = u("4455667");
    c.nome = u("Advocacia Exemplo Ltda");
    c.cpfCnpj = u("12345678000195");
    return c;
}

// A: register, fine, interest per day, protest in business days, write-off
// after 30 days, a natural-person payer. B: due-date change, monthly rate,
// a discount. C: write-off request, no interest.
PedidoRemessa pedido()
{
    PedidoRemessa p;
    p.layout = LayoutArquivo::Cnab240;
    p.cedente = cedente();
    p.numeroRemessa = 17;
    p.geracao = QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7));

    Titulo a;
    a.ocorrencia = OcorrenciaTitulo::Registro;
    a.nossoNumero = u("42");
    a.numeroDocumento = a.seuNumero = u("1001");
    a.vencimento = QDate(2026, 3, 10);  // a Tuesday
    a.dataDocumento = QDate(2026, 3, 1);
    a.especie = u("DS");
    a.valorDocumento = reais("1234.56");
    a.modoJuros = ModoJuros::ValorDiario;
    a.valorJuros = reais("0.41");
    a.percentualMulta = reais("2.00");
    a.dataProtesto = QDate(2026, 3, 20);
    a.protestoDiasUteis = true;
    a.diasBaixa = 30;
    a.sacado.nome = u("José da Silva");
    a.sacado.cpfCnpj = u("12345678909");
    a.sacado.tipo = TipoSacado::PessoaFisica;
    a.sacado.endereco = {u("Rua das Acácias"), u("100"), u("apto 5"), u("Centro"), u("São Paulo"), u("SP"), u("01310100")};

    Titulo b;
    b.ocorrencia = OcorrenciaTitulo::AlteracaoVencimento;
    b.nossoNumero = u("43");
    b.numeroDocumento = b.seuNumero = u("1002");
    b.vencimento = QDate(2026, 4, 15);
    b.dataDocumento = QDate(2026, 3, 2);
    b.especie = u("DM");
    b.aceite = true;
    b.valorDocumento = reais("99.90");
    b.modoJuros = ModoJuros::TaxaMensal;
    b.valorJuros = reais("1.00");
    b.valorDesconto = reais("5.00");
    b.dataDesconto = QDate(2026, 4, 5);
    b.sacado.nome = u("Comércio Beta S/A");
    b.sacado.cpfCnpj = u("11222333000181");
    b.sacado.endereco = {u("Av. Brasil"), u("2000"), QString(), u("Jardim"), u("Curitiba"), u("PR"), u("80000000")};

    Titulo c;
    c.ocorrencia = OcorrenciaTitulo::PedidoBaixa;
    c.nossoNumero = u("44");
    c.numeroDocumento = c.seuNumero = u("1003");
    c.vencimento = QDate(2026, 3, 31);
    c.dataDocumento = QDate(2026, 3, 3);
    c.valorDocumento = reais("10.00");
    c.sacado = b.sacado;

    p.titulos = {a, b, c};
    return p;
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(caminho);
    return f.readAll();
}

// The records of a written file, checking that each ends with CR LF.
QStringList registrosDoArquivo(const QString& caminho)
{
    const QByteArray bytes = conteudo(caminho);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList linhas = QString::fromLatin1(bytes).split(u("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    for (const QString& l : linhas) EXPECT_FALSE(l.contains(u'\n') || l.contains(u'\r'));
    return linhas;
}

void gravaLinhas(const QString& caminho, const QStringList& linhas)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
}

// --- remittance ----------------------------------------------------------------------

TEST(RemessaCnab240, ThreeTitlesReadBackByTheLayout)
{
    QTemporaryDir pasta;
    const BancoCnab240 banco(756);
    const Resultado<QString> caminho = GravaRemessaCobranca(banco, pedido(), pasta.path());
    ASSERT_TRUE(caminho.ok()) << qPrintable(caminho.erro());
    EXPECT_EQ(QFileInfo(*caminho).fileName(), u("CB756_20260309_000017.REM"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{u("CB756_20260309_000017.REM")});

    const QStringList r = registrosDoArquivo(*caminho);
    ASSERT_EQ(r.size(), 11);
    QStringList tipos;
    for (const QString& l : r) {
        EXPECT_EQ(l.size(), 240);
        EXPECT_EQ(le(l, "banco"), u("756"));
        tipos << tipoRegistro(l);
    }
    EXPECT_EQ(tipos.join(u(",")), u("0,1,P,Q,R,P,Q,P,Q,5,9"));

    // File and batch headers.
    const QString& h = r[0];
    EXPECT_EQ(le(h, "lote"), u("0000"));
    EXPECT_EQ(le(h, "tipoInscricao"), u("2"));
    EXPECT_EQ(le(h, "inscricao"), u("12345678000195"));
    EXPECT_EQ(le(h, "convenio"), u("4455667             "));
    EXPECT_EQ(le(h, "agencia") + le(h, "dvAgencia"), u("012345"));
    EXPECT_EQ(le(h, "conta") + le(h, "dvConta"), u("0000000987650"));
    EXPECT_EQ(le(h, "nome").trimmed(), u("ADVOCACIA EXEMPLO LTDA"));
    EXPECT_EQ(le(h, "remessaRetorno"), u("1"));
    EXPECT_EQ(le(h, "data") + le(h, "hora"), u("09032026140507"));
    EXPECT_EQ(le(h, "sequencialArquivo"), u("000017"));
    EXPECT_EQ(le(h, "versao"), u("084"));
    const QString& lote = r[1];
    EXPECT_EQ(le(lote, "lote"), u("0001"));
    EXPECT_EQ(le(lote, "operacao") + le(lote, "servico"), u("R01"));
    EXPECT_EQ(le(lote, "convenio"), le(h, "convenio"));
    EXPECT_EQ(le(lote, "numeroRemessa"), u("00000017"));
    EXPECT_EQ(le(lote, "dataGravacao"), u("09032026"));

    // Record numbers 1..n within the batch, the title's movement on each
    // of its segments.
    const char* movimentos[] = {"01", "01", "01", "06", "06", "02", "02"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(le(r[2 + i], "lote"), u("0001"));
        EXPECT_EQ(le(r[2 + i], "sequencial").toInt(), i + 1);
        EXPECT_EQ(le(r[2 + i], "movimento"), QString::fromLatin1(movimentos[i])) << i;
    }

    struct Esperado {
        int linha;
        const char* campo;
        const char* valor;
    };
    const Esperado campos[] = {
        // A: register with interest per day, fine, protest in 8 business days
        // (11 to 20 March 2026), write-off after 30 days.
        {2, "agencia", "01234"}, {2, "conta", "000000098765"},
        {2, "nossoNumero", "00000000425         "}, {2, "carteira", "1"}, {2, "cadastramento", "1"},
        {2, "documento", "1001           "}, {2, "vencimento", "10032026"}, {2, "valor", "000000000123456"},
        {2, "especie", "04"}, {2, "aceite", "N"}, {2, "emissao", "01032026"},
        {2, "codigoJuros", "1"}, {2, "dataJuros", "11032026"}, {2, "juros", "000000000000041"},
        {2, "codigoDesconto", "0"}, {2, "desconto", "000000000000000"},
        {2, "usoEmpresa", "1001                     "},
        {2, "codigoProtesto", "2"}, {2, "prazoProtesto", "08"}, {2, "codigoBaixa", "1"}, {2, "prazoBaixa", "030"},
        {2, "moeda", "09"},
        {3, "tipoInscricao", "1"}, {3, "inscricao", "000012345678909"},
        {3, "nome", "JOSE DA SILVA                           "},
        {3, "endereco", "RUA DAS ACACIAS, 100 APTO 5             "}, {3, "bairro", "CENTRO         "},
        {3, "cep", "01310"}, {3, "sufixoCep", "100"}, {3, "cidade", "SAO PAULO      "}, {3, "uf", "SP"},
        {4, "codigoDesconto2", "0"}, {4, "codigoMulta", "2"}, {4, "dataMulta", "11032026"},
        {4, "multa", "000000000000200"},
        // B: due-date change, monthly rate, a discount up to 5 April.
        {5, "nossoNumero", "00000000435         "}, {5, "valor", "000000000009990"}, {5, "especie", "02"},
        {5, "aceite", "A"}, {5, "codigoJuros", "2"}, {5, "juros", "000000000000100"},
        {5, "codigoDesconto", "1"}, {5, "dataDesconto", "05042026"}, {5, "desconto", "000000000000500"},
        {5, "codigoProtesto", "3"}, {5, "prazoProtesto", "00"}, {5, "codigoBaixa", "2"}, {5, "prazoBaixa", "000"},
        {6, "tipoInscricao", "2"}, {6, "inscricao", "011222333000181"},
        // C: write-off request, exempt.
        {7, "nossoNumero", "00000000445         "}, {7, "valor", "000000000001000"}, {7, "especie", "99"},
        {7, "codigoJuros", "3"}, {7, "dataJuros", "00000000"}, {7, "juros", "000000000000000"},
        // Trailers: the batch's header, 7 details and trailer; the file's 11.
        {9, "registros", "000009"}, {10, "lotes", "000001"}, {10, "registros", "000011"},
    };
    for (const Esperado& e : campos)
        EXPECT_EQ(le(r[e.linha], e.campo), QString::fromLatin1(e.valor)) << "linha " << e.linha + 1 << " " << e.campo;
}

// A bank's variant: its layout version and its assignor code where
// FEBRABAN has the agreement.
class VarianteTeste final : public VarianteCnab240 {
public:
    QString versaoArquivo() const override { return u("040"); }
    void identificacaoCedente(RegistroFixo& r, int posicao, const Cedente& c) const override
    {
        r.numerico(posicao, 15, u("Código de transmissão"), c.codigoTransmissao).brancos(posicao + 15, 25);
    }
};

TEST(RemessaCnab240, ABanksVariantWritesItsOwnFields)
{
    QTemporaryDir pasta;
    const BancoCnab240 banco(33, std::make_shared<VarianteTeste>());
    PedidoRemessa p = pedido();
    p.cedente.codigoTransmissao = u("123456789");
    const Resultado<QString> caminho = GravaRemessaCobranca(banco, p, pasta.path());
    ASSERT_TRUE(caminho.ok()) << qPrintable(caminho.erro());
    const QStringList r = registrosDoArquivo(*caminho);
    EXPECT_EQ(le(r[0], "versao"), u("040"));
    EXPECT_EQ(r[0].mid(32, 40), u("000000123456789") + QString(25, u' '));
    EXPECT_EQ(r[1].mid(33, 40), u("000000123456789") + QString(25, u' '));
}

TEST(RemessaCnab240, RefusedBeforeAnythingIsWritten)
{
    struct Caso {
        const char* nome;
        std::function<void(PedidoRemessa&)> muda;
        bool semArquivos;
        bool semPasta;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"nosso número longo", [](PedidoRemessa& p) { p.titulos[2].nossoNumero = u("12345678901"); }, false, false,
         "Tamanho Máximo do Nosso Número é: 10"},
        {"convênio longo", [](PedidoRemessa& p) { p.cedente.convenio = QString(21, u'7'); }, false, false,
         "o campo \"Convênio\" não comporta"},
        {"conta longa", [](PedidoRemessa& p) { p.cedente.conta = u("1234567890123"); }, false, false,
         "o campo \"Conta\" não comporta"},
        {"valor do título", [](PedidoRemessa& p) { p.titulos[1].valorDocumento = reais("-1.00"); }, false, false,
         "\"Valor do título\""},
        {"protesto antes do vencimento", [](PedidoRemessa& p) { p.titulos[0].dataProtesto = QDate(2026, 3, 10); },
         false, false, "não é posterior ao vencimento"},
        {"sem títulos", [](PedidoRemessa& p) { p.titulos.clear(); }, false, false, "a remessa não tem títulos"},
        {"banco sem arquivos", [](PedidoRemessa&) {}, true, false,
         "não tem arquivo de remessa CNAB 240 nesta versão do Lavrix"},
        {"pasta inexistente", [](PedidoRemessa&) {}, false, true, "Diretório onde será salvo o arquivo não existe !"},
    };
    for (const Caso& c : casos) {
        QTemporaryDir pasta;
        const BancoCnab240 banco(756, nullptr, !c.semArquivos);
        PedidoRemessa p = pedido();
        c.muda(p);
        const QString destino = c.semPasta ? pasta.filePath(u("nao_existe")) : pasta.path();
        const Resultado<QString> r = GravaRemessaCobranca(banco, p, destino);
        ASSERT_FALSE(r.ok()) << c.nome;
        EXPECT_TRUE(r.erro().contains(u(c.mensagem))) << c.nome << ": " << qPrintable(r.erro());
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
            << c.nome;
    }
}

// --- return --------------------------------------------------------------------------

QString cabecalhoRetorno(const char* banco, const char* sequencial = "000123", const char* tipo = "2")
{
    return registro(u("0"), {{"banco", u(banco)}, {"lote", u("0000")}, {"tipo", u("0")}, {"tipoInscricao", u("2")},
                             {"inscricao", u("12345678000195")}, {"convenio", u("4455667             ")},
                             {"agencia", u("01234")}, {"dvAgencia", u("5")}, {"conta", u("000000098765")},
                             {"dvConta", u("0")}, {"nome", u("ADVOCACIA EXEMPLO LTDA        ")},
                             {"remessaRetorno", u(tipo)}, {"data", u("13032026")}, {"sequencialArquivo", u(sequencial)}});
}

QString loteRetorno(const char* banco, const char* tipo)
{
    return registro(u(tipo), {{"banco", u(banco)}, {"lote", u("0001")}, {"tipo", u(tipo)}});
}

struct Evento {
    const char* movimento;
    QString nossoNumero;  // 20 positions
    const char* documento;
    const char* vencimento;
    const char* valor;
    const char* tarifa;
    const char* motivos;
    const char* juros;
    const char* pago;
    const char* liquido;
    const char* dataOcorrencia;
    const char* dataCredito;
};

QString valor15(const char* centavos) { return u(centavos).rightJustified(15, u'0'); }

QStringList segmentosRetorno(const char* banco, const QList<Evento>& eventos)
{
    QStringList linhas;
    int n = 0;
    for (const Evento& e : eventos) {
        linhas << registro(u("T"), {{"banco", u(banco)}, {"lote", u("0001")}, {"tipo", u("3")},
                                    {"sequencial", QString::number(++n).rightJustified(5, u'0')}, {"segmento", u("T")},
                                    {"movimento", u(e.movimento)}, {"nossoNumero", e.nossoNumero},
                                    {"documento", u(e.documento).leftJustified(15)}, {"vencimento", u(e.vencimento)},
                                    {"valor", valor15(e.valor)}, {"usoEmpresa", u(e.documento).leftJustified(25)},
                                    {"nomePagador", u("JOSE DA SILVA").leftJustified(40)},
                                    {"tarifa", valor15(e.tarifa)}, {"motivos", u(e.motivos).leftJustified(10)}});
        linhas << registro(u("U"), {{"banco", u(banco)}, {"lote", u("0001")}, {"tipo", u("3")},
                                    {"sequencial", QString::number(++n).rightJustified(5, u'0')}, {"segmento", u("U")},
                                    {"movimento", u(e.movimento)}, {"juros", valor15(e.juros)},
                                    {"desconto", valor15("0")}, {"abatimento", valor15("0")}, {"pago", valor15(e.pago)},
                                    {"liquido", valor15(e.liquido)}, {"outrosCreditos", valor15("30")},
                                    {"dataOcorrencia", u(e.dataOcorrencia)}, {"dataCredito", u(e.dataCredito)}});
    }
    return linhas;
}

QStringList arquivoRetorno(const char* banco, const QList<Evento>& eventos)
{
    QStringList linhas{cabecalhoRetorno(banco), loteRetorno(banco, "1")};
    const QStringList detalhes = segmentosRetorno(banco, eventos);
    linhas << detalhes;
    linhas << registro(u("5"), {{"banco", u(banco)}, {"lote", u("0001")}, {"tipo", u("5")},
                                {"registros", QString::number(detalhes.size() + 2).rightJustified(6, u'0')}});
    linhas << registro(u("9"), {{"banco", u(banco)}, {"lote", u("9999")}, {"tipo", u("9")}, {"lotes", u("000001")},
                                {"registros", QString::number(linhas.size() + 1).rightJustified(6, u'0')}});
    return linhas;
}

TEST(RetornoCnab240, PaidRejectedWrittenOffAndRegistered)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u("RET756.RET"));
    gravaLinhas(caminho, arquivoRetorno("756", {
        {"06", u("00000000425         "), "1001", "10032026", "123456", "250", "04", "510", "123966", "123716",
         "12032026", "13032026"},
        {"03", u("00000000435         "), "1002", "15042026", "9990", "0", "0848", "0", "0", "0", "12032026",
         "00000000"},
        {"09", u("00000000445         "), "1003", "31032026", "1000", "0", "", "0", "0", "0", "12032026", "00000000"},
        {"02", u("00000000465         "), "1004", "30042026", "20000", "180", "00", "0", "0", "0", "11032026",
         "00000000"},
    }));

    const BancoCnab240 banco(756);
    const Resultado<Retorno> r = LeRetornoCobranca(banco, caminho);
    ASSERT_TRUE(r.ok()) << qPrintable(r.erro());
    EXPECT_EQ(r->layout, LayoutArquivo::Cnab240);
    EXPECT_EQ(r->banco, 756);
    EXPECT_EQ(r->numeroArquivo, 123);
    EXPECT_EQ(r->nomeCedente, u("ADVOCACIA EXEMPLO LTDA"));
    EXPECT_EQ(r->agencia, u("01234"));
    EXPECT_EQ(r->digitoAgencia, u("5"));
    EXPECT_EQ(r->conta, u("000000098765"));
    EXPECT_EQ(r->digitoConta, u("0"));
    EXPECT_EQ(r->cpfCnpjCedente, u("12345678000195"));
    EXPECT_EQ(r->convenio, u("4455667"));
    EXPECT_EQ(r->dataGeracao, QDate(2026, 3, 13));
    ASSERT_EQ(r->titulos.size(), 4);

    const TituloRetorno& pago = r->titulos[0];
    EXPECT_EQ(pago.nossoNumero, u("42"));
    EXPECT_EQ(pago.nossoNumeroArquivo, u("00000000425"));
    EXPECT_EQ(pago.seuNumero, u("1001"));
    EXPECT_EQ(pago.numeroDocumento, u("1001"));
    EXPECT_EQ(pago.classe, ClasseOcorrencia::Pago);
    EXPECT_EQ(pago.descricaoOcorrencia, u("Liquidação"));
    EXPECT_EQ(pago.vencimento, QDate(2026, 3, 10));
    EXPECT_EQ(pago.valorDocumento, reais("1234.56"));
    EXPECT_EQ(pago.valorTarifa, reais("2.50"));
    EXPECT_EQ(pago.valorJuros, reais("5.10"));
    EXPECT_EQ(pago.outrosCreditos, reais("0.30"));
    EXPECT_EQ(pago.valorPago, reais("1239.66"));
    EXPECT_EQ(pago.valorLiquido, reais("1237.16"));
    EXPECT_EQ(pago.dataOcorrencia, QDate(2026, 3, 12));
    EXPECT_EQ(pago.dataCredito, QDate(2026, 3, 13));
    EXPECT_EQ(pago.codigosMotivo, QStringList{u("04")});
    EXPECT_TRUE(pago.motivos.isEmpty());  // a settlement's reason is no rejection

    const TituloRetorno& rejeitado = r->titulos[1];
    EXPECT_EQ(rejeitado.classe, ClasseOcorrencia::Rejeitado);
    EXPECT_EQ(rejeitado.descricaoOcorrencia, u("Entrada Rejeitada"));
    EXPECT_EQ(rejeitado.motivos, (QStringList{u("Nosso Número Inválido"), u("CEP Inválido")}));
    EXPECT_FALSE(rejeitado.dataCredito.isValid());
    EXPECT_TRUE(rejeitado.dataCredito.isNull());
    EXPECT_EQ(rejeitado.valorPago, Currency());

    const TituloRetorno& baixa = r->titulos[2];
    EXPECT_EQ(baixa.classe, ClasseOcorrencia::Baixa);
    EXPECT_EQ(baixa.nossoNumero, u("44"));
    EXPECT_TRUE(baixa.codigosMotivo.isEmpty());
    EXPECT_TRUE(baixa.dataCredito.isNull());

    const TituloRetorno& registrado = r->titulos[3];
    EXPECT_EQ(registrado.classe, ClasseOcorrencia::Registrado);
    EXPECT_EQ(registrado.descricaoOcorrencia, u("Entrada Confirmada"));
    EXPECT_TRUE(registrado.dataCredito.isNull());
    EXPECT_EQ(registrado.dataOcorrencia, QDate(2026, 3, 11));
    EXPECT_EQ(registrado.valorTarifa, reais("1.80"));
}

TEST(RetornoCnab240, RefusedFiles)
{
    const QList<Evento> um{{"06", u("00000000425         "), "1001", "10032026", "123456", "0", "", "0", "123456",
                            "123456", "12032026", "13032026"}};
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> grava;  // nullptr: no file
        bool semLeitor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"arquivo inexistente", nullptr, false, "Arquivo de retorno não encontrado"},
        {"arquivo vazio", [](const QString& c) { gravaLinhas(c, {}); }, false, "está vazio"},
        {"linhas de 239", [&um](const QString& c) {
             QStringList l = arquivoRetorno("756", um);
             for (QString& x : l) x.chop(1);
             gravaLinhas(c, l);
         }, false, "a linha 1 tem 239 posições em vez de 240"},
        {"uma linha de 241", [&um](const QString& c) {
             QStringList l = arquivoRetorno("756", um);
             l[3] += u(" ");
             gravaLinhas(c, l);
         }, false, "a linha 4 tem 241 posições"},
        {"outro banco", [&um](const QString& c) { gravaLinhas(c, arquivoRetorno("237", um)); }, false,
         "é do banco 237, não do banco 756"},
        {"uma remessa", [](const QString& c) { gravaLinhas(c, {cabecalhoRetorno("756", "000001", "1")}); }, false,
         "não é um retorno de cobrança CNAB 240"},
        {"U sem T", [&um](const QString& c) {
             QStringList l = arquivoRetorno("756", um);
             l.removeAt(2);
             gravaLinhas(c, l);
         }, false, "sem o segmento T"},
        {"banco sem leitor", [&um](const QString& c) { gravaLinhas(c, arquivoRetorno("756", um)); }, true,
         "não tem leitura de arquivo de retorno CNAB 240"},
    };
    for (const Caso& c : casos) {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(u("RETORNO.RET"));
        if (c.grava) c.grava(caminho);
        const BancoCnab240 banco(756, nullptr, !c.semLeitor);
        const Resultado<Retorno> r = LeRetornoCobranca(banco, caminho);
        ASSERT_FALSE(r.ok()) << c.nome;
        EXPECT_TRUE(r.erro().contains(u(c.mensagem))) << c.nome << ": " << qPrintable(r.erro());
    }
}

TEST(RetornoCnab240, OccurrenceKindsPerBank)
{
    struct Caso {
        int banco;
        const char* codigo;
        ClasseOcorrencia classe;
    };
    const Caso casos[] = {
        {1, "09", ClasseOcorrencia::Baixa},       {748, "09", ClasseOcorrencia::Baixa},
        {756, "09", ClasseOcorrencia::Baixa},     {422, "09", ClasseOcorrencia::Baixa},
        {33, "09", ClasseOcorrencia::Baixa},      {237, "09", ClasseOcorrencia::Outra},
        {341, "09", ClasseOcorrencia::Outra},     {104, "09", ClasseOcorrencia::Outra},
        {41, "09", ClasseOcorrencia::Outra},      {1, "25", ClasseOcorrencia::Outra},
        {237, "02", ClasseOcorrencia::Registrado}, {237, "03", ClasseOcorrencia::Rejeitado},
        {1, "26", ClasseOcorrencia::Rejeitado},   {756, "30", ClasseOcorrencia::Rejeitado},
        {341, "06", ClasseOcorrencia::Pago},      {104, "17", ClasseOcorrencia::Pago},
        {1, "14", ClasseOcorrencia::Outra},       {1, "", ClasseOcorrencia::Outra},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ClasseOcorrenciaCnab240(c.banco, u(c.codigo)), c.classe) << c.banco << " " << c.codigo;

    EXPECT_EQ(DescricaoOcorrenciaCnab240(u("14")), u("Confirmação Recebimento Instrução Alteração de Vencimento"));
    EXPECT_EQ(DescricaoMotivoRejeicaoCnab240(u("09")), u("Nosso Número Duplicado"));
    EXPECT_EQ(DescricaoMotivoRejeicaoCnab240(u("ZZ")), u("Motivo ZZ não identificado"));
    EXPECT_EQ(MovimentoRemessaCnab240(OcorrenciaTitulo::Registro), u("01"));
    EXPECT_EQ(MovimentoRemessaCnab240(OcorrenciaTitulo::PedidoBaixa), u("02"));
    EXPECT_EQ(MovimentoRemessaCnab240(OcorrenciaTitulo::AlteracaoVencimento), u("06"));
}

// What the remittance registers, a return of the same fields finds by
// nosso número and seu número.
TEST(RetornoCnab240, RoundTripByNossoNumero)
{
    QTemporaryDir pasta;
    const BancoCnab240 banco(1);
    const PedidoRemessa p = pedido();
    const Resultado<QString> remessa = GravaRemessaCobranca(banco, p, pasta.path());
    ASSERT_TRUE(remessa.ok()) << qPrintable(remessa.erro());

    QList<Evento> eventos;
    QList<QByteArray> documentos;
    for (const QString& l : registrosDoArquivo(*remessa)) {
        if (tipoRegistro(l) != u("P")) continue;
        documentos << le(l, "documento").trimmed().toLatin1();
        eventos << Evento{"06", le(l, "nossoNumero"), documentos.last().constData(), "10032026", "1000", "0", "",
                          "0", "1000", "1000", "12032026", "13032026"};
    }
    ASSERT_EQ(eventos.size(), p.titulos.size());
    const QString caminho = pasta.filePath(u("RET001.RET"));
    gravaLinhas(caminho, arquivoRetorno("001", eventos));

    const Resultado<Retorno> r = LeRetornoCobranca(banco, caminho);
    ASSERT_TRUE(r.ok()) << qPrintable(r.erro());
    ASSERT_EQ(r->titulos.size(), p.titulos.size());
    for (const Titulo& t : p.titulos) {
        const auto achado = std::find_if(r->titulos.begin(), r->titulos.end(),
                                         [&t](const TituloRetorno& x) { return x.nossoNumero == t.nossoNumero; });
        ASSERT_NE(achado, r->titulos.end()) << qPrintable(t.nossoNumero);
        EXPECT_EQ(achado->seuNumero, t.seuNumero);
    }
}

} // namespace lavrix::bankslips::cobrancacnab240_test
