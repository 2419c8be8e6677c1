// The import screens headless on both engines, through their controls: the
// transfer screen (a declined import does nothing; a run lists its entries
// and offers the current account), the handheld screen and the review's
// support-desk panel (the stored login only for its own server).
#include "platform/ui/progressocancelavel.h"
#include "suportefixture.h"
#include "telaficha.h"
#include "transferencia_fixture.h"

#include "timesheets/screens/tform_import.h"
#include "timesheets/screens/tform_recebtit.h"
#include "timesheets/screens/tfrmimportaftsuporte.h"
#include "ui_common/telabaixascc.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QProgressBar>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

class TelasImportacaoTest : public test::TelaFicha {
protected:
    void TearDown() override
    {
        DefineAberturaFonteSuporte({});
        TelaFicha::TearDown();
    }
    template <class T>
    T* abreTela(const char* nome)
    {
        return show(dynamic_cast<T*>(ui_common::createScreen(QString::fromLatin1(nome), nullptr)));
    }
    int auditoriaFinal() { return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Importar' AND Operacao = 'Final'").toInt(); }
    QTemporaryDir dir;
};

QJsonObject registroTela(const QString& cliente)
{
    return {{"advogado", "ANA"}, {"cliente", cliente}, {"tipo", "CONS"}, {"tempo", "01:00"}, {"data", 45366.75}, {"valort", 10}};
}

TEST_P(TelasImportacaoTest, TransferScreenDeclinedDoesNothingAndARunListsItsEntries)
{
    const QString caminho = dir.filePath("fichas.txt");
    test::escreveTransferencia(caminho, {registroTela("C1"), registroTela("C2"), registroTela("C3")});
    auto* w = abreTela<TForm_import>("TForm_import");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Importação de Fichas tempo");
    EXPECT_FALSE(isEnabled(w, "btnTransferir"));

    type(w, "edtPath", dir.filePath("falta.txt"));
    ASSERT_TRUE(click(w, "btnAbrir"));
    EXPECT_EQ(prompts.lastText(), "Tabela " + dir.filePath("falta.txt") + " não pode ser aberta. A operação será cancelada.");
    EXPECT_FALSE(isEnabled(w, "btnTransferir"));

    type(w, "edtPath", caminho);
    ASSERT_TRUE(click(w, "btnAbrir"));
    ASSERT_TRUE(isEnabled(w, "btnTransferir"));
    prompts.clear();
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnTransferir"));
    EXPECT_EQ(prompts.texts(), QStringList{"Confirma a importação das fichas?"});
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(auditoriaFinal(), 0);

    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnTransferir"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Confirma a importação das fichas?", "Importação finalizada!",
                                            "Gerar o débito de importação em Conta Corrente?",
                                            "Esta função não está disponível nesta versão do Lavrix."}));
    EXPECT_EQ(find<QTableWidget>(w, "grdImportadas")->rowCount(), 3);
    EXPECT_EQ(auditoriaFinal(), 1);
    EXPECT_FALSE(isEnabled(w, "btnTransferir"));

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.lastText(), "Deseja relamente apagar esta Ficha Importada?");
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(find<QTableWidget>(w, "grdImportadas")->rowCount(), 2);
}

// The run shows its progress box; its Cancel, pressed while the run goes,
// stores nothing and says so.
TEST_P(TelasImportacaoTest, TransferScreensCancelInTheProgressBoxStoresNothing)
{
    const QString caminho = dir.filePath("fichas.txt");
    test::escreveTransferencia(caminho, {registroTela("C1"), registroTela("C2")});
    auto* w = abreTela<TForm_import>("TForm_import");
    ASSERT_TRUE(w);
    type(w, "edtPath", caminho);
    ASSERT_TRUE(click(w, "btnAbrir"));
    // The box shows from the first step here (a quick run never shows it).
    const int atraso = ui::ProgressoCancelavel::atrasoMs;
    ui::ProgressoCancelavel::atrasoMs = 0;
    bool viuCaixa = false;
    // Pressed as soon as the box lets the events through.
    QTimer::singleShot(0, w, [&] {
        auto* caixa = w->findChild<QWidget*>("dlgProgresso");
        if (!caixa) return;
        viuCaixa = caixa->findChild<QProgressBar*>("barraProgresso") != nullptr;
        if (auto* cancelar = caixa->findChild<QPushButton*>("btnCancelarProgresso")) cancelar->click();
    });
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnTransferir"));
    ui::ProgressoCancelavel::atrasoMs = atraso;
    EXPECT_TRUE(viuCaixa);
    EXPECT_EQ(prompts.texts(),
              (QStringList{"Confirma a importação das fichas?", "Importação cancelada. Nenhum registro foi importado."}));
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(auditoriaFinal(), 0);
    EXPECT_EQ(w->findChild<QWidget*>("dlgProgresso"), nullptr);
}

// The account entry as the payables subsystem offers it: notes what it was
// given and closes.
class ContaAnotada : public QDialog, public ui_common::TelaBaixasCC {
public:
    ContaAnotada(QWidget* pai, QStringList& notas) : QDialog(pai), m_notas(notas) { QTimer::singleShot(0, this, &QDialog::reject); }
    void inicia(const QString& tipo, const QString& texto, const QString& cliente, Currency valor) override
    {
        m_notas << tipo << texto << cliente << valor.toString(2);
    }

private:
    QStringList& m_notas;
};

TEST_P(TelasImportacaoTest, TheCurrentAccountDebitGetsTheRunsEntriesAndTotal)
{
    const QString caminho = dir.filePath("fichas.txt");
    test::escreveTransferencia(caminho, {registroTela("C1"), registroTela("C2")});
    QStringList notas;
    ui_common::registerScreen("TFrm_baixasCC", [&notas](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        EXPECT_TRUE(r.entry.isEmpty());
        return new ContaAnotada(pai, notas);
    });
    auto* w = abreTela<TForm_import>("TForm_import");
    ASSERT_TRUE(w);
    type(w, "edtPath", caminho);
    ASSERT_TRUE(click(w, "btnAbrir"));
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnTransferir"));
    ui_common::unregisterScreen("TFrm_baixasCC");
    ASSERT_EQ(notas.size(), 4);
    EXPECT_EQ(notas[0], "P");
    const int primeira = scalar("SELECT MIN(Numero) FROM Rirod_FichaT").toInt();
    const int ultima = scalar("SELECT MAX(Numero) FROM Rirod_FichaT").toInt();
    EXPECT_EQ(notas[1], QString(" das Fichas Tempo numero(s) %1,%2,").arg(primeira).arg(ultima));
    EXPECT_EQ(notas[2], "C2");
    EXPECT_EQ(notas[3], "20.00");
}

TEST_P(TelasImportacaoTest, HandheldScreenRefusesWithoutLawyerAndListsThisRun)
{
    const QString caminho = dir.filePath("titrax.txt");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"C1\"\n15/03/2024 09:00-15/03/2024 10:30\nParecer\n");
    f.close();
    auto* w = abreTela<TForm_RecebTit>("TForm_RecebTit");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Importar Retorno arquivo CNAB");
    type(w, "edtPath", caminho);
    ASSERT_TRUE(click(w, "btnBuscaRetorno"));
    EXPECT_EQ(prompts.lastText(), "Nenhum Advogado Foi Selecionado");
    for (const auto& [nome, codigo] : {std::pair{"cmbAdvogado", "ANA"}, {"cmbSetor", "1.1"}, {"cmbTipoServico", "CONS"}}) {
        auto* c = find<QComboBox>(w, nome);
        c->setCurrentIndex(c->findData(QString::fromLatin1(codigo)));
    }
    ASSERT_TRUE(click(w, "btnBuscaRetorno"));
    EXPECT_EQ(prompts.lastText(), "Busca do retorno Terminada");
    EXPECT_EQ(find<QTableWidget>(w, "grdFichas")->rowCount(), 1);
    EXPECT_EQ(scalar("SELECT Tempo FROM Rirod_FichaT").toString(), "01:30");

    // A period of 100 hours does not fit the time column: the screen tells what was saved and what was not.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\"C1\"\n11/03/2024 00:00-15/03/2024 04:00\nPlantão\n16/03/2024 09:00-16/03/2024 10:00\nParecer\n");
    f.close();
    prompts.clear();
    ASSERT_TRUE(click(w, "btnBuscaRetorno"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Fichas gravadas: 1. Linhas não importadas:\n"
                                            "Linha 2: O campo Tempo (\"100:00\") tem 6 caracteres; o máximo é 5.",
                                            "Busca do retorno Terminada"}));
    EXPECT_EQ(linhas(), 2);
}

TEST_P(TelasImportacaoTest, SupportPanelUsesTheStoredLoginOnlyForItsServer)
{
    parametro("SuporteFT_Servidor", 0, "srv1");
    parametro("SuporteFT_Banco", 0, "suporte");
    parametro("SuporteFT_Usuario", 0, "leitor");
    db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao) VALUES ('5', 'Atendimento')");
    db().exec("UPDATE Rirod_Default_ SET Centro = '1.1'");
    test::BaseSuporte suporte(engine());
    const QDateTime oito(QDate::currentDate(), QTime(8, 0));
    suporte.andamento(1, 100, 10, 1, oito, oito.addSecs(3600), 5);
    suporte.andamento(2, 101, 11, 1, oito, oito.addSecs(3600));
    QStringList logins;
    DefineAberturaFonteSuporte([&](const ConfiguracaoSuporte&, const QString& servidor, const QString&, const QString& usuario,
                                   const QString&) -> std::unique_ptr<FonteSuporte> {
        logins << servidor + "/" + usuario;
        return std::make_unique<FonteSuporteSql>(suporte.db().qt());
    });
    auto* w = abreTela<TfrmImportaFTSuporte>("TfrmImportaFTSuporte");
    ASSERT_TRUE(w);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnImportaSuporte"));
    EXPECT_EQ(prompts.lastText(), "Atenção! Não é possível importar, conexão não está ativa, verifique...");

    ASSERT_TRUE(click(w, "btnConectar"));
    EXPECT_EQ(find<QLabel>(w, "lblContagem")->text(), "2");
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnImportaSuporte"));
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(suporte.migrados(), 1);
    EXPECT_TRUE(find<QPlainTextEdit>(w, "memLog")->toPlainText().contains("falhou por falta de cliente ou advogado."));

    type(w, "edtServidor", "outro");
    prompts.answerInput(QStringLiteral("visitante")).answerInput(QStringLiteral("segredo"));
    ASSERT_TRUE(click(w, "btnConectar"));
    EXPECT_EQ(logins, (QStringList{"srv1/leitor", "outro/visitante"}));
}

LAVRIX_INSTANTIATE_DB_TEST(TelasImportacaoTest);

} // namespace
