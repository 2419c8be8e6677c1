// The logo configuration: the file endings each page takes, the bytes each
// logo is stored in, the removal, a stored image that cannot be read and a
// drop that carries no local file.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "registries/screens/tfrm_configuracaologos.h"
#include "support/screentest.h"

#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

using namespace lavrix;
using registries::TFrm_ConfiguracaoLogos;

namespace {

class LogosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The data module is shared between tests, so it is closed here and record sets opened
        // earlier do not carry over.
        core::datamGer().Fecha();
        ASSERT_TRUE(m_dir.isValid());
    }
    // Writes a small plain image into the test's own directory. Name and format are given
    // separately, as the ending and the bytes are checked separately. EXPECT is used because
    // gtest's fatal assertions need a function that returns void.
    QString imagem(const char* nome, const char* formato)
    {
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        const QString caminho = m_dir.filePath(QString::fromLatin1(nome));
        EXPECT_TRUE(img.save(caminho, formato));
        return caminho;
    }
    QByteArray armazenado(const char* coluna)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; callers pass
        // fixed names. A NULL column comes back as an empty array.
        return scalar(QStringLiteral("SELECT %1 FROM Rirod_Default_").arg(QString::fromLatin1(coluna))).toByteArray();
    }
    QTemporaryDir m_dir;
};

TEST_P(LogosTest, EndingsAndStoredFormats)
{
    auto* w = show(new TFrm_ConfiguracaoLogos);
    prompts.answerFile(imagem("logo.png", "PNG"));
    ASSERT_TRUE(click(w, "btnInsereEntrada"));
    EXPECT_EQ(prompts.lastText(), "Atenção! A imagem de logo deve estar no formato (.jpg). Verifique.");
    // The refused file must not count as a chosen image, so saving stays disabled.
    EXPECT_FALSE(isEnabled(w, "btnGravarEntrada"));

    // The ending is compared in lower case.
    prompts.answerFile(imagem("LOGO.JPG", "JPG"));
    ASSERT_TRUE(click(w, "btnInsereEntrada"));
    ASSERT_TRUE(click(w, "btnGravarEntrada"));
    // FF D8 are the first two bytes of a JPEG, and BM, checked further down, those of a bitmap.
    // Looking at the stored bytes proves the format whatever the file was called.
    EXPECT_TRUE(armazenado("LogoEntrada").startsWith("\xFF\xD8"));

    // The page's constant serves both as the tab index and as the argument that picks a logo.
    w->PageControl1->setCurrentIndex(TFrm_ConfiguracaoLogos::Relatorio);
    prompts.answerFile(imagem("relatorio.bmp", "BMP"));
    ASSERT_TRUE(click(w, "btnInsereRelatorio"));
    ASSERT_TRUE(click(w, "btnGravarRelatorio"));
    EXPECT_TRUE(armazenado("LogoRelatorio").startsWith("BM"));

    // Read back from the database, the report logo is saved as a bitmap again.
    db().exec("UPDATE Rirod_Default_ SET LogoRelatorio = :b", {{"b", armazenado("LogoRelatorio")}});
    auto* outra = show(new TFrm_ConfiguracaoLogos);
    ASSERT_FALSE(outra->imagem(TFrm_ConfiguracaoLogos::Relatorio).isNull());
    // The column is emptied after the second window has loaded its image. What the save writes can
    // then only come from the image held by that window.
    db().exec("UPDATE Rirod_Default_ SET LogoRelatorio = NULL");
    outra->gravarClick(TFrm_ConfiguracaoLogos::Relatorio);
    EXPECT_TRUE(armazenado("LogoRelatorio").startsWith("BM"));
    // The prompts are not cleared in this test, so the single record is the refused PNG: none of
    // the saves showed a message.
    EXPECT_EQ(prompts.records().size(), 1);
}

TEST_P(LogosTest, RemoveThenSaveAndUnreadableImage)
{
    auto* w = show(new TFrm_ConfiguracaoLogos);
    prompts.answerFile(imagem("a.jpg", "JPG"));
    ASSERT_TRUE(click(w, "btnInsereEntrada"));
    ASSERT_TRUE(click(w, "btnGravarEntrada"));
    ASSERT_FALSE(armazenado("LogoEntrada").isEmpty());
    // Removing empties the column at once, without a save.
    ASSERT_TRUE(click(w, "btnRemoverEntrada"));
    EXPECT_TRUE(scalar("SELECT LogoEntrada FROM Rirod_Default_").isNull());
    // Gravar was left enabled by the insertion.
    prompts.answerFile(imagem("b.jpg", "JPG"));
    ASSERT_TRUE(click(w, "btnInsereEntrada"));
    // Removal drops the chosen image but leaves the save button enabled. The click below therefore
    // reaches the handler, which has to notice by itself that there is nothing to store.
    ASSERT_TRUE(click(w, "btnRemoverEntrada"));
    ASSERT_TRUE(click(w, "btnGravarEntrada"));
    EXPECT_EQ(prompts.lastText(), "Atenção, não existe nenhuma imagem de logo escolhida para gravar no banco de dados, "
                                  "favor inserir.");
    EXPECT_TRUE(scalar("SELECT LogoEntrada FROM Rirod_Default_").isNull());

    // The column is filled, but with bytes that are no image, which differs from the empty column
    // above.
    db().exec("UPDATE Rirod_Default_ SET LogoEntrada = :b", {{"b", QByteArray("não é uma imagem")}});
    // Cleared before the window is created, since loading the stored logos on opening is what
    // shows the message.
    prompts.clear();
    auto* outra = show(new TFrm_ConfiguracaoLogos);
    EXPECT_EQ(prompts.texts(),
              QStringList{"Não foi possível carregar a imagem, a imagem salva pode estar com problemas."});
    EXPECT_TRUE(outra->imagem(TFrm_ConfiguracaoLogos::Entrada).isNull());
}

TEST_P(LogosTest, DropTakesTheFirstLocalFile)
{
    auto* w = show(new TFrm_ConfiguracaoLogos);
    QMimeData semArquivo;
    // A web address is a valid URL but no local file, so this drop brings nothing that can be
    // loaded and ends in the message.
    semArquivo.setUrls({QUrl("https://exemplo.com.br/logo.bmp")});
    w->soltaArquivos(TFrm_ConfiguracaoLogos::Relatorio, &semArquivo);
    EXPECT_EQ(prompts.lastText(), "Somente um arquivo de cada vez, para inserir multiplos arquivos use o botão "
                                  "\"Inserir Arquivos\".");
    QMimeData arquivos;
    // The bitmap stands first and is the one used; the second file is passed over.
    arquivos.setUrls({QUrl::fromLocalFile(imagem("um.bmp", "BMP")), QUrl::fromLocalFile(imagem("dois.jpg", "JPG"))});
    w->soltaArquivos(TFrm_ConfiguracaoLogos::Relatorio, &arquivos);
    EXPECT_FALSE(w->imagem(TFrm_ConfiguracaoLogos::Relatorio).isNull());
    EXPECT_TRUE(isEnabled(w, "btnGravarRelatorio"));
    // Still the one message from the first drop: two files at once bring no further complaint.
    EXPECT_EQ(prompts.records().size(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(LogosTest);

} // namespace
