// The expense screen through its controls: a new expense filled with its
// defaults and saved, the date check of "&Gravar", the "Não Cobrar" box, the
// refused and the transactional deletion, a user without every status, the
// contact's expense and the demanded expense closed without saving.
#include "core/datamodule/atualizacaoarquivos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/rules/sessaodebite.h"
#include "expenses/screens/paineldadosdebite.h"
#include "expenses/screens/paineldadosintegracaodebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "core/serviceregistry.h"
#include "core/services/regrasperfil.h"
#include "expenses/screens/painelopcoesdebite.h"
#include "expenses/screens/telaselecaodebites.h"
#include "expenses/screens/tform_debite.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/regrasseguranca.h"
#include "core/programflags.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "support/screentest.h"
#include "teladebitefixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QSet>
#include <QTreeView>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace lavrix;

namespace {

class TelaDebiteTest : public test::TelaDebiteBase {
protected:
    // The condition is joined into the statement as SQL text, so callers pass a complete
    // expression with its literals. Without an argument, "1 = 1" counts the whole table.
    int debites(const QString& onde = "1 = 1") { return db().scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE " + onde).toInt(); }
    // Inserts directly, without the screen's defaults, history or audit. The date is today, and
    // tests count on the opening search of abre() listing such a row at once.
    void debite(int numero, int status, const char* pago = "N")
    {
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Usuario, Valor_Adv, Setor, TipoDeb) "
                  "VALUES (:n, 'C1', 'ANA', :d, :p, :s, 'U1', 10, 'S1', 'TG')",
                  {{"n", numero}, {"d", QDate::currentDate().startOfDay()}, {"p", pago}, {"s", status}});
    }
};

TEST_P(TelaDebiteTest, InsereComOsPadroesEGrava)
{
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), "Debites");
    EXPECT_TRUE(isEnabled(w, "BtInserir"));
    EXPECT_FALSE(isEnabled(w, "BtGravar"));
    ASSERT_TRUE(click(w, "BtInserir"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->dados);
    EXPECT_FALSE(isEnabled(w, "BtApagar"));
    EXPECT_TRUE(isEnabled(w, "BtGravar"));
    EXPECT_EQ(w->registro().value("Advogado").toString(), "ANA");
    EXPECT_EQ(w->registro().value("Setor").toString(), "S1");
    // Only the beginning is compared, since the rest of the line varies with the moment of the
    // insert.
    EXPECT_TRUE(w->registro().value("Hist").toString().startsWith("Debite inserido em "));
    type(w, "edtCliente", "C1");
    type(w, "edtValorUnitAdv", "15");
    w->registro().setValue("TipoDeb", "TG");
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_FALSE(w->registro().isEditing());
    // One condition covers typed values and defaults together: the client was typed, while lawyer,
    // user, payment flag and status were filled in without the test setting them.
    EXPECT_EQ(debites("Cliente = 'C1' AND Advogado = 'ANA' AND Usuario = 'U1' AND DebPago = 'N' AND Status = 0"), 1);
    EXPECT_EQ(expenses::sessaoDebite().ultimo.cliente, "C1");

    // A second insert takes the last date, lawyer and client; the template stays.
    ASSERT_TRUE(click(w, "BtInserir"));
    // Nobody typed a client this time, so C1 can only come from the entry remembered by the
    // previous save.
    EXPECT_EQ(w->registro().value("Cliente").toString(), "C1");
    EXPECT_TRUE(w->registro().value("Obs").toString().startsWith("Outra Parte:"));

    // A new login of the same user forgets the last entry.
    ++core::session().sessionRow;
    EXPECT_TRUE(expenses::sessaoDebite().ultimo.cliente.isEmpty());
}

TEST_P(TelaDebiteTest, GravarSemDataAvisaENaoGrava)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, "BtInserir"));
    // Emptied after the insert, so that no default date can take its place before the save.
    w->registro().setValue("Data", QVariant());
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(prompts.lastText(), "Data do debite inválida !");
    // The refused save leaves the edit open, so the user can correct the date without typing the
    // expense again.
    EXPECT_TRUE(w->registro().isEditing());
    EXPECT_EQ(debites(), 0);
}

TEST_P(TelaDebiteTest, NaoCobrarEntraEmEdicaoEAcrescentaHistorico)
{
    debite(5, 0);
    auto* w = abre();
    ASSERT_EQ(w->registro().recordCount(), 1);
    // No edit() is called first: switching the box has to open the edit by itself. Checking it
    // takes Status from 0 to 2, and clearing it brings back 0.
    w->dados->chkNaoCobrar->setChecked(true);
    EXPECT_TRUE(w->registro().isEditing());
    EXPECT_EQ(w->registro().value("Status").toInt(), 2);
    w->dados->chkNaoCobrar->setChecked(false);
    EXPECT_EQ(w->registro().value("Status").toInt(), 0);
    // The row was inserted without a history, so two carriage returns mean one added entry for
    // each of the two switches. Clearing the box is recorded just like checking it.
    EXPECT_EQ(w->registro().value("Hist").toString().count('\r'), 2);
}

TEST_P(TelaDebiteTest, ApagarRecusaStatusEApagaComAuditoria)
{
    debite(7, 1);
    debite(8, 0);
    auto* w = abre();
    ASSERT_EQ(w->registro().recordCount(), 2);
    ASSERT_TRUE(w->registro().locate("Numero", 7));
    EXPECT_FALSE(w->PageControl1->isTabEnabled(1)); // "Em Cobrança": the record tab is off
    ASSERT_TRUE(click(w, "BtApagar"));
    EXPECT_EQ(prompts.lastText(), "Debite \"Em Cobrança\" não pode ser excluído!");
    ASSERT_TRUE(w->registro().locate("Numero", 8));
    // The answer is queued before the click, because the confirmation is asked and answered while
    // the click is being handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtApagar"));
    EXPECT_EQ(prompts.lastText(), "Apagar este registro?");
    EXPECT_EQ(debites("Numero = 8"), 0);
    // A single row shows that the refused deletion of expense 7 was not audited, and the count
    // below shows that 7 is still in the table.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND Operacao = 'Apagar'").toInt(), 1);
    EXPECT_EQ(debites(), 1);
}

TEST_P(TelaDebiteTest, UsuarioSemTodosOsStatusFicaComSeuAdvogado)
{
    // Replaces the rights given by the fixture. It has to happen before abre(), since the checks
    // look at the state the screen takes on opening.
    core::session().access = "P3R4D4E3";
    auto* w = abre();
    EXPECT_EQ(w->pesquisa->cbAdvogado->currentData().toString(), "ANA");
    // The criterion is both preset and disabled, so this user cannot widen the search to another
    // lawyer. The type list on the record tab is locked as well.
    EXPECT_FALSE(w->pesquisa->cbAdvogado->isEnabled());
    EXPECT_FALSE(w->dados->cbTipo->isEnabled());
}

TEST_P(TelaDebiteTest, DebiteDoContatoTemDuasLinhasEStatusBloqueado)
{
    auto* w = show(new expenses::TForm_Debite);
    ui_common::LancamentoDeContato l;
    l.texto = "Cópias";
    l.cliente = "C1";
    l.advogado = "ANA";
    l.idContato = 9;
    // Starts the new expense from the contact's data, so no insert button is pressed here. The
    // record is already being edited when the call returns.
    w->iniciaCont_Cli(l);
    EXPECT_EQ(w->registro().value("Status").toInt(), 2);
    // History entries are separated by a carriage return. An expense that starts with status 2
    // gets the blocked entry right after the inserted one, in this order.
    const QStringList linhas = w->registro().value("Hist").toString().split('\r');
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith("Debite inserido em "));
    EXPECT_TRUE(linhas[1].startsWith("Debite bloqueado em "));
    w->registro().setValue("TipoDeb", "TG");
    w->registro().setValue("Setor", "S1");
    ASSERT_TRUE(click(w, "BtGravar"));
    // The contact's number and the blocked status must both reach the table, since saving could
    // otherwise fall back to the default status 0.
    EXPECT_EQ(debites("Id_Cont = 9 AND Status = 2"), 1);
}

TEST_P(TelaDebiteTest, ObrigatorioFechadoSemGravarAuditaUmaVezEAvisa)
{
    auto* w = show(new expenses::TForm_Debite);
    ui_common::EntradaDebitePasta e;
    e.pasta = "P1";
    e.cliente = "C1";
    e.movimentacao = 33;
    e.uf = "SP";
    w->iniciaPasta(e);
    int fechada = 0, concluida = 0;
    // The first callback reports a completed expense and the second a screen closed without
    // saving. The counters tell which one ran and how often.
    w->marcaObrigatorio({[&] { ++concluida; }, [&] { ++fechada; }});
    EXPECT_EQ(w->registro().value("UF").toString(), "SP");
    EXPECT_FALSE(w->dados->edtPasta->isEnabled());
    // Closing with the new expense unsaved must run only the second callback, and only once, even
    // though closing also has to abandon the pending edit.
    w->close();
    EXPECT_EQ(fechada, 1);
    EXPECT_EQ(concluida, 0);
    // The audit row identifies what was abandoned: the folder in Par1 and the movement, with its
    // "Cod. Mov: " prefix, in Par2.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Cancel Deb. Obrigat.' AND Par1 = 'P1' "
                          "AND Par2 = 'Cod. Mov: 33'")
                  .toInt(),
              1);
}

// One expense opened from another screen: whatever its date and payment,
// the search finds it and the next one runs on the current month.
TEST_P(TelaDebiteTest, UmDebiteAbreComQualquerDataEPagamento)
{
    debite(5, 0, "S");
    // Three months back puts the expense outside the current month, and it is also paid, so two of
    // the usual criteria would exclude it.
    db().exec("UPDATE Rirod_Debite SET Data = :d WHERE Numero = 5", {{"d", QDate::currentDate().addMonths(-3).startOfDay()}});
    // An ordinary unpaid expense of today. The ordinary criteria would list it, so a single result
    // with number 5 shows that the search went by number.
    debite(6, 0);
    auto* w = show(new expenses::TForm_Debite);
    // This choice would hide the paid expense 5. ProcuraDebite has to move it to "all", which is
    // checked after the search.
    w->pesquisa->rbNaoPagos->setChecked(true);
    w->ProcuraDebite(5);
    ASSERT_EQ(w->registro().recordCount(), 1);
    EXPECT_EQ(w->registro().value("Numero").toInt(), 5);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->dados);
    EXPECT_TRUE(w->pesquisa->rbPagoTodos->isChecked());
    EXPECT_TRUE(w->pesquisa->chkUsarDatas->isChecked());
    // The date criteria are in use again and start on the first day of a month, ready for the next
    // ordinary search.
    EXPECT_EQ(w->pesquisa->dtInicial->date().day(), 1);
}

// Leaving the client of a new expense: the notice by the client's abroad
// flag, language and invoice language, and the requester list of its
// contacts.
TEST_P(TelaDebiteTest, ClienteDaNovaDespesaAvisaIdiomaETrazSolicitantes)
{
    struct Caso {
        int ing;
        int idioma;
        int idiomaFatura;
        QString aviso;
    };
    // The two language columns use different codes: Spanish is 1 in Idioma but 2 in Idioma_FT_Deb.
    // For a client abroad Idioma decides, as the third row shows: invoice language 1 leaves the
    // notice in English. For other clients the invoice language decides, and 0 gives no notice.
    const Caso casos[] = {
        {1, 0, 0, "***  Cliente no exterior, Favor preencher a descrição em Inglês  ***"},
        {1, 1, 0, "***  Cliente no exterior, Favor preencher a descrição em Espanhol  ***"},
        {1, 0, 1, "***  Cliente no exterior, Favor preencher a descrição em Inglês  ***"},
        {0, 0, 2, "***  Favor preencher a descrição em Espanhol ***"},
        {0, 0, 0, ""},
    };
    db().exec("INSERT INTO Rirod_Contato_Cli (Cliente, Nome) VALUES ('C1', 'Maria')");
    auto* w = abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso.toStdString());
        // The client is changed before each insert, so leaving the field must read the client's
        // present flags and not those of the previous round.
        db().exec("UPDATE Rirod_CliFor SET Ing = :i, Idioma = :l, Idioma_FT_Deb = :f WHERE Codigo = 'C1'",
                  {{"i", c.ing}, {"l", c.idioma}, {"f", c.idiomaFatura}});
        ASSERT_TRUE(click(w, "BtInserir"));
        type(w, "edtCliente", "C1");
        // Return takes the focus out of the field, and that triggers the notice and the name
        // lookup. Typing the code alone is not relied on.
        press(w, "edtCliente", Qt::Key_Return);
        EXPECT_EQ(w->dados->lblAviso->text(), c.aviso);
        EXPECT_EQ(w->dados->lblNomeCliente->text(), "Cliente Um");
        // Abandons the new expense so that the next round can insert again from a browsing record.
        w->registro().cancel();
    }
    QStringList itens;
    for (int i = 0; i < w->pesquisa->cbSolicitante->count(); ++i) itens << w->pesquisa->cbSolicitante->itemText(i);
    // The client was entered five times, yet Maria is listed once, so the list is rebuilt and not
    // appended to. The two fixed entries come first, which puts the contacts at index 2 and up.
    EXPECT_EQ(itens, QStringList({"", "Debites sem solicitante", "Maria"}));
}

// The client-name display: the record's name while browsing, the typed
// code's name while editing, and back on leaving the edit.
TEST_P(TelaDebiteTest, NomeDoClienteDoRegistroEDoCodigoDigitado)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('C2', 'Cliente Dois', 'Ativo', 'C')");
    debite(5, 0);
    auto* w = abre();
    ASSERT_EQ(w->registro().recordCount(), 1);
    // Two labels share the job: lblCliExt shows the record's client while browsing, and
    // lblNomeCliente the typed client during an edit. The one not in use is hidden or empty.
    EXPECT_EQ(w->dados->lblCliExt->text(), "Cliente Um");
    EXPECT_TRUE(w->dados->lblCliExt->isVisibleTo(w->dados));
    EXPECT_EQ(w->dados->lblNomeCliente->text(), "");
    w->PageControl1->setCurrentWidget(w->dados);
    w->registro().edit();
    type(w, "edtCliente", "C2");
    press(w, "edtCliente", Qt::Key_Return);
    EXPECT_FALSE(w->dados->lblCliExt->isVisibleTo(w->dados));
    EXPECT_EQ(w->dados->lblNomeCliente->text(), "Cliente Dois");
    // Both record tabs show the typed client's name, whichever of them is visible in the current
    // layout.
    EXPECT_EQ(w->dadosIntegracao->lblNomeCliente->text(), "Cliente Dois");
    // Cancelling discards C2, so the browsing label must return with the stored client's name and
    // the editing label must be emptied.
    w->registro().cancel();
    EXPECT_TRUE(w->dados->lblCliExt->isVisibleTo(w->dados));
    EXPECT_EQ(w->dados->lblCliExt->text(), "Cliente Um");
    EXPECT_EQ(w->dados->lblNomeCliente->text(), "");
}

// The search's requester and pay choices.
TEST_P(TelaDebiteTest, PesquisaPorSolicitanteEPagamento)
{
    db().exec("INSERT INTO Rirod_Contato_Cli (Cliente, Nome) VALUES ('C1', 'Maria')");
    debite(1, 0, "S");
    debite(2, 0);
    debite(3, 0);
    // This leaves 1 paid with Maria, 2 unpaid with Maria and 3 unpaid without a requester, so each
    // combination below has its own expected count.
    db().exec("UPDATE Rirod_Debite SET Solicitante = 'Maria' WHERE Numero IN (1, 2)");
    auto* w = abre();
    type(w, "edtClientePesquisa", "C1");
    // Leaving the client field loads its contacts into the requester list. Without that, index 2
    // in the cases below would not exist.
    press(w, "edtClientePesquisa", Qt::Key_Return);
    struct Caso {
        int solicitante;
        const char* pago;
        int esperados;
    };
    // Index 0 sets no requester filter, 1 asks for expenses without requester and 2 is Maria.
    // Index 2 with "rbNaoPagos" starts from expenses 1 and 2 and drops the paid 1, which leaves
    // one. Index 0 with "rbPagos" finds only expense 1.
    const Caso casos[] = {{0, "rbPagoTodos", 3}, {1, "rbPagoTodos", 1}, {2, "rbPagoTodos", 2}, {2, "rbNaoPagos", 1},
                          {0, "rbPagos", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.solicitante) + c.pago);
        w->pesquisa->cbSolicitante->setCurrentIndex(c.solicitante);
        w->findChild<QRadioButton*>(c.pago)->setChecked(true);
        ASSERT_TRUE(click(w, "BtProcura"));
        EXPECT_EQ(w->registro().recordCount(), c.esperados);
    }
}

// A saved expense shows its lawyer total and captions in the grid.
TEST_P(TelaDebiteTest, GradeMostraTotalELegendas)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, "BtInserir"));
    type(w, "edtCliente", "C1");
    w->registro().setValue("Quantidade", 3);
    type(w, "edtValorUnitAdv", "15");
    w->registro().setValue("TipoDeb", "TG");
    ASSERT_TRUE(click(w, "BtGravar"));
    w->PageControl1->setCurrentWidget(w->pesquisa);
    // The row is read again, so the columns checked below come from the search and not from values
    // left over from the edit.
    ASSERT_TRUE(click(w, "BtProcura"));
    ASSERT_EQ(w->registro().recordCount(), 1);
    // Quantity 3 times the unit value 15 gives the stored total of 45.
    EXPECT_EQ(db().scalar("SELECT Valor_Adv FROM Rirod_Debite").toDouble(), 45.0);
    EXPECT_EQ(Currency::fromVariant(w->registro().value("Valor_Adv_Conv")).toDouble(), 45.0);
    // The field's value stays a number, while its display text has two decimals and a decimal
    // comma.
    EXPECT_EQ(w->registro().fieldByName("Valor_Adv_Conv").displayText(), "45,00");
    EXPECT_EQ(w->registro().value("Tipo_ext").toString(), "Debite");
    EXPECT_EQ(w->registro().value("Cliente_Grade").toString(), "Cliente Um");
}

// With DebiteCabIntegracao the integration tab replaces the standard one:
// a new expense answers "Sim" for accountability, and a folder's client
// reference becomes its CPF.
TEST_P(TelaDebiteTest, LayoutIntegracaoUsaSuaPropriaAba)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('DebiteCabIntegracao', 'V')");
    // The screen picks its layout when it is built, so the parameter has to be loaded before the
    // constructor runs.
    core::datamGer().AtualizarParametros();
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, RefCliente) VALUES ('P1', 'P1', 1, 'C1', '123.456.789-00')");
    auto* w = show(new expenses::TForm_Debite);
    // Index 1 is the standard record tab and index 2 the integration tab. Exactly one of them is
    // visible in this layout.
    EXPECT_FALSE(w->PageControl1->isTabVisible(1));
    EXPECT_TRUE(w->PageControl1->isTabVisible(2));
    EXPECT_EQ(w->pesquisa->lblCliente->text(), "Coligada");
    EXPECT_EQ(w->pesquisa->lblConta->text(), "Cliente");
    EXPECT_TRUE(w->pesquisa->edtCPF->isVisibleTo(w));
    ui_common::EntradaDebitePasta e;
    e.pasta = "P1";
    e.cliente = "C1";
    w->iniciaPasta(e);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->dadosIntegracao);
    // The CPF is taken from the folder's RefCliente, with its punctuation kept.
    EXPECT_EQ(w->registro().value("cpf").toString(), "123.456.789-00");
    EXPECT_EQ(w->registro().value("prestacao_conta").toString(), "Sim");
    EXPECT_EQ(w->registro().value("Valor_Adv").toDouble(), 0.0);
    EXPECT_FALSE(w->dadosIntegracao->edtPasta->isEnabled());
    w->registro().cancel();
    w->close();
    // The data module is shared by the tests of this process, so the parameter row is deleted
    // first and the parameters are reloaded after it. In the opposite order the integration layout
    // would stay on for the next test.
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'DebiteCabIntegracao'");
    core::datamGer().AtualizarParametros();
}

// The integration tab's lawyer, account and type are lists bound to the
// record: the account list holds every client's accounts and offers the
// record's client's; a choice writes the record and reacts like the
// standard tab's (the account's sector).
TEST_P(TelaDebiteTest, LayoutIntegracaoListasLigadasAoRegistro)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('DebiteCabIntegracao', 'V')");
    core::datamGer().AtualizarParametros();
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('C2', 'Cliente Dois', 'Ativo', 'C')");
    // Inserted out of order and across two clients, so the checks on the list also prove its
    // sorting. Only K2 has a sector, which is what the choice further down brings to the record.
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Setor_Custo) VALUES ('C2', 'K9', 'Nove', ''), "
              "('C1', 'K2', 'Dois', 'S7'), ('C1', 'K1', 'Um', '')");
    // One type for each treatment: T1 is offered, the inactive T2 is in the list but not offered,
    // and the group "G." is left out of the list.
    db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, Status) VALUES ('T1', 'Custas', 'Ativo'), "
              "('T2', 'Cópias', 'Inativo'), ('G.', 'Grupo', 'Ativo')");
    auto* w = show(new expenses::TForm_Debite);
    ui_common::EntradaDebitePasta e;
    e.cliente = "C1";
    e.advogado = "ANA";
    w->iniciaPasta(e);
    auto* integ = w->dadosIntegracao;
    QStringList contas;
    for (int i = 0; i < integ->cbConta->count(); ++i) contas << integ->cbConta->itemData(i).toString();
    EXPECT_EQ(contas, (QStringList{"", "K1", "K2", "K9"}));
    // chavesOferecidas() gives the keys a user can pick, while count() and itemData() also cover
    // entries kept only so that stored values have a caption.
    EXPECT_EQ(integ->cbConta->chavesOferecidas(), (QStringList{"", "K1", "K2"}));
    EXPECT_EQ(integ->cbAdvogado->currentData().toString(), "ANA");
    EXPECT_EQ(integ->cbTipoDeb->count(), 3); // the empty row and the two non-group types
    EXPECT_EQ(integ->cbTipoDeb->chavesOferecidas(), (QStringList{"", "T1"}));
    // An expense type saved by its registry while the screen is open is offered at once.
    db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, Status) VALUES ('T3', 'Correio', 'Ativo')");
    // The insert above went past the registry screen, so this call announces the change to the
    // lists that are already open.
    core::AtualizaCadastro("Rirod_TipoDebite");
    QStringList oferecidas = integ->cbTipoDeb->chavesOferecidas();
    oferecidas.sort(); // listed by description
    EXPECT_EQ(oferecidas, (QStringList{"", "T1", "T3"}));
    EXPECT_TRUE(w->dados->cbTipoDeb->chavesOferecidas().contains("T3"));

    // Cleared first, so the "S7" found later can only have come from the chosen account.
    w->registro().setValue("Setor", QVariant());
    integ->cbConta->setCurrentIndex(integ->cbConta->findData("K2"));
    // Qt emits activated() only for a user's choice and not for setCurrentIndex(), so it is
    // emitted here to run the reaction to a selection.
    emit integ->cbConta->activated(integ->cbConta->currentIndex());
    EXPECT_EQ(w->registro().value("PRConta").toString(), "K2");
    EXPECT_EQ(w->registro().value("Setor").toString(), "S7");
    integ->cbTipoDeb->setCurrentIndex(integ->cbTipoDeb->findData("T1"));
    emit integ->cbTipoDeb->activated(integ->cbTipoDeb->currentIndex());
    EXPECT_EQ(w->registro().value("TipoDeb").toString(), "T1");
    // Another client's record offers that client's accounts.
    w->registro().setValue("Cliente", "C2");
    EXPECT_EQ(integ->cbConta->chavesOferecidas(), (QStringList{"", "K9"}));
    w->registro().cancel();
    w->close();
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'DebiteCabIntegracao'");
    core::datamGer().AtualizarParametros();
}

// "Não Cobrar" follows the user's component rule on every data change, over
// the record's own enabling; not while the rules are being configured.
TEST_P(TelaDebiteTest, RegraDoComponenteNaoCobrarACadaMudanca)
{
    debite(5, 2);
    debite(6, 0);
    const int id = db().scalar("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente, IDForm) "
                               "VALUES ('Form_Debite', 'chkNaoCobrar', 0) RETURNING Sec_id")
                       .toInt();
    // The rule leaves the box visible but not editable for this user, so its effect shows in
    // isEnabled() and not in the visibility.
    db().exec("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_conteudo, Seca_Visible, Seca_edit, "
              "Seca_obrigatorio) VALUES (:s, 99, '', 1, 0, 0)",
              {{"s", id}});
    core::ComponentRulesRequest u;
    u.usuario = "U1";
    // The rules must be loaded before the screen opens, as the screen applies them to its controls
    // on each data change.
    ui_common::carregaRegrasComponentes(db(), u, true);
    struct Caso {
        bool configurando;
        bool habilitado;
    };
    // With the rules in force the box is disabled on both rows. While they are being configured,
    // the record's own enabling applies and both rows leave it enabled.
    for (const Caso c : {Caso{false, false}, Caso{true, true}}) {
        SCOPED_TRACE(c.configurando);
        core::ModoEdicaoPermissoes = c.configurando;
        auto* w = abre();
        ASSERT_EQ(w->registro().recordCount(), 2);
        // Moving between the rows causes the data change that applies the rule again. One visit
        // each covers the row with status 2 and the row with status 0.
        for (int linha : {0, 1}) {
            if (linha == 0) w->registro().first(); else w->registro().last();
            // Status 2 enables the box for everyone; the rule still wins.
            EXPECT_EQ(w->dados->chkNaoCobrar->isEnabled(), c.habilitado) << linha;
        }
        w->close();
    }
    // This flag is global, so leaving it set would turn the component rules off for later tests.
    // The loaded rule set is closed for the same reason.
    core::ModoEdicaoPermissoes = false;
    core::datamGer().QryComponentes().close();
}

// "Cancelar Debite": the refusals in their order; a cancelled expense keeps
// its history plus one line, stores 3 even when it waited for a document,
// and its audit row carries the client value.
TEST_P(TelaDebiteTest, CancelarDebiteRecusaOuCancelaComAuditoria)
{
    struct Caso {
        int status;
        const char* pago;
        QString mensagem;
    };
    const Caso casos[] = {
        {0, "S", "Este debite já foi pago, não será possível fazer o cancelamento !"},
        {1, "N", "Este debite está com o status \"Em Cobrança\", não será possível fazer o cancelamento !"},
        {3, "N", "Debite já está cancelado !"},
    };
    int numero = 20;
    // Numbers the cases 21, 22 and 23. The loop that checks them starts again from 20 and counts
    // the same way, so both must go through the array in the same order.
    for (const Caso& c : casos) debite(++numero, c.status, c.pago);
    debite(30, 4);
    // Quantity 1 at 77 keeps the total consistent at 77, the value looked for in the audit row.
    // "antes" is the history that must survive the cancellation.
    db().exec("UPDATE Rirod_Debite SET Hist = 'antes', Quantidade = 1, ValorUnitarioCliente = 77, ValorT = 77 WHERE Numero = 30");
    auto* w = abre();
    numero = 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        ASSERT_TRUE(w->registro().locate("Numero", ++numero));
        prompts.clear();
        w->BtCancelarDebite->click();
        EXPECT_EQ(prompts.lastText(), c.mensagem);
        // A refused cancellation must not leave the record in an edit that the next locate() would
        // then have to deal with.
        EXPECT_FALSE(w->registro().isEditing());
    }
    ASSERT_TRUE(w->registro().locate("Numero", 30));
    // Status 4 shows as waiting for a document on the record tab. Cancelling must not let that
    // choice put 4 back in place of the 3 checked below.
    EXPECT_TRUE(w->dados->rbAguardSim->isChecked());
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    w->BtCancelarDebite->click();
    // Two prompts are expected, the question and then the confirmation, so the first is read by
    // position and the last by lastText().
    EXPECT_EQ(prompts.texts().value(0), "Deseja realmente cancelar o debite selecionado ?");
    EXPECT_EQ(prompts.lastText(), "Debite cancelado com sucesso !");
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_Debite WHERE Numero = 30").toInt(), 3);
    const QStringList hist = db().scalar("SELECT Hist FROM Rirod_Debite WHERE Numero = 30").toString().split('\r');
    ASSERT_EQ(hist.size(), 2);
    EXPECT_EQ(hist[0], "antes");
    EXPECT_TRUE(hist[1].startsWith("Debite cancelado pelo usuário : U1 em "));
    EXPECT_EQ(db().scalar("SELECT valor FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND Operacao = 'Cancelar' AND Par1 = '30'")
                  .toDouble(),
              77.0);
}

// "Aguard.Documento" hands the dialog the listed rows of status 0 and 4,
// without moving the current row, then searches again.
TEST_P(TelaDebiteTest, AguardandoDocumentoListaSoStatusZeroEQuatro)
{
    // The factory returns a QWidget, while the expenses are handed over through
    // TelaSelecaoDebites, so the double has to be both.
    struct SelecaoFalsa : QWidget, expenses::TelaSelecaoDebites {
        void preparaAlteracaoStatus(const QList<expenses::LinhaSelecaoDebite>& l) override
        {
            for (const auto& x : l) numeros() << x.numero + "/" + x.valor;
        }
        void preparaSelecao(const QList<expenses::LinhaSelecaoDebite>&, expenses::TForm_FaturaDeb*) override {}
        // A local class cannot have static data members, so the list lives inside a static
        // function. It also outlives the dialog, which lets the test read it afterwards.
        static QStringList& numeros()
        {
            static QStringList n;
            return n;
        }
    };
    // The list is static and survives from one database's run of this test to the next, so it
    // starts emptied.
    SelecaoFalsa::numeros().clear();
    ui_common::registerScreen("TFrm_Faturamento_Debite_Selecionar",
                              [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new SelecaoFalsa; });
    // Statuses by number: 1 has 0, 2 has 4, 3 has 1 and 4 has 0. Only expense 3 must be missing
    // from the dialog.
    for (int n : {1, 2, 3, 4}) debite(n, n == 2 ? 4 : n == 3 ? 1 : 0);
    db().exec("UPDATE Rirod_Debite SET ValorT = 1234.5");
    auto* w = abre();
    // The current row is the one that does not qualify, so the result cannot depend on where the
    // cursor stands.
    ASSERT_TRUE(w->registro().locate("Numero", 3));
    w->BtAguardDocumento->click();
    // Each entry is the number and the formatted total, so 1234.5 has to arrive as "1.234,50" and
    // the rows in ascending order.
    EXPECT_EQ(SelecaoFalsa::numeros(), QStringList({"1/1.234,50", "2/1.234,50", "4/1.234,50"}));
    EXPECT_EQ(w->registro().recordCount(), 4);
    ui_common::unregisterScreen("TFrm_Faturamento_Debite_Selecionar");
}

// Clearing the unit: nothing without one; with one, the expense is saved at once.
TEST_P(TelaDebiteTest, LimparUnidadeGravaNaHora)
{
    core::session().allUnits = true;
    debite(1, 0);
    debite(2, 0);
    db().exec("UPDATE Rirod_Debite SET Unidade = 'SP' WHERE Numero = 2");
    auto* w = abre();
    ASSERT_TRUE(w->registro().locate("Numero", 1));
    w->dados->btnLimpaUnidade->click();
    EXPECT_FALSE(w->registro().isEditing());
    ASSERT_TRUE(w->registro().locate("Numero", 2));
    w->dados->btnLimpaUnidade->click();
    EXPECT_FALSE(w->registro().isEditing());
    // Read from the table, not from the record, to show that the change was saved. The unit must
    // become null and not an empty text.
    EXPECT_TRUE(db().scalar("SELECT Unidade FROM Rirod_Debite WHERE Numero = 2").isNull());
}

// The lawyer list offers the active lawyers the user's rule allows, leaving
// correspondents out under Merrow; the value a record holds keeps its caption.
TEST_P(TelaDebiteTest, ListaDeAdvogadosRestritaEnquantoAberta)
{
    // BIA is an active correspondent, CAIO is inactive and DUDA is active without being a
    // correspondent, so each one tests a different condition of the list.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, Correspondente) VALUES ('BIA', 'Bia', 'Ativo', 1), "
              "('CAIO', 'Caio', 'Inativo', 0), ('DUDA', 'Duda', 'Ativo', 0)");
    struct Caso {
        const char* instalacao;
        QStringList esperados;
    };
    const Caso casos[] = {{"", {"", "ANA", "BIA", "DUDA"}}, {"Merrow", {"", "ANA", "DUDA"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instalacao);
        core::datamGer().setInstalacao(c.instalacao);
        auto* w = abre();
        const QStringList oferecidos = w->dados->cbAdvogado->chavesOferecidas();
        EXPECT_EQ(oferecidos, c.esperados);
        // The blank entry plus ANA, BIA, CAIO and DUDA. The restriction changes what is offered
        // and not what the list holds, so the count is the same for both installations.
        EXPECT_EQ(w->dados->cbAdvogado->count(), 5); // every lawyer outside the open list
        w->close();
    }
    core::datamGer().setInstalacao(QString());
}

// A profile rule on sectors that allows two codes.
class RegraSetoresDebite : public core::RegrasPerfil {
public:
    // Keys other than the sector's are allowed, so the rule does not disturb the screen's other
    // lists. For sectors the prefix "01." admits "01." and "01.1" and refuses "02".
    bool PermitePerfilRegra(const QString& chave, const QString& valor) override
    {
        return chave != QLatin1String("setor_custo") || valor.startsWith(QLatin1String("01."));
    }
    // Must agree with PermitePerfilRegra: these are the two sector codes of the test that it
    // admits. Other keys get no value list.
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
    {
        if (chave == QLatin1String("setor_custo")) return QStringList{QStringLiteral("01."), QStringLiteral("01.1")};
        return std::nullopt;
    }
};

// The sector list: by description when asked, but Lodrim keeps every
// sector by code and offers only the non-group ones while open; the user's
// rule on sectors narrows Lodrim's list even while closed.
TEST_P(TelaDebiteTest, ListaDeSetoresPorInstalacao)
{
    // The descriptions run against the codes, so the two sort orders differ: by description 02,
    // 01.1, 01. and by code 01., 01.1, 02.
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('01.', 'Zeta', 1), ('01.1', 'Beta', 1), "
              "('02', 'Alfa', 1)");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('OrdenacaoSetorCustoPorDescrica', 'V')");
    core::datamGer().AtualizarParametros();
    struct Caso {
        const char* instalacao;
        QStringList todos;
        QStringList oferecidos;
        bool regra;
    };
    // Without an installation name the group "01." is absent from the list. Lodrim keeps it there
    // without offering it. The rule removes "02" from what is offered in both, but from the whole
    // list only under Lodrim.
    const Caso casos[] = {{"", {"", "02", "01.1"}, {"", "02", "01.1"}, false},
                          {"Lodrim", {"", "01.", "01.1", "02"}, {"", "01.1", "02"}, false},
                          {"", {"", "02", "01.1"}, {"", "01.1"}, true},
                          {"Lodrim", {"", "01.", "01.1"}, {"", "01.1"}, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.instalacao) + (c.regra ? " regra" : ""));
        core::datamGer().setInstalacao(c.instalacao);
        // Installed before the screen opens, so the lists are already built under the rule, and
        // removed again at the end of each round.
        if (c.regra) core::installService<core::RegrasPerfil>(std::make_shared<RegraSetoresDebite>());
        auto* w = abre();
        QStringList todos;
        for (int i = 0; i < w->dados->cbSetor->count(); ++i) todos << w->dados->cbSetor->itemData(i).toString();
        EXPECT_EQ(todos, c.todos);
        EXPECT_EQ(w->dados->cbSetor->chavesOferecidas(), c.oferecidos);
        core::installService<core::RegrasPerfil>(nullptr);
        w->close();
    }
    core::datamGer().setInstalacao(QString());
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'OrdenacaoSetorCustoPorDescrica'");
    core::datamGer().AtualizarParametros();
}

// Erlum: leaving the client unit value copies it into the lawyer's, and
// both totals follow the quantity.
TEST_P(TelaDebiteTest, ErlumCopiaValoresEOsTotaisSeguemAQuantidade)
{
    core::datamGer().setInstalacao("Erlum");
    auto* w = abre();
    ASSERT_TRUE(click(w, "BtInserir"));
    // Set before the unit value, so that leaving the value field already has a quantity of 2 to
    // multiply by.
    w->registro().setValue("Quantidade", 2);
    type(w, "edtValorUnitCli", "7");
    press(w, "edtValorUnitCli", Qt::Key_Return);
    EXPECT_EQ(Currency::fromVariant(w->registro().value("ValorUnitario_Adv")).toDouble(), 7.0);
    // The client's 7 was copied as the lawyer's unit value, and 2 times 7 gives 14 for both
    // totals.
    EXPECT_EQ(Currency::fromVariant(w->registro().value("Valor_Adv")).toDouble(), 14.0);
    EXPECT_EQ(Currency::fromVariant(w->registro().value("ValorT")).toDouble(), 14.0);
    w->registro().cancel();
    core::datamGer().setInstalacao(QString());
}

// Abandoning an edit leaves "Alt.Cance".
TEST_P(TelaDebiteTest, EdicaoAbandonadaAudita)
{
    debite(5, 0);
    auto* w = abre();
    // No field is changed: starting an edit and giving it up is enough for the audit row.
    w->registro().edit();
    ASSERT_TRUE(click(w, "BtCancelar"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Alt.Cance' AND Par1 = '5'").toInt(), 1);
}

// Multi-selection turns the record and search controls off, and back on.
TEST_P(TelaDebiteTest, MultiSelecaoDesligaOsControles)
{
    debite(5, 0);
    auto* w = abre();
    w->opcoes->chkMultiSelecao->setChecked(true);
    for (const char* nome : {"BtOk", "BtInserir", "BtApagar", "BtProcura", "BtAguardDocumento"})
        EXPECT_FALSE(isEnabled(w, nome)) << nome;
    w->opcoes->chkMultiSelecao->setChecked(false);
    // The same controls are checked again, so a button that stays disabled after leaving
    // multi-selection is reported by name.
    for (const char* nome : {"BtOk", "BtInserir", "BtApagar", "BtProcura", "BtAguardDocumento"})
        EXPECT_TRUE(isEnabled(w, nome)) << nome;
}

// The search panel's account picker: the typed client's accounts, or with
// PesquisaContaIdentSemCliente an account of any client, which fills both.
TEST_P(TelaDebiteTest, ContaDaPesquisaPeloSeletor)
{
    struct SeletorFalso : ui_common::Seletores {
        QStringList pedidos;
        // Logs each request and answers at once in place of a picker window. The picker without
        // client returns client and account joined by a semicolon, the other one the account
        // alone.
        QString escolhe(const ui_common::PedidoSeletor& p) override
        {
            pedidos << p.operacao + "|" + p.argumento + "|" + p.comparacao;
            return p.operacao == "IniciaConSemCli" ? QString("C7;K9") : QString("K1");
        }
    };
    auto seletor = std::make_shared<SeletorFalso>();
    core::installService<ui_common::Seletores>(seletor);
    auto* w = abre();
    type(w, "edtClientePesquisa", "C1");
    ASSERT_TRUE(click(w, "spContaPesquisa"));
    EXPECT_EQ(w->pesquisa->edtConta->text(), "K1");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('PesquisaContaIdentSemCliente', 'V')");
    // The screen is already open here, so the second click works only if the parameter is looked
    // up at the moment of the click.
    core::datamGer().AtualizarParametros();
    ASSERT_TRUE(click(w, "spContaPesquisa"));
    EXPECT_EQ(w->pesquisa->edtCliente->text(), "C7");
    EXPECT_EQ(w->pesquisa->edtConta->text(), "K9");
    // The first request is limited to the typed client C1. The second still passes C1, but with
    // LIKE as its comparison, and its answer replaces both fields.
    EXPECT_EQ(seletor->pedidos, QStringList({"IniciaCon|C1|", "IniciaConSemCli|C1|LIKE"}));
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'PesquisaContaIdentSemCliente'");
    core::datamGer().AtualizarParametros();
    core::installService<ui_common::Seletores>(nullptr);
}

// With PesquisarCtaIdentAntesCliente the account picked for an expense
// without client brings its one owning client, or offers the owners.
TEST_P(TelaDebiteTest, ContaAntesDoClienteTrazOClienteDono)
{
    struct SeletorContas : ui_common::Seletores {
        QStringList pedidos;
        // The reply depends on the operation: a request for the owning clients gets C2, and a
        // request for the account gets K1.
        QString escolhe(const ui_common::PedidoSeletor& p) override
        {
            pedidos << p.operacao + "|" + p.argumento;
            return p.operacao == "IniciaCliAtivosPRConta" ? QString("C2") : QString("K1");
        }
    };
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('C2', 'Cliente Dois', 'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao) VALUES ('C1', 'K1', 'Conta')");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('PesquisarCtaIdentAntesCliente', 'V')");
    core::datamGer().AtualizarParametros();
    auto seletor = std::make_shared<SeletorContas>();
    core::installService<ui_common::Seletores>(seletor);
    auto* w = abre();
    // In the first round only C1 owns K1, so the client is filled in without asking. In the second
    // C2 owns it as well, and the owner has to be picked.
    for (int donos = 1; donos <= 2; ++donos) {
        SCOPED_TRACE(donos);
        if (donos == 2) db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao) VALUES ('C2', 'K1', 'Conta')");
        seletor->pedidos.clear();
        ASSERT_TRUE(click(w, "BtInserir"));
        // Emptied explicitly, because the behaviour under test applies only to an expense without
        // a client.
        w->registro().setValue("Cliente", QVariant());
        ASSERT_TRUE(click(w, "spConta"));
        EXPECT_EQ(w->registro().value("PRConta").toString(), "K1");
        EXPECT_EQ(w->registro().value("Cliente").toString(), donos == 1 ? "C1" : "C2");
        // The number of requests equals the number of owners here: one for the account alone, two
        // when the owner picker follows.
        EXPECT_EQ(seletor->pedidos.size(), donos);
        w->registro().cancel();
    }
    core::installService<ui_common::Seletores>(nullptr);
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'PesquisarCtaIdentAntesCliente'");
    core::datamGer().AtualizarParametros();
}

// The lawyer, type, unit and economic group criteria are lookups: the
// chosen code narrows the search (a unit also lists expenses without unit).
TEST_P(TelaDebiteTest, PesquisaPorListasDeAdvogadoTipoUnidadeEGrupo)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('BETO', 'Beto', 'Ativo')");
    db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, Status) VALUES ('T1', 'Custas', 'Ativo'), ('T2', 'Cópias', 'Ativo')");
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('SP', 'São Paulo'), ('RJ', 'Rio')");
    db().exec("INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('G1', 'Grupo Um')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF, GrupoCli) VALUES ('C2', 'Cliente Dois', 'Ativo', 'C', 'G1')");
    // The data module's cached list, as a login opens it.
    db::RecordSet* grupos = core::datamGer().lookup("TGrupoCliente");
    ASSERT_NE(grupos, nullptr);
    // The cached list may still be bound to another database, so it is closed, bound to this
    // test's and opened again, in that order. It is closed at the end because that database does
    // not outlast the test.
    grupos->close();
    grupos->setDatabase(db());
    grupos->open();
    debite(1, 0);
    debite(2, 0);
    debite(3, 0);
    db().exec("UPDATE Rirod_Debite SET TipoDeb = 'T1', Unidade = 'SP' WHERE Numero = 1");
    db().exec("UPDATE Rirod_Debite SET Advogado = 'BETO', TipoDeb = 'T2', Unidade = 'RJ', Cliente = 'C2' WHERE Numero = 2");
    // Expense 1 is now ANA, T1, SP; 2 is BETO, T2, RJ with client C2; 3 is BETO, T1 and no unit.
    // Each criterion below therefore selects a different set or reaches it by a different column.
    db().exec("UPDATE Rirod_Debite SET Advogado = 'BETO', TipoDeb = 'T1' WHERE Numero = 3");
    auto* w = abre();
    ASSERT_EQ(w->registro().recordCount(), 3);
    struct Caso {
        const char* lista;
        const char* codigo;
        QList<int> numeros;
    };
    // For the unit SP the search finds 1 by its code and 3 because it has no unit, while 2 belongs
    // to RJ and stays out. G1 finds 2 through the group of its client C2.
    const Caso casos[] = {{"cbAdvogadoPesquisa", "BETO", {2, 3}},
                          {"cbTipoDebPesquisa", "T1", {1, 3}},
                          {"cbUnidadePesquisa", "SP", {1, 3}},
                          {"dblGrupoEconomico", "G1", {2}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        auto* lista = w->findChild<QComboBox*>(c.lista);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->itemData(0).toString(), ""); // no filter
        const int i = lista->findData(c.codigo);
        ASSERT_GE(i, 0);
        lista->setCurrentIndex(i);
        ASSERT_TRUE(click(w, "BtProcura"));
        QList<int> achados;
        for (int r = 0; r < w->registro().recordCount(); ++r) achados << w->registro().valueAt(r, "Numero").toInt();
        // The order of the search is not under test here, so the numbers are sorted before the
        // comparison.
        std::sort(achados.begin(), achados.end());
        EXPECT_EQ(achados, c.numeros);
        // Back to no filter, or the criteria would add up. With BETO still chosen, T1 would find
        // only expense 3 instead of 1 and 3.
        lista->setCurrentIndex(0);
    }    grupos->close();
}

// "Grid simplificado" reads the rows in pages as the grid shows them, with
// no sorting, filtering or customisation; off again, every row at once.
// "Listar por" drops the grid's own column order.
TEST_P(TelaDebiteTest, GradeSimplificadaLeEmPaginasSemOrdenacao)
{
    // The number has to exceed one page of the simplified grid, or the first read would already
    // bring every row and the paging checks would fail.
    for (int n = 1; n <= 230; ++n) debite(n, 0);
    auto* w = abre();
    ASSERT_EQ(w->registro().recordCount(), 230);
    EXPECT_FALSE(w->grdDebites->plain());
    // Sorts by a grid column first, so the -1 checked after the "Listar por" change shows that
    // this order was dropped and not merely absent.
    w->grdDebites->setSort(0, Qt::DescendingOrder);
    w->pesquisa->cbListarPor->setCurrentIndex(3); // "Data"
    EXPECT_EQ(w->grdDebites->gridModel()->sortColumn(), -1);

    w->pesquisa->chkGridSimplificado->setChecked(true);
    ASSERT_TRUE(click(w, "BtProcura"));
    EXPECT_TRUE(w->grdDebites->plain());
    EXPECT_FALSE(w->grdDebites->footerVisible());
    EXPECT_LT(w->registro().recordCount(), 230);
    ASSERT_TRUE(w->registro().canFetchMore());
    // Emits the header's signal as a click on the first column would. The sort column must stay
    // -1, since the grid holds only the pages read so far.
    w->grdDebites->view()->header()->sectionClicked(0);
    EXPECT_EQ(w->grdDebites->gridModel()->sortColumn(), -1);
    while (w->registro().canFetchMore()) w->registro().fetchMore();
    // A set ignores duplicates, so 230 rows with 230 different numbers rules out a row read twice
    // in place of another.
    QSet<int> numeros;
    for (int r = 0; r < w->registro().recordCount(); ++r) numeros << w->registro().valueAt(r, "Numero").toInt();
    EXPECT_EQ(w->registro().recordCount(), 230);
    EXPECT_EQ(numeros.size(), 230); // pages neither repeat nor skip

    w->pesquisa->chkGridSimplificado->setChecked(false);
    ASSERT_TRUE(click(w, "BtProcura"));
    EXPECT_FALSE(w->grdDebites->plain());
    EXPECT_EQ(w->registro().recordCount(), 230);
    // Back in the normal grid, the search has read every row and leaves nothing to fetch.
    EXPECT_FALSE(w->registro().canFetchMore());
}

// After a search the integration account list stands on the expense's
// account of the expense's client, though another client has that code.
TEST_P(TelaDebiteTest, LayoutIntegracaoContaPosicionadaAposPesquisa)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('DebiteCabIntegracao', 'V')");
    core::datamGer().AtualizarParametros();
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('C2', 'Cliente Dois', 'Ativo', 'C')");
    // Both clients own a K1 with different descriptions, so the caption shown later tells which
    // client's account the list stands on.
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao) VALUES ('C1', 'K1', 'Um'), ('C2', 'K1', 'Outro')");
    debite(1, 0);
    db().exec("UPDATE Rirod_Debite SET Cliente = 'C2', PRConta = 'K1' WHERE Numero = 1");
    auto* w = abre();
    ASSERT_EQ(w->registro().recordCount(), 1);
    // Matching by code alone could stop at the account of C1, "Um". Seeing "Outro" shows that the
    // client is part of the match.
    EXPECT_EQ(w->dadosIntegracao->cbConta->currentText(), "K1 - Outro");
    w->close();
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'DebiteCabIntegracao'");
    core::datamGer().AtualizarParametros();
}

// Runs the tests of this class once for each database the macro supplies, which is why they clean
// up process-wide state such as parameters and services.
LAVRIX_INSTANTIATE_DB_TEST(TelaDebiteTest);

} // namespace

