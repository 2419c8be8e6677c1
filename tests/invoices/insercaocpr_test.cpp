// "Insere CPR" on both engines: the search's filters (prefixes taken
// literally, status, dates), and the transfer: a row of a live invoice
// left out and told, a receivable of a cancelled invoice added again, the
// item texts (entry type, the unit's association with the value, none),
// the observation of two rows, and a failure at the second row leaving
// nothing written.
#include "invoices/rules/insercaocpr.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
using ::lavrix::text::s;
} // namespace

// Database fixture run once for each engine. Its helpers give every receivable the same client,
// unit, centre and dates, so the rows of a test differ only in what that test passes in.
class InsercaoCPRDb : public test::DbTest {
protected:
    void SetUp() override
    {
        // The base class goes first because db() is used right after it.
        DbTest::SetUp();
        // Type '03.01' begins with the association's '03.' while 'HON' does not, so one unit
        // yields both sources of item text. Invoices 20 and 5 are live (status 0), and 6 has
        // status 2, which the transfer treats as cancelled.
        db().execBatch(s(
            "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('03.01', 'Consultoria', 'R'), ('HON', 'Honorários', 'R');"
            "INSERT INTO Rirod_NFSe_Assoc_Servico (codigo_unidade, codigo_tipo_lan, descricao_servico, mostra_valor_cpr) "
            "VALUES ('U1', '03.', 'Serviços jurídicos', 1);"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Status, OBS) VALUES ('20', 'C1', 'U1', 0, ''), "
            "('5', 'C1', 'U1', 0, ''), ('6', 'C1', 'U1', 2, '');"));
    }
    // Inserts a receivable and returns its key through RETURNING. Without numNf a null QVariant is
    // bound, so NumNf is stored as NULL and not as an empty text. The one :venc value fills both
    // the due and the acceptance date.
    qint64 cpr(const char* doc, const char* tipolan, int valor, int iss = 0, int status = 0, const char* numNf = nullptr)
    {
        return db().scalar(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, ISS, Unidade, Centro, "
                             "Status, Dt_Vencim, Dt_aceite, Moeda, Obs, NumNf) VALUES ('FAT', :d, 'C1', 'R', :t, :v, :i, 'U1', 'S1', "
                             ":st, :venc, :venc, 'R$', :obs, :nf) RETURNING Cpr_ident"),
                           {{s("d"), s(doc)}, {s("t"), s(tipolan)}, {s("v"), valor}, {s("i"), iss}, {s("st"), status},
                            {s("venc"), QDate(2026, 5, 10).startOfDay()}, {s("obs"), s("Obs de ") + s(doc)},
                            {s("nf"), numNf ? QVariant(s(numNf)) : QVariant()}})
            .toLongLong();
    }
    FiltroInsCPR filtro() const
    {
        FiltroInsCPR f;
        f.cliente = s("C1");
        return f;
    }
    // Targets invoice 20, which starts with no items and an empty OBS. The text options stay at
    // their defaults, so each test sets the ones it needs.
    TransferenciaInsCPR transferencia() const
    {
        TransferenciaInsCPR t;
        t.numero = s("20");
        t.cliente = s("C1");
        t.unidade = s("U1");
        t.aliquotaIss = 5;
        t.usuario = s("TESTE");
        return t;
    }
    // Takes the rows from the real search, in the order of docs and not in the search's order. A
    // document the search does not return is left out without an error, so the receivables must
    // exist and pass filtro() before this is called.
    std::vector<LinhaInsCPR> linhas(std::initializer_list<const char*> docs)
    {
        std::vector<LinhaInsCPR> r;
        for (const char* d : docs)
            for (const LinhaInsCPR& l : PesquisaInsCPR(db(), filtro()))
                if (l.numDoc == s(d)) r.push_back(l);
        return r;
    }
    int itens(const char* nota)
    {
        return db().scalar(s("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = :n"), {{s("n"), s(nota)}}).toInt();
    }
};

TEST_P(InsercaoCPRDb, TheSearchFilters)
{
    // As a LIKE wildcard, "A_" would find both A_1 and AB1, which is why the two exist side by
    // side. The four rows have status 0, 2, 3 and 4.
    cpr("A_1", "HON", 100);
    cpr("AB1", "HON", 100, 0, 2);
    cpr("B1", "03.01", 100, 0, 3);
    cpr("PAGO", "HON", 100, 0, 4);
    // Keeps the order of the search, so the comparisons below check the sorting as well as the
    // rows found.
    const auto docs = [this](const FiltroInsCPR& f) {
        QStringList r;
        for (const LinhaInsCPR& l : PesquisaInsCPR(db(), f)) r << l.numDoc;
        return r;
    };
    EXPECT_EQ(docs(filtro()), QStringList({s("AB1"), s("A_1"), s("B1")}));  // below status 4, by document
    FiltroInsCPR f = filtro();
    f.numDoc = s("A_");
    EXPECT_EQ(docs(f), QStringList({s("A_1")}));  // "_" taken literally
    f = filtro();
    f.status = 2;
    EXPECT_EQ(docs(f), QStringList({s("AB1")}));
    f = filtro();
    f.tipoLan = s("03.");
    EXPECT_EQ(docs(f), QStringList({s("B1")}));
    f = filtro();
    f.usarDatas = true;
    // The same day at both ends still finds the three rows dated the 10th, so both limits are
    // inclusive.
    f.inicio = QDate(2026, 5, 10);
    f.fim = QDate(2026, 5, 10);
    EXPECT_EQ(docs(f).size(), 3);
    f.colunaData = 3;  // "Baixa": only partly paid ones, none with a payment date here
    EXPECT_TRUE(docs(f).isEmpty());
    // The first row is AB1, of type HON, and its description is looked up in Rirod_Tipolan.
    const LinhaInsCPR l = PesquisaInsCPR(db(), filtro()).front();
    EXPECT_EQ(l.descricao, s("Honorários"));
}

TEST_P(InsercaoCPRDb, TheTransferLeavesOutLiveInvoicesAndKeepsTheTexts)
{
    cpr("A1", "HON", 1000, 50);
    cpr("B1", "03.01", 1500);
    // C1 and D1 differ only in the status of the invoice they are linked to, and that alone
    // decides that C1 is refused and D1 accepted.
    const qint64 viva = cpr("C1", "HON", 10, 0, 0, "5");
    const qint64 cancelada = cpr("D1", "HON", 20, 0, 0, "6");
    db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Cpr_Ident) VALUES ('5', :v), ('6', :c)"), {{s("v"), viva}, {s("c"), cancelada}});
    TransferenciaInsCPR t = transferencia();
    // With these two options HON, which has no association, takes its type's description, and
    // 03.01 takes the unit's service text.
    t.porUnidade = true;
    t.transferirDescricao = true;
    const ResultadoInsCPR r = TransfereInsCPR(db(), t, linhas({"A1", "B1", "C1", "D1"}));
    // The refusal of C1 does not stop the run: D1, which comes after it, is still inserted.
    EXPECT_EQ(r.inseridos, 3);
    EXPECT_EQ(r.recusas, QStringList({s("Não é possível inserir a CPR C1\rEsta CPR já esta vinculada a NF 5.")}));
    EXPECT_EQ(r.ultimoDocumento, s("D1"));
    EXPECT_EQ(itens("20"), 3);
    db::Query q = db().select(s("SELECT Descricao, Valor, Valor_Unit, A_ISS, R_ISS FROM Rirod_NotaFDet WHERE Numero = '20' "
                                "ORDER BY codigo"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(s("Descricao")), s("Honorários"));
    // The receivable's value plus its ISS: 1000 + 50 = 1050.
    EXPECT_EQ(q.money(s("Valor")), Currency(1050));  // the gross value
    EXPECT_EQ(q.money(s("A_ISS")), Currency(5));
    ASSERT_TRUE(q.next());
    // The association has mostra_valor_cpr = 1, so the receivable's 1500 is appended to the
    // service text.
    EXPECT_EQ(q.text(s("Descricao")), s("Serviços jurídicos - R$ 1.500,00"));
    // A1, B1 and D1. D1's link has moved from invoice 6 to 20, while C1 keeps its 5.
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '20'")).toInt(), 3);
    EXPECT_EQ(db().scalar(s("SELECT OBS FROM Rirod_NotaF WHERE Numero = '20'")).toString(), s("Obs de A1\rObs de B1\rObs de D1"));
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNFItem'")).toInt(), 3);

    TransferenciaInsCPR sem = transferencia();
    sem.naoTipoLan = true;
    cpr("E1", "HON", 5);
    TransfereInsCPR(db(), sem, linhas({"E1"}));
    // A null and an empty QString compare equal, so this accepts NULL as well as an empty
    // description.
    EXPECT_EQ(db().scalar(s("SELECT Descricao FROM Rirod_NotaFDet WHERE NumDocCPR = 'E1'")).toString(), QString());
    EXPECT_TRUE(TransfereDescricaoNoPerfil(s("Merrow")));
    EXPECT_FALSE(TransfereDescricaoNoPerfil(s("Norvik")));
}

TEST_P(InsercaoCPRDb, AFailureAtTheSecondRowWritesNothing)
{
    cpr("A1", "HON", 100);
    cpr("B2", "HON", 200);
    // The trigger lets A1's item through and fails on B2's, so there is already something to undo
    // when the error comes. SQLite can raise the error in the trigger body, while PostgreSQL needs
    // a separate trigger function.
    if (engine() == db::Engine::SQLite) {
        db().exec(s("CREATE TRIGGER falha_item BEFORE INSERT ON Rirod_NotaFDet WHEN NEW.NumDocCPR = 'B2' "
                    "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    } else {
        db().execBatch(s("CREATE FUNCTION falha_item() RETURNS trigger AS $$ BEGIN IF NEW.NumDocCPR = 'B2' THEN "
                         "RAISE EXCEPTION 'falha forçada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql;"
                         "CREATE TRIGGER falha_item BEFORE INSERT ON Rirod_NotaFDet FOR EACH ROW EXECUTE FUNCTION falha_item();"));
    }
    TransferenciaInsCPR t = transferencia();
    t.transferirDescricao = true;
    EXPECT_ANY_THROW(TransfereInsCPR(db(), t, linhas({"A1", "B2"})));
    // The transfer writes in three places, and each is checked: the items, the link on the
    // receivables and the invoice's observation.
    EXPECT_EQ(itens("20"), 0);
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '20'")).toInt(), 0);
    EXPECT_EQ(db().scalar(s("SELECT OBS FROM Rirod_NotaF WHERE Numero = '20'")).toString(), QString());
}

LAVRIX_INSTANTIATE_DB_TEST(InsercaoCPRDb);
