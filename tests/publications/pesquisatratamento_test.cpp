// The treatment grid's rules, the store search, both duplicate analyses and
// the work-table corrections on both engines.
#include "core/coretest.h"
#include "platform/db/query.h"
#include "publications/rules/correcoespublicacao.h"
#include "publications/rules/gradetratamento.h"
#include "publications/data/pesquisapublicacoes.h"
#include "publications/data/tabelastrabalho.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

// Checks the treatment grid's row rules on plain values, and the search, duplicate analyses and
// corrections against a real database. The database cases insert rows, call the function under
// test and read the tables back with SQL, so both the returned value and the stored effect are
// held. This one date goes into the publication, work, movement and distribution rows they insert,
// so no verdict can come from a difference in dates.
const QDateTime kDataPesquisa(QDate(2024, 3, 4), QTime(0, 0));

TEST(GradeTratamento, ColourRules)
{
    struct Caso {
        EstadoLinhaTratamento linha;
        bool agrupado;
        QColor cor;
        bool negrito;
    };
    // The lawsuit number stays at its default while the folder code is filled, so the missing
    // number is the reason for red. An imported row that has a number gets QColor(254, 200, 37)
    // instead, which fixes the order of the two checks.
    EstadoLinhaTratamento semNumeroImportado;
    semNumeroImportado.importado = true;
    semNumeroImportado.codigoComp = "P1";
    // Values go by position: the second flag means ignored and the fourth duplicate, as the
    // hidden-row cases below show, followed by lawsuit number and folder code. A field inserted in
    // the middle of the struct would shift these lists.
    EstadoLinhaTratamento normal{false, false, false, false, "123", "P1"};
    EstadoLinhaTratamento ignorado = normal;
    // Both flags are needed here: with only one set, the case could not show which colour wins.
    ignorado.ignorado = true;
    ignorado.desprezada = true;
    EstadoLinhaTratamento importado = normal;
    importado.importado = true;
    const QList<Caso> casos = {
        {semNumeroImportado, false, QColor(255, 0, 0), true},  // no number before imported
        {semNumeroImportado, true, QColor(Qt::black), false},  // grouped: black
        {ignorado, false, QColor(0, 128, 128), true},          // ignored before discarded
        {importado, false, QColor(254, 200, 37), true},
        {normal, false, QColor(Qt::black), false},
    };
    for (const Caso& c : casos) {
        const CorLinha r = CorLinhaTratamento(c.linha, c.agrupado);
        EXPECT_EQ(r.cor, c.cor);
        EXPECT_EQ(r.negrito, c.negrito);
    }
}

// One ExibicaoTratamento is changed step by step, so each expectation depends on the lines before
// it. Its defaults show ignored rows, ignorados = false hides them, and ignorando brings them back
// while that operation runs.
TEST(GradeTratamento, HiddenRowsFollowTheOptionsUnlessTheirOperationRuns)
{
    EstadoLinhaTratamento ignorada{false, true, false, false, "1", "P"};
    ExibicaoTratamento e;
    EXPECT_FALSE(LinhaOcultaTratamento(ignorada, e));
    e.ignorados = false;
    EXPECT_TRUE(LinhaOcultaTratamento(ignorada, e));
    e.ignorando = true;
    EXPECT_FALSE(LinhaOcultaTratamento(ignorada, e));
    // At this point e still has ignorados off and ignorando on. Neither concerns a row that is
    // only a duplicate, so duplicados and analisando decide alone.
    EstadoLinhaTratamento duplicada{false, false, false, true, "1", "P"};
    e.duplicados = false;
    EXPECT_TRUE(LinhaOcultaTratamento(duplicada, e));
    e.analisando = true;
    EXPECT_FALSE(LinhaOcultaTratamento(duplicada, e));
}

// An apostrophe pasted into the statement would end the SQL literal early, so the name must travel
// as parameter pub0, numbered by its place in the list. The percent sign stays unchanged in the
// bound user. Status 5 stands for all, so no status condition may appear.
TEST(PesquisaPublicacoes, ProviderNamesAndTheUserAreBound)
{
    CriteriosPesquisaPublicacoes c;
    c.publicadores = {"D'Ávila", "AASP"};
    c.status = 5;
    c.usuario = "AN%";
    const ConsultaPublicacoes q = MontaPesquisaPublicacoes(c);
    EXPECT_FALSE(q.sql.contains("D'"));
    EXPECT_EQ(q.params.value("pub0").toString(), "D'Ávila");
    EXPECT_EQ(q.params.value("usuario").toString(), "AN%");
    EXPECT_FALSE(q.sql.contains("status ="));
}

class PesquisaTratamentoTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from the base, so this one has to
        // stop by itself before logging in on a database that may not be ready.
        if (IsSkipped() || HasFatalFailure()) return;
        login("ANA", "P5");
    }
    // Returns the new id, which the cases use to select rows and read them back. A clone of 0 is
    // stored as a typed null, so the row is an original and not the clone of a publication
    // numbered 0.
    qint64 publicacao(const QString& publicador, const QString& numero, const QString& texto, int status = 0, qint64 clone = 0)
    {
        return db().scalar("INSERT INTO Rirod_Publicacoes (publicador, numero_processo, data_publicacao, texto, status, usuario, CloneID) "
                           "VALUES (:p, :n, :d, :t, :s, 'ana.silva', :c) RETURNING id",
                           {{"p", publicador}, {"n", numero}, {"d", kDataPesquisa}, {"t", texto}, {"s", status},
                            {"c", clone ? QVariant(clone) : QVariant(QMetaType(QMetaType::LongLong))}})
            .toLongLong();
    }
    // Relies on the id being the first column of the built query. The order of the rows is kept,
    // so an expected list such as {a, b} holds the sort order too.
    QList<qint64> pesquisa(const CriteriosPesquisaPublicacoes& c)
    {
        const ConsultaPublicacoes q = MontaPesquisaPublicacoes(c);
        QList<qint64> r;
        db::Query rs = db().select(q.sql, q.params);
        while (rs.next()) r << rs.value(0).toLongLong();
        return r;
    }
    int status(qint64 id) { return db().scalar("SELECT status FROM Rirod_Publicacoes WHERE id = :i", {{"i", id}}).toInt(); }
    QString acao(qint64 id)
    {
        return db().scalar("SELECT acao_tratamento FROM Rirod_Publicacoes WHERE id = :i", {{"i", id}}).toString();
    }
    // Adds a row without folder or client and with MCliente at 1. Sequencial is not given; the
    // cases address rows as 1, 2, 3 in insertion order, which works because each of them recreates
    // the work table first.
    void linhaTrabalho(int codPub, const QString& texto, const QString& numero = "123", const QString& origem = "Pub-AASP",
                       int identMov = 0, int importado = 0)
    {
        db().exec("INSERT INTO RovOzuz (Codigo_Comp, CodCliente, Dt_Publicacao, NumProcesso, Decisao, OrigemPub, CodPub, IdentMov, "
                  "Importado, MCliente) VALUES ('', '', :d, :n, :t, :o, :c, :m, :i, 1)",
                  {{"d", kDataPesquisa}, {"n", numero}, {"t", texto}, {"o", origem}, {"c", codPub}, {"m", identMov}, {"i", importado}});
    }
};

TEST_P(PesquisaTratamentoTest, SearchCriteria)
{
    const qint64 a = publicacao("AASP", "00012342023", "Intimação");
    const qint64 b = publicacao("D'Ávila", "555", "Sentença", 1);
    struct Caso {
        const char* nome;
        CriteriosPesquisaPublicacoes c;
        QList<qint64> esperado;
    };
    CriteriosPesquisaPublicacoes todas;
    // Status 5 lifts the status filter, and the criteria copied from this one each add a single
    // condition. naoTratada is not a copy: it keeps the default status 0, so it finds a but not b,
    // which has status 1.
    todas.status = 5;
    CriteriosPesquisaPublicacoes processo = todas;
    // Punctuation is dropped before comparing: 0001234-20.23 becomes 00012342023, the number
    // stored in a.
    processo.processo = "0001234-20.23";
    CriteriosPesquisaPublicacoes aspas = todas;
    aspas.publicadores = {"D'Ávila"};
    CriteriosPesquisaPublicacoes naoTratada;
    CriteriosPesquisaPublicacoes texto = todas;
    // Has to find "Intimação", so the text search ignores case and accents on either engine.
    texto.texto = "INTIMACAO";
    CriteriosPesquisaPublicacoes usuario = todas;
    usuario.usuario = "ana%";
    const QList<Caso> casos = {
        {"Todas", todas, {a, b}},       {"processo", processo, {a}}, {"aspas", aspas, {b}},
        {"status 0", naoTratada, {a}}, {"texto", texto, {a}},       {"usuário", usuario, {a, b}},
    };
    for (const Caso& c : casos) EXPECT_EQ(pesquisa(c.c), c.esperado) << c.nome;
}

// Choosing the clone makes its parent the reference. copia has the same number and text as pai, so
// it gets status 4 and an action naming pai's id, and its own clone follows it. The result is 1
// although two rows change: the clone is not counted. outra differs in text and stays at 0.
TEST_P(PesquisaTratamentoTest, StoreAnalysisMarksOnceAndAClonesParentIsAnalysed)
{
    const qint64 pai = publicacao("AASP", "123", "Mesmo texto");
    const qint64 clone = publicacao("AASP", "123", "Mesmo texto", 0, pai);
    const qint64 copia = publicacao("AASP", "123", "Mesmo texto");
    const qint64 cloneDaCopia = publicacao("AASP", "123", "Mesmo texto", 0, copia);
    const qint64 outra = publicacao("AASP", "123", "Outro texto");
    EXPECT_EQ(AnalisaDuplicadasArmazem(db(), {clone}, "ANA"), 1);
    EXPECT_EQ(status(pai), 0);
    EXPECT_EQ(status(clone), 0);
    EXPECT_EQ(status(copia), 4);
    EXPECT_EQ(acao(copia), "DUPL.ID.REF:" + QString::number(pai));
    EXPECT_EQ(status(cloneDaCopia), 4);
    EXPECT_EQ(status(outra), 0);
    EXPECT_EQ(AnalisaDuplicadasArmazem(db(), {pai, copia}, "ANA"), 0);
    EXPECT_EQ(MensagemDuplicadas(0, false), "O(s) registro(s) selecionado(s) não tem Publicações duplicadas.");
}

TEST_P(PesquisaTratamentoTest, WorkAnalysisWithAFileRowLeavesTheStoreAlone)
{
    const qint64 a = publicacao("AASP", "123", "Texto");
    const qint64 b = publicacao("AASP", "123", "Texto");
    // The order of the passes matters. The first expects b still at 0 in the store; the second
    // sets it to 4, and that status would remain if it ran first.
    for (bool comArquivo : {true, false}) {
        CriarTabelaTemporaria(db(), TabelaTrabalho, true);
        linhaTrabalho(int(a), "Texto");
        linhaTrabalho(int(b), "Texto");
        QList<int> escolhidas{1, 2};
        if (comArquivo) {
            // Number and text differ from the other two rows, so this row is no duplicate itself
            // and the count stays 1 in both passes.
            linhaTrabalho(-1, "Do arquivo", "999", "RodOdu");
            escolhidas << 3;
        }
        EXPECT_EQ(AnalisaDuplicadasTrabalho(db(), escolhidas, "ANA"), 1);
        EXPECT_EQ(db().scalar("SELECT Duplicada FROM RovOzuz WHERE Sequencial = 2").toInt(), 1);
        EXPECT_EQ(status(b), comArquivo ? 0 : 4);
        EXPECT_EQ(AnalisaDuplicadasTrabalho(db(), escolhidas, "ANA"), 0);
    }
}

// Row 2 has IdentMov 0 and is not imported, so it yields nothing; the other movements come back in
// row order.
TEST_P(PesquisaTratamentoTest, ProvidenceOpensOncePerRowWithAMovement)
{
    CriarTabelaTemporaria(db(), TabelaTrabalho, true);
    linhaTrabalho(1, "a", "1", "Pub-AASP", 70, 1);
    linhaTrabalho(2, "b", "2", "Pub-AASP", 0, 0);
    linhaTrabalho(3, "c", "3", "Pub-AASP", 71, 1);
    EXPECT_EQ(MovimentosProvidencia(db(), {1, 2, 3}), (QList<int>{70, 71}));
}

// 4123 comes first because it contains 123: a substring test against the numbers already handled
// would skip 123. The callback is asked once per distinct number, so three rows give two folders.
TEST_P(PesquisaTratamentoTest, FolderCreationOncePerNumberWithExactMembership)
{
    CriarTabelaTemporaria(db(), TabelaTrabalho, true);
    linhaTrabalho(-1, "a", "4123");
    linhaTrabalho(-1, "b", "123");
    linhaTrabalho(-1, "c", "123");
    QStringList pedidos;
    // The callback only returns the folder and writes nothing, so the folder code and client found
    // in both 123 rows below were stored by CadastraPastasLinhas.
    const ResultadoCadastroPastas r = CadastraPastasLinhas(db(), {1, 2, 3}, [&](const core::DadosPastaPublicacao& d) {
        pedidos << d.numeroProcesso;
        return std::optional<core::PastaCriada>(core::PastaCriada{"P-" + d.numeroProcesso, "C1", "Cliente Um"});
    });
    EXPECT_EQ(pedidos, (QStringList{"4123", "123"}));
    EXPECT_EQ(r.criadas, 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RovOzuz WHERE Codigo_Comp = 'P-123' AND Cliente = 'Cliente Um'").toInt(), 2);
}

TEST_P(PesquisaTratamentoTest, LawsuitNumberAndOtherPartyCorrections)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, NumPrc1, NumPrc2, NumPrc1_Sonumeros) "
              "VALUES ('P1', 'P1', '1', '111', '222', '111')");
    // With both numbers filled, the correction goes to NumPrc2 and leaves the first number's
    // digits alone. An unknown folder gives false.
    EXPECT_TRUE(AlteraProcessoPasta(db(), "P1", "333"));
    EXPECT_EQ(db().scalar("SELECT NumPrc2 FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(), "333");
    EXPECT_EQ(db().scalar("SELECT NumPrc1_Sonumeros FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(), "111");
    EXPECT_FALSE(AlteraProcessoPasta(db(), "NAO", "333"));

    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc, D_NumPrc_Sonumeros) VALUES ('P1', 1, '111', '111')");
    ASSERT_EQ(ProcessoAtualPasta(db(), "P1").value_or(""), "111");
    // Replaces the old number 111 both in the current distribution and in the folder, and
    // refreshes the digits-only columns: 0001-2.3 becomes 000123.
    AlteraProcessoInstancias(db(), "P1", "111", "0001-2.3");
    EXPECT_EQ(db().scalar("SELECT D_NumPrc_Sonumeros FROM Rirod_Distribuicao WHERE Codigo_Comp = 'P1'").toString(), "000123");
    EXPECT_EQ(db().scalar("SELECT NumPrc1_Sonumeros FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(), "000123");

    EXPECT_EQ(AlteraOutraParte(db(), "P1", "XPTO"), "XPTO");
    EXPECT_EQ(db().scalar("SELECT OutraParte FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(), "XPTO");
}

// Choosing the imported row 1 changes nothing. Choosing row 2 changes two rows, which matches the
// two numbered 123. All three start with MCliente 1, so a sum of 1 means two were switched off.
TEST_P(PesquisaTratamentoTest, ClientVisibilitySkipsImportedRowsAndFollowsTheLawsuit)
{
    CriarTabelaTemporaria(db(), TabelaTrabalho, true);
    linhaTrabalho(-1, "a", "123", "x", 0, 1);
    linhaTrabalho(-1, "b", "123");
    linhaTrabalho(-1, "c", "456");
    EXPECT_EQ(AlternaMostraCliente(db(), {1}), 0);
    EXPECT_EQ(AlternaMostraCliente(db(), {2}), 2);
    EXPECT_EQ(db().scalar("SELECT SUM(MCliente) FROM RovOzuz").toInt(), 1);
}

TEST_P(PesquisaTratamentoTest, DataVeniaMovementsBeginningWithTheChosenTextAreHidden)
{
    CriarTabelaDataVenia(db());
    for (const char* texto : {"Despacho X", "Despacho X e mais", "Outro"})
        db().exec("INSERT INTO Datav_insert (Codigo_comp, ProcNum, DT_mov, teto_mov, Atualiza) VALUES ('P1', '1', :d, :t, 1)",
                  {{"d", kDataPesquisa}, {"t", QString(texto)}});
    // The text works as a prefix, so one entry hides both Despacho movements. The entry without a
    // folder code hides nothing, and "Outro" keeps Atualiza at 1.
    EXPECT_EQ(NaoMostraClienteDataVenia(db(), {{"P1", kDataPesquisa, "Despacho X"}, {"", kDataPesquisa, "Outro"}}), 2);
    EXPECT_EQ(db().scalar("SELECT Atualiza FROM Datav_insert WHERE teto_mov = 'Outro'").toInt(), 1);
    // The tab draws exactly the hidden movements in their own colour.
    QStringList destacadas;
    db::Query q = db().select("SELECT teto_mov, Atualiza FROM Datav_insert ORDER BY teto_mov");
    while (q.next())
        if (CorLinhaDataVenia(q.value(1))) destacadas << q.value(0).toString();
    EXPECT_EQ(destacadas, (QStringList{"Despacho X", "Despacho X e mais"}));
    EXPECT_TRUE(CorLinhaDataVenia(QVariant()).has_value());  // no value: not shown to the client
}

TEST_P(PesquisaTratamentoTest, DistributionsLeaveTheListOnceImported)
{
    const qint64 id = db().scalar("INSERT INTO Rirod_Vigilo_Distribuicao (nr_processo, tipo_ocorrencia, reu, vara, tribunal, "
                                  "data_distribuicao) VALUES ('777', 'Nova ação', 'Réu S.A.', '1ª Vara', 'TJSP', :d) RETURNING id",
                                  {{"d", kDataPesquisa}})
                          .toLongLong();
    EXPECT_EQ(QuantidadeDistribuicoesPendentes(db()), 1);
    QString descricao;
    // The callback marks the row as imported itself, found through idDistribuicao, and this takes
    // it off the pending count. The description it receives starts with the occurrence type, then
    // gives court, tribunal and defendant, each after a "\n\r" pair.
    const int criadas = CadastraPastasDistribuicoes(db(), {id}, [&](const core::DadosPastaPublicacao& d) {
        descricao = d.texto;
        db().exec("UPDATE Rirod_Vigilo_Distribuicao SET importado = 1, codigo_comp = 'P9' WHERE id = :i", {{"i", d.idDistribuicao}});
        return std::optional<core::PastaCriada>(core::PastaCriada{"P9", "", ""});
    });
    EXPECT_EQ(criadas, 1);
    EXPECT_EQ(descricao, "Nova ação\n\r  Vara : 1ª Vara\n\r  Tribunal : TJSP\n\r  Réu : Réu S.A.");
    EXPECT_EQ(QuantidadeDistribuicoesPendentes(db()), 0);
}

// TEST_P bodies run only through this instantiation. The plain TEST cases above need no database
// and run once.
LAVRIX_INSTANTIATE_DB_TEST(PesquisaTratamentoTest);

} // namespace
