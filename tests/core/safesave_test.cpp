#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "core/routines/concorrencia.h"
#include "core/routines/safesave.h"
#include "platform/ui/failure.h"

using namespace lavrix;
using namespace lavrix::db;
using lavrix::core::GravaDataSet;

namespace {

class SafeSaveTest : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        core::limpaCacheColunas();
        db().execBatch(db().dialect().expand(QStringLiteral(
            "CREATE TABLE T_Grupo (id {{IDENTITY}}, codigo VARCHAR(10) NOT NULL UNIQUE, nome VARCHAR(50));"
            "CREATE TABLE T_Item (id {{IDENTITY}}, codigo VARCHAR(10) NOT NULL UNIQUE, qtd INTEGER NOT NULL, "
            "data TIMESTAMP NOT NULL, ativo SMALLINT, grupo VARCHAR(10) REFERENCES T_Grupo(codigo), "
            "obs VARCHAR(20), valor NUMERIC(15,2) NOT NULL DEFAULT 5, nome VARCHAR(40));"
            "INSERT INTO T_Grupo (codigo, nome) VALUES ('G1', 'Grupo um');")));
        db().exec(QStringLiteral("INSERT INTO T_Item (codigo, qtd, data, grupo, nome) VALUES ('Z', 1, :d, 'G1', 'Zeca')"),
                  {{"d", QDateTime(QDate(2026, 1, 1), QTime(8, 0))}});
        rs = std::make_unique<RecordSet>(db(), QStringLiteral("SELECT * FROM T_Item ORDER BY codigo"));
        rs->setUpdateTable(QStringLiteral("T_Item"), {QStringLiteral("id")});
        rs->addField(QStringLiteral("ativo"), ColumnType::Boolean); // a SMALLINT 0/1 switch
        rs->open();
    }
    int count(const QString& where)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Item WHERE ") + where).toInt();
    }
    test::ScriptedPrompts prompts;
    std::unique_ptr<RecordSet> rs;
};

TEST_P(SafeSaveTest, InsertFillsDefaultsAndStandsOnTheNewRow)
{
    rs->append();
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("A"));
    rs->setValue(QStringLiteral("grupo"), QStringLiteral("   "));
    rs->setValue(QStringLiteral("obs"), QStringLiteral("  "));
    core::DefineChaveGravacao(*rs, QStringLiteral("id"));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    EXPECT_TRUE(core::SalvaDataSet(*rs));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(rs->state(), DataSetState::Browse);
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->value(QStringLiteral("codigo")).toString(), QStringLiteral("A"));
    const int id = rs->value(QStringLiteral("id")).toInt();
    EXPECT_EQ(id, db().scalar(QStringLiteral("SELECT id FROM T_Item WHERE codigo = 'A'")).toInt());

    Query q = db().query(QStringLiteral("SELECT * FROM T_Item WHERE id = :id"), {{"id", id}});
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt(QStringLiteral("qtd")), 0);                        // NOT NULL integer, no default
    EXPECT_GE(q.dateTime(QStringLiteral("data")), before);               // NOT NULL date: now
    EXPECT_FALSE(q.isNull(QStringLiteral("ativo")));                     // nullable boolean: false
    EXPECT_FALSE(q.value(QStringLiteral("ativo")).toBool());
    EXPECT_TRUE(q.isNull(QStringLiteral("grupo")));                      // blank foreign key: NULL
    EXPECT_EQ(q.text(QStringLiteral("obs")), QStringLiteral("  "));      // blank, not a foreign key
    EXPECT_EQ(q.money(QStringLiteral("valor")), Currency(5));            // the column default
}

TEST_P(SafeSaveTest, SaveNeverCommitsOrSpoilsTheCallersTransaction)
{
    db().begin();
    db().exec(QStringLiteral("INSERT INTO T_Grupo (codigo) VALUES ('G2')"));
    rs->append();
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("Z")); // duplicate
    rs->setValue(QStringLiteral("nome"), QStringLiteral("digitado"));
    EXPECT_THROW(GravaDataSet(*rs), ui::Abort);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    // The user's values stay for a correction.
    EXPECT_EQ(rs->state(), DataSetState::Insert);
    EXPECT_EQ(rs->value(QStringLiteral("nome")).toString(), QStringLiteral("digitado"));
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("B"));
    EXPECT_TRUE(GravaDataSet(*rs));
    EXPECT_EQ(db().transactionDepth(), 1);
    // Nobody else sees anything until the caller commits.
    EXPECT_EQ(secondConnection().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Item WHERE codigo = 'B'")).toInt(), 0);
    db().rollback();
    EXPECT_EQ(count(QStringLiteral("codigo = 'B'")), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Grupo WHERE codigo = 'G2'")).toInt(), 0);
}

TEST_P(SafeSaveTest, ValidationRunsOnceAndHandlersComeBack)
{
    int before = 0, after = 0;
    bool refuse = true;
    rs->beforePost = [&](RecordSet&) {
        ++before;
        if (refuse) {
            ui::warning(QStringLiteral("O campo codigo é obrigatório. Favor verificar."));
            throw ui::Abort();
        }
    };
    rs->afterPost = [&](RecordSet&) { ++after; };
    rs->append();
    EXPECT_THROW(GravaDataSet(*rs), ui::Abort);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(prompts.records().size(), 1); // the handler's own message only
    EXPECT_EQ(rs->state(), DataSetState::Insert);
    ASSERT_TRUE(rs->beforePost && rs->afterPost);

    refuse = false;
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("C"));
    EXPECT_TRUE(GravaDataSet(*rs));
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
    ASSERT_TRUE(rs->beforePost && rs->afterPost);

    // Browse state: nothing happens, silently.
    EXPECT_THROW(GravaDataSet(*rs), ui::Abort);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(prompts.records().size(), 1);
}

// "Gravar" never does nothing in silence: a server that does not answer and
// a validation that fails without having said why are shown; the record
// keeps what the user typed.
TEST_P(SafeSaveTest, FailuresThatSaidNothingAreShown)
{
    Database other = secondConnection();
    RecordSet item(other, QStringLiteral("SELECT * FROM T_Item ORDER BY codigo"));
    item.setUpdateTable(QStringLiteral("T_Item"), {QStringLiteral("id")});
    item.open();

    item.append();
    item.setValue(QStringLiteral("codigo"), QStringLiteral("S"));
    other.close(); // the server no longer answers
    EXPECT_THROW(GravaDataSet(item), ui::Abort);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A conexão com o banco de dados está fechada."));
    EXPECT_EQ(item.state(), DataSetState::Insert);
    EXPECT_EQ(item.value(QStringLiteral("codigo")).toString(), QStringLiteral("S"));

    prompts.clear();
    rs->beforePost = [](RecordSet& r) { r.setValue(QStringLiteral("qtd"), QStringLiteral("muitos")); };
    rs->append();
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("T"));
    EXPECT_THROW(GravaDataSet(*rs), ui::Abort);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("muitos"))) << prompts.lastText().toStdString();
    EXPECT_EQ(rs->state(), DataSetState::Insert);
    EXPECT_EQ(count(QStringLiteral("codigo = 'T'")), 0);
}

TEST_P(SafeSaveTest, PendingKeyBelongsToItsOwnRecordSet)
{
    RecordSet other(db(), QStringLiteral("SELECT * FROM T_Grupo"));
    other.setUpdateTable(QStringLiteral("T_Grupo"), {QStringLiteral("id")});
    other.open();
    core::DefineChaveGravacao(*rs, QStringLiteral("id"));
    other.append();
    other.setValue(QStringLiteral("codigo"), QStringLiteral("G9"));
    EXPECT_TRUE(GravaDataSet(other));
    EXPECT_EQ(other.value(QStringLiteral("codigo")).toString(), QStringLiteral("G9"));
    rs->append();
    rs->setValue(QStringLiteral("codigo"), QStringLiteral("ZZ"));
    EXPECT_TRUE(GravaDataSet(*rs));
    EXPECT_EQ(rs->value(QStringLiteral("codigo")).toString(), QStringLiteral("ZZ"));
}

TEST_P(SafeSaveTest, DeletesAndReportsWhatBlocksADelete)
{
    RecordSet empty(db(), QStringLiteral("SELECT * FROM T_Item WHERE 1 = 0"));
    empty.setUpdateTable(QStringLiteral("T_Item"), {QStringLiteral("id")});
    empty.open();
    EXPECT_FALSE(core::ApagaDataSet(empty));
    EXPECT_TRUE(prompts.records().isEmpty());

    RecordSet grupos(db(), QStringLiteral("SELECT * FROM T_Grupo"));
    grupos.setUpdateTable(QStringLiteral("T_Grupo"), {QStringLiteral("id")});
    grupos.open();
    EXPECT_FALSE(core::ApagaDataSet(grupos)); // still referenced by T_Item
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    EXPECT_EQ(grupos.recordCount(), 1);

    EXPECT_TRUE(core::ApagaDataSet(*rs));
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(rs->recordCount(), 0);
}

TEST_P(SafeSaveTest, ConcurrentChangesAreNamedFieldByField)
{
    rs->fieldByName(QStringLiteral("nome")).setDisplayLabel(QStringLiteral("Nome"));
    rs->fieldByName(QStringLiteral("obs")).setDisplayLabel(QStringLiteral("Observação"));
    const QVariant id = rs->value(QStringLiteral("id"));
    Database other = secondConnection();
    const QString heading = QStringLiteral("Este item foi alterado por outro usuário.");
    struct Case {
        const char* mine;  // our new name (nullptr: untouched)
        const char* theirs;
        bool take;
        const char* expected; // nullptr: no message
    } cases[] = {
        {nullptr, "Zuleica", false, "\n\nO campo Nome foi alterado por outro usuário.\nSeu valor: Zeca.  Valor do outro usuário: Zuleica"},
        {"Zé", "Zuleica", false, "\n\nO campo Nome foi alterado por outro usuário. Ele alterou o mesmo campo que você.\nSeu valor: Zé.  Valor do outro usuário: Zuleica"},
        {"Igual", "Igual", false, "\n\nO campo Nome foi alterado por outro usuário. Ele alterou o mesmo campo que você.\nSeu valor: Igual.  Valor do outro usuário: Igual"},
        {nullptr, "Zuleica", true, nullptr},
        {"Zé", nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        other.exec(QStringLiteral("UPDATE T_Item SET nome = 'Zeca' WHERE id = :id"), {{"id", id}});
        rs->refresh();
        rs->edit();
        if (c.theirs) other.exec(QStringLiteral("UPDATE T_Item SET nome = :n WHERE id = :id"), {{"n", QString::fromUtf8(c.theirs)}, {"id", id}});
        if (c.mine) rs->setValue(QStringLiteral("nome"), QString::fromUtf8(c.mine));
        QString msg;
        const bool changed = core::VerificaAlteracaoConcorrente(*rs, QStringLiteral("T_Item"), QStringLiteral("id"), msg,
                                                                true, c.take, heading, id);
        EXPECT_EQ(changed, c.expected != nullptr) << c.theirs;
        EXPECT_EQ(msg, c.expected ? heading + QString::fromUtf8(c.expected) : QString());
        if (c.take) {
            EXPECT_EQ(rs->value(QStringLiteral("nome")).toString(), QStringLiteral("Zuleica"));
        }
        rs->cancel();
    }
    // Tagged fields are not compared; an insertion is not checked.
    rs->fieldByName(QStringLiteral("nome")).setTag(core::TagNaoComparar);
    rs->edit();
    other.exec(QStringLiteral("UPDATE T_Item SET nome = 'Outro' WHERE id = :id"), {{"id", id}});
    QString msg;
    EXPECT_FALSE(core::VerificaAlteracaoConcorrente(*rs, QStringLiteral("T_Item"), QStringLiteral("id"), msg, true, false, heading, id));
    rs->cancel();
    rs->append();
    EXPECT_FALSE(core::VerificaAlteracaoConcorrente(*rs, QStringLiteral("T_Item"), QStringLiteral("id"), msg, true, false, heading, id));
    rs->cancel();
}

TEST_P(SafeSaveTest, ANumberTakenMeanwhileIsNumberedAgainWhileAllowed)
{
    struct Caso {
        bool pode;
        int tentativas;
        int livresDepois; // renumberings that still give a taken code
        bool gravou;
        int renumeros;
    };
    const Caso casos[] = {
        {true, 5, 1, true, 2},   // taken twice, the third number is free
        {false, 5, 0, false, 0}, // a typed number is refused at once
        {true, 2, 9, false, 2},  // gives up after its tries
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pode << " " << c.tentativas);
        rs->append();
        rs->setValue(QStringLiteral("codigo"), QStringLiteral("Z"));
        int renumeros = 0;
        QList<db::ErrorKind> erros;
        const bool gravou = core::SalvaRenumerando(
            *rs, {}, [&] { return c.pode; },
            [&] {
                ++renumeros;
                rs->setValue(QStringLiteral("codigo"), renumeros <= c.livresDepois ? QStringLiteral("Z") : QStringLiteral("N"));
            },
            [&](const std::exception& e) {
                const auto* erro = dynamic_cast<const db::DbError*>(&e);
                erros << (erro ? erro->kind() : db::ErrorKind::Other);
            },
            c.tentativas);
        EXPECT_EQ(gravou, c.gravou);
        EXPECT_EQ(renumeros, c.renumeros);
        // A refusal that is not tried again reaches the caller once.
        EXPECT_EQ(erros, c.gravou ? QList<db::ErrorKind>{} : QList<db::ErrorKind>{db::ErrorKind::UniqueViolation});
        EXPECT_EQ(count(QStringLiteral("codigo = 'N'")), c.gravou ? 1 : 0);
        if (rs->isEditing()) rs->cancel();
        db().exec(QStringLiteral("DELETE FROM T_Item WHERE codigo = 'N'"));
    }
    EXPECT_TRUE(prompts.records().isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(SafeSaveTest);

TEST(SafeSave, TableOfAStatement)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT * FROM Rirod_GrupoCliente WHERE 1 = 1", "rirod_grupocliente"},
        {"select a,b\r\nfrom  T_X\r\norder by a", "t_x"},
        {"SELECT * FROM A JOIN B ON A.x = B.x", ""},
        {"SELECT * FROM A a inner join B b on a.x = b.x", ""},
        {"SELECT * FROM T_Y GROUP BY z", "t_y"},
        {"T_Z", "t_z"},
    };
    for (const auto& [sql, table] : cases)
        EXPECT_EQ(core::tabelaDoComando(QString::fromLatin1(sql)), QString::fromLatin1(table)) << sql;
}

TEST(SafeSave, ChangedRecordAndNetworkErrors)
{
    RecordSet rs;
    rs.addField(QStringLiteral("nome"), ColumnType::Text);
    rs.addField(QStringLiteral("memo"), ColumnType::Text).setMemo();
    rs.open();
    rs.appendRecord({QStringLiteral("a"), QStringLiteral("texto")});
    rs.edit();
    EXPECT_FALSE(core::RegistroAlterado(rs));
    rs.setValue(QStringLiteral("memo"), QStringLiteral("  texto  "));
    EXPECT_FALSE(core::RegistroAlterado(rs)); // memo: trimmed texts
    rs.setValue(QStringLiteral("nome"), QVariant());
    EXPECT_FALSE(core::RegistroAlterado(rs)); // a NULL current value counts as unchanged
    rs.setValue(QStringLiteral("nome"), QStringLiteral("b"));
    EXPECT_TRUE(core::RegistroAlterado(rs));

    test::ScriptedPrompts prompts;
    EXPECT_TRUE(core::TrataErroRede(nullptr, DbError(ErrorKind::ConnectionFailed, QStringLiteral("08006"),
                                                     QStringLiteral("server closed the connection"))));
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_FALSE(core::TrataErroRede(nullptr, DbError(ErrorKind::UniqueViolation, QStringLiteral("23505"),
                                                      QStringLiteral("network"))));
    EXPECT_EQ(prompts.records().size(), 1);
}

} // namespace
