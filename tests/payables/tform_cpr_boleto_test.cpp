// The slips and service invoices of the payables/receivables screen through
// its controls: "B" with its guards and its laser roads handed to the
// slip-issuing screen, the tab "Boleto e NFSe " with its slip and invoice
// buttons, the grid's slip cell opening the manager, "Gerar NF" asking
// about divergent retentions and "Pag. Fornecedor" handing the released
// payables to the remittance wizard. The other subsystems' screens and
// services are doubles registered by name or installed in core.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/services/documentosnfse.h"
#include "core/session.h"
#include "mail/mailhelpers.h"
#include "payables/data/gravacaocpr.h"
#include "payables/registerpayables.h"
#include "payables/screens/painelboletonfsecpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/boleto.h"
#include "ui_common/grids/grid.h"
#include "ui_common/remessapagamento.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagerarnfse.h"
#include "ui_common/telagerenciadorboleto.h"
#include "ui_common/telaslancamentocliente.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

using namespace lavrix;
using payables::TForm_cpr;

namespace {

// One hand-over to the slip-issuing screen. The double fills it field by field over several calls,
// and a copy is kept only when the account is selected, so an entry in the log stands for a
// completed hand-over.
struct ChamadaTelaBoletos {
    QStringList referencias;
    bool marcador = false;
    int origem = 0;
    QList<int> cprs;
    QString cliente, conta, titulo, vencimento, nosso, valor;
};
// Kept at file scope because the doubles are built inside factories and can be destroyed before a
// test reads the result. SetUp empties it, as it would otherwise carry calls from one test to the
// next.
QList<ChamadaTelaBoletos> g_boletosCpr;
// Every double built through the registry, in order of creation. The guarded pointers turn null
// when a widget is destroyed elsewhere, so TearDown cannot delete it twice.
QList<QPointer<QWidget>> g_duplasBoletoCpr;

// Stands in for the slip screen on both of its channels: the interface calls fill c, while number,
// due date, bank number and value arrive as text typed into child edits found by object name.
class TelaBoletosDupla : public QWidget, public ui_common::TelaBoletos {
public:
    TelaBoletosDupla()
    {
        // These four names must be the same as those read in selecionaConta, which dereferences
        // the result of findChild without a null check.
        for (const char* n : {"edtNumeroTitulo", "mskDataVencimento", "edtNossoNumeroBco", "edtValorDocto"})
            (new QLineEdit(this))->setObjectName(QString::fromLatin1(n));
    }
    void defineOrigem(const QStringList& r, bool marcador, int origem) override
    {
        c.referencias = r;
        c.marcador = marcador;
        c.origem = origem;
    }
    void defineCobrados(const QList<int>& cprs, const QString&) override { c.cprs = cprs; }
    void DadosCliente(const QString& cliente) override { c.cliente = cliente; }
    // Closes the recording: the edits are read here, so they must be filled before this call, and
    // anything set afterwards is missing from the log. A copy of c is appended, so later changes
    // to the widget do not alter it.
    bool selecionaConta(const QString& conta) override
    {
        c.conta = conta;
        const auto texto = [this](const char* n) { return findChild<QLineEdit*>(QString::fromLatin1(n))->text(); };
        c.titulo = texto("edtNumeroTitulo");
        c.vencimento = texto("mskDataVencimento");
        c.nosso = texto("edtNossoNumeroBco");
        c.valor = texto("edtValorDocto");
        g_boletosCpr << c;
        return false;
    }
    void AtivaRegraBoleto() override {}
    ChamadaTelaBoletos c;
};

class GerenciadorDuplo : public QWidget, public ui_common::TelaGerenciadorBoleto {
public:
    void AbrirBoleto(int boleto) override { aberto = boleto; }
    // Holds the last slip opened. Zero means none, which lets a test reset it and detect a second
    // opening of the same slip.
    int aberto = 0;
};
// Set by the registered factory, so a null pointer tells a test that the manager was never
// created.
QPointer<GerenciadorDuplo> g_gerenciadorCpr;

class NotafDupla : public QWidget, public ui_common::TelaNotafBusca {
public:
    void ProcuraNota(const QString& numero) override { g_notaProcurada = numero; }
    // Static, so that a test can read it without reaching the instance the screen created; the
    // price is that SetUp has to clear it. The wizard and invoice doubles below follow the same
    // pattern.
    static inline QString g_notaProcurada;
};

class RemessaDupla : public QWidget, public ui_common::TelaRemessaPagamento {
public:
    void defineCandidatas(const QList<int>& ids) override { g_candidatasCpr = ids; }
    static inline QList<int> g_candidatasCpr;
};

class GerarNFSeDupla : public QWidget, public ui_common::TelaGerarNFSe {
public:
    void defineNumeroFatura(const QString&) override {}
    // Notes the entries received and answers false, so no invoice is produced; the tests look only
    // at which ids arrived.
    bool Inicia(const QList<qint64>& cprs, qint64) override
    {
        g_cprsNF = cprs;
        return false;
    }
    static inline QList<qint64> g_cprsNF;
};

// Slip service with fixed answers and text logs. The fixture keeps a shared pointer to it, so
// tests can both steer it through comBoleto and read what the buttons asked for.
class BoletosCprDuplo : public core::ServicoBoletos {
public:
    void ReabreBoleto(int) override {}
    void QuitaBoletoCPRsBaixadas(int) override {}
    bool CancelarBoleto(db::Database&, int) override { return false; }
    // Constant, whatever the database row says. The tab test stores its slip with situacao 1, so
    // there the row and this service give different answers.
    int RetornaSituacaoBoleto(int) override { return 0; }
    bool ExisteBancoGeraBoleto() override { return true; }
    void ImprimeBoletoTeste(const QString&) override {}
    // With the list left empty no entry counts as having a slip, which is what the issuing tests
    // rely on; the guard test adds one id.
    bool CPRPossuiBoleto(int id) override { return comBoleto.contains(id); }
    // Knows just the bank number that SetUp gives to account BRA; another number yields an empty
    // name.
    QString RetornaNomeBanco(const QString& n) override { return n == QLatin1String("237") ? QStringLiteral("BRADESCO") : QString(); }
    QString GeraBoletoPDF(const QString& conta, const QList<int>& ids, bool) override
    {
        // Logs account and first id, for example "BRA/12". value(0) gives 0 for an empty list,
        // where at(0) would assert.
        pdf << conta + QLatin1Char('/') + QString::number(ids.value(0));
        return QString();
    }
    bool MontaEmailBoleto(int boleto, const QString& unidade, QString&, QString&, QStringList& anexos, bool incluiBoleto,
                          bool incluiNFSe, bool incluiDocumentos) override
    {
        // The three flags print as 0 or 1 side by side in the order slip, invoice, documents:
        // "7/UN1/010" means slip 7, unit UN1, invoice part only.
        montado << QStringLiteral("%1/%2/%3%4%5").arg(boleto).arg(unidade).arg(incluiBoleto).arg(incluiNFSe).arg(incluiDocumentos);
        // Only a path is handed back; no file is created. Together with the true result this lets
        // the e-mail road continue to the sending screen.
        anexos << QStringLiteral("/tmp/nota.pdf");
        return true;
    }
    void EnviaBoletoOutlook(int boleto, const QString& conta, const QString& email) override
    {
        outlook << QStringLiteral("%1/%2/%3").arg(boleto).arg(conta, email);
    }
    QList<int> comBoleto;
    QStringList pdf, montado, outlook;
};

// Invoice document service that records downloads and exports without touching the disk. A test
// that needs an exported file has to write it itself, in the folder logged here.
class DocumentosDuplos : public core::DocumentosNFSe {
public:
    bool GravaXMLNFSe(const QString&, const QString&, const QByteArray&, const QString&, const QString&, const QString&,
                      const QString&) override
    {
        return false;
    }
    bool RecuperaXMLNFSe(const QString& nota, bool) override
    {
        recuperadas << nota;
        return true;
    }
    bool VisualizaXMLNFSe(const QString&, const QString&, QPlainTextEdit*, bool) override { return false; }
    void ExportaXMLNFSe(const QString& nota, const QString& nfse, bool, bool silencioso, const QString& pasta) override
    {
        // The last letter tells the two roads apart: "56/8801/S" is a silent export, "56/8801/N"
        // one started by the export button.
        exportadas << nota + QLatin1Char('/') + nfse + QLatin1Char('/') + (silencioso ? QLatin1String("S") : QLatin1String("N"));
        // Silent exports keep just the latest folder, which the e-mail test needs to place its
        // file; the others are listed in order so that successive folders can be compared.
        if (silencioso) pastaExportada = pasta;
        else pastasVisiveis << pasta;
    }
    bool GeraAnexosNFSe(const QString&, const QString&, QStringList&, bool) override { return false; }
    void EnviaEmailNFSeOutlook(const QStringList&) override {}
    int GravaRetornoXMLNFSe(const QString&, const QString&) override { return 0; }
    QStringList recuperadas, exportadas;
    QString pastaExportada;
    QStringList pastasVisiveis;
};

// Joins the payables screen to the doubles. Services, screen registry, session, access check and
// installation name live outside the fixture, so whatever SetUp or a test changes there has to be
// undone in TearDown.
class BoletoTelaCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base SetUp may skip or fail the test; a return there does not stop this function, so
        // it has to check before using the database.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        // Closed here and again in TearDown, so that an audit dataset opened in one test is not
        // still open in the next.
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        // Two tests change the installation name to select special slip rules; the value found
        // here is put back in TearDown.
        perfilAntes = core::datamGer().instalacao();
        // Grants every access request, so a button that does nothing in a test was stopped by its
        // own guards and not by permissions.
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        payables::registerPayables();
        boletos = std::make_shared<BoletosCprDuplo>();
        core::installService<core::ServicoBoletos>(boletos);
        documentos = std::make_shared<DocumentosDuplos>();
        core::installService<core::DocumentosNFSe>(documentos);
        // The callback captures this, so TearDown must replace it before the fixture is destroyed.
        // Mail requests end up in emails instead of opening a window.
        mail::setTelaEnvioEmail([this](const mail::PedidoEmail& p) { emails << p; });
        // Wraps a factory so that each widget it builds is also tracked. cria is captured by value
        // because the registered lambda outlives this call. The parent passed in is ignored,
        // leaving the widgets unparented, which is why TearDown has to delete them.
        const auto regista = [](const char* nome, auto cria) {
            ui_common::registerScreen(QString::fromLatin1(nome), [cria](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
                QWidget* w = cria();
                g_duplasBoletoCpr << w;
                return w;
            });
        };
        regista("TfrmBoletos", [] { return new TelaBoletosDupla; });
        regista("TFrm_CNAB_Remessa", [] { return new RemessaDupla; });
        regista("TFrm_NFSe_Gerar", [] { return new GerarNFSeDupla; });
        regista("TForm_Notaf", [] { return new NotafDupla; });
        NotafDupla::g_notaProcurada.clear();
        // The assignment publishes the new manager in the global pointer and returns it in one
        // step; a second creation would make the pointer follow the newer widget.
        regista("TFrm_Gerenciador_Boleto", [] { return g_gerenciadorCpr = new GerenciadorDuplo; });
        g_boletosCpr.clear();
        RemessaDupla::g_candidatasCpr.clear();
        GerarNFSeDupla::g_cprsNF.clear();
        // Removes these two codes first, so the insert below cannot meet existing rows with the
        // same code. HON is the receivable type and DESP the payable one, matching the choice made
        // in cpr().
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'DESP')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), ('DESP', 'Despesas', 'P')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('C1', 'Cliente', 'Ativo', 'A'), "
                  "('C2', 'Outro', 'Ativo', 'A')");
        // CT9 and PR9 come back as the first two references of the slip call, since cpr() ties its
        // entries to P-1.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, PRConta, ContratoWendal) VALUES ('P-1', '1', 1, "
                  "'PR9', 'CT9')");
        // Three expectations hang on this row: BRA is the account handed to the slip screen, 237
        // resolves to BRADESCO, and 4321 appears in the bank name shown in the tab.
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, b_numerobanco, b_conta) VALUES ('BRA', 'Bradesco', '237', '4321')");
    }
    void TearDown() override
    {
        // Deleted before the base teardown, while the services they may use are still installed.
        // Deleting a null pointer does nothing, so widgets already gone are harmless.
        for (const QPointer<QWidget>& w : g_duplasBoletoCpr) delete w.data();
        g_duplasBoletoCpr.clear();
        ScreenTest::TearDown();
        core::datamGer().setInstalacao(perfilAntes);
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        core::installService<core::ServicoBoletos>(nullptr);
        core::installService<core::DocumentosNFSe>(nullptr);
        mail::setTelaEnvioEmail({});
        ui_common::setAccessCheck({});
        // Must cover each name given to regista in SetUp, plus TForm_cpr; a name left out would
        // keep its factory registered for later tests.
        for (const char* t : {"TForm_cpr", "TfrmBoletos", "TFrm_CNAB_Remessa", "TFrm_NFSe_Gerar", "TFrm_Gerenciador_Boleto",
                              "TForm_Notaf"})
            ui_common::unregisterScreen(t);
        core::session().clear();
    }
    // Inserts one entry and returns its id. The defaults describe an entry of client C1 due on
    // 10/03/2026, with nothing paid and a bank number derived from the document number, so "701"
    // gets "NN701".
    int cpr(const char* numero, const char* tipo, int status, const char* cliente = "C1", int valor = 100,
            const QVariantMap& extra = {})
    {
        db::Params p{{"Tipodoc", "FAT"},
                     {"Numdoc", numero},
                     {"Cliente", cliente},
                     {"Tipo", tipo},
                     {"Tipolan", QString::fromLatin1(*tipo == 'R' ? "HON" : "DESP")},
                     {"Centro", "S1"},
                     {"Valor", valor},
                     {"Valor_Or", valor},
                     {"Valor_pg", 0},
                     {"Moeda", "R$"},
                     {"Status", status},
                     {"Portador", "BRA"},
                     {"Codigo_Comp", "P-1"},
                     {"nossonumero", QStringLiteral("NN%1").arg(QString::fromLatin1(numero))},
                     {"Dt_Digit", QDate(2026, 3, 1).startOfDay()},
                     {"Dt_aceite", QDate(2026, 3, 1).startOfDay()},
                     {"Dt_Progr", QDate(2026, 3, 10).startOfDay()},
                     {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()}};
        // Applied after the defaults so that an extra can replace one: passing an empty Tipolan
        // yields the entry without type, and Dt_Vencim moves the due date.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) p.insert(it.key(), it.value());
        return payables::InsereCPR(db(), p);
    }
    // Opens the screen in receivable ("R") or payable ("P") mode and runs the search at once, so
    // entries, parameters and installation name must be in place before the call. It uses EXPECT
    // because the ASSERT macros need a function returning void.
    TForm_cpr* abre(const char* modo)
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia(QString::fromLatin1(modo)));
        w->pesquisa->udata->setChecked(false);
        EXPECT_TRUE(click(w->pesquisa, "procb"));
        return w;
    }
    // Counts over the whole audit table, so a test expecting 1 also proves that no second row was
    // written for that key.
    int auditorias(const char* arquivo)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a", {{"a", arquivo}}).toInt();
    }

    std::shared_ptr<BoletosCprDuplo> boletos;
    std::shared_ptr<DocumentosDuplos> documentos;
    QList<mail::PedidoEmail> emails;
    QString perfilAntes;
};

TEST_P(BoletoTelaCprTest, OneReceivableGoesToTheSlipScreenWithItsOwnCall)
{
    const int id = cpr("701", "R", 2, "C1", 250);
    TForm_cpr* w = abre("R");
    ASSERT_EQ(w->cpr().recordCount(), 1);
    // The second answer picks the road: No issues for the current entry alone and audits as
    // ImpBoleta5, Yes takes all entries on the screen, audited as ImpBoleta3.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No); // "Imprimir boleto?", then only this one
    ASSERT_TRUE(click(w, "SpeedButton8"));
    ASSERT_EQ(g_boletosCpr.size(), 1);
    const ChamadaTelaBoletos& c = g_boletosCpr.first();
    EXPECT_EQ(c.origem, 1);
    EXPECT_FALSE(c.marcador);
    EXPECT_EQ(c.cprs, QList<int>{id});
    EXPECT_EQ(c.cliente, "C1");
    EXPECT_EQ(c.conta, "BRA");
    EXPECT_EQ(c.titulo, "701");
    EXPECT_EQ(c.nosso, "NN701");
    EXPECT_EQ(c.vencimento, "10/03/2026");
    // Value and date are compared as text because they reach the double through edits: 250 becomes
    // "250,00", with a decimal comma.
    EXPECT_EQ(c.valor, "250,00");
    EXPECT_EQ(c.referencias, (QStringList{"CT9", "PR9", "", ""}));
    EXPECT_EQ(auditorias("ImpBoleta5/CPR"), 1);
    EXPECT_EQ(prompts.texts(), (QStringList{"Imprimir boleto?", "Imprimir todas as contas na tela?"}));
}

TEST_P(BoletoTelaCprTest, TheGuardsStopBeforeTheQuestion)
{
    const int comBoleto = cpr("711", "R", 2);
    cpr("712", "R", 5);
    cpr("713", "R", 2, "C1", 100, {{"Tipolan", ""}});
    // Only 711 is reported as having a slip, so each of the three entries meets a different guard.
    boletos->comBoleto = {comBoleto};
    TForm_cpr* w = abre("R");
    ASSERT_EQ(w->cpr().recordCount(), 3);
    const struct {
        const char* numdoc;
        QString mensagem;
    } casos[] = {{"711", "Esta CPR já esta associada a um boleto !"},
                 {"712", "Não é possível emitir boleto para uma CPR Baixada, Baixada Parcialmente, Cancelada ou Não Aprovado  !"},
                 {"713", QString()}}; // no entry type: nothing at all
    for (const auto& caso : casos) {
        // Emptied for each case so that the comparison sees only this click; the question
        // "Imprimir boleto?" would show up here if a guard let the entry through.
        prompts.clear();
        // The button works on the current record, so the locate decides which guard is exercised.
        ASSERT_TRUE(w->cpr().locate("Numdoc", caso.numdoc));
        ASSERT_TRUE(click(w, "SpeedButton8"));
        EXPECT_EQ(prompts.texts(), caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem}) << caso.numdoc;
    }
    EXPECT_TRUE(g_boletosCpr.isEmpty());
}

TEST_P(BoletoTelaCprTest, AllOnTheScreenOfTwoClientsIsRefusedBeforeAnyAuditRow)
{
    cpr("721", "R", 2, "C1");
    cpr("722", "R", 2, "C2");
    TForm_cpr* w = abre("R");
    // All answers are Yes, so the refusal can only come from the two clients. The count of zero
    // below shows that no audit row for the joint slip was written before the check.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton8"));
    EXPECT_TRUE(prompts.lastText().startsWith("Não é possível gerar boleto para clientes diferentes !"));
    EXPECT_EQ(auditorias("ImpBoleta3/CPR"), 0);
    EXPECT_TRUE(g_boletosCpr.isEmpty());
}

TEST_P(BoletoTelaCprTest, OneSlipForAllAddsWhatIsOpenAndTakesTheLatestDueDate)
{
    const int a = cpr("731", "R", 2, "C1", 100);
    // Status 7 keeps this entry out of the sum and out of the charged ids, yet its due date still
    // counts: the value is 100 + 60 = 160,00, not 200,00, while the slip falls due on 30/04/2026.
    cpr("732", "R", 7, "C1", 40, {{"Dt_Vencim", QDate(2026, 4, 30).startOfDay()}});
    const int c = cpr("733", "R", 2, "C1", 60);
    // Set before the screen opens. Under this installation the three confirmations lead to a
    // single slip for all entries.
    core::datamGer().setInstalacao("Ulmo-SP");
    TForm_cpr* w = abre("R");
    ASSERT_EQ(w->cpr().recordCount(), 3);
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton8"));
    ASSERT_EQ(g_boletosCpr.size(), 1);
    EXPECT_EQ(g_boletosCpr[0].valor, "160,00");
    EXPECT_EQ(g_boletosCpr[0].vencimento, "30/04/2026");
    EXPECT_FALSE(g_boletosCpr[0].marcador);
    EXPECT_EQ(g_boletosCpr[0].cprs, (QList<int>{a, c}));
    EXPECT_EQ(auditorias("ImpBoleta3/CPR"), 1);
}

TEST_P(BoletoTelaCprTest, WexilIssuesOneSlipPerContractOfTheClient)
{
    const int a = cpr("741", "R", 2, "C1", 100, {{"Contrato", "K1"}});
    const int b = cpr("742", "R", 2, "C1", 50, {{"Contrato", "K2"}});
    const int c = cpr("743", "R", 2, "C1", 30, {{"Contrato", "K1"}});
    // Under this name two answers are enough, and the entries are split by Contrato: K1 takes a
    // and c, K2 takes b, giving two calls to the slip screen.
    core::datamGer().setInstalacao("Wexil");
    TForm_cpr* w = abre("R");
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton8"));
    ASSERT_EQ(g_boletosCpr.size(), 2);
    QList<QList<int>> cobrados{g_boletosCpr[0].cprs, g_boletosCpr[1].cprs};
    // The order in which contracts are issued is not part of the expectation, so the larger group
    // is moved to the front and its ids are sorted before comparing.
    std::sort(cobrados.begin(), cobrados.end(), [](const QList<int>& x, const QList<int>& y) { return x.size() > y.size(); });
    QList<int> k1 = cobrados[0];
    std::sort(k1.begin(), k1.end());
    EXPECT_EQ(k1, (QList<int>{a, c}));
    EXPECT_EQ(cobrados[1], QList<int>{b});
}

TEST_P(BoletoTelaCprTest, TheTabShowsTheSlipAndInvoiceAndItsButtonsReachTheServices)
{
    const int boleto = db().scalar("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, valor_boleto, "
                                   "valor_liquido, email_sacado) VALUES ('BRA', 1, '0007', 250, 250, 'fin@c1.com.br') "
                                   "RETURNING codigo_boleto")
                           .toInt();
    // Both official numbers are empty and only the gateway link is filled, which separates the
    // download road from the buttons that need an NFS-e number.
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Status, Numero_NFSE, rps_NumRPS, LinkXMLNotazz) "
              "VALUES ('55', 'C1', 250, 1, '', '', 'https://gateway/xml/55')");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V')");
    // Session unit and entry unit differ so that a mix-up shows: the service is asked with UN1,
    // while the mail request carries the entry's UN7.
    core::session().unit = "UN1";
    cpr("751", "R", 2, "C1", 250, {{"codigo_boleto", boleto}, {"NumNf", "55"}, {"Unidade", "UN7"}});
    TForm_cpr* w = abre("R");
    payables::PainelBoletoNFSeCPR* aba = w->tsBoletoNFSe;
    w->registro->setCurrentWidget(aba);
    ASSERT_EQ(aba->boletos().recordCount(), 1);
    EXPECT_EQ(aba->boletos().value("nomebanco").toString(), "BRADESCO - Conta : 4321");
    EXPECT_EQ(aba->boletos().value("situacao_ext").toString(), "Processado em aberto");
    ASSERT_EQ(aba->notas().recordCount(), 1);
    EXPECT_EQ(aba->notas().value("situacao_desc").toString(), "Impressa ou Gerada NFS-e");
    // Saves a picture of the screen only when the environment variable names a file. Pending
    // events are processed first so that the resize has taken effect before the grab.
    if (const QByteArray foto = qgetenv("LAVRIX_FOTO_BOLETOCPR"); !foto.isEmpty()) {
        w->resize(1280, 900);
        QCoreApplication::processEvents();
        w->grab().save(QString::fromLocal8Bit(foto));
    }

    // A slip no longer open is not printed, and its e-mail carries only the invoice part.
    ASSERT_TRUE(click(aba, "SB_ImprimirBoleto"));
    EXPECT_EQ(prompts.lastText(), "Situação atual do boleto não permiti a impressão !");
    EXPECT_TRUE(boletos->pdf.isEmpty());
    // No sends through the program's own mail screen, recorded in emails; the Yes given further
    // down goes to Outlook, recorded by the slip service.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(aba, "SB_EnviarEmail_Boleto"));
    EXPECT_EQ(boletos->montado, QStringList{QStringLiteral("%1/UN1/010").arg(boleto)});
    ASSERT_EQ(emails.size(), 1);
    EXPECT_EQ(emails[0].destinatario, "fin@c1.com.br");
    EXPECT_EQ(emails[0].assunto, "ENVIO DE DOCUMENTO");
    EXPECT_EQ(emails[0].corpo, "Segue o documento em anexo.");
    EXPECT_EQ(emails[0].modulo, "BoletoCPR");
    EXPECT_EQ(emails[0].identificacao, QString::number(boleto));
    EXPECT_EQ(emails[0].unidade, "UN7");
    EXPECT_TRUE(emails[0].confirmacao);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(aba, "SB_EnviarEmail_Boleto"));
    EXPECT_EQ(boletos->outlook, QStringList{QStringLiteral("%1/BRA/fin@c1.com.br").arg(boleto)});

    // The gateway's invoice downloads without its NFS-e and RPS numbers.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(aba, "SB_Download_XML"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Deseja fazer o download do XML dessa nota fiscal?", "Download do XML finalizado."}));
    EXPECT_EQ(documentos->recuperadas, QStringList{"55"});
    // Acts on the same invoice that was just downloaded, but here the empty NFS-e number leads to
    // a refusal.
    ASSERT_TRUE(click(aba, "SpeedButton26"));
    EXPECT_EQ(prompts.lastText(), "NFSe não enviada para a Prefeitura !");

    // A double click on the slip opens the manager on it.
    aba->DBGridBoletosDblClick();
    ASSERT_TRUE(g_gerenciadorCpr);
    EXPECT_EQ(g_gerenciadorCpr->aberto, boleto);
    // The grid's cells: "ID Boleto" the manager, "Nº Reg.NF" the invoice register.
    g_gerenciadorCpr->aberto = 0;
    w->botaoCelulaGrade("codigo_boleto");
    EXPECT_EQ(g_gerenciadorCpr->aberto, boleto);
    w->botaoCelulaGrade("NumNf");
    EXPECT_EQ(NotafDupla::g_notaProcurada, "55");
}

TEST_P(BoletoTelaCprTest, TheInvoiceEmailAttachesWhatTheExportWrote)
{
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Status, Numero_NFSE, rps_NumRPS, email_cliente) "
              "VALUES ('56', 'C1', 90, 1, '8801', '12', 'nf@c1.com.br')");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V')");
    cpr("752", "R", 2, "C1", 90, {{"NumNf", "56"}});
    TForm_cpr* w = abre("R");
    payables::PainelBoletoNFSeCPR* aba = w->tsBoletoNFSe;
    w->registro->setCurrentWidget(aba);
    ASSERT_EQ(aba->notas().recordCount(), 1);
    // The first attempt has to fail: the export double writes no file, so there is nothing to
    // attach. Its use is to reveal the folder in pastaExportada.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(aba, "SB_EnviarEmail_NF"));
    EXPECT_EQ(prompts.lastText(), "Não foram encontrados arquivos para anexar no e-mail !");
    EXPECT_TRUE(emails.isEmpty());
    ASSERT_FALSE(documentos->pastaExportada.isEmpty());
    // Folder and name are joined without a separator, so the exported folder must end in one. The
    // second click has to use the same folder for the file to be found.
    QFile xml(documentos->pastaExportada + "8801.XML");
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write("<x/>");
    xml.close();
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(aba, "SB_EnviarEmail_NF"));
    ASSERT_EQ(emails.size(), 1);
    EXPECT_EQ(emails[0].assunto, "NFSe 8801");
    EXPECT_EQ(emails[0].corpo, "Segue em anexo a NFSe de número 8801");
    EXPECT_EQ(emails[0].anexos, QStringList{xml.fileName()});
    EXPECT_EQ(emails[0].modulo, "NFSECpr");
    // Left behind, the file would give the first attempt of a later run something to attach.
    QFile::remove(xml.fileName());

    // "Exportar XML": the routine asks for the folder, or, in the cloud, the folder of the file chosen.
    documentos->exportadas.clear();
    ASSERT_TRUE(click(aba, "SB_Export_XML"));
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('ClienteCloud', 'V')");
    // Reloads the parameters because the screen is already open and the row was added after them.
    // The same reload follows the delete at the end, so the cloud setting does not stay in memory
    // for other tests.
    core::datamGer().AtualizarParametros();
    prompts.answerFile("/tmp/exportadas/8801.xml");
    ASSERT_TRUE(click(aba, "SB_Export_XML"));
    EXPECT_EQ(documentos->exportadas, (QStringList{"56/8801/N", "56/8801/N"}));
    EXPECT_EQ(documentos->pastasVisiveis, (QStringList{"", "/tmp/exportadas"}));
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'ClienteCloud'");
    core::datamGer().AtualizarParametros();
}

TEST_P(BoletoTelaCprTest, GerarNFAsksAboutADivergentRetentionAndAuditsIt)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V')");
    const int a = cpr("761", "R", 2);
    // The only entry with a retention. The other two have none and raise no question, so three
    // selected entries produce one prompt and one audit row.
    const int b = cpr("762", "R", 2, "C1", 100, {{"Irrf", 5}});
    const int c = cpr("763", "R", 2);
    TForm_cpr* w = abre("R");
    ASSERT_EQ(w->cpr().recordCount(), 3);
    // The button takes its entries from the grid's selection, so all three rows must be selected
    // for all three ids to arrive.
    w->cxGridCprDBTableView->view()->selectAll();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGerarNF"));
    EXPECT_EQ(prompts.texts(), QStringList{"Atenção! Os valores de retenção de impostos desta CPR estão zerados ou "
                                           "divergentes.Deseja continuar mesmo assim?"});
    QList<qint64> ids = GerarNFSeDupla::g_cprsNF;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<qint64>{a, b, c}));
    // Joined with ||, the columns give NULL if one of them is NULL, so this single comparison also
    // proves that all three were filled.
    EXPECT_EQ(scalar("SELECT par1 || '/' || par2 || '/' || par5 FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND "
                     "Operacao = 'Gerar NF'")
                  .toString(),
              "762/Vr. Retenção/Geração de NF de CPR com valores de retenção de impostos zerados ou divergentes.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Gerar NF'").toInt(), 1);
}

TEST_P(BoletoTelaCprTest, PagFornecedorHandsTheReleasedPayablesToTheWizard)
{
    // Opened before any payable exists, so the search finds nothing and the button asks for a
    // search first. The screen is then deleted and opened again, since the new entries appear only
    // after another search.
    TForm_cpr* w = abre("P");
    ASSERT_TRUE(click(w, "btnPagFornecedor"));
    EXPECT_EQ(prompts.lastText(), "Para executar esta ação é necessário primeiramente pesquisar as CPRs que serão enviadas.");
    delete w;
    const int a = cpr("771", "P", 2, "C1");
    const int b = cpr("772", "P", 2, "C1");
    // This entry and the next are each held back for one reason: here the sending status is
    // already 1, there the entry status is 1 instead of 2.
    cpr("773", "P", 2, "C1", 100, {{"status_envio_pagfor", 1}});
    cpr("774", "P", 1, "C1");
    w = abre("P");
    // All four rows are on the screen, which shows that the selection of a and b happens in the
    // button and not in the search.
    ASSERT_EQ(w->cpr().recordCount(), 4);
    ASSERT_TRUE(click(w, "btnPagFornecedor"));
    QList<int> ids = RemessaDupla::g_candidatasCpr;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{a, b}));
}

// TEST_P bodies are only patterns; without an instantiation of the suite GoogleTest would run none
// of the tests above.
LAVRIX_INSTANTIATE_DB_TEST(BoletoTelaCprTest);

} // namespace
