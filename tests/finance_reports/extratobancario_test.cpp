// The bank statement over one fixture of two accounts, "1.01" (A) and
// "1.011" (B): receipts, payments and transfers A→B, B→A and A→A, one
// launch type blocked for the user, one document paid by two clients on one
// day. Tables of cases for the opening balance, the transfers and the
// statement forms; the layouts read from the page model; the exporter read
// back by openpyxl; the screen through its controls and the central's
// presets.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/extratobancario.h"
#include "finance_reports/reports/layoutsextrato.h"
#include "finance_reports/reports/trel_ban1.h"
#include "finance_reports/rules/extratobancario.h"
#include "finance_reports/screens/trel_ban.h"
#include "support/screentest.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/tfrm_cxgrid_export.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

Currency vEx(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
QDateTime diaEx(int mes, int d) { return QDate(2026, mes, d).startOfDay(); }

// The code of A is the beginning of B's code, so matching an account by prefix instead of equality
// would mix the two statements.
const QString kContaA = QStringLiteral("1.01");
const QString kContaB = QStringLiteral("1.011");

// The cases read mostly February, with the January movements feeding the opening balance. The
// session and the installation are shared state, so they are reset on the way in and on the way
// out.
class ExtratoBancarioTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session() = core::Session();
        core::session().userCode = QStringLiteral("U1");
        core::session().allUnits = true;
        core::datamGer().setInstalacao({});
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON', 'Honorários', 'R', 'F'), "
                  "('DESP', 'Despesas', 'P', 'V'), ('BLOQ', 'Bloqueado', 'R', 'F')");
        // TRANSF is updated and not inserted, so its row must exist before this fixture runs. The
        // description is fixed here because the per-client rows are compared with it.
        db().exec("UPDATE Rirod_Tipolan SET Descricao = 'Transferência' WHERE Codigo = 'TRANSF'");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C1', 'Alfa', 'Alfa Ltda', 'C'), "
                  "('C2', 'Beta', 'Beta SA', 'C'), ('F1', 'Forn', 'Fornecedor Um', 'F')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Unidade Um'), ('U2', 'Unidade Dois')");
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Unidade) VALUES ('1.01', 'Conta A', 'U1'), ('1.011', 'Conta B', 'U2')");
        db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('U1', 'BLOQ')");
        //    numdoc  tipolan  cliente tipo valor  mes dia portador unidade
        baixa("J1", "HON", "C1", "R", "100", 1, 10, "1.01", "U1");
        // Three decimals make rounding visible, and J2 is the one January row of account A outside
        // unit U1, which makes the unit filter matter.
        baixa("J2", "HON", "C1", "R", "10.126", 1, 15, "1.01", "U2");
        baixa("J3", "BLOQ", "C1", "R", "7", 1, 18, "1.01", "U1");
        baixa("J4", "DESP", "F1", "P", "30", 1, 20, "1.01", "U1");
        baixa("J5", "TRANSF", "1.011", "P", "20", 1, 25, "1.01", "U1");
        // Two clients share document and day, so these rows may become one only when clients are
        // merged.
        baixa("D1", "HON", "C1", "R", "200", 2, 2, "1.01", "U1");
        baixa("D1", "HON", "C2", "R", "300", 2, 2, "1.01", "U1");
        baixa("P1", "DESP", "F1", "P", "40", 2, 3, "1.01", "U1");
        baixa("T1", "TRANSF", "1.011", "P", "70", 2, 4, "1.01", "U1");
        // In a transfer the client column holds the receiving account and Portador the sending
        // one, so this row moves 25 from B to A, and the next one moves 5 from A to itself.
        baixa("T2", "TRANSF", "1.01", "P", "25", 2, 5, "1.011", "U2");
        baixa("T3", "TRANSF", "1.01", "P", "5", 2, 6, "1.01", "U1");
        baixa("X1", "BLOQ", "C1", "R", "1000", 2, 7, "1.01", "U1");
    }
    void TearDown() override
    {
        core::datamGer().setInstalacao({});
        core::session() = core::Session();
        ScreenTest::TearDown();
    }

    void baixa(const char* numdoc, const char* tipolan, const char* cliente, const char* tipo, const char* valor, int mes, int dia,
               const char* portador, const char* unidade)
    {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, Dt_baixa, "
                  "Portador, Unidade, Obs) VALUES ('BX', :nd, :c, :t, 'FAT', '9', :tl, :v, 'S1', :d, :p, :u, :o)",
                  {{"nd", numdoc}, {"c", cliente}, {"t", tipo}, {"tl", tipolan}, {"v", vEx(valor).toVariant()}, {"d", diaEx(mes, dia)},
                   {"p", portador}, {"u", unidade}, {"o", QStringLiteral("obs ") + QString::fromLatin1(numdoc)}});
    }

    // Only account A is touched. An invalid date is stored as a null typed as QDateTime, the state
    // the cases call nothing stored.
    void saldoGuardado(const QDate& data, const char* valor)
    {
        db().exec("UPDATE rirod_banco SET DataSdAnt = :d, ValorSdAnt = :v WHERE Codigo = '1.01'",
                  {{"d", data.isValid() ? QVariant(data.startOfDay()) : QVariant(QMetaType(QMetaType::QDateTime))},
                   {"v", vEx(valor).toVariant()}});
    }

    // Dates go in as text, and ValidaFiltrosExtrato fills dataInicial and dataFinal in the filter
    // it is given, so a filter has to pass through it before it is used. The nullopt puts no limit
    // on the permitted accounts.
    static FiltroExtrato filtro(const QString& conta = kContaA, const char* de = "01/02/2026", const char* ate = "28/02/2026")
    {
        FiltroExtrato f;
        f.EditBan = conta;
        f.DataI = QString::fromLatin1(de);
        f.DataF = QString::fromLatin1(ate);
        f.usuario = QStringLiteral("U1");
        EXPECT_TRUE(ValidaFiltrosExtrato(f, std::nullopt).isEmpty());
        return f;
    }

    static QStringList docs(const QList<LinhaExtrato>& l)
    {
        QStringList r;
        for (const LinhaExtrato& x : l) r << x.Numdoc + QLatin1Char(':') + x.Cliente;
        return r;
    }
};

// January on account A adds up to 100 + 10.126 + 7 - 30 - 20 = 67.126, rounded to 67.13. The
// blocked J3 is therefore part of the opening balance, although the statement lines leave such
// rows out. With the unit applied to the balance J2 falls out: 100 + 7 - 30 - 20 = 57.
TEST_P(ExtratoBancarioTest, OpeningBalanceByStoredDateRoundingAndUnit)
{
    // A balance stored on 10 January stands for everything up to and including that day, so J1 is
    // not added: 1000 + 10.126 + 7 - 30 - 20 = 967.126. One dated on or after the start is
    // ignored, and a blank start gives 0 even with 1000 stored.
    struct Caso {
        const char* nome;
        QDate guardada;
        const char* guardado;
        const char* inicio;
        bool arredonda;
        const char* unidade;
        bool unidadeSdAnt;
        const char* esperado;
    } casos[] = {
        {"nothing stored", {}, "0", "01/02/2026", true, "", false, "67.13"},
        {"stored before the start: its own day not again", QDate(2026, 1, 10), "1000", "01/02/2026", true, "", false, "967.13"},
        {"stored on the start: ignored", QDate(2026, 2, 1), "1000", "01/02/2026", true, "", false, "67.13"},
        {"stored after the start: ignored", QDate(2026, 2, 5), "1000", "01/02/2026", true, "", false, "67.13"},
        {"no rounding", {}, "0", "01/02/2026", false, "", false, "67.126"},
        {"unit, not for the balance", {}, "0", "01/02/2026", true, "U1", false, "67.13"},
        {"unit for the balance", {}, "0", "01/02/2026", true, "U1", true, "57"},
        {"start blank", QDate(2026, 1, 10), "1000", "", true, "", false, "0"},
    };
    for (const Caso& c : casos) {
        saldoGuardado(c.guardada, c.guardado);
        FiltroExtrato f = filtro(kContaA, c.inicio);
        f.cbArredonda = c.arredonda;
        f.DblUnidade = QString::fromLatin1(c.unidade);
        f.cbUnidadeSdAnt = c.unidadeSdAnt;
        EXPECT_EQ(CalculaSaldoAnterior(db(), f), vEx(c.esperado)) << c.nome;
    }
}

// Each line changes the balance left by the one before, starting from the opening 67.13: +200 =
// 267.13, +300 = 567.13, -40 = 527.13, -70 = 457.13, +25 = 482.13, -5 = 477.13.
TEST_P(ExtratoBancarioTest, TransfersAndTheRunningBalanceOfBothAccounts)
{
    // A: blocked rows left out, A→B and A→A debits, B→A a credit; the
    // receiving account named in the client column.
    const ImpressaoExtrato a = TRel_Ban1::prepara(filtro());
    struct Linha {
        const char* doc;
        bool credito;
        const char* saldo;
        const char* nome;
    } esperadas[] = {{"D1", true, "267.13", "Alfa Ltda"}, {"D1", true, "567.13", "Beta SA"}, {"P1", false, "527.13", "Fornecedor Um"},
                     {"T1", false, "457.13", "Conta B"},  {"T2", true, "482.13", "Conta A"},  {"T3", false, "477.13", "Conta A"}};
    // Stops on a wrong count, since the loop uses the position in the list to index esperadas.
    ASSERT_EQ(a.linhas.size(), std::size(esperadas)) << docs(a.linhas).join(QLatin1Char(' ')).toStdString();
    for (int i = 0; i < a.linhas.size(); ++i) {
        const LinhaExtrato& l = a.linhas.at(i);
        EXPECT_EQ(l.Numdoc, QString::fromLatin1(esperadas[i].doc));
        EXPECT_EQ(l.credito, esperadas[i].credito) << l.Numdoc.toStdString();
        EXPECT_EQ(l.Saldo, vEx(esperadas[i].saldo)) << l.Numdoc.toStdString();
        // A transfer takes its name from banco_ext, the receiving account, and other rows from the
        // client's Razao. That is why T2, received by A, shows Conta A on A's own statement.
        const QString nome = ehTransferenciaExtrato(l.Tipolan) ? l.banco_ext : l.razao;
        EXPECT_EQ(nome, QString::fromUtf8(esperadas[i].nome)) << l.Numdoc.toStdString();
        EXPECT_EQ(l.credito ? l.Credito : l.Debito, l.Valor);
    }
    // B: A→B a credit, B→A a debit, both naming B's counterpart account.
    const ImpressaoExtrato b = TRel_Ban1::prepara(filtro(kContaB));
    ASSERT_EQ(docs(b.linhas), (QStringList{QStringLiteral("T1:1.011"), QStringLiteral("T2:1.01")}));
    // J5 brought in 20 in January; T1 adds 70 and T2 takes 25, which leaves the 65 checked below.
    EXPECT_EQ(b.saldoAnterior, vEx("20"));
    EXPECT_TRUE(b.linhas[0].credito);
    EXPECT_EQ(b.linhas[0].banco_ext, QStringLiteral("Conta B"));
    EXPECT_FALSE(b.linhas[1].credito);
    EXPECT_EQ(b.linhas[1].Saldo, vEx("65"));
    // A client filter takes a transfer by its sending account too.
    FiltroExtrato f = filtro();
    f.Editcli = kContaB;
    EXPECT_EQ(docs(TRel_Ban1::prepara(f).linhas), (QStringList{QStringLiteral("T1:1.011"), QStringLiteral("T2:1.01")}));
}

// Consolidating alone changes nothing here, because D1's two rows belong to different clients.
// Merging the clients as well joins them into one row of 200 + 300 = 500 and puts Consolidado in
// place of each client.
TEST_P(ExtratoBancarioTest, StatementFormsAndTheBlockedLaunchType)
{
    struct Caso {
        const char* nome;
        bool consolidado, conCliente;
        QStringList esperados;
    } casos[] = {
        {"detailed", false, false,
         {"D1:C1", "D1:C2", "P1:F1", "T1:1.011", "T2:1.01", "T3:1.01"}},
        {"consolidated per client", true, false, {"D1:C1", "D1:C2", "P1:F1", "T1:1.011", "T2:1.01", "T3:1.01"}},
        {"consolidated, clients merged", true, true,
         {"D1:Consolidado", "P1:Consolidado", "T1:Consolidado", "T2:Consolidado", "T3:Consolidado"}},
    };
    for (const Caso& c : casos) {
        FiltroExtrato f = filtro();
        f.Consbox = c.consolidado;
        f.ConCliente = c.conCliente;
        const QList<LinhaExtrato> l = LeLinhasExtrato(db(), MontaSQLExtrato(f));
        EXPECT_EQ(docs(l), c.esperados) << c.nome;
        if (c.conCliente) EXPECT_EQ(l.first().Valor, vEx("500"));
    }
    // Another user sees the blocked row.
    FiltroExtrato f = filtro();
    // The user comes from the filter and not from the session, which still holds U1; BLOQ is
    // blocked for U1 alone.
    f.usuario = QStringLiteral("U2");
    EXPECT_TRUE(docs(LeLinhasExtrato(db(), MontaSQLExtrato(f))).contains(QStringLiteral("X1:C1")));
    // Grouped and per-client rows leave it out.
    bool bloqueado = false;
    for (const LinhaExtratoAgrupado& g : LeExtratoAgrupado(db(), filtro())) bloqueado |= g.Numdoc == QLatin1String("X1");
    EXPECT_FALSE(bloqueado);
    QStringList porCliente;
    // Amounts are summed per client and launch type. Transfers fall under "Não informado", because
    // their client is an account code with no row in Rirod_CliFor; they add up to 25 + 5 = 30 in
    // credit and 70 in debit.
    for (const LinhaExtratoCliente& c : LeExtratoPorCliente(db(), filtro()))
        porCliente << c.NomeCliente + QLatin1Char('/') + c.DescricaoLancamento + QLatin1Char('=') + c.Credito.toString(4) +
                          QLatin1Char('/') + c.Debito.toString(4);
    EXPECT_EQ(porCliente, (QStringList{QStringLiteral("Alfa/Honorários=200.0000/0.0000"), QStringLiteral("Beta/Honorários=300.0000/0.0000"),
                                       QStringLiteral("Forn/Despesas=0.0000/40.0000"),
                                       QStringLiteral("Não informado/Transferência=30.0000/70.0000")}))
        << porCliente.join(QLatin1Char(' ')).toStdString();
}

TEST_P(ExtratoBancarioTest, StandardLayoutLines)
{
    // Each text in presentes must occur somewhere in the report, and those in ausentes nowhere. B
    // has no movement before 1 January, so its opening line is printed with 0,00, while a blank
    // start drops the line altogether. The last case closes with the balance of A's last movement,
    // 477,13.
    struct Caso {
        const char* nome;
        const char* perfil;
        const char* conta;
        const char* inicio;
        bool subtotais;
        QStringList presentes, ausentes;
    } casos[] = {
        {"subtotals", "", "1.01", "01/02/2026", true,
         {"Saldo anterior a 01/02/2026 : 67,13", "SubTotal do Dia:    02/02/2026", "Total Geral:", "Movimentação Bancária",
          "Banco : Conta A", "Página 1"},
         {"Saldo Final: "}},
        {"no subtotals", "", "1.01", "01/02/2026", false, {"Saldo anterior a 01/02/2026 : 67,13"}, {"SubTotal do Dia:", "Total Geral:"}},
        {"zero opening balance", "", "1.011", "01/01/2026", false, {"Saldo anterior a 01/01/2026 : 0,00"}, {}},
        {"no start", "", "1.01", "", false, {}, {"Saldo anterior a"}},
        {"Quelvo final balance", "Quelvo", "1.01", "01/02/2026", false, {"Saldo Final: ", "477,13"}, {"Total Geral:"}},
    };
    for (const Caso& c : casos) {
        FiltroExtrato f = filtro(QString::fromLatin1(c.conta), c.inicio);
        f.instalacao = QString::fromLatin1(c.perfil);
        f.cbSubtotais = c.subtotais;
        const QString texto = relatoCExtrato(TRel_Ban1::prepara(f))->prepare().lines().join(QLatin1Char('\n'));
        for (const QString& p : c.presentes) EXPECT_TRUE(texto.contains(p)) << c.nome << ": " << p.toStdString() << "\n" << texto.toStdString();
        for (const QString& p : c.ausentes) EXPECT_FALSE(texto.contains(p)) << c.nome << ": " << p.toStdString();
    }
}

// The printed layout and the exported file are both made from the lines prepared once in p, so
// each must show the running balance already stored in them.
TEST_P(ExtratoBancarioTest, ExcelLayoutAndExporterShareTheBalance)
{
    const ImpressaoExtrato p = TRel_Ban1::prepara(filtro());
    const QString texto = qrBancoExcel(p)->prepare().lines().join(QLatin1Char('\n'));
    // The outgoing transfer into "1.011" is a debit here too.
    EXPECT_TRUE(texto.contains(QStringLiteral("R$457,13"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Doc Origem")));
    const QStringList campos = TRel_Ban1::camposExportador().split(QLatin1Char(';'));
    ModeloExtrato modelo(p.linhas, campos);
    ui_common::TFrm_cxGrid_Export janela;
    janela.Inicia(QStringLiteral("qrECExcel"), &modelo, QStringLiteral("CPRSource"), {}, TRel_Ban1::camposExportador());
    // The directory is deleted with the workbook when it goes out of scope, so it has to live
    // until Python has read the file.
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("extrato.xlsx"));
    ui_common::exportGrid(janela.grid(), xlsx, ui_common::ExportFormat::Xlsx);
    QProcess py;
    // Each cell comes back as type:value with a bar between cells, which tells a real number from
    // a number written as text. The test needs python3 at this path with openpyxl installed.
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                                   "for r in ws.iter_rows(values_only=True): print('|'.join(type(v).__name__+':'+str(v) for v in r))"),
              xlsx});
    ASSERT_TRUE(py.waitForFinished(60000));
    const QStringList linhas = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header row and the six movements. Stopping here also keeps saldos[i - 1] in range below.
    ASSERT_EQ(linhas.size(), 7) << py.readAllStandardError().toStdString();
    const QStringList saldos = {QStringLiteral("267.13"), QStringLiteral("567.13"), QStringLiteral("527.13"),
                                QStringLiteral("457.13"), QStringLiteral("482.13"), QStringLiteral("477.13")};
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList c = linhas[i].split(QLatin1Char('|'));
        ASSERT_EQ(c.size(), 11) << linhas[i].toStdString();
        // A whole amount may be read back as int, so both types pass here. The balances at index 8
        // have cents in every row and must be float.
        EXPECT_TRUE(c[6].startsWith(QLatin1String("float:")) || c[6].startsWith(QLatin1String("int:"))) << c[6].toStdString();
        EXPECT_TRUE(c[7].startsWith(QLatin1String("float:")) || c[7].startsWith(QLatin1String("int:"))) << c[7].toStdString();
        EXPECT_EQ(c[8], QStringLiteral("float:") + saldos[i - 1]) << linhas[i].toStdString();
    }
}

TEST_P(ExtratoBancarioTest, GroupedAndPerClientLayouts)
{
    // The last argument is the fax: when it is empty, its label and separator are left out with
    // it.
    EXPECT_EQ(linhaEnderecoExtrato("Rua A, 10", "Centro", "Recife", "PE", "50000-000", "81 3333-0000", ""),
              QStringLiteral("Rua A, 10, Centro - Recife/PE - CEP 50000-000 - Tel. 81 3333-0000"));
    EXPECT_EQ(linhaEnderecoExtrato("Rua A, 10", "Centro", "Recife", "PE", "50000-000", "81 3333-0000", "81 3333-0001"),
              QStringLiteral("Rua A, 10, Centro - Recife/PE - CEP 50000-000 - Tel. 81 3333-0000 - Fax 81 3333-0001"));
    FiltroExtrato f = filtro();
    f.cbSubtotais = true;
    // These two layouts get their rows as an argument, so only the filter and the account text are
    // filled in here, without going through prepara.
    ImpressaoExtrato p;
    p.filtro = f;
    p.textoConta = QStringLiteral("Conta A");
    const report::Document doc = repMerrowAgrupado(p, LeExtratoAgrupado(db(), f))->prepare();
    EXPECT_EQ(doc.pageSize.id(), QPageSize::Letter);
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    EXPECT_TRUE(doc.previewPageWidth);
    const QString agrupado = doc.lines().join(QLatin1Char('\n'));
    // The accented texts need fromUtf8; read as Latin-1, each accented letter would become two
    // characters and the search would fail.
    for (const char* t : {"Total do cliente:", "Tipo de Despesa", "Sub-total:", "Total geral:", "Não informado", "Banco: Conta A"})
        EXPECT_TRUE(agrupado.contains(QString::fromUtf8(t))) << t;
    const report::Document docLista = repMerrowLista(p, LeExtratoPorCliente(db(), f))->prepare();
    EXPECT_EQ(docLista.orientation, QPageLayout::Portrait);
    const QString lista = docLista.lines().join(QLatin1Char('\n'));
    for (const char* t : {"Tipo de Lançamento", "Crédito", "Débito", "Total do cliente:"}) EXPECT_TRUE(lista.contains(QString::fromUtf8(t))) << t;
}

TEST_P(ExtratoBancarioTest, ScreenValidatesDispatchesAndTakesTheCentralsPresets)
{
    QStringList vistos;
    // Reports are caught here and listed by window title and report title. The handler refers to
    // the local list, so it has to be removed before the test ends.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        vistos << titulo + QStringLiteral(" | ") + r.title();
    });
    // The screen as the registration makes it for the central (the
    // journeys use the program's own registration).
    ui_common::registerScreen(QStringLiteral("TRel_ban"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TRel_ban(pai);
    });
    ui_common::TelaExtratoCentral* central = nullptr;
    // The call fills central with the screen's interface for presets, so both pointers are checked
    // before either is used.
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TRel_ban"), nullptr, central, ui_common::entradaCentral());
    ASSERT_TRUE(w && central);
    central->iniciaExtratoCentral(kContaA, QDate(2026, 2, 1), QDate(2026, 2, 28), QStringLiteral("C1"), QStringLiteral("U1"),
                                  QStringLiteral("K9"));
    auto* t = show(static_cast<TRel_ban*>(w));
    EXPECT_EQ(find<QLineEdit>(t, QStringLiteral("EditBan"))->text(), kContaA);
    EXPECT_EQ(find<QLineEdit>(t, QStringLiteral("DataI"))->text(), QStringLiteral("01/02/2026"));
    EXPECT_EQ(find<QLineEdit>(t, QStringLiteral("Editcli"))->text(), QStringLiteral("C1"));
    EXPECT_EQ(find<QLineEdit>(t, QStringLiteral("edtContrato"))->text(), QStringLiteral("K9"));
    EXPECT_EQ(find<QComboBox>(t, QStringLiteral("DblUnidade"))->currentData().toString(), QStringLiteral("U1"));
    // "Consolidado" and "Agrupar por Cliente/Tipo Lanc." exclude each other.
    ASSERT_TRUE(click(t, QStringLiteral("Consbox")));
    EXPECT_FALSE(isEnabled(t, QStringLiteral("chbAgrupaCli")));
    EXPECT_TRUE(isEnabled(t, QStringLiteral("ConCliente")));
    // A second click unticks the box, which has to give chbAgrupaCli back before it can be
    // clicked.
    ASSERT_TRUE(click(t, QStringLiteral("Consbox")));
    ASSERT_TRUE(click(t, QStringLiteral("chbAgrupaCli")));
    EXPECT_FALSE(isEnabled(t, QStringLiteral("Consbox")));
    ASSERT_TRUE(click(t, QStringLiteral("chbAgrupaCli")));
    // "&Preview": the standard layout, then the plain layout after "No".
    ASSERT_TRUE(click(t, QStringLiteral("BitBtn4")));
    EXPECT_EQ(t->filtro().dataFinal, QDate(2026, 2, 28));
    ASSERT_TRUE(click(t, QStringLiteral("cbExcel")));
    // The answer is set before the click, because the question comes up while the click is being
    // handled.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(t, QStringLiteral("BitBtn4")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja utilizar o exportador avançado?"));
    // Both previews carry the same titles, so the two entries prove that a report came out each
    // time, not which layout it was.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("RELATÓRIO DE CONTAS BANCÁRIAS | Movimentação Bancária"),
                                   QStringLiteral("RELATÓRIO DE CONTAS BANCÁRIAS | Movimentação Bancária")}));
    // A blank account stops; bad dates become the open bounds.
    type(t, QStringLiteral("EditBan"), QString());
    ASSERT_TRUE(click(t, QStringLiteral("BitBtn1")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Preenchimento do banco Obrigatório"));
    FiltroExtrato f = t->filtroAtual();
    f.EditBan = kContaA;
    f.DataI = QStringLiteral("  /  /    ");
    // The empty date mask leaves dataInicial invalid, an open start, and an end text that is no
    // date becomes 31 December 2300.
    f.DataF = QStringLiteral("99/99/9999");
    ASSERT_TRUE(ValidaFiltrosExtrato(f, std::nullopt).isEmpty());
    EXPECT_FALSE(f.dataInicial.isValid());
    EXPECT_EQ(f.dataFinal, QDate(2300, 12, 31));
    // A user of unit U1 typing U2's account is refused.
    EXPECT_EQ(ValidaFiltrosExtrato(f, ContasPermitidas(QStringList{kContaA})), QString());
    // B exists in rirod_banco; the refusal comes from the list of permitted accounts, which holds
    // only A.
    f.EditBan = kContaB;
    EXPECT_EQ(ValidaFiltrosExtrato(f, ContasPermitidas(QStringList{kContaA})), QStringLiteral("Banco não Cadastrado."));
    // The handler and the registration outlive the test unless they are taken back, and would then
    // reach the tests that follow.
    ui_common::setExibeRelatorio({});
    ui_common::unregisterScreen(QStringLiteral("TRel_ban"));
}

TEST_P(ExtratoBancarioTest, InstallationsSetTheScreenUp)
{
    // todas is the session's access to all units, and the flags after it are what the screen must
    // show. Without that access the unit box is locked, except in the fourth case, whose profile
    // leaves it free and ticks the unit for the opening balance. Only the last case starts with
    // rounding off.
    struct Caso {
        const char* perfil;
        bool todas;
        bool tipoDespesa, unidadeLivre, unidadeSdAnt, arredonda;
    } casos[] = {
        {"", true, false, true, false, true},       {"", false, false, false, false, true},
        {"Merrow", false, true, false, false, true}, {"Marvik", false, false, true, true, true},
        {"Dravik", true, false, true, false, false},
    };
    for (const Caso& c : casos) {
        // Installation, access and unit are set before the screen is made, so that it can set
        // itself up from them.
        core::datamGer().setInstalacao(QString::fromLatin1(c.perfil));
        core::session().allUnits = c.todas;
        core::session().unit = QStringLiteral("U1");
        auto* t = show(new TRel_ban);
        // A Qt widget counts as visible only once its window is shown, hence the call to show
        // first.
        EXPECT_EQ(find<QLineEdit>(t, QStringLiteral("edtTipoDespesa"))->isVisible(), c.tipoDespesa) << c.perfil;
        EXPECT_EQ(isEnabled(t, QStringLiteral("DblUnidade")), c.unidadeLivre) << c.perfil;
        EXPECT_EQ(find<QCheckBox>(t, QStringLiteral("cbUnidadeSdAnt"))->isChecked(), c.unidadeSdAnt) << c.perfil;
        EXPECT_EQ(find<QCheckBox>(t, QStringLiteral("cbArredonda"))->isChecked(), c.arredonda) << c.perfil;
        // The box stands on the session's unit U1 whether it is locked or free; the profile
        // excepted here is not checked for it.
        if (!QString::fromLatin1(c.perfil).startsWith(QLatin1String("Marvik")))
            EXPECT_EQ(find<QComboBox>(t, QStringLiteral("DblUnidade"))->currentData().toString(), QStringLiteral("U1")) << c.perfil;
        t->close();
    }
    // A QuillonSP cash account shows the cash-desk option checked.
    core::datamGer().setInstalacao(QStringLiteral("QuillonSP"));
    // Only B becomes a cash account, so typing B has to bring the option up and typing A has to
    // hide it again.
    db().exec("UPDATE rirod_banco SET caixa = 1 WHERE Codigo = '1.011'");
    auto* t = show(new TRel_ban);
    type(t, QStringLiteral("EditBan"), kContaB);
    EXPECT_TRUE(find<QCheckBox>(t, QStringLiteral("cbCaixa"))->isVisible());
    EXPECT_TRUE(find<QCheckBox>(t, QStringLiteral("cbCaixa"))->isChecked());
    type(t, QStringLiteral("EditBan"), kContaA);
    EXPECT_FALSE(find<QCheckBox>(t, QStringLiteral("cbCaixa"))->isVisible());
    // The cash-desk statement joins the expenses.
    FiltroExtrato f = filtro(kContaB);
    f.instalacao = QStringLiteral("QuillonSP");
    f.relatorioCaixa = true;
    // T1 and T2 are B's two rows in February. Joining the expenses must neither repeat nor drop
    // them, in the detailed form and in the consolidated one.
    EXPECT_EQ(LeLinhasExtrato(db(), MontaSQLExtrato(f)).size(), 2);
    f.Consbox = true;
    EXPECT_EQ(LeLinhasExtrato(db(), MontaSQLExtrato(f)).size(), 2);
}

LAVRIX_INSTANTIATE_DB_TEST(ExtratoBancarioTest);

} // namespace
} // namespace lavrix::test
