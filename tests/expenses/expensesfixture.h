/*
 * Prepares the global state that expense code reads and writes linked rows for it: expenses,
 * receivables, write-offs and the associations between them. A test derives from ExpensesTest,
 * whose SetUp points the program at the test database before the body runs and whose TearDown
 * detaches it again. The writers return the generated identities, which the test passes on to
 * liga, so receivables and write-offs must be created before their links. RegrasContratoFixas
 * stands apart from the database and replaces the contract rules where a test needs a known
 * answer.
 */
#pragma once
// Expense payment tests: the program's connection is the test database, the
// user "U1", the data module closed, prompts scripted; small writers of the
// rows the payment screen reads.
#include "core/datamodule/tdatam_ger.h"
#include "core/services/regrascontrato.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <QDateTime>

namespace lavrix::test {

// The expenses in an active invoice link, each with its receivable's
// sector ("1=S1"), by expense number.
inline QStringList VinculosAtivosDeb(db::Database& db)
{
    QStringList l;
    // The inner join leaves out an active link without a receivable, such as one that holds only
    // an expense number.
    db::Query q = db.select("SELECT A.Num_Debite, C.Centro FROM Rirod_Faturamento_Assoc A JOIN Rirod_ContaPR C "
                            "ON C.Cpr_ident = A.Cpr_Ident WHERE A.Status_Fatura = 'Ativo' ORDER BY A.Num_Debite");
    while (q.next()) l << q.text("Num_Debite") + "=" + q.text("Centro");
    return l;
}

// Contract rules answering one fixed outcome; the last request kept.
class RegrasContratoFixas final : public core::RegrasContrato {
public:
    explicit RegrasContratoFixas(core::ResultadoDespesa r) : m_r(std::move(r)) {}
    // The overrides other than Get_Despesa_Autorizada give neutral answers: empty results, and
    // true for the workflow.
    QString Get_Contrato_Num(db::Database&, const core::ChavesContrato&) override { return {}; }
    core::TermosContrato Get_OK_Contrato_Operacao(db::Database&, const QString&, const QString&, const QString&,
                                                  const QDate&) override
    {
        return {};
    }
    core::PrecoServico Get_Servico_Autorizada(db::Database&, const core::ChavesContrato&, const QString&, double) override
    {
        return {};
    }
    core::ResultadoDespesa Get_Despesa_Autorizada(db::Database&, const core::PedidoDespesa& p) override
    {
        // Overwritten on each call, so a test that triggers several calls can inspect just the
        // last request.
        pedido = p;
        return m_r;
    }
    core::ResultadoValorFT Get_Valor_FT(db::Database&, const core::PedidoValorFT&) override { return {}; }
    bool Multi_Contrato_WorkFlow(db::Database&, const core::MovimentacaoWorkflow&) override { return true; }
    core::PedidoDespesa pedido;

private:
    core::ResultadoDespesa m_r;
};

class ExpensesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function. Without this
        // check the lines below would go on without a usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        core::setDatabase(db());
        core::datamGer().Fecha();
        core::session().userCode = QStringLiteral("U1");
    }
    // GoogleTest calls this even after a skipped or failed SetUp, so it must not assume that the
    // settings were made. The program's connection is replaced before the base class ends the test
    // database.
    void TearDown() override
    {
        core::datamGer().Fecha();
        core::session().clear();
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }

    // The year is fixed at 2026: dia(3, 5) is midnight on 5 March 2026.
    static QDateTime dia(int m, int d, int h = 0) { return QDateTime(QDate(2026, m, d), QTime(h, 0)); }

    // Meant for designated initialisers, which must follow the order of declaration. debPago and
    // unidade are QVariant so that a test can store NULL.
    struct Debite {
        int numero;
        QVariant debPago = QStringLiteral("N");
        int status = 0;
        QString cliente = QStringLiteral("C10");
        QString advogado = QStringLiteral("A1");
        QVariant unidade;
        QString tipoDeb = QStringLiteral("1.01");
        QString moeda = QStringLiteral("R$");
        QDateTime data = dia(3, 5);
        QString hist;
        QString setor = QStringLiteral("S1");
    };
    void debite(const Debite& d)
    {
        // Payment document, bank and payment date are filled even for an unpaid expense, so a
        // reversal has something to clear. DataPag takes the same value as Data.
        db().exec("INSERT INTO Rirod_Debite (Numero, DebPago, Status, Cliente, Advogado, Unidade, TipoDeb, moeda, Data, "
                  "Hist, Setor, NumDocPag, TipoDocPag, DataPag, NomeBanco, Valor_Adv, ValorT) VALUES (:n, :pago, :st, :cli, "
                  ":adv, :un, :tipo, :moeda, :data, :hist, :setor, 'F1', 'FAT', :data, 'BCO', 10, 12)",
                  {{"n", d.numero}, {"pago", d.debPago}, {"st", d.status}, {"cli", d.cliente}, {"adv", d.advogado},
                   {"un", d.unidade}, {"tipo", d.tipoDeb}, {"moeda", d.moeda}, {"data", d.data},
                   {"hist", d.hist.isEmpty() ? QVariant() : QVariant(d.hist)}, {"setor", d.setor}});
    }
    int contaPr(const QString& numdoc, const QDateTime& aceite = dia(3, 1))
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Status, "
                           "Dt_aceite) VALUES ('FAT', :n, 'C10', 'R', 'REEMB', 'S1', 10, 2, :d) RETURNING Cpr_Ident",
                           {{"n", numdoc}, {"d", aceite}})
            .toInt();
    }
    // An identCpr of 0 is stored as NULL, meaning a write-off with no receivable behind it.
    int baixa(const QString& numdoc, int identCpr, const QDateTime& data = dia(3, 2))
    {
        return db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                           "Valor, Centro, Dt_baixa, Portador, Ident_Cpr) VALUES ('FAT', :n, 'C10', 'P', 'FAT', :n, "
                           "'REEMB', 10, 'S1', :d, 'CX', :cpr) RETURNING B_Ident",
                           {{"n", numdoc}, {"d", data}, {"cpr", identCpr > 0 ? QVariant(identCpr) : QVariant()}})
            .toInt();
    }
    // Pass 0 for the side that does not apply; it becomes NULL and not a reference to row 0.
    void liga(int debite, int cpr, int baixa)
    {
        db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident, Baixa_Ident) VALUES (:d, :c, :b)",
                  {{"d", debite}, {"c", cpr > 0 ? QVariant(cpr) : QVariant()}, {"b", baixa > 0 ? QVariant(baixa) : QVariant()}});
    }
    // A NULL result also reads as 0, so use isNull on a query where the difference matters.
    int conta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }

    ScriptedPrompts prompts;
};

} // namespace lavrix::test
