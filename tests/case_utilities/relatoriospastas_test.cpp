// The three folder reports: the follow-up sheet per folder (filters,
// relations, contract texts, the Faldor layout), the movements report
// (movement codes, instance numbers, authorisation, grouping) and the
// identifier-accounts report (its query and its totals), with their screens.
#include "support/screentest.h"

#include "case_utilities/data/relatoriospastasdados.h"
#include "case_utilities/reports/relatoriospastas.h"
#include "case_utilities/rules/relatoriospastas.h"
#include "case_utilities/screens/tform_acompanhamento.h"
#include "case_utilities/screens/tform_relcasos.h"
#include "case_utilities/screens/trel_mov.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/report/page.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// The year is fixed at 2026 and the time at midnight, so a seeded date can equal a filter bound
// exactly. diaRel(1, 10) is 10/01/2026 00:00, which the inclusive range cases rely on.
QDateTime diaRel(int mes, int dia) { return QDateTime(QDate(2026, mes, dia), QTime(0, 0)); }

// Base fixture for the three suites. It seeds clients and lawyers and leaves the folders to each
// test, because the reports need different ones.
class RelatoriosPastasTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be checked again here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().allUnits = true;
        // C1 and C2 share financial group 1, while C1 and C3 share development 7. Nome and Razao
        // differ in each row so that a test can tell which of the two a report prints.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Endereco, Bairro, Cidade, Cep, UF, "
                  "codigo_grupofinanceiro, codigo_empreendimento) VALUES "
                  "('C1', 'Ana', 'Ana Ltda', 'C', 'Ativo', 'Rua A 1', 'Centro', 'Recife', '50000-000', 'PE', 1, 7), "
                  "('C2', 'Bia', 'Bia ME', 'C', 'Ativo', 'Rua B', 'Boa Vista', 'Olinda', '53000-000', 'PE', 1, 8), "
                  "('C3', 'Caio', 'Caio SA', 'C', 'Ativo', '', '', '', '', '', 2, 7)");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao) VALUES ('A1', 'Alice', 'Dra. Alice'), "
                  "('A2', 'Bruno', 'Dr. Bruno')");
    }
    void TearDown() override
    {
        // The handlers that tests install capture their local string lists by reference. Clearing
        // the handler here keeps a later report from writing into lists that no longer exist. The
        // installation name also outlives a test, so it is reset as well.
        ui_common::setExibeRelatorio({});
        core::datamGer().setInstalacao(QString());
        ScreenTest::TearDown();
    }
    // One code fills Codigo_Comp, Codigo and Numero, so a test can look for the same text
    // whichever column a report prints. Without a contract the column is stored as NULL, not as an
    // empty string.
    void pasta(const char* codigo, const char* cliente, const char* contrato = nullptr, double valor = 0, double valorP = 0,
               const char* setor = "01.01")
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, ValorCausa, ValorPCausa, Setor, "
                  "StatusPrc) VALUES (:c, :c, :c, :cli, :k, :v, :vp, :s, 'Ativo')",
                  {{"c", codigo}, {"cli", cliente}, {"k", contrato ? QVariant(contrato) : QVariant()}, {"v", valor},
                   {"vp", valorP}, {"s", setor}});
    }
    // The follow-up's firm: P1 with a contract (in force since January),
    // P2 without one, P3 and P4 linked to P1, P5 of another client.
    void firmaAcompanhamento()
    {
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Responsavel, Contato, Status, Dt_Inicio, Dt_Fim) "
                  "VALUES ('K1', 'C1', 'A1', 'Sr. Gomes', 1, :i, :f)",
                  {{"i", diaRel(1, 10)}, {"f", diaRel(12, 31)}});
        // P1 carries both values, 100 and 250, and the sheet is expected to show the 250. P3 has
        // just the fixed 80, and P2 and P4 have neither, so the three value labels are all
        // covered.
        pasta("P1", "C1", "K1", 100, 250);
        pasta("P2", "C1");
        pasta("P3", "C1", nullptr, 80);
        pasta("P4", "C1");
        // P5 differs from the others in client and sector. "2.0" occurs inside "02.01" but not
        // inside "01.01", so the sector case finds P5 alone.
        pasta("P5", "C2", nullptr, 0, 0, "02.01");
        // P4 is linked before P3 on purpose: the expected order P3, P4 then comes from sorting and
        // not from insertion. PX has no folder row, so P2 must still be listed as its own
        // principal.
        db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('P1', 'P4'), ('P1', 'P3'), ('PX', 'P2')");
        // P3 gets another unit, P2 gets U1 and the rest stay blank, so filtering by U1 drops P3
        // alone. The CASE for PRConta has no ELSE and leaves NULL outside P1. StatusPrc replaces
        // the 'Ativo' that pasta() wrote.
        db().exec("UPDATE Rirod_Pastas SET Unidade = CASE Codigo_Comp WHEN 'P2' THEN 'U1' WHEN 'P3' THEN 'U2' ELSE '' END, "
                  "PRConta = CASE WHEN Codigo_Comp = 'P1' THEN 'CT1' END, "
                  "ADV_OUTRAPARTE = CASE WHEN Codigo_Comp = 'P4' THEN 'Dr. Xavier 100%' ELSE 'Dr. Xavier' END, "
                  "StatusPrc = CASE WHEN Codigo_Comp = 'P5' THEN 'Encerrado' ELSE 'Ativo' END");
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('O1', 'Horas extras')");
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, DescricaoObj) VALUES ('P1', 'O1', 'Desde 2020')");
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Comarca, D_UF) VALUES ('P1', 'Recife', 'PE')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('01', 'Audiência')");
        // Code ZZ has no row in Rirod_CodMov. The sheet test expects the movement that uses it to
        // be left out.
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) VALUES ('P1', :d, '01', 'Audiência marcada'), "
                  "('P1', :d, 'ZZ', 'Sem código')",
                  {{"d", diaRel(3, 5)}});
    }
    // numeroContrato holds the folder code, such as P1, and not the contract number K1. The list
    // therefore serves both to check rows and their order and as the keys for
    // LeListasAcompanhamento.
    static QStringList codigos(const QList<LinhaAcompanhamento>& l)
    {
        QStringList r;
        for (const LinhaAcompanhamento& x : l) r << x.numeroContrato;
        return r;
    }
    // Lays the report out and joins its printed lines, so an expected text has to sit within one
    // line unless it contains a line break itself.
    QString texto(report::BandedReport& r) { return r.prepare().lines().join('\n'); }
};

// Runs each filter on its own against the same five folders, then the relations mode, which
// changes both the order of the rows and which filters count.
TEST_P(RelatoriosPastasTest, TheFollowUpFiltersAndTheFolderRelations)
{
    firmaAcompanhamento();
    struct Caso {
        const char* nome;
        std::function<void(FiltroAcompanhamento&)> ajusta;
        QStringList esperado;
    };
    // The expected lists are compared in order, so each case checks the sorting as well as the
    // selection. The group-alone case returns all five folders because C3, the one client in group
    // 2, has none.
    const Caso casos[] = {
        {"no filter", [](FiltroAcompanhamento&) {}, {"P1", "P2", "P3", "P4", "P5"}},
        {"client prefix", [](FiltroAcompanhamento& f) { f.cliente = "C1"; }, {"P1", "P2", "P3", "P4"}},
        {"sector contained, a % taken literally", [](FiltroAcompanhamento& f) { f.setor = "2.0"; }, {"P5"}},
        {"a typed % matches nothing", [](FiltroAcompanhamento& f) { f.setor = "%"; }, {}},
        {"unit prefix or no unit", [](FiltroAcompanhamento& f) { f.unidade = "U1"; }, {"P1", "P2", "P4", "P5"}},
        {"account", [](FiltroAcompanhamento& f) { f.conta = "CT1"; }, {"P1"}},
        {"other party's lawyer containing a literal %", [](FiltroAcompanhamento& f) { f.advOutraParte = "100%"; }, {"P4"}},
        {"status", [](FiltroAcompanhamento& f) { f.statusPrc = "Encerrado"; }, {"P5"}},
        {"folder", [](FiltroAcompanhamento& f) { f.pasta = "P3"; }, {"P3"}},
        {"financial group alone", [](FiltroAcompanhamento& f) { f.grupoFinanceiro = 1; }, {"P1", "P2", "P3", "P4", "P5"}},
        {"development alone", [](FiltroAcompanhamento& f) { f.empreendimento = 8; }, {"P5"}},
        {"both together", [](FiltroAcompanhamento& f) { f.grupoFinanceiro = 1; f.empreendimento = 7; }, {"P1", "P2", "P3", "P4"}},
        {"contract start in range",
         [](FiltroAcompanhamento& f) {
             // K1 starts on 10/01/2026, the same day as the upper bound, so this case fails if the
             // end of the range is exclusive. Folders without a contract have no start date and
             // drop out.
             f.dataUse = DataAcompanhamento::InicioContrato;
             f.dataI = QDate(2026, 1, 1);
             f.dataF = QDate(2026, 1, 10);
         },
         {"P1"}},
        {"contract end out of range",
         [](FiltroAcompanhamento& f) {
             // The range ends on 30/12/2026, one day before K1 ends, so even P1 is excluded and
             // the list is empty.
             f.dataUse = DataAcompanhamento::FimContrato;
             f.dataI = QDate(2026, 1, 1);
             f.dataF = QDate(2026, 12, 30);
         },
         {}},
    };
    for (const Caso& c : casos) {
        // A new filter for each case keeps one case's settings out of the next. EXPECT lets the
        // remaining cases run after a failure, and the name tells which one failed.
        FiltroAcompanhamento f;
        c.ajusta(f);
        EXPECT_EQ(codigos(LeAcompanhamento(db(), f)), c.esperado) << c.nome;
    }
    // With relations each principal is followed by its linked folders (a
    // link to a missing principal is ignored) and the dates do not apply.
    FiltroAcompanhamento f;
    f.relacionamento = true;
    f.cliente = "C1";
    // No contract ends in these two days of 2020. Applied, the range would empty the list, so
    // getting rows back proves that it is ignored in relations mode.
    f.dataUse = DataAcompanhamento::FimContrato;
    f.dataI = QDate(2020, 1, 1);
    f.dataF = QDate(2020, 1, 2);
    const QList<LinhaAcompanhamento> l = LeAcompanhamento(db(), f);
    // P3 and P4 appear once, under P1, and not again as principals of their own. P2 comes last
    // although its code sorts before P3, because a principal's linked folders stay next to it.
    EXPECT_EQ(codigos(l), (QStringList{"P1", "P3", "P4", "P2"}));
    // codigoM names the principal that a row belongs to. P3 carries P1 there and has o = 1, while
    // P2, a principal, carries its own code.
    EXPECT_EQ(l[1].codigoM, "P1");
    EXPECT_EQ(l[1].o, 1);
    EXPECT_EQ(l[3].codigoM, "P2");
}

// Prints the same four folders twice, first with no profile and then as Faldor, and checks the
// text of both.
TEST_P(RelatoriosPastasTest, TheFollowUpSheetPrintsTheContractAndItsLists)
{
    firmaAcompanhamento();
    FiltroAcompanhamento f;
    f.cliente = "C1";
    const QList<LinhaAcompanhamento> l = LeAcompanhamento(db(), f);
    // The checks below index into the list, so a wrong size has to stop the test here. Without
    // relations the order is P1, P2, P3, P4.
    ASSERT_EQ(l.size(), 4);
    // P1 has 100 and 250 stored: the estimated value wins over the fixed one. P3 at l[2] has just
    // the 80 and is labelled as fixed.
    EXPECT_EQ(ValorDoAcompanhamento(l[0]).rotulo, "Valor Estimado");
    EXPECT_EQ(ValorDoAcompanhamento(l[0]).valor, Currency(250));
    EXPECT_EQ(ValorDoAcompanhamento(l[2]).rotulo, "Valor Fixo");
    // Objects, courts and movements are read in one go for all the folder codes and handed to the
    // report beside the rows, so the codes must come from the same list that is printed.
    const ListasAcompanhamento listas = LeListasAcompanhamento(db(), codigos(l));
    CabecalhoRelPastas c;
    c.empresa = "Firma Teste";
    c.endereco = "Rua da Firma, 10";
    auto r = RelAcompanhamento(c, l, listas);
    const QString t = texto(*r);
    EXPECT_TRUE(t.contains("Listagem de Acompanhamento de Contratos")) << t.toStdString();
    EXPECT_TRUE(t.contains("No. do contrato P1")) << t.toStdString();
    // The client is printed by its Razao, while the administrator, taken from the contract's
    // Responsavel A1, is printed by its Nome.
    EXPECT_TRUE(t.contains("Contratada Ana Ltda")) << t.toStdString();
    EXPECT_TRUE(t.contains("Administrador Alice")) << t.toStdString();
    EXPECT_TRUE(t.contains("Contato Sr. Gomes")) << t.toStdString();
    EXPECT_TRUE(t.contains("Sede Rua A 1, B.Centro - Recife,50000-000 / PE")) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Início 10/01/2026 Fim : 31/12/2026"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Valor Estimado 250,00 Situação Em Vigência"))) << t.toStdString();
    // P2 without contract: no end, no status.
    EXPECT_TRUE(t.contains("Fim : Indeterminado")) << t.toStdString();
    // Four folders are printed but P1 alone has a contract, so the status label may occur just
    // once.
    EXPECT_EQ(t.count(QString::fromUtf8("Situação")), 1) << t.toStdString();
    EXPECT_TRUE(t.contains("Valor Variavel 0,00")) << t.toStdString();
    EXPECT_TRUE(t.contains("Horas extras")) << t.toStdString();
    EXPECT_TRUE(t.contains("Desde 2020")) << t.toStdString();
    EXPECT_TRUE(t.contains("Recife - PE")) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("05/03/2026 Audiência marcada"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("Sem código"))) << t.toStdString();
    EXPECT_TRUE(t.contains("Rua da Firma, 10")) << t.toStdString();
    // Faldor: no movements, "-" for a variable value.
    c.perfil = "Faldor";
    // The rows and lists are the same as before, so each difference in the text comes from the
    // profile.
    auto rf = RelAcompanhamento(c, l, listas);
    const QString tf = texto(*rf);
    EXPECT_FALSE(tf.contains(QString::fromUtf8("Movimentações"))) << tf.toStdString();
    EXPECT_FALSE(tf.contains(QString::fromUtf8("Audiência marcada"))) << tf.toStdString();
    // P2 and P4 have no value. The first layout prints 0,00 for them and this one a dash.
    EXPECT_TRUE(tf.contains("Valor Variavel -")) << tf.toStdString();
}

TEST_P(RelatoriosPastasTest, TheFollowUpScreenStartsByProfileAndPrintsOnlyWithRows)
{
    // Set before the form is created, because the ticked relations box and the "01." sector
    // checked below come from this installation.
    core::datamGer().setInstalacao("Faldor");
    firmaAcompanhamento();
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) VALUES ('CT1', 'C1', 'Conta um'), "
              "('CT2', 'C2', 'Conta dois')");
    QStringList titulos, textos;
    // Takes the place of the normal report output: the test gets the title and the text, and an
    // empty title list means that nothing was printed.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        textos << r.prepare().lines().join('\n');
    });
    auto* t = show(new TForm_acompanhamento);
    EXPECT_TRUE(find<QCheckBox>(t, "chbRelac")->isChecked());
    EXPECT_EQ(find<QLineEdit>(t, "Edit3")->text(), "01.");
    auto* contas = find<QComboBox>(t, "DBLookupComboBox18");
    auto* cli = find<QLineEdit>(t, "Editcli");
    cli->setText("C1");
    // The account list depends on the client code, so the test reloads it after the text is set.
    t->recarregaContas();
    // CT1 is at index 1, after a first entry that is not an account of the client. CT2 belongs to
    // C2 and must be missing.
    ASSERT_EQ(contas->count(), 2);
    EXPECT_EQ(contas->itemData(1).toString(), "CT1");
    // No folder matches this text, so the click must finish without handing a report to the
    // runner.
    find<QLineEdit>(t, "Edit1")->setText("NADA");
    ASSERT_TRUE(click(t, "BitBtn1"));
    EXPECT_TRUE(titulos.isEmpty());
    find<QLineEdit>(t, "Edit1")->clear();
    ASSERT_TRUE(click(t, "BitBtn1"));
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(titulos[0], "Acompanhamento de Processos");
    // With relations on, P3 follows its principal P1 and so precedes P2. In plain code order P2
    // would come first.
    EXPECT_LT(textos[0].indexOf("No. do contrato P3"), textos[0].indexOf("No. do contrato P2"));
    // QuillonSP reads "Classificação".
    core::datamGer().setInstalacao("QuillonSP");
    // A second form is needed, since the label and the default of the box are checked on a form
    // opened under the new installation.
    auto* q = show(new TForm_acompanhamento);
    EXPECT_EQ(find<QLabel>(q, "lbldblEmpPesq")->text(), QString::fromUtf8("Classificação"));
    EXPECT_FALSE(find<QCheckBox>(q, "chbRelac")->isChecked());
}

// Adds folders and movements to the clients and lawyers of the base fixture. The folder's lawyer
// and the movement's lawyer differ on M1 and M3, so a mix-up of the two shows.
class RelMovimentosTest : public RelatoriosPastasTest {
protected:
    void firmaMovimentos()
    {
        // M1 has a first and a third process number and no second, which is the gap that the
        // process number check needs. It is also the one folder with a court.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado, NumPrc1, NumPrc3, Descricao, Varas) "
                  "VALUES ('M1', 'M1', 'M1', 'C1', 'A2', '111', '333', 'Trabalhista', 'V1'), "
                  "('M2', 'M2', 'M2', 'C1', 'A1', '211', NULL, 'Cível', NULL), "
                  "('M3', 'M3', 'M3', 'C2', 'A2', '311', NULL, 'Fiscal', NULL)");
        db().exec("INSERT INTO rirod_varas (Codigo, Descricao) VALUES ('V1', '1a Vara do Trabalho')");
        // '02.' ends in a dot and stands for a group. '02.01' is itself a prefix of '02.011', so a
        // prefix match used in place of an exact one would return a row too many.
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('02.', 'Recursos'), ('02.01', 'Apelação'), "
                  "('02.011', 'Apelação adesiva'), ('03', 'Petição')");
        // Every movement gets lawyer A1 and a day in April. mcliente is 1 for an authorised
        // movement and 0 for an internal one.
        const auto mov = [this](const char* pasta, int dia, const char* cod, double valor, int mcliente, const char* texto) {
            db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Advogado, CodMov, Valor, MCliente, Descricao) "
                      "VALUES (:p, :d, 'A1', :c, :v, :m, :t)",
                      {{"p", pasta}, {"d", diaRel(4, dia)}, {"c", cod}, {"v", valor}, {"m", mcliente}, {"t", texto}});
        };
        // Day 3 is stored before day 1 so that the expected date order cannot come from insertion.
        // The four values add up to 100,10 + 50 + 10 + 5 = 165,10.
        mov("M1", 3, "02.01", 100.10, 1, "Apelação interposta");
        mov("M1", 1, "02.011", 50, 0, "Adesiva");
        mov("M2", 2, "03", 10, 1, "Petição simples");
        mov("M3", 4, "02.01", 5, 1, "Apelação fiscal");
    }
    static QStringList textos(const QList<LinhaMovimento>& l)
    {
        QStringList r;
        for (const LinhaMovimento& x : l) r << x.descricao;
        return r;
    }
};

TEST_P(RelMovimentosTest, TheMovementFiltersAndTheirOrder)
{
    firmaMovimentos();
    struct Caso {
        const char* nome;
        std::function<void(FiltroMovimentos&)> ajusta;
        QStringList esperado;
    };
    // The default filter hides "Adesiva", the one internal movement. Rows sort by folder and then
    // date. Grouping puts the folder lawyer first, which moves M2 of A1 ahead of M1 and M3 of A2.
    const Caso casos[] = {
        {"authorised only (default), by folder then date", [](FiltroMovimentos&) {},
         {"Apelação interposta", "Petição simples", "Apelação fiscal"}},
        {"every movement", [](FiltroMovimentos& f) { f.mostra = MostraMovimentos::Todas; },
         {"Adesiva", "Apelação interposta", "Petição simples", "Apelação fiscal"}},
        {"internal only", [](FiltroMovimentos& f) { f.mostra = MostraMovimentos::NaoAutorizadas; }, {"Adesiva"}},
        {"a group code selects by prefix",
         [](FiltroMovimentos& f) {
             // The movement under 02.011 is internal, so the default filter would hide it and the
             // prefix match could not be seen in full.
             f.mostra = MostraMovimentos::Todas;
             f.codMov = "02.";
         },
         {"Adesiva", "Apelação interposta", "Apelação fiscal"}},
        {"another code selects exactly",
         [](FiltroMovimentos& f) {
             // With all movements shown, "Adesiva" can be missing here just because 02.011 is not
             // equal to 02.01, and not because it is internal.
             f.mostra = MostraMovimentos::Todas;
             f.codMov = "02.01";
         },
         {"Apelação interposta", "Apelação fiscal"}},
        {"client prefix", [](FiltroMovimentos& f) { f.cliente = "C2"; }, {"Apelação fiscal"}},
        {"folder lawyer", [](FiltroMovimentos& f) { f.advPasta = "A1"; }, {"Petição simples"}},
        {"dates inclusive",
         [](FiltroMovimentos& f) {
             // Days 2 and 3 are the bounds themselves and both must be found. M1 still comes
             // before M2, as the folder sorts before the date.
             f.usaData = true;
             f.dataI = QDate(2026, 4, 2);
             f.dataF = QDate(2026, 4, 3);
         },
         {"Apelação interposta", "Petição simples"}},
        {"grouped by the folder lawyer", [](FiltroMovimentos& f) { f.agrupaAdvPasta = true; },
         {"Petição simples", "Apelação interposta", "Apelação fiscal"}},
    };
    for (const Caso& c : casos) {
        FiltroMovimentos f;
        c.ajusta(f);
        EXPECT_EQ(textos(LeMovimentosRelatorio(db(), f)), c.esperado) << c.nome;
    }
}

TEST_P(RelMovimentosTest, TheReportGroupsByRunsAndSumsTheValues)
{
    firmaMovimentos();
    FiltroMovimentos f;
    f.mostra = MostraMovimentos::Todas;
    // The rows must be read in lawyer order as well as printed with the grouping option: the
    // report opens a group whenever the value changes from one row to the next, so unsorted rows
    // would split a lawyer into several groups.
    f.agrupaAdvPasta = true;
    const QList<LinhaMovimento> l = LeMovimentosRelatorio(db(), f);
    ASSERT_EQ(l.size(), 4);
    // The order is M2, M1 of day 1, M1 of day 3, M3. M1 shows its latest filled number, 333, and
    // M2 falls back to its first, 211.
    EXPECT_EQ(NumeroProcessoAtual(l[1]), "333"); // only the third instance's number besides the first
    EXPECT_EQ(NumeroProcessoAtual(l[0]), "211");
    CabecalhoRelPastas c;
    c.empresa = "Firma Teste";
    OpcoesRelMovimentos o;
    o.agrupaAdvPasta = true;
    o.periodo = PeriodoMovimentos(true, "01/04/2026", "30/04/2026");
    auto r = RelMovimentos(c, o, l);
    const QString t = texto(*r);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Período de: 01/04/2026 à 30/04/2026"))) << t.toStdString();
    // The folder lawyer's label appears when the report is not grouped, as the screen test checks,
    // and is absent when the lawyer is already the group.
    EXPECT_FALSE(t.contains(QString::fromUtf8("Responsável pela Pasta"))) << t.toStdString();
    // A1's run (M2), then A2's run (M1 twice, M3): two groups.
    EXPECT_TRUE(t.contains("Total R$ 165,10")) << t.toStdString();
    // The name is the Razao of the movement's lawyer A1, although the folder belongs to A2.
    EXPECT_TRUE(t.contains(QString::fromUtf8("333 Trabalhista Dra. Alice 100,10"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("03/04/2026 Apelação Apelação interposta 1a Vara do Trabalho"))) << t.toStdString();
    // Counting whole lines finds a folder code that stands alone in a group heading and ignores
    // the same code inside longer lines.
    const QStringList linhas = t.split('\n');
    EXPECT_EQ(linhas.count("M2"), 1) << t.toStdString();
    EXPECT_EQ(linhas.count("M1"), 1) << t.toStdString(); // M1 opens A2's group, M3 stays inside it
    EXPECT_EQ(linhas.count("M3"), 0) << t.toStdString();
    // An empty date mask counts as no date and gives no period text. With the date option off,
    // even two valid dates give none.
    EXPECT_TRUE(PeriodoMovimentos(true, "  /  /    ", "").isEmpty());
    EXPECT_TRUE(PeriodoMovimentos(false, "01/04/2026", "30/04/2026").isEmpty());
}

TEST_P(RelMovimentosTest, TheScreenPreviewsThroughTheRunner)
{
    firmaMovimentos();
    QStringList titulos, textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        textos << r.prepare().lines().join('\n');
    });
    auto* t = show(new Trel_mov);
    EXPECT_EQ(find<QComboBox>(t, "RdgMov")->currentIndex(), 1);
    auto* adv = find<QComboBox>(t, "dblAdvPastas");
    // Chosen by the lawyer's code and not by position, so the order of the names in the list does
    // not matter. A2 has M1 and M3.
    adv->setCurrentIndex(adv->findData("A2"));
    ASSERT_TRUE(click(t, "BitBtn4"));
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(titulos[0], QString::fromUtf8("Relatório de Movimentações"));
    EXPECT_TRUE(textos[0].contains(QString::fromUtf8("Responsável pela Pasta"))) << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains("M1 Dr. Bruno")) << textos[0].toStdString();
    // Nothing found: nothing printed; a bad date stops the preview.
    find<QLineEdit>(t, "edtPasta")->setText("NADA");
    ASSERT_TRUE(click(t, "BitBtn4"));
    EXPECT_EQ(titulos.size(), 1);
    // Turns the date filter on while the test enters no dates. The click must end in one recorded
    // prompt.
    find<QComboBox>(t, "dataUse")->setCurrentIndex(1);
    ASSERT_TRUE(click(t, "BitBtn4"));
    EXPECT_EQ(prompts.records().size(), 1);
}

// Links accounts to folders, partners and coordinators, with gaps in each link to show which of
// them a row can do without.
class RelCasosTest : public RelatoriosPastasTest {
protected:
    void firmaCasos()
    {
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Trabalhista'), ('S2', 'Tributário')");
        // CT3 has no folder and neither has its client, so it must not appear in any result. CT2
        // is the inactive account.
        db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao, Setor_Custo, Ativo) VALUES "
                  "('CT1', 'C1', 'Conta um', 'S1', 'S'), ('CT2', 'C1', 'Conta dois', 'S2', 'N'), "
                  "('CT3', 'C2', 'Conta sem pastas', 'S1', 'S')");
        // X3 names a partner, ZZ, that does not exist and is expected in no result. X2 has no
        // coordinator and still appears, so the partner is required and the coordinator optional.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, PRConta, AdvogadoSocio, Escritorio, Setor) "
                  "VALUES ('X1', 'X1', 'X1', 'C1', 'CT1', 'A1', 'A2', '01'), ('X2', 'X2', 'X2', 'C1', 'CT2', 'A2', NULL, '02'), "
                  "('X3', 'X3', 'X3', 'C1', 'CT1', 'ZZ', NULL, '01')");
    }
    // Turns a row into account:partner/coordinator, for example CT1:Alice/Bruno. A missing
    // coordinator leaves nothing after the slash, as in CT2:Bruno/.
    static QStringList contas(const QList<LinhaRelCasos>& l)
    {
        QStringList r;
        for (const LinhaRelCasos& x : l) r << x.projeto + ":" + x.socio + "/" + x.escritorio;
        return r;
    }
};

TEST_P(RelCasosTest, TheAccountsWithTheirFoldersPartnersAndCoordinators)
{
    firmaCasos();
    struct Caso {
        const char* nome;
        std::function<void(FiltroRelCasos&)> ajusta;
        QStringList esperado;
    };
    // Listing every folder pairs each of the client's two accounts with both usable folders, which
    // gives four rows. Spaces around the client code are kept and match nothing, while those
    // around the partner code are trimmed. The sector compared is the folder's, 02, and not the
    // account's S2.
    const Caso casos[] = {
        {"clients with cases", [](FiltroRelCasos&) {}, {"CT1:Alice/Bruno", "CT2:Bruno/"}},
        {"every folder of the client",
         [](FiltroRelCasos& f) { f.todosClientes = true; },
         {"CT1:Alice/Bruno", "CT1:Bruno/", "CT2:Alice/Bruno", "CT2:Bruno/"}},
        {"the client code as typed", [](FiltroRelCasos& f) { f.cliente = " C1 "; }, {}},
        {"the client code", [](FiltroRelCasos& f) { f.cliente = "C1"; }, {"CT1:Alice/Bruno", "CT2:Bruno/"}},
        {"the folder's sector", [](FiltroRelCasos& f) { f.setor = "02"; }, {"CT2:Bruno/"}},
        {"active accounts", [](FiltroRelCasos& f) { f.somenteAtivos = true; }, {"CT1:Alice/Bruno"}},
        {"partner", [](FiltroRelCasos& f) { f.socio = " A2 "; }, {"CT2:Bruno/"}},
        {"coordinator", [](FiltroRelCasos& f) { f.coordenador = "A2"; }, {"CT1:Alice/Bruno"}},
        {"a quote is a value", [](FiltroRelCasos& f) { f.socio = "A1' OR '1'='1"; }, {}},
        {"by partner name", [](FiltroRelCasos& f) { f.ordem = OrdemRelCasos::Socio; }, {"CT1:Alice/Bruno", "CT2:Bruno/"}},
    };
    for (const Caso& c : casos) {
        FiltroRelCasos f;
        c.ajusta(f);
        EXPECT_EQ(contas(LeRelCasos(db(), f)), c.esperado) << c.nome;
    }
}

TEST_P(RelCasosTest, TheTotalsCountAGroupOnceOverPages)
{
    CabecalhoRelPastas c;
    c.empresa = "Escritorio tobrin";
    c.perfil = "Tobrin";
    // No rows: the page with both totals at 0.
    auto vazio = RelCasos(c, {}, {});
    // Prepared once and used for both the page count and the text. An empty list must still give
    // one full page.
    const report::Document dv = vazio->prepare();
    const QString tv = dv.lines().join('\n');
    EXPECT_EQ(dv.pages.size(), 1u);
    EXPECT_TRUE(tv.contains("Total Clientes: 0")) << tv.toStdString();
    EXPECT_TRUE(tv.contains("Total Casos: 0")) << tv.toStdString();
    EXPECT_TRUE(tv.contains("Listagem de Casos de Clientes")) << tv.toStdString();
    EXPECT_TRUE(tv.contains("Ativo")) << tv.toStdString();
    // One client over two pages, then another.
    QList<LinhaRelCasos> l;
    // Seventy rows of one client are enough to run onto a second page, and each has its own
    // account code.
    for (int i = 0; i < 70; ++i) l << LinhaRelCasos{"C1", "Ana", "Ana Ltda", "P" + QString::number(i), "Conta", "Setor", "S", "Alice", ""};
    l << LinhaRelCasos{"C2", "Bia", "Bia ME", "Q", "Conta Q", "Setor", "S", "Bruno", ""};
    auto r = RelCasos(c, OpcoesRelCasos{true}, l);
    const report::Document d = r->prepare();
    // pages[1] is read next, so a single page has to stop the test here.
    ASSERT_GE(d.pages.size(), 2u);
    const QStringList segunda = d.pages[1].lines();
    // The client heading is repeated at the top of the second page. The match is on a whole line,
    // so it also shows that the option set to true prints Nome, "Ana", and not "Ana Ltda".
    EXPECT_TRUE(segunda.contains("C1 Ana")) << segunda.join('\n').toStdString();
    const QString t = d.lines().join('\n');
    // The repeated heading must not count C1 twice: two clients, and 70 + 1 = 71 cases.
    EXPECT_TRUE(t.contains("Total Clientes: 2")) << t.toStdString();
    EXPECT_TRUE(t.contains("Total Casos: 71")) << t.toStdString();
    // Other firms: the other subtitle and no "Ativo".
    c.empresa = "Outra";
    c.perfil = "Merrow";
    const QString to = RelCasos(c, {}, l)->prepare().lines().join('\n');
    EXPECT_TRUE(to.contains("Lista de contas identificadoras"));
    EXPECT_FALSE(to.contains("Ativo"));
    // The company name is the same "Outra" as above, so here the profile alone decides the
    // subtitle.
    EXPECT_EQ(SubtituloRelCasos("Outra", "Elbrin"), "Listagem de Casos de Clientes");
}

TEST_P(RelCasosTest, TheScreenPreviewsWithTheChosenName)
{
    firmaCasos();
    QStringList titulos, textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        textos << r.prepare().lines().join('\n');
    });
    auto* t = show(new TForm_RelCasos);
    // Visibility is checked after show(), because in Qt a child widget is not visible until its
    // window is. The same box must appear in the second form, opened under Ulmo-SP.
    EXPECT_FALSE(find<QCheckBox>(t, "chbAtivo")->isVisible());
    EXPECT_EQ(find<QComboBox>(t, "cbOrdem")->count(), 7);
    ASSERT_TRUE(click(t, "BitBtn4"));
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(titulos[0], QString::fromUtf8("RELATÓRIO DE IDENTIFICADORES DE CONTAS"));
    EXPECT_TRUE(textos[0].contains("C1 Ana Ltda")) << textos[0].toStdString();
    find<QComboBox>(t, "rgExibir")->setCurrentIndex(0);
    ASSERT_TRUE(click(t, "BitBtn4"));
    // The line break is part of the check: "C1 Ana" alone would also match "C1 Ana Ltda", the name
    // printed by default.
    EXPECT_TRUE(textos[1].contains("C1 Ana\n")) << textos[1].toStdString();
    core::datamGer().setInstalacao("Ulmo-SP");
    auto* u = show(new TForm_RelCasos);
    EXPECT_TRUE(find<QCheckBox>(u, "chbAtivo")->isVisible());
}

// Tests written with TEST_P run just for suites that are instantiated, and a derived fixture does
// not inherit this from its base. A new fixture class needs its own line here.
LAVRIX_INSTANTIATE_DB_TEST(RelatoriosPastasTest);
LAVRIX_INSTANTIATE_DB_TEST(RelMovimentosTest);
LAVRIX_INSTANTIATE_DB_TEST(RelCasosTest);

} // namespace
} // namespace lavrix::test
