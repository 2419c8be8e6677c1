// The contracts report: the texts of the listing's lines and parties, the
// contract conditions, the listing and the Corlan analytic report through
// the screen, with the payment map and the folder values corrected.
#include "support/screentest.h"

#include "case_utilities/data/relcontratodados.h"
#include "case_utilities/reports/relatoriocontratos.h"
#include "case_utilities/rules/relcontrato.h"
#include "case_utilities/screens/trelfrmcontrato.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "platform/report/page.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Decodes the accented literals from UTF-8, so the expected texts are compared as characters and
// not as bytes.
QString uRelCt(const char* t) { return QString::fromUtf8(t); }

// Calls the text functions directly with hand-made values. No database or screen is involved, so
// it is a plain TEST that runs once and not once per engine.
TEST(RelContratoTextos, TheListingAndAnalyticTexts)
{
    // The two numbers are the kind of term and its length; each case carries the listing's wording
    // and the analytic report's wording for the same pair.
    struct Caso {
        int vigTipo, vigPrazo;
        const char *listagem, *analitico;
    };
    // The kind picks the unit (1 days, 2 months, 3 years) and kind 0 has no term at all. A length
    // of zero is where the two texts part: for {2, 0} the listing drops the number and keeps the
    // bare unit "Mes(es)", while the analytic report prints "0 meses".
    const Caso casos[] = {{0, 0, "Indeterminado", "Indeterminado"}, {2, 0, "Mes(es)", "0 meses"},
                          {2, 12, "12 Mes(es)", "12 meses"},      {1, 30, "30 Dia(s)", "30 dias"},
                          {3, 2, "2 Ano(s)", "2 anos"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(TextoPrazoListagem(c.vigTipo, c.vigPrazo), uRelCt(c.listagem)) << c.vigTipo << "/" << c.vigPrazo;
        EXPECT_EQ(TextoPrazoAnalitico(c.vigTipo, c.vigPrazo), uRelCt(c.analitico)) << c.vigTipo << "/" << c.vigPrazo;
    }
    // The listing and the analytic report word the renewal codes differently: code 2 is
    // "Negociada" here and "Negociável" below, and code 0 differs in its capital letter. One
    // function cannot replace the other. Comparing whole lists shows the three texts together when
    // one fails.
    EXPECT_EQ((QStringList{TextoRenovacaoListagem(0), TextoRenovacaoListagem(1), TextoRenovacaoListagem(2)}),
              (QStringList{uRelCt("Não Renovável"), uRelCt("Automática"), uRelCt("Negociada")}));
    EXPECT_EQ((QStringList{TextoRenovacaoAnalitico(0), TextoRenovacaoAnalitico(1), TextoRenovacaoAnalitico(2)}),
              (QStringList{uRelCt("Não renovável"), uRelCt("Automática"), uRelCt("Negociável")}));
    EXPECT_EQ(TextoStatusContrato(4), QStringLiteral("Rescindido"));
    EXPECT_EQ(TextoStatusCprContrato(7), uRelCt("Aguardando Câmbio"));

    // The parties: none; two of the first kind and none of the second.
    EXPECT_EQ(MontaPartesContrato({}, "Contratante", "Contratada"), (QPair<QString, QString>{}));
    // Both people are on side 1. Each side's text is its heading in parentheses, one "name;" line
    // per party and a last line of five spaces. Side 2 has nobody but still gets its heading,
    // because the contract has parties; only a wholly empty list gives two empty texts, as checked
    // above.
    const auto [p1, p2] = MontaPartesContrato({{"Ana", 1}, {"Bia", 1}}, "Contratante", "Contratada");
    EXPECT_EQ(p1, QStringLiteral("( Contratante )\nAna;\nBia;\n     "));
    EXPECT_EQ(p2, QStringLiteral("( Contratada )\n     "));

    // Both names are filled in, so the result depends on tipoCli alone and a wrong choice cannot
    // pass by finding the other field empty.
    LinhaRelContrato l;
    l.clienteExt = "Cliente SA";
    l.fornecExt = "Fornecedor SA";
    l.tipoCli = "Fornecedor";
    EXPECT_EQ(OutraParteListagem(l), QStringLiteral("Fornecedor SA"));
    l.tipoCli = "Cliente";
    EXPECT_EQ(OutraParteListagem(l), QStringLiteral("Cliente SA"));
}

TEST(RelContratoTextos, TheCorrectionIsAskedOncePerIndexDateAndValue)
{
    // One folder, one object and one movement, tied together by the folder code "P1". The index
    // and the starting date are set on the folder alone.
    RelAnalitico r;
    PastaAnalitica p;
    p.codigo = "P1";
    p.indice = "IGPM";
    p.dtCad = QDate(2026, 1, 1);
    // The raw amount carries four decimal places, so 1000'0000 is 1000.0000 and 50'0000 is
    // 50.0000.
    p.valorCausa = Currency::fromRaw(1000'0000);
    // Equal on purpose to valorCausa and to the object's value: three fields share one index, date
    // and amount, and must cost a single request.
    p.valorPCausa = Currency::fromRaw(1000'0000);
    r.pastas << p;
    r.objetos << ObjetoAnalitico{"P1", "Obj", "", "", Currency::fromRaw(1000'0000)};
    r.movimentos << MovimentoAnalitico{"P1", "", "", "", "", 1, Currency::fromRaw(50'0000)};
    int chamadas = 0;
    // The correction is passed in as a function, so no index table is needed. This one counts its
    // calls and doubles the value. Its checks hold in every call, which proves that the object and
    // the movement are corrected with the index and registration date of their folder.
    CorrigeValoresAnalitico(r, QDate(2026, 6, 1), [&](const QString& i, const QDate& o, const QDate& d, Currency v) {
        ++chamadas;
        EXPECT_EQ(i, QStringLiteral("IGPM"));
        EXPECT_EQ(o, QDate(2026, 1, 1));
        EXPECT_EQ(d, QDate(2026, 6, 1));
        return v * 2;
    });
    // The zero comes from amounts left unset: it is requested like any other value, and also just
    // once.
    EXPECT_EQ(chamadas, 3); // 1000, 50 and 0
    // The results are written back into the same report. The cached answer must reach each field
    // that shares it, so the folder's 1000 and the object's 1000 both become 2000, and the
    // movement's 50 becomes 100.
    EXPECT_EQ(r.pastas[0].valorCausa.raw(), 2000'0000);
    EXPECT_EQ(r.objetos[0].valor.raw(), 2000'0000);
    EXPECT_EQ(r.movimentos[0].valor.raw(), 100'0000);
}

// Gives each test three contracts that differ in client kind, status, term and signature date, so
// that a single condition separates them. The tests count on this exact set; a fourth contract
// would change the expected lists and totals.
class RelContratoTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Returning from the base SetUp does not end this one. Without this check, the inserts
        // below would run with no usable database after a skip or a failure.
        if (IsSkipped() || HasFatalFailure()) return;
        // None of the rows inserted below names a unit.
        core::session().allUnits = true;
        // The screen saves this option when it is used, so a value left by an earlier run would
        // open the next screen with the box already ticked. The listing test expects it unticked
        // at first.
        core::GravaConfigLocal("RelListagemContrato", "ApresentaParte1Parte2", "0");
        // Nome and Razao differ on purpose: the parties' text shows Nome ("Ana Souza"), while the
        // other party of a line shows Razao ("Fornecedora SA"), so a mix-up of the two columns is
        // noticed.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
                  "('C1', 'Ana Souza', 'Ana Ltda', 'C', 'Ativo'), ('C2', 'Bia Lima', 'Bia ME', 'C', 'Ativo'), "
                  "('F1', 'Fornec', 'Fornecedora SA', 'F', 'Ativo')");
        db().exec("INSERT INTO Rirod_Contratos_Tipo (codigo, descricao) VALUES ('1', 'Contratante'), ('2', 'Contratada')");
        // K1 has a full term of 12 months, K2 belongs to a supplier and has a term of zero, and
        // K%3 has no signature date. The percent sign in the last number is there to test the
        // prefix search.
        contrato("K1", "C1", "Cliente", 1, QDate(2026, 3, 10), 2, 12, 1);
        contrato("K2", "F1", "Fornecedor", 2, QDate(2026, 5, 1), 2, 0, 2);
        contrato("K%3", "C2", "Cliente", 0, QDate(), 0, 0, 0);
        // The ids are read back by code and not assumed, since the contract row refers to its two
        // kinds of party by id.
        const int t1 = scalar("SELECT id FROM Rirod_Contratos_Tipo WHERE codigo = '1'").toInt();
        const int t2 = scalar("SELECT id FROM Rirod_Contratos_Tipo WHERE codigo = '2'").toInt();
        db().exec("UPDATE Rirod_Contratos SET contrato_parte_1 = :a, contrato_parte_2 = :b WHERE Numero = 'K1'",
                  {{"a", t1}, {"b", t2}});
        // Both parties go to side 1, leaving side 2 of K1 with a heading and no names. The other
        // two contracts get no party rows.
        db().exec("INSERT INTO Rirod_Contratos_Partes (codigo_contrato, codigo_clifor, parte) VALUES "
                  "('K1', 'C1', 1), ('K1', 'C2', 1)");
    }
    void TearDown() override
    {
        // The report hook is global and the tests' lambdas hold references to their local lists.
        // It must be removed before the next test, or a later report would write to lists that no
        // longer exist. The installation name is global too, and only one test changes it.
        ui_common::setExibeRelatorio({});
        core::datamGer().setInstalacao(QString());
        ScreenTest::TearDown();
    }
    // Inserts one contract with a fixed start date, currency and a description built from the
    // number. An invalid signature date is stored as NULL, which is how K%3 stays out of date
    // searches.
    void contrato(const char* num, const char* cli, const char* tipoCli, int status, const QDate& assinatura, int vigTipo,
                  int vigPrazo, int renTipo)
    {
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Tipo_Cli, Status, Dt_Inicio, Dt_Assinatura, Vig_Tipo, "
                  "Vig_Prazo, Ren_Tipo, Descricao, Moeda) VALUES (:n, :c, :t, :s, :i, :a, :vt, :vp, :r, :d, 'R$')",
                  {{"n", num}, {"c", cli}, {"t", tipoCli}, {"s", status}, {"i", QDate(2026, 1, 1)},
                   {"a", assinatura.isValid() ? QVariant(assinatura) : QVariant()}, {"vt", vigTipo}, {"vp", vigPrazo},
                   {"r", renTipo}, {"d", QString("Contrato ") + num}});
    }
    // Keeps the order of the lines, so comparing the result checks the sorting as well as the
    // selection.
    static QStringList numeros(const QList<LinhaRelContrato>& l)
    {
        QStringList r;
        for (const LinhaRelContrato& x : l) r << x.numero;
        return r;
    }
};

// Runs the query directly, without the screen, against the fixture's three contracts.
TEST_P(RelContratoTest, TheConditionsOfTheListing)
{
    struct Caso {
        const char* nome;
        // Changes only the fields its case is about; the others keep the filter's defaults.
        std::function<void(FiltroRelContrato&)> ajusta;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"empty client field with Todos", [](FiltroRelContrato&) {}, {"K%3", "K1", "K2"}},
        {"suppliers", [](FiltroRelContrato& f) { f.contratoCom = 2; }, {"K2"}},
        {"clients", [](FiltroRelContrato& f) { f.contratoCom = 1; }, {"K%3", "K1"}},
        {"signature range", [](FiltroRelContrato& f) {
             // The last day of the range is K1's own signature date, 10 March, so the case also
             // proves that the upper bound is included. K2, signed on 1 May, falls outside, and
             // K%3 has no date to compare.
             f.usarDatas = true;
             f.campoData = DataRelContrato::Assinatura;
             f.dataI = QDate(2026, 3, 1);
             f.dataF = QDate(2026, 3, 10);
         }, {"K1"}},
        {"number prefix taken literally", [](FiltroRelContrato& f) { f.numero = "K%"; }, {"K%3"}},
        {"client prefix", [](FiltroRelContrato& f) { f.clifor = "C"; }, {"K%3", "K1"}},
        {"status", [](FiltroRelContrato& f) { f.status = 2; }, {"K2"}},
    };
    // In the prefix case, "K%" used as a raw pattern would match all three numbers; only K%3 may
    // come back. The expected lists follow the number order of ordem 0, where K%3 comes before K1.
    for (const Caso& c : casos) {
        // A new filter for each case, so that no condition carries over into the next one.
        FiltroRelContrato f;
        f.ordem = 0;
        c.ajusta(f);
        EXPECT_EQ(numeros(LeListagemContratos(db(), f)), c.esperados) << c.nome;
    }
    FiltroRelContrato f;
    f.ordem = 1; // client name: Ana, Bia, Fornecedora
    const QList<LinhaRelContrato> l = LeListagemContratos(db(), f);
    EXPECT_EQ(numeros(l), (QStringList{"K1", "K%3", "K2"}));
    // The headings come from the descriptions of the two kinds stored on K1, and the names from
    // its party rows. K%3, at index 1, has no party rows, so both of its texts must be empty, with
    // no heading left standing.
    EXPECT_EQ(l[0].clientesParte1, QStringLiteral("( Contratante )\nAna Souza;\nBia Lima;\n     "));
    EXPECT_EQ(l[0].fornecedoresParte2, QStringLiteral("( Contratada )\n     "));
    EXPECT_TRUE(l[1].clientesParte1.isEmpty() && l[1].fornecedoresParte2.isEmpty());
    EXPECT_EQ(OutraParteListagem(l[2]), QStringLiteral("Fornecedora SA"));
    f.ordem = 7; // the blank entry: no order
    // Only the count is checked here, since without a sort the database may return the lines in
    // any order.
    EXPECT_EQ(LeListagemContratos(db(), f).size(), 3);
}

// No installation name is set, so the screen opens in its plain form: the analytic and correction
// boxes are hidden and the parties box is offered.
TEST_P(RelContratoTest, TheListingOutsideCorlanWithItsParties)
{
    QStringList titulos, textos;
    // Receives each report in place of a preview and turns it into plain text, one printed line
    // per row. The checks below can then search for neighbouring columns as one string.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        textos << r.prepare().lines().join('\n');
    });
    auto* t = show(new TRelFrmContrato);
    EXPECT_FALSE(find<QCheckBox>(t, "chbAnalitico")->isVisible());
    EXPECT_FALSE(find<QCheckBox>(t, "chbCorrecao")->isVisible());
    EXPECT_EQ(find<QComboBox>(t, "indiceB")->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>(t, "ComboBox1")->currentText(), QStringLiteral("Todos"));
    auto* partes = find<QCheckBox>(t, "Chq_Apresentar_Partes");
    ASSERT_TRUE(partes->isVisible());
    // Follows the "0" that SetUp stored.
    EXPECT_FALSE(partes->isChecked());
    partes->setChecked(true);
    ASSERT_TRUE(click(t, "BitBtn4"));
    ASSERT_EQ(titulos, QStringList{uRelCt("RELATÓRIO DE CONTRATOS")});
    const QString& x = textos[0];
    EXPECT_TRUE(x.contains("Listagem de Contratos")) << x.toStdString();
    EXPECT_TRUE(x.contains("Parte 1")) << x.toStdString();
    EXPECT_TRUE(x.contains("( Contratante )")) << x.toStdString();
    EXPECT_TRUE(x.contains("Bia Lima;")) << x.toStdString();
    // Three columns of K1 in a row: its term (2, 12), its renewal 1 and its status 1.
    EXPECT_TRUE(x.contains(uRelCt("12 Mes(es) Automática Em Vigencia"))) << x.toStdString();
    EXPECT_TRUE(x.contains("K2 Fornecedora SA Fornecedor")) << x.toStdString();
    EXPECT_TRUE(x.contains("Total de contratos: 3")) << x.toStdString();
    // A ticked box is stored as "-1", not "1"; code that reads this setting must accept that form.
    EXPECT_EQ(core::LeConfigLocal("RelListagemContrato", "ApresentaParte1Parte2"), QStringLiteral("-1"));
    // Without parties, and an invalid date range stops the preview.
    partes->setChecked(false);
    // No contract number starts with ZZ. An empty result still produces a report, with a total of
    // 0, and does not stop with a message.
    find<QLineEdit>(t, "proc")->setText("ZZ");
    ASSERT_TRUE(click(t, "BitBtn4"));
    ASSERT_EQ(textos.size(), 2);
    EXPECT_FALSE(textos[1].contains("Parte 1"));
    EXPECT_TRUE(textos[1].contains("Total de contratos: 0")) << textos[1].toStdString();
    // The date condition is switched on while the date fields are still untouched. The click
    // works, but no third report arrives and one message is shown. It is the only message of the
    // whole test, so the empty listing above raised none.
    find<QCheckBox>(t, "udata")->setChecked(true);
    ASSERT_TRUE(click(t, "BitBtn4"));
    EXPECT_EQ(textos.size(), 2);
    EXPECT_EQ(prompts.records().size(), 1);
}

TEST_P(RelContratoTest, TheCorlanAnalyticReportWithItsPaymentMapAndCorrection)
{
    // Must come before the screen is created, because the boxes checked below already reflect it
    // when the window opens.
    core::datamGer().setInstalacao("Corlan");
    // The folder belongs to K1 and has an index, a registration date and a value of 1000: what the
    // correction starts from.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Dt_Cad, Moeda_Correcao, "
              "ValorCausa, Comarca) VALUES ('C1-0001', 'C1', '0001', 'C1', 'K1', :d, 'IGPM', 1000, 'Campinas')",
              {{"d", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}});
    // The index stands at 100 on the folder's registration date and at 110 later, which makes the
    // factor 1.1.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IGPM', 100), (:b, 'IGPM', 110)",
              {{"a", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}, {"b", QDateTime(QDate(2026, 6, 1), QTime(0, 0))}});
    // Only the process number and the current mark are filled in, so the remaining columns of the
    // printed row show their "not informed" texts.
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual) VALUES ('C1-0001', '0001234-55', 1)");
    // Adds a receivable of K1. The status and the paid amount are given separately and are not
    // worked out from payments, so each call has to keep them in agreement with the baixa calls
    // that follow.
    const auto receber = [&](const char* num, int status, double valor, double pago, const QDate& venc) {
        db().exec("INSERT INTO Rirod_ContaPR (Tipo, Cliente, Numdoc, Tipodoc, Dt_Vencim, Valor, Valor_pg, Status, Moeda, "
                  "Contrato) VALUES ('R', 'C1', :n, 'FAT', :v, :val, :pg, :s, 'R$', 'K1')",
                  {{"n", num}, {"v", QDateTime(venc, QTime(0, 0))}, {"val", valor}, {"pg", pago}, {"s", status}});
    };
    // Adds one payment, tied to its receivable by document kind and number. The number is used
    // both for the payment and for the document it settles, hence the repeated :n.
    const auto baixa = [&](const char* num, double valor, const QDate& dia) {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                  "Dt_baixa, Portador) VALUES ('FAT', :n, 'C1', 'R', 'FAT', :n, '1.01', :v, '1', :d, 'CX')",
                  {{"n", num}, {"v", valor}, {"d", QDateTime(dia, QTime(0, 0))}});
    };
    // Three situations for the payment map: R1 settled in two payments (100 + 200 = 300), R2
    // settled in one payment of 400, and R3 with status 7 and nothing paid.
    receber("R1", 4, 300, 300, QDate(2026, 2, 1));
    baixa("R1", 100, QDate(2026, 2, 2));
    baixa("R1", 200, QDate(2026, 2, 3));
    receber("R2", 4, 400, 400, QDate(2026, 3, 1));
    baixa("R2", 400, QDate(2026, 3, 5));
    receber("R3", 7, 500, 0, QDate(2026, 4, 1));

    QStringList titulos, textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        textos << r.prepare().lines().join('\n');
    });
    auto* t = show(new TRelFrmContrato);
    // Shown on the screen of the Xvfb run that asks for a picture.
    if (const QByteArray foto = qgetenv("LAVRIX_FOTO_CONTRATOS"); !foto.isEmpty()) t->grab().save(QString::fromLocal8Bit(foto));
    // An assertion, since the rest of the test reads the analytic report and would mean nothing
    // with the box unticked.
    ASSERT_TRUE(find<QCheckBox>(t, "chbAnalitico")->isChecked());
    EXPECT_TRUE(find<QCheckBox>(t, "chbCorrecao")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(t, "Chq_Apresentar_Partes")->isVisible());
    // Narrows the report to K1, the contract that has the folder and the receivables.
    find<QLineEdit>(t, "proc")->setText("K1");
    ASSERT_TRUE(click(t, "BitBtn4"));
    ASSERT_EQ(textos.size(), 1);
    const QString& x = textos[0];
    EXPECT_TRUE(x.contains(uRelCt("Período não informado"))) << x.toStdString();
    EXPECT_TRUE(x.contains(uRelCt("Prazo de vigência: 12 meses"))) << x.toStdString();
    EXPECT_TRUE(x.contains("Dados da Pasta/Processo DNPM - Contrato: K1")) << x.toStdString();
    EXPECT_TRUE(x.contains(uRelCt("Distribuições"))) << x.toStdString();
    // The closing X is the mark of the current distribution, from D_Atual = 1.
    EXPECT_TRUE(x.contains(uRelCt("0001234-55 Não informada Não informado Não informado Não informada N.I. X")))
        << x.toStdString();
    // 1000 × 110 / 100.
    EXPECT_TRUE(x.contains(uRelCt("Valor da Causa: 1.100,00"))) << x.toStdString();
    EXPECT_TRUE(x.contains("Mapa de Pagamentos")) << x.toStdString();
    // R1, paid in two parts, goes straight from its value to its due date. R2 below, with its
    // single payment, shows the paid amount and the payment date on the same row as the value and
    // the due date.
    EXPECT_TRUE(x.contains(uRelCt("Baixado Não Informada 300,00 01/02/2026"))) << x.toStdString();
    EXPECT_TRUE(x.contains(uRelCt("Baixado Não Informada 400,00 400,00 01/03/2026 05/03/2026"))) << x.toStdString();
    EXPECT_TRUE(x.contains(uRelCt("Aguardando Câmbio Não Informada 500,00 01/04/2026"))) << x.toStdString();
    // Unticked: the stored values.
    find<QCheckBox>(t, "chbCorrecao")->setChecked(false);
    ASSERT_TRUE(click(t, "BitBtn4"));
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].contains(uRelCt("Valor da Causa: 1.000,00"))) << textos[1].toStdString();
    // Unticking the analytic report gives the listing and its parties option.
    find<QCheckBox>(t, "chbAnalitico")->setChecked(false);
    // The boxes react at once: the parties option appears as soon as the analytic box is unticked,
    // before a new report is asked for.
    EXPECT_TRUE(find<QCheckBox>(t, "Chq_Apresentar_Partes")->isVisible());
    ASSERT_TRUE(click(t, "BitBtn4"));
    // Three clicks on the same window gave three reports; the last one carries the listing's title
    // although the installation is still Corlan.
    ASSERT_EQ(titulos.size(), 3);
    EXPECT_EQ(titulos[2], uRelCt("RELATÓRIO DE CONTRATOS"));
}

// Runs each TEST_P of the fixture against the configured database engines.
LAVRIX_INSTANTIATE_DB_TEST(RelContratoTest);

} // namespace
} // namespace lavrix::test
