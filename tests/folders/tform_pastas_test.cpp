// The case-folder screen around its search: the guard before a search, the
// lists that hang on the current folder, Enter on the search page, the
// corrected values, the per-machine options and the opening on one folder.
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "folders/registerfolders.h"
#include "folders/screen/tform_pastas.h"
#include "folders/search/paginapesquisapastas.h"
#include "pastatest.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "ui_common/pickers/seletoresentrcad.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using folders::TForm_Pastas;

// The dependent list's callbacks write into chamadas through this, so the fixture has to outlive
// the screens that call them. Tests that search more than once clear the list in between, so that
// each check sees the calls of one search.
class TFormPastasTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        // The workstation settings file of this test alone.
        core::log::setTempFolderForTesting(m_pastaLocal.path());
        // The bound name :c fills both Codigo_Comp and Codigo, so a folder is found under the same
        // text in either column. All three start in sector 01.
        for (const char* p : {"F01", "F02", "F03"})
            db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status, StatusPrc) "
                      "VALUES (:c, :c, '1', 'CLI', '01', 'Ativa', 'Ativo')",
                      {{"c", QString::fromLatin1(p)}});
    }

    // A screen with one dependent list that records what it was asked.
    TForm_Pastas* tela()
    {
        auto* t = show(new TForm_Pastas);
        t->inicia();
        // Both callbacks append to the same list, which therefore shows the order of closing and
        // opening as well as their number. The list is registered before any search, so the first
        // search is recorded too.
        t->registraDependente({QStringLiteral("processos"), [this] { chamadas << QStringLiteral("fecha"); },
                               [this](const QString& p) { chamadas << QStringLiteral("abre ") + p; }});
        return t;
    }
    QStringList chamadas;
    // QTemporaryDir deletes its directory when the fixture is destroyed, so no stored option
    // reaches another test.
    QTemporaryDir m_pastaLocal;
};

TEST_P(TFormPastasTest, ProcurarAbreOuFechaOQuePendeDaPasta)
{
    struct Caso {
        const char* exata;
        QStringList chamadas;
        QString quantidade;
    };
    // The dependent list is closed before it is opened on the folder found. F99 was not inserted,
    // so that search closes the list and has nothing to open it on.
    const Caso casos[] = {
        {"F02", {"fecha", "abre F02"}, "1 registro(s)"},
        {"F99", {"fecha"}, "0 registro(s)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exata);
        TForm_Pastas* t = tela();
        // The screen is the parent and deletes the field. The amount is put in before the search
        // so that the search has something to empty, which it does even when no folder is found.
        auto* valor = new QLineEdit(QStringLiteral("1.234,56"), t);
        t->registraValorCorrigido(valor);
        type(t, "edtPastaExata", c.exata);
        ASSERT_TRUE(click(t, "btnProcurar"));
        EXPECT_EQ(chamadas, c.chamadas);
        EXPECT_EQ(find<QLabel>(t, "lblQuantidade")->text(), c.quantidade);
        EXPECT_TRUE(valor->text().isEmpty());
        chamadas.clear();
    }
    // Finding nothing shows in the counter and raises no message.
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TFormPastasTest, ProcurarComAPastaEmEdicaoRecusa)
{
    TForm_Pastas* t = tela();
    type(t, "edtPastaExata", "F01");
    ASSERT_TRUE(click(t, "btnProcurar"));
    t->pastas().edit();
    t->pastas().setValue("Descricao", "em edição");
    // Drops the calls of the first search, so that an empty list below speaks for the refused one.
    chamadas.clear();
    type(t, "edtPastaExata", "F03");
    ASSERT_TRUE(click(t, "btnProcurar"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text,
              "O módulo de pasta está em modo de edição/inclusão, favor salvar ou cancelar antes de realizar o procedimento.");
    EXPECT_TRUE(chamadas.isEmpty());
    // F03 is already typed, but the refusal leaves the current folder, its edit state and the
    // dependent list as they were.
    EXPECT_EQ(t->pastas().value("Codigo_Comp").toString(), "F01");
    EXPECT_TRUE(t->pastas().isEditing());
    t->pastas().cancel();
}

TEST_P(TFormPastasTest, EnterNaPesquisaProcuraSoQuandoPedido)
{
    struct Caso {
        bool parametro;
        QStringList chamadas;
    };
    // The false case has to come first: the parameter is written in the second round, so the first
    // one runs without it. Written before the screen is made, it is in place however early the
    // screen reads it.
    for (const Caso& c : {Caso{false, {}}, Caso{true, {"fecha", "abre F03"}}}) {
        SCOPED_TRACE(c.parametro);
        if (c.parametro) parametro("PesquisaPastaEnter", true);
        TForm_Pastas* t = tela();
        type(t, "edtPastaExata", "F03");
        press(t, "edtPastaExata", Qt::Key_Return);
        EXPECT_EQ(chamadas, c.chamadas);
        chamadas.clear();
    }
}

TEST_P(TFormPastasTest, FecharGravaAsOpcoesDaMaquina)
{
    struct Caso {
        bool grid, ultimas;
        const char *esperadoGrid, *esperadoUltimas;
    };
    // The two options get opposite values, and these are swapped in the second round, so mixed-up
    // keys or a fixed default would show. A ticked box is stored as "-1" and an empty one as "0".
    for (const Caso& c : {Caso{true, false, "-1", "0"}, Caso{false, true, "0", "-1"}}) {
        TForm_Pastas* t = tela();
        find<QCheckBox>(t, "chkGridSimplificado")->setChecked(c.grid);
        find<QCheckBox>(t, "chkExibeUltimas")->setChecked(c.ultimas);
        // Closing is what writes the options, so they are read back right after it.
        t->close();
        EXPECT_EQ(core::LeConfigLocal("ConsultaSimplificadaGrid", "PASTAS"), c.esperadoGrid);
        EXPECT_EQ(core::LeConfigLocal("MostrarUltimasInclusoes", "PASTAS"), c.esperadoUltimas);
        // A new screen starts from what was stored.
        TForm_Pastas* outra = tela();
        EXPECT_EQ(find<QCheckBox>(outra, "chkGridSimplificado")->isChecked(), c.grid);
        EXPECT_EQ(find<QCheckBox>(outra, "chkExibeUltimas")->isChecked(), c.ultimas);
    }
}

TEST_P(TFormPastasTest, OutraTelaAbreUmaPastaPelaPesquisa)
{
    folders::registerFolders();
    QWidget* w = core::requireService<core::FormPastas>().abreext("F02");
    ASSERT_NE(w, nullptr);
    // The static_cast checks nothing at run time and relies on the service building a
    // TForm_Pastas; null was ruled out just before.
    auto* t = show(static_cast<TForm_Pastas*>(w));
    EXPECT_EQ(t->pastas().recordCount(), 1);
    EXPECT_EQ(t->pastas().value("Codigo_Comp").toString(), "F02");
    // The code also stands in the search box, so the user sees which search led to this folder.
    EXPECT_EQ(find<QLineEdit>(t, "edtPastaExata")->text(), "F02");
    ui_common::unregisterScreen("TForm_Pastas");
}

// The sector picker answering a fixed code, recording what it was asked.
class SeletorSetor : public ui_common::Seletores {
public:
    // Operation and argument are joined by a bar, so one string comparison covers both.
    QStringList pedidos;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao + QLatin1Char('|') + p.argumento;
        // Differs from the folder's sector 01, so a changed Setor shows that the answer was taken
        // over.
        return QStringLiteral("02");
    }
};

TEST_P(TFormPastasTest, SetorDeCustoPeloBotaoEDigitado)
{
    // Every operation the sector button asks is one the program's pickers know.
    for (const char* op : {"IniciaSetUnidade", "IniciaSetMerrowUnidade", "IniciaSetAtivosUnidade"})
        EXPECT_TRUE(ui_common::SeletoresEntrcad::conhece(QLatin1String(op))) << op;

    parametro("HabilitaVinculoUnidadeSetor", true);
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz')");
    // The picker is asked by PU_ID and not by the code U1, so the key is read back from the
    // database.
    const QString puId = scalar("SELECT PU_ID FROM Rirod_Unidade WHERE Codigo = 'U1'").toString();
    db().exec("UPDATE Rirod_Pastas SET Unidade = 'U1' WHERE Codigo_Comp = 'F01'");
    // The test keeps its own shared reference, to read the requests after the service has received
    // the picker.
    auto seletor = std::make_shared<SeletorSetor>();
    core::installService<ui_common::Seletores>(seletor);
    TForm_Pastas* t = tela();
    type(t, "edtPastaExata", "F01");
    ASSERT_TRUE(click(t, "btnProcurar"));
    // The tab that holds the sector field.
    auto* abas = find<QTabWidget>(t, "pgcPastas");
    // QTabWidget hides the pages that are not current, so the button's page has to be brought
    // forward before the click.
    for (int i = 0; i < abas->count(); ++i)
        if (abas->widget(i)->isAncestorOf(find<QWidget>(t, "btnSetorPasta"))) abas->setCurrentIndex(i);
    // The button: the picker within the folder's unit (its PU_ID).
    ASSERT_TRUE(click(t, "btnSetorPasta"));
    EXPECT_EQ(seletor->pedidos, QStringList({"IniciaSetUnidade|" + puId}));
    EXPECT_EQ(t->pastas().value("Setor").toString(), "02");
    EXPECT_EQ(t->pastas().value("Setor_ext").toString(), "Antigo");
    // Typed: a registered code is kept with its description ...
    type(t, "edtSetorPasta", "01");
    // Emitting the signal by hand stands for leaving the field, without depending on keyboard
    // focus.
    find<QLineEdit>(t, "edtSetorPasta")->editingFinished();
    EXPECT_EQ(t->pastas().value("Setor").toString(), "01");
    EXPECT_EQ(t->pastas().value("Setor_ext").toString(), "Trabalhista");
    EXPECT_TRUE(prompts.records().isEmpty());
    // ... an unknown one is refused with a word, not cleared in silence.
    type(t, "edtSetorPasta", "99");
    find<QLineEdit>(t, "edtSetorPasta")->editingFinished();
    EXPECT_TRUE(t->pastas().value("Setor").toString().isEmpty());
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Setor não Cadastrado.");
    // The folder is still being edited here, so the edit is dropped before the screen goes.
    t->pastas().cancel();
    // The service outlives this test, so the fixed picker is taken out again.
    core::installService<ui_common::Seletores>(nullptr);
}

LAVRIX_INSTANTIATE_DB_TEST(TFormPastasTest);

} // namespace
} // namespace lavrix::test
