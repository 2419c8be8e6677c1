// The folder screen's commands: the synchronisation panel, the delete guard
// of synchronised folders, the resending of a folder's rows, the external
// document program and the folder summary.
#include "core/access/accesscodes.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "folders/screen/comandoexterno.h"
#include "folders/screen/comandospasta.h"
#include "folders/screen/tform_pastas.h"
#include "pastatest.h"
#include "relatoriosfalsos.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"

#include <QFile>

#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using folders::TForm_Pastas;
using ui::Answer;

const char* const kAntigo = "2000-01-01 00:00:00";

class ComandosPastaTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::log::setTempFolderForTesting(m_dir.path());
        core::InstallationSettings::setFileName(m_dir.filePath("Lavrix.ini"));
        ui::setCloseDelay(0);
        pasta("F01", "");
        pasta("F02", "http://cli.example:::77");
    }
    void TearDown() override
    {
        folders::defineLancadorPrograma({});
        core::InstallationSettings::setFileName({});
        ui::setCloseDelay(1000);
        for (const char* t : {"TfrmRelatorios", "TRel_Proc"}) ui_common::unregisterScreen(QString::fromLatin1(t));
        PastaTest::TearDown();
    }
    void pasta(const QString& codigo, const QString& chave)
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status, StatusPrc, chaveSync) "
                  "VALUES (:c, :c, '1', 'CLI', '01', 'Ativa', 'Ativo', :k)",
                  {{"c", codigo}, {"k", chave.isEmpty() ? QVariant() : QVariant(chave)}});
    }
    TForm_Pastas* tela(const QString& pasta)
    {
        auto* t = show(new TForm_Pastas);
        t->inicia();
        type(t, "edtPastaExata", pasta);
        EXPECT_TRUE(click(t, "btnProcurar"));
        EXPECT_EQ(t->pastaAtual(), pasta);
        t->selecionaAba(QStringLiteral("Pastas"));
        return t;
    }
    // The folder's inner "Documentos" page brought to the front.
    void documentos(TForm_Pastas* t) { find<QTabWidget>(t, "pgcPasta")->setCurrentIndex(3); }
    QTemporaryDir m_dir;
};

TEST_P(ComandosPastaTest, PainelDeSincronizacaoSoComChave)
{
    db().exec("INSERT INTO Rirod_Pastas_Sync (Codigo_Comp, FlagProcessado_Sync) VALUES ('F02', 1)");
    db().exec("UPDATE Rirod_Pastas SET UltSincronia = '2026-03-04 05:06:07' WHERE Codigo_Comp = 'F02'");
    struct Caso {
        const char* pasta;
        bool visivel;
        const char* situacao;
    };
    for (const Caso& c : {Caso{"F01", false, ""}, Caso{"F02", true, "Sincronizado em 04/03/2026 05:06:07"}}) {
        SCOPED_TRACE(c.pasta);
        TForm_Pastas* t = tela(QString::fromLatin1(c.pasta));
        EXPECT_EQ(!find(t, "pnlSincronizacao")->isHidden(), c.visivel);
        EXPECT_EQ(find<QLabel>(t, "lblStatusSync")->text(), QString::fromUtf8(c.situacao));
    }
}

TEST_P(ComandosPastaTest, ExclusaoRecusadaPelaConfiguracaoAtivaDaChave)
{
    db().exec("INSERT INTO Rirod_Sync_Serv (servidor) VALUES ('srvA')");
    struct Caso {
        const char* chave;
        int status, exclui;
        const char* endereco;
        bool pode;
    };
    const Caso casos[] = {
        {"", 1, 0, "http://cli.example", true},
        {"http://cli.example:::7", 1, 0, "http://cli.example", false},
        {"http://cli.example:::7", 1, 1, "http://cli.example", true},
        {"http://cli.example:::7", 0, 0, "http://cli.example", true},
        {"srvA:::7", 1, 0, "http://outro", false},
        {"srvB:::7", 1, 0, "http://outro", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        db().exec("DELETE FROM Rirod_Sync_Config");
        db().exec("INSERT INTO Rirod_Sync_Config (Status, exclui_reg_servidor_dest, Endereco_Cli) VALUES (:s, :e, :a)",
                  {{"s", c.status}, {"e", c.exclui}, {"a", QString::fromLatin1(c.endereco)}});
        EXPECT_EQ(folders::PodeExcluirPastaSync(db(), QString::fromLatin1(c.chave)), c.pode);
    }

    // The folder delete stops at the guard with its message.
    db().exec("DELETE FROM Rirod_Sync_Config");
    db().exec("INSERT INTO Rirod_Sync_Config (Status, exclui_reg_servidor_dest, Endereco_Cli) "
              "VALUES (1, 0, 'http://cli.example')");
    folders::RegistraExclusaoPastaSync();
    parametro("PermiteExcluirPastaComRegistro", true);
    folders::Tpastas& p = registro();
    p.abrePasta("F02");
    ASSERT_EQ(p.value("Codigo_Comp").toString(), "F02");
    EXPECT_FALSE(p.Apagar());
    EXPECT_EQ(prompts.lastText(), "Não é possível excluir uma pasta sincronizada, somente os servidores com "
                                  "configuração de exclusão ativada podem executar este comando !");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = 'F02'"), 1);
}

TEST_P(ComandosPastaTest, ReenviarMarcaAsLinhasDaPastaNumaTransacao)
{
    for (const char* p : {"F01", "F02"}) {
        const db::Params pp{{"p", QString::fromLatin1(p)}};
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc) VALUES (:p, 1, '1')", pp);
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto) VALUES (:p, 'O')", pp);
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES (:p, 'M')", pp);
        db().exec("INSERT INTO Rirod_Agenda_table (Pasta) VALUES (:p)", pp);
    }
    const QStringList tabelas{"Rirod_Pastas", "Rirod_Distribuicao", "Rirod_ObjetosMov", "Rirod_ProcMov"};
    const auto envelhece = [&] {
        for (const QString& t : tabelas) db().exec("UPDATE " + t + " SET DtHoraAtualizacaoReg = '" + kAntigo + "'");
        db().exec(QStringLiteral("UPDATE Rirod_Agenda_table SET DtHoraAtualizacaoReg = '") + kAntigo + "'");
    };
    // Rows of the folder with a stamp after the old one.
    const auto marcadas = [&](const QString& pasta) {
        int n = 0;
        for (const QString& t : tabelas)
            n += conta("SELECT COUNT(*) FROM " + t + " WHERE Codigo_Comp = :p AND DtHoraAtualizacaoReg > '" + kAntigo +
                           "'",
                       {{"p", pasta}});
        return n + conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = :p AND "
                                        "DtHoraAtualizacaoReg > '") + kAntigo + "'",
                         {{"p", pasta}});
    };
    envelhece();

    TForm_Pastas* t = tela("F02");
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(click(t, "btnReenviarSync"));
    ASSERT_GE(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records().first().caption, "Lavsync");
    EXPECT_EQ(prompts.lastText(), "Solicitação processada com sucesso !");
    EXPECT_EQ(marcadas("F02"), 5);
    EXPECT_EQ(marcadas("F01"), 0);

    // A statement that fails leaves every row as it was and tells the error.
    envelhece();
    db().exec("ALTER TABLE Rirod_Agenda_table RENAME COLUMN DtHoraAtualizacaoReg TO DtHoraOutra");
    prompts.clear();
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(click(t, "btnReenviarSync"));
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao processar solicitação !\nErro : ")) << prompts.lastText().toStdString();
    int n = 0;
    for (const QString& tb : tabelas)
        n += conta("SELECT COUNT(*) FROM " + tb + " WHERE DtHoraAtualizacaoReg > '" + kAntigo + "'");
    EXPECT_EQ(n, 0);
}

TEST_P(ComandosPastaTest, IntegracaoGedPassaCadaArgumentoInteiroAoProgramaListado)
{
    pasta("CLI 1-01", "");
    ajuste("comando_jed", "/opt/ged/abre --pasta=%p %p");
    struct Chamada {
        QString programa;
        QStringList argumentos;
    };
    QList<Chamada> chamadas;
    folders::defineLancadorPrograma([&](const QString& programa, const QStringList& argumentos) {
        chamadas.append({programa, argumentos});
        return true;
    });
    struct Caso {
        const char* permitidos;
        int chamadas;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"/opt/ged/abre;/usr/bin/outro", 1, ""},
        {"/usr/bin/outro", 0, "O programa \"/opt/ged/abre\" não está liberado nas configurações desta instalação."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.permitidos);
        chamadas.clear();
        prompts.clear();
        core::InstallationSettings::setValue(folders::kChaveProgramasPermitidos, QString::fromLatin1(c.permitidos));
        TForm_Pastas* t = tela("CLI 1-01");
        documentos(t);
        ASSERT_TRUE(click(t, "btnIntegracaoGedPasta"));
        ASSERT_EQ(chamadas.size(), c.chamadas);
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem));
        if (chamadas.isEmpty()) continue;
        EXPECT_EQ(chamadas.first().programa, "/opt/ged/abre");
        EXPECT_EQ(chamadas.first().argumentos, (QStringList{"--pasta=CLI 1-01", "CLI 1-01"}));
    }
}

TEST_P(ComandosPastaTest, IntegracaoGedDaMovimentacaoLevaONumeroDaAtual)
{
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Data) VALUES ('F01', 'M', '2026-01-02')");
    const QString ident = scalar("SELECT Ident FROM Rirod_ProcMov").toString();
    ajuste("comando_jed_mov", "/opt/ged/mov -m %m");
    core::InstallationSettings::setValue(folders::kChaveProgramasPermitidos, "/opt/ged/mov");
    QStringList argumentos;
    folders::defineLancadorPrograma([&](const QString& programa, const QStringList& a) {
        EXPECT_EQ(programa, "/opt/ged/mov");
        argumentos = a;
        return true;
    });
    TForm_Pastas* t = tela("F01");
    t->selecionaAba(QStringLiteral("Movimentação"));
    ASSERT_EQ(t->movimentacaoAtual(), ident.toInt());
    ASSERT_TRUE(click(t, "btnIntegracaoGedMov"));
    EXPECT_EQ(argumentos, (QStringList{"-m", ident}));
}

TEST_P(ComandosPastaTest, ArquivoDaPastaEscolhidoEAbertoSoSeNaoForPrograma)
{
    QStringList abertos;
    ui_common::setAbreArquivoHook([&](const QString& f) {
        abertos << f;
        return true;
    });
    const QString lancador = m_dir.filePath("abre.desktop");
    const QString documento = m_dir.filePath("peticao.doc");
    for (const QString& f : {lancador, documento}) {
        QFile arquivo(f);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(f == lancador ? "[Desktop Entry]\nExec=sh\n" : "texto");
    }
    struct Caso {
        QString arquivo;
        QStringList abertos;
        QString mensagem;
    };
    for (const Caso& c : {Caso{lancador, {}, "Acesso negado"}, Caso{documento, {documento}, ""}}) {
        SCOPED_TRACE(c.arquivo.toStdString());
        abertos.clear();
        prompts.clear();
        TForm_Pastas* t = tela("F01");
        documentos(t);
        prompts.answerFile(c.arquivo);
        ASSERT_TRUE(click(t, "btnProcurarArquivoPasta"));
        EXPECT_TRUE(t->pastas().isEditing());
        EXPECT_EQ(t->pastas().value("Documento").toString(), c.arquivo);
        ASSERT_TRUE(click(t, "btnAbrirArquivoPasta"));
        EXPECT_EQ(abertos, c.abertos);
        EXPECT_EQ(prompts.lastText(), c.mensagem);
        t->pastas().cancel();
    }
    ui_common::setAbreArquivoHook(nullptr);
}

TEST_P(ComandosPastaTest, RelatorioLevaAsPastasDoResultadoSoComAcesso)
{
    QStringList entradas;
    ui_common::registerScreen("TRel_Proc", [&](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new test::RelatorioFalso(pai, entradas);
    });
    for (const bool permitido : {false, true}) {
        SCOPED_TRACE(permitido);
        entradas.clear();
        ui_common::setAccessCheck(
            [permitido](const QString& c, bool) { return permitido || c != core::access::PastaImprimir; });
        auto* t = show(new TForm_Pastas);
        t->inicia();
        prompts.answer(Answer::Yes); // every folder of the firm
        ASSERT_TRUE(click(t, "btnProcurar"));
        t->selecionaAba(QStringLiteral("Pastas"));
        ASSERT_TRUE(click(t, "btnRelatorioPastas"));
        EXPECT_EQ(entradas, permitido ? QStringList{"relatorioPastas(F01;F02)"} : QStringList{});
    }
}

TEST_P(ComandosPastaTest, ResumoSemModeloNuncaAbreOGerador)
{
    QStringList entradas;
    ui_common::registerScreen("TfrmRelatorios", [&](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new test::RelatorioFalso(pai, entradas);
    });
    struct Caso {
        const char* modelo;
        QStringList entradas;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", {}, "Você não possui um modelo de resumo de pastas em seu cadastro."},
        {"resumo.rtf", {"resumoPasta(F01)"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        entradas.clear();
        prompts.clear();
        core::session().folderSummaryTemplate = QString::fromLatin1(c.modelo);
        TForm_Pastas* t = tela("F01");
        ASSERT_TRUE(click(t, "btnResumoPasta"));
        EXPECT_EQ(entradas, c.entradas);
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem));
    }
}

LAVRIX_INSTANTIATE_DB_TEST(ComandosPastaTest);

TEST(ComandoExterno, SeparaProgramaEArgumentosSemMisturarOValor)
{
    struct Caso {
        const char* linha;
        QString programa;
        QStringList argumentos;
    };
    const Caso casos[] = {
        {"ged %p", "ged", {"A 1"}},
        {"  ", "", {}},
        {"\"/opt/meu ged/abre\" -x %p%p", "/opt/meu ged/abre", {"-x", "A 1A 1"}},
        {"/opt/%p/abre", "/opt/A 1/abre", {}},
        {"ged ; rm -rf %p", "ged", {";", "rm", "-rf", "A 1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const folders::ComandoExterno r = folders::MontaComandoExterno(QString::fromUtf8(c.linha), "%p", "A 1");
        EXPECT_EQ(r.programa, c.programa);
        EXPECT_EQ(r.argumentos, c.argumentos);
    }
}

} // namespace
} // namespace lavrix::test
