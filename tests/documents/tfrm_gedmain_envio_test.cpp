// The document screen's sending, copying and linking through its controls:
// one mail request for several rows, the shortcut's line, a copy that keeps
// an existing file, links to a deadline and the OK code before them.
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/rules/envioged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tfrm_perg_ged.h"
#include "mail/mailhelpers.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/shellopen.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

QByteArray leEnvioGed(const QString& c)
{
    QFile f(c);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TelaEnvioGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        core::session().userCode = QStringLiteral("ana");
        core::setAccessCheck([this](const QString& c, bool) { return !negados.contains(c); });
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v, GED_PathWorkPlace = :t",
                  {{"v", dir.filePath("cofre")}, {"t", dir.filePath("trabalho")}});
        core::datamGer().RefreshSistema();
        core::datamGer().reabreAuditoria();
        ui_common::setAbreArquivoHook([](const QString&) { return true; });
        defineRespondedorPerguntaGed([](TFrm_Perg_ged&) { return QStringLiteral("10"); });
        mail::setTelaEnvioEmail([this](const mail::PedidoEmail& p) { pedidos << p; });
    }
    void TearDown() override
    {
        mail::setTelaEnvioEmail({});
        defineRespondedorPerguntaGed({});
        ui_common::setAbreArquivoHook(nullptr);
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // A stored document (checked in through the screen's own command).
    int guardado(TFrm_gedmain* w, const QString& nome)
    {
        const QString c = dir.filePath(nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteudo " + nome.toUtf8());
        f.close();
        DocumentoGed d;
        d.tabelaOr = "Pastas";
        d.codigoOr = "P-1";
        d.descricao = nome;
        d.link = c;
        d.nome = nome;
        d.responsavel = "ana";
        d.data = QDateTime::currentDateTime();
        const int id = InsereDocumentoGed(db(), d, {});
        w->btnProcuraClick();
        EXPECT_TRUE(w->qryPadrao->locate("ID_doc", id));
        EXPECT_TRUE(click(w, "btnCheckin"));
        prompts.clear();
        return id;
    }
    TFrm_gedmain* tela()
    {
        auto* w = show(new TFrm_gedmain);
        w->IniciaExt("Pastas", "P-1", 0, 0);
        return w;
    }
    void todas(TFrm_gedmain* w)
    {
        QAbstractItemView* v = w->findChild<ui_common::Grid*>("cxGridGed")->view();
        v->selectAll();
    }
    int ligacoes(const QString& ident)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Agenda' AND Id_codigo_or = :c", {{"c", ident}}).toInt();
    }

    QTemporaryDir dir;
    QStringList negados;
    QList<mail::PedidoEmail> pedidos;
};

TEST_P(TelaEnvioGedTest, ThreeRowsGiveOneRequestWithEveryAttachment)
{
    auto* w = tela();
    guardado(w, "a.pdf");
    guardado(w, "b.txt");
    guardado(w, "c.pdf");
    w->btnProcuraClick();
    todas(w);
    ASSERT_TRUE(click(w, "btnEmailDocumento"));
    ASSERT_EQ(pedidos.size(), 1) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(pedidos[0].anexos.size(), 3);
    EXPECT_TRUE(pedidos[0].assunto.startsWith("Enviando documento ")) << pedidos[0].assunto.toStdString();
    EXPECT_EQ(pedidos[0].modulo, "GED");
    QStringList nomes;
    for (const QString& a : pedidos[0].anexos) nomes << QFileInfo(a).fileName();
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"a.pdf", "b.txt", "c.pdf"}));
    EXPECT_EQ(leEnvioGed(pedidos[0].anexos[0]).left(9), "conteudo ");
}

TEST_P(TelaEnvioGedTest, TheShortcutHoldsTheStoreName)
{
    auto* w = tela();
    const int id = guardado(w, "parecer.pdf");
    ASSERT_TRUE(click(w, "btnEmailAtalho"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].assunto, "Enviando atalho para documento parecer.pdf");
    ASSERT_EQ(pedidos[0].anexos.size(), 1);
    EXPECT_TRUE(pedidos[0].anexos[0].endsWith("/trabalho/parecer.pdf.TESA"));
    const QString nick = scalar("SELECT Arq_nick FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString();
    EXPECT_EQ(leEnvioGed(pedidos[0].anexos[0]).trimmed(), nick.toUtf8());
}

TEST_P(TelaEnvioGedTest, ACopyKeepsAnExistingFileOnNo)
{
    const QString origem = dir.filePath("o.txt"), destino = dir.filePath("d.txt");
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("novo");
    f.close();
    QFile g(destino);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("antigo");
    g.close();
    QStringList perguntas;
    EXPECT_EQ(CopiaArquivoGed(origem, destino, [&](const QString& p) { perguntas << p; return false; }), DesfechoCopiaGed::Mantido);
    EXPECT_EQ(leEnvioGed(destino), "antigo");
    EXPECT_EQ(perguntas, QStringList{"O arquivo " + destino + " já existe. Deseja substituí-lo?"});
    EXPECT_EQ(CopiaArquivoGed(origem, destino, [](const QString&) { return true; }), DesfechoCopiaGed::Copiado);
    EXPECT_EQ(leEnvioGed(destino), "novo");
    EXPECT_EQ(CopiaArquivoGed(dir.filePath("falta"), destino, {}), DesfechoCopiaGed::Falhou);
}

TEST_P(TelaEnvioGedTest, LinksToADeadlineOnceAndOnlyWithTheOkCode)
{
    auto* w = tela();
    const int id = guardado(w, "peticao.pdf");
    w->defineCopiaLink("Agenda", "77", 0);
    // Without the OK code nothing is linked, and nothing is asked.
    negados << w->AcessoOk;
    EXPECT_FALSE(w->salvaLinks());
    EXPECT_EQ(ligacoes("77"), 0);
    negados.clear();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(w->salvaLinks());
    EXPECT_EQ(ligacoes("77"), 1);
    EXPECT_EQ(scalar("SELECT Id_id_doc FROM Rirod_GEDlig WHERE Id_codigo_or = '77'").toInt(), id);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    EXPECT_FALSE(w->salvaLinks());
    EXPECT_TRUE(prompts.texts().contains(" Você está tentando vincular um arquivo já existente no prazo. Procedimento não permitido!"));
    EXPECT_EQ(ligacoes("77"), 1);
    w->defineCopiaLink("Agenda", "78", 0);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(w->salvaLinks());
    EXPECT_EQ(ligacoes("78"), 1);
}

TEST_P(TelaEnvioGedTest, ADocumentOfferedAsModel)
{
    auto* w = tela();
    const int id = guardado(w, "modelo.docx");
    w->btnModeloClick();
    EXPECT_EQ(prompts.texts(),
              QStringList{"arquivo(s) inseridos com sucesso. Altere a descrição nos parametros do sistema, se necessário."});
    EXPECT_EQ(scalar("SELECT GM_path FROM Rirod_Ged_modelos WHERE GM_Tipo = 'GED'").toString(), QString::number(id));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(TelaEnvioGedTest);
