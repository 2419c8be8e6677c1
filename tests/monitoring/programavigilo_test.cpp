// The product's own program: its argument list (one argument whatever the
// key holds, through the launcher when one is set), the window that waits
// for the process it started and no other, with a stand-in program; the
// robot's history window and the folder's list of received movements.
#include "vigilotest.h"

#include "core/routines/installation.h"
#include "folders/rules/programavigilo.h"
#include "monitoring/registermonitoring.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaconsultavigilo.h"
#include "monitoring/screens/tfrm_info_processo.h"
#include "monitoring/screens/tfrm_vigilotela.h"
#include "platform/text/texthelpers.h"

#include <QFile>
#include <memory>
#include <QLabel>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>

namespace lavrix::test {
namespace {

using namespace monitoring;
using folders::ComandoConsultaVigilo;
using folders::ComandoVigilo;
using ::lavrix::text::s;

const QString kNumeroVigilo = s("0001234-13.2020.8.26.0100");

class ProgramaVigiloTest : public VigiloTest {
protected:
    // A stand-in that writes each argument on its own line; "-espera" keeps it
    // running.
    QString standIn()
    {
        const QString caminho = ambiente->pasta.filePath(s("Vigilo.exe"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n"
                "[ \"$1\" = \"-espera\" ] && exec sleep 30\n"
                "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/argumentos.txt\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return caminho;
    }
    QStringList argumentosRecebidos()
    {
        QFile f(ambiente->pasta.filePath(s("argumentos.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    // Runs the window; a safety close keeps a broken wait from hanging the run.
    void executa(TFrm_VigiloTela& w)
    {
        QTimer::singleShot(20000, &w, [&w] { w.reject(); });
        EXPECT_EQ(w.exec(), QDialog::Accepted);
    }
};

TEST_P(ProgramaVigiloTest, TheCommandIsTheProgramAndOneArgument)
{
    const QString programa = ambiente->pasta.filePath(s("Vigilo.exe")); // the installation folder's
    EXPECT_EQ(ComandoConsultaVigilo(s("K 1 \"x\""), kNumeroVigilo).programa, programa);
    EXPECT_EQ(ComandoConsultaVigilo(s("K 1 \"x\""), kNumeroVigilo).argumentos, QStringList{s("-chave:K 1 \"x\"")});
    EXPECT_EQ(ComandoConsultaVigilo({}, kNumeroVigilo).argumentos, QStringList{s("-processo:") + kNumeroVigilo});
    core::InstallationSettings::setValue(s("Vigilo/Lancador"), s("/usr/bin/wine"));
    const ComandoVigilo c = ComandoConsultaVigilo(s("K"), {});
    EXPECT_EQ(c.programa, "/usr/bin/wine");
    EXPECT_EQ(c.argumentos, (QStringList{programa, s("-chave:K")}));
}

TEST_P(ProgramaVigiloTest, TheWindowWaitsForItsOwnProcessOnly)
{
    const QString programa = standIn();
    // Another process of that name runs meanwhile; it does not hold the window.
    QProcess outro;
    outro.start(programa, {s("-espera")});
    ASSERT_TRUE(outro.waitForStarted());
    const QString chave = s("TJSP 1 'a' \"b\"");
    TFrm_VigiloTela w(ComandoConsultaVigilo(chave, {}));
    executa(w);
    EXPECT_TRUE(w.iniciou());
    EXPECT_EQ(argumentosRecebidos(), QStringList{s("-chave:") + chave});
    EXPECT_EQ(outro.state(), QProcess::Running);
    outro.kill();
    outro.waitForFinished();
    // A missing program closes the window at once.
    TFrm_VigiloTela falta({ambiente->pasta.filePath(s("nao_existe.exe")), {}});
    executa(falta);
    EXPECT_FALSE(falta.iniciou());
}

TEST_P(ProgramaVigiloTest, TheHistoryListsTheLevelsEventsAndFiledDocuments)
{
    db().execBatch(s("INSERT INTO Rirod_PluvoMovimento (chave, codigo_comp, peca, data_atualizacao) VALUES "
                     "('K1', 'P1', 0, '2026-03-05 08:00:00'), ('K1P', 'P1', 1, NULL), ('K2', 'P2', 0, NULL);"
                     "INSERT INTO Rirod_PluvoHistorico (chave, data, Texto, instancia, peca_GED) VALUES "
                     "('K1', '2026-03-01 10:00:00', 'Sentença', 1, 0), ('K1', '2026-03-02 10:00:00', 'Nível zero', 0, 0), "
                     "('K1P', '2026-03-03 10:00:00', 'peticao.pdf', 1, 1), ('K1P', '2026-03-03 11:00:00', 'fora.pdf', 1, 0), "
                     "('K2', '2026-03-04 10:00:00', 'Outra pasta', 1, 0);"));
    TFrm_Info_Processo w;
    w.CarregaHistorico(s("K1"), s("P1"), 1);
    EXPECT_EQ(w.findChild<QLabel*>("lblChave")->text(), "Chave : K1");
    EXPECT_EQ(w.findChild<QLabel*>("lblAtualizacao")->text(), "Atualização : 05/03/2026 08:00:00");
    auto* andamentos = w.findChild<QTableWidget*>("Grid_Andamentos");
    auto* pecas = w.findChild<QTableWidget*>("Grid_Pecas");
    // Level 0 is not listed for level 1, nor another folder's events; only
    // documents filed in the store.
    ASSERT_EQ(andamentos->rowCount(), 1);
    EXPECT_EQ(andamentos->item(0, 1)->text(), "Sentença");
    ASSERT_EQ(pecas->rowCount(), 1);
    EXPECT_EQ(pecas->item(0, 1)->text(), "peticao.pdf");
    w.CarregaHistorico(s("K1"), s("P1"), 0);
    EXPECT_EQ(w.findChild<QTableWidget*>("Grid_Andamentos")->item(0, 2)->text(), "1"); // level 0 shown as 1
}

TEST_P(ProgramaVigiloTest, TheFolderListOfReceivedMovementsSaysWhenNoneCame)
{
    registerMonitoring();
    prompts.clear();
    ui_common::TelaConsultaVigilo* consulta = nullptr;
    std::unique_ptr<QWidget> w(ui_common::createScreenWith(s("TFrm_Consulta_Pluvo"), nullptr, consulta));
    ASSERT_TRUE(w);
    EXPECT_FALSE(consulta->listaRecebidosPasta(s("P9")));
    EXPECT_EQ(prompts.lastText(), "Não foram encontrados andamentos recebidos através do Vigilo.");
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ProgramaVigiloTest);

} // namespace lavrix::test
