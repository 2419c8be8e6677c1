// The treatment of stored publications and the user's marks on both
// engines: matching to folders and clones, the automatic marks, the ignore
// and discard marks with their removals, and "Definir como não tratadas".
#include "core/coretest.h"
#include "platform/db/query.h"
#include "publications/rules/marcaspublicacao.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/rules/tratapublicacoes.h"
#include "publications/data/u_publicador.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

// The three leading zeros matter: compared as text this differs from "12342023", the same lawsuit
// without zeros, and several tests turn on that difference.
const QString kNumero = "00012342023";
const QDateTime kData(QDate(2024, 1, 15), QTime(0, 0));

// Publications live in Rirod_Publicacoes, and trata() copies the requested ones into the work
// table RovOzuz, one row per publication and folder. The marks are addressed by a work row's
// Sequencial, so trata() has to run before sequencial() can find a row. pub() reads the store and
// trabalho() the work table, because a mark must show in both.
class TratamentoTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        login("ANA", "P5");
        pasta("P1");
        pasta("P2");
        ctx.usuario = "ANA";
        // A fixed clock, so that the prefixes written into movements can be compared as exact
        // text.
        ctx.agora = QDateTime(QDate(2024, 2, 1), QTime(10, 0));
    }
    void pasta(const QString& codigo)
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES (:c, :c, :c, 'CLI')", {{"c", codigo}});
    }
    // Gives a folder the digits that a publication number is matched against. pasta() alone leaves
    // it without any, so each test decides which folders match.
    void instancia(const QString& pasta, const QString& digitos)
    {
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc_Sonumeros) VALUES (:p, 1, :n)",
                  {{"p", pasta}, {"n", digitos}});
    }
    // The default md5 equals the key that movimento() writes, so a default publication and a
    // movement share their content key. Tests that need a publication with another key pass "MD5B"
    // or "MD5C".
    qint64 publicacao(const QString& numero = kNumero, const QString& texto = "Intimação do réu", int status = 0,
                      const QString& md5 = "MD5A")
    {
        return db().scalar("INSERT INTO Rirod_Publicacoes (publicador, numero_processo, data_publicacao, texto, status, Md5, "
                           "acao_tratamento) VALUES ('AASP', :n, :d, :t, :s, :m, 'TRATAMENTO_INI') RETURNING id",
                           {{"n", numero}, {"d", kData}, {"t", texto}, {"s", status}, {"m", md5}})
            .toLongLong();
    }
    // Selects by ids alone; the date range stays unset.
    ResultadoTratamento trata(const QString& ids, bool retiraZeros = false)
    {
        OpcoesTratamento o;
        o.ids = ids;
        o.retiraZeros = retiraZeros;
        o.usuario = "ANA";
        o.detalhes = true;
        return TrataPublicacoes(db(), o);
    }
    QVariant pub(qint64 id, const QString& coluna)
    {
        // A column name cannot be bound as a parameter, so it is placed into the text, while the
        // id is bound.
        return db().scalar(QString("SELECT %1 FROM Rirod_Publicacoes WHERE id = :i").arg(coluna), {{"i", id}});
    }
    // Returns a single value, so with several work rows either expr has to be an aggregate or onde
    // has to narrow the result to one.
    QVariant trabalho(const QString& expr, const QString& onde = "1 = 1")
    {
        return db().scalar(QString("SELECT %1 FROM RovOzuz WHERE %2").arg(expr, onde));
    }
    // A publication can have more than one work row, and MIN settles on the first. One that was
    // not loaded gives 0.
    int sequencial(qint64 codPub)
    {
        return db().scalar("SELECT MIN(Sequencial) FROM RovOzuz WHERE CodPub = :c", {{"c", codPub}}).toInt();
    }
    int contagem(const QString& sql) { return db().scalar(sql).toInt(); }
    // Ties a movement to a publication in two ways: by id through integracao_id and by content
    // through Md5Pub. Passing 0 as codPub leaves the content key as the only link.
    qint64 movimento(qint64 codPub, const QString& pasta, const QString& texto)
    {
        return db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, integracao, integracao_ident, "
                           "integracao_id, Md5Pub) VALUES (:p, :d, '999', :t, 1, 'Pub-AASP', :c, 'MD5A') RETURNING Ident",
                           {{"p", pasta}, {"d", kData}, {"t", texto}, {"c", codPub}})
            .toLongLong();
    }

    ContextoMarcas ctx;
};

TEST_P(TratamentoTest, TwoFoldersMakeOneCloneOnceWithItsAuditRows)
{
    // Two folders hold the same number, so the publication needs one row for each: the original
    // takes one folder and a clone the other.
    instancia("P1", kNumero);
    instancia("P2", kNumero);
    const qint64 id = publicacao();
    // The id list may end in a comma.
    const ResultadoTratamento r = trata(QString::number(id) + ",");
    EXPECT_TRUE(r.aviso.isEmpty());
    EXPECT_EQ(r.clones, 1);
    EXPECT_EQ(r.linhas, 2);
    const qint64 clone = db().scalar("SELECT id FROM Rirod_Publicacoes WHERE CloneID = :i", {{"i", id}}).toLongLong();
    ASSERT_GT(clone, 0);
    EXPECT_EQ(pub(clone, "status").toInt(), 0);
    // Which of the two folders goes to the parent is not fixed, so the test only asks that they
    // differ.
    EXPECT_NE(pub(clone, "codigo_comp").toString(), pub(id, "codigo_comp").toString());
    EXPECT_EQ(pub(clone, "texto").toString(), "Intimação do réu");
    EXPECT_EQ(trabalho("COUNT(DISTINCT CodPub)").toInt(), 2);
    // The clone's folder row carries the clone.
    EXPECT_EQ(trabalho("Codigo_Comp", QString("CodPub = %1").arg(clone)).toString(), pub(clone, "codigo_comp").toString());
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TPublicacao'"), 1);
    // The single audit row is the one for the clone, and its par2 names the parent.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Tratar:InsereClones' AND par2 = 'Pai:" + QString::number(id)
                       + "'"),
              1);

    // Treated again (by the parent or the clone): the family is kept, no new clone.
    for (const QString& ids : {QString::number(id), QString::number(clone)}) {
        const ResultadoTratamento de_novo = trata(ids);
        EXPECT_EQ(de_novo.clones, 0);
        // Asking for either member loads the whole family, hence two rows both times.
        EXPECT_EQ(de_novo.linhas, 2);
    }
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Publicacoes"), 2);
}

TEST_P(TratamentoTest, CloneOfAnImportedPublicationStartsUntreated)
{
    instancia("P1", kNumero);
    instancia("P2", kNumero);
    const qint64 id = publicacao(kNumero, "Intimação do réu", 1);
    // The parent already sits in P1, so P2 is the folder left for the clone.
    db().exec("UPDATE Rirod_Publicacoes SET acao_tratamento = 'IMPORT_PASTA_P1', codigo_comp = 'P1' WHERE id = :i", {{"i", id}});
    trata(QString::number(id));
    const qint64 clone = db().scalar("SELECT id FROM Rirod_Publicacoes WHERE CloneID = :i", {{"i", id}}).toLongLong();
    ASSERT_GT(clone, 0);
    EXPECT_EQ(pub(clone, "codigo_comp").toString(), "P2");
    // The clone copies the text but not the treatment: the parent stays at status 1 while the
    // clone begins at 0, and the Importado flags of their work rows differ in the same way.
    EXPECT_EQ(pub(clone, "status").toInt(), 0);
    EXPECT_EQ(pub(clone, "acao_tratamento").toString(), "TRATAMENTO_INI");
    EXPECT_EQ(pub(id, "status").toInt(), 1);
    EXPECT_EQ(trabalho("Importado", QString("CodPub = %1").arg(id)).toInt(), 1);
    EXPECT_EQ(trabalho("Importado", QString("CodPub = %1").arg(clone)).toInt(), 0);
}

TEST_P(TratamentoTest, PublicationWithoutNumberHasOneRowWithoutFolder)
{
    instancia("P1", kNumero);
    // An empty number matches no folder, yet the publication still gets a work row so that the
    // user can see it.
    const qint64 id = publicacao("");
    const ResultadoTratamento r = trata(QString::number(id));
    EXPECT_EQ(r.linhas, 1);
    EXPECT_EQ(trabalho("COALESCE(Codigo_Comp, '')").toString(), "");
    // With no flag set and no number, the legend falls to this text.
    EXPECT_EQ(LegendaLinha(false, false, false, false, trabalho("NumProcesso").toString(), ""), "Sem processo");
    // Lines of the detail text end in a bare carriage return.
    EXPECT_TRUE(r.detalhes.contains("Motivo        : Processo não localizado\r"));
}

TEST_P(TratamentoTest, DiscardWinsOverIgnoreAndTheStoreKeepsTheIgnoreStatus)
{
    const qint64 id = publicacao();
    // The publication is on both lists at once: here by a key made from its text, and below on the
    // discard list by a key made from its number.
    db().exec("INSERT INTO Rirod_Publicacoes_Ignoradas (cod_publicador, data_publicacao, descricao, chave_md5) "
              "VALUES ('Pub-Arquivo', :d, 'Intimação do réu', :k)",
              {{"d", kData}, {"k", ChaveIgnorada("Intimação do réu")}});
    db().exec("INSERT INTO Rirod_Publicacoes_Desprezadas (cod_publicador, data_publicacao, descricao, chave_processo) "
              "VALUES ('Pub-Arquivo', :d, :n, :c)",
              {{"d", kData}, {"n", kNumero}, {"c", ChaveDesprezada(kNumero)}});
    trata(QString::number(id));
    // The work row shows the discard alone, while the stored row takes status 2 from the ignore
    // list, so the two deliberately disagree after this treatment.
    EXPECT_EQ(trabalho("Desprezada").toInt(), 1);
    EXPECT_EQ(trabalho("Ignorado").toInt(), 0);
    EXPECT_EQ(pub(id, "status").toInt(), 2);
    EXPECT_EQ(pub(id, "acao_tratamento").toString(), "IGNORADO_AUT");
    // One history and one audit row for the one change.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Publicacoes_Historico"), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TPublicacao'"), 1);
    const ListasMarcacao l = MontaListasMarcacao(db());
    // This list is keyed by the lawsuit number, whereas the list of imported rows holds Sequencial
    // values.
    EXPECT_TRUE(ListasMarcacao::contem(l.desprezadas, kNumero));
    // A lone comma is the empty list. The ignore match does not appear in it because the work
    // row's Ignorado is 0.
    EXPECT_EQ(l.ignoradas, ",");
}

TEST_P(TratamentoTest, LeadingZeroOptionMatchesAnInstanceWithoutZeros)
{
    instancia("P1", "12342023");
    const qint64 id = publicacao();
    // Without the option, 00012342023 is not equal to 12342023 and the row stays without a folder.
    trata(QString::number(id));
    EXPECT_EQ(trabalho("COALESCE(Codigo_Comp, '')").toString(), "");
    // Treating the same publication again replaces its work row: the number is now stripped to
    // 12342023 and finds P1.
    trata(QString::number(id), true);
    EXPECT_EQ(trabalho("Codigo_Comp").toString(), "P1");
    EXPECT_EQ(trabalho("NumProcesso").toString(), "12342023");
}

// A folder whose lawsuit number was typed punctuated, as the folder screen
// keeps it, takes the publication of that lawsuit.
TEST_P(TratamentoTest, FolderNumberTypedWithPunctuationTakesThePublication)
{
    // No instance row exists in this test, so the number on the folder itself is all that can
    // match.
    db().exec("UPDATE Rirod_Pastas SET NumPrc1 = '0001234-03.2026.8.26.0100' WHERE Codigo_Comp = 'P2'");
    const qint64 id = publicacao("0001234-03.2026.8.26.0100");
    trata(QString::number(id));
    EXPECT_EQ(trabalho("Codigo_Comp").toString(), "P2");
}

TEST_P(TratamentoTest, MovementWithTheSameContentKeyMarksThePublicationImported)
{
    instancia("P1", kNumero);
    const qint64 id = publicacao();
    // No publication id and a different text, so the shared content key is the one thing that can
    // link the two.
    movimento(0, "P1", "outro texto");
    trata(QString::number(id));
    EXPECT_EQ(pub(id, "status").toInt(), 1);
    // The action ends in the code of the folder where the movement was found.
    EXPECT_EQ(pub(id, "acao_tratamento").toString(), "JA_IMPORT_PASTA_P1");
    EXPECT_EQ(pub(id, "usuario_tratamento").toString(), "ANA");
    EXPECT_EQ(trabalho("Importado").toInt(), 1);
    EXPECT_TRUE(ListasMarcacao::contem(MontaListasMarcacao(db()).importadas, QString::number(sequencial(id))));
}

TEST_P(TratamentoTest, PendingLoadTakesUntreatedPublicationsOfTheRange)
{
    const qint64 pendente = publicacao();
    // Lies on the same day as the pending one, so it is its status that keeps it out, not its
    // date.
    publicacao(kNumero, "outra", 1, "MD5B");
    struct Caso {
        QDateTime de, ate;
        qint64 esperado;  // 0: nothing loaded
    };
    // The first range runs from midnight to the last second of one day. The publication is stored
    // at exactly that midnight, so the lower bound is inclusive. The second range starts after it
    // ends and yields no rows.
    const QList<Caso> casos = {
        {QDateTime(QDate(2024, 1, 15), QTime(0, 0)), QDateTime(QDate(2024, 1, 15), QTime(23, 59, 59)), pendente},
        {QDateTime(QDate(2024, 1, 16), QTime(0, 0)), QDateTime(QDate(2024, 1, 14), QTime(23, 59, 59)), 0},
    };
    for (const Caso& c : casos) {
        OpcoesTratamento o;
        o.de = c.de;
        o.ate = c.ate;
        EXPECT_EQ(TrataPublicacoes(db(), o).linhas, c.esperado ? 1 : 0);
        if (c.esperado) EXPECT_EQ(trabalho("CodPub").toLongLong(), c.esperado);
    }
    // With neither ids nor a range there is nothing to select by, and the caller learns it from
    // aviso.
    EXPECT_FALSE(TrataPublicacoes(db(), {}).aviso.isEmpty());
}

TEST_P(TratamentoTest, IgnoringAnImportedPublicationPrefixesItsMovementAndUntreatedReverses)
{
    instancia("P1", kNumero);
    const qint64 id = publicacao(kNumero, "Intimação do réu", 1);
    // Linked to the publication by its id, so the mark below knows which movement to change.
    const qint64 mov = movimento(id, "P1", "Intimação do réu");
    trata(QString::number(id));
    ASSERT_EQ(trabalho("Importado").toInt(), 1);
    const ResultadoMarcas r = IgnoraPublicacoes(db(), {sequencial(id)}, ctx);
    EXPECT_EQ(r.linhas, 1);
    // Has to match to the character: the user and time come from ctx, the date is written day
    // first, and two carriage returns separate the prefix from the original text.
    const QString prefixo = "/**/ publicação ignorada pelo usuário : ANA no dia 01/02/2024 10:00:00 /**/\r\r";
    EXPECT_EQ(db().scalar("SELECT Descricao FROM Rirod_ProcMov WHERE Ident = :i", {{"i", mov}}).toString(),
              prefixo + "Intimação do réu");
    EXPECT_EQ(pub(id, "status").toInt(), 2);
    EXPECT_EQ(pub(id, "acao_tratamento").toString(), "IGNORADA");
    EXPECT_EQ(trabalho("Ignorado").toInt(), 1);
    // The marks exclude each other on a work row: taking the ignore mark clears the imported one.
    EXPECT_EQ(trabalho("Importado").toInt(), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Publicacoes_Ignoradas WHERE cod_publicador = 'Pub-Arquivo'"), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Ignorado' AND Arquivo = 'AASP'"), 1);

    // Back to untreated: off the ignore list; the movement of another
    // imported publication gets the untreated prefix.
    const qint64 outra = publicacao(kNumero, "Sentença", 1, "MD5B");
    const qint64 movOutra = movimento(outra, "P1", "Sentença");
    // Takes publication ids and not Sequencial values, so it also reaches outra, which was never
    // loaded into the work table.
    EXPECT_EQ(DefineNaoTratadas(db(), {id, outra}, ctx), 2);
    EXPECT_EQ(pub(id, "status").toInt(), 0);
    EXPECT_EQ(pub(id, "acao_tratamento").toString(), "DEF_NAO_TRATADA");
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Publicacoes_Ignoradas"), 0);
    EXPECT_EQ(db().scalar("SELECT Descricao FROM Rirod_ProcMov WHERE Ident = :i", {{"i", movOutra}}).toString(),
              "/**/ publicação definida como não tratada pelo usuário : ANA no dia 01/02/2024 10:00:00 /**/\r\rSentença");
}

TEST_P(TratamentoTest, DiscardDeletesTheMovementAndMarksTheWholeLawsuitUntilRemoved)
{
    instancia("P1", kNumero);
    const qint64 id = publicacao(kNumero, "Intimação do réu", 1);
    const qint64 outra = publicacao(kNumero, "Sentença", 1, "MD5B");  // imported before, not loaded
    // The same lawsuit written without its leading zeros; the discard must reach it too.
    const qint64 semZeros = publicacao("12342023", "Despacho", 2, "MD5C");
    movimento(id, "P1", "Intimação do réu");
    trata(QString::number(id));
    const ResultadoMarcas r = DesprezaProcessos(db(), {sequencial(id)}, ctx);
    // Counts the work row that was chosen, not the three stored publications that change with it.
    EXPECT_EQ(r.linhas, 1);
    // Discarding deletes the movement, while ignoring keeps it and prefixes its text.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);
    for (qint64 p : {id, outra, semZeros}) {
        EXPECT_EQ(pub(p, "status").toInt(), 3) << p;
        EXPECT_EQ(pub(p, "acao_tratamento").toString(), "DESPREZADA") << p;
    }
    EXPECT_EQ(trabalho("Desprezada").toInt(), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Publicacoes_Desprezadas"), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Delete Mov' OR par1 = 'Delete Mov'"), 1);

    // Removing the mark sends all three back to 0. The earlier statuses, 1 for two of them and 2
    // for the third, are not restored.
    RetiraDesprezado(db(), sequencial(id), ctx);
    for (qint64 p : {id, outra, semZeros}) {
        EXPECT_EQ(pub(p, "status").toInt(), 0) << p;
        EXPECT_EQ(pub(p, "acao_tratamento").toString(), "RET_DESPREZADA") << p;
    }
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Publicacoes_Desprezadas"), 0);
    EXPECT_EQ(trabalho("Desprezada").toInt(), 0);
}

TEST_P(TratamentoTest, RemovingAnIgnoredTextWithSpecialCharactersRemovesItAlone)
{
    // Brackets, the percent sign and the apostrophe have a meaning in SQL patterns or literals, so
    // a removal that searched by raw text could miss this entry or catch others.
    const QString especial = "Prazo [art. 5] d'água 100%";
    const qint64 id = publicacao(kNumero, especial);
    trata(QString::number(id));
    IgnoraPublicacoes(db(), {sequencial(id)}, ctx);
    // An entry the text's pattern would also catch once its characters are stripped.
    db().exec("INSERT INTO Rirod_Publicacoes_Ignoradas (cod_publicador, data_publicacao, descricao, chave_md5) "
              "VALUES ('Pub-Arquivo', :d, 'Prazo art. 5 dágua 100', :k)",
              {{"d", kData}, {"k", ChaveIgnorada("Prazo art. 5 dágua 100")}});
    RetiraIgnorado(db(), sequencial(id), ctx);
    // Exactly one entry is left, so an unfiltered read is enough to show that it is the lookalike.
    EXPECT_EQ(db().scalar("SELECT descricao FROM Rirod_Publicacoes_Ignoradas").toString(), "Prazo art. 5 dágua 100");
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Publicacoes_Ignoradas"), 1);
    EXPECT_EQ(pub(id, "status").toInt(), 0);
    EXPECT_EQ(pub(id, "acao_tratamento").toString(), "RET_IGNORADA");
}

TEST_P(TratamentoTest, FileRowNeverChangesTheStoreRowOfItsCode)
{
    const qint64 id = publicacao();
    // The table is created directly because no treatment runs here; the row stands for one read
    // from a file.
    CriarTabelaTemporaria(db(), TabelaTrabalho, true);
    // CodPub holds the id of a real stored publication on purpose. OrigemPub is what tells the two
    // apart, so the marks must not follow the code into the store.
    db().exec("INSERT INTO RovOzuz (Codigo_Comp, Dt_Publicacao, NumProcesso, Decisao, OrigemPub, CodPub, Ignorado) "
              "VALUES ('', :d, '999', 'Texto do arquivo', 'rododuWS', :c, 0)",
              {{"d", kData}, {"c", id}});
    const int seq = db().scalar("SELECT Sequencial FROM RovOzuz").toInt();
    // The mark itself works on the file row; the checks below show that status, action and history
    // of the stored one stay untouched.
    EXPECT_EQ(IgnoraPublicacoes(db(), {seq}, ctx).linhas, 1);
    RetiraIgnorado(db(), seq, ctx);
    EXPECT_EQ(pub(id, "status").toInt(), 0);
    EXPECT_EQ(pub(id, "acao_tratamento").toString(), "TRATAMENTO_INI");
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Publicacoes_Historico"), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Ignorado' AND Arquivo = 'importPubWJ'"), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Publicacoes_Ignoradas WHERE cod_publicador = 'rododuArquivo'"), 0);  // removed again
}

TEST_P(TratamentoTest, IgnoringAParentCarriesItsClones)
{
    instancia("P1", kNumero);
    instancia("P2", kNumero);
    const qint64 id = publicacao();
    trata(QString::number(id));
    const qint64 clone = db().scalar("SELECT id FROM Rirod_Publicacoes WHERE CloneID = :i", {{"i", id}}).toLongLong();
    const ResultadoMarcas r = IgnoraPublicacoes(db(), {sequencial(id)}, ctx);
    // Tells the caller that the mark spread beyond the selected row to the rest of its family.
    EXPECT_TRUE(r.familias);
    EXPECT_EQ(pub(clone, "status").toInt(), 2);
    EXPECT_EQ(trabalho("SUM(Ignorado)").toInt(), 2);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Ignorar' AND par1 = 'Clones'"), 1);
    // The removal starts from the clone this time and still frees the parent, so a family is
    // reached from either end.
    RetiraIgnorado(db(), sequencial(clone), ctx);
    EXPECT_EQ(pub(id, "status").toInt(), 0);
    EXPECT_EQ(pub(clone, "status").toInt(), 0);
    EXPECT_EQ(trabalho("SUM(Ignorado)").toInt(), 0);
}

TEST(ListasMarcacao, MembershipIsExact)
{
    // Entries are fenced by commas on both sides, so ",4123," does not contain ",123,". The list
    // grows to ",4123,123," and the removal leaves ",123,".
    QString l = ",";
    ListasMarcacao::adiciona(l, "4123");
    EXPECT_FALSE(ListasMarcacao::contem(l, "123"));
    ListasMarcacao::adiciona(l, "123");
    ListasMarcacao::remove(l, "4123");
    EXPECT_EQ(l, ",123,");
}

// Covers the parameterised tests alone; the list test above is a plain TEST and needs no database.
LAVRIX_INSTANTIATE_DB_TEST(TratamentoTest);

} // namespace
