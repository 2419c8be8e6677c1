// Deleting a folder: each refusal leaves every row, a deletion takes every
// row that hangs on the folder (and keeps time sheets, expenses and
// deadlines), a failing last statement undoes it all; on both engines.
#include "pastatest.h"

#include "core/access/accesscodes.h"
#include "platform/text/texthelpers.h"

using namespace lavrix;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;
using lavrix::ui::PromptKind;

namespace {

using ::lavrix::text::s;

// Rows of the folder's own tables and of a participant's table, and one a
// deletion must keep.
const char* const kTabelas[] = {"Rirod_Distribuicao", "Rirod_ProcMov",   "Rirod_ObjetosMov",  "Rirod_Objetos_Valores",
                                "Rirod_VinculoObj",   "Rirod_ProcLink",  "Rirod_PASTAS_ADV",  "Rirod_pastas_est",
                                "rirod_pasta_fisica", "Rirod_pasta_fisica_emp", "Rirod_OutraParte_Pasta", "Rirod_Pareceres",
                                "Rirod_ParecerEsferasAssoc", "teste_litis"};

// The folder data module as the deletion asks it: the lines of the rows that
// keep a folder.
struct DadosPastasFalsos : core::DadosPastas {
    // Set by a test before the deletion runs. Left empty, the folder has no dependencies and the
    // check lets it go; filled, the check refuses and hands this text on unchanged.
    QString linhas;
    QStringList perguntadas;
    bool VerificaAlertaCodMov(const QString&, const QString&) override { return false; }
    bool SetorTemCausaPedir(const QString&) override { return false; }
    bool CausaPedirTemCausaReal(const QVariant&) override { return false; }
    bool ObjetoTemDecisao(const QString&) override { return false; }
    bool VerificaDependenciasPasta(const QString& pasta, QString& mensagem) override
    {
        perguntadas << pasta;
        mensagem = linhas;
        return linhas.isEmpty();
    }
    void AbreListaTrabalhista(const QString&) override {}
    db::RecordSet* dataset(const QString&) const override { return nullptr; }
};

// Builds a folder with rows in every table of kTabelas, so that a test can run Apagar() and then
// count what is left. The using declarations make these members public because the prepare steps
// of the refusal test are lambdas that receive the fixture by reference, and protected members
// could not be called that way.
class ExclusaoPasta : public PastaTest {
public:
    using PastaTest::db;
    using PastaTest::parametro;
    using PastaTest::registro;

protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so control still
        // comes back here. Without this return the statements below would run on a database that
        // may not be ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // A later subsystem's table with its participant, and time sheets.
        db().exec("CREATE TABLE teste_litis (Codigo_Comp VARCHAR(50))");
        // Stands for the time sheets. It has no participant and is not in kTabelas, because its
        // row has to outlive the folder.
        db().exec("CREATE TABLE teste_fichas (Pasta VARCHAR(50))");
        dados();
    }
    // Fills the tables for one deletion. SetUp calls it once, and the deletion test calls it again
    // when the folder of the previous pass is gone.
    void dados()
    {
        // These two tables keep rows after a successful deletion: the time sheet here and the
        // other folder's movement in Rirod_ProcMov. Without clearing them a second fill would
        // leave two of each, and the later checks for exactly 1 would fail.
        db().exec("DELETE FROM teste_fichas");
        db().exec("DELETE FROM Rirod_ProcMov");
        existente();
        const db::Params p{{"p", "00042-000001"}};
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual) VALUES (:p, 1)", p);
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES (:p, 'M1')", p);
        // The generated key is kept because the value and link rows below refer to the object by
        // it.
        const QVariant origem =
            db().scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, ValorObj) VALUES (:p, 100) RETURNING Id_ObjetoMov", p);
        // The second object takes 10 percent of the first, which is why the link row below carries
        // 100 as origin and 10 as destination value.
        const QVariant destino = db().scalar(
            "INSERT INTO Rirod_ObjetosMov (Codigo_Comp, ValorPercent, Percentual) VALUES (:p, 1, 10) RETURNING Id_ObjetoMov", p);
        // This row holds no folder code, only the object's key, so the deletion can find it only
        // through the folder's objects. The link row below and the sphere row of the legal opinion
        // are reached through a parent in the same way.
        db().exec("INSERT INTO Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo) VALUES (:o, 'ValorObj')", {{"o", origem}});
        db().exec("INSERT INTO Rirod_VinculoObj (Id_ObjetoMovDestino, Id_ObjetoMovOrigem, ValorOrigem, ValorDestino) "
                  "VALUES (:d, :o, 100, 10)",
                  {{"d", destino}, {"o", origem}});
        // The folder is on the attached side here, with another folder as principal. The link has
        // to go as well, so a deletion that looked only at Principal would leave it behind.
        db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('00042-000002', :p)", p);
        db().exec("INSERT INTO Rirod_PASTAS_ADV (Codigo_Comp, Codigo) VALUES (:p, 'ADV')", p);
        db().exec("INSERT INTO Rirod_pastas_est (Codigo_Comp, Codigo) VALUES (:p, 'EST')", p);
        db().exec("INSERT INTO rirod_pasta_fisica (codigo_comp, codigo, volume, texto, local) VALUES (:p, :p, '1', 'x', '')", p);
        db().exec("INSERT INTO Rirod_pasta_fisica_emp (codigo_comp, codigo, volume, pessoal, data_retirada) "
                  "VALUES (:p, :p, '1', 'Ana', :d)",
                  {{"p", "00042-000001"}, {"d", QDateTime::currentDateTime()}});
        db().exec("INSERT INTO Rirod_OutraParte_Pasta (Codigo_Comp, Id_OutraParte) VALUES (:p, 3)", p);
        const QVariant parecer =
            db().scalar("INSERT INTO Rirod_Pareceres (Codigo_Comp, Legislacao) VALUES (:p, 'CLT') RETURNING Id", p);
        db().exec("INSERT INTO Rirod_ParecerEsferasAssoc (P_Id, E_Id) VALUES (:id, 1)", {{"id", parecer}});
        db().exec("INSERT INTO teste_litis VALUES (:p)", p);
        db().exec("INSERT INTO teste_fichas VALUES (:p)", p);
        folders::ParticipanteExclusaoPasta litis;
        litis.nome = "litis";
        // Works on the database it is handed. The test of the failing last statement expects the
        // teste_litis row to be there afterwards, so this delete must be undone together with the
        // deletion's own.
        litis.apaga = [](db::Database& d, const QString& pasta, int) {
            d.exec("DELETE FROM teste_litis WHERE Codigo_Comp = :p", {{"p", pasta}});
        };
        folders::registraParticipanteExclusaoPasta(litis);
        // Another folder's rows are never touched.
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('00042-000002', 'M1')");
    }
    // Every row of the folder is still there.
    void intacta(const char* caso)
    {
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 1) << caso;
        for (const char* t : kTabelas) EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), 0) << caso << " " << t;
        // A refusal must also leave the record open on the folder, not only the rows in the
        // tables.
        EXPECT_EQ(pastas->recordCount(), 1) << caso;
    }
};

// Runs every case over the same rows: a refusal changes nothing, so they need no refilling, and a
// case that did delete something would be caught by intacta() at its own name.
TEST_P(ExclusaoPasta, EachRefusalLeavesEveryRow)
{
    struct SegurancaQueRecusa : core::SegurancaRegistro {
        bool PodeMovimentarPasta(const QString&, bool) override { return false; }
        void LimpaRegistraSemEditar() override {}
    };
    struct Caso {
        const char* nome;
        std::function<void(ExclusaoPasta&)> prepara;
        QStringList perguntas; // answered No, in order; the last one is the refusal
        QString mensagem;      // the last message (null: none checked)
    };
    // The first two cases leave PermiteExcluirPastaComRegistro unset and stop at the dependency
    // check, the second because no DadosPastas service is installed. The later cases switch the
    // parameter on to get past that check and reach the refusal they are about.
    const Caso casos[] = {
        {"dependências",
         [](auto&) {
             auto dados = std::make_shared<DadosPastasFalsos>();
             // The expected message is a fixed heading followed by these lines as they stand,
             // including the final line break.
             dados->linhas = s("Existe(m) 1 distribuições.\nExiste(m) 1 ficha(s) tempo.\n");
             core::installService<core::DadosPastas>(dados);
         },
         {}, s("Não foi permitido excluir a pasta devido as seguintes restrições : \nExiste(m) 1 distribuições.\nExiste(m) "
               "1 ficha(s) tempo.\n")},
        {"sem o módulo de pastas", [](auto&) {}, {}, s("Esta função não está disponível nesta versão do Lavrix.")},
        {"unidade de outro usuário",
         [](auto& t) {
             t.parametro("PermiteExcluirPastaComRegistro", true);
             t.db().exec("UPDATE Rirod_Pastas SET Unidade = 'U2'");
             core::session().unit = "U1";
             // The loop opened the folder while its unit was still NULL. It is opened again so
             // that the record carries U2, which then differs from the session's U1.
             t.registro().abrePasta("00042-000001");
         },
         {}, s("Você não tem permissão para alterar dados que são de outra unidade, a operação está sendo abortada.")},
        {"segurança do registro",
         [](auto& t) {
             t.parametro("PermiteExcluirPastaComRegistro", true);
             core::installService<core::SegurancaRegistro>(std::make_shared<SegurancaQueRecusa>());
         },
         {}, QString()},
        {"parcelas de acordo",
         [](auto& t) {
             t.parametro("PermiteExcluirPastaComRegistro", true);
             folders::ParticipanteExclusaoPasta cpr;
             cpr.nome = "cpr";
             cpr.etapa = 6;
             // A participant can veto the deletion before anything is removed; the text in
             // mensagemRecusa is then shown to the user word for word.
             cpr.podeExcluir = [](db::Database&, const QString&, int) { return false; };
             cpr.mensagemRecusa = s("Não é possível apagar o registro se possuir parcelas de acordo geradas. \nObs: o "
                                    "registro pode ser inativado.");
             folders::registraParticipanteExclusaoPasta(cpr);
         },
         {}, s("Não é possível apagar o registro se possuir parcelas de acordo geradas. \nObs: o registro pode ser inativado.")},
        {"sem acesso",
         [](auto& t) {
             t.parametro("PermiteExcluirPastaComRegistro", true);
             core::session().access = "P5D5";
         },
         {}, s("Nível de segurança insuficiente para acesso a esta função.")},
        {"primeira confirmação", [](auto& t) { t.parametro("PermiteExcluirPastaComRegistro", true); },
         {s("Deseja apagar este registro? Esta operação vai apagar também todos os registros associados a este! Confirma?")},
         QString()},
        {"segunda confirmação", [](auto& t) { t.parametro("PermiteExcluirPastaComRegistro", true); },
         {s("Deseja apagar este registro? Esta operação vai apagar também todos os registros associados a este! Confirma?"),
          s("**ATENÇÃO**\nTem certeza que deseja apagar TODA A PASTA? Ela não poderá ser recuperada.")},
         QString()},
    };
    for (const Caso& c : casos) {
        // The order matters: session, parameters and unit are put back first, then the folder is
        // opened, and only then does the case make its own change. Otherwise the U2 or the
        // parameter set by one case would decide the outcome of the next.
        reinicia();
        core::session().access = "R8M8P8B8D8A8C8T8";
        core::session().unit.clear();
        db().exec("DELETE FROM Rirod_Parametros");
        db().exec("UPDATE Rirod_Pastas SET Unidade = NULL");
        registro().abrePasta("00042-000001");
        c.prepara(*this);
        // Every question but the last gets Yes. With two questions, i = 0 gives 1 < 2 and Yes, i =
        // 1 gives 2 < 2 and No; with a single question the answer is No at once.
        for (int i = 0; i < c.perguntas.size(); ++i) prompts.answer(i + 1 < c.perguntas.size() ? Answer::Yes : Answer::No);
        // Drops what was recorded while preparing, so the prompts compared below come from
        // Apagar() alone. The answers queued just above must survive this call.
        prompts.clear();
        EXPECT_FALSE(pastas->Apagar()) << c.nome;
        if (!c.perguntas.isEmpty()) {
            QStringList feitas;
            for (const auto& r : prompts.records())
                if (r.buttons == ui::Buttons::YesNo) feitas << r.text;
            EXPECT_EQ(feitas, c.perguntas) << c.nome;
        }
        // Null and empty differ here: a case with QString() skips the check, while an empty but
        // non-null text would be compared.
        if (!c.mensagem.isNull()) {
            EXPECT_EQ(prompts.lastText(), c.mensagem) << c.nome;
        }
        intacta(c.nome);
    }
}

TEST_P(ExclusaoPasta, DeletesEveryRowOfTheFolderAndKeepsTimeSheets)
{
    struct Caso {
        const char* instalacao;
        const char* primeira;
        const char* aviso;
    };
    const Caso casos[] = {
        {"", "Deseja apagar este registro? Esta operação vai apagar também todos os registros associados a este! Confirma?",
         "Os registros foram apagados. Fichas Tempo, Debites e Prazos foram mantidos por segurança. Se desejar, apague-os "
         "manualmente."},
        {"Pirk", "Apagar este registro, esta operação vai apagar também todos os registros associados a este?",
         "Os registros foram apagados, Fichas Tempo, Debites e prazos foram mantidos por segurança. Se desejar apague-os "
         "manualmente"},
    };
    for (const Caso& c : casos) {
        // The first pass uses the rows from SetUp. Its deletion empties Rirod_Pastas, so the
        // second pass finds 0 folders and fills the tables again.
        if (conta("SELECT COUNT(*) FROM Rirod_Pastas") == 0) dados();
        parametro("PermiteExcluirPastaComRegistro", true);
        instalacao(c.instalacao);
        auto& p = registro();
        p.abrePasta("00042-000001");
        // Declared inside the loop, so each pass starts from 0 and must see exactly one new search
        // after its deletion.
        int pesquisas = 0;
        tela.pesquisa = [&] { ++pesquisas; };
        prompts.answer(Answer::Yes).answer(Answer::Yes);
        ASSERT_TRUE(p.Apagar()) << c.instalacao << prompts.lastText().toStdString();
        // The whole list is compared, so the order counts too: first question, second question,
        // closing notice. The installation changes the first and the last text, while the second
        // is the same for both.
        EXPECT_EQ(prompts.texts(), (QStringList{s(c.primeira), s("**ATENÇÃO**\nTem certeza que deseja apagar TODA A PASTA? "
                                                                 "Ela não poderá ser recuperada."),
                                                s(c.aviso)}));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 0);
        for (const char* t : kTabelas) {
            // Rirod_ProcMov cannot be expected empty, since the other folder's movement stays. It
            // is checked by folder instead: 0 rows for the deleted one and 1 for the other.
            if (QLatin1String(t) != QLatin1String("Rirod_ProcMov")) {
                EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), 0) << t;
            }
        }
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = '00042-000001'"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM teste_fichas"), 1);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = '00042-000002'"), 1);
        EXPECT_EQ(auditoria().last(), "Apagar");
        EXPECT_EQ(pesquisas, 1);
        EXPECT_EQ(p.recordCount(), 0);
        // Without this the second pass would compare its three texts with a list that still holds
        // the first pass's three.
        prompts.clear();
    }
}

TEST_P(ExclusaoPasta, AFailingLastStatementUndoesEveryDelete)
{
    parametro("PermiteExcluirPastaComRegistro", true);
    // A child the deletion does not know holds the folder through a foreign key.
    db().exec("CREATE TABLE teste_filha (pasta VARCHAR(50) REFERENCES Rirod_Pastas (Codigo_Comp))");
    // The reference has no cascade, so the database refuses to remove the folder row while this
    // one exists. Both questions are answered Yes, so the deletion really starts and fails in the
    // database, not at a check.
    db().exec("INSERT INTO teste_filha VALUES ('00042-000001')");
    auto& p = registro();
    p.abrePasta("00042-000001");
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    // The database error must not leave Apagar() as an exception: the caller gets false and the
    // user an error prompt.
    EXPECT_FALSE(p.Apagar());
    EXPECT_EQ(prompts.records().last().kind, PromptKind::Error);
    intacta("chave estrangeira");
    // The audit trail must hold no entry for a deletion that was undone.
    EXPECT_EQ(auditoria(), QStringList());
}

LAVRIX_INSTANTIATE_DB_TEST(ExclusaoPasta);

} // namespace
