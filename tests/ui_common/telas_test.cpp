#include "platform/dataset/fieldlink.h"
#include "shell/onmodal.h"
#include "support/scriptedprompts.h"
#include "ui_common/janelastexto.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/shellopen.h"
#include "ui_common/telas.h"
#include "platform/text/texthelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;
using lavrix::test::OnModal;

namespace {
using ::lavrix::text::s;

class AbreComShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return true;
        });
    }
    void TearDown() override { setAbreArquivoHook(nullptr); }
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(dir.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
        return f.fileName();
    }

    QTemporaryDir dir;
    QStringList abertos;
    test::ScriptedPrompts prompts;
};
} // namespace

TEST_F(AbreComShellTest, DocumentsOpenAndProgramsAreRefused)
{
    const QString pdf = arquivo("peticao.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n");
    AbreComShell(pdf);
    EXPECT_EQ(abertos, QStringList({pdf}));
    EXPECT_TRUE(prompts.records().isEmpty());

    const QString recusado = s("Somente Windows 95: o sistema operacional negou o acesso ao arquivo especificado.");
    const QString script = arquivo("relatorio", "#!/bin/sh\nrm -rf \"$HOME\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString desktop = arquivo("contrato.pdf.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n");
    const QString disfarcado = dir.filePath("planilha.xlsx");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), disfarcado));
    for (const QString& p : {QCoreApplication::applicationFilePath(), script, desktop, disfarcado}) {
        prompts.clear();
        AbreComShell(p);
        EXPECT_EQ(prompts.texts(), QStringList({recusado})) << p.toStdString();
    }
    EXPECT_EQ(abertos.size(), 1);
}

TEST_F(AbreComShellTest, MissingFilesAndFoldersAreTold)
{
    AbreComShell(dir.filePath("nao-existe.pdf"));
    AbreComShell(dir.filePath("sem-pasta/nao-existe.pdf"));
    EXPECT_EQ(prompts.texts(), QStringList({s("O arquivo especificado não foi encontrado."),
                                            s("O caminho especificado não foi encontrado.")}));
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(AbreComShellTest, AddressesOfTheWebAndMailOnly)
{
    AbreComShell("https://www.tjsp.jus.br/consulta?processo=1");
    AbreComShell("mailto:cliente@example.com");
    EXPECT_EQ(abertos, QStringList({"https://www.tjsp.jus.br/consulta?processo=1", "mailto:cliente@example.com"}));
    AbreComShell("javascript:alert(1)");
    AbreComShell("smb://servidor/pasta/x.exe");
    EXPECT_EQ(abertos.size(), 2);
    EXPECT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(abreComProgramaPadrao("ftp://servidor/arquivo"), ResultadoAbertura::Recusado);

    setAbreArquivoHook([](const QString&) { return false; });
    AbreComShell(arquivo("ata.odt", "texto"));
    EXPECT_EQ(prompts.lastText(), s("Não há aplicação associada com a extenção do nome de arquivo."));
}

TEST(JanelasTexto, EditaTextoGivesTheEditOnlyWhenConfirmed)
{
    OnModal<QDialog> confirma([](QDialog* d) {
        EXPECT_EQ(d->size(), QSize(650, 500));
        auto* memo = d->findChild<QPlainTextEdit*>("memTexto");
        EXPECT_FALSE(memo->isReadOnly());
        memo->setPlainText("novo texto");
        d->findChild<QPushButton*>("btnConfirmar")->click();
    });
    EXPECT_EQ(EditaTexto("texto original", "Observação"), "novo texto");

    OnModal<QDialog> fecha([](QDialog* d) {
        d->findChild<QPlainTextEdit*>("memTexto")->setPlainText("descartado");
        d->close(); // the window's close box
    });
    EXPECT_EQ(EditaTexto("texto original", "Observação"), "texto original");

    OnModal<QDialog> cancela([](QDialog* d) {
        d->findChild<QPlainTextEdit*>("memTexto")->setPlainText("descartado");
        d->findChild<QPushButton*>("btnCancelar")->click();
    });
    EXPECT_EQ(EditaTexto("texto original", "Observação"), "texto original");
}

TEST(JanelasTexto, MostraTextoIsReadOnly)
{
    bool visto = false;
    OnModal<QDialog> mostra([&visto](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->windowTitle(), "Log");
        auto* memo = d->findChild<QPlainTextEdit*>("memTexto");
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->toPlainText(), "linha 1\nlinha 2");
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        d->findChild<QPushButton*>("btnFechar")->click();
    });
    MostraTexto("linha 1\nlinha 2", "Log");
    EXPECT_TRUE(visto);
}

TEST(TelasHelpers, LimpaFiltrosPesquisaClearsOnlyTheContainer)
{
    QWidget tela;
    auto preenche = [](QWidget* pai, const QString& sufixo) {
        auto* layout = new QVBoxLayout(pai);
        auto* e = new QLineEdit("texto", pai);
        e->setObjectName("edt" + sufixo);
        auto* data = new QLineEdit(pai);
        data->setObjectName("data" + sufixo);
        data->setInputMask("99/99/9999;_");
        data->setText("01022026");
        auto* combo = new QComboBox(pai);
        combo->setObjectName("cbx" + sufixo);
        combo->addItems({"Todos", "Ativos", "Inativos"});
        combo->setCurrentIndex(2);
        auto* lookup = new QComboBox(pai);
        lookup->setObjectName("lkp" + sufixo);
        lookup->setProperty("lookup", true);
        lookup->addItem("Ana", "A1");
        lookup->setCurrentIndex(0);
        auto* grupo = new QGroupBox(pai);
        grupo->setObjectName("rg" + sufixo);
        auto* r1 = new QRadioButton("Um", grupo);
        auto* r2 = new QRadioButton("Dois", grupo);
        r2->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{e, data, combo, lookup, grupo}) layout->addWidget(w);
        Q_UNUSED(r1);
    };
    auto* filtros = new QWidget(&tela);
    filtros->setObjectName("pnlFiltros");
    auto* interno = new QWidget(filtros); // any depth
    preenche(interno, "Filtro");
    auto* dados = new QWidget(&tela);
    dados->setObjectName("pnlDados");
    preenche(dados, "Dado");

    LimpaFiltrosPesquisa(&tela, "PNLFILTROS");
    EXPECT_TRUE(tela.findChild<QLineEdit*>("edtFiltro")->text().isEmpty());
    EXPECT_EQ(tela.findChild<QLineEdit*>("dataFiltro")->displayText(), "__/__/____");
    EXPECT_EQ(tela.findChild<QComboBox*>("cbxFiltro")->currentIndex(), 0);
    EXPECT_EQ(tela.findChild<QComboBox*>("lkpFiltro")->currentIndex(), -1);
    EXPECT_TRUE(tela.findChild<QGroupBox*>("rgFiltro")->findChildren<QRadioButton*>().first()->isChecked());

    EXPECT_EQ(tela.findChild<QLineEdit*>("edtDado")->text(), "texto");
    EXPECT_EQ(tela.findChild<QLineEdit*>("dataDado")->text(), "01/02/2026");
    EXPECT_EQ(tela.findChild<QComboBox*>("cbxDado")->currentIndex(), 2);
    EXPECT_EQ(tela.findChild<QComboBox*>("lkpDado")->currentIndex(), 0);
    EXPECT_TRUE(tela.findChild<QGroupBox*>("rgDado")->findChildren<QRadioButton*>().last()->isChecked());
}

TEST(TelasHelpers, DropDownWidths)
{
    QComboBox lookup;
    lookup.resize(100, 24);
    lookup.addItems({"Vara", "Vara Cível da Comarca de São Paulo"}); // 34 characters
    const int antes = lookup.view()->minimumWidth();
    AjustaLarguraLookup(&lookup, false);
    EXPECT_EQ(lookup.view()->minimumWidth(), antes);
    AjustaLarguraLookup(&lookup, true);
    EXPECT_EQ(lookup.view()->minimumWidth(), 34 * 7);
    QComboBox curto;
    curto.resize(300, 24);
    curto.addItem("Sim");
    AjustaLarguraLookup(&curto, true);
    EXPECT_EQ(curto.view()->minimumWidth(), 300);

    QComboBox combo;
    combo.resize(60, 24);
    combo.addItem("um texto bem mais largo que a caixa");
    AjustaLarguraCombo(&combo);
    const int semBarra = combo.view()->minimumWidth();
    EXPECT_GT(semBarra, 60);
    for (int i = 0; i < combo.maxVisibleItems(); ++i) combo.addItem("x");
    AjustaLarguraCombo(&combo);
    EXPECT_GT(combo.view()->minimumWidth(), semBarra);
}

