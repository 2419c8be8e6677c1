// The invoice cover letters: their texts and checks, the cover query on both
// engines, the four built-in layouts read back as lines, and the "Capas"
// window driven through its controls (built-in and Word covers).
#include "billing/data/consultacapa.h"
#include "billing/reports/capasquillonlayouts.h"
#include "billing/screens/tfrmrelquillon.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"
#include "ui_common/telarelquillon.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::billing;

namespace {

// The parse result is dereferenced at once, so the text must be one Currency::parse accepts, such
// as "13.5" with a decimal point. The tables below that hold null amounts must skip those rows
// before calling it.
Currency valorCapa(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

// Each function under test runs while the table is being filled, so the loop at the end does
// nothing but compare. The February rows tell the languages apart, FEV against FEB, which March
// cannot do because both give MAR.
TEST(CapaQuillonTextos, TextsOfTheCover)
{
    // Longer than the 250 characters a description may have, so the last despesas row shows both
    // the cut and that a typed text wins over the default one.
    const QString obs300 = QString(300, QLatin1Char('x'));
    struct Caso {
        QString obtido, esperado;
    } casos[] = {
        {CpfCgcCapa("12345678901"), "123.456.789-01"},
        {CpfCgcCapa("11222333000181"), "11.222.333/0001-81"},
        {CpfCgcCapa("ABC-1"), "ABC-1"},
        {CompetenciaCapa(QDate(2024, 3, 10), false), "MAR/2024"},
        {CompetenciaCapa(QDate(2024, 3, 10), true), "MAR/2024"},
        {CompetenciaCapa(QDate(2024, 2, 1), false), "FEV/2024"},
        {CompetenciaCapa(QDate(2024, 2, 1), true), "FEB/2024"},
        {DataInglesCapa(QDate(2024, 3, 5)), "Mar 05, 2024"},
        {DescricaoCapa({}, TipoCapa::Honorarios, false), "Honorários Advocatícios"},
        {DescricaoCapa({}, TipoCapa::Honorarios, true), "Attorney fees for services rendered in"},
        {DescricaoCapa({}, TipoCapa::Despesas, false), "Reembolso de Despesas"},
        {DescricaoCapa({}, TipoCapa::Despesas, true), "Expenses Report"},
        {DescricaoCapa(obs300, TipoCapa::Despesas, true), obs300.left(250)},
        {CidadeUfCapa("Campinas", "SP"), "Campinas/SP"},
        {CidadeUfCapa("London", ""), "London"},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

// One field is spoiled per row, except in the last, which clears both the file and the client with
// word off and still expects no message: those two are demanded for Word covers alone.
TEST(CapaQuillonTextos, PrintingChecksInOrder)
{
    // Filled by position, so a member added to or moved within PedidoImpressaoCapa shifts these
    // values. All fields are set and the first row, which changes nothing, proves that this
    // request passes.
    PedidoImpressaoCapa ok{"F-1", "S1", "C1", "AS/Trib", "B1", "/m.docx", true};
    struct Caso {
        // Spoils the request it is given. Several rows use blanks instead of an empty text,
        // because a field holding just spaces must count as missing.
        std::function<void(PedidoImpressaoCapa&)> muda;
        QString mensagem;
    } casos[] = {
        {[](PedidoImpressaoCapa&) {}, {}},
        {[](PedidoImpressaoCapa& p) { p.banco.clear(); }, "Favor informar os dados solicitados."},
        {[](PedidoImpressaoCapa& p) { p.indicacao.clear(); }, "Favor informar os dados solicitados."},
        {[](PedidoImpressaoCapa& p) { p.arquivo = "  "; }, "Deve ser informado o arquivo do Word com o modelo da capa."},
        {[](PedidoImpressaoCapa& p) { p.fatura = " "; }, "Deve ser informado o número da fatura."},
        {[](PedidoImpressaoCapa& p) { p.setor.clear(); }, "Deve ser informado o Setor de Custo."},
        {[](PedidoImpressaoCapa& p) { p.cliente = " "; }, "Deve ser informado o cliente."},
        {[](PedidoImpressaoCapa& p) { p.word = false, p.arquivo.clear(), p.cliente.clear(); }, {}},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each row, so that one row's damage does not reach the next and hide
        // which check answered.
        PedidoImpressaoCapa p = ok;
        c.muda(p);
        EXPECT_EQ(VerificaImpressaoCapa(p), c.mensagem);
    }
}

// Fees of 1.000,00, 10 % discount, 13,50 IRRF withheld: 886,50 to pay.
LinhaCapa linhaDeCapa()
{
    LinhaCapa l;
    l.ref = "F-1";
    l.competencia = QDate(2024, 3, 10);
    l.razao = "Acme Comércio SA";
    l.cpfcgc = "11222333000181";
    l.endereco = "Rua Direita, 10";
    l.cidadeuf = "Campinas/SP";
    l.emissao = QDate(2024, 3, 5);
    l.vencimento = QDate(2024, 4, 5);
    l.contato = "Maria";
    l.moeda = "R$";
    l.valorOr = valorCapa("1000");
    l.desconto = valorCapa("10");
    l.irrf = valorCapa("13.5");
    l.valor = valorCapa("886.5");
    // Runs last because it works from the values set above. The covers later print a discount of
    // 100,00 and a rate of 1,50%, neither assigned here: 10 % of 1000 is 100, and 13,50 over the
    // remaining 900 is 1,5 %.
    CompletaLinhaCapa(l);
    return l;
}

// All rows print the same invoice line, so the differences come from the type, the language and
// the three switches. With retentions off the fees total is 1000 - 100 = 900,00; with them on it
// is 900 - 13,50 = 886,50. The discount is taken off even when its own line is hidden.
TEST(CapaQuillonLayouts, TheFourCoversAsLines)
{
    struct Caso {
        TipoCapa tipo;
        // The order matters to the rows: English, show retentions, show the discount, and payable
        // at presentation, which replaces the due date. The expenses rows switch on retentions and
        // discount and still expect neither line, while their total stays net at 886,50.
        bool ingles, retencoes, desconto, contra;
        // Texts that must appear and texts that must not. A label and its amount are written as
        // one text, such as "TOTAL 900,00", so a value printed on another line fails too.
        QStringList tem, naoTem;
    } casos[] = {
        {TipoCapa::Honorarios, false, true, true, false,
         {"Fatura MAR/2024", "Competência: MAR/2024", "11.222.333/0001-81", "Emissão: 05/03/2024", "Vencimento: 05/04/2024",
          "A/C Maria", "SERVIÇOS VALOR (R$)", "Serviços de março 1.000,00", "DESCONTOS (100,00)", "IRRF (1,50%) (13,50)",
          "PIS (0,00%) (0,00)", "TOTAL A PAGAR 886,50", "dados abaixo:", "Banco Azul Ag 1", "Atenciosamente,",
          "Lavrix Advogados", "AS/Trib", "Rua do Escritório, 1"},
         {}},
        {TipoCapa::Honorarios, true, false, false, true,
         {"Invoice MAR/2024", "Month: MAR/2024", "Issue date: Mar 05, 2024", "At presentation", "Att. Maria",
          "SERVICES AMOUNT (R$)", "TOTAL 900,00", "Sincerely,"},
         {"11.222.333/0001-81", "Due date:", "Apr 05, 2024", "IRRF", "DISCOUNT"}},
        {TipoCapa::Despesas, false, true, true, true,
         {"Segue em anexo descrição", "Contra-apresentação", "TOTAL A PAGAR 886,50"},
         {"Vencimento:", "DESCONTOS", "IRRF"}},
        {TipoCapa::Despesas, true, true, true, false,
         {"Dear Maria", "our Expenses", "Due date: Apr 05, 2024", "TOTAL 886,50"},
         {"DISCOUNT", "IRRF"}},
    };
    for (const Caso& c : casos) {
        ImpressaoCapa i;
        i.linha = linhaDeCapa();
        i.tipo = c.tipo;
        i.ingles = c.ingles;
        i.exibeRetencoes = c.retencoes;
        i.exibeDesconto = c.desconto;
        i.contraApresentacao = c.contra;
        i.descricao = "Serviços de março";
        i.indicacao = "AS/Trib";
        i.bancoMemo = "Banco Azul Ag 1";
        i.empresa.name = "Lavrix Advogados";
        i.empresa.addressLine = "Rua do Escritório, 1";
        const QString texto = CapaQuillon(i)->prepare().lines().join('\n');
        // The whole cover goes into the failure message, since a missing fragment alone does not
        // tell which row or layout broke.
        for (const QString& t : c.tem) EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        for (const QString& t : c.naoTem) EXPECT_FALSE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    }
}

TEST(CapaQuillonLayouts, TheTotalsFollowTheDescriptionAndTheFooterIsOptional)
{
    ImpressaoCapa i;
    i.linha = linhaDeCapa();
    i.empresa.addressLine = "Rua do Escritório, 1";
    // Changes the shared i and prepares the cover again, giving the top of the total's label on
    // the first page, or -1 when it is not there. A total pushed to a second page therefore also
    // gives -1.
    const auto topoDoTotal = [&](const QString& descricao) {
        i.descricao = descricao;
        const report::Document d = CapaQuillon(i)->prepare();
        // Points into d, so the position has to be read before d goes out of scope at the end of
        // the lambda.
        const report::TextItem* total = d.pages.at(0).findText("TOTAL A PAGAR");
        return total ? total->rect.top() : -1.0;
    };
    const qreal curta = topoDoTotal("Serviços");
    // Rules out the -1 of a missing total, which would otherwise make the next comparison pass too
    // easily.
    EXPECT_GT(curta, 0);
    // Without spaces the 600 characters have no word break, so this also needs the text to wrap
    // inside a word and to push the total down by more than 10 units.
    EXPECT_GT(topoDoTotal(QString(600, QLatin1Char('x'))), curta + 10);
    // A description typed far beyond a page goes on: every sheet keeps the footer.
    i.descricao = QString(6000, QLatin1Char('x'));
    const report::Document longa = CapaQuillon(i)->prepare();
    // Fatal on purpose: with a single page the checks below would prove nothing about continuation
    // sheets.
    ASSERT_GE(longa.pages.size(), 2u);
    for (const report::Page& p : longa.pages) EXPECT_TRUE(p.findText("Rua do Escritório, 1"));
    EXPECT_TRUE(longa.pages.back().findText("TOTAL A PAGAR"));
    // The earlier checks found the footer without touching this switch, so it is on by default and
    // has to be turned off here.
    i.cabecalhoRodape = false;
    EXPECT_FALSE(CapaQuillon(i)->prepare().lines().join('\n').contains("Rua do Escritório"));
}

// Seeds a small set of clients, banks and a contract whose differences the tests rely on, and
// gives them helpers to add an invoice and open the window on it. The session, the data module and
// the hooks are shared by the whole process, so what SetUp and the tests change there is undone in
// TearDown.
class CapaQuillonTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone. Without this
        // test the inserts below would run with no usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        core::log::setTempFolderForTesting(m_temp.path());
        limpaModulo();
        // The signed-in user has to exist before a window opens, because the header choice is kept
        // per user.
        core::session().userCode = "ANA";
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, aliquota_iss_padrao) VALUES ('U1', 5)");
        // B1 is active and B2 is not. The lookup lists both at rest and drops B2 while it has the
        // focus.
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Daempresa, Status, info_capa) VALUES "
                  "('B1', 'Banco Azul', 0, 1, 'Banco Azul - Ag 0001 - CC 12345-6'), ('B2', 'Antigo', 0, 0, 'fechada')");
        // The group "Trib" is the right half of the indication, as in "AS/Trib"; the left half
        // comes from the lawyer's Fax column in the next insert.
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Grupo_Setor) VALUES ('S1', 'Tributário', 'Trib')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Fax) VALUES ('ANA', 'Ana Souza', 'AS')");
        // Three kinds of client: a person with no contact, whose Razao is used instead; an English
        // one (Ing 1) with no state and no bank; and one with FormatoCapa 1, whose cover is a Word
        // template. Changing a row here changes what several tests expect.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Ing, Contato, Cidade, UF, ContaBancaria, FormatoCapa, ArqCapa)"
                  " VALUES ('12345678901', 'Pessoa', 'João Pessoa', 0, NULL, 'Campinas', 'SP', 'B1', 0, NULL),"
                  " ('11222333000181', 'Acme', 'Acme Ltd', 1, 'Maria', 'London', '', NULL, 0, NULL),"
                  " ('WORD1', 'Word', 'Word Cliente SA', 0, NULL, 'Recife', 'PE', 'B1', 1, '/modelos/capa.docx')");
        // Links WORD1 to the lawyer ANA through Captacao, which is why its invoices show "AS/Trib"
        // while clients without a contract show "/Trib".
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Captacao, Status, Master) VALUES (7, 'WORD1', 'ANA', 1, 1)");
    }
    void TearDown() override
    {
        // The tests install lambdas that hold references to their own local variables. Those are
        // gone by now, so the hooks must be cleared before anything can call them.
        ui_common::setExibeRelatorio(nullptr);
        ui_common::setAbreArquivoHook(nullptr);
        core::session().userCode.clear();
        core::session().clientCode.clear();
        limpaModulo();
        core::log::setTempFolderForTesting({});
        ScreenTest::TearDown();
    }
    // Called before seeding and again after the test, so that parameters and installation data
    // cached by one test, or for one engine, do not reach the next.
    static void limpaModulo()
    {
        core::TDatam_Ger& dm = core::datamGer();
        dm.Fecha();
        dm.parametros() = core::ParameterCache();
        dm.setInstalacao({});
    }
    // An open invoice of 1000 with no discount, payment or tax, unless a test says otherwise.
    // Designated initializers must follow the order of declaration, so moving a member breaks the
    // calls that name it.
    struct Conta {
        const char* numdoc;
        const char* cliente;
        const char* valorOr = "1000";
        const char* valor = "1000";
        const char* valorPg = "0";
        const char* desconto = "0";
        int status = 0;
        // A null text is stored as SQL NULL, while an empty one would be stored as an empty text.
        // With NULL the window falls back to the default description.
        QString obs = QString();
        const char* irrf = "0";
        const char* contrato = nullptr;
    };
    void conta(const Conta& c)
    {
        // The three dates are fixed and differ, so that a swap shows: Dt_aceite gives the month of
        // competence (10 March), Dt_Digit the issue date (5 March) and Dt_Vencim the due date (5
        // April).
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Centro, Valor, Valor_Or, Valor_pg, Desconto,"
                  " Status, Irrf, Dt_aceite, Dt_Digit, Dt_Vencim, Tipolan, Unidade, Moeda, Obs, Contrato) VALUES ('FAT', :n,"
                  " :c, 'R', 'S1', :v, :vo, :vp, :d, :s, :ir, :ac, :dg, :vc, 'HON', 'U1', 'R$', :o, :k)",
                  {{"n", c.numdoc}, {"c", c.cliente}, {"v", valorCapa(c.valor).toVariant()},
                   {"vo", valorCapa(c.valorOr).toVariant()}, {"vp", valorCapa(c.valorPg).toVariant()},
                   {"d", valorCapa(c.desconto).toVariant()}, {"s", c.status}, {"ir", valorCapa(c.irrf).toVariant()},
                   {"ac", QDateTime(QDate(2024, 3, 10), QTime(0, 0))}, {"dg", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                   {"vc", QDateTime(QDate(2024, 4, 5), QTime(0, 0))}, {"o", c.obs.isNull() ? QVariant() : QVariant(c.obs)},
                   {"k", c.contrato ? QVariant(c.contrato) : QVariant()}});
    }
    // Loads the invoice first and then shows the window. The tests ask isVisible of its controls,
    // which Qt answers with false as long as the window itself is hidden.
    TfrmRelQuillon* tela(const QString& fatura, const QString& cliente)
    {
        auto* t = new TfrmRelQuillon;
        t->abreFatura(fatura, "S1", cliente);
        return show(t);
    }

    QTemporaryDir m_temp;
};

TEST_P(CapaQuillonTest, TheCoverQueryOnBothEngines)
{
    conta({.numdoc = "F-1", .cliente = "12345678901", .valor = "886.5", .desconto = "10", .irrf = "13.5"});
    // Settled as paid with 50 short: the shortfall joins the discount.
    conta({.numdoc = "F-2", .cliente = "11222333000181", .valorPg = "950", .status = 4});
    // Fully discounted: nothing to take a rate of.
    conta({.numdoc = "F-3", .cliente = "11222333000181", .valor = "0", .desconto = "100", .irrf = "1"});
    // An empty sector matches whichever sector the invoice has, while a wrong sector or another
    // client gives no rows. The amounts are null in the rows that expect nothing.
    struct Caso {
        const char* numdoc;
        const char* setor;
        const char* vinculado;
        int linhas;
        const char* desconto;
        const char* total;
        const char* aliquota;
    } casos[] = {
        {"F-1", "S1", "", 1, "100", "900", "1.5"},
        {"F-1", "", "", 1, "100", "900", "1.5"},
        {"F-1", "S2", "", 0, nullptr, nullptr, nullptr},
        {"F-1", "", "11222333000181", 0, nullptr, nullptr, nullptr},
        {"F-2", "S1", "", 1, "50", "950", "0"},
        {"F-3", "S1", "", 1, "1000", "0", "0"},
    };
    for (const Caso& c : casos) {
        const auto linhas = ConsultaCapa(db(), c.numdoc, c.setor, c.vinculado);
        // Fatal, because linhas[0] is read just below and must exist.
        ASSERT_EQ(int(linhas.size()), c.linhas) << c.numdoc << c.setor;
        // Also keeps the null amounts of the empty rows away from valorCapa.
        if (!c.linhas) continue;
        EXPECT_EQ(linhas[0].descontoTotal, valorCapa(c.desconto)) << c.numdoc;
        EXPECT_EQ(linhas[0].totalComDesconto, valorCapa(c.total)) << c.numdoc;
        // F-1 gives 13,5 / 900 = 1,5 %. F-3 has tax withheld but a total of 0 after its discount,
        // so the rate must come out as 0 instead of a division by zero.
        EXPECT_EQ(linhas[0].alIrrf, valorCapa(c.aliquota)) << c.numdoc;
    }
    const LinhaCapa um = ConsultaCapa(db(), "F-1", "S1", {}).at(0);
    EXPECT_EQ(um.emissaoIngles, "Mar 05, 2024");
    EXPECT_EQ(um.vencimentoIngles, "Apr 05, 2024");
    EXPECT_EQ(um.competencia, QDate(2024, 3, 10));
    EXPECT_EQ(um.calcCpfcgc, "123.456.789-01");
    EXPECT_EQ(um.contato, "João Pessoa");
    EXPECT_EQ(um.cidadeuf, "Campinas/SP");
    // With an empty state the slash is dropped along with it.
    EXPECT_EQ(ConsultaCapa(db(), "F-2", "S1", {}).at(0).cidadeuf, "London");
}

TEST_P(CapaQuillonTest, TheWindowFollowsTheClientAndTheInvoice)
{
    conta({.numdoc = "F-1", .cliente = "11222333000181", .valor = "886.5", .desconto = "10"});
    conta({.numdoc = "F-2", .cliente = "12345678901", .obs = QString(300, QLatin1Char('o'))});
    conta({.numdoc = "W-1", .cliente = "WORD1", .contrato = "7"});

    // An English client: English chosen, no retentions, the English default text, the discount ticked.
    auto* t = tela("F-1", "11222333000181");
    EXPECT_EQ(t->windowTitle(), "Capas");
    EXPECT_TRUE(find<QRadioButton>(t, "rbIngles")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(t, "chbRetencao")->isChecked());
    EXPECT_EQ(find<QPlainTextEdit>(t, "memDescricao")->toPlainText(), "Attorney fees for services rendered in");
    EXPECT_TRUE(find<QCheckBox>(t, "chkExibirDesconto")->isChecked());
    EXPECT_FALSE(find<QGroupBox>(t, "gbArqCapa")->isVisible());
    // Changing the language by hand must redo what loading the client did: the retentions are
    // ticked again and the default description is replaced by the Portuguese one.
    find<QRadioButton>(t, "rbPortugues")->click();
    EXPECT_TRUE(find<QCheckBox>(t, "chbRetencao")->isChecked());
    EXPECT_EQ(find<QPlainTextEdit>(t, "memDescricao")->toPlainText(), "Honorários Advocatícios");
    find<QRadioButton>(t, "rbDespesas")->click();
    EXPECT_FALSE(find<QCheckBox>(t, "chbRetencao")->isVisible());
    EXPECT_EQ(find<QPlainTextEdit>(t, "memDescricao")->toPlainText(), "Reembolso de Despesas");
    // Without a contract nor an active master one: no lawyer, the sector's group.
    EXPECT_EQ(find<QLineEdit>(t, "dbeIndicacaoHonorario")->text(), "/Trib");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join('|').toStdString();

    // A long note: its first 250 characters; the client's bank chosen.
    t->abreFatura("F-2", "S1", "12345678901");
    EXPECT_EQ(find<QPlainTextEdit>(t, "memDescricao")->toPlainText(), QString(250, QLatin1Char('o')));
    // The same window is reused, so the tick left by F-1 has to be taken off for an invoice
    // without a discount.
    EXPECT_FALSE(find<QCheckBox>(t, "chkExibirDesconto")->isChecked());
    auto* banco = find<QComboBox>(t, "dbBancoHonorario");
    EXPECT_EQ(banco->currentData().toString(), "B1");
    // While the lookup has the focus only active accounts are offered.
    EXPECT_EQ(banco->count(), 2);
    // The events are sent straight to the combo box, so the test does not depend on the window
    // system really giving it the focus. The list goes from 2 accounts to 1 and back to 2, and B1
    // must stay chosen through both refills.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(banco, &entra);
    EXPECT_EQ(banco->count(), 1);
    QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(banco, &sai);
    EXPECT_EQ(banco->count(), 2);
    EXPECT_EQ(banco->currentData().toString(), "B1");

    // A Word client: the template group instead of the language; an emptied path stops the printing.
    t->abreFatura("W-1", "S1", "WORD1");
    EXPECT_TRUE(find<QGroupBox>(t, "gbArqCapa")->isVisible());
    EXPECT_FALSE(find<QGroupBox>(t, "rdgLingua")->isVisible());
    EXPECT_EQ(find<QLineEdit>(t, "edtArqCapa")->text(), "/modelos/capa.docx");
    EXPECT_EQ(find<QLineEdit>(t, "dbeIndicacaoHonorario")->text(), "AS/Trib");
    find<QLineEdit>(t, "edtArqCapa")->clear();
    ASSERT_TRUE(click(t, "btnImprimir"));
    EXPECT_EQ(prompts.lastText(), "Deve ser informado o arquivo do Word com o modelo da capa.");

    // Missing data and an unknown invoice are told.
    prompts.clear();
    // The loads are not fatal: each gives one message and leaves the window usable, so the exact
    // list of two texts also proves that neither speaks twice.
    t->abreFatura("", "S1", "WORD1");
    t->abreFatura("X-9", "S1", "WORD1");
    EXPECT_EQ(prompts.texts(), (QStringList{"Informe o número da fatura.", MensagemFaturaNaoEncontradaCapa()}));
    ASSERT_TRUE(click(t, "btnImprimir"));
    EXPECT_EQ(prompts.lastText(), "Favor informar os dados solicitados.");
}

TEST_P(CapaQuillonTest, ThePrintedCoverAndTheHeaderChoiceKeptPerUser)
{
    conta({.numdoc = "F-2", .cliente = "12345678901", .valor = "886.5", .desconto = "10", .obs = "Parecer", .irrf = "13.5"});
    QStringList titulos;
    QString texto;
    // Takes the report in place of a viewer. The text is read inside the hook because the report
    // arrives by reference and nothing here keeps it.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        titulos << titulo;
        texto = r.prepare().lines().join('\n');
    });
    auto* t = tela("F-2", "12345678901");
    find<QCheckBox>(t, "chbContra")->setChecked(true);
    find<QCheckBox>(t, "chbCabecalho")->setChecked(false);
    ASSERT_TRUE(click(t, "btnImprimir"));
    EXPECT_EQ(titulos, QStringList{"CAPA"});
    // The figures tie together: 1000 less 100 is 900, 1,5 % of that is 13,50, and 886,50 is left.
    // "Parecer" is the invoice's note standing as the description.
    for (const char* parte : {"Fatura MAR/2024", "123.456.789-01", "Parecer 1.000,00", "DESCONTOS (100,00)",
                              "IRRF (1,50%) (13,50)", "TOTAL A PAGAR 886,50", "Banco Azul - Ag 0001 - CC 12345-6",
                              "/Trib", "Contra-apresentação"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << "\n" << texto.toStdString();
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join('|').toStdString();

    t->close();
    // A new window, not the old one shown again, so the unticked header can only come from what
    // was stored.
    auto* outra = tela("F-2", "12345678901");
    EXPECT_FALSE(find<QCheckBox>(outra, "chbCabecalho")->isChecked());
}

TEST_P(CapaQuillonTest, AClientBoundUserSeesOnlyItsClient)
{
    conta({.numdoc = "F-1", .cliente = "11222333000181"});
    // Must be set before the window is opened. The window then ignores the client it is asked for,
    // locks the field on the bound one and finds no F-1, which belongs to somebody else.
    core::session().clientCode = "12345678901";
    auto* t = tela("F-1", "11222333000181");
    EXPECT_EQ(find<QLineEdit>(t, "edtCliente")->text(), "12345678901");
    EXPECT_FALSE(find<QLineEdit>(t, "edtCliente")->isEnabled());
    EXPECT_TRUE(t->linhas().empty());
    EXPECT_EQ(prompts.lastText(), MensagemFaturaNaoEncontradaCapa());
}

TEST_P(CapaQuillonTest, TheInvoicingScreensOfferTheCoverInOneWindow)
{
    conta({.numdoc = "F-1", .cliente = "12345678901"});
    conta({.numdoc = "F-2", .cliente = "12345678901"});
    registerRelQuillon();
    // Counts visible windows only, since a closed one may still be among the top-level widgets
    // until its deferred deletion runs.
    const auto janelas = [] {
        QList<TfrmRelQuillon*> achadas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TfrmRelQuillon*>(w); t && t->isVisible()) achadas << t;
        return achadas;
    };
    // For this screen name no question is asked at all, so no answer is queued; the Quillon names
    // below do ask.
    ui_common::OfereceCapaFatura("Pirk", "F-1", "S1", "12345678901");
    EXPECT_TRUE(prompts.records().isEmpty());
    prompts.answer(ui::Answer::No);
    ui_common::OfereceCapaFatura("QuillonSP", "F-1", "S1", "12345678901");
    EXPECT_EQ(prompts.lastText(), "Imprimir capa?");
    EXPECT_TRUE(janelas().isEmpty());
    // One answer for each of the two calls that follow. The second call must reuse the open window
    // and load F-2 into it, not open another.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ui_common::OfereceCapaFatura("QuillonBH", "F-1", "S1", "12345678901");
    ui_common::OfereceCapaFatura("QuillonBH", "F-2", "S1", "12345678901");
    const auto abertas = janelas();
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(find<QLineEdit>(abertas[0], "edtFatura")->text(), "F-2");
    // One No and two Yes: a fourth text would mean an unexpected message while loading.
    EXPECT_EQ(prompts.texts().size(), 3) << prompts.texts().join('|').toStdString();
    abertas[0]->close();
    // Carries out pending deleteLater calls now, as no event loop is running here, before the
    // screen is taken out of the registry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui_common::unregisterScreen("TfrmRelQuillon");
}

TEST_P(CapaQuillonTest, TheWordCoverFillsTheClientsTemplate)
{
    conta({.numdoc = "W-1", .cliente = "WORD1", .contrato = "7"});
    QTemporaryDir dir;
    const QString modelo = dir.filePath("capa.docx");
    QProcess escreve;
    escreve.start("/usr/bin/python3", {LAVRIX_TESTS_DIR "/support/word_docx.py", "write", modelo});
    ASSERT_TRUE(escreve.waitForFinished(60000));
    ASSERT_EQ(escreve.exitCode(), 0) << escreve.readAllStandardError().toStdString();
    // Replaces the seeded path, which is just a placeholder, with the template written above. It
    // has to be done before the window reads the client.
    db().exec("UPDATE Rirod_CliFor SET ArqCapa = :a WHERE Codigo = 'WORD1'", {{"a", modelo}});
    QString aberto;
    // Records the path and reports success, so no word processor is started.
    ui_common::setAbreArquivoHook([&](const QString& caminho) {
        aberto = caminho;
        return true;
    });
    auto* t = tela("W-1", "WORD1");
    prompts.answer(ui::Answer::Yes); // read-only: a filled copy
    ASSERT_TRUE(click(t, "btnImprimir"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Guards the folder removal further down: with an empty path QDir would stand for the current
    // folder.
    ASSERT_FALSE(aberto.isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(prompts.lastText(), "Foi gerado um documento de word.");
    QProcess le;
    le.start("/usr/bin/python3", {LAVRIX_TESTS_DIR "/support/word_docx.py", "read", aberto});
    ASSERT_TRUE(le.waitForFinished(60000));
    // Output that is not valid JSON ends as an empty array, which the size check below turns into
    // a failure.
    const QJsonArray corpo = QJsonDocument::fromJson(le.readAllStandardOutput()).object()["body"].toArray();
    // Done before the checks on the text, so that a wrong paragraph does not leave the folder
    // behind.
    QDir(QFileInfo(aberto).absolutePath()).removeRecursively(); // the read-only copy's own folder
    ASSERT_GE(corpo.size(), 2);
    EXPECT_EQ(corpo[0].toString(), "Cliente: Word Cliente SA");
    EXPECT_EQ(corpo[1].toString(), "Fatura W-1 / W-1");
}

} // namespace

// Without this the TEST_P cases above would have no engine to run on.
LAVRIX_INSTANTIATE_DB_TEST(CapaQuillonTest);
