// The slip manager headless on both engines: its opening list, the search
// through the page's controls, the refusal without filters, the detail tabs
// of the current slip, and what LimparFiltro and "Limpar" clear.
#include "support/screentest.h"

#include "bankslips/registerbankslips.h"
#include "bankslips/screens/paineldadosboleto.h"
#include "bankslips/screens/painelpesquisaboletos.h"
#include "bankslips/screens/painelregistroboleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto.h"
#include "platform/dataset/recordset.h"
#include "shell/onmodal.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"
#include "ui_common/telagerenciadorboleto.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace lavrix::bankslips::telagerenciador_test {

namespace {
// Literals hold accents, as in "Vl.Líquido", so they must be decoded as UTF-8 to match the
// screen's texts.
QString t(const char* x) { return QString::fromUtf8(x); }
// Day first with leading zeros, the form the screen's date fields take: 5 March 2027 gives
// 05/03/2027.
QString br(const QDate& d) { return d.toString(t("dd/MM/yyyy")); }
} // namespace

// Fixture for the manager's tests. GoogleTest builds a new object for each test, so hoje and
// m_nosso start afresh every time. A test inserts its slips with boleto(), opens the screen with
// abre() and reads the list through linhas().
class TelaGerenciadorBoleto : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The slips that boleto() inserts name account BRA and client C1 or C2, so these rows have
        // to come first.
        db().execBatch("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, ger_boleto) VALUES "
                       "('BRA', 'Bradesco Centro', 'R$', '237', '1234', '98765', 1);"
                       "INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('G1', 'Grupo Um');"
                       "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
                       "('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C'), ('C2', 'Cliente Dois', 'Dois SA', 'Ativo', 'C');");
    }

    // Inserts one slip and returns the code the database gave it, read back through RETURNING. The
    // amount is fixed at 150.25, so a footer sum is simply the number of rows times that. The
    // counter gives each slip of a test its own nosso_numero, starting at 1.
    int boleto(const char* cliente, const QDate& vencimento, int tipo = 0, int situacao = 0)
    {
        return db().scalar(t("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, codigo_cliente, data_vencimento, situacao, tipo_boleto, "
                             "valor_liquido, nome_sacado, cpfcnpj_sacado, nosso_numero) VALUES ('BRA', :c, :v, :s, :t, 150.25, "
                             "'Sacado', '12345678000199', :n) RETURNING codigo_boleto"),
                           {{t("c"), t(cliente)},
                            {t("v"), vencimento.startOfDay()},
                            {t("s"), situacao},
                            {t("t"), tipo},
                            {t("n"), QString::number(++m_nosso)}})
            .toInt();
    }

    // Runs inicia() before the screen is shown. Slips meant for the opening list must already be
    // in the table when this is called.
    TFrm_Gerenciador_Boleto* abre()
    {
        auto* w = new TFrm_Gerenciador_Boleto;
        w->inicia();
        return show(w);
    }

    // Returns -1 while the recordset is not open, so that 0 can only mean a query that ran and
    // found nothing.
    int linhas(TFrm_Gerenciador_Boleto* w) { return w->boletos()->isActive() ? w->boletos()->recordCount() : -1; }

    // Read once per test, so the dates inserted and the dates typed into the filters agree.
    const QDate hoje = QDate::currentDate();
    int m_nosso = 0;
};

TEST_P(TelaGerenciadorBoleto, OpensOnTheOpenSlipsDueTodayAndShowsTheFirstOnesDetails)
{
    // 31 slips due today against an expected 30 rows shows that the opening list is cut at 30.
    // Yesterday's slip is the 32nd open one and must not take a place.
    for (int i = 0; i < 31; ++i) boleto("C1", hoje);
    const int ontem = boleto("C1", hoje.addDays(-1));
    (void)ontem;
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), t("Gerenciador de Boleto"));
    EXPECT_EQ(linhas(w), 30);
    EXPECT_EQ(w->pnlTopo->height(), 430);
    // The footer adds up the rows in the list: 30 x 150.25 = 4507.50. All 31 slips of today would
    // give 4657.75.
    EXPECT_EQ(w->cxGridBoletos->footerText(w->cxGridBoletos->columnByField(t("valor_liquido"))), t("4.507,50"));
    EXPECT_FALSE(w->pgcDados->tsBoleto->campo(t("codigo_boleto"))->text().isEmpty());
    // The top panel's height depends on the current page: 430 on the first, 489 on the second.
    w->pgcPrincipal->setCurrentIndex(1);
    EXPECT_EQ(w->pnlTopo->height(), 489);
}

TEST_P(TelaGerenciadorBoleto, ADayWithoutOpenSlipsDueOpensOnAnEmptyList)
{
    boleto("C1", hoje.addDays(1));
    auto* w = abre();
    // Zero and not -1: the list is open but has no rows, and the detail fields stay blank.
    EXPECT_EQ(linhas(w), 0);
    EXPECT_TRUE(w->pgcDados->tsBoleto->campo(t("codigo_boleto"))->text().isEmpty());
}

TEST_P(TelaGerenciadorBoleto, SearchesByClientAndDueRangeAndRefusesWithoutFilters)
{
    // Only a and b meet both filters used below, client C1 and due between 45 and 30 days ago. The
    // third slip fails on the client and the fourth on the date. None is due today, so the list
    // opens empty.
    const int a = boleto("C1", hoje.addDays(-40));
    const int b = boleto("C1", hoje.addDays(-35));
    boleto("C2", hoje.addDays(-35));
    boleto("C1", hoje.addDays(-10));
    auto* w = abre();
    ASSERT_TRUE(click(w, t("btnProcura")));
    EXPECT_EQ(prompts.lastText(), t("Nenhum filtro preenchido !"));
    EXPECT_EQ(linhas(w), 0);
    // A code that finds no client shows no name and is no filter alone.
    type(w, t("edtCliente"), t("C9"));
    type(w, t("edtVencimentoDe"), br(hoje.addDays(-45)));
    // Forgets the first refusal, so that the same text can only come from the second click.
    prompts.clear();
    ASSERT_TRUE(click(w, t("btnProcura")));
    EXPECT_EQ(prompts.lastText(), t("Nenhum filtro preenchido !"));
    type(w, t("edtCliente"), t("C1"));
    type(w, t("edtVencimentoAte"), br(hoje.addDays(-30)));
    ASSERT_TRUE(click(w, t("btnProcura")));
    EXPECT_EQ(find<QLabel>(w, t("lblNomeCliente"))->text(), t("Cliente Um"));
    ASSERT_EQ(linhas(w), 2);
    // Slip a, the one due earlier, is expected in the first row, which makes b row 1 in the step
    // below.
    EXPECT_EQ(w->boletos()->value(t("codigo_boleto")).toInt(), a);
    // The details follow the current row.
    w->boletos()->setRow(1);
    EXPECT_EQ(w->pgcDados->tsBoleto->campo(t("codigo_boleto"))->text(), QString::number(b));
    EXPECT_EQ(w->pgcDados->tsBoleto->campo(t("valor_liquido"))->text(), t("150,25"));
}

TEST_P(TelaGerenciadorBoleto, AnUntypedUntilTakesTheFromDate)
{
    auto* w = abre();
    type(w, t("edtEmissaoDe"), br(hoje));
    // The until date is filled in when its field receives the focus, and the pending events have
    // to be processed before the text is read.
    find<QLineEdit>(w, t("edtEmissaoAte"))->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(find<QLineEdit>(w, t("edtEmissaoAte"))->text(), br(hoje));
}

TEST_P(TelaGerenciadorBoleto, OpeningOnOneSlipAndTheNfTabOfAnInvoiceSlip)
{
    // Type 1 marks an invoice slip. Due 100 days ago, it is outside the opening list, so
    // AbrirBoleto has to find it by its code.
    const int nf = boleto("C2", hoje.addDays(-100), 1);
    auto* w = abre();
    // Leaves the search page first, otherwise the return to page 0 would prove nothing.
    w->pgcPrincipal->setCurrentIndex(1);
    w->AbrirBoleto(nf);
    EXPECT_EQ(w->pgcPrincipal->currentIndex(), 0);
    ASSERT_EQ(linhas(w), 1);
    EXPECT_EQ(find<QLineEdit>(w, t("edtIdBoleto"))->text(), QString::number(nf));
    // isVisibleTo asks whether the panel would show if tsNF did. Plain isVisible would be false
    // whenever another tab is in front.
    EXPECT_TRUE(w->pgcDados->pnlAnaliseNF->isVisibleTo(w->pgcDados->tsNF));
    EXPECT_FALSE(w->pgcDados->memXmlNF->isVisibleTo(w->pgcDados->tsNF));
    EXPECT_EQ(w->pgcDados->tsBoleto->campo(t("DescTipo"))->text(), t("NF"));
    // A slip of type 0 opened on the same screen must hide the invoice panel that the previous
    // slip showed.
    const int cpr = boleto("C2", hoje.addDays(-100));
    w->AbrirBoleto(cpr);
    EXPECT_FALSE(w->pgcDados->pnlAnaliseNF->isVisibleTo(w->pgcDados->tsNF));
}

TEST_P(TelaGerenciadorBoleto, LimparFiltroAndLimparClearWhatEachClears)
{
    auto* w = abre();
    PainelPesquisaBoletos* p = w->tsPesquisa;
    // Gives the filters a value, so that a field found empty later was really cleared. It runs
    // before each of the two clearings.
    const auto preenche = [&] {
        for (const char* nome : {"edtCliente", "edtVencimentoDe", "edtCancelamentoDe", "edtRemessaDe", "edtNossoNumeroDig",
                                 "edtNumRemessa", "edtNomeRemessa", "edtNumDoc", "edtIdBoleto"})
            find<QLineEdit>(w, t(nome))->setText(t(nome).startsWith(t("edtC")) || t(nome).endsWith(t("De"))
                                                     ? (t(nome) == t("edtCliente") ? t("C1") : br(hoje))
                                                     : t("12"));
        p->cbGrupo->setCurrentIndex(0);
        p->rbSemRemessa->setChecked(true);
        p->rbEnviados->setChecked(true);
        p->chkEmAtraso->setChecked(true);
        p->edtLiquido->setText(t("10,00"));
    };
    preenche();
    // LimparFiltro is only a partial clearing. The cancellation and remittance dates, the nosso
    // número, the remittance number and name, the group and both radio choices survive it.
    w->LimparFiltro();
    EXPECT_TRUE(p->edtCliente->text().isEmpty());
    EXPECT_TRUE(p->edtNumDoc->text().isEmpty());
    EXPECT_TRUE(p->edtIdBoleto->text().isEmpty());
    EXPECT_FALSE(p->chkEmAtraso->isChecked());
    EXPECT_EQ(p->edtLiquido->text(), t("0,00"));
    EXPECT_EQ(p->edtCancelamentoDe->text(), br(hoje));
    EXPECT_EQ(p->edtRemessaDe->text(), br(hoje));
    EXPECT_EQ(p->edtNossoNumeroDig->text(), t("12"));
    EXPECT_EQ(p->edtNumRemessa->text(), t("12"));
    EXPECT_EQ(p->edtNomeRemessa->text(), t("12"));
    EXPECT_EQ(p->cbGrupo->currentIndex(), 0);
    EXPECT_TRUE(p->rbSemRemessa->isChecked());
    EXPECT_TRUE(p->rbEnviados->isChecked());

    // A custom selection disables its list; "Limpar" empties the filter but
    // keeps the list disabled, and the list's own "Limpar" enables it.
    test::OnModal<QDialog> caixa([](QDialog* d) {
        auto* lista = d->findChild<QListWidget*>(t("TCheckName"));
        // The rows ticked here, 0 and 3, come back as the filter text "0,3".
        lista->item(0)->setCheckState(Qt::Checked);
        lista->item(3)->setCheckState(Qt::Checked);
        d->findChild<QPushButton*>(t("TButtonBaixo"))->click();
    });
    ASSERT_TRUE(click(w, t("btnSituacaoPersonalizada")));
    EXPECT_EQ(p->filtro().situacoes, t("0,3"));
    EXPECT_FALSE(p->cbSituacao->isEnabled());
    preenche();
    ASSERT_TRUE(click(w, t("btnLimpar")));
    EXPECT_TRUE(p->filtro().situacoes.isEmpty());
    EXPECT_FALSE(p->cbSituacao->isEnabled());
    // An emptied date field can still return the slashes of its input mask, so they are removed
    // before the check.
    EXPECT_TRUE(p->edtCancelamentoDe->text().remove(QLatin1Char('/')).isEmpty());
    EXPECT_TRUE(p->edtNomeRemessa->text().isEmpty());
    EXPECT_EQ(p->cbGrupo->currentIndex(), -1);
    EXPECT_TRUE(p->rbRemessaTodos->isChecked());
    EXPECT_TRUE(p->rbEmailTodos->isChecked());
    // Here the two clearings differ the other way round: "Limpar" leaves the overdue box ticked,
    // while LimparFiltro unticks it.
    EXPECT_TRUE(p->chkEmAtraso->isChecked());
    EXPECT_EQ(p->edtLiquido->text(), t("0,00"));
    ASSERT_TRUE(click(w, t("btnLimparSituacao")));
    EXPECT_TRUE(p->cbSituacao->isEnabled());
}

TEST_P(TelaGerenciadorBoleto, TheButtonExportsTheListedSlipsToAWorkbook)
{
    const int b = boleto("C1", hoje);
    auto* w = abre();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(t("boletos.xlsx"));
    QStringList abertos;
    // Records the path in place of opening the workbook, and reports success to the screen.
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    // The file name must be queued before the click, because the export asks for it while the
    // click is still running.
    prompts.answerFile(arquivo);
    ASSERT_TRUE(click(w, t("btnExportarExcel")));
    // The hook holds a reference to the local list, so it must be removed before the test ends.
    ui_common::setAbreArquivoHook({});
    ASSERT_EQ(abertos, QStringList{arquivo});
    QProcess p;
    // Reads the workbook back with openpyxl and prints its rows as JSON. default=str turns values
    // JSON has no form for, such as dates, into text. The machine needs python3 at this path with
    // openpyxl installed.
    p.start(t("/usr/bin/python3"), {t("-c"),
                                    t("import json, sys, openpyxl\n"
                                      "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                      "print(json.dumps([[c.value for c in r] for r in ws.iter_rows()], default=str))"),
                                    arquivo});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QByteArray saida = p.readAllStandardOutput();
    const QJsonArray linhas = QJsonDocument::fromJson(saida).array();
    ASSERT_EQ(linhas.size(), 3) << saida.toStdString();  // the captions, the slip, the footer's sum
    const QJsonArray titulos = linhas.at(0).toArray();
    EXPECT_EQ(titulos.at(0).toString(), t("ID"));
    EXPECT_EQ(titulos.at(7).toString(), t("Vl.Líquido"));
    EXPECT_FALSE(titulos.contains(QJsonValue(t("Cod.Situação"))));  // hidden columns stay out
    const QJsonArray linha = linhas.at(1).toArray();
    EXPECT_EQ(linha.at(0).toInt(), b);
    // toString() gives an empty text for a JSON number, so this also proves that the document
    // number was written as text, with its 14 digits intact.
    EXPECT_EQ(linha.at(3).toString(), t("12345678000199"));
    EXPECT_DOUBLE_EQ(linha.at(7).toDouble(), 150.25);
    EXPECT_DOUBLE_EQ(linhas.at(2).toArray().at(7).toDouble(), 150.25);
}

TEST_P(TelaGerenciadorBoleto, AnotherScreenOpensTheSessionsManagerOnOneSlip)
{
    const int b = boleto("C1", hoje.addDays(-200));
    // The screen is created by name below, so it has to be registered first.
    registerBankslips();
    ui_common::TelaGerenciadorBoleto* tela = nullptr;
    // Returns the widget and also fills tela, the interface through which another module calls
    // AbrirBoleto without knowing the concrete class.
    QWidget* w = ui_common::createScreenWith(t("TFrm_Gerenciador_Boleto"), nullptr, tela);
    ASSERT_TRUE(w && tela);
    show(w);
    tela->AbrirBoleto(b);
    auto* gerenciador = dynamic_cast<TFrm_Gerenciador_Boleto*>(w);
    ASSERT_EQ(linhas(gerenciador), 1);
    EXPECT_EQ(gerenciador->boletos()->value(t("codigo_boleto")).toInt(), b);
    ui_common::TelaGerenciadorBoleto* outra = nullptr;
    // A second request must give back the same widget, not build another manager.
    EXPECT_EQ(ui_common::createScreenWith(t("TFrm_Gerenciador_Boleto"), nullptr, outra), w);
    // Takes the name out of the registry again, so that the registration does not reach later
    // tests.
    ui_common::unregisterScreen(t("TFrm_Gerenciador_Boleto"));
}

// TEST_P only defines the tests; without this instantiation none of them would run.
LAVRIX_INSTANTIATE_DB_TEST(TelaGerenciadorBoleto);

} // namespace lavrix::bankslips::telagerenciador_test
