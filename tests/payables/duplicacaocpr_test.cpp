// The duplication of a payable/receivable on both engines: the copies'
// dates, numbers, columns and lines as a table of cases, the counter taken
// at once (two connections never share a number), the commissions of a
// receivable's copy and the checks of the typed boxes.
#include "core/money/comissoes.h"
#include "core/serviceregistry.h"
#include "payables/data/duplicacaocprdados.h"
#include "payables/rules/duplicacaocpr.h"
#include "payablesfixture.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

class ComissoesDuplicadas : public core::GeradorComissoesFatura {
public:
    QStringList numeros;
    void Gera_Comissoes_Fatura(const core::PedidoComissoesFatura& p) override { numeros << p.tipodoc + " " + p.numdoc; }
};

class DuplicacaoCPRTest : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        comissoes = std::make_shared<ComissoesDuplicadas>();
        core::installService<core::GeradorComissoesFatura>(comissoes);
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 500, NotaF = 900");
    }
    void TearDown() override
    {
        core::installService<core::GeradorComissoesFatura>(nullptr);
        PayablesTest::TearDown();
    }
    int fonte(const char* tipo, const char* numero, const QDate& vencimento, int status = 2, const char* pago = "0")
    {
        const int id = payables::InsereCPR(db(), {{"Tipodoc", "DOC"},
                                                  {"Numdoc", numero},
                                                  {"Cliente", "C1"},
                                                  {"Tipo", tipo},
                                                  {"Tipolan", "HON"},
                                                  {"Centro", "S1"},
                                                  {"Valor", 100},
                                                  {"Valor_Or", 100},
                                                  {"Valor_pg", reais(pago).toVariant()},
                                                  {"Baixado", status == 4 ? 1 : 0},
                                                  {"Moeda", "R$"},
                                                  {"Status", status},
                                                  {"Historico", "Criada"},
                                                  {"Dt_Vencim", vencimento.startOfDay()},
                                                  {"Dt_aceite", QDate(2026, 1, 15).startOfDay()},
                                                  {"Ident_Rate", 1}});
        db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 60, :c), ('S2', 40, :c)",
                  {{"c", id}});
        return id;
    }
    QList<QVariantMap> copias(int fonte)
    {
        QList<QVariantMap> l;
        db::Query q = db().select("SELECT Numdoc, Dt_Vencim, Dt_aceite, Dt_Progr, Status, Valor_pg, Baixado, Historico, "
                                  "Ident_Rate, Valor, Cpr_ident FROM Rirod_ContaPR WHERE Cpr_ident > :f ORDER BY Cpr_ident",
                                  {{"f", fonte}});
        while (q.next()) {
            QVariantMap m;
            for (int i = 0; i < q.columnCount(); ++i) m.insert(q.columnName(i).toLower(), q.value(i));
            l << m;
        }
        return l;
    }
    static bool util(const QDate& d) { return d.dayOfWeek() < 6 && d != QDate(2026, 4, 6); }

    std::shared_ptr<ComissoesDuplicadas> comissoes;
};

TEST_P(DuplicacaoCPRTest, CopiesAsATableOfCases)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* numero;
        QDate vencimento;
        NumerosDuplicacao n;
        UnidadeDuplicacao unidade;
        bool competencia, atualiza, diaDaSemana;
        QStringList numeros;
        QList<QDate> vencimentos;
        QList<QDate> programacoes;   // empty: not checked
        QList<QDate> competencias;   // empty: the source's on every copy
        int numcpr;
    };
    const QDate jan31(2026, 1, 31);
    const Caso casos[] = {
        {"monthly from 31 January, renumbered from 500", "P", "77", jan31, {3, 1, 1}, UnidadeDuplicacao::Meses, false, true,
         false, {"501", "502", "503"}, {QDate(2026, 2, 28), QDate(2026, 3, 31), QDate(2026, 4, 30)}, {}, {}, 503},
        {"a whole source number", "P", "1200", jan31, {3, 1, 1}, UnidadeDuplicacao::Meses, false, false, false,
         {"1201", "1202", "1203"}, {QDate(2026, 2, 28), QDate(2026, 3, 31), QDate(2026, 4, 30)}, {}, {}, 500},
        {"a source number with letters", "P", "NF12", jan31, {3, 1, 1}, UnidadeDuplicacao::Meses, false, false, false,
         {"NF121", "NF122", "NF123"}, {}, {}, {}, 500},
        {"a step of 0 days keeps the dates, programmed on a working day", "P", "5", QDate(2026, 4, 4), {2, 2, 0},
         UnidadeDuplicacao::Dias, false, false, false, {"7", "9"}, {QDate(2026, 4, 4), QDate(2026, 4, 4)},
         {QDate(2026, 4, 7), QDate(2026, 4, 7)}, {}, 500},
        {"a receivable due on Fridays, the Monday a holiday", "R", "8", QDate(2026, 3, 27), {2, 1, 7},
         UnidadeDuplicacao::Dias, false, false, true, {"9", "10"}, {QDate(2026, 4, 3), QDate(2026, 4, 10)},
         {QDate(2026, 4, 7), QDate(2026, 4, 13)}, {}, 500},
        {"the competence moves when asked", "P", "5", jan31, {2, 1, 2}, UnidadeDuplicacao::Dias, true, false, false,
         {"6", "7"}, {QDate(2026, 2, 2), QDate(2026, 2, 4)}, {}, {QDate(2026, 1, 17), QDate(2026, 1, 19)}, 500},
        {"29 February a year later", "P", "5", QDate(2028, 2, 29), {2, 1, 1}, UnidadeDuplicacao::Anos, false, false, false,
         {"6", "7"}, {QDate(2029, 2, 28), QDate(2030, 2, 28)}, {}, {}, 500},
        {"a negative step goes backwards", "P", "5", jan31, {1, 1, -1}, UnidadeDuplicacao::Meses, false, false, false,
         {"6"}, {QDate(2025, 12, 31)}, {}, {}, 500},
        {"a negative count writes nothing", "P", "5", jan31, {-2, 1, 1}, UnidadeDuplicacao::Meses, false, true, false,
         {}, {}, {}, {}, 500},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec("DELETE FROM Rirod_ContaPR");
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 500");
        const int f = fonte(c.tipo, c.numero, c.vencimento);
        PedidoDuplicacaoCPR p;
        p.fonte = f;
        p.numeros = c.n;
        p.unidade = c.unidade;
        p.competencia = c.competencia;
        p.atualizaNumeracao = c.atualiza;
        p.programacaoPorDiaDaSemana = c.diaDaSemana;
        p.usuario = "U1";
        p.agora = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
        p.diaUtil = &DuplicacaoCPRTest::util;
        const DuplicacaoCPR r = DuplicaCPR(db(), p);
        EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        const QList<QVariantMap> l = copias(f);
        ASSERT_EQ(l.size(), c.numeros.size());
        EXPECT_EQ(r.copias.size(), l.size());
        for (int i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i]["numdoc"].toString(), c.numeros[i]);
            if (!c.vencimentos.isEmpty()) EXPECT_EQ(l[i]["dt_vencim"].toDate(), c.vencimentos[i]);
            if (!c.programacoes.isEmpty()) EXPECT_EQ(l[i]["dt_progr"].toDate(), c.programacoes[i]);
            EXPECT_EQ(l[i]["dt_aceite"].toDate(), c.competencias.isEmpty() ? QDate(2026, 1, 15) : c.competencias[i]);
            EXPECT_EQ(l[i]["historico"].toString(), "Criada\rCópia criada em 01/03/2026 10:00:00 por U1");
            EXPECT_EQ(Currency::fromVariant(l[i]["valor"]), Currency(100));
        }
        EXPECT_EQ(db().scalar("SELECT Numcpr FROM Rirod_Default_").toInt(), c.numcpr);
    }
}

TEST_P(DuplicacaoCPRTest, APaidSourceGivesUnpaidCopiesWithTheirLinesWhenAsked)
{
    const int f = fonte("R", "30", QDate(2026, 3, 10), 3, "40");
    PedidoDuplicacaoCPR p;
    p.fonte = f;
    p.numeros = {2, 1, 1};
    p.unidade = UnidadeDuplicacao::Meses;
    p.rateio = true;
    p.usuario = "U1";
    p.diaUtil = &DuplicacaoCPRTest::util;
    const DuplicacaoCPR r = DuplicaCPR(db(), p);
    ASSERT_EQ(r.copias.size(), 2);
    for (const QVariantMap& c : copias(f)) {
        EXPECT_EQ(c["status"].toInt(), 2);
        EXPECT_EQ(Currency::fromVariant(c["valor_pg"]), Currency());
        EXPECT_EQ(c["baixado"].toInt(), 0);
        EXPECT_EQ(c["ident_rate"].toInt(), 1);
        EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT SUM(Valor_R) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c",
                                               {{"c", c["cpr_ident"]}})),
                  Currency(100));
    }
    // A receivable's copies generate their commissions.
    EXPECT_EQ(comissoes->numeros, (QStringList{"DOC 31", "DOC 32"}));
    // Without the lines asked, a copy is not marked apportioned by the source's mark.
    comissoes->numeros.clear();
    const int pagar = fonte("P", "40", QDate(2026, 3, 10));
    p.fonte = pagar;
    p.rateio = false;
    p.numeros = {1, 1, 1};
    const DuplicacaoCPR semLinhas = DuplicaCPR(db(), p);
    ASSERT_EQ(semLinhas.copias.size(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c AND Setor = 'S2'",
                     {{"c", semLinhas.copias[0]}}).toInt(), 0);
    EXPECT_TRUE(comissoes->numeros.isEmpty()); // a payable's copy has none
}

TEST_P(DuplicacaoCPRTest, AFailedCopyStopsAndKeepsTheOnesBefore)
{
    const int f = fonte("P", "50", QDate(2026, 3, 10));
    // The second copy's number is taken by a unique index of this test.
    db().exec("CREATE UNIQUE INDEX UX_Teste_Duplicacao ON Rirod_ContaPR (Numdoc)");
    payables::InsereCPR(db(), {{"Tipodoc", "DOC"}, {"Numdoc", "52"}, {"Cliente", "C9"}, {"Tipo", "P"}, {"Valor", 1}});
    PedidoDuplicacaoCPR p;
    p.fonte = f;
    p.numeros = {3, 1, 1};
    p.usuario = "U1";
    p.diaUtil = &DuplicacaoCPRTest::util;
    const DuplicacaoCPR r = DuplicaCPR(db(), p);
    EXPECT_EQ(r.copias.size(), 1);
    EXPECT_EQ(r.erro, QString::fromUtf8("Houve um erro ao fazer a cópia. Provavelmente já existe um documento  DOC 52 no "
                                        "arquivo. Verifique se você colocou 1 no número de documento da cópia."));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '51'").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '53'").toInt(), 0);
}

TEST_P(DuplicacaoCPRTest, TwoConnectionsNeverShareANumber)
{
    const auto toma = [this](std::vector<qint64>* saida) {
        db::Database c = secondConnection();
        for (int i = 0; i < 10; ++i) {
            for (int tentativa = 0;; ++tentativa) {
                try {
                    const qint64 antes = ReservaNumerosDuplicacao(c, "P", "DOC", 3);
                    for (int k = 1; k <= 3; ++k) saida->push_back(antes + k);
                    break;
                } catch (const std::exception&) {
                    if (tentativa > 50) throw;  // a busy database: taken again
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
        }
    };
    std::vector<qint64> a, b;
    std::thread t1(toma, &a), t2(toma, &b);
    t1.join();
    t2.join();
    std::set<qint64> todos(a.begin(), a.end());
    todos.insert(b.begin(), b.end());
    EXPECT_EQ(todos.size(), 60u);
    EXPECT_EQ(*todos.begin(), 501);
    EXPECT_EQ(*todos.rbegin(), 560);
    EXPECT_EQ(db().scalar("SELECT Numcpr FROM Rirod_Default_").toInt(), 560);
    // A receivable invoice counts on NotaF.
    EXPECT_EQ(ReservaNumerosDuplicacao(db(), "R", "FAT", 2), 900);
    EXPECT_EQ(db().scalar("SELECT NotaF FROM Rirod_Default_").toInt(), 902);
}

// The installations' rows: renumbering for Ulmo's offices and Orvane, the
// apportionment and the weekday programming for Dravik; none for any other.
TEST(DuplicacaoCPRRegras, TheInstallationsRows)
{
    struct Caso {
        const char* perfil;
        bool numeracao, rateio, diaDaSemana;
    };
    const Caso casos[] = {
        {"", false, false, false},       {"Ulmo-BH", true, false, false}, {"Ulmo-SP", true, false, false},
        {"Ulmo", true, false, false},    {"XUlmo", false, false, false},  {"Orvane", true, false, false},
        {"ORVANE", false, false, false}, {"Dravik", false, true, true},   {"Tessar", false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        const PerfilDuplicacaoCPR p = PerfilDuplicacao(QString::fromLatin1(c.perfil));
        EXPECT_EQ(p.atualizaNumeracao, c.numeracao);
        EXPECT_EQ(p.duplicaRateio, c.rateio);
        EXPECT_EQ(p.programacaoPorDiaDaSemana, c.diaDaSemana);
    }
}

TEST(DuplicacaoCPRRegras, TheTypedBoxesAndTheQuestion)
{
    struct Caso {
        const char* copias;
        const char* documentos;
        const char* data;
        const char* erro;
    };
    const Caso casos[] = {
        {"3", "", "1", "Necessário preencher pelo menos 1 no campo de Documentos"},
        {"", "1", "1", "Necessário preencher pelo menos 1 no campo de Cópias"},
        {"0", "1", "1", "Os campos de Números e cópias não podem ser zero."},
        {"2", "0", "1", "Os campos de Números e cópias não podem ser zero."},
        {"-2", "1", "", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VerificaDuplicacaoCPR(c.copias, c.documentos, c.data).erro, QString::fromUtf8(c.erro)) << c.copias;
    EXPECT_EQ(VerificaDuplicacaoCPR("-2", "1", "").numeros.data, 0);
    EXPECT_EQ(PerguntaDuplicacaoCPR({3, 1, 2}, UnidadeDuplicacao::Meses),
              QString::fromUtf8("Você optou por fazer 3 cópias deste lançamento, somando 2 Mês(es) e 1 números a cada "
                                "documento Confirma?"));
    EXPECT_EQ(PerguntaDuplicacaoCPR({3, -1, 5}, UnidadeDuplicacao::Dias),
              QString::fromUtf8("Você optou por fazer 3 cópias deste lançamento, somando 5 Dia(s) Confirma?"));
}

LAVRIX_INSTANTIATE_DB_TEST(DuplicacaoCPRTest);

} // namespace
