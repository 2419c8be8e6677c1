// NFS-e issued outside the program through the program as apps/lavrix
// assembles it: the invoices menu's "Importador de NFSe (XML)" opens the
// import window, a city hall's XML file chosen in its folder becomes an
// invoice of the register with its stored document, and the summary opens;
// a São Paulo text export goes the same way through "Importar TXT da NFS-e
// de SP", converted into a document next to it first.
#include "jornada.h"

#include "../expenses/conversaotxtnfsespfixture.h"
#include "../expenses/importacaonfsefixture.h"
#include "core/files/registrotransferencia.h"
#include "expenses/screens/tfrm_nfse_importar.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/shellopen.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>

namespace lavrix::test {
namespace {

// Takes invoice 101 of one client into the register by two routes, an XML file and a text export.
// Each case seeds the city, unit, activity and client rows first, writes its input into a
// temporary folder, logs in and then runs the menu command. The import window is modal, so its
// handler is registered beforehand and does all the work while the command is still running. The
// results are then read from the prompts and the tables.
class NFSeImport : public Journey {};

TEST_P(NFSeImport, TheMenuItemImportsACityHallFileIntoTheRegister)
{
    db().exec("INSERT INTO Rirod_Municipio_ibge (codigo, nome, nfse_integrada) VALUES ('3106200', 'Belo Horizonte', 1)");
    // The unit points at the city above through codigo_municipio, so the two codes have to be
    // equal.
    db().exec("INSERT INTO Rirod_Unidade (Codigo, CNPJ, inscricaom, codigo_municipio) "
              "VALUES ('U1', '12345678000190', '0123', '3106200')");
    db().exec("INSERT INTO rirod_cnae (Codigo_CNAE, Descricao) VALUES ('6911701', 'Advocacia')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('98765432000155', 'Cliente Um', 'Cliente Um Ltda', 'Ativo', 'C')");
    QTemporaryDir xmls;
    {
        // The enclosing block ends the life of the file object, which flushes and closes it before
        // the window lists the folder.
        QFile f(xmls.filePath(QStringLiteral("prefeitura.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("<ListaNfse>" + XmlNFSeTeste(NFSeTeste{}) + "</ListaNfse>").toUtf8());
    }
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& c) {
        abertos << c;
        return true;
    });
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QAction* item = program.menu->action(QStringLiteral("ImportarNFSe1"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    // Messages from the login are dropped, so the comparison with the complete list of prompts
    // covers the import alone.
    prompts.clear();

    // Capturing by reference works here because the handler runs inside runCommand, while the
    // locals are still alive.
    modals.on(QStringLiteral("TFrm_NFSe_Importar"), [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Importador de NFSe"));
        auto* tela = static_cast<expenses::TFrm_NFSe_Importar*>(w);
        tela->mostraDiretorio(xmls.path());
        auto* lista = find<QListWidget>(w, "FileListBox1");
        // Exactly one file must be listed before item(0) is dereferenced, since item returns null
        // when the row is absent.
        ASSERT_EQ(lista->count(), 1);
        lista->item(0)->setSelected(true);
        click(w, "btnImportarXML");
        // The window is dismissed only if the import has left it open; runCommand cannot return
        // before it closes.
        if (w->isVisible()) static_cast<QDialog*>(w)->reject();
    });
    runCommand(QStringLiteral("ImportarNFSe1"));
    ui_common::setAbreArquivoHook(nullptr);
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_NFSe_Importar")), 1);
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8("Importação realizada com sucesso !")});
    // Trimming keeps the comparison independent of padding that a fixed-width column may add.
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_NotaF WHERE Numero_NFSE = '101'").toString().trimmed(), "98765432000155");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE numero_nfse = '101'").toInt(), 1);
    ASSERT_EQ(abertos.size(), 1);
    // Only the end of the path is compared, because the folder of the summary is not fixed by the
    // test.
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("ResumoImportNFSe.txt")));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

TEST_P(NFSeImport, TheSaoPauloTextExportIsConvertedAndImported)
{
    db().exec("INSERT INTO Rirod_Municipio_ibge (codigo, nome, nfse_integrada) VALUES ('3106200', 'Belo Horizonte', 1)");
    // The unit also carries its service settings in this case, and its activity code matches the
    // row added to rirod_cnae below.
    db().exec("INSERT INTO Rirod_Unidade (Codigo, CNPJ, inscricaom, codigo_municipio, nfse_natureza_operacao, "
              "nfse_tipo_servico, nfse_tributacao, nfse_codigo_cnae) "
              "VALUES ('U1', '12345678000190', '12345678', '3106200', 1, '1714', '171400', '6911701')");
    db().exec("INSERT INTO rirod_cnae (Codigo_CNAE, Descricao) VALUES ('6911701', 'Advocacia')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('98765432000155', 'Cliente Um', 'Cliente Um Ltda', 'Ativo', 'C')");
    QTemporaryDir pasta;
    {
        QFile f(pasta.filePath(QStringLiteral("NFSe_SP.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text is written as Windows-1252 bytes, not UTF-8, the encoding in which the
        // fixture's export is meant to be read.
        f.write(core::ParaWindows1252(ArquivoTXTSP({LinhaTXTSP(RegistroTXTSP{})})));
    }
    ui_common::setAbreArquivoHook([](const QString&) { return true; });
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    prompts.clear();

    QStringList selecionados;
    modals.on(QStringLiteral("TFrm_NFSe_Importar"), [&](QWidget* w) {
        static_cast<expenses::TFrm_NFSe_Importar*>(w)->mostraDiretorio(pasta.path());
        auto* lista = find<QListWidget>(w, "FileListBox1");
        ASSERT_EQ(lista->count(), 1);
        lista->item(0)->setSelected(true);
        // The box has to be ticked before the import starts, because it sends the selected file
        // through the conversion.
        find<QCheckBox>(w, "chkImportarTXTSP")->setChecked(true);
        click(w, "btnImportarXML");
        // The selection is read while the window is still alive. By now it should have moved from
        // the text file to the converted one.
        for (QListWidgetItem* i : lista->selectedItems()) selecionados << i->text();
        if (w->isVisible()) static_cast<QDialog*>(w)->reject();
    });
    runCommand(QStringLiteral("ImportarNFSe1"));
    ui_common::setAbreArquivoHook(nullptr);
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8("Importação realizada com sucesso !")});
    const QStringList escritos = QDir(pasta.path()).entryList({QStringLiteral("XML_*.XML")}, QDir::Files);
    ASSERT_EQ(escritos.size(), 1);
    // Equal lists mean that the window selected exactly the document it wrote, under the same
    // name.
    EXPECT_EQ(selecionados, escritos);
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_NotaF WHERE Numero_NFSE = '101'").toString().trimmed(), "98765432000155");
    // The receipt number and the date below come out of the text record, so they show that its
    // fields survived the conversion.
    EXPECT_EQ(scalar("SELECT rps_NumRPS FROM Rirod_NotaF WHERE Numero_NFSE = '101'").toString().trimmed(), "12345");
    EXPECT_EQ(scalar("SELECT Data FROM Rirod_NotaF WHERE Numero_NFSE = '101'").toDateTime().date(), QDate(2026, 12, 10));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE numero_nfse = '101'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// Runs both cases once for each database parameter.
LAVRIX_INSTANTIATE_DB_TEST(NFSeImport);

} // namespace
} // namespace lavrix::test
