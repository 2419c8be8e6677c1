// The send queue's decisions without a database: where lots are cut per
// provider, and the RPS a note becomes for each provider (codes, ISS values,
// description, taker).
#include "ferramentasnfse.h"
#include "invoices/nfse/providers/provedorissdigital.h"
#include "invoices/rules/rpsnfse.h"
#include "platform/text/texthelpers.h"
#include "platform/xml/xmldocument.h"

#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

using namespace lavrix::invoices;
using ::lavrix::text::s;

// The sizes of the lots seven notes go out in.
QList<int> lotesDeSete(const char* provedor, int tamanho)
{
    // Replays the queue's loop. contados is the size of the open lot with the current note already
    // counted, so CortaLoteNFSe answers whether the lot closes after this note, and the count
    // restarts at zero when it does.
    QList<int> lotes;
    int contados = 0;
    for (int i = 0; i < 7; ++i)
        if (CortaLoteNFSe(s(provedor), ++contados, TamanhoLoteNFSe(tamanho))) {
            lotes << contados;
            contados = 0;
        }
    // The notes after the last cut still go out as a smaller lot: cutting at 3 turns seven notes
    // into 3, 3 and 1. When the seventh note itself closes a lot, nothing is left over and no
    // empty lot is added.
    if (contados > 0) lotes << contados;
    return lotes;
}

// The configured size is only one input. ISSDigital cuts at 3 whether 5 or 1 is configured, Abaco
// sends one note per lot, and IssDSF goes no higher than 2 but still honours a 1. BHISS, Prodam
// and Recife follow the size that TamanhoLoteNFSe returns.
TEST(FilaEnvioNFSe, LotsAreCutAsEachProviderTakesThem)
{
    const struct {
        const char* provedor;
        int tamanho;
        QList<int> lotes;
    } casos[] = {
        {"ISSDigital", 5, {3, 3, 1}},       {"ISSDigital", 1, {3, 3, 1}}, {"Abaco", 5, {1, 1, 1, 1, 1, 1, 1}},
        {"IssDSF", 5, {2, 2, 2, 1}},        {"IssDSF", 1, {1, 1, 1, 1, 1, 1, 1}}, {"BHISS", 5, {5, 2}},
        {"BHISS", 0, {5, 2}},               {"BHISS", 16, {5, 2}},        {"Prodam", 15, {7}},
        {"Recife", 3, {3, 3, 1}},
    };
    for (const auto& c : casos) EXPECT_EQ(lotesDeSete(c.provedor, c.tamanho), c.lotes) << c.provedor << " " << c.tamanho;
    // 15 is the largest size shown to be kept. The BHISS rows for 0 and 16 and the -3 below all
    // fall back to 5, so a size out of range is replaced by that default and not clamped to the
    // nearest limit.
    EXPECT_EQ(TamanhoLoteNFSe(15), 15);
    EXPECT_EQ(TamanhoLoteNFSe(-3), 5);
    EXPECT_EQ(PausaConsultaNFSe(s("ISSDigital")), 7);
    EXPECT_EQ(PausaConsultaNFSe(s("BHISS")), 3);
}

// The tests change one or two fields of this note and rely on the rest. Services of 1000 less the
// discount of 100 give a base of 900, and taking off PIS 6.50, COFINS 30, IR 15 and CSLL 10 gives
// the net of 838.50 expected below. The texts carry accents, double spaces, punctuation and an
// overlong complement on purpose, as material for the cleaning.
NotaEnvioNFSe notaBase()
{
    NotaEnvioNFSe n;
    n.numero = s("10");
    // Holds the same digits as the taker's CNPJ, so the test that clears the taker's document can
    // find a valid one here to fall back on.
    n.cliente = s("11222333000181");
    n.tomador = {s("Cliente & Filhos  Ltda§"), s("11.222.333/0001-81"), s("IM-77"), s("3106200"),
                 s("Rua São João"), s("100"), s("Sala 1 - Edifício Central Comercial Alto"), s("Savassi Açores"), s("MG"),
                 s("30130-003"), s("(31) 3333-4444"), s("fin@cliente.com.br;outro@cliente.com.br")};
    n.municipioIBGE = s("3106200");
    n.obs = s("Observação");
    n.valor = Currency(1000);
    n.desconto = Currency(100);
    n.rpsTipo = 1;
    n.natureza = 1;
    n.regime = 0;
    n.optanteSimples = 1;
    n.incentivadorCultural = 2;
    // Nine digits once the punctuation is gone. IssDSF receives all of them, 691170199, and the
    // other providers in the table the first seven, 6911701.
    n.cnae = s("6911-7/01-99");
    n.tributacao = s("17.14.001");
    n.listaServico = s("17.14");
    n.competencia = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    n.dataEmissao = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
    n.descricaoItens = s(" - Honorários");
    n.valorServicos = Currency(1000);
    n.valorPis = Currency::fromDouble(6.5);
    n.valorCofins = Currency(30);
    n.valorIr = Currency(15);
    n.valorCsll = Currency(10);
    n.aliquota = 2.5;
    n.aproxIss = Currency::fromDouble(22.5);
    n.aproxIr = Currency(15);
    return n;
}

// Has no series, so the RPS gets the provider's own, and lies in the same municipality as the base
// note's taker. Both matter to tests that then change just one side.
UnidadeEnvioNFSe unidadeBase()
{
    UnidadeEnvioNFSe u;
    u.codigo = s("BH");
    u.razao = s("Escritório");
    u.cnpj = s("12345678000195");
    u.municipio = s("3106200");
    u.socios = s("Sócios: Ana e Rui");
    return u;
}

// Builds the RPS with a fixed number and a fixed current date, so results don't depend on the day
// of the run. The number 77 differs from the note's own 10, which shows that the RPS takes its
// number from the context. An empty perfil means no customer-specific rule applies.
RpsNFSe monta(const NotaEnvioNFSe& n, const UnidadeEnvioNFSe& u, const char* provedor, const char* perfil = "")
{
    ContextoRpsNFSe c;
    c.provedor = s(provedor);
    c.perfil = s(perfil);
    c.numeroRps = s("77");
    c.hoje = QDate(2026, 3, 10);
    return MontaRpsNFSe(n, u, c);
}

// Codes a provider accepts pass through unchanged and others are replaced: Prodam keeps nature 9
// but turns 12 into 1, and IssDSF turns nature 7 into 1 and regime 11 into 5. The series column
// holds each provider's default, since the base unit has none, and the status equals the RPS type
// in every row.
TEST(FilaEnvioNFSe, TheRpsCarriesTheNotesCodesForEachProvider)
{
    const struct {
        const char* provedor;
        int natureza, regime, tipo;
        const char* serie;
        int naturezaRps, regimeRps, status;
        const char* cnae;
    } casos[] = {
        {"BHISS", 1, 3, 1, "ABCDZ", 1, 3, 1, "6911701"},
        {"IssDSF", 4, 2, 1, "NF", 4, 2, 1, "691170199"},
        {"IssDSF", 7, 11, 1, "NF", 1, 5, 1, "691170199"},  // outside the letter lists: A and T
        {"Prodam", 9, 0, 3, "LLLLL", 9, 0, 3, "6911701"},
        {"Prodam", 12, 0, 1, "LLLLL", 1, 0, 1, "6911701"},
        {"Abaco", 2, 6, 2, "1", 2, 6, 2, "6911701"},
        {"Recife", 1, 0, 1, "XYZ", 1, 0, 1, "6911701"},
        {"ISSDigital", 3, 1, 1, "A", 3, 1, 1, "6911701"},
        {"Outro", 1, 4, 1, "", 1, 1, 1, "6911701"},  // any other provider: municipal micro-enterprise
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.provedor) + " " + std::to_string(c.natureza));
        NotaEnvioNFSe n = notaBase();
        n.natureza = c.natureza;
        n.regime = c.regime;
        n.rpsTipo = c.tipo;
        const RpsNFSe r = monta(n, unidadeBase(), c.provedor);
        EXPECT_EQ(r.numero, s("77"));
        EXPECT_EQ(r.serie, s(c.serie));
        EXPECT_EQ(r.tipo, QString::number(c.tipo));
        EXPECT_EQ(r.naturezaOperacao, c.naturezaRps);
        EXPECT_EQ(r.regimeEspecialTributacao, c.regimeRps);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.codigoCnae, s(c.cnae));
        EXPECT_EQ(r.codigoTributacaoMunicipio, s("1714001"));
        // The conditional covers both comparisons: Abaco and ISSDigital repeat the nature of
        // operation here, so ISSDigital with nature 3 expects 3, and the other providers leave it
        // at 0.
        EXPECT_EQ(r.exigibilidadeIss, s(c.provedor) == s("Abaco") || s(c.provedor) == s("ISSDigital") ? c.natureza : 0);
    }
    // The unit's series wins; production unless homologation; Calvesk and Norvik date the RPS by the competence.
    UnidadeEnvioNFSe u = unidadeBase();
    u.serie = s("S1");
    EXPECT_EQ(monta(notaBase(), u, "BHISS").serie, s("S1"));
    EXPECT_TRUE(monta(notaBase(), u, "BHISS").producao);
    EXPECT_EQ(monta(notaBase(), u, "BHISS").dataEmissao, notaBase().dataEmissao);
    EXPECT_EQ(monta(notaBase(), u, "BHISS", "Norvik").dataEmissao, notaBase().competencia);
}

// Competencia is the note's competence where it has one, the emission's date
// where it has none, in both ISSDigital layouts; the lot passes ABRASF 2.01.
TEST(FilaEnvioNFSe, TheCompetenceIsTheNotesElseTheEmissionsDate)
{
    const struct {
        const char* nome;
        QDateTime competencia;
        const char* esperada;
    } casos[] = {
        {"with a competence", QDateTime(QDate(2026, 2, 27), QTime(0, 0)), "2026-02-27"},
        {"without one", QDateTime(), "2026-03-10"},
    };
    for (const auto& c : casos) {
        // Both versions are checked against the same 2.01 schema further down, so the 2.00 layout
        // has to satisfy it as well.
        for (const char* versao : {"2.00", "2.01"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + versao);
            NotaEnvioNFSe n = notaBase();
            n.competencia = c.competencia;
            n.tomador.cpfCnpj = s("11222333000181");
            n.tomador.nome = s("Cliente SA");
            LoteNFSe lote;
            lote.numeroLote = s("5");
            lote.prestador.cnpj = s("12345678000195");
            lote.prestador.inscricaoMunicipal = s("0123456");
            lote.rps << monta(n, unidadeBase(), "ISSDigital");
            // No signing key is passed, so the document under test is unsigned.
            const QByteArray documento = ProvedorISSDigital(s(versao)).enviarLote(lote, ConfiguracaoNFSe(), std::nullopt).documento;
            const auto raiz = xml::parseXml(documento);
            // Must stop the test here, because the next line dereferences the parsed root.
            ASSERT_TRUE(raiz);
            EXPECT_EQ(raiz->textAt(s("InfDeclaracaoPrestacaoServico/Competencia")), s(c.esperada));
            // The validator returns its complaints as text, so an empty result means the schema
            // accepted the lot. Comparing as std::string makes a failure print those complaints
            // legibly.
            EXPECT_EQ(ValidaComXmllint(documento, s(LAVRIX_SOURCE_DIR "/Schemas/ISSDigital/nfse_v2_01.xsd")).toStdString(), "");
        }
    }
}

// The rate goes in as a percentage and comes out as a fraction, 2.5 becoming 0.025. Regime 5 loses
// rate and ISS even when the note says withheld. Regime 6 loses them when nothing is withheld,
// except with Abaco. A society flagged as paying no ISS loses its base too, but only when its rate
// is zero.
TEST(FilaEnvioNFSe, TheIssValuesFollowTheRegimeAndTheWithholding)
{
    const struct {
        const char* caso;
        const char* provedor;
        int regime;
        bool retido, sociedadeSemIss;
        double aliquota;
        Currency valorIssRetido;  // the items' sum
        double aliquotaRps;
        Currency base, valorIss, issRetidoRps, liquido;
        bool retidoRps;
    } casos[] = {
        {"not withheld", "BHISS", 0, false, false, 2.5, {}, 0.025, Currency(900), Currency::fromDouble(22.5), {},
         Currency::fromDouble(838.5), false},
        {"not withheld, rounded half up", "BHISS", 0, false, false, 2.125, {}, 0.02125, Currency(900),
         Currency::fromDouble(19.13), {}, Currency::fromDouble(838.5), false},
        {"withheld", "BHISS", 0, true, false, 2.125, Currency::fromDouble(19.125), 0.02125, Currency(900),
         Currency::fromDouble(19.125), Currency::fromDouble(19.13), Currency::fromDouble(819.37), true},
        {"MEI is never withheld", "BHISS", 5, true, false, 2.5, Currency::fromDouble(22.5), 0, Currency(900), {}, {},
         Currency::fromDouble(838.5), false},
        {"ME EPP not withheld: no ISS", "Recife", 6, false, false, 2.5, {}, 0, Currency(900), {}, {},
         Currency::fromDouble(838.5), false},
        {"ME EPP of Abaco keeps its ISS", "Abaco", 6, false, false, 2.5, {}, 0.025, Currency(900), Currency::fromDouble(22.5),
         {}, Currency::fromDouble(838.5), false},
        {"professional society without rate", "BHISS", 3, false, true, 0, {}, 0, {}, {}, {}, Currency::fromDouble(838.5),
         false},
        {"professional society with rate", "BHISS", 3, false, true, 2.5, {}, 0.025, Currency(900), Currency::fromDouble(22.5),
         {}, Currency::fromDouble(838.5), false},
    };
    // Only a withheld ISS lowers the net. At 2.125% of 900 the tax is 19.125: not withheld, it is
    // rounded to 19.13 and the net stays 838.50; withheld, valorIss keeps the items' 19.125 while
    // the withheld amount is rounded to 19.13, leaving 838.50 - 19.13 = 819.37.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NotaEnvioNFSe n = notaBase();
        n.regime = c.regime;
        n.issRetido = c.retido;
        n.aliquota = c.aliquota;
        n.valorIssRetido = c.valorIssRetido;
        UnidadeEnvioNFSe u = unidadeBase();
        u.sociedadeProfSemIss = c.sociedadeSemIss;
        const RpsNFSe r = monta(n, u, c.provedor);
        EXPECT_DOUBLE_EQ(r.aliquota, c.aliquotaRps);
        EXPECT_EQ(r.baseCalculo, c.base);
        EXPECT_EQ(r.valorIss, c.valorIss);
        EXPECT_EQ(r.valorIssRetido, c.issRetidoRps);
        EXPECT_EQ(r.valorLiquido, c.liquido);
        EXPECT_EQ(r.issRetido, c.retidoRps);
        EXPECT_EQ(r.retencaoPeloTomador, c.retidoRps);
        EXPECT_EQ(r.descontoIncondicionado, Currency(100));
    }
    const RpsNFSe r = monta(notaBase(), unidadeBase(), "BHISS");
    // The approximate ISS of 22.50 plus the approximate IR of 15 makes 37.50, which is 3.75% of
    // the 1000 in services.
    EXPECT_EQ(r.valorCargaTributaria, Currency::fromDouble(37.5));
    EXPECT_DOUBLE_EQ(r.percentualCargaTributaria, 3.75);
    NotaEnvioNFSe semValor = notaBase();
    semValor.valorServicos = Currency();
    // With no service value there is nothing to divide by, and -1 marks the percentage as absent,
    // distinct from a real 0%.
    EXPECT_EQ(monta(semValor, unidadeBase(), "BHISS").percentualCargaTributaria, -1);
}

TEST(FilaEnvioNFSe, TheDescriptionIsCutCleanedAndShowsTheTaxes)
{
    NotaEnvioNFSe n = notaBase();
    // The cut falls at 2000 characters: the three of the prefix plus 1997 letters. It also drops
    // the remark and the partners, which come later in the text. The tax line is added after the
    // cut, so the whole may exceed 2000.
    n.descricaoItens = s(" - ") + QString(2100, QChar(u'ç'));
    UnidadeEnvioNFSe u = unidadeBase();
    u.destaqueImpostos = true;
    const QString longa = monta(n, u, "BHISS").discriminacao;
    const QString linhaImpostos = s("\n Valores aproximados de impostos : ISS = (R$ 22.50 )  - CSLL = (R$ 0.00 )  - COFINS = "
                                    "(R$ 0.00 )  - PIS = (R$ 0.00 )  - IR = (R$ 15.00 ) ");
    EXPECT_EQ(longa, (s(" - ") + QString(1997, QLatin1Char('c'))) + linhaImpostos);

    n = notaBase();
    n.obs = s("Ação & cia");
    u.destaqueImpostos = false;
    // Items, a line break, the remark, then the partners after a dash. Here & becomes a lower-case
    // e, unlike the capital E in the taker's name. The profile in the next check sends the remark
    // alone, and without partners their dash goes too.
    EXPECT_EQ(monta(n, u, "BHISS").discriminacao, s(" - Honorarios\nAcao e cia - Socios: Ana e Rui"));
    EXPECT_EQ(monta(n, u, "BHISS", "Ulvest").discriminacao, s("Acao e cia"));
    u.socios.clear();
    EXPECT_EQ(monta(n, u, "BHISS").discriminacao, s(" - Honorarios\nAcao e cia"));
    // IssDSF: the text goes to the other informations (cut at 1500, "-" when empty), with the items and the date.
    n.descricaoItens = QString(1600, QLatin1Char('x'));
    n.itens = {ItemServicoNFSe{s("Honorários"), 2, Currency(500), Currency(1000), true}};
    const RpsNFSe dsf = monta(n, u, "IssDSF");
    EXPECT_TRUE(dsf.discriminacao.isEmpty());
    EXPECT_EQ(dsf.outrasInformacoes, QString(1500, QLatin1Char('x')));
    EXPECT_EQ(dsf.itens.size(), 1);
    EXPECT_EQ(dsf.dataEmissaoRps, QDate(2026, 3, 10));
    n.descricaoItens.clear();
    n.obs.clear();
    // With items, remark and partners all empty, the line break that joins items and remark is
    // what remains.
    EXPECT_EQ(monta(n, u, "IssDSF").outrasInformacoes, s("\n"));
}

// Each field has its own cleaning: the registration loses its hyphen but keeps its letters, postal
// code and phone keep digits only, the name loses the § and its double space, and the complement
// is cut at 30 characters, after "Come".
TEST(FilaEnvioNFSe, TheTakerIsCleanedOrLeftOut)
{
    const RpsNFSe r = monta(notaBase(), unidadeBase(), "ISSDigital");
    EXPECT_EQ(r.tomador.cpfCnpj, s("11222333000181"));
    EXPECT_EQ(r.tomador.inscricaoMunicipal, s("IM77"));
    EXPECT_EQ(r.tomador.razaoSocial, s("Cliente E Filhos Ltda"));
    EXPECT_EQ(r.tomador.endereco, s("Rua Sao Joao"));
    EXPECT_EQ(r.tomador.complemento, s("Sala 1 - Edificio Central Come"));
    EXPECT_EQ(r.tomador.bairro, s("Savassi Acores"));
    EXPECT_EQ(r.tomador.cep, s("30130003"));
    EXPECT_EQ(r.tomador.telefone, s("3133334444"));
    EXPECT_EQ(r.tomador.email, s("fin@cliente.com.br"));
    EXPECT_EQ(r.tomador.codigoPais, s("1058"));
    EXPECT_EQ(r.codigoPais, s("1058"));
    EXPECT_EQ(r.codigoUfTomador, 31);
    EXPECT_EQ(r.municipioIncidencia, 3106200);
    EXPECT_TRUE(monta(notaBase(), unidadeBase(), "BHISS").tomador.codigoPais.isEmpty());

    // Abroad: state EX, no country; IssDSF's zero postal code.
    NotaEnvioNFSe fora = notaBase();
    // This municipality code marks a taker abroad and overrides the MG still in the note. The
    // document is cleared as well, to show that it stays empty unless the profile allows the
    // client's code.
    fora.tomador.municipio = s("9999999");
    fora.tomador.cpfCnpj.clear();
    const RpsNFSe ex = monta(fora, unidadeBase(), "IssDSF");
    EXPECT_EQ(ex.tomador.uf, s("EX"));
    EXPECT_EQ(ex.tomador.cep, s("00000000"));
    EXPECT_TRUE(ex.codigoPais.isEmpty());
    EXPECT_TRUE(ex.tomador.cpfCnpj.isEmpty());
    EXPECT_EQ(monta(fora, unidadeBase(), "BHISS").tomador.cep, s("30130003"));
    // Marvik, Norvik and Tessar fall back to the client's code when it is a valid CPF or CNPJ.
    EXPECT_EQ(monta(fora, unidadeBase(), "BHISS", "Tessar").tomador.cpfCnpj, s("11222333000181"));
    fora.cliente = s("CLIENTE-9");
    EXPECT_TRUE(monta(fora, unidadeBase(), "BHISS", "Tessar").tomador.cpfCnpj.isEmpty());

    // Prodam sends the taker's registration only within the unit's municipality.
    NotaEnvioNFSe outra = notaBase();
    // Differs from the unit's 3106200, which is what makes Prodam drop the registration while
    // BHISS still sends it.
    outra.tomador.municipio = s("3550308");
    EXPECT_TRUE(monta(outra, unidadeBase(), "Prodam").tomador.inscricaoMunicipal.isEmpty());
    EXPECT_EQ(monta(outra, unidadeBase(), "BHISS").tomador.inscricaoMunicipal, s("IM77"));
    // An invalid e-mail list sends no e-mail.
    outra.tomador.email = s("sem-arroba;fin@cliente.com.br");
    // Only the first address of the list is considered; the valid second one is not used in its
    // place.
    EXPECT_TRUE(monta(outra, unidadeBase(), "BHISS").tomador.email.isEmpty());

    // Without taker: nothing of it, the country of the service only.
    NotaEnvioNFSe sem = notaBase();
    sem.semTomador = true;
    const RpsNFSe st = monta(sem, unidadeBase(), "Prodam");
    EXPECT_TRUE(st.tomador.cpfCnpj.isEmpty());
    EXPECT_TRUE(st.tomador.razaoSocial.isEmpty());
    EXPECT_EQ(st.codigoPais, s("1058"));
}

} // namespace
} // namespace lavrix::test
