// The bank and cash account registry: the save checks, the pages a bank
// number shows, the owner choice, the search, the rename with what follows
// it, the delete and the listing.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/bancosdados.h"
#include "payables/registerpayables.h"
#include "payables/rules/regrasbanco.h"
#include "payables/screens/painelboletobanco.h"
#include "payables/screens/paineldadosbanco.h"
#include "payables/screens/painelpesquisabancos.h"
#include "payables/screens/tform_ban.h"
#include "registries/registerregistries.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::payables;
using ui::Answer;

namespace {

// Each row of the table breaks at most one rule and leaves the other fields acceptable, so the
// text returned can be traced to a single check. An empty result means the save may go on.
TEST(RegrasBanco, ChecksBeforePostingInOrder)
{
    struct Caso {
        const char* codigo;
        const char* descricao;
        const char* banco;
        bool pagFor;
        bool protestar;
        int dias;
        const char* recusa;
    };
    // With protest switched on, 0 days passes, 1 and 4 are refused and 5 passes, so 5 is the
    // lowest nonzero count accepted here. With it switched off the count is not looked at, and 4
    // passes. A description of one blank counts as missing. Supplier payment is refused for 104
    // and accepted for 237 and 422.
    const Caso casos[] = {
        {"1.01", "Caixa", "104", true, false, 0, "O Banco de número 104 não tem suporte a opção de Pagamento de Fornecedor !"},
        {"1.01", "Caixa", "237", true, false, 0, ""},
        {"1.01", "Caixa", "422", true, false, 0, ""},
        {"", "Caixa", "", false, false, 0, "Código do banco inválido ! "},
        {"1.01", " ", "", false, false, 0, "Descrição do banco inválida ! "},
        {"1.01", "Caixa", "", false, true, 0, ""},
        {"1.01", "Caixa", "", false, true, 4, "Dias após o vencimento para protestar deve ser maior que 5 ! "},
        {"1.01", "Caixa", "", false, true, 1, "Dias após o vencimento para protestar deve ser maior que 5 ! "},
        {"1.01", "Caixa", "", false, true, 5, ""},
        {"1.01", "Caixa", "", false, false, 4, ""},
    };
    for (const Caso& c : casos) {
        // The values are matched to the fields by position. pagFor and protestar are neighbours
        // and both bool, so swapping them would still compile and would only show up as wrong
        // refusals.
        ChecagemBanco k{QString::fromUtf8(c.codigo), QString::fromUtf8(c.descricao), QString::fromUtf8(c.banco), c.pagFor,
                        c.protestar, c.dias};
        // The whole text is compared, trailing blank included, so rewording or trimming a message
        // in the rules makes this fail. The literals hold accents, which is why they go through
        // fromUtf8.
        EXPECT_EQ(RecusaGravacaoBanco(k), QString::fromUtf8(c.recusa)) << c.codigo << " " << c.banco << " " << c.dias;
    }
}

TEST(RegrasBanco, PagesAndMoraOptionsByBankNumber)
{
    struct Caso {
        const char* banco;
        bool bradesco, santanderItau, paginaBradesco, segunda;
        const char* legenda;
        bool mora;
    };
    // 033, 341 and 001 share one panel and the second page and differ in its caption, while 237
    // has a page of its own and 104 gets neither. The mora options are tied to 033 alone, not to
    // the shared panel: 341 and 001 show that panel without them.
    const Caso casos[] = {
        {"033", false, true, false, true, "Santander", true},  {"341", false, true, false, true, "Itaú ( SISPAG )", false},
        {"237", true, false, true, false, "", false},          {"001", false, true, false, true, "Banco do Brasil", false},
        {"104", false, false, false, false, "", false},        {"", false, false, false, false, "", false},
    };
    for (const Caso& c : casos) {
        const PaginasBanco p = PaginasDoBanco(QString::fromLatin1(c.banco));
        EXPECT_EQ(p.painelBradesco, c.bradesco) << c.banco;
        EXPECT_EQ(p.painelSantanderItau, c.santanderItau) << c.banco;
        EXPECT_EQ(p.paginaBradesco, c.paginaBradesco) << c.banco;
        EXPECT_EQ(p.segundaPagina, c.segunda) << c.banco;
        EXPECT_EQ(p.legendaSegunda, QString::fromUtf8(c.legenda)) << c.banco;
        EXPECT_EQ(p.opcoesMora, c.mora) << c.banco;
    }
}

TEST(RegrasBanco, OwnerChoiceAndAuditTexts)
{
    // The same positions, 1 and 2, give two different results depending on the first argument:
    // with true nothing is chosen, with false the lawyer is. When both owners are filled in,
    // Advogado wins over Cliente, although both flags stay true.
    const EscolhaDono nova = EscolhaDonoConta(true, 1, 2);
    EXPECT_EQ(nova.escolhido, DonoConta::Nenhum) << "a new row starts on its first items";
    const EscolhaDono propria = EscolhaDonoConta(false, 0, 0);
    EXPECT_TRUE(propria.nenhum);
    EXPECT_FALSE(propria.cliente || propria.advogado);
    const EscolhaDono outra = EscolhaDonoConta(false, 1, 2);
    EXPECT_EQ(outra.escolhido, DonoConta::Advogado);
    EXPECT_FALSE(outra.nenhum);
    EXPECT_TRUE(outra.cliente && outra.advogado);
    // After a change of bank just one position counts: 1 leads to Cliente and 0 to Nenhum.
    EXPECT_EQ(EscolhaDonoAoMudarBanco(1).escolhido, DonoConta::Cliente);
    EXPECT_EQ(EscolhaDonoAoMudarBanco(0).escolhido, DonoConta::Nenhum);

    // The initialiser is positional. The first four values build the account text "1234-5/99-X",
    // and the next four are the ones the summaries print: number, carteira, Conv and Ced. A field
    // inserted in the middle of the struct would shift them all without a compile error.
    const DadosBoletoBanco antes{"1234", "5", "99", "X", "", "09", "C1", "CED"};
    DadosBoletoBanco depois = antes;
    depois.nossoNumero = QStringLiteral("1");
    depois.carteira = QStringLiteral("17");
    EXPECT_EQ(DadosBancariosAuditoria(antes), "1234-5/99-X");
    // The change summary lists the four values even where nothing changed, hence "C1 -> C1". A
    // blank number is printed as 0 on the left side, giving "0 -> 1".
    EXPECT_EQ(ResumoAlteracaoBanco(antes, depois), "N.Nº 0 -> 1 | Cart 09 -> 17 | Conv C1 -> C1 | Ced CED -> CED");
    EXPECT_EQ(ResumoInclusaoBanco(depois), "N.Nº 1 | Cart 17 | Conv C1 | Ced CED");

    // The percent sign is accepted next to the digits, and so is 0x08, the backspace character,
    // without which a filter on typed keys would keep the user from correcting the field.
    for (const char* ok : {"0", "9", "%"}) EXPECT_TRUE(CaractereCodigoMovimentoValido(QChar::fromLatin1(*ok))) << ok;
    EXPECT_TRUE(CaractereCodigoMovimentoValido(QChar(0x08)));
    for (const char* nao : {"a", "-", " "}) EXPECT_FALSE(CaractereCodigoMovimentoValido(QChar::fromLatin1(*nao))) << nao;
}

// Opens the screen on a small set of accounts. Session, installation and parameters are global to
// the process, so a test sets what it needs before abre() and TearDown puts the first two back.
class BancosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, and control comes
        // back here. Without this return the inserts below would run with no usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        registries::registerRegistries();
        payables::registerPayables();
        // The tests start with full rights. Those that need less, such as the delete and the
        // insert by a user of one unit, lower these values themselves.
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = QStringLiteral("U1");
        core::session().allUnits = true;
        // Codes ending in a dot are groups, and 1.01 and 1.02 lie under "1.". Searches and audit
        // texts depend on the details: 1.02 is the only inactive row and the only one with "%" in
        // its description, "2." is the only one with DaEmpresa 1, and 1.01 carries number 7 and
        // carteira 09. Another row would change the expected listings and the total of 4.
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Banco (Codigo, Descricao, Conta, Status, DaEmpresa, NossoNumeroGer, b_carteira) VALUES "
            "('1.', 'Bancos', '', 1, 0, 1, ''), ('1.01', 'Banco Itaú', '4455', 1, 0, 7, '09'),"
            "('1.02', 'Caixa 50%', '77', 0, 0, 1, ''), ('2.', 'Outros', '', 1, 1, 1, '');"));
    }
    void TearDown() override
    {
        // googletest runs TearDown after a skipped SetUp too, so these resets must not depend on
        // anything the set-up created. An installation left behind would change the starting
        // status filter of the next test.
        core::datamGer().setInstalacao(QString());
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Stores the flag as V or F and then replaces the parameter cache with an empty one. Without
    // the second step a value read earlier in the test could still be served.
    void parametro(const char* nome, bool valor)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, :v)",
                  {{"n", QString::fromLatin1(nome)}, {"v", valor ? "V" : "F"}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    QStringList codigos(TForm_Ban* t)
    {
        QStringList out;
        for (int i = 0; i < t->qry->recordCount(); ++i) out << t->qry->valueAt(i, QStringLiteral("Codigo")).toString();
        return out;
    }
    // Joins the columns of each row with "|". A NULL and an empty text both come out as nothing
    // between the bars, so an expectation on a blank column accepts either.
    QStringList linhas(const QString& sql)
    {
        QStringList out;
        db::Query q = db().query(sql);
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnCount(); ++i) c << q.value(i).toString();
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
    // The access, unit and installation have to be set before this call, since the screen takes
    // its starting filters and enabled fields from them.
    TForm_Ban* abre()
    {
        auto* t = show(new TForm_Ban);
        t->inicia();
        return t;
    }
};

TEST_P(BancosTest, SearchFiltersAreBoundAndStatusStartsByProfile)
{
    TForm_Ban* t = abre();
    EXPECT_EQ(t->pesquisaBancos->cbStatusPesq->currentText(), "Todos");
    EXPECT_EQ(codigos(t), QStringList({"1.", "1.01", "1.02", "2."}));
    struct Caso {
        const char* campo;
        const char* texto;
        QStringList esperado;
    };
    // As a wildcard, "%" would match all four descriptions, while taken literally it finds 1.02
    // alone. In the same way "1.0" would find two accounts if codes were matched by prefix, and
    // finds none because they are compared whole.
    const Caso casos[] = {
        {"edtNomePesq", "itau", {"1.01"}},         // folded, contains
        {"edtNomePesq", "50%", {"1.02"}},          // "%" taken literally
        {"edtNomePesq", "%", {"1.02"}},
        {"edtCodigoPesq", "1.0", {}},              // the code is compared whole
        {"edtCodigoPesq", "1.01", {"1.01"}},
        {"edtContaPesq", "77", {"1.02"}},
    };
    for (const Caso& c : casos) {
        // The three fields are emptied before each row, so a text left from the row before cannot
        // narrow the result.
        t->pesquisaBancos->edtNomePesq->clear();
        t->pesquisaBancos->edtCodigoPesq->clear();
        t->pesquisaBancos->edtContaPesq->clear();
        type(t, QString::fromLatin1(c.campo), QString::fromUtf8(c.texto));
        click(t, "btnPesquisar");
        EXPECT_EQ(codigos(t), c.esperado) << c.campo << " " << c.texto;
    }
    // The last row left "77" in the account field, which would hide "2." from the next search. The
    // company filter is likewise put back to its first item before the status filter is tried.
    click(t, "btnLimpaContaPesq");
    t->pesquisaBancos->cbBancoPesq->setCurrentIndex(2);
    click(t, "btnPesquisar");
    EXPECT_EQ(codigos(t), QStringList{"2."}) << "De outra empresa";
    t->pesquisaBancos->cbBancoPesq->setCurrentIndex(0);
    t->pesquisaBancos->cbStatusPesq->setCurrentText("Inativo");
    click(t, "btnPesquisar");
    EXPECT_EQ(codigos(t), QStringList{"1.02"});

    // The installation is changed while the first screen is still open, so a second one is created
    // to see the new starting filter. "Ativo" drops 1.02, the one account with Status 0.
    core::datamGer().setInstalacao(QStringLiteral("Mervot"));
    TForm_Ban* m = abre();
    EXPECT_EQ(m->pesquisaBancos->cbStatusPesq->currentText(), "Ativo");
    EXPECT_EQ(codigos(m), QStringList({"1.", "1.01", "2."}));
    EXPECT_FALSE(m->pesquisaBancos->pnlMoedasPesq->isVisibleTo(m->pesquisaBancos)) << "one currency";
}

TEST_P(BancosTest, InsertChecksTheGroupAndAuditsTheNewAccount)
{
    core::session().allUnits = false;
    core::session().unit = QStringLiteral("BH");
    TForm_Ban* t = abre();
    EXPECT_FALSE(t->dadosBanco->cbUnidade->isEnabled()) << "a user of one unit cannot change it";
    click(t, "btnInserir");
    EXPECT_EQ(t->pgcPrincipal->currentWidget(), t->tsDados);
    type(t, "edtCodigo", "1.03.001");
    // The signal is raised by hand, so the group check runs without the focus having to leave the
    // field. The parent is the code up to its last dot: 1.03.001 looks for "1.03.", which does not
    // exist, and 1.03 finds "1.".
    t->dadosBanco->edtCodigo->editingFinished();
    EXPECT_EQ(prompts.lastText(), "Grupo ou Subgrupo não cadastrado") << "1.03.001 needs the group 1.03.";
    prompts.clear();
    type(t, "edtCodigo", "1.03");
    t->dadosBanco->edtCodigo->editingFinished();
    EXPECT_TRUE(prompts.texts().isEmpty()) << "1.03 lives under 1.";
    EXPECT_EQ(t->dadosBanco->lblGrupo->text(), "Bancos");
    // The refused save leaves the new row open with its code, so typing the description and saving
    // again is enough.
    click(t, "btnGravar");
    EXPECT_EQ(prompts.lastText(), "Descrição do banco inválida ! ");
    type(t, "edtDescricao", "Banco Novo");
    click(t, "btnGravar");
    EXPECT_EQ(linhas("SELECT Unidade, NossoNumeroGer, ger_boleto, ger_CNABPagFor, caixa, seq_remessa_boleto "
                     "FROM Rirod_Banco WHERE Codigo = '1.03'"),
              QStringList{"BH|1|0|0|0|0"});
    EXPECT_EQ(linhas("SELECT Arquivo, Operacao, Par1, Cliente, Par5 FROM Rirod_AUDIT WHERE Arquivo = 'TBancos'"),
              QStringList{"TBancos|Incluir|1.03|Banco Novo|N.Nº 1 | Cart  | Conv  | Ced "});
}

TEST_P(BancosTest, RenameCarriesEveryReferenceInTheSaveTransaction)
{
    core::datamGer().setInstalacao(QStringLiteral("Marvik"));
    // Both records hold 1.01 in Cliente, but with different meanings. In the transfer it is the
    // destination account and has to become 1.09; in the HON record it is a client code and has to
    // stay, with only its Portador following the rename.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Portador, Status) VALUES "
        "('TRF', '1', '1.01', 'P', 'TRANSF', '1.02', 2), ('FAT', '2', '1.01', 'R', 'HON', '1.01', 2);"
        "UPDATE Rirod_Default_ SET Banco = '1.01';"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, ContaBancaria) VALUES ('C9', 'Cliente', '1.01');"));
    TForm_Ban* t = abre();
    ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("1.01")));
    type(t, "edtCodigo", "1.02");
    click(t, "btnGravar");
    // 1.02 is already taken, so the save is refused and the four codes stay as they were. The
    // typed row stays open, and the next code is typed over it.
    EXPECT_TRUE(prompts.lastText().startsWith("Não foi possível alterar o código !")) << prompts.lastText().toStdString();
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Banco ORDER BY Codigo"), QStringList({"1.", "1.01", "1.02", "2."}));

    prompts.clear();
    type(t, "edtCodigo", "1.09");
    // Answers are queued ahead of the click, because the question is raised and answered while the
    // click is being handled.
    prompts.answer(Answer::Yes);
    click(t, "btnGravar");
    EXPECT_FALSE(t->qry->isEditing());
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Banco ORDER BY Codigo"), QStringList({"1.", "1.02", "1.09", "2."}));
    EXPECT_EQ(linhas("SELECT Tipolan, Cliente, Portador FROM Rirod_ContaPR ORDER BY Numdoc"),
              QStringList({"TRANSF|1.09|1.02", "HON|1.01|1.09"}))
        << "a transfer's destination follows; a client whose code equals the account does not";
    EXPECT_EQ(linhas("SELECT Banco FROM Rirod_Default_"), QStringList{"1.09"});
    EXPECT_EQ(linhas("SELECT ContaBancaria FROM Rirod_CliFor WHERE Codigo = 'C9'"), QStringList{"1.09"});
    // A single audit row, under the new code, also shows that the refused attempt wrote none.
    EXPECT_EQ(linhas("SELECT Operacao, Par1 FROM Rirod_AUDIT WHERE Arquivo = 'TBancos'"), QStringList{"Alterar|1.09"});
}

TEST_P(BancosTest, DescriptionChangeAuditsWithoutRenaming)
{
    db().exec(QStringLiteral("UPDATE Rirod_Banco SET ger_boleto = 1 WHERE Codigo = '1.01'"));
    TForm_Ban* t = abre();
    ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("1.01")));
    type(t, "edtDescricao", "Banco Itaú SA");
    type(t, "edtNossoNumero", "8");
    click(t, "btnGravar");
    // The code was not touched, so the rename question must not appear and the save has to go
    // through without any prompt.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(linhas("SELECT Descricao FROM Rirod_Banco WHERE Codigo = '1.01'"), QStringList{"Banco Itaú SA"});
    EXPECT_EQ(linhas("SELECT Operacao, Par5 FROM Rirod_AUDIT WHERE Arquivo = 'TBancos'"),
              QStringList{"Alterar|N.Nº 7 -> 8 | Cart 09 -> 09 | Conv  ->  | Ced  -> "});
}

TEST_P(BancosTest, DeleteNeedsTheRightAndClearsLinkedAccounts)
{
    core::datamGer().setInstalacao(QStringLiteral("Marvik"));
    db().exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, ContaBancaria) VALUES ('A1', 'Ana', '1.02')"));
    core::session().access = QStringLiteral("D7");
    TForm_Ban* t = abre();
    ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("1.02")));
    click(t, "btnApagar");
    EXPECT_EQ(prompts.lastText(), "O Banco não pode ser apagado, pois podem existir lançamentos com este código no sistema. "
                                  "Consulte o Administrador.");
    // The rights change while the screen stays open and the next click already obeys them, so the
    // delete has to read the session at the moment of the click.
    core::session().access = QString::fromLatin1(core::access::Administrador);
    prompts.clear();
    prompts.answer(Answer::No);
    click(t, "btnApagar");
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM Rirod_Banco WHERE Codigo = '1.02'"), QStringList{"1"});
    prompts.answer(Answer::Yes);
    click(t, "btnApagar");
    EXPECT_EQ(prompts.lastText(), "Apagar este registro?");
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM Rirod_Banco WHERE Codigo = '1.02'"), QStringList{"0"});
    // The lawyer's link to the deleted account is emptied in the same action, while the lawyer's
    // own row stays.
    EXPECT_EQ(linhas("SELECT ContaBancaria FROM Rirod_Advogado WHERE Codigo = 'A1'"), QStringList{""});
    EXPECT_EQ(linhas("SELECT Operacao, Par1 FROM Rirod_AUDIT WHERE Arquivo = 'TBancos'"), QStringList{"Excluir|1.02"});
}

TEST_P(BancosTest, SlipPagesFollowTheManagerAndTheBank)
{
    db().exec(QStringLiteral("UPDATE Rirod_Banco SET ger_boleto = 1, b_numerobanco = '033' WHERE Codigo = '1.01'"));
    TForm_Ban* t = abre();
    PainelBoletoBanco* b = t->boletoBanco;
    // Moving to another record is enough to rebuild the slip pages. The tests go from an account
    // without the manager to one with it, so both the hidden and the shown state are seen on one
    // screen.
    ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("1.02")));
    EXPECT_FALSE(b->pgcBoletoInfo->isTabVisible(b->pgcBoletoInfo->indexOf(b->tsJurosMulta)));
    EXPECT_FALSE(b->btnTestarBoleto->isEnabled());
    ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("1.01")));
    EXPECT_TRUE(b->pgcBoletoInfo->isTabVisible(b->pgcBoletoInfo->indexOf(b->tsJurosMulta)));
    EXPECT_TRUE(b->btnTestarBoleto->isEnabled());
    EXPECT_FALSE(b->gbOpcoesMora->isHidden()) << "033 offers the mora options";
    EXPECT_EQ(b->lblNomeBanco->text(), "Banco Santander (Brasil) S.A.");
    EXPECT_EQ(b->pgcPagFor->tabText(b->pgcPagFor->indexOf(b->tsSantander)), "Santander");
    t->pgcPrincipal->setCurrentWidget(t->tsBoleto);
    EXPECT_TRUE(click(t, "btnTestarBoleto"));
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.") << "no slip service yet";
    EXPECT_FALSE(b->edtInstrucaoMovimento->isEnabled()) << "the Bradesco panel is for 237 only";
    db().exec(QStringLiteral("UPDATE Rirod_Banco SET b_numerobanco = '237' WHERE Codigo = '1.02'"));
    // The bank number was changed directly in the table, so the listing is searched again. Without
    // that the screen would still hold the old number for 1.02.
    t->pesquisa();
    ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("1.02")));
    EXPECT_TRUE(b->gbOpcoesMora->isHidden());
    // The digit is kept and the letter is refused with a message, which leaves "1" in the field.
    type(t, "edtInstrucaoMovimento", "1x");
    EXPECT_EQ(prompts.lastText(), "Caractere inválido.");
    EXPECT_EQ(b->edtInstrucaoMovimento->text(), "1");
}

TEST_P(BancosTest, ListingShowsTheCurrencyOnlyWithSeveralCurrencies)
{
    // The order matters: the parameter row stays in the table once written, so the round with one
    // currency has to come first.
    for (bool moedas : {false, true}) {
        SCOPED_TRACE(moedas);
        if (moedas) parametro("MultiplasMoedas", true);
        TForm_Ban* t = abre();
        EXPECT_EQ(t->dadosBanco->pnlMoeda->isVisibleTo(t->dadosBanco), moedas);
        QString texto;
        // Takes the place of the report viewer: the report is written as a PDF and read back with
        // pdftotext, which must be installed. The temporary folder disappears when the lambda
        // ends, so the process has to finish inside it. simplified() folds the column padding into
        // single blanks, which lets "Total: 4" match whatever the layout.
        ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
            QTemporaryDir dir;
            const QString pdf = ui_common::ExportaPDF(r, dir.filePath("bancos.pdf"));
            QProcess p;
            p.start("pdftotext", {"-layout", pdf, "-"});
            p.waitForFinished(60000);
            texto = titulo + "\n" + QString::fromUtf8(p.readAllStandardOutput()).simplified();
        });
        click(t, "btnImprimir");
        // The viewer hook is global and the lambda holds references to locals of this loop, so it
        // is removed before they go out of scope.
        ui_common::setExibeRelatorio({});
        EXPECT_TRUE(texto.startsWith("Relatório de Bancos")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Listagem de Bancos")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Banco Itaú")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Total: 4")) << texto.toStdString();
        EXPECT_EQ(texto.contains("Moeda"), moedas) << texto.toStdString();
    }
}

// A TEST_P body runs only through an instantiation, so without this line none of the screen tests
// above would be executed.
LAVRIX_INSTANTIATE_DB_TEST(BancosTest);

} // namespace
