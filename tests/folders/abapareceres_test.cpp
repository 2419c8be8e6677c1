// The "Pareceres" tab through its buttons: the batch of articles and
// paragraphs with its refusals, the batch rows, the opinion and its
// spheres written together (or not at all), the grid's provision columns
// in both layouts, the spheres dialog, and the theme rows with their
// cascading lists; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/tabs/abapareceres.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;

namespace {

// Works the opinions tab with clicks on a shown page and then reads the tables to see what was
// stored. SetUp adds a legislation and three spheres, one inactive; abre() picks the layout,
// creates the folder and loads the page, novoParecer() begins an insert, and escolheEsferas()
// operates the spheres dialog from a queued call. Spheres chosen for an unsaved opinion wait in
// the tab and become link rows when it is saved; for a stored one they are written at once. A
// failed save must leave neither opinions nor links.
const char* const kPastaAbapareceres = "00042-000001";

// The check-list dialog: records what came ticked and answers its own choice.
class MultiSelecaoFalsa : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    // Static, because each opening creates a new dialog: the test sets the choice before the click
    // and reads the record after the dialog is gone. The values outlive a test, so set escolhidas
    // before every opening that depends on it.
    static inline QStringList recebidas, escolhidas;
    static inline QString tabela;
    void configura(const QString& t, const QString&, const QString&, const db::SqlCondition&) override { tabela = t; }
    void Inicia(QStringList& lista) override
    {
        // The list serves both ways: what came in is copied before the answer overwrites it.
        recebidas = lista;
        lista = escolhidas;
    }
};

class AbaPareceresTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The database assigns the key, so it is taken from the insert and kept as text for the
        // Legislacao field.
        legislacao = scalar("INSERT INTO Rirod_Legislacao (Descricao) VALUES ('CLT') RETURNING Codigo").toString();
        db().exec("INSERT INTO Rirod_Esfera (Descricao, Inativo) VALUES ('Cível', 0), ('Trabalhista', 0), "
                  "('Antiga', 1)");
    }
    void TearDown() override
    {
        aba.reset();
        ctx.reset();
        ui_common::unregisterScreen("TfrmMultiSelecao");
        PastaTest::TearDown();
    }
    // Writes the layout parameter before the tab is built, then creates the folder. A second call
    // in the same test therefore needs the previous tab, context and folder row removed first, as
    // the grid test does.
    folders::AbaPareceres& abre(bool temas = true)
    {
        parametro("PastaParecerTema", temas);
        folders::Tpastas& p = existente(kPastaAbapareceres);
        ctx = std::make_unique<ContextoFalso>(p);
        aba = std::make_unique<folders::AbaPareceres>(*ctx);
        // Shown, so that the check boxes take their clicks where a user would.
        ctx->pagina->resize(1000, 760);
        ctx->pagina->show();
        ctx->carrega("Pareceres");
        return *aba;
    }
    int esfera(const char* nome) { return scalar("SELECT E_Id FROM Rirod_Esfera WHERE Descricao = :d", {{"d", nome}}).toInt(); }
    // Ticks the spheres in the dialog the button opens and presses "&Gravar"
    // (nothing ticked: "&Cancela"); answers what the dialog showed ticked.
    QStringList escolheEsferas(const QStringList& nomes)
    {
        QStringList marcadas;
        // Queued before the click because the dialog runs its own event loop: click() returns
        // after the dialog has closed, and this call runs in between. For the same reason the
        // captured references are still valid when it runs.
        QTimer::singleShot(0, ctx->pagina, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<folders::TForm_Parecer_Esfera*>(w);
                // The page itself is a top-level widget too; the cast leaves just the spheres
                // dialog.
                if (!d) continue;
                auto* lista = find<QListWidget>(d, "chkEsferas");
                for (int i = 0; i < lista->count(); ++i) {
                    QListWidgetItem* item = lista->item(i);
                    // The name is what follows the first " - ", so "3 - Cível" gives "Cível". The
                    // tick is noted before the lines below overwrite it.
                    if (item->checkState() == Qt::Checked) marcadas << item->text().section(" - ", 1);
                    const bool marca = nomes.contains(item->text().section(" - ", 1));
                    // Also unticks what is not asked for, so the dialog ends with exactly the
                    // spheres in nomes.
                    item->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
                }
                // An empty list cancels, so this helper cannot store "no spheres";
                // btnLimparEsferas does that.
                click(d, nomes.isEmpty() ? "btnCancela" : "btnGravar");
            }
        });
        click(ctx->pagina, "btnEsferasParecer");
        return marcadas;
    }
    // The ASSERT inside leaves this helper alone; the calling test carries on after a failure
    // here.
    void novoParecer(const char* artigo, const QVariant& paragrafo = {})
    {
        ASSERT_TRUE(click(ctx->pagina, "btnInserirParecer"));
        auto& p = aba->qryPareceres();
        p.setValue("Legislacao", legislacao);
        // A null pointer becomes a NULL field, not an empty text.
        p.setValue("ART_NumeroLetra", artigo ? QVariant(artigo) : QVariant());
        p.setValue("PAR_Numero", paragrafo);
    }
    // Lists "article/paragraph" in the order the rows were inserted, with nothing after the slash
    // when there is no paragraph, as in "10-A/".
    QStringList artigos()
    {
        QStringList r;
        db::Query q = db().select("SELECT ART_NumeroLetra, PAR_Numero FROM Rirod_Pareceres ORDER BY Id");
        while (q.next()) r << q.text("ART_NumeroLetra") + "/" + q.text("PAR_Numero");
        return r;
    }

    QString legislacao;
    // Declared before the tab, so that the tab is destroyed first even without the resets in
    // TearDown.
    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaPareceres> aba;
};

TEST_P(AbaPareceresTest, ArticleBatchStoresTheRangeAndLinksTheChosenSpheresToTheNewOpinion)
{
    abre();
    // The article carries a letter on purpose: the batch has to count on from its number alone.
    novoParecer("10-A");
    EXPECT_EQ(escolheEsferas({"Cível", "Trabalhista"}), QStringList());
    EXPECT_EQ(aba->esferasExibidas(), (QStringList{"Cível", "Trabalhista"}));
    // The opinion has no key yet, so the choice is shown on the page but not linked in the
    // database.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc"), 0);
    ASSERT_TRUE(click(ctx->pagina, "chkLoteArtigo"));
    // The two batches exclude each other: ticking one locks the other.
    EXPECT_FALSE(isEnabled(ctx->pagina, "chkLoteParagrafo"));
    // From 10-A to 13 the batch adds 11, 12 and 13, without the letter; with the typed opinion
    // that makes four rows.
    type(ctx->pagina, "edtFaixaFinal", "13");
    ASSERT_TRUE(click(ctx->pagina, "btnGravarParecer"));
    EXPECT_EQ(aba->qryPareceres().state(), db::DataSetState::Browse);
    EXPECT_EQ(artigos(), (QStringList{"10-A/", "11/", "12/", "13/"}));
    // The links go to the typed opinion, on the key its insert returned.
    const qlonglong id = conta("SELECT Id FROM Rirod_Pareceres WHERE ART_NumeroLetra = '10-A'");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc WHERE P_Id = :p", {{"p", id}}), 2);
    // The total equals the count for the typed opinion, so the three batch rows received no links.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc"), 2);
    // Whatever belonged to this save is reset, so that the next opinion inherits neither spheres
    // nor a range.
    EXPECT_TRUE(aba->esferasTemporarias().isEmpty());
    EXPECT_TRUE(find<QLineEdit>(ctx->pagina, "edtFaixaFinal")->text().isEmpty());
    EXPECT_FALSE(find<QCheckBox>(ctx->pagina, "chkLoteArtigo")->isChecked());
}

TEST_P(AbaPareceresTest, RefusedBatchesAndOpinionsStayInInsert)
{
    const char* const faixa =
        "A quantidade informada para faixa final deve ser maior que 0 (Zero) e maior que faixa inicial de Artigo/ "
        "Parágrafo.";
    // A range from 3 to 3 adds nothing, one from 12 to 11 runs backwards and "x" is no number: all
    // three get the same message. The last case uses no batch and fails on the missing
    // legislation.
    const struct {
        const char* caso;
        const char* artigo;
        QVariant paragrafo;
        const char* lote; // "A", "P" or nothing
        // The word final is reserved only in certain positions, so a member may carry this name.
        const char* final;
        bool semLegislacao;
        const char* aviso;
    } casos[] = {
        {"paragraph range ending at its start", "5", 3, "P", "3", false, faixa},
        {"article range below its start", "12", {}, "A", "11", false, faixa},
        {"range not a number", "12", {}, "A", "x", false, faixa},
        {"no legislation", "12", {}, nullptr, "", true, "Selecione a Legislação!"},
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prompts.clear();
        novoParecer(c.artigo, c.paragrafo);
        // novoParecer() always fills the legislation in, so this case takes it out again.
        if (c.semLegislacao) aba->qryPareceres().setValue("Legislacao", QVariant());
        if (c.lote) {
            // The string_view compares the text; comparing the two pointers would depend on where
            // the literals are stored.
            ASSERT_TRUE(click(ctx->pagina, c.lote == std::string_view("A") ? "chkLoteArtigo" : "chkLoteParagrafo"));
            type(ctx->pagina, "edtFaixaFinal", c.final);
        }
        click(ctx->pagina, "btnGravarParecer");
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.aviso));
        // A refusal keeps the typed opinion open for correction and writes nothing, not even part
        // of the batch.
        EXPECT_EQ(aba->qryPareceres().state(), db::DataSetState::Insert);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pareceres"), 0);
        // Closes the open insert, so that the next case can begin its own.
        click(ctx->pagina, "btnCancelarParecer");
    }
    // A paragraph batch needs the article first.
    prompts.clear();
    novoParecer(nullptr, 2);
    // Here the tick itself is refused, before any save, and the box goes back to unticked.
    click(ctx->pagina, "chkLoteParagrafo");
    EXPECT_EQ(prompts.lastText(), "Favor informar o artigo correspondente aos parágrafos.");
    EXPECT_FALSE(find<QCheckBox>(ctx->pagina, "chkLoteParagrafo")->isChecked());
}

TEST_P(AbaPareceresTest, AFailedOpinionWriteLeavesNoBatchRowNorLink)
{
    abre();
    novoParecer("3", 1);
    escolheEsferas({"Cível"});
    ASSERT_TRUE(click(ctx->pagina, "chkLoteParagrafo"));
    type(ctx->pagina, "edtFaixaFinal", "4");
    // The write fails after the batch rows and the links went in.
    auto& p = aba->qryPareceres();
    // The tab's own handler is kept to be put back later. The wrapper holds it by reference, so it
    // has to be replaced before this copy goes out of scope.
    auto escreve = p.afterWrite;
    p.afterWrite = [&](db::RecordSet& ds) {
        // The real handler runs first; throwing before it would not show that its work is undone.
        escreve(ds);
        throw db::DataSetError("falha simulada");
    };
    click(ctx->pagina, "btnGravarParecer");
    // The exception does not reach the test: the save absorbs it and leaves the opinion in insert.
    EXPECT_EQ(p.state(), db::DataSetState::Insert);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pareceres"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc"), 0);
    // Once the write goes through, the paragraphs 2 to 4 follow the typed one.
    p.afterWrite = escreve;
    // Nothing is typed again: the range, the tick and the chosen sphere have survived the failed
    // save.
    ASSERT_TRUE(click(ctx->pagina, "btnGravarParecer"));
    EXPECT_EQ(artigos(), (QStringList{"3/1", "3/2", "3/3", "3/4"}));
    // One sphere on the typed opinion; the paragraphs 2 to 4 of the batch get none.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc"), 1);
}

TEST_P(AbaPareceresTest, GridShowsTheProvisionAsEachLayoutWritesIt)
{
    // The first row has no paragraph but has number and letter elsewhere; the second has a
    // paragraph with a letter and no item number. Between them they show where the two layouts
    // differ.
    db().exec("INSERT INTO Rirod_Pareceres (Codigo_Comp, Legislacao, ART_Numero, ART_Letra, ART_NumeroLetra, PAR_Numero, "
              "PAR_Letra, INC_Numero, INC_Letra, ALINEA_Letra, ALINEA_Numero) VALUES "
              "(:p, :l, 7, 'B', '7-B', NULL, NULL, 2, 'II', 'c', 1), (:p, :l, 8, NULL, '8', 3, 'A', NULL, 'IV', NULL, NULL)",
              {{"p", kPastaAbapareceres}, {"l", legislacao}});
    // For the first row the theme layout shows "7-B", calls the missing paragraph "Parágrafo
    // único" and drops the numbers of item and "alínea"; the older one joins the parts into "7B",
    // "2II" and "c1". In the second row the paragraph 3 with letter A is "3" in one and "3A" in
    // the other.
    const struct {
        bool temas;
        QStringList primeiro, segundo; // ART, PAR, INC, ALÍNEA
    } casos[] = {
        {true, {"7-B", "Parágrafo único", "II", "c"}, {"8", "3", "IV", ""}},
        {false, {"7B", "", "2II", "c1"}, {"8", "3A", "IV", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.temas ? "theme layout" : "older layout");
        // The tab and the context go before the folder row they work on. The row and the parameter
        // are then deleted so that abre() can create both anew; the opinions stay and are found
        // again, because the new folder has the same key.
        aba.reset();
        ctx.reset();
        db().exec("DELETE FROM Rirod_Pastas");
        db().exec("DELETE FROM Rirod_Parametros");
        abre(c.temas);
        EXPECT_EQ(aba->layoutTemas(), c.temas);
        auto& p = aba->qryPareceres();
        ASSERT_EQ(p.recordCount(), 2);
        for (int linha = 0; linha < 2; ++linha) {
            QStringList colunas;
            for (const char* f : {"ART", "PAR", "INC", "ALINEA"}) colunas << p.valueAt(linha, f).toString();
            EXPECT_EQ(colunas, linha == 0 ? c.primeiro : c.segundo);
        }
        // The stored value is the key of the legislation; this column carries its description.
        EXPECT_EQ(p.value("Legislacao_Ext").toString(), "CLT");
        // Only the theme layout has spheres and themes; only the older one keywords.
        EXPECT_EQ(ctx->pagina->findChild<QWidget*>("btnEsferasParecer") != nullptr, c.temas);
        EXPECT_EQ(ctx->pagina->findChild<QWidget*>("grpTemas") != nullptr, c.temas);
        EXPECT_EQ(ctx->pagina->findChild<QWidget*>("btnPalavrasChaves") != nullptr, !c.temas);
    }
}

TEST_P(AbaPareceresTest, KeywordsComeFromTheCheckListDialog)
{
    // The older layout, because the keywords button exists there alone.
    abre(false);
    novoParecer(nullptr);
    ASSERT_TRUE(click(ctx->pagina, "btnPalavrasChaves"));
    // No screen is registered under this name yet, so the click ends in the general message.
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    ui_common::registerScreen("TfrmMultiSelecao", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new MultiSelecaoFalsa;
    });
    // A new opinion starts with none ticked; the choice is written back.
    MultiSelecaoFalsa::escolhidas = {"Dano moral", "", " Horas extras "};
    ASSERT_TRUE(click(ctx->pagina, "btnPalavrasChaves"));
    // Lower case on both sides, so the spelling of the table name does not matter.
    EXPECT_EQ(MultiSelecaoFalsa::tabela.toLower(), "rirod_palavrachave");
    EXPECT_TRUE(MultiSelecaoFalsa::recebidas.isEmpty());
    ASSERT_TRUE(click(ctx->pagina, "btnGravarParecer"));
    // The empty entry is dropped and the spaces around " Horas extras " are trimmed before the
    // list is joined with ", ".
    EXPECT_EQ(scalar("SELECT PalavrasChaves FROM Rirod_Pareceres").toString(), "Dano moral, Horas extras");
    // A stored opinion comes with its keywords ticked.
    MultiSelecaoFalsa::escolhidas = {"Férias"};
    ASSERT_TRUE(click(ctx->pagina, "btnPalavrasChaves"));
    // The stored text is split back into the same two keywords.
    EXPECT_EQ(MultiSelecaoFalsa::recebidas, (QStringList{"Dano moral", "Horas extras"}));
    // The new choice puts the stored opinion in edit by itself; it still has to be saved.
    EXPECT_EQ(aba->qryPareceres().state(), db::DataSetState::Edit);
    EXPECT_EQ(aba->qryPareceres().value("PalavrasChaves").toString(), "Férias");
}

TEST_P(AbaPareceresTest, SpheresOfANewOpinionAreLostOnCancelAndThoseOfAStoredOneReplaced)
{
    abre();
    novoParecer("1");
    escolheEsferas({"Trabalhista"});
    // The button starts over: nothing of the unsaved opinion comes ticked.
    EXPECT_EQ(escolheEsferas({"Cível"}), QStringList());
    EXPECT_EQ(aba->esferasExibidas(), QStringList{"Cível"});
    // Cancelling discards the spheres that were waiting for the opinion's key.
    ASSERT_TRUE(click(ctx->pagina, "btnCancelarParecer"));
    EXPECT_TRUE(aba->esferasTemporarias().isEmpty());

    novoParecer("2");
    ASSERT_TRUE(click(ctx->pagina, "btnGravarParecer"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc"), 0);
    // The inactive sphere is not offered; the stored links come ticked.
    EXPECT_EQ(escolheEsferas({"Cível", "Trabalhista"}), QStringList());
    // The call before this one already stored both links, as the opinion has a key now. This one
    // finds them ticked and leaves just "Trabalhista".
    EXPECT_EQ(escolheEsferas({"Trabalhista"}), (QStringList{"Cível", "Trabalhista"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc WHERE E_Id = :e", {{"e", esfera("Trabalhista")}}), 1);
    // With the filtered count above, this shows that the old links were replaced and not added to.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc"), 1);
    EXPECT_EQ(aba->esferasExibidas(), QStringList{"Trabalhista"});
    ASSERT_TRUE(click(ctx->pagina, "btnLimparEsferas"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc"), 0);
    EXPECT_TRUE(aba->esferasExibidas().isEmpty());

    // Deleting the opinion takes its links along.
    escolheEsferas({"Cível"});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(ctx->pagina, "btnApagarParecer"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pareceres"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerEsferasAssoc"), 0);
}

TEST_P(AbaPareceresTest, ThemeListsCascadeAndARowNeedsItsBranch)
{
    // Creates a theme and, when a parent is given, the link to it, which lives in a table of its
    // own. The types are 1 for a branch, 2 for a group and 3 for an object, as the fields they are
    // put in below show.
    const auto tema = [&](const char* nome, int tipo, QVariant pai = {}, int ativo = 1) {
        const QVariant id = scalar("INSERT INTO Rirod_ParecerTemas (Nome, TipoAssunto, Ativo) VALUES (:n, :t, :a) "
                                   "RETURNING PT_Id",
                                   {{"n", nome}, {"t", tipo}, {"a", ativo}});
        if (!pai.isNull())
            db().exec("INSERT INTO Rirod_ParecerTemasAssoc (PTA_IdPai, PTA_IdFilho) VALUES (:p, :f)", {{"p", pai}, {"f", id}});
        return id;
    };
    const QVariant civil = tema("Civil", 1), penal = tema("Penal", 1);
    const QVariant contratos = tema("Contratos", 2, civil), crimes = tema("Crimes", 2, penal);
    // An inactive child of "Civil": the group list further down must offer "Contratos" alone.
    tema("Inativo", 2, civil, 0);
    const QVariant compra = tema("Compra e venda", 3, contratos);
    abre();
    auto& t = aba->qryTemas();
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnApagarTema"));
    ASSERT_TRUE(click(ctx->pagina, "btnInserirTema"));
    // Saved while still empty: the branch is the one level that has to be filled in.
    ASSERT_TRUE(click(ctx->pagina, "btnGravarTema"));
    EXPECT_EQ(prompts.lastText(), "Informe pelo menos o Ramo do cadastro de Temas para realizar a gravação. Verifique!");
    EXPECT_EQ(t.state(), db::DataSetState::Insert);

    t.setValue("PTA_IdRamo", civil);
    // The group list offers the active children of the branch.
    EXPECT_EQ(find<ui_common::ListaRestrita>(ctx->pagina, "dblGrupo")->textosOferecidos(), QStringList{"Contratos"});
    t.setValue("PTA_IdGrupo", contratos);
    t.setValue("PTA_IdObjeto", compra);
    // Another branch drops the group and, with it, the object.
    t.setValue("PTA_IdRamo", penal);
    // The old group belongs to "Civil", so keeping it under "Penal" would store a pair that the
    // theme tree does not have.
    EXPECT_TRUE(t.value("PTA_IdGrupo").isNull());
    EXPECT_TRUE(t.value("PTA_IdObjeto").isNull());
    EXPECT_EQ(find<ui_common::ListaRestrita>(ctx->pagina, "dblGrupo")->textosOferecidos(), QStringList{"Crimes"});
    t.setValue("PTA_IdGrupo", crimes);
    // Clearing the branch clears its children.
    ASSERT_TRUE(click(ctx->pagina, "btnLimpaTemaRamo"));
    EXPECT_TRUE(t.value("PTA_IdRamo").isNull());
    EXPECT_TRUE(t.value("PTA_IdGrupo").isNull());

    t.setValue("PTA_IdRamo", civil);
    t.setValue("PTA_IdGrupo", contratos);
    // Saved without an object: branch and group are enough.
    ASSERT_TRUE(click(ctx->pagina, "btnGravarTema"));
    // The theme row hangs on the folder's key, not on an opinion; none was created here.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerTemasPastaAssoc WHERE Codigo_Comp = :p AND PTA_IdGrupo = :g",
                    {{"p", kPastaAbapareceres}, {"g", contratos}}),
              1);
    // The record holds keys; the name column is filled in from the theme.
    EXPECT_EQ(t.value("PTA_IdRamo_Nome").toString(), "Civil");
    EXPECT_TRUE(isEnabled(ctx->pagina, "btnApagarTema"));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(AbaPareceresTest);
