// The case-folder report through the program as apps/lavrix assembles it:
// opened from the menu "&5 Pastas/Processos", and from the folder screen's
// print button on the folder just saved, which it selects alone.
#include "jornada.h"

#include "folders/screen/tform_pastas.h"
#include "reports/screens/trel_proc.h"

#include <QLineEdit>
#include <QPushButton>

namespace lavrix::test {
namespace {

// Opens the folder report by two routes and compares the folders it lists. The menu route must
// show the one folder seeded by SQL; the print button route must show just the folder the test has
// created and saved on the folder screen. In both, a modal handler runs the report's query with
// Abre, copies the codes into a shared list and rejects the window, so the list is cleared between
// the routes.
class FolderReport : public Journey {};

TEST_P(FolderReport, TheMenuAndTheFolderScreenOpenTheReport)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) VALUES ('C1-900', 'C1', '900', 'C1', 'Outra')");

    // From the menu: every folder.
    QStringList vistas;
    modals.on(QStringLiteral("TRel_Proc"), [&](QWidget* m) {
        // The cast is unchecked; it holds because the handler is registered for this class name.
        auto* t = static_cast<reports::TRel_Proc*>(m);
        EXPECT_EQ(t->windowTitle(), QStringLiteral("Relatório Pastas/Processos"));
        t->Abre();
        for (const auto& p : t->pastas()) vistas << p.codigo();
        t->reject();
    });
    runCommand(QStringLiteral("N5PastasProjetos1"));
    EXPECT_EQ(modals.seen(QStringLiteral("TRel_Proc")), 1);
    EXPECT_EQ(vistas, QStringList{"C1-900"});

    // From the folder screen: the folder saved, alone.
    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* w = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "BtInsere"));
    type(w, "edtClientePasta", "C1");
    type(w, "edtSetorPasta", "01");
    type(w, "edtDescricaoPasta", "Ação de despejo");
    ASSERT_TRUE(click(w, "btnNumerar"));
    prompts.clear();
    ASSERT_TRUE(click(w, "btnGravar"));
    // The code is assigned while numbering and saving, so it is read back here; an empty one would
    // make the comparisons below meaningless.
    const QString pasta = w->pastaAtual();
    ASSERT_FALSE(pasta.isEmpty());
    vistas.clear();
    QStringList listPastas;
    modals.on(QStringLiteral("TRel_Proc"), [&](QWidget* m) {
        auto* t = static_cast<reports::TRel_Proc*>(m);
        listPastas = t->Filtro().listPastas;
        t->Abre();
        for (const auto& p : t->pastas()) vistas << p.codigo();
        t->reject();
    });
    ASSERT_TRUE(click(w, "btnImprimir"));
    // The count runs over the whole test: 1 from the menu plus 1 from the print button.
    EXPECT_EQ(modals.seen(QStringLiteral("TRel_Proc")), 2);
    EXPECT_EQ(listPastas, QStringList{pasta});
    // C1-900 is still in the table, so a list with just the new folder shows that the selection
    // took effect.
    EXPECT_EQ(vistas, QStringList{pasta});
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char('|')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(FolderReport);

} // namespace
} // namespace lavrix::test
