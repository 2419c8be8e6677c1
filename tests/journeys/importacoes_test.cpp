// The assembled program's menu opens the import screens of time sheets and
// expenses, and the review reaches the support-desk panel by name.
#include "jornada.h"

#include "ui_common/screenregistry.h"

#include <QDialog>

namespace lavrix::test {
namespace {

// Runs three import commands from the menu within one login and compares the caption of the modal
// screen each one raises, then looks up the review screen's factory by name.
class Imports : public Journey {};

TEST_P(Imports, TheMenuOpensTheTransferAndHandheldImports)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    const struct {
        const char* comando;
        const char* classe;
        const char* titulo;
    } casos[] = {{"ArquivoGeradoPeloSistema1", "TForm_import", "Importação de Fichas tempo"},
                 {"N4ImportarDebite1", "TForm_importDeb", "Importação de Debites"},
                 {"PALMTitrax1", "TForm_RecebTit", "Importar Retorno arquivo CNAB"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        QString titulo;
        // The handler must be registered before runCommand, because it is what closes the dialog.
        // The caption starts empty on each pass, so a command that raises no such dialog fails the
        // comparison below.
        modals.on(QString::fromLatin1(c.classe), [&](QWidget* w) {
            titulo = w->windowTitle();
            static_cast<QDialog*>(w)->reject();
        });
        runCommand(QString::fromLatin1(c.comando));
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
    }
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
    EXPECT_TRUE(ui_common::screenFactory(QStringLiteral("TfrmImportaFTSuporte")));
}

LAVRIX_INSTANTIATE_DB_TEST(Imports);

} // namespace
} // namespace lavrix::test
