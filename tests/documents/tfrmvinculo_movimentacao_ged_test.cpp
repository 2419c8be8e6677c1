// The movement links screen through its controls: the check list and the
// tree as Inicia reads them, ticking, attaching and detaching with the
// question, the edit code and the record rules, and the document screen's
// "Associar Ged's" (a deadline's document only warns).
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tfrmvinculo_movimentacao_ged.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Record rules that forbid changing one document and hide another.
class RegrasVinculoMovGedTeste : public core::SegurancaRegistro {
public:
    bool PodeMovimentarPasta(const QString&, bool) override { return true; }
    void LimpaRegistraSemEditar() override {}
    // Refuses the one document in travado and has no rule for the others. The warning is shown
    // here, and just when the caller asks for it, so the tests can count "travado" as the single
    // message of a refusal.
    int PodeMovimentarGED(const QString& idDoc, const QString&, bool mensagem) override
    {
        if (idDoc.toInt() != travado) return core::SemRegra;
        if (mensagem) ui::warning(QStringLiteral("travado"));
        return core::EdicaoNegada;
    }
    // Builds the filter the screen adds to its document query. With oculto 7 and alias "G" it is
    // "G.ID_doc <> ?" with 7 bound to the mark; with oculto 0 it is an empty condition, which
    // hides nothing.
    db::SqlCondition RetornaSegurancaSQLGEDOrigem(const QString&, const QString&, const QString& alias, int) override
    {
        return oculto ? db::SqlCondition(alias + QStringLiteral(".ID_doc <> ?"), {oculto}) : db::SqlCondition();
    }
    // 0 switches either rule off; the tests put in the id of a document they have just created.
    int travado = 0, oculto = 0;
};

// Fixture with one movement in folder P-1 and record rules the tests can change while the screen
// is open. Documents are made by novo, ticked by marca and attached to the tree row that
// linhaAtual makes current.
class TelaVinculoMovGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ana");
        // Allows every code except the one in negado, which is read at the time of the check. An
        // empty negado therefore lets the screen's codes through, and a test can refuse one
        // halfway.
        core::setAccessCheck([this](const QString& c, bool) { return c != negado; });
        core::datamGer().RefreshSistema();
        // The fixture keeps its own pointer to the installed service, so a later change to travado
        // or oculto reaches the rules the screen asks.
        regras = std::make_shared<RegrasVinculoMovGedTeste>();
        core::installService<core::SegurancaRegistro>(regras);
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('PET', 'Petição')");
        // RETURNING hands back the generated key in the same statement; the tests compare it with
        // the links and with the tree's row.
        mov = db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) VALUES ('P-1', :d, 'PET', 'Inicial') "
                          "RETURNING Ident",
                          {{"d", QDateTime(QDate(2026, 3, 2), QTime(9, 0))}})
                  .toInt();
    }
    void TearDown() override
    {
        // Just the last test registers this screen, and its factory holds a reference to a local
        // variable. Removing it here covers a test left early by a failed assertion too, after
        // which that reference would point nowhere.
        ui_common::unregisterScreen(QStringLiteral("TfrmVinculo_Movimentacao_Ged"));
        core::installService<core::SegurancaRegistro>(nullptr);
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Inserts a document row alone. No file is written, since linking deals with rows, so the link
    // under /tmp is mere text. The defaults put the document in folder P-1; other origins are
    // given by table and code.
    int novo(const QString& nome, const QString& tabela = QStringLiteral("Pastas"), const QString& codigo = QStringLiteral("P-1"))
    {
        DocumentoGed d;
        d.tabelaOr = tabela;
        d.codigoOr = codigo;
        d.descricao = nome;
        d.nome = nome + QStringLiteral(".pdf");
        d.link = QStringLiteral("/tmp/") + d.nome;
        d.responsavel = QStringLiteral("ana");
        d.data = QDateTime::currentDateTime();
        return InsereDocumentoGed(db(), d, {});
    }
    // Counts the rows joining a document to the fixture's movement, so 1 also says that attaching
    // did not write the link twice.
    int ligacoesMovimento(int id)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d AND Id_id_or = :m", {{"d", id}, {"m", mov}}).toInt();
    }
    static QStringList itens(TfrmVinculo_Movimentacao_Ged* w)
    {
        QStringList l;
        for (int i = 0; i < w->clbGeds->count(); ++i) l << w->clbGeds->item(i)->text();
        return l;
    }
    static void marca(TfrmVinculo_Movimentacao_Ged* w, int item)
    {
        w->clbGeds->item(item)->setCheckState(Qt::Checked);
    }
    // The movement's row (documento < 0) or one of its document rows, current and selected.
    static void linhaAtual(TfrmVinculo_Movimentacao_Ged* w, int documento)
    {
        QAbstractItemView* v = w->tlMovimentacao->view();
        const QModelIndex movimento = v->model()->index(0, 0);
        // The tree has two levels: the movement is top row 0 and its documents are its children.
        // So -1 gives the movement, and 0 its first document.
        const QModelIndex i = documento < 0 ? movimento : v->model()->index(documento, 0, movimento);
        // A fatal assertion in a helper ends the helper and not the test, so after a failure here
        // the test goes on with the earlier current row.
        ASSERT_TRUE(i.isValid());
        v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Counts the children of the first top row, which is the single movement the fixture creates.
    static int documentosNaArvore(TfrmVinculo_Movimentacao_Ged* w)
    {
        QAbstractItemModel* m = w->tlMovimentacao->view()->model();
        return m->rowCount(m->index(0, 0));
    }
    std::shared_ptr<RegrasVinculoMovGedTeste> regras;
    QString negado;
    int mov = 0;
};

TEST_P(TelaVinculoMovGedTest, IniciaReadsTheVisibleDocumentsAndTheMovements)
{
    const int a = novo("procuracao"), b = novo("contrato"), oculto = novo("sigiloso");
    // Set before Inicia, because that is when the list of documents is read.
    regras->oculto = oculto;
    auto* w = new TfrmVinculo_Movimentacao_Ged;
    // The document screen can reach this one through the interface in ui_common, without its
    // concrete class, so the screen has to implement it.
    EXPECT_NE(dynamic_cast<ui_common::TelaVinculoMovimentacaoGed*>(w), nullptr);
    show(w);
    // An empty folder code is accepted and leaves both the list and the folder empty; the next
    // call on the same screen then fills them.
    w->Inicia(QString());
    EXPECT_EQ(w->clbGeds->count(), 0);
    EXPECT_TRUE(w->pasta().isEmpty());

    w->Inicia("P-1");
    EXPECT_EQ(w->windowTitle(), "Vínculo Movimentacao Ged");
    EXPECT_TRUE(w->isMaximized());
    EXPECT_FALSE(w->isModal());
    // The hidden document has the highest id and is absent; the other two follow in the order they
    // were created.
    EXPECT_EQ(itens(w), (QStringList{QString::number(a) + " - procuracao", QString::number(b) + " - contrato"}));
    EXPECT_EQ(w->idsGeds(), (QList<int>{a, b}));
    QAbstractItemModel* m = w->tlMovimentacao->view()->model();
    ASSERT_EQ(m->rowCount(), 1);
    // Columns are looked up by field name, so the check holds if their order in the grid changes.
    const int cNome = w->tlMovimentacao->columnByField("Nome");
    EXPECT_EQ(m->headerData(w->tlMovimentacao->columnByField("ident"), Qt::Horizontal).toString(), "Nº Movimentação");
    EXPECT_EQ(m->headerData(cNome, Qt::Horizontal).toString(), "Nome arquivo");
    EXPECT_EQ(m->index(0, w->tlMovimentacao->columnByField("ident")).data().toInt(), mov);

    // The tick buttons.
    marca(w, 0);
    ASSERT_TRUE(click(w, "btnInverterSelecao"));
    EXPECT_EQ(w->clbGeds->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w->clbGeds->item(1)->checkState(), Qt::Checked);
    ASSERT_TRUE(click(w, "btnMarcarTodos"));
    EXPECT_EQ(w->clbGeds->item(0)->checkState(), Qt::Checked);
    ASSERT_TRUE(click(w, "btnDesmarcarTodos"));
    EXPECT_EQ(w->clbGeds->item(1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TelaVinculoMovGedTest, AttachedThenDetachedAfterTheQuestion)
{
    const int a = novo("procuracao"), b = novo("contrato");
    auto* w = show(new TfrmVinculo_Movimentacao_Ged);
    w->Inicia("P-1");
    // Item 1 is b, as the list runs in order of creation. The movement's row made current on the
    // next line is the target of the link.
    marca(w, 1);
    linhaAtual(w, -1);
    ASSERT_TRUE(click(w, "btnInsereGED"));
    EXPECT_EQ(ligacoesMovimento(b), 1);
    EXPECT_EQ(ligacoesMovimento(a), 0);
    // The link lives in two places, the row in Rirod_GEDlig and Id_OR in the document itself;
    // attaching must write both and detaching must undo both.
    EXPECT_EQ(scalar("SELECT Id_OR FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", b}}).toInt(), mov);
    // An attached document leaves the check list and shows up under the movement in the tree.
    EXPECT_EQ(w->idsGeds(), QList<int>{a});
    ASSERT_EQ(documentosNaArvore(w), 1);

    // On the movement's own row the detach does nothing.
    linhaAtual(w, -1);
    // The button stays clickable on the movement's row, so the handler itself has to see that no
    // document is current, and it does so before asking.
    ASSERT_TRUE(click(w, "btnRetiraGED"));
    EXPECT_TRUE(prompts.records().isEmpty());

    // No keeps it; Yes detaches it, back in the check list.
    linhaAtual(w, 0);
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnRetiraGED"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, "*** Excluir vínculo GED/Movimentação ***");
    EXPECT_EQ(prompts.records()[0].text, "Deseja realmente excluir o vínculo do arquivo selecionado da movimentação?");
    EXPECT_EQ(ligacoesMovimento(b), 1);
    linhaAtual(w, 0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnRetiraGED"));
    EXPECT_EQ(ligacoesMovimento(b), 0);
    // A NULL reads as 0 through toInt, so either one counts as detached.
    EXPECT_EQ(scalar("SELECT Id_OR FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", b}}).toInt(), 0);
    // The detached document comes back at its place by id, after a, although it was the last to
    // return.
    EXPECT_EQ(w->idsGeds(), (QList<int>{a, b}));
    EXPECT_EQ(documentosNaArvore(w), 0);
}

TEST_P(TelaVinculoMovGedTest, WithoutTheEditCodeOrAgainstARecordRuleNothingChanges)
{
    const int a = novo("procuracao");
    auto* w = show(new TfrmVinculo_Movimentacao_Ged);
    w->Inicia("P-1");
    // The one access code the fixture's check will now refuse. The screen asks for it at the
    // click, after the list and the tree have already been filled.
    negado = "P4D4R4M4E4C4T4";
    marca(w, 0);
    linhaAtual(w, -1);
    ASSERT_TRUE(click(w, "btnInsereGED"));
    EXPECT_EQ(prompts.texts(), QStringList{"Nível de segurança insuficiente para acesso a esta função."});
    EXPECT_EQ(ligacoesMovimento(a), 0);

    negado.clear();
    regras->travado = a;
    prompts.clear();
    marca(w, 0);
    linhaAtual(w, -1);
    ASSERT_TRUE(click(w, "btnInsereGED"));
    // Exactly one message, the rule's own: the screen adds none to it.
    EXPECT_EQ(prompts.texts(), QStringList{"travado"});
    EXPECT_EQ(ligacoesMovimento(a), 0);

    // Attached meanwhile: the detach is refused the same way.
    regras->travado = 0;
    marca(w, 0);
    linhaAtual(w, -1);
    ASSERT_TRUE(click(w, "btnInsereGED"));
    ASSERT_EQ(ligacoesMovimento(a), 1);
    regras->travado = a;
    prompts.clear();
    linhaAtual(w, 0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnRetiraGED"));
    // Text 0 is the question and text 1 the rule's warning, so the rule is asked after the Yes.
    // The link must still be there.
    EXPECT_EQ(prompts.texts().value(1), "travado");
    EXPECT_EQ(ligacoesMovimento(a), 1);
}

// The document screen opens the link screen through the registry by name. A factory registered
// here tells whether it was asked for: aberta stays empty until the screen is created.
TEST_P(TelaVinculoMovGedTest, TheDocumentScreenOpensItForAFolderDocumentOnly)
{
    // A document of table Agenda, whose code 15 is not a folder; the button must stop there with a
    // message.
    const int prazo = novo("intimacao", "Agenda", "15");
    const int pasta = novo("procuracao");
    QString aberta;
    ui_common::registerScreen(QStringLiteral("TfrmVinculo_Movimentacao_Ged"), [&aberta](QWidget* pai, const ui_common::ScreenRequest&) {
        auto* t = new TfrmVinculo_Movimentacao_Ged(pai);
        // The test deletes the screen itself at the end, so closing must not delete it first.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        aberta = QStringLiteral("criada");
        return t;
    });
    auto* w = show(new TFrm_gedmain);
    // Searches without a folder, so the documents of both origins are in the result and can be
    // located in turn.
    w->Busca(QString());
    ASSERT_TRUE(click(w, "btnProcura"));
    auto* associar = find<QPushButton>(w, "btnAssociarGeds");
    ASSERT_TRUE(associar);
    EXPECT_EQ(associar->toolTip(), "Associar GED's à movimentação.");

    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", prazo));
    ASSERT_TRUE(click(w, "btnAssociarGeds"));
    EXPECT_EQ(prompts.texts(), QStringList{"Este registro não é referente a uma pasta !"});
    EXPECT_TRUE(aberta.isEmpty());

    prompts.clear();
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", pasta));
    ASSERT_TRUE(click(w, "btnAssociarGeds"));
    EXPECT_TRUE(prompts.records().isEmpty());
    // Found among the document screen's children, which holds because the factory passes on the
    // parent it receives.
    auto* tela = w->findChild<TfrmVinculo_Movimentacao_Ged*>();
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->pasta(), "P-1");
    EXPECT_TRUE(tela->isVisible());
    // Opening also ran the reading of folder P-1: its document is listed, the one from Agenda is
    // not.
    EXPECT_EQ(tela->idsGeds(), QList<int>{pasta});
    delete tela;
}

LAVRIX_INSTANTIATE_DB_TEST(TelaVinculoMovGedTest);

} // namespace
