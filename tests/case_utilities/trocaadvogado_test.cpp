// The lawyer swap on both engines: what each option changes in folders,
// open deadlines and their copies, contracts and hourly rates (never a
// synchronised folder, never a closed deadline), and the screen's checks,
// confirmations, filters and audit row.
#include "trocasfixture.h"

#include "case_utilities/data/trocaadvogadodados.h"
#include "case_utilities/rules/trocaadvogado.h"
#include "case_utilities/screens/tform_trocaadv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Compares whole columns before and after a swap, each read as one comma-joined string in a fixed
// order, so a record that changed wrongly shows by its position. The first test calls the write
// function directly inside a transaction that it rolls back, once per option. The others drive the
// screen, where queued answers stand for the user, and then read the same columns and the audit
// rows. The k constants hold the untouched state that declined or unaffected swaps must leave.
class TrocaAdvogadoTest : public TrocasFixture {
protected:
    // The order by key ties each position to a folder: the fourth value is F4, the synchronised
    // one, and the fifth is F5, held by L2 at the start.
    QString pastas() { return coluna("SELECT Advogado FROM Rirod_Pastas WHERE Codigo_Comp LIKE 'F%' ORDER BY Codigo_Comp"); }
    // Advogado/Advogado_or of the deadlines A1..A6.
    QString prazos() { return coluna("SELECT Advogado || '/' || Advogado_or FROM Rirod_Agenda_table ORDER BY Obs"); }
    // The copies of A1, A2, A3 and A6.
    QString copias()
    {
        // A copy is ordered by the Obs of the deadline it points to, so its position can be
        // matched with the list of deadlines.
        return coluna("SELECT C.Advogado FROM Rirod_Copia_prazo C JOIN Rirod_Agenda_table A ON A.Ident = C.Ident_Agenda "
                      "ORDER BY A.Obs");
    }
    QString contratos() { return coluna("SELECT Responsavel FROM Rirod_Contratos ORDER BY Numero"); }
    QString horas() { return coluna("SELECT Advogado FROM Rirod_Ft_Contrato ORDER BY Tipo"); }
    // Items are found by their stored code, not by the text shown. An unknown code gives -1, which
    // leaves the combo without a selection.
    void escolhe(QComboBox* c, const QString& codigo) { c->setCurrentIndex(c->findData(codigo)); }
};

constexpr const char* kPastas = "L1,L1,L1,L1,L2";
// A4 is held by L2 but has L1 as Advogado_or, so it tells a change of one column from a change of
// both; A6 has L2 in both.
constexpr const char* kPrazos = "L1/L1,L1/L1,L1/L1,L2/L1,L1/L1,L2/L2";
constexpr const char* kCopias = "L1,L1,L1,L2";

TEST_P(TrocaAdvogadoTest, EachOptionChangesItsRecordsAndNeverASynchronisedFolderOrAClosedDeadline)
{
    struct Caso {
        const char* nome;
        PedidoTrocaAdvogado pedido;
        const char *pastas, *prazos, *copias, *contratos, *horas;
    };
    FiltroPastasTroca tj;
    tj.tribunal = QStringLiteral("TJ");
    FiltroPastasTroca dAvila;
    dAvila.comarca = QStringLiteral("D'Ávila");
    FiltroPastasTroca sp;
    sp.uf = QStringLiteral("SP");
    sp.cliente = QStringLiteral("C3");
    const Caso casos[] = {
        {"não trocar, só contratos", {"L1", "L3", OpcaoTrocaProcessos::NaoTrocar, {}, false, true, false},
         kPastas, kPrazos, kCopias, "L3,L2", "L1,L1"},
        {"não trocar, prazos", {"L1", "L3", OpcaoTrocaProcessos::NaoTrocar, {}, true, false, false},
         kPastas, "L3/L3,L3/L3,L1/L1,L2/L3,L3/L3,L2/L2", "L3,L3,L1,L2", "L1,L2", "L1,L1"},
        {"todos", {"L1", "L3", OpcaoTrocaProcessos::Todos, {}, true, false, true},
         "L3,L3,L3,L1,L2", "L3/L3,L3/L3,L1/L1,L2/L3,L3/L3,L2/L2", "L3,L3,L1,L2", "L1,L2", "L3,L1"},
        {"especificar TJ", {"L1", "L3", OpcaoTrocaProcessos::Especificar, tj, true, false, false},
         "L3,L3,L1,L1,L2", "L3/L3,L1/L1,L1/L1,L2/L3,L1/L1,L2/L2", "L3,L1,L1,L2", "L1,L2", "L1,L1"},
        {"especificar SP do cliente", {"L1", "L3", OpcaoTrocaProcessos::Especificar, sp, false, false, false},
         "L3,L1,L3,L1,L2", kPrazos, kCopias, "L1,L2", "L1,L1"},
        {"sem original, D'Ávila", {"", "L3", OpcaoTrocaProcessos::EspecificarSemOriginal, dAvila, true, false, false},
         "L1,L3,L1,L1,L2", "L1/L1,L1/L1,L1/L1,L2/L1,L1/L1,L3/L3", kCopias, "L1,L2", "L1,L1"},
        {"sem original, TJ", {"", "L3", OpcaoTrocaProcessos::EspecificarSemOriginal, tj, false, false, false},
         "L3,L3,L1,L1,L3", kPrazos, kCopias, "L1,L2", "L1,L1"},
    };
    for (const Caso& c : casos) {
        // Each case starts from the same rows because the swap works inside this transaction; a
        // commit within it would carry one case's changes into the next.
        db().begin();
        GravaTrocaAdvogado(db(), c.pedido);
        EXPECT_EQ(pastas(), c.pastas) << c.nome;
        EXPECT_EQ(prazos(), c.prazos) << c.nome;
        EXPECT_EQ(copias(), c.copias) << c.nome;
        EXPECT_EQ(contratos(), c.contratos) << c.nome;
        EXPECT_EQ(horas(), c.horas) << c.nome;
        db().rollback();
    }
}

TEST_P(TrocaAdvogadoTest, TheScreenListsChecksInOrderAndSwapsWithTheAuditRow)
{
    auto* w = show(new TForm_TrocaAdv);
    EXPECT_EQ(w->windowTitle(), "Troca de advogados");
    EXPECT_EQ(w->DBLookupComboBox1->count(), 5); // the empty choice and every lawyer
    EXPECT_EQ(w->DBLookupComboBox1->itemText(1), "Luiz Prado");
    // The origin list offers L4 and the destination list does not, so an inactive lawyer can hand
    // over records but not receive them.
    EXPECT_EQ(w->DBLookupComboBox2->findData("L4"), -1); // inactive
    EXPECT_EQ(w->DBLookupComboBox9->itemText(w->DBLookupComboBox9->findData("TJSP")), "Tribunal SP;TJSP");
    EXPECT_EQ(w->DBLookupComboBox6->itemText(w->DBLookupComboBox6->findData("D'Ávila")), "D'Ávila;MG");
    EXPECT_TRUE(find<QRadioButton>(w, "RTProc3")->isChecked());
    EXPECT_TRUE(w->Panel1->isHidden());
    EXPECT_FALSE(w->Lbl_Msg_Sync->isHidden()); // F4 has a synchronisation key

    // The prompts are cleared first and compared as a whole list, which proves that a refusal
    // shows one message and asks no question. The ASSERT inside leaves only the lambda.
    const auto trocar = [&](const QString& esperado) {
        prompts.clear();
        ASSERT_TRUE(click(w, "BitBtn1"));
        EXPECT_EQ(prompts.texts(), QStringList{esperado});
        EXPECT_EQ(prompts.records().value(0).kind, ui::PromptKind::Error);
    };
    trocar("Necessario preencher o Advogado de origem.");
    escolhe(w->DBLookupComboBox1, "L1");
    trocar("Necessario preencher o Advogado Destino.");
    escolhe(w->DBLookupComboBox2, "L3");
    trocar("Necessario a troca em pelo menos um tipo de arquivo.");
    // click() rather than setChecked, so that the button's clicked handling runs as it does for a
    // user. Choosing by filter opens the panel and locks both contract boxes.
    find<QRadioButton>(w, "RTProc1")->click();
    EXPECT_FALSE(w->Panel1->isHidden());
    EXPECT_FALSE(w->CheckContR->isEnabled());
    EXPECT_FALSE(w->CheckContH->isEnabled());
    // Both lawyers are chosen by now, so the check reached is the one for an empty set of filters.
    trocar("Necessario preencher ao menos 1 parametro.");

    // "Todos" with deadlines and contracts: declined, then confirmed.
    find<QRadioButton>(w, "RTProc0")->click();
    EXPECT_TRUE(w->Panel1->isHidden());
    ASSERT_TRUE(w->CheckContR->isEnabled());
    w->CheckPrazo->setChecked(true);
    w->CheckContR->setChecked(true);
    prompts.clear();
    // Answers are queued before the click that raises the question.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.texts(), QStringList{"Tem certeza que deseja trocar os registros do Advogado Luiz Prado para o Advogado Nina Dias ?"});
    EXPECT_EQ(pastas(), kPastas);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "Dados trocados com sucesso");
    EXPECT_EQ(pastas(), "L3,L3,L3,L1,L2");
    EXPECT_EQ(prazos(), "L3/L3,L3/L3,L1/L1,L2/L3,L3/L3,L2/L2");
    EXPECT_EQ(contratos(), "L3,L2");
    // A single row: neither the refusals nor the declined question above wrote one.
    EXPECT_EQ(auditoria("Troca_Adv"), QStringList{"ANA|L1|L3|Alterar|0"});
}

TEST_P(TrocaAdvogadoTest, WithoutTheOriginTheSecondConfirmationGuardsAndTheAuditRowHasNoOrigin)
{
    auto* w = show(new TForm_TrocaAdv);
    find<QRadioButton>(w, "RTProc2")->click();
    escolhe(w->DBLookupComboBox2, "L3");
    escolhe(w->DBLookupComboBox6, "D'Ávila");
    w->CheckPrazo->setChecked(true);
    // The first answer passes the general question and the second declines the extra one asked
    // when there is no origin.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.texts().last(), ConfirmacaoSemOriginal());
    EXPECT_EQ(pastas(), kPastas);
    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn1"));
    // The two spaces in a row are the empty name of the missing origin.
    EXPECT_EQ(prompts.texts().first(), "Tem certeza que deseja trocar os registros do Advogado  para o Advogado Nina Dias ?");
    // Only F2 lies in D'Ávila; the apostrophe in the name also shows that the filter value
    // survives the trip into SQL.
    EXPECT_EQ(pastas(), "L1,L3,L1,L1,L2");
    EXPECT_EQ(prazos(), "L1/L1,L1/L1,L1/L1,L2/L1,L1/L1,L3/L3");
    EXPECT_EQ(copias(), kCopias);
    // The origin field is empty and there is one row, so the declined attempt left no trace.
    EXPECT_EQ(auditoria("Troca_Adv"), QStringList{"ANA||L3|Alterar|0"});

    // The "C" button clears its list; the filters' pickers write their fields.
    ASSERT_TRUE(click(w, "btnLimpaComarca"));
    // Index 0 is the empty choice, not the absence of a selection.
    EXPECT_EQ(w->DBLookupComboBox6->currentIndex(), 0);
}

TEST_P(TrocaAdvogadoTest, NoSynchronisedFolderHidesTheNotice)
{
    // Cleared before the screen opens, because the notice is checked right after show with no
    // further action.
    db().exec("UPDATE Rirod_Pastas SET chaveSync = NULL");
    auto* w = show(new TForm_TrocaAdv);
    EXPECT_TRUE(w->Lbl_Msg_Sync->isHidden());
}

LAVRIX_INSTANTIATE_DB_TEST(TrocaAdvogadoTest);

} // namespace
} // namespace lavrix::test
