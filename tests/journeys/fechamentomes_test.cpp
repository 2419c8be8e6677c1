// A firm's first month-end, as the README tells it, through the program as
// apps/lavrix assembles it on a fresh database: the settings the month-end
// needs (contract prices, the sale's entry type, the service types), a fee
// contract with the lawyer's hour price, three time sheets valued by it and
// reviewed by clicking their rows, the time-sheet invoice previewed and
// generated as the database's first, its receivable found, invoiced as a
// service and sent to the test city hall with the firm's CNPJ and
// municipality set on the units screen, received in part, in full and
// reversed; a supplier's payable entered with its amount under an entry type
// registered while the payables screen is open, released and paid; and the
// program closed and opened again with everything there. Each step checks
// what the user sees and what the database holds.
#include "jornada.h"

#include "billing/screens/tform_fatura.h"
#include "contracts/screens/tform_contratos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/files/dadosiniciais.h"
#include "core/files/profilefile.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"
#include "core/routines/localsettings.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/painelvaloresnfsegerar.h"
#include "invoices/screens/tform_notaf.h"
#include "invoices/screens/tfrm_nfse_gerar.h"
#include "payables/screens/painelliberacaocpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_libera.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "registries/screens/tform_codigo.h"
#include "registries/screens/tform_lan.h"
#include "registries/screens/tform_und.h"
#include "shell/main/tmain_form.h"
#include "shell/parameters/tform_sistema.h"
#include "support/cityhallserver.h"
#include "timesheets/screens/modelorevisao.h"
#include "timesheets/screens/tform_ficha.h"
#include "timesheets/screens/tform_revisaft.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

namespace lavrix::test {
namespace {

// This CPF is the lawyer's key throughout: her record's Codigo, the value the lawyer lists are
// searched by, the owner of the hour price and the person the maintenance login works as. Change
// it here and not in those places' literals.
const QString kCpfAdvogada = QStringLiteral("12345678909");
// Fourteen digits without punctuation, the form the database rows hold. The punctuated constant
// below must spell the same digits, because the steps type that one and then expect this one in
// the field.
const QString kCnpjCliente = QStringLiteral("11222333000181");
// As a user pastes it from a document.
const QString kCnpjClienteDigitado = QStringLiteral("11.222.333/0001-81");
// Serves as both Codigo_Comp and Codigo of the client's folder, so the time sheets can name the
// folder by this one text.
const QString kPasta = QStringLiteral("2026/0001");
const QString kCnpjFornecedor = QStringLiteral("11444777000161");

// The steps are methods of one fixture and share one database, so each builds on the records left
// by those before it; the order is set in walksTheMonthEnd. They return void because the ASSERT
// macros can only leave a void function. What a later step needs from an earlier one travels in
// the database or in the members nota and vencimento.
class FechamentoDoMes : public Journey {
protected:
    // These hooks are set through free functions and would outlast the test. The report hook
    // matters most: faturaFichas installs a lambda holding a reference to a local list, and an
    // assertion that returns early there would leave it installed with the list gone. The delay
    // goes back to 1000 because the journey sets it to 0.
    void TearDown() override
    {
        ui::setAguarda({});
        ui::setCloseDelay(1000);
        ui_common::setExibeRelatorio(nullptr);
        core::LocalFiles::setUserConfigFolder({});
        Journey::TearDown();
    }
    // Brings forward every tab page that holds the control.
    static void traz(QWidget* controle)
    {
        // QTabWidget keeps its pages inside an internal stacked widget, so a page's tab widget is
        // its grandparent, hence the two parent steps. The walk goes from the control up to the
        // window and so handles tabs nested inside tabs. The indexOf test skips widgets that sit
        // two levels below a tab widget without being one of its pages.
        for (QWidget* p = controle; p; p = p->parentWidget())
            if (auto* abas = p->parentWidget() ? qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()) : nullptr)
                if (abas->indexOf(p) >= 0) abas->setCurrentWidget(p);
        // Lets the show and layout events of the new page run, so that visibility checks and
        // clicks right after the call see the page in place.
        QCoreApplication::processEvents();
    }
    // Changing the index from code does not emit activated, which Qt reserves for a user's choice,
    // so the signal is emitted by hand for the handlers that listen to it. A missing entry arrives
    // as -1 from findText or findData and stops here with the list's name; callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE because the assertion leaves just this function.
    static void escolhe(QComboBox* lista, int linha)
    {
        ASSERT_GE(linha, 0) << lista->objectName().toStdString();
        lista->setCurrentIndex(linha);
        emit lista->activated(linha);
    }
    // The field found is dereferenced at once, so the name must belong to a QLineEdit below the
    // given root. Passing a panel instead of the whole screen picks between fields of the same
    // name.
    QString texto(QWidget* raiz, const char* nome) { return find<QLineEdit>(raiz, QString::fromLatin1(nome))->text(); }
    QVariant valor(const QString& sql, const db::Params& p = {}) { return scalar(sql, p); }
    // A screen docked in the main window lives in an MDI frame, and it is the frame that has to
    // close; a free window closes itself. Deletions posted by the close are sent explicitly
    // because processEvents does not deliver them outside a nested event loop. Treat the caller's
    // pointer as dead after this call.
    void fecha(QWidget* tela)
    {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(tela->parentWidget())) frame->close();
        else tela->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    static QDate hoje() { return QDate::currentDate(); }
    // Eight digits in a row, as typed into a date mask: 10 March 2026 gives 10032026.
    static QString digitos(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

    // What the first day left (its journey walks those screens): the lawyer
    // with her cost sector, the client and the supplier with their addresses
    // in Belo Horizonte, the client's folder and the cash account.
    void oPrimeiroDia()
    {
        // The lawyer's Setor '01' is the code of the sector inserted just below. It comes back
        // twice later: as the sector the time sheet proposes for her and as the Centro of the
        // invoice's receivable.
        db().exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Setor) VALUES (:c, 'Ana Lima', "
                                 "'Ana Lima Advocacia', 'Ativo', '01')"),
                  {{QStringLiteral("c"), kCpfAdvogada}});
        db().exec(QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('01', 'Contencioso Cível', 1)"));
        // The code 'CX' is what the payment dialog is given as the bank in baixa.
        db().exec(QStringLiteral("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$')"));
        // The parameter :p appears twice and is bound once, which fills the compound code and the
        // plain code with the same text.
        db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status) "
                                 "VALUES (:p, :p, '1', :c, '01', 'Ação de cobrança', 'Ativa')"),
                  {{QStringLiteral("p"), kPasta}, {QStringLiteral("c"), kCnpjCliente}});
        // One statement inserts both parties; TipoCF 'C' marks the client and 'F' the supplier.
        // The client's Razao is the name the service-invoice screen is expected to show, so the
        // two texts must stay equal.
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, Cidade, UF, Cep, "
                                 "Fone1, codigo_municipio, Status, TipoCF) VALUES (:c, 'Construtora Alfa', "
                                 "'Construtora Alfa SA', 'Av. Afonso Pena', '1000', 'Centro', 'Belo Horizonte', 'MG', "
                                 "'30130-003', '(31) 3333-4444', '3106200', 'Ativo', 'C'), (:f, 'Imobiliária Beta', "
                                 "'Imobiliária Beta Ltda', 'Rua da Bahia', '50', 'Centro', 'Belo Horizonte', 'MG', "
                                 "'30160-010', '(31) 3222-0000', '3106200', 'Ativo', 'F')"),
                  {{QStringLiteral("c"), kCnpjCliente}, {QStringLiteral("f"), kCnpjFornecedor}});
    }

    // "4 Operações": the service type new time sheets take by default.
    void registraOperacao()
    {
        // The handler must be registered before the command runs, because the command does not
        // return while the modal screen is open. The flag starts false and is set inside the
        // handler, so it catches both a refused save and a screen that did not open.
        bool gravou = false;
        modals.on(QStringLiteral("TForm_Codigo"), [&](QWidget* t) {
            EXPECT_TRUE(click(t, QStringLiteral("btnInserir")));
            type(t, QStringLiteral("edtCodigo"), QStringLiteral("CONS"));
            type(t, QStringLiteral("edtDescricao"), QStringLiteral("Consultoria"));
            // Makes CONS the default service type. lancaFichas depends on it: there the type is
            // read from the new sheet without having been chosen.
            find<QCheckBox>(t, QStringLiteral("chkPadrao"))->click();
            gravou = click(t, QStringLiteral("btnGravar"));
            t->close();
        });
        // Drops the messages of earlier steps, so expectNoMessages speaks for this step alone.
        prompts.clear();
        runCommand(QStringLiteral("Operaes1"));
        EXPECT_TRUE(gravou);
        expectNoMessages();
        EXPECT_EQ(valor(QStringLiteral("SELECT padrao FROM Rirod_Codigo WHERE Codigo = 'CONS'")).toInt(), 1);
    }

    // "B Tipos de Lançamentos": an entry type (a new window, not modal).
    void registraTipoLancamento(const QString& codigo, const QString& descricao, const QString& tipo)
    {
        // Runs twice in the journey: for HON, type R, before the settings, and for ALUG, type P,
        // from inside pagaFornecedor while the payables screen is open. As the window is not
        // modal, the command returns at once and the steps are plain code after it instead of a
        // handler.
        runCommand(QStringLiteral("TiposdeLanamento1"));
        auto* lan = screen<registries::TForm_lan>();
        ASSERT_NE(lan, nullptr);
        QApplication::setActiveWindow(lan);
        prompts.clear();
        ASSERT_TRUE(click(lan, QStringLiteral("btnInserir")));
        type(lan, QStringLiteral("edtCodigo"), codigo);
        type(lan, QStringLiteral("edtDescricao"), descricao);
        auto* cbTipo = find<QComboBox>(lan, QStringLiteral("cbTipo"));
        // The entry is looked up by its data, the one-letter type, and not by its label; the same
        // letter is then expected in the Tipo column.
        ASSERT_NO_FATAL_FAILURE(escolhe(cbTipo, cbTipo->findData(tipo)));
        ASSERT_TRUE(click(lan, QStringLiteral("btnGravar")));
        expectNoMessages();
        EXPECT_EQ(valor(QStringLiteral("SELECT Tipo FROM Rirod_Tipolan WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
                      .toString(),
                  tipo);
        fecha(lan);
        // Gives activation back to the main window, where the screens of the following steps live;
        // it was moved to this window above.
        QApplication::setActiveWindow(window);
    }

    // "K Parâmetros" › "Parâmetros": the contracts value the time sheets
    // ("Opções gerais") and the invoice's receivable takes the sale's type.
    void ajustaParametros()
    {
        // Switches on two settings that later steps read back through their effects. The first
        // makes the contract give the sheets their price, seen in lancaFichas; the second gives
        // the receivable its entry type, seen in faturaFichas.
        bool gravou = false;
        modals.on(QStringLiteral("TForm_sistema"), [&](QWidget* t) {
            auto* contratos = find<QCheckBox>(t, QStringLiteral("Forca_cumprimento_Contr"));
            ASSERT_NE(contratos, nullptr);
            traz(contratos);
            // The click below toggles the box, so it has to start unchecked; from a checked state
            // the same click would switch the setting off.
            EXPECT_FALSE(contratos->isChecked());
            EXPECT_TRUE(click(t, QStringLiteral("Forca_cumprimento_Contr")));
            auto* venda = find<QLineEdit>(t, QStringLiteral("LanVenda"));
            traz(venda);
            // HON is the entry type recorded by the step before this one. The invoice's receivable
            // is later expected to carry it as Tipolan.
            type(t, QStringLiteral("LanVenda"), QStringLiteral("HON"));
            gravou = click(t, QStringLiteral("Btgrava"));
            click(t, QStringLiteral("Btok"));
            // If the OK button leaves the dialog open, it is rejected here. Otherwise the command
            // that opened it would not return and the run would hang instead of failing.
            if (t->isVisible()) static_cast<QDialog*>(t)->reject();
        });
        prompts.clear();
        runCommand(QStringLiteral("Configuraes2"));
        EXPECT_TRUE(gravou);
        expectNoMessages();
        EXPECT_EQ(valor(QStringLiteral("SELECT Forca_cumprimento_Contr FROM Rirod_Default_")).toInt(), 1);
        // Trimmed so that padding in the stored code does not decide the comparison; the other
        // code columns are read the same way.
        EXPECT_EQ(valor(QStringLiteral("SELECT LanVenda FROM Rirod_Default_")).toString().trimmed(), QStringLiteral("HON"));
    }

    // "0 Contratos": the client's master fee contract, whose sheets are
    // valued by its list ("Livre Resp. Lista"), with the lawyer's hour at 350,00.
    void cadastraContrato()
    {
        // Works in two stages: the contract itself is recorded first, then a price row is added to
        // it under the number HON-1. The sheets of lancaFichas find both the contract and the
        // price through the client's folder and the lawyer.
        runCommand(QStringLiteral("N0Contratos1"));
        auto* w = screen<contracts::TForm_Contratos>();
        ASSERT_NE(w, nullptr);
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("BtInsere")));
        type(w, QStringLiteral("edtNumero"), QStringLiteral("HON-1"));
        type(w, QStringLiteral("edtCliente"), kCnpjClienteDigitado);
        // The number went in with dots, slash and dash; the field must now hold the fourteen
        // digits, or the contract would not match the client's key.
        EXPECT_EQ(texto(w, "edtCliente"), kCnpjCliente);
        auto* status = find<QComboBox>(w, QStringLiteral("cbStatus"));
        ASSERT_NO_FATAL_FAILURE(escolhe(status, status->findText(QStringLiteral("Em Vigencia"))));
        auto* fichas = find<QComboBox>(w, QStringLiteral("cbFichat"));
        ASSERT_NO_FATAL_FAILURE(escolhe(fichas, fichas->findText(QStringLiteral("Livre Resp. Lista"))));
        find<QCheckBox>(w, QStringLiteral("chkMaster"))->setChecked(true);
        ASSERT_TRUE(click(w, QStringLiteral("BtGrava")));
        expectNoMessages();
        EXPECT_EQ(w->estado(), contracts::TForm_Contratos::Estado::Navegando);
        // The list's text "Livre Resp. Lista" is stored as the number 3, so this checks the choice
        // reached the record as well as the screen.
        EXPECT_EQ(valor(QStringLiteral("SELECT Fichat FROM Rirod_Contratos WHERE Numero = 'HON-1'")).toInt(), 3);

        // "Faturamento" › "Ficha Tempo" › "Dados": the price list is shown.
        auto* precos = find<QWidget>(w, QStringLiteral("pnlFichaTempo"));
        ASSERT_NE(precos, nullptr);
        // The price controls sit on nested tab pages. They have to be brought forward before the
        // buttons on them can be used, which the visibility check confirms.
        traz(precos);
        ASSERT_TRUE(precos->isVisible());
        ASSERT_TRUE(click(w, QStringLiteral("btInserirFt")));
        auto* tipo = find<QComboBox>(w, QStringLiteral("DBC_Tipo"));
        ASSERT_NO_FATAL_FAILURE(escolhe(tipo, tipo->findText(QStringLiteral("Advogado"))));
        auto* advogado = find<QComboBox>(w, QStringLiteral("cbAdvGrupo"));
        // The lawyer is found by her CPF, the value behind the entry, while the grid check further
        // down reads her name.
        ASSERT_NO_FATAL_FAILURE(escolhe(advogado, advogado->findData(kCpfAdvogada)));
        type(w, QStringLiteral("edtValorFt"), QStringLiteral("350,00"));
        ASSERT_TRUE(click(w, QStringLiteral("btGravarFt")));
        expectNoMessages();
        // The typed text 350,00 must arrive as the number 350, with the comma read as the decimal
        // separator. The value is exact in a double, so a plain equality is enough.
        EXPECT_EQ(valor(QStringLiteral("SELECT Valor FROM Rirod_Ft_Contrato WHERE Contrato = 'HON-1' AND Tipo = 'Advogado' "
                                       "AND Advogado = :a"),
                        {{QStringLiteral("a"), kCpfAdvogada}})
                      .toDouble(),
                  350.0);
        auto* grade = find<QTableWidget>(w, QStringLiteral("cxGridFichaTempo"));
        ASSERT_EQ(grade->rowCount(), 1);
        EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("Ana Lima"));
        // Column 4 shows the price; tudoLaNoDiaSeguinte reads the same cell after the restart, so
        // a change in the grid's columns affects both places.
        EXPECT_EQ(grade->item(0, 4)->text(), QStringLiteral("350,00"));
        fecha(w);
    }

    // "1 Fichas Tempo": three sheets of the client's work, 2, 3 and 4 hours,
    // valued by the contract at the lawyer's 350,00 an hour.
    void lancaFichas()
    {
        // Enters one sheet per pass on the same open screen. The price is not typed at any point:
        // the client, the folder and the lawyer lead to contract HON-1 and its 350,00, which the
        // query after the loop verifies.
        runCommand(QStringLiteral("FichasTempo1"));
        auto* w = screen<timesheets::TForm_ficha>();
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(window);
        // Four digits for an hours mask, so 0200 becomes 02:00. The trace names the entry in any
        // failure message, since the three passes run the same lines.
        for (const char* horas : {"0200", "0300", "0400"}) {
            SCOPED_TRACE(horas);
            prompts.clear();
            ASSERT_TRUE(click(w, QStringLiteral("btnInserir")));
            // The search panel has fields of the same names: the sheet's own.
            QWidget* dados = w->findChild<QWidget*>(QStringLiteral("PainelDados"));
            ASSERT_NE(dados, nullptr);
            type(dados, QStringLiteral("edtData"), digitos(hoje()));
            auto* advogado = find<QComboBox>(dados, QStringLiteral("cmbAdvogado"));
            // The lawyer is chosen just when the new sheet does not already come with her, which
            // can happen because the login works as her.
            if (advogado->currentData().toString() != kCpfAdvogada)
                ASSERT_NO_FATAL_FAILURE(escolhe(advogado, advogado->findData(kCpfAdvogada)));
            type(dados, QStringLiteral("DBEdit1"), kCnpjClienteDigitado);
            EXPECT_EQ(texto(dados, "DBEdit1"), kCnpjCliente);
            type(dados, QStringLiteral("edtPasta"), kPasta);
            // Nothing chose this type: it is the default set in registraOperacao. Without that
            // step the field would have to be filled here.
            EXPECT_EQ(find<QComboBox>(dados, QStringLiteral("cmbTipoServico"))->currentText(), QStringLiteral("CONS - Consultoria"));
            // The lawyer's own sector comes with her.
            EXPECT_EQ(find<QComboBox>(dados, QStringLiteral("cmbSetor"))->currentData().toString(), QStringLiteral("01"));
            type(dados, QStringLiteral("edtHoras"), QString::fromLatin1(horas));
            ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
            expectNoMessages();
        }
        QStringList fichas;
        // Ordered by number so that the rows come back in the order the loop entered them, which
        // the list comparison below relies on.
        db::Query q = db().select(QStringLiteral("SELECT TempoSimplificado, Valor, ValorT, contrato, Setor, Tipo FROM Rirod_FichaT "
                                                 "ORDER BY Numero"));
        // Each row becomes one text with its fields joined by a bar, so a mismatch prints whole
        // rows. The amounts pass through the money type and are written with two decimals and a
        // dot for thousands.
        while (q.next())
            fichas << QStringList{q.text(QStringLiteral("TempoSimplificado")), q.money(QStringLiteral("Valor")).toBr(2),
                                  q.money(QStringLiteral("ValorT")).toBr(2), q.text(QStringLiteral("contrato")).trimmed(),
                                  q.text(QStringLiteral("Tipo")).trimmed()}
                          .join(QLatin1Char('|'));
        // Hours times the contract's price: 2 x 350 = 700, 3 x 350 = 1.050 and 4 x 350 = 1.400.
        // Together they make 3.150, the amount the review footer, the invoice and the receivable
        // must all agree on.
        EXPECT_EQ(fichas, (QStringList{QStringLiteral("02:00|350,00|700,00|HON-1|CONS"),
                                       QStringLiteral("03:00|350,00|1.050,00|HON-1|CONS"),
                                       QStringLiteral("04:00|350,00|1.400,00|HON-1|CONS")}));
        fecha(w);
    }

    // "3 Revisão Fichas Tempo": the search lists the three sheets; a click on
    // the first row marks it reviewed, a click and a shift-click the others.
    void revisaFichas()
    {
        runCommand(QStringLiteral("N3RevisoFichasTempo1"));
        // The review has no window of its own to look for: it is reached through the time-sheet
        // screen that hosts it.
        auto* host = screen<timesheets::TForm_ficha>();
        ASSERT_NE(host, nullptr);
        ASSERT_NE(host->revisaFT(), nullptr);
        prompts.clear();
        // The button is looked up inside the search panel and not from the host, whose panels
        // repeat some control names.
        ASSERT_TRUE(click(host->findChild<QWidget*>(QStringLiteral("PainelPesquisa")), QStringLiteral("btnProcura")));
        timesheets::TForm_revisaFT* revisao = host->revisaFT();
        ASSERT_TRUE(revisao->isVisible());
        ASSERT_EQ(revisao->modelo()->linhas().size(), 3u);
        ui_common::Grid* grade = revisao->grade();
        QTreeView* v = grade->view();
        const int coluna = grade->columnByField(QStringLiteral("Numero"));
        // columnByField answers a negative number for a field without a column, and such an index
        // would give an empty rectangle and a click on the wrong spot.
        ASSERT_GE(coluna, 0);
        const int colunaValor = grade->columnByField(QStringLiteral("ValorT"));
        ASSERT_GE(colunaValor, 0);
        // 700 + 1.050 + 1.400, added up by the grid over the rows it lists.
        EXPECT_EQ(grade->footerText(colunaValor), QStringLiteral("Valor Total = 3.150,00"));
        // Computed anew for each click instead of being stored, since the rectangle depends on the
        // grid's layout at that moment. The coordinates are those of the viewport, which is why
        // the clicks go to the viewport and not to the view.
        const auto ponto = [&](int linha) { return v->visualRect(grade->gridModel()->index(linha, coluna)).center(); };
        // Counts in the database, so marking is confirmed by what was written and not by the look
        // of the grid.
        const auto revisadas = [&] { return valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_FichaT WHERE Revisado_FT = 1")).toInt(); };
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, ponto(0));
        ASSERT_TRUE(click(revisao, QStringLiteral("btnMarcarRevisada")));
        expectNoMessages();
        EXPECT_EQ(revisadas(), 1);
        // A plain click drops the earlier selection and starts a new one on row 1; the click with
        // Shift extends it to row 2. Exactly two selected rows show that row 0, marked before, is
        // no longer part of it. One marked earlier plus these two gives the 3 expected below.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, ponto(1));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ShiftModifier, ponto(2));
        EXPECT_EQ(revisao->selecionadas().size(), 2u);
        ASSERT_TRUE(click(revisao, QStringLiteral("btnMarcarRevisada")));
        expectNoMessages();
        EXPECT_EQ(revisadas(), 3);
        // The open list must also show the new mark; the counts above prove just the table.
        for (const auto& l : revisao->modelo()->linhas()) EXPECT_TRUE(l.ficha.revisado) << l.ficha.numero;
        fecha(host);
    }

    // "1 Faturas Ficha-tempo": the client's reviewed sheets, "&Ver Fatura"
    // totals them and "Gerar CPR" makes invoice 1 and its receivable.
    void faturaFichas()
    {
        // Runs in three stages: the search lists the sheets, the preview fills the totals and
        // enables the generation, and the generation writes the receivable, marks the sheets and
        // moves the counter. It needs the sheets reviewed and the sale's entry type set, both done
        // by earlier steps.
        runCommand(QStringLiteral("Faturas1"));
        auto* w = screen<billing::TForm_Fatura>();
        ASSERT_NE(w, nullptr);
        type(w, QStringLiteral("Editraz"), kCnpjClienteDigitado);
        // The period runs from the first of the month to today. The sheets are dated today, so
        // they fall inside it on any day of the month, the first included.
        type(w, QStringLiteral("MaskEdit1"), digitos(QDate(hoje().year(), hoje().month(), 1)));
        type(w, QStringLiteral("MaskEdit2"), digitos(hoje()));
        // Kept in a member because the receivable's due date is compared with it below and
        // tudoLaNoDiaSeguinte types it again.
        vencimento = hoje().addDays(10);
        type(w, QStringLiteral("MaskEdit3"), digitos(vencimento));
        type(w, QStringLiteral("MaskEdit4"), digitos(vencimento));
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
        expectNoMessages();
        EXPECT_EQ(w->fichas().size(), 3u);
        EXPECT_EQ(w->StatusBar1Panel2->text(), QStringLiteral("3"));
        ASSERT_TRUE(click(w, QStringLiteral("BitBtn1")));
        expectNoMessages();
        // The gross total is the sum of the three sheets; with a discount of 0,00 the net amount
        // equals it.
        EXPECT_EQ(texto(w, "edtTotalBruto"), QStringLiteral("3.150,00"));
        EXPECT_EQ(texto(w, "edtDesconto"), QStringLiteral("0,00"));
        EXPECT_EQ(texto(w, "edtValorLiquido"), QStringLiteral("3.150,00"));
        ASSERT_TRUE(isEnabled(w, QStringLiteral("BitBtn2")));
        // Confirmed and the invoice printed; neither the receipt nor the cover.
        QStringList impressos;
        // Takes the place of the report viewer: the report is prepared and its text kept for
        // inspection instead of being shown. The lambda refers to a local list, so it must be
        // removed before this method ends.
        ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impressos << r.prepare().lines().join(QLatin1Char('\n')); });
        // The answers are queued before the click because the questions come up while it is still
        // running, and they are used in this order.
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No);
        ASSERT_TRUE(click(w, QStringLiteral("BitBtn2")));
        ui_common::setExibeRelatorio(nullptr);
        // The invoice carries the firm's keys of Instalacao.ini.
        ASSERT_EQ(impressos.size(), 1);
        EXPECT_TRUE(impressos[0].contains(QStringLiteral("Total a pagar R$ 3.150,00"))) << impressos[0].toStdString();
        EXPECT_TRUE(impressos[0].contains(QStringLiteral("Escritório Teste Advogados"))) << impressos[0].toStdString();
        EXPECT_TRUE(impressos[0].contains(QStringLiteral("12.345.678/0001-95"))) << impressos[0].toStdString();
        // The whitespace is collapsed first, so line breaks and column spacing in the printed
        // header do not affect the comparison. The parts come from separate keys of the ini file
        // written in walksTheMonthEnd.
        EXPECT_TRUE(impressos[0].simplified().contains(
            QStringLiteral("Rua Exemplo, 100 - 30110-000 - Belo Horizonte - MG - Brasil - Tel 55 31 3333-0000")))
            << impressos[0].toStdString();
        EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Fatura Número 1 gerada com sucesso.")))
            << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        // The success message could appear next to an error, so the failure texts are looked for
        // as well. Searching the joined messages finds them inside a longer text too.
        for (const char* falha : {"Impossivel Atualizar numero do Tipo FAT", "Erro no faturamento. Fatura não foi gerada!"})
            EXPECT_FALSE(prompts.texts().join(QLatin1Char('|')).contains(QString::fromUtf8(falha))) << falha;
        // There is no WHERE on purpose of the check: the table must hold a single row, and the
        // second q.next() at the end confirms it.
        db::Query q = db().select(QStringLiteral("SELECT Numdoc, Tipodoc, Tipo, Tipolan, Cliente, Centro, Valor, Status, Dt_Vencim "
                                                 "FROM Rirod_ContaPR"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(QStringLiteral("Numdoc")).trimmed(), QStringLiteral("1"));
        EXPECT_EQ(q.text(QStringLiteral("Tipodoc")).trimmed(), QStringLiteral("FAT"));
        EXPECT_EQ(q.text(QStringLiteral("Tipo")).trimmed(), QStringLiteral("R"));
        EXPECT_EQ(q.text(QStringLiteral("Tipolan")).trimmed(), QStringLiteral("HON"));
        EXPECT_EQ(q.text(QStringLiteral("Cliente")).trimmed(), kCnpjCliente);
        // The sector '01' entered with the lawyer and the folder, not typed anywhere on the
        // invoice screen.
        EXPECT_EQ(q.text(QStringLiteral("Centro")).trimmed(), QStringLiteral("01"));
        EXPECT_EQ(q.money(QStringLiteral("Valor")), Currency(3150));
        EXPECT_EQ(q.value(QStringLiteral("Dt_Vencim")).toDateTime().date(), vencimento);
        EXPECT_FALSE(q.next());
        // The three sheets now carry status 1 and the invoice's number. This is what keeps them
        // out of the same search after the restart.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status = 1 AND Fatura = '1'")).toInt(), 3);
        // The counter now stands at the number just used, 1.
        EXPECT_EQ(valor(QStringLiteral("SELECT Notaf FROM Rirod_Default_")).toInt(), 1);
        EXPECT_EQ(w->fichas().size(), 0u);
        fecha(w);
    }


    // The status the record's "Liberação" tab shows and the database holds.
    void esperaStatus(payables::TForm_cpr* w, int status, const char* nome)
    {
        // Reads the label and then the row of the record the screen is on, found by its Cpr_ident,
        // so a label refreshed without a write, or a write without a refresh, fails. The pairs
        // used in this journey are 0 "Aguardando Departamento", 2 "Liberado p/ Baixa", 3 "Baixado
        // Parcialmente" and 4 "Baixado".
        EXPECT_EQ(find<QLabel>(w->registro, QStringLiteral("lblStatus"))->text(), QString::fromUtf8(nome));
        EXPECT_EQ(valor(QStringLiteral("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c"),
                        {{QStringLiteral("c"), w->cpr().value(QStringLiteral("Cpr_ident"))}})
                      .toInt(),
                  status);
    }
    // The text a grid shows on a row for a field.
    static QString celula(ui_common::Grid* g, int linha, const char* campo)
    {
        // A missing column returns a text naming the field. An invalid index would give an empty
        // string, and the failure would look like an empty cell.
        const int coluna = g->columnByField(QString::fromLatin1(campo));
        return coluna < 0 ? QStringLiteral("<sem coluna %1>").arg(QString::fromLatin1(campo))
                          : g->gridModel()->index(linha, coluna).data().toString();
    }

    // "3 Contas a Receber": the client's search finds the invoice's receivable.
    payables::TForm_cpr* achaConta(const char* comando, const QString& cliente)
    {
        // Also serves the payables: the command decides which kind of account the same screen type
        // opens for. The client or supplier is the search key, and finding no record is a valid
        // outcome, as in pagaFornecedor before its entry is typed.
        runCommand(QString::fromLatin1(comando));
        auto* w = screen<payables::TForm_cpr>();
        // A function that returns a value cannot use ASSERT, so a screen that did not open is
        // reported as null and the callers assert on it.
        if (!w) return nullptr;
        QApplication::setActiveWindow(window);
        w->pesquisa->udata->setChecked(false);
        type(w, QStringLiteral("Edit3"), cliente);
        prompts.clear();
        EXPECT_TRUE(click(w->pesquisa, QStringLiteral("procb")));
        expectNoMessages();
        return w;
    }

    // One payment through "Baixa De Conta": the bank, the amount, the
    // questions the amount brings.
    void baixa(payables::TForm_cpr* w, const QString& numero, const QString& quanto, const QString& proposto,
               const QStringList& perguntas)
    {
        // Pays the account the screen is on. The caller states the amount the dialog must propose,
        // which is the open balance, the amount to pay, and the exact questions to expect in
        // order.
        bool viu = false;
        modals.on(QStringLiteral("TForm_Liberapg"), [&](QWidget* m) {
            viu = true;
            QApplication::setActiveWindow(m);
            EXPECT_EQ(m->windowTitle(), QStringLiteral("Baixa De Conta"));
            // The proposal is checked before anything is typed over it: 3.150,00 at first, then
            // 2.150,00 once 1.000,00 has been received.
            EXPECT_EQ(texto(m, "DBValorPg"), proposto);
            type(m, QStringLiteral("DbEdit1"), QStringLiteral("DEP"));
            type(m, QStringLiteral("DBEdit2"), numero);
            type(m, QStringLiteral("DBEdit4"), QStringLiteral("CX"));
            type(m, QStringLiteral("DBValorPg"), quanto);
            type(m, QStringLiteral("DBEdit2"), numero);
            // One No for each expected question. For a partial payment this matters beyond the
            // receipt: refusing to treat the difference as a discount leaves the balance open,
            // which is why the status becomes 3 and not 4.
            for (int i = 0; i < perguntas.size(); ++i) prompts.answer(ui::Answer::No);
            EXPECT_TRUE(click(m, QStringLiteral("BitBtn1")));
            if (m->isVisible()) static_cast<QDialog*>(m)->reject(); // a refusal keeps it open
        });
        prompts.clear();
        traz(w->registro->tsBaixa);
        ASSERT_TRUE(click(w, QStringLiteral("BtBaixa")));
        EXPECT_TRUE(viu);
        // The whole list is compared, so a question too many, one missing or one out of order
        // fails here.
        EXPECT_EQ(prompts.texts(), perguntas);
        QApplication::setActiveWindow(window);
    }

    // The receivable: listed ready to be received ("Liberado p/ Baixa"),
    // received in part and in full, the last payment reversed.
    void recebeFatura()
    {
        // Follows one receivable through its statuses: 2 when it arrives, 3 after the first
        // payment, 4 after the second and 3 again when that one is cancelled. It ends partly paid
        // on purpose, since the state after the restart is checked against it.
        auto* w = achaConta("ContasaReceber1", kCnpjCliente);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->cpr().recordCount(), 1);
        EXPECT_EQ(w->cpr().value(QStringLiteral("Numdoc")).toString().trimmed(), QStringLiteral("1"));
        ui_common::Grid* grade = w->cxGridCprDBTableView;
        ASSERT_EQ(grade->gridModel()->rowCount(), 1);
        EXPECT_EQ(celula(grade, 0, "Numdoc"), QStringLiteral("1"));
        EXPECT_EQ(celula(grade, 0, "Valor"), QStringLiteral("3.150,00"));
        EXPECT_EQ(texto(w->registro, "DBEditValor"), QStringLiteral("3.150,00"));
        // The invoice's receivable comes ready to be received.
        traz(w->registro->tsLiberacao);
        // The release button is disabled because the account is already past the release.
        EXPECT_FALSE(isEnabled(w, QStringLiteral("BtDep")));
        esperaStatus(w, 2, "Liberado p/ Baixa");

        // 3.150,00 less 1.000,00 leaves 2.150,00, and the first question must quote that
        // difference.
        ASSERT_NO_FATAL_FAILURE(baixa(w, QStringLiteral("5001"), QStringLiteral("1.000,00"), QStringLiteral("3.150,00"),
                                      {QStringLiteral("Duplicata paga com diferença de 2.150,00. Considerar como desconto?"),
                                       QStringLiteral("Imprime recibo?")}));
        esperaStatus(w, 3, "Baixado Parcialmente");
        // This payment equals the open balance, so the question about a discount does not come up
        // and the receipt is the one left.
        ASSERT_NO_FATAL_FAILURE(
            baixa(w, QStringLiteral("5002"), QStringLiteral("2.150,00"), QStringLiteral("2.150,00"), {QStringLiteral("Imprime recibo?")}));
        esperaStatus(w, 4, "Baixado");
        // The paid total accumulates both payments, 1.000 + 2.150.
        EXPECT_EQ(valor(QStringLiteral("SELECT Valor_pg FROM Rirod_ContaPR WHERE Numdoc = '1'")).toDouble(), 3150.0);
        auto* pagamentos = find<ui_common::Grid>(w->registro, QStringLiteral("cxGridBaixaCPR"));
        ASSERT_EQ(pagamentos->gridModel()->rowCount(), 2);
        // "A&pagar Bx." on the second payment, clicked in the payments grid.
        int linha = -1;
        // The row is found by its amount, so the test does not depend on how the grid orders the
        // payments. The two amounts differ, which makes the match unique.
        for (int r = 0; r < 2; ++r)
            if (celula(pagamentos, r, "Valor") == QStringLiteral("2.150,00")) linha = r;
        ASSERT_GE(linha, 0) << celula(pagamentos, 0, "Valor").toStdString();
        QTreeView* v = pagamentos->view();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(pagamentos->gridModel()->index(linha, 0)).center());
        // The click must have moved the payments dataset to this row, because the cancellation
        // acts on the current payment. Checking it first keeps a wrong selection from cancelling
        // the other one.
        EXPECT_EQ(w->baixas().value(QStringLiteral("NumDoc")).toString().trimmed(), QStringLiteral("5002"));
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, QStringLiteral("BtApagaBaixa")));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Cancelar esta baixa?")});
        esperaStatus(w, 3, "Baixado Parcialmente");
        // 3.150 less the cancelled 2.150 leaves the first payment of 1.000. The next check shows
        // the cancelled payment's row is gone from the table, not just subtracted from the total.
        EXPECT_EQ(valor(QStringLiteral("SELECT Valor_pg FROM Rirod_ContaPR WHERE Numdoc = '1'")).toDouble(), 1000.0);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE NumDocOr = '1'")).toInt(), 1);
        EXPECT_EQ(pagamentos->gridModel()->rowCount(), 1);
        EXPECT_EQ(celula(pagamentos, 0, "Valor"), QStringLiteral("1.000,00"));
        fecha(w);
    }

    // "2 Contas a Pagar": while the screen is open the rent's entry type is
    // registered ("B Tipos de Lançamentos") and the supplier's payable typed
    // with it at once, its gross value typed; "&Todas" releases it and
    // "&Baixa" pays it.
    void pagaFornecedor()
    {
        // Opens the payables first and registers the entry type afterwards. The order is the
        // point: a screen that read its types once, on opening, would not know ALUG when it is
        // typed below.
        auto* w = achaConta("ContasaPagarRebecer1", kCnpjFornecedor);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->modo(), QLatin1Char('P'));
        // The supplier has no accounts yet, so the one record found after the restart can be none
        // but the one entered here.
        EXPECT_EQ(w->cpr().recordCount(), 0);
        ASSERT_NO_FATAL_FAILURE(registraTipoLancamento(QStringLiteral("ALUG"), QStringLiteral("Aluguel"), QStringLiteral("P")));
        // Registering the type opened and closed another window; the payables screen must still be
        // the same instance, not a fresh one that has loaded the types again.
        ASSERT_EQ(screen<payables::TForm_cpr>(), w);
        QApplication::setActiveWindow(window);
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("BtInsere")));
        // Due within the year: dates in different years are asked about.
        const QDate venc = qMin(hoje().addDays(5), QDate(hoje().year(), 12, 31));
        type(w->registro, QStringLiteral("DBEditTipodoc"), QStringLiteral("NF"));
        type(w->registro, QStringLiteral("DBEditNumdoc"), QStringLiteral("300"));
        type(w->registro, QStringLiteral("DBEditTipolan"), QStringLiteral("ALUG"));
        type(w->registro, QStringLiteral("DBEditCliente"), kCnpjFornecedor);
        type(w->registro, QStringLiteral("DBEditCentro"), QStringLiteral("01"));
        // Only the gross value is typed. With no deductions entered the net value must come out
        // equal, so both columns are expected to hold 1.200.
        type(w->registro, QStringLiteral("DBEditValorOr"), QStringLiteral("1.200,00"));
        type(w->registro, QStringLiteral("DBEditAceite"), digitos(hoje()));
        // Started on 29 December, five days on would be 3 January, so 31 December is typed instead
        // and no question about the years comes up.
        type(w->registro, QStringLiteral("DBEditVencim"), digitos(venc));
        ASSERT_TRUE(click(w, QStringLiteral("BtGrava")));
        expectNoMessages();
        // Back in browse state means the record was posted; a refused save would leave the dataset
        // in insert.
        ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse);
        db::Query q = db().select(QStringLiteral("SELECT Tipo, Tipolan, Cliente, Centro, Valor, Valor_Or, Status FROM Rirod_ContaPR "
                                                 "WHERE Numdoc = '300'"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(QStringLiteral("Tipo")).trimmed(), QStringLiteral("P"));
        EXPECT_EQ(q.text(QStringLiteral("Tipolan")).trimmed(), QStringLiteral("ALUG"));
        EXPECT_EQ(q.text(QStringLiteral("Cliente")).trimmed(), kCnpjFornecedor);
        EXPECT_EQ(q.money(QStringLiteral("Valor")), Currency(1200));
        EXPECT_EQ(q.money(QStringLiteral("Valor_Or")), Currency(1200));
        EXPECT_EQ(q.value(QStringLiteral("Status")).toInt(), 0);
        EXPECT_FALSE(q.next());
        EXPECT_EQ(texto(w->registro, "DBEditValor"), QStringLiteral("1.200,00"));
        EXPECT_EQ(texto(w->registro, "DBEditValorOr"), QStringLiteral("1.200,00"));
        EXPECT_EQ(celula(w->cxGridCprDBTableView, 0, "Valor"), QStringLiteral("1.200,00"));

        traz(w->registro->tsLiberacao);
        esperaStatus(w, 0, "Aguardando Departamento");
        // Registered ahead of the button because the dialog opens inside the click. The handler
        // just confirms it with what it already shows.
        modals.on(QStringLiteral("TForm_Libera"), [](QWidget* d) { static_cast<payables::TForm_Libera*>(d)->BitBtn1->click(); });
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("BTTodos")));
        expectNoMessages();
        EXPECT_EQ(modals.seen(QStringLiteral("TForm_Libera")), 1);
        // One use of the button takes the account from 0 straight to 2, ready to be paid.
        esperaStatus(w, 2, "Liberado p/ Baixa");
        EXPECT_EQ(texto(w->registro, "DBEditValor"), QStringLiteral("1.200,00"));

        ASSERT_NO_FATAL_FAILURE(
            baixa(w, QStringLiteral("7001"), QStringLiteral("1.200,00"), QStringLiteral("1.200,00"), {QStringLiteral("Imprime recibo?")}));
        esperaStatus(w, 4, "Baixado");
        // Payments of both kinds share this table, and the client's payment is already in it, so
        // the row is picked by document number and type.
        EXPECT_EQ(valor(QStringLiteral("SELECT Valor FROM Rirod_ContPrBx WHERE NumDocOr = '300' AND Tipo = 'P'")).toDouble(), 1200.0);
        fecha(w);
    }

    // Everything is there the next day: the settings, the contract's price,
    // the invoiced sheets, the receivable with its payment, the issued
    // service invoice, the paid payable.
    void tudoLaNoDiaSeguinte()
    {
        // Reopens each screen after the restart and reads it back, writing nothing. The expected
        // values are the final states of the earlier steps, so a change in one of them usually
        // needs a change here.
        bool viu = false;
        modals.on(QStringLiteral("TForm_sistema"), [&](QWidget* t) {
            viu = true;
            EXPECT_TRUE(find<QCheckBox>(t, QStringLiteral("Forca_cumprimento_Contr"))->isChecked());
            EXPECT_EQ(texto(t, "LanVenda"), QStringLiteral("HON"));
            // Rejected and not confirmed, so that reading the settings does not save them again.
            static_cast<QDialog*>(t)->reject();
        });
        runCommand(QStringLiteral("Configuraes2"));
        EXPECT_TRUE(viu);

        runCommand(QStringLiteral("N0Contratos1"));
        auto* k = screen<contracts::TForm_Contratos>();
        ASSERT_NE(k, nullptr);
        ASSERT_TRUE(k->Abrecpr(QStringLiteral("HON-1")));
        auto* precos = find<QTableWidget>(k, QStringLiteral("cxGridFichaTempo"));
        traz(precos);
        ASSERT_EQ(precos->rowCount(), 1);
        EXPECT_EQ(precos->item(0, 4)->text(), QStringLiteral("350,00"));
        fecha(k);

        runCommand(QStringLiteral("Faturas1"));
        auto* f = screen<billing::TForm_Fatura>();
        ASSERT_NE(f, nullptr);
        type(f, QStringLiteral("Editraz"), kCnpjCliente);
        type(f, QStringLiteral("MaskEdit1"), digitos(QDate(hoje().year(), hoje().month(), 1)));
        type(f, QStringLiteral("MaskEdit2"), digitos(hoje()));
        // The date held in the fixture outlives the restart, because the program is reopened while
        // the test object stays the same.
        type(f, QStringLiteral("MaskEdit3"), digitos(vencimento));
        type(f, QStringLiteral("MaskEdit4"), digitos(vencimento));
        ASSERT_TRUE(click(f, QStringLiteral("SpeedButton3")));
        // The same client and period that listed three sheets before generation now list none,
        // since they are already invoiced.
        EXPECT_EQ(f->fichas().size(), 0u);
        fecha(f);

        auto* r = achaConta("ContasaReceber1", kCnpjCliente);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->cpr().recordCount(), 1);
        traz(r->registro->tsLiberacao);
        // Partly paid and with one payment of 1.000,00: the cancellation survived the restart as
        // well as the payment.
        esperaStatus(r, 3, "Baixado Parcialmente");
        auto* pagamentos = find<ui_common::Grid>(r->registro, QStringLiteral("cxGridBaixaCPR"));
        ASSERT_EQ(pagamentos->gridModel()->rowCount(), 1);
        EXPECT_EQ(celula(pagamentos, 0, "Valor"), QStringLiteral("1.000,00"));
        fecha(r);

        runCommand(QStringLiteral("NotasFiscais1"));
        auto* n = screen<invoices::TForm_Notaf>();
        ASSERT_NE(n, nullptr);
        n->pesquisa->udata->setChecked(false);
        ASSERT_TRUE(click(n, QStringLiteral("SpeedButton3")));
        EXPECT_EQ(n->lblContagem->text(), QStringLiteral("1"));
        // This number was not made by the program: it comes from the test city hall's answer in
        // emiteNotaDeServico and was stored with the invoice.
        EXPECT_EQ(n->notas().value(QStringLiteral("Numero_NFSE")).toString().trimmed(), QStringLiteral("202600000001"));
        EXPECT_EQ(n->notas().value(QStringLiteral("Unidade")).toString().trimmed(), QStringLiteral("BH"));
        fecha(n);

        auto* p = achaConta("ContasaPagarRebecer1", kCnpjFornecedor);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->cpr().recordCount(), 1);
        traz(p->registro->tsLiberacao);
        esperaStatus(p, 4, "Baixado");
        EXPECT_EQ(celula(p->cxGridCprDBTableView, 0, "Valor"), QStringLiteral("1.200,00"));
        fecha(p);
    }

    // "Novos Parâmetros": "Utiliza NFSe por Unidade" switched on.
    void ligaNFSePorUnidade()
    {
        // Runs before the unit and the service invoice are made, so that the invoice takes its
        // data from the unit BH.
        bool gravou = false;
        modals.on(QStringLiteral("TFrm_Novos_Parametros"), [&](QWidget* t) {
            type(t, QStringLiteral("edtPesquisa"), QStringLiteral("Utiliza NFSe por Unidade"));
            db::RecordSet& lista = core::datamGer().qryParametros();
            // Typing in the search field has filtered the list the screen shares with the data
            // module. With a single record left, the edit button below can act on no other
            // setting.
            EXPECT_EQ(lista.recordCount(), 1);
            EXPECT_EQ(lista.value(QStringLiteral("SiglaParametro")).toString(), QStringLiteral("UsaNFSePorUnidade"));
            EXPECT_TRUE(click(t, QStringLiteral("btnEditarParametro")));
            find<QRadioButton>(t, QStringLiteral("rbVerdadeiro"))->click();
            gravou = click(t, QStringLiteral("btnSalvarParametro"));
            t->close();
        });
        prompts.clear();
        runCommand(QStringLiteral("NovosParmetros1"));
        EXPECT_TRUE(gravou);
        expectNoMessages();
        // The boolean is kept as text, and "V" stands for the choice made on the rbVerdadeiro
        // button.
        EXPECT_EQ(valor(QStringLiteral("SELECT ParametroBool FROM Rirod_Parametros WHERE SiglaParametro = 'UsaNFSePorUnidade'"))
                      .toString(),
                  QStringLiteral("V"));
    }

    // "7 Unidade/Filiais": the firm's unit with its CNPJ, address, the
    // municipality chosen from the IBGE list, its city-hall data and the
    // firm's A1 certificate, kept for the unit and on this machine.
    void cadastraUnidade()
    {
        // The certificate's own CNPJ, serial number and password come from the test support, so
        // the unit's CNPJ typed below has to be the one the certificate was made for.
        const TestA1Certificate& a1 = testA1Certificate();
        bool gravou = false;
        modals.on(QStringLiteral("TForm_Und"), [&](QWidget* tela) {
            auto* t = static_cast<registries::TForm_Und*>(tela);
            EXPECT_TRUE(click(t, QStringLiteral("btnInserir")));
            type(t, QStringLiteral("edtCodigo"), QStringLiteral("BH"));
            type(t, QStringLiteral("edtDescricao"), QStringLiteral("Matriz"));
            type(t, QStringLiteral("edtRazao"), QStringLiteral("Escritório Teste Advogados"));
            // Typed with its punctuation, kept as its digits.
            type(t, QStringLiteral("edtCNPJ"), QStringLiteral("12.345.678/0001-95"));
            EXPECT_EQ(texto(t, "edtCNPJ"), a1.cnpj);
            type(t, QStringLiteral("edtEndereco"), QStringLiteral("Rua Exemplo"));
            type(t, QStringLiteral("edtNumEndereco"), QStringLiteral("100"));
            type(t, QStringLiteral("edtBairro"), QStringLiteral("Centro"));
            type(t, QStringLiteral("edtCidade"), QStringLiteral("Belo Horizonte"));
            type(t, QStringLiteral("edtUF"), QStringLiteral("MG"));
            type(t, QStringLiteral("edtCep"), QStringLiteral("30110-000"));
            traz(find<QWidget>(t, QStringLiteral("edtaliquota_iss_padrao")));
            // The rate of 5 per cent comes back on the service-invoice screen as the tax on the
            // 3.150,00.
            type(t, QStringLiteral("edtaliquota_iss_padrao"), QStringLiteral("5"));
            auto* municipio = find<QComboBox>(t, QStringLiteral("cbMunicipio"));
            traz(municipio);
            // The municipalities whose city hall the program speaks to.
            EXPECT_GE(municipio->count(), 4);
            // The upper limit shows that the list is a selection; Brazil has thousands of
            // municipalities.
            EXPECT_LT(municipio->count(), 100);
            ASSERT_NO_FATAL_FAILURE(escolhe(municipio, municipio->findText(QStringLiteral("Belo Horizonte"))));
            // The text chosen must reach the dataset as its IBGE code, the same one the client and
            // the service list carry.
            EXPECT_EQ(t->qry->value(QStringLiteral("codigo_municipio")).toString().trimmed(), QStringLiteral("3106200"));
            type(t, QStringLiteral("edtInscricaoM"), QStringLiteral("0123456001"));
            type(t, QStringLiteral("edtSerie"), QStringLiteral("A"));
            type(t, QStringLiteral("edtPathXml"), dir.path());
            auto* servico = find<QComboBox>(t, QStringLiteral("cbTipoServico"));
            // The entry exists because walksTheMonthEnd put this service, under this municipality,
            // into the catalogue. Without that row findData returns -1 and the choice fails.
            ASSERT_NO_FATAL_FAILURE(escolhe(servico, servico->findData(QStringLiteral("17.14"))));
            auto* cnae = find<QComboBox>(t, QStringLiteral("cbCNAE"));
            ASSERT_NO_FATAL_FAILURE(escolhe(cnae, cnae->findData(QStringLiteral("6911701"))));
            type(t, QStringLiteral("edtTributacao"), QStringLiteral("171400188"));
            // The file and the password are queued before the click that asks for them.
            prompts.answerFile(a1.pfxFile).answerInput(a1.password);
            EXPECT_TRUE(click(t, QStringLiteral("btnCertificado")));
            type(t, QStringLiteral("edtSenhaCertificado"), a1.password);
            gravou = click(t, QStringLiteral("btnGravar"));
            // The certificate is chosen a second time, now for this machine, and this path ends
            // with a confirmation, hence the extra Yes.
            prompts.answerFile(a1.pfxFile).answerInput(a1.password).answer(ui::Answer::Yes);
            EXPECT_TRUE(click(t, QStringLiteral("btnCertificadoLocal")));
            t->close();
        });
        prompts.clear();
        runCommand(QStringLiteral("Unidade1"));
        EXPECT_TRUE(gravou);
        // Asserted before the texts are read by position: with fewer messages the indexes 1 and 3
        // would be out of range, and with more they would point at other messages.
        ASSERT_EQ(prompts.texts().size(), 4) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(prompts.texts()[1].startsWith(QStringLiteral("Certificado selecionado:\rNúmero de série: ") + a1.serialNumber))
            << prompts.texts()[1].toStdString();
        EXPECT_TRUE(prompts.texts()[3].startsWith(QStringLiteral("Deseja salvar as configurações do certificado 12.345.678/0001-95")))
            << prompts.texts()[3].toStdString();
        db::Query q = db().select(QStringLiteral("SELECT CNPJ, codigo_municipio, inscricaom, nfse_num_certificado FROM Rirod_Unidade "
                                                 "WHERE Codigo = 'BH'"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(QStringLiteral("CNPJ")).trimmed(), a1.cnpj);
        EXPECT_EQ(q.text(QStringLiteral("codigo_municipio")).trimmed(), QStringLiteral("3106200"));
        EXPECT_EQ(q.text(QStringLiteral("inscricaom")).trimmed(), QStringLiteral("0123456001"));
        EXPECT_EQ(q.text(QStringLiteral("nfse_num_certificado")).trimmed(), a1.serialNumber);
        // The machine's own setting is kept per unit, with the unit's code as its second key, and
        // holds the certificate's serial number.
        EXPECT_EQ(core::LeConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH")), a1.serialNumber);
    }

    // "Gerar NF" on the receivable: the service invoice of the unit, sent to
    // the city hall at once and back issued; the register lists it.
    void emiteNotaDeServico()
    {
        // A local object, so the server answers just while this method runs; everything sent to
        // the city hall has to happen in here. It replies with prepared answers and keeps the
        // requests, which are examined at the end.
        CityHallTestServer prefeitura;
        ASSERT_TRUE(prefeitura.isRunning()) << prefeitura.error().toStdString();
        const QString ns = QStringLiteral("http://ws.bhiss.pbh.gov.br");
        const auto resposta = [&](const char* operacao, const QByteArray& documento) {
            return cityHallAnswer(QString::fromLatin1(operacao), ns, documento);
        };
        // Answers are registered per operation. This one accepts the lot and returns a protocol;
        // the issued invoice comes with the answer to the query that follows.
        prefeitura.answer(ns + QStringLiteral("/RecepcionarLoteRps"),
                          {resposta("RecepcionarLoteRps",
                                    "<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1</NumeroLote>"
                                    "<DataRecebimento>2026-03-10T10:00:00</DataRecebimento><Protocolo>P-1</Protocolo>"
                                    "</EnviarLoteRpsResposta>")});
        // The unit's first RPS (an empty counter reads as 1), numbered with the year.
        rps = QString::number(hoje().year()) + QStringLiteral("00000000002");
        // The answer names the RPS by its number and by series A, the series typed on the unit.
        // The number is built from the current year, for instance 202600000000002, so that the
        // answer fits whichever year the test runs in.
        prefeitura.answer(ns + QStringLiteral("/ConsultarLoteRps"),
                          {resposta("ConsultarLoteRps",
                                    "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse><CompNfse>"
                                    "<Nfse versao=\"1.00\"><InfNfse Id=\"n1\"><Numero>202600000001</Numero><CodigoVerificacao>"
                                    "cv1</CodigoVerificacao><DataEmissao>2026-03-10T10:02:00</DataEmissao><IdentificacaoRps>"
                                    "<Numero>" + rps.toLatin1() + "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>"
                                    "</InfNfse></Nfse></CompNfse></ListaNfse></ConsultarLoteRpsResposta>")});
        // Where the city hall answers and the trust in its test certificate.
        core::InstallationSettings::setValue(QStringLiteral("NFSe/BHISS_Producao"), prefeitura.url(QStringLiteral("/bhiss-ws/nfse")));
        invoices::motorNFSe().arquivoCA = CityHallTestServer::caFile();

        auto* w = achaConta("ContasaReceber1", kCnpjCliente);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->cpr().recordCount(), 1);
        bool vista = false;
        modals.on(QStringLiteral("TFrm_NFSe_Gerar"), [&](QWidget* tela) {
            auto* g = static_cast<invoices::TFrm_NFSe_Gerar*>(tela);
            vista = true;
            EXPECT_EQ(g->edtCliente->text(), QStringLiteral("Construtora Alfa SA"));
            // Chosen just when the screen does not already propose the unit.
            if (g->cbUnidade->currentData().toString() != QStringLiteral("BH"))
                ASSERT_NO_FATAL_FAILURE(escolhe(g->cbUnidade, g->cbUnidade->findData(QStringLiteral("BH"))));
            EXPECT_EQ(g->cbTipoServico->currentData().toString(), QStringLiteral("17.14"));
            // 5 per cent of 3.150,00, with the rate taken from the unit.
            EXPECT_EQ(g->valores->edtISS->text(), QStringLiteral("157,50"));
            // Generated, transmitted, no slip.
            prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::No);
            click(g, QStringLiteral("btnGerarNFSe"));
            // Whatever came of the click, the modal screen is closed here so that the button that
            // opened it can return and the checks below can report the problem.
            if (g->isVisible()) g->close();
        });
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnGerarNF")));
        EXPECT_TRUE(vista);
        // Three questions and two notices in their exact order; the three questions take the three
        // answers queued above.
        EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("Deseja gerar a NF ?"), QStringLiteral("Nota fiscal registrada com sucesso !"),
                                                QStringLiteral("Deseja transmitir a NFSe ?\r\r Ambiente : Produção"),
                                                QStringLiteral("Nota fiscal transmitida com sucesso !"),
                                                QStringLiteral("Deseja gerar o boleto da NFSe 202600000001 ?")}))
            << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        QStringList acoes;
        QByteArray lote;
        // Keeps the last part of each action as the operation's name and sets aside the body of
        // the lot. The comparison below then shows one submission and one query, with no repeated
        // calls.
        for (const auto& r : prefeitura.requests()) {
            acoes << r.action.section(QLatin1Char('/'), -1);
            if (acoes.last() == QStringLiteral("RecepcionarLoteRps")) lote = r.body;
        }
        EXPECT_EQ(acoes, (QStringList{QStringLiteral("RecepcionarLoteRps"), QStringLiteral("ConsultarLoteRps")}));
        // The lot names the firm as provider, by the unit's CNPJ, and its municipality.
        const QByteArray xml = QByteArray::fromPercentEncoding(lote).replace("&lt;", "<").replace("&gt;", ">");
        // The body was decoded first, since the lot travels as escaped text inside the request and
        // its tags could not be found otherwise. A failure prints the first 3000 bytes.
        EXPECT_TRUE(xml.contains("<Cnpj>" + testA1Certificate().cnpj.toLatin1() + "</Cnpj>")) << xml.left(3000).constData();
        EXPECT_TRUE(xml.contains("<InscricaoMunicipal>0123456001</InscricaoMunicipal>"));
        EXPECT_TRUE(xml.contains("<CodigoMunicipio>3106200</CodigoMunicipio>"));
        db::Query q = db().select(QStringLiteral("SELECT Numero, Unidade, Cliente, Valor, rps_CodVerificacao, Numero_NFSE FROM Rirod_NotaF"));
        ASSERT_TRUE(q.next());
        // Kept in a member and compared below with the number on the receivable and the one in the
        // register.
        nota = q.text(QStringLiteral("Numero")).trimmed();
        EXPECT_EQ(nota, QStringLiteral("1"));
        EXPECT_EQ(q.text(QStringLiteral("Unidade")).trimmed(), QStringLiteral("BH"));
        EXPECT_EQ(q.text(QStringLiteral("Cliente")).trimmed(), kCnpjCliente);
        EXPECT_EQ(q.money(QStringLiteral("Valor")), Currency(3150));
        EXPECT_EQ(q.text(QStringLiteral("rps_CodVerificacao")).trimmed(), QStringLiteral("cv1"));
        EXPECT_EQ(q.text(QStringLiteral("Numero_NFSE")).trimmed(), QStringLiteral("202600000001"));
        EXPECT_FALSE(q.next());
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_NFSe_XML")).toInt(), 1);
        // Read from the screen that is still open, so the receivable shows the invoice's number
        // without a new search.
        EXPECT_EQ(w->cpr().value(QStringLiteral("NumNf")).toString().trimmed(), nota);
        fecha(w);

        // "6 Notas Fiscais" › "Notas Fiscais": the register lists it issued.
        runCommand(QStringLiteral("NotasFiscais1"));
        auto* r = screen<invoices::TForm_Notaf>();
        ASSERT_NE(r, nullptr);
        r->pesquisa->udata->setChecked(false);
        ASSERT_TRUE(click(r, QStringLiteral("SpeedButton3")));
        EXPECT_EQ(r->lblContagem->text(), QStringLiteral("1"));
        EXPECT_EQ(r->notas().value(QStringLiteral("Numero")).toString().trimmed(), nota);
        EXPECT_EQ(r->notas().value(QStringLiteral("Numero_NFSE")).toString().trimmed(), QStringLiteral("202600000001"));
        fecha(r);
    }
    // Both are filled in emiteNotaDeServico: the invoice's number as the database gave it, and the
    // RPS number expected from the unit's counter.
    QString nota, rps;

    // Set in faturaFichas; it has no valid date before that step.
    QDate vencimento;
    void walksTheMonthEnd();
};

TEST_P(FechamentoDoMes, AFirmsFirstMonthEnd) { walksTheMonthEnd(); }

// Prepares the database, the files and the hooks, logs in and then runs the steps in their one
// working order. Each call is wrapped so that a fatal failure in a step stops the journey here;
// without the wrapper the next steps would go on over missing records and bury the first cause.
void FechamentoDoMes::walksTheMonthEnd()
{
    // What a new database holds before anyone types a record (the embedded
    // database's first opening, a firm's server at the end of basemend).
    core::GravaDadosIniciais(db());
    // The city's service list and the firm's activity code (the catalogues
    // of "Código CNAE / CTISS").
    db().execBatch(QStringLiteral("INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico, codigo_municipio) VALUES "
                                  "('17.14', 'Advocacia', 3106200);"
                                  "INSERT INTO rirod_cnae (Codigo_CNAE, Descricao) VALUES ('6911701', 'Advocacia');"));
    // The outside world: the installation key that seals the certificate's
    // password, the city hall's published schemas beside the program, no
    // pauses between the city hall's calls.
    crypto::setKeyFile(dir.filePath(QStringLiteral("lavrix.key")));
    {
        // QFile::copy does not create folders, so the target path is made first. The copies go
        // into the test's own folder, beside its key and configuration.
        const QString schemas = QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/BHISS/");
        QDir().mkpath(dir.filePath(QStringLiteral("Schemas/BHISS")));
        for (const QString& f : QDir(schemas).entryList(QDir::Files))
            QFile::copy(schemas + f, dir.filePath(QStringLiteral("Schemas/BHISS/")) + f);
    }
    ui::setCloseDelay(0);
    // An empty function takes the place of the wait between calls; TearDown takes it out again.
    ui::setAguarda([](int) {});
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the send's wait window
    ASSERT_NO_FATAL_FAILURE(oPrimeiroDia());
    // The firm's own data in the user's Instalacao.ini, as the README's
    // "Dados do escritório" tells the firm to fill it.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("config"))));
    // Set before the path for Instalacao.ini is asked for below, so that the file is written in
    // the test's folder and not in the configuration of whoever runs the test.
    core::LocalFiles::setUserConfigFolder(dir.filePath(QStringLiteral("config")));
    {
        core::ProfileFile ini(core::LocalFiles::writePath(QStringLiteral("Instalacao.ini")));
        // The keys are plain ASCII, while the values have accents and are therefore read as UTF-8.
        // The CNPJ is written as digits and expected with its punctuation on the printed invoice.
        for (const auto& [chave, texto] : {std::pair{"RazaoSocial", "Escritório Teste Advogados"}, std::pair{"CNPJ", "12345678000195"},
                                           std::pair{"Endereco", "Rua Exemplo, 100"}, std::pair{"Bairro", "Centro"},
                                           std::pair{"Cidade", "Belo Horizonte"}, std::pair{"UF", "MG"}, std::pair{"CEP", "30110-000"},
                                           std::pair{"Telefone", "31 3333-0000"}})
            ini.setValue(QStringLiteral("Instalacao"), QString::fromLatin1(chave), QString::fromUtf8(texto));
        ASSERT_TRUE(ini.save());
    }
    // The maintenance login works as the firm's lawyer (README, "Advogado=").
    core::InstallationSettings::setValue(QStringLiteral("LoginManutencao/Advogado"), kCpfAdvogada);
    // Comes after the initial data, the lawyer's record and the login setting, because the session
    // starts from them.
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    ASSERT_NO_FATAL_FAILURE(registraOperacao());
    // Must come before ajustaParametros, which enters this code as the sale's entry type.
    ASSERT_NO_FATAL_FAILURE(registraTipoLancamento(QStringLiteral("HON"), QStringLiteral("Honorários"), QStringLiteral("R")));
    ASSERT_NO_FATAL_FAILURE(ajustaParametros());
    ASSERT_NO_FATAL_FAILURE(cadastraContrato());
    ASSERT_NO_FATAL_FAILURE(lancaFichas());
    ASSERT_NO_FATAL_FAILURE(revisaFichas());
    ASSERT_NO_FATAL_FAILURE(faturaFichas());
    ASSERT_NO_FATAL_FAILURE(ligaNFSePorUnidade());
    // The unit needs the catalogues inserted above and the key file, and has to exist before
    // emiteNotaDeServico chooses it.
    ASSERT_NO_FATAL_FAILURE(cadastraUnidade());
    ASSERT_NO_FATAL_FAILURE(emiteNotaDeServico());
    ASSERT_NO_FATAL_FAILURE(recebeFatura());
    ASSERT_NO_FATAL_FAILURE(pagaFornecedor());
    // Closes the program and opens it again over the same database, so the last step sees what was
    // stored and not what the screens still held.
    ASSERT_TRUE(restart(QStringLiteral("norvik"), QStringLiteral("63571")));
    ASSERT_NO_FATAL_FAILURE(tudoLaNoDiaSeguinte());
    closeScreens();
}

// Supplies the parameter of the TEST_P above; without an instantiation the journey would not run.
LAVRIX_INSTANTIATE_DB_TEST(FechamentoDoMes);

} // namespace
} // namespace lavrix::test
