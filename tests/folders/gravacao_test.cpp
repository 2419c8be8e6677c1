// The folder save against other users and what goes with the folder row:
// concurrent changes, a key taken meanwhile, the contract-limit mail, the
// synchronisation detach and the monitoring step; on both engines.
#include "pastatest.h"

#include "core/access/accesscodes.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/text/texthelpers.h"

#include <QProcess>
#include <functional>

using namespace lavrix;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;
using lavrix::ui::PromptKind;

namespace {

using ::lavrix::text::s;

class GravacaoPasta : public PastaTest {};

const QString kCabecalho = s("Esta Pasta já foi alterada por outro usuário e a sua alteração não será gravada. Clique "
                             "no botão cancelar para recarregar as alterações.");

TEST_P(GravacaoPasta, ConcurrentChanges)
{
    struct Caso {
        const char* nome;
        const char* outro;      // the other user's update (nullptr: none)
        const char* meuCampo;   // the field this user changes
        QString mensagem;       // empty: saved
    };
    const Caso casos[] = {
        {"same field", "UPDATE Rirod_Pastas SET Descricao = 'Dele'", "Descricao",
         kCabecalho + s("\n\nO campo Descrição da pasta foi alterado por outro usuário. Ele alterou o mesmo campo que você.\n"
                        "Seu valor: Minha.  Valor do outro usuário: Dele")},
        {"other field", "UPDATE Rirod_Pastas SET Local = 'Arquivo 2'", "Descricao",
         kCabecalho + s("\n\nO campo Local foi alterado por outro usuário.\nSeu valor: .  Valor do outro usuário: Arquivo 2")},
        {"stamps of the other save only", "UPDATE Rirod_Pastas SET Cad_Por = 'rui', DtHoraAtualizacaoReg = '2031-01-01 00:00:00'",
         "Descricao", QString()},
        {"deleted meanwhile", "DELETE FROM Rirod_Pastas", "Descricao",
         s("Essa pasta foi alterada por outro usuário antes de você. Cancele suas alterações, para carregar as "
           "mudanças feitas pelo outro usuário e depois faça suas alterações novamente.")},
    };
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Rirod_Pastas");
        auto& p = existente();
        p.edit();
        p.setValue(QString::fromLatin1(c.meuCampo), "Minha");
        db::Database outro = secondConnection();
        outro.exec(QString::fromLatin1(c.outro));
        prompts.clear();
        EXPECT_EQ(p.Gravar(), c.mensagem.isEmpty()) << c.nome;
        EXPECT_EQ(prompts.lastText().toStdString(), c.mensagem.toStdString()) << c.nome;
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(p.state(), db::DataSetState::Edit) << c.nome;
        }
    }
    // A new folder is never compared.
    auto& p = nova("00042", "000007");
    db::Database outro = secondConnection();
    outro.exec("UPDATE Rirod_Pastas SET Descricao = 'Outra'");
    prompts.clear();
    EXPECT_TRUE(p.Gravar()) << prompts.lastText().toStdString();
}

// What a save writes with the folder row stays only when the row is written.
struct AgendaQueTomaAChave : core::AgendaPrazos {
    db::Database outro;
    int transacoesAbertas = -1;
    db::Database* meu = nullptr;
    void IniciaExt(const QString&, const QString&, int, int, const QString&, int, const QString& modo,
                   const QString& pasta) override
    {
        transacoesAbertas = meu->transactionDepth();
        EXPECT_EQ(modo, "inserir");
        // Another user saves a folder with the same key meanwhile.
        const QStringList partes = pasta.split('-');
        outro.exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor) VALUES (:cc, :c, :n, 'CLI', '01')",
                   {{"cc", pasta}, {"c", partes.value(0)}, {"n", partes.value(1)}});
    }
    void LimpaFiltros(bool) override {}
};

class GravacaoComContrato : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, NumLimitePastas, EmailAlerta1, EmailAlerta2) "
                  "VALUES (31, 'CLI', 1, 'gestor@firma.com.br', 'socio@firma.com.br')");
        db().exec("UPDATE Rirod_EmailAutoConfigEnvio SET codigo_config = 7 WHERE id = 'LimitePastasContrato'");
        existente("00042-000009");
        db().exec("UPDATE Rirod_Pastas SET Contrato = '31'");
        // The step after the write leaves its mark, so that its undo shows.
        folders::ganchosPasta().AtualizaRegraVigilo = [this](folders::Tpastas& p, db::Database& d) {
            d.exec("INSERT INTO Rirod_PluvoConfigRegra (nome_regra) VALUES (:p)", {{"p", p.value("Codigo_Comp")}});
            if (recusaVigilo) throw folders::ErroGravacaoPasta(s("Erro ao tentar criar processo na regra. \nErro :x"));
        };
    }
    bool recusaVigilo = false;
};

TEST_P(GravacaoComContrato, TheLimitMailIsQueuedWithTheFolderAndEscaped)
{
    db().exec("UPDATE Rirod_CliFor SET Nome = '<script>alert(1)</script> & Cia' WHERE Codigo = 'CLI'");
    auto& p = nova();
    p.setValue("Contrato", "31");
    ASSERT_TRUE(p.Gravar()) << prompts.lastText().toStdString();
    db::Query q = db().select("SELECT destinatario, assunto, mensagem, usuario, modulo, identificacao, codigo_config, "
                              "pendente_envio, datahora_solicitacao, erro_envio FROM Rirod_EnvioEmail");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("destinatario"), "gestor@firma.com.br;socio@firma.com.br");
    EXPECT_EQ(q.text("assunto"), "Limite de pastas por contrato atingido");
    EXPECT_EQ(q.text("usuario"), "ana");
    EXPECT_EQ(q.text("modulo"), "Pastas");
    EXPECT_EQ(q.text("identificacao"), "00042-000001");
    EXPECT_EQ(q.toInt("codigo_config"), 7);
    EXPECT_EQ(q.toInt("pendente_envio"), 1);
    EXPECT_TRUE(q.dateTime("datahora_solicitacao").isValid());
    EXPECT_TRUE(q.isNull("erro_envio"));
    // The page read back by Python's HTML parser: no element from the values,
    // each value's text as typed.
    const char* script = R"(
import sys, html.parser
class P(html.parser.HTMLParser):
    def __init__(s):
        super().__init__(); s.tags = set(); s.bold = []; s.inb = False
    def handle_starttag(s, t, a):
        s.tags.add(t); s.inb = s.inb or t == 'b'
    def handle_endtag(s, t):
        if t == 'b': s.inb = False
    def handle_data(s, d):
        if s.inb: s.bold.append(d)
p = P(); p.feed(sys.stdin.read())
print(','.join(sorted(p.tags))); print('|'.join(p.bold))
)";
    QProcess py;
    py.start("/usr/bin/python3", {"-c", QString::fromUtf8(script)});
    py.write(q.text("mensagem").toUtf8());
    py.closeWriteChannel();
    ASSERT_TRUE(py.waitForFinished(30000));
    const QStringList saida = QString::fromUtf8(py.readAllStandardOutput()).split('\n');
    EXPECT_EQ(saida.value(0), "b,body,html,p");
    EXPECT_EQ(saida.value(1), s("Atenção!|<script>alert(1)</script> & Cia|31|00042-000001|1|2"));
    EXPECT_FALSE(q.next());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegra"), 1);
}

TEST_P(GravacaoComContrato, ARefusalAfterTheWriteUndoesWhatWentWithIt)
{
    recusaVigilo = true;
    auto& p = nova();
    p.setValue("Contrato", "31");
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(prompts.lastText(), s("Erro ao tentar criar processo na regra. \nErro :x"));
    EXPECT_EQ(prompts.records().last().kind, PromptKind::Error);
    EXPECT_EQ(p.state(), db::DataSetState::Insert);
    EXPECT_TRUE(p.value("id_pasta").isNull()); // the values of the undone insert went with it
    for (const char* tabela : {"Rirod_EnvioEmail", "Rirod_PluvoConfigRegra", "rirod_pasta_fisica"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)), 0) << tabela;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = '00042-000001'"), 0);
    EXPECT_EQ(auditoria(), QStringList());
    // Saved again once the step lets it through.
    recusaVigilo = false;
    prompts.clear();
    EXPECT_TRUE(p.Gravar()) << prompts.lastText().toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_EnvioEmail"), 1);
}

TEST_P(GravacaoComContrato, AnInsertUndoneAfterTheWriteLeavesNoInsertMark)
{
    recusaVigilo = true;
    auto& p = nova();
    EXPECT_FALSE(p.Gravar());
    p.cancel();
    recusaVigilo = false;
    // The same record then saves an existing folder: no "Inserir" row for it.
    db().exec("DELETE FROM Rirod_AUDIT");
    p.abrePasta("00042-000009");
    p.edit();
    p.setValue("Obs", "revista");
    ASSERT_TRUE(p.Gravar()) << prompts.lastText().toStdString();
    EXPECT_EQ(auditoria(), (QStringList{"Alterar", "Gravar"}));
}

TEST_P(GravacaoComContrato, AKeyTakenByAnotherUserMeanwhile)
{
    instalacao("Marvik");
    auto agenda = std::make_shared<AgendaQueTomaAChave>();
    agenda->outro = secondConnection();
    agenda->meu = &db();
    core::installService<core::AgendaPrazos>(agenda);
    auto& p = nova();
    p.setValue("Contrato", "31");
    p.setValue("polo", 1);
    prompts.answer(Answer::Yes);
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(agenda->transacoesAbertas, 0); // no transaction waits on a question
    EXPECT_EQ(prompts.texts(), (QStringList{s("Deseja criar um prazo para a pasta?"),
                                            s("O código desta pasta já está sendo utilizado em outra pasta. Gere outro "
                                              "código e tente gravar novamente.")}));
    for (const char* tabela : {"Rirod_EnvioEmail", "Rirod_PluvoConfigRegra", "rirod_pasta_fisica"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)), 0) << tabela;
    EXPECT_EQ(p.state(), db::DataSetState::Insert);
}

// A failure while the row is written is told by its kind, never by its text,
// and leaves no row.
TEST_P(GravacaoPasta, SaveErrorsByKind)
{
    struct Caso {
        const char* nome;
        std::function<void()> falha;
        QString mensagem; // empty: nothing shown
    };
    const Caso casos[] = {
        {"conexão perdida",
         [] { throw db::DbError(db::ErrorKind::ConnectionFailed, "08006", "server closed the connection unexpectedly"); },
         "server closed the connection unexpectedly"},
        {"outro erro do banco", [] { throw db::DbError(db::ErrorKind::Other, "XX000", "Record not found or changed"); },
         s("Ocorreu um erro na gravação da pasta. Verifique e tente novamente. Erro: Record not found or changed")},
        {"outro erro", [] { throw std::runtime_error("disco cheio"); },
         s("Ocorreu um erro na gravação da pasta. Verifique e tente novamente. Erro: disco cheio")},
        {"recusa silenciosa", [] { throw ui::Abort(); }, QString()},
    };
    for (const Caso& c : casos) {
        folders::ganchosPasta().AtualizaRegraVigilo = [&c](folders::Tpastas&, db::Database&) { c.falha(); };
        auto& p = nova();
        prompts.clear();
        EXPECT_FALSE(p.Gravar()) << c.nome;
        EXPECT_EQ(prompts.lastText(), c.mensagem) << c.nome;
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(prompts.records().last().kind, PromptKind::Error) << c.nome;
        }
        EXPECT_EQ(p.state(), db::DataSetState::Insert) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 0) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_pasta_fisica"), 0) << c.nome;
    }
}

TEST_P(GravacaoPasta, TheAgendaIsNotAvailableYet)
{
    instalacao("Marvik");
    auto& p = nova();
    p.setValue("polo", 1);
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(p.Gravar());
    EXPECT_EQ(prompts.lastText(), s("Esta função não está disponível nesta versão do Lavrix."));
}

// The responsible lawyer of a synchronised folder.
struct SincronizacaoFalsa : core::SincronizacaoPastas {
    bool configurado = true;
    bool falha = false;
    bool conexaoPerdida = false;
    QList<QPair<int, QString>> desvinculadas;
    int profundidade = -1;
    bool advogadoSincronizado(const QString& novo, const QString& anterior) override
    {
        EXPECT_EQ(novo, "NOVO");
        EXPECT_EQ(anterior, "VELHO");
        return configurado;
    }
    void desvinculaPasta(db::Database& db, int idPasta, const QString& advogado) override
    {
        profundidade = db.transactionDepth();
        if (falha) throw std::runtime_error("falhou");
        if (conexaoPerdida) throw db::DbError(db::ErrorKind::ConnectionFailed, "08006", "conexão perdida");
        db.exec("UPDATE Rirod_Pastas SET chaveSync = NULL WHERE id_pasta = :id", {{"id", idPasta}});
        desvinculadas.append({idPasta, advogado});
    }
};

TEST_P(GravacaoPasta, LawyerOfASynchronisedFolder)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('VELHO', 'Velho'), ('NOVO', 'Novo')");
    const auto prepara = [this]() -> folders::Tpastas& {
        db().exec("DELETE FROM Rirod_Pastas");
        auto& p = existente();
        db().exec("UPDATE Rirod_Pastas SET chaveSync = 'K1', Advogado = 'VELHO'");
        p.abrePasta("00042-000001");
        p.edit();
        p.setValue("Advogado", "NOVO");
        prompts.clear();
        return p;
    };
    const auto advogado = [this] { return scalar("SELECT Advogado FROM Rirod_Pastas").toString(); };
    const QString naoFoi = s("Não foi possível executar a alteração do advogado !");

    // Without the synchronisation installed the change is refused.
    EXPECT_FALSE(prepara().Gravar());
    EXPECT_EQ(prompts.lastText(), naoFoi);
    EXPECT_EQ(advogado(), "VELHO");

    auto sync = std::make_shared<SincronizacaoFalsa>();
    core::installService<core::SincronizacaoPastas>(sync);
    // Without the right.
    ui_common::setAccessCheck([](const QString& c, bool) { return c != core::access::PastaAdvogadoSincronia; });
    EXPECT_FALSE(prepara().Gravar());
    EXPECT_EQ(prompts.lastText(), s("Usuário sem permissão para alterar o advogado de uma pasta em sincronia !"));
    ui_common::setAccessCheck({});
    // Answered No.
    auto& p = prepara();
    prompts.answer(Answer::No);
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(prompts.records().last().caption, "** ATENÇÃO **");
    // The detach failing undoes the save.
    sync->falha = true;
    prompts.answer(Answer::Yes);
    prompts.clear();
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(prompts.lastText(), naoFoi);
    EXPECT_EQ(advogado(), "VELHO");
    EXPECT_GT(sync->profundidade, 0);
    // A lost connection during the detach refuses the save as well.
    sync->falha = false;
    sync->conexaoPerdida = true;
    prompts.answer(Answer::Yes);
    prompts.clear();
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(prompts.lastText(), s("conexão perdida"));
    EXPECT_EQ(advogado(), "VELHO");
    EXPECT_EQ(p.state(), db::DataSetState::Edit);
    sync->conexaoPerdida = false;
    // Answered Yes: detached with the row, in its transaction.
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(p.Gravar());
    EXPECT_EQ(advogado(), "NOVO");
    ASSERT_EQ(sync->desvinculadas.size(), 1);
    EXPECT_EQ(sync->desvinculadas.first().second, "NOVO");
    EXPECT_TRUE(scalar("SELECT chaveSync FROM Rirod_Pastas").isNull());
    EXPECT_TRUE(auditoria("TSync").contains("Alterar"));
    // A lawyer that no synchronisation knows changes freely.
    sync->configurado = false;
    auto& q = prepara();
    EXPECT_TRUE(q.Gravar());
    EXPECT_TRUE(prompts.records().isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(GravacaoPasta);
LAVRIX_INSTANTIATE_DB_TEST(GravacaoComContrato);

} // namespace
