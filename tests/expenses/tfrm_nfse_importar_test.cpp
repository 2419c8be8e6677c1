// The NFS-e import window driven through its controls on both engines: the
// folder's files selected, the summary written and opened, the folder
// remembered and the window closed; the drop list; a stopped run.
#include "platform/ui/progressocancelavel.h"
#include "core/routines/localsettings.h"
#include "expenses/rules/importacaonfse.h"
#include "expenses/screens/tfrm_nfse_importar.h"
#include "importacaonfsefixture.h"
#include "ui_common/shellopen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

using namespace lavrix;
using namespace lavrix::expenses;

namespace lavrix::test {
namespace {

class TelaImportacaoNFSe : public ImportacaoNFSeTest {
protected:
    void SetUp() override
    {
        ImportacaoNFSeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ui_common::setAbreArquivoHook([this](const QString& c) {
            abertos << c;
            QFile f(c);
            if (f.open(QIODevice::ReadOnly)) resumo = QString::fromUtf8(f.readAll());
            return true;
        });
        m_lembrada = core::LeConfigLocal("DiretorioImpNFSEXML", "Path");
    }
    void TearDown() override
    {
        ui_common::setAbreArquivoHook(nullptr);
        core::GravaConfigLocal("DiretorioImpNFSEXML", "Path", m_lembrada);
        ImportacaoNFSeTest::TearDown();
    }
    TFrm_NFSe_Importar* abre()
    {
        auto* w = show(new TFrm_NFSe_Importar);
        w->mostraDiretorio(pasta.path());
        return w;
    }
    void seleciona(TFrm_NFSe_Importar* w, const QStringList& nomes)
    {
        auto* lista = find<QListWidget>(w, "FileListBox1");
        for (int i = 0; i < lista->count(); ++i) lista->item(i)->setSelected(nomes.contains(lista->item(i)->text()));
    }
    QStringList abertos;
    QString resumo;

private:
    QString m_lembrada;
};

TEST_P(TelaImportacaoNFSe, ArquivosSelecionadosDaPastaImportamEFechamAJanela)
{
    NFSeTeste a;
    NFSeTeste b;
    b.numero = "102";
    NFSeTeste c;
    c.numero = "103";
    arquivo("a.xml", {a});
    arquivo("b.XML", {b});
    arquivo("c.xml", {c});
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Importador de NFSe"));
    EXPECT_EQ(find<QListWidget>(w, "FileListBox1")->count(), 3);
    seleciona(w, {"a.xml", "c.xml"});
    ASSERT_TRUE(click(w, "btnImportarXML"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Importação realizada com sucesso !"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaF").toInt(), 2);
    ASSERT_EQ(abertos, QStringList{ArquivoResumoImportacaoNFSe()});
    EXPECT_TRUE(resumo.contains("|a.xml                         |101 "));
    EXPECT_TRUE(resumo.contains("|c.xml                         |103 "));
    EXPECT_FALSE(resumo.contains("b.XML"));
    EXPECT_EQ(core::LeConfigLocal("DiretorioImpNFSEXML", "Path"), pasta.path());
    EXPECT_FALSE(w->isVisible());
}

// The run shows its progress box; its Cancel stores nothing, writes no
// summary and keeps the window open.
TEST_P(TelaImportacaoNFSe, OCancelarDaCaixaDeProgressoNadaGrava)
{
    NFSeTeste a;
    NFSeTeste b;
    b.numero = "102";
    arquivo("a.xml", {a, b});
    auto* w = abre();
    seleciona(w, {"a.xml"});
    // The box shows from the first step here (a quick run never shows it).
    const int atraso = ui::ProgressoCancelavel::atrasoMs;
    ui::ProgressoCancelavel::atrasoMs = 0;
    bool viuCaixa = false;
    QTimer::singleShot(0, w, [&] {
        auto* caixa = w->findChild<QWidget*>("dlgProgresso");
        if (!caixa) return;
        viuCaixa = caixa->findChild<QProgressBar*>("barraProgresso") != nullptr;
        if (auto* cancelar = caixa->findChild<QPushButton*>("btnCancelarProgresso")) cancelar->click();
    });
    ASSERT_TRUE(click(w, "btnImportarXML"));
    ui::ProgressoCancelavel::atrasoMs = atraso;
    EXPECT_TRUE(viuCaixa);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Importação cancelada. Nenhum documento foi importado."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaF").toInt(), 0);
    EXPECT_EQ(texto("SELECT UltimaNotaFiscal FROM Rirod_Default_"), "41");
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(isEnabled(w, "btnImportarXML"));
}

TEST_P(TelaImportacaoNFSe, SemSelecaoAvisaEAParadaMantemAJanelaAberta)
{
    NFSeTeste sem;
    sem.cnae = "";
    arquivo("sem.xml", {sem});
    auto* w = abre();
    ASSERT_TRUE(click(w, "btnImportarXML"));
    EXPECT_EQ(prompts.lastText(), "Nenhum arquivo XML selecionado !");
    find<QCheckBox>(w, "chkSelecionarTodos")->click();
    ASSERT_TRUE(click(w, "btnImportarXML"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Cadastro do CNAE ( 171400) não encontrado no sistema !"));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(isEnabled(w, "btnImportarXML"));
}

TEST_P(TelaImportacaoNFSe, AListaDeArrasteAceitaSoXmlENaoMoveOsArquivos)
{
    const QString x = arquivo("solto.Xml", {NFSeTeste{}});
    const QString t = pasta.filePath("outro.txt");
    QFile(t).open(QIODevice::WriteOnly);
    auto* w = abre();
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    auto* lista = find<ListaArquivosNFSe>(w, "lvArquivos");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(x), QUrl::fromLocalFile(t)});
    QDragEnterEvent entra(QPoint(5, 5), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(lista->viewport(), &entra);
    EXPECT_TRUE(entra.isAccepted());
    QDropEvent solta(QPointF(5, 5), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(lista->viewport(), &solta);
    EXPECT_EQ(lista->arquivos(), QStringList{x});
    EXPECT_EQ(solta.dropAction(), Qt::CopyAction);
    core::GravaConfigLocal("DiretorioImpNFSEXML", "Path", "/nao/lembrar");
    ASSERT_TRUE(click(w, "btnImportarXMLExplorer"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaF").toInt(), 1);
    EXPECT_TRUE(QFile::exists(x));
    EXPECT_EQ(core::LeConfigLocal("DiretorioImpNFSEXML", "Path"), "/nao/lembrar");
}

LAVRIX_INSTANTIATE_DB_TEST(TelaImportacaoNFSe);

} // namespace
} // namespace lavrix::test
