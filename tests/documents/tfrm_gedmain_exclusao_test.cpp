// The document screen's "&Apagar" through its button: the questions, the
// access refusal, one audit row per document, the refusal from the search
// screen for a shared document, and several rows stopped by a record rule.
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/screens/painelmetaoriginalged.h"
#include "documents/screens/painelvinculosged.h"
#include "documents/screens/tfrm_ged_main_selecao_seg.h"
#include "documents/screens/tfrm_gedmain.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Record security that forbids changing one document.
class TravaDocumentoExclusaoGed : public core::SegurancaRegistro {
public:
    // The constructor takes the id of the document whose change is refused. An id of 0 matches no
    // inserted document, which the links test uses when it needs the hiding filter without a lock.
    explicit TravaDocumentoExclusaoGed(int id) : m_id(id) {}
    bool PodeMovimentarPasta(const QString&, bool) override { return true; }
    void LimpaRegistraSemEditar() override {}
    // The screen passes the id as text, so it is converted before the comparison. With m_id 7, "7"
    // gives EdicaoNegada and "8" gives SemRegra, which leaves the decision to whatever else the
    // screen checks.
    int PodeMovimentarGED(const QString& idDoc, const QString&, bool) override
    {
        return idDoc.toInt() == m_id ? core::EdicaoNegada : core::SemRegra;
    }

    // While oculto is 0 the condition is empty and filters nothing. With oculto 12 and alias "g"
    // it becomes "g.ID_doc <> ?" with 12 bound. The alias goes in as received, so a filtering call
    // has to supply one.
    db::SqlCondition RetornaSegurancaSQLGED(const QString&, const QString& alias) override
    {
        return oculto ? db::SqlCondition(alias + QStringLiteral(".ID_doc <> ?"), {oculto}) : db::SqlCondition();
    }
    // The origin and the trailing number are ignored, so a hidden document disappears from queries
    // that ask by origin as well as from the plain ones.
    db::SqlCondition RetornaSegurancaSQLGEDOrigem(const QString& u, const QString&, const QString& alias, int) override
    {
        return RetornaSegurancaSQLGED(u, alias);
    }
    // Public and writable so that a test can change the filter after the service is installed. The
    // service holds the same shared object, and the next query that asks for a condition sees the
    // new value.
    int oculto = 0;

private:
    int m_id;
};

// The tests share one user, "ana", and one folder, "Pastas" P-1. Documents are created as database
// rows, the screen is driven through its buttons, and results are read back with SQL, so a screen
// that merely looks right does not pass.
class TelaExclusaoGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone. Without
        // this test the set-up would carry on against a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ana");
        // The check reads negado at the moment of each call, so a test refuses a function just by
        // assigning its code and allows it again by clearing the string. It captures this, which
        // ties it to the fixture's lifetime.
        core::setAccessCheck([this](const QString& c, bool) { return c != negado; });
        core::datamGer().RefreshSistema();
        core::datamGer().reabreAuditoria();
    }
    void TearDown() override
    {
        // These are process-wide settings. The access check holds a pointer to this fixture, so it
        // has to be replaced before the fixture is destroyed, and a lock left installed would
        // affect the next test.
        core::installService<core::SegurancaRegistro>(nullptr);
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Creates a document owned by "Pastas" P-1 and returns its id. The file named in link is never
    // created here, so tests using this helper may depend on the row but not on a file on disk.
    int novo(const QString& nome)
    {
        DocumentoGed d;
        d.tabelaOr = "Pastas";
        d.codigoOr = "P-1";
        d.descricao = nome;
        d.link = "/tmp/" + nome;
        d.nome = nome;
        d.responsavel = "ana";
        d.data = QDateTime::currentDateTime();
        return InsereDocumentoGed(db(), d, {});
    }
    bool existe(int id) { return scalar("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toInt() == 1; }
    // The audit keeps the document id as text in par1, hence the conversion. Counting rather than
    // testing for presence lets a test catch a deletion that was logged twice.
    int auditorias(int id)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GED' AND Operacao = 'Apagar' AND par1 = :p",
                      {{"p", QString::number(id)}})
            .toInt();
    }
    // Replaces the grid selection with the rows whose ids are listed. Record r of the dataset is
    // taken to be row r of the view, so the two must be in the same order. Ids absent from the
    // list are passed over, and an empty list simply leaves nothing selected.
    void seleciona(TFrm_gedmain* w, const QList<int>& ids)
    {
        QAbstractItemView* v = w->findChild<ui_common::Grid*>("cxGridGed")->view();
        v->selectionModel()->clearSelection();
        // Select adds to the current selection, which is why it is cleared once before the loop. A
        // flag that clears on each call would leave just the last matching row selected.
        for (int r = 0; r < w->qryPadrao->recordCount(); ++r)
            if (ids.contains(w->qryPadrao->valueAt(r, "ID_doc").toInt()))
                v->selectionModel()->select(v->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QString negado;
};

// No row is selected in the grid here, so the button works on the current record, the one placed
// by locate. The three presses go from refused access to a declined question to a real deletion,
// and the row must survive the first two.
TEST_P(TelaExclusaoGedTest, OneDocumentAskedRefusedAndDeleted)
{
    const int id = novo("contrato.pdf");
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt("Pastas", "P-1", 0, 0);
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));

    // Without "P6D6": the message, no question.
    negado = "P6D6";
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.texts(), QStringList{"Nível de segurança insuficiente para acesso a esta função."});
    EXPECT_TRUE(existe(id));
    negado.clear();

    // No to the question keeps it.
    prompts.clear();
    // Answers are queued before the click, because the handler asks its question while the click
    // is still running. An answer added afterwards would come too late for it.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.texts(), QStringList{"Confirma a exclusão?"});
    EXPECT_TRUE(existe(id));

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_FALSE(existe(id));
    EXPECT_EQ(auditorias(id), 1);
    // The document was the folder's single entry, so a count of 0 shows that the open list dropped
    // it too and not just the table.
    EXPECT_EQ(w->qryPadrao->recordCount(), 0);
}

TEST_P(TelaExclusaoGedTest, ASharedDocumentFromTheSearchScreenIsRefusedWithItsLinks)
{
    const int id = novo("acordo.pdf");
    // Just the Agenda link is added by hand. The message checked below also names Pastas P-1,
    // which comes from the link made when the document itself was inserted, so the document has
    // two owners.
    db().exec("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES ('Agenda', '15', 0, :d)", {{"d", id}});
    auto* w = show(new TFrm_gedmain);
    w->Busca(QString());
    ASSERT_TRUE(click(w, "btnProcura"));
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    // This has to be an ASSERT because the next line reads index 1. The first text is the question
    // answered with Yes, the second is the refusal.
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts()[1].contains("Esse arquivo está vinculado a Pastas P-1, Agenda 15")) << prompts.texts()[1].toStdString();
    EXPECT_TRUE(existe(id));
    EXPECT_EQ(auditorias(id), 0);
}

// The lock is on b, which must sit between the other two rows. That gives one row before the
// refusal and one after it, so the test can tell "stopped there" from "skipped it and went on".
TEST_P(TelaExclusaoGedTest, SeveralRowsStopAtTheRefusedOne)
{
    const int a = novo("a.pdf"), b = novo("b.pdf"), c = novo("c.pdf");
    core::installService<core::SegurancaRegistro>(std::make_shared<TravaDocumentoExclusaoGed>(b));
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt("Pastas", "P-1", 0, 0);
    seleciona(w, {a, b, c});

    // Several selected rows bring two questions, and the queued answers are used in order. Yes
    // then No has to leave the three documents in place.
    prompts.answer(ui::Answer::Yes);
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Confirma a exclusão?", " ATENÇÃO! Esta operação vai apagar vários documentos. TEM CERTEZA?"}));
    EXPECT_TRUE(existe(a) && existe(b) && existe(c));

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    prompts.answer(ui::Answer::Yes);
    // Rows go in the list's order: the one before the refused row is gone.
    ASSERT_EQ(w->qryPadrao->valueAt(1, "ID_doc").toInt(), b);
    // Both ids are read before the click, since the deletion changes the dataset. The list may run
    // either way: with ids 1, 2, 3 and b = 2, antes is 1 and depois 3 in ascending order, or the
    // reverse in descending order.
    const int antes = w->qryPadrao->valueAt(0, "ID_doc").toInt(), depois = w->qryPadrao->valueAt(2, "ID_doc").toInt();
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_FALSE(existe(antes));
    EXPECT_TRUE(existe(b));
    EXPECT_TRUE(existe(depois));
    EXPECT_EQ(auditorias(antes), 1);
    EXPECT_EQ(auditorias(b), 0);
    // The row after the refused one was never reached, so it has neither been deleted nor logged.
    // Together with the checks above this fixes the outcome as one deletion, one refusal and one
    // row untouched.
    EXPECT_EQ(auditorias(depois), 0);
    (void)a, (void)c;
}

// Three documents cover the cases: so has just its own folder link, dividido has a second link,
// and oculto has a second link but is filtered out by record security.
TEST_P(TelaExclusaoGedTest, LinksTabListsOnlySharedVisibleDocuments)
{
    const int so = novo("so.pdf"), dividido = novo("dividido.pdf"), oculto = novo("oculto.pdf");
    for (int id : {dividido, oculto})
        db().exec("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc, usuario_insercao) "
                  "VALUES ('Agenda', '15', 0, :d, 'bia')",
                  {{"d", id}});
    auto seg = std::make_shared<TravaDocumentoExclusaoGed>(0);
    seg->oculto = oculto;
    core::installService<core::SegurancaRegistro>(seg);
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt("Pastas", "P-1", 0, 0);
    auto* grade = find<QTableWidget>(w, "grdVinculos");
    // The column is read from the table on each call, so the same helper can be used after the
    // current row or the radio choice changes.
    const auto coluna = [grade](int c) {
        QStringList l;
        for (int r = 0; r < grade->rowCount(); ++r) l << grade->item(r, c)->text();
        return l;
    };
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", so));
    EXPECT_EQ(grade->rowCount(), 0);
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", dividido));
    // One row appears per link, including the folder's own, so a document shared once gives two
    // rows, here in the order "15", "P-1".
    EXPECT_EQ(coluna(0), (QStringList{"15", "P-1"}));
    EXPECT_EQ(coluna(2).value(0), "bia");
    EXPECT_EQ(coluna(3), (QStringList{"dividido.pdf", "dividido.pdf"}));
    // "Todos": every shared document of the folder, never the hidden one.
    find<QRadioButton>(w, "rbVinculoTodos")->setChecked(true);
    EXPECT_EQ(coluna(3), (QStringList{"dividido.pdf", "dividido.pdf"}));
    // Clearing the filter does not redraw the table by itself. Choosing the other radio button and
    // coming back makes it load again, because setting a button that is already checked emits no
    // signal. Two shared documents with two links each then give 4 rows, and so still adds none.
    seg->oculto = 0;
    find<QRadioButton>(w, "rbVinculoSelecionado")->setChecked(true);
    find<QRadioButton>(w, "rbVinculoTodos")->setChecked(true);
    EXPECT_EQ(coluna(3).size(), 4);
}

TEST_P(TelaExclusaoGedTest, TagsInsertedEditedDeletedAndAuditedOnceEach)
{
    const int id = novo("peticao.pdf");
    // Adds a tag to the catalogue and returns its generated id, which the test later hands to the
    // screen as if the user had picked it.
    const auto codigo = [this](const char* tag) {
        return db().scalar("INSERT INTO Rirod_ged_MetaCod (MDC_Categoria, MDC_Descricao) VALUES ('Tipo', :t) RETURNING MDC_ID",
                           {{"t", QString::fromLatin1(tag)}})
            .toInt();
    };
    const int contrato = codigo("Contrato"), recurso = codigo("Recurso");
    QStringList erros;
    // Errors go to a local list instead of the usual reporter, so the refusal of a repeated tag
    // can be counted. The lambda refers to that local, so the reporter is reset at the end of the
    // test.
    ui::setErrorReporter([&erros](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt("Pastas", "P-1", 0, 0);
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    find<QTabWidget>(w, "pgcPadrao")->setCurrentWidget(find<QWidget>(w, "tbsClassificacao"));
    auto* grade = find<QTableWidget>(w, "grdMetas");
    int escolha = 0;
    // Stands in for the tag picker. It reads escolha by reference on each press, so the test
    // steers the next press by assigning an id, and 0 acts as a cancelled choice.
    w->EscolheMetaDocumento = [&escolha] { return escolha; };
    const auto operacoes = [this, id] {
        QStringList l;
        db::Query q = db().select("SELECT Operacao FROM Rirod_AUDIT WHERE Arquivo = 'GED' AND par1 = :p ORDER BY id_audit",
                                  {{"p", QString::number(id)}});
        while (q.next()) l << q.text("Operacao");
        return l;
    };

    ASSERT_TRUE(click(w, "btnInserirMeta")); // cancelled in the picker
    EXPECT_EQ(grade->rowCount(), 0);
    escolha = contrato;
    ASSERT_TRUE(click(w, "btnInserirMeta"));
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 1)->text(), "Contrato");
    ASSERT_TRUE(click(w, "btnInserirMeta")); // the same tag again: refused
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(erros.size(), 1);
    escolha = recurso;
    grade->setCurrentCell(0, 0);
    ASSERT_TRUE(click(w, "btnEditarMeta"));
    EXPECT_EQ(grade->item(0, 1)->text(), "Recurso");
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnApagarMeta"));
    EXPECT_EQ(prompts.texts(), QStringList{" Deseja apagar este Meta Dado deste documento?"});
    EXPECT_EQ(grade->rowCount(), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagarMeta"));
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ged_Meta WHERE MD_IDDOC = :d", {{"d", id}}).toInt(), 0);
    // Each press that got past its question left one audit row, in order of id_audit. The three
    // inserts are the cancelled pick, the accepted tag and the refused repeat; then come the edit
    // and the confirmed deletion. The deletion answered with No adds nothing.
    EXPECT_EQ(operacoes(), (QStringList{"Meta_Inserir", "Meta_Inserir", "Meta_Inserir", "Meta_editar", "Meta_Apagar"}));
    ui::setErrorReporter({});
}

TEST_P(TelaExclusaoGedTest, SecurityChoiceForEachOwnerAndSelectionAndWhatTheEditorReceives)
{
    const int id = novo("laudo.pdf");
    // One way of opening the security choice. dono means opened for a folder rather than through
    // the search, selecao whether a grid row is selected, escolha the radio button expected to be
    // checked already, and travada whether that button is disabled so the user cannot change it.
    struct Caso {
        bool dono, selecao;
        const char* escolha;
        bool travada;
        QStringList pedido; // campo, valor, tabelaOr, descricao
    };
    // Without a selection, opening from a folder gives a request on Codigo_Or P-1; a selected row
    // gives one on ID_Doc with the document's name. With neither, the user has to pick a kind, and
    // that expected request is written out further down instead of here. With both, the selected
    // record is preset but not locked.
    const QList<Caso> casos = {
        {true, false, "rbTodosRegistros", true, {"Codigo_Or", "P-1", "Pastas", ""}},
        {false, true, "rbRegistroSelecionado", true, {"ID_Doc", QString::number(id), "", "laudo.pdf"}},
        {false, false, "rbTipoGed", true, {}},
        {true, true, "rbRegistroSelecionado", false, {"ID_Doc", QString::number(id), "", "laudo.pdf"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolha);
        auto* w = show(new TFrm_gedmain);
        if (c.dono) {
            w->IniciaExt("Pastas", "P-1", 0, 0);
        } else {
            w->Busca(QString());
            ASSERT_TRUE(click(w, "btnProcura"));
        }
        ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
        seleciona(w, c.selecao ? QList<int>{id} : QList<int>{});
        QStringList recebido;
        bool avisou = false;
        // Runs in place of showing the dialog, so the test can inspect it and press OK without
        // blocking. It captures locals of this pass by reference, which holds because the click
        // finishes before they go out of scope.
        w->MostraSelecaoSeguranca = [&](QDialog& d) {
            auto& s = static_cast<TFrm_Ged_Main_Selecao_Seg&>(d);
            s.abreEditor = [&recebido](const PedidoSegurancaGed& p) {
                recebido = {p.campo, p.valor, p.tabelaOr, p.descricao};
                EXPECT_EQ(p.tabela, "Rirod_Ged_main");
            };
            auto* escolha = d.findChild<QRadioButton*>(QString::fromLatin1(c.escolha));
            EXPECT_TRUE(escolha->isChecked());
            EXPECT_EQ(escolha->isEnabled(), !c.travada);
            if (QString::fromLatin1(c.escolha) == "rbTipoGed") {
                // OK is pressed twice in this case. Without a kind it has to warn and send no
                // request; after index 0 is chosen, the press below goes through.
                s.btnOkClick(); // without a kind
                avisou = prompts.texts().contains("Favor selecionar o tipo de GED antes de continuar !");
                EXPECT_EQ(s.cbTipoGed->count(), 1);
                s.cbTipoGed->setCurrentIndex(0);
            }
            s.btnOkClick();
        };
        ASSERT_TRUE(click(w, "btnSeguranca"));
        if (QString::fromLatin1(c.escolha) == "rbTipoGed") {
            EXPECT_TRUE(avisou);
            EXPECT_EQ(recebido, (QStringList{"Tabela_Or", "Pastas", "**", ""}));
        } else {
            EXPECT_EQ(recebido, c.pedido);
        }
        // Each pass opens its own screen, and the recorded prompts are cleared so that the warning
        // from the kind case cannot be mistaken for one raised in a later pass.
        w->close();
        prompts.clear();
    }
    // Without "P8": the message and no dialog.
    negado = "P8";
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt("Pastas", "P-1", 0, 0);
    bool aberto = false;
    w->MostraSelecaoSeguranca = [&aberto](QDialog&) { aberto = true; };
    ASSERT_TRUE(click(w, "btnSeguranca"));
    EXPECT_FALSE(aberto);
    EXPECT_EQ(prompts.texts(), QStringList{"Nível de segurança insuficiente para acesso a esta função."});
}

// Expected values come from two tables: the folder row supplies most fields, while "Pai :" is the
// client's Razao, "Alfa Ltda", and not its Nome, "Alfa".
TEST_P(TelaExclusaoGedTest, TheOriginalOwnerDataBoxShowsTheDocumentsFolder)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Alfa', 'Alfa Ltda', 'Ativo', 'C1')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Descricao, Cliente, OutraParte, NumPrc1, PRConta, Unidade) "
              "VALUES ('P-1', 'P', '1', 'Cobrança', 'C1', 'Beta SA', '0001234', '02', 'SP')");
    const int id = novo("inicial.pdf");
    // This document belongs to P-9, for which no folder row exists. The link to P-1 inserted next
    // is what makes it appear in the P-1 list, where locate can reach it.
    const int semDono = db().scalar("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR, Id_OR, Descricao, Nome, Link) "
                                    "VALUES ('Pastas', 'P-9', 0, 'avulso', 'avulso.pdf', '/tmp/avulso.pdf') RETURNING ID_doc")
                              .toInt();
    db().exec("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES ('Pastas', 'P-1', 0, :d)", {{"d", semDono}});
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt("Pastas", "P-1", 0, 0);
    auto* caixa = find<PainelMetaOriginalGed>(w, "gbMetaOriginal");
    ASSERT_TRUE(caixa);
    EXPECT_EQ(caixa->title(), "Meta Dados Originais ");
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    w->atualizaDetalhes();
    const QList<std::pair<const char*, const char*>> esperados = {
        {"Origem :", "Pastas"},        {"Pai :", "Alfa Ltda"},     {"Unidade :", "SP"},     {"Subconta :", "02"},
        {"Descrição :", "Cobrança"}, {"Processo :", "0001234"}, {"Par1 :", "Beta SA"}, {"Tipo :", ""}};
    for (const auto& [rotulo, valor] : esperados) {
        // The field is looked up by its caption, and the ASSERT stops the test before a missing
        // one is dereferenced on the next line.
        ASSERT_TRUE(caixa->campo(QString::fromUtf8(rotulo))) << rotulo;
        EXPECT_EQ(caixa->campo(QString::fromUtf8(rotulo))->text(), QString::fromUtf8(valor)) << rotulo;
        EXPECT_TRUE(caixa->campo(QString::fromUtf8(rotulo))->isReadOnly());
    }
    // A document whose owner row is missing clears the box.
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", semDono));
    w->atualizaDetalhes();
    EXPECT_TRUE(caixa->campo("Origem :")->text().isEmpty());
    EXPECT_TRUE(caixa->campo("Pai :")->text().isEmpty());
}

// The folder screen as the links tab reaches it: records what it was asked.
class PastasVinculoGedTeste : public core::FormPastas {
public:
    QWidget* telaAberta() const override { return aberta; }
    QWidget* inicia() override { return aberta; }
    QWidget* abreext(const QString& codigo) override
    {
        pedidos << codigo;
        return aberta;
    }
    void PesquisaPastas() override {}
    QString pastaAtual() const override { return atual; }
    int movimentacaoAtual() const override { return 0; }
    void AjustaAoPainel() override {}
    void AbreContasCliente() override {}
    bool gravaLitisconsorcio(const QVariant&, const QVariant&) override { return false; }
    // A null pointer means no folder screen is open. Together with atual this lets the test play
    // the three situations the links tab distinguishes: none open, open on the wanted folder, open
    // on another.
    QWidget* aberta = nullptr;
    QString atual;
    QStringList pedidos;
};

TEST_P(TelaExclusaoGedTest, ADoubleClickOnALinkOpensItsFolderOrBringsTheOpenOneForward)
{
    const int id = novo("acordo.pdf");
    db().exec("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES ('Pastas', 'P-2', 0, :d)", {{"d", id}});
    auto pastas = std::make_shared<PastasVinculoGedTeste>();
    core::installService<core::FormPastas>(pastas);
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt("Pastas", "P-1", 0, 0);
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    auto* painel = find<PainelVinculosGed>(w, "pnlVinculos");
    // The rows are the document's own link to P-1 at index 0 and the added link to P-2 at index 1.
    // The calls below pass these positions, so the order is asserted first.
    ASSERT_EQ(painel->grdVinculos->rowCount(), 2);
    ASSERT_EQ(painel->grdVinculos->item(1, 0)->text(), "P-2");

    painel->AbrePastaVinculada(1); // no folder screen open
    EXPECT_EQ(pastas->pedidos, QStringList{"P-2"});
    // Created hidden on purpose: if it is visible after the call, the panel brought it forward.
    // pedidos staying at one entry shows that the folder was not searched again.
    QWidget aberta;
    pastas->aberta = &aberta;
    pastas->atual = "P-2";
    painel->AbrePastaVinculada(1); // already showing it: only brought forward
    EXPECT_EQ(pastas->pedidos, QStringList{"P-2"});
    EXPECT_TRUE(aberta.isVisible());
    painel->AbrePastaVinculada(0); // another folder: searched in the open screen
    EXPECT_EQ(pastas->pedidos, (QStringList{"P-2", "P-1"}));
    // The service is removed while aberta still exists, since it holds a pointer to that local
    // widget.
    core::installService<core::FormPastas>(nullptr);
}

// Supplies the parameters for the TEST_P cases above. Without an instantiation GoogleTest would
// not run them.
LAVRIX_INSTANTIATE_DB_TEST(TelaExclusaoGedTest);

} // namespace
