// The grouped invoices: the walk of linked folders as a table of cases, the
// datasets of the invoice's own time sheets on both engines, the two layouts
// read through their page text and one PDF read back by pdftotext.
#include "billing/data/populagrupo.h"
#include "billing/reports/faturaagrupada.h"
#include "billing/rules/pastasrelacionadas.h"

#include "platform/report/render.h"
#include "support/dbtest.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::billing;

namespace {

// The expected texts hold accented letters in UTF-8, which this conversion keeps intact.
QString qsAgrupada(const char* t) { return QString::fromUtf8(t); }

// One case of the folder walk: the folders in the order they are given, the links between them,
// and the expected result written as short texts so that a failure prints readably.
struct CasoOrdem {
    const char* nome;
    QStringList pastas;
    // The first folder of a link is the principal and the second hangs from it.
    std::vector<VinculoPasta> vinculos;
    QStringList ordem;      // folder:principal, "*" marking a main folder
};

// The walk goes down a branch before taking the next: from A to B, then B's child D, and only then
// C, although the folders arrive as D, C, B, A. D is listed under A, the top of its branch, and
// not under B. In a cycle the first folder given becomes the main one. X has no time sheets, so B
// leads its own branch. C, linked to both A and B, is listed once, under A, which reaches it
// first. A link to itself changes nothing.
const CasoOrdem kCasosOrdem[] = {
    {"ramos", {"D", "C", "B", "A"}, {{"A", "B"}, {"A", "C"}, {"B", "D"}}, {"A:A*", "B:A", "D:A", "C:A"}},
    {"ciclo", {"A", "B"}, {{"A", "B"}, {"B", "A"}}, {"A:A*", "B:A"}},
    {"principal sem fichas", {"B", "C"}, {{"X", "B"}, {"B", "C"}}, {"B:B*", "C:B"}},
    {"filho de dois", {"A", "B", "C"}, {{"A", "C"}, {"B", "C"}}, {"A:A*", "C:A", "B:B*"}},
    {"ligada a si mesma", {"A"}, {{"A", "A"}}, {"A:A*"}},
};


TEST(PastasRelacionadas, TheWalkListsEachFolderOnceUnderItsMainFolder)
{
    for (const CasoOrdem& caso : kCasosOrdem) {
        QStringList obtida;
        for (const PastaOrdenada& p : OrdenaPastasDaConta(caso.pastas, caso.vinculos))
            obtida << p.pasta + QLatin1Char(':') + p.principal + (p.totaliza ? qsAgrupada("*") : QString());
        EXPECT_EQ(obtida, caso.ordem) << caso.nome;
    }
}

// Calls the steps of the walk one by one on a chain from A to B to D, to show what each leaves
// behind in the object.
TEST(PastasRelacionadas, TheNestedRoutinesAnswerForOneAccount)
{
    OrdemPastasRelacionadas o({qsAgrupada("A"), qsAgrupada("B"), qsAgrupada("D")},
                              {{qsAgrupada("A"), qsAgrupada("B")}, {qsAgrupada("B"), qsAgrupada("D")}});
    // This search answers with the nearest principal, B, whereas the finished list names the top
    // of the branch. A folder without a principal gives an empty text.
    EXPECT_EQ(o.BuscaPastaPrincipal(qsAgrupada("D")), qsAgrupada("B"));
    EXPECT_TRUE(o.BuscaPastaPrincipal(qsAgrupada("A")).isEmpty());
    // Ordering the children of B marks D as placed. A is above B and is not touched, so the marks
    // grow only downwards from the folder asked for.
    o.OrdenaPastasFilhas(qsAgrupada("B"));
    EXPECT_TRUE(o.PastaJaOrdenada(qsAgrupada("D")));
    EXPECT_FALSE(o.PastaJaOrdenada(qsAgrupada("A")));
}

// Seeds the names the datasets look up: a company and a natural person as clients, a lawyer, a
// service type and four folders. Time sheets and folder links are left to the tests.
class FaturaAgrupadaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, pessoa_fisica) VALUES ('C1', 'Um', 'Cliente Um SA', 0), "
                  "('C2', 'Dois', 'Cliente Dois SA', 1)");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ANA', 'Ana Lima')");
        db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao) VALUES ('S1', 'Audiência')");
        // Folder A alone has a second process number; in the others it is null. A's rows are
        // expected to show "200", so the second number is taken before the first.
        for (const char* p : {"A", "B", "C", "D"})
            db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, RefCliente, Descricao, OutraParte, NumPrc1, "
                      "NumPrc2) VALUES (:p, :p, '1', 'C1', :r, :d, 'Banco Sul', '100', :n2)",
                      {{"p", p}, {"r", QString::fromLatin1("REF-") + p}, {"d", QString::fromLatin1("Ação ") + p},
                       {"n2", QString::fromLatin1(p) == QLatin1String("A") ? QVariant("200") : QVariant()}});
    }

    // Inserts an open time sheet and returns its number. Folder, account, lawyer and type are
    // variants so that a test can pass a null and see how the gap is printed. The hourly value is
    // fixed at 100, and the total is 100 unless given.
    int fichaGrupo(const QVariant& pasta, const QVariant& conta, const QVariant& advogado = "ANA", const QVariant& tipo = "S1",
                   double valorT = 100, const QString& cliente = QStringLiteral("C1"))
    {
        return db().scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Tipo, Pasta, PRConta, Status, TipoF, Valor, ValorT, "
                           "Obs, moeda, Tempo) VALUES (:a, :c, :d, :t, :p, :k, 0, 0, 100, :vt, 'Trabalho', 'R$', '01:00') "
                           "RETURNING Numero",
                           {{"a", advogado}, {"c", cliente}, {"d", QDate(2026, 3, 10).startOfDay()}, {"t", tipo}, {"p", pasta},
                            {"k", conta}, {"vt", valorT}})
            .toInt();
    }

    // A resolver that finds no contract, for the tests in which no contract note should be added
    // to the remark.
    static ResolveContrato semContrato()
    {
        return [](const QString&, const QString&, const QString&) { return QString(); };
    }
};


TEST_P(FaturaAgrupadaTest, TheGroupedRowsAreExactlyTheInvoicesTimeSheetsWithWhatIsMissingNamed)
{
    const int completa = fichaGrupo("A", "K1");
    const int vazia = fichaGrupo(QVariant(), QVariant(), QVariant(), QVariant());
    fichaGrupo("B", "K1"); // open but not on the invoice
    OpcoesGrupoFatura o;
    // The list alone decides what is on the invoice: the third time sheet is open and on the same
    // account but must not appear.
    o.fichas = {vazia, completa};
    const std::vector<LinhaGrupoFatura> linhas = PopulaGrupo(db(), o, semContrato());
    ASSERT_EQ(linhas.size(), 2u);
    // The rows are picked by number because their order is not part of this test. The size check
    // above must come first, as both positions are read.
    const LinhaGrupoFatura& a = linhas[0].numero == completa ? linhas[0] : linhas[1];
    const LinhaGrupoFatura& v = linhas[0].numero == vazia ? linhas[0] : linhas[1];
    EXPECT_EQ(a.advogado, qsAgrupada("Ana Lima"));
    EXPECT_EQ(a.tipo, qsAgrupada("Audiência"));
    EXPECT_EQ(a.prConta, qsAgrupada("K1"));
    EXPECT_EQ(a.identificador, qsAgrupada("REF-A"));
    EXPECT_EQ(a.processo, qsAgrupada("200"));
    EXPECT_EQ(a.lkCliente, qsAgrupada("Cliente Um SA"));
    // The placeholder agrees in gender with the column: feminine for account, folder, description
    // and other party, masculine for the fields in the next loop.
    for (const QString& t : {v.prConta, v.pasta, v.descPasta, v.outraParte})
        EXPECT_EQ(t, qsAgrupada("Não informada"));
    for (const QString& t : {v.advogado, v.tipo, v.identificador, v.processo})
        EXPECT_EQ(t, qsAgrupada("Não informado"));
    EXPECT_EQ(a.calcObs, qsAgrupada("Trabalho"));
}

// The rate is 5 from 1 March and 8 from 1 April. With an exchange date of 20 March the earlier one
// applies, so 100 becomes 100 / 5 = 20; the April rate would give 12.50.
TEST_P(FaturaAgrupadaTest, ConvertedRowsUseTheScreensExchangeDate)
{
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d1, 'US$', 5), (:d2, 'US$', 8)",
              {{"d1", QDate(2026, 3, 1).startOfDay()}, {"d2", QDate(2026, 4, 1).startOfDay()}});
    OpcoesGrupoFatura o;
    o.fichas = {fichaGrupo("A", "K1")};
    o.converte = true;
    o.moedaDestino = QStringLiteral("US$");
    o.dataCambio = QDate(2026, 3, 20);
    const std::vector<LinhaGrupoFatura> linhas = PopulaGrupo(db(), o, semContrato());
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].valorT, Currency(20));
    EXPECT_EQ(linhas[0].valor, Currency(20));
}

TEST_P(FaturaAgrupadaTest, TheContractNoteFollowsTheContractOfTheGroup)
{
    db().exec("INSERT INTO Rirod_Contratos (Numero, Descricao) VALUES ('K-9', 'Consultoria mensal')");
    OpcoesGrupoFatura o;
    o.fichas = {fichaGrupo("A", "K1")};
    // The resolver looks at the client alone and ignores its other two arguments, so the contract
    // found here is the client's.
    const auto padrao = [](const QString& cliente, const QString&, const QString&) {
        return cliente == QLatin1String("C1") ? QStringLiteral("K-9") : QString();
    };
    // The contract's description is appended to the remark after a heading, with bare carriage
    // returns as line breaks.
    EXPECT_EQ(PopulaGrupo(db(), o, padrao)[0].calcObs, qsAgrupada("Trabalho\r\rDescrição do contrato:\rConsultoria mensal"));
    // With folders selected by hand the resolver is no longer asked, and an empty filter means no
    // contract and no note, even for a client that has one.
    o.selecaoPastas = true; // the contract filter governs, and it is empty
    EXPECT_EQ(PopulaGrupo(db(), o, padrao)[0].calcObs, qsAgrupada("Trabalho"));
}

// There are two ways from an issued invoice to its time sheets: the number stored on the time
// sheet, or a link row from the receivable with that number.
TEST_P(FaturaAgrupadaTest, AnIssuedInvoiceFindsItsTimeSheetsByNumberOrByLink)
{
    const int marcada = fichaGrupo("A", "K1");
    const int ligada = fichaGrupo("B", "K1");
    db().exec("UPDATE Rirod_FichaT SET Status = 1, Fatura = 'F-10' WHERE Numero = :n", {{"n", marcada}});
    // This one carries a different invoice number on purpose, so that F-20 can reach it through
    // the link only.
    db().exec("UPDATE Rirod_FichaT SET Status = 1, Fatura = 'F-XX' WHERE Numero = :n", {{"n", ligada}});
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo) VALUES ('FAT', 'F-20', 'C1', 'R') "
                                "RETURNING Cpr_ident")
                        .toInt();
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (:c, :f, 'Ativo')",
              {{"c", cpr}, {"f", ligada}});
    EXPECT_EQ(FichasDaFaturaEmitida(db(), QStringLiteral("F-10")), QList<int>{marcada});
    EXPECT_EQ(FichasDaFaturaEmitida(db(), QStringLiteral("F-20")), QList<int>{ligada});
    // The optional client narrows the search. The time sheets belong to C1, so asking for C2 finds
    // none.
    EXPECT_TRUE(FichasDaFaturaEmitida(db(), QStringLiteral("F-10"), QStringLiteral("C2")).isEmpty());
    EXPECT_EQ(NomeOutroClienteGrupo(db(), QStringLiteral("C2")), qsAgrupada("Dois"));
    // A reprint starts from the invoice number: the options hold no time sheets, and the rows come
    // from those found through the link.
    const std::vector<LinhaGrupoFatura> linhas =
        PopulaGrupoReimpressao(db(), QStringLiteral("F-20"), QString(), OpcoesGrupoFatura{}, semContrato());
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].pasta, qsAgrupada("B"));
}

TEST_P(FaturaAgrupadaTest, LinkedFoldersWalkWithinEachAccount)
{
    // The last link leads from C back to A and closes a cycle; the walk must still end, with A as
    // the main folder.
    db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('A', 'B'), ('A', 'C'), ('B', 'D'), ('C', 'A')");
    OpcoesGrupoFatura o;
    for (const char* p : {"D", "C", "B", "A"}) o.fichas << fichaGrupo(p, "K1");
    // In K2 folder B appears without A, so it leads itself there although A is its principal in
    // K1. The time sheet without a folder gets the placeholder as both folder and main folder.
    o.fichas << fichaGrupo("B", "K2") << fichaGrupo(QVariant(), "K2");
    QStringList obtida;
    for (const LinhaGrupoFatura& l : PopulaPastasRelacionadas(db(), o, semContrato()))
        obtida << l.prConta + QLatin1Char('/') + l.principal + QLatin1Char('/') + l.pasta;
    EXPECT_EQ(obtida, (QStringList{qsAgrupada("K1/A/A"), qsAgrupada("K1/A/B"), qsAgrupada("K1/A/D"), qsAgrupada("K1/A/C"),
                                   qsAgrupada("K2/Não informada/Não informada"), qsAgrupada("K2/B/B")}));
}

TEST_P(FaturaAgrupadaTest, TheFullDescriptionJoinsTheCheckedParts)
{
    db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJ', 'Tribunal de Justiça')");
    db().exec("INSERT INTO Rirod_Varas (Codigo, Descricao) VALUES ('V1', '1ª Vara Cível')");
    // Of the two court assignments only the one marked as current may be printed: Campinas, not
    // Santos.
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Comarca, D_Tribunal, D_Vara) VALUES "
              "('A', 0, 'Santos', 'TJ', 'V1'), ('A', 1, 'Campinas', 'TJ', 'V1')");
    // Two objects are stored for the folder, but the description takes one.
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, DescricaoObj) VALUES ('A', 'Indenização'), ('A', 'Multa')");
    OpcoesGrupoFatura o;
    o.fichas = {fichaGrupo("A", "K1")};
    o.exibeOutraParte = o.exibeDistribuicao = o.exibeObjeto = true;
    EXPECT_EQ(PopulaPastasRelacionadas(db(), o, semContrato())[0].descricaoCompleta,
              qsAgrupada("Banco Sul, 200, Campinas, Tribunal de Justiça, 1ª Vara Cível, Indenização"));
    // Turning off the court assignment drops the process number 200 as well, so the two are
    // printed or left out together.
    o.exibeDistribuicao = false;
    EXPECT_EQ(PopulaPastasRelacionadas(db(), o, semContrato())[0].descricaoCompleta, qsAgrupada("Banco Sul, Indenização"));
}

LAVRIX_INSTANTIATE_DB_TEST(FaturaAgrupadaTest);

// Rows for the layout tests are built by hand, without a database. Only the grouping keys and the
// total vary; the hourly value stays at 100 and does not have to match the total, which the layout
// prints as given.
LinhaGrupoFatura linhaLayoutAgrupada(const char* conta, const char* principal, const char* pasta, double valorT)
{
    LinhaGrupoFatura l;
    l.cliente = qsAgrupada("C1");
    l.lkCliente = qsAgrupada("Cliente Um SA");
    l.advogado = qsAgrupada("Ana Lima");
    l.tipo = qsAgrupada("Audiência");
    l.data = QDate(2026, 3, 10);
    l.tempo = qsAgrupada("01:00");
    l.valor = Currency(100);
    l.valorT = Currency::fromDouble(valorT);
    l.descricao = qsAgrupada("Petição inicial");
    l.prConta = qsAgrupada(conta);
    l.principal = qsAgrupada(principal);
    l.pasta = qsAgrupada(pasta);
    l.descPasta = qsAgrupada("Ação de cobrança");
    l.outraParte = qsAgrupada("Banco Sul");
    l.obsPasta = qsAgrupada("Urgente");
    l.processo = qsAgrupada("0001234-55.2026.8.26.0100");
    l.identificador = qsAgrupada("REF-1");
    return l;
}

// Figures and texts shared by the layout tests. The three retention lists are read side by side,
// so a name, its rate and its amount must stand at the same position.
OpcoesFaturaAgrupada opcoesLayoutAgrupada()
{
    OpcoesFaturaAgrupada o;
    o.numero = qsAgrupada("F-77");
    o.clienteEncontrado = true;
    o.usarDatas = true;
    o.inicio = QDate(2026, 3, 1);
    o.fim = QDate(2026, 3, 31);
    o.empresa.nome = qsAgrupada("Souza Advogados");
    o.empresa.cnpj = qsAgrupada("12.345.678/0001-90");
    o.empresa.rodape = qsAgrupada("Av. Paulista, 1000");
    o.moeda = qsAgrupada("R$");
    o.figura.PercDesconto = Currency(10);
    // Parsed from text so that the cents are exact and do not pass through a floating point value.
    o.figura.TotalRetencao = *Currency::parse(u"61.50");
    o.retencoes.nomes = QStringList{qsAgrupada("IRRF")};
    o.retencoes.aliquotas = QStringList{qsAgrupada("1,50 %")};
    o.retencoes.valores = QStringList{qsAgrupada("R$ 15,00")};
    o.impressoEm = QDateTime(QDate(2026, 4, 1), QTime(9, 30));
    return o;
}

// True when one printed line holds the whole text. A text broken over two lines is not found, so
// the expected texts also check what stands together on a line.
bool temLinhaAgrupada(const QStringList& linhas, const QString& texto)
{
    return std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.contains(texto); });
}


// The sums behind the expected lines: 600 + 400 = 1000 for K1 and 250 for K2 give 1250. The 10
// percent discount is 125, leaving 1125. The retention of 61.50 is 5.47 percent of that, and 1125
// less 61.50 leaves 1063.50 net.
TEST(FaturaAgrupadaLayout, GroupsSubtotalsAndSummaryReadBack)
{
    const std::vector<LinhaGrupoFatura> linhas{linhaLayoutAgrupada("K1", "A", "A", 600), linhaLayoutAgrupada("K1", "A", "B", 400),
                                               linhaLayoutAgrupada("K2", "C", "C", 250)};
    const QStringList texto = imprimeFaturaAgrupada(linhas, opcoesLayoutAgrupada()).lines();
    for (const char* esperado :
         {"Souza Advogados", "Fatura de Honorários Advocatícios F-77", "CNPJ: 12.345.678/0001-90", "Cliente: Cliente Um SA",
          "Período: de 01/03/2026 até 31/03/2026", "Conta identificadora: K1", "Pasta: A", "Outra Parte: Banco Sul",
          "Advogado Tipo Data Valor Hora Total Descrição Nº Próprio Tempo",
          "Ana Lima Audiência 10/03/2026 100,00 600,00 Petição inicial REF-1 01:00", "Sub-total da pasta: A 600,00",
          "Sub-total da conta identificadora: K1 1.000,00", "Sub-total da conta identificadora: K2 250,00",
          "Valor total: 1.250,00", "Desconto: 10,0 % R$ 125,00", "Total retido: 5,47 % R$ 61,50", "IRRF 1,50 % R$ 15,00",
          "Valor líquido: R$ 1.063,50", "Av. Paulista, 1000"})
        EXPECT_TRUE(temLinhaAgrupada(texto, qsAgrupada(esperado))) << esperado << "\n" << texto.join('\n').toStdString();
    // The rows do carry a main folder, but this layout groups by account and folder and must not
    // print it.
    EXPECT_FALSE(temLinhaAgrupada(texto, qsAgrupada("Pasta principal")));

    OpcoesFaturaAgrupada semValores = opcoesLayoutAgrupada();
    // Hiding the values removes the totals and subtotals together with the value columns and their
    // headings. The profile set next prints the folder's remark, which has to stay visible.
    semValores.exibeValores = false;
    semValores.perfil = qsAgrupada("Norvik");
    const QStringList oculto = imprimeFaturaAgrupada(linhas, semValores).lines();
    for (const char* ausente : {"Sub-total", "Valor total:", "Valor líquido:", "Valor Hora", "600,00"})
        EXPECT_FALSE(temLinhaAgrupada(oculto, qsAgrupada(ausente))) << ausente;
    EXPECT_TRUE(temLinhaAgrupada(oculto, qsAgrupada("Observação: Urgente")));
}

// One case of the retention percentage. The discount is in percent, bruto is the gross amount, and
// either flag makes the gross the base in place of the discounted amount.
struct CasoPercentual {
    const char* perfil;
    bool sobreBruto, semDesconto;
    int desconto, bruto;
    const char* esperado;
};

// The retention is 100 throughout. A 20 percent discount on 1000 leaves 800, and 100 of 800 is
// 12.5 percent; with either flag set it is 100 of 1000, so 10. A full discount or a gross of zero
// leaves no base to divide by and gives 0,00. One profile prints no percentage at all.
TEST(FaturaAgrupadaLayout, TheRetentionPercentFollowsTheRetentionBase)
{
    const CasoPercentual casos[] = {
        {"", false, false, 20, 1000, "12,50 %"}, // 100 of 800
        {"", true, false, 20, 1000, "10,00 %"},
        {"", false, true, 20, 1000, "10,00 %"},
        {"", false, false, 100, 1000, "0,00 %"},
        {"", false, false, 0, 0, "0,00 %"},
        {"Ostrem", false, false, 0, 1000, ""},
    };
    for (const CasoPercentual& c : casos) {
        OpcoesFaturaAgrupada o;
        o.perfil = qsAgrupada(c.perfil);
        o.sobreBruto = c.sobreBruto;
        o.percRetSemDesc = c.semDesconto;
        o.figura.PercDesconto = Currency(c.desconto);
        o.figura.TotalRetencao = Currency(100);
        EXPECT_EQ(PercentualRetencaoAgrupada(o, Currency(c.bruto)), qsAgrupada(c.esperado)) << c.esperado;
    }
}

TEST(FaturaAgrupadaLayout, LongDescriptionsPrintWholeAndTheNoteFollowsTheClient)
{
    LinhaGrupoFatura longa = linhaLayoutAgrupada("K1", "A", "A", 100);
    // Long enough to need several lines in its column; the first and last words are the ones
    // looked for below.
    longa.descricao = qsAgrupada("Análise do contrato social, das atas de assembleia e dos acordos de acionistas enviados pelo "
                                 "cliente, com parecer sobre a cessão de quotas pedida pelo sócio minoritário");
    longa.calcObs = longa.descricao; // the profile prints the description with the contract's
    OpcoesFaturaAgrupada o = opcoesLayoutAgrupada();
    o.perfil = qsAgrupada("Zeph");
    const QStringList texto = imprimeFaturaAgrupada({longa}, o).lines();
    // Each printed line of the column is a line of its own.
    const auto fim = std::find_if(texto.begin(), texto.end(), [](const QString& l) { return l.contains(qsAgrupada("minoritário")); });
    ASSERT_NE(fim, texto.end()) << texto.join('\n').toStdString();
    // The line with the last word must not hold the first one. This shows that the text was
    // wrapped, and finding the last word shows that it was not cut.
    EXPECT_FALSE(fim->contains(qsAgrupada("Análise")));
    EXPECT_TRUE(temLinhaAgrupada(texto, qsAgrupada("OBS.: É dispensada a retenção")));
    // The note on retention is meant for companies. The same row printed for a natural person must
    // leave it out.
    longa.pessoaFisica = true;
    EXPECT_FALSE(temLinhaAgrupada(imprimeFaturaAgrupada({longa}, o).lines(), qsAgrupada("OBS.: É dispensada a retenção")));
}

// Here the main folder forms a block around its folders: A's own 600 and the 400 of B add up to
// 1000 for the block, while B keeps a subtotal of its own.
TEST(FaturaAgrupadaLayout, TheLinkedFolderInvoicePrintsMainFolderBlocksToPdf)
{
    const std::vector<LinhaGrupoFatura> linhas{linhaLayoutAgrupada("K1", "A", "A", 600), linhaLayoutAgrupada("K1", "A", "B", 400)};
    const report::Document doc = imprimeFaturaRelacionada(linhas, opcoesLayoutAgrupada());
    const QStringList texto = doc.lines();
    for (const char* esperado : {"Pasta principal: A", "Sub-total da pasta principal: A 1.000,00", "Sub-total da pasta: B 400,00"})
        EXPECT_TRUE(temLinhaAgrupada(texto, qsAgrupada(esperado))) << esperado << "\n" << texto.join('\n').toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("agrupada.pdf"));
    // The PDF is written from the same document whose lines were just checked, so a text lacking
    // below points to the PDF output and not to the layout.
    report::writePdf(doc, pdf);
    QProcess p;
    // The final dash sends the text to standard output, and "-layout" keeps the columns of a row
    // on one line.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Runs of spaces and line breaks become single spaces, since the column gaps in the extracted
    // text depend on the page positions.
    const QString lido = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* t : {"Cliente: Cliente Um SA", "F-77", "Valor total:", "1.000,00", "Valor líquido:"})
        EXPECT_TRUE(lido.contains(qsAgrupada(t))) << t << "\n" << lido.toStdString();
}

} // namespace
