// The compliance on the agenda screen, headless: "Agora", a "CRM:" deadline
// complied with through "Cumprir e inserir mov." and its quick movement
// entry, the entry's validation, and the release dialog's buttons.
#include "agendatelafixture.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/screens/tform_agenda.h"
#include "agenda/screens/tform_liberaagenda.h"
#include "agenda/screens/tfrm_lanc_movimentacao.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "support/screentest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// Deadlines are stored through ServicoPrazos, opened in TForm_Agenda and worked by clicking
// widgets found by object name, and the tables are then read back to see what was written. Dialogs
// are answered by callbacks or recorded in prompts, so no test waits for a person. SetUp supplies
// one lawyer, one client and one movement code, and a test that needs optional behaviour switches
// it on with parametro before it builds the window. The last two tests open the movement entry and
// the release dialog directly, without the agenda window around them.
class CumprimentoTelaTest : public test::AgendaTelaTest {
protected:
    void SetUp() override
    {
        AgendaTelaTest::SetUp();
        // A skip or fatal failure raised inside the base SetUp returns only from that function, so
        // without this check the inserts would still run after a failed preparation.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, VisualizarAdvPasta) VALUES ('A', 'Ana', 'Ativo', 1)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('M1', 'Petição', 'Ativo')");
    }
    void parametro(const char* sigla)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, 'V')", {{"s", QString::fromUtf8(sigla)}});
        // The reload comes after the insert; in the other order the cached parameters would miss
        // the new row.
        core::datamGer().AtualizarParametros();
    }
};

TEST_P(CumprimentoTelaTest, CrmDeadlineOpensTheQuickEntry)
{
    parametro("HabilitaOpcoesCumprirPrazo");
    parametro("HabilitaInsercaoMovCumPrazoSim");
    // The folder value is the prefix "CRM:" plus the client's own code, and no lawsuit folder is
    // created for it. The movement saved at the end keeps this value whole and has 0 as its folder
    // id.
    const int ident = ServicoPrazos(db()).insere({{"Pasta", "CRM:C1"}, {"P_Cliente", "C1"}, {"Advogado", "A"}, {"Advogado_or", "A"},
                                                 {"CodMov", "M1"}, {"Status", 0}, {"Obs", "Ligar ao cliente"},
                                                 {"Data_Prazo", QDateTime::currentDateTime()}});
    auto* w = show(new TForm_Agenda);
    ASSERT_TRUE(w->IniciaExt({}, {}, {}, "prazoPasta", ident, 0, -1, 0));
    QString botao;
    // Stands in for the compliance dialog: it keeps the caption offered on the confirm button and
    // answers with choice 0. It captures botao by reference, so that variable must outlive the
    // click on BitBtn1.
    w->setInteracaoCumprimento({[&](const DialogoCumprimento& d) {
                                    botao = d.confirmar;
                                    return EscolhaCumprimento{0, {}};
                                },
                                {}});
    bool aberto = false;
    // The entry is checked, filled and saved inside this callback, while the window is handling
    // the click. The flag aberto matters because, if the callback were not called, the
    // expectations in it would be skipped without a failure.
    w->setExibeLancamento([&](TFrm_Lanc_Movimentacao& d) {
        aberto = true;
        d.show();
        // The deadline holds the codes "A" and "M1", while the combo boxes must show the matching
        // names from the registers.
        EXPECT_EQ(find<QComboBox>(&d, "cbAdvogado")->currentText(), "Ana");
        EXPECT_EQ(find<QComboBox>(&d, "cbMovimentacao")->currentText(), QString::fromUtf8("Petição"));
        EXPECT_EQ(find<QLineEdit>(&d, "edtMoeda")->text(), "R$");
        click(&d, "btnSalvar");
    });
    // The chosen action, the quick entry and its save all happen within this click, so the results
    // can be checked straight after it.
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(botao, "Cumprir e inserir mov.");
    EXPECT_TRUE(aberto);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Movimentação inserida !"));
    db::Query q = db().select("SELECT Codigo_Comp, id_pasta, prazo_origem, Advogado, Descricao, Obs_expl FROM Rirod_ProcMov");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("Codigo_Comp").toString(), "CRM:C1");
    EXPECT_EQ(q.value("id_pasta").toInt(), 0);
    // The movement points back to the deadline it complies with. The explanation below repeats
    // that number as text: deadline 7 would give "-- MOVIMENTAÇÃO REFERENTE AO PRAZO: 7 -- ",
    // trailing space included.
    EXPECT_EQ(q.value("prazo_origem").toInt(), ident);
    EXPECT_EQ(q.value("Advogado").toString(), "A");
    EXPECT_EQ(q.value("Descricao").toString(), "Ligar ao cliente");
    EXPECT_EQ(q.value("Obs_expl").toString(), QString::fromUtf8("-- MOVIMENTAÇÃO REFERENTE AO PRAZO: %1 -- ").arg(ident));
    // Saving the movement is not enough: the deadline itself must also have gone from status 0 to
    // 1.
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_agenda_table WHERE Ident = :i", {{"i", ident}}).toInt(), 1);
}

TEST_P(CumprimentoTelaTest, AgoraAndAnInvalidComplianceDate)
{
    const int ident = ServicoPrazos(db()).insere(
        {{"Pasta", ""}, {"Advogado", "A"}, {"Advogado_or", "A"}, {"Status", 0}, {"Data_Prazo", QDateTime::currentDateTime()}});
    auto* w = show(new TForm_Agenda);
    ASSERT_TRUE(w->IniciaExt({}, {}, {}, "prazoPasta", ident, 0, -1, 0));
    auto* agora = find<QCheckBox>(w, "CkAgora");
    auto* data = find<QLineEdit>(w, "MaskEdit1");
    // "Agora" starts checked and hides the date field; each later click on the box toggles the
    // field's visibility.
    EXPECT_TRUE(agora->isChecked());
    EXPECT_FALSE(data->isVisible());
    agora->click();
    EXPECT_TRUE(data->isVisible());
    // The date field has just appeared and nothing was typed in it, so the compliance is refused
    // before the deadline is written and its status stays 0.
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Data inválida!"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_agenda_table WHERE Ident = :i", {{"i", ident}}).toInt(), 0);
    type(w, "MaskEdit1", "05/03/2024 14:30");
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_agenda_table WHERE Ident = :i", {{"i", ident}}).toInt(), 1);
    agora->click();
    EXPECT_FALSE(data->isVisible());
}

// With more than 20 rows left, the closed deadline leaves the grid and the
// focus goes to the row that followed it (the one before it for the last).
TEST_P(CumprimentoTelaTest, FocusMovesToTheNextRowOfALongList)
{
    // Twenty-two rows leave 21 after one is closed, which is still above the limit of 20. The
    // deadlines are a minute apart, from 08:00 to 08:21 today, so no two share the same moment.
    QList<int> numeros;
    for (int i = 0; i < 22; ++i)
        numeros << ServicoPrazos(db()).insere({{"Pasta", ""}, {"Advogado", "A"}, {"Advogado_or", "A"}, {"Status", 0},
                                               {"Data_Prazo", QDateTime(QDate::currentDate(), QTime(8, 0)).addSecs(60 * i)}});
    auto* w = show(new TForm_Agenda);
    w->inicia();
    click(w, "btnProcurar");
    db::RecordSet* rs = w->listagem();
    ASSERT_EQ(rs->recordCount(), 22);
    // Finds a row by index and gives -1 when the number is absent. Using locate here would move
    // the current row, which is the very thing under test.
    const auto linhaDe = [&](int ident) {
        for (int i = 0; i < rs->recordCount(); ++i)
            if (db::RecordView(*rs, i).value("Ident").toInt() == ident) return i;
        return -1;
    };
    // The numbers of the third and fourth rows are taken before the click, because closing a
    // deadline changes the list and shifts the indexes.
    const int terceiro = db::RecordView(*rs, 2).value("Ident").toInt();
    const int quarto = db::RecordView(*rs, 3).value("Ident").toInt();
    // The button acts on the current row, so the third one has to be selected first.
    ASSERT_TRUE(rs->locate("Ident", terceiro));
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_agenda_table WHERE Ident = :i", {{"i", terceiro}}).toInt(), 1);
    EXPECT_EQ(rs->value("Ident").toInt(), quarto);
    EXPECT_GE(linhaDe(quarto), 0);
}

TEST_P(CumprimentoTelaTest, ReadMarkButtons)
{
    parametro("MarcarPrazoNaoLido");
    const int ident = ServicoPrazos(db()).insere(
        {{"Pasta", ""}, {"Advogado", "A"}, {"Advogado_or", "A"}, {"Status", 0}, {"Data_Prazo", QDateTime::currentDateTime()}});
    auto* w = show(new TForm_Agenda);
    ASSERT_TRUE(w->IniciaExt({}, {}, {}, "prazoPasta", ident, 0, -1, 0));
    // Only the button for the opposite state is shown: an unread deadline offers "read", and a
    // read one offers "unread".
    EXPECT_FALSE(find<QPushButton>(w, "btnMarcarNaoLido")->isVisible());
    ASSERT_TRUE(click(w, "btnMarcarLido"));
    EXPECT_EQ(scalar("SELECT prazo_lido FROM Rirod_agenda_table WHERE Ident = :i", {{"i", ident}}).toInt(), 1);
    // The deadline is opened again so that the buttons reflect the mark just stored.
    ASSERT_TRUE(w->IniciaExt({}, {}, {}, "prazoPasta", ident, 0, -1, 0));
    EXPECT_FALSE(find<QPushButton>(w, "btnMarcarLido")->isVisible());
    ASSERT_TRUE(click(w, "btnMarcarNaoLido"));
    EXPECT_EQ(scalar("SELECT prazo_lido FROM Rirod_agenda_table WHERE Ident = :i", {{"i", ident}}).toInt(), 0);
    // Changing the mark in either direction leaves the execution status alone; it was never set
    // here, so it must still be NULL.
    EXPECT_TRUE(scalar("SELECT Ag_StatusExecucao FROM Rirod_agenda_table WHERE Ident = :i", {{"i", ident}}).isNull());
}

TEST_P(CumprimentoTelaTest, QuickEntryStaysOpenOnAValidationFault)
{
    TFrm_Lanc_Movimentacao d(db());
    d.setPasta("SEM-PASTA");
    d.IniciaCumprimento("Descrição", "Explicação", "INATIVO", "12", "A");
    d.show();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Lançar Movimentação "));
    EXPECT_EQ(find<QComboBox>(&d, "cbMovimentacao")->currentIndex(), -1); // a code not in the list
    // With the code unmatched and the date cleared there are two faults at once, and a single
    // message must list both, in this order.
    find<QLineEdit>(&d, "edtData")->clear();
    click(&d, "btnSalvar");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Validação : \n Movimentação inválida !\n Data Movimentação inválida !\n"));
    EXPECT_TRUE(d.isVisible());
    // Index 0 is "M1", the only movement code that SetUp inserted.
    find<QComboBox>(&d, "cbMovimentacao")->setCurrentIndex(0);
    type(&d, "edtData", "05/03/2024");
    // The decimal comma is accepted on input: "10,5" is stored as the number 10.5.
    type(&d, "edtValor", "10,5");
    click(&d, "btnSalvar");
    EXPECT_FALSE(d.isVisible());
    db::Query q = db().select("SELECT CodMov, Data, Valor, prazo_origem, Descricao, Obs_expl FROM Rirod_ProcMov");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("CodMov").toString(), "M1");
    EXPECT_EQ(q.value("Data").toDateTime().date(), QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(q.value("Valor").toDouble(), 10.5);
    EXPECT_EQ(q.value("prazo_origem").toInt(), 12);
    EXPECT_EQ(q.value("Obs_expl").toString(), QString::fromUtf8("Explicação"));
}

TEST_P(CumprimentoTelaTest, ReleaseDialogButtons)
{
    TForm_LiberaAgenda d;
    // The fourth caption is the one that ends up on btnDispensar.
    d.preparaAcoes({"Confirmar Cumprimento do Prazo", "Confirmar e Ins.Mov", "Confirmar e Inativar", "Devolver ao Responsável",
                    false, true});
    d.show();
    EXPECT_EQ(d.size(), QSize(592, 160));
    EXPECT_FALSE(isEnabled(&d, "btnConfirmar"));
    EXPECT_EQ(find<QPushButton>(&d, "btnDispensar")->text(), QString::fromUtf8("Devolver ao Responsável"));
    find<QPlainTextEdit>(&d, "mmJustificativa")->setPlainText("motivo");
    click(&d, "btnDispensar");
    // This button also closes the dialog as Accepted, so a caller has to read acao() to know which
    // action was chosen.
    EXPECT_EQ(d.acao(), 1);
    EXPECT_EQ(d.justificativa(), "motivo");
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace

// TEST_P only defines the bodies; they run once the suite is instantiated here with its database
// parameters.
LAVRIX_INSTANTIATE_DB_TEST(CumprimentoTelaTest);
