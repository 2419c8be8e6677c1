// The document screen and the tag registry through their controls: owner
// mode on a folder and on a movement, search mode with a number and with the
// owner-kind list, hidden documents, the simplified grid kept across a
// restart, an edit saved through the writer, the commands still to come,
// the show-time rules (the folder screen's folder and movement, the owner
// types' access table, the unit look-ups offering active units while
// dropped down, the description's click and double click) and the
// registry's pick mode.
#include "core/access/access.h"
#include "core/routines/localsettings.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tform_gedmetacad.h"
#include "support/screentest.h"
#include "ui_common/listarestrita.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Record security that hides one document.
class OcultaDocumentoGed : public core::SegurancaRegistro {
public:
    // The id has to be known when the fake is built, so a test creates it after SetUp has inserted
    // the documents.
    explicit OcultaDocumentoGed(int id) : m_id(id) {}
    bool PodeMovimentarPasta(const QString&, bool) override { return true; }
    void LimpaRegistraSemEditar() override {}
    db::SqlCondition RetornaSegurancaSQLGED(const QString&, const QString& alias) override
    {
        // The id is bound to the placeholder, not written into the text. With alias "g" the
        // condition reads "g.ID_doc <> ?", and every other document passes.
        return db::SqlCondition(alias + QStringLiteral(".ID_doc <> ?"), {m_id});
    }
    db::SqlCondition RetornaSegurancaSQLGEDOrigem(const QString& u, const QString&, const QString& alias, int) override
    {
        // Delegating keeps both conditions identical, so a document hidden from one query is
        // hidden from the other. The remaining arguments have no effect here.
        return RetornaSegurancaSQLGED(u, alias);
    }

private:
    int m_id;
};

// Record security that counts the loads of the owner types' access table.
class ContaTiposGed : public core::SegurancaRegistro {
public:
    bool PodeMovimentarPasta(const QString&, bool) override { return true; }
    void LimpaRegistraSemEditar() override {}
    // Only counts, reading no table, so a test can tell one load from none or from several.
    void IniciaListaTipoGED() override { ++cargas; }
    int cargas = 0;
};

// An open folder screen on a folder and one of its movements.
class PastaAbertaGed : public core::FormPastas {
public:
    // Null until a test sets tela, which is how this fake says that no folder screen is open.
    QWidget* telaAberta() const override { return tela; }
    QWidget* inicia() override { return tela; }
    QWidget* abreext(const QString&) override { return tela; }
    void PesquisaPastas() override {}
    // Answers P-1 even while tela is null. An empty PastaChamadora on the screen therefore cannot
    // come from this answer; it has to come from finding no open screen.
    QString pastaAtual() const override { return QStringLiteral("P-1"); }
    int movimentacaoAtual() const override { return 9; }
    void AjustaAoPainel() override {}
    void AbreContasCliente() override {}
    bool gravaLitisconsorcio(const QVariant&, const QVariant&) override { return false; }
    // Borrowed: the fake never deletes the widget, and the test that sets it keeps ownership.
    QWidget* tela = nullptr;
};

// Gives each test three documents: one on folder P-1 itself, one on its movement 9, and one owned
// by Agenda 15 but linked to P-1 as well. The tests compare the screens' rows with the ids kept
// here. Session, access check, services and cached parameters are shared by the whole process, so
// what SetUp or a test changes there is undone in TearDown.
class TelaGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp leaves only that function, so it is
        // checked again here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ana");
        // Grants every right, so no test fails for lack of access and hidden documents depend on
        // the installed record security alone.
        core::setAccessCheck([](const QString&, bool) { return true; });
        pasta = doc(QStringLiteral("Pastas"), QStringLiteral("P-1"), 0, QStringLiteral("Procuração"), QStringLiteral("GED000000001_V1.pdf"));
        movimento = doc(QStringLiteral("Pastas"), QStringLiteral("P-1"), 9, QStringLiteral("Sentença"), {});
        agenda = doc(QStringLiteral("Agenda"), QStringLiteral("15"), 0, QStringLiteral("Contestação"), {});
        // The deadline's document shown under the folder too.
        db().exec(QStringLiteral("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES ('Pastas', 'P-1', 0, :d)"),
                  {{"d", agenda}});
    }
    // GoogleTest calls this even when SetUp skipped or failed, so each step has to work with
    // nothing installed. The services go first and the base class last, the reverse of SetUp.
    void TearDown() override
    {
        core::installService<core::SegurancaRegistro>(nullptr);
        core::installService<core::FormPastas>(nullptr);
        core::datamGer().parametros() = core::ParameterCache();
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Inserts through the application's own routine and returns the new ID_doc. An idOr of 0 puts
    // the document on the owner itself; another value names a movement.
    int doc(const QString& t, const QString& c, int idOr, const QString& descricao, const QString& nick)
    {
        DocumentoGed d;
        d.tabelaOr = t;
        d.codigoOr = c;
        d.idOr = idOr;
        d.descricao = descricao;
        d.arqNick = nick;
        d.responsavel = QStringLiteral("ana");
        // The movement number doubles as the minute: 0 gives 08:00 and 9 gives 08:09, which gives
        // the date order something to sort. It must stay within 0 to 59, or the QTime is invalid.
        d.data = QDateTime(QDate(2026, 2, 1), QTime(8, idOr));
        return InsereDocumentoGed(db(), d, {});
    }
    // Sorted, so the comparisons ignore the grid's order. Expected lists are written in insertion
    // order, which relies on later documents getting higher ids. No rows give an empty list.
    static QList<int> ids(TFrm_gedmain* w)
    {
        QList<int> l;
        for (int r = 0; r < w->qryPadrao->recordCount(); ++r) l << w->qryPadrao->valueAt(r, QStringLiteral("ID_doc")).toInt();
        std::sort(l.begin(), l.end());
        return l;
    }
    // Zero until SetUp stores the inserted ids.
    int pasta = 0, movimento = 0, agenda = 0;
};

TEST_P(TelaGedTest, OwnerModeOnAFolderAndOnAMovement)
{
    auto* w = show(new TFrm_gedmain);
    // With neither link nor movement given, the folder brings everything under it: its own
    // document, the movement's and the linked one.
    w->IniciaExt(QStringLiteral("Pastas"), QStringLiteral("P-1"), 0, 0);
    EXPECT_EQ(ids(w), (QList<int>{pasta, movimento, agenda}));
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblContagem"))->text(), QStringLiteral("3"));
    EXPECT_EQ(w->CodigoVinculos, QStringLiteral("P-1"));
    // The fourth argument narrows the list to movement 9, leaving out the folder's own document
    // and the one linked with 0.
    w->IniciaExt(QStringLiteral("Pastas"), QStringLiteral("P-1"), 0, 9);
    EXPECT_EQ(ids(w), QList<int>{movimento});
    // The table filter picks the link to the folder that SetUp added by hand, not one to the
    // document's Agenda owner.
    const int ligacao = db().scalar(QStringLiteral("SELECT ID_lig FROM Rirod_GEDlig WHERE Id_id_doc = :d AND Id_tabela_or = 'Pastas'"),
                                    {{"d", agenda}})
                            .toInt();
    // The third argument is a link id, not a document id, and narrows the folder to that link's
    // single document.
    w->IniciaExt(QStringLiteral("Pastas"), QStringLiteral("P-1"), ligacao, 0);
    EXPECT_EQ(ids(w), QList<int>{agenda});
}

TEST_P(TelaGedTest, SearchWithANumberFillsAndLocksTheField)
{
    auto* w = show(new TFrm_gedmain);
    // No search button is pressed: a number passed in is searched at once.
    w->Busca(QStringLiteral("GED000000001_V1.pdf"));
    auto* numero = find<QLineEdit>(w, QStringLiteral("edtNumero"));
    EXPECT_EQ(numero->text(), QStringLiteral("GED000000001_V1.pdf"));
    EXPECT_FALSE(numero->isEnabled());
    EXPECT_EQ(ids(w), QList<int>{pasta});
    EXPECT_FALSE(find<QWidget>(w, QStringLiteral("pnlTiposDono"))->isVisible());
}

TEST_P(TelaGedTest, HiddenDocumentsStayOutOfBothModesAndTheKindList)
{
    // The hidden document is the only one owned by Agenda, so that kind must vanish from the list
    // too, leaving Pastas alone.
    core::installService<core::SegurancaRegistro>(std::make_shared<OcultaDocumentoGed>(agenda));
    auto* w = show(new TFrm_gedmain);
    w->Busca(QString());
    EXPECT_EQ(w->tiposDonoListados(), QStringList{QStringLiteral("Pastas")});
    EXPECT_TRUE(find<QWidget>(w, QStringLiteral("pnlTiposDono"))->isVisible());
    EXPECT_TRUE(click(w, QStringLiteral("btnProcura")));
    EXPECT_EQ(ids(w), (QList<int>{pasta, movimento}));
    // The same screen now switches to owner mode. The link to P-1 must not bring the hidden
    // document back.
    w->IniciaExt(QStringLiteral("Pastas"), QStringLiteral("P-1"), 0, 0);
    EXPECT_EQ(ids(w), (QList<int>{pasta, movimento}));
}

TEST_P(TelaGedTest, SimplifiedGridAndOrderKeptOnThisMachine)
{
    {
        auto* w = show(new TFrm_gedmain);
        w->Busca(QString());
        find<QCheckBox>(w, QStringLiteral("chkGridSimplificado"))->setChecked(true);
        find<QComboBox>(w, QStringLiteral("cbOrdem"))->setCurrentIndex(0);
        EXPECT_TRUE(click(w, QStringLiteral("btnProcura")));
        // The ticked box is stored as "-1" and the cleared one as "0". GED is the second argument
        // here and the first in the next read; swapping them would ask for a different setting.
        EXPECT_EQ(core::LeConfigLocal(QStringLiteral("ConsultaSimplificadaGrid"), QStringLiteral("GED")), QStringLiteral("-1"));
        EXPECT_EQ(core::LeConfigLocal(QStringLiteral("GED"), QStringLiteral("OrdemData")), QStringLiteral("0"));
        // Ascending: the folder's own document (08:00) first.
        EXPECT_EQ(w->qryPadrao->valueAt(0, QStringLiteral("ID_doc")).toInt(), pasta);
    }
    // A second screen stands in for the restart: it can know the choices only from the stored
    // settings.
    auto* outra = show(new TFrm_gedmain);
    EXPECT_TRUE(find<QCheckBox>(outra, QStringLiteral("chkGridSimplificado"))->isChecked());
    EXPECT_EQ(find<QComboBox>(outra, QStringLiteral("cbOrdem"))->currentIndex(), 0);
    // Sends the opposite values down the same path, so the setting must really change from "-1" to
    // "0". This also matters afterwards, as this class's TearDown does not reset local settings.
    find<QCheckBox>(outra, QStringLiteral("chkGridSimplificado"))->setChecked(false);
    find<QComboBox>(outra, QStringLiteral("cbOrdem"))->setCurrentIndex(1);
    outra->Busca(QString());
    EXPECT_TRUE(click(outra, QStringLiteral("btnProcura")));
    EXPECT_EQ(core::LeConfigLocal(QStringLiteral("ConsultaSimplificadaGrid"), QStringLiteral("GED")), QStringLiteral("0"));
}

TEST_P(TelaGedTest, AnEditIsSavedThroughTheWriter)
{
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt(QStringLiteral("Pastas"), QStringLiteral("P-1"), 0, 0);
    // Fatal on failure, because the edits below would otherwise change whichever document happened
    // to be current.
    ASSERT_TRUE(w->qryPadrao->locate(QStringLiteral("ID_doc"), pasta));
    EXPECT_TRUE(click(w, QStringLiteral("btnEditar")));
    type(w, QStringLiteral("edtDescricao"), QStringLiteral("Procuração ad judicia"));
    EXPECT_TRUE(click(w, QStringLiteral("btnGravar")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Descricao FROM Rirod_Ged_Main WHERE ID_doc = :d"), {{"d", pasta}}).toString(),
              QStringLiteral("Procuração ad judicia"));
    // Still one link: saving an edit must not add a second one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d"), {{"d", pasta}}).toInt(), 1);
    // The saved document has to stay current, since the next edit starts without locating it
    // again.
    EXPECT_EQ(w->qryPadrao->value(QStringLiteral("ID_doc")).toInt(), pasta);
    // Pages: one without the other is refused.
    EXPECT_TRUE(click(w, QStringLiteral("btnEditar")));
    type(w, QStringLiteral("edtPagIni"), QStringLiteral("3"));
    // The click's result is left unchecked. The refusal shows in the record still being edited and
    // in PagIni still null in the database.
    click(w, QStringLiteral("btnGravar"));
    EXPECT_TRUE(w->qryPadrao->isEditing());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT PagIni FROM Rirod_Ged_Main WHERE ID_doc = :d"), {{"d", pasta}}).isNull());
}

TEST_P(TelaGedTest, DeletingAsksBeforeAnythingGoes)
{
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt(QStringLiteral("Pastas"), QStringLiteral("P-1"), 0, 0);
    // Cleared so that texts() holds just the deletion's question. The answer is set before the
    // click because the question comes up during it.
    prompts.clear();
    prompts.answer(ui::Answer::No);
    EXPECT_TRUE(click(w, QStringLiteral("btnApagar")));
    EXPECT_EQ(prompts.texts(), QStringList(1, QStringLiteral("Confirma a exclusão?")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main")).toInt(), 3);
}

TEST_P(TelaGedTest, TagRegistryPickModeAnswersTheIdOrZero)
{
    const int id = scalar(QStringLiteral("INSERT INTO Rirod_ged_MetaCod (MDC_Categoria, MDC_Descricao) VALUES ('Tipo', 'Contrato') "
                                         "RETURNING MDC_ID"))
                       .toInt();
    auto* w = show(new TForm_GedMetaCad);
    w->preparaModo(2);
    // isVisibleTo asks whether the button would show along with its window, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(find<QWidget>(w, QStringLiteral("btnGravar"))->isVisibleTo(w));
    EXPECT_FALSE(find<QWidget>(w, QStringLiteral("pnlRegistro"))->isVisibleTo(w));
    EXPECT_EQ(w->resultado(), 0);
    EXPECT_TRUE(click(w, QStringLiteral("btnOk")));
    EXPECT_EQ(w->resultado(), id);
    auto* outra = show(new TForm_GedMetaCad);
    outra->preparaModo(2);
    // Leaving without OK must answer 0 even though a tag exists to be picked.
    outra->reject();
    EXPECT_EQ(outra->resultado(), 0);
}

TEST_P(TelaGedTest, TagRegistryNewGroupAppearsAndLeavesWithItsLastTag)
{
    auto* w = show(new TForm_GedMetaCad);
    w->preparaModo(1);
    EXPECT_TRUE(click(w, QStringLiteral("btnInserir")));
    // Set ahead of the click on the new group button, which asks for confirmation.
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, QStringLiteral("btnNovoGrupo")));
    type(w, QStringLiteral("edtCategoria"), QStringLiteral("Fase"));
    type(w, QStringLiteral("edtDescricao"), QStringLiteral("Inicial"));
    EXPECT_TRUE(click(w, QStringLiteral("btnGravar")));
    auto* grupos = find<QTableWidget>(w, QStringLiteral("grdGrupos"));
    ASSERT_EQ(grupos->rowCount(), 1);
    // The new group must also become the current row, as the next insertion types a description
    // only and relies on the group already chosen.
    EXPECT_EQ(grupos->item(grupos->currentRow(), 0)->text(), QStringLiteral("Fase"));
    EXPECT_EQ(w->estado(), TForm_GedMetaCad::Estado::Navegando);
    // The same tag again in the group is refused and stays in edit.
    EXPECT_TRUE(click(w, QStringLiteral("btnInserir")));
    type(w, QStringLiteral("edtDescricao"), QStringLiteral("Inicial"));
    click(w, QStringLiteral("btnGravar"));
    EXPECT_EQ(w->estado(), TForm_GedMetaCad::Estado::Inserindo);
    // The refused insertion is still open, so it is cancelled before the deletion below.
    EXPECT_TRUE(click(w, QStringLiteral("btnCancela")));
    // A document's use goes with the tag, and so does the empty group.
    const int meta = scalar(QStringLiteral("SELECT MDC_ID FROM Rirod_ged_MetaCod")).toInt();
    db().exec(QStringLiteral("INSERT INTO Rirod_ged_Meta (MD_IDDOC, MD_IDMETA) VALUES (:d, :m)"), {{"d", pasta}, {"m", meta}});
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, QStringLiteral("btnApagar")));
    EXPECT_EQ(grupos->rowCount(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ged_Meta")).toInt(), 0);
}

TEST_P(TelaGedTest, ShowTakesTheOpenFolderAndLoadsTheOwnerTypesUnderControl)
{
    auto pastas = std::make_shared<PastaAbertaGed>();
    // Both services are installed before the first show, because the screen consults them while
    // showing.
    core::installService<core::FormPastas>(pastas);
    auto tipos = std::make_shared<ContaTiposGed>();
    core::installService<core::SegurancaRegistro>(tipos);
    // No folder screen open, no control: nothing taken, nothing loaded.
    auto* w = show(new TFrm_gedmain);
    EXPECT_TRUE(w->PastaChamadora.isEmpty());
    EXPECT_EQ(w->MovimentoChamador, 0);
    EXPECT_EQ(tipos->cargas, 0);
    w->close();
    // Never shown itself: a non-null pointer is enough for the fake to report an open folder
    // screen.
    QWidget aberta;
    pastas->tela = &aberta;
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaControleSegurancaGED', 'V')");
    // Emptied after the insert, since the first screen may already have cached the parameter
    // without this row.
    core::datamGer().parametros() = core::ParameterCache();
    // A new screen, because these rules run at show time. One load is expected in total, the first
    // screen having made none.
    auto* v = show(new TFrm_gedmain);
    EXPECT_EQ(v->PastaChamadora, QStringLiteral("P-1"));
    EXPECT_EQ(v->MovimentoChamador, 9);
    EXPECT_EQ(tipos->cargas, 1);
}

TEST_P(TelaGedTest, UnitLookUpsOfferActiveUnitsWhileDroppedDown)
{
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('01', 'Matriz', 0), ('02', 'Filial antiga', 1)");
    auto* w = show(new TFrm_gedmain);
    for (const char* nome : {"cbUnidade", "cbUnidadeDoc"}) {
        // The offered keys exist only on ListaRestrita, so the cast also checks that the screen
        // uses that type for both boxes.
        auto* lista = dynamic_cast<ui_common::ListaRestrita*>(find<QComboBox>(w, QString::fromLatin1(nome)));
        ASSERT_TRUE(lista) << nome;
        EXPECT_EQ(lista->count(), 3) << nome; // the blank entry and both units
        EXPECT_EQ(lista->chavesOferecidas(), (QStringList{QString(), QStringLiteral("01")})) << nome;
    }
}

TEST_P(TelaGedTest, DescriptionClickSelectsAllDoubleClickGoesToTheEnd)
{
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt(QStringLiteral("Pastas"), QStringLiteral("P-1"), 0, 0);
    auto* descricao = find<QLineEdit>(w, QStringLiteral("edtDescricao"));
    // With empty text both the selection and the cursor checks would pass without proving
    // anything.
    ASSERT_FALSE(descricao->text().isEmpty());
    QTest::mouseClick(descricao, Qt::LeftButton, {}, QPoint(4, descricao->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(descricao->selectedText(), descricao->text());
    // A plain QLineEdit selects the word under a double click, so an empty selection shows the
    // screen's own handling at work.
    QTest::mouseDClick(descricao, Qt::LeftButton, {}, QPoint(4, descricao->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_FALSE(descricao->hasSelectedText());
    EXPECT_EQ(descricao->cursorPosition(), descricao->text().size());
}

// TEST_P bodies run only once instantiated, so this line is what puts all the tests above into the
// run.
LAVRIX_INSTANTIATE_DB_TEST(TelaGedTest);

} // namespace
